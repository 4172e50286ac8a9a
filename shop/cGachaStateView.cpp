// @file The shop's three tab contents.
#include "shop/cGachaStateView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "script/CScriptMgr.h"
#include "shop/cShopDiaTicketDesc.h"
#include "shop/cShopDiaTicketPopup.h"
#include "shop/cShopEventItem.h"
#include "shop/cShopItem.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cShopCubeItem.h"
#include "shop/cShopLuckyGacha.h"
#include "shop/cShopMysteryLayer.h"
#include "shop/cShopSpecialPriceLayer.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

constexpr int kFirstBuyKind = 18;
constexpr int kGrowPackageKind = 10;
constexpr int kStoreBannerPosition = 3;
constexpr int kPromotionOptionKey = 1005;
constexpr float kFocusScrollTime = 0.075f;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
bool Switch(int id) { return CLocalizeManager::sharedClass()->IsEnableFuncID(id); }

/// Notices to the tiles: the first node of each branch that hears notices gets it with its children.
void RefreshTiles(gfx::Node* node, eVantorDataType kind, void* data) {
    if (!node) return;
    if (auto* tile = dynamic_cast<cUiInterface*>(node)) {
        tile->refreshAll(kind, data);
        return;
    }
    // The loop runs over a copy of the child list, because a tile may add or remove nodes while it
    // handles the notice.
    const std::vector<gfx::Node*> children(node->getChildren().begin(), node->getChildren().end());
    for (gfx::Node* child : children) RefreshTiles(child, kind, data);
}

template <class T>
T* MakeView(T* view) {
    return init_autorelease(view, [](T* made) { return made->init(); });
}

}  // namespace

// --- cGachaStateView ---

bool cGachaStateView::initStateView() {
    // Each tab's init calls this function, and while the flag is up init runs only the base init.
    // An init call made during the layout load therefore doesn't start a second load. The flag
    // falls again whether the load worked or not.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "gacha_card_bg");
    m_building = false;
    return built;
}

CCQ7ScrollLayer* cGachaStateView::getScroll() const { return getControlAsCCQ7ScrollLayer("<scroll>scroll"); }

// Does nothing here; the card tab has its own version, which queues the tag for removal.
void cGachaStateView::setRemoveItem(int) {}

// Passes a notice to the tiles without rebuilding them. The item pointers are collected first, so
// a tile that changes the list during its refresh doesn't shift the indexes of this walk.
void cGachaStateView::setGachaItems(eVantorDataType kind, void* data) {
    CCQ7ScrollLayer* list = getScroll();
    if (!list) return;
    std::vector<gfx::Node*> items;
    for (int i = 0; i < list->getItemCount(); ++i) items.push_back(list->getItemByIndex(i));
    for (gfx::Node* item : items) RefreshTiles(item, kind, data);
}

// Lays the tiles out in rows of four, filling the last row with empty tiles, and returns the row
// that holds focus. It returns -1 without a scroll list or when focus is null or absent. Callers
// empty the list first, so the returned row is also the item's index in the list.
int cGachaStateView::addRowsOfFour(std::vector<gfx::Node*> tiles, gfx::Node* focus) {
    CCQ7ScrollLayer* list = getScroll();
    if (!list) return -1;
    // Rounds up to a multiple of four: 5 tiles give (5 + 3) / 4 * 4 = 8, so three empty ones are
    // added. No tiles at all still give one row of four empty ones.
    const size_t padded = tiles.empty() ? 4 : (tiles.size() + 3) / 4 * 4;
    while (tiles.size() < padded) {
        cShopItem* empty = cShopItem::createEmptyItem();
        if (!empty) break;
        tiles.push_back(empty);
    }
    int focusRow = -1;
    CCQ7UILayer* row = nullptr;
    for (size_t j = 0; j < tiles.size(); ++j) {
        // A new row starts at tiles 0, 4, 8 and so on. If its layout can't be loaded, row is null
        // and its four tiles are not attached.
        if (j % 4 == 0) {
            row = CCQ7UILayer::simpleUI(kFile, "list_shop");
            if (row) list->addItem(row);
        }
        if (tiles[j] == focus) focusRow = static_cast<int>(j / 4);
        char slot[16];
        // Slots in the layout count from 1: tile 6 lies in row 1 at 6 % 4 + 1, which is
        // "<layer>3".
        std::snprintf(slot, sizeof(slot), "<layer>%d", static_cast<int>(j % 4) + 1);
        if (gfx::Node* host = row ? row->getControl(slot) : nullptr) host->addChild(tiles[j]);
    }
    return focusRow;
}

