// @file The lucky item pack reset effect (so far the members the shop scene calls).
#include "shop/cShopBannerPopups.h"
#include "ui/create_func.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "data/GlobalClientRecords.h"

// Makes a bare autoreleased node through the plain `gfx::Node` init, with no layout loaded.
// `setItemPack` turns the old item UID, the new item UID and the new reset count into one
// comma-joined trace entry, so 11, 12 and 3 are recorded as "11,12,3".
cShopLuckyGachaResetEffect* cShopLuckyGachaResetEffect::create() {
    return init_autorelease(new (std::nothrow) cShopLuckyGachaResetEffect(),
                            [](cShopLuckyGachaResetEffect* e) { return e->gfx::Node::init(); });
}

void cShopLuckyGachaResetEffect::setItemPack(const stLUCKY_ITEM_PACK& oldPack, const stLUCKY_ITEM_PACK& newPack) {
    cCallTrace::recordCall("cShopLuckyGachaResetEffect::setItemPack", std::to_string(oldPack.ItemUID) + "," +
                                                                          std::to_string(newPack.ItemUID) + "," +
                                                                          std::to_string(newPack.ResetTimes));
}
