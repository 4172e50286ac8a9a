// @file Movement and travel skills: line, shadow, special-region and land moves, moves after a third double or
// a build, healing travel and travel partner, emergency call, magnets, stopping short and the guidebook.
#include <algorithm>
#include <cstring>

#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "text/SaturatingMath.h"

namespace {

// Runs the skills that move players outside the normal throw of the dice, and the skills that
// react to a walk. Most moves take three calls: one arms the move with a state or flag, one sets a
// turn state and asks the player, and one validates the answer and moves him. The hooks for move
// start, change, walk, forced move and end trigger the reactions on the way. Travel partner,
// emergency call and magnet lend the turn to other players, so they share m_iBorrowedTurnOwner and
// advance one step per call until the turn is handed back.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
bool IsPropertyKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }
bool IsIslandKind(int kind) { return kind == PosType_DesertedIsland || kind == PosType_Prison; }

/// Force-move kinds the clients show for the skill moves.
constexpr int kForceMoveSkill = 0;
constexpr int kForceMoveCalled = 3;
constexpr int kForceMoveShadow = 4;
constexpr int kForceMoveLand = 5;
constexpr int kForceMoveLineBeforeDice = 6;
/// Walk kind of the moves caused by a skill.
constexpr int kWalkBySkill = 1;
/// Healing-travel states.
constexpr int kHealingNone = 0;
constexpr int kHealingTravel = 1;
// Lasts until SkillActivePassMoneyBegin or the line-move question lowers it to kHealingTravel.
constexpr int kHealingFreeToll = 2;
constexpr int kHealingTeam = 3;
// Lies outside the range that ProcessHealingTravelSkill accepts, so it does not start a journey to
// the travel block.
constexpr int kHealingLineMove = 10;
/// Special-region states.
constexpr int kRegionChosen = 1;
constexpr int kRegionWaiting = 2;
// Set by SkillActiveMoving after an ordinary walk and required by CheckSpaecialRgnMove, which
// makes the walk a condition for the offer.
constexpr int kRegionMovedNormally = 3;
/// The special-region bytes of the block records.
constexpr int kRegionStart = 2;
constexpr int kRegionEnd = 3;
/// The guidebook's notice (the client acts on notice kinds 1 to 32).
constexpr int kGuideBookNotice = GAME_NOTIFY_KIND_TARGET_RGN_DISABLE;

// The region record is dereferenced at once, so the block must lie on the board; answers from
// players are tested before this is called.
int SpecialRegion(CBoardProcessBase& engine, int block) { return engine.GetRgnInfo(block)->cSpecialRgn; }

}  // namespace

// ---- Line moves (157, 116, 102) ----

bool CSkillActiveManager::LineWantMoveActive(int pnum, int type) {
    // Arms a line move only; DotoLineWantMove asks for the block and ProcessLineWantMove carries
    // it out.
    if (HoldsNoSkill(pnum)) return false;
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsFreeOfBorrowedTurns(pnum) || info->m_iShadowState != 0) return false;
    // A line move already under way blocks a new one, except the kind chosen before the dice,
    // which may be replaced.
    if (info->m_iLineMoveState != 0 && info->m_iLineMoveSkillType != SKILL_TYPE_MYTURN_LINE_WANT_MOVE) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (type == SKILL_TYPE_MYLANDX2_AND_TRAMPOLINE_EX) {
        int value = 0;
        // For this kind the effect of Check is turned off, and the growth effect with the skill's
        // value is sent in its place.
        if (!Check(pnum, type, skill, false, false, 0, &value)) return false;
        m_pBoardProcess->SendSkillGrowEffect(pnum, skill.iSkillUID, 0, skill.nType, value);
    } else if (!Check(pnum, type, skill)) {
        return false;
    }
    info->m_iLineMoveState = 1;
    info->m_iLineMoveSkillType = type;
    return true;
}

bool CSkillActiveManager::DotoLineWantMove(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return false;
    // Only an armed move may open the question. Any other state is wiped, so an old skill type
    // cannot colour a later move.
    if (info->m_iLineMoveState != 1) {
        info->m_iLineMoveState = 0;
        info->m_iLineMoveSkillType = 0;
        return false;
    }
    info->m_iLineMoveState = 2;
    m_pBoardProcess->SetTurnState(TURN_STATE_LINE_WANT_MOVE, pnum, false, false, 0);
    SScLineWantMove packet;
    packet.iSvrPNum = pnum;
    packet.bIsTravelSkillActive =
        info->m_iHealingTravelState != kHealingNone && info->m_iHealingTravelState != kHealingLineMove ? 1 : 0;
    // Taking the line move gives up the free toll, but the healing travel itself goes on as state
    // 1.
    if (info->m_iHealingTravelState == kHealingFreeToll) info->m_iHealingTravelState = kHealingTravel;
    m_pBoardProcess->SendPacketToAll(SC_LINE_WANT_MOVE, &packet, sizeof(packet));
    return true;
}

int CSkillActiveManager::ProcessLineWantMove(int pnum, bool timedOut) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    CBoardProcessBase& engine = *m_pBoardProcess;
    // The type is saved and the fields are cleared before anything else, so no exit from here
    // leaves a line move pending.
    const int type = info->m_iLineMoveSkillType;
    info->m_iLineMoveState = 0;
    info->m_iLineMoveSkillType = 0;
    if (timedOut) engine.SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
    const SCsLineWantMove& answer = info->m_stLineWantMove;
    const bool declined = timedOut || answer.bCancel != 0;
    if (!declined) {
        const int block = answer.iRgnNum;
        const int kind = PosType(block);
        // The kinds listed cannot be chosen. PosType_None is among them and is turned away before
        // SpecialRegion reads the block's record.
        const bool refused = kind == PosType_None || kind == PosType_GoldenKey || kind == PosType_Start ||
                             kind == PosType_DesertedIsland || kind == PosType_SpaceTravel || kind == PosType_Tax ||
                             kind == PosType_Event || kind == PosType_Prison || kind == PosType_Exhibition ||
                             kind == PosType_TrainTravel;
        if (!refused) {
            const int region = SpecialRegion(engine, block);
            if (region == kRegionStart || region == kRegionEnd) info->m_iHealingTravelState = kHealingNone;
            const int line = engine.GetLineNum(block);
            if (line != 0 && line == engine.GetLineNum(info->m_iPos) && block != info->m_iPos) {
                engine.DotoForceMovePlayer(pnum, block,
                                           type == SKILL_TYPE_MYTURN_LINE_WANT_MOVE ? kForceMoveLineBeforeDice
                                                                                    : kForceMoveSkill);
                return 1;
            }
        }
        return 0;
    }
    // Before the dice a refusal or a timeout must not cost the turn. The two marks are removed and
    // the normal start of the turn runs for the block the player stands on. For the other kinds a
    // refusal simply returns 0.
    if (type == SKILL_TYPE_MYTURN_LINE_WANT_MOVE) {
        info->m_bNoDiceLineMove = 0;
        info->m_bGuideBookSkip = 0;
        engine.ProcessStartTurn(PosType(info->m_iPos));
        return 1;
    }
    return 0;
}

