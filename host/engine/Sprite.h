// @file The engine's sprite: a node that shows one texture as a quad.
#pragma once

#include <cstdint>

#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "host/engine/Renderer.h"
#include "host/engine/Types.h"

namespace gfx {

class Texture2D;

/// A node showing a texture: content size = the texture's size, anchor (0.5, 0.5) [own], one
/// quad command per draw (its blend pair, one batch, 4 vertices) at its global z.
///
/// Made by `createWithTexture` (autoreleased, null for a null texture); the texture is retained.
class Sprite : public Node {
public:
    static Sprite* createWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture);

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    Sprite() = default;

    RefPtr<Texture2D> texture_;                  ///< shown texture (retained)
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;  ///< blend pair of the quad
    CustomCommand command_;                      ///< the quad's draw command
};

}  // namespace gfx
