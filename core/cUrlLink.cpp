// @file Opens an address in the device browser.
#include "core/cUrlLink.h"

#include "core/JniBridge.h"

void cUrlLink::UrlLink(const std::string& address) { JUrlLink(address.c_str()); }
