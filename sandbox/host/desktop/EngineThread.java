package cn.orvelle.desktop;

import cn.orvelle.app.TavinEngine;
import java.util.concurrent.locks.LockSupport;

/** The game's main thread. The process ends with it. */
public final class EngineThread {
    private static final long STACK_BYTES = 16 << 20;
    private static final double NANOSECONDS_A_SECOND = 1e9;
    /** After a stall the game goes on from where it was, and does not leap ahead. */
    private static final double LONGEST_FRAME = 0.25;

    private EngineThread() {}

    /** An exception that ends any thread ends the process too, with status 1. */
    public static void start(Runnable body) {
        Thread.setDefaultUncaughtExceptionHandler((thread, failure) -> {
            failure.printStackTrace();
            System.exit(1);
        });
        Runnable life = () -> {
            body.run();
            TavinEngine.nativeStop();
            System.exit(0);
        };
        new Thread(null, life, "engine", STACK_BYTES).start();
    }

    /** Runs and draws frames at the game's own pace until the window is closed. */
    public static void playInRealTime() {
        long frameStart = System.nanoTime();
        double seconds = 0;
        while (TavinEngine.nativeFrame((float) Math.min(seconds, LONGEST_FRAME), true)) {
            long due = frameStart + (long) (TavinEngine.nativeFrameInterval() * NANOSECONDS_A_SECOND);
            LockSupport.parkNanos(due - System.nanoTime());
            long now = System.nanoTime();
            seconds = (now - frameStart) / NANOSECONDS_A_SECOND;
            frameStart = now;
        }
    }
}
