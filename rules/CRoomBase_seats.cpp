// @file The game room's seats: ready states and teams before the game, computer players, game-over tests, reset and clear.
#include <cstring>

#include "net/CCommMsg.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "text/RandomValue.h"

namespace {

// Runs a room from waiting to reset over parallel arrays in which user record, play state,
// reservation and game info share one seat index. Waiting-room requests pass a common check,
// change a ready state or team, are broadcast, and end in the ready check that arms the master's
// start timer. A computer player is seated as ready and, in a team room, sent through the same
// team step. Reset keeps who sits where, while clear runs the reset first and then empties the
// seats.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
// Both 0 and -1 mark a seat without a user.
bool HoldsUser(const USERINFO& user) { return user.userUID != 0 && user.userUID != -1; }

/// Ready time-outs the room arms (the host decides their unit and countdown).
constexpr int64_t kReadyTimeOutWasReady = 15;
constexpr int64_t kReadyTimeOutNotReady = 45;
constexpr int64_t kMasterStartTimeOut = 15;

}  // namespace

// ---- Before the game ----

int CRoomBase::CheckWaitingRequest(int sender, const void* req, int32_t unum) {
    // The handlers pass user number 0 along with a null request, so this test has to come before
    // the number is looked up.
    if (!req) return -1;
    if (m_stRoomInfo.State != 0) return -1;
    const int pnum = GetPNum(static_cast<int>(unum));
    // The user number in the request must lead back to the seat that sent it, so a player can act
    // only for their own seat.
    if (!IsPlayerNumber(pnum) || pnum != sender) return -1;
    return pnum;
}

// Returns 1 when the state is accepted and 0 for a bad seat or a state outside 0 to 2. State 2 is
// the one the ready check counts as ready.
int CRoomBase::SetReadyState(int pnum, int state, int) {
    if (!IsPlayerNumber(pnum) || state < 0 || state > 2) return 0;
    PLAYSTATE& play = m_stPlayState[pnum];
    if (state == 0) {
        play.cReadyState = 0;
    } else if (state == 2) {
        play.dwTimeOut = 0;
        play.cReadyState = 2;
    } else {
        const bool master = HoldsUser(m_stUserInfo[pnum]) && m_stUserInfo[pnum].iUserNum == m_stRoomInfo.UNum;
        if (master) {
            play.dwTimeOut = 0;
        } else if (m_stRoomInfo.Secret == 0) {
            // The timer depends on the state being left, so cReadyState may be overwritten only
            // after this choice. Going from 2 back to 1 arms 15, while going from 0 to 1 arms 45.
            if (play.cReadyState == 2)
                play.dwTimeOut = kReadyTimeOutWasReady;
            else if (play.cReadyState <= 1 || play.cReadyState == 3)
                play.dwTimeOut = kReadyTimeOutNotReady;
        }
        play.cReadyState = 1;
    }
    return 1;
}

// Sends the state as stored, so SetReadyState has to run first.
void CRoomBase::SendReadyState(int pnum, int result) {
    if (!IsPlayerNumber(pnum)) return;
    SScReadyState answer;
    answer.iSvrPNum = pnum;
    answer.cReadyState = m_stPlayState[pnum].cReadyState;
    answer.iResult = result;
    CheckClearInstanceItem(m_stUserInfo[pnum].iUserNum, answer);
    m_BoardProcess.SendPacketToAll(SC_READY, &answer, sizeof(answer));
}

void CRoomBase::RecvReady(int sender, const SCsReadyState* req) {
    const int pnum = CheckWaitingRequest(sender, req, req ? req->iUserNum : 0);
    if (pnum < 0 || m_stRoomInfo.Secret == 0) return;
    const int result = SetReadyState(pnum, req->cReadyState, 1);
    if (!result) return;
    SendReadyState(pnum, result);
    ProcessAllReadyCheck();
}

