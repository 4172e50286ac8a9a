// @file The first-buy pack popup.
#include "shop/cFirstBuyPackPopup.h"

#include "core/cCallTrace.h"

void cFirstBuyPackPopup::show(bool flag) { cCallTrace::recordCall("cFirstBuyPackPopup::show", flag ? "true" : "false"); }
