// @file The platform game-service channel's message boxes: information, success, failure, not signed in, maintenance, new account.
#pragma once

#include <string>

#include "platform/cChannelMessageBox.h"

/// The messages of the platform game-service channel (tags 518 to 523). Each static operation makes one box
/// on top of the current scene's popup layer and returns it (null when none could be shown).
///
/// Points of attention:
/// - The failure and not-signed-in boxes keep their connect type: for the start-up's connect (1) their
///   button tells the patch scene to go on.
/// - Main thread only.
class cOSSocialMessagePopup : public cChannelMessageBox {
public:
    static constexpr int kTagInfo = 518;
    static constexpr int kTagSuccess = 519;
    static constexpr int kTagFailure = 520;
    static constexpr int kTagNotAuthenticated = 521;
    static constexpr int kTagMaintenance = 522;
    static constexpr int kTagNewAccount = 523;

    static cChannelMessageBox* showInfo();
    static cChannelMessageBox* showSuccess();
    static cChannelMessageBox* showFailure(int connectType);
    static cChannelMessageBox* showNotAuthenticated(int connectType);
    /// The server's display name is the text of its row's name key; the code itself without a row.
    static cChannelMessageBox* showMaintainance(const std::string& serverCode);
    static cChannelMessageBox* showNewAccount(int option);

protected:
    cOSSocialMessagePopup() = default;
};