void CRoomBase::RecvSelectTeam(int sender, const SCsSelectTeam* req) {
    const int pnum = CheckWaitingRequest(sender, req, req ? req->iUserNum : 0);
    if (pnum < 0 || req->cSelectTeamNo > 2) return;
    PLAYSTATE& play = m_stPlayState[pnum];
    // A player who is ready is locked to their team and must leave state 2 before switching.
    if (req->cSelectTeamNo == play.Team || play.cReadyState == 2) return;
    play.Team = req->cSelectTeamNo;
    // This may replace the choice just stored: a room without teams sets it back to 0, and in a
    // team room choosing 0 means being put in the smaller team.
    ProcessSingleTeam();
}

// Switches the room between free-for-all (0) and teams (1). Asking for the mode already set does
// nothing, so ready states are not reset needlessly.
void CRoomBase::RecvChangeSingleTeam(int sender, const SCsChangeSingleTeam* req) {
    const int pnum = CheckWaitingRequest(sender, req, req ? req->iUserNum : 0);
    if (pnum < 0 || m_stRoomInfo.Secret == 0) return;
    if (req->cTeam > 1 || req->cTeam == m_stRoomInfo.cTeamFlag) return;
    m_stRoomInfo.cTeamFlag = static_cast<int8_t>(req->cTeam);
    if (req->cTeam == 1) m_stRoomInfo.MaxUserNum = 4;
    // Seats 0 and 1 start in team 1, seats 2 and 3 in team 2. Empty seats get a team here too,
    // which ProcessSingleTeam takes away again before broadcasting.
    for (int seat = 0; seat < 4; ++seat) m_stPlayState[seat].Team = req->cTeam == 1 ? (seat < 2 ? 1 : 2) : 0;
    ProcessSingleTeam();
    for (int seat = 0; seat < 4; ++seat) {
        if (!HoldsUser(m_stUserInfo[seat])) continue;
        // Everyone seated drops back to state 1, because readiness given under the old mode no
        // longer counts. For the master this also stops a start timer that the team step may have
        // armed.
        SetReadyState(seat, 1, 0);
        SendReadyState(seat, 1);
    }
    ProcessAllReadyCheck();
}

void CRoomBase::ProcessSingleTeam() {
    // Free-for-all rooms have no teams; in a team room a seated player without a team joins the smaller
    // one (team 1 on a tie); an empty seat has no team. Single-team rooms keep what the host set.
    if (m_stRoomInfo.cTeamFlag == 0) {
        for (int seat = 0; seat < 4; ++seat) m_stPlayState[seat].Team = 0;
    } else if (m_stRoomInfo.cTeamFlag == 1) {
        // Existing teams are all counted before anyone is assigned, so a low seat is not placed on
        // incomplete counts. With teams 1, 0, 2, 0 the counts are 1 and 1; seat 1 joins team 1 on
        // the tie, then seat 3 joins team 2, giving two each.
        int count[3] = {0, 0, 0};
        for (int seat = 0; seat < 4; ++seat) {
            if (!HoldsUser(m_stUserInfo[seat])) {
                m_stPlayState[seat].Team = 0;
            } else if (m_stPlayState[seat].Team == 1 || m_stPlayState[seat].Team == 2) {
                ++count[m_stPlayState[seat].Team];
            } else {
                // A team number above 2 is treated as no team, which also keeps it from indexing
                // past count.
                m_stPlayState[seat].Team = 0;
            }
        }
        for (int seat = 0; seat < 4; ++seat) {
            if (!HoldsUser(m_stUserInfo[seat]) || m_stPlayState[seat].Team != 0) continue;
            const int team = count[2] < count[1] ? 2 : 1;
            m_stPlayState[seat].Team = static_cast<uint8_t>(team);
            ++count[team];
        }
    }
    // The list goes out on every call, even if no team changed, and the ready check follows
    // because team sizes affect whether the game may start.
    SScSelectTeam list;
    std::memset(&list, 0, sizeof(list));
    list.cTeamFlag = m_stRoomInfo.cTeamFlag;
    for (int seat = 0; seat < 4; ++seat) {
        list.iTeam[seat] = m_stPlayState[seat].Team;
        list.iTeamColor[seat] = m_stPlayState[seat].cTeamColor;
    }
    m_BoardProcess.SendPacketToAll(SC_SELECT_TEAM, &list, sizeof(list));
    ProcessAllReadyCheck();
}

