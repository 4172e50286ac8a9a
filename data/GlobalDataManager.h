// @file The balance data of the data tables: options by group and id, option groups.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

/// The balance data manager, held by the inventory. Empty until the balance tables load.
///
/// --- Points of attention ---
/// - Group 0 holds the general options; groups 1 to 6 the options of a seed (stake) type.
class GlobalDataManager {
public:
    GlobalDataManager() = default;

    // Not wired yet: will answer the option loaded from the balance tables; 0 when the table has none.
    int64_t GetOptionData(int group, int id) const;
    // Not wired yet: the balance table load will fill the options; stores one value.
    void SetOptionData(int group, int id, int64_t value);
    // Not wired yet: will answer the value of an option group loaded from the tables; -1 when none.
    int64_t GetOptionGroupValue(int group, int index) const;

private:
    std::map<std::pair<int, int>, int64_t> m_options; ///< (group, id) -> value, empty until loaded
};
