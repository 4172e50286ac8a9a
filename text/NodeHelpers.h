// @file Rectangle and point helpers, visibility, touch, colour and opacity walkers over the node tree.
#pragma once

#include "host/engine/Types.h"

namespace gfx {
class Node;
class Touch;
}  // namespace gfx
struct XRECT;

/// (x / width, y / height), each 0 when that size is 0; positions are relative to the node's
/// own origin, not to the rectangle's.
gfx::Vec2 ccq7AnchorPointOfRectByPosition(const gfx::Rect& rect, float x, float y);
/// The anchor point that puts the point (a.x, a.y) of the rectangle on the node's position.
gfx::Vec2 ccq7AnchorPointOfRectByAnchor(const gfx::Rect& rect, const gfx::Vec2& anchor);
/// `ccq7AnchorPointOfRectByAnchor` at (0.5, 0.5).
gfx::Vec2 ccq7AnchorPointOfRectCenter(const gfx::Rect& rect);
/// Rect(left, bottom, right - left, top - bottom) of an integer rectangle (y up).
gfx::Rect ccq7ConvertRECTtoCCRect(const XRECT& rect);
gfx::Rect ccq7ConvertRECTtoCCRect(int left, int top, int right, int bottom);
/// (x + width / 2, y + height / 2).
gfx::Vec2 ccq7CenterOfRect(const gfx::Rect& rect);
/// The smallest rectangle holding both.
gfx::Rect ccq7UnionRect(const gfx::Rect& a, const gfx::Rect& b);
/// The rectangle spanned by two corners in any order.
gfx::Rect ccq7RectWithTwoPoint(const gfx::Vec2& a, const gfx::Vec2& b);
gfx::Vec2 ccq7SumPoint(const gfx::Vec2& a, const gfx::Vec2& b);

/// False for null; true only when the node and every ancestor are visible.
bool ccq7GetIsVisibleFromAncestor(const gfx::Node* node);
/// `setIsTouchEnabled` on every layer of the subtree (node first, children in order).
void ccq7RecursiveSetIsTouchEnabled(gfx::Node* node, bool enabled);
/// Touch-ignore flag of every `CCQ7Menu` of the subtree.
void ccq7RecursiveSetCCQ7MenuTouchIgnore(gfx::Node* node, bool ignore);
/// Every engine menu with a touch listener gets swallow type 1 (swallow) or 2 (pass on); every
/// layer (menus included) `setSwallowsTouches(swallow)`.
void ccq7RecursiveSwallowsTouches(gfx::Node* node, bool swallow);
/// Touch priorities are not used: these do nothing.
void ccq7RecursiveSetTouchPriority(gfx::Node* node, int priority);
void ccq7RecursiveChangeTouchPriority(gfx::Node* node, int priority);
void _recursiveCall_onChangedTouchPriority(gfx::Node* node, int priority);
void ccq7RecursiveSetCCQ7MenuTouchPriority(gfx::Node* node, int priority);

/// False for a null argument; true without a `CCQ7ClippingLayer` ancestor; otherwise whether
/// the touch, in the nearest such ancestor's space, lies inside its clipping rectangle.
bool ccq7TouchOfClippingArea(const gfx::Node* node, const gfx::Touch* touch);

/// True when `node`'s parent is an engine menu: such nodes are the menu's items (false for null).
bool ccq7IsEngineMenuItem(const gfx::Node* node);

/// Sets the colour of `node` and of every descendant (node first, children in order).
/// With `multiply` each channel becomes current x c / 255 (truncated) instead of c. With
/// `skipMenuItems` a node whose parent is an engine menu keeps its colour, but its children
/// are still visited. A null node does nothing.
void ccq7RecursiveSetColor(gfx::Node* node, const gfx::Color3B& color, bool multiply, bool skipMenuItems);

/// The same walk for opacity: o, or current x o / 255 (truncated) with `multiply`.
void ccq7RecursiveSetOpacity(gfx::Node* node, unsigned char opacity, bool multiply, bool skipMenuItems);
