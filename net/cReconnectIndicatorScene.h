// @file The reconnect indicator shown on the current scene while the client reconnects.
#pragma once

#include "ui/CCQ7PopupEx.h"

namespace gfx {
class Event;
}

/// The reconnect indicator: put on the current scene (child tag 35, z-order 1073741824) by the
/// scene manager when a reconnect starts, and taken off by its hide sequence. Made by `node()`,
/// owned by the scene layer it is added to.
///
/// What always holds: while it is in a running scene it holds one Back-key block of the scene
/// manager; its Back key shows the "network is busy" notice.
///
/// Points of attention:
/// - The three checks are run by the scene manager as delayed engine actions on this node, so they
///   die with it.
/// - It is the popup of "spr/ReConnect.q7spr", multi-scene "ReConnectIndicator" (open type 1, touches
///   outside taken, the Back key never closes it) with "ReConnectAni" looping in "<layer>Ani"; when
///   that file cannot be read it is an empty popup that still blocks and runs its checks, so that a
///   reconnect never hangs without its restart check.
class cReconnectIndicatorScene : public CCQ7PopupEx {
public:
    /// A new indicator, autoreleased; null when init fails.
    static cReconnectIndicatorScene* node();
    static cReconnectIndicatorScene* create() { return node(); }

    /// Builds the popup (see the class comment).
    bool init() override;
    /// One Back-key block, then the layer's enter.
    void onEnter() override;
    /// The block is released, then the layer's exit.
    void onExit() override;
    /// Back key (6): the "network is busy" notice; other keys are ignored.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// In story mode with neither real socket open: hides the indicator and resumes the story relay.
    void CheckReconnect();
    /// Outside story mode: the disconnect box of type 1 (its closing restarts the client).
    void CheckRestart();
    /// `SetHideReconnectIndicator(0, stored reconnected flag)` of the scene manager.
    void HideIndicator();

    void setReconnected(bool reconnected) { m_reconnected = reconnected; }
    bool getReconnected() const { return m_reconnected; }

    /// Engine key code of the Back key.
    static constexpr int kKeyBack = 6;
    /// Tag of the looping animation in "<layer>Ani".
    static constexpr int kAniTag = 27;

protected:
    cReconnectIndicatorScene() = default;

private:
    bool m_reconnected = false;  ///< flag stored by a delayed hide, used by HideIndicator
    bool m_building = false;     ///< inside the file build of init()
};
