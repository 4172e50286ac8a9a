// @file Story mode's local turn engine: the story dice (gauge control, forced throws of occur events) and the
// story events of the player's moves, attacks and builds.
#include <cstring>

#include "rules/CGamePlayInfo.h"
#include "rules/GamePacketRecords.h"
#include "rules/StoryPacketRecords.h"
#include "rules/TurnState.h"
#include "story/CBoardProcessClient.h"
#include "story/CRoomClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/RandomValue.h"

namespace STORYMODE {
namespace {

// The two limits are 4/11 and 7/11. The eleven possible sums 2 to 12 split the same way: 2 to 5
// are four sums, 6 to 8 three and 9 to 12 four. Both ProcessDiceControl and the forced throw
// compare the gauge with them, so they must move together with the sum ranges used there.
constexpr float kGaugeLow = 0.3636364f;   ///< the gauge's small-throw zone ends here
constexpr float kGaugeHigh = 0.6363636f;  ///< the middle zone ends here
constexpr int kSpecialModeDiceControl = 2;
constexpr int kSpecialModeThrowBomb = 3;
constexpr int kSpecialModeSleigh = 7;

bool hiddenAbilityEffect() {
    const CStorySpecialStageModeManager* specials = cSingleton<CStorySpecialStageModeManager>::getInstance();
    return specials && specials->getHideAbilityEffect();
}

// Drops the event silently when there is no event manager, so callers need no check of their own.
void raiseEvent(int type, int value) {
    if (CStoryModeEventManager* events = cSingleton<CStoryModeEventManager>::getInstance())
        events->SendEventTrigger(type, value);
}

}  // namespace

// Turns the gauge position of the seat on turn into two dice, written to dice[0] and dice[1]. On
// false nothing has been written, so a caller that passed zeros can still tell that no dice were
// made.
bool CBoardProcessClient::ProcessDiceControl(int* dice, bool exact) {
    CGamePlayInfo* info = GetGamePlayInfo(GetNowTurnPNum());
    if (!dice || !info) return false;
    const float gauge = info->m_stDoneThrowDice.fDiceGageCount;
    // A gauge of zero or less means that no position was set. The negated comparison also rejects
    // a NaN.
    if (!(gauge > 0.0f)) return false;
    const int function = info->m_iUseDiceFuncKind;
    int sum = 0;
    if (exact) {
        sum = GetExactGaugeDice(gauge, dice);
    } else {
        // The gauge zone picks the range of sums: a gauge of 0.5 lies above kGaugeLow and below
        // kGaugeHigh, so the sum is drawn from 6 to 8.
        const int low = gauge <= kGaugeLow ? 2 : gauge <= kGaugeHigh ? 6 : 9;
        const int high = gauge <= kGaugeLow ? 5 : gauge <= kGaugeHigh ? 8 : 12;
        sum = GetDiceRandomValue(low, high, &dice[0], &dice[1], function);
    }
    // The parity fix: the first die moves by one.
    const bool wrongParity = (function == 2 && sum % 2 != 0) || (function == 1 && sum % 2 == 0);
    // Function 2 wants an even sum and function 1 an odd one. The limit keeps the die between 1
    // and 6: with function 2, 6+1 becomes 5+1, and with function 1, 1+1 becomes 2+1.
    if (wrongParity) dice[0] += dice[0] < (function == 2 ? 6 : 2) ? 1 : -1;
    return true;
}

// Works through the special cases in order and returns at the first that applies: the bomb throw,
// the stage modes of seat 0, the forced throws of occur events, then a computer seat whose dice
// the player throws. What remains goes to the base class. A non-null forcedDice must point to
// three ints, because all three are copied.
void CBoardProcessClient::ProcessDoneThrowDice(int* forcedDice, bool timed, bool automatic) {
    int copy[3] = {0, 0, 0};
    if (forcedDice) std::memcpy(copy, forcedDice, sizeof(copy));
    const bool given = copy[0] + copy[1] != 0;
    const int seat = GetNowTurnPNum();
    if (IsSpecialModeActive(kSpecialModeThrowBomb)) {
        DotoThrowBomb(copy, given);
        return;
    }
    if (seat == 0) {
        // The firing has closed before the throw: the stage's mode type decides.
        if (IsSpecialStageModeType(kSpecialModeDiceControl) && hiddenAbilityEffect() && autoLevel(0) != 2) {
            if (!given) ProcessDiceControl(copy, true);
            // When the gauge gave no dice the copy is still zero, and a null pointer is passed on
            // instead of a pair of zeros.
            CBoardProcessBase::ProcessDoneThrowDice(copy[0] + copy[1] ? copy : nullptr, timed, automatic);
            return;
        }
        if (IsSpecialStageModeType(kSpecialModeSleigh) && autoLevel(0) != 2) {
            if (!given) ProcessDiceControl(copy, false);
            CBoardProcessBase::ProcessDoneThrowDice(copy[0] + copy[1] ? copy : nullptr, timed, automatic);
            return;
        }
        CGamePlayInfo* info = GetGamePlayInfo(0);
        // This must come before the loop below, which resets m_iUseDiceFuncKind when an event
        // forces the dice.
        if (info && info->m_iUseDiceFuncKind != 0) raiseEvent(eSTORYMODE_CONDITIONTYPE_ODD_EVEN, 1);
        const int kinds[3] = {eSTORYMODE_EVENT_OCCUR_DOUBLE_DICE, eSTORYMODE_EVENT_OCCUR_DICE_NUM,
                              eSTORYMODE_EVENT_OCCUR_DICE_NUM_NOCONTROL};
        // The kinds are asked in order of priority. The first one with a value of zero or more
        // decides the throw and the later ones are not asked.
        for (int kind : kinds) {
            const int value = GetOccurEventValue(kind);
            if (value < 0) continue;
            // Clears the odd/even choice so that it cannot bend the forced result;
            // ProcessDoneThrowDice_EventControl hands this field on to the dice split.
            if (info) info->m_iUseDiceFuncKind = 0;
            if (kind == eSTORYMODE_EVENT_OCCUR_DOUBLE_DICE) {
                // A value of 4 gives 4 and 4. A value outside 1 to 6, zero included, still forces
                // a double but with a random face.
                const int face = value >= 1 && value <= 6 ? value : GetRandomValue(1, 6);
                int dice[3] = {face, face, 0};
                CBoardProcessBase::ProcessDoneThrowDice(dice, timed, automatic);
            } else {
                ProcessDoneThrowDice_EventControl(value, timed, kind == eSTORYMODE_EVENT_OCCUR_DICE_NUM);
            }
            return;
        }
    }
    CStoryModeManager* manager = cSingleton<CStoryModeManager>::getInstance();
    if (isComputer(seat) && !timed && !automatic && manager && manager->getAiControl()) {
        // The player throws for the computer player: nothing until dice are given.
        if (given) CBoardProcessBase::ProcessDoneThrowDice(copy, timed, timed);
        return;
    }
    CBoardProcessBase::ProcessDoneThrowDice(given ? copy : nullptr, timed, automatic);
}

// Throws a sum dictated by an event. It picks the dice, judges the gauge for the event triggers
// and the gather count, and then lets the base class resolve the throw.
void CBoardProcessClient::ProcessDoneThrowDice_EventControl(int sum, bool timed, bool gaugeTested) {
    const int seat = GetNowTurnPNum();
    CGamePlayInfo* info = GetGamePlayInfo(seat);
    // A seat that cannot throw passes the turn on, so the game does not wait for its dice.
    if (!validSeat(seat) || !info || info->GetRoomPNum() != seat) {
        DotoNextTurn();
        return;
    }
    if (!CheckUNum(GetUserInfo(seat)->iUserNum)) return;
    m_eventDice = true;
    const int bounded = sum < 2 ? 2 : sum > 12 ? 12 : sum;
    int dice[3] = {0, 0, 0};
    // Low and high are the same, so the sum is fixed and just its split over the two dice is left
    // open. A sum of 15 was bounded to 12 before.
    GetDiceRandomValue(bounded, bounded, &dice[0], &dice[1], info->m_iUseDiceFuncKind);
    const int sizeClass = bounded < 6 ? 1 : bounded > 8 ? 3 : 2;
    const float gauge = info->m_stDoneThrowDice.fDiceGageCount;
    // A throw without a gauge position (an automatic one) has nothing to hit.
    const bool hit = gaugeTested && !timed && gauge > 0.0f &&
                     ((sizeClass == 1 && gauge <= kGaugeLow) || (sizeClass == 2 && gauge <= kGaugeHigh) ||
                      (sizeClass == 3 && gauge > kGaugeHigh));
    // Has to be set before the base call below, since AdjustThrowResult reads it while that throw
    // is resolved.
    m_checkDiceGauge = hit;
    if (hit) {
        raiseEvent(eSTORYMODE_CONDITIONTYPE_DICE_CONTORL_REAL, 1);
    } else {
        raiseEvent(eSTORYMODE_CONDITIONTYPE_DICE_RANDOM_REAL, 1);
        const int most = GetMaxDiceGatherCount();
        // A throw that misses the gauge earns one gather point, up to the maximum; a hit earns
        // none.
        if (most > 0 && info->m_iDiceGatherCount < most) ++info->m_iDiceGatherCount;
    }
    // The rules engine resolves the throw (21013, state 6, the walk and the doubles) with these dice.
    m_resolvingEventThrow = true;
    CBoardProcessBase::ProcessDoneThrowDice(dice, false, true);
    m_resolvingEventThrow = false;
    ProcessOccurEvent(eDIALOGBOX_END_PROCESSTURN_OVERTIME);
}

void CBoardProcessClient::AdjustThrowResult(SScDoneThrowDice& result) {
    if (m_resolvingEventThrow) result.applyAbilityDiceGage = m_checkDiceGauge ? 1 : 0;
}

// Throws the bomb instead of moving the token: it settles the dice and the direction, stores the
// signed sum in the stage manager, announces the throw and enters the effect state.
void CBoardProcessClient::DotoThrowBomb(int* dice, bool given) {
    const int seat = GetNowTurnPNum();
    CGamePlayInfo* info = GetGamePlayInfo(seat);
    if (!info || !dice) return;
    // Works on a copy, so the caller's dice keep their values.
    int throwDice[2] = {dice[0], dice[1]};
    if (!given) ProcessDiceControl(throwDice, false);
    // A reference into the play state, so setting it below changes the seat's state itself.
    // CBoardSpecialStageProcess::turnProcess clears the same byte after the last explosion.
    uint8_t& backwards = reinterpret_cast<uint8_t*>(GetPlayState(seat))[26];  // the sub dice function flag
    int sum = 0;
    if (autoLevel(seat) != 2 || given) {
        // A first die of zero means that neither the caller nor the gauge supplied dice, and the
        // sum stays 0.
        sum = throwDice[0] > 0 ? throwDice[0] + throwDice[1] : 0;
    } else {
        sum = GetDiceRandomValue(2, 12, &throwDice[0], &throwDice[1], 0);
        // A bomb on full auto-play goes where fewer of the others stand.
        const int blocks = GetMaxValidBlockNum();
        int ahead = 0, behind = 0;
        for (int other = 0; other < 4 && blocks > 0; ++other) {
            if (other == seat || !IsInGame(other)) continue;
            // Forward distance around the board; adding blocks before the second modulo removes a
            // negative remainder. With 32 blocks, the thrower on 30 and another on 2, -28 becomes
            // 4, which counts as ahead.
            const int distance = ((GetPlayerBlock(other) - GetPlayerBlock(seat)) % blocks + blocks) % blocks;
            if (distance == 0) continue;
            (distance <= blocks / 2 ? ahead : behind) += 1;
        }
        // On a tie the direction stays as it was. The changed flag is sent at once so that it is
        // known before the throw result arrives.
        if (ahead < behind) {
            backwards = 1;
            SendGkState(seat);
        }
    }
    // The sign carries the direction: a backward 7 is stored as -7, while the dice in the result
    // below stay positive.
    if (backwards) sum = -sum;
    cSingleton<CStorySpecialStageModeManager>::sharedClass()->setDiceSum(sum);
    SScDoneThrowDice result = EmptyThrowResult();
    result.iSvrPNum = seat;
    result.iDiceCount = 2;
    result.iDice[0] = throwDice[0];
    result.iDice[1] = throwDice[1];
    result.iThrowDiceState = 2;
    result.applyAbilityDiceGage = 1;
    result.nGatherCount = info->m_iDiceGatherCount;
    deliver(SSC_STORYMODE_THROWBOMB_EFFECT, &result, sizeof(result));
    SetTurnState(STORYMODE_TURN_STATE_THROW_BOMB_EFFECT, seat, false, false, 0);
}

// Wipes dice set by a cheat in the sleigh stage alone, so that the gauge decides there. It writes
// three ints.
void CBoardProcessClient::ProcessRemoveCheatDiceValue(int* dice) {
    if (!dice || !IsSpecialStageModeType(kSpecialModeSleigh)) return;
    dice[0] = dice[1] = dice[2] = 0;
}

bool CBoardProcessClient::ProcessEvent_DoneThrowDice(const SCsDoneThrowDice& request) {
    if (!IsEventCheck()) return false;
    const float gauge = request.fDiceGageCount;
    // These limits are thirds of the gauge, unlike kGaugeLow and kGaugeHigh: 0.35 is class 2 here
    // but still in the small-throw zone of ProcessDiceControl.
    const int sizeClass = gauge <= 0.33333f ? 1 : gauge <= 0.66666f ? 2 : 3;
    raiseEvent(eSTORYMODE_CONDITIONTYPE_DICE_CONTORL_PREVIEW, sizeClass);
    raiseEvent(eSTORYMODE_CONDITIONTYPE_DICE_RANDOM_PREVIEW, sizeClass);
    return ProcessOccurEvent(eDIALOGBOX_END_PROCESSTURN);
}

void CBoardProcessClient::SendDotoThrowDice(int diceCount, bool throwAgain, bool islandEscape, ACTIVE_SKILL_INFO& skill) {
    if (IsEventCheck()) raiseEvent(eSTORYMODE_CONDITIONTYPE_DICE_ROLL_START, 1);
    CBoardProcessBase::SendDotoThrowDice(diceCount, throwAgain, islandEscape, skill);
}

// The base class moves first, so that the lap count and the block reported below are those after
// the move. Both are read for seat 0.
void CBoardProcessClient::DotoMovePlayer(int moveKind, bool gateAllowed) {
    CBoardProcessBase::DotoMovePlayer(moveKind, gateAllowed);
    if (!IsEventCheck()) return;
    const int laps = GetGamePlayInfo(0) ? GetGamePlayInfo(0)->m_iLapCount : 0;
    if (laps > 0) raiseEvent(eSTORYMODE_CONDITIONTYPE_MAPLAP_COUNT, laps);
    const int block = GetPlayerBlock(0);
    raiseEvent(eSTORYMODE_CONDITIONTYPE_ARRIVE_POS, block);
    if (CStoryModeEventManager* events = cSingleton<CStoryModeEventManager>::getInstance()) events->CheckSpecialBlock(block);
}

// The card kind is tested before the base class runs the attack, so the event is judged on the
// state in which the attack was chosen.
void CBoardProcessClient::ProcessAttack() {
    if (IsEventCheck() && GetGamePlayInfo(0) && GetGamePlayInfo(0)->m_iChanceCardKind > 0)
        raiseEvent(eSTORYMODE_CONDITIONTYPE_CHANCECARD_ATTACK, 1);
    CBoardProcessBase::ProcessAttack();
}

void CBoardProcessClient::DotoBuildStruct(bool free) {
    if (IsEventCheck() && GetBuildOfferKind() == 3) raiseEvent(eSTORYMODE_CONDITIONTYPE_BUILD_TIMES_STRUCTURE_BY_JOYSTICK, 0);
    CBoardProcessBase::DotoBuildStruct(free);
}

}  // namespace STORYMODE
