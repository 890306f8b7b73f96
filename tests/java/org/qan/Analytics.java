package org.qan;

/** The two analytics calls whose argument types no other method has. */
public final class Analytics {
    public static void onEvent(String id, String[] keysAndValues) { Script.note(id, String.join("=", keysAndValues)); }
    public static void onPurchase(String item, int count, double price) { Script.note(item, count, price); }
}
