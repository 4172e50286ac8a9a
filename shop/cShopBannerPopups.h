// @file The lucky item pack reset effect (so far the members the shop scene calls).
#pragma once

#include "host/engine/Node.h"

/// The reset effect of the lucky item pack (tag 67, z 1 on the popup layer). Made by `create` (autoreleased),
/// owned by the popup layer.
class cShopLuckyGachaResetEffect : public gfx::Node {
public:
    static cShopLuckyGachaResetEffect* create();
    // Not wired yet: will play the change from the old to the new pack; records
    // "cShopLuckyGachaResetEffect::setItemPack(old item,new item,new reset count)" for now.
    void setItemPack(const struct stLUCKY_ITEM_PACK& oldPack, const struct stLUCKY_ITEM_PACK& newPack);

    static constexpr int kTag = 67;

protected:
    cShopLuckyGachaResetEffect() = default;
};
