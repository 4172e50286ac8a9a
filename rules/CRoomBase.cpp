// @file The game room's records, lookups and game start.
#include "rules/CRoomBase.h"

#include <cstring>

#include "net/CCommMsg.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CRgnInfo.h"
#include "rules/GamePacketRecords.h"

namespace {
// The cast turns negative numbers such as -1 into huge ones, so one comparison covers both ends.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
}  // namespace

CRoomBase::CRoomBase(CBoardProcessBase& engine) : m_BoardProcess(engine) {
    // The records are zeroed before the loop below, which then sets the fields whose empty value
    // is -1; the other order would wipe those marks.
    std::memset(&m_stRoomInfo, 0, sizeof(m_stRoomInfo));
    std::memset(&m_stEtcRoomInfo, 0, sizeof(m_stEtcRoomInfo));
    std::memset(m_stUserInfo, 0, sizeof(m_stUserInfo));
    std::memset(m_stPlayState, 0, sizeof(m_stPlayState));
    std::memset(m_cTurnMark, 0, sizeof(m_cTurnMark));
    std::memset(m_cGameStartInfo, 0, sizeof(m_cGameStartInfo));
    m_MapEventManager.SetRoom(this);
    for (int seat = 0; seat < 4; ++seat) {
        m_GamePlayInfo[seat].SetRoom(seat);
        m_GamePlayInfo[seat].ResetGamePlayInfo();
        // Seat 0 and computer player slot 0 are both valid, so "none" has to be -1 in these
        // fields.
        m_iDecidedSlot[seat] = -1;
        m_stPlayState[seat].nAi_number = -1;
    }
}

CRoomBase::~CRoomBase() = default;


// The user id is checked first because a free seat's zeroed record would otherwise match user
// number 0.
int CRoomBase::GetPNum(int unum) {
    for (int seat = 0; seat < 4; ++seat) {
        const int64_t uid = m_stUserInfo[seat].userUID;
        if (uid != 0 && uid != -1 && m_stUserInfo[seat].iUserNum == unum) return seat;
    }
    return -1;
}

int CRoomBase::GetPNum(long long uid) {
    if (uid == 0 || uid == -1) return -1;
    for (int seat = 0; seat < 4; ++seat)
        if (m_stUserInfo[seat].userUID == uid) return seat;
    return -1;
}

bool CRoomBase::IsAdventureMap() { return m_stRoomInfo.mapKind == MapKind_Adventure; }
// The presence flag is needed because the hit points are also 0 while no boss exists.
bool CRoomBase::IsBossDie() { return m_bBossExist != 0 && m_tBossHP == 0; }
bool CRoomBase::LoadBossTopInfo() {
    // Without board tables there are no towers to set up; this counts as success and changes no
    // block.
    if (!m_pRgnInfo) return true;
    // Blocks without a boss tower do not count visits; each tower starts at its table's counter, unowned.
    for (int block = 0; block < MAX_STRUCT_INFO_NUM; ++block)
        if (stSTRUCT_INFO* record = m_BoardProcess.GetStructInfo(block)) record->topCount = -1;
    for (const auto& entry : m_pRgnInfo->GetBossAttMap()) {
        const BOSS_ATT& boss = entry.second;
        // One bad index stops the whole setup, with the towers handled before it already set.
        if (boss.index < 0 || boss.index >= MAX_STRUCT_INFO_NUM) {
            m_BoardProcess.globallog_error("pBossAtt->index >= MAX_BOARD_BLOCK_NUM : BossAtt , RgnInfo_s.dat Error");
            return false;
        }
        stSTRUCT_INFO* record = m_BoardProcess.GetStructInfo(boss.index);
        if (!record) continue;
        record->topCount = boss.iTopCount;
        record->bTopOwnerFlag = 0;
        record->iTopOwnerServPNum = -1;
    }
    return true;
}
void CRoomBase::_RealStartGame(bool& mapEventFirst) { mapEventFirst = false; }

void CRoomBase::SetThemeparkOpenNight(bool on) {
    m_stEtcRoomInfo.bThemeParkOpenNight = on ? 1 : 0;
    for (int block = 0; block < MAX_STRUCT_INFO_NUM; ++block) {
        stSTRUCT_INFO* record = m_BoardProcess.GetStructInfo(block);
        if (record && IsStructBuild(record, PROPERTY_KIND_LANDMARK)) record->bOpenNight = m_stEtcRoomInfo.bThemeParkOpenNight;
    }
}

