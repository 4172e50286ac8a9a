// @file The mileage shop popup and its buy popup.
#include "items/cMileageShopPopup.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/IShopServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "items/CardPopupHelpers.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cExchangeSystem.h"
#include "items/cMyItemMain.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_shop.h"
#include "text/ItemSortRecords.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/Q7String.h"
#include "ui/cUiPopupLayer.h"

using namespace cardpopup;

// Sells card offers for mileage points: one popup lists the offers the player's grade may see, the
// other sells copies of a single offer. SetMileageShop rebuilds the whole list on entering, on a
// sort choice, at the reset and after the buy popup closes, but a tile is made only when its row
// first comes into view. A buy locks the buy popup, sends the request and stays locked until the
// answer's card flight or a timeout ends the wait. Both popups read the purchase counts from the
// records in cGlobal, which ApplyDailyReset sets back.
int cMileageShopPopup::m_sortType = 0;
// Both sort values are static, so they belong to the class and not to one popup; InitMileageShop
// sets them back to 0 for each popup it prepares.
int cMileageShopPopup::m_sortOrder = 0;

namespace {

// One key serves schedule and unschedule, so a rebuild replaces the running countdown instead of
// adding a second one.
constexpr const char* kCountdownKey = "cMileageShopPopup::remainSchedule";
// Marks the timeout action of a pending buy, so it can be stopped by tag without touching the
// popup's other actions, such as the delayed AddCardInfo.
constexpr int kActionAnswer = 5961;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// The balance that prices are compared with; it counts as 0 while there is no player.
int64_t MileagePoints() {
    cGlobal* global = Global();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player ? player->GetHaveCardExpPosition() : 0;
}

// Null while no scene is current. The create methods test it first, so no popup is built without a
// layer to hold it.
cUiPopupLayer* PopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
}

/// The names of a copies gauge.
struct GaugeNames {
    const char* text;
    const char* scene;
    const char* effect;
    const char* notFound;  ///< shown instead of the text for a card not owned (null: none)
};

/// The copies gauge of a character's card: level 1 and no copies when not owned; the text of "mg4547" at the
/// maximum level; the bar animated unless at the maximum.
void DrawCopiesGauge(CCQ7UILayer* layer, const GaugeNames& names, const _ITEM_INFO* cardRow, cCardTarnelItem* owned) {
    if (!layer) return;
    const stCARD_ITEM* record = owned ? owned->GetHaveItem() : nullptr;
    // A card without a record is drawn as level 1 with 0 copies, so the cost looked up below is
    // then the one for level 2.
    const int level = record ? record->nUpgradeLevel : 1;
    const long long copies = record ? static_cast<long long>(record->nCount) : 0;
    cInventory* inventory = Inventory();
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    _LEVELUP_COST_TABLE cost{};
    // The cost row is the one of the next level, hence level + 1. If there is no such row, needed
    // is 0.
    const int needed =
        items && cardRow && items->Get_Card_Level_cost_Table(cardRow->characterType, level + 1, cost) ? cost.nupgradeCount : 0;
    const bool atMax = owned && owned->isMaxLevelCard();
    std::string text = Text(atMax ? "mg4547" : "mgi2191");
    STRINGUTIL::replace(text, "##CARDSTACKNUM##", std::to_string(copies));
    STRINGUTIL::replace(text, "##UPGRADENUM##", needed);
    // With 30 copies and 50 needed the ratio is 0.6; with 80 copies it is 1.6, as it is not capped
    // here. A needed count of 0 gives 0 and avoids the division.
    const float ratio = needed > 0 ? static_cast<float>(static_cast<double>(copies) / needed) : 0.0f;
    SetText(layer, names.text, text);
    gfx::Node* gauge = layer->getControl("<_layer>gauge");
    if (gauge)
        cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", names.scene, layer->getControlAsCCQ7Font(names.text), 0.0f,
                             ratio, text.c_str(), !atMax, false, 0.2f, false);
    // This uses the gauge node found above, which may be null, and -1 stands in for the item id
    // when there is no card row.
    cUtil::setCharacterGaugeEft(layer->getControl("<_scene>arr_up_blue"), layer->getControlAsCCQ7Sprite("<_scene>arr_up_green"),
                                cardRow ? cardRow->itemInfoUID : -1, gauge, names.effect, -1);
    SetVisible(layer, names.text, owned != nullptr);
    if (names.notFound) SetVisible(layer, names.notFound, owned == nullptr);
}

/// The shop popup's rows of an offer: the offer row, the card item sold and the base card of its character.
struct OfferLookup {
    cInventory* inventory = nullptr;
    const _MILEAGEITEM* offer = nullptr;
    const _ITEM_INFO* item = nullptr;
    const _ITEM_INFO* card = nullptr;
    cCardTarnelItem* owned = nullptr;
    // Each row is looked up from the one before it, so a card implies that the inventory, the
    // offer and the item are there too. The owned card is not part of the test: it is null for a
    // card the player does not have.
    bool complete() const { return card != nullptr; }
};

// Follows the chain from offer to sold item, to the base card of that item's character, to the
// player's copy of that card. The first missing link leaves the rest null.
OfferLookup LookUp(int offerId) {
    OfferLookup rows;
    rows.inventory = Inventory();
    const cTarnelItemManager* items = rows.inventory ? rows.inventory->GetTarnelItemManager() : nullptr;
    rows.offer = items ? items->Get_MileageItem(offerId) : nullptr;
    rows.item = rows.offer ? rows.inventory->GetItemInfo(rows.offer->nStockID) : nullptr;
    rows.card = rows.item ? rows.inventory->getItemInfoByCharacterType(rows.item->characterType) : nullptr;
    rows.owned = rows.card ? rows.inventory->GetCardItemForItemUID(rows.card->itemInfoUID) : nullptr;
    return rows;
}

