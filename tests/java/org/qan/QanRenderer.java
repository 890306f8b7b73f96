package org.qan;

/** The GL thread's half of a Java shell. */
public final class QanRenderer {
    static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    static native boolean nativeInit(int width, int height);
    static native void nativeResize(int width, int height);
    static native void nativeRender();
    static native void nativeNetworkTick();
    static native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);
    static native void nativeInsertText(String text);
    static native void nativeComposeText(String text);
    static native void nativeDeleteBackward();
}
