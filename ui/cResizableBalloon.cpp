// @file The resizable balloon and its placement over a control.
#include "ui/cResizableBalloon.h"
#include "ui/create_func.h"

#include <cmath>
#include <new>

#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Touch.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"

// Builds a popup that grows with its text and works out where its root, frame and tail belong.
// Loading records the authored frame and tail positions; the direction setters then place both
// from those origins plus the growth given by getResizedSize, so repeated calls start from the
// same base. SetPositionByParentControl and arrangeBalloon instead shift the current positions, so
// they belong after the text and directions are set. Closing comes from the countdown or a touch,
// and a tap inside can run a one-time callback.
cResizableBalloon* cResizableBalloon::create() {
    return init_autorelease(new (std::nothrow) cResizableBalloon(), [](cResizableBalloon* balloon) {
        return balloon->CCQ7Layer::init();
    });
}

bool cResizableBalloon::initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim,
                                                 int openActionType) {
    const bool built = CCQ7ResizablePopupEx::initWithMultiSceneOfFile(file, multiScene, dim, openActionType);
    m_insideTouch = nullptr;
    // The origins can be read only after the base load has created the controls; a missing frame
    // or tail leaves its origin unchanged.
    if (CCQ7Sprite* frame = getResizeSprite()) m_bodyOrigin = frame->getPosition();
    if (gfx::Node* tail = getControlAsCCNode(kTailName)) m_tailOrigin = tail->getPosition();
    setIsKeypad_closePopupEnabled(false);
    setIsKeypad_stopEnabled(false);
    return built;
}

void cResizableBalloon::setMaxPopupSizeWithLayer(gfx::Node* layer) {
    if (layer) setMaxPopupSize(layer->getContentSize());
}

void cResizableBalloon::SetAutoCloseTime(float seconds) {
    // Without this stop, an earlier and shorter countdown would still close the balloon before the
    // new time is up.
    stopActionByTag(kAutoCloseActionTag);
    gfx::Sequence* countdown = gfx::Sequence::create(gfx::DelayTime::create(seconds),
                                                     gfx::CallFunc::create([this]() { closePopup(nullptr); }), nullptr);
    if (!countdown) return;
    countdown->setTag(kAutoCloseActionTag);
    runAction(countdown);
}

void cResizableBalloon::setTextAndResize(const Q7String& text, const char* title) {
    resizeWithText(text.c_str(), title);
    // The body origin is taken again from the frame as the resize leaves it, while the tail origin
    // stays the one read at load.
    if (CCQ7Sprite* frame = getResizeSprite()) m_bodyOrigin = frame->getPosition();
    setPositionByDirection(m_resizeDirection);
    setTailPosition(m_tailDirection);
}

void cResizableBalloon::setResizeDiretion(int direction) {
    m_resizeDirection = direction;
    // The tail's place depends on this direction too, but is recomputed only by setTailDirection
    // or setTextAndResize.
    setPositionByDirection(direction);
}

void cResizableBalloon::setTailDirection(int direction) {
    m_tailDirection = direction;
    setTailPosition(direction);
}

gfx::Vec2 cResizableBalloon::getNodePositionForDirection(int direction) const {
    if (direction < 0 || direction > 8) return gfx::Vec2();
    const gfx::Size grown = getResizedSize();
    // The remainder picks the row: direction 5 gives row 2, so a growth of 40 in height moves the
    // node by -20.
    const int row = direction % 3;
    return gfx::Vec2(0.0f, row == 0 ? grown.height / 2.0f : row == 1 ? 0.0f : -grown.height / 2.0f);
}

gfx::Vec2 cResizableBalloon::getBalloonPositionForDirection(int direction) const {
    if (direction < 0 || direction > 8) return m_bodyOrigin;
    const gfx::Size grown = getResizedSize();
    // The quotient picks the column: direction 6 gives column 2, so a growth of 60 in width moves
    // the frame by +30 from its origin.
    const int column = direction / 3;
    const float x = column == 0 ? -grown.width / 2.0f : column == 1 ? 0.0f : grown.width / 2.0f;
    return gfx::Vec2(m_bodyOrigin.x + x, m_bodyOrigin.y);
}

void cResizableBalloon::setPositionByDirection(int direction) {
    setPosition(getNodePositionForDirection(direction));
    if (CCQ7Sprite* frame = getResizeSprite()) frame->setPosition(getBalloonPositionForDirection(direction));
}

void cResizableBalloon::setTailPosition(int side) {
    gfx::Node* tail = getControlAsCCNode(kTailName);
    if (!tail) return;
    // Starting from the authored place keeps repeated calls from adding up, and drops any sideways
    // shift made by SetPositionByParentControl. A side outside 0..3 just restores this place.
    gfx::Vec2 place = m_tailOrigin;
    const gfx::Size grown = getResizedSize();
    switch (side) {
        case 0:
            if (m_resizeDirection == DirectionRightMiddle) place.y += grown.height / 2.0f;
            break;
        case 1:
            if (m_resizeDirection == DirectionLeftMiddle) place.y += grown.height / 2.0f;
            // The full width growth is added for this side whatever the resize direction; a growth
            // of 60 by 40 with DirectionLeftMiddle moves the tail by +60 and +20.
            place.x += grown.width;
            break;
        case 2:
            if (m_resizeDirection == DirectionMiddleBottom) place.x += grown.width / 2.0f;
            break;
        case 3:
            if (m_resizeDirection == DirectionMiddleTop) place.x += grown.width / 2.0f;
            break;
        default:
            break;
    }
    tail->setPosition(place);
}

