// @file One player as the server describes it.
#include "data/cPlayer.h"

#include <algorithm>
#include <cstring>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cCubeItem.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemManager.h"
#include "text/CLocalizeManager.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"

namespace {

// Keeps a copy of the server's records for one player and answers questions on balances, level,
// subscription and purchases from it. SetNewPlayer wipes the old state, copies the records and
// last turns a computer player's name key into text. The cap check compares getOwnCurrency with
// getMaxCurrency, while level queries turn UI.exp into a level through the region tables.
// Limited-item lists and single sale-event updates are also announced to the current scene.
const char kAIPlayerSnsUid[] = "AIPLAYER";

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

const CRgnInfo* RgnInfo() {
    cGlobal* global = Global();
    return global ? global->getRgnInfo() : nullptr;
}

void TellScene(eVantorDataType kind, void* data) {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->updateCurrentScene(kind, data);
}

}  // namespace

cPlayer::cPlayer() {
    Clear();
    ClearReward();
}

cPlayer::~cPlayer() = default;

void cPlayer::Reset() {
    std::memset(&UI, 0, sizeof(UI));
    std::memset(&Ps, 0, sizeof(Ps));
    std::memset(&m_stfamilyInfo, 0, sizeof(m_stfamilyInfo));
}

void cPlayer::ResetPlayState() { std::memset(&Ps, 0, sizeof(Ps)); }

void cPlayer::Clear() {
    Reset();
    m_itemBuyCounts.clear();
    bShutMouse = 0;
    sPoint[0] = sPoint[1] = 0;
    m_iSvrPNum = 0;
    m_iPNum = 0;
}

void cPlayer::ClearReward() {
    m_nGamePlayReward = 0;
    m_nGamePlayBonusReward = 0;
    m_nRewardCubeCheck = 0;
    m_stRewardThreeTimeGame = stRewardThreeTimeGame();
}

void cPlayer::SetNewPlayer(const USERINFO* userInfo, const PLAYSTATE* playState, const stFAMILY_ROOM_INFO* clanInfo,
                           int serverSeat, int clientSeat) {
    // Wiping first means a null record leaves zeros, not the previous player's data. The pointers
    // must not refer to this object's own UI, Ps or clan record, which are zeroed before the copy.
    Clear();
    m_iSvrPNum = serverSeat;
    m_iPNum = clientSeat;
    if (userInfo) std::memcpy(&UI, userInfo, sizeof(UI));
    if (playState) std::memcpy(&Ps, playState, sizeof(Ps));
    if (clanInfo) std::memcpy(&m_stfamilyInfo, clanInfo, sizeof(m_stfamilyInfo));
    // Runs last because it reads bAIPlayer and snsUID and rewrites NickName, all of which the
    // copies above have just set.
    CheckAINickName();
}

// The comparison runs to the terminator, so a longer id that merely begins with AIPLAYER does not
// match.
bool cPlayer::checkAIPlayer() const {
    return Ps.bAIPlayer != 0 || strncmp(UI.snsUID, kAIPlayerSnsUid, sizeof(UI.snsUID)) == 0;
}

void cPlayer::CheckAINickName() {
    if (!checkAIPlayer()) return;
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    if (!table) return;
    const std::string key = UI.nickName();
    // A name the table has no entry for stays as it is (a text already, as the story's computer players
    // get theirs, or an unknown key): no missing-text report for it.
    if (table->isLoaded() && !table->getTableData(key.c_str())) return;
    const Q7String text = table->getText(key.c_str());
    if (text.empty()) return;
    std::memset(UI.NickName, 0, sizeof(UI.NickName));
    std::memcpy(UI.NickName, text.data(), std::min(text.size(), sizeof(UI.NickName) - 1));
}

int cPlayer::GetPlayerColor() const {
    switch (Ps.Team) {
    case 0: return m_iSvrPNum;
    case 1: return 4;
    case 2: return 1;
    case 3: return 5;
    default: return 0;
    }
}

void cPlayer::ChanceCardDel(int cardNo) {
    if (Ps.cChanceCardNo == cardNo) Ps.cChanceCardNo = 0;
}

