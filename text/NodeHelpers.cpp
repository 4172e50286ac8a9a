// @file Rectangle and point helpers, visibility, touch, colour and opacity walkers over the node tree.
#include "text/NodeHelpers.h"

#include <algorithm>
#include <vector>

#include "host/engine/Layer.h"
#include "host/engine/Menu.h"
#include "host/engine/Node.h"
#include "host/engine/EventListener.h"
#include "host/engine/Touch.h"
#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Menu.h"

// Rectangle arithmetic on plain values, followed by walkers that follow the node tree up or down.
// The upward walks answer questions about visibility and clipping from a node's ancestors. The
// downward walks apply a setting to a node first and then recurse into its children, finding the
// node types they care about by dynamic_cast. Nothing is kept between calls, so a node added after
// a walk does not receive the setting until the walk is run again.
gfx::Vec2 ccq7AnchorPointOfRectByPosition(const gfx::Rect& rect, float x, float y) {
    const float w = rect.size.width;
    const float h = rect.size.height;
    return gfx::Vec2(w != 0.0f ? x / w : 0.0f, h != 0.0f ? y / h : 0.0f);
}

// The rectangle's origin is added before dividing by its size, so the result can leave 0..1. For
// origin (10, 20), size 100 x 50 and anchor (0.5, 0.5) the point is (60, 45) and the answer (0.6,
// 0.9).
gfx::Vec2 ccq7AnchorPointOfRectByAnchor(const gfx::Rect& rect, const gfx::Vec2& anchor) {
    return ccq7AnchorPointOfRectByPosition(rect, rect.size.width * anchor.x + rect.origin.x,
                                           rect.size.height * anchor.y + rect.origin.y);
}

gfx::Vec2 ccq7AnchorPointOfRectCenter(const gfx::Rect& rect) {
    return ccq7AnchorPointOfRectByAnchor(rect, gfx::Vec2(0.5f, 0.5f));
}

// With y up the bottom edge is the smaller value and becomes the origin: left 10, top 80, right
// 110, bottom 30 gives origin (10, 30) and size 100 x 50. A top below the bottom gives a negative
// height.
gfx::Rect ccq7ConvertRECTtoCCRect(int left, int top, int right, int bottom) {
    return gfx::Rect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
                     static_cast<float>(top - bottom));
}

gfx::Rect ccq7ConvertRECTtoCCRect(const XRECT& rect) {
    return ccq7ConvertRECTtoCCRect(rect.left, rect.top, rect.right, rect.bottom);
}

gfx::Vec2 ccq7CenterOfRect(const gfx::Rect& rect) {
    return gfx::Vec2(rect.origin.x + rect.size.width / 2.0f, rect.origin.y + rect.size.height / 2.0f);
}

