// @file The achievement and leaderboard bridge to the platform game service on the Java side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "rules/TarnelItemRecords_events.h"

/// One achievement row and the goal it reached (0 while open).
struct ACHIEVEMENT_INFO_EX {
    ACHIEVEMENT_INFO info;
    int32_t reached;

    int id() const { return info.nKind; }
    int goal() const;
    int points() const;
    /// The platform achievement id (64-byte NUL-padded text at byte 76 of the row).
    std::string platformId() const;
};

/// Mirrors the game's achievements into the platform game service and keeps one leaderboard score
/// (cSingleton<AchievementManager>, made on first use).
///
/// Points of attention:
/// - The service is reached only while the player has a game-service id (Available); progress is
///   recorded either way.
/// - An achievement is reported once, when it is reached.
/// - Main thread only.
class AchievementManager : public cSingleton<AchievementManager> {
public:
    /// True while the global state holds a game-service id.
    bool Available() const;
    /// Clear, Initialize, SetData.
    void Init();
    void Initialize() {}
    void Clear();
    /// One entry per achievement row of the item tables, open.
    void SetData();
    /// Every open entry of the id whose goal the value meets is reached: reported and its points added.
    void SetAchievement(int id, int value);
    void UpdateAchievement(const std::string& platformId, int value, int goal);
    void ShowAchievement();
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowDefaultLeaderboard() { ShowLeaderboard(getDefaultLeaderboardID()); }
    void SubmitScore(const std::string& leaderboardId, int score);
    /// SubmitScore with the default leaderboard and the total points.
    void SubmitScoreToDefaultLeaderboard() { SubmitScore(getDefaultLeaderboardID(), m_totalPoints); }
    /// The game's leaderboard id at the service (a setting).
    static const std::string& getDefaultLeaderboardID();
    static void setDefaultLeaderboardID(const std::string& id);
    /// The game service's answer to a request; nothing is done with it.
    void OnResultGooglePlus(int request, int result);

    const std::vector<ACHIEVEMENT_INFO_EX>& getAchievements() const { return m_achievements; }
    int getTotalPoints() const { return m_totalPoints; }

private:
    std::vector<ACHIEVEMENT_INFO_EX> m_achievements;
    int m_totalPoints = 0;
};
