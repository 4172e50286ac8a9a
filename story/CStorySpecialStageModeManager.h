// @file The special stages of story mode (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

namespace STORYMODE {

/// The special stages of story mode (cSingleton<STORYMODE::CStorySpecialStageModeManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class CStorySpecialStageModeManager : public cSingleton<CStorySpecialStageModeManager> {
public:
    CStorySpecialStageModeManager();
    // Not wired yet: will free the special-stage state.
    ~CStorySpecialStageModeManager() override;
};

}  // namespace STORYMODE
