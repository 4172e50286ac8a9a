// @file Reading the game-over result: normalisation, the final ranking order, the multiplier and reward figures.
#include "ingame/scene/result/GameResultRecord.h"

#include <cstring>
#include <utility>

#include "data/GlobalClientRecords.h"
#include "text/SaturatingMath.h"

namespace gameresult {

// Turns the server's game-over records into ranking order and reward numbers, without drawing
// anything. Normalise() settles the lose flags that ShouldSwap() compares, so it belongs before
// SortFinalUserRank(). ComputeFigures() comes before the other reward steps: its Figures feed
// ComputeBonus() and ComputeBreakdown(), and for a player who left it rewrites the record fields
// that ComputeTargets() reads.
int32_t FinishType(const GAMEOVERRESULT& result) {
    int32_t type = 0;
    std::memcpy(&type, result.etc, sizeof(type));
    return type;
}

int EventCount(const GAMEOVERUSERINFO& record) {
    const int32_t count = record.nEventCount;
    if (count < 0) return 0;
    return count > 8 ? 8 : count;
}

void Normalise(GAMEOVERRESULT& result, bool teamGame) {
    // This pass runs first so that empty seats do not count as winners below.
    for (GAMEOVERUSERINFO& record : result.Gui)
        if (record.userUID == 0) record.bLose = 1;
    if (!teamGame) return;
    int winners = 0;
    for (const GAMEOVERUSERINFO& record : result.Gui)
        if (record.bLose == 0) ++winners;
    if (winners > 1) return;
    // If seat 0 won and seats 1 and 3 are empty, the count starts at 1, seat 1 becomes a winner
    // and the loop stops; seat 3 stays a loser.
    for (GAMEOVERUSERINFO& record : result.Gui) {
        if (winners >= 2) break;
        if (record.userUID != 0) continue;
        record.bLose = 0;
        ++winners;
    }
}

bool ShouldSwap(const GAMEOVERUSERINFO& first, const GAMEOVERUSERINFO& second) {
    if (second.userUID == 0) return false;
    // A loser in front of a winner is out of order (1 > 0), whatever the ranking values say.
    if (first.bLose != second.bLose) return first.bLose > second.bLose;
    const int64_t a1 = first.rankValue1, b1 = second.rankValue1;
    if (a1 != b1) return b1 > a1;
    const int64_t a2 = first.rankValue2, b2 = second.rankValue2;
    // Here the smaller value ranks higher, the reverse of the first value. Full ties return false,
    // so equal records keep their order.
    return a2 > b2;
}

void SortFinalUserRank(GAMEOVERRESULT& result) {
    // Three passes are enough to order four records by neighbour swaps; in a further pass nothing
    // moves.
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 0; i < 3; ++i) {
            if (!ShouldSwap(result.Gui[i], result.Gui[i + 1])) continue;
            GAMEOVERUSERINFO held;
            std::memcpy(static_cast<void*>(&held), &result.Gui[i], sizeof(held));
            std::memcpy(static_cast<void*>(&result.Gui[i]), &result.Gui[i + 1], sizeof(held));
            std::memcpy(static_cast<void*>(&result.Gui[i + 1]), &held, sizeof(held));
        }
    }
}

int32_t MonopolyMultiplier(int32_t finishType, int mapKind, double templeBankrupt, const int64_t bossOptions[4],
                           bool won) {
    if (!won) return 0;
    switch (finishType) {
        case 0: return mapKind == 8 ? ClampToInt32(TruncateToInt64(templeBankrupt)) : 0;
        case 1: return 2;
        case 2:
        case 4: return 3;
        case 3:
        case 5: return 5;
        case 8:
        case 9:
        case 10:
        // Finish types 8 to 11 map to options 0 to 3, and the division drops the remainder: type 9
        // with an option of 250 reads index 1 and gives 2.
        case 11: return ClampToInt32(bossOptions[finishType - 8] / 100);
        default: return 0;
    }
}

namespace {
// The record's parts are the server's: their sums and differences are clamped at the int64 limits.
int64_t ScoreBonusParts(const GAMEOVERUSERINFO& r) {
    return SaturatingSum({r.scoreBonusA[0], r.scoreBonusA[1], r.scoreBonusA[2], r.scoreBonusA[3], r.scoreBonusB});
}
int64_t GoldBonusParts(const GAMEOVERUSERINFO& r) {
    return SaturatingSum({r.goldBonus[0], r.goldBonus[1], r.goldBonus[2], r.goldBonus[3], r.goldBonus[4]});
}
}  // namespace

