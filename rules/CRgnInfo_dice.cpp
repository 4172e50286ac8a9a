// @file The dice draws over the dice weights of the rules tables: the free draw and the bounded draw with parity.
#include <cstdint>

#include "rules/CRgnInfo.h"
#include "text/RandomValue.h"

namespace {

// A pair index encodes both dice in base 6: pair 8 gives 8 / 6 + 1 = 2 here and 8 % 6 + 1 = 3 for
// the second die.
int FirstDie(int pair) { return pair / 6 + 1; }
int SecondDie(int pair) { return pair % 6 + 1; }

/// Every pair weighing 1: what the draws use when no weights were loaded (the table is optional).
const stStoryDicePercent& EqualDiceWeights() {
    static const stStoryDicePercent table = [] {
        stStoryDicePercent t{};
        // iWeight holds running totals, not single weights, so i + 1 makes each pair add exactly
        // 1.
        for (int i = 0; i < STORY_DICE_PAIRS; ++i) t.iWeight[i] = i + 1;
        t.iTotal = STORY_DICE_PAIRS;
        return t;
    }();
    return table;
}

}  // namespace

int CRgnInfo::GetDiceNum(int* first, int* second) const {
    return DrawDice(m_hasDicePercent ? &m_dicePercent : nullptr, first, second);
}

int CRgnInfo::GetDiceNumImproved(int min, int max, int* first, int* second, int parity) const {
    return DrawDiceImproved(m_hasDicePercent ? &m_dicePercent : nullptr, min, max, first, second, parity);
}

int CRgnInfo::DrawDice(const stStoryDicePercent* table, int* first, int* second) {
    // A return of 0 means no draw, which cannot be mistaken for a sum because two dice give at
    // least 2.
    if (!first || !second) return 0;
    const stStoryDicePercent& weights = table ? *table : EqualDiceWeights();
    if (weights.iTotal < 1) return 0;
    const int r = GetRandomValue(1, weights.iTotal);
    for (int i = 0; i < STORY_DICE_PAIRS; ++i) {
        // The first running total that reaches r picks the pair. With totals 5, 5, 8, r = 5 picks
        // pair 0 and r = 6 picks pair 2; pair 1 adds no weight and cannot be picked.
        if (weights.iWeight[i] >= r) {
            *first = FirstDie(i);
            *second = SecondDie(i);
            return *first + *second;
        }
    }
    // Reached when r lies above every running total, which needs an iTotal larger than the table's
    // entries.
    return 0;
}

int CRgnInfo::DrawDiceImproved(const stStoryDicePercent* table, int min, int max, int* first, int* second,
                               int parity) {
    if (!first || !second) return 0;
    if (parity < 0 || parity > 2) return 0;  // no pair has such a parity
    const stStoryDicePercent& weights = table ? *table : EqualDiceWeights();
    // Sums of two dice run from 2 to 12, so these bounds with parity 0 exclude nothing and the
    // table can be searched directly.
    if (min <= 2 && max >= 12 && parity == 0) {
        // Every pair is admitted: the running total of pair i telescopes to its cumulative weight.
        const int32_t total = weights.iWeight[STORY_DICE_PAIRS - 1];
        if (total < 1) return 0;
        const int r = GetRandomValue(1, total);
        for (int i = 0; i < STORY_DICE_PAIRS; ++i) {
            if (weights.iWeight[i] >= r) {
                *first = FirstDie(i);
                *second = SecondDie(i);
                return *first + *second;
            }
        }
        return 0;
    }
    struct PairSums {
        int8_t of[STORY_DICE_PAIRS];
        // The constexpr constructor lets the sums be computed at compile time; entry 8 is 2 + 3 =
        // 5.
        constexpr PairSums() : of() {
            for (int i = 0; i < STORY_DICE_PAIRS; ++i) of[i] = static_cast<int8_t>(i / 6 + 1 + i % 6 + 1);
        }
    };
    static constexpr PairSums sums;
    int admitted[STORY_DICE_PAIRS];
    int64_t running[STORY_DICE_PAIRS];
    int count = 0;
    int64_t total = 0;
    for (int i = 0; i < STORY_DICE_PAIRS; ++i) {
        const int sum = sums.of[i];
        if (sum < min || sum > max) continue;
        if (parity != 0 && (sum % 2 != 0) != (parity == 1)) continue;  // 1: odd sums only, 2: even only
        // A pair's own weight is the difference from its direct neighbour, even if that neighbour
        // was filtered out. With totals 5, 8, 12 and pair 1 rejected, the weights are 5 and 4 and
        // the new running totals 5 and 9.
        const int64_t previous = i == 0 ? 0 : weights.iWeight[i - 1];
        total += static_cast<int64_t>(weights.iWeight[i]) - previous;
        admitted[count] = i;
        running[count] = total;
        ++count;
    }
    // Covers bounds that admit no pair, such as min 13, and admitted pairs whose weights add up to
    // nothing.
    if (count == 0 || total < 1) return 0;
    // The 64-bit total is held to INT32_MAX before it is narrowed to int.
    const int r = GetRandomValue(1, total > INT32_MAX ? INT32_MAX : static_cast<int>(total));
    for (int k = 0; k < count; ++k) {
        if (running[k] >= r) {
            *first = FirstDie(admitted[k]);
            *second = SecondDie(admitted[k]);
            return *first + *second;
        }
    }
    return 0;
}
