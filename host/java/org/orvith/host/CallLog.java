// @file The shared log of every call the native side makes into the Java stand-ins.
package org.orvith.host;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/**
 * Records (class, method, arguments) of each static Java call the library makes, in call order.
 * A process-wide static log; every stand-in class writes to it, bridge tests and the desktop
 * activity read it. Entries are immutable once recorded; listeners run after the entry is stored.
 *
 * Points of attention:
 * - The class part is the simple class name ("Device", "KZConfig"), so keys read "Device.GetMemory".
 * - Arguments are kept as texts: null becomes "null", byte[] "byte[N]", String[] "[a, b]".
 * - Listeners run on the thread that made the call (usually the GL thread) and must not block.
 * - Secrets are never passed in: the callers record only what may be printed.
 */
public final class CallLog {
    /** One recorded call. */
    public static final class Entry {
        public final String className;   ///< simple class name of the stand-in
        public final String method;      ///< Java method name
        public final String[] args;      ///< arguments as texts, in order

        Entry(String className, String method, String[] args) {
            this.className = className;
            this.method = method;
            this.args = args;
        }

        /** "Class.method". */
        public String key() {
            return className + "." + method;
        }

        /** "Class.method(a, b)". */
        @Override
        public String toString() {
            return key() + "(" + String.join(", ", args) + ")";
        }
    }

    /** Told of every new entry. */
    public interface Listener {
        void onCall(Entry entry);
    }

    private static final List<Entry> entries = new ArrayList<>();
    private static final List<Listener> listeners = new CopyOnWriteArrayList<>();

    private CallLog() {}

    /** Records one call and tells the listeners. */
    public static void record(String className, String method, Object... args) {
        String[] texts = new String[args == null ? 0 : args.length];
        for (int i = 0; i < texts.length; ++i) {
            texts[i] = describe(args[i]);
        }
        Entry entry = new Entry(className, method, texts);
        synchronized (entries) {
            entries.add(entry);
        }
        for (Listener listener : listeners) {
            listener.onCall(entry);
        }
    }

    /** The text under which one argument is kept. */
    static String describe(Object value) {
        if (value == null) {
            return "null";
        }
        if (value instanceof byte[]) {
            return "byte[" + ((byte[]) value).length + "]";
        }
        if (value instanceof Object[]) {
            return Arrays.toString((Object[]) value);
        }
        return value.toString();
    }

    public static void addListener(Listener listener) {
        if (listener != null) {
            listeners.add(listener);
        }
    }

    public static void removeListener(Listener listener) {
        listeners.remove(listener);
    }

    public static void clear() {
        synchronized (entries) {
            entries.clear();
        }
    }

    public static int size() {
        synchronized (entries) {
            return entries.size();
        }
    }

    /** A copy of all entries in call order. */
    public static List<Entry> entries() {
        synchronized (entries) {
            return new ArrayList<>(entries);
        }
    }

    /** Every entry as "Class.method(a, b)", in call order. */
    public static String[] lines() {
        List<Entry> copy = entries();
        String[] out = new String[copy.size()];
        for (int i = 0; i < out.length; ++i) {
            out[i] = copy.get(i).toString();
        }
        return out;
    }

    /** The last entry with key "Class.method", or null. */
    public static Entry last(String key) {
        synchronized (entries) {
            for (int i = entries.size() - 1; i >= 0; --i) {
                if (entries.get(i).key().equals(key)) {
                    return entries.get(i);
                }
            }
        }
        return null;
    }

    /** The arguments of the last call with key "Class.method", or null when there was none. */
    public static String[] lastArgs(String key) {
        Entry entry = last(key);
        return entry == null ? null : entry.args.clone();
    }

    /** How many calls with key "Class.method" were recorded. */
    public static int count(String key) {
        int n = 0;
        synchronized (entries) {
            for (Entry entry : entries) {
                if (entry.key().equals(key)) {
                    ++n;
                }
            }
        }
        return n;
    }
}
