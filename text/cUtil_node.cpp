// @file The utility class: node, touch and geometry members, spotlight masks and gauge dividers.
#include <cmath>
#include <string>
#include <vector>

#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Menu.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7PunchedNode.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/Q7String.h"
#include "ui/ccChangeRect.h"
#include "ui/cLayout.h"

namespace {

// Helpers for nodes that keep no state between calls: angles, touch tests, ready-made actions, tab
// switching, centre points, spotlight masks and gauge dividers. The touch tests bring the touch
// into the node's own space and compare it with a rectangle that starts at 0,0. The action helpers
// build a sequence and start it on the node at once. CreateMaskLayer is the longest path: it
// places a hole, cuts the same rectangle out of a dark cover and animates both together.
constexpr float kPi = 3.14159265358979f;

}  // namespace

// Degrees from -180 to 180, clockwise from the +x direction when y points up, because the y
// difference is taken as a minus b. From (0,0) to (10,0) gives 0, and to (0,10) gives atan2(-10,
// 0), which is -90.
float cUtil::getAngle(const gfx::Vec2& a, const gfx::Vec2& b) {
    return std::atan2(a.y - b.y, b.x - a.x) * 180.0f / kPi;
}

// Turns counter-clockwise for positive degrees, the opposite sense to getAngle: (1,0) by 90
// becomes (0,1). To turn (1,0) into the direction from a to b, pass -getAngle(a, b).
gfx::Vec2 cUtil::getRotate(const gfx::Vec2& v, float degrees) {
    const float t = degrees * kPi / 180.0f;
    return gfx::Vec2(v.x * std::cos(t) - v.y * std::sin(t), v.x * std::sin(t) + v.y * std::cos(t));
}

// --- touches ---

gfx::Size cUtil::itemContentSize(gfx::Node* node) {
    if (!node) return gfx::Size();
    // A UI layer is measured by its UI node, not by its own content size; without a UI node the
    // size is empty.
    if (CCQ7UILayer* layer = dynamic_cast<CCQ7UILayer*>(node)) {
        return layer->getUINode() ? layer->getUINode()->getContentSize() : gfx::Size();
    }
    return node->getContentSize();
}

// Converting the touch into node space takes the node's position, scale and rotation into account,
// so the rectangle can start at 0,0. Only the node's own visible flag is tested, not that of its
// parents.
bool cUtil::findTouchableNode(gfx::Node* node, gfx::Touch* touch) {
    if (!node || !touch || !node->isVisible()) return false;
    const gfx::Size size = itemContentSize(node);
    return gfx::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(node->convertToNodeSpace(touch->getLocation()));
}

gfx::Node* cUtil::getTouchScrollChild(gfx::Node* container, gfx::Touch* touch) {
    if (!container) return nullptr;
    // The first hit in child order wins, so where children overlap, the earlier one in the list is
    // returned. A null touch hits nothing.
    for (gfx::Node* child : container->getChildren()) {
        if (findTouchableNode(child, touch)) return child;
    }
    return nullptr;
}

// Looks at the direct children that are menus, and in each menu at the first item only; further
// items of the same menu are not tested.
bool cUtil::IsBtnNodeTouchScrollChild(gfx::Node* node, gfx::Touch* touch) {
    if (!node || !touch) return false;
    for (gfx::Node* child : node->getChildren()) {
        CCQ7Menu* menu = dynamic_cast<CCQ7Menu*>(child);
        // An empty menu is passed over here because front() below needs at least one child.
        if (!menu || menu->getChildrenCount() == 0) continue;
        CCQ7MenuItemSpriteEx* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(menu->getChildren().front());
        if (!button || !button->isVisible()) continue;
        const gfx::Size size = button->getBoundingBox().size;
        if (gfx::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(button->convertToNodeSpace(touch->getLocation()))) {
            return true;
        }
    }
    return false;
}

// --- actions ---

void cUtil::setRemoveSelfAction(gfx::Node* node) {
    if (!node) return;
    // The removal runs as an action, so the node is still attached when this method returns, and a
    // caller walking the parent's children can finish its loop.
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.001f), gfx::RemoveSelf::create(), nullptr));
}

bool cUtil::runCopyAction(gfx::Action* action, gfx::Node* node, bool stopSameTag) {
    if (!action || !node) return false;
    // A running action is bound to one target, so each node gets its own clone and the action
    // passed in can serve as a template for many nodes.
    gfx::Action* copy = action->clone();
    if (!copy) return false;
    const int tag = action->getTag();
    copy->setTag(tag);
    // Has to come before runAction, since the copy carries the same tag and could be stopped
    // itself. Tag -1 stands for "no tag" and stops nothing.
    if (stopSameTag && tag != -1) node->stopActionByTag(tag);
    node->runAction(copy);
    return true;
}

