// @file Dice of the turn engine: the throw request, the bounded draws, the parity flip and resolving a throw.
#include <cstdint>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "rules/SkillManager.h"
#include "rules/SkillRecords.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

// Carries a dice throw from the request to the broadcast result. ProcessDoneThrowDice drives it:
// DrawThrowDice fills the dice, DrawComputerWeakThrow may replace them for a computer player,
// ApplyThrowDoubles may turn them into a pair, and forced or recorded dice override the outcome.
// SetThrowResultKind comes after that because it needs the final total for the walk and the dice
// money. The steps share the ThrowDraw, the result record and the player's CGamePlayInfo, where
// the pending double and dice-money skills are cleared once they are used.
bool IsStored(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID > 0; }

/// Limits of the plain controlled throw: single precision of 4/11 and 7/11.
constexpr float kGaugeLow = 0.36363637f;
// The limits cut the gauge in proportion to the eleven totals 2..12: four of them (2..5) lie below
// 4/11, three (6..8) below 7/11 and four (9..12) above.
constexpr float kGaugeHigh = 0.63636363f;

/// One band of the exact gauge of the dice accuracy skill: gauges up to `limit` give `total`, the first
/// die drawn in first..last.
struct GaugeBand {
    float limit;
    int total;
    // The range must keep total - first within 1..6, since the second die is whatever remains:
    // total 8 needs 2..6, as a first die of 1 would leave 7.
    int first;
    int last;
};
// Limits must rise from entry to entry, because the first band that fits wins. Gauges above the
// last limit give 12 outside the table.
constexpr GaugeBand kGaugeBands[] = {
    {0.09f, 2, 1, 1}, {0.18f, 3, 1, 1}, {0.27f, 4, 1, 3}, {0.36f, 5, 1, 4}, {0.45f, 6, 1, 5}, {0.54f, 7, 1, 6},
    {0.63f, 8, 2, 6}, {0.72f, 9, 3, 6}, {0.81f, 10, 4, 6}, {0.9f, 11, 5, 5},
};

/// Both dice the same with about the same total: 5 gives (2, 2), any other s gives (s + s % 2) / 2 twice.
void ForceDouble(int* dice) {
    // For totals 2..12 the die stays within 1..6: 7 gives (4, 4) and 11 gives (6, 6). Dice that
    // are already a pair come out unchanged, so repeated calls do no harm.
    const int sum = dice[0] + dice[1];
    const int die = sum == 5 ? 2 : (sum + sum % 2) / 2;
    dice[0] = die;
    dice[1] = die;
}

/// Money of a double amount: truncated toward zero, saturated at the 64-bit limits.
int64_t Money(double amount) { return TruncateToInt64(amount); }

}  // namespace

// ---- The throw request ----

void CBoardProcessBase::DotoThrowDice(bool throwAgain) {
    if (!EngineRoom()) return;
    const int pnum = GetNowTurnPNum();
    // The turn state is reset before the dice count is asked for and the request goes out;
    // throwAgain is handed to both the reset and the request.
    if (CGamePlayInfo* info = EngineGamePlayInfo(pnum)) info->ResetChangeTurn(pnum, throwAgain);
    ParadeCarMove();
    DotoBossHpChange();
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendDotoThrowDice(GetThrowDiceCount(pnum), throwAgain, false, empty);
}

// ---- Draws ----

int CBoardProcessBase::GetDiceRandomValue(int min, int max, int* first, int* second, bool& failed) {
    // With a null die the function leaves before writing anything, so `failed` keeps the value the
    // caller gave it.
    if (!first || !second) return 0;
    // Without board tables every pair weighs the same.
    CRgnInfo* tables = GetMainRgnInfo();
    auto draw = [&]() { return tables ? tables->GetDiceNum(first, second) : CRgnInfo::DrawDice(nullptr, first, second); };
    // Rejection sampling: pairs outside min..max are thrown away and drawn again, which keeps the
    // relative weights of the pairs inside the range. The limit of 20 tries ends the loop even
    // when the range is unreachable.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int sum = draw();
        if (sum >= min && sum <= max) {
            failed = false;
            return sum;
        }
    }
    // The last draw is not bounded, so the returned total may lie outside min..max; `failed` tells
    // the caller so.
    failed = true;
    return draw();
}

