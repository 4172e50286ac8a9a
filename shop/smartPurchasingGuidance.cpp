// @file The purchase guidance (so far only its singleton).
#include "shop/smartPurchasingGuidance.h"

#include "core/cCallTrace.h"

smartPurchasingGuidance::smartPurchasingGuidance() = default;

smartPurchasingGuidance::~smartPurchasingGuidance() { cCallTrace::record("~smartPurchasingGuidance"); }
