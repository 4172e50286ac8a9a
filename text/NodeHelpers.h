// @file The node and layer toolbox: rectangles, visibility and touch tests, tree walkers, captures, script markers, action sequences and UI-layer shortcuts.
#pragma once

#include <string>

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

// --- the rest of the node and layer toolbox ---

class CCQ7ClippingLayer;
class CCQ7Font;
class CCQ7Layer;
class CCQ7Sprite;
class CCQ7UILayer;
class CSpriteManager;
class Q7String;
template <class T>
class CCQ7Sprite_Data;
namespace gfx {
class Action;
class FiniteTimeAction;
class RenderTexture;
}  // namespace gfx

/// Auto-size types read from script texts: 0 none, 1 width (";wlink"), 2 ";slink", 3 ";alink".
enum eFontAutoSizeType { kFontAutoSizeNone = 0, kFontAutoSizeWidth = 1, kFontAutoSizeSLink = 2, kFontAutoSizeALink = 3 };

/// Every `cImgNumber` of the subtree gets the revealing flag.
void ccq7RecursiveImgNumberPlay(gfx::Node* node, bool play);
/// Adds to `*count` the visible nodes at every depth below `node` (each counted by its own flag).
void ccq7RecursiveGetChildrenCount(gfx::Node* node, int* count);

/// A render texture of the size (0 takes the node's content width or height), anti-aliased, with
/// the node drawn into it at once; null for a null node or when the texture cannot be made. The
/// second and third arguments are not used.
gfx::RenderTexture* ccq7CreateCaptureImage(gfx::Node* node, int unusedX, int unusedY, int width, int height);
/// A render texture of the logical screen's size at its centre, with the node drawn into it.
gfx::RenderTexture* ccq7CreateCaptureImageFromScreen(gfx::Node* node);

/// ";slink" -> 2, else ";wlink" -> 1, else ";alink" -> 3, else 0; every occurrence of the found
/// marker is removed from the text.
int convertScriptAutoSizeType(Q7String& text);
/// ";vtop" -> 4, else ";vbottom" -> 6, else ";vcenter" -> 5, else 0 (the marker removed).
int convertScriptVertAlignment(Q7String& text);
/// Type 1: false when the box is narrower than the text; 2: when it is lower; 3: either; other
/// types true.
bool IsIncludeSize(int type, const gfx::Size& box, const gfx::Size& text);

/// Delay `delay`, then the node removes itself (with clean-up). Null does nothing.
void AddActionEndDestoryByDelay(gfx::Node* node, float delay);
/// The same after the sprite's current animation length.
void AddActionEndDestory(CCQ7Sprite* sprite);
/// Hides the node now; shows it after `delay`.
void AddActionDelayAndVisibleTrue(gfx::Node* node, float delay);
/// Shows the node now; hides it after `delay`.
void AddActionDelayAndVisibleFalse(gfx::Node* node, float delay);
/// Stops and hides the sprite now; after `delay` plays and shows it, then removes it when its
/// animation has played.
void AddActionDelayAndPlayAni(CCQ7Sprite* sprite, float delay);
/// Stops and hides the sprite now and returns (does not run) delay, show, play; null for null.
gfx::FiniteTimeAction* GetActionDelayAndPlayAni(CCQ7Sprite* sprite, float delay);
/// After the sprite's animation length shows the node held as its data and removes the sprite.
void AddActionPlayAniAndVisibleTrue(CCQ7Sprite_Data<gfx::Node*>* sprite);
/// `cUtil::runCopyAction` on the node and on an action sprite's linked node.
bool runCopyActionWithACT(gfx::Action* action, gfx::Node* node, bool stopSameTag);
/// Stops tags 101 and 104, then a move to `position` over `duration` tagged 101 (and the same on
/// an action sprite's linked node, whose check-action tag becomes 101).
void runActionMoveToOrigin(gfx::Node* node, float duration, const gfx::Vec2& position);
/// The sprite manager singleton.
CSpriteManager* GetSpriteManager();

// --- UI-layer shortcuts (a null layer or a missing control does nothing and reads as false) ---
void SetEasyVisible(CCQ7UILayer* layer, const std::string& name, bool visible);
bool GetEasyVisible(CCQ7UILayer* layer, const std::string& name);
void SetEasyBtnEnabled(CCQ7UILayer* layer, const std::string& name, bool enabled);
/// The button's 64-bit user value = v (sign-extended).
void SetEasyBtnUserDataEX(CCQ7UILayer* layer, const std::string& name, int value);
/// For a `CCQ7FontEx` its render-texture flag, then the text; for a plain font the text.
void SetEasyFontText(CCQ7UILayer* layer, const std::string& name, const char* text, bool renderTexture);
/// `SetEasyFontText` with the string-table text of the key, render texture on.
void SetEasyFontTextByStrTable(CCQ7UILayer* layer, const std::string& name, const char* key, bool unused);
/// Adds the node to the named font control (nothing for a null node).
void SetEasyAddChild(CCQ7UILayer* layer, const std::string& name, gfx::Node* node);
/// Stops the named sprite's animation; with `play` plays it with the repeat flag.
void SetEasyPlaySceneLoop(CCQ7UILayer* layer, const std::string& name, bool play, bool repeat);
void SetEasyScale(CCQ7UILayer* layer, const std::string& name, float scale);

/// A clipping layer the size of `layer` holding `font`, added to `layer`; a text wider than the
/// layer runs through it right to left at about 66.7 points a second (90000 times). Null unless
/// both are given.
CCQ7ClippingLayer* CreateClippingFont(CCQ7Layer* layer, CCQ7Font* font);
