// @file The waiting indicator the scene manager puts on the current scene while a request is outstanding.
#pragma once

#include "ui/CCQ7Layer.h"

namespace gfx {
class Event;
}

/// The waiting indicator: a popup on top of the current scene (child tag 23, z-order 1073741824)
/// while the client waits for an answer. Made by `node()`, owned by the scene layer it is added to.
///
/// What always holds: while it is in a running scene (between enter and exit) it holds one
/// Back-key block of the scene manager; its Back key shows the "network is busy" notice.
///
/// Points of attention:
/// - `destroyUI` removes it from its parent with clean-up; the scene manager runs it after 17 s.
/// - Not wired yet: it will be a popup (CCQ7PopupEx) built from "spr/Loadingicon.q7spr", multi-scene
///   "Loading", with its spinning mark; until the UI framework's popups exist it is a plain layer.
class cLoadingScene : public CCQ7Layer {
public:
    /// A new indicator, autoreleased; null when init fails.
    static cLoadingScene* node();
    static cLoadingScene* create() { return node(); }

    // Not wired yet: will build the popup from "spr/Loadingicon.q7spr" "Loading" without a dim background;
    // for now the layer init with the keypad on (its Back key does not close it).
    bool init() override;
    /// One Back-key block, then the layer's enter.
    void onEnter() override;
    /// The block is released, then the layer's exit.
    void onExit() override;
    /// Back key (6): the "network is busy" notice; other keys are ignored.
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Removes the indicator from its parent with clean-up.
    void destroyUI();

    /// Engine key code of the Back key.
    static constexpr int kKeyBack = 6;

protected:
    cLoadingScene() = default;

private:
    int m_value = 0;  ///< the further int32 of the popup, 0
};
