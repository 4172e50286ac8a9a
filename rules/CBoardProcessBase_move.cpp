// @file Moving tokens: walks by a distance and to a block, jumps, the salary, and the arrival on a block.
#include <cstdint>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CMapEventManager.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "text/SaturatingMath.h"

namespace {

// Moves tokens round the board and settles what happens where they land. A walk to a block is
// first turned into a distance stored with its player; the general walk then applies gates, flags,
// skills and the raised block in a fixed order, moves the token, pays the salary and reports to
// the clients. A jump skips those distance steps and places the token directly. Arrival is a
// separate entry: ProcessBoardBlock lets events and skills take over first, then acts by the kind
// of block. Every path works on the current turn's player and the shared turn state.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
bool IsStored(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID > 0; }
bool IsTravelKind(int kind) { return kind == PosType_SpaceTravel || kind == PosType_TrainTravel; }
bool IsPropertyKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }
/// Move kinds the chance-card counters and the armed walk skills act on.
bool TakesWalkModifiers(int kind) { return kind == 0 || kind == 1 || kind == 3 || kind == 5 || kind == 9; }

/// The macau stake levels (the option numbers of the stakes).
constexpr int kBettingLevelLow = 22;
constexpr int kBettingLevelMiddle = 23;

}  // namespace

// A link counts only if it names another block that is also in the board's gate list; 0 stands for
// no link. link is written only on success.
bool CBoardProcessBase::IsLinkedGate(int block, int* link) {
    const stMapRgnInfo* board = EngineMapRgnInfo();
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!board || !record || GetRgnInfo(block)->ePosType != PosType_Gate) return false;
    const int target = record->iGateBlock;
    if (target == 0 || target == block) return false;
    for (int gate : board->iGateBlockNum) {
        if (gate >= 0 && gate == target) {
            if (link) *link = target;
            return true;
        }
    }
    return false;
}

// While a chance card is in use the arrival skills stay out, except for card number 32.
bool CBoardProcessBase::ArrivalSkillsAllowed() {
    return m_iKeepChanceCardUseState == 0 || m_iKeepChanceCardUseNo == 32;
}

// ---- Walks ----

void CBoardProcessBase::DotoMovePlayer(int moveKind, bool gateAllowed) {
    // The walk is read from m_iMovePNum and m_iMoveDistance, which must be stored beforehand. The
    // steps below depend on their order, since each works on the distance left by the one before.
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    // 1. Only the player the walk was stored for.
    if (info->m_iMovePNum != pnum) {
        // A walk stored for someone else is dropped and the turn passes on, so that play does not
        // stop here.
        DotoNextTurn();
        return;
    }
    const int mapKind = GetMapKind();
    CSkillActiveManager* skills = EngineSkills();
    int kind = moveKind;
    int distance = info->m_iMoveDistance;

    // 2-3. The land-up card and the skills may take the walk over.
    if (mapKind == MapKind_TempleMap && LandUpChanceCardCheck(kind, distance)) return;
    // Asked before ApplyWalkModifiers, so a walk taken over here has not yet used up the player's
    // flags and armed skills in this method.
    if (skills && skills->SkillActiveMoveStart(pnum, kind, gateAllowed)) return;

    // 4. A walk that starts on a linked gate leaves through it.
    int gateLink = 0;
    // A gate walk becomes kind 3, which still takes the walk modifiers, including the armed skills
    // that kind 1 would leave alone.
    const bool throughGate = mapKind == MapKind_ThemePark && gateAllowed && IsLinkedGate(info->m_iPos, &gateLink);
    if (throughGate) kind = 3;

    // 5. Chance-card counters, then the armed skills.
    const bool backwards = ApplyWalkModifiers(*info, pnum, kind, distance);
    // Keeps the distance after doubling but before the gate, the skills and the raised block alter
    // it; ReportWalk derives laps and the move time from this value.
    const int reported = distance;

    // 6. Through the gate: from the linked gate, one block shorter.
    if (throughGate) {
        // The token is put on the linked gate before it walks, and that hop counts as one step. A
        // distance of 5 doubled to 10 is reported as 10 and leaves 9 steps from the link.
        info->m_iPos = gateLink;
        --distance;
    }
    // 7. The skills may change distance and kind.
    if (skills) skills->SkillActiveMoveChanged(pnum, distance, backwards, kind);
    // 8. The raised block of the rule-change board.
    if (mapKind == MapKind_TempleMap) StopWalkAtRaisedBlock(pnum, backwards, kind, distance);

    // 9-10. Move, and the salary for passing the start block.
    const int start = info->m_iPos;
    const bool passedStart = WalkAndPaySalary(*info, pnum, distance, backwards);
    // 11-12.
    if (skills) skills->SkillActiveMoving(pnum, start, distance, -1, backwards, kind);
    // Landing on a travel block clears the used mark, as a jump onto one does too.
    if (IsTravelKind(GetRgnInfo(info->m_iPos)->ePosType)) info->m_bTravelUsed = 0;

    // 13.
    ReportWalk(*info, pnum, kind, backwards, throughGate, gateLink, reported, passedStart);
}

