// @file The Facebook side of the platform SDK (so far only what the invitation popup calls).
#pragma once

/// Static bridge to the SDK's Facebook functions. Only the members called so far exist.
///
/// Points of attention:
/// - Main thread only.
class cKZFacebook {
public:
    cKZFacebook() = delete;

    // Not wired yet: will show the waiting indicator and start the Facebook sign-in through the SDK;
    // records the call for now.
    static void connect(int kind);
    // Not wired yet: will open the SDK's Facebook friend request dialog; records the call for now.
    static void inviteFriends();
};
