// @file The currency shop popup.
#include "shop/cCurrencyShopPopup.h"

#include <string>

#include "core/cCallTrace.h"

void cCurrencyShopPopup::showWithState(int tab) {
    cCallTrace::recordCall("cCurrencyShopPopup::showWithState", std::to_string(tab));
}
