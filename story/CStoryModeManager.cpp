// @file The story manager (counting placeholder until story mode is built).
#include "story/CStoryModeManager.h"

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

const _stSTORY_STAGE_INFO* CStoryModeManager::GetLastClearStageInfo(int episode) const {
    auto found = m_lastClear.find(episode);
    return found == m_lastClear.end() ? nullptr : &found->second;
}

}  // namespace STORYMODE
