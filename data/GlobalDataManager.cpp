// @file The balance data of the data tables.
#include "data/GlobalDataManager.h"

int64_t GlobalDataManager::GetOptionData(int group, int id) const {
    auto it = m_options.find(std::make_pair(group, id));
    return it == m_options.end() ? 0 : it->second;
}

void GlobalDataManager::SetOptionData(int group, int id, int64_t value) { m_options[std::make_pair(group, id)] = value; }

int64_t GlobalDataManager::GetOptionGroupValue(int, int) const { return -1; }
