// @file The character-creation success popup (so far only what the rename answer needs).
#pragma once

#include <string>

#include "core/cCallTrace.h"
#include "host/engine/Node.h"

/// The popup that confirms a new character or a new nickname. Only the rename entry exists yet.
///
/// Points of attention:
/// - Main thread only.
class cCharCreateSuccessPopup : public gfx::Node {
public:
    GFX_CREATE_FUNC(cCharCreateSuccessPopup)
    // Not wired yet: will build the popup for a rename (or a new character) with the nickname; records the call
    // ("cCharCreateSuccessPopup::initPopup(rename,nickname)") for now.
    bool initPopup(bool rename, const std::string& nickname) {
        m_nickname = nickname;
        cCallTrace::recordCall("cCharCreateSuccessPopup::initPopup", std::string(rename ? "1" : "0") + "," + nickname);
        return true;
    }
    const std::string& getNickname() const { return m_nickname; }

private:
    std::string m_nickname;  ///< the nickname shown
};