bool CSkillActiveManager::DotoNoDiceLineWantMoveActive(int pnum) {
    // Arms the line move and asks for it in one go. The mark records that the player has not
    // thrown yet, so that ProcessNoDiceLineWantMoveActive can make up for the throw.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !LineWantMoveActive(pnum, SKILL_TYPE_MYTURN_LINE_WANT_MOVE)) return false;
    info->m_bNoDiceLineMove = 1;
    return DotoLineWantMove(pnum);
}

bool CSkillActiveManager::ProcessNoDiceLineWantMoveActive(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    // On an island or prison block the throw is not made, and the mark stays as it is.
    if (!info || !info->m_bNoDiceLineMove || IsIslandKind(PosType(info->m_iPos))) return false;
    // The mark is cleared before the dice are thrown, so one line move brings one throw.
    info->m_bNoDiceLineMove = 0;
    m_pBoardProcess->DotoThrowDice(false);
    return true;
}

// Cancels the postponed throw. SkillActiveArriveTravelRgn calls it first, so reaching the travel
// block drops the throw that a line move still owed.
void CSkillActiveManager::SkillActiveInitFlag_ArriveDesertedIslandAndTravel(int pnum) {
    if (CGamePlayInfo* info = GetPlayerInfo(pnum)) info->m_bNoDiceLineMove = 0;
}

// ---- Shadow move (106) ----

bool CSkillActiveManager::DotoShadowInsulza(int pnum) {
    // Arms the shadow move, which may not overlap with a healing travel or another shadow move.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    CRoomBase* room = Room();
    if (!info || !room || !IsFreeOfBorrowedTurns(pnum) || info->m_iHealingTravelState != 0 || info->m_iShadowState != 0)
        return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_SHADOW_INSULZA, skill)) return false;
    // Only the rows of the other three seats are wiped; the player's own marks survive.
    for (int seat = 0; seat < 4; ++seat)
        if (seat != pnum) std::memset(room->m_cTurnMark[seat], 0, sizeof(room->m_cTurnMark[seat]));
    info->m_iShadowState = 1;
    return true;
}

bool CSkillActiveManager::DotoShadowInsulzaMove(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || info->m_iShadowState != 1 || info->m_iHealingTravelState != 0) return false;
    // Moving from 1 to 2 makes sure the question is asked once for each armed move.
    info->m_iShadowState = 2;
    m_pBoardProcess->SetTurnState(TURN_STATE_SHADOW_WANT_MOVE, pnum, false, false, 0);
    SScShadowWantMove packet;
    packet.iSvrPNum = pnum;
    // The targets are the blocks where the other players stand. The player's own seat and empty or
    // finished seats get -1.
    for (int seat = 0; seat < 4; ++seat) packet.iTargeRgnNum[seat] = seat != pnum && IsSeatedAndPlaying(seat) ? PlayerPos(seat) : -1;
    m_pBoardProcess->SendPacketToAll(SC_SHADOW_WANT_MOVE, &packet, sizeof(packet));
    return true;
}

int CSkillActiveManager::ProcessShadowInsulzaMove(int pnum, bool timedOut) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    // Cleared before the answer is read, so a timeout, a refusal or a wrong block ends the shadow
    // move as well.
    info->m_iShadowState = 0;
    if (timedOut) {
        m_pBoardProcess->SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
        return 0;
    }
    const SCsShadowWantMove& answer = info->m_stShadowWantMove;
    const int block = answer.iRgnNum;
    if (answer.bCancel != 0 || block < 0 || block >= GetMaxBoardBlockNum()) return 0;
    // The positions are looked up afresh instead of relying on the packet sent earlier: the block
    // must hold another player now. Teammates count too.
    bool occupied = false;
    for (int seat = 0; seat < 4; ++seat)
        if (seat != pnum && IsSeatedAndPlaying(seat) && PlayerPos(seat) == block) occupied = true;
    if (!occupied) return 0;
    m_pBoardProcess->DotoForceMovePlayer(pnum, block, kForceMoveShadow);
    return 1;
}

// ---- Special-region move (154) ----

bool CSkillActiveManager::CheckSpaecialRgnMove(int pnum) {
    // Arms the special-region move at the end of a walk. The player must stand on a region start,
    // must have come by an ordinary walk, and must not have another throw waiting.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsFreeOfBorrowedTurns(pnum) || info->m_bThrowAgain) return false;
    if (SpecialRegion(*m_pBoardProcess, info->m_iPos) != kRegionStart || info->m_iSkillMoveState != kRegionMovedNormally)
        return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_SPACIAL_RGN_MOVE, skill)) return false;
    info->m_iSkillMoveState = kRegionChosen;
    return true;
}

bool CSkillActiveManager::DotoSpaecialRgnMove(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    // The position is tested again, because another skill may have moved the player since the move
    // was armed.
    if (!info || info->m_iSkillMoveState != kRegionChosen || SpecialRegion(*m_pBoardProcess, info->m_iPos) != kRegionStart)
        return false;
    info->m_iSkillMoveState = kRegionWaiting;
    m_pBoardProcess->SetTurnState(TURN_STATE_SPACIAL_RGN_MOVE, pnum, false, false, 0);
    const int32_t player = pnum;
    m_pBoardProcess->SendPacketToAll(SC_SPACIAL_RGN_MOVE_CHOICE, &player, sizeof(player));
    return true;
}

int CSkillActiveManager::ProcessSpaecialRgnMove(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    const SCsSpacialRgnMoveChoice& answer = info->m_stSpacialRgnMoveChoice;
    const int block = answer.iRgnNum;
    // The range test has to come before SpecialRegion, which reads the block's record without a
    // test of its own.
    if (answer.bCancel != 0 || block < 0 || block >= GetMaxBoardBlockNum() || block == info->m_iPos) return 0;
    const int region = SpecialRegion(*m_pBoardProcess, block);
    if (region != kRegionStart && region != kRegionEnd) return 0;
    m_pBoardProcess->DotoForceMovePlayer(pnum, block, kForceMoveSkill);
    return 1;
}

// ---- Land moves (151, 710) ----

