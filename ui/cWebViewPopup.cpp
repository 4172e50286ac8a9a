// @file The web view popup (the member the scene manager calls).
#include "ui/cWebViewPopup.h"

namespace {
int g_closeCount = 0;  // CloseWebViewPopup calls
}  // namespace

void cWebViewPopup::CloseWebViewPopup() {
    ++g_closeCount;
}

int cWebViewPopup::getCloseCountForTest() {
    return g_closeCount;
}
