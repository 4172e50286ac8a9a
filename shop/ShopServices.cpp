// @file The shop's answers to the code below the feature folders, linked while the program loads.
#include "core/IShopServices.h"

#include <utility>

#include "core/IUtilCurrencyServices.h"
#include "core/SceneTypes.h"
#include "core/cSceneManager.h"
#include "lobby/cLobbyScene.h"
#include "shop/cCurrencyShopPopup.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "shop/cFirstBuyPackPopup.h"
#include "shop/cFreeGachaEvent.h"
#include "shop/cGachaScene.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cIAPNoticeBox.h"
#include "shop/cLevelupContentsOpen.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "shop/cPurchaseGuideView.h"
#include "shop/cShopNotices.h"
#include "shop/cShopPopUp.h"
#include "shop/cShopRotationPopup.h"
#include "shop/cShopSpecialPricePopup.h"
#include "shop/smartPurchasingGuidance.h"
#include "ui/cUiPopupLayer.h"

namespace {

// The level-up ceremony on the result scene, or on its result view.
const int kTagLevelUpContents = 501;
const int kTagResultView = 2097159;

// Looks for the ceremony among the node's direct children first, then one level down, inside the
// child tagged kTagResultView. A null node, a missing child or a child of another class ends in
// null, so the callers below need just one test.
cLevelupContentsOpen* levelUpContents(gfx::Node* result) {
    if (!result) return nullptr;
    // A child that carries the tag but is of another class fails the cast, and the search goes on
    // in the result view instead of stopping here.
    if (auto* layer = dynamic_cast<cLevelupContentsOpen*>(result->getChildByTag(kTagLevelUpContents))) return layer;
    gfx::Node* view = result->getChildByTag(kTagResultView);
    return view ? dynamic_cast<cLevelupContentsOpen*>(view->getChildByTag(kTagLevelUpContents)) : nullptr;
}

// The cast also turns a missing scene into null, so callers test the pointer before they use the
// shop.
cGachaScene* gachaScene() {
    return dynamic_cast<cGachaScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_GACHA));
}

// Holds no state of its own: the overrides forward to the shop's classes, so code that knows just
// IShopServices.h can open and update shop popups without their headers. Popups cross this border
// as gfx::Node pointers and are cast back here with dynamic_cast, which makes a null or foreign
// node a quiet no-op or a false result. Where getInstance() is used the result is tested for null;
// sharedClass() results are used directly.
class cShopServices final : public IShopServices {
public:
    void showShopPopup(int type, const cItemInfo& item, int tag, int openAction) override {
        cShopPopUp::show(type, item, tag, openAction);
    }
    void showShopPopupOfRow(int type, const _ITEM_INFO* row, int tag) override { cShopPopUp::show(type, row, tag); }
    void showSoldOutPopup(const char* textKey, int64_t seconds) override {
        cSoldOutPopup::ShowSoldOutPopup(textKey, seconds);
    }
    void showCurrencyShop(int state) override { cCurrencyShopPopup::showWithState(state); }
    // Gives back the same node as a popup when it is a cShopPopUp, else null; a null node is
    // allowed, since dynamic_cast of null is null.
    CCQ7Popup* shopPopupOf(gfx::Node* node) override { return dynamic_cast<cShopPopUp*>(node); }
    void showGrowPackage(int packageId) override { cGrowPackageItemView::show(packageId); }
    void showFirstBuyPack(bool goToStore) override { cFirstBuyPackPopup::show(goToStore); }
    // False means the node is not a notice box and nothing was changed. createIAPNoticeBox takes
    // the same three values, so a caller can fall back to it with what it already has.
    bool updateIAPNoticeBox(gfx::Node* shown, int kind, const _ITEM_INFO* item, int code) override {
        auto* box = dynamic_cast<cIAPNoticeBox*>(shown);
        if (!box) return false;
        box->setInfo(kind, item, code);
        return true;
    }
    gfx::Node* createIAPNoticeBox(int kind, const _ITEM_INFO* item, int code) override {
        return cIAPNoticeBox::create(kind, item, code);
    }
    gfx::Node* createPurchaseGuideView() override { return cPurchaseGuideView::node(); }
    // The callback is moved into the popup only after creation succeeded. When null is returned,
    // this function's copy of onClose is destroyed without having been called.
    gfx::Node* createDirectGetGoodsPopup(std::function<void(gfx::Node*)> onClose) override {
        cDirectGetGoodsPopup* popup = cDirectGetGoodsPopup::create();
        if (popup) popup->setCloseCallback(std::move(onClose));
        return popup;
    }
    void releaseRotationPopupAfterReconnect() override { cShopRotationPopup::releaseAfterReconnect(); }