bool CSkillActiveManager::DotoMyLandMoveSkill(int pnum, int type) {
    // Arms a jump to land of one's own after LandMoneyPassMoneyX2_Ex has fired. The skill passes
    // through Check a second time here, so the toll marker can be raised without a jump following.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsFreeOfBorrowedTurns(pnum)) return false;
    if (type == SKILL_TYPE_ACROBAT_TRAMPOLINE && info->m_bThrowAgain) return false;
    // Only one of these moves may be pending at a time, otherwise their turn states and questions
    // would overlap.
    if (info->m_iLandMoveState != 0 || info->m_iHealingTravelState != 0 || info->m_iShadowState != 0 ||
        info->m_iLineMoveState != 0)
        return false;
    // Looks for a destination before the skill is tried; -1 means that the player has none.
    if (m_pBoardProcess->FindMyLand(pnum, nullptr) == -1) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (type == SKILL_TYPE_ACROBAT_TRAMPOLINE2) {
        if (!Check(pnum, type, skill, false, false, 100)) return false;
        // Remembered so that LandMoneyPassMoneyX2_Ex refuses this skill while the mark is set.
        info->m_bLandMoveDouble = 1;
    } else {
        int value = 0;
        if (!Check(pnum, type, skill, false, false, 0, &value)) return false;
        m_pBoardProcess->SendSkillGrowEffect(pnum, skill.iSkillUID, 0, skill.nType, value);
    }
    info->m_iLandMoveState = 1;
    info->m_iLandMoveSkillType = type;
    return true;
}

bool CSkillActiveManager::ProcessBuildMoveSkill(int pnum) {
    // Opens the question for a jump armed by DotoMyLandMoveSkill. State 2 keeps a second call from
    // asking again.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || info->m_iLandMoveState != 1 || !IsSeatedAndPlaying(pnum)) return false;
    info->m_iLandMoveState = 2;
    m_pBoardProcess->SetTurnState(TURN_STATE_TRAVLE_MYLAND_MOVE, pnum, false, false, 0);
    m_pBoardProcess->Send_SC_TRAVEL_MYLAND_MOVE_CHOICE(pnum);
    return true;
}

int CSkillActiveManager::ProcessTravelMylandMoveChoice(int pnum, bool timedOut) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    // The type is needed below to choose the force-move kind, so it is saved before the fields are
    // reset.
    const int type = info->m_iLandMoveSkillType;
    info->m_iLandMoveState = 0;
    info->m_iLandMoveSkillType = 0;
    if (timedOut) {
        m_pBoardProcess->SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
        return 0;
    }
    const SCsTravelMyLandMoveChoice& answer = info->m_stTravelMyLandMoveChoice;
    const int block = answer.iRgnNum;
    const stSTRUCT_INFO* record = m_pBoardProcess->GetStructInfo(block);
    // Land of a teammate is accepted as well. The record is tested for null before its owner flag
    // is read.
    if (answer.bCancel != 0 || !record || !record->bOwnerFlag || !m_pBoardProcess->IsMyAndTeamStruct(record, pnum) ||
        !IsPropertyKind(PosType(block)) || block == info->m_iPos)
        return 0;
    m_pBoardProcess->DotoForceMovePlayer(pnum, block,
                                         type == SKILL_TYPE_ACROBAT_TRAMPOLINE ? kForceMoveSkill : kForceMoveLand);
    return 1;
}

// ---- Moves after a third double or a build, and from one's own land (60, 69, 68, 55, 70) ----

bool CSkillActiveManager::Doto3DoubleGoTravel(int pnum) {
    // Only makes a reservation; the walk follows when Process3DoubleGoTravel finds it.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!info || !Check(pnum, SKILL_TYPE_3DOUBLE_GO_TRAVEL, skill)) return false;
    info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TRAVEL] = 1;
    return true;
}

bool CSkillActiveManager::Process3DoubleGoTravel(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TRAVEL]) return false;
    // The reservation is used up even if the board turns out to have no travel block.
    info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TRAVEL] = 0;
    const stMapRgnInfo* board = m_pBoardProcess->GetMapRgnInfo();
    const int travel = board ? board->iTravelBlockNum : -1;
    if (travel < 0 || travel >= GetMaxBoardBlockNum()) return false;
    m_pBoardProcess->DotoMovePlayer(pnum, travel, kWalkBySkill);
    return true;
}

bool CSkillActiveManager::Doto3DoubleGoTower(int pnum) {
    // Reserves the tower for a third double in its own slot, next to the one for the travel block.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!info || !Room() || !Check(pnum, SKILL_TYPE_ADVENTURE_3DOUBLE_GO_TOWER, skill)) return false;
    info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TOWER] = 1;
    return true;
}

bool CSkillActiveManager::Process3DoubleGoTower(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TOWER]) return false;
    // Removed before the move, so it is spent whether or not DoMovePlayerToPosType succeeds.
    info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TOWER] = 0;
    return m_pBoardProcess->DoMovePlayerToPosType(pnum, PosType_Top);
}

bool CSkillActiveManager::ProcessBuild3GoTower(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_TOWER]) return false;
    info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_TOWER] = 0;
    return m_pBoardProcess->DoMovePlayerToPosType(pnum, PosType_Top);
}

bool CSkillActiveManager::ProcessBuildGoToStart(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START]) return false;
    info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START] = 0;
    const stMapRgnInfo* board = m_pBoardProcess->GetMapRgnInfo();
    // Without a board record or a valid start number, block 0 is taken as the start.
    const int start = board && board->iStartBlockNum >= 0 ? board->iStartBlockNum : 0;
    m_pBoardProcess->DotoMovePlayer(pnum, start, kWalkBySkill);
    return true;
}

void CSkillActiveManager::SkillActiveBuild3(int pnum) {
    // Reserves at most one move per build. The start skill is tried only when the tower skill has
    // not fired.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (Check(pnum, SKILL_TYPE_ADVENTURE_BUILD3_GO_TOWER, skill))
        info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_TOWER] = 1;
    else if (Check(pnum, SKILL_TYPE_BUILD3_GO_START_POS, skill))
        info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START] = 1;
}

void CSkillActiveManager::DotoMyLandGoTower(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (info && Check(pnum, SKILL_TYPE_ADVENTURE_MY_LAND_GO_TOWER, skill))
        info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_MYLAND_TOWER] = 1;
}

bool CSkillActiveManager::ProcessMyLandGoTower(int pnum) {
    // Takes up the reservation made by DotoMyLandGoTower, once.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_MYLAND_TOWER]) return false;
    info->m_bReserveSkillMove[RESERVE_SKILL_MOVE_MYLAND_TOWER] = 0;
    return m_pBoardProcess->DoMovePlayerToPosType(pnum, PosType_Top);
}