// `m_iLastTurnPNum` still names the previous player until the last line, so it must be updated
// after both hooks. It starts at -1, so the first turn change has no previous player to process.
// Players with `cAutoPlay` 2 are skipped on both sides.
void CRoomBase::SetTurnChangedTime() {
    m_uTurnChangedTime = m_BoardProcess.GetNowTick();
    if (IsPlayerNumber(m_iLastTurnPNum) && m_stPlayState[m_iLastTurnPNum].cAutoPlay != 2)
        ProcessBadNetwork(m_stUserInfo[m_iLastTurnPNum].iUserNum);
    const int now = m_BoardProcess.GetNowTurnPNum();
    if (IsPlayerNumber(now) && m_stPlayState[now].cAutoPlay != 2) CheckBadNetworkTime(m_stUserInfo[now].iUserNum);
    m_iLastTurnPNum = now;
}

void CRoomBase::ClearTurnMarks() { std::memset(m_cTurnMark, 0, sizeof(m_cTurnMark)); }

void CRoomBase::SendPacketBodyToAll(int id, const void* body, int length) {
    CCommMsg msg;
    // A negative length is sent as an empty body, and nothing goes out if the message cannot be
    // built.
    if (msg.SetMessage(id, body, length > 0 ? length : 0)) SendMsgToAll(msg);
}

void CRoomBase::RealStartGame() {
    // 1. Playing, and the prepared game-information block to everybody.
    m_stRoomInfo.State = 1;
    // The block is the room block the host kept when it prepared the start (all zero until then).
    CCommMsg msg;
    if (msg.SetMessage(SC_STARTINFO, m_cGameStartInfo, GAME_START_INFO_SIZE)) SendMsgToAll(msg);

    // The number of players of this game: the seats in play.
    m_iPlayerCount = 0;
    // A seat counts only with a valid user id and both states equal to 1. The count must be ready
    // before InitRankGkNum below uses it.
    for (int seat = 0; seat < 4; ++seat) {
        const int64_t uid = m_stUserInfo[seat].userUID;
        if (uid != 0 && uid != -1 && m_stPlayState[seat].JoinState == 1 && m_stPlayState[seat].PlayState == 1)
            ++m_iPlayerCount;
    }

    // 2-3. The engine's game.
    m_BoardProcess.StartGame();
    // The map kind is range-checked first; four players on map kind 5 pass 3 and 10.
    if (m_stRoomInfo.mapKind >= 0 && m_stRoomInfo.mapKind < MapKind_Max)
        m_BoardProcess.InitRankGkNum(m_iPlayerCount - 1, m_stRoomInfo.mapKind * 2);

    // 4. Game fields of the room.
    for (int slot = 0; slot < 4; ++slot) m_iDecidedSlot[slot] = -1;
    m_stEtcRoomInfo.tWinTotGainMoney = 0;
    for (int64_t& total : m_tWithDrawTotal) total = 0;
    m_stEtcRoomInfo.bThemeParkOpenNight = 0;
    m_stEtcRoomInfo.iParadeCarPos = 0;
    m_stEtcRoomInfo.bParadeCar = 0;
    m_bTimeWarningSent = 0;
    m_iBossKillerPNum = -1;

    // 5. The board.
    m_BoardProcess.SetMapRgnInfo(m_pRgnInfo ? m_pRgnInfo->GetMapRgnInfo(m_stRoomInfo.seedType, m_stRoomInfo.mapKind)
                                            : nullptr);

    // 6. The first state.
    bool mapEventFirst = false;
    // A derived room can set the flag to open with the map event; the base hook leaves it false,
    // which leads to character selection.
    _RealStartGame(mapEventFirst);
    if (mapEventFirst) {
        m_BoardProcess.SetTurnState(TURN_STATE_MAP_EVENT_EFFECT, m_BoardProcess.GetNowTurnPNum(), true, false, 0);
    } else {
        // This path also processes the new state at once, whereas the map-event path only enters
        // its state.
        m_BoardProcess.SetTurnState(TURN_STATE_CHARACTER_SELECT, 0, false, false, 0);
        m_BoardProcess.ProcessTurnState(false);
    }
}