void cUtil::playSpriteAnimationToLoop(gfx::Node* parent, CCQ7Sprite* sprite) {
    if (!sprite) return;
    sprite->stopAnimation();
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    // The sprite must not have a parent yet when one is given here. Without a parent it is still
    // set to loop, and the caller adds it.
    if (parent) parent->addChild(sprite);
}

void cUtil::Actiontoshow(gfx::Node* node, float delay) {
    if (!node) return;
    if (CCQ7FontEx* font = dynamic_cast<CCQ7FontEx*>(node)) font->setUseRenderTexture(false);
    // The present scale is read before it is overwritten, as it is the target of the pop. The node
    // should therefore be at its resting scale when this is called, not halfway through an earlier
    // pop.
    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();
    node->setVisible(false);
    node->setScale(0.01f);
    // The node stays hidden for the delay, then fades in and grows at the same time. With a delay
    // of 1 second it appears at 1.0, is fully faded in at 1.2 and reaches its scale at 1.3.
    node->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(delay), gfx::Show::create(),
        gfx::Spawn::create(CCQ7FadeInEx::create(0.2f, false),
                           gfx::EaseBackOut::create(gfx::ScaleTo::create(0.3f, scaleX, scaleY)), nullptr),
        nullptr));
}

gfx::Action* cUtil::makeFlipAction(gfx::Node* front, gfx::Node* back, int axis, float delay, bool repeat) {
    // Axis 1 flattens the height; any other value flattens the width.
    const float flatX = axis == 1 ? 1.0f : 0.0f;
    const float flatY = axis == 1 ? 0.0f : 1.0f;
    // Both sequences last 2 * delay + 1 seconds, which keeps them in step when repeated. With a
    // delay of 2, the front opens by 0.25, starts to close at 2.25 and is flat at 2.5; the back
    // then opens by 2.75, starts to close at 4.75 and is flat at 5.0, when the front begins again.
    // Change a time in one and the other must follow.
    gfx::ActionInterval* frontSequence = gfx::Sequence::create(
        gfx::EaseOut::create(gfx::ScaleTo::create(0.25f, 1.0f, 1.0f), 7.0f), gfx::DelayTime::create(delay),
        gfx::EaseIn::create(gfx::ScaleTo::create(0.25f, flatX, flatY), 7.0f), gfx::DelayTime::create(delay + 0.5f),
        nullptr);
    // The back only waits at first and sets no scale, so the caller must hand it over already
    // flattened.
    gfx::ActionInterval* backSequence = gfx::Sequence::create(
        gfx::DelayTime::create(delay + 0.5f), gfx::EaseIn::create(gfx::ScaleTo::create(0.25f, 1.0f, 1.0f), 7.0f),
        gfx::DelayTime::create(delay), gfx::EaseOut::create(gfx::ScaleTo::create(0.25f, flatX, flatY), 7.0f), nullptr);
    gfx::Action* frontAction = frontSequence;
    gfx::Action* backAction = backSequence;
    if (repeat) {
        frontAction = gfx::RepeatForever::create(frontSequence);
        backAction = gfx::RepeatForever::create(backSequence);
    }
    // With one node missing neither side runs, and the returned action has not been started. With
    // both present the returned action is already running on the back node and must not be run
    // again.
    if (front && back) {
        front->runAction(frontAction);
        back->runAction(backAction);
    }
    return backAction;
}

void cUtil::insertNewIconAction(CCQ7Sprite* sprite, bool visible) {
    // Only the visibility changes; no action is started here.
    if (sprite) sprite->setVisible(visible);
}

// --- tabs and fonts ---

void cUtil::setTabButtonOnOff(CCQ7MenuItemSprite* button, CCQ7Font* on, CCQ7Font* off, bool active) {
    // The button of the active tab is disabled, so the open tab cannot be pressed again.
    if (button) button->setIsEnabled(!active);
    if (on) on->setVisible(active);
    if (off) off->setVisible(!active);
}

void cUtil::setTabButtonOnOff(CCQ7UILayer* layer, const Q7String& button, const Q7String& on, const Q7String& off,
                              bool active) {
    if (!layer) return;
    // A control that comes back null is skipped by the other overload, so a layout may lack one of
    // the three.
    setTabButtonOnOff(layer->getControlAsCCQ7MenuItemSprite(button.c_str()), layer->getControlAsCCQ7Font(on.c_str()),
                      layer->getControlAsCCQ7Font(off.c_str()), active);
}

