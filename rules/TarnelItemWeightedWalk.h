// @file The weighted walk of the content tables: one draw against running totals of the candidates' weights.
#pragma once

#include <cstdint>
#include <vector>

#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace tarnelitem {

/// The sum of the candidates' weights (64-bit, so table values cannot overflow it).
template <class T, class Weight>
int64_t WeightSum(const std::vector<const T*>& candidates, Weight weight) {
    int64_t sum = 0;
    for (const T* candidate : candidates) sum += weight(*candidate);
    return sum;
}

/// r = GetBigRandomValue(1, total); the first candidate whose weight is at least the remaining r is
/// chosen, otherwise r is reduced by its weight. Null when the walk ends without a choice.
template <class T, class Weight>
const T* WeightedPick(const std::vector<const T*>& candidates, int64_t total, Weight weight) {
    int64_t r = GetBigRandomValue(1, ClampToInt32(total));
    for (const T* candidate : candidates) {
        const int64_t w = weight(*candidate);
        if (w >= r) return candidate;
        r -= w;
    }
    return nullptr;
}

}  // namespace tarnelitem
