// @file The shop's popup.
#include "shop/cShopPopUp.h"

int cShopPopUp::s_maxCurrencyErrors = 0;
int cShopPopUp::s_lastType = 0;

void cShopPopUp::showMaxCurrencyError(int type, bool /*buyType*/, bool /*directReceive*/) {
    ++s_maxCurrencyErrors;
    s_lastType = type;
}