// ---- Healing travel (32, 61, 85) ----

bool CSkillActiveManager::DotoHealingTravel(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || info->m_iHealingTravelState != kHealingNone) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The extended version is used whenever it is held. It gives state 2, which carries the free
    // next toll, while the plain one gives state 1.
    const bool extended = Held(pnum, SKILL_TYPE_HEALING_TRAVEL_EX, skill) > 0;
    if (!Check(pnum, extended ? SKILL_TYPE_HEALING_TRAVEL_EX : SKILL_TYPE_HEALING_TRAVEL, skill)) return false;
    info->m_iHealingTravelState = extended ? kHealingFreeToll : kHealingTravel;
    return true;
}

bool CSkillActiveManager::DotoTeamHealingTravel(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!info || info->m_iHealingTravelState != kHealingNone || !Check(pnum, SKILL_TYPE_TEAM_LOCAL_TRAVEL, skill))
        return false;
    // State 3 leads to the same journey, but SkillActivePassMoneyEnd does not look for a travel
    // partner in this state.
    info->m_iHealingTravelState = kHealingTeam;
    return true;
}

bool CSkillActiveManager::ProcessHealingTravelSkill(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsSeatedAndPlaying(pnum)) return false;
    // Accepts states 1 to 3. The line-move state 10 is left untouched.
    if (info->m_iHealingTravelState < kHealingTravel || info->m_iHealingTravelState > kHealingTeam) return false;
    info->m_iHealingTravelState = kHealingNone;
    const stMapRgnInfo* board = m_pBoardProcess->GetMapRgnInfo();
    const int travel = board ? board->iTravelBlockNum : -1;
    // Without a travel block on the board the journey is dropped, since the state has been cleared
    // already.
    if (travel < 0 || travel >= GetMaxBoardBlockNum()) return false;
    m_pBoardProcess->DotoMovePlayer(pnum, travel, kWalkBySkill);
    // Reset after the walk has been started.
    info->m_bTravelUsed = 0;
    return true;
}

// ---- Landing on the space-travel block (62, 108) ----

int CSkillActiveManager::SkillActiveArriveTravelRgn(int pnum) {
    // The immediate journey comes first, and its success is reported as 1. The airplane is tried
    // only when the player stays on the travel block.
    if (!GetPlayerInfo(pnum)) return 0;
    SkillActiveInitFlag_ArriveDesertedIslandAndTravel(pnum);
    if (DotoTravelNowMove(pnum)) return 1;
    DotoPrivateAirplane(pnum);
    return 0;
}

bool CSkillActiveManager::DotoTravelNowMove(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    // While a partner journey is under way, only the partner himself may travel on at once. An
    // armed special-region move also takes precedence.
    if (!info || !IsSeatedAndPlaying(pnum) || (m_iTravelPartner != -1 && m_iTravelPartner != pnum) ||
        info->m_iSkillMoveState == kRegionChosen)
        return false;
    CBoardProcessBase& engine = *m_pBoardProcess;
    // The discount counts in thousandths: a price of 1000 with an ability of 100 costs 900. The
    // airplane's mark makes the cost 0.
    const int64_t cost =
        info->m_bFreeTravelMark
            ? 0
            : TruncateToInt64(static_cast<double>(engine.GetSpaceTravelPrice()) *
                              (1000 - engine.GetApplyAbility(Ability_Kind_Func_Discount, pnum)) / 1000.0);
    // Tested before Check, so a player who cannot pay does not try the skill in vain.
    if (engine.EnginePlayState(pnum)->tPlayMoney < cost) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_TRAVEL_NOW_MOVE, skill)) return false;
    info->m_bFreeTravelMark = 0;
    info->m_bTravelUsed = 0;
    return engine.ProcessTravel();
}

bool CSkillActiveManager::DotoPrivateAirplane(int pnum) {
    // Prepares a later journey instead of starting one: the free mark brings the cost in
    // DotoTravelNowMove down to 0.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!info || info->m_iSkillMoveState == kRegionChosen || !Check(pnum, SKILL_TYPE_PRIVATE_AIRPLANE, skill))
        return false;
    info->m_bFreeTravelMark = 1;
    info->m_bTravelOptionFlag = 1;  // the airplane's option comes with the next travel offer
    return true;
}

bool CSkillActiveManager::SkillActiveProcessTravelChoice(int pnum, int, ACTIVE_SKILL_INFO& out) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return false;
    // A pending free travel is handed out once and then cleared. Otherwise the pass mark decides,
    // and `out` stays as the caller passed it.
    if (info->m_stPendingFreeTravel.iSkillUID >= 1) {
        out = info->m_stPendingFreeTravel;
        info->m_stPendingFreeTravel.Clear();
        return true;
    }
    return info->m_bFreePassMark != 0;
}

// ---- Moving ----

int CSkillActiveManager::SkillActiveMoveStart(int pnum, int moveKind, bool gateAllowed) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    // State 3 describes the previous walk and must not carry over. States 1 and 2 belong to an
    // offer that is still open, so they stay.
    if (info->m_iSkillMoveState == kRegionMovedNormally) info->m_iSkillMoveState = 0;
    if (moveKind == 0) {
        int start = 0;
        int distance = 0;
        bool backwards = false;
        m_pBoardProcess->CheckMoveChange(pnum, moveKind, gateAllowed, start, distance, backwards);
    }
    // State 4 means the player has tried to move while stunned; SkillActiveMoveChanged treats it
    // like state 1.
    if (info->m_iStunBubbleState == 1) info->m_iStunBubbleState = 4;
    info->m_bArrivalHealing = 0;
    return 0;
}

int CSkillActiveManager::SkillActiveMoveChanged(int pnum, int& steps, bool backward, int& moveKind) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    // A stunned player stays where he is and the stun is lifted at the same time. Kind 10 is
    // turned into 1, and both are among the kinds that end the method just below.
    if (info->m_iStunBubbleState == 1 || info->m_iStunBubbleState == 4) {
        steps = 0;
        if (moveKind == 10) moveKind = 1;
        DotoStunBubbleDeActive(pnum, info->m_iPos, 2);
    }
    if (moveKind == 1 || moveKind == 6 || moveKind == 7 || moveKind == 8 || moveKind == 10) return 0;
    // On the rule-change board the walk may run into the raised land (the walk itself shortens it).
    bool collision = false;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const stRAISED_BLOCK_INFO& raised = engine.GetRaisedBlock();
    if (engine.GetMapKind() == MapKind_TempleMap && !engine.IsSkipRaisedBlockOnce() && raised.bActive &&
        (moveKind == 0 || moveKind == 2)) {
        const int blocks = GetMaxBoardBlockNum();
        // Counts the blocks to the raised land in walking direction. On 32 blocks from 30 to 2 the
        // difference is -28 and wraps to 4, so 5 steps collide and 3 do not. A player standing on
        // it has distance 0 and does not collide.
        int ahead = backward ? info->m_iPos - raised.iBlock : raised.iBlock - info->m_iPos;
        if (ahead < 0) ahead += blocks;
        collision = ahead != 0 && steps >= ahead;
    }
    // DotoOneMomentStop overwrites `steps`, so the original number is saved for the clients.
    const int decided = steps;
    // The original destination is sent only when the stop skill alone has shortened the walk.
    if (DotoOneMomentStop(pnum, steps, backward, moveKind, collision) && !collision)
        engine.SendOriginalMovePos(pnum, decided, backward);
    return 0;
}