/// The character card info popup of the card, replacing one of the tag.
void OpenCardInfo(int itemId, bool owned, int tag) {
    // Also catches the -1 that ProcessCardPress passes when an owned card can no longer be found.
    if (itemId <= 0) return;
    AddToPopupLayer(cCharacterInfoPopup::create(itemId, !owned, false, false, false), tag);
}

}  // namespace

// Copies the raw row into the form the shop works with. The grade fields cross over: nGradeMin
// goes to gradeHigh and nGradeMax to gradeLow, because OfferRows uses the first as the larger
// grade number and the second as the smaller.
cMileageShopPopup::Offer cMileageShopPopup::ReadOffer(const _MILEAGEITEM& row) {
    Offer offer;
    offer.id = row.nId;
    offer.gradeHigh = row.nGradeMin;
    offer.gradeLow = row.nGradeMax;
    offer.itemId = row.nStockID;
    offer.limit = row.nBuyCount_for_day;
    offer.priceTable = row.nPriceTableID;
    offer.tagKey = Field(row.Card_Multi_scene, sizeof(row.Card_Multi_scene));
    offer.bannerKey = Field(row.Card_OutputInfo, sizeof(row.Card_OutputInfo));
    offer.listed = row.nShopUsed;
    return offer;
}

// The price row is chosen by the price table and the number already bought, so the price of one
// offer can change after each purchase. It is 0 when no price row is found.
int64_t cMileageShopPopup::OfferPrice(const Offer& offer) {
    cInventory* inventory = Inventory();
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    const _BANNER_PRICE_INFO* price = items ? items->GetBannerPriceInfo(offer.priceTable, Bought(offer.id)) : nullptr;
    return price ? price->nPrice : 0;
}

// An offer without a record counts as bought 0 times.
int cMileageShopPopup::Bought(int offerId) {
    cGlobal* global = Global();
    const _USER_MILEAGE_SHOP_INFO* bought = global ? global->GetUserMileageShopInof(offerId) : nullptr;
    return bought ? bought->buyCount : 0;
}

// An offer without a record is available whatever its limit. With a record and a limit of 3, it is
// available at 2 purchases and not at 3.
bool cMileageShopPopup::IsAvailable(const Offer& offer) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const _USER_MILEAGE_SHOP_INFO* bought = global ? global->GetUserMileageShopInof(offer.id) : nullptr;
    return !bought || bought->buyCount < offer.limit;
}

// Returns the offer ids to show, already sorted and cut into rows of at most kTileColumns. No list
// is kept, so purchase counts and prices are read afresh on each call.
std::vector<std::vector<int>> cMileageShopPopup::OfferRows(int grade) {
    std::vector<std::vector<int>> rows;
    cInventory* inventory = Inventory();
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    if (!items) return rows;
    // A grade outside 1 to 6 counts as unranked, and such a player sees only offers with no grade
    // bound at all.
    const bool ranked = grade >= 1 && grade <= 6;
    std::vector<stMileageItemSort> list;
    for (const auto& entry : items->GetMileageItemMap()) {
        const Offer offer = ReadOffer(entry.second);
        if (offer.id <= 0 || offer.listed <= 0 || !inventory->GetItemInfo(offer.itemId)) continue;
        // A bound of 0 or less is open. An offer with gradeHigh 4 and gradeLow 2 is shown to
        // grades 2, 3 and 4; with gradeHigh 0 and gradeLow 2 it is shown from grade 2 up to 6.
        const bool seen = ranked ? (offer.gradeHigh <= 0 || offer.gradeHigh >= grade) &&
                                       (offer.gradeLow <= 0 || grade >= offer.gradeLow)
                                 : offer.gradeHigh <= 0 && offer.gradeLow <= 0;
        if (!seen) continue;
        stMileageItemSort sort;
        sort.bPurchasable = IsAvailable(offer);
        sort.nPrice = OfferPrice(offer);
        sort.nMaxLucky = cUtil::getMaxLuckyPointForItemUID(offer.itemId);
        sort.nMaxDiscount = cUtil::getMaxDiscountPointForItemUID(offer.itemId);
        sort.nItemKey = offer.id;
        list.push_back(sort);
    }
    // The stable sort leaves offers that compare equal in the order of the item map, so tiles do
    // not trade places between rebuilds for no reason.
    std::stable_sort(list.begin(), list.end(), sortMileageItem);
    for (size_t i = 0; i < list.size(); ++i) {
        // A new row is opened just before its first offer, so there is no empty row and only the
        // last one can be short.
        if (i % kTileColumns == 0) rows.emplace_back();
        rows.back().push_back(static_cast<int>(list[i].nItemKey));
    }
    return rows;
}

