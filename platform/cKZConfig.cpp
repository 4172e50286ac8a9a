// @file The platform SDK configuration.
#include "platform/cKZConfig.h"

#include <cstring>

#include "core/JavaCall.h"
#include "platform/KZJavaCall.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"

namespace {

// Forwards configuration calls to one Java class and converts the values on the way. The getters
// ask Java on each call and keep nothing, so a changed setting shows at the next read. Setters
// turn a null text into "" before it crosses over, except setLanguage, which first maps its code
// through kLocales and stays silent without a match. getTimeZoneNum is the one getter that
// interprets its text.
constexpr const char* kClass = "com/velmora/Y4/VelmoraS/KZConfig";

struct LanguageLocale {
    const char* language;
    const char* locale;
};

// The region cannot be derived from the language ("en" gives "en-us", "ja" gives "ja-jp"), hence a
// table. Chinese is keyed by its full code, so plain "zh" finds no row.
constexpr LanguageLocale kLocales[] = {
    {"ko", "ko-kr"}, {"ja", "ja-jp"}, {"en", "en-us"}, {"th", "th-th"}, {"zh-cn", "zh-cn"},
    {"zh-tw", "zh-tw"}, {"tr", "tr-tr"}, {"ar", "ar-eg"}, {"fr", "fr-fr"}, {"it", "it-it"},
    {"de", "de-de"}, {"es", "es-es"}, {"pt", "pt-pt"}, {"id", "id-id"}, {"ru", "ru-ru"},
};

void callWithText(const char* method, const char* text) {
    javacall::StaticMethod call(kClass, method, "(Ljava/lang/String;)V");
    if (!call) return;
    // Declared after call and therefore destroyed before it; it has to live until callVoid has
    // returned.
    javacall::JavaText value(call.env(), text ? text : "");
    call.callVoid(value.get());
}

}  // namespace

std::string cKZConfig::getSDKVersion() { return kzjava::callText(kClass, "getSDKVersion"); }
std::string cKZConfig::getKZDeviceKey() { return kzjava::callText(kClass, "getKZDeviceKey"); }
std::string cKZConfig::getGameCode() { return kzjava::callText(kClass, "getGameCode"); }
std::string cKZConfig::getZone() { return kzjava::callText(kClass, "getZone"); }
std::string cKZConfig::getPlatformADID() { return kzjava::callText(kClass, "getPlatformADID"); }
std::string cKZConfig::getClientIP() { return kzjava::callText(kClass, "getIPAddress"); }
std::string cKZConfig::getTimeZone() { return kzjava::callText(kClass, "getTimeZone"); }

int cKZConfig::getTimeZoneNum() {
    // "<sign><hours>[:<minutes>]": the first character is the sign ('-' or any other), each number a checked
    // int (no hours: 0; minutes that are none: 0), the seconds clamped into the int range.
    const std::string text = getTimeZone();
    if (text.size() < 2) return 0;
    // The search starts behind the sign. "+09:00" has its colon at 3, so substr(1, 2) yields "09"
    // and the result is 32400; "-03:30" yields 3 and 30, 12600 seconds, returned as -12600.
    const size_t colon = text.find(':', 1);
    int hours = 0;
    int minutes = 0;
    if (!cUtil::ParseCheckedInt(text.substr(1, colon == std::string::npos ? std::string::npos : colon - 1), hours))
        return 0;
    if (colon != std::string::npos && !cUtil::ParseCheckedInt(text.substr(colon + 1), minutes)) minutes = 0;
    // Computed in 64 bits, since a large but valid int of hours times 3600 would overflow an int
    // before the clamp could act.
    const int64_t seconds = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60;
    return ClampToInt32(text[0] == '-' ? -seconds : seconds);
}

void cKZConfig::setGameCode(const char* code) { callWithText("setGameCode", code); }

void cKZConfig::setZone(const char* zone) {
    javacall::StaticMethod call(kClass, "setZone", "(Ljava/lang/String;Z)V");
    if (!call) return;
    // An exact comparison: "Dev" and a null zone both give false, while the text itself is passed
    // on either way.
    const bool dev = zone && std::strcmp(zone, "dev") == 0;
    javacall::JavaText value(call.env(), zone ? zone : "");
    call.callVoid(value.get(), static_cast<jboolean>(dev ? JNI_TRUE : JNI_FALSE));
}

std::string cKZConfig::getLocaleOfLanguage(const char* language) {
    if (!language) return std::string();
    for (const LanguageLocale& row : kLocales) {
        if (std::strcmp(row.language, language) == 0) return row.locale;
    }
    return std::string();
}

void cKZConfig::setLanguage(const char* language) {
    const std::string locale = getLocaleOfLanguage(language);
    // The guard keeps a null or unknown language from reaching Java as an empty locale, so the
    // previous setting stays.
    if (!locale.empty()) callWithText("setLanguage", locale.c_str());
}
