// @file The play popup.
#include "room/cPlayPopup.h"

#include <cstdio>
#include <new>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"
#include "data/cRoom.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "net/cNet.h"
#include "room/cMapSelectLayer.h"
#include "room/RoomSceneSupport.h"
#include "room/cRoomBuyItemBalloon.h"
#include "room/cRoomScene.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_shop.h"
#include "script/CScriptMgr.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Actions.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kCurrencyGold = 5;
constexpr int kDelayKey = cRoomScene::kCommandDelayKey;
constexpr float kDelay = 0.3f;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
cPlayer* me() { return global()->GetMyPlayerInfo(); }
void playSE(int id) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(id, false);
}
const _ITEM_INFO* itemInfo(int uid) { return uid > 0 ? global()->getItemInfo(uid) : nullptr; }
// Three kinds of answer matter to the callers: a positive number is charged, 0 makes the shield
// free (isEnableFreeBuyItem), and -1, given without an item manager, means it cannot be had, so
// canBuyItem refuses it and updatePrice leaves its label alone.
int shieldPrice() {
    const TarnelItemManager* items = global()->GetTarnelItemManager();
    return items ? items->GetRankShieldprice(cUtil::GetMyGrade_AllRankRewardInfo()) : -1;
}
bool isMaster() { return global()->isMaster(); }
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }
/// The level lies in the free-item window of balance options 136 and 137.
bool inFreeLevelWindow() {
    // Both ends belong to the window: with options of 5 and 10, levels 5 and 10 are inside and 11
    // is outside.
    const int64_t level = global()->GetMyLevel();
    return global()->GetOptionData(136) <= level && level <= global()->GetOptionData(137);
}

}  // namespace

cPlayPopup* cPlayPopup::create() {
    return gfx::init_autorelease(new (std::nothrow) cPlayPopup(), [&](cPlayPopup* layer) { return layer->init(); });
}

cPlayPopup* cPlayPopup::show() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    // The new popup is built before the old one is taken down, so a failed build leaves the popup
    // already on screen in place. Removing by tag then keeps a second call from stacking two
    // popups.
    cPlayPopup* popup = create();
    if (!popup) return nullptr;
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
    return popup;
}

bool cPlayPopup::init() {
    // A call that arrives while initWithMultiSceneOfFile is still running goes to the base class
    // only; without this the set-up below would be entered again from inside the load. Once a
    // result is stored in m_built, later calls just repeat it.
    if (m_building) return CCQ7PopupEx::init();
    if (m_built >= 0) return m_built == 1;
    const char* scene = global()->isUseRankingShield() ? "select_map" : "select_map_noshield";
    m_building = true;
    const bool opened = initWithMultiSceneOfFile(kFile, scene, true, 1);
    m_building = false;
    m_built = opened ? 1 : 0;
    if (!opened) return false;
    setCommandTarget(this, &cPlayPopup::OnCommand);
    // onCancelClose sets this static flag back to false, so a new way of closing the popup has to
    // pass through there too.
    cGNB_TopUI::coinDisplayWithIsntanceItem = true;
    // The order counts: setModeInfo may set m_recommendMapKind and change the room's map, and
    // setRollLayer hands that recommendation to the map roll when it creates it.
    setModeInfo();
    setInfo();
    setRollLayer();
    buildContent();
    return true;
}

void cPlayPopup::setVisible(const char* name, bool visible) {
    if (gfx::Node* node = getControl(name)) node->setVisible(visible);
}

void cPlayPopup::setText(const char* name, const std::string& text) {
    if (CCQ7Font* font = getControlAsCCQ7Font(name)) font->setText(text.c_str());
}

// --- map choice, title and start button ---

void cPlayPopup::setModeInfo() {
    // For a player who is not the master the whole step is skipped, so neither the room's map nor
    // the recommendation is touched.
    if (!isMaster()) return;
    setMapOptionCheck();
    cGlobal* g = global();
    const int seed = room()->getSelectSeedType();
    int opens = 0;
    // The map settled by setMapOptionCheck may still be locked, so it is checked again and
    // replaced by the first map enabled for the seed and level. A negative answer means there is
    // none, and the choice then stays as it was.
    if (g->CheckMapLock(room()->getSelectMapKind(), &opens, -1)) {
        const int first = g->GetEnableMapKind(seed, g->GetMyLevel());
        if (first >= 0) room()->setSelectMapKind(first, true);
    }
}

