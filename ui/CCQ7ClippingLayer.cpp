// @file The clipping layer.
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7VisitSwitches.h"
#include "ui/create_func.h"

#include <new>

CCQ7ClippingLayer* CCQ7ClippingLayer::create() {
    return init_autorelease(new (std::nothrow) CCQ7ClippingLayer(), [](CCQ7ClippingLayer* layer) {
        return layer->init();
    });
}

CCQ7ClippingLayer* CCQ7ClippingLayer::createClippingLayer(const gfx::Rect& rect, gfx::Node* content) {
    CCQ7ClippingLayer* layer = create();
    if (!layer) return nullptr;
    // Sets the content size as well, but not the position: the rectangle's origin stays part of
    // the clip only.
    layer->initClippingRect(rect);
    if (content) layer->addChild(content);
    return layer;
}

bool CCQ7ClippingLayer::init() {
    if (!CCQ7Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    return true;
}

void CCQ7ClippingLayer::initClippingRect(const gfx::Rect& rect) {
    setClippingRect(rect);
    setContentSize(rect.size);
}

gfx::Rect CCQ7ClippingLayer::getClippingRectInWorld() const {
    const gfx::Rect& clip = getClippingRect();
    gfx::Vec2 origin = clip.origin;
    // The rectangle is read in the parent's space below, so the layer's own position counts only
    // when it is added here.
    if (m_isAdjustPosition) origin = origin + getPosition();
    gfx::Size size = clip.size;
    if (gfx::Node* parent = getParent()) {
        // Two opposite corners are converted and the size is their difference, so the parent's
        // scale is included. With a parent at (10, 0) scaled by 2, a 50x20 rectangle at the origin
        // becomes (10, 0) with size 100x40.
        const gfx::Vec2 low = parent->convertToWorldSpace(origin);
        const gfx::Vec2 high = parent->convertToWorldSpace(gfx::Vec2(origin.x + size.width, origin.y + size.height));
        origin = low;
        size = gfx::Size(high.x - low.x, high.y - low.y);
    }
    return gfx::Rect(origin, size);
}

void CCQ7ClippingLayer::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    // A hidden layer leaves before any scissor command is prepared.
    if (!isVisible()) return;
    CCQ7ScissorState before;
    const bool clipped = ccq7BeginScissorClip(renderer, this, getClippingRectInWorld(), m_beforeCommand, &before);
    CCQ7Layer::visit(renderer, parentTransform, parentFlags);
    // Runs only when the clip was begun, since `before` holds a state to restore only then.
    if (clipped) ccq7EndScissorClip(renderer, this, m_afterCommand, before);
}
