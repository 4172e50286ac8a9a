// @file The transfer-code message boxes: success, failure with its code, expiration and restriction with its countdown.
#pragma once

#include <cstdint>

#include "platform/cChannelMessageBox.h"

/// The transfer-code messages (tags 527 to 530), each a one-button box with the caption "mg1262" on top of
/// the current scene's popup layer.
///
/// Points of attention:
/// - The success box's button forgets the server code and starts the client over (scene 1).
/// - At most one restriction box exists: a new one replaces it. It rewrites its remaining time every second
///   while it is on screen and closes itself when the time is up (at once for an end in the past).
/// - Main thread only.
class cOTPCodeMessagePopup : public cChannelMessageBox {
public:
    static constexpr int kTagSuccess = 527;
    static constexpr int kTagFailure = 528;
    static constexpr int kTagExpiration = 529;
    static constexpr int kTagRestriction = 530;

    enum eKind { KIND_SUCCESS = 0, KIND_FAILURE = 1, KIND_EXPIRATION = 2, KIND_RESTRICTION = 3 };

    static cChannelMessageBox* showSuccess();
    /// The body is the text of "mg2276" and "Code.<reason + 100>" on the next line.
    static cChannelMessageBox* showFailure(int reason);
    static cChannelMessageBox* showExpiration();
    /// `endTime` is the server time (seconds) at which the restriction ends.
    static cChannelMessageBox* showRestriction(long long endTime);
    /// The body of a restriction box with that many seconds left.
    static std::string restrictionText(long long secondsLeft);

protected:
    cOTPCodeMessagePopup() = default;
};