// Looks for the map with the highest opening level the player has reached, among the kinds for
// which the first IsEnableMapKind call answers false. With level 20 and opening levels 5, 12 and
// 30, the map of level 12 wins. On a tie the lower kind stays, because the comparison is strict.
void cPlayPopup::setMapOptionCheck() {
    cGlobal* g = global();
    const int seed = room()->getSelectSeedType();
    const int level = g->GetMyLevel();
    int best = 0;
    int bestLevel = -1;
    for (int kind = 0; kind <= 8; ++kind) {
        int opens = 0;
        if (g->IsEnableMapKind(seed, kind, 1, &opens)) continue;
        g->IsEnableMapKind(seed, kind, 0, &opens);
        if (opens > 0 && opens <= level && opens > bestLevel) {
            best = kind;
            bestLevel = opens;
        }
    }
    cOption* option = g->getOption();
    // Kind 0 doubles as "nothing found", so it is never recommended. A find that differs from the
    // stored recommendation is saved and passed on through m_recommendMapKind, leaving the room's
    // map alone here; when the find is the one already stored, or there is none, the map type kept
    // in the options is selected instead.
    if (best != 0 && option && best != option->getMapRecommend()) {
        m_recommendMapKind = best;
        option->setMapRecommendSave(best);
    } else if (option) {
        room()->setSelectMapKind(option->getRoomMapType(), false);
    }
}

void cPlayPopup::setInfo() {
    setText("<text>title", text(room()->getSelectGameType() == 1 ? "mg11039" : "mg11038"));
    updateBtn(false, 0, !isMaster());
}

void cPlayPopup::updateBtn(bool locked, int level, bool hide) {
    gfx::Node* button = getControl("<btn>OK_d");
    if (!button) return;
    button->setVisible(locked && !hide);
    // The user data holds the level itself as a number, not an address, so it must never be
    // dereferenced. OnCommand casts it back when the locked button is pressed.
    button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(level)));
}

void cPlayPopup::setRollLayer() {
    gfx::Node* host = getControl("<layer>rolling");
    if (!host) return;
    // Clearing the host first keeps a repeated call from laying a second roll over the first.
    host->removeAllChildrenWithCleanup(true);
    if (cMapSelectLayer* roll = cMapSelectLayer::create(m_recommendMapKind, this)) host->addChild(roll);
}

// --- items ---

void cPlayPopup::buildContent() {
    const std::vector<int> uids = cSingleton<cDataFileManager>::sharedClass()->getRoomItemInfoUID();
    // Slot 3 is the ranking shield, which has no item uid here, so it gets 0 however long the list
    // is. A short list is filled up with 0 as well: two uids leave slot 2 empty, and itemInfo then
    // finds no row for it. The uids must be in place before setItemCheck, which writes them out
    // with the choices.
    for (int slot = 0; slot < 4; ++slot) m_itemUid[slot] = slot < 3 && slot < static_cast<int>(uids.size()) ? uids[slot] : 0;
    for (int slot = 0; slot < 4; ++slot) setItemImage(slot, false);
    if (room()->getSelectSeedType() != 0) {
        setItemCheck();
    } else {
        for (bool& tick : m_tick) tick = false;
    }
    updatePrice();
    UpdateGoldCard();
    updateVIPBtnState();
}

void cPlayPopup::setItemImage(int slot, bool ticked) {
    if (slot < 0 || slot > 3) return;  // the four item slots; a script's number may name none
    char name[32];
    std::snprintf(name, sizeof(name), "<_scene>check%02d", slot + 1);
    setVisible(name, ticked);
    std::snprintf(name, sizeof(name), "<_scene>check_f%02d", slot + 1);
    setVisible(name, ticked);
}

bool cPlayPopup::isEnableBuyItem() { return global()->GetMyLevel() >= global()->GetOptionData(135); }

// Tells whether the player's ticket frees a booster, by reading the ticket's growth row. The
// shield in slot 3 is never freed this way; no ticket or no row also means not free.
bool cPlayPopup::vipFree(int slot) {
    cPlayer* player = me();
    const TarnelItemManager* items = global()->GetTarnelItemManager();
    if (slot < 0 || slot > 2 || !player || !items || !player->hasDiaTicket()) return false;
    const _TICKET_GROW_DATA* grow = items->get_ticket_grow(player->getDiaTicketItemUid(), 0);
    if (!grow) return false;
    // The booster a subscription makes free: odd/even, pay, double.
    const int32_t free[3] = {grow->nBoosterOddEven, grow->nBoosterPay, grow->nBoosterDouble};
    return free[slot] > 0;
}