// Arms the master's start timer when every other seated player is ready, the teams are even and
// the room is full. It is repeated after each change, and a player who is not ready or uneven
// teams set the timer back to 0.
void CRoomBase::ProcessAllReadyCheck() {
    if (m_stRoomInfo.Secret == 1 || m_stRoomInfo.State == 1 || m_stRoomInfo.NowUserNum == 0) return;
    int master = -1;
    for (int seat = 0; seat < 4; ++seat)
        if (HoldsUser(m_stUserInfo[seat]) && m_stUserInfo[seat].iUserNum == m_stRoomInfo.UNum) master = seat;
    auto clearMaster = [&]() {
        if (master >= 0) m_stPlayState[master].dwTimeOut = 0;
    };

    int counted = 0;
    int team1 = 0;
    int team2 = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (!HoldsUser(m_stUserInfo[seat])) continue;
        // The master is exempt from being ready, since starting the game is their part.
        if (m_stPlayState[seat].cReadyState != 2 && seat != master) {
            clearMaster();
            return;
        }
        ++counted;
        if (m_stPlayState[seat].Team == 1) ++team1;
        if (m_stPlayState[seat].Team == 2) ++team2;
    }
    if (counted < 2) return;
    if (master < 0) {
        m_BoardProcess.globallog_fatal("Room Master is NULL");
        return;
    }
    // With four seats, only two against two passes: one against one fails on team1 <= 1, two
    // against one on the unequal counts.
    if (m_stRoomInfo.cTeamFlag == 1 && (team1 != team2 || team1 <= 1)) {
        clearMaster();
        return;
    }
    // Below MaxUserNum the timer is left as it was. In a room for three without teams, the third
    // ready player arms it.
    if (counted >= m_stRoomInfo.MaxUserNum) m_stPlayState[master].dwTimeOut = kMasterStartTimeOut;
}

// ---- Computer players ----

bool CRoomBase::OnAIUserEnterRoom(USERINFO* user, int slot) {
    if (!user) return false;
    // Only uid 0 counts as free here; a seat holding -1 is passed over.
    int seat = 0;
    while (seat < 4 && m_stUserInfo[seat].userUID != 0) ++seat;
    if (seat >= 4) return false;

    ++m_stRoomInfo.NowUserNum;
    m_stRoomInfo.stRoomPlayerInfo[seat].bExist = 1;
    m_stRoomInfo.stRoomPlayerInfo[seat].tUserMoney = 0;
    m_stRoomInfo.stRoomPlayerInfo[seat].cGender = 0;
    m_stUserInfo[seat] = *user;
    // Whatever the seat's last occupant left is wiped before the new player's values are set
    // further down.
    std::memset(&m_stPlayState[seat], 0, sizeof(m_stPlayState[seat]));
    std::memset(m_cTurnMark[seat], 0, sizeof(m_cTurnMark[seat]));
    std::memset(&m_stSeatReserve[seat], 0, sizeof(m_stSeatReserve[seat]));
    m_GamePlayInfo[seat].ResetGamePlayInfo();

    SScUserEnterRoom entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.iSvrPNum = seat;
    entry.iRoomNum = m_stRoomInfo.RoomNum;
    entry.stUserInfo = *user;
    CCommMsg msg;
    void* where = nullptr;
    // The entry message goes to the other seats only, and is dropped if the header or data cannot
    // be packed.
    if (msg.SetHeader(SC_USERENTERROOM, static_cast<int>(sizeof(entry))) &&
        msg.PushData(&where, &entry, static_cast<int>(sizeof(entry))))
        SendMsgExept(seat, msg.GetData(), msg.GetTotalSize());

    PLAYSTATE& play = m_stPlayState[seat];
    // Being ready must be set before the team step below, whose ready check would otherwise stop
    // at this seat.
    play.cReadyState = 2;
    play.bAIPlayer = 1;
    play.nAi_number = slot;
    play.dwTimeOut = 0;
    if (m_stRoomInfo.cTeamFlag == 1) {
        int inTeam1 = 0;
        for (int other = 0; other < 4; ++other)
            if (other != seat && HoldsUser(m_stUserInfo[other]) && m_stPlayState[other].Team == 1) ++inTeam1;
        // Team 1 fills up to two members first. ProcessSingleTeam keeps this valid choice and
        // broadcasts it.
        play.Team = inTeam1 >= 2 ? 2 : 1;
        ProcessSingleTeam();
    }
    return user->iUserNum != 0;
}

