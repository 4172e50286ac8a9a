// @file The skill engine: lifecycle, the shared helpers, the answers of the skill states and the turn moments.
#include "rules/CSkillActiveManager.h"

#include <cstring>

#include "net/CCommMsg.h"
#include "net/MsgClasses_Field.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/GamePacketRecords.h"
#include "text/SaturatingMath.h"

namespace {

// The cast folds both range checks into one comparison: -1 becomes 4294967295 and fails like 4
// does, so only 0 to 3 pass.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// The states whose answer the skill engine processes (SkillActiveProcessTurnState).
bool IsSkillTurnState(int state) {
    // This list and the switch in SkillActiveProcessTurnState must name the same states. A state
    // added only here ends in the switch's default and answers 0; a case added only there is never
    // reached.
    return state == TURN_STATE_SHADOW_WANT_MOVE || state == TURN_STATE_REMOTE_TAKE_OVER ||
           state == TURN_STATE_TRAVLE_MYLAND_MOVE || state == TURN_STATE_LINE_WANT_MOVE ||
           state == TURN_STATE_SPACIAL_RGN_MOVE;
}

/// Skill flag 109 (the deferred black hole) and the init types of the skill flags.
constexpr int kFlagInitTurnEnd = 1;
// Erased only from the record of the player passed to DotoGlobalSkillTurnVauleDec, so such a mark
// outlasts the turn changes reported for other players.
constexpr int kFlagInitOwnTurn = 2;
// Erased from each record DotoGlobalSkillTurnVauleDec walks, whichever player it is called for.
constexpr int kFlagInitAnyTurn = 3;

}  // namespace

CSkillActiveManager::CSkillActiveManager() {
    m_stMagnetSkill.Clear();
    m_iStunTrapRgn = -1;
    m_iStunTrapOwner = -1;
    m_iStunTrapState = 0;
    // The qualified name states what the language does here anyway: a virtual call in a
    // constructor runs this class's version, not an override of a derived class.
    CSkillActiveManager::Init();
}

CSkillActiveManager::~CSkillActiveManager() = default;

// The attached engine is left alone, so a new game on the same engine needs no second
// SetBoardProcess call.
void CSkillActiveManager::Init() {
    m_dequeCalledPlayers.clear();
    m_iBorrowedTurnOwner = -1;
    m_iEmergencyCallStep = 0;
    m_iEmergencyCallRgn = -1;
    m_iTravelPartnerStep = 0;
    m_iTravelPartner = -1;
    m_iRemoteMagnet = 0;
    m_iPassMoneyBoosterPercent = 0;
    m_iMagnetStep = 0;
    m_iMagnetRgn = -1;
    m_iMagnetOwner = -1;
    m_stMagnetSkill.Clear();
    m_dequeMagnetPlayers.clear();
    m_tTakeOverMoneyDef = -1;
    m_iStunTrapRgn = -1;
    m_iStunTrapOwner = -1;
    m_iStunTrapState = -1;
}

int CSkillActiveManager::GetMaxBoardBlockNum() { return m_pBoardProcess ? m_pBoardProcess->GetMaxValidBlockNum() : 0; }

// ---- Helpers ----

CRoomBase* CSkillActiveManager::Room() { return m_pBoardProcess ? m_pBoardProcess->EngineRoom() : nullptr; }

// Both lenders must agree: each owner has to be -1 or pnum. With no parade and
// m_iBorrowedTurnOwner at 2, player 2 passes and player 0 is refused.
bool CSkillActiveManager::IsFreeOfBorrowedTurns(int pnum) {
    if (!m_pBoardProcess) return false;
    const int parade = m_pBoardProcess->GetBorrowedTurnOwner();
    return (parade == -1 || parade == pnum) && (m_iBorrowedTurnOwner == -1 || m_iBorrowedTurnOwner == pnum);
}

