// @file The purchase-withdrawal notice, its registry, and the promotion view.
#include "shop/cPurchaseGuideView.h"

#include <algorithm>
#include <new>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cInventory.h"
#include "data/cItemInfo.h"
#include "platform/WithdrawalPopup.h"
#include "shop/ShopUi.h"
#include "shop/cShopItem.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cLayout.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Keeps an ordered list of live purchase notices, of which the last is the active one, and fills a
// promotion list whose notice depends on its rows. Constructing a notice lists it and announces
// the change; `unregisterObject` takes it out and announces again, and the `refresh` methods
// answer that kind by setting visibility. The promotion view puts its notice on the current scene,
// not inside itself, so the two meet only through the tag and the registry.
std::vector<cPurchaseGuideView*>& Registry() {
    static std::vector<cPurchaseGuideView*> notices;
    return notices;
}

void AnnounceActiveChange() {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
        scenes->updateCurrentScene(VantorDataViewActive, nullptr);
}

bool IgnoreNotice() {
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    return option && option->getIgnoreDrawWithdrawal();
}

}  // namespace

// --- notice ---

cPurchaseGuideView::cPurchaseGuideView(const char* scene) : m_scene(scene) { registerObject(this); }

cPurchaseGuideView::~cPurchaseGuideView() {
    auto& notices = Registry();
    auto found = std::find(notices.begin(), notices.end(), this);
    if (found != notices.end()) notices.erase(found);  // no notice from a destructor: the scene may be going
}

cPurchaseGuideView* cPurchaseGuideView::node() {
    return init_autorelease(new (std::nothrow) cPurchaseGuideView(), [](cPurchaseGuideView* view) { return view->init(); });
}

cPromotionPurchaseGuideView* cPromotionPurchaseGuideView::node() {
    return init_autorelease(new (std::nothrow) cPromotionPurchaseGuideView(),
                            [](cPromotionPurchaseGuideView* view) { return view->init(); });
}

