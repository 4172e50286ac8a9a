// @file What the code below the feature folders asks of the shop: its popups, the free draw, the purchase guidance
// and the gacha scene (the currency checks' shop popups and guidance offers: IUtilCurrencyServices.h).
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

class NeutralShopServices;

/// The shop and gacha as the application core, the utilities, the UI framework, the data model and the network
/// client reach them (shop/ links the implementation; `ShopServices()`). Each operation is the call of the same
/// name of the class it names.
///
/// Points of attention:
/// - The free draw (`cFreeGachaEvent`) and the purchase guidance (`smartPurchasingGuidance`) are made when
///   missing, except where an operation says otherwise.
/// - Main thread only.
class IShopServices {
public:
    using Neutral = NeutralShopServices;  ///< the link's default

    virtual ~IShopServices() = default;

    // --- shop popups ---
    virtual void showShopPopup(int type, const cItemInfo& item, int tag, int openAction) = 0;
    /// The purchase popup of an item table row (`cShopPopUp::show` of a row).
    virtual void showShopPopupOfRow(int type, const _ITEM_INFO* row, int tag) = 0;
    /// The sold-out notice with the text of the key and the seconds until the stock comes back.
    virtual void showSoldOutPopup(const char* textKey, int64_t seconds) = 0;
    /// The currency shop on a tab state (`cCurrencyShopPopup::showWithState`).
    virtual void showCurrencyShop(int state) = 0;
    /// The node as its popup base when it is the shop popup (`cShopPopUp`), else null.
    virtual CCQ7Popup* shopPopupOf(gfx::Node* node) = 0;
    /// The growth package popup of a package; the first-buy package popup.
    virtual void showGrowPackage(int packageId) = 0;
    virtual void showFirstBuyPack(bool goToStore) = 0;
    /// The store result box (`cIAPNoticeBox`): the shown node takes the values when it is one (true); else false.
    virtual bool updateIAPNoticeBox(gfx::Node* shown, int kind, const _ITEM_INFO* item, int code) = 0;
    /// A new store result box, or null.
    virtual gfx::Node* createIAPNoticeBox(int kind, const _ITEM_INFO* item, int code) = 0;
    /// A new purchase guide view, or null.
    virtual gfx::Node* createPurchaseGuideView() = 0;
    /// A new direct-get goods popup that calls `onClose` with itself when it closes, or null.
    virtual gfx::Node* createDirectGetGoodsPopup(std::function<void(gfx::Node*)> onClose) = 0;
    /// The shop popups and the gacha answer left over from before a reconnect go (`cShopRotationPopup`).
    virtual void releaseRotationPopupAfterReconnect() = 0;

    // --- direct rewards shown by shop screens ---
    /// The lucky-bonus roulette popup (when the node is one) plays the reward effect.
    virtual void DirectGetEffectForGoodsLuckyBonus(gfx::Node* popup) = 0;
    /// The level-up ceremony of the result scene (its child 501, or that of its result view) plays the effect or
    /// takes the next step.
    virtual void DirectGetEffectForGoodsLevelUp(gfx::Node* resultScene) = 0;
    virtual void DirectGetProcLevelUp(gfx::Node* resultScene) = 0;

    // --- the free draw ---
    virtual bool canFreeBuy() = 0;
    virtual bool isFreeGachaItem(int itemInfoUID) = 0;

    // --- the purchase guidance ---
    /// The guided package of the id into `out`; false without one. `makeGuidance` false: only when the guidance
    /// exists already.
    virtual bool getGuidedPackage(int id, bool makeGuidance, stGuidedPackageCounts* out) = 0;
    virtual void updatePlayerAction(int kind, int64_t value) = 0;

    // --- the gacha scene ---
    /// Its rotation card and lucky-draw reset checks (when the scene exists).
    virtual void checkGachaRotationAndLuckyReset() = 0;
    /// An answer the shop waited for may be lost with the connection (`cGachaScene::OnReconnected`).
    virtual void gachaOnReconnected() = 0;
    /// A special-price item was bought: its popup on the current scene takes the answer, the gacha views refresh.
    virtual void gachaReceiveSpecialPriceBuy() = 0;
    /// The lobby's lucky-bonus popup shows its result; false without that popup.
    virtual bool showLuckyBonusResult() = 0;

    /// Deletes the free draw; the purchase guidance (at the end of the process).
    virtual void releaseFreeGacha() = 0;
    virtual void releaseGuidance() = 0;
};

/// The answers without shop/ (the link's default): nothing made or shown, false, 0, null.
class NeutralShopServices : public IShopServices {
public:
    void showShopPopup(int /*type*/, const cItemInfo& /*item*/, int /*tag*/, int /*openAction*/) override {}
    void showShopPopupOfRow(int /*type*/, const _ITEM_INFO* /*row*/, int /*tag*/) override {}
    void showSoldOutPopup(const char* /*textKey*/, int64_t /*seconds*/) override {}
    void showCurrencyShop(int /*state*/) override {}
    CCQ7Popup* shopPopupOf(gfx::Node* /*node*/) override { return nullptr; }
    void showGrowPackage(int /*packageId*/) override {}
    void showFirstBuyPack(bool /*goToStore*/) override {}
    bool updateIAPNoticeBox(gfx::Node* /*shown*/, int /*kind*/, const _ITEM_INFO* /*item*/, int /*code*/) override {
        return false;
    }
    gfx::Node* createIAPNoticeBox(int /*kind*/, const _ITEM_INFO* /*item*/, int /*code*/) override { return nullptr; }
    gfx::Node* createPurchaseGuideView() override { return nullptr; }
    gfx::Node* createDirectGetGoodsPopup(std::function<void(gfx::Node*)> /*onClose*/) override { return nullptr; }
    void releaseRotationPopupAfterReconnect() override {}
    void DirectGetEffectForGoodsLuckyBonus(gfx::Node* /*popup*/) override {}
    void DirectGetEffectForGoodsLevelUp(gfx::Node* /*resultScene*/) override {}
    void DirectGetProcLevelUp(gfx::Node* /*resultScene*/) override {}
    bool canFreeBuy() override { return false; }
    bool isFreeGachaItem(int /*itemInfoUID*/) override { return false; }
    bool getGuidedPackage(int /*id*/, bool /*makeGuidance*/, stGuidedPackageCounts* /*out*/) override { return false; }
    void updatePlayerAction(int /*kind*/, int64_t /*value*/) override {}
    void checkGachaRotationAndLuckyReset() override {}
    void gachaOnReconnected() override {}
    void gachaReceiveSpecialPriceBuy() override {}
    bool showLuckyBonusResult() override { return false; }
    void releaseFreeGacha() override {}
    void releaseGuidance() override {}
};

/// The shop services linked by shop/ (the neutral ones without it).
inline IShopServices& ShopServices() { return cServiceLink<IShopServices>::get(); }
