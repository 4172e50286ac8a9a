// @file The platform SDK's push settings on the native side (so far the game switch the notifications read).
#pragma once

/// The player's push-notification switches as the platform SDK reports them.
///
/// Points of attention:
/// - Main thread only.
class cKZPush {
public:
    cKZPush() = delete;

    // Not wired yet: will answer the game switch of the SDK's push settings (its push-setting answers set
    // it); answers the switch given to setGameEnable, off until then.
    static bool getGameEnable();
    static void setGameEnable(bool enabled);
};
