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

}  // namespace STORYMODE