// Uses modifiers up as it applies them, by priority: the reverse flag, else the doubling flag,
// else the armed skills. A walk with both flags set goes backwards at its plain distance and keeps
// the doubling for later. The armed skills do combine: 4 steps with both become 8 backwards.
bool CBoardProcessBase::ApplyWalkModifiers(CGamePlayInfo& info, int pnum, int kind, int& distance) {
    if (!TakesWalkModifiers(kind)) return false;
    PLAYSTATE* play = EnginePlayState(pnum);
    bool backwards = false;
    if (play->stGKState.cMoveReverse) {
        // Cleared before SendGkState, which sends the current flags; the other way round, clients
        // would still see it as set.
        play->stGKState.cMoveReverse = 0;
        backwards = true;
        SendGkState(pnum);
    } else if (play->stGKState.cMoveX2) {
        play->stGKState.cMoveX2 = 0;
        distance *= 2;
        SendGkState(pnum);
    } else if (kind != 1) {
        // Kind 1 leaves armed skills stored for a later walk.
        if (IsStored(info.m_stDoubleDistanceSkill)) {
            distance *= 2;
            info.m_stDoubleDistanceSkill.Clear();
        }
        if (IsStored(info.m_stReverseSkill)) {
            info.m_stReverseSkill.Clear();
            backwards = true;
        }
    }
    return backwards;
}

// Runs after the skills have changed the distance, so the stop is measured on the walk really
// taken. Both kind and distance may change for the caller.
void CBoardProcessBase::StopWalkAtRaisedBlock(int pnum, bool backwards, int& kind, int& distance) {
    // The one-time pass is used up by this walk even if the raised block is not on its way. Kind 5
    // then goes on to the moving skills and the report.
    if (m_bSkipRaisedBlockOnce) {
        m_bSkipRaisedBlockOnce = 0;
        kind = 5;
        return;
    }
    const int before = distance;
    bool hit = false;
    // Kept until arrival, where ArrivalTakenOver lowers the raised block and clears it. Each walk
    // that gets this far overwrites the old value.
    m_bRaisedBlockLimitReached = UpLandCollision(kind, backwards, distance, &hit) ? 1 : 0;
    // Set when the raised block is the very next one: one step away, the distance is cut to 0 and
    // the token stays.
    m_bStoppedBeforeMoving = hit && distance == 0 ? 1 : 0;
    // Clients get the distance from before the cut, since the move packet carries only the
    // position reached.
    if (hit) SendOriginalMovePos(pnum, before, backwards);
}