// Here the tables handle the range and the parity in one call instead of redrawing. Parity follows
// the turn's dice item: 0 for none, 1 for an odd total, 2 for an even one.
int CBoardProcessBase::GetDiceRandomValue(int min, int max, int* first, int* second, int parity) {
    CRgnInfo* tables = GetMainRgnInfo();
    return tables ? tables->GetDiceNumImproved(min, max, first, second, parity)
                  : CRgnInfo::DrawDiceImproved(nullptr, min, max, first, second, parity);
}

void CBoardProcessBase::MakeDiceOddEven(int& sum, int* dice) {
    if (!dice) return;
    // One die moves by one, which flips the parity while the total stays in its gauge range (2..5,
    // 6..8 or 9..12). The lowest total of each range must go up and the others go down: 6 becomes
    // 7, but 8 becomes 7 and 5 becomes 4.
    if (sum <= 2 || sum == 6 || sum == 9) {
        // The second die moves only when the first is at its limit: (6, 3) becomes (6, 4), because
        // a 7 does not exist.
        if (dice[0] <= 5)
            ++dice[0];
        else if (dice[1] <= 5)
            ++dice[1];
    } else {
        if (dice[0] > 1)
            --dice[0];
        else if (dice[1] > 1)
            --dice[1];
    }
    sum = dice[0] + dice[1];
}

int CBoardProcessBase::GetExactGaugeDice(float gauge, int* dice) {
    if (!dice) return 0;
    for (const GaugeBand& band : kGaugeBands) {
        // The limit belongs to its band. A gauge of 0.5 passes 0.45 and stops at 0.54, so the
        // total is 7 and the first die is drawn from 1..6.
        if (gauge <= band.limit) {
            dice[0] = GetUniformRandomValue(band.first, band.last);  // every face of the band equally likely
            dice[1] = band.total - dice[0];
            return band.total;
        }
    }
    dice[0] = 6;
    dice[1] = 6;
    return 12;
}

void CBoardProcessBase::ProcessRemoveCheatDiceValue(int*) {}

// Called once the record is filled and right before it is sent. The walk distance and the double
// rule use the caller's own total, so dice changed in the record alone would not move the player
// differently.
void CBoardProcessBase::AdjustThrowResult(SScDoneThrowDice&) {}

void CBoardProcessBase::SendDiceFuncSkillGrowEffect(int pnum, const ACTIVE_SKILL_INFO& skill, int value) {
    SkillManager* skillTables = GetSkillManager();
    const SKILL_UID_INFO* record = skillTables ? skillTables->GetSkillUIDInfo(skill.iSkillUID) : nullptr;
    // Only skills whose growth type is tied to the dice item show the effect; an unknown skill
    // number ends here as well.
    if (!record || record->growSkillType != GROW_SKILL_TYPE_DICE_FUNC) return;
    SendSkillGrowEffect(pnum, skill.iSkillUID, record->growValue, skill.nType, value);
}

// ---- Resolving a throw ----

SScDoneThrowDice CBoardProcessBase::EmptyThrowResult() {
    // Built once and copied (a copy of the record is cheaper than clearing it and its six skills).
    static const SScDoneThrowDice empty = [] {
        // Value initialization zeroes the plain fields, and Clear then puts the six skill records
        // into their own empty state. Callers receive a copy, so filling it never alters the
        // shared empty record.
        SScDoneThrowDice result = {};
        result.stSkillDiceFirstDouble.Clear();
        result.stSkillDiceGage.Clear();
        result.stSkillDiceValueBooster.Clear();
        result.stSkillDiceTarnelMoney.Clear();
        result.stSkillDiceAbility.Clear();
        result.stSkillDiceReverseMove.Clear();
        return result;
    }();
    return empty;
}