// Empty rectangles are not left out: a zero-sized one at (0, 0) still stretches the result to that
// point.
gfx::Rect ccq7UnionRect(const gfx::Rect& a, const gfx::Rect& b) {
    const float minX = std::min(a.origin.x, b.origin.x);
    const float minY = std::min(a.origin.y, b.origin.y);
    const float maxX = std::max(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const float maxY = std::max(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return gfx::Rect(minX, minY, maxX - minX, maxY - minY);
}

gfx::Rect ccq7RectWithTwoPoint(const gfx::Vec2& a, const gfx::Vec2& b) {
    const float minX = std::min(a.x, b.x);
    const float minY = std::min(a.y, b.y);
    return gfx::Rect(minX, minY, std::max(a.x, b.x) - minX, std::max(a.y, b.y) - minY);
}

gfx::Vec2 ccq7SumPoint(const gfx::Vec2& a, const gfx::Vec2& b) { return gfx::Vec2(a.x + b.x, a.y + b.y); }

bool ccq7GetIsVisibleFromAncestor(const gfx::Node* node) {
    if (!node) return false;
    // Starts at the node itself and stops at the first hidden one. Being attached to a running
    // scene is not tested, so a detached node with its flag set reads as visible.
    for (const gfx::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

void ccq7RecursiveSetIsTouchEnabled(gfx::Node* node, bool enabled) {
    if (!node) return;
    if (gfx::Layer* layer = dynamic_cast<gfx::Layer*>(node)) layer->setIsTouchEnabled(enabled);
    // The callee may change the tree: walk a copy.
    const std::vector<gfx::Node*> children = node->getChildren();
    for (gfx::Node* child : children) ccq7RecursiveSetIsTouchEnabled(child, enabled);
}

void ccq7RecursiveSetTouchPriority(gfx::Node* /*node*/, int /*priority*/) {}

void ccq7RecursiveChangeTouchPriority(gfx::Node* /*node*/, int /*priority*/) {}

void _recursiveCall_onChangedTouchPriority(gfx::Node* /*node*/, int /*priority*/) {}

void ccq7RecursiveSetCCQ7MenuTouchPriority(gfx::Node* /*node*/, int /*priority*/) {}

void ccq7RecursiveSwallowsTouches(gfx::Node* node, bool swallow) {
    if (!node) return;
    if (gfx::Menu* menu = dynamic_cast<gfx::Menu*>(node)) {
        if (menu->getTouchListener()) menu->setTouchSwallowType(swallow ? 1 : 2);
    }
    if (gfx::Layer* layer = dynamic_cast<gfx::Layer*>(node)) layer->setSwallowsTouches(swallow);
    const std::vector<gfx::Node*> children = node->getChildren();
    for (gfx::Node* child : children) ccq7RecursiveSwallowsTouches(child, swallow);
}

bool ccq7TouchOfClippingArea(const gfx::Node* node, const gfx::Touch* touch) {
    if (!node || !touch) return false;
    // Starts at the parent, so a clipping layer passed as the node is not tested against its own
    // rectangle.
    for (const gfx::Node* n = node->getParent(); n; n = n->getParent()) {
        const CCQ7ClippingLayer* clip = dynamic_cast<const CCQ7ClippingLayer*>(n);
        if (!clip) continue;
        // The nearest clipping layer decides alone; the loop ends here and clipping layers further
        // up are not consulted.
        return clip->getClippingRect().containsPoint(clip->convertToNodeSpace(touch->getLocation()));
    }
    return true;
}

void ccq7RecursiveSetCCQ7MenuTouchIgnore(gfx::Node* node, bool ignore) {
    if (!node) return;
    if (CCQ7Menu* menu = dynamic_cast<CCQ7Menu*>(node)) menu->setTouchIgnore(ignore);
    for (gfx::Node* child : node->getChildren()) ccq7RecursiveSetCCQ7MenuTouchIgnore(child, ignore);
}

namespace {

unsigned char scaled(unsigned char current, unsigned char factor) {
    // The product is formed in unsigned, as it can reach 65025. A factor of 255 keeps the value,
    // and the result never exceeds the current one, so the cast back loses nothing: 200 with
    // factor 128 gives 25600 / 255 = 100.
    return static_cast<unsigned char>(static_cast<unsigned>(current) * factor / 255u);
}

}  // namespace

bool ccq7IsEngineMenuItem(const gfx::Node* node) {
    // A node without a parent gives false, since dynamic_cast of a null pointer is null.
    return node && dynamic_cast<const gfx::Menu*>(node->getParent()) != nullptr;
}

void ccq7RecursiveSetColor(gfx::Node* node, const gfx::Color3B& color, bool multiply, bool skipMenuItems) {
    if (!node) return;
    if (!(skipMenuItems && ccq7IsEngineMenuItem(node))) {
        if (multiply) {
            const gfx::Color3B& current = node->getColor();
            node->setColor(gfx::Color3B(scaled(current.r, color.r), scaled(current.g, color.g),
                                        scaled(current.b, color.b)));
        } else {
            node->setColor(color);
        }
    }
    // A copy: a setter override may change the child list.
    const std::vector<gfx::Node*> children = node->getChildren();
    // Children get the caller's colour, not this node's product, so each is scaled from its own
    // current value.
    for (gfx::Node* child : children) ccq7RecursiveSetColor(child, color, multiply, skipMenuItems);
}

void ccq7RecursiveSetOpacity(gfx::Node* node, unsigned char opacity, bool multiply, bool skipMenuItems) {
    if (!node) return;
    if (!(skipMenuItems && ccq7IsEngineMenuItem(node))) {
        // Multiplying works on the stored opacity, so repeated calls add up: 200 with factor 128
        // becomes 100, then 50. Truncation means the old value cannot be recovered exactly; a
        // caller who needs it must keep it.
        node->setOpacity(multiply ? scaled(node->getOpacity(), opacity) : opacity);
    }
    const std::vector<gfx::Node*> children = node->getChildren();
    for (gfx::Node* child : children) ccq7RecursiveSetOpacity(child, opacity, multiply, skipMenuItems);
}
