// @file The Facebook channel's message boxes: information, success, failure, cancel, other user, invitation, new account.
#pragma once

#include "platform/cChannelMessageBox.h"

/// The messages of the Facebook channel (tags 512 to 517 and 523). Each static operation makes one box on
/// top of the current scene's popup layer and returns it (null when none could be shown).
///
/// Points of attention:
/// - A new-account box answers on the Facebook channel, both "yes" (the option it was given) and "no"
///   (option 0); with an option above 1 it stays open after "yes".
/// - Main thread only.
class cFacebookMessagePopup : public cChannelMessageBox {
public:
    static constexpr int kTagInfo = 512;
    static constexpr int kTagSuccess = 513;
    static constexpr int kTagFailure = 514;
    static constexpr int kTagCancel = 515;
    static constexpr int kTagOtherUser = 516;
    static constexpr int kTagInvite = 517;
    static constexpr int kTagNewAccount = 523;

    static cChannelMessageBox* showInfo();
    /// Its button closes it and, in the login scene, starts the game.
    static cChannelMessageBox* showSuccess();
    static cChannelMessageBox* showFailure(int connectType);
    static cChannelMessageBox* showCancel(int connectType);
    /// Its button forgets the Facebook data and starts the reconnect.
    static cChannelMessageBox* showOtherUser();
    static cChannelMessageBox* showInvite();
    static cChannelMessageBox* showNewAccount(int option);

protected:
    cFacebookMessagePopup() = default;
};