int CSkillActiveManager::SkillActiveMoving(int pnum, int fromBlock, int steps, int, bool backward, int moveKind,
                                           int64_t) {
    // Runs the reactions to a walk. m_iPos already holds the destination here, which is why
    // DotoLootingPassMoney can retrace the steps from it.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    DotoLootingPassMoney(pnum, steps, backward);
    ProcessFindTreasureSkill(pnum, info->m_iPos);
    if (moveKind == 0 || moveKind == 3 || moveKind == 5 || moveKind == 7)
        DotoPassMyLandOneBuild(pnum, backward, fromBlock, steps);
    DotoIncorrectGuidBook(pnum, info->m_iPos);
    // Marks the walk as ordinary for CheckSpaecialRgnMove. A walk that begins on a golden-key
    // block counts whatever its kind, and a state other than 0 is not overwritten.
    if ((moveKind == 0 || moveKind == 5 || PosType(fromBlock) == PosType_GoldenKey) && info->m_iSkillMoveState == 0)
        info->m_iSkillMoveState = kRegionMovedNormally;
    return 0;
}

int CSkillActiveManager::SkillActiveForceMoving(int pnum, int block, int) {
    // A forced move touches no blocks on the way, so looting and building in passing are left out.
    // The destination is taken from the argument, not from m_iPos.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info) return 0;
    info->m_bArrivalHealing = 0;
    ProcessFindTreasureSkill(pnum, block);
    DotoIncorrectGuidBook(pnum, block);
    return 0;
}

int CSkillActiveManager::SkillActiveMoveEnd(int pnum, int block, bool skip, int noGuidebook, bool checkGuidebook) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || skip) return 0;
    if (checkGuidebook && noGuidebook == 0) {
        // A redirection sends the player elsewhere, so the rest of this move's end is skipped and
        // 1 is reported.
        if (ProcessIncorrectGuidBook(pnum)) return 1;
    } else {
        // A redirection belongs to the move that ends here.
        info->m_iGuideBookOwner = -1;
        info->m_iGuideBookRgn = -1;
        info->m_stGuideBookSkill.Clear();
    }
    // Placed after the guidebook because that skill belongs to an opponent and also hits a mover
    // who holds no skill himself.
    if (HoldsNoSkill(pnum)) return 0;
    if (IsIslandKind(PosType(block))) DotoDesertIslandToAllPassMoneyX2(pnum);
    CheckSpaecialRgnMove(pnum);
    return 0;
}

// ---- Stopping short (709) ----

bool CSkillActiveManager::DotoOneMomentStop(int mover, int& steps, bool backward, int, bool collision) {
    // Shortens a walk so that it ends at an opponent who stands on his own landmark and whose
    // skill fires. The new length goes back through `steps`.
    CGamePlayInfo* info = GetPlayerInfo(mover);
    if (!info || steps <= 0 || NoSkillAtAnySeat(mover)) return false;
    CBoardProcessBase& engine = *m_pBoardProcess;
    const int blocks = GetMaxBoardBlockNum();
    struct Candidate {
        int pnum;
        int distance;
    };
    Candidate candidates[4];  // at most four seats, nearest first, equal distances in turn order
    int count = 0;
    for (int other : NextInTurnOrder(mover, 4)) {
        if (!IsOpponent(mover, other)) continue;
        // The distance is measured in walking direction. A negative difference means the way
        // crosses the end of the board, so one lap is added.
        int distance = backward ? info->m_iPos - PlayerPos(other) : PlayerPos(other) - info->m_iPos;
        if (distance < 0) distance += blocks;
        if (distance <= 0 || distance > steps) continue;
        int at = count++;
        // Insertion by distance. The strict comparison leaves equal distances in the order they
        // arrived, which is turn order. Opponents found at 5 and then at 3 end up as 3, 5.
        for (; at > 0 && candidates[at - 1].distance > distance; --at) candidates[at] = candidates[at - 1];
        candidates[at] = Candidate{other, distance};
    }
    for (int i = 0; i < count; ++i) {
        const Candidate& candidate = candidates[i];
        const int block = PlayerPos(candidate.pnum);
        const stSTRUCT_INFO* record = engine.GetStructInfo(block);
        if (!OwnedBy(record, candidate.pnum) || !HasLandmark(record) || engine.IsMyAndTeamStruct(record, mover)) continue;
        // An opponent exactly at the destination would not shorten the walk, so he is passed over.
        // With a collision he does count, because the raised land would otherwise change where the
        // walk ends.
        if (!collision && candidate.distance == steps) continue;
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        if (!Check(candidate.pnum, SKILL_TYPE_ONE_MOMENT_STOP_EX, skill, false, true, 0, nullptr, 0)) continue;
        // The first skill that hits decides; opponents farther along are not tried.
        steps = candidate.distance;
        engine.SendSkillEffect(candidate.pnum, skill, 0.0f, mover, block, -1);
        // Keeps ProcessJackKnifeSkill from letting the mover collect at the block he was made to
        // stop on.
        info->m_bJackKnifeSkip = 1;
        return true;
    }
    return false;
}

// ---- Guidebook (104) ----