CCQ7FontEx* cUtil::getFontExToUILayer(CCQ7UILayer* layer, const Q7String& name) {
    // The font lookup is reached through the concrete class, hence the casts. A null layer or one
    // of another class fails all three and gives null.
    if (CCQ7ResizablePopupEx* popup = dynamic_cast<CCQ7ResizablePopupEx*>(layer)) {
        return popup->getControlAsCCQ7FontEx(name.c_str());
    }
    if (CCQ7PopupEx* popup = dynamic_cast<CCQ7PopupEx*>(layer)) return popup->getControlAsCCQ7FontEx(name.c_str());
    if (CCQ7UILayerEx* ex = dynamic_cast<CCQ7UILayerEx*>(layer)) return ex->getControlAsCCQ7FontEx(name.c_str());
    return nullptr;
}

void cUtil::repostionWithFontEx(CCQ7UILayer* layer, CCQ7FontEx* font, const char* name, SCENEREPOSION side) {
    if (!layer || !font || !name || font->getLayoutAlignment() != 1) return;
    gfx::Node* node = layer->getControl(name);
    if (!node) return;
    // Half the text width, cut to a whole number: 101 wide gives 50. The left side moves the
    // control by -50, any other side by +50. The shift starts from the present position, so a
    // second call moves it further.
    const float half = static_cast<float>(static_cast<int>(font->getTextBounding().size.width / 2.0f));
    node->setPositionX(node->getPositionX() + (side == SCENEREPOSION_LEFT ? -half : half));
}

// --- geometry ---

gfx::Vec2 cUtil::getNodeCenterPosition(gfx::Node* node) {
    if (!node) return gfx::Vec2(0.0f, 0.0f);
    const gfx::Size& size = node->getContentSize();
    // The point is in the node's own space, as convertToWorldSpace in getNodeCenterWorldPosition
    // needs it, and not in the parent's.
    return gfx::Vec2(size.width / 2.0f, size.height / 2.0f);
}

gfx::Vec2 cUtil::getNodeCenterWorldPosition(gfx::Node* node) {
    if (!node) return gfx::Vec2(0.0f, 0.0f);
    return node->convertToWorldSpace(getNodeCenterPosition(node));
}

void cUtil::setNodePositionToLayerCenter(gfx::Node* node, CCQ7Layer* layer) {
    if (!node || !layer) return;
    const gfx::Size& size = layer->getContentSize();
    // The centre is in the layer's space, so it fits a node that is a direct child of the layer.
    node->setPosition(size.width / 2.0f, size.height / 2.0f);
}

gfx::Rect cUtil::getBoundRectWithSprite(CCQ7Sprite* sprite) {
    if (!sprite) return gfx::Rect();
    gfx::Rect rect;
    // A multi-scene sprite may define its own "<bound>" rectangle, which comes first. If that is
    // empty, or the sprite is of another drawing type, the drawn bounds are used, and an empty
    // rectangle if those fail too.
    if (sprite->aniGetDrawingType() == CCQ7Sprite::kDrawingTypeMultiScene) {
        rect = sprite->getScriptRect(sprite->aniGetDrawingNo(), "<bound>");
    }
    if (rect.size.width == 0.0f && rect.size.height == 0.0f && !sprite->aniGetBoundingRect(rect, true)) {
        rect = gfx::Rect();
    }
    return rect;
}

gfx::Vec2 cUtil::ConvertToWorldSpace(gfx::Node* stop, gfx::Node* node) {
    if (!node) return gfx::Vec2(0.0f, 0.0f);
    gfx::Vec2 point = node->getPosition();
    for (gfx::Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        point = ancestor->getNodeToParentTransform().transformPoint(point);
        // The transform of `stop` is applied before the loop ends, so the result is in the space
        // of stop's parent. If `stop` is null or not an ancestor, the walk goes on to the root.
        if (ancestor == stop) break;
    }
    return point;
}

// Matches among the direct children are appended to `out`, which is not cleared first. The
// returned number is that of all children, not of the matches.
int cUtil::getAllChildWithTag(gfx::Node* node, int tag, std::vector<gfx::Node*>& out) {
    if (!node) return 0;
    for (gfx::Node* child : node->getChildren()) {
        if (child->getTag() == tag) out.push_back(child);
    }
    return static_cast<int>(node->getChildrenCount());
}

// --- spotlight masks and gauge dividers ---