// Boosters are free through the level window or the ticket, while the shield is free only at a
// price of exactly 0; its -1 for "not available" does not count as free.
bool cPlayPopup::isEnableFreeBuyItem(int slot) {
    if (slot >= 0 && slot <= 2) return inFreeLevelWindow() || vipFree(slot);
    if (slot == 3) return shieldPrice() == 0;
    return false;
}

int64_t cPlayPopup::slotPrice(int slot) {
    if (slot == 3) return shieldPrice();
    const _ITEM_INFO* row = itemInfo(getItemUid(slot));
    return row ? static_cast<int64_t>(row->sellPrice) : -1;
}

int cPlayPopup::slotCurrency(int slot) {
    if (slot == 3) return kCurrencyGold;
    const _ITEM_INFO* row = itemInfo(getItemUid(slot));
    return row ? row->currencyType : 0;
}

// Adds up what the stored choices cost in one currency. It reads the choices from cGlobal, not
// from m_tick, so a new choice has to be stored before it is counted. With boosters of 100 and 300
// and a shield of 50, all in gold, the sum is 450; if the ticket frees the first it is 350, and
// inside the free level window only the shield's 50 remains.
int64_t cPlayPopup::markedCost(int currency) {
    cGlobal* g = global();
    int64_t cost = 0;
    if (!inFreeLevelWindow()) {
        const int marks[3] = {g->getUseODDItem(), g->getUseWithDrawBooster(), g->getUseDiceBooster()};
        for (int slot = 0; slot < 3; ++slot) {
            const _ITEM_INFO* row = marks[slot] > 0 ? itemInfo(marks[slot]) : nullptr;
            // Each mark is also the item uid, so the price comes from the item that was chosen and
            // not from the uid in m_itemUid.
            if (row && row->currencyType == currency && !vipFree(slot)) cost += static_cast<int64_t>(row->sellPrice);
        }
    }
    if (currency == kCurrencyGold && g->getRankingShield_flag() != 0) {
        const int shield = shieldPrice();
        if (shield > 0) cost += shield;
    }
    return cost;
}

void cPlayPopup::setItemData(int slot, bool ticked) {
    if (slot >= 0 && slot < 4) roomscene::writeItemChoice(slot, m_itemUid[slot], ticked);
}

bool cPlayPopup::canBuyItem(int slot) {
    cPlayer* player = me();
    if (!player) return false;
    if (slot == 3) {
        if (shieldPrice() < 0) return false;
        // The test covers everything marked in this currency, not just this slot, so several items
        // that are each affordable alone can still be refused together.
        return player->hasCurrency(kCurrencyGold, markedCost(kCurrencyGold));
    }
    if (!itemInfo(getItemUid(slot))) return false;
    const int currency = slotCurrency(slot);
    return player->hasCurrency(currency, markedCost(currency));
}

// Stores the wish first so that canBuyItem counts it in the total, then stores the final state,
// which takes the choice back if the total is too high. With 300 gold, 200 already marked and a
// new item of 150, the total of 350 fails: the tick goes off and the answer is true. Unticking
// always answers false.
bool cPlayPopup::checkItem(int slot, bool wanted) {
    if (slot < 0 || slot > 3) return false;
    m_tick[slot] = wanted;
    setItemData(slot, wanted);
    const bool payable = canBuyItem(slot);
    m_tick[slot] = wanted && payable;
    setItemData(slot, m_tick[slot]);
    setItemImage(slot, m_tick[slot]);
    return wanted && !payable;
}

void cPlayPopup::setAllItemCheck(bool ticked) {
    for (int slot = 0; slot < 4; ++slot) {
        m_tick[slot] = ticked;
        setItemData(slot, ticked);
        setItemImage(slot, ticked);
    }
}

void cPlayPopup::setAllItemCheckWithData() {
    cGlobal* g = global();
    const int marks[4] = {g->getUseODDItem(), g->getUseWithDrawBooster(), g->getUseDiceBooster(),
                          g->getRankingShield_flag()};
    for (int slot = 0; slot < 4; ++slot) {
        // Free items are ticked even if the player had not chosen them; the others come back as
        // they were stored. No balance is checked here, unlike in checkItem.
        m_tick[slot] = isEnableFreeBuyItem(slot) || marks[slot] > 0;
        setItemData(slot, m_tick[slot]);
        setItemImage(slot, m_tick[slot]);
    }
}

