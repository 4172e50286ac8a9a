// @file The native side of the platform SDK session: session, sign-in, profile, connect options, worlds.
#pragma once

#include <string>

class cKZResult;
class cServerState;

/// Static facade of the SDK session ("com/velmora/Y4/VelmoraS/VelmoraS"): opens the SDK, signs the
/// player in, fetches the SDK profile into the global state, answers a connect-option request,
/// resolves a world to a game server and stores the chosen world. No instances.
///
/// Answers arrive through `cKZResult::onResult` (group 0x1000) and are dispatched by `onResult`.
///
/// Points of attention:
/// - A missing Java method answers 0x90001 at once (the operation's failure path runs inside the
///   call), except `setWorld` and `GetDeviceKey`, which do nothing / answer "".
/// - Failures of sign-in, connect option and profile show the disconnect box with kind 0 and codes
///   2, 3, 4 and 5; a failed session reset or channel sign-in check is silent.
/// - Main thread only.
class cVelmoraS {
public:
    cVelmoraS() = delete;

    /// 0 while the session is being created, 1 when creation failed, 2 when it exists.
    static int createState;

    /// createState 0, then createSession(0x1001).
    static void create();
    static void createSession(int state);
    /// signIn(0x1002).
    static void login();
    static void signIn(int state);
    /// Shows the waiting indicator, then resetSession(0x1003).
    static void reset();
    static void resetSession(int state);
    /// requestMyProfile(0x1005).
    static void getMyProfile();
    static void requestMyProfile(int state);
    /// setChannelSignIn(0x1006).
    static void setChannelLoginCheck();
    static void setChannelSignIn(int state);
    static void connectToChannel(int state, int channel);
    static void disconnectFromChannel(int state, int channel);
    static void selectChannelConnectOption(int state, int option);
    /// setWorld(0x100B, world).
    static void setWorld(const char* world);
    static void setWorld(const std::string& world) { setWorld(world.c_str()); }
    /// Nothing when the Java method is missing.
    static void setWorld(int state, const char* world);
    /// Shows the waiting indicator; issueOTP with 0x1007 for type 0 (a new code), else 0x1008 (the shown code
    /// is given up).
    static void getOTPCode(int type);
    /// Shows the waiting indicator; requestOTPInfo(0x1009, code).
    static void checkOTPCode(const std::string& code);
    /// Shows the waiting indicator; copyPlayerIDWithOTP(0x100A, code).
    static void inputOTPCode(const std::string& code);
    static void issueOTP(int state);
    static void requestOTPInfo(int state, const char* code);
    static void copyPlayerIDWithOTP(int state, const char* code);

    /// The world id of a get-world answer: "worldId" of "resultData"[0] when "errorCode" is 0 (or
    /// absent); "" otherwise.
    static std::string getWorld(const std::string& text);
    /// The zone manager's server of `code`, else of `alternative`, else of the server code the data
    /// tables give for `region`; null when none.
    static const cServerState* getServerState(const std::string& code, const std::string& alternative,
                                              const std::string& region);
    /// The SDK device key; "" when the Java method is missing.
    static std::string GetDeviceKey();
    static int getCoppaStatus() { return 0; }

    /// Dispatch of the 0x1000 group; null does nothing.
    static void onResult(cKZResult* result);
    static void onCreateSession(cKZResult* result);
    static void onSignIn(cKZResult* result);
    static void onResetSession(cKZResult* result);
    static void onSelectConnectOption(cKZResult* result);
    static void onRequestMyProfile(cKZResult* result);
    static void onSetChannelSignIn(cKZResult* result);
    static void onSetWorld(cKZResult* result);
    /// 0x1007: the code popup, or failure reason 3 (result) / 4 (no "OTP"); 0x1008 is not shown.
    static void onIssueOTP(cKZResult* result);
    /// 0x1009: a known code starts the account check of its player (type 4); else its failure message.
    static void onRequestOTPInfo(cKZResult* result);
    /// 0x100A: the transfer's success, expiry, restriction or failure message.
    static void onCopyPlayerIDWithOTP(cKZResult* result);
    /// The epoch second of the answer's "retryDatetime" (a UTC "Y-M-DTh:m:s" text); 0 without one.
    static long long getRetryTime(const cKZResult* result);
};