CCQ7UILayer* cUtil::CreateMaskLayer(const char* file, const char* multiScene, gfx::Vec2& position,
                                    const gfx::Vec2& scale, float duration, int anchor, bool fromTrack) {
    // `position` goes in and out. With fromTrack it is overwritten with the hole's place in the
    // layout; otherwise it comes in as a design position and leaves as the one converted for the
    // device.
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(file, multiScene);
    if (!layer) return nullptr;
    CCQ7Sprite* hole = layer->getControlAsCCQ7Sprite("<scene>hole");
    CCQ7PunchedNode* punched = hole ? CCQ7PunchedNode::nodeWithSceneName(file, "black_box") : nullptr;
    if (!hole || !punched) return nullptr;  // the autoreleased layer goes with the frame

    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Size holeSize = hole->getContentSize();
    const gfx::Size holeScaled(holeSize.width * scale.x, holeSize.height * scale.y);
    gfx::Rect holeRect;
    if (fromTrack) {
        position = hole->getPosition();
        const float shift = std::fabs(cLayout::virtualSize.leftOffset) + std::fabs(cLayout::virtualSize.rightOffset);
        holeRect = gfx::Rect(position.x - holeScaled.width / 2.0f + shift, position.y - holeScaled.height / 2.0f,
                             holeScaled.width, holeScaled.height);
        punched->setContentSize(director->getLogicalWindowSize() * 2.0f);
        punched->setPunchedRect(holeRect);
        // The cover moves left by the same amount the rectangle was moved right, so the opening
        // stays over the hole. Offsets of -20 and 20 give a shift of 40 for both.
        punched->setPositionX(punched->getPositionX() - shift);
    } else {
        const gfx::Rect viewport = director->getLogicalViewport();
        layer->setPosition(-viewport.origin.x, -viewport.origin.y);
        layer->setContentSize(director->getLogicalFrameSize());
        const gfx::Vec2 offset = cLayout::calOffsetForDesignToDevice(cLayout::verticalAnchorOf(anchor));
        // The layer was moved back by the viewport origin to cover the whole frame, so the origin
        // is added here to keep the hole where it would have been.
        position = position + offset + gfx::Vec2(std::fabs(viewport.origin.x), std::fabs(viewport.origin.y));
        hole->setPosition(position);
        hole->setNativeScale(scale);
        holeRect = gfx::Rect(position.x - holeScaled.width / 2.0f, position.y - holeScaled.height / 2.0f,
                             holeScaled.width, holeScaled.height);
        punched->setContentSize(director->getLogicalFrameSize() * 2.0f);
        punched->setPunchedRect(holeRect);
    }
    layer->addChild(punched, -1);
    // Comes after the cover is added, so that the cover starts transparent too and fades in with
    // the rest.
    ccq7RecursiveSetOpacity(layer, 0, false, false);
    hole->setScale(2.1f);
    // A duration of 0.4 gives a bounce of 0.4 and a fade of 0.6; zero or less gives a bounce of
    // 0.5 and no fade time.
    const float bounce = duration > 0.0f ? duration : 0.5f;
    const float fade = duration > 0.0f ? 1.5f * duration : 0.0f;
    layer->runAction(CCQ7RecurseFadeTo::create(fade, 255, false));
    hole->runAction(gfx::EaseBounceOut::create(gfx::ScaleTo::create(bounce, 1.0f)));
    // Same time, easing and 2.1 to 1.0 range as the hole sprite; if one changes, the opening and
    // its frame drift apart while they shrink.
    punched->runAction(gfx::EaseBounceOut::create(ccChangeRect::create(bounce, 2.1f, 1.0f, holeRect)));
    return layer;
}

void cUtil::MakeLineByRatio(CCQ7Layer* layer, const char* file, const char* sceneBase, int filled, int count, float dx,
                            float dy) {
    if (!layer || !file || !sceneBase || count <= 1 || count > kMostGaugeSteps) return;
    const gfx::Size& size = layer->getContentSize();
    // A gauge of `count` steps has count - 1 dividers. With 5 steps and 3 filled, dividers 1 and 2
    // use the scene ending in "1", and 3 and 4 the one ending in "0".
    for (int i = 1; i < count; ++i) {
        const std::string scene = std::string(sceneBase) + (i < filled ? "1" : "0");
        CCQ7Sprite* line = CCQ7Sprite::spriteSceneWithFile(file, scene.c_str());
        if (!line) continue;
        gfx::Rect bounds;
        if (line->aniGetBoundingRect(bounds, true) && bounds.size.height > 0.0f) {
            line->setScaleY(size.height / bounds.size.height);
        }
        // On a layer 200 wide with 5 steps the lines stand at 40, 80, 120 and 160, each less dx.
        line->setPosition(size.width / static_cast<float>(count) * static_cast<float>(i) - dx, size.height / 2.0f + dy);
        layer->addChild(line);
    }
}
