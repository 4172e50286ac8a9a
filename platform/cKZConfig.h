// @file The platform SDK configuration: versions, device identifiers, game code, zone, language, time zone.
#pragma once

#include <string>

/// Static facade of the SDK configuration ("com/velmora/Y4/VelmoraS/KZConfig"); no state.
///
/// Points of attention:
/// - A getter whose Java method is missing answers ""; a setter then does nothing.
/// - Main thread only.
class cKZConfig {
public:
    cKZConfig() = delete;

    static std::string getSDKVersion();
    static std::string getKZDeviceKey();
    static std::string getGameCode();
    static std::string getZone();
    static std::string getPlatformADID();
    /// Java getIPAddress.
    static std::string getClientIP();
    /// A sign, hours, a colon and minutes ("+09:00").
    static std::string getTimeZone();
    /// The time-zone offset in seconds (hours x 3600 + minutes x 60, negative for '-'); 0 when the
    /// text does not read.
    static int getTimeZoneNum();
    static void setGameCode(const char* code);
    static void setGameCode(const std::string& code) { setGameCode(code.c_str()); }
    /// Passes the flag true exactly when the zone is "dev" (case counts).
    static void setZone(const char* zone);
    static void setZone(const std::string& zone) { setZone(zone.c_str()); }
    /// Passes the locale of the language code ("en" -> "en-us"); an unknown code passes nothing.
    static void setLanguage(const char* language);
    /// The locale `setLanguage` passes for a language code; "" when unknown.
    static std::string getLocaleOfLanguage(const char* language);
};
