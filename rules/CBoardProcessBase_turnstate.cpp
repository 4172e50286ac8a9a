// @file What the turn engine does in each turn state, and the opening of a game (first player, order cards).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/EngineMoney.h"
#include "rules/GamePacketRecords.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

/// Computer players' user ids run from this value down by their slot; ids from (value - 2) up are
/// treated as computer players by the first-player choice.
constexpr int64_t kAiUserIdBase = 9223372036854760000LL;
constexpr int64_t kAiUserIdLowest = kAiUserIdBase - 2;

/// Message id of the block-choice message of the rule-change board (one int32: the player).
constexpr int kSC_RGNPOS_CHOICE = 25196;

// The cast turns a negative number into a very large unsigned one, so -1 fails the same single
// comparison that rejects 4 and above.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

}  // namespace

// ProcessTurnStateBody is the caller that uses this lookup. A state outside the table and a state
// with an empty entry both give null, and the caller answers both by ending the turn. A new state
// that needs work of its own therefore needs an entry here, or its turn is simply passed on.
CBoardProcessBase::TurnStateHandler CBoardProcessBase::GetTurnStateHandler(int state) {
    // The member that processes each turn state, indexed by state; null for the states that have no
    // processing of their own (their work belongs to the hooks or to a request).
    using TurnStateTable = std::array<TurnStateHandler, MAX_TURN_STATE>;
    // Built once, on the first call, and shared by every board afterwards. The value-initialised
    // array starts with null in each entry, so only the states assigned below have a handler.
    // States that have nothing left to do but pass the turn on share ProcessStateNextTurn.
    static const TurnStateTable table = [] {
        TurnStateTable t{};
        t[TURN_STATE_RESERVE_NEXT_TURN] = &CBoardProcessBase::ProcessStateNextTurn;
        t[TURN_STATE_CHARACTER_SELECT] = &CBoardProcessBase::ProcessStateCharacterSelect;
        t[TURN_STATE_DECISION_PLAY_TURN] = &CBoardProcessBase::ProcessStateDecisionPlayTurn;
        t[TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT] = &CBoardProcessBase::ProcessStateDecisionPlayTurnDoneEffect;
        t[TURN_STATE_THROW_DICE] = &CBoardProcessBase::ProcessStateThrowDice;
        t[TURN_STATE_THROW_DICE_EFFECT] = &CBoardProcessBase::ProcessStateThrowDiceEffect;
        t[TURN_STATE_MOVE_PLAYER] = &CBoardProcessBase::ProcessStateMovePlayer;
        t[TURN_STATE_CHANGE_STRUCT_ASK] = &CBoardProcessBase::ProcessStateChangeStructAsk;
        t[TURN_STATE_MUST_SELL_FOR_TOLL] = &CBoardProcessBase::ProcessStateMustSellForToll;
        t[TURN_STATE_TAKE_OVER_DECIDE] = &CBoardProcessBase::ProcessStateTakeOverDecide;
        t[TURN_STATE_CHANCE_CARD_OPEN] = &CBoardProcessBase::ProcessStateChanceCardOpen;
        t[TURN_STATE_ATTACK_CHOOSE] = &CBoardProcessBase::ProcessStateAttackChoose;
        t[TURN_STATE_CHANGE_STRUCT_FREE] = &CBoardProcessBase::ProcessStateChangeStructFree;
        t[TURN_STATE_SPACE_TRAVEL_CHOOSE] = &CBoardProcessBase::ProcessStateSpaceTravelChoose;
        t[TURN_STATE_CREATE_OLYMPIC_CHOOSE] = &CBoardProcessBase::ProcessStateCreateOlympicChoose;
        t[TURN_STATE_ISLAND_CHARGE_CHOOSE] = &CBoardProcessBase::ProcessStateIslandChargeChoose;
        t[TURN_STATE_TAX] = &CBoardProcessBase::ProcessStateTax;
        t[TURN_STATE_BETTING_MACAU] = &CBoardProcessBase::ProcessStateBettingMacau;
        t[TURN_STATE_BETTING_KANGWON] = &CBoardProcessBase::ProcessStateBettingKangwon;
        t[TURN_STATE_BOKBULBOK_CARD_OPEN] = &CBoardProcessBase::ProcessStateBokbulbokCardOpen;
        t[TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK] = &CBoardProcessBase::ProcessStateBokbulbokTargetMakeStartOk;
        t[TURN_STATE_BLACKHOLE_CHOOSE] = &CBoardProcessBase::ProcessStateBlackHoleChoose;
        t[TURN_STATE_START_POS] = &CBoardProcessBase::ProcessStateStartPos;
        t[TURN_STATE_THEMEPARK_GATE_SELECT] = &CBoardProcessBase::ProcessStateThemeParkGateSelect;
        t[TURN_STATE_BOSS_ATTACK] = &CBoardProcessBase::ProcessStateBossAttack;
        t[TURN_STATE_BOSS_ATTACK_EFFECT] = &CBoardProcessBase::ProcessStateBossAttackEffect;
        t[TURN_STATE_BETTING_PINBALL] = &CBoardProcessBase::ProcessStateBettingPinball;
        t[TURN_STATE_BETTING_PINBALL_EFFECT] = &CBoardProcessBase::ProcessStateNextTurn;
        t[TURN_STATE_BOSS_REGEN_EFFECT] = &CBoardProcessBase::ProcessStateBossRegenEffect;
        t[TURN_STATE_LEVELUP_TOP_EFFECT] = &CBoardProcessBase::ProcessStateLevelUpTopEffect;
        t[TURN_STATE_TAKE_OVER_DECIDE_EFFECT] = &CBoardProcessBase::ProcessStateTakeOverDecideEffect;
        t[TURN_STATE_PASS_MONEY_EFFECT] = &CBoardProcessBase::ProcessStatePassMoneyEffect;
        t[TURN_STATE_ASK_STRUCT_BUILD_EFFECT] = &CBoardProcessBase::ProcessStateNextTurn;
        // Passing through a gate ends in the same arrival processing as a normal walk, jackknife
        // checks included.
        t[TURN_STATE_MOVE_PLAYER_GATE] = &CBoardProcessBase::ProcessStateMovePlayer;
        t[TURN_STATE_MASIC_ITEM_EFFECT] = &CBoardProcessBase::ProcessStateMasicItemEffect;
        t[TURN_STATE_MONOPOLY_EFFECT] = &CBoardProcessBase::ProcessStateNextTurn;
        t[TURN_STATE_BANKRUPTCY_EFFECT] = &CBoardProcessBase::ProcessStateBankruptcyEffect;
        t[TURN_STATE_FESTIVAL_EFFECT] = &CBoardProcessBase::ProcessStateFestivalEffect;
        t[TURN_STATE_BUILD_STRUCT_EFFECT] = &CBoardProcessBase::ProcessStateBuildStructEffect;
        t[TURN_STATE_BETTING_MACAU_SELECT] = &CBoardProcessBase::ProcessStateBettingMacauSelect;
        t[TURN_STATE_WARNING_TURN_FINISH_GAME] = &CBoardProcessBase::ProcessStateNextTurn;
        // Both turn-start warnings interrupt a turn change that has already begun, so they resume
        // it through ProcessStateTurnStartWarning. The finish-game warning above ends the turn
        // instead.
        t[TURN_STATE_WARNING_TURN_LAST_TURN] = &CBoardProcessBase::ProcessStateTurnStartWarning;
        t[TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD] = &CBoardProcessBase::ProcessStateTurnStartWarning;
        t[TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE] = &CBoardProcessBase::ProcessStateIslandChargePayThrowDice;
        t[TURN_STATE_MOVE_PLAYER_END] = &CBoardProcessBase::ProcessStateMovePlayerEnd;
        t[TURN_STATE_BEGINE_GAME_EFFECT] = &CBoardProcessBase::ProcessStateBeginGameEffect;
        t[TURN_STATE_LAND_UP_OR_BUILD_CHOICE] = &CBoardProcessBase::ProcessStateLandUpOrBuildChoice;
        t[TURN_STATE_RGNPOS_CHOICE] = &CBoardProcessBase::ProcessStateRgnPosChoice;
        t[TURN_STATE_LAND_UP_DOWN_EFFECT] = &CBoardProcessBase::ProcessStateLandUpDownEffect;
        t[TURN_STATE_RESERVE] = &CBoardProcessBase::ProcessStateNextTurn;
        t[TURN_STATE_CHANCE_CARD_CHECKED] = &CBoardProcessBase::ProcessStateChanceCardChecked;
        t[TURN_STATE_MOVE_SPECIAL_RGN_CHOICE_DONE] = &CBoardProcessBase::ProcessStateMoveSpecialRgnChoiceDone;
        return t;
    }();
    // Checked before the cast below, which would turn a negative state into a huge index.
    if (state < 0 || state >= MAX_TURN_STATE) return nullptr;
    return table[static_cast<size_t>(state)];
}