int64_t cPlayer::getOwnCurrency(int type) const {
    switch (type) {
    case CURRENCY_COIN:
    case CURRENCY_COIN_P: return GetHaveDiamond();
    case CURRENCY_MONEY: return UI.tUserMoney;
    case CURRENCY_SOCIAL:
    case CURRENCY_SOCIAL_P: return GetHaveSPoint();
    case CURRENCY_GOLD:
    case CURRENCY_GOLD_P: return GetHaveGold();
    case CURRENCY_MYSTICPOWDER: return UI.mysticPowder;
    case CURRENCY_CARD_POTION: return UI.tCardExpPosion;
    case CURRENCY_MAGICITEM_POTION: return UI.tMagicItemExpPotion;
    default: return 0;
    }
}

int64_t cPlayer::getMaxCurrency(int type) {
    if (!OPTION_CONSTANTS_LOADED) return -1;
    switch (type) {
    case CURRENCY_COIN:
    case CURRENCY_COIN_P: return MAX_COIN;
    case CURRENCY_MONEY: return MAX_TARNEL_MONEY;
    case CURRENCY_SOCIAL:
    case CURRENCY_SOCIAL_P: return MAX_S_POINT;
    case CURRENCY_GOLD:
    case CURRENCY_GOLD_P: return MAX_GOLD;
    case CURRENCY_MYSTICPOWDER: return MAX_MYSTICPOWDER;
    case CURRENCY_CARD_POTION: return MAX_CURRENCY_CARD_POTION;
    case CURRENCY_MAGICITEM_POTION: return MAX_CURRENCY_MAGICITEM_POTION;
    default: return -1;  // lucky mileage and the rest have no cap
    }
}

bool cPlayer::hasCurrency(int type, int64_t amount) const {
    // Cash has no case in getOwnCurrency, whose default of 0 would refuse any price above 0.
    if (type == CURRENCY_CASH) return true;
    return getOwnCurrency(type) >= amount;
}

// With a cap of 100 and 60 held, 40 more gives 100 and passes, while 41 gives 101 and is over. A
// player already above the cap is over even for an amount of 0.
bool cPlayer::overMaxCurrency(int type, int64_t amount) const {
    const int64_t cap = getMaxCurrency(type);
    if (cap == -1) return false;
    const int64_t held = getOwnCurrency(type);
    // held + amount > cap, without overflowing
    return SaturatingAdd(held, amount) > cap;
}

int cPlayer::GetLevel() const {
    const CRgnInfo* rgn = RgnInfo();
    if (!rgn) return 1;
    int level = rgn->GetExpToLevel(UI.exp);
    if (CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance()) {
        const int maxLevel = localize->GetFuncMaxLV();
        // A maximum of 0 or less means no limit; with a maximum of 50, a table level of 53 becomes
        // 50.
        if (maxLevel > 0 && level > maxLevel) level = maxLevel;
    }
    return level;
}

// Because no maximum is applied, passing from table level 50 to 51 counts as a level-up even where
// GetLevel stays at 50.
bool cPlayer::isLevelup(int oldExp, int newExp) const {
    const CRgnInfo* rgn = RgnInfo();
    if (!rgn) return false;
    return rgn->GetExpToLevel(newExp) > rgn->GetExpToLevel(oldExp);
}

void cPlayer::SetExp(int exp) {
    // Compared while UI.exp still holds the old value; the refresh below comes after the store, so
    // a level read during it is the new one.
    const bool levelUp = isLevelup(UI.exp, exp);
    UI.exp = exp;
    if (!levelUp) return;
    if (CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance()) localize->refreshFuncDatas();
}

int64_t cPlayer::GetLevelToExp() const {
    const CRgnInfo* rgn = RgnInfo();
    return rgn ? rgn->GetLevelToMaxExp(GetLevel()) : 0;
}

// GetLevel is capped, so at the maximum level this asks the table for the level one above it.
int64_t cPlayer::GetNextExp() const {
    const CRgnInfo* rgn = RgnInfo();
    return rgn ? rgn->GetLevelToMaxExp(GetLevel() + 1) : 0;
}

