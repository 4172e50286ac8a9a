// @file What the code below the feature folders asks of the shop: its popups, the free draw, the purchase guidance
// and the gacha scene.
#pragma once

#include <cstdint>
#include <functional>

#include "core/cServiceLink.h"

namespace gfx {
class Node;
}  // namespace gfx

class CCQ7Popup;
class cItemInfo;
struct _ITEM_INFO;

/// The purchase guidance's package of an id, as the code below the shop reads it.
struct stGuidedPackageCounts {
    int32_t itemInfoUID = 0;  ///< the package's item id
    int32_t count = 0;        ///< bought so far
    int32_t maxCount = 0;     ///< purchase limit
    /// Purchases left.
    int32_t getRemainCount() const { return maxCount - count; }
};

/// The shop and gacha as the application core, the utilities, the UI framework, the data model and the network
/// client reach them (shop/ links the implementation; `ShopServices()`). Each operation is the call of the same
/// name of the class it names.
///
/// What always holds: these answers are the neutral ones (nothing made or shown, false, 0, null).
///
/// Points of attention:
/// - The free draw (`cFreeGachaEvent`) and the purchase guidance (`smartPurchasingGuidance`) are made when
///   missing, except where an operation says otherwise.
/// - Main thread only.
class IShopServices {
public:
    virtual ~IShopServices() = default;

    // --- shop popups ---
    virtual void showShopPopup(int /*type*/, const cItemInfo& /*item*/, int /*tag*/, int /*openAction*/) {}
    /// The purchase popup of an item table row (`cShopPopUp::show` of a row).
    virtual void showShopPopupOfRow(int /*type*/, const _ITEM_INFO* /*row*/, int /*tag*/) {}
    /// The sold-out notice with the text of the key and the seconds until the stock comes back.
    virtual void showSoldOutPopup(const char* /*textKey*/, int64_t /*seconds*/) {}
    virtual void showForCurrency(int /*currencyType*/, int /*type*/, int /*tag*/) {}
    virtual void showMaxCurrencyError(int /*currencyType*/, bool /*buyType*/, bool /*directReceive*/) {}
    /// The currency shop on a tab state (`cCurrencyShopPopup::showWithState`).
    virtual void showCurrencyShop(int /*state*/) {}
    /// The node as its popup base when it is the shop popup (`cShopPopUp`), else null.
    virtual CCQ7Popup* shopPopupOf(gfx::Node* /*node*/) { return nullptr; }
    /// The growth package popup of a package; the first-buy package popup.
    virtual void showGrowPackage(int /*packageId*/) {}
    virtual void showFirstBuyPack(bool /*goToStore*/) {}
    /// The store result box (`cIAPNoticeBox`): the shown node takes the values when it is one (true); else false.
    virtual bool updateIAPNoticeBox(gfx::Node* /*shown*/, int /*kind*/, const _ITEM_INFO* /*item*/, int /*code*/) {
        return false;
    }
    /// A new store result box, or null.
    virtual gfx::Node* createIAPNoticeBox(int /*kind*/, const _ITEM_INFO* /*item*/, int /*code*/) { return nullptr; }
    /// A new purchase guide view, or null.
    virtual gfx::Node* createPurchaseGuideView() { return nullptr; }
    /// A new direct-get goods popup that calls `onClose` with itself when it closes, or null.
    virtual gfx::Node* createDirectGetGoodsPopup(std::function<void(gfx::Node*)> /*onClose*/) { return nullptr; }
    /// The shop popups and the gacha answer left over from before a reconnect go (`cShopRotationPopup`).
    virtual void releaseRotationPopupAfterReconnect() {}

    // --- direct rewards shown by shop screens ---
    /// The lucky-bonus roulette popup (when the node is one) plays the reward effect.
    virtual void DirectGetEffectForGoodsLuckyBonus(gfx::Node* /*popup*/) {}
    /// The level-up ceremony of the result scene (its child 501, or that of its result view) plays the effect or
    /// takes the next step.
    virtual void DirectGetEffectForGoodsLevelUp(gfx::Node* /*resultScene*/) {}
    virtual void DirectGetProcLevelUp(gfx::Node* /*resultScene*/) {}

    // --- the free draw ---
    virtual bool canFreeBuy() { return false; }
    virtual bool isFreeGachaItem(int /*itemInfoUID*/) { return false; }

    // --- the purchase guidance ---
    /// The guided package of the id into `out`; false without one. `makeGuidance` false: only when the guidance
    /// exists already.
    virtual bool getGuidedPackage(int /*id*/, bool /*makeGuidance*/, stGuidedPackageCounts* /*out*/) { return false; }
    virtual void updatePlayerAction(int /*kind*/, int64_t /*value*/) {}
    virtual int getSuccessPackage(int /*place*/) { return 0; }
    virtual void showPurchasingGuidance(int /*packageId*/, int /*sceneId*/) {}
    virtual void updatePurchaseObjectTime(int /*kind*/, int /*day*/) {}

    // --- the gacha scene ---
    /// Its rotation card and lucky-draw reset checks (when the scene exists).
    virtual void checkGachaRotationAndLuckyReset() {}
    /// The tab it shows (its script command "indexOfView"); 0 without the scene.
    virtual int gachaIndexOfView() { return 0; }
    /// An answer the shop waited for may be lost with the connection (`cGachaScene::OnReconnected`).
    virtual void gachaOnReconnected() {}
    /// A special-price item was bought: its popup on the current scene takes the answer, the gacha views refresh.
    virtual void gachaReceiveSpecialPriceBuy() {}
    /// The lobby's lucky-bonus popup shows its result; false without that popup.
    virtual bool showLuckyBonusResult() { return false; }

    /// Deletes the free draw; the purchase guidance (at the end of the process).
    virtual void releaseFreeGacha() {}
    virtual void releaseGuidance() {}
};

/// The shop services linked by shop/ (the neutral ones without it).
inline IShopServices& ShopServices() { return cServiceLink<IShopServices>::get(); }