// Moves the reset time past the server time and clears the purchase counts of former periods. It
// returns true only when the time was moved, which tells remainSchedule to rebuild the popups.
bool cMileageShopPopup::ApplyDailyReset(int64_t serverTime) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global) return false;
    const int64_t next = global->getCardMileageShopNextResetTime();
    if (next > serverTime) return false;
    const int64_t moved = NextPeriodAfter(next, kResetPeriod, serverTime);
    // At the top of the range no later boundary fits: a reset already made there is not made again.
    if (moved == next) return false;
    global->setCardMileageShopNextResetTime(moved);
    // The start of the period now running. If the next reset moves to 1300 with a period of 100,
    // this is 1200: a record stamped 1100 is cleared, while one stamped 1200 keeps its purchases.
    const int64_t period = moved - kResetPeriod;
    // This is a copy of the records, so the changes take effect only through the
    // SetMileageShopInfo call after the loop.
    std::map<int32_t, _USER_MILEAGE_SHOP_INFO> records = global->GetMileageShopInfo();
    for (auto& record : records)
        if (record.second.periodTime < period) {
            record.second.buyCount = 0;
            record.second.periodTime = period;
        }
    global->SetMileageShopInfo(records);
    return true;
}

// The time left, held at 0 once the reset time has passed, so callers get no negative number.
int64_t cMileageShopPopup::SecondsToReset() {
    cGlobal* global = Global();
    if (!global) return 0;
    const int64_t left = SecondsUntil(global->getCardMileageShopNextResetTime(), global->getServerTime());
    return left > 0 ? left : 0;
}

// --- the shop popup ---

cMileageShopPopup* cMileageShopPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cMileageShopPopup(),
                                 [](cMileageShopPopup* popup) { return popup->InitMileageShop(); });
}

cMileageShopPopup* cMileageShopPopup::create() {
    if (!PopupLayer()) return nullptr;
    cMileageShopPopup* popup = node();
    return popup && AddToPopupLayer(popup, kTag) ? popup : nullptr;
}

bool cMileageShopPopup::InitMileageShop() {
    if (!initWithMultiSceneOfFile(kFile, "Popup_Base", true, 1)) return false;
    m_rows.clear();
    m_tileSize = gfx::Size();
    m_filledRows = 0;
    // The sort values are static and would otherwise carry over from the last popup opened.
    m_sortType = 0;
    m_sortOrder = 0;
    setCommandTarget(this, &cMileageShopPopup::OnCommand);
    SetEnableSortUI(false);
    preventTouchOutside(true);
    return true;
}

// The callback captures this popup, so it is registered under the popup's own address and onExit
// removes it again. Without that removal a later change of the player's info could call into a
// destroyed popup.
void cMileageShopPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    SetMileageShop();
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
        scenes->insertChangeMyInfoCallback(this, [this] { updaeteValue(); });
}

void cMileageShopPopup::onExit() {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->removeChangeMyInfoCallback(this);
    // The countdown also captures this popup, so it is stopped here; onEnter starts it again
    // through SetMileageShop.
    unschedule(kCountdownKey);
    CCQ7PopupEx::onExit();
}

bool cMileageShopPopup::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    // A touch folds the sort list before the base class handles it.
    SetEnableSortUI(false);
    return CCQ7PopupEx::onTouchBegan(touch, event);
}

void cMileageShopPopup::SortMileageItemVec() {
    cInventory* inventory = Inventory();
    if (!inventory || !inventory->GetTarnelItemManager()) return;
    m_rows = OfferRows(cUtil::GetMyGrade_AllRankRewardInfo());
}

// Rebuilds the rows and the scroll content from the current data. It can be called again at any
// time while the popup is open: old items are removed and the countdown is restarted under the
// same key.
void cMileageShopPopup::SetMileageShop() {
    cInventory* inventory = Inventory();
    if (!inventory || !inventory->GetTarnelItemManager()) return;
    SetSortList();
    SortMileageItemVec();
    updaeteValue();
    // One tile is made only to measure it. The size is needed before the rows below are created,
    // as it sets their size and later the place of each tile.
    if (CCQ7UILayerEx* probe = CCQ7UILayerEx::simpleUI(kFile, "card_shop")) m_tileSize = cUtil::itemContentSize(probe);
    if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>scroll")) {
        scroll->removeAllItems();
        scroll->setDelegate(this);
        scroll->lockUpdateItem();
        // Must be 0 again before updateItemVisible runs, because that call can already ask for the
        // first rows to be filled.
        m_filledRows = 0;
        scroll->setScrollStartCallback([this] { scrollingStartFunc(); });
        for (size_t i = 0; i < m_rows.size(); ++i) {
            gfx::Node* row = gfx::Node::create();
            if (!row) continue;
            row->setContentSize(gfx::Size(m_tileSize.width * kTileColumns, m_tileSize.height));
            // An empty, hidden node stands in for the row. scrollOnChangeVisible fills only a row
            // that is still hidden and has no children, so a row added visible would stay blank.
            row->setVisible(false);
            scroll->addItemWithTag(row, static_cast<int>(i));
        }
        scroll->unlockUpdateItem();
        scroll->updateItemVisible();
    }
    unschedule(kCountdownKey);
    // Called once directly so that the time is shown at once, not only after the first interval.
    remainSchedule(0);
    schedule([this](float dt) { remainSchedule(dt); }, kCountdownInterval, kCountdownKey);
}