void cPlayPopup::setItemCheck() {
    // Below the level of option 135 the stored choices are cleared along with the ticks, so
    // nothing chosen earlier is still counted in markedCost.
    if (isEnableBuyItem()) {
        setAllItemCheckWithData();
    } else {
        setAllItemCheck(false);
    }
    // The refresh comes after the choices are written, so whatever the scene redraws for it finds
    // the new state.
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->updateCurrentScene(VantorDataCurrency, nullptr);
    updatePrice();
}

void cPlayPopup::clickItemBuy(int slot) {
    if (slot < 0 || slot > 3) return;  // as checkItem: the tick of a slot outside the four would be read past them
    const bool failed = checkItem(slot, !m_tick[slot]);
    if (!m_tick[slot] && failed) {
        const int64_t price = slotPrice(slot);
        // checkItem has already taken the refused item out of the stored choices, so its price is
        // added again to get the full amount needed: 150 for the item plus 200 still marked makes
        // 350. An unknown price of -1 counts as 0.
        cUtil::checkCurrency(kCurrencyGold, (price > 0 ? price : 0) + markedCost(kCurrencyGold));
    }
    gfx::Node* anchor = getControl("<btn>item_01");
    if (m_tick[slot]) {
        // All four slots hang their balloon on the first item's button; the slot number, cast to
        // the item type, tells them apart, so the values of eRoomItemType have to match the slots
        // 0 to 3.
        cRoomBuyItemBalloon::showWithParam(anchor, static_cast<eRoomItemType>(slot));
    } else {
        cRoomBuyItemBalloon::removeWithParam(anchor, static_cast<eRoomItemType>(slot));
    }
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->updateCurrentScene(VantorDataCurrency, nullptr);
    updatePrice();
}

void cPlayPopup::updatePrice() {
    char name[32];
    for (int slot = 0; slot < 4; ++slot) {
        const int64_t price = slotPrice(slot);
        // A slot without a price keeps the text it has.
        if (price < 0) continue;
        std::snprintf(name, sizeof(name), "<_text>amount%02d", slot + 1);
        // Free is tested before the tick, because free items are also ticked by
        // setAllItemCheckWithData and would otherwise show their price.
        if (isEnableFreeBuyItem(slot)) {
            setText(name, text("mg2462"));
        } else if (m_tick[slot]) {
            setText(name, cUtil::NumToMoney(price, 0, ","));
        } else if (CCQ7Font* font = getControlAsCCQ7Font(name)) {
            cUtil::setCurrencyPriceStringWithInventory(font, kCurrencyGold, price, true, "mgi1992", "in1289", true, true);
        }
    }
}

void cPlayPopup::updateVIPBtnState() {
    cPlayer* player = me();
    const bool ticket = player && player->hasDiaTicket();
    const int ticketUid = ticket ? player->getDiaTicketItemUid() : 0;
    char name[40];
    for (int slot = 0; slot < 4; ++slot) {
        // Slot 3 never passes vipFree, so the shield always keeps its coin. For a freed booster
        // the ticket's uid picks which of the two badges shows; with any other ticket neither
        // does, though the coin is still hidden.
        const bool vip = ticket && vipFree(slot);
        const int n = slot + 1;
        std::snprintf(name, sizeof(name), "<_scene>check_f%02d_VIP", n);
        setVisible(name, vip);
        std::snprintf(name, sizeof(name), "<_scene>vip%d", n);
        setVisible(name, vip && ticketUid == 100003);
        std::snprintf(name, sizeof(name), "<_scene>vip%d_1", n);
        setVisible(name, vip && ticketUid == 100004);
        std::snprintf(name, sizeof(name), "<_scene>coin0%d", n);
        setVisible(name, !vip);
    }
}

// --- gold cards ---

bool cPlayPopup::hasAngelCard() {
    cPlayer* player = me();
    return player && player->UI.RandomGoldCardID == kAngelCardId;
}

