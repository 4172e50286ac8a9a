// @file The clipping layer: a layer that clips the drawing of its children to a rectangle with the scissor test.
#pragma once

#include <cstdint>

#include "host/engine/Renderer.h"
#include "host/engine/Types.h"
#include "ui/CCQ7Layer.h"

/// A layer whose children are drawn only inside its clipping rectangle (in the layer's own
/// space). The rectangle is taken to world space through the parent, turned into a scissor box
/// for the display mode and cut to the box already in force, so nested clipping layers clip to
/// the intersection of their rectangles.
///
/// Made by `create` / `createClippingLayer` (autoreleased, null on failure); owned by its parent.
/// The scroll layer derives from it.
///
/// Always holds: around the children's draw commands one command switches the scissor on with
/// this layer's box and one restores the state found at the visit (box and on/off); the same is
/// done at once during the visit, so a nested layer's visit reads this layer's box.
///
/// Points of attention:
/// - A rectangle wholly off the frame gives the zero box: the children draw nothing.
/// - With `IsAdjustPosition` the rectangle moves with the layer's own position first.
/// - Without a GL view the children are drawn unclipped.
/// - The two commands are members: the layer must live until the frame's queue ran.
/// - Main thread only.
class CCQ7ClippingLayer : public CCQ7Layer {
public:
    static CCQ7ClippingLayer* create();
    /// `create`, `initClippingRect(rect)`, the content added as a child; null on failure.
    static CCQ7ClippingLayer* createClippingLayer(const gfx::Rect& rect, gfx::Node* content);

    /// The layer's init, then the anchor point counts for the position.
    bool init() override;
    /// `setClippingRect(rect)`, then content size = rect size.
    void initClippingRect(const gfx::Rect& rect);

    // --- virtual operations added, in slot order ---
    virtual const gfx::Rect& getClippingRect() const { return m_clippingRect; }
    virtual void setClippingRect(const gfx::Rect& rect) { m_clippingRect = rect; }
    virtual bool getIsAdjustPosition() const { return m_isAdjustPosition; }
    virtual void setIsAdjustPosition(bool adjust) { m_isAdjustPosition = adjust; }

    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;
    using gfx::Node::visit;

    /// The clipping rectangle in world space (moved by the position with `IsAdjustPosition`,
    /// converted through the parent when there is one).
    gfx::Rect getClippingRectInWorld() const;

protected:
    CCQ7ClippingLayer() = default;

    gfx::Rect m_clippingRect;              ///< in the layer's own space
    bool m_isAdjustPosition = false;       ///< offset the rectangle by the layer's position
    gfx::CustomCommand m_beforeCommand;    ///< switches the scissor on with the box
    gfx::CustomCommand m_afterCommand;     ///< restores the scissor found at the visit
};
