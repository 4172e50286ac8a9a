// @file Opens an address in the device browser, and the scheme check of every address opened from data.
#include "core/cUrlLink.h"

#include <cctype>

#include "core/JniBridge.h"
#include "host/engine/EngineLog.h"

namespace {

bool hasScheme(const std::string& address, const char* scheme) {
    const std::string::size_type size = std::char_traits<char>::length(scheme);
    if (address.size() <= size) return false;
    for (std::string::size_type i = 0; i < size; ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
    return true;
}

/// The address as a log line may show it: at most 120 characters, control characters as '?'.
std::string printable(const std::string& address) {
    std::string shown = address.substr(0, 120);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return shown;
}

}  // namespace

bool cUrlLink::IsAllowedAddress(const std::string& address, eSchemes schemes) {
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7F) return false;
    if (hasScheme(address, "https://")) return true;
    if (schemes == eSchemes::HttpsOnly) return false;
    if (hasScheme(address, "http://")) return true;
    return schemes == eSchemes::WebOrStore && hasScheme(address, "market://");
}

bool cUrlLink::CheckAddress(const std::string& address, eSchemes schemes, const char* who) {
    if (IsAllowedAddress(address, schemes)) return true;
    gfx::log("%s: refused to open \"%s\": scheme not allowed", who ? who : "cUrlLink", printable(address).c_str());
    return false;
}

void cUrlLink::UrlLink(const std::string& address, eSchemes schemes) {
    if (!CheckAddress(address, schemes, "cUrlLink")) return;
    JUrlLink(address.c_str());
}
