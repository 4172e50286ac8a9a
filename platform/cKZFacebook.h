// @file The Facebook channel of the platform SDK: link, profile, friends, invitations, posts and the server's link state.
#pragma once

#include <string>

class cKZResult;

/// Records "name(0x<state>)" in the call trace (the channels' answers at the SDK seam).
void traceState(const char* name, int state);

/// Static bridge to the SDK's Facebook channel (SDK channel 1, Java class "com/velmora/Y4/VelmoraS/KZFacebook";
/// connecting, disconnecting and connect options go through `cVelmoraS`). Answers arrive in the 0x2000 group.
///
/// Points of attention:
/// - Operations started by the player show the waiting indicator first; `cKZResult::onResult` hides it.
/// - While the settings' under-13 flag is set `connect` does nothing.
/// - Account ids reported to the game server (15034) go at once while logged in; otherwise one pending
///   report per report type waits for the next login (a newer id of the same type replaces it).
/// - A failed connect is disconnected again, so the SDK keeps no half-made link.
/// - At most 500 friends are taken from one friends answer.
/// - Main thread only.
class cKZFacebook {
public:
    cKZFacebook() = delete;

    static constexpr int kMaxFriends = 500;

    /// The external-account report types of 15034.
    enum eAuthExternalType {
        AUTH_FACEBOOK = 0,
        AUTH_OSSOCIAL = 2,
        AUTH_OSSOCIAL_LOGOUT = 3,
        AUTH_GAMECENTER = 4,
    };

    /// The channel's display name: the text "mg3293".
    static std::string getName();
    /// Connects channel 1: state 0x2002 for connect type 2, else 0x2001.
    static void connect(int connectType);
    static void disconnect();
    /// Connect type 1: state 0x2005 without the indicator; else 0x2004 with it.
    static void selectConnectOption(int connectType, int option);
    /// 0x2007 for connect type 2, 0x2008 for 3, else 0x2006.
    static void getMyProfile(int connectType);
    static void requestMyProfile(int state);
    static void getFriendList();
    static void requestFriends(int state);
    /// Opens the invitation dialog (RequestGame, 0x200E, "mg12072" / "mg12073").
    static void inviteFriends();
    static void inviteFriends(int state);
    static void openRequestGameDialog(int state, const std::string& title, const std::string& message);
    /// Shows the indicator, keeps the game connection alive, then shares the picture.
    static void facebookPostImage(int state, const std::string& message, const std::string& picturePath);
    static void requestPostImage(int state, const std::string& message, const std::string& picturePath);
    /// Tells the game server whether the account is linked (15049 without an id, else 15048), only while
    /// the game connection is up and the player is logged in.
    static void sendFacebookStateToServer();
    /// Refreshes what shows social data: the ranking's friend tab, the friends scene and an open room invitation
    /// list, then the options.
    static void updateScene();
    /// Reports an external account id (15034) at once while logged in, else as the pending report of its type.
    static void sendAuthExternal(int type, const std::string& id);
    /// The after-login keys of the game-service and game-center reports (the Facebook report keeps
    /// `WorkingRegistry::CS_ASK_AUTH_EXTERNAL`); one pending report per type.
    static constexpr int kPendingOSSocialKey = 6;
    static constexpr int kPendingGameCenterKey = 7;
    /// The pending after-login key of a report type.
    static int pendingKeyOf(int type);

    /// Dispatch of the 0x2000 group; null does nothing.
    static void onResult(cKZResult* result);
    static void onConnect(cKZResult* result);
    static void onDisconnect(cKZResult* result);
    static void onSelectConnectOption(cKZResult* result);
    static void onRequestMyProfile(cKZResult* result);
    static void onRequestFriends(cKZResult* result);
    static void onInviteFriends(cKZResult* result);
    static void onRequestPostImage(cKZResult* result);
    /// How the operation of a result was started: 2 for 0x2002, 0x2005 and 0x2007; 3 for 0x2008; else
    /// (and for null) 0.
    static int getConnectType(const cKZResult* result);
};
