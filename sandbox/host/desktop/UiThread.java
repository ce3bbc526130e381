package cn.orvelle.desktop;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.concurrent.atomic.AtomicInteger;

/** The thread on which a phone runs its activity and its views. It is never the game's main thread. */
public final class UiThread {
    private static final Executor THREAD = Executors.newSingleThreadExecutor(work -> new Thread(work, "ui"));
    private static final AtomicInteger UNFINISHED = new AtomicInteger();

    private UiThread() {}

    public static void post(Runnable work) {
        UNFINISHED.incrementAndGet();
        THREAD.execute(() -> {
            try {
                work.run();
            } finally {
                UNFINISHED.decrementAndGet();
            }
        });
    }

    /** Waits for the work. Once the game runs, its main thread must not: the work may be waiting for it in turn. */
    public static void call(Runnable work) {
        CompletableFuture.runAsync(work, UiThread::post).join();
    }

    public static boolean isBusy() {
        return UNFINISHED.get() > 0;
    }
}
