// @file The client's data-table holder.
#include "data/cDataFileManager.h"

#include <cstring>

#include "data/DataFileReaders.h"

cDataFileManager* gDataFileMan = nullptr;

cDataFileManager::cDataFileManager() : m_clientOptions{} {}

int64_t cDataFileManager::getClientOption(int index) const {
    if (index < 0 || index >= kClientOptionCount) return -1;
    return m_clientOptions[index];
}

void cDataFileManager::setClientOption(int64_t value, int index) {
    if (index < 0 || index >= kClientOptionCount) return;
    m_clientOptions[index] = value;
}

std::vector<_CumulativeLoginTime> cDataFileManager::GetCumulativeLoginTimeRewardBy(int seconds) const {
    std::vector<_CumulativeLoginTime> due;
    if (seconds < 0) return due;
    const int minutes = seconds / 60;
    for (const _CumulativeLoginTime& row : m_cumulativeLoginTimeRows)
        if (row.rewardTimeMin <= minutes) due.push_back(row);
    return due;
}

bool cDataFileManager::LoadEventFileNameData(const char* path) {
    return LoadDataFileRecordsToMap<int, _stEventFileName>(&m_mapEventFileName, path, eDataFileSizeCheck::None,
                                                           [](const _stEventFileName& row) { return row.eventNo; });
}

_stEventFileName cDataFileManager::getEventFileName(int eventNo) const {
    auto found = m_mapEventFileName.find(eventNo);
    if (found != m_mapEventFileName.end()) return found->second;
    _stEventFileName empty;
    std::memset(&empty, 0, sizeof(empty));
    return empty;
}
