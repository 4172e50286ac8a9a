// @file Stand-in of the achievement and leaderboard service.
package com.velmora.Y4.achievement;

import org.orvith.host.CallLog;

/**
 * Static achievement methods the library calls (recorded only), and the natives through which the
 * service reports results and connection changes (raised by StandInEvents on request of a test).
 */
public final class AchievementManager {
    private static final String NAME = "AchievementManager";

    private AchievementManager() {}

    public static void UpdateAchievement(String id, int value, int goal) {
        CallLog.record(NAME, "UpdateAchievement", id, value, goal);
    }

    public static void OpenAchievement() {
        CallLog.record(NAME, "OpenAchievement");
    }

    public static void OpenLeaderBoard(String id) {
        CallLog.record(NAME, "OpenLeaderBoard", id);
    }

    public static void SubmitLeaderBoardScore(String id, int score) {
        CallLog.record(NAME, "SubmitLeaderBoardScore", id, score);
    }

    public static native void OnResult(int request, int result);
    public static native void Reconnect();
    public static native void Disconnect();
}