// --- card tab ---

cGachaCharItemView* cGachaCharItemView::node() { return MakeView(new (std::nothrow) cGachaCharItemView()); }

bool cGachaCharItemView::init() {
    // Reached when the layout load calls init again on this same object; see initStateView.
    if (m_building) return cQ7UiLayer::init();
    if (!initStateView()) return false;
    if (cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance()) {
        // Types 4 and 5 go into the same map, from which buildGachaItems picks the special offers.
        tables->getGachaItemsByType(m_drawBoxesA, 4, 0);
        tables->getGachaItemsByType(m_drawBoxesA, 5, 0);
        // The player's grade is read here, once for this tab object. Rebuilds reuse the map and
        // don't ask for the grade again.
        tables->getGachaItemsByType(m_drawBoxesB, GACHA_TYPE_GRADE, cUtil::GetMyGrade_AllRankRewardInfo());
    }
    return true;
}

// Chooses the cheapest answer to a notice. Purchases, lucky pack changes and full refreshes
// rebuild the list even while the tab is hidden; price and banner count notices touch only the
// mystery layer; other kinds go to the tiles, and only when the tab is visible.
void cGachaCharItemView::refresh(eVantorDataType kind, void* data) {
    CCQ7ScrollLayer* list = getScroll();
    // Null when the last build found no banner records, so the cases below test it.
    auto* mystery = list ? dynamic_cast<cShopMysteryLayer*>(list->getItemByTag(SCROLL_ITEM_MYSTERY)) : nullptr;
    switch (kind) {
        case VantorDataAll:
        case VantorDataPlayerEventStoreBuyCountUpdate:
        case VantorShopLuckyGacha:
            buildGachaItems();
            break;
        case VantorDataCurrencyEffect:
            if (mystery) mystery->updatePrice();
            break;
        case VantorShopRotationCardCount:
            if (mystery) mystery->SetShopMysteryItem();
            break;
        case VantorShopItemGageCount:
            updateShopGageCount(kind);
            break;
        default:
            if (isVisible()) setGachaItems(kind, data);
            break;
    }
}

// The argument is ignored and the gauge notice is always the one sent. Unlike the default case of
// refresh, this reaches the tiles of a hidden tab too.
void cGachaCharItemView::updateShopGageCount(int) { setGachaItems(VantorShopItemGageCount, nullptr); }

