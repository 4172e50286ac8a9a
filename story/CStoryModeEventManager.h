// @file The story events (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

namespace STORYMODE {

/// The story events (cSingleton<STORYMODE::CStoryModeEventManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class CStoryModeEventManager : public cSingleton<CStoryModeEventManager> {
public:
    CStoryModeEventManager();
    // Not wired yet: will free the story event state.
    ~CStoryModeEventManager() override;
};

}  // namespace STORYMODE
