// @file Test helper: tutorial rows (and other item-table rows) put into the table holder through the item tables'
// own loaders, from a data file written to a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7FileUtils.h"
#include "tests/support/ScopedTempDir.h"

namespace tablerows {

/// Writes the records as `relative` ("Data/...") under a temporary folder and answers `load(relative)` while that
/// folder is the resource path; the resource path is put back and the folder removed afterwards.
template <typename T, typename Load>
bool LoadThroughFile(const std::vector<T>& records, const char* relative, Load load) {
    testsupport::ScopedTempDir dir("tablerows");
    const std::filesystem::path file = std::filesystem::path(dir.path()) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(records.data()), static_cast<std::streamsize>(records.size() * sizeof(T)));
    const std::string previous = Q7FileUtils::GetResourcePath();
    Q7FileUtils::SetResourcePath((dir.path() + "/").c_str());
    const bool loaded = load(relative);
    Q7FileUtils::SetResourcePath(previous.c_str());
    return loaded;
}

/// The holder's item tables, made (empty) when it has none.
inline cTarnelItemManager& ItemTables(cDataFileManager& tables) {
    if (tables.getTarnelItem() == nullptr) tables.setTarnelItem(new cTarnelItemManager());
    return *tables.getTarnelItem();
}

/// Adds the rows to the holder's item tables through the tutorial loader. False when the file is refused or an id
/// is held already (the loader keeps the first row of an id): start again from `ReloadTutorialRows`.
inline bool LoadTutorialRows(cDataFileManager& tables, const std::vector<TutorialRewardInfo>& rows) {
    cTarnelItemManager& items = ItemTables(tables);
    return LoadThroughFile(rows, "Data/tutorial_rows.dat", [&](const char* path) { return items.LoadTutorialReward(path); });
}

/// Empties the item tables (every table, as a data update does) and loads the rows into them.
inline bool ReloadTutorialRows(cDataFileManager& tables, const std::vector<TutorialRewardInfo>& rows) {
    ItemTables(tables).Clear();
    return LoadTutorialRows(tables, rows);
}

}  // namespace tablerows
