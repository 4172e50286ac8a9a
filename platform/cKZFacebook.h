// @file The Facebook side of the platform SDK (so far the invitation calls, the profile request, the answers and their connect type).
#pragma once

class cKZResult;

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
    // Not wired yet: will ask the SDK for the Facebook profile with the connect type; records the call
    // ("cKZFacebook::getMyProfile(3)") for now.
    static void getMyProfile(int connectType);
    // Not wired yet: will dispatch the answers of the 0x2000 group to the Facebook handlers; records the
    // state ("cKZFacebook::onResult(0x2002)") for now.
    static void onResult(cKZResult* result);
    /// How the operation of a result was started: 2 for 0x2002, 0x2005 and 0x2007; 3 for 0x2008; else
    /// (and for null) 0.
    static int getConnectType(const cKZResult* result);
};