// Runs the step that belongs to a turn state, with timedOut telling the handler that the player
// let the deadline pass. Without a room nothing happens, not even a turn change. The handlers
// depend on this check: several of them use EngineRoom() without testing it again.
void CBoardProcessBase::ProcessTurnStateBody(int state, int pnum, bool timedOut) {
    if (!EngineRoom()) return;
    if (const TurnStateHandler handler = GetTurnStateHandler(state)) {
        (this->*handler)(pnum, timedOut);
        return;
    }
    // Effect states whose work belongs to the hooks or to a request (19, 21, 23, 25 to 27, 29, 30,
    // 39 to 44, above 66). The deadline is already disarmed here, so a state nobody took over would
    // never be processed again: end the turn instead of leaving the game stuck.
    DotoNextTurn();
}

// Does nothing unless the deadline passed, so handlers can call it unconditionally once their step
// is done. They hand in the pnum they were given, because GetNowTurnPNum() may already name the
// next player by then.
void CBoardProcessBase::NotifyTimeOver(int pnum, bool timedOut) {
    // About the player whose state this was, even when the step has passed the turn on.
    if (timedOut) SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
}

// Carries out the dice function a player reserved before his time ran out, through the same room
// call that takes a user number and a kind. Kind 0 means nothing is reserved. It has to run before
// the throw or the boss attack is processed, so that the function is in force for that roll.
void CBoardProcessBase::ApplyReservedDiceFunc(int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    CRoomBase* room = EngineRoom();
    if (room && info && info->m_iReserveDiceFuncKind != 0)
        room->RecvUseDiceFunc(EngineUserInfo(pnum)->iUserNum, info->m_iReserveDiceFuncKind);
}

