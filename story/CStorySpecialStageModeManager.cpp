// @file The special stages of story mode (so far only its singleton).
#include "story/CStorySpecialStageModeManager.h"

#include "core/cCallTrace.h"

namespace STORYMODE {

CStorySpecialStageModeManager::CStorySpecialStageModeManager() = default;

CStorySpecialStageModeManager::~CStorySpecialStageModeManager() { cCallTrace::record("~STORYMODE::CStorySpecialStageModeManager"); }

const CStorySpecialStageModeManager::SpecialStageInfo* CStorySpecialStageModeManager::GetSpecialStageInfo(int group) const {
    auto found = m_entries.find(group);
    return found == m_entries.end() ? nullptr : &found->second;
}

void CStorySpecialStageModeManager::StartInfo() {
    m_modeType = 0;
    m_modeActive = false;
    m_realPos = -1;
    m_sleighCnt = -1;
    m_hideAbilityEffect = false;
    ++m_startCount;
}

void CStorySpecialStageModeManager::ClearInfo() {
    m_entries.clear();
    ++m_clearCount;
}

void CStorySpecialStageModeManager::AddSpecialStageInfo(const _stSTORY_STAGE_INFO_SPECIAL* info, bool, bool) {
    if (info) m_added.push_back(*info);
}

}  // namespace STORYMODE