void CBoardProcessBase::ProcessDoneThrowDice(int* forcedDice, bool islandThrow, bool noControl) {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    // 1. Validation.
    if (GetPNum(info->m_stDoneThrowDice.iUserNum) != pnum || !CheckUNum(EngineUserInfo(pnum)->iUserNum)) {
        DotoNextTurn();
        return;
    }
    const int parity = info->m_iUseDiceFuncKind;

    // 2. A clean result.
    SScDoneThrowDice result = EmptyThrowResult();

    // 3-5. The island escape ability, the gauge and the dice gather, the plain draw.
    ThrowDraw draw;
    // The draw runs even when forced dice are given, so the gather count and the skills change as
    // in any other throw; only the numbers are replaced further down.
    DrawThrowDice(pnum, parity, forcedDice, islandThrow, noControl, result, draw);
    // 6. The computer player's planned weak throw.
    const bool computerChose = DrawComputerWeakThrow(pnum, parity, draw.dice);
    // 7-8. The default double chance, double skills and the double booster.
    ApplyThrowDoubles(pnum, parity, computerChose, result, draw.dice);

    // 9. The final dice: forced dice, then a recorded answer.
    int final[2] = {forcedDice ? forcedDice[0] : draw.dice[0], forcedDice ? forcedDice[1] : draw.dice[1]};
    int recorded[3] = {0, 0, 0};
    // A recorded answer has the last word, even over forced dice.
    const bool usedRecording = set_action_play(5, recorded) != 0;
    if (usedRecording) {
        final[0] = recorded[0];
        final[1] = recorded[1];
    } else if (room->IsDebugSwitchOn()) {
        Send_debug_message(5);
        Send_debug_message(5);
    }
    // Total and double are taken from the final dice, not from the draw, so a forced (3, 3) counts
    // as a double whatever was drawn before.
    const int total = final[0] + final[1];
    const bool isDouble = final[0] == final[1];

    // 10-12. Kind of walk and the skills shown with it, the dice-money skill, the island result.
    SetThrowResultKind(pnum, islandThrow, draw.abilityDouble, total, isDouble, result);

    // 13-14. The dice effect state and the result.
    SetTurnState(TURN_STATE_THROW_DICE_EFFECT, pnum, false, false, 0);
    result.iSvrPNum = pnum;
    result.iDiceCount = 2;
    result.iDice[0] = final[0];
    result.iDice[1] = final[1];
    result.iDice[2] = 0;
    // A recorded throw is not shown as controlled, even if the gauge succeeded in the draw it
    // replaced.
    result.applyAbilityDiceGage = usedRecording ? 0 : draw.controlled;
    result.nGatherCount = info->m_iDiceGatherCount;
    result.bGatherFlag = draw.gatherFull;
    AdjustThrowResult(result);
    SendPacketToAll(SC_DONE_THROW_DICE, &result, sizeof(result));

    // 15. The walk to come.
    info->m_iMovePNum = pnum;
    // This is the plain dice total; a doubled or reversed walk is only marked in the result's
    // iThrowDiceState.
    info->m_iMoveDistance = total;
    ++info->m_iThrowCount;

    // 16. Doubles, unless the roulette card is moving other players.
    if (m_bRouletteSequence) return;
    ApplyThrowAgain(pnum, isDouble);
}

