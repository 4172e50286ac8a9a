// @file Stand-in of the attribution manager: records the events the library sends.
package kr.co.ravnio.utils;

import org.orvith.host.CallLog;

/** Records attribution events. Stateless. */
public final class KochavaManager {
    private KochavaManager() {}

    public static void setEvent(String name, String key, String value) {
        CallLog.record("KochavaManager", "setEvent", name, key, value);
    }
}