    void DirectGetEffectForGoodsLuckyBonus(gfx::Node* popup) override {
        if (auto* bonus = dynamic_cast<cLuckyBonusGamePopup*>(popup)) bonus->DirectGetEffectForGoodsLuckyBonusRewardPopup();
    }
    // The ceremony is looked up again on every call and no pointer to it is kept, so a layer
    // removed in the meantime is simply not found.
    void DirectGetEffectForGoodsLevelUp(gfx::Node* resultScene) override {
        if (cLevelupContentsOpen* layer = levelUpContents(resultScene)) layer->DirectGetEffectForGoodsLevelUp();
    }
    void DirectGetProcLevelUp(gfx::Node* resultScene) override {
        if (cLevelupContentsOpen* layer = levelUpContents(resultScene)) layer->DirectGetProcLevelUp(nullptr, false);
    }

    bool canFreeBuy() override { return cSingleton<cFreeGachaEvent>::sharedClass()->canFreeBuy(); }
    bool isFreeGachaItem(int itemInfoUID) override {
        return cSingleton<cFreeGachaEvent>::sharedClass()->isFreeGachaItem(itemInfoUID);
    }

    // makeGuidance chooses between sharedClass() and getInstance(); with false, a missing guidance
    // object counts as "no such package". On a false return out is left untouched, so the caller
    // must not read it then.
    bool getGuidedPackage(int id, bool makeGuidance, stGuidedPackageCounts* out) override {
        smartPurchasingGuidance* guidance = makeGuidance ? cSingleton<smartPurchasingGuidance>::sharedClass()
                                                         : cSingleton<smartPurchasingGuidance>::getInstance();
        const smartPurchasingGuidanceObject* package = guidance ? guidance->getPackage(id) : nullptr;
        if (!package) return false;
        // A null out turns the call into a plain test of whether the package exists.
        if (out) {
            // The values are copied out, so the caller neither needs the guidance object's type
            // nor depends on how long the package lives.
            out->itemInfoUID = package->itemInfoUID;
            out->count = package->count;
            out->maxCount = package->maxCount;
        }
        return true;
    }
    void updatePlayerAction(int kind, int64_t value) override {
        cSingleton<smartPurchasingGuidance>::sharedClass()->updatePlayerAction(kind, value);
    }

    // Sends nothing unless the scene manager returns a gacha scene; with one, the rotation check
    // runs before the lucky reset check.
    void checkGachaRotationAndLuckyReset() override {
        if (cGachaScene* shop = gachaScene()) {
            shop->CheckAndSendRotationCard();
            shop->CheckAndSendLuckyGachaReset();
        }
    }
    void gachaOnReconnected() override { cGachaScene::OnReconnected(); }
    // Two separate steps: an open special-price popup is told of the purchase first, then the
    // gacha views are refreshed. The refresh runs even when no popup is found.
    void gachaReceiveSpecialPriceBuy() override {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        // Any null along the way from scene manager to layer to tagged child just leads to a null
        // popup, which skips receiveBuy().
        cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        gfx::Node* shown = layer ? layer->getChildByTag(cShopRotationPopup::kTagSpecialItem) : nullptr;
        if (auto* popup = dynamic_cast<cShopSpecialPriceItemPopup*>(shown)) popup->receiveBuy();
        cGachaScene::RefreshGachaViewDataAll(nullptr);
    }
    // False when the lobby has no lucky bonus popup. True says that ShowResultPopup() was called,
    // not that it had something to show.
    bool showLuckyBonusResult() override {
        cLuckyBonusGamePopup* bonus = cLobbyScene::findLuckyBonusPopup();
        if (!bonus) return false;
        bonus->ShowResultPopup();
        return true;
    }

    void releaseFreeGacha() override { cFreeGachaEvent::purgeSharedClass(); }
    void releaseGuidance() override { smartPurchasingGuidance::purgeSharedClass(); }
};

// The second interface answered here, again without state. Its guidance calls go through
// sharedClass() and so have no path for a missing object, unlike getGuidedPackage above.
class cUtilCurrencyServices final : public IUtilCurrencyServices {
public:
    void showForCurrency(int currencyType, int type, int tag) override {
        cShopPopUp::showForCurrency(currencyType, type, tag);
    }
    void showMaxCurrencyError(int currencyType, bool buyType, bool directReceive) override {
        cShopPopUp::showMaxCurrencyError(currencyType, buyType, directReceive);
    }
    int getSuccessPackage(int place) override {
        return cSingleton<smartPurchasingGuidance>::sharedClass()->getSuccessPackage(place);
    }
    void showPurchasingGuidance(int packageId, int sceneId) override {
        cSingleton<smartPurchasingGuidance>::sharedClass()->showPurchasingGuidance(packageId, sceneId);
    }
    void updatePurchaseObjectTime(int kind, int day) override {
        cSingleton<smartPurchasingGuidance>::sharedClass()->updatePurchaseObjectTime(kind, day);
    }
};

// Both objects are built during static initialisation. The order between source files is not fixed
// there, so constructors of globals elsewhere must not count on these services. The names are
// local to this file: nothing outside can refer to them, and they work through their construction
// alone.
cServiceLink<IShopServices>::Registration<cShopServices> g_link;
cServiceLink<IUtilCurrencyServices>::Registration<cUtilCurrencyServices> g_utilCurrencyLink;

}  // namespace