// Rebuilds the card tab from the global state: mystery layer, lucky pack layer, then the special
// offers and boxes in one item. The first two appear only when their data is there, so code that
// wants them later looks them up by tag, not by index.
void cGachaCharItemView::buildGachaItems() {
    CCQ7ScrollLayer* list = getScroll();
    if (!list) return;
    // Read before the items go, so that a rebuild after a purchase can put the player back at the
    // same place.
    const float position = list->getScrollPos();
    // Holds back list updates while items are removed and added; the early return above comes
    // before the lock, so it is always paired with the unlock at the end.
    list->lockUpdateItem();
    list->removeAllItems();
    cGlobal* global = Global();
    if (!global->getUserBannerInfoMap().empty()) {
        if (cShopMysteryLayer* mystery = cShopMysteryLayer::create()) list->addItemWithTag(mystery, SCROLL_ITEM_MYSTERY);
    }
    // Both are needed: the feature switched on and its pack data present.
    if (global->isLuckyGachaEnabled() && global->isLuckyGachaInitialized()) {
        if (cShopLuckyGachaLayer* lucky = cShopLuckyGachaLayer::create())
            list->addItemWithTag(lucky, SCROLL_ITEM_LUCKY_GACHA_WITH_MILEAGE);
    }
    std::multimap<int, _stGachaItem> offers;
    // Tested anew at each rebuild, so an offer that can no longer be bought drops out. The key is
    // kept, which keeps the offers in the table's order.
    for (const auto& [key, row] : m_drawBoxesA)
        if (cUtil::IsBuyPossibleEventItem(row.btn1_item, false)) offers.emplace(key, row);
    // The two layouts differ in the place for special offers; only "list_special_o" is asked for
    // its "<layer>special" slot.
    CCQ7UILayer* boxes = CCQ7UILayer::simpleUI(kFile, offers.empty() ? "list_special_x" : "list_special_o");
    if (boxes) {
        if (gfx::Node* host = offers.empty() ? nullptr : boxes->getControl("<layer>special")) {
            if (cShopSpecialPriceLayer* special = cShopSpecialPriceLayer::create(offers)) host->addChild(special);
        }
        const int count = static_cast<int>(m_drawBoxesB.size());
        int k = 0;
        for (const auto& entry : m_drawBoxesB) {
            char slot[32];
            // The slot name holds the total and the position from 1: three boxes use
            // "<layer>box3_1" to "<layer>box3_3". A total for which the layout has no slots leaves
            // host null, and the box is not attached.
            std::snprintf(slot, sizeof(slot), "<layer>box%d_%d", count, ++k);
            gfx::Node* host = boxes->getControl(slot);
            cShopCubeItem* box = cShopCubeItem::create(entry.second, this, !offers.empty(), count);
            if (host && box) host->addChild(box);
        }
        list->addItemWithTag(boxes, SCROLL_ITEM_SPECIALPRICE_CUBE);
    }
    // Restored after all items are back and while the list is still locked.
    list->setScrollPos(position);
    list->unlockUpdateItem();
}

// Changes prices in place with no rebuild; nothing happens when the mystery layer is not in the
// list.
void cGachaCharItemView::updateShopRotationPrice() {
    CCQ7ScrollLayer* list = getScroll();
    if (auto* mystery = list ? dynamic_cast<cShopMysteryLayer*>(list->getItemByTag(SCROLL_ITEM_MYSTERY)) : nullptr)
        mystery->updatePrice();
}

void cGachaCharItemView::updateShopRotationCardItem() {
    CCQ7ScrollLayer* list = getScroll();
    if (auto* mystery = list ? dynamic_cast<cShopMysteryLayer*>(list->getItemByTag(SCROLL_ITEM_MYSTERY)) : nullptr)
        mystery->SetShopMysteryItem();
}

void cGachaCharItemView::RotationCardDirection() {
    CCQ7ScrollLayer* list = getScroll();
    if (auto* mystery = list ? dynamic_cast<cShopMysteryLayer*>(list->getItemByTag(SCROLL_ITEM_MYSTERY)) : nullptr)
        mystery->GoodsChangeDirection();
}

// The lucky pack layer exists only if the feature was enabled and initialized at the last build,
// so a missing one is normal here.
void cGachaCharItemView::updateLuckyGachaWidget() {
    CCQ7ScrollLayer* list = getScroll();
    auto* lucky =
        list ? dynamic_cast<cShopLuckyGachaLayer*>(list->getItemByTag(SCROLL_ITEM_LUCKY_GACHA_WITH_MILEAGE)) : nullptr;
    if (lucky) lucky->onUpdateLuckyGacha();
}

// Only queues the tag. The item leaves the list at the next one-second tick, not during the
// caller's own call.
void cGachaCharItemView::setRemoveItem(int tag) { m_removals.push_back(tag); }

void cGachaCharItemView::onEnter() {
    cQ7UiLayer::onEnter();
    // The key must match the one in onExit. Removals run only while the tab is in a running scene;
    // tags queued outside it wait for the next onEnter.
    schedule([this](float dt) { updateGachaCharItemView(dt); }, 1.0f, "gachaCharRemovals");
}

