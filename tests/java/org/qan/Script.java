package org.qan;

import java.util.Arrays;

/** What the test has Java do, and a record of the calls that Java has received. */
public final class Script {
    private static final StringBuilder notes = new StringBuilder();

    /** Records the method that calls this, with its arguments. */
    public static void note(Object... arguments) {
        notes.append(new Throwable().getStackTrace()[1].getMethodName()).append(Arrays.toString(arguments));
    }

    public static String takeNotes() {
        String taken = notes.toString();
        notes.setLength(0);
        return taken;
    }

    public static void load(String library) { System.load(library); }

    public static boolean launch(String packageRoot, String writablePath, int width, int height) {
        QanActivity.nativeCreate(packageRoot, writablePath);
        return QanRenderer.nativeInit(width, height);
    }

    public static void play() {
        QanRenderer.nativeResize(1136, 640);
        QanRenderer.nativeNetworkTick();
        QanRenderer.nativeRender();
        QanRenderer.nativeTouches(QanRenderer.BEGAN, new int[] {4}, new float[] {100}, new float[] {40});
        QanRenderer.nativeComposeText("ch");
        QanRenderer.nativeInsertText("\u5ba0\ud83d\udc3e");
        QanRenderer.nativeDeleteBackward();
        QanActivity.nativeAccelerate(0.5, 0, -1, 2);
        QanActivity.nativePause();
    }

    public static void resumeOnNewSurface() {
        QanRenderer.nativeInit(1136, 640);
        QanActivity.nativeResume();
        QanRenderer.nativeRender();
    }
}
