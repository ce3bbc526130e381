package cn.orvelle.app;

/** The engine's own entry points. See docs/embedding.md for their order and their threads. */
public final class TavinEngine {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    public static final int KEY_BACKSPACE = 0;
    public static final int KEY_ENTER = 1;
    public static final int KEY_ESCAPE = 2;

    private TavinEngine() {}

    // Before launch

    /** False when there is no setting of that name. */
    public static native boolean nativeSetDeployment(String name, String value);

    /** From now on time starts at that second of the epoch and passes only by {@link #nativeStepClock}. */
    public static native void nativeUseSteppedClock(long startTime);

    // On one thread, which the launch makes the game's main thread

    public static native boolean nativeLaunch(String packageFolder, String privateFolder, int width, int height);

    /** False once the player has closed the window. */
    public static native boolean nativeFrame(float seconds, boolean draws);

    public static native double nativeFrameInterval();

    /** Whether a worker still owes the main thread a reply or a picture. */
    public static native boolean nativeIsBusy();

    /** Takes what other threads deliver, waiting at most that long for it. No game time passes. */
    public static native void nativeAwaitWork(int milliseconds);

    public static native void nativeStop();

    // On any thread

    public static native void nativeStepClock(long microseconds);

    /** The second of the epoch that the game takes it to be. */
    public static native long nativeTime();

    /** The pixel is counted from the upper left corner. */
    public static native void nativeTouch(int phase, float x, float y);

    public static native void nativeType(String text);

    public static native void nativePressKey(int key);

    public static native void nativeEnterBackground();

    public static native void nativeEnterForeground();

    /** Draws a frame into a PNG file. */
    public static native boolean nativeCapture(String path);

    /** How many engine objects exist, for finding leaks. */
    public static native long nativeLiveObjects();

    /** Runs Lua, and answers the text that it returns; null when it fails or returns none. */
    public static native String nativeRunScript(String script);
}