void CBoardProcessBase::DrawThrowDice(int pnum, int parity, int* forcedDice, bool islandThrow, bool noControl,
                                      SScDoneThrowDice& result, ThrowDraw& draw) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    PLAYSTATE* play = EnginePlayState(pnum);
    int* dice = draw.dice;
    // Zero means that no dice have been drawn yet. Real totals start at 2, so step 5 can use it as
    // its test.
    int sum = 0;

    // 3. The island escape ability.
    if (islandThrow && GetBigRandomValue(1, 1000) <= GetApplyAbility(Ability_Kind_Island_Escape, pnum)) {
        const int die = GetRandomValue(1, 6);
        dice[0] = die;
        dice[1] = die;
        sum = 2 * die;
        draw.abilityDouble = true;
    }

    // 4. The gauge and the dice gather.
    if (!islandThrow && !draw.abilityDouble) {
        const int rnd = GetBigRandomValue(1, 1000);
        int chance = GetApplyAbility(Ability_Kind_Dice_Gage, pnum) + GetDefaultDiceGamePro();
        const int maxChance = GetMaxDefaultDiceGamePro();
        // The cap comes before the gather bonus, so a full gather can lift the chance to 1000 past
        // the usual maximum.
        if (chance > maxChance) chance = maxChance;
        const bool allowed = !play->bAIPlayer && play->cAutoPlay == 0 && !noControl;
        const int maxGather = GetMaxDiceGatherCount();
        // A full gather makes the chance roll certain, since no roll exceeds 1000. It is spent
        // here even if the gauge value turns out to be unusable. A maximum of 0 turns gathering
        // off.
        if (maxGather > 0 && info->m_iDiceGatherCount >= maxGather && allowed) {
            info->m_iDiceGatherCount = 0;
            draw.gatherFull = 1;
            chance = 1000;
        }
        const float gauge = info->m_stDoneThrowDice.fDiceGageCount;
        // The gauge is part of the player's answer, so values outside 0..1, and 0 itself, fall
        // back to the plain draw.
        if (gauge > 0.0f && gauge <= 1.0f && rnd <= chance && allowed) {
            draw.controlled = 1;
            ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
            int value = 0;
            if (SkillActiveCheck(pnum, SKILL_TYPE_DICE_ACCURACY, skill, -1, true, true, 0, &value)) {
                if (parity != 0) SendDiceFuncSkillGrowEffect(pnum, skill, value);
                ProcessRemoveCheatDiceValue(forcedDice);
                result.stSkillDiceGage = skill;
                sum = GetExactGaugeDice(gauge, dice);
                // The exact gauge ignores parity, so a wrong total is corrected afterwards: with
                // parity 2 a gauge of 0.5 gives 7, which becomes 6. The other branches pass parity
                // to the draw.
                if ((parity == 2 && sum % 2 != 0) || (parity == 1 && sum % 2 == 0)) MakeDiceOddEven(sum, dice);
            } else if (gauge <= kGaugeLow) {
                sum = GetDiceRandomValue(2, 5, &dice[0], &dice[1], parity);
            } else if (gauge <= kGaugeHigh) {
                sum = GetDiceRandomValue(6, 8, &dice[0], &dice[1], parity);
            } else {
                sum = GetDiceRandomValue(9, 12, &dice[0], &dice[1], parity);
            }
        } else {
            sum = GetDiceRandomValue(2, 12, &dice[0], &dice[1], parity);
            draw.controlled = 0;
            // Only throws that the player could have controlled, but did not, fill the gather.
            // Computer players, auto play and noControl throws leave it alone.
            if (allowed) ++info->m_iDiceGatherCount;
        }
    }

    // 5. Island throws without the ability double, and failed draws.
    if (sum == 0) GetDiceRandomValue(2, 12, &dice[0], &dice[1], parity);
}