bool cPurchaseGuideView::init() {
    // A call that comes back into `init` during the file build goes straight to the base class;
    // without the flag it would start the same build again.
    if (m_building) return cQ7UiLayer::init();
    if (!cQ7UiLayer::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile("spr/Withdrawal.q7spr", m_scene.c_str());  // a missing layout: a notice showing nothing
    m_building = false;
    setCommandTarget(this, &cPurchaseGuideView::OnCommand);
    return true;
}

// Runs from the constructor, so the announcement goes out before the notice has a layout or a
// parent. The list is not checked for duplicates, and each removal takes out one entry, so a
// notice is to be registered once.
void cPurchaseGuideView::registerObject(cPurchaseGuideView* notice) {
    if (!notice) return;
    Registry().push_back(notice);
    AnnounceActiveChange();
}

void cPurchaseGuideView::unregisterObject(cPurchaseGuideView* notice) {
    auto& notices = Registry();
    auto found = std::find(notices.begin(), notices.end(), notice);
    // An unlisted notice ends here without an announcement, so hosts may unregister first and
    // leave the destructor nothing to find.
    if (found == notices.end()) return;
    notices.erase(found);
    AnnounceActiveChange();
}

bool cPurchaseGuideView::isActiveObject(const cPurchaseGuideView* notice) {
    // `back` on an empty vector is undefined, hence the first test. With A and then B registered,
    // B is active; once B is unregistered, A is.
    return !Registry().empty() && Registry().back() == notice;
}

void cPurchaseGuideView::unregisterNoticeOf(gfx::Node* host) {
    if (auto* notice = host ? dynamic_cast<cPurchaseGuideView*>(host->getChildByTag(kTag)) : nullptr)
        unregisterObject(notice);
}

const std::vector<cPurchaseGuideView*>& cPurchaseGuideView::registry() { return Registry(); }

void cPurchaseGuideView::refresh(eVantorDataType kind, void*) {
    if (kind == VantorDataViewActive) setVisible(isActiveObject(this));
}

void cPurchaseGuideView::onEnter() {
    cQ7UiLayer::onEnter();
    // The sum is the world height of the notice's upper edge: an origin at -150 with a height of
    // 100 gives -50, and the notice moves up by 50.
    const float bottom = convertToWorldSpace(gfx::Vec2::ZERO).y + getUIRect().size.height;
    if (bottom < 0) setPositionY(getPositionY() - bottom);
}

void cPurchaseGuideView::OnCommand(gfx::Node*, void* command) {
    if (CommandDelayed()) return;
    ToTutorial(Name(command));
    Sound(SE_BTNCLICK);
    if (Name(command) != "<btn>more") return;
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return;
    // Clearing the tag first keeps repeated presses from stacking several terms popups.
    layer->removeChildByTag(WithdrawalPopup::kTag, true);
    if (WithdrawalPopup* popup = WithdrawalPopup::node(CLocalizeManager::sharedClass()->getLanguage().c_str()))
        layer->addChild(popup, 0, WithdrawalPopup::kTag);
}

// --- promotion view ---

cPromotionView* cPromotionView::node() {
    return init_autorelease(new (std::nothrow) cPromotionView(), [](cPromotionView* view) { return view->init(); });
}

bool cPromotionView::init() {
    if (m_building) return cQ7UiLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(cShopItem::kFile, "store_promotion");
    m_building = false;
    if (!built) return false;
    // The notice goes onto the scene before the first refresh, because `setPurchaseGuideView`
    // looks it up there by tag.
    buildPurchaseGuideView();
    refreshAll(VantorDataAll, nullptr);
    return true;
}

void cPromotionView::buildPurchaseGuideView() {
    if (IgnoreNotice()) return;
    cSceneBase* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene();
    // No notice is constructed without a scene: construction alone would register it and take the
    // active place from another one.
    cPromotionPurchaseGuideView* notice = scene ? cPromotionPurchaseGuideView::node() : nullptr;
    if (!notice) return;
    notice->setPositionY(notice->getPositionY() + cLayout::calOffsetForDesignToDevice(cLayout::eVerticalAnchor_Center).y);
    scene->removeChildByTag(cPurchaseGuideView::kTag, true);
    scene->addChild(notice, 100, cPurchaseGuideView::kTag);
}

void cPromotionView::setPurchaseGuideView() {
    cSceneBase* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene();
    auto* notice = scene ? dynamic_cast<cPurchaseGuideView*>(scene->getChildByTag(cPurchaseGuideView::kTag)) : nullptr;
    if (notice) notice->setVisible(!IgnoreNotice() && hasCashItem() && cPurchaseGuideView::isActiveObject(notice));
}

bool cPromotionView::hasItem() const { return !m_rows.empty(); }

bool cPromotionView::hasCashItem() const {
    for (const _ITEM_INFO* row : m_rows) {
        cItemInfo item;
        item.setItemInfo(row, 0, 0);
        if (item.isCashItem()) return true;
    }
    return false;
}

void cPromotionView::refresh(eVantorDataType kind, void* data) {
    switch (kind) {
        case VantorDataAll:
        case VantorDataPlayerEventStoreBuyCountUpdate:
        case VantorDataEventShop:
        case VantorDataFunctionOnOff:
            // The rows come first, since `hasCashItem` reads what `setItems` has just loaded; the
            // other order would judge the notice by the old rows.
            setItems();
            setPurchaseGuideView();
            break;
        case VantorDataViewActive:
            setPurchaseGuideView();
            break;
        case VantorDataPlayerSubscription:
        case VantorDataEventFreeGacha:
        case VantorDataLuckyMileageBonusKind:
            setItemsEvent(kind);
            break;
        case VantorDataInventoryDice:
            setItems();
            break;
        case VantorDataShopLock:
            // The cast is unchecked, so whoever sends this kind must pass a pointer to a bool or
            // null.
            setScrollbarLock(static_cast<const bool*>(data));
            break;
        default:
            break;
    }
}

void cPromotionView::setItems() {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>list");
    if (!list) return;
    // Read before the list is emptied, and put back only after the new tiles are in and updates
    // are unlocked.
    const float position = list->getScrollPos();
    list->setGapOffSet(20);
    list->lockUpdateItem();
    list->removeAllItems();
    // Cleared even when there is no inventory, which leaves no rows and a list of placeholders
    // only.
    m_rows.clear();
    if (cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory()) inventory->getShopListForPromotion(m_rows);
    for (const _ITEM_INFO* row : m_rows) {
        cShopItem* tile = row ? cShopItem::createShopItem(row->category) : nullptr;
        if (!tile) continue;  // a row without a tile still counts
        tile->setItemInfo(row);
        list->addItem(tile);
    }
    // Counts rows, not tiles: two rows get two placeholders, five get none, and three rows of
    // which one gave no tile end as two tiles and one placeholder.
    for (size_t count = m_rows.size(); count < 4; ++count) {
        if (cShopItem* empty = cShopItem::createEmptyItem()) list->addItem(empty);
    }
    list->unlockUpdateItem();
    list->setScrollPos(position);
    cSingleton<cSceneManager>::sharedClass()->refreshCurSceneTouchDispatcher();
}

void cPromotionView::setItemsEvent(eVantorDataType kind) {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>list");
    if (!list) return;
    // Existing tiles are refreshed in place, so the rows and the scroll position stay as they are;
    // entries of another type are passed over.
    for (int i = 0; i < list->getItemCount(); ++i)
        if (auto* tile = dynamic_cast<cShopItem*>(list->getItemByIndex(i))) tile->refreshAll(kind, nullptr);
}

void cPromotionView::setScrollbarLock(const bool* locked) {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>list");
    // A null pointer leaves the current lock unchanged.
    if (list && locked) list->setIsScrollLock(*locked);
}
