// @file The credits popup.
#include "ui/cCreditPopup.h"

#include "core/cCallTrace.h"

void cCreditPopup::ShowCredit() { cCallTrace::record("cCreditPopup::ShowCredit"); }