// The result tells whether the start block was passed, not whether a salary was paid.
bool CBoardProcessBase::WalkAndPaySalary(CGamePlayInfo& info, int pnum, int distance, bool backwards) {
    bool passedStart = false;
    info.DotoMovePlayer(distance, backwards, &passedStart, GetMaxValidBlockNum());
    if (passedStart) {
        const stMapRgnInfo* board = EngineMapRgnInfo();
        const int startBlock = board ? board->iStartBlockNum : -1;
        const stSTRUCT_INFO* startRecord = GetStructInfo(startBlock);
        // On the space board, ending exactly on a start block with a black hole earns nothing.
        // Passing over it to a later block still pays.
        const bool blackHoleOnStart = GetMapKind() == MapKind_Space && info.m_iPos == startBlock && startRecord &&
                                      startRecord->cBlackHole == 1;
        if (!blackHoleOnStart) ProcessGetTakeSalary(pnum);
    }
    return passedStart;
}

// Works from the finished walk: info already holds the new position, while reported is the
// distance before the gate and any stops.
void CBoardProcessBase::ReportWalk(const CGamePlayInfo& info, int pnum, int kind, bool backwards, bool throughGate,
                                   int gateLink, int reported, bool passedStart) {
    const int blocks = GetMaxValidBlockNum();
    // Full rounds of the board: on 32 blocks, a reported 70 gives 2, and anything under 32 gives
    // 0.
    const int laps = blocks > 0 && reported >= blocks ? reported / blocks : 0;
    CRgnInfo* tables = GetMainRgnInfo();
    const int seed = EngineRoom()->GetRoomInfo()->seedType;
    const int moveTime = tables ? tables->GetTurnStateEffectMoveTime(seed, reported, throughGate, passedStart) : 1;
    const int state = throughGate ? TURN_STATE_MOVE_PLAYER_GATE : TURN_STATE_MOVE_PLAYER;
    // The computed move time is used only for auto play value 2; other players get a time of 0.
    if (EnginePlayState(pnum)->cAutoPlay == 2)
        SetTurnState(state, pnum, true, false, moveTime);
    else
        SetTurnState(state, pnum, false, false, 0);
    SScMovePlayer packet;
    packet.iSvrPNum = pnum;
    packet.iNewPos = info.m_iPos;
    packet.iMoveKind = kind;
    packet.bBackward = backwards ? 1 : 0;
    // Zero means no gate, matching IsLinkedGate, where a link of 0 is no link.
    packet.iGateBlock = throughGate ? gateLink : 0;
    packet.iLaps = laps;
    SendPacketToAll(throughGate ? SC_MOVE_PLAYER_GATE : SC_MOVE_PLAYER, &packet, sizeof(packet));
}

// Turns a target block into a stored distance and starts the general walk. That walk goes on only
// if pnum has the turn; otherwise it passes the turn on.
void CBoardProcessBase::DotoMovePlayer(int pnum, int block, int moveKind) {
    if (!EngineRoom()) return;
    const int blocks = GetMaxValidBlockNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!IsPlayerNumber(pnum) || !info || block < 0 || block >= blocks) return;
    int distance = block - info->m_iPos;
    // On the theme park a walk from a gate counts from the gate's link.
    CGamePlayInfo* current = EngineGamePlayInfo(GetNowTurnPNum());
    if (GetMapKind() == MapKind_ThemePark && current && GetRgnInfo(current->m_iPos)->ePosType == PosType_Gate) {
        const stSTRUCT_INFO* record = GetStructInfo(current->m_iPos);
        int link = record ? static_cast<int>(record->iGateBlock) : 0;
        if (link < 0 || link > blocks) link = 0;
        // The added 1 pays for the step that the gate hop takes off again. With a link of 20 and
        // target 25 the distance is 6; the walk drops it to 5 and goes from 20 to 25.
        distance = block + 1 - link;
    }
    // A target behind the player is reached the long way round: on 32 blocks, from 30 to 2 gives
    // -28, then 4.
    if (distance < 0) distance += blocks;
    info->m_iMovePNum = pnum;
    info->m_iMoveDistance = distance;
    DotoMovePlayer(moveKind, true);
}

