// @file Reading the game-over result: normalisation, the final ranking order, the multiplier and reward figures.
#pragma once

#include <cstdint>

#include "data/GAMEOVERUSERINFO.h"

struct SGameSceneResultData;

namespace gameresult {

/// EFinishType of the result's tail (int32 at 3112).
int32_t FinishType(const GAMEOVERRESULT& result);
/// The record's event-bonus entries that can be read: its count clamped to 0..8.
int EventCount(const GAMEOVERUSERINFO& record);

/// Empty seats lose; in a team game empty seats are made winners, in order, until two records win.
void Normalise(GAMEOVERRESULT& result, bool teamGame);
/// Four passes over the pairs (0,1), (1,2), (2,3): winners first, then the higher first ranking value, then the
/// lower second ranking value. A record with user uid 0 never moves up past its neighbour.
void SortFinalUserRank(GAMEOVERRESULT& result);
/// True when the pair (first, second) is out of order and `second` may move up.
bool ShouldSwap(const GAMEOVERUSERINFO& first, const GAMEOVERUSERINFO& second);

/// The monopoly multiplier of a finish type (0 = none); `templeBankrupt` is the seed's bankrupt multiplier of
/// map kind 8 and `bossOption(i)` the option value 200 + i. A loser always gets 0.
int32_t MonopolyMultiplier(int32_t finishType, int mapKind, double templeBankrupt, const int64_t bossOptions[4],
                           bool won);

/// The figures the reward count-up shows.
struct Figures {
    int32_t multiplier = 0;   ///< monopoly multiplier; 0 = none
    int64_t scoreFirst = 0;   ///< full score divided by the multiplier
    int64_t goldFirst = 0;    ///< full gold divided by the multiplier
    int64_t fullScore = 0;    ///< score before the bonuses
    int64_t fullGold = 0;     ///< gold before the bonuses
    int64_t exp = 0;          ///< experience before the bonuses, never below 0
    bool abuseMode = false;   ///< abuse limit A or B
    bool goldCancelled = false; ///< the day's gold count is over
};

/// Computes the figures from my record and the result fields of the global state; a player who left has the
/// record's score change and gold total overwritten with the figures of a player who left.
Figures ComputeFigures(GAMEOVERUSERINFO& mine, const SGameSceneResultData& data, bool leftDuringGame,
                       int32_t multiplier);

/// The bonus sums of the bonus rows and whether each row shows the hot-time background.
struct BonusSums {
    int64_t score = 0, gold = 0, exp = 0;
    bool hotScore = false, hotGold = false, hotExp = false;
};
BonusSums ComputeBonus(const GAMEOVERUSERINFO& mine, const Figures& figures, const SGameSceneResultData& data);

/// Count-up targets after the bonus step.
struct Targets {
    int64_t score = 0, gold = 0, exp = 0;
};
Targets ComputeTargets(const GAMEOVERUSERINFO& mine, const SGameSceneResultData& data);

/// The reward breakdown: 7 rows (base, collection, skill, second bonus, part 431, hot time, other parts) x 3
/// columns (score, gold, experience). `collect` holds the collection rates (%) for experience, gold and score.
/// The first skill's gold (+491) joins row 2 when its source is 1 or 2 and is row 3 when its source is 0.
struct Breakdown {
    int64_t cell[7][3] = {};
};
Breakdown ComputeBreakdown(const GAMEOVERUSERINFO& mine, const Figures& figures, const int32_t collect[3]);

/// The collection rates (%) of the breakdown from the 13 collection buff totals: experience (ability 7), gold
/// (ability 8) and score (ability 9).
void CollectionRates(const int32_t totals[13], int32_t out[3]);

/// The grade change shown after a game: 0 up, 1 down, 2 caution, -1 none. A grade's type is its index + 3
/// (9999: no grade before); equal types give the caution only with a lose count of 1 or more and no protection.
int GradeChangeKind(int typeBefore, int typeAfter, int32_t loseCount, int64_t protection);

/// (value x rate) / 100, the product exact and the quotient clamped at the int64 limits.
int64_t Percent(int64_t value, int64_t rate);

}  // namespace gameresult
