package org.nubo.utilities;

import org.qan.Script;

/** Fixed facts of a device. One getter gives null, one throws, and getGameChannelName is left out. */
public final class VQXUtilities {
    public static String getDeviceModel() { return "Phone \ud83d\udcf1"; }
    public static String getOSVersion() { return null; }
    public static String getVersion() { return "2.5"; }
    public static int getResVersion() { return 31; }
    public static int getSoVersion() { return 4; }
    public static String getMacAddress() { return "0a:0b"; }
    public static String getChannel() { throw new IllegalStateException(); }
    public static int getNetConnectType() { return 2; }
    public static String getIPAddress() { return "10.0.0.9"; }
    public static String getGameChannelID() { return "77"; }

    public static void showUMFeedBack(String name, String id) { Script.note(name, id); }
    public static void registerXGPush(String account) { Script.note(account); }
    public static void unregisterXGPush() { Script.note(); }
    public static void setPushTag(String tag) { Script.note(tag); }
    public static void delPushTag(String tag) { Script.note(tag); }
}