void cPlayPopup::UpdateGoldCard() {
    cPlayer* player = me();
    // An id above 0 means some card is held, which swaps the offer for the held-card view. The
    // angel card goes further: both buy buttons give way to their "_d" scenes, matching
    // onCommandAngel and onCommandRandom, which refuse once it is held.
    const bool held = player && player->UI.RandomGoldCardID > 0;
    setVisible("<_scene>chance_card", !held);
    setVisible("<_scene>buy_card", held);
    const bool angel = hasAngelCard();
    setVisible("<btn>buy", !angel);
    setVisible("<btn>buy_gold", !angel);
    setVisible("<scene>buy_d", angel);
    setVisible("<scene>buy_gold_d", angel);
    auto price = [this](const char* control, int item, const char* lackKey, const char* enoughKey) {
        const _ITEM_INFO* row = itemInfo(item);
        CCQ7Font* font = getControlAsCCQ7Font(control);
        if (row && font)
            cUtil::setCurrencyPriceStringWithInventory(font, row->currencyType, static_cast<int64_t>(row->sellPrice),
                                                      false, lackKey, enoughKey, false, false);
    };
    price("<_text>buy_card", kAngelCard, "mgi2410", "mgi2409");
    price("<_text>buy_card_d", kAngelCard, "mgi2410", "mgi12008");
    // Holding a card changes the item a draw buys, and onCommandRandom makes the same choice; the
    // two must agree or the label would show another price than the one checked.
    const int random = held ? kRandomCardAgain : kRandomCardFirst;
    price("<_text>buy_gold", random, "mgi2410", "mgi12009");
    price("<_text>buy_gold_d", random, "mgi2410", "mgi12010");
}

void cPlayPopup::onCommandAngel() {
    cPlayer* player = me();
    const _ITEM_INFO* row = itemInfo(kAngelCard);
    if (!player || !row || hasAngelCard()) return;
    // The card must be affordable on top of the items already marked in the same currency: a card
    // of 500 with 200 marked needs 700. Otherwise the purchase could use up what the chosen items
    // need at the start.
    const int64_t cost = markedCost(row->currencyType) + static_cast<int64_t>(row->sellPrice);
    if (!cUtil::checkCurrency(row->currencyType, cost)) return;
    cSingleton<cNet>::sharedClass()->SendCS_BUY_TARNEL_ITEM_GOLD_CARD(player->UI.UNum, kAngelCard, 1);
    // Remembered for ReceiveBuyGoldCard, which picks the reveal scene from it and is given no card
    // of its own. onCommandRandom sets it to false for the same reason.
    m_lastAngel = true;
}

void cPlayPopup::onCommandRandom() {
    cPlayer* player = me();
    if (!player || hasAngelCard()) return;
    const int item = player->UI.RandomGoldCardID > 0 ? kRandomCardAgain : kRandomCardFirst;
    const _ITEM_INFO* row = itemInfo(item);
    if (!row) return;
    // A free draw sets only the local check to 0; the request sent below is the same as for a paid
    // one.
    const int64_t cost = isFreeRandomDraw() ? 0 : markedCost(row->currencyType) + static_cast<int64_t>(row->sellPrice);
    if (!cUtil::checkCurrency(row->currencyType, cost)) return;
    cSingleton<cNet>::sharedClass()->SendCS_BUY_TARNEL_ITEM_GOLD_CARD(player->UI.UNum, item, 1);
    m_lastAngel = false;
}

// Counts the draws left in the event. Joins are subtracted only before the reset date, since
// afterwards they belong to a past period: with 3 rewards and 2 joins, 1 draw is left before it
// and 3 after. The level must also lie in the free window.
bool cPlayPopup::isFreeRandomDraw() {
    cInventory* inventory = global()->getInventory();
    cTermEventInfo* term = inventory ? inventory->GetTermEventInfoByKind(kFreeDrawEvent) : nullptr;
    const TarnelItemManager* items = global()->GetTarnelItemManager();
    if (!term || !items) return false;
    const TERM_EVENT_INFO* info = term->GetTermEventInfo();
    int left = items->GetTermRewardItemInfoCount(kFreeDrawEvent);
    if (global()->getServerTime() < info->resetDate) left = SaturatingSub32(left, info->joinCount);
    return left >= 1 && inFreeLevelWindow();
}

