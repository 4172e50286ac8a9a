// @file The terms popup: two documents that must both be ticked.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// Scene "Access" of "spr/pop_common.q7spr" (dim background, no open animation): the terms (URL kind 2) over
/// "<layer>access_L" and the privacy document (kind 3) over "<layer>access_R", two ticks and "<btn>ok", which is
/// enabled only while both ticks are on.
///
/// Points of attention:
/// - The Back key shows the terminate notice instead of closing.
/// - Main thread only.
class cPolicyPopup : public CCQ7PopupEx {
public:
    static cPolicyPopup* node();

    /// Builds the popup (the two web views, ticks cleared, Back-key closing off).
    bool initPolicy();
    /// Tick `index` (0 or 1) becomes `on` (on regardless when its "<btn>check%d" is missing).
    void setCheck(int index, bool on);
    bool getCheck(int index) const { return index >= 0 && index < 2 && m_checked[index]; }

    void onKeyReleased(int keyCode, gfx::Event* event) override;

protected:
    cPolicyPopup() = default;
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    bool m_checked[2] = {false, false};
};