int CRoomBase::GetAIChangeAutoTurn(int a, int b) { return GetRandomValue(a, b); }

bool CRoomBase::UserReservedCheck() {
    for (int seat = 0; seat < 4; ++seat)
        if (m_stSeatReserve[seat].cReserved == 1) return true;
    return false;
}

// ---- Game state ----

bool CRoomBase::CheckGameOver() {
    if (m_stRoomInfo.State != 1) return false;
    int total = 0;
    int byTeam[3] = {0, 0, 0};
    for (int seat = 0; seat < 4; ++seat) {
        const PLAYSTATE& play = m_stPlayState[seat];
        if (m_stUserInfo[seat].userUID <= 0 || play.JoinState != 1 || play.PlayState != 1) continue;
        ++total;
        if (play.Team <= 2) ++byTeam[play.Team];
    }
    if (total < 2) return true;
    return byTeam[1] == total || byTeam[2] == total;
}

// Counts any non-zero JoinState and PlayState, whereas CheckGameOver wants exactly 1, so the two
// totals can differ.
int CRoomBase::GetTotLivePlayer() {
    int live = 0;
    for (int seat = 0; seat < 4; ++seat)
        if (HoldsUser(m_stUserInfo[seat]) && m_stPlayState[seat].JoinState != 0 && m_stPlayState[seat].PlayState != 0)
            ++live;
    return live;
}

// A finish type is refused only when a guide row exists and holds 0 for it. Without the table or
// the row, and for types other than 1 to 3, the answer is true.
bool CRoomBase::CheckChannelGuidInfoWinType(int finishType) {
    if (!m_pRgnInfo) return true;
    const stChannelGuideInfo* guide = m_pRgnInfo->GetChannelGuideInfo(m_stRoomInfo.seedType, m_stRoomInfo.mapKind);
    if (!guide) return true;
    if (finishType == 1 && guide->iFinishKind1 == 0) return false;
    if (finishType == 2 && guide->iFinishKind2 == 0) return false;
    if (finishType == 3 && guide->iFinishKind3 == 0) return false;
    return true;
}

// True when an opponent still in the game stands on the same position at a different level, higher
// or lower. Team mates are skipped in a team game.
bool CRoomBase::IsCatchLevelup(int pnum) {
    CGamePlayInfo* mine = GetGamePlayInfo(pnum);
    if (!mine) {
        m_BoardProcess.globallog_error("  pPlayer == NULL : 절대 있을수 없음..");
        return false;
    }
    const bool teams = m_stRoomInfo.cTeamFlag == 1;
    for (int other = 0; other < 4; ++other) {
        if (other == pnum || !m_BoardProcess.IsInGame(other)) continue;
        if (teams && m_stPlayState[other].Team == m_stPlayState[pnum].Team) continue;
        const CGamePlayInfo& theirs = m_GamePlayInfo[other];
        if (theirs.m_iPos == mine->m_iPos && theirs.m_iLevel != mine->m_iLevel) return true;
    }
    return false;
}

