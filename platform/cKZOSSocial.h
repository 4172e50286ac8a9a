// @file The platform game-service channel of the SDK: link, profile, log-out and the start-up's silent sign-in.
#pragma once

#include <string>

class cKZResult;

/// The operating system's game service as an SDK channel (channel 5, its id the profile's "googleplusID";
/// Java class "com/velmora/Y4/VelmoraS/KZGooglePlus" for the profile, `cVelmoraS` for the rest). Static
/// operations only; answers arrive in the 0x4000 group.
///
/// Points of attention:
/// - Connect type 1 is the start-up's silent connect: no waiting indicator, and its answers go back to the
///   patch scene. An answer of the start-up's connect that arrives after the patch scene stopped waiting
///   (`checkTimeOutPatchScene`) still fetches the profile or answers the connect option, silently.
/// - Main thread only.
class cKZOSSocial {
public:
    cKZOSSocial() = delete;

    /// The service's display name: the text "mg1303".
    static std::string getName();
    /// Type 1: state 0x4002 silently; else the indicator and 0x4001.
    static void connect(int connectType = 0);
    static void connectToOSSocial(int state);
    static void disconnect();
    static void disconnectFromOSSocial(int state);
    /// Type 1: state 0x4005 silently; else the indicator and 0x4004.
    static void selectConnectOption(int connectType, int option);
    /// Type 1: 0x4007; type 3: 0x4008; else the indicator and 0x4006.
    static void getMyProfile(int connectType);
    static void requestMyProfile(int state);
    /// Ends the link on the client (id cleared, log-out logged, option views refreshed) and tells the game
    /// server while logged in (15034 type 3).
    static void logout();
    /// While the patch scene is shown: its `callbackOSSocial` with 0 for true, 2 for false.
    static void callbackPatchScene(bool ok);
    /// For a start-up connect answer (0x4002): true when the start-up no longer waits and the answer was
    /// handled here; false when the normal handling must go on.
    static bool checkTimeOutPatchScene(cKZResult* result);

    /// Dispatch of the 0x4000 group; null does nothing.
    static void onResult(cKZResult* result);
    static void onConnect(cKZResult* result);
    static void onDisconnect(cKZResult* result);
    static void onSelectConnectOption(cKZResult* result);
    static void onRequestMyProfile(cKZResult* result);
    /// How the operation of a result was started: 1 for 0x4002, 0x4005 and 0x4007; 3 for 0x4008; else
    /// (and for null) 0.
    static int getConnectType(const cKZResult* result);
};