void cMileageShopPopup::scrollOnChangeVisible(gfx::Node* item, bool visible) {
    // Being visible or having children marks a row as filled, so scrolling it out and back in does
    // not build its tiles twice.
    if (!visible || !item || item->isVisible() || !item->getChildren().empty()) return;
    if (m_filledRows >= static_cast<int>(m_rows.size())) return;
    // The next unfilled row is taken by counter and not by the item's tag. This gives the right
    // offers as long as the rows first come into view from top to bottom.
    const std::vector<int>& row = m_rows[static_cast<size_t>(m_filledRows++)];
    for (size_t column = 0; column < row.size(); ++column) {
        if (row[column] <= 0) continue;
        CCQ7UILayerEx* tile = GetItemUI(row[column]);
        if (!tile) continue;
        tile->setPosition(gfx::Vec2(static_cast<float>(column) * m_tileSize.width, 0));
        item->addChild(tile);
        // The tile's controls stop swallowing touches, so a drag that starts on a tile can still
        // reach the scroll layer.
        ccq7RecursiveSwallowsTouches(tile, false);
    }
    // Set even if no tile could be made, so the row counts as handled and does not use up another
    // entry of m_rows.
    item->setVisible(true);
}

// Builds one offer's tile from the current counts and prices. The tile does not refresh itself
// afterwards; a purchase or reset shows up only when SetMileageShop makes new tiles.
CCQ7UILayerEx* cMileageShopPopup::GetItemUI(int offerId) {
    const OfferLookup rows = LookUp(offerId);
    if (!rows.complete()) return nullptr;
    CCQ7UILayerEx* tile = CCQ7UILayerEx::simpleUI(kFile, "card_shop");
    if (!tile) return nullptr;
    const Offer offer = ReadOffer(*rows.offer);
    if (CCQ7Font* label = tile->getControlAsCCQ7Font("<text>tag")) {
        // The key "-1" means the offer has no tag, and the label is hidden. The banner text below
        // follows the same rule.
        label->setVisible(offer.tagKey != "-1");
        if (offer.tagKey != "-1") {
            label->setText(Text(offer.tagKey).c_str());
            if (auto* styled = dynamic_cast<CCQ7FontEx*>(label))
                if (cStringTable* strings = cSingleton<cStringTable>::getInstance())
                    strings->cloneFontProperty(offer.tagKey.c_str(), styled);
        }
    }
    const bool banner = offer.bannerKey != "-1";
    SetVisible(tile, "<scene>text_bg", banner);
    SetVisible(tile, "<_text>text", banner);
    if (banner) SetText(tile, "<_text>text", Text(offer.bannerKey));

    if (gfx::Node* host = tile->getControl("<layer>card")) {
        cCardInfoScene* view = AddCardView(host, rows.card, rows.owned ? rows.owned->GetHaveItem() : nullptr,
                                           rows.owned != nullptr, this, GFX_MENU_SELECTOR(cMileageShopPopup::onCardPressed));
        if (view) {
            view->setTag(kTagCardView);
            if (CCQ7MenuItemSpriteEx* button = view->getButton()) {
                // The button carries the id of the owned copy for an owned card and the card's
                // item id otherwise. ProcessCardPress tells the two apart by the view's
                // getIsOwnedCardItem(), so both places must keep to the same rule.
                button->setUserValue(rows.owned ? rows.owned->GetHaveItem()->OwnedItemUID : rows.card->itemInfoUID);
                button->setTouchMode(2);
            }
        }
    }
    DrawCopiesGauge(tile, {"<_text>txt_guage", "Card_gauge_s", "Card_gauge_s_u_eft", "<_text>not_found"}, rows.card,
                    rows.owned);

    const int64_t price = OfferPrice(offer);
    cGlobal* global = Global();
    const _USER_MILEAGE_SHOP_INFO* record = global ? global->GetUserMileageShopInof(offer.id) : nullptr;
    // State 2 is sold out, 1 is too few points and 0 can be bought. Sold out is tested first: at 3
    // of 3 purchases the state is 2 even if the points would not suffice either. With a purchase
    // left, 200 points against a price of 300 give 1.
    const int state = record && record->buyCount >= offer.limit ? 2 : MileagePoints() < price ? 1 : 0;
    SetVisible(tile, "<btn>buy", state == 0);
    // The button hands its offer id to OnCommand, which reads it from the sender to open the buy
    // popup.
    if (gfx::Node* buy = tile->getControl("<btn>buy")) buy->setUserValue(offer.id);
    SetText(tile, "<_text>num", cUtil::NumToMoney(price, -1, "_"));
    SetVisible(tile, "<scene>buy_dim2", state == 1);
    SetText(tile, "<_text>num_d", cUtil::NumToMoney(price, -1, "_"));
    SetVisible(tile, "<btn>buy_dim", state == 2);
    if (gfx::Node* soldOut = tile->getControl("<btn>buy_dim")) soldOut->setUserValue(SecondsToReset());
    if (gfx::Node* info = tile->getControl("<btn>info")) info->setUserValue(rows.card->itemInfoUID);
    // The tile carries its offer id: GetItemUIToScrollLayer finds it by that.
    tile->setUserValue(offer.id);
    tile->setCommandTarget(this, &cMileageShopPopup::OnCommand);
    return tile;
}

void cMileageShopPopup::onCardPressed(gfx::Ref* sender) { ProcessCardPress(dynamic_cast<gfx::Node*>(sender)); }