// A null result means the turn has already been ended here. The caller must only return; ending
// the turn again would skip a player.
CGamePlayInfo* CBoardProcessBase::GetTurnPlayInfoOrEndTurn() {
    CGamePlayInfo* info = EngineGamePlayInfo(GetNowTurnPNum());
    if (!info) DotoNextTurn();
    return info;
}

// Null covers two cases: no room, where nothing was done, and no play record, where the turn has
// been ended. In both the caller has nothing left to do but return.
CGamePlayInfo* CBoardProcessBase::BeginTurnStep() {
    return EngineRoom() ? GetTurnPlayInfoOrEndTurn() : nullptr;
}

// Also fetches the region tables the step needs. Test the returned record and not the tables: they
// are assigned first and can be set even when the result is null.
CGamePlayInfo* CBoardProcessBase::BeginTurnStep(CRgnInfo*& tables) {
    tables = GetMainRgnInfo();
    CGamePlayInfo* info = BeginTurnStep();
    // The turn is ended here only if the record was found. If it was missing, the call above has
    // already ended the turn, and a second call would pass over the next player.
    if (info && !tables) {
        DotoNextTurn();
        return nullptr;
    }
    return info;
}

// Gives null for a human, for a missing room and for a computer player number outside 0 to 3, so
// callers need only one test.
STORYMODE::CStoryMode_AIPlayer* CBoardProcessBase::GetComputerPlayer(int pnum) {
    CRoomBase* room = EngineRoom();
    const PLAYSTATE* play = EnginePlayState(pnum);
    if (!room || !play->bAIPlayer || play->nAi_number < 0 || play->nAi_number > 3) return nullptr;
    return room->GetAIPlayer(play->nAi_number);
}

// Returns -1 for a player without a record, because 0 is a real block.
int CBoardProcessBase::GetPlayerBlock(int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    return info ? static_cast<int>(info->m_iPos) : -1;
}

// Only level 2 counts as automatic play here. Level 1, which ProcessDecisionPlayTurnTimeout gives
// to players who did not pick an order card, still takes the ordinary path in the handlers below.
bool CBoardProcessBase::IsAutoLevel2(int pnum) { return EnginePlayState(pnum)->cAutoPlay == 2; }

void CBoardProcessBase::ProcessStateNextTurn(int, bool) { DotoNextTurn(); }

void CBoardProcessBase::ProcessStateCharacterSelect(int, bool) { ProcessCharacterSelect(); }

void CBoardProcessBase::ProcessStateDecisionPlayTurn(int, bool) { ProcessDecisionPlayTurnTimeout(); }

// The festival is created before the state changes, so it is in place when
// ProcessStateFestivalEffect applies the start-of-game skills and opens the first turn.
void CBoardProcessBase::ProcessStateDecisionPlayTurnDoneEffect(int, bool) {
    DotoCreateFestival(EngineRoom()->GetEtcRoomInfo());
    SetTurnState(TURN_STATE_FESTIVAL_EFFECT, 0, true, false, 0);
}

void CBoardProcessBase::ProcessStateThrowDice(int pnum, bool timedOut) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // The player gave no answer in time, so one is written for him: his own user number and an
    // empty dice gauge. It must be in the slot, with any reserved dice function applied, before
    // the throw is processed below.
    if (timedOut && info) {
        info->m_stDoneThrowDice.iUserNum = EngineUserInfo(pnum)->iUserNum;
        info->m_stDoneThrowDice.fDiceGageCount = 0.0f;
        ApplyReservedDiceFunc(pnum);
    }
    ProcessDoneThrowDice(nullptr, false, false);
    NotifyTimeOver(pnum, timedOut);
}

// Decides what follows once the dice have been shown. A player held on the island or in prison
// leaves only if he was released or threw a double. Anywhere else he walks, unless this was his
// third double in a row. A throw marked as an escape throw skips the island rule and is handled
// like a throw from a normal block.
void CBoardProcessBase::ProcessStateThrowDiceEffect(int pnum, bool) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // A player without a record or off the board cannot go on: end the turn rather than stall.
    if (!info) {
        DotoNextTurn();
        return;
    }
    // Read and cleared before any early return, so the mark covers exactly one throw and cannot
    // leak into a later one.
    const bool escapeThrow = info->m_bEscapeThrowPending != 0;
    info->m_bEscapeThrowPending = 0;
    const int pos = info->m_iPos;
    if (pos < 0 || pos >= GetMaxValidBlockNum()) {
        DotoNextTurn();
        return;
    }
    const int posType = GetRgnInfo(pos)->ePosType;
    const bool onIsland = posType == PosType_DesertedIsland || posType == PosType_Prison;
    if (!escapeThrow && onIsland) {
        if (info->m_bReleasedFromIsland) {
            info->m_iIslandTurns = 0;
            DotoMovePlayer(0, true);
        } else if (info->m_bThrowAgain) {
            // A double thrown on the island pays for the escape. Clearing the mark and the count
            // means the player walks, but gets no extra throw for it and starts no run of doubles.
            info->m_bThrowAgain = 0;
            info->m_iDoubleCount = 0;
            DotoMovePlayer(0, true);
        } else {
            // Neither released nor a double: the player stays where he is and the turn passes on.
            DotoNextTurn();
        }
    } else if (!info->m_bThrowAgain) {
        DotoMovePlayer(0, true);
    } else if (info->m_iDoubleCount <= 2) {
        // A first or second double walks and keeps m_bThrowAgain set for the extra throw. With
        // m_iDoubleCount at 3 the test fails and the penalty branch below runs instead.
        DotoMovePlayer(0, true);
    } else {
        // The third double in a row: no walk, and the jump's arrival is not one by a double.
        info->m_bThrowAgain = 0;
        // The run of doubles is wiped before the skill is asked, so the player starts counting
        // from zero whichever way the branch ends.
        info->m_iDoubleCount = 0;
        info->m_bArriveByDouble = 0;
        CSkillActiveManager* skills = EngineSkills();
        // A skill that takes effect here replaces the penalty: the turn ends without the notice
        // and without the jump to the island.
        if (skills && skills->SkillActive3DoubleDice(pnum)) {
            DotoNextTurn();
        } else {
            SendGameNotify(pnum, GAME_NOTIFY_KIND_DOUBLE_3_PENALTY, -1);
            const stMapRgnInfo* board = GetMapRgnInfo();
            DotoForceMovePlayer(pnum, board ? board->iIslandBlockNum : -1, 0);
        }
    }
}

