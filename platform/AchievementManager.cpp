// @file The achievement and leaderboard bridge (so far only the game service's answer).
#include "platform/AchievementManager.h"

void AchievementManager::OnResultGooglePlus(int /*request*/, int /*result*/) {}