void cGachaCharItemView::onExit() {
    unschedule("gachaCharRemovals");
    cQ7UiLayer::onExit();
}

void cGachaCharItemView::updateGachaCharItemView(float) {
    CCQ7ScrollLayer* list = getScroll();
    // Without a list the queue is kept, and the tags are tried again at the next tick.
    if (m_removals.empty() || !list) return;
    // One lock around the whole queue, so several removals lead to one list update.
    list->lockUpdateItem();
    while (!m_removals.empty()) {
        list->removeItemByTag(m_removals.front());
        m_removals.pop_front();
    }
    list->unlockUpdateItem();
}

// --- dice tab ---

cGachaDiceItemView* cGachaDiceItemView::node() { return MakeView(new (std::nothrow) cGachaDiceItemView()); }

bool cGachaDiceItemView::init() {
    if (m_building) return cQ7UiLayer::init();
    return initStateView();
}

// A change of the dice inventory rebuilds the tab even when hidden; other notices go to the tiles
// only while it is visible.
void cGachaDiceItemView::refresh(eVantorDataType kind, void* data) {
    if (kind == VantorDataAll || kind == VantorDataInventoryDice) buildGachaItems();
    else if (isVisible()) setGachaItems(kind, data);
}

void cGachaDiceItemView::buildGachaItems() {
    CCQ7ScrollLayer* list = getScroll();
    if (!list) return;
    list->lockUpdateItem();
    list->removeAllItems();
    std::vector<gfx::Node*> tiles;
    cInventory::ItemRows rows;
    Global()->getInventory()->getShopListByCategory(4, rows, true);
    // The tiles follow the order of the inventory's rows. With no rows, addRowsOfFour still shows
    // one line of empty tiles.
    for (const _ITEM_INFO* row : rows) {
        cShopItem* tile = cShopItem::createShopItem(4);
        if (!tile) continue;
        tile->setItemInfo(row);
        tiles.push_back(tile);
    }
    addRowsOfFour(tiles, nullptr);
    // Each rebuild starts at the top, unlike the card tab, which keeps its scroll position.
    list->setScrollPos(0);
    list->unlockUpdateItem();
}

// --- promotion tab ---

cGachaEventItemView* cGachaEventItemView::node() { return MakeView(new (std::nothrow) cGachaEventItemView()); }

bool cGachaEventItemView::init() {
    if (m_building) return cQ7UiLayer::init();
    return initStateView();
}

// Purchases change which packages and events may be listed, so both buy count notices rebuild the
// tab even while it is hidden.
void cGachaEventItemView::refresh(eVantorDataType kind, void* data) {
    if (kind == VantorDataAll || kind == VantorDataPlayerEventStoreBuyCountUpdate || kind == VantorDataPlayerItemBuyCount)
        buildGachaItems();
    else if (isVisible())
        setGachaItems(kind, data);
}

