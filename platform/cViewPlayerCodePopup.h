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

    const std::string& getCode() const { return m_code; }
    /// The code the copy command copies (the shown text is set once, by the factory).
    const std::string& getMyFindCode() const { return m_code; }
    void setMyFindCode(const std::string& code) { m_code = code; }

protected:
    cViewPlayerCodePopup() = default;
    bool initCode(const std::string& code);
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    std::string m_code;
};
