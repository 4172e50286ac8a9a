// @file The purchase guidance (so far only its singleton).
#pragma once

#include <cstdint>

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

    // Not wired yet: will record a player action (kind 16: the gold held; kind 6: the level) for the offers;
    // records the call ("smartPurchasingGuidance::updatePlayerAction(kind,value)") for now.
    void updatePlayerAction(int kind, int64_t value);
    // Not wired yet: will answer the package offered for the situation (50: a price the player cannot pay),
    // 0 when none; the offer given to setSuccessPackageForTest (0 before) for now.
    int getSuccessPackage(int situation);
    void setSuccessPackageForTest(int packageId) { m_testOffer = packageId; }
    // Not wired yet: will show the offered package on the scene; records the call for now.
    void showPurchasingGuidance(int packageId, int sceneId);
    // Not wired yet: will record when a purchase object was shown (kind 1: the discount-diamond popup's day
    // of the year); records the call for now.
    void updatePurchaseObjectTime(int kind, int value);

private:
    int m_testOffer = 0;  ///< the offer a test set
};
