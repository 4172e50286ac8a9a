// @file The achievement and leaderboard bridge (so far only the game service's answer).
#pragma once

#include "core/cSingleton.h"

/// Mirrors the game's achievements into the platform game service
/// (cSingleton<AchievementManager>, made on first use).
///
/// Points of attention:
/// - Main thread only.
class AchievementManager : public cSingleton<AchievementManager> {
public:
    /// The game service's answer to a request; nothing is done with it.
    void OnResultGooglePlus(int request, int result);
};
