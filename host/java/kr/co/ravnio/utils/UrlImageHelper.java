// @file Stand-in of the picture cache database: an in-memory table key → bytes, type, time.
package kr.co.ravnio.utils;

import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import org.orvith.host.CallLog;

/**
 * The picture cache the library reads and writes by key. Rows are replaced whole on update; reads
 * hand out copies, so a caller never changes a stored row. Thread-safe.
 *
 * Points of attention:
 * - myDb_UpdateDb_Excute stores the first `length` bytes (clamped to the array; a negative length
 *   stores none). A null key or null bytes store nothing.
 * - Missing keys answer 0 (time, type) and null (bytes). Freshness is the caller's rule.
 */
public final class UrlImageHelper {
    private static final class Row {
        final byte[] bytes;   ///< the stored picture
        final int type;       ///< 1 JPEG, 2 PNG, 3 GIF
        final int time;       ///< caller's time stamp, seconds

        Row(byte[] bytes, int type, int time) {
            this.bytes = bytes;
            this.type = type;
            this.time = time;
        }
    }

    private static final String NAME = "UrlImageHelper";
    private static final Map<String, Row> rows = new HashMap<>();

    private UrlImageHelper() {}

    public static int getTimetoDB(String key) {
        CallLog.record(NAME, "getTimetoDB", key);
        Row row = find(key);
        return row == null ? 0 : row.time;
    }

    public static int getImgtypetoDB(String key) {
        CallLog.record(NAME, "getImgtypetoDB", key);
        Row row = find(key);
        return row == null ? 0 : row.type;
    }

    public static byte[] getImagetoDB(String key) {
        CallLog.record(NAME, "getImagetoDB", key);
        Row row = find(key);
        return row == null ? null : row.bytes.clone();
    }

    public static void myDb_UpdateDb_Excute(String key, byte[] bytes, int length, int type, int time) {
        CallLog.record(NAME, "myDb_UpdateDb_Excute", key, bytes, length, type, time);
        if (key == null || bytes == null) {
            return;
        }
        int kept = Math.max(0, Math.min(length, bytes.length));
        synchronized (rows) {
            rows.put(key, new Row(Arrays.copyOf(bytes, kept), type, time));
        }
    }

    public static void myDb_DeleteDb_Excute(String key) {
        CallLog.record(NAME, "myDb_DeleteDb_Excute", key);
        if (key == null) {
            return;
        }
        synchronized (rows) {
            rows.remove(key);
        }
    }

    /** How many pictures are stored. */
    public static int size() {
        synchronized (rows) {
            return rows.size();
        }
    }

    /** Empties the table. */
    public static void clear() {
        synchronized (rows) {
            rows.clear();
        }
    }

    private static Row find(String key) {
        if (key == null) {
            return null;
        }
        synchronized (rows) {
            return rows.get(key);
        }
    }
}