bool CBoardProcessBase::DrawComputerWeakThrow(int pnum, int parity, int* dice) {
    CRoomBase* room = EngineRoom();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    PLAYSTATE* play = EnginePlayState(pnum);
    const int blocks = GetMaxValidBlockNum();
    // The block count is the divisor below, so zero has to be ruled out here, along with AI
    // numbers outside 0..3.
    if (!play->bAIPlayer || play->nAi_number < 0 || play->nAi_number > 3 || blocks <= 0) return false;
    STORYMODE::CStoryMode_AIPlayer* ai = room->GetAIPlayer(play->nAi_number);
    const ROOMINFO* roomInfo = room->GetRoomInfo();
    // The plan is asked with the number of turns already played: with 30 turns at most and 12
    // left, that is 18.
    if (!ai || !ai->GetDumbAss(roomInfo->shMAXGameTurnCount - roomInfo->shLeftGameTurnCount)) return false;
    const int kind = ai->GetDumbAssKind();
    std::vector<int> totals;
    for (int total = 2; total <= 12; ++total) {
        // The position wraps around the board: from block 30 of 32, a total of 5 lands on (30 + 5)
        // % 32 = 3.
        const stSTRUCT_INFO* record = GetStructInfo((info->m_iPos + total) % blocks);
        if (!record) continue;
        const bool ownedByOther = record->bOwnerFlag && record->OwnerServPNum != pnum;
        // Kind 1 looks for blocks of other players, teammates included, as only the player number
        // is compared. Kind 2 looks for free or own blocks. With another kind the list stays empty
        // and the earlier dice stand.
        if ((kind == 1 && ownedByOther) || (kind == 2 && !ownedByOther)) totals.push_back(total);
    }
    if (totals.empty()) return false;
    // Each fitting total is equally likely here, unlike a real throw, where 7 has more pairs than
    // 2.
    const int total = totals[static_cast<size_t>(GetUniformRandomIndex(static_cast<int>(totals.size())))];
    GetDiceRandomValue(total, total, &dice[0], &dice[1], parity);
    return true;
}

void CBoardProcessBase::ApplyThrowDoubles(int pnum, int parity, bool computerChose, SScDoneThrowDice& result,
                                          int* dice) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    PLAYSTATE* play = EnginePlayState(pnum);
    USERINFO* user = EngineUserInfo(pnum);
    // 7. The default double chance.
    const int doubleChance = GetDefaultDoubleGamePro(play->bAIPlayer != 0);
    // A total picked by the computer player's plan is exempt from this chance, as a forced pair
    // could land on another block.
    if (!computerChose && doubleChance > 0 && DrawPercent() <= doubleChance) ForceDouble(dice);

    // 8. Double skills and the double booster, not with a parity item nor for a released islander.
    if (parity != 0 || info->m_bReleasedFromIsland) return;
    // The pending skill works once: it moves into the result for display and is cleared, so the
    // next throw does not double again.
    if (IsStored(info->m_stPendingDoubleSkill)) {
        ForceDouble(dice);
        result.stSkillDiceFirstDouble = info->m_stPendingDoubleSkill;
        info->m_stPendingDoubleSkill.Clear();
    }
    // The chance skill counts only while no double has been thrown in a row, and not on top of the
    // pending skill. Its use is charged only after the draw succeeds.
    if (!IsStored(result.stSkillDiceFirstDouble) && info->m_iDoubleCount == 0) {
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        const int percent = HoldsNoSkill(pnum) ? 0 : GetApplySkill(SKILL_TYPE_DICE_ABILITY_UP, pnum, skill, -1);
        if (percent > 0 && DrawSkillPercent() <= percent) {
            AddSkillLimitCount(pnum, skill);
            ForceDouble(dice);
            result.stSkillDiceAbility = skill;
        }
    }
    // The booster is spent only if neither skill has already given the double, so it is not wasted
    // beside them.
    if (user->DiceBoosterCount == 1 && !IsStored(result.stSkillDiceFirstDouble) &&
        !IsStored(result.stSkillDiceAbility)) {
        ForceDouble(dice);
        user->DiceBoosterCount = 0;
        result.useDiceBooster = 1;
    }
}

