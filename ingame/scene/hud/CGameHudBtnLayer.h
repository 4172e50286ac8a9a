// @file The HUD button layer of the board (so far a plain UI layer whose controls are looked up by name).
#pragma once

#include "ui/CCQ7UILayer.h"

/// The layer of the game's HUD buttons (guide, chat, emoticon, settings), owned by the board.
///
/// Points of attention:
/// - Main thread only.
// Not wired yet: the layer's own buttons and their commands come with the HUD buttons; until then it is the
// UI layer of whatever multi-scene it was made from.
class CGameHudBtnLayer : public CCQ7UILayer {
public:
    /// Autoreleased, or null when the layer cannot be built.
    static CGameHudBtnLayer* create() {
        auto* layer = new CGameHudBtnLayer();
        return gfx::autoreleaseIfOk(layer, layer->init());
    }

protected:
    CGameHudBtnLayer() = default;
};