// The arrival is held back when a jackknife skill acts. The anti-jackknife check runs only if the
// first one returned false. If either acted, the engine goes to the move-end state, whose handler
// processes the block the player then stands on; otherwise the block is processed at once.
void CBoardProcessBase::ProcessStateMovePlayer(int pnum, bool) {
    CSkillActiveManager* skills = EngineSkills();
    if (skills && (skills->ProcessJackKnifeSkill(pnum) || skills->ProcessAntiJackknife(pnum)))
        SetTurnState(TURN_STATE_MOVE_PLAYER_END, pnum, false, false, 0);
    else
        ProcessBoardBlock(true);
}

// Ordinary players go through DotoBuildStruct with whatever answer is stored. Level 2 automatic
// play first tries set_action_play_Build_struct and falls back to DotoBuildStruct_Auto only when
// that reports false.
void CBoardProcessBase::ProcessStateChangeStructAsk(int pnum, bool timedOut) {
    if (!IsAutoLevel2(pnum)) {
        DotoBuildStruct(false);
    } else {
        CGamePlayInfo* info = EngineGamePlayInfo(pnum);
        // A build offered for another block takes precedence over the block the player stands on.
        // Without a record the block is -1.
        const int block = (info && info->m_bBuildElsewhere) ? info->m_iBuildElsewhereRgn : GetPlayerBlock(pnum);
        if (!set_action_play_Build_struct(block, false)) DotoBuildStruct_Auto(block, false);
    }
    NotifyTimeOver(pnum, timedOut);
    if (m_bFinishWarningPending) sendGameFinishWarnning(m_iFinishWarningPNum, m_iFinishWarningRgn);
}

// Prepares the answer flags of a player who cannot pay, then lets ProcessMustForSell act on them.
// Computer players and level 2 automatic play get their flags rewritten here; an ordinary player's
// own answer is passed on untouched.
void CBoardProcessBase::ProcessStateMustSellForToll(int pnum, bool) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    PLAYSTATE* play = EnginePlayState(pnum);
    if (info && play->bAIPlayer) {
        info->m_stAddLoan.bAddLoanFlag = 0;
        info->m_stSellForToll.bSellFlag = 0;
        // Reached only when CheckAutoSellFlag reports false. The computer player then either takes
        // the additional loan or goes bankrupt, depending on its GetUseCoinChance(). If its object
        // is missing, bankruptcy is chosen. A number outside 0 to 3 sets neither flag.
        if (play->nAi_number >= 0 && play->nAi_number <= 3 && !CheckAutoSellFlag(pnum)) {
            STORYMODE::CStoryMode_AIPlayer* ai = EngineRoom()->GetAIPlayer(play->nAi_number);
            if (ai && ai->GetUseCoinChance())
                info->m_stAddLoan.bAddLoanFlag = 1;
            else
                info->m_stBankruptcy.bBankruptcyFlag = 1;
        }
    } else if (info && play->cAutoPlay == 2) {
        // Only the blocks of the human's own sell answer are sold; without an answer naming a block he
        // gets the automatic cheapest-first sale, as a computer player does, before any bankruptcy.
        info->m_stAddLoan.bAddLoanFlag = 0;
        bool named = false;
        // One marked entry is enough. With marks 0, 0, 1 the sell flag becomes 1; with no marks at
        // all it becomes 0.
        for (uint8_t chosen : info->m_stSellForToll.bStructSellFlag) named = named || chosen != 0;
        info->m_stSellForToll.bSellFlag = named ? 1 : 0;
    }
    ProcessMustForSell();
}

// A target of -1 means no block was chosen, so the decision is handed on as a refusal.
void CBoardProcessBase::ProcessStateTakeOverDecide(int, bool) { ProcessTakeOver(m_iTakeOverTarget != -1); }

void CBoardProcessBase::ProcessStateChanceCardOpen(int pnum, bool) {
    if (IsAutoLevel2(pnum))
        ProcessChanceCardCheck_Auto();
    else
        ProcessChanceCardCheck();
}

// The automatic action has to come first, since ProcessAttack follows in the same call and works
// with the choice present by then.
void CBoardProcessBase::ProcessStateAttackChoose(int pnum, bool timedOut) {
    set_action_play_ProcessAttack();
    ProcessAttack();
    NotifyTimeOver(pnum, timedOut);
}

