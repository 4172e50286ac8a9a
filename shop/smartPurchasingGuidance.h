// @file The purchase guidance (so far only its singleton).
#pragma once

#include <cstdint>

#include "core/cSingleton.h"

#pragma pack(push, 1)
/// The fields of a purchase-guidance package record that the JSON-described offers read.
struct stSmartPackageInfo {
    uint8_t fields0[4];      ///< Not wired yet: the first field of the package record
    int32_t itemInfoUID;     ///< +4 item id of the package's store product
    uint8_t fields8[40];     ///< Not wired yet: the package record's fields before the counts (8..48)
    int32_t buyCount;        ///< +48 how many the user bought
    int32_t maxBuyCount;     ///< +52 how many the user may buy
};
#pragma pack(pop)
static_assert(sizeof(stSmartPackageInfo) == 56, "the read fields end at 56");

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
    // Not wired yet: will answer the guided package of the id (null when it is not one); the package given to
    // setPackageForTest (null before) for now.
    const stSmartPackageInfo* getPackage(int packageId) const;
    void setPackageForTest(const stSmartPackageInfo* package) { m_testPackage = package; }

private:
    int m_testOffer = 0;  ///< the offer a test set
    const stSmartPackageInfo* m_testPackage = nullptr;  ///< the package a test set, not owned
};
