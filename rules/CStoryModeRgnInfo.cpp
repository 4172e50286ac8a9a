// @file The story-mode rules tables: the special stages' toll multiplier.
#include "rules/CStoryModeRgnInfo.h"

#include <algorithm>

#include "rules/stSTRUCT_INFO.h"

namespace {

constexpr int32_t kTollKindFestival = 1;  ///< value counts up to kFestivalMaxValue, plus one
constexpr int32_t kTollKindMultiple = 2;  ///< value is the factor
constexpr int32_t kFestivalMaxValue = 4;

}  // namespace

double CStoryModeRgnInfo::GetOptionTollMoneyMutil(const stSTRUCT_INFO* record, int seed, bool applyLimit) const {
    if (!record) return 0.0;
    double m = CRgnInfo::GetOptionTollMoneyMutil(record, seed, applyLimit);
    const int32_t kind = record->iSpecialFlag;  // packed fields: read by value
    const int32_t value = record->iSpecialMultiple;
    if (kind == kTollKindFestival) m *= 1.0 + static_cast<double>(std::min(value, kFestivalMaxValue));
    else if (kind == kTollKindMultiple) m *= static_cast<double>(value);
    if (applyLimit) {
        const double limit = GetOptionTollMoneyLimit(seed);
        if (limit > 0.0 && m >= limit) return limit;
    }
    return m;
}