// This and the next handlers share one pattern for level 2 automatic play: try the set_action_play
// step, and use the _Auto version only if it returns false. Running both would act twice for one
// choice.
void CBoardProcessBase::ProcessStateChangeStructFree(int pnum, bool timedOut) {
    if (!IsAutoLevel2(pnum))
        ProcessChangeStructFree();
    else if (!set_action_play_Build_struct_free())
        ProcessChangeStructFree_Auto();
    NotifyTimeOver(pnum, timedOut);
}

void CBoardProcessBase::ProcessStateSpaceTravelChoose(int pnum, bool timedOut) {
    if (!IsAutoLevel2(pnum))
        ProcessSpaceTravelChoose();
    else if (!set_action_play_ProcessSpaceTravelChoose_Auto())
        ProcessSpaceTravelChoose_Auto();
    NotifyTimeOver(pnum, timedOut);
}

void CBoardProcessBase::ProcessStateCreateOlympicChoose(int pnum, bool timedOut) {
    if (!IsAutoLevel2(pnum))
        ProcessCreateOlympic();
    else if (!set_action_play_ProcessCreateOlympic_Auto())
        ProcessCreateOlympic_Auto();
    // After a timeout the clients also receive an olympic packet whose region is -1, which names
    // no block, followed by the time-over notice.
    if (timedOut) {
        SScCreateOlympic packet = {};
        packet.iRgnNum = -1;
        SendPacketToAll(SC_CREATE_OLYMPIC, &packet, sizeof(packet));
        NotifyTimeOver(pnum, timedOut);
    }
}

// Paying or staying follows the same automatic pattern, but a timeout gives no notice here.
void CBoardProcessBase::ProcessStateIslandChargeChoose(int pnum, bool) {
    if (!IsAutoLevel2(pnum))
        ProcessIslandChargePay();
    else if (!set_action_play_ProcessIslandChargePay_Auto())
        ProcessIslandChargePay_Auto();
}

void CBoardProcessBase::ProcessStateTax(int, bool) { ProcessTax(); }

void CBoardProcessBase::ProcessStateBettingMacau(int, bool) { ProcessBettingMacau(); }

void CBoardProcessBase::ProcessStateBettingKangwon(int, bool) { ProcessBettingKangwon(); }

void CBoardProcessBase::ProcessStateBokbulbokCardOpen(int, bool) { ProcessBokbulbokCardOpen(); }

void CBoardProcessBase::ProcessStateBokbulbokTargetMakeStartOk(int, bool) { ProcessBokbulbokTarget(); }

void CBoardProcessBase::ProcessStateBlackHoleChoose(int pnum, bool timedOut) {
    ProcessBlackHoleChoose();
    NotifyTimeOver(pnum, timedOut);
}

void CBoardProcessBase::ProcessStateStartPos(int pnum, bool) { DotoFreeChangeStruct(pnum, true); }

void CBoardProcessBase::ProcessStateThemeParkGateSelect(int, bool timedOut) { ProcessThemeParkGateSelect(timedOut); }

void CBoardProcessBase::ProcessStateBossAttack(int pnum, bool timedOut) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // An attack answer is made up for a player who let the time pass. The draw is in thousandths:
    // 700 becomes a gauge of 0.7, and the bounds 200 and 1200 stand for 0.2 and 1.2. A reserved
    // dice function is applied before the attack dice are processed.
    if (timedOut && info) {
        info->m_stAttackBoss.iSvrPNum = pnum;
        info->m_stAttackBoss.fDiceGageCount = static_cast<float>(GetBigRandomValue(200, 1200) * 0.001);
        ApplyReservedDiceFunc(pnum);
    }
    ProcessAttackBossDice(nullptr);
    NotifyTimeOver(pnum, timedOut);
}

// A dead boss ends the game, if the room agrees; otherwise play goes on with the next turn.
void CBoardProcessBase::ProcessStateBossAttackEffect(int pnum, bool) {
    CRoomBase* room = EngineRoom();
    if (room->IsBossDie()) {
        CRgnInfo* tables = GetMainRgnInfo();
        const BOSS_ATT* boss = tables ? tables->GetBossAtt(room->m_iBossLevel) : nullptr;
        // The kind of finish comes from the table entry of the current boss level. Without tables
        // or without an entry the game finishes as a normal one.
        const EFinishType finish = boss ? static_cast<EFinishType>(boss->iFinishType) : FinishType_Normal;
        if (room->DoToGameOver(finish, pnum)) {
            // Recorded only when the room really ended the game. Returning here skips
            // DotoNextTurn, so no turn is opened in a finished game.
            room->m_iBossKillerPNum = pnum;
            return;
        }
    }
    DotoNextTurn();
}

void CBoardProcessBase::ProcessStateBettingPinball(int pnum, bool timedOut) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // The engine drops the ball for a player who did not. bTimeOut marks the answer as one made
    // for him.
    if (timedOut && info) {
        info->m_stBettingPinball.iSvrPNum = pnum;
        info->m_stBettingPinball.iHoleNum = GetUniformRandomIndex(3);  // each of the three holes alike
        info->m_stBettingPinball.iBettingType = 107;
        info->m_stBettingPinball.bTimeOut = 1;
    }
    ProcessBettingPinball();
    NotifyTimeOver(pnum, timedOut);
}