void cMileageShopPopup::ProcessCardPress(gfx::Node* sender) {
    auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(sender);
    if (!button) return;
    // The card view holding the button, or the one of the tile the button belongs to.
    cCardInfoScene* view = nullptr;
    CCQ7UILayerEx* tile = nullptr;
    // The press can come from the card's own button or from the tile's background button. The
    // first loop climbs to a card view; the second goes on from there, or from the sender if there
    // was none, to the layer that has a "<layer>card" control.
    for (gfx::Node* n = sender; n && !view; n = n->getParent()) view = dynamic_cast<cCardInfoScene*>(n);
    for (gfx::Node* n = view ? view->getParent() : sender; n && !tile; n = n->getParent()) {
        auto* layer = dynamic_cast<CCQ7UILayerEx*>(n);
        // Card views are ruled out by type, so that one cannot be taken for the tile even if it
        // has a control of that name.
        if (layer && !dynamic_cast<cCardInfoScene*>(n) && layer->getControl("<layer>card")) tile = layer;
    }
    if (!view && tile)
        if (gfx::Node* host = tile->getControl("<layer>card"))
            view = dynamic_cast<cCardInfoScene*>(host->getChildByTag(kTagCardView));
    // The card id is read from the card view's button even when the background was pressed,
    // because only that button is known to hold the card's id. The pressed button itself is used
    // when no view was found.
    CCQ7MenuItemSpriteEx* cardButton = view && view->getButton() ? view->getButton() : button;
    const bool ownedView = view && view->getIsOwnedCardItem();
    int cardId = static_cast<int>(cardButton->getUserValue());
    // For an owned card the value is the id of the player's copy, so the full 64-bit value is used
    // to find the card, and its item id replaces the narrowed value from above.
    if (ownedView) {
        cInventory* inventory = Inventory();
        cCardTarnelItem* card = inventory ? inventory->GetCardItem(cardButton->getUserValue()) : nullptr;
        cardId = card ? card->getItemId() : -1;
    }
    // The pressed button decides between long and short touch, even if the id came from another
    // button. A long touch opens the status popup and must return here, or the info popup would
    // open as well.
    if (button->getIsLongTouch()) {
        cUtil::OpenStatusPopup(cardId, tile ? static_cast<gfx::Node*>(tile) : sender,
                               getControlAsCCQ7ScrollLayer("<scroll>scroll"), this, 17.0f);
        return;
    }
    OpenCardInfo(cardId, ownedView, cCharacterInfoPopup::kTag);
}

// Runs at each countdown interval and once per rebuild. It makes the reset when the time has come
// and writes the time left.
void cMileageShopPopup::remainSchedule(float /*dt*/) {
    cGlobal* global = Global();
    if (!global) return;
    const int64_t now = global->getServerTime();
    const int64_t left = SecondsUntil(global->getCardMileageShopNextResetTime(), now);
    if (left <= 0 && ApplyDailyReset(now)) {
        // SetMileageShop calls this method again. The nesting ends there because ApplyDailyReset
        // has already stored a later reset time before returning true.
        SetMileageShop();
        if (cUiPopupLayer* popups = PopupLayer())
            if (auto* buy = dynamic_cast<cMileageItemBuyPopup*>(popups->getChildByTag(cMileageItemBuyPopup::kTag)))
                buy->SetMileageItem();
    }
    Q7String text(Text("mgi2276"));
    cUtil::GetTimeStr_DISPLAYTIME(left, &text);
    SetText(this, "<_text>left_time", text);
}

void cMileageShopPopup::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!TakeCommand(name, 7)) return;
    const bool sort = name == "<btn>sort" || name == "<_btn>list01" || name == "<_btn>list02" || name == "<_btn>list03";
    // A command that is not about sorting also folds the open sort list.
    if (!sort) SetEnableSortUI(false);
    const int64_t value = sender ? sender->getUserValue() : 0;
    if (name == "<btn>close") {
        closePopup(nullptr);
    } else if (name == "<btn>buy") {
        cMileageItemBuyPopup::create(static_cast<int>(value));
    } else if (name == "<btn>buy_dim") {
        // The time left now, not when the tile was made.
        ShopServices().showSoldOutPopup("mg5173", SecondsToReset());
    } else if (name == "<btn>bg") {
        ProcessCardPress(sender);
    } else if (name == "<btn>info") {
        cInventory* inventory = Inventory();
        const int itemId = static_cast<int>(value);
        // Ownership is checked at the time of the press, as the tile stores only the card's item
        // id and not whether it is owned.
        OpenCardInfo(itemId, inventory && inventory->GetCardItemForItemUID(itemId), cCharacterInfoPopup::kTag);
    } else if (name == "<btn>sort") {
        SetEnableSortUI(!GetEnableSortUI());
    } else if (sort) {
        // The last character of the name gives the sort index: for "<_btn>list02" it is '2' - '1'
        // = 1. SetMileageShop then rebuilds with the new setting.
        CheckSort(name.back() - '1');
        SetMileageShop();
    }
}

// Choosing the current type again flips the direction; another type keeps it. From type 0, order
// 0, picking type 0 gives order 1, and picking type 2 next gives type 2, still with order 1.
void cMileageShopPopup::CheckSort(int type) {
    if (type == m_sortType && (m_sortOrder == 0 || m_sortOrder == 1)) m_sortOrder = m_sortOrder == 0 ? 1 : 0;
    m_sortType = type;
}

