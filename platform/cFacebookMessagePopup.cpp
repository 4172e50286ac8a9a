// @file The Facebook channel's message popups (recording placeholder).
#include "platform/cFacebookMessagePopup.h"

#include "core/cCallTrace.h"

void cFacebookMessagePopup::showOtherUser() { cCallTrace::record("cFacebookMessagePopup::showOtherUser"); }