// Puts the player in front of a boss that has come back: the block gets him as top owner, the boss
// attack state is opened, and all of this is announced with the attack chance.
void CBoardProcessBase::ProcessStateBossRegenEffect(int pnum, bool) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) {
        globallog_error("boss regen effect without a play record (player %d)", pnum);
        DotoNextTurn();
        return;
    }
    if (!GetMainRgnInfo()) {
        DotoNextTurn();
        return;
    }
    SetTopOwner(info->m_iPos, pnum);
    SetTurnState(TURN_STATE_BOSS_ATTACK, pnum, false, false, 0);
    // Stored in the room first and then sent from there, so the percentage the clients see is the
    // one the room holds.
    EngineRoom()->m_iBossDicePercent = GetBossDicePercent();
    SendAttackBossAddUpdate(pnum, EngineRoom()->m_iBossDicePercent, info->m_iPos);
}

void CBoardProcessBase::ProcessStateLevelUpTopEffect(int, bool) { ProcessTopCountEffect(); }

void CBoardProcessBase::ProcessStateTakeOverDecideEffect(int pnum, bool) {
    // A completed takeover offers building on the block taken over. With no target, -1, the offer
    // is for the block the player stands on.
    const int block = m_iTakeOverTarget != -1 ? m_iTakeOverTarget : GetPlayerBlock(pnum);
    // A result of 0 means no question was opened. The turn then ends through the build effect
    // state, whose handler is ProcessStateNextTurn. On any other result this step leaves the state
    // alone.
    if (DotoAskStructBuild(block, pnum) == 0) SetTurnState(TURN_STATE_ASK_STRUCT_BUILD_EFFECT, pnum, false, false, 0);
}

void CBoardProcessBase::ProcessStatePassMoneyEffect(int pnum, bool) {
    // A result of 0 means no takeover was offered, so nothing else would move the game on and the
    // turn is ended here.
    if (DotoAskTakeOver(GetPlayerBlock(pnum), pnum) == 0) DotoNextTurn();
}

// Last step before the dice: the turn change is announced, then the piggy bank gets its chance.
// Only if that returns 0 is the throw opened here, with an empty skill record because no skill
// caused it.
void CBoardProcessBase::ProcessStateMasicItemEffect(int, bool) {
    SendTurnChanged(true);
    if (DotoPiggyBank() == 0) {
        ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
        SendDotoThrowDice(2, false, false, empty);
    }
}

void CBoardProcessBase::ProcessStateBankruptcyEffect(int pnum, bool) {
    // A pending bankruptcy has its own ending. The code below handles the other case, where only
    // this player drops out.
    if (m_bBankruptcyPending) {
        ProcessBankruptcyGameOver();
        return;
    }
    // Set before the room is asked to finish the game, so the player already counts as out. Steps
    // that demand PlayState 1, such as the choice of the first player, pass him over from now on.
    EnginePlayState(pnum)->PlayState = 0;
    // A room that does not end the game leaves the rest of the players to go on.
    if (!EngineRoom()->DoToGameOver(FinishType_Normal, 0)) DotoNextTurn();
}

// Applies the start-of-game skills and leads into the first turn.
void CBoardProcessBase::ProcessStateFestivalEffect(int, bool timedOut) {
    ProcessStartGameEffects();
    if (timedOut) {
        // Read after ProcessStartGameEffects, which can raise this total, so the clients receive
        // the amount with the start money gains included.
        const int64_t total = EngineRoom()->GetEtcRoomInfo()->tWinTotGainMoney;
        SendPacketToAll(SC_CHANGE_WIN_TOT_GAIN_MONAY, &total, sizeof(total));
    }
    CSkillActiveManager* skills = EngineSkills();
    // If a turn-start skill took effect, the next state is left to it. Setting the item state as
    // well would overwrite the skill's step.
    if (!(skills && skills->SkillActiveTurnStart(GetNowTurnPNum())))
        SetTurnState(TURN_STATE_MASIC_ITEM_EFFECT, 0, true, false, 0);
}

void CBoardProcessBase::ProcessStateBuildStructEffect(int, bool) {
    // Stays false unless the check below asks for the turn to pass. This matters when the build
    // has won the game or led to another step.
    bool next = false;
    DotoBuildStructAfterCheckWinGame(next);
    if (m_bFinishWarningPending) {
        // Cleared before sending, so a pending warning goes out once from here. It is sent before
        // the turn passes on.
        m_bFinishWarningPending = 0;
        sendGameFinishWarnning(m_iFinishWarningPNum, m_iFinishWarningRgn);
    }
    if (next) DotoNextTurn();
}

void CBoardProcessBase::ProcessStateBettingMacauSelect(int, bool) { DotoBettingMacau(); }

// Continues the turn change that the warning interrupted. Calling DotoNextTurn here would start
// another change and skip the player whose turn is opening.
void CBoardProcessBase::ProcessStateTurnStartWarning(int, bool) { DotoNextTurn_TurnChanged2(); }

void CBoardProcessBase::ProcessStateIslandChargePayThrowDice(int, bool) { ProcessDoneThrowDice(nullptr, false, true); }

void CBoardProcessBase::ProcessStateMovePlayerEnd(int, bool) { ProcessBoardBlock(true); }

void CBoardProcessBase::ProcessStateBeginGameEffect(int, bool) {
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendDotoThrowDice(2, false, false, empty);
}