// Picks the shorter way when walking back is allowed. On 32 blocks, from 5 to 30 is 25 forwards
// but 7 back, so it walks 7 in reverse; equal distances go forwards.
void CBoardProcessBase::DotoMovePlayerToFixedRgn(int pnum, int block, int moveKind, bool backwardsAllowed) {
    if (!EngineRoom()) return;
    const int blocks = GetMaxValidBlockNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!IsPlayerNumber(pnum) || !info || block < 0 || block >= blocks) return;
    PLAYSTATE* play = EnginePlayState(pnum);
    // An older reverse flag would turn this walk round and miss the target, so it is dropped
    // before the direction is chosen.
    play->stGKState.cMoveReverse = 0;
    int distance = ((block - info->m_iPos) % blocks + blocks) % blocks;
    const int back = ((info->m_iPos - block) % blocks + blocks) % blocks;
    if (backwardsAllowed && back < distance) {
        // The direction travels through the flag, which ApplyWalkModifiers reads and clears. It
        // acts only on kinds 0, 1, 3, 5 and 9, so another moveKind would not turn the walk round.
        play->stGKState.cMoveReverse = 1;
        distance = back;
    }
    info->m_iMovePNum = pnum;
    info->m_iMoveDistance = distance;
    DotoMovePlayer(moveKind, true);
}

// The search begins at the player's own block, so standing on such a block starts a walk of
// distance 0. False means that nothing was started.
bool CBoardProcessBase::DoMovePlayerToPosType(int pnum, EPosType posType) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return false;
    const int block = GetRgnNumNearPosType(info->m_iPos, posType);
    if (block < 0 || block >= GetMaxValidBlockNum()) return false;
    // Kind 1 keeps armed double-distance and reverse skills from carrying the token past the block
    // that was found.
    DotoMovePlayer(pnum, block, 1);
    return true;
}

// ---- Jumps and the salary ----

void CBoardProcessBase::DotoForceMovePlayer(int pnum, int block, int kind) {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    // Only the current player is moved (its record is the step's).
    if (pnum != GetNowTurnPNum()) {
        DotoNextTurn();
        return;
    }
    CSkillActiveManager* skills = EngineSkills();
    // A trapped player stays where it is once; the next jump releases it.
    if (info->m_iStunBubbleState == 4) {
        // State 4 means that the player has already lost one jump to the trap, so this jump
        // releases it and goes ahead.
        if (skills) skills->DotoStunBubbleDeActive(pnum, block, 2);
    } else if (info->m_iStunBubbleState == 1) {
        // The first jump is spent on the trap: the target becomes the player's own block, and the
        // rest of the method still runs, so clients get a packet with the unchanged position.
        info->m_iStunBubbleState = 4;
        block = info->m_iPos;
    }
    if (skills) skills->SkillActiveForceMoving(pnum, block, kind);
    info->DotoForceMovePlayer(block, GetMaxValidBlockNum());
    SetTurnState(TURN_STATE_MOVE_PLAYER, pnum, true, false, 0);
    if (IsTravelKind(GetRgnInfo(block)->ePosType)) info->m_bTravelUsed = 0;
    SScForceMovePlayer packet;
    packet.iSvrPNum = pnum;
    packet.iNewPos = info->m_iPos;
    packet.iType = kind;
    SendPacketToAll(SC_FORCE_MOVE_PLAYER, &packet, sizeof(packet));
}

// Credits the base amount in m_tWithdrawMoney after the skills have been consulted, and returns
// what was credited. It returns 0 without a room or for an invalid player number.
int64_t CBoardProcessBase::ProcessGetTakeSalary(int pnum) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return 0;
    int64_t salary = m_tWithdrawMoney;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    bool doubled = false;
    if (CSkillActiveManager* skills = EngineSkills()) skills->SkillActiveMoveStartPass(pnum, salary, skill, doubled);
    PLAYSTATE* play = EnginePlayState(pnum);
    // The balance must change before the message, because SendUserMoneyState reads it for the
    // packet and also books the amount in the withdraw totals.
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, salary);
    SendUserMoneyState(pnum, salary, salary, 1, true, 0.0f, doubled, skill);
    return salary;
}

// ---- Arriving ----

