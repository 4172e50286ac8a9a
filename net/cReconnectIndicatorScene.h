// @file The reconnect indicator shown on the current scene while the client reconnects.
#pragma once

#include "ui/CCQ7Layer.h"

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
/// - Not wired yet: it will be the popup of "spr/ReConnect.q7spr", multi-scene "ReConnectIndicator",
///   with a dim background; until the UI framework's popups exist it is a plain layer.
class cReconnectIndicatorScene : public CCQ7Layer {
public:
    /// A new indicator, autoreleased; null when init fails.
    static cReconnectIndicatorScene* node();
    static cReconnectIndicatorScene* create() { return node(); }

    // Not wired yet: will build the popup; for now the layer init with the keypad on.
    bool init() override;
    /// One Back-key block, then the layer's enter.
    void onEnter() override;
    /// The block is released, then the layer's exit.
    void onExit() override;
    /// Back key (6): the "network is busy" notice; other keys are ignored.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// In story mode with neither real socket open: hides the indicator and resumes the story relay.
    void CheckReconnect();
    /// Outside story mode: the disconnect message box.
    void CheckRestart();
    /// `SetHideReconnectIndicator(0, stored reconnected flag)` of the scene manager.
    void HideIndicator();

    void setReconnected(bool reconnected) { m_reconnected = reconnected; }
    bool getReconnected() const { return m_reconnected; }

    /// Engine key code of the Back key.
    static constexpr int kKeyBack = 6;

protected:
    cReconnectIndicatorScene() = default;

private:
    bool m_reconnected = false;  ///< flag stored by a delayed hide, used by HideIndicator
};