void CSkillActiveManager::DotoIncorrectGuidBook(int mover, int block) {
    CGamePlayInfo* info = GetPlayerInfo(mover);
    // One redirection can be pending per mover; -1 means none.
    if (!info || !Room() || info->m_iGuideBookOwner != -1) return;
    // Set by an extended partner journey, and used up by the next arrival.
    if (info->m_bGuideBookSkip) {
        info->m_bGuideBookSkip = 0;
        return;
    }
    CBoardProcessBase& engine = *m_pBoardProcess;
    const stSTRUCT_INFO* record = engine.GetStructInfo(block);
    if (!record || record->cBlackHole != 0 || NoSkillAtAnySeat(mover)) return;
    for (int owner : NextInTurnOrder(mover, 4)) {
        if (!IsOpponent(mover, owner) || PlayerPos(owner) != block) continue;
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        // The effect is held back here; ProcessIncorrectGuidBook counts and shows the skill when
        // the redirection is carried out.
        if (!Check(owner, SKILL_TYPE_INCORRECT_GUIDEBOOK, skill, false, false)) continue;
        int notice = -1;
        const int landmark =
            BOARD_BASE_UTILITIES::FindLandMarkWithCost(engine.GetMainRgnInfo(), engine.GetStructInfo(0),
                                                       GetMaxBoardBlockNum(), owner, engine.GetMapKind(),
                                                       Room()->GetRoomInfo()->seedType, 0, &notice);
        // A landmark on the block the mover already reaches redirects nowhere (it would loop).
        if (landmark < 0 || landmark == block) continue;
        // Only recorded for now, since the move has not ended yet; SkillActiveMoveEnd acts on it
        // or discards it.
        info->m_iGuideBookOwner = owner;
        info->m_iGuideBookRgn = landmark;
        info->m_iGuideBookNotice = notice;
        info->m_stGuideBookSkill = skill;
        return;
    }
}

bool CSkillActiveManager::ProcessIncorrectGuidBook(int mover) {
    CGamePlayInfo* info = GetPlayerInfo(mover);
    if (!info || info->m_iGuideBookOwner == -1) return false;
    CBoardProcessBase& engine = *m_pBoardProcess;
    // Everything is copied out and cleared first. DotoIncorrectGuidBook records nothing while an
    // owner is set, so the forced move below must start with empty fields.
    const int owner = info->m_iGuideBookOwner;
    const int landmark = info->m_iGuideBookRgn;
    const int notice = info->m_iGuideBookNotice;
    ACTIVE_SKILL_INFO skill = info->m_stGuideBookSkill;
    info->m_iGuideBookOwner = -1;
    info->m_iGuideBookRgn = -1;
    info->m_iGuideBookNotice = -1;
    info->m_stGuideBookSkill.Clear();
    if (skill.iSkillType > 0) {
        engine.AddSkillLimitCount(owner, skill);
        engine.SendSkillEffect(owner, skill, 0.0f, -1, -1, -1);
    }
    // A notice replaces the move: the mover is told and stays, and false lets SkillActiveMoveEnd
    // carry on normally.
    if (notice >= 0) {
        engine.SendGameNotify(mover, kGuideBookNotice, notice);
        return false;
    }
    engine.DotoForceMovePlayer(mover, landmark, kForceMoveSkill);
    return true;
}

// ---- Travel partner (76, 139) ----

bool CSkillActiveManager::DotoTravelPartnerSkill(int payer, int block) {
    CBoardProcessBase* engine = m_pBoardProcess;
    // Two lent turns cannot overlap, so an open loan or another partner rules this out.
    if (!GetPlayerInfo(payer) || !IsFreeOfBorrowedTurns(payer) || (m_iTravelPartner != -1 && m_iTravelPartner != payer))
        return false;
    const stSTRUCT_INFO* record = engine->GetStructInfo(block);
    if (!record || !record->bOwnerFlag || record->OwnerServPNum == payer) return false;
    const int owner = record->OwnerServPNum;
    CGamePlayInfo* ownerInfo = GetPlayerInfo(owner);
    // An owner who is already on the travel block has no journey to make.
    if (!ownerInfo || PosType(ownerInfo->m_iPos) == PosType_SpaceTravel) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    const bool extended = Held(owner, SKILL_TYPE_TRAVEL_PARTNER_EX, skill) > 0;
    if (!Check(owner, extended ? SKILL_TYPE_TRAVEL_PARTNER_EX : SKILL_TYPE_TRAVEL_PARTNER, skill)) return false;
    // The landowner becomes the partner and the payer waits for his turn back. If seat 0 pays on
    // land of seat 2, the partner is 2 and the borrowed turn belongs to 0. ProcessTravelPartner
    // goes on from step 1.
    m_iTravelPartnerStep = 1;
    m_iTravelPartner = owner;
    m_iBorrowedTurnOwner = payer;
    if (extended) {
        // The extended version spares the partner one anti-jackknife collection and one guidebook
        // redirection on the journey.
        ownerInfo->m_bAntiJackKnifeSkip = 1;
        ownerInfo->m_bGuideBookSkip = 1;
    }
    return true;
}

bool CSkillActiveManager::NoCombinedMoveArmed(const CGamePlayInfo& info) const {
    // The first test of each move that would act (DotoSpaecialRgnMove .. ProcessTravelPartner).
    const uint8_t* reserved = info.m_bReserveSkillMove;
    // Must match the first test of each Process method it stands for; if one of those conditions
    // changes, this line has to follow. The two reservations made by SkillActiveBuild3 are not
    // part of it.
    return info.m_iSkillMoveState != kRegionChosen && info.m_iLandMoveState != 1 && info.m_iShadowState != 1 &&
           !reserved[RESERVE_SKILL_MOVE_MYLAND_TOWER] && info.m_iLineMoveState != 1 &&
           !reserved[RESERVE_SKILL_MOVE_3DOUBLE_TOWER] && !reserved[RESERVE_SKILL_MOVE_3DOUBLE_TRAVEL] &&
           (info.m_iHealingTravelState < kHealingTravel || info.m_iHealingTravelState > kHealingTeam) &&
           m_iTravelPartnerStep != 1 && m_iTravelPartnerStep != 2 && m_iTravelPartnerStep != 4;
}

// Advances one step per call: 1 reserves the next turn, 2 lends the turn and starts the walk, 4
// gives the turn back. True means the journey still occupies the turn.
bool CSkillActiveManager::ProcessTravelPartner() {
    CBoardProcessBase* engine = m_pBoardProcess;
    if (!engine) return false;
    switch (m_iTravelPartnerStep) {
    case 1:
        m_iTravelPartnerStep = 2;
        engine->SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, engine->GetNowTurnPNum(), true, false, 1);
        return true;
    case 2: {
        // Step 4 is set before the walk, so the next call returns the turn whatever the walk leads
        // to.
        m_iTravelPartnerStep = 4;
        const stMapRgnInfo* board = engine->GetMapRgnInfo();
        const int travel = board ? board->iTravelBlockNum : -1;
        if (IsSeatedAndPlaying(m_iTravelPartner) && travel >= 0 && travel < GetMaxBoardBlockNum()) {
            engine->SetNowTurnPNum(m_iTravelPartner);
            engine->SendTurnChanged(false);
            engine->DotoMovePlayer(m_iTravelPartner, travel, kWalkBySkill);
            return true;
        }
        // The partner cannot travel any more: the turn goes back at once.
        [[fallthrough]];
    }
    case 4:
        // The number is tested so that -1 does not become the current player. The fields are reset
        // in either case.
        if (IsPlayerNumber(m_iBorrowedTurnOwner)) {
            engine->SetNowTurnPNum(m_iBorrowedTurnOwner);
            engine->SendTurnChanged(false);
        }
        m_iTravelPartner = -1;
        m_iBorrowedTurnOwner = -1;
        m_iTravelPartnerStep = 0;
        return false;
    default:
        return false;
    }
}