Figures ComputeFigures(GAMEOVERUSERINFO& mine, const SGameSceneResultData& data, bool leftDuringGame,
                       int32_t multiplier) {
    Figures f;
    f.multiplier = multiplier;
    f.abuseMode = data.m_bFriendAbuse || data.m_bRoomAbuse;
    f.goldCancelled = data.m_bDayForPlayMoneyGameCountOver;
    // Leaving takes precedence over the abuse limits. The record is overwritten too, so that the
    // count-up targets match these figures.
    if (leftDuringGame) {
        f.fullScore = data.m_weekRankScore;
        mine.scoreChange = data.m_weekRankScore;
    } else if (f.abuseMode) {
        f.fullScore = mine.scoreChange;
    } else {
        // The record's score change includes the bonuses, so they are taken off here: 1200 with
        // 200 of bonuses leaves 1000. In abuse mode the score change is used as it stands.
        f.fullScore = SaturatingSub(mine.scoreChange, ScoreBonusParts(mine));
    }
    // The test also prevents a division by zero. Integer division drops the remainder: 1000 with
    // multiplier 3 starts at 333.
    f.scoreFirst = multiplier > 0 ? f.fullScore / multiplier : f.fullScore;
    if (leftDuringGame) {
        f.fullGold = data.m_rewardGold;
        mine.goldTotal = data.m_rewardGold;
    } else {
        f.fullGold = mine.goldBase;
    }
    // Placed after both branches so that cancelled gold is 0 for a player who left as well.
    if (f.goldCancelled) f.fullGold = 0;
    f.goldFirst = multiplier > 0 ? f.fullGold / multiplier : f.fullGold;
    // Unsigned arithmetic wraps where signed subtraction could overflow. Next 500, now 300 and
    // booster 50 give 150; hot-time experience of 30 then leaves 120.
    const int32_t gained = static_cast<int32_t>(static_cast<uint32_t>(data.m_nextExp) -
                                                static_cast<uint32_t>(data.m_nowExp) -
                                                static_cast<uint32_t>(data.m_addExp_Booster));
    const int64_t exp = SaturatingSub(gained, mine.expHotTime);
    f.exp = exp < 0 ? 0 : exp;
    return f;
}

BonusSums ComputeBonus(const GAMEOVERUSERINFO& mine, const Figures& figures, const SGameSceneResultData& data) {
    BonusSums b;
    b.score = ScoreBonusParts(mine);
    b.hotScore = mine.scoreBonusA[3] > 0;
    if (!figures.goldCancelled) {
        b.gold = GoldBonusParts(mine);
        b.hotGold = mine.goldBonus[1] > 0;
    }
    // Adds back what ComputeFigures() took off: 120 plus 50 plus 30 is the 200 of the target. With
    // no base experience the bonus stays 0.
    if (figures.exp > 0) {
        b.exp = SaturatingAdd(data.m_addExp_Booster, mine.expHotTime);
        b.hotExp = mine.expHotTime > 0;
    }
    return b;
}

Targets ComputeTargets(const GAMEOVERUSERINFO& mine, const SGameSceneResultData& data) {
    Targets t;
    t.score = mine.scoreChange;
    t.gold = mine.goldTotal;
    // Widened before subtracting, so the difference is not limited to 32 bits.
    t.exp = static_cast<int64_t>(data.m_nextExp) - static_cast<int64_t>(data.m_nowExp);
    return t;
}

int64_t Percent(int64_t value, int64_t rate) { return SaturatingMulDiv(value, rate, 100); }

int GradeChangeKind(int typeBefore, int typeAfter, int32_t loseCount, int64_t protection) {
    if (typeBefore == typeAfter) return loseCount >= 1 && protection == 0 ? 2 : -1;
    // A smaller type is the better grade: going from 5 to 4 returns 0 (up), from 4 to 5 returns 1
    // (down).
    return typeAfter >= typeBefore ? 1 : 0;
}

void CollectionRates(const int32_t totals[13], int32_t out[3]) {
    out[0] = totals[7];
    out[1] = totals[8];
    out[2] = totals[9];
}

Breakdown ComputeBreakdown(const GAMEOVERUSERINFO& mine, const Figures& f, const int32_t collect[3]) {
    Breakdown b;
    // The rates are ordered experience, gold, score, but the columns score, gold, experience, so
    // the indexes are crossed on purpose in the rows below.
    const int64_t rateExp = mine.nCollectRate[0], rateGold = mine.nCollectRate[1], rateScore = mine.nCollectRate[2];
    const int64_t secondExp = mine.nSecondRate[0], secondGold = mine.nSecondRate[1], secondScore = mine.nSecondRate[2];
    auto& c = b.cell;
    c[0][0] = f.fullScore;
    c[0][1] = f.fullGold;
    c[0][2] = f.exp;
    // A zero or negative score earns no percentage, so a loss is not made larger. A score of 1000
    // with rates 10 and 5 gives 150.
    c[1][0] = f.fullScore > 0 ? Percent(f.fullScore, rateScore + collect[2]) : 0;
    // The gold booster skill counts with the collection row for sources 1 and 2, as its own row for source 0.
    const int32_t skillSource = mine.stSkill1.nType;
    c[1][1] = SaturatingAdd(Percent(f.fullGold, rateGold + collect[1]),
                            skillSource == 1 || skillSource == 2 ? mine.skillGoldValue : 0);
    c[2][1] = skillSource == 0 ? mine.skillGoldValue : 0;
    c[1][2] = Percent(f.exp, rateExp + collect[0]);
    c[3][0] = f.fullScore > 0 ? Percent(f.fullScore, secondScore) : 0;
    c[3][1] = Percent(f.fullGold, secondGold);
    c[3][2] = Percent(f.exp, secondExp);
    c[4][0] = mine.scoreBonusA[2];
    c[5][0] = mine.scoreBonusA[3];
    c[5][1] = mine.goldBonus[1];
    c[5][2] = f.exp > 0 ? static_cast<int64_t>(mine.expHotTime) : 0;
    c[6][0] = SaturatingAdd(mine.scoreBonusA[0], mine.scoreBonusB);
    c[6][1] = SaturatingSum({mine.goldBonus[2], mine.goldBonus[3], mine.goldBonus[4]});
    // Starts at row 1 to keep the base row. Abuse mode clears the score and gold bonuses but
    // leaves experience; cancelled gold clears only the gold column.
    for (int row = 1; row < 7; ++row) {
        if (f.abuseMode) c[row][0] = c[row][1] = 0;
        if (f.goldCancelled) c[row][1] = 0;
    }
    return b;
}

}  // namespace gameresult
