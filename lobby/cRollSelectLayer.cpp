// @file The base of the two-page roll selectors.
#include "lobby/cRollSelectLayer.h"

#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"

namespace {

// Keeps two pages in one slot and turns a horizontal drag into a delayed call of goLeft or
// goRight. Those pass a page tag and a direction to updateRoll, which is empty here and meant to
// be overridden. onTouchBegan records the start and sets m_dragging, and onTouchMoved clears it
// once a swipe has counted.
constexpr const char* kRollingSlot = "<layer>rolling";
constexpr const char* kRollKey = "rollSelect";

}  // namespace

void cRollSelectLayer::updateRoll(int, int, bool) {}

bool cRollSelectLayer::setRollLayer(const char* file, const char* hiddenScene, const char* shownScene) {
    gfx::Node* slot = getControl(kRollingSlot);
    if (!slot || !file || !hiddenScene || !shownScene) return false;
    CCQ7AnimationUILayer* shown = CCQ7AnimationUILayer::simpleUI(file, shownScene, false);
    CCQ7AnimationUILayer* hidden = CCQ7AnimationUILayer::simpleUI(file, hiddenScene, false);
    // Both new pages must load before the old ones are removed, so a bad file or scene name leaves
    // the slot as it was.
    if (!shown || !hidden) return false;
    slot->removeChildByTag(eRollSelectLayer_LeftRoll, true);
    slot->removeChildByTag(eRollSelectLayer_RightRoll, true);
    slot->addChild(shown, eRollSelectLayer_LeftRoll, eRollSelectLayer_LeftRoll);
    shown->setVisible(true);
    // Jumping to the end and stopping shows the page in its final pose without playing its
    // entrance.
    shown->aniSetCurrentTime(shown->aniGetLength());
    shown->stopAnimation();
    slot->addChild(hidden, eRollSelectLayer_RightRoll, eRollSelectLayer_RightRoll);
    hidden->setVisible(false);
    hidden->stopAnimation();
    return true;
}

CCQ7AnimationUILayer* cRollSelectLayer::getRollLayer(int tag) const {
    gfx::Node* slot = getControl(kRollingSlot);
    return slot ? dynamic_cast<CCQ7AnimationUILayer*>(slot->getChildByTag(tag)) : nullptr;
}

// A roll to the left moves the page with tag 99, a roll to the right the one with tag 100.
void cRollSelectLayer::goLeft() { updateRoll(eRollSelectLayer_RightRoll, eRollSelectLayer_LeftBtn, false); }

void cRollSelectLayer::goRight() { updateRoll(eRollSelectLayer_LeftRoll, eRollSelectLayer_RightBtn, false); }

void cRollSelectLayer::playEndTargetFunction(gfx::Node* node) {
    if (node) node->setVisible(true);
}

bool cRollSelectLayer::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (!m_rollEnabled || !touch) return m_rollEnabled;
    gfx::Node* slot = getControl(kRollingSlot);
    if (slot) {
        const gfx::Size& size = slot->getContentSize();
        // The hit test uses the slot's coordinates, but the start point is kept in this layer's,
        // the space onTouchMoved measures in. A touch outside the slot is still claimed but starts
        // no drag.
        if (gfx::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(slot->convertToNodeSpace(touch->getLocation()))) {
            m_dragging = true;
            const gfx::Vec2 start = convertToNodeSpace(touch->getLocation());
            m_touchStartX = start.x;
            m_touchStartY = start.y;
        }
    }
    // A touch on a page's scroll child lets that child's buttons work and passes on.
    if (gfx::Node* child = cUtil::getTouchScrollChild(slot, touch)) {
        ccq7RecursiveSetCCQ7MenuTouchIgnore(child, false);
        setSwallowsTouches(false);
    } else {
        setSwallowsTouches(true);
    }
    return m_rollEnabled;
}

void cRollSelectLayer::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    if (!m_dragging || !touch) return;
    const float dx = convertToNodeSpace(touch->getLocation()).x - m_touchStartX;
    // From a start of 100, x = 132 is exactly 32 and does nothing, while x = 133 rolls left.
    if (dx > kSwipeDistance) {
        scheduleOnce([this](float) { goLeft(); }, kRollDelay, kRollKey);
    } else if (dx < -kSwipeDistance) {
        scheduleOnce([this](float) { goRight(); }, kRollDelay, kRollKey);
    } else {
        return;
    }
    // One roll per swipe.
    m_dragging = false;
    setTouchCancelled(touch, event);
}

// Lifting the finger does not take back a roll that is already scheduled.
void cRollSelectLayer::onTouchEnded(gfx::Touch*, gfx::Event*) { m_dragging = false; }