void CBoardProcessBase::SetThrowResultKind(int pnum, bool islandThrow, bool abilityDouble, int total, bool isDouble,
                                           SScDoneThrowDice& result) {
    CRoomBase* room = EngineRoom();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    PLAYSTATE* play = EnginePlayState(pnum);
    // 10. Kind of walk and the skills shown with it.
    result.bDoubleFlag = isDouble ? 1 : 0;
    result.iThrowDiceState = 1;
    // Reverse is tested first, so it wins when both item flags are set. The skills for the same
    // effects are shown only when neither flag is.
    if (play->stGKState.cMoveReverse) {
        result.iThrowDiceState = 3;
    } else if (play->stGKState.cMoveX2) {
        result.iThrowDiceState = 2;
    } else {
        if (IsStored(info->m_stDoubleDistanceSkill)) result.stSkillDiceValueBooster = info->m_stDoubleDistanceSkill;
        if (IsStored(info->m_stReverseSkill)) result.stSkillDiceReverseMove = info->m_stReverseSkill;
    }

    // 11. The dice-money skill.
    if (IsStored(info->m_stDiceMoneySkill)) {
        const double salary = static_cast<double>(m_tWithdrawMoney);
        const double factor = IsStored(info->m_stDoubleDistanceSkill) ? 2.0 : 1.0;
        // A rate of 0 pays a flat tenth of the salary per pip and ignores the doubling: total 7
        // and salary 1000 give 700. With a rate of 0.25 and a doubled distance it is 7 * 2 * 1000
        // * 0.25 = 3500.
        const int64_t amount = info->m_dDiceMoneyRate == 0.0 ? Money(total * salary * 0.1)
                                                              : Money(total * factor * salary * info->m_dDiceMoneyRate);
        play->tPlayMoney = SaturatingAdd(play->tPlayMoney, amount);
        stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
        extra->tWinTotGainMoney = SaturatingAdd(extra->tWinTotGainMoney, amount);
        SendPlayMoneyState(-1, pnum, amount, 1, 0.0f, info->m_stDiceMoneySkill, pnum);
        // Cleared only after the money message, which still carries the skill.
        info->m_stDiceMoneySkill.Clear();
        const int64_t gain = extra->tWinTotGainMoney;
        SendPacketToAll(SC_CHANGE_WIN_TOT_GAIN_MONAY, &gain, sizeof(gain));
    }

    // 12. The island result.
    if (islandThrow && !info->m_bReleasedFromIsland && !isDouble) result.iThrowDiceState = 4;
    result.applyAbilityIslandEscape = abilityDouble ? 1 : 0;
    // For a double that came without the ability, a second roll against the uncorrected value
    // decides only whether the ability is shown as its cause; the dice stay as they are.
    if (islandThrow && isDouble && !abilityDouble)
        result.applyAbilityIslandEscape =
            GetBigRandomValue(1, 1000) <= GetApplyAbilityNotCorrect(Ability_Kind_Island_Escape, pnum) ? 1 : 0;
}

void CBoardProcessBase::ApplyThrowAgain(int pnum, bool isDouble) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (isDouble) {
        int other = pnum;
        // Walks the turn order until it returns to the thrower, giving the others their growth for
        // an opponent's double. The limit of four steps ends the loop even if the order never
        // comes back.
        for (int step = 0; step < 4; ++step) {
            other = EngineNextTurnPnum(other);
            if (other == pnum) break;
            SendSkillCountingGrowItem(other, SKILL_TYPE_DICE_ACCURACY, GROW_SKILL_TYPE_OTHER_DOUBLE_UP, -1);
        }
        // m_iDoubleCount counts doubles in a row and falls back to 0 on the first throw without
        // one, while m_iGameDoubleCount keeps rising.
        ++info->m_iDoubleCount;
        info->m_bThrowAgain = 1;
        ++info->m_iGameDoubleCount;
        info->m_bArriveByDouble = 1;
    } else {
        info->m_iDoubleCount = 0;
        info->m_bThrowAgain = 0;
    }
}
