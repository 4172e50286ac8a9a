// @file The special stages of story mode (so far only its singleton).
#include "story/CStorySpecialStageModeManager.h"

#include "core/cCallTrace.h"

namespace STORYMODE {

CStorySpecialStageModeManager::CStorySpecialStageModeManager() = default;

CStorySpecialStageModeManager::~CStorySpecialStageModeManager() { cCallTrace::record("~STORYMODE::CStorySpecialStageModeManager"); }

}  // namespace STORYMODE
