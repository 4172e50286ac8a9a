// @file The player's own friend-search code with copy and search commands.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/Q7String.h"

/// "PlayerCode" of "spr/find_friend.q7spr": the code in "<text>code". "<btn>copy" copies it to the clipboard
/// and says so ("mg4214" / "mg3822"); "<btn>find" replaces any friend search popup (tag 131) with a new one
/// and closes this one; "<btn>close" and "<btn>ok" close.
///
/// Made by `node(code)` (autoreleased, null when the scene cannot be loaded); the caller adds it.
///
/// Points of attention:
/// - Main thread only.
class cViewPlayerCodePopup : public CCQ7PopupEx {
public:
    static constexpr int kTagFindFriend = 131;

    static cViewPlayerCodePopup* node(Q7String code);
    /// Loads the layout and takes its commands; the factory then shows the code. A second call loads nothing
    /// and answers the first call's result.
    bool init() override;
    /// The command handler of the buttons (see the class comment).
    void OnCommand(gfx::Node* sender, void* command);

    const std::string& getCode() const { return m_code; }
    /// The code the copy command copies (the shown text is set once, by the factory).
    const std::string& getMyFindCode() const { return m_code; }
    void setMyFindCode(const std::string& code) { m_code = code; }

protected:
    cViewPlayerCodePopup() = default;
    bool initCode(const std::string& code);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { OnCommand(sender, static_cast<void*>(command)); }

private:
    std::string m_code;
    bool m_building = false;  ///< inside the layout load (which calls init again)
    int m_built = -1;         ///< result of the first init: -1 not run, 0 failed, 1 built
};