void cMileageShopPopup::SetSortList() {
    const char* arrow = m_sortOrder == 1 ? "arrow_up" : "arrow_down";
    std::string current;
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == m_sortType;
        if (CCQ7Sprite* list = getControlAsCCQ7Sprite(Numbered("<_scene>list%02d", i + 1).c_str())) {
            list->setVisible(chosen);
            if (chosen) list->setMultiSceneWithName(arrow);
        }
        // The sort button shows the text of the chosen entry, copied from that entry's label, so
        // there is no second list of names to keep in step.
        if (chosen)
            if (CCQ7Font* label = getControlAsCCQ7Font(Numbered("<_text>list%02d", i + 1).c_str()))
                current = label->getText().c_str();
        SetVisible(this, Numbered("<_scene>select%02d", i + 1).c_str(), chosen);
    }
    SetText(this, "<_text>sort", current);
    if (CCQ7Sprite* sort = getControlAsCCQ7Sprite("<_scene>Sortlist")) sort->setMultiSceneWithName(arrow);
}

bool cMileageShopPopup::GetEnableSortUI() const { return IsVisible(this, "<scene>list_bg"); }

void cMileageShopPopup::SetEnableSortUI(bool visible) { SetVisible(this, "<scene>list_bg", visible); }

// Finds a tile by the offer id in its user value. Only rows that have come into view hold tiles,
// so null can also mean that the offer's row has not been filled yet.
CCQ7UILayerEx* cMileageShopPopup::GetItemUIToScrollLayer(int offerId) const {
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>scroll");
    for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
        for (gfx::Node* child : scroll->getItemByIndex(i)->getChildren())
            if (auto* tile = dynamic_cast<CCQ7UILayerEx*>(child))
                if (tile->getUserValue() == static_cast<int64_t>(offerId)) return tile;
    return nullptr;
}

void cMileageShopPopup::scrollingStartFunc() { removeChildByTag(kTagStatusPopup, true); }

// Writes only the balance. Tiles already built keep their buy or dimmed state until the next
// SetMileageShop.
void cMileageShopPopup::updaeteValue() { SetText(this, "<text>potion_txt", cUtil::NumToMoney(MileagePoints(), -1, "_")); }

// --- the buy popup ---

cMileageItemBuyPopup* cMileageItemBuyPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) cMileageItemBuyPopup(),
                                 [](cMileageItemBuyPopup* popup) { return popup->init(); });
}

cMileageItemBuyPopup* cMileageItemBuyPopup::create(int offerId) {
    if (!PopupLayer()) return nullptr;
    cMileageItemBuyPopup* popup =
        gfx::init_autorelease(new (std::nothrow) cMileageItemBuyPopup(),
                              [offerId](cMileageItemBuyPopup* made) { return made->InitMileageItemBuyPopup(offerId); });
    // An offer with no card left closes its popup at once: it is not shown at all.
    return popup && !popup->getIsClosingPopup() && AddToPopupLayer(popup, kTag) ? popup : nullptr;
}

// Ends the wait of an open buy popup that is still locked by a request, just as the timeout would.
// A popup that is not waiting is left alone.
void cMileageItemBuyPopup::releaseAfterReconnect() {
    cUiPopupLayer* popups = PopupLayer();
    auto* popup = popups ? dynamic_cast<cMileageItemBuyPopup*>(popups->getChildByTag(kTag)) : nullptr;
    if (popup && !popup->m_enabled) popup->answerTimedOut();
}

bool cMileageItemBuyPopup::InitMileageItemBuyPopup(int offerId) {
    if (!initWithMultiSceneOfFile(kFile, "Buy_Card_Pop", true, 1)) return false;
    setTag(kTag);
    m_offerId = offerId;
    m_enabled = true;
    m_cardsLeft = 0;
    m_hidden = 0;
    // Both targets are set before the data is loaded, because SetMileageItem can already close the
    // popup when no card is left to buy.
    setOnClosePopupTarget(this, &cMileageItemBuyPopup::OnClosePopup);
    setCommandTarget(this, &cMileageItemBuyPopup::OnCommand);
    preventTouchOutside(true);
    SetData();
    SetMileageItem();
    return true;
}

// Looks the rows up again and stores plain pointers to them. It is repeated before later steps
// because the owned card can change in between: a first purchase turns m_owned from null into a
// card. True means that m_offerRow and m_cardRow are both set.
bool cMileageItemBuyPopup::SetData() {
    const OfferLookup rows = LookUp(m_offerId);
    m_offerRow = rows.offer;
    m_cardRow = rows.card;
    m_owned = rows.owned;
    return rows.complete();
}

void cMileageItemBuyPopup::SetMileageItem() {
    if (!SetData()) return;
    SetCard();
    // SetCard closes the popup when the limit is used up, so nothing more is drawn then.
    if (getIsClosingPopup()) return;
    SetGauge();
    SetOther();
}

cCardInfoScene* cMileageItemBuyPopup::addCardView(gfx::Node* host) {
    cCardInfoScene* view = cCardInfoScene::node();
    if (!view || !view->InitCardInfo(m_cardRow, m_owned ? m_owned->GetHaveItem() : nullptr, nullptr, nullptr))
        return nullptr;
    view->SetIsVisibleLevel(m_owned != nullptr);
    view->UpdateSize(host->getContentSize(), true);
    return view;
}

