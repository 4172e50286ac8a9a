// @file The platform social channel (so far connecting, logging out, the profile request, the answers and their connect type).
#pragma once

class cKZResult;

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
    // Not wired yet: will ask the SDK for the platform game-service profile with the connect type;
    // records the call ("cKZOSSocial::getMyProfile(3)") for now.
    static void getMyProfile(int connectType);
    // Not wired yet: will dispatch the answers of the 0x4000 group to the channel handlers; records the
    // state ("cKZOSSocial::onResult(0x4005)") for now.
    static void onResult(cKZResult* result);
    /// How the operation of a result was started: 1 for 0x4002, 0x4005 and 0x4007; 3 for 0x4008; else
    /// (and for null) 0.
    static int getConnectType(const cKZResult* result);
};
