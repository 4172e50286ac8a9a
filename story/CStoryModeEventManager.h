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

    // Not wired yet: will answer whether special bonus 0, 1 or 2 of the stage was achieved; the test switch.
    bool IsEventAchieve_SpecialBonus(int n) const { return n >= 0 && n < 3 && m_bonus[n]; }
    void setSpecialBonusForTest(int n, bool achieved) {
        if (n >= 0 && n < 3) m_bonus[n] = achieved;
    }

private:
    bool m_bonus[3] = {false, false, false};  ///< special bonuses achieved
};

}  // namespace STORYMODE
