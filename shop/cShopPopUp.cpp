// @file The shop popup (so far the members the price checks and the direct rewards call).
#include "shop/cShopPopUp.h"
#include "ui/create_func.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "data/cItemInfo.h"

cShopPopUp* cShopPopUp::node() {
    return init_autorelease(new (std::nothrow) cShopPopUp(), [](cShopPopUp* popup) {
        return popup->CCQ7Layer::init();
    });
}

void cShopPopUp::showForCurrency(int currencyType, int popupType, int tag) {
    cCallTrace::recordCall("cShopPopUp::show",
                           std::to_string(currencyType) + "," + std::to_string(popupType) + "," + std::to_string(tag));
}

void cShopPopUp::showMaxCurrencyError(int currencyType, bool a, bool b) {
    cCallTrace::recordCall("cShopPopUp::showMaxCurrencyError",
                           std::to_string(currencyType) + "," + std::to_string(a ? 1 : 0) + "," + std::to_string(b ? 1 : 0));
}

void cShopPopUp::show(int popupType, const cItemInfo& item, int tag, int openType) {
    cCallTrace::recordCall("cShopPopUp::show", std::to_string(popupType) + "," + std::to_string(item.getItemInfoUid()) +
                                                   "," + std::to_string(item.getPackageIndex()) + "," +
                                                   std::to_string(item.getPackageVersion()) + "," +
                                                   std::to_string(tag) + "," + std::to_string(openType));
}

void cShopPopUp::showMaxInventoryError(int scene) {
    cCallTrace::recordCall("cShopPopUp::showMaxInventoryError", std::to_string(scene));
}
