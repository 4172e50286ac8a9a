// @file The story computer players' level and equipment rows of the client's data-table holder.
#include "data/cDataFileManager.h"

#include "data/DataFileReaders.h"

const STORYMODE_AI_LEVELINFO* cDataFileManager::GetStoryModeAIlevelInfo(int nIndex) const {
    if (nIndex <= 0) return nullptr;
    for (const STORYMODE_AI_LEVELINFO& row : m_vecStoryModeAILevelInfo)
        if (row.nIndex == nIndex) return &row;
    return nullptr;
}

const STORYMODE_AI_EQUIPINFO* cDataFileManager::GetStoryModeAIEquipInfo(int id) const {
    if (id < 1) return nullptr;
    return datafile::FindRecord(m_mapStoryModeAIEquipInfo, id);
}

void cDataFileManager::setStoryModeAIEquipRows(const std::vector<STORYMODE_AI_EQUIPINFO>& rows) {
    m_mapStoryModeAIEquipInfo.clear();
    for (const STORYMODE_AI_EQUIPINFO& row : rows) m_mapStoryModeAIEquipInfo.emplace(int32_t{row.nEquipInfoIndex}, row);
}
