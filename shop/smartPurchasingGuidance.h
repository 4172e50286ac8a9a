// @file The purchase guidance (so far only its singleton).
#pragma once

#include <cstdint>
#include <map>

#include "core/cSingleton.h"

#pragma pack(push, 1)
/// One guided package, laid out as the package record the offers read.
class smartPurchasingGuidanceObject {
public:
    int32_t id = 0;           ///< +0 package id
    int32_t itemInfoUID = 0;  ///< +4 item id of the package's store product
    uint8_t fields8[40] = {}; ///< Not wired yet: kind, condition value, place code and the other table fields (8..48)
    int32_t count = 0;        ///< +48 bought so far
    int32_t maxCount = 0;     ///< +52 purchase limit
    /// Purchases left: the limit minus the purchases made.
    int32_t getRemainCount() const { return maxCount - count; }
};
#pragma pack(pop)
static_assert(sizeof(smartPurchasingGuidanceObject) == 56, "the read fields end at 56");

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
    // Not wired yet: will take the server's package records (16 bytes each) as the player's package state;
    // records the call ("smartPurchasingGuidance::updatePlayerState(count)") for now.
    void updatePlayerState(const char* records, int count);
    // Not wired yet: will note the newly equipped dice item for the offers; records the call for now.
    void changedDice(int diceItemId);
    // Not wired yet: will answer the package offered for the situation (50: a price the player cannot pay),
    // 0 when none; the offer given to setSuccessPackageForTest (0 before) for now.
    int getSuccessPackage(int situation);
    void setSuccessPackageForTest(int packageId) { m_testOffer = packageId; }
    // Not wired yet: will show the offered package on the scene; records the call for now.
    void showPurchasingGuidance(int packageId, int sceneId);
    // Not wired yet: will let the guidance decide whether to show its purchase popup (kind -1: any) and answer
    // whether it showed one; records the call ("smartPurchasingGuidance::checkShowPurchasePopup(kind,flag)")
    // and answers false for now.
    bool checkShowPurchasePopup(int kind, int flag);
    // Not wired yet: will record when a purchase object was shown (kind 1: the discount-diamond popup's day
    // of the year); records the call for now.
    void updatePurchaseObjectTime(int kind, int value);
    // Not wired yet: the packages will come from the package table and the server's package records; until
    // then only the ones a caller adds are known. The package of an id, null when it is not a guided package.
    smartPurchasingGuidanceObject* getPackage(int id);
    void addPackageForTest(const smartPurchasingGuidanceObject& package) { m_packages[package.id] = package; }
    void clearPackagesForTest() { m_packages.clear(); }

private:
    int m_testOffer = 0;  ///< the offer a test set
    std::map<int32_t, smartPurchasingGuidanceObject> m_packages; ///< known packages by id
};
