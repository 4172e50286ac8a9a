// @file Guided packages set up the way the game gets them: the package table read by the item tables and taken
// by the purchase guidance, then the purchase counts of the server's records.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords_shop.h"
#include "shop/smartPurchasingGuidance.h"
#include "support/ScopedTempDir.h"
#include "tests/rules/ContentDataSet.h"

namespace testsupport {

/// The active table row of a package: every field but the count (the name cut to the row's 31 characters,
/// the first five rewards).
inline PACKAGE_ITEM PackageRow(const smartPurchasingGuidanceObject& p) {
    PACKAGE_ITEM row{};
    row.nId = p.id;
    row.nActive = 1;
    row.nFlags = p.flags;
    row.nItem = p.itemInfoUID;
    row.nKind = p.kind;
    row.nOperator = p.op;
    row.nValue = p.value;
    row.nPlace = p.place;
    row.nLevel = p.level;
    row.nChance = p.chance;
    std::strncpy(row.szName, p.name.c_str(), sizeof(row.szName) - 1);
    for (size_t i = 0; i < p.rewards.size() && i < 5; ++i) row.nRewards[i] = p.rewards[i];
    row.nMaxCount = p.maxCount;
    row.nStamp = p.stamp;
    return row;
}

/// Writes the rows as "Data/PurchasingGuidance.dat" in a folder of its own and reads it into the item tables the
/// way the load sequence does; the resource folder is put back after the read.
inline bool ReadPackageTable(cTarnelItemManager& items, const std::vector<PACKAGE_ITEM>& rows) {
    constexpr const char* kTable = "Data/PurchasingGuidance.dat";
    ScopedTempDir folder("guidance");
    const std::string bytes(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(PACKAGE_ITEM));
    if (folder.path().empty() || !ContentDataSet::WriteFile(folder.file(kTable), bytes)) return false;
    const std::string resources = Q7FileUtils::GetResourcePath();
    Q7FileUtils::SetResourcePath((folder.path() + "/").c_str());
    const bool read = items.LoadPackageItemList(kTable);
    Q7FileUtils::SetResourcePath(resources.c_str());
    return read;
}

/// Reads the rows into the inventory's item tables (into tables of its own when the inventory has none) and lets
/// the guidance take the packages: a package held already is refilled and keeps its count unless its stamp
/// changed, one not in the rows stays held. The inventory's tables and the stored dice day ("SPG_DICEDAY", which
/// the load writes) are put back afterwards.
inline bool LoadGuidanceRows(smartPurchasingGuidance& guidance, const std::vector<PACKAGE_ITEM>& rows) {
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    cTarnelItemManager* held = inventory->GetTarnelItemManager();
    cTarnelItemManager own;
    cTarnelItemManager* items = held ? held : &own;
    if (!ReadPackageTable(*items, rows)) return false;
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    const bool hadDiceDay = store->isKeyPresent("SPG_DICEDAY");
    const int diceDay = store->getIntegerForKey("SPG_DICEDAY", -1);
    if (!held) inventory->setTarnelItemManager(items);
    const bool loaded = guidance.loadSmartPurchasingGuidanceData();
    if (!held) inventory->setTarnelItemManager(nullptr);
    if (hadDiceDay) store->setIntegerForKey("SPG_DICEDAY", diceDay);
    else store->deleteValueForKey("SPG_DICEDAY");
    return loaded;
}

/// The packages' rows loaded as above, then their counts (and stamps) applied through the server's 16-byte
/// records (stamp, id, unused, count) as the lobby hands them over.
inline bool LoadGuidancePackages(smartPurchasingGuidance& guidance, const std::vector<smartPurchasingGuidanceObject>& packages) {
    std::vector<PACKAGE_ITEM> rows;
    std::vector<int32_t> records;
    for (const smartPurchasingGuidanceObject& p : packages) {
        rows.push_back(PackageRow(p));
        records.insert(records.end(), {p.stamp, p.id, 0, p.count});
    }
    if (!LoadGuidanceRows(guidance, rows)) return false;
    guidance.updatePlayerState(reinterpret_cast<const char*>(records.data()), static_cast<int>(packages.size()));
    return true;
}

}  // namespace testsupport
