// @file The balance options: loading, seed scaling, the server overlay and the published constants.
#include "data/GlobalDataManager.h"

#include <climits>
#include <cstring>

#include "data/DataFileBuffer.h"
#include "data/DataFileReaders.h"
#include "data/GlobalOptionConstants.h"
#include "text/SaturatingMath.h"

namespace {

/// The low 32 bits of a value as a signed 32-bit value.
int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

/// hours * 3600, saturated.
int64_t HoursToSeconds(int64_t hours) {
    // The bounds are tested before multiplying because signed overflow is undefined. The division
    // truncates toward zero, so a value that passes both tests still fits after the
    // multiplication.
    if (hours > INT64_MAX / 3600) return INT64_MAX;
    if (hours < INT64_MIN / 3600) return INT64_MIN;
    return hours * 3600;
}

/// Reads a whole file of signed 64-bit values; false for a missing file or a size that is not a
/// non-zero multiple of 8.
bool ReadInt64File(const char* path, std::vector<int64_t>* values) {
    DataFileBuffer file(path);
    if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(int64_t))) return false;
    const size_t count = file.recordCount(sizeof(int64_t));
    values->resize(count);
    std::memcpy(values->data(), file.data(), count * sizeof(int64_t));
    return true;
}

/// The answer of a failed step: its path, or "" for a null path (null means success).
const char* FailedPath(const char* path) { return path ? path : ""; }

} // namespace

// Zeroes the tables, so the option getters answer 0 until a load succeeds. The list names the
// money options that LoadSeedInfo multiplies by each seed's ratio.
GlobalDataManager::GlobalDataManager()
    : m_live{}, m_loaded{}, m_seedCfg{}, m_sarnLive{}, m_sarnLoaded{},
      m_seedScaled{Type_WithdrawInit, Type_Withdraw, Type_IslandCharge, Type_SpaceTravelPay, Type_EventCreatePrice,
                   Type_Donation, Type_BettingMacau_Low, Type_BettingMacau_Mid, Type_BettingMacau_High,
                   Type_Bankrupt_Penalty_Be, Type_Bankrupt_Penalty_Af, Type_BettingPinball_Money_Low,
                   Type_BettingPinball_Money_Mid, Type_BettingPinball_Money_High} {}

// Builds the new options in the loaded table first and touches the live table only after all three
// files were read, so GetOptionData keeps its old answers when a step fails.
const char* GlobalDataManager::LoadDataFile(const char* optionPath, const char* seedCfgPath,
                                            const char* optionGroupPath) {
    // A failed step puts the loaded table and seed configurations back, so a later force or restore
    // (which start again from the loaded table) cannot wipe the live options.
    std::vector<int64_t> keptOptions(&m_loaded[0][0], &m_loaded[0][0] + kSeedCount * kOptionCount);
    std::vector<stSEED_CFG> keptSeeds(m_seedCfg, m_seedCfg + kSeedCount);
    auto fail = [&](const char* path) {
        std::memcpy(m_loaded, keptOptions.data(), sizeof(m_loaded));
        std::memcpy(m_seedCfg, keptSeeds.data(), sizeof(m_seedCfg));
        return FailedPath(path);
    };

    Clear();
    if (!LoadOptionData(optionPath)) return fail(optionPath);

    std::map<int64_t, stOption_Group> groups;
    // Reads into a local map, so a broken file or a wrong row count leaves the current groups in
    // place.
    if (!LoadExcelDataToMap(&groups, optionGroupPath) || groups.size() != static_cast<size_t>(OptionGroupDefineCount()))
        return fail(optionGroupPath);
    m_optionGroups.swap(groups);

    // Must follow LoadOptionData, because the seed step scales the amounts already in the loaded
    // table.
    if (!LoadSeedInfo(seedCfgPath)) return fail(seedCfgPath);

    CopyLoadedToLive();
    ApplyOptionData();
    return nullptr;
}

// Resets only the loaded side; the live options, the option groups and the forced list stay as
// they are.
void GlobalDataManager::Clear() {
    std::memset(m_loaded, 0, sizeof(m_loaded));
    std::memset(m_seedCfg, 0, sizeof(m_seedCfg));
}