// Stricter than IsFreeOfBorrowedTurns: the player whose turn is lent is refused too.
bool CSkillActiveManager::IsStrictlyFreeOfBorrowedTurns() {
    return m_pBoardProcess && m_pBoardProcess->GetBorrowedTurnOwner() == -1 && m_iBorrowedTurnOwner == -1;
}

bool CSkillActiveManager::IsTeamRoom() {
    CRoomBase* room = Room();
    return room && room->GetRoomInfo()->cTeamFlag == 1;
}

// IsTeamRoom comes first because it also proves that an engine exists before the play states are
// read. In a team room a player counts as being on his own team; in any other room the answer is
// false even for a equal to b.
bool CSkillActiveManager::IsSameTeam(int a, int b) {
    return IsTeamRoom() && IsPlayerNumber(a) && IsPlayerNumber(b) &&
           m_pBoardProcess->EnginePlayState(a)->Team == m_pBoardProcess->EnginePlayState(b)->Team;
}

// A user id of 0 or -1 marks a seat without a user. A bankrupt player fails even while his join
// and play states are still 1.
bool CSkillActiveManager::IsSeatedAndPlaying(int pnum) {
    if (!IsPlayerNumber(pnum)) return false;
    CRoomBase* room = Room();
    if (!room) return false;  // the blank records: user id -1
    const int64_t uid = room->GetUserInfo(pnum)->userUID;
    const PLAYSTATE* play = room->GetPlayState(pnum);
    return uid != 0 && uid != -1 && play->JoinState == 1 && play->PlayState == 1 && !play->bBankruptFlag;
}

bool CSkillActiveManager::IsOpponent(int pnum, int other) {
    return other != pnum && IsSeatedAndPlaying(other) && !IsSameTeam(pnum, other);
}

// Asks the engine for one successor at a time. With the order 0, 2, 3 and back to 0, a call for
// player 0 with count 3 yields 2 and 3, then stops on meeting 0 again. The starting player is
// never part of the list.
CSkillActiveManager::SeatList CSkillActiveManager::NextInTurnOrder(int pnum, int count) {
    SeatList players;
    if (!m_pBoardProcess || !IsPlayerNumber(pnum)) return players;
    int other = pnum;
    // The size limit protects the four-entry array whatever count is passed, and also ends the
    // walk when the order never leads back to pnum.
    for (int step = 0; step < count && players.size < 4; ++step) {
        other = m_pBoardProcess->EngineNextTurnPnum(other);
        if (other == pnum || !IsPlayerNumber(other)) break;
        players.seats[players.size++] = other;
    }
    return players;
}

// Without an engine HoldsNoSkill is false, so this answers false as well.
bool CSkillActiveManager::NoSkillAtAnySeat(int pnum) {
    for (int seat = 0; seat < 4; ++seat)
        if (!HoldsNoSkill(seat)) return false;
    return InTurnList(pnum);
}

bool CSkillActiveManager::EverySeatOnceInTurnList() {
    if (!m_pBoardProcess || !m_pBoardProcess->KeepsTurnOrder()) return false;
    int32_t list[4];  // the packed record's list may be misaligned
    std::memcpy(list, Room()->GetEtcRoomInfo()->iTurnListServerPnum, sizeof(list));
    // One bit per seat: the list 2, 0, 3, 1 gives 4 + 1 + 8 + 2 = 15 and passes. With four
    // entries, a duplicate or an invalid number leaves a bit unset: 0, 1, 1, 2 gives only 7.
    unsigned seats = 0;
    for (int entry : list)
        if (IsPlayerNumber(entry)) seats |= 1u << entry;
    return seats == 0xFu;
}

bool CSkillActiveManager::InTurnList(int pnum) {
    CRoomBase* room = Room();
    if (!room) return false;
    int32_t list[4];  // the packed record's list may be misaligned
    std::memcpy(list, room->GetEtcRoomInfo()->iTurnListServerPnum, sizeof(list));
    return list[0] == pnum || list[1] == pnum || list[2] == pnum || list[3] == pnum;
}

