// @file Stand-in of the local notification scheduler: keeps the pending notifications.
package kr.co.ravnio.utils;

import java.util.Map;
import java.util.TreeMap;
import org.orvith.host.CallLog;

/**
 * Records the library's notification calls and keeps the pending list (id → notification); a new
 * notification with a pending id replaces the old one. Thread-safe.
 */
public final class LocalNotification {
    /** One pending notification. */
    public static final class Pending {
        public final int id;          ///< notification id
        public final long delay;      ///< seconds from the call until it shows
        public final String title;    ///< title text
        public final String text;     ///< body text
        public final int flag;        ///< the caller's flag, passed through

        Pending(int id, long delay, String title, String text, int flag) {
            this.id = id;
            this.delay = delay;
            this.title = title;
            this.text = text;
            this.flag = flag;
        }
    }

    private static final String NAME = "LocalNotification";
    private static final Map<Integer, Pending> pending = new TreeMap<>();

    private LocalNotification() {}

    public static void SendNotification(int id, long delay, String title, String text, int flag) {
        CallLog.record(NAME, "SendNotification", id, delay, title, text, flag);
        synchronized (pending) {
            pending.put(id, new Pending(id, delay, title == null ? "" : title, text == null ? "" : text, flag));
        }
    }

    public static void CancelNotification(int id) {
        CallLog.record(NAME, "CancelNotification", id);
        synchronized (pending) {
            pending.remove(id);
        }
    }

    public static void CancelNotifications() {
        CallLog.record(NAME, "CancelNotifications");
        synchronized (pending) {
            pending.clear();
        }
    }

    /** The pending notification with an id, or null. */
    public static Pending find(int id) {
        synchronized (pending) {
            return pending.get(id);
        }
    }

    /** A pending notification as texts {delay, title, text, flag}, or null when the id is not pending. */
    public static String[] describe(int id) {
        Pending item = find(id);
        if (item == null) {
            return null;
        }
        return new String[] {Long.toString(item.delay), item.title, item.text, Integer.toString(item.flag)};
    }

    /** The pending ids in ascending order. */
    public static int[] pendingIds() {
        synchronized (pending) {
            int[] ids = new int[pending.size()];
            int i = 0;
            for (int id : pending.keySet()) {
                ids[i++] = id;
            }
            return ids;
        }
    }
}
