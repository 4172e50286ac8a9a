// @file The turn engine's money arithmetic: rates of amounts, truncated toward zero and saturating.
#pragma once

#include <cstdint>

#include "text/SaturatingMath.h"

/// trunc(amount x perMille / 1000.0): the part of an amount a per-mille ability takes.
inline int64_t PerMilleOf(int64_t amount, int perMille) {
    return TruncateToInt64(static_cast<double>(amount) * perMille / 1000.0);
}

/// trunc(amount x (1000 - perMille) / 1000.0): an amount less a per-mille discount.
inline int64_t LessPerMille(int64_t amount, int perMille) {
    return TruncateToInt64(static_cast<double>(amount) * (1000 - perMille) / 1000.0);
}

/// trunc(amount x percent x 0.01): the part of an amount a percentage takes.
inline int64_t PercentOf(int64_t amount, int percent) {
    return TruncateToInt64(static_cast<double>(amount) * percent * 0.01);
}