std::vector<int> cPlayer::getLevelRewardItems(int level) const {
    std::vector<int> items;
    const CRgnInfo* rgn = RgnInfo();
    stLevelTableInfo row;
    // Level 1 reads row 0. The tests run left to right, so the row is used only after its lookup
    // has succeeded.
    if (!rgn || level < 1 || !rgn->GetLevelTableInfo(level - 1, row)) return items;  // levels count from 1
    if (const std::vector<int>* list = rgn->GetLevelRewardTable(row.iRewardIndex)) items = *list;
    return items;
}

void cPlayer::updateSubscriptionInfo(const CSC_SUBSCRIPTION_INFO& info) {
    OWNED_SUBSCRIPTION_INFO& ticket = UI.SubScription_info;
    ticket.SubscriptionID = info.itemId;
    ticket.SubscriptionExpireTime = info.expireTime;
    ticket.SubscriptionNextRewardTime = info.nextRewardTime;
    // This value is static and shared by all players. Setting it to 100 first means that no
    // ticket, an expired one or one without a grow row leaves 100 in place.
    cCubeItem::DirectCostValue = 100;
    if (info.itemId <= 0 || ServerTimeNow() >= info.expireTime) return;
    cGlobal* global = Global();
    const TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    const _TICKET_GROW_DATA* grow = items ? items->get_ticket_grow(info.itemId, 0) : nullptr;
    if (!grow) return;
    cCubeItem::DirectCostValue = grow->directOpenCUBESaleRate;
}

int64_t cPlayer::getDiaTicketRemainTime() const {
    // The cast widens the hours before multiplying; a setting of 5 would add 18000 seconds to the
    // expiry.
    return SecondsUntil(
        SaturatingAdd(UI.SubScription_info.SubscriptionExpireTime, static_cast<int64_t>(SUBSCRIPTION_RESET_TIME) * 3600),
        ServerTimeNow());
}

int64_t cPlayer::getDiaTicketNextGetRemainTime() const {
    return SecondsUntil(
        SaturatingAdd(UI.SubScription_info.SubscriptionNextRewardTime, static_cast<int64_t>(SUBSCRIPTION_RESET_TIME) * 3600),
        ServerTimeNow());
}

void cPlayer::onReceiveEventStoreBuyCount(const std::vector<EVENT_STORE_BUY_COUNT>& list) {
    m_eventStoreBuyCounts.clear();
    for (const EVENT_STORE_BUY_COUNT& record : list) {
        const int64_t seq = record.eventStoreSeq;
        m_eventStoreBuyCounts.emplace(seq, record);
    }
}

void cPlayer::onReceiveEventStoreBuyCountUpdate(const EVENT_STORE_BUY_COUNT& record) {
    int64_t seq = record.eventStoreSeq;
    // Overwrites the stored record, unlike the full list, where the first of equal keys stays.
    m_eventStoreBuyCounts[seq] = record;
    // The scene gets the address of a local variable, so it must read the sequence during the
    // call.
    TellScene(VantorDataPlayerEventStoreBuyCountUpdate, &seq);
}

void cPlayer::onReceiveLimitItemBuyCount(const std::vector<stLIMIT_ITEM_BUY>& list) {
    m_itemBuyCounts.clear();
    for (const stLIMIT_ITEM_BUY& record : list) m_itemBuyCounts.emplace(static_cast<int64_t>(record.uID), record);
    TellScene(VantorDataPlayerItemBuyCount, nullptr);
}

// An entry with count 0 is treated like no entry; without the global object the mode test is
// skipped.
bool cPlayer::hasLimitItemBuyCount(int itemId) const {
    cGlobal* global = Global();
    if (global && global->isAppleConfirmMode()) return false;
    auto it = m_itemBuyCounts.find(itemId);
    return it != m_itemBuyCounts.end() && it->second.count > 0;
}

// A miss gives 0 and adds no entry to the map.
int cPlayer::getEventStoreBuyCount(int64_t eventStoreSeq) const {
    auto it = m_eventStoreBuyCounts.find(eventStoreSeq);
    return it == m_eventStoreBuyCounts.end() ? 0 : it->second.BuyCount;
}

int cPlayer::getEventStoreRewardCount(int64_t eventStoreSeq) const {
    auto it = m_eventStoreBuyCounts.find(eventStoreSeq);
    return it == m_eventStoreBuyCounts.end() ? 0 : it->second.RewardCount;
}