// ---- Reset and clear ----

void CRoomBase::ResetGame() {
    m_stRoomInfo.State = 0;
    m_MapEventManager.Init();
    m_iPlayerCount = 0;
    // The turn list stays: it is the host's seating order, refilled at every start.
    m_stEtcRoomInfo.tWinTotGainMoney = 0;
    m_tMiniGameTotWinMoney = 0;
    m_tMiniGameTotLoseMoney = 0;
    m_iArcadeMostWinValue = 0;
    m_stEtcRoomInfo.bThemeParkOpenNight = 0;
    m_stEtcRoomInfo.iParadeCarPos = 0;
    m_stEtcRoomInfo.bParadeCar = 0;
    for (int seat = 0; seat < 4; ++seat) {
        // Everything but the seat and the player's identity (seated, team, ready, computer slot).
        const PLAYSTATE kept = m_stPlayState[seat];
        std::memset(&m_stPlayState[seat], 0, sizeof(m_stPlayState[seat]));
        m_stPlayState[seat].JoinState = kept.JoinState;
        m_stPlayState[seat].Team = kept.Team;
        m_stPlayState[seat].cReadyState = kept.cReadyState;
        m_stPlayState[seat].cTeamColor = kept.cTeamColor;
        m_stPlayState[seat].bAIPlayer = kept.bAIPlayer;
        m_stPlayState[seat].nAi_number = kept.nAi_number;
        m_GamePlayInfo[seat].SetRoom(seat);
        m_GamePlayInfo[seat].ResetGamePlayInfo();
        m_iDecidedSlot[seat] = -1;
        // The computer players keep their parameters; the last game's blunder turn means nothing in this one.
        m_AIPlayer[seat].ForgetLastBlunder();
    }
    ClearTurnMarks();
    // Uses -1 because 0 is a real seat number; the boss killer below follows the same rule.
    m_iLastTurnPNum = -1;
    m_uTurnChangedTime = 0;
    m_bTimeWarningSent = 0;
    m_bBossExist = 0;
    m_tBossHP = 0;
    m_iBossMaxHP = 0;
    m_iBossHealCount = 0;
    m_iBossLevel = 0;
    m_iBossDicePercent = 0;
    m_iBossKillerPNum = -1;
    m_bReadyAction = 0;
    m_AIReadyAction.Action_clear();
    m_UserReadyAction.Action_clear();
    m_mapAIReadyAction.clear();
    m_mapUserReadyAction.clear();
    for (int32_t& block : m_iFestivalScriptRgn) block = -1;
    for (int64_t& total : m_tWithDrawTotal) total = 0;
    // Drops the stored bankruptcy values, so history records have to be made before the reset or
    // those fields come out as zero.
    m_mapResultHistory.clear();
    m_BoardProcess.ResetBoardProcess(false);
}

// ResetGame comes first because it puts back team, ready state and computer slot, which the
// memsets here then erase. Room settings such as cTeamFlag and MaxUserNum are not touched.
void CRoomBase::Clear() {
    ResetGame();
    std::memset(m_stUserInfo, 0, sizeof(m_stUserInfo));
    std::memset(m_stPlayState, 0, sizeof(m_stPlayState));
    std::memset(m_stSeatReserve, 0, sizeof(m_stSeatReserve));
    std::memset(m_stRoomInfo.stRoomPlayerInfo, 0, sizeof(m_stRoomInfo.stRoomPlayerInfo));
    m_stRoomInfo.NowUserNum = 0;
    for (int seat = 0; seat < 4; ++seat) {
        // Has to follow the memset, which leaves 0, a value that could be taken for a computer
        // slot.
        m_stPlayState[seat].nAi_number = -1;
        m_AIPlayer[seat].Clear();
    }
}