// ---- Emergency call (78) ----

bool CSkillActiveManager::DotoEmergencyCallSkill(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    // The call needs a free turn, no parade and no fired magnet of the player's own, since these
    // would move players at the same time.
    if (!info || info->m_bMagnetMark || m_pBoardProcess->GetParadePhase() != 0 || !IsFreeOfBorrowedTurns(pnum) ||
        m_iEmergencyCallStep != 0)
        return false;
    const int block = info->m_iPos;
    if (!HasLandmark(m_pBoardProcess->GetStructInfo(block))) return false;
    // The queue is filled before the skill is tried: without an opponent on the travel block there
    // is nobody to call.
    m_dequeCalledPlayers.clear();
    for (int seat = 0; seat < 4; ++seat)
        if (IsOpponent(pnum, seat) && PosType(PlayerPos(seat)) == PosType_SpaceTravel) m_dequeCalledPlayers.push_back(seat);
    if (m_dequeCalledPlayers.empty()) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_EMERGENCY_CALL, skill)) {
        m_dequeCalledPlayers.clear();
        return false;
    }
    // The landmark block is stored because the called players arrive there one by one, over
    // several later calls.
    m_iBorrowedTurnOwner = pnum;
    m_iEmergencyCallStep = 1;
    m_iEmergencyCallRgn = block;
    return true;
}

bool CSkillActiveManager::ProcessEmergencyCall() {
    CBoardProcessBase* engine = m_pBoardProcess;
    if (!engine || m_iEmergencyCallStep == 0) return false;
    // With two called players the steps run 1, 2, 3, 2, 3, 4. Steps 2 and 3 repeat for each
    // player, and step 4 gives the turn back.
    switch (m_iEmergencyCallStep) {
    case 1:
        m_iEmergencyCallStep = 2;
        engine->SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, engine->GetNowTurnPNum(), true, false, 1);
        return true;
    case 2:
        while (!m_dequeCalledPlayers.empty()) {
            const int called = m_dequeCalledPlayers.front();
            m_dequeCalledPlayers.pop_front();
            // A player may have left the game since the queue was filled; he is dropped and the
            // next one is taken.
            if (!IsSeatedAndPlaying(called)) continue;
            engine->SetNowTurnPNum(called);
            engine->SendTurnChanged(false);
            m_iEmergencyCallStep = 3;
            engine->DotoForceMovePlayer(called, m_iEmergencyCallRgn, kForceMoveCalled);
            return true;
        }
        break;  // nobody left to call: the turn goes back
    case 3:
        engine->SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, engine->GetNowTurnPNum(), true, false, -1);
        // Decides whether another player follows or the turn goes home.
        m_iEmergencyCallStep = m_dequeCalledPlayers.empty() ? 4 : 2;
        return true;
    default:
        break;
    }
    // Step 4: the owner's turn again.
    if (IsPlayerNumber(m_iBorrowedTurnOwner)) {
        engine->SetNowTurnPNum(m_iBorrowedTurnOwner);
        engine->SendTurnChanged(false);
    }
    m_iBorrowedTurnOwner = -1;
    m_iEmergencyCallRgn = -1;
    m_iEmergencyCallStep = 0;
    m_dequeCalledPlayers.clear();
    return false;
}

// ---- Magnets (31, 64, 119) ----

bool CSkillActiveManager::DotoPowerfulMagnet(int pnum, int landmarkIndex) {
    // Arms a magnet at a landmark. The block is not stored here: ProcessPowerfulMagnet takes its
    // position argument while m_iMagnetRgn is -1.
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsStrictlyFreeOfBorrowedTurns()) return false;
    if (m_pBoardProcess->GetMapKind() == MapKind_ThemePark && m_pBoardProcess->GetParadePhase() != 0) return false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The landmark index is passed to both Held and Check, so both look at the same landmark. The
    // extended version wins if it is held.
    const int type = Held(pnum, SKILL_TYPE_ATTRACTIVE_INVITATION_EX, skill, landmarkIndex) > 0
                         ? SKILL_TYPE_ATTRACTIVE_INVITATION_EX
                         : SKILL_TYPE_ATTRACTIVE_INVITATION;
    if (!Check(pnum, type, skill, false, true, 0, nullptr, landmarkIndex)) return false;
    m_iMagnetStep = 1;
    info->m_bMagnetMark = 1;
    m_iMagnetOwner = pnum;
    m_iBorrowedTurnOwner = pnum;
    m_stMagnetSkill = skill;
    m_iRemoteMagnet = 0;
    return true;
}

void CSkillActiveManager::DotoRemotePowerfulMagnet(int pnum) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsFreeOfBorrowedTurns(pnum)) return;
    // Land of the player or his team must exist, because the remote magnet needs a block to be
    // placed on.
    bool ownsLand = false;
    for (int block = 0; block < GetMaxBoardBlockNum(); ++block) {
        const stSTRUCT_INFO* record = m_pBoardProcess->GetStructInfo(block);
        if (record && record->bOwnerFlag && m_pBoardProcess->IsMyAndTeamStruct(record, pnum) &&
            IsPropertyKind(PosType(block)))
            ownsLand = true;
    }
    if (!ownsLand) return;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (!Check(pnum, SKILL_TYPE_REMOTE_ATTRACTIVE_INVITATION_EX, skill, false, true)) return;
    // Only marks the right to choose; the magnet's steps start in ProcessRemotePowerfulMagnet once
    // a block is known.
    info->m_bRemoteMagnetMark = 1;
    m_stMagnetSkill = skill;
}