bool GlobalDataManager::LoadOptionData(const char* path) {
    if (datafile::IsEmptyPath(path)) return false;
    std::vector<int64_t> values;
    if (!ReadInt64File(path, &values) || values.size() < static_cast<size_t>(kOptionCount)) return false;
    // The file holds one set of options, which every seed starts from; values past kOptionCount
    // are ignored. The seeds differ only once LoadSeedInfo has scaled them.
    for (int seed = 0; seed < kSeedCount; ++seed) std::memcpy(m_loaded[seed], values.data(), sizeof(m_loaded[seed]));
    return true;
}

// Scales the loaded table in place, so it needs freshly loaded options: a second run on the same
// table would apply the ratio twice.
bool GlobalDataManager::LoadSeedInfo(const char* path) {
    if (datafile::IsEmptyPath(path)) return false;
    {
        DataFileBuffer file(path);
        if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(stSEED_CFG)) ||
            file.recordCount(sizeof(stSEED_CFG)) < static_cast<size_t>(kSeedCount))
            return false;
        std::memcpy(m_seedCfg, file.data(), sizeof(m_seedCfg));
    }
    for (int seed = 0; seed < kSeedCount; ++seed) {
        stSEED_CFG& cfg = m_seedCfg[seed];
        const double ratio = cfg.iSeedRatio / 100.0;
        // Taken before the loop below, which scales Type_WithdrawInit too. With a base of 2000000,
        // a ratio of 200 and a limit of 300, the limit becomes 6000000 and the option 4000000;
        // reading the base afterwards would double the limit.
        const double base = static_cast<double>(m_loaded[seed][Type_WithdrawInit]);
        // The field arrives as a percentage of the unscaled base and holds a money amount from
        // here on.
        cfg.limitsSeedMoney = TruncateToInt64(base * (static_cast<double>(cfg.limitsSeedMoney) / 100.0));
        for (int option : m_seedScaled)
            m_loaded[seed][option] = TruncateToInt64(static_cast<double>(m_loaded[seed][option]) * ratio);
    }
    return true;
}

bool GlobalDataManager::LoadSarnOptionData(const char* path) {
    if (datafile::IsEmptyPath(path)) return false;
    std::vector<int64_t> values;
    if (!ReadInt64File(path, &values) || values.size() < static_cast<size_t>(kSarnOptionCount)) return false;
    for (int seed = 0; seed < kSeedCount; ++seed)
        std::memcpy(m_sarnLoaded[seed], values.data(), sizeof(m_sarnLoaded[seed]));
    return true;
}

// The live table is replaced only after a successful read, so a failure keeps the values in use.
bool GlobalDataManager::LoadSarnOptionDataFile(const char* path) {
    std::memset(m_sarnLoaded, 0, sizeof(m_sarnLoaded));
    if (!LoadSarnOptionData(path)) return false;
    std::memcpy(m_sarnLive, m_sarnLoaded, sizeof(m_sarnLive));
    ApplySarnOptionData();
    return true;
}

int64_t GlobalDataManager::GetOptionData(int seed, int index) const {
    // The unsigned cast turns a negative index into a huge one, so one comparison covers both ends
    // of the range.
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(kSeedCount)) return 0;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kOptionCount)) return 0;
    return m_live[seed][index];
}

// Changes the live table only: the published constants are not refreshed, and the next load, force
// or restore overwrites the value from the loaded table.
void GlobalDataManager::SetOptionData(int seed, int index, int64_t value) {
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(kSeedCount)) return;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kOptionCount)) return;
    m_live[seed][index] = value;
}

int64_t GlobalDataManager::GetSarnOptionData(int seed, int index) const {
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(kSeedCount)) return 0;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kSarnOptionCount)) return 0;
    return m_sarnLive[seed][index];
}

const stSEED_CFG& GlobalDataManager::GetSeedCfg(int seed) const {
    // An unknown seed gets the SEED_MIAMI row, so the caller always receives a valid reference.
    if (static_cast<unsigned>(seed) >= static_cast<unsigned>(kSeedCount)) return m_seedCfg[SEED_MIAMI];
    return m_seedCfg[seed];
}