// Plays the reveal and updates the card view partway through it, at the "card_view_point" delay
// read from the sprite. Without a host or an animation the view is updated at once, so the new
// card still appears.
void cPlayPopup::ReceiveBuyGoldCard() {
    setVisible("<_scene>chance_card", false);
    if (gfx::Node* cards = getControl("<_layer>cards")) cards->removeAllChildren();
    const char* scene = m_lastAngel ? "select_map_cardeft1" : "select_map_cardeft2";
    gfx::Node* host = getControl("<layer>card_effect");
    CCQ7AnimationUILayerEx* reveal = host ? CCQ7AnimationUILayerEx::simpleUI(kFile, scene) : nullptr;
    if (!reveal) {
        UpdateGoldCard();
        return;
    }
    const float length = reveal->aniGetLength();
    CCQ7Sprite* sprite = reveal->GetMainSpr();
    const float viewPoint = sprite ? sprite->getScriptDelay(scene, "card_view_point") : 0.0f;
    host->addChild(reveal);
    reveal->playAnimation();
    reveal->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create()));
    // The captured reference keeps the popup alive for as long as the pending action exists, so
    // the callback never runs on a destroyed popup.
    gfx::RefPtr<cPlayPopup> keep(this);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(viewPoint),
                                    gfx::CallFunc::create([keep] { keep->UpdateGoldCard(); })));
    // Uses the same key as OnCommand, so button presses are dropped until the reveal has played
    // through.
    cUtil::CheckAndSetCommandDelay(length, nullptr, kDelayKey);
}

// The fortune depends on both the selected map and the held card, so the same card can give
// another row after the map changes. Null without a player, the data manager or a matching row.
const _stFortuneCardData* cPlayPopup::GetSelectFortuneCardInfo() {
    cPlayer* player = me();
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    if (!player || !data) return nullptr;
    return data->GetFortuneCardData(room()->getSelectMapKind(), player->UI.RandomGoldCardID);
}

cSimpleBalloon* cPlayPopup::showBalloon(const char* anchor, const std::string& line, int tag, const char* scene,
                                        int resize, int tail, float shiftY) {
    gfx::Node* host = getControl(anchor);
    if (!host) return nullptr;
    cSimpleBalloon* balloon =
        cSimpleBalloon::showInNodeCustom(host, line.c_str(), tag, kFile, scene, resize, tail, nullptr);
    // shiftY counts in half heights of the resized balloon: for one 120 high, 1 adds 60 to its y
    // position and -1 takes 60 away. The size is known only after creation, so the move has to
    // follow it.
    if (balloon && shiftY != 0.0f)
        balloon->setPositionY(balloon->getPositionY() + shiftY * balloon->getResizedSize().height / 2);
    return balloon;
}

void cPlayPopup::viewPlayresticted(int level) {
    if (global()->GetMyLevel() >= level) return;
    showBalloon("<layer>balloonok", text("mg11063"), kTagLockBalloon, "help_balloon", 3, 2, 0.0f);
}

void cPlayPopup::viewGuideBalloon() {
    showBalloon("<layer>balloon_guide", text("mg12046"), kTagGuideBalloon, "balloon_guide", 0, 3, 1.0f);
}

void cPlayPopup::viewFortuneBalloon() {
    const _stFortuneCardData* card = GetSelectFortuneCardInfo();
    if (!card) return;
    // strnlen stops at the end of the array, so a key that fills its field without a closing zero
    // is not read past it.
    const std::string subject(card->strSubjectKey, strnlen(card->strSubjectKey, sizeof(card->strSubjectKey)));
    const std::string contents(card->strContentsKey, strnlen(card->strContentsKey, sizeof(card->strContentsKey)));
    Q7String line = gStrTable ? gStrTable->getText("mgi12015") : Q7String("mgi12015");
    // The card row holds text keys, so both are looked up before they replace the placeholders in
    // the line.
    line.Replace("##FortuneCardN##", text(subject.c_str()).c_str());
    line.Replace("##FortuneCardD##", text(contents.c_str()).c_str());
    showBalloon("<layer>balloon_fortune", line.c_str(), kTagFortuneBalloon, "balloon_fortuneCard", 8, 3, -1.0f);
}

// --- start and close ---

void cPlayPopup::OnCommandPlay() {
    const int mapKind = room()->getSelectMapKind();
    if (cUtil::isDownloadedMap(mapKind)) {
        _sendGameStartMessage(true);
        return;
    }
    // The download answers later through the callback, and the captured reference keeps this popup
    // alive until then. An answer of false ends in _sendGameStartMessage without sending anything.
    gfx::RefPtr<cPlayPopup> keep(this);
    cReqDownloadMAP_Popup::create(kMapPackBytes, mapKind, [keep](bool go) { keep->_sendGameStartMessage(go); });
}

