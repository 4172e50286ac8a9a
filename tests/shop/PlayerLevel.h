// @file The player's level for shop tests: a rules object whose level n starts at (n - 1) x 100 experience.
#pragma once

#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "rules/CRgnInfo.h"
#include "rules/RgnTableRecords.h"

namespace shoptest {

/// Installs the rules object of `levels` levels (the global state owns it); the level file goes to `path`.
template <class WriteFile>
inline bool InstallLevels(cGlobal* global, const std::string& root, WriteFile writeFile, int levels = 20) {
    std::vector<stLevelTableInfo> rows(static_cast<size_t>(levels));
    for (size_t i = 0; i < rows.size(); ++i) rows[i].iExp = static_cast<int>(i) * 100;
    if (!writeFile("Data/PlayerLv.dat", std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(rows[0]))))
        return false;
    auto* rules = new CRgnInfo();
    const bool loaded = rules->LoadPlayerLv((root + "/Data/PlayerLv.dat").c_str());
    global->setRgnInfo(rules);
    return loaded;
}

inline void SetLevel(cGlobal* global, int level) { global->GetMyPlayerInfo()->UI.exp = (level - 1) * 100; }

}  // namespace shoptest