// The engine takes landmarkIndex as its fourth argument while this wrapper takes it last, so keep
// the order in mind when changing either call. Without an engine, neither out nor value is
// written.
bool CSkillActiveManager::Check(int pnum, int type, ACTIVE_SKILL_INFO& out, bool sendEffect, bool countUse,
                                int chanceOverride, int* value, int landmarkIndex) {
    if (!m_pBoardProcess) return false;
    return m_pBoardProcess->SkillActiveCheck(pnum, type, out, landmarkIndex, sendEffect, countUse, chanceOverride, value);
}

// Player and type swap places in the engine's call. Both are plain ints, so the compiler would not
// notice a mix-up.
int CSkillActiveManager::Held(int pnum, int type, ACTIVE_SKILL_INFO& out, int landmarkIndex) {
    return m_pBoardProcess ? m_pBoardProcess->GetApplySkill(type, pnum, out, landmarkIndex) : 0;
}

// Off-board numbers, including the -1 that PlayerPos gives for a missing record, become
// PosType_None, so callers can compare the result without a range check of their own. The block
// count itself is already out of range.
int CSkillActiveManager::PosType(int block) {
    if (!m_pBoardProcess || block < 0 || block >= GetMaxBoardBlockNum()) return PosType_None;
    return m_pBoardProcess->GetRgnInfo(block)->ePosType;
}

int CSkillActiveManager::PlayerPos(int pnum) {
    const CGamePlayInfo* info = GetPlayerInfo(pnum);
    return info ? static_cast<int>(info->m_iPos) : -1;
}

// The owner number counts only while bOwnerFlag is set; a matching number on an unflagged record
// is not ownership.
bool CSkillActiveManager::OwnedBy(const stSTRUCT_INFO* record, int pnum) {
    return record && record->bOwnerFlag && record->OwnerServPNum == pnum;
}

bool CSkillActiveManager::HasLandmark(const stSTRUCT_INFO* record) {
    return record && IsStructBuild(record, PROPERTY_KIND_LANDMARK);
}

// The player's money and the room's total grow by the same amount, each clamped at the 64-bit
// limits instead of overflowing. With announce false the total still changes, but no packet is
// sent here.
void CSkillActiveManager::GainMoney(int pnum, int64_t amount, bool announce) {
    CRoomBase* room = Room();
    if (!room || !IsPlayerNumber(pnum)) return;
    PLAYSTATE* play = m_pBoardProcess->EnginePlayState(pnum);
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, amount);
    stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
    extra->tWinTotGainMoney = SaturatingAdd(extra->tWinTotGainMoney, amount);
    if (announce) {
        // Copied to a local because the room record is packed: the field itself may be misaligned,
        // and its address is handed to the packet call.
        const int64_t total = extra->tWinTotGainMoney;
        m_pBoardProcess->SendPacketToAll(SC_CHANGE_WIN_TOT_GAIN_MONAY, &total, sizeof(total));
    }
}

bool CSkillActiveManager::SendChangeList(int pnum, const ACTIVE_SKILL_INFO& skill,
                                         const std::vector<stChangeStructInfo>& changes) {
    CRoomBase* room = Room();
    if (!room || changes.empty()) return false;
    CSC_CHANGE_STRUCT_INFO_LIST list;
    // The player and the skill are set before any change is added; if that fails, nothing is
    // broadcast.
    if (!list.Set(pnum, &skill)) return false;
    for (const stChangeStructInfo& change : changes) list.Add(&change);
    room->SendMsgToAll(list.m_Msg);
    return true;
}

// ---- The answers of the skill states ----