// A team match uses the team limit whatever matchType says; otherwise matchType 2 to 4 picks the
// limit, and other types never pass.
bool GlobalDataManager::IsPassableAIMatch(int seed, int teamMatch, int matchType, int count) const {
    const stSEED_CFG& cfg = GetSeedCfg(seed);
    int limit = 0;
    if (teamMatch == 1) {
        limit = cfg.nAiMatchTeam;
    } else if (matchType == 2) {
        limit = cfg.nAiMatchSingle2;
    } else if (matchType == 3) {
        limit = cfg.nAiMatchSingle3;
    } else if (matchType == 4) {
        limit = cfg.nAiMatchSingle4;
    } else {
        return false;
    }
    // A limit of 0 always passes. Otherwise the count must exceed the limit: with 3, a count of 3
    // fails and 4 passes.
    return limit == 0 || limit < count;
}

int64_t GlobalDataManager::GetOptionGroupValue(int group, int code) const {
    // Widened before multiplying to avoid 32-bit overflow. Group 12 with code 34 gives key
    // 1200034.
    const int64_t key = static_cast<int64_t>(group) * 100000 + code;
    auto found = m_optionGroups.find(key);
    return found == m_optionGroups.end() ? -1 : found->second.option_value;
}

void GlobalDataManager::SetOptionGroupValue(int group, int code, int64_t value) {
    // Creates the row when the key is absent; a later successful group load replaces the whole map
    // and drops this change.
    stOption_Group& row = m_optionGroups[static_cast<int64_t>(group) * 100000 + code];
    row.option_value = value;
}

// Starts again from the loaded table, so options forced by an earlier list but absent from this
// one return to their loaded values.
void GlobalDataManager::SetForceOptionData(const std::vector<_OPTION_DATA>& options) {
    m_forced = options;
    CopyLoadedToLive();
    ApplyOptionData();
}

void GlobalDataManager::RestoreOptionData() {
    m_forced.clear();
    CopyLoadedToLive();
    ApplyOptionData();
}

void GlobalDataManager::ApplyOptionData() {
    for (const _OPTION_DATA& forced : m_forced) {
        if (static_cast<unsigned>(forced.optionType) >= static_cast<unsigned>(kOptionCount)) continue;
        // One forced value goes to all seeds, which would erase the per-seed amounts of these
        // options.
        if (IsSeedScaledOption(forced.optionType)) continue;
        const int32_t value = static_cast<int32_t>(forced.optionValue);
        for (int seed = 0; seed < kSeedCount; ++seed) m_live[seed][forced.optionType] = value;
    }

    size_t count = 0;
    const OptionConstantBinding* bindings = GetOptionConstantBindings(&count);
    for (size_t i = 0; i < count; ++i) {
        const OptionConstantBinding& binding = bindings[i];
        // The published constants follow the SEED_MIAMI row alone; amounts of other seeds are
        // reached through GetOptionData.
        const int64_t value = m_live[SEED_MIAMI][binding.option];
        // The kind decides the width and conversion: for 4294967295, Whole64 keeps the number
        // while Low32Extended stores -1; HoursToSeconds turns 2 into 7200.
        switch (binding.kind) {
        case eOptionConstantKind::Whole64:
            *binding.wide = value;
            break;
        case eOptionConstantKind::Low32:
            *binding.narrow = Low32(value);
            break;
        case eOptionConstantKind::Flag:
            *binding.narrow = value != 0 ? 1 : 0;
            break;
        case eOptionConstantKind::HoursToSeconds:
            *binding.wide = HoursToSeconds(value);
            break;
        case eOptionConstantKind::Low32Extended:
            *binding.wide = Low32(value);
            break;
        }
    }
    // Set last, after every bound constant has its value.
    OPTION_CONSTANTS_LOADED = true;
}

void GlobalDataManager::ApplySarnOptionData() {
    LIMIT_CHECK_BADNETWORK_TIME = m_sarnLive[SEED_MIAMI][eSarnDataType_NetworkCheck_Time];
    FIRST_GAMEREWARD_RESULT = Low32(m_sarnLive[SEED_MIAMI][eSarnDataType_First_GameResultReward]);
}

void GlobalDataManager::CopyLoadedToLive() { std::memcpy(m_live, m_loaded, sizeof(m_live)); }