// Settles whether the player raises land or builds. A computer player decides now, while a human's
// answer must already be stored; his timeout ends the turn. Choices 1 and 2 lead on to choosing a
// block, and every other value ends the turn.
void CBoardProcessBase::ProcessStateLandUpOrBuildChoice(int pnum, bool timedOut) {
    bool check = false;
    if (EnginePlayState(pnum)->bAIPlayer) {
        if (Auto_Statue_Land_up_or_Build_Choice() == 0) {
            // Sent directly and not through NotifyTimeOver, because a computer player without a
            // choice is reported this way even when the deadline did not pass.
            SendGameNotify(pnum, GAME_NOTIFY_KIND_TIME_OVER, -1);
            DotoNextTurn();
        } else {
            check = true;
        }
    } else if (timedOut) {
        NotifyTimeOver(pnum, timedOut);
        DotoNextTurn();
    } else {
        check = true;
    }
    if (!check) return;
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // A missing record counts as choice 0 and so ends the turn.
    const int choice = info ? info->m_stLandUpOrBuildUpChoice.iChoiceType : 0;
    if (choice == 1 || choice == 2) {
        // The state is opened before the message goes out, so the engine is already waiting for a
        // block when clients are asked for one.
        SetTurnState(TURN_STATE_RGNPOS_CHOICE, pnum, false, false, 0);
        const int32_t player = pnum;
        SendPacketToAll(kSC_RGNPOS_CHOICE, &player, sizeof(player));
    } else {
        DotoNextTurn();
    }
}

void CBoardProcessBase::ProcessStateRgnPosChoice(int pnum, bool timedOut) {
    // A computer player is processed even after the deadline, since no client answers for it. For
    // a human, the timeout gives up the choice and the turn.
    if (!timedOut || EnginePlayState(pnum)->bAIPlayer) {
        ProcessTempleLandUp(pnum);
    } else {
        NotifyTimeOver(pnum, timedOut);
        DotoNextTurn();
    }
}

void CBoardProcessBase::ProcessStateLandUpDownEffect(int pnum, bool) { ProcessLandUpDownEffect(pnum); }

void CBoardProcessBase::ProcessStateChanceCardChecked(int pnum, bool) {
    if (EnginePlayState(pnum)->cChanceCardNo == 32)
        LandUpChanceCardUsed();
    else
        DotoNextTurn();
}

void CBoardProcessBase::ProcessStateMoveSpecialRgnChoiceDone(int pnum, bool) {
    // The automatic choice must be stored before the next line processes it. A result of 0 there
    // means no move came of it, and the turn ends.
    if (IsAutoLevel2(pnum)) SetAutoSpecialRgnChoice();
    if (ProcessMoveSpecialRgnChoise(pnum) == 0) DotoNextTurn();
}

// Opens the game: gathers the players who can play, picks who goes first, announces it and numbers
// everyone's place in the order. It sets the order-card state on the way, which
// ProcessDecisionPlayTurnTimeout later closes.
void CBoardProcessBase::ProcessCharacterSelect() {
    CRoomBase* room = EngineRoom();
    if (!room) return;

    std::vector<int> candidates;
    int preferred = -1;
    for (int pnum = 0; pnum < 4; ++pnum) {
        const int64_t uid = EngineUserInfo(pnum)->userUID;
        const PLAYSTATE* play = EnginePlayState(pnum);
        // User ids 0 and -1 mark an empty seat. A seated player must also have joined and still be
        // playing.
        if (uid == 0 || uid == -1 || play->JoinState != 1 || play->PlayState != 1) continue;
        candidates.push_back(pnum);
        // Keeps the last human found, not the first: with humans in places 1 and 3 the result is
        // 3. The id test shuts out computer players whose flag is not set.
        if (!play->bAIPlayer && uid < kAiUserIdLowest) preferred = pnum;
    }
    if (candidates.empty()) {
        LogFile("GameLog.txt", " Is not Play User? This is Error");
        // Nobody can play: end the game instead of waiting in this state forever. A room that does not
        // end it leaves the engine idle (no state) so the tick stops processing.
        if (!room->DoToGameOver(FinishType_Normal, -1)) {
            m_iTurnState = TURN_STATE_NONE;
            m_bLimitTurnTimeCheck = 0;
            ForgetIdleBound();
        }
        return;
    }

    // Fisher-Yates over the rules engine's random source.
    for (int i = static_cast<int>(candidates.size()) - 1; i > 0; --i) {
        // With candidates 0, 2, 3 the first pass has i = 2; drawing j = 0 gives 3, 2, 0. The
        // second pass may still swap the first two. Drawing j equal to i leaves the entry where it
        // is.
        const int j = GetRandomValue(0, i);
        const int swap = candidates[i];
        candidates[i] = candidates[j];
        candidates[j] = swap;
    }
    SetTurnState(TURN_STATE_DECISION_PLAY_TURN, 0, false, false, 0);

    // Only the first entry of the shuffled list is used; the later places come from the room's
    // turn list. When the ready action is on and a human was found, he goes first regardless of
    // the shuffle.
    int first = (room->m_bReadyAction && preferred != -1) ? preferred : candidates[0];
    SetFirstPlayerPNum(first);
    SetNowTurnPNum(first);
    SScDecisionPlayTurn packet;
    packet.iFirstTurnSvrPNum = first;
    SendPacketToAll(SC_DECISION_PLAY_TURN, &packet, sizeof(packet));

    // Play order along the room's turn list, starting at the first player.
    int32_t list[4];
    GetTurnList(list);
    int start = -1;
    for (int i = 0; i < 4; ++i)
        if (list[i] == first) start = i;
    if (start == -1) {
        start = 0;
        if (IsPlayerNumber(list[0])) {
            first = list[0];
            SetFirstPlayerPNum(first);
            SetNowTurnPNum(first);
        }
    }
    for (int k = 0; k < 4; ++k) {
        // The modulo wraps past the end of the list. With the list 2, 0, 3, 1 and player 3 first,
        // start is 2, so player 3 gets order 0, player 1 order 1, player 2 order 2 and player 0
        // order 3.
        const int entry = list[(start + k) % 4];
        if (!IsPlayerNumber(entry)) break;
        if (CGamePlayInfo* info = EngineGamePlayInfo(entry)) info->m_iPlayOrder = k;
    }
}

