// @file The story manager (counting placeholder until story mode is built).
#include "story/CStoryModeManager.h"

#include <cstring>

namespace STORYMODE {

void CStoryModeManager::EndStoryMode(bool force) {
    (void)force;
    ++m_endStoryModeCount;
}

void CStoryModeManager::ClearAll() {
    ++m_clearAllCount;
}

const _stSTORY_STAGE_INFO* CStoryModeManager::GetStageInfo(int stage) const {
    auto found = m_stageInfo.find(stage);
    return found == m_stageInfo.end() ? nullptr : &found->second;
}

void CStoryModeManager::SetStageInfo(const _stSTORY_STAGE_INFO* info) {
    if (!info) return;
    int32_t stage = 0;
    std::memcpy(&stage, info->raw, sizeof(stage));
    m_stageInfo[stage] = *info;
}

const _stSTORY_STAGE_INFO* CStoryModeManager::GetLastClearStageInfo(int episode) const {
    auto found = m_lastClear.find(episode);
    return found == m_lastClear.end() ? nullptr : &found->second;
}

}  // namespace STORYMODE
