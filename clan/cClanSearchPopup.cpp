// @file The clan search popup.
#include "clan/cClanSearchPopup.h"

#include "core/cCallTrace.h"

void cClanSearchPopup::show() { cCallTrace::record("cClanSearchPopup::show"); }

void cClanSearchPopup::SetSearchFamList() { cCallTrace::record("cClanSearchPopup::SetSearchFamList"); }
