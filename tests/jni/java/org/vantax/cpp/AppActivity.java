package org.vantax.cpp;

import test.Calls;

/** Stands in for the app's main activity. */
public class AppActivity {
    private static final AppActivity activity = new AppActivity();

    static native void nativeOnNetChange(int status);
    static native void nativeOnSetNetType(int kind);
    static native void nativeOnLogoutGame(int code);
    static native void nativeOnEnterRoom(int room);

    public static void reportEvents() throws InterruptedException {
        Calls.onAnotherThread(() -> {
            nativeOnNetChange(7);
            nativeOnSetNetType(2);
            nativeOnSetNetType(5);
            nativeOnLogoutGame(4);
            ImageCrop.onImageSaved("/相册/😀.jpg");
            ImageCrop.onImageSaved(null);
            nativeOnEnterRoom(99);
        });
    }

    public static String getUDID() { return "secret-id"; }
    public static String getDeviceName() { return "小米😀"; }
    public static int getBatteryInfo() { return 37; }
    public static Object cppCall_logsth() { return activity; }
    public void updateversion(String version) { Calls.record("updateversion", version, this == activity); }
    public static void hideNavigationBar() { Calls.record("hideNavigationBar"); }
    public static void removeLaunchImage() { Calls.record("removeLaunchImage"); }
    public static void ExitGame() { Calls.record("ExitGame"); }
    public static void ResetKeyStatus() { Calls.record("ResetKeyStatus"); }
    public static void LaunchAppURL(String url) { Calls.record("LaunchAppURL", url); }
    public static int IsApplicationAvilible(String url) { return url.equals("installed") ? 1 : 0; }

    public static void onSMSV2Pay(String a, String b, String c, String d, String e, int f, String g, boolean h) {
        Calls.record("onSMSV2Pay", a, b, c, d, e, f, g, h);
    }

    public static void onPayByCashcard(String a, String b, String c, String d, String e, String f, String g) {
        Calls.record("onPayByCashcard", a, b, c, d, e, f, g);
    }
}