int CSkillActiveManager::SkillActiveProcessTurnState(int pnum, bool timedOut, int state) {
    // Every other state (asked at each state processing) is the turn engine's, with or without a room.
    if (!IsSkillTurnState(state) || !m_pBoardProcess || !Room()) return 0;
    CBoardProcessBase& engine = *m_pBoardProcess;
    switch (state) {
    case TURN_STATE_SHADOW_WANT_MOVE: {
        // The shadow state is read from the player whose turn it is, while the answer is processed
        // for pnum.
        CGamePlayInfo* current = GetPlayerInfo(engine.GetNowTurnPNum());
        if (!current) return 1;
        if (current->m_iShadowState == 0) {
            engine.DotoNextTurn();
            return 1;
        }
        // A zero answer means that no next state was entered. The turn is then ended here,
        // otherwise the game would stay in this state; the other cases follow the same pattern.
        if (!ProcessShadowInsulzaMove(pnum, timedOut)) engine.DotoNextTurn();
        return 1;
    }
    case TURN_STATE_REMOTE_TAKE_OVER:
        // This state and the special-region move handle the deadline here, because their process
        // methods take no timedOut argument; the other three pass it on.
        if (timedOut) {
            engine.SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
            engine.DotoNextTurn();
            return 1;
        }
        if (!ProcessTakeOverContract(pnum)) engine.DotoNextTurn();
        return 1;
    case TURN_STATE_TRAVLE_MYLAND_MOVE: {
        if (ProcessTravelMylandMoveChoice(pnum, timedOut)) return 1;
        CGamePlayInfo* info = GetPlayerInfo(pnum);
        if (!info) return 0;
        // Reached only when the choice did not take over. A player standing on one of these four
        // kinds of block loses his double count and extra throw, and this happens before
        // DotoNextTurn runs.
        const int kind = PosType(info->m_iPos);
        if (kind == PosType_DesertedIsland || kind == PosType_SpaceTravel || kind == PosType_Prison ||
            kind == PosType_TrainTravel) {
            info->m_iDoubleCount = 0;
            info->m_bThrowAgain = 0;
        }
        engine.DotoNextTurn();
        return 1;
    }
    case TURN_STATE_LINE_WANT_MOVE:
        if (!ProcessLineWantMove(pnum, timedOut)) engine.DotoNextTurn();
        return 1;
    case TURN_STATE_SPACIAL_RGN_MOVE:
        if (timedOut) {
            engine.SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
            engine.DotoNextTurn();
            return 1;
        }
        if (!ProcessSpaecialRgnMove(pnum)) engine.DotoNextTurn();
        return 1;
    default:
        return 0;
    }
}

// ---- Turn moments ----

int CSkillActiveManager::SkillActiveTurnStart(int pnum) {
    if (!GetPlayerInfo(pnum)) return 0;
    // The salary bonus never takes the turn over: its answer is dropped, and the line move alone
    // decides the result.
    CheckSalaryBonus(pnum);
    return DotoNoDiceLineWantMoveActive(pnum) ? 1 : 0;
}

int CSkillActiveManager::DotoNextTurn_MoveProcess_Before(int pnum) {
    if (!GetPlayerInfo(pnum)) return 0;
    // The first step that takes over ends the hook, so the steps after it are not tried in this
    // call.
    if (DotoTakeOverContractChoice(pnum)) return 1;
    if (ProcessBuildGoToStart(pnum)) return 1;
    return ProcessBuild3GoTower(pnum) ? 1 : 0;
}

int CSkillActiveManager::DotoNextTurn_MoveProcess_After(int pnum) {
    if (!GetPlayerInfo(pnum)) return 0;
    if (ProcessPowerfulMagnet(PlayerPos(pnum))) return 1;
    if (ProcessEmergencyCall()) return 1;
    if (DotoPostProcessCombine()) return 1;
    // The current player is asked from the engine here instead of reusing pnum. The pointer needs
    // no check, as GetPlayerInfo above already answered null without an engine.
    return ProcessNoDiceLineWantMoveActive(m_pBoardProcess->GetNowTurnPNum()) ? 1 : 0;
}

