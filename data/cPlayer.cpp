// @file One player as the server describes it.
#include "data/cPlayer.h"

#include <cstring>

cPlayer::cPlayer() { Clear(); }

cPlayer::~cPlayer() = default;

void cPlayer::Clear() {
    std::memset(&UI, 0, sizeof(UI));
    std::memset(&Ps, 0, sizeof(Ps));
    std::memset(&m_stfamilyInfo, 0, sizeof(m_stfamilyInfo));
    m_iSvrPNum = 0;
    m_iPNum = 0;
    m_eventStoreBuyCounts.clear();
    m_itemBuyCounts.clear();
    m_balances.clear();
    m_caps.clear();
    m_diaTicketItemUid = 0;
}

void cPlayer::SetNewPlayer(const USERINFO* userInfo, const PLAYSTATE* playState, const stFAMILY_ROOM_INFO* clanInfo,
                           int serverSeat, int clientSeat) {
    Clear();
    m_iSvrPNum = serverSeat;
    m_iPNum = clientSeat;
    if (userInfo) UI = *userInfo;
    if (playState) Ps = *playState;
    if (clanInfo) m_stfamilyInfo = *clanInfo;
}

void cPlayer::onReceiveEventStoreBuyCount(const std::vector<EVENT_STORE_BUY_COUNT>& list) {
    m_eventStoreBuyCounts.clear();
    for (const EVENT_STORE_BUY_COUNT& record : list) m_eventStoreBuyCounts.emplace(record.eventStoreSeq, record);
}

void cPlayer::onReceiveEventStoreBuyCountUpdate(const EVENT_STORE_BUY_COUNT& record) {
    m_eventStoreBuyCounts[record.eventStoreSeq] = record;
}

void cPlayer::onReceiveLimitItemBuyCount(const std::vector<stLIMIT_ITEM_BUY>& list) {
    m_itemBuyCounts.clear();
    for (const stLIMIT_ITEM_BUY& record : list) m_itemBuyCounts.emplace(static_cast<int64_t>(record.uID), record);
}

int cPlayer::getEventStoreBuyCount(int64_t eventStoreSeq) const {
    auto it = m_eventStoreBuyCounts.find(eventStoreSeq);
    return it == m_eventStoreBuyCounts.end() ? 0 : it->second.BuyCount;
}

int64_t cPlayer::getOwnCurrency(int type) const {
    auto it = m_balances.find(type);
    return it == m_balances.end() ? 0 : it->second;
}

bool cPlayer::overMaxCurrency(int type, int64_t amount) const {
    auto it = m_caps.find(type);
    if (it == m_caps.end() || it->second == -1) return false;
    int64_t total = 0;
    if (__builtin_add_overflow(getOwnCurrency(type), amount, &total)) return amount > 0;
    return total > it->second;
}