void cMileageItemBuyPopup::SetCard() {
    const int limit = m_offerRow ? m_offerRow->nBuyCount_for_day : 0;
    // With a limit of 10 and 2 bought, 8 are left. If kShownMax were 5, 5 views would be built and
    // m_hidden would be 3.
    m_cardsLeft = std::max(0, limit - cMileageShopPopup::Bought(m_offerId));
    const int shown = std::min(m_cardsLeft, kShownMax);
    m_hidden = m_cardsLeft - shown;
    if (m_cardsLeft <= 0) {
        closePopup(nullptr);
        return;
    }
    gfx::Node* host = getControl("<layer>card");
    if (!host || !m_cardRow) return;
    host->removeAllChildren();
    const float centre = host->getContentSize().width * 0.5f;
    for (int i = 0; i < shown; ++i) {
        cCardInfoScene* view = addCardView(host);
        if (!view) continue;
        const float width = view->getContentSize().width * view->getScaleX();
        // Centres the whole fan. With a card width of 100, a gap of 10 and three cards, the fan is
        // 120 wide, so the cards start at 60, 50 and 40 to the left of the centre and the last one
        // ends 60 to the right of it.
        const float x = centre + kCardGap * static_cast<float>(i) - (width + kCardGap * static_cast<float>(shown - 1)) * 0.5f;
        view->setPositionX(x);
        // The hidden cards keep the lowest tags free for AddCardInfo. With 5 shown and 3 hidden,
        // the tags run from kTagFirstCard + 3 to + 7. The tag is also the z-order, so later cards
        // lie on top, and m_topTag ends on the topmost one.
        const int tag = kTagFirstCard + i + m_hidden;
        host->addChild(view, tag, tag);
        m_topTag = tag;
    }
}

// Brings one hidden card into the fan after a purchase. It runs after a delay, so the data is
// looked up again and the count of hidden cards is checked once more.
void cMileageItemBuyPopup::AddCardInfo() {
    gfx::Node* host = getControl("<layer>card");
    if (m_hidden <= 0 || !host || !SetData()) return;
    --m_hidden;
    cCardInfoScene* view = addCardView(host);
    if (!view) return;
    const float width = view->getContentSize().width * view->getScaleX();
    const float centre = host->getContentSize().width * 0.5f;
    // The card starts one gap to the left of the first place in a full fan, and the move below
    // slides it into that place.
    view->setPositionX(centre - (width + kCardGap * (kShownMax - 1)) * 0.5f - kCardGap);
    // m_hidden was lowered first, so this is the tag just below the lowest one in use, and the
    // card goes under the others.
    const int tag = kTagFirstCard + m_hidden;
    host->addChild(view, tag, tag);
    view->runAction(gfx::MoveBy::create(kAddCardDelay, gfx::Vec2(kCardGap, 0)));
}

void cMileageItemBuyPopup::SetGauge() {
    DrawCopiesGauge(this, {"<_text>gague_text", "Card_gauge_1", "Card_gauge_1_u_eft", nullptr}, m_cardRow, m_owned);
}

void cMileageItemBuyPopup::SetOther() {
    const int purchases = cMileageShopPopup::Bought(m_offerId);
    std::string left = Text("mgi2265");
    STRINGUTIL::replace(left, "##CARDLEFTCOUNT##", m_cardsLeft);
    SetText(this, "<text>num", left);
    if (m_cardRow) SetText(this, "<text>name", Text(Field(m_cardRow->nameKey, sizeof(m_cardRow->nameKey))));
    std::string level = Text("mgi2267");
    STRINGUTIL::replace(level, "##CARDLEVEL##", m_owned ? m_owned->getCardLevel() : 1);
    SetText(this, "<text>Level", level);
    SetVisible(this, "<text>Level", m_owned != nullptr);
    SetVisible(this, "<_text>notfound", m_owned == nullptr);
    cInventory* inventory = Inventory();
    const cTarnelItemManager* items = inventory ? inventory->GetTarnelItemManager() : nullptr;
    // The purchases made so far choose the price of the next one. If there is no price row,
    // m_price keeps its former value.
    if (const _BANNER_PRICE_INFO* price =
            items && m_offerRow ? items->GetBannerPriceInfo(m_offerRow->nPriceTableID, purchases) : nullptr)
        m_price = price->nPrice;
    const bool affordable = MileagePoints() >= m_price;
    const std::string money = cUtil::NumToMoney(m_price, -1, "_");
    SetVisible(this, "<btn>01", affordable);
    // The dimmed button replaces the normal one but is still handled as a buy in OnCommand, where
    // checkCurrency decides.
    SetVisible(this, "<btn>01_dim", !affordable);
    SetText(this, "<_text>money01", money);
    SetText(this, "<_text>money01_dim", money);
}

void cMileageItemBuyPopup::AnimateCardList() {
    gfx::Node* host = getControl("<layer>card");
    if (!host) return;
    // With hidden cards left the fan keeps its size, so each card moves a full gap and frees the
    // first place for the new one. Without them the fan has one card fewer, and half a gap centres
    // it again.
    const float shift = m_hidden > 0 ? kCardGap : kCardGap * 0.5f;
    // The range relies on CardAddAction having lowered m_topTag already and on AddCardInfo not yet
    // having lowered m_hidden, so it covers just the cards that stay.
    for (int tag = kTagFirstCard + m_hidden; tag <= m_topTag; ++tag)
        if (auto* view = dynamic_cast<cCardInfoScene*>(host->getChildByTag(tag)))
            view->runAction(gfx::MoveBy::create(kFlightSeconds, gfx::Vec2(shift, 0)));
}

