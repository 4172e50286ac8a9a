// @file The banner shop popups (so far the members the shop scene calls).
#include "shop/cShopBannerPopups.h"
#include "ui/create_func.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "data/GlobalClientRecords.h"

cShopBannerPopup* cShopBannerPopup::create(int tag) {
    cShopBannerPopup* popup = init_autorelease(new (std::nothrow) cShopBannerPopup(),
                                               [](cShopBannerPopup* p) { return p->CCQ7Layer::init(); });
    if (popup) popup->setTag(tag);
    return popup;
}

void cShopBannerPopup::closeForParent() {
    cCallTrace::recordCall("cShopBannerPopup::closeForParent", std::to_string(getTag()));
    closePopup(nullptr);
}

void cShopBannerPopup::receiveBuy() { cCallTrace::recordCall("cShopBannerPopup::receiveBuy", std::to_string(getTag())); }

cShopLuckyGachaResetEffect* cShopLuckyGachaResetEffect::create() {
    return init_autorelease(new (std::nothrow) cShopLuckyGachaResetEffect(),
                            [](cShopLuckyGachaResetEffect* e) { return e->gfx::Node::init(); });
}

void cShopLuckyGachaResetEffect::setItemPack(const stLUCKY_ITEM_PACK& oldPack, const stLUCKY_ITEM_PACK& newPack) {
    cCallTrace::recordCall("cShopLuckyGachaResetEffect::setItemPack", std::to_string(oldPack.ItemUID) + "," +
                                                                          std::to_string(newPack.ItemUID) + "," +
                                                                          std::to_string(newPack.ResetTimes));
}

void smartPGPopup::didEndBuySuccess(int itemId) {
    cCallTrace::recordCall("smartPGPopup::didEndBuySuccess", std::to_string(itemId));
}