void cResizableBalloon::arrangeBalloon() {
    CCQ7Sprite* frame = getResizeSprite();
    if (!frame) return;
    // The balloon and its root each carry part of the position, so both are summed before
    // comparing with the window edges.
    const float x = getPositionX() + (m_uiNode ? m_uiNode->getPositionX() : 0.0f);
    const gfx::Rect body = getUIRect();
    const gfx::Rect f = frame->getBoundingBox();
    const float window = gfx::Director::getInstance()->getLogicalWindowSize().width;
    const int column = m_resizeDirection / 3;
    bool hasLeft = true;
    bool hasRight = true;
    float left = 0.0f;
    float right = 0.0f;
    // The outer columns test one edge only; the middle column tests both, and the right edge wins
    // if both overflow.
    if (column == 0) {
        left = x - body.size.width + f.size.width / 2.0f - f.origin.x;
        hasRight = false;
    } else if (column == 1) {
        right = x + body.size.width / 2.0f + f.origin.x;
        left = x - body.size.width / 2.0f - f.origin.x;
    } else {
        right = x + body.size.width - f.size.width / 2.0f + f.origin.x;
        hasLeft = false;
    }
    if (hasRight && right > window) {
        // Only the overhang is removed: in a 480 wide window a right edge at 500 moves the frame
        // 20 to the left. The tail is not moved here.
        frame->setPositionX(frame->getPositionX() - (right - window));
    } else if (hasLeft && left < 0.0f) {
        frame->setPositionX(frame->getPositionX() - left);
    }
}

void cResizableBalloon::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    // Decided before the base handler runs, because that handler may start closing the popup and
    // so change the state tested here.
    const bool runCallback = m_bCloseOnInsideTap && !getIsClosingPopup() && touch &&
                             isInsideUIRect(touch->getLocation()) && m_insideTouch;
    // Holds a reference so that the members used below outlive a close triggered inside the base
    // handler.
    gfx::RefPtr<cResizableBalloon> keep(this);
    CCQ7ResizablePopupEx::onTouchEnded(touch, event);
    if (!runCallback) return;
    std::function<void()> callback;
    // Emptying the member before the call stops a second run and lets the callback install a new
    // one that is not overwritten.
    callback.swap(m_insideTouch);  // once
    callback();
}

gfx::Size cResizableBalloon::getResizedSize() const {
    if (!m_uiNode) return gfx::Size();
    const gfx::Size& content = m_uiNode->getContentSize();
    // A root of 260 by 140 over a minimum of 200 by 100 yields 60 by 40.
    return gfx::Size(content.width - m_minRect.size.width, content.height - m_minRect.size.height);
}

void cResizableBalloon::SetPositionByParentControl(gfx::Node* parent, gfx::Node* control, float gap, int) {
    if (!parent || !control) return;
    const gfx::Vec2 point = control->convertToWorldSpace(gfx::Vec2(0.0f, 0.0f));
    gfx::Size size = control->getContentSize();
    // For these types the bounding box is used, which takes the node's scale into account where
    // the content size does not.
    if (dynamic_cast<CCQ7MenuItemSprite*>(control) || dynamic_cast<CCQ7Layer*>(control)) {
        size = control->getBoundingBox().size;
    }
    const float minW = m_minRect.size.width;
    const float uiW = m_uiRect.size.width;
    float right = 0.0f;
    float left = 0.0f;
    switch (m_resizeDirection) {
        case 0: case 1: case 2: right = minW / 2.0f; left = (minW - uiW) / 2.0f; break;
        // Offsets from the root's x to the edges tested below; a minimum width of 200 gives 100
        // and -100 here.
        case 3: case 4: case 5: right = minW / 2.0f; left = -minW / 2.0f; break;
        case 6: case 7: case 8: right = uiW - minW / 2.0f; left = -minW / 2.0f; break;
        default: break;
    }
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    float x = point.x + size.width / 2.0f;
    CCQ7Sprite* tail = getControlAsCCQ7Sprite(kTailName);
    if (x + left < 0.0f) {
        // The shift is the whole offset, not just the overhang: x = 40 with left = -100 becomes
        // 140, and the tail moves by -100, so it still points at 40.
        x += std::fabs(left);
        if (tail) tail->setPositionX(tail->getPositionX() - std::fabs(left));
    } else if (x + right > window.width) {
        x -= right;
        if (tail) tail->setPositionX(tail->getPositionX() + right);
    }
    // Stacks control top, gap and growth: 100 + 50 + 10 + 40 gives 200 when both rectangles share
    // the same origin y.
    float y = point.y + size.height + gap + getResizedSize().height + (m_uiRect.origin.y - m_minRect.origin.y);
    const float top = y + m_uiRect.size.height / 2.0f;
    // With y = 200 and a height of 140 the top is 270, so a window 250 high lowers the balloon by
    // 20.
    if (top > window.height) y -= top - window.height;
    if (m_uiNode) m_uiNode->setPosition(gfx::Vec2(x, y));
    if (getParent() != parent) {
        // Leaving the old parent drops its reference, so this one keeps the balloon alive until
        // the new parent holds it. Removing without cleanup keeps a running auto-close countdown.
        gfx::RefPtr<cResizableBalloon> keep(this);
        if (getParent()) removeFromParentAndCleanup(false);
        parent->addChild(this);
    }
}
