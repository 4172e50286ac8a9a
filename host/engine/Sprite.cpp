// @file The engine's sprite.
#include "host/engine/Sprite.h"

#include <new>

#include "host/engine/Texture2D.h"

namespace gfx {

// Wraps one texture in a node and queues a single quad command for it when drawn. The stored
// texture links the steps: setTexture also resets the content size from it, and draw queues
// nothing while it is null.
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return gfx::init_autorelease(new (std::nothrow) Sprite(),
                                 [&](Sprite* sprite) { return sprite->initWithTexture(texture); });
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // A null texture is rejected before the node is initialised, although setTexture itself
    // accepts null later.
    if (!texture || !Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    setContentSize(texture ? texture->getContentSize() : Size());
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (texture_) queueQuadCommand(renderer, command_, this, getGlobalZOrder(), transform, flags, &blend_);
}

}  // namespace gfx
