// @file Opens an address in the device browser, and the scheme check of every address opened from data.
#pragma once

#include <string>

/// Static operations only; no instances.
///
/// Points of attention:
/// - Addresses come from server and configuration data or from outside the application: every one that
///   reaches the browser or a web view passes IsAllowedAddress first. A refused address is logged and
///   nothing is opened.
class cUrlLink {
public:
    cUrlLink() = delete;

    /// The schemes an address may have where it is opened.
    enum class eSchemes {
        HttpsOnly,   ///< "https://" (links handed over from outside the application)
        Web,         ///< "http://" or "https://" (web views and browser links from server data)
        WebOrStore,  ///< as Web, or the store's own "market://" (the store page of the new-version box)
    };

    /// Whether the address starts with an allowed scheme (letters in any case), has more than the scheme and
    /// holds no space or control character.
    static bool IsAllowedAddress(const std::string& address, eSchemes schemes);
    /// IsAllowedAddress, logging the refusal with `who` (the caller's name) when the address is refused.
    static bool CheckAddress(const std::string& address, eSchemes schemes, const char* who);

    /// Hands an allowed address to the Java side's browser call (nothing happens without a Java VM); any
    /// other address is logged and not opened.
    static void UrlLink(const std::string& address, eSchemes schemes = eSchemes::Web);
};
