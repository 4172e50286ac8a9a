// @file The map-event manager: pick-ups, the event message and the two event states.
#include "rules/CMapEventManager.h"

#include <cstring>

#include "net/CCommMsg.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/GamePacketBodies.h"

namespace {

// Lets players collect the rewards lying on board blocks and steers the turn while a pick-up is
// shown. Once SetEvent has switched the manager on, GetRgnGold moves a block's entry into the
// player's running totals, broadcasts them and, for a landing, starts the get-gold turn state.
// ProcessTurnState ends that state later, and the block remembered in between decides whether a
// build offer or the move state follows. SendMapEventInfo reports the entries still uncollected.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

// A static map, so the getters can return a reference that stays valid even for a seat outside
// 0..3.
const std::map<int, int32_t>& EmptyList() {
    static const std::map<int, int32_t> empty;
    return empty;
}

}  // namespace

void CMapEventManager::Init() {
    m_bActive = false;
    std::memset(&m_stEvent, 0, sizeof(m_stEvent));
    m_mapEntry.clear();
    m_iRememberedBlock = -1;
    for (int pnum = 0; pnum < 4; ++pnum) {
        m_mapItems[pnum].clear();
        m_mapCurrencies[pnum].clear();
    }
}

void CMapEventManager::SetEvent(const MAP_EVENT_INFO& info) {
    m_stEvent = info;
    m_bActive = true;
}

const std::map<int, int32_t>& CMapEventManager::GetItems(int pnum) const {
    return IsPlayerNumber(pnum) ? m_mapItems[pnum] : EmptyList();
}

const std::map<int, int32_t>& CMapEventManager::GetCurrencies(int pnum) const {
    return IsPlayerNumber(pnum) ? m_mapCurrencies[pnum] : EmptyList();
}

template <class Packet>
void CMapEventManager::FillRewards(int pnum, Packet& packet) const {
    if (!IsPlayerNumber(pnum)) return;
    // The maps run in ascending key order, so the lowest ids are sent, not the latest pick-ups.
    // With a limit of two, items 7, 3 and 9 yield 3 and 7.
    int i = 0;
    for (const auto& currency : m_mapCurrencies[pnum]) {
        if (i >= MAX_MAPEVENT_REWARD) break;
        packet.stCurrency_reward[i].iCurrencyType = currency.first;
        packet.stCurrency_reward[i++].iCurrencyValue = currency.second;
    }
    i = 0;
    for (const auto& item : m_mapItems[pnum]) {
        if (i >= MAX_MAPEVENT_REWARD) break;
        packet.stStock_reward[i].nItemStockID = item.first;
        packet.stStock_reward[i++].nItemnCount = item.second;
    }
}

int CMapEventManager::GetRgnGold(int pnum, int block, bool landed) {
    if (!m_pRoom || !m_bActive || !IsPlayerNumber(pnum)) return 0;
    auto found = m_mapEntry.find(block);
    if (found == m_mapEntry.end()) return 0;
    const stMAP_EVENT_ENTRY entry = found->second;
    // A nonzero item id wins and any currency in the entry is ignored. Totals start at 0 and add
    // up: 5 and then 2 of one item give 7.
    if (entry.iItemId != 0)
        m_mapItems[pnum][entry.iItemId] += entry.iItemCount;
    else
        m_mapCurrencies[pnum][entry.iCurrencyKind] += entry.iCurrencyValue;
    // Each entry pays once; the next player to reach this block gets 0 from the search above.
    m_mapEntry.erase(found);

    CBoardProcessBase& engine = m_pRoom->GetBoardProcess();
    SScGetEventGold packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.iRgnNum = block;
    FillRewards(pnum, packet);
    engine.SendPacketToAll(SC_GET_EVENT_ITEM, &packet, sizeof(packet));
    // Without a landing the reward is still collected and announced, but the turn state stays as
    // it is.
    if (!landed) return 0;
    const CGamePlayInfo* info = m_pRoom->GetGamePlayInfo(pnum);
    // A block is remembered only when it differs from the player's position; -1 later selects the
    // move state.
    m_iRememberedBlock = info && info->m_iPos == block ? -1 : block;
    engine.SetTurnState(TURN_STATE_MAP_EVENT_GETGOLD_EFFECT, engine.GetNowTurnPNum(), false, false, 0);
    return 1;
}

void CMapEventManager::SendMapEventInfo(int pnum, bool toAll) {
    if (!m_pRoom || !m_bActive) return;
    SScMapEventInfo packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.iSerialNum = m_stEvent.nEventId;
    for (const auto& entry : m_mapEntry) {
        // Such an entry has no slot in the packet, yet it stays in the map and can be collected.
        if (entry.first < 0 || entry.first >= MAX_MAPEVENT_BLOCK) continue;
        sMapEventInfo& slot = packet.stMapEvent[entry.first];
        slot.stCurrency_reward.iCurrencyType = entry.second.iCurrencyKind;
        slot.stCurrency_reward.iCurrencyValue = entry.second.iCurrencyValue;
        slot.stStock_reward.nItemStockID = entry.second.iItemId;
        slot.stStock_reward.nItemnCount = entry.second.iItemCount;
    }
    FillRewards(pnum, packet);
    if (toAll) {
        m_pRoom->GetBoardProcess().SendPacketToAll(SC_MAPEVENT_INFO, &packet, sizeof(packet));
        return;
    }
    if (!IsPlayerNumber(pnum)) return;
    CCommMsg msg;
    void* where = nullptr;
    if (msg.SetHeader(SC_MAPEVENT_INFO, sizeof(packet)) && msg.PushData(&where, &packet, sizeof(packet)))
        m_pRoom->SendMsgTo(pnum, msg.GetData(), msg.GetTotalSize());
}

int CMapEventManager::ProcessTurnState(int pnum, bool, int state) {
    if (!m_pRoom) return 0;
    CBoardProcessBase& engine = m_pRoom->GetBoardProcess();
    if (state == TURN_STATE_MAP_EVENT_EFFECT) {
        engine.SetTurnState(TURN_STATE_CHARACTER_SELECT, pnum, false, false, 0);
        engine.ProcessTurnState(false);
        return 1;
    }
    if (state == TURN_STATE_MAP_EVENT_GETGOLD_EFFECT) {
        const int block = m_iRememberedBlock;
        // Cleared before the engine calls below, so one pick-up's block cannot carry over into the
        // next.
        m_iRememberedBlock = -1;
        if (block >= 0) {
            engine.SetBuildOfferKind(3);
            // A result of 0 from the build question passes the turn on at once.
            if (engine.DotoAskStructBuild(block, pnum) == 0) engine.DotoNextTurn();
        } else {
            engine.SetTurnState(TURN_STATE_MOVE_PLAYER, pnum, false, true, 0);
        }
        return 1;
    }
    return 0;
}
