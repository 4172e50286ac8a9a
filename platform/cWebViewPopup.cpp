// @file The web view popup (the member the scene manager calls).
#include "platform/cWebViewPopup.h"

#include <string>

#include "core/cCallTrace.h"

namespace {
int g_closeCount = 0;  // CloseWebViewPopup calls
}  // namespace

void cWebViewPopup::CloseWebViewPopup() {
    ++g_closeCount;
}

int cWebViewPopup::getCloseCountForTest() {
    return g_closeCount;
}

void cWebViewPopup::ShowWebViewPopup(const char* address, const char* title) {
    cCallTrace::recordCall("cWebViewPopup::ShowWebViewPopup",
                           std::string(address ? address : "") + ", " + (title ? title : "null"));
}