void CBoardProcessBase::ProcessBoardBlock(bool arrival) {
    // Expects the token to be on its final block already. Each branch either opens the next step
    // of the turn or passes the turn on.
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    const int block = info->m_iPos;

    // 1. The arrived-by-double mark.
    const bool arrivedByDouble = info->m_bArriveByDouble != 0;
    // Read and cleared at once, before an event or skill can end the arrival, so the mark cannot
    // carry over to a later one.
    info->m_bArriveByDouble = 0;
    // 2-8.
    if (ArrivalTakenOver(pnum, block, arrival)) return;

    // 9. By the kind of the block.
    CSkillActiveManager* skills = EngineSkills();
    switch (GetRgnInfo(block)->ePosType) {
    case PosType_State:
    case PosType_Tour:
    case PosType_Beach:
    case PosType_Gate:
        ArriveOnProperty(pnum, block, arrival);
        break;
    case PosType_GoldenKey:
        if (!set_action_play_ProcessChanceCardOpen()) ProcessChanceCardOpen(0);
        break;
    case PosType_Start:
        ArriveOnStart(pnum);
        break;
    case PosType_DesertedIsland:
    case PosType_Prison:
        ArriveOnIsland(*info, pnum, arrivedByDouble);
        break;
    case PosType_SpaceTravel:
    case PosType_TrainTravel:
        // A travel block ends the run of doubles, so an extra throw earned on the way here is
        // lost.
        info->m_iDoubleCount = 0;
        info->m_bThrowAgain = 0;
        // The turn passes on unless a skill takes over the travel block.
        if (!(skills && skills->SkillActiveArriveTravelRgn(pnum))) DotoNextTurn();
        break;
    case PosType_Macau:
        ArriveOnMacau(*info, pnum);
        break;
    case PosType_Tax:
        DotoTax(pnum);
        break;
    case PosType_Event:
    case PosType_Exhibition:
        if (skills) skills->DotoRemotePowerfulMagnet(pnum);
        DotoCreateOlympicChoose(pnum);
        break;
    case PosType_Bokbulbok:
        ProcessBokbulbok();
        break;
    case PosType_Kangwon:
        DotoBettingKangwon();
        break;
    case PosType_Top:
        ProcessTop();
        break;
    case PosType_Temple:
        // ProcessTemple returning false means that it started nothing, so the turn has to go on
        // from here.
        if (!ProcessTemple(pnum, false)) DotoNextTurn();
        break;
    default:  // BaseCamp, BombFactory, Laboratory and the kinds above the temple
        DotoNextTurn();
        break;
    }
}

// The first handler that answers true ends the arrival, and ProcessBoardBlock then skips the
// block's own action. The skills are asked twice: with true before the black hole check and the
// board-specific steps, with false after them.
bool CBoardProcessBase::ArrivalTakenOver(int pnum, int block, bool arrival) {
    CRoomBase* room = EngineRoom();
    const int mapKind = GetMapKind();
    CSkillActiveManager* skills = EngineSkills();
    // 2-4. Map events, skills and the black hole.
    if (CMapEventManager* events = room->GetMapEventManager()) {
        if (events->GetRgnGold(pnum, block, true)) return true;
    }
    if (skills && skills->SkillActiveMoveEnd(pnum, block, true, m_iKeepChanceCardUseState, arrival)) return true;
    if (CheckBlackHole(block)) return true;
    // 5. Meeting the parade car.
    stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
    // Meeting the parade car only moves the phase from 0 to 1; the arrival itself carries on.
    if (mapKind == MapKind_ThemePark && m_iParadePhase == 0 && extra->bParadeCar && extra->iParadeCarPos == block)
        m_iParadePhase = 1;
    // 6. The boss board.
    if (room->IsAdventureMap() && m_iKeepChanceCardUseState == 0 && arrival) {
        // Left out while a chance card is in use and when the call is no real arrival.
        ProcessCatchLevelUp();
        if (ProcessSandHell(pnum, block)) return true;
    }
    // 7-8.
    if (skills && skills->SkillActiveMoveEnd(pnum, block, false, m_iKeepChanceCardUseState, arrival)) return true;
    if (mapKind == MapKind_TempleMap && m_bRaisedBlockLimitReached) {
        // StopWalkAtRaisedBlock set this during the walk. It is cleared before the block is
        // lowered, so that the arrival processed after the effect does not come back into this
        // branch.
        m_bRaisedBlockLimitReached = 0;
        m_iRuleChangeKind = 1;  // the walk's arrival is processed after the effect
        TempleLandDown(m_stRaisedBlock.iBlock);
        return true;
    }
    return false;
}

