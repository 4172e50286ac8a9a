// @file Opens an address in the device browser.
#pragma once

#include <string>

/// One static operation; no instances.
class cUrlLink {
public:
    cUrlLink() = delete;
    /// Hands the address to the Java side's browser call (nothing happens without a Java VM).
    static void UrlLink(const std::string& address);
};
