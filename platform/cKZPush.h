// @file The player's push-notification consent as the platform SDK stores it, and SDK push sending.
#pragma once

#include <string>
#include <vector>

class cKZResult;

/// Static facade of the SDK push settings ("com/velmora/Y4/VelmoraS/KZPush"): the notice, game and night
/// consent flags (1 on, 2 off) as the SDK last reported them, their fetch and change, and sending a push.
///
/// Points of attention:
/// - Nothing here records a consent on its own: only `setAllowPushNotification` (the player's choice
///   in the options) changes what the SDK stores. The first run only fetches the SDK's consent
///   (`getAllowPushNotification`), so night pushes stay off until the player turns them on.
/// - A night flag of 0 counts as off, a notice or game flag of 0 as on.
/// - Main thread only.
class cKZPush {
public:
    cKZPush() = delete;

    /// State 0, notice 1, game 1, night 2.
    static void init();
    /// State 1 (fetching), then the Java call with state 0x8002.
    static void getAllowPushNotification();
    /// The Java call with state 0x8003 and 1 (true) or 2 (false) per flag.
    static void setAllowPushNotification(bool notice, bool game, bool night);
    static bool getNoticeEnable() { return s_notice != 2; }
    static bool getGameEnable() { return s_game != 2; }
    static bool getNightNoticeEnable() { return s_night == 1; }
    static bool getAllEnable() { return getNoticeEnable() && getGameEnable() && getNightNoticeEnable(); }
    /// 0 not fetched, 1 fetching, 2 fetched.
    static int getPushGetState() { return s_pushGetState; }
    /// Sets the game flag (1 on, 2 off) without the SDK (tests of the local notifications).
    static void setGameEnable(bool enabled) { s_game = enabled ? 1 : 2; }
    /// An empty list reports `cKZResult::onError(0x8001, "")`; else the Java call with the ids and text.
    static void send(const std::vector<std::string>& playerIds, const char* message);
    static void send(const char* playerId, const char* message);

    /// 0x8002 to `onGetAllowPushNotification`, 0x8003 to `onSetAllowPushNotification`; null does nothing.
    static void onResult(cKZResult* result);
    static void onGetAllowPushNotification(cKZResult* result);
    static void onSetAllowPushNotification(cKZResult* result);
    /// Stores the integers of "notice", "game" and "nightNotice" that the JSON text holds.
    static void callbackAllowPushNotificationJson(const std::string& json);

private:
    static int s_pushGetState;  ///< 0 not fetched, 1 fetching, 2 fetched
    static int s_notice;        ///< notice pushes: 1 on, 2 off
    static int s_game;          ///< game pushes: 1 on, 2 off
    static int s_night;         ///< night pushes: 1 on, 2 off
};