// Plays one purchase: the top card flies to the target, the rest of the fan moves up, and the
// gauge and texts are redrawn. The popup stays locked until EndCardAction runs at the end of the
// flight.
void cMileageItemBuyPopup::CardAddAction() {
    gfx::Node* host = getControl("<layer>card");
    gfx::Node* card = host ? host->getChildByTag(m_topTag) : nullptr;
    if (card) {
        // Only the host's height is used, since SetCard and AddCardInfo place the cards sideways
        // and leave their vertical position alone.
        const gfx::Vec2 start(host->getPositionX() + card->getPositionX(), host->getPositionY());
        gfx::Node* target = getControl("<layer>cardAnimation");
        const gfx::Vec2 delta = target ? target->getPosition() - start : gfx::Vec2();
        card->setTag(-1);  // the flying card leaves the stack's tag range
        // The reference held by the callback keeps the popup alive until the flight has ended,
        // even if it is closed in the meantime.
        gfx::RefPtr<cMileageItemBuyPopup> self(this);
        card->runAction(gfx::Sequence::create(
            gfx::Spawn::create(gfx::MoveBy::create(kFlightSeconds, delta), gfx::ScaleTo::create(kFlightSeconds, 0.2f), nullptr),
            gfx::CallFuncN::create([self](gfx::Node* flown) { self->EndCardAction(flown); }), nullptr));
    }
    --m_topTag;
    --m_cardsLeft;
    if (!card) EndCardAction(nullptr);  // nothing to fly: the purchase still ends here
    if (gfx::Node* effect = getControl("<_layer>eft_gauge")) {
        effect->removeAllChildren();
        if (CCQ7Sprite* play = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "Eft_Gauge")) {
            play->aniSetPlayLoop(false);
            play->playAnimation();
            effect->addChild(play);
        }
    }
    AnimateCardList();
    // AddCardInfo waits so that the cards have begun to make room. It lowers m_hidden, which
    // AnimateCardList has just used, so it must not run earlier.
    if (m_hidden > 0) {
        gfx::RefPtr<cMileageItemBuyPopup> self(this);
        runAction(gfx::Sequence::create(gfx::DelayTime::create(kAddCardDelay),
                                        gfx::CallFunc::create([self] { self->AddCardInfo(); }), nullptr));
    }
    SetGauge();
    SetOther();
}

void cMileageItemBuyPopup::EndCardAction(gfx::Node* card) {
    if (card) card->removeFromParent();
    m_done = true;
    m_enabled = true;
    // The answer has arrived, so the timeout is no longer needed. Left running, it could unlock
    // the popup in the middle of a later purchase.
    stopActionByTag(kActionAnswer);
    const int limit = m_offerRow ? m_offerRow->nBuyCount_for_day : 0;
    // Uses the recorded purchases and not m_cardsLeft: with a limit of 3 and 3 bought the popup
    // closes, otherwise it stays open for the next buy.
    if (limit - cMileageShopPopup::Bought(m_offerId) <= 0) closePopup(nullptr);
}

void cMileageItemBuyPopup::UpdateMileageItem(int /*gained*/) {
    // The answer names no offer: the rows are this popup's own.
    if (SetData()) CardAddAction();
}

// Lets the player buy again when no answer came. Stopping the action matters when
// releaseAfterReconnect calls this early, as the timer is then still running.
void cMileageItemBuyPopup::answerTimedOut() {
    stopActionByTag(kActionAnswer);
    m_enabled = true;
}

void cMileageItemBuyPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    const bool buy = name == "<btn>01" || name == "<btn>01_dim";
    if (!TakeCommand(name, buy ? 52 : 7)) return;
    if (name == "<btn>close") {
        closePopup(nullptr);
    } else if (name == "<btn>card") {
        // SetData must succeed first, because m_cardRow is read without a further check.
        if (SetData()) OpenCardInfo(m_cardRow->itemInfoUID, m_owned != nullptr, kTagCardInfo);
    } else if (buy) {
        // A popup that waits for an answer ignores further presses, so one tap sends one request.
        // SetData also makes sure that m_offerRow is set for the send below.
        if (!m_enabled || !SetData() || m_cardsLeft <= 0) return;
        if (!cUtil::checkCurrency(cMileageShopPopup::kCurrencyMileage, m_price)) return;
        // The lock and the timeout are in place before the request goes out. If there is no cNet
        // nothing is sent, and the timeout is what unlocks the popup.
        m_enabled = false;
        m_done = false;
        gfx::RefPtr<cMileageItemBuyPopup> self(this);
        gfx::Action* wait = gfx::Sequence::create(gfx::DelayTime::create(kAnswerTimeout),
                                                  gfx::CallFunc::create([self] { self->answerTimedOut(); }), nullptr);
        wait->setTag(kActionAnswer);
        runAction(wait);
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_BUY_MILEAGE_CHARACTER(m_offerId, m_offerRow->nStockID);
    }
}

// Passes the purchases on once the buy popup closes. The shop's tiles were not touched during the
// buying, so rebuilding the shop here is what gives them the new counts and prices; this is done
// only while cMyItemMain is shown.
void cMileageItemBuyPopup::OnClosePopup(gfx::Node* sender) {
    if (cMyItemMain* scene = cMyItemMain::shown()) {
        scene->RefreshCardPopup(0);
        if (cUiPopupLayer* popups = PopupLayer())
            if (auto* shop = dynamic_cast<cMileageShopPopup*>(popups->getChildByTag(cMileageShopPopup::kTag)))
                shop->SetMileageShop();
    }
    if (cExchangeSystem* exchange = cSingleton<cExchangeSystem>::getInstance()) exchange->OnShowNewRewardPopup(sender);
}
