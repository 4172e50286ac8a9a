// @file Stand-in of the app tracker: records events; declares the existing-user native.
package kr.co.ravnio.utils;

import org.orvith.host.CallLog;

/** Records tracker events. Stateless. */
public final class MobileAppTrackerManager {
    private static final String NAME = "MobileAppTrackerManager";

    private MobileAppTrackerManager() {}

    public static void onGeneralEvent(String name) {
        CallLog.record(NAME, "onGeneralEvent", name);
    }

    public static void onPurchase(String a, String b, String c, String d) {
        CallLog.record(NAME, "onPurchase", a, b, c, d);
    }

    public static void onTutorialComplete(String a, String b, String c, String d) {
        CallLog.record(NAME, "onTutorialComplete", a, b, c, d);
    }

    public static native boolean nativeCheckMatPreExistingUser();
}
