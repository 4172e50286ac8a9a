// @file The canned answers of the Java stand-ins, read from a properties document.
package org.orvith.host;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.StringReader;
import java.util.Properties;

/**
 * Process-wide table "Class.method" (optionally with a suffix) to the text a stand-in answers.
 * Starts from built-in defaults; a loaded document or set() overrides single keys, reset() goes back
 * to the defaults. Every read and write is synchronized, so any thread may use it.
 *
 * Keys in use:
 * - "Device.GetMemory=2048", "Device.GetLanguage=en" ...: the plain answer of a getter.
 * - "Gateway.GetIsInstalledSocial.3=true": a per-argument answer, tried before the plain key.
 * - SDK answers: "state.0x1002.result" / ".json" / ".domain" / ".message" / ".answer" are tried first,
 *   then "VelmoraS.signIn.result" and so on (see SdkAnswers).
 *
 * Points of attention:
 * - The writable path defaults to the system property "orvith.writablePath", else the temporary
 *   folder; it always ends with "/".
 * - Numbers that do not parse answer the caller's default, never throw.
 */
public final class StandInConfig {
    /** The system property that names the writable folder. */
    public static final String WRITABLE_PATH_PROPERTY = "orvith.writablePath";

    private static final Properties values = new Properties();
    private static long generation;

    static {
        reset();
    }

    private StandInConfig() {}

    /** Counts the resets: a stand-in keeping state of its own starts it afresh when this changes. */
    public static synchronized long generation() {
        return generation;
    }

    /** Drops every override and loads the built-in defaults. */
    public static synchronized void reset() {
        ++generation;
        values.clear();
        values.setProperty("Gateway.GetVersionName", "1.0.0");
        values.setProperty("Gateway.GetWritablePath", defaultWritablePath());
        values.setProperty("Gateway.CheckAccountSigned", "true");
        values.setProperty("Gateway.GetIsInstalledSocial", "false");
        values.setProperty("Gateway.getIsExistMoveFile", "0");
        values.setProperty("Gateway.GetAvailableExternalSize", "8589934592");
        values.setProperty("Gateway.GetAvailableInternalSize", "4294967296");
        values.setProperty("Gateway.GetCopyFileSize", "0");
        values.setProperty("Gateway.GetRunParam", "false");
        values.setProperty("Gateway.GetRunParam.text", "");
        values.setProperty("Device.GetLocale", "en_US");
        values.setProperty("Device.GetLanguage", "en");
        values.setProperty("Device.GetCountry", "US");
        values.setProperty("Device.GetMemory", "2048");
        values.setProperty("Device.CalcKeyboardHight", "320");
        values.setProperty("VelmoraIap.GetPriceToProductID", "$0.99");
        values.setProperty("VelmoraIap.GetPriceWithCurrencyCodeToProductID", "USD 0.99");
        values.setProperty("VelmoraIap.currencyCode", "USD");
        values.setProperty("VelmoraIap.amount", "0.99");
        values.setProperty("VelmoraIap.OnPurchaseListener", "purchase");
        values.setProperty("VelmoraIap.GetRemainTransactions", "{\"purchase\":[]}");
        values.setProperty("Y4ScreenRecorder.IsSupportRecordFunction", "false");
        values.setProperty("ShortRangeCommunicationsManager.JniIsSupportedBluetooth", "false");
        values.setProperty("ShortRangeCommunicationsManager.JniIsSupportedBluetoothLowEnergy", "false");
        values.setProperty("ShortRangeCommunicationsManager.JniIsSupportedScanBluetoothLowEnergy", "false");
        values.setProperty("ShortRangeCommunicationsManager.JniIsSupportedAdvertiseBluetoothLowEnergy", "false");
        values.setProperty("ShortRangeCommunicationsManager.JniIsSupportedNFC", "false");
        values.setProperty("VelmoraS.GetDeviceKey", "desktop-device-key-0001");
        values.setProperty("KZConfig.getSDKVersion", "4.2.0");
        values.setProperty("KZConfig.getKZDeviceKey", "desktop-device-key-0001");
        values.setProperty("KZConfig.getGameCode", "");
        values.setProperty("KZConfig.getZone", "");
        values.setProperty("KZConfig.getPlatformADID", "00000000-0000-0000-0000-000000000000");
        values.setProperty("KZConfig.getIPAddress", "127.0.0.1");
        values.setProperty("KZConfig.getTimeZone", "+00:00");
        SdkAnswers.putDefaults(values);
    }

    private static String defaultWritablePath() {
        String path = System.getProperty(WRITABLE_PATH_PROPERTY);
        if (path == null || path.isEmpty()) {
            path = System.getProperty("java.io.tmpdir", "/tmp");
        }
        return path.endsWith("/") ? path : path + "/";
    }

    /** Merges a properties document; false (and nothing changed) when it does not parse. */
    public static boolean loadString(String document) {
        if (document == null) {
            return false;
        }
        Properties loaded = new Properties();
        try {
            loaded.load(new StringReader(document));
        } catch (IOException | IllegalArgumentException e) {
            return false;
        }
        merge(loaded);
        return true;
    }

    /** Merges a properties file (ISO 8859-1 with \\u escapes); false when unreadable. */
    public static boolean loadFile(String path) {
        if (path == null) {
            return false;
        }
        Properties loaded = new Properties();
        try (InputStream in = new FileInputStream(path)) {
            loaded.load(in);
        } catch (IOException | IllegalArgumentException e) {
            return false;
        }
        merge(loaded);
        return true;
    }

    private static synchronized void merge(Properties loaded) {
        for (String key : loaded.stringPropertyNames()) {
            values.setProperty(key, loaded.getProperty(key));
        }
    }

    /** Sets one key; a null value removes it. */
    public static synchronized void set(String key, String value) {
        if (key == null) {
            return;
        }
        if (value == null) {
            values.remove(key);
        } else {
            values.setProperty(key, value);
        }
    }

    /** The text of a key, or null. */
    public static synchronized String get(String key) {
        return key == null ? null : values.getProperty(key);
    }

    public static String getString(String key, String fallback) {
        String value = get(key);
        return value == null ? fallback : value;
    }

    public static int getInt(String key, int fallback) {
        try {
            return Integer.decode(get(key).trim());
        } catch (RuntimeException e) {
            return fallback;
        }
    }

    public static long getLong(String key, long fallback) {
        try {
            return Long.decode(get(key).trim());
        } catch (RuntimeException e) {
            return fallback;
        }
    }

    public static float getFloat(String key, float fallback) {
        try {
            return Float.parseFloat(get(key).trim());
        } catch (RuntimeException e) {
            return fallback;
        }
    }

    /** "true" / "false" (any case); anything else answers the fallback. */
    public static boolean getBoolean(String key, boolean fallback) {
        String value = get(key);
        if (value == null) {
            return fallback;
        }
        value = value.trim();
        if (value.equalsIgnoreCase("true")) {
            return true;
        }
        if (value.equalsIgnoreCase("false")) {
            return false;
        }
        return fallback;
    }

    /** The per-argument key "key.arg" when present, else the plain key. */
    public static String keyFor(String key, Object arg) {
        String specific = key + "." + arg;
        return get(specific) != null ? specific : key;
    }
}
