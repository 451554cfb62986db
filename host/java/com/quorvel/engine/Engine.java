package com.quorvel.engine;

/** The natives through which a host drives the engine. All are called on one thread, the engine's. */
public final class Engine {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    private Engine() {}

    /** Opens the window and launches the application. False, with the reason logged, when it cannot. */
    public static native boolean nativeStart(String assetsFolder, String writableFolder);

    /** Takes the window's events and, unless it is minimised, runs one frame. False when the game has ended. */
    public static native boolean nativeRunFrame();

    /** How far apart frames should begin at present, in nanoseconds. */
    public static native long nativeFrameInterval();

    /** The oldest key change not yet taken: its USB scancode, negated for a release. 0 when there is none. */
    public static native int nativeNextKey();

    /** Queues a touch for the next frame, in design pixels. The mouse is finger 0. */
    public static native void nativeTouch(int phase, int finger, float x, float y);

    /** Closes the sound card. Answers whether the game ended of its own accord, and not by a failed frame. */
    public static native boolean nativeStop();
}