int CSkillActiveManager::DotoPostProcessCombine() {
    if (!m_pBoardProcess) return 0;
    const int current = m_pBoardProcess->GetNowTurnPNum();
    CGamePlayInfo* info = GetPlayerInfo(current);
    if (!info) return 0;
    // With the room's records every move below reads this record: when none is armed, only the line
    // move's clearing remains.
    if (m_pBoardProcess->ReadsRoomRecords() && NoCombinedMoveArmed(*info)) {
        info->m_iLineMoveState = 0;
        info->m_iLineMoveSkillType = 0;
        return 0;
    }
    // The order of this chain is the priority: evaluation stops at the first move that acts, and
    // those behind it are not even called in this pass.
    if (DotoSpaecialRgnMove(current) || ProcessBuildMoveSkill(current) || DotoShadowInsulzaMove(current) ||
        ProcessMyLandGoTower(current) || DotoLineWantMove(current) || Process3DoubleGoTower(current) ||
        Process3DoubleGoTravel(current) || ProcessHealingTravelSkill(current) || ProcessTravelPartner())
        return 1;
    return 0;
}

int CSkillActiveManager::DotoSkillInitVariable(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    m_iPassMoneyBoosterPercent = 0;
    stSKILL_FLAG_INFO flag;
    if (info->GetSkillFlag(SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, flag) && flag.cState == 1 &&
        flag.iTargetRgnNum >= 0) {
        // The flag is overwritten before the choice starts, so a later pass through this method
        // does not start the same black hole again.
        info->SetSkillFlag(2, SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, 0, -1, -1);
        if (DotoBuildLandMarkCreateBlackhole(pnum, flag.iTargetRgnNum)) return 1;
    }
    // Skipped when the black-hole choice took over above; the turn-end flags then stay until a
    // later call gets this far.
    info->EraseSkillFlagInInitType(kFlagInitTurnEnd);
    return 0;
}

int CSkillActiveManager::DotoGlobalSkillTurnVauleDec(int pnum, int) {
    if (!GetPlayerInfo(pnum)) return 0;
    SeatList players;
    // This shortcut avoids walking the engine's turn order. pnum is included even when the engine
    // does not count him as in the game, matching the other branch, which puts him in first.
    if (EverySeatOnceInTurnList()) {
        // The players after pnum in turn order are then every other seat in the game (each once; the
        // clearing below does not depend on their order).
        for (int seat = 0; seat < 4; ++seat)
            if (seat == pnum || m_pBoardProcess->IsInGame(seat)) players.seats[players.size++] = seat;
    } else {
        // pnum plus at most three followers fills the four seats exactly; asking for more
        // followers could write past the array.
        players.seats[players.size++] = pnum;
        for (int other : NextInTurnOrder(pnum, 3)) players.seats[players.size++] = other;  // at most three
    }
    for (int player : players) {
        CGamePlayInfo* info = GetPlayerInfo(player);
        if (!info) continue;
        // For pnum 1, player 1 loses both kinds of flag, while player 3 loses only the any-turn
        // kind and keeps his own-turn flags until he is passed as pnum.
        if (player == pnum) info->EraseSkillFlagInInitType(kFlagInitOwnTurn);
        info->EraseSkillFlagInInitType(kFlagInitAnyTurn);
        info->m_iSkillMoveState = 0;
        info->m_bLandMoveDouble = 0;
    }
    return 1;
}

int CSkillActiveManager::SkillActive3DoubleDice(int pnum) {
    if (!GetPlayerInfo(pnum)) return 0;
    if (LineWantMoveActive(pnum, SKILL_TYPE_3DOUBLE_LINE_WANT_MOVE)) return 1;
    if (Doto3DoubleGoTower(pnum)) return 1;
    return Doto3DoubleGoTravel(pnum) ? 1 : 0;
}

bool CSkillActiveManager::SendAirportTaxiSkill(int pnum) {
    if (!GetPlayerInfo(pnum)) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // Check runs with its defaults, so it is asked to show the effect and count the use before the
    // dice are thrown. The filled record is not passed on.
    if (!Check(pnum, SKILL_TYPE_AIRPORT_TAXI, skill)) return false;
    m_pBoardProcess->DotoThrowDice(false);
    return true;
}
