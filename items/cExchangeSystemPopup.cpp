// @file The collection exchange popup.
#include "items/cExchangeSystemPopup.h"

#include <string>

#include "core/cCallTrace.h"

void cExchangeSystemPopup::showExchangePopup(int tab, int value) {
    cCallTrace::recordCall("cExchangeSystemPopup::showExchangePopup", std::to_string(tab) + ", " + std::to_string(value));
}
