// @file The rules tables of normal play: channel guide, board, prices, turn states, levels, bosses, achievements.
#pragma once

#include <string>
#include <vector>

class GlobalDataManager;

// Not wired yet: the level table load will set it to the table's row count; 1 until then.
extern int MAX_PLAYER_LEVEL;

/// The rules tables the rules engine reads, loaded from the data files; owned by the global state.
///
/// --- Points of attention ---
/// - Load answers an error text; empty means every table loaded.
class CRgnInfo {
public:
    CRgnInfo() = default;
    virtual ~CRgnInfo() = default;

    /// The balance data the rules read (not owned).
    void SetGlobalDataManager(GlobalDataManager* manager) { m_globalDataManager = manager; }
    GlobalDataManager* GetGlobalDataManager() const { return m_globalDataManager; }
    // Not wired yet: will read every table file, in parameter order, into the rules tables and answer the
    // first load error; keeps the file names and answers no error for now.
    virtual std::string Load(const std::vector<std::string>& files);
    /// The file names given to the last Load, in order.
    const std::vector<std::string>& getLoadedFiles() const { return m_files; }

private:
    GlobalDataManager* m_globalDataManager = nullptr; ///< balance data, not owned
    std::vector<std::string> m_files;                 ///< files of the last Load
};
