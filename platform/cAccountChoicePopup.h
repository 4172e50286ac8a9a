// @file The base of the account choice popups: the two accounts' cards, levels and names, and the login's pause.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"

struct USERINFO;

/// A popup of "spr/Connection.q7spr" that shows the previous account ("<layer>card", "<text>Lv",
/// "<text>Name") and the device's account ("<layer>card2", "<text>Lv_1", "<text>Name_1").
///
/// Points of attention:
/// - Back-key closing is off; the Back key sends "<btn>close" to the popup.
/// - When opened over the login scene while its timed move to the next scene (action 10015) runs, the popup
///   stops that action and can resume it (`resumeLoginAction`).
/// - A missing control is skipped.
/// - Main thread only.
class cAccountChoicePopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 510;
    static constexpr const char* kFile = "spr/Connection.q7spr";

    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// The previous account's record into the first card, level and name.
    void setNewUserInfo(const USERINFO* user);
    /// The device's account into the second card, level and name.
    void setCurUserInfo(const USERINFO* user);
    bool hasStoppedLoginAction() const { return m_stoppedLoginAction; }
    /// The level text of a record: "mg1264" with its level (1 without rules tables).
    static std::string levelText(const USERINFO& user);
    /// The scene for a choice with the device's card: `base` + "_2" when the device's player has one.
    static std::string sceneWithCard(const char* base);

protected:
    cAccountChoicePopup() = default;
    /// Loads the scene, switches Back-key closing off and sends the commands to `onChoice`.
    bool initChoice(const std::string& scene);
    /// Tags the popup and adds it to the current scene's popup layer; false when there is none.
    bool attach();
    void stopLoginAction();
    /// Runs the login scene's move to the next scene again (after 1.0 s) when this popup stopped it.
    void resumeLoginAction();
    void setWarning(const char* control, const char* key, const std::string& channelName);
    /// Closes the popup when it is still attached.
    void closeIfAttached();
    virtual void onChoice(const std::string& command) = 0;

private:
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    void fill(const char* card, const char* level, const char* name, const USERINFO* user);

    bool m_stoppedLoginAction = false;
};