void cPlayPopup::_sendGameStartMessage(bool go) {
    if (!go) return;
    cGlobal* g = global();
    cNet* net = cSingleton<cNet>::sharedClass();
    // The choices are read when the message is sent, so after a map download it carries the ones
    // valid at that moment.
    const int odd = g->getUseODDItem();
    const int dice = g->getUseDiceBooster();
    const int pay = g->getUseWithDrawBooster();
    const int shield = g->getRankingShield_flag();
    if (room()->isInRoom()) {
        const ROOMINFO* info = room()->getRoomInfo();
        // Inside a room the map, team flag and player limit come from the room itself; outside,
        // the map is sent as 0 and the other two come from the player's selection. In both calls
        // dice stands before pay, unlike the slot order, where pay is slot 1 and dice slot 2.
        net->SendCS_SET_INSTANCE_ITEM(1, info->mapKind, 1, shield, info->cTeamFlag, info->MaxUserNum, odd, dice, pay);
    } else {
        net->SendCS_SET_INSTANCE_ITEM(1, 0, 0, shield, room()->getSelectGameType(), room()->getSelectMaxUser(), odd,
                                      dice, pay);
    }
}

void cPlayPopup::onCancelClose() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    const SCENE shown = scenes ? scenes->getCurSceneID() : SCENE_LOBBY;
    // Closing from match mode, a room or the loading scene leads to the lobby; from any other
    // scene the player stays where the popup was opened. Without a scene manager the lobby is
    // assumed.
    const bool leaveToLobby = shown == SCENE_MATCHMODE || shown == SCENE_ROOM || shown == SCENE_INGAMELOADING;
    cRoomScene::setOutRoom(leaveToLobby ? SCENE_LOBBY : shown);
    // Cleared before the refresh below, so the coin display is redrawn with the flag already off.
    cGNB_TopUI::coinDisplayWithIsntanceItem = false;
    if (scenes) scenes->updateCurrentScene(VantorDataCurrency, nullptr);
}

void cPlayPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    constexpr int kKeyBack = 6;
    if (keyCode != kKeyBack) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    // The close button sets m_closing as well, so a back key pressed after it, or pressed twice,
    // does not run onCancelClose and closePopup a second time.
    if (m_closing) return;
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    m_closing = true;
    onCancelClose();
    closePopup();
}

void cPlayPopup::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    // A true answer means the delay of an earlier command is still running, and this press is
    // dropped before scripts or the popup see it.
    if (cUtil::CheckAndSetCommandDelay(kDelay, nullptr, kDelayKey)) return;
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    // While a recommended map is set, the popup's own buttons do nothing, the close button
    // included; scripts have already received the command by then.
    if (m_recommendMapKind != -1) return;
    // The prefix is 10 characters long and two digits must follow: "<btn>item_02" has 12
    // characters, its "02" gives 2, and minus 1 that is slot 1.
    if (name.compare(0, 10, "<btn>item_") == 0 && name.size() >= 12) {
        const int slot = cUtil::GetCheckedInt(name.substr(10), 0) - 1;  // 0 for no number: no slot
        if (slot < 0 || slot > 3) return;
        playSE(52);
        clickItemBuy(slot);
        return;
    }
    if (name == "<btn>buy") {
        playSE(52);
        onCommandAngel();
    } else if (name == "<btn>buy_gold") {
        playSE(52);
        onCommandRandom();
    } else if (name == "<btn>close") {
        playSE(7);
        m_closing = true;
        onCancelClose();
        closePopup();
    } else if (name == "<btn>OK") {
        playSE(7);
        OnCommandPlay();
    } else if (name == "<btn>OK_d") {
        playSE(7);
        gfx::Node* button = getControl("<btn>OK_d");
        // Reads back the level that updateBtn stored on the button. Without the button it is 0,
        // which normally shows no balloon, as viewPlayresticted returns once the player has
        // reached the level.
        viewPlayresticted(button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData())) : 0);
    } else if (name == "<btn>guide") {
        playSE(7);
        viewGuideBalloon();
    } else if (name == "<btn>fortuneCard") {
        playSE(7);
        viewFortuneBalloon();
    }
}
