// @file The platform social channel (so far only connecting and logging out).
#pragma once

/// The platform's own social channel (game service) of the SDK: static operations only.
///
/// Points of attention:
/// - Main thread only.
class cKZOSSocial {
public:
    cKZOSSocial() = delete;

    // Not wired yet: will end the link on the client and tell the game server; does nothing.
    static void logout();
    // Not wired yet: will connect the channel (type 1 quietly, else with the waiting indicator); does nothing.
    static void connect(int connectType = 0);
    // Not wired yet: will show the waiting indicator and disconnect the channel; does nothing.
    static void disconnect();
};
