// @file The purchase guidance (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The purchase guidance (cSingleton<smartPurchasingGuidance>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class smartPurchasingGuidance : public cSingleton<smartPurchasingGuidance> {
public:
    smartPurchasingGuidance();
    // Not wired yet: will free the guidance state.
    ~smartPurchasingGuidance() override;
};
