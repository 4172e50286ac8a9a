// @file Stand-in of the browser and web views: records what the library opens and closes.
package kr.co.ravnio.utils;

import java.util.Map;
import java.util.TreeMap;
import org.orvith.host.CallLog;

/** Records the browser calls and keeps the open web views (id → address). Thread-safe. */
public final class Web {
    private static final String NAME = "Web";
    private static final Map<Integer, String> views = new TreeMap<>();

    private Web() {}

    public static void UrlLink(String address) {
        CallLog.record(NAME, "UrlLink", address);
    }

    public static void ShowWebView(int id, int x, int y, int width, int height) {
        CallLog.record(NAME, "ShowWebView", id, x, y, width, height);
        synchronized (views) {
            views.put(id, "");
        }
    }

    public static void UpdateWebView(int id, String address) {
        CallLog.record(NAME, "UpdateWebView", id, address);
        synchronized (views) {
            if (views.containsKey(id)) {
                views.put(id, address == null ? "" : address);
            }
        }
    }

    public static void CloseWebView(int id) {
        CallLog.record(NAME, "CloseWebView", id);
        synchronized (views) {
            views.remove(id);
        }
    }

    /** The address shown in an open view ("" before the first update), or null when not open. */
    public static String viewAddress(int id) {
        synchronized (views) {
            return views.get(id);
        }
    }
}
