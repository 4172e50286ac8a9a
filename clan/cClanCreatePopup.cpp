// @file The clan creation popup.
#include "clan/cClanCreatePopup.h"

#include "core/cCallTrace.h"

void cClanCreatePopup::show() { cCallTrace::record("cClanCreatePopup::show"); }
