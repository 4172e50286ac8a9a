// @file The story events (so far only its singleton).
#include "story/CStoryModeEventManager.h"

#include "core/cCallTrace.h"

namespace STORYMODE {

CStoryModeEventManager::CStoryModeEventManager() = default;

CStoryModeEventManager::~CStoryModeEventManager() { cCallTrace::record("~STORYMODE::CStoryModeEventManager"); }

}  // namespace STORYMODE
