package org.qan;

/** The activity's half of a Java shell. */
public final class QanActivity {
    static native void nativeCreate(String packageRoot, String writablePath);
    static native void nativePause();
    static native void nativeResume();
    static native void nativeAccelerate(double x, double y, double z, double timestamp);

    public static void showKeyboard(boolean shown) { Script.note(shown); }
}
