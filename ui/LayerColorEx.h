// @file The colour layer of the logical window size that follows the device's screen margins.
#pragma once

#include "host/engine/LayerColor.h"

/// The engine's colour layer made at the logical window size; when the director has screen
/// margins it also covers them (the engine's margin form of the colour init).
///
/// Made by `create` (autoreleased, null on failure); owned by its parent.
///
/// Points of attention:
/// - The size is taken at creation: a later change of the window or margins does not resize it.
class LayerColorEx : public gfx::LayerColor {
public:
    static LayerColorEx* create(const gfx::Color4B& color);

    /// The engine layer init, then the engine colour-layer init with the four values; false when
    /// either fails.
    bool initWithColor(const gfx::Color4B& color, float width, float height, bool screenMargin) override;
    using gfx::LayerColor::initWithColor;

protected:
    LayerColorEx() = default;
};