// Builds the promotion tab in a fixed order: growth packages, the ticket tile, then the sorted
// store events. A stored navigation option can name a tile to scroll to; it is resolved to a tile
// here and to a row by addRowsOfFour.
void cGachaEventItemView::buildGachaItems() {
    // Reset before the list is emptied, because the removed tile is the one it points to. It stays
    // null when the ticket tile is switched off.
    m_diaTicketTile = nullptr;
    m_focusedRow = -1;
    const std::string option = cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(kPromotionOptionKey);
    // Options shorter than two characters count as none. "leveluppackage" asks for a growth
    // package, "1234" for the event with stock id 1234, and "7" for nothing.
    const bool anyFocus = option.size() >= 2;
    const bool growthFocus = anyFocus && option == "leveluppackage";
    const int focusNumber = anyFocus && !growthFocus ? cUtil::GetCheckedInt(option, 0) : 0;
    CCQ7ScrollLayer* list = getScroll();
    if (!list) return;
    list->removeAllItems();
    list->lockUpdateItem();
    cGlobal* global = Global();
    std::vector<gfx::Node*> tiles;
    gfx::Node* focus = nullptr;
    if (Switch(38)) {
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        // Without a player record the level is 0, which passes any limit of 0 or more.
        const int level = global->GetMyPlayerInfo() ? global->GetMyPlayerInfo()->GetLevel() : 0;
        // The conditional yields a temporary map that lives for the whole loop; without tables it
        // is empty and the loop doesn't run.
        for (const auto& package : tables ? tables->GetPackageItemMap() : std::map<int, _stPackageItem>()) {
            const _ITEM_INFO* row = global->GetItemInfo(package.first);
            if (!row) continue;
            // An owned package stays while some of its rewards wait to be received.
            const bool listed = global->IsHaveGrowPackage(package.first)
                                    ? global->IsReceivedGrowPackageReward(package.first)
                                    : global->IsCanBuyPackage(package.first, false) && level <= row->limitLevel;
            // For a package not owned yet the limit is inclusive: with limitLevel 30, a level 30
            // player still sees it and a level 31 player doesn't.
            if (!listed) continue;
            cShopGrow* tile = cShopGrow::create(package.first);
            if (!tile) continue;
            tiles.push_back(tile);
            // Each listed package overwrites the focus, so with several of them the last one is
            // scrolled to.
            if (growthFocus) focus = tile;
        }
    }
    if (Switch(39)) {
        if (cShopDiaTicketDesc* ticket = cShopDiaTicketDesc::node()) {
            ticket->setTag(SCROLL_ITEM_DIATICKET_ITEM);
            // Kept because UpdateDiaTicketPopup acts only while this tile exists.
            m_diaTicketTile = ticket;
            tiles.push_back(ticket);
        }
    }
    std::vector<stFloatingData> events;
    global->getFloatingBannerList(kStoreBannerPosition, events, true);
    // A stable sort, so events that compare equal keep the order in which they were delivered.
    std::stable_sort(events.begin(), events.end());
    cInventory* inventory = global->getInventory();
    for (const stFloatingData& event : events) {
        const sFloatBanner* row = event.BannerInfo;
        if (!row) continue;
        // The first-buy banner goes once all first-buy packages are owned or when its switch is
        // off.
        if (row->linkType == kFirstBuyKind && inventory && (inventory->hasAllFirstbuyPackage() || !Switch(37))) continue;
        // Growth packages have their own tiles above and would otherwise appear twice.
        if (row->linkType == kGrowPackageKind) continue;
        // Of the ranking packages only the one that canBuyRankingPackageItem names is shown.
        if (global->IsRankingPackageItem(row->stockID) && global->canBuyRankingPackageItem(true) != row->stockID) continue;
        cShopEventItem* tile = cShopEventItem::create(event, this, event.isEnableBuy);
        if (!tile) continue;
        tiles.push_back(tile);
        // A focus number of 0 means no event was asked for, so it must not match a row whose stock
        // id is 0.
        if (focusNumber != 0 && row->stockID == focusNumber) focus = tile;
    }
    const int row = addRowsOfFour(tiles, focus);
    list->unlockUpdateItem();
    // A running tutorial always starts at the top, even when a focus row was found, and
    // m_focusedRow then stays -1.
    if (CScriptMgr* scripts = CScriptMgr::getInstance(); scripts && scripts->isTutorialRunning()) {
        list->setScrollPos(0);
    } else if (row >= 0) {
        m_focusedRow = row;
        list->scrollToItemByIndexAndEnsureRange(row, kFocusScrollTime);
    } else {
        list->setScrollPos(0);
    }
}

// Closes an open ticket popup; it does not redraw it. The scene test matters because the popup is
// looked up in the current scene's layer, where the tag might otherwise be searched in a scene
// other than the shop.
void cGachaEventItemView::UpdateDiaTicketPopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    if (!getScroll() || !m_diaTicketTile || scenes->getCurSceneID() != SCENE_GACHA) return;
    cUiPopupLayer* layer = scenes->getCurScenePopupLayer();
    if (auto* popup = layer ? dynamic_cast<cShopDiaTicketPopup*>(layer->getChildByTag(cShopDiaTicketPopup::kTag)) : nullptr)
        popup->closePopup(nullptr);
}
