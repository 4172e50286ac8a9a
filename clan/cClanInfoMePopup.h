// @file The clan information popup of the player's own clan (so far what the lobby calls).
#pragma once

#include "core/cCallTrace.h"
#include "host/engine/Node.h"

/// The popup of the player's own clan: popup-layer child 639.
///
/// Points of attention:
/// - Main thread only.
class cClanInfoMePopup : public gfx::Node {
public:
    // Not wired yet: will refresh the golden-key event of the popup; records the call for now.
    void updateGoldendKeyEvent() { cCallTrace::record("cClanInfoMePopup::updateGoldendKeyEvent"); }
};
