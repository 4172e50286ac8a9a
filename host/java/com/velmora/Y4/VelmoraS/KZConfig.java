// @file Stand-in of the SDK configuration: device facts, game code, zone and language.
package com.velmora.Y4.VelmoraS;

import org.orvith.host.CallLog;
import org.orvith.host.StandInConfig;

/**
 * Static SDK configuration methods. Getters answer "KZConfig.<getter>"; setGameCode and setZone
 * change what getGameCode and getZone answer afterwards; setLanguage keeps "KZConfig.language".
 */
public final class KZConfig {
    private static final String NAME = "KZConfig";

    private KZConfig() {}

    private static String text(String method) {
        CallLog.record(NAME, method);
        return StandInConfig.getString(NAME + "." + method, "");
    }

    public static String getSDKVersion() {
        return text("getSDKVersion");
    }

    public static String getKZDeviceKey() {
        return text("getKZDeviceKey");
    }

    public static String getGameCode() {
        return text("getGameCode");
    }

    public static String getZone() {
        return text("getZone");
    }

    public static String getPlatformADID() {
        return text("getPlatformADID");
    }

    public static String getIPAddress() {
        return text("getIPAddress");
    }

    public static String getTimeZone() {
        return text("getTimeZone");
    }

    public static void setGameCode(String code) {
        CallLog.record(NAME, "setGameCode", code);
        StandInConfig.set("KZConfig.getGameCode", code == null ? "" : code);
    }

    public static void setZone(String zone, boolean dev) {
        CallLog.record(NAME, "setZone", zone, dev);
        StandInConfig.set("KZConfig.getZone", zone == null ? "" : zone);
    }

    public static void setLanguage(String locale) {
        CallLog.record(NAME, "setLanguage", locale);
        StandInConfig.set("KZConfig.language", locale == null ? "" : locale);
    }
}
