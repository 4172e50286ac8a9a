// @file The purchase guidance: tracked player actions, the guided packages and the first-buy offer entries.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/cSingleton.h"

struct PACKAGE_ITEM;
namespace gfx {
class Node;
}

/// One guided package, built from a row of "Data/PurchasingGuidance.dat".
class smartPurchasingGuidanceObject {
public:
    int32_t id = 0;           ///< package id
    int32_t itemInfoUID = 0;  ///< item id when positive; 0 the name is a floating banner id; -1 a JSON popup file
    int32_t kind = 0;         ///< action kind tested (1..18)
    int32_t value = 0;        ///< condition value
    int32_t place = 0;        ///< place code, 0 = any
    int32_t chance = 0;       ///< 0..99
    char op = 0;              ///< condition operator: '<', '=', 'o', '>', 'x'
    std::string name;         ///< popup scene, JSON file or banner id
    std::vector<int32_t> rewards;  ///< reward item ids, in table order
    int32_t level = 0;        ///< required level
    int32_t count = 0;        ///< bought so far
    int32_t maxCount = 0;     ///< purchase limit
    int32_t stamp = 0;        ///< the row's stamp
    int32_t flags = 0;        ///< platform flags

    /// Purchases left: the limit minus the purchases made.
    int32_t getRemainCount() const { return maxCount - count; }
    /// Takes every field but the count from the row (rewards: the positive ones of the five).
    void fill(const PACKAGE_ITEM& row);
};

#pragma pack(push, 1)
/// One first-buy offer entry of "Data/firstbuy_purchase.dat" (flat 16-byte records).
struct PurchasingPopupObject {
    int32_t kind;    ///< +0 offer kind
    int32_t place;   ///< +4 scene id, 0 = any
    int32_t chance;  ///< +8 0..99
    int32_t flags;   ///< +12 platform flags
};
#pragma pack(pop)
static_assert(sizeof(PurchasingPopupObject) == 16, "PurchasingPopupObject is 16 bytes");

/// The purchase guidance (cSingleton<smartPurchasingGuidance>, created on first use, deleted by the application
/// object at the end of the process). It tracks the player's recent actions per kind, picks a guided package for
/// a place with a chance draw and queues its offer (sequence 75); a second table decides the first-buy offer
/// (sequence 76). A package shown is not offered again the same day ("VSPGP%d").
///
/// Points of attention:
/// - The day of the year is fixed when the singleton is created (local time of the engine clock).
/// - Kinds above 15 are once-actions: every package selection forgets them.
/// - Main thread only.
class smartPurchasingGuidance : public cSingleton<smartPurchasingGuidance> {
public:
    /// Action kinds (`KindOfPurchasingGuidance`) 0..18; 19 is ignored when reported.
    static constexpr int kKindCount = 19;
    /// Place codes of the callers.
    static constexpr int kPlaceLobby = 10, kPlaceMatchMode = 20, kPlaceShortage = 50;
    /// Regional function switches of the packages and of the first-buy offers.
    static constexpr int kFuncPackages = 36, kFuncFirstBuy = 37;

    smartPurchasingGuidance();
    ~smartPurchasingGuidance() override;

    /// `clear`, then both tables; true when both loaded.
    bool loadData();
    /// Drops the packages, zeroes the action values, empties the updated kinds.
    void clear();
    bool loadSmartPurchasingGuidanceData();
    bool loadpurchaseData();

    /// Records a value of a kind (19 and kinds outside 0..18 ignored) and marks it updated; kind 1 unmarks kind 2
    /// and kind 2 kind 1.
    void updatePlayerAction(int kind, int64_t value);
    void insertUpdatedKind(int kind);
    void removeUpdtedKind(int kind);
    bool isUpdated(int kind) const;
    void removeOnceActions();
    const std::vector<int>& getUpdatedKinds() const { return m_updatedKinds; }
    int32_t getActionValue(int kind) const;

    /// The condition test of a kind's held value against the value (kind 5: the dice test).
    bool boolValue(int kind, int value, char op) const;

    smartPurchasingGuidanceObject* getPackage(int id);
    void getPackages(int place, std::vector<smartPurchasingGuidanceObject*>& out);
    void getPackages(int place, int kind, std::vector<smartPurchasingGuidanceObject*>& out);
    /// The package chosen for the place by a draw of 0..99 (the highest chance at or above the draw, the later
    /// of equal chances), 0 when none; forgets the once-actions either way.
    int getSuccessPackage(int place);
    int getSuccessPackage(int place, int kind);
    /// Queues the package's offer (sequence 75) and drops it for the day (not in review mode). The scene is not
    /// used.
    void showPurchasingGuidance(int packageId, int sceneId);
    /// The JSON popup of a package (item -1: the name is the file; item 0: the name is a floating banner id of
    /// kind 14 whose link is the file), or null.
    gfx::Node* makeJsonPopup(const smartPurchasingGuidanceObject& package);
    /// Stores today as the package's showing day ("VSPGP%d") and drops it.
    void RemovePackage(int id);

    /// dice day = dice x 1000 + today (in 64 bits), stored under "SPG_DICEDAY" (an integer of the settings
    /// store); a dice day outside the int range is not stored (the key is removed: unknown at the next start).
    void changedDice(int diceItemId);
    int64_t getDiceDay() const { return m_diceDay; }
    /// Applies the server's 16-byte package records (stamp, id, unused, count).
    void updatePlayerState(const char* records, int count);

    /// The first-buy offer decision; 1 when the first-buy popup was queued (sequence 76).
    bool checkShowPurchasePopup(int place, int kind);
    int getPurchaseObjectTime(int kind);
    void updatePurchaseObjectTime(int kind, int day);
    /// Flags bit value 2 and the function switch on.
    static bool checkOSShow(int function, int flags);

    const std::vector<smartPurchasingGuidanceObject>& getPackageList() const { return m_packages; }
    const std::vector<PurchasingPopupObject>& getPurchaseEntries() const { return m_purchaseEntries; }

    /// The draw of low..high inclusive; RANDOM_VALUE::generate unless replaced (an empty function restores it).
    using Draw = std::function<int64_t(int64_t, int64_t)>;
    void setDraw(Draw draw) { m_draw = std::move(draw); }

private:
    int64_t draw(int64_t low, int64_t high) const;
    int daysSinceDiceChange() const;

    int64_t m_diceDay = -1;                          ///< dice id x 1000 + day of the last dice change, -1 unknown
    int m_today = 0;                                 ///< day of the year at creation
    int32_t m_actions[kKindCount] = {};              ///< the action values
    std::vector<int> m_updatedKinds;                 ///< kinds reported since the last showing
    std::vector<smartPurchasingGuidanceObject> m_packages;        ///< the guided packages, in table order
    std::vector<PurchasingPopupObject> m_purchaseEntries;         ///< first-buy offer entries
    std::map<int, int> m_purchaseObjectTimes;        ///< offer kind -> day of last showing (-1 never)
    Draw m_draw;                                     ///< replaced draw, empty for the default
};
