// @file A node that covers its area with a sprite except for one rectangular hole.
#pragma once

#include <cstdint>

#include "host/engine/Renderer.h"
#include "host/engine/Types.h"
#include "host/render/Q7Math.h"
#include "ui/CCQ7Node.h"

class CCQ7Sprite;

/// A node that draws its sprite over the whole node except inside the punched rectangle
/// (spotlight masks of tutorials and guides, the rectangle zoom action).
///
/// Owned by its parent like every node. The sprite is its hidden child: the normal visit
/// never draws it; each frame the node queues up to four strips around the hole (below,
/// above, left, right, in this order), each drawing the sprite clipped to that strip at
/// the sprite's global z-order.
///
/// Always holds: the punched rectangle is in this node's coordinates. With a rectangle
/// node set, the rectangle follows that node's bounding box every frame and the sprite
/// takes its colour and opacity.
///
/// Points of attention:
/// - The rectangle node is NOT retained: keep it alive while it is set, or replace it with
///   `setPunchedRect` before it goes.
/// - The strips above and to the right are bounded by the director's logical screen size,
///   the strips themselves span the node's content size: size the node to the screen.
/// - `setContentSize` stretches the sprite to fill the node (its bounds at time 0).
/// - Main (GL) thread only.
class CCQ7PunchedNode : public CCQ7Node {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7PunchedNode() = default;
    /// Strip kinds, in drawing order.
    enum Strip { kStripBelow = 0, kStripAbove = 1, kStripLeft = 2, kStripRight = 3, kStripCount = 4 };

    /// Autoreleased node covering with the sprite of `path`; null when it cannot be loaded.
    static CCQ7PunchedNode* nodeWithFile(const char* path);
    /// The same, then the sprite shows sheet `sheet` / scene `index` / scene `name` (not
    /// playing) with its content centred; null when `nodeWithFile` fails.
    static CCQ7PunchedNode* nodeWithSheet(const char* path, int sheet);
    static CCQ7PunchedNode* nodeWithScene(const char* path, int index);
    static CCQ7PunchedNode* nodeWithSceneName(const char* path, const char* name);

    ~CCQ7PunchedNode() override;

    /// False for a null path, when a sprite is already there or the sprite cannot be made;
    /// else the sprite becomes the hidden child.
    bool initWithFile(const char* path);

    /// Forgets the rectangle node and sets the hole (node coordinates).
    void setPunchedRect(const gfx::Rect& rect);
    /// From now on the hole follows `node`'s bounding box (not retained).
    void setPunchedRectWithNode(gfx::Node* node);
    const gfx::Rect& getPunchedRect() const { return m_punchedRect; }
    gfx::Node* getPunchedRectNode() const { return m_rectNode; }
    CCQ7Sprite* getSprite() const { return m_sprite; }

    /// Content size, then the sprite stretched over it and centred in it.
    void setContentSize(const gfx::Size& size) override;
    using CCQ7Node::setContentSize;
    /// Queues the strips around the hole (only with a sprite).
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;

    /// Whether the last draw queued that strip, and its quad (lower-left, lower-right,
    /// upper-left, upper-right, node coordinates).
    bool isStripQueued(Strip strip) const { return m_queued[strip]; }
    const q7::Vec2* getStripQuad(Strip strip) const { return m_quads[strip]; }

private:
    /// The hole from the rectangle node's bounding box, through world coordinates.
    void followRectNode();
    void queueStrip(gfx::Renderer* renderer, Strip strip, float x0, float y0, float x1, float y1,
                    const gfx::Mat4& transform, std::uint32_t flags);

    CCQ7Sprite* m_sprite = nullptr;      ///< the hidden child sprite (owned by the child list)
    gfx::Rect m_punchedRect;             ///< the hole, node coordinates
    gfx::Node* m_rectNode = nullptr;     ///< node the hole follows, not retained; null
    gfx::CustomCommand m_strips[kStripCount];  ///< below, above, left, right
    q7::Vec2 m_quads[kStripCount][4];    ///< quads of the last draw
    bool m_queued[kStripCount] = {false, false, false, false};  ///< strips of the last draw
};
