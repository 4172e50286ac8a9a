// @file The easy-mode hint balloon of the play advisor and the question that switches the hints off.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/cMessageBox.h"

/// A speech balloon with a hint text shown during a game for some seconds ("talk" of "spr/alarm.q7spr"). Its stop
/// button asks whether hints should be switched off (`cEasyModeMsgPopup`); its close button closes it.
///
/// Points of attention:
/// - One balloon at a time: on the current scene under z-order and tag 0x1000006.
/// - Main thread only.
class cEasyModeInfoPopup : public CCQ7PopupEx {
public:
    static constexpr int kBalloonTag = 0x1000006;

    static cEasyModeInfoPopup* node();
    /// Only while the current scene is the game scene: the balloon replaces the one shown; null when it cannot be
    /// shown.
    static cEasyModeInfoPopup* ShowEasyModeInfoPopup(int type, bool touchHide, float seconds, const std::string& textKey);

    /// Loads the balloon, the text of the key on "<text>tip", closing after `seconds`; false when it does not load.
    virtual bool InitPopup(int type, bool touchHide, float seconds, const std::string& textKey);
    /// Fades out over 0.8 s (sine ease-out) and closes.
    void closeEasyModeInfoPopup();
    void OnCommand(gfx::Node* sender, void* command);

    int getHintType() const { return m_nType; }

protected:
    cEasyModeInfoPopup() = default;

private:
    int m_nType = -1;
};

/// The question whether the easy-mode hints should be switched off (message box type 1, "mg3270" / "mg3822").
class cEasyModeMsgPopup : public cMessageBox {
public:
    static constexpr int kTag = 505;

    static cEasyModeMsgPopup* node();
    /// On the current scene's popup layer; null without one.
    static cEasyModeMsgPopup* ShowMessagePopup();
    /// "<btn>yesBtn" switches the play-guide option off and saves the options; every command removes the balloon
    /// and closes the box.
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cEasyModeMsgPopup() = default;
};