// ProcessPosTypeState decides and this method carries it out. If neither nextTurn nor askBuild
// comes back set, there is nothing more to start here.
void CBoardProcessBase::ArriveOnProperty(int pnum, int block, bool arrival) {
    int state = 0;
    bool nextTurn = false;
    bool askBuild = false;
    ProcessPosTypeState(pnum, block, false, false, state, nextTurn, askBuild, arrival);
    if (nextTurn) {
        DotoNextTurn();
    } else if (askBuild) {
        // A result of 0 moves straight on to the effect state; otherwise player and block are
        // remembered as the pending build.
        if (DotoAskStructBuild(block, pnum) == 0) {
            SetTurnState(TURN_STATE_ASK_STRUCT_BUILD_EFFECT, pnum, false, false, 0);
        } else {
            m_iPendingBuildPNum = pnum;
            m_iPendingBuildRgn = block;
        }
    }
}

void CBoardProcessBase::ArriveOnStart(int pnum) {
    if (GetMapKind() == MapKind_TempleMap && IsRuleChangeInForce()) {
        // With a rule change in force on the temple board, the start block acts as a temple and
        // the tax and free-change steps are skipped.
        if (!ProcessTemple(pnum, true)) DotoNextTurn();
    } else {
        SendHephaestosHemmer(pnum);
        // The free change of a building is offered only if DotoGetRecvTax did not take the step.
        if (!DotoGetRecvTax()) DotoFreeChangeStruct(pnum, true);
    }
}

// Under the first-lap rule, a player who lands here by a double on lap 0 gets a throw instead of
// an ended turn, unless m_iSkillMoveState is 1. That path returns early and so keeps the double
// count and the throw-again mark.
void CBoardProcessBase::ArriveOnIsland(CGamePlayInfo& info, int pnum, bool arrivedByDouble) {
    if (m_bFirstLapIslandRule && info.m_iLapCount == 0 && arrivedByDouble && info.m_iSkillMoveState != 1) {
        info.m_bEscapeThrowPending = 1;
        ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
        SendDotoThrowDice(2, false, true, empty);
        return;
    }
    CSkillActiveManager* skills = EngineSkills();
    if (skills) skills->SkillActiveInitFlag_ArriveDesertedIslandAndTravel(pnum);
    // Being held here ends a run of doubles, so both marks are cleared before the turn passes.
    info.m_iDoubleCount = 0;
    info.m_bThrowAgain = 0;
    DotoNextTurn();
}

// A player who cannot afford the stake of the level checked is notified and loses the step. With
// no channel guide the check is left out and the selection opens at once.
void CBoardProcessBase::ArriveOnMacau(CGamePlayInfo& info, int pnum) {
    info.m_iBettingMacauSelect = 0;
    CRgnInfo* tables = GetMainRgnInfo();
    const ROOMINFO* roomInfo = EngineRoom()->GetRoomInfo();
    const stChannelGuideInfo* guide = tables ? tables->GetChannelGuideInfo(roomInfo->seedType, roomInfo->mapKind) : nullptr;
    if (guide) {
        const int level = guide->iBettingOnOff > 0 ? kBettingLevelLow : kBettingLevelMiddle;
        // A balance equal to the stake is enough.
        if (GetBettingMoney(pnum, level) > EnginePlayState(pnum)->tPlayMoney) {
            SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, -1);
            DotoNextTurn();
            return;
        }
    }
    SetTurnState(TURN_STATE_BETTING_MACAU_SELECT, pnum, false, false, 0);
    const int32_t player = pnum;
    SendPacketToAll(SC_BETTING_MACAU_SELECT, &player, sizeof(player));
}

