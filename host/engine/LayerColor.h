// @file The colour layer: a layer that draws a filled rectangle of its colour and opacity.
#pragma once

#include "host/engine/Layer.h"
#include "host/engine/Renderer.h"

namespace gfx {

/// A layer filled with one colour; draws one queued command per visit.
///
/// The screen-margin form of initWithColor enlarges the layer when asked to and the
/// director has screen margins: the margins (frame pixels divided by the
/// screen-to-world scale) are added on each side, so the size grows by left + right
/// and top + bottom and the position becomes (-left, -bottom). Otherwise the flag
/// has no effect.
///
/// Points of attention:
/// - Opacity comes from the colour's alpha and changes like any node's (actions).
/// - Each draw counts 1 draw call and 4 vertices when its command runs.
class LayerColor : public Layer {
public:
    /// A transparent black layer of the logical window size.
    static LayerColor* create();
    /// A layer of the logical window size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    virtual bool initWithColor(const Color4B& color, float width, float height, bool screenMargin);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    LayerColor();

    CustomCommand command_;                                 ///< the fill command
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;  ///< fill blend pair
};

}  // namespace gfx
