// @file Test support: gives the local player of the global state a level through a rules level table.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "rules/CRgnInfo.h"
#include "tests/support/ScopedTempDir.h"

namespace playerlevel {

/// Experience at which `level` begins in the table of UseLevelTable.
inline int ExpOfLevel(int level) { return (level - 1) * 100; }

/// Hands the global state rules tables whose level table has levels 1 to 99, level n from (n - 1) * 100.
inline void UseLevelTable(cGlobal* global) {
    testsupport::ScopedTempDir dir{"playerlevel"};
    const std::string path = dir.file("PlayerLv.dat");
    std::vector<stLevelTableInfo> levels(99);
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i] = stLevelTableInfo{};
        levels[i].iExp = ExpOfLevel(static_cast<int>(i) + 1);
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, out);
    std::fwrite(levels.data(), sizeof(stLevelTableInfo), levels.size(), out);
    std::fclose(out);
    CRgnInfo* rules = new CRgnInfo();
    ASSERT_TRUE(rules->LoadPlayerLv(path.c_str()));
    global->setRgnInfo(rules);
}

/// The local player is at `level` (UseLevelTable first).
inline void SetMyLevel(cGlobal* global, int level) { global->GetMyPlayerInfo()->UI.exp = ExpOfLevel(level); }

}  // namespace playerlevel