// Decides what a property arrival leads to. The result is 1 when it reaches building, the takeover
// effect or the toll effect, and 0 otherwise. nextTurn and askBuild are reset here, but state is
// written only on some paths, so the caller must initialise it.
int CBoardProcessBase::ProcessPosTypeState(int pnum, int block, bool reprocessing, bool takeOverFollowUp, int& state,
                                           bool& nextTurn, bool& askBuild, bool arrival) {
    nextTurn = false;
    askBuild = false;
    CRoomBase* room = EngineRoom();
    // Outside room state 1 nothing is set, so the caller neither asks for a building nor passes
    // the turn.
    if (!room || room->GetRoomInfo()->State != 1) return 0;
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!IsPlayerNumber(pnum) || !record) {
        nextTurn = true;
        return 0;
    }
    const int kind = GetRgnInfo(block)->ePosType;
    const int mapKind = GetMapKind();
    // The gate choice of the theme park.
    if (mapKind == MapKind_ThemePark && kind == PosType_Gate) {
        SetTurnState(TURN_STATE_THEMEPARK_GATE_SELECT, pnum, false, false, 0);
        state = TURN_STATE_THEMEPARK_GATE_SELECT;
        const int32_t player = pnum;
        SendPacketToAll(SC_THEMEPARK_GATE_SELECT, &player, sizeof(player));
        return 0;
    }
    if (!IsPropertyKind(kind)) {
        nextTurn = true;
        return 0;
    }
    CSkillActiveManager* skills = EngineSkills();
    const bool arrivalSkills = arrival && ArrivalSkillsAllowed();
    if (arrivalSkills && skills) skills->SkillActiveArriveLand(pnum, block, reprocessing);
    // Ownership is read after the arrival skills have run, so it reflects the record as they left
    // it.
    const bool own = record->bOwnerFlag && record->OwnerServPNum == pnum;
    if (own && !reprocessing && skills) skills->DotoMyLandGoTower(pnum);
    // On the space board the owner of a landmark city chooses a black hole.
    bool blackHoleChoice = false;
    if (mapKind == MapKind_Space && own && IsStructBuild(record, PROPERTY_KIND_LANDMARK)) {
        SendBlackHoleChoice(pnum, ACTIVE_SKILL_INFO::Empty(), block, 0);
        state = TURN_STATE_BLACKHOLE_CHOOSE;
        // The return is delayed so that the black hole arrival skill below still gets its call
        // after the choice has been opened.
        blackHoleChoice = true;
    }
    if (arrivalSkills && skills && skills->SkillActiveArriveLandBlaockHoleEnd(pnum, block, reprocessing)) return 0;
    if (blackHoleChoice) return 0;
    // Unowned, or the player's or its team's: building.
    if (!record->bOwnerFlag || IsMyAndTeamStruct(record, pnum)) {
        // After a takeover the block belongs to the player, so the follow-up goes to the takeover
        // effect instead of asking to build.
        if (takeOverFollowUp) {
            SetTurnState(TURN_STATE_TAKE_OVER_DECIDE_EFFECT, GetNowTurnPNum(), false, false, 0);
            state = TURN_STATE_TAKE_OVER_DECIDE_EFFECT;
        } else {
            askBuild = true;
        }
        return 1;
    }
    // An opponent's: the toll.
    const int owner = record->OwnerServPNum;
    if (!IsPlayerNumber(owner)) {
        nextTurn = true;
        return 0;
    }
    // When ProcessPassMoney returns true the toll step ends here, without the closing skill call
    // or the toll effect state.
    if (ProcessPassMoney(block, pnum, owner)) return 0;
    // The toll mark holds for one toll and is dropped once that toll has gone through.
    if (CGamePlayInfo* info = EngineGamePlayInfo(pnum)) info->m_bHealingTravelToll = 0;
    if (skills) skills->SkillActivePassMoneyEnd(pnum, block);
    SetTurnState(TURN_STATE_PASS_MONEY_EFFECT, GetNowTurnPNum(), false, false, 0);
    state = TURN_STATE_PASS_MONEY_EFFECT;
    return 1;
}
