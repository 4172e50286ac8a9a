// @file The waiting indicator the scene manager puts on the current scene while a request is outstanding.
#pragma once

#include "ui/CCQ7PopupEx.h"

class CCQ7Sprite;

namespace gfx {
class Event;
}

/// The waiting indicator: a popup (from "spr/Loadingicon.q7spr", multi-scene "Loading", no dim,
/// the default open action) on top of the current scene (child tag 23, z-order 1073741824) while
/// the client waits for an answer. Made by `node()`, owned by the scene layer it is added to.
///
/// What always holds: while it is in a running scene (between enter and exit) it holds one
/// Back-key block of the scene manager; its Back key shows the "network is busy" notice and never
/// closes it; a touch outside does not close it.
///
/// Points of attention:
/// - `destroyUI` removes it from its parent with clean-up; the scene manager runs it after 17 s.
/// - When the indicator's file is not installed the indicator is still made, without its
///   picture, so that the Back-key block holds while the request is outstanding; a file that is
///   there but cannot be built makes no indicator.
/// - The spinning mark is the control "<scene>mark" (looping), when the file has one.
class cLoadingScene : public CCQ7PopupEx {
public:
    /// A new indicator, autoreleased; null when init fails.
    static cLoadingScene* node();
    static cLoadingScene* create() { return node(); }

    /// Builds the popup (see the class comment), Back-key closing off, the mark looping.
    bool init() override;
    /// One Back-key block, then the popup's enter.
    void onEnter() override;
    /// The block is released, then the popup's exit.
    void onExit() override;
    /// Back key (6): the popup's key rules, then the "network is busy" notice; other keys are ignored.
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// As a popup takes touches (without its picture it takes none).
    gfx::TouchClaim touchClaim(gfx::Touch* touch) const override { return claimAsPopup(touch); }

    CCQ7Sprite* getMark() const { return m_mark; }
    void setMark(CCQ7Sprite* mark) { m_mark = mark; }

    /// Engine key code of the Back key.
    static constexpr int kKeyBack = 6;
    static constexpr const char* kFile = "spr/Loadingicon.q7spr";
    static constexpr const char* kMultiScene = "Loading";

protected:
    cLoadingScene() = default;

private:
    CCQ7Sprite* m_mark = nullptr;  ///< the spinning mark (a control of the popup), or null
    [[maybe_unused]] int m_value = 0;  ///< the further int32 of the popup, 0 (never read)
    bool m_building = false;       ///< inside the popup build (its init runs the plain init)
};
