// @file The banner shop popups (so far the members the shop scene calls).
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The special-price card popup (tag 59) of the current scene's popup layer. Made by `create` (autoreleased), owned by the popup layer.
///
/// Points of attention:
/// - Only the members the shop scene calls exist yet; the popups show nothing of their own.
/// - Main thread only.
class cShopBannerPopup : public CCQ7PopupEx {
public:
    /// A bare popup for the tag (59); null when it cannot be made.
    static cShopBannerPopup* create(int tag);
    // Not wired yet: will close the popup and its children after a new banner list; records
    // "cShopBannerPopup::closeForParent(tag)" and closes it for now.
    void closeForParent();
    // Not wired yet: will show what the buy of a slot gave and redraw the slots; records
    // "cShopBannerPopup::receiveBuy(tag)" for now.
    void receiveBuy();

    static constexpr int kTagSpecialPrice = 59;

protected:
    cShopBannerPopup() = default;
};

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

/// The purchase guidance's popup after a real-money purchase.
class smartPGPopup {
public:
    smartPGPopup() = delete;
    // Not wired yet: will let the guidance offer of the item end after its purchase; records
    // "smartPGPopup::didEndBuySuccess(item)" for now.
    static void didEndBuySuccess(int itemId);
};
