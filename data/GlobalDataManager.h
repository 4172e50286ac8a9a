// @file The balance options: option values per seed, seed configurations, option groups and the server overlay.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "data/GlobalDataTypes.h"

/// The game's balance options: 215 signed 64-bit values for each of the 7 seed types, 2 partner-edition
/// values per seed, the 7 seed configurations, the option groups, and a list of option values the
/// server forces while a special event runs. Created once by its holder and alive for the process;
/// `LoadDataFile` reloads it at each table load.
///
/// What always holds: queries answer the LIVE table; the LOADED table keeps the file values after seed
/// scaling; live = loaded with the forced overlay applied, after every load, force and restore;
/// `ApplyOptionData` publishes seed 0's live values into the process-wide constants of
/// data/GlobalOptionConstants.h.
///
/// --- Points of attention ---
/// - The options of the seed-scaled set (0, 1, 2, 3, 9, 16, 22, 23, 24, 33, 34, 106, 107, 108) are
///   scaled by each seed's `iSeedRatio` percent and are never forced.
/// - A failed step of `LoadDataFile` leaves the live table, the loaded table, the seed configurations
///   and the published constants as they were; a failed group file also keeps the old group map, but
///   a failed seed file comes after the group map was already replaced.
/// - The forced overlay survives reloads: `LoadDataFile` re-applies it.
/// - Out-of-range queries answer neutral values (0, seed 0's record, -1) and never fail.
class GlobalDataManager {
public:
    static constexpr int kSeedCount = MAX_SEED_TYPE;          ///< seeds 0 to 6
    static constexpr int kOptionCount = Max_Type_Max;         ///< options 0 to 214
    static constexpr int kSarnOptionCount = eSarnDataType_Max_Type_Max; ///< partner-edition options 0 to 1

    GlobalDataManager();
    GlobalDataManager(const GlobalDataManager&) = delete;
    GlobalDataManager& operator=(const GlobalDataManager&) = delete;

    /// Loads the option file, the group file and the seed-configuration file, then publishes the
    /// options. Null on success, else the path of the file that failed ("" when that path was null).
    const char* LoadDataFile(const char* optionPath, const char* seedCfgPath, const char* optionGroupPath);
    /// Zeroes the loaded option table and the seed configurations (the live tables keep their values).
    void Clear();
    /// Reads the first 215 values of a file of signed 64-bit values into every seed of the loaded table.
    bool LoadOptionData(const char* path);
    /// Reads the first 7 seed configurations and scales the loaded table's money options per seed.
    bool LoadSeedInfo(const char* path);
    /// Reads the first 2 values of a partner-edition option file into every seed of the loaded row.
    bool LoadSarnOptionData(const char* path);
    /// Zeroes the loaded partner-edition table, loads the file and on success makes it live and publishes it.
    bool LoadSarnOptionDataFile(const char* path);

    /// The live value; 0 when the seed is outside 0 to 6 or the index outside 0 to 214.
    int64_t GetOptionData(int seed, int index) const;
    /// Sets one live value (seed 0 to 6, index 0 to 214; nothing otherwise). Nothing is published; a
    /// later load, force or restore replaces it.
    void SetOptionData(int seed, int index, int64_t value);
    /// The live partner-edition value; 0 when the seed is outside 0 to 6 or the index outside 0 to 1.
    int64_t GetSarnOptionData(int seed, int index) const;
    /// The configuration of a seed; a seed outside 0 to 6 answers seed 0's record.
    const stSEED_CFG& GetSeedCfg(int seed) const;
    /// Whether the AI-fill limit of the seed lets a match of `count` go on: with `teamMatch` 1 the team
    /// limit, else match type 2, 3 or 4 selects its single limit (other types: false). True when the
    /// limit is 0 or below the count.
    bool IsPassableAIMatch(int seed, int teamMatch, int matchType, int count) const;
    /// The number of option groups the group file must hold.
    static int OptionGroupDefineCount() { return ::OptionGroupDefineCount; }
    /// The value of option (group, code), or -1 when absent.
    int64_t GetOptionGroupValue(int group, int code) const;
    /// Sets the value of option (group, code) until the next load of the group file.
    void SetOptionGroupValue(int group, int code, int64_t value);

    /// Replaces the forced list by a copy of `options` and re-applies it over the loaded table.
    void SetForceOptionData(const std::vector<_OPTION_DATA>& options);
    /// Empties the forced list and goes back to the loaded table.
    void RestoreOptionData();
    /// The forced list, in arrival order.
    const std::vector<_OPTION_DATA>& GetForceOptionData() const { return m_forced; }
    /// Applies the forced list to the live table and publishes seed 0's live values.
    virtual void ApplyOptionData();
    virtual ~GlobalDataManager() = default;
    /// Publishes the two partner-edition constants from seed 0's live values.
    void ApplySarnOptionData();

    /// Whether an option index belongs to the seed-scaled set.
    bool IsSeedScaledOption(int index) const { return m_seedScaled.count(index) != 0; }

private:
    /// Copies the loaded option table over the live one.
    void CopyLoadedToLive();

    int64_t m_live[kSeedCount][kOptionCount];               ///< live options, what queries answer
    int64_t m_loaded[kSeedCount][kOptionCount];             ///< file values after seed scaling
    stSEED_CFG m_seedCfg[kSeedCount];                       ///< seed configurations
    int64_t m_sarnLive[kSeedCount][kSarnOptionCount];       ///< live partner-edition options
    int64_t m_sarnLoaded[kSeedCount][kSarnOptionCount];     ///< loaded partner-edition options
    std::vector<_OPTION_DATA> m_forced;                     ///< forced options, arrival order
    std::set<int> m_seedScaled;                             ///< seed-scaled option indexes, fixed
    std::map<int64_t, stOption_Group> m_optionGroups;       ///< group * 100000 + code -> record
};
