// @file The Facebook channel's message popups (so far the member the result codes call).
#pragma once

/// The messages of the Facebook channel. Only the member the lobby's result codes call exists yet.
///
/// Points of attention:
/// - Main thread only.
class cFacebookMessagePopup {
public:
    cFacebookMessagePopup() = delete;
    // Not wired yet: will tell the player that the Facebook account belongs to another user; records the call
    // for now.
    static void showOtherUser();
};