// Closes the picking of order cards. Players who have not picked get the free cards in order of
// player number, then the game moves on to the festival step whether or not anything had to be
// dealt.
void CBoardProcessBase::ProcessDecisionPlayTurnTimeout() {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    int decided = 0;
    // A slot holding -1 is a card nobody has taken; any other value is the player who has it.
    for (int slot = 0; slot < 4; ++slot)
        if (room->m_iDecidedSlot[slot] != -1) ++decided;
    if (decided != room->m_iPlayerCount) {
        for (int pnum = 0; pnum < 4; ++pnum) {
            CGamePlayInfo* info = EngineGamePlayInfo(pnum);
            PLAYSTATE* play = EnginePlayState(pnum);
            if (!info || play->JoinState != 1 || play->PlayState != 1 || info->m_bOrderCardDecided) continue;
            int slot = 0;
            while (slot < 4 && room->m_iDecidedSlot[slot] != -1) ++slot;
            if (slot >= 4) break;
            // The search above starts from the first card for each player. If player 2 holds card
            // 1 and the others have none, player 0 gets card 0, player 1 card 2 and player 3 card
            // 3. The slot and the player's own mark must be set together, or he could be dealt a
            // second card.
            room->m_iDecidedSlot[slot] = pnum;
            info->m_bOrderCardDecided = 1;
            SScDecidedPlayTurn decidedPacket;
            decidedPacket.iSvrPNum = pnum;
            decidedPacket.iSelectTurnCardPos = slot;
            decidedPacket.bSelectedDoneFlag = 0;
            SendPacketToAll(SC_DECIDED_PLAY_TURN, &decidedPacket, sizeof(decidedPacket));
            // A player who missed the pick is put on level 1 automatic play, and all clients are
            // told. Someone already on level 2 keeps it.
            if (play->cAutoPlay <= 1) {
                play->cAutoPlay = 1;
                SScAutoPlay autoPacket;
                autoPacket.iSvrPNum = pnum;
                autoPacket.cAutoPlay = 1;
                SendPacketToAll(SC_AUTOPLAY, &autoPacket, sizeof(autoPacket));
            }
        }
    }
    SetTurnState(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, 0, true, false, 5);
}

// Applies the skills that act once at the start of a game, for each player with a record: extra
// start money, a level gain on adventure maps and a skill that is only shown as an effect.
void CBoardProcessBase::ProcessStartGameEffects() {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    for (int pnum = 0; pnum < 4; ++pnum) {
        CGamePlayInfo* info = EngineGamePlayInfo(pnum);
        if (!info) continue;
        PLAYSTATE* play = EnginePlayState(pnum);

        ACTIVE_SKILL_INFO record = ACTIVE_SKILL_INFO::Empty();
        ACTIVE_SKILL_INFO& startMoney = info->m_stPendingSkill[PENDING_SKILL_START_MONEY];
        if (startMoney.iSkillUID > 0) {
            const int percent = GetApplySkill(17, pnum, record, -1);
            // Worked out from the money before the gain is added. The same amount then goes to the
            // player, to the room's win total and into the packet, so the three agree.
            const int64_t gain = PercentOf(play->tPlayMoney, percent);
            play->tPlayMoney = SaturatingAdd(play->tPlayMoney, gain);
            stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
            extra->tWinTotGainMoney = SaturatingAdd(extra->tWinTotGainMoney, gain);
            SendPlayMoneyState(-1, pnum, gain, 1, 4.0f, record, pnum);
            // Cleared once paid, so running this step again would not pay the start money twice.
            startMoney.Clear();
        }

        // Emptied before each skill, so nothing from the previous one is sent along with the next.
        record = ACTIVE_SKILL_INFO::Empty();
        ACTIVE_SKILL_INFO& levelUp = info->m_stPendingSkill[PENDING_SKILL_LEVEL_UP];
        if (room->IsAdventureMap() && levelUp.iSkillUID > 0) {
            const int levels = GetApplySkill(39, pnum, record, -1);
            // The pending mark is used up before the level rises. On other maps this block is
            // skipped and the mark stays.
            levelUp.Clear();
            LevelUp(pnum, levels);
            SendLevelUpPlayerUpdate(pnum, false, 3, record);
        }

        record = ACTIVE_SKILL_INFO::Empty();
        if (GetApplySkill(44, pnum, record, -1) > 0) SendSkillEffect(pnum, record, 0.0f, -1, -1, -1);
    }
}
