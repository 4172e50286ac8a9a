// @file The message box of connection events: errors, login elsewhere, withdrawal, forced disconnects, new version.
#pragma once

#include <string>

#include "ui/cMessageBox.h"
#include "ui/cNewVersionMessagePopup.h"

/// A `cMessageBox` for what the servers report about the connection; its buttons reconnect, log in
/// again or return to the intro scene. Every button plays sound effect 7.
///
/// Made by the static show operations (added to the current scene's popup layer, z-order
/// 1073741824 unless said otherwise); owned by that layer.
///
/// Always holds: the login-elsewhere, withdrawal-rollback and withdrawal boxes exist at most once;
/// their pointers are cleared by the box's destructor.
///
/// Points of attention:
/// - Setting a box up hides a reconnect indicator on screen; the answers that log in again show it
///   again.
/// - Main thread only.
class cConnectionMessageBox : public cMessageBox {
public:
    static cConnectionMessageBox* node();
    ~cConnectionMessageBox() override;

    /// Hides a shown reconnect indicator (remembering it), then the message box set-up.
    void InitMessageBox(int type) override;
    bool getReconnectIndicatorWasShown() const { return m_indicatorShown; }

    /// "mg1305" and the result code's text; any button reconnects (default z-order).
    static cConnectionMessageBox* ShowMessageBoxError(int resultCode);
    /// The two keys; yes, OK or close return to the intro scene.
    static cConnectionMessageBox* ShowMessageBoxErrorDisconnect(const char* textKey, const char* titleKey);
    /// Login elsewhere: yes logs in again with the force flag, no or close return to the intro scene.
    static cConnectionMessageBox* ShowMessageBoxDoubleConnection();
    /// Withdrawal rollback: yes rolls back and logs in again, no or close return to the intro scene.
    static cConnectionMessageBox* ShowMessageWithDrawalRollback();
    /// Withdrawal: any button returns to the intro scene and opens the customer support.
    static cConnectionMessageBox* ShowMessageWithDrawal2();
    /// Forced disconnect: any button returns to the intro scene.
    static cConnectionMessageBox* ShowMessageWithDiscon();
    /// Replaces the popup layer's child tagged 499 by a new update notice of the type.
    static cNewVersionMessagePopup* ShowMessageBoxNewVersion(cNewVersionMessagePopup::TYPE type);

    /// The single-instance boxes (null while none is shown).
    static cConnectionMessageBox* s_pDoubleConnection;
    static cConnectionMessageBox* s_pWithDrawalRollback;
    static cConnectionMessageBox* s_pWithDrawal;

    // The answers of the boxes, by kind (the command is the pressed control's name, or null).
    /// Error box: closes and reconnects.
    void OnCommandErrorReconnect(gfx::Node* sender, void* command);
    /// Disconnect box: yes, OK or close return to the intro scene.
    void OnCommandErrorDisconnect(gfx::Node* sender, void* command);
    /// Login elsewhere: yes logs in again with the force flag, no or close return to the intro scene.
    void OnCommandDoubleConnection(gfx::Node* sender, void* command);
    /// Withdrawal rollback: yes rolls back and logs in again, no or close return to the intro scene.
    void OnCommandWithDrawalRollback(gfx::Node* sender, void* command);
    /// Withdrawal: returns to the intro scene and opens the customer support.
    void OnCommandWithDrawal2(gfx::Node* sender, void* command);
    /// Forced disconnect: returns to the intro scene.
    void OnCommandWithDiscon(gfx::Node* sender, void* command);

    bool m_bShowPIDFlag = false;  ///< a script's flag; the box does not read it
    int m_iShowPIDCount = 0;      ///< a script's count; the box does not read it

protected:
    cConnectionMessageBox() = default;

private:
    using Answer = void (cConnectionMessageBox::*)(gfx::Node* sender, void* command);
    /// Builds a box of the type with the texts (a key or a finished text) and button captions (null:
    /// default) and the answer; adds it on top (z-order 1073741824 when `onTop`). Null when not shown.
    static cConnectionMessageBox* build(int type, const std::string& text, const char* titleKey, const char* yesKey,
                                        const char* noKey, Answer answer, bool onTop);
    /// Shows the reconnect indicator again when this box hid it.
    void showIndicatorAgain();

    bool m_indicatorShown = false;  ///< a reconnect indicator was up when the box was set up
};