int CSkillActiveManager::ProcessRemotePowerfulMagnet(int pnum, int block) {
    CGamePlayInfo* info = GetPlayerInfo(pnum);
    if (!info || !IsStrictlyFreeOfBorrowedTurns() || !info->m_bRemoteMagnetMark) return 0;
    // The mark is used up before the block is tested, so an answer off the board forfeits the
    // magnet.
    info->m_bRemoteMagnetMark = 0;
    if (block < 0 || block >= GetMaxBoardBlockNum()) return 0;
    // On a city block a landmark build is requested first; on other kinds the magnet starts
    // without one.
    if (PosType(block) == PosType_State)
        m_pBoardProcess->ProcessAutoBuild(pnum, block, 1, 0, PROPERTY_KIND_LANDMARK, nullptr, m_stMagnetSkill, false, 0);
    m_iMagnetStep = 1;
    m_iMagnetOwner = pnum;
    m_iBorrowedTurnOwner = pnum;
    // The chosen block is stored at once, so ProcessPowerfulMagnet does not replace it with its
    // position argument.
    m_iMagnetRgn = block;
    m_iRemoteMagnet = 1;
    return 1;
}

// Leaves m_iBorrowedTurnOwner alone, so both callers clear it themselves. The owner must be read
// before this call.
void CSkillActiveManager::ResetMagnet() {
    m_iMagnetOwner = -1;
    m_iMagnetRgn = -1;
    m_stMagnetSkill.Clear();
    m_dequeMagnetPlayers.clear();
    m_iMagnetStep = 0;
    m_iRemoteMagnet = 0;
}

// Reach in blocks: 4 for the extended and remote kinds, 3 for the plain one, 0 without a skill.
// The value -1 marks a magnet that works along its line instead.
int CSkillActiveManager::MagnetRange() {
    switch (m_stMagnetSkill.iSkillType) {
    case 0:
        return 0;
    case SKILL_TYPE_ATTRACTIVE_INVITATION_EX:
    case SKILL_TYPE_REMOTE_ATTRACTIVE_INVITATION_EX:
        return 4;
    case SKILL_TYPE_ATTRACTIVE_INVITATION:
        return 3;
    default:
        return -1;
    }
}

bool CSkillActiveManager::InMagnetRange(int position) {
    const int range = MagnetRange();
    if (range >= 0) return m_pBoardProcess->CheckInRange(m_iMagnetRgn, position, range, false);
    // A magnet on a block without a line reaches nobody in this case.
    const int line = m_pBoardProcess->GetLineNum(m_iMagnetRgn);
    return line != 0 && m_pBoardProcess->CheckLineCollision(position, line);
}

bool CSkillActiveManager::ProcessPowerfulMagnet(int position) {
    CBoardProcessBase* engine = m_pBoardProcess;
    if (!engine) return false;
    const int current = engine->GetNowTurnPNum();
    // The half-price mark ends as soon as the magnet is processed, even if no magnet step is due.
    if (CGamePlayInfo* info = GetPlayerInfo(current)) info->m_bMagnetMark = 0;
    if (m_iMagnetStep < 1 || m_iMagnetStep > 4) return false;
    if (m_iMagnetRgn == -1) m_iMagnetRgn = position;
    if (m_iMagnetStep == 1) {
        m_dequeMagnetPlayers.clear();
        for (int other : NextInTurnOrder(current, 3)) {
            // Players already on the magnet's block need no pull, and only opponents of the
            // magnet's owner are affected.
            if (!IsOpponent(m_iMagnetOwner, other) || PlayerPos(other) == m_iMagnetRgn || !InMagnetRange(PlayerPos(other)))
                continue;
            // Tried after the range test, so a shield is not called on for a player whom the
            // magnet would not reach.
            if (engine->AttackShieldSkill(other, PlayerPos(other))) continue;
            if (std::find(m_dequeMagnetPlayers.begin(), m_dequeMagnetPlayers.end(), other) == m_dequeMagnetPlayers.end())
                m_dequeMagnetPlayers.push_back(other);
        }
        engine->SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, current, true, false, 3);
        SScPowerfulMagnetArrival packet;
        // The whole record is zeroed first, so padding bytes do not go out with random contents.
        std::memset(&packet, 0, sizeof(packet));
        packet.btArrivalCount = static_cast<uint8_t>(m_dequeMagnetPlayers.size());
        for (int i = 0; i < 4; ++i)
            packet.iApplyPnum[i] = i < static_cast<int>(m_dequeMagnetPlayers.size()) ? m_dequeMagnetPlayers[i] : -1;
        packet.iSrvPnum = m_iMagnetOwner;
        packet.stSkill = m_stMagnetSkill;
        packet.iActiveRgnNum = m_iMagnetRgn;
        const int range = MagnetRange();
        // The field has two meanings: the reach in blocks, or the line number for a magnet that
        // works along a line.
        packet.iMagnetRangeValue = range >= 0 ? range : engine->GetLineNum(m_iMagnetRgn);
        engine->SendPacketToAll(SC_SKILL_POWERFUL_MAGNET, &packet, sizeof(packet));
        if (!m_dequeMagnetPlayers.empty()) {
            m_iMagnetStep = 2;
        } else {
            // The reset has to follow the packet, which is built from the magnet's owner, skill
            // and block. With nobody to pull, the lent turn ends here as well.
            ResetMagnet();
            m_iBorrowedTurnOwner = -1;
            engine->SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, current, true, false, 4);
        }
        return true;
    }
    if (m_iMagnetStep == 2) {
        while (!m_dequeMagnetPlayers.empty()) {
            const int pulled = m_dequeMagnetPlayers.front();
            m_dequeMagnetPlayers.pop_front();
            // Range is tested again for each pull, because a player may have been moved or have
            // left since step 1.
            if (!IsSeatedAndPlaying(pulled) || !InMagnetRange(PlayerPos(pulled))) continue;
            engine->SetNowTurnPNum(pulled);
            engine->SendTurnChanged(false);
            // Step 3 is set before the forced move, so the next call closes this pull. With two
            // players the steps run 1, 2, 3, 2, 3, 4.
            m_iMagnetStep = 3;
            engine->DotoForceMovePlayer(pulled, m_iMagnetRgn, kForceMoveCalled);
            return true;
        }
        // Falls through to the hand-back at the end within the same call.
        m_iMagnetStep = 4;  // nobody left to pull
    } else if (m_iMagnetStep == 3) {
        engine->SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, current, true, false, -1);
        m_iMagnetStep = m_dequeMagnetPlayers.empty() ? 4 : 2;
        return true;
    }
    // Step 4: the owner's turn again.
    if (IsPlayerNumber(m_iMagnetOwner)) {
        engine->SetNowTurnPNum(m_iMagnetOwner);
        engine->SendTurnChanged(false);
    }
    // Comes after the turn has been handed back, since the owner's number is wiped here. Returning
    // false tells the caller that the magnet no longer holds the turn.
    ResetMagnet();
    m_iBorrowedTurnOwner = -1;
    return false;
}
