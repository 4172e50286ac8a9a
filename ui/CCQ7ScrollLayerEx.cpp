// @file The nesting scroll layer.
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/create_func.h"

#include <algorithm>
#include <new>
#include <string>

#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLView.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7ScrollBar.h"

// Extends the base scroll layer with nested-touch handling, range-relative offsets, item
// rectangles for visibility, a flow layout and a delayed drag-start callback. A touch enters
// through onTouchBegan, which may decline it; the later handlers compare m_scrollState before and
// after the base handler to notice the start of a drag. Items appended with addItemEX are placed
// by m_rowCursor and m_rowHeight, which carry over from one call to the next, so the order of the
// calls is the order on screen. Layout flags and minimum cell size must therefore be set before
// the first item is added.
CCQ7ScrollLayerEx* CCQ7ScrollLayerEx::createScrollLayer(int type, const gfx::Rect& clip,
                                                        CCQ7ScrollLayerDelegate* delegate, int gap) {
    return init_autorelease(new (std::nothrow) CCQ7ScrollLayerEx(), [&](CCQ7ScrollLayerEx* layer) {
        return layer->initScrollLayer(type, clip, delegate, gap);
    });
}

CCQ7ScrollLayerEx* CCQ7ScrollLayerEx::createFromMetaInfo(const char* meta, gfx::Rect* rect,
                                                         CCQ7UILayer::ControlProperty* /*record*/) {
    if (!rect) return nullptr;
    // With a world height of 800 the excess is 80, so "c" adds 40 and "r" adds 80. A world lower
    // than 720 gives a negative excess, which shrinks the rectangle instead.
    const float extra = gfx::Director::getInstance()->getWorldSize().height - 720.0f;
    bool flow = false;
    bool horizontal = false;
    if (meta && *meta) {
        // Growth adds up over the items: "c,r" with an excess of 80 grows the rectangle by 120.
        // The caller's own rectangle is changed, so it sees the final clip after the call.
        for (const std::string& item : STRINGUTIL::Split(meta, ',')) {
            if (item.empty()) continue;
            float grow = 0.0f;
            switch (item[0]) {
                case 'c': grow = extra / 2.0f; break;
                case 'r': grow = extra; break;
                case 'f': flow = true; break;
                case 'h': horizontal = true; break;
                default: break;
            }
            // Origin and height change by the same amount, so the top edge stays put: y 100,
            // height 400 and grow 40 give y 60, height 440, top still 500.
            rect->origin.y -= grow;
            rect->size.height += grow;
        }
    }
    CCQ7ScrollLayerEx* layer = createScrollLayer(horizontal ? 1 : 0, *rect, nullptr, 0);
    // The flag is added to the flags already set. Horizontal lists are left out because addItemEX
    // reads the flow bit only in its vertical branches.
    if (layer && flow && !horizontal) layer->setLayoutFlags(layer->getLayoutFlags() | kLayoutFlow);
    return layer;
}

void CCQ7ScrollLayerEx::setIsTouchEnabled(bool enabled) { switchTouchListener(enabled, true); }

bool CCQ7ScrollLayerEx::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    settleItems();
    // This search comes before the scroll switch and the base handler. Returning false leaves the
    // touch unclaimed, so the nested layer's own listener can take it; when no nested layer wants
    // it, the normal handling below goes on.
    if (m_isFindTouchChildScrollLayer && m_container) {
        if (!touch || !m_touchEnable || !ccq7GetIsVisibleFromAncestor(this)) return false;
        if (getClippingRect().containsPoint(touchPoint(touch)) &&
            recursiveFindChildScrollLayer(m_container->getChildren(), touch, 0)) {
            return false;
        }
    }
    if (m_disableScroll) return false;
    return CCQ7ScrollLayer::onTouchBegan(touch, event);
}

void CCQ7ScrollLayerEx::afterTouchStep(int before) {
    // State 1 is dragging. A layer that was dragging before the step is skipped, so one drag
    // queues the callback once and not on each further move.
    if (before == 1 || m_scrollState != 1 || !m_dragStartCallback) return;
    // The queued action works on a copy, so setting another callback during the delay does not
    // change the one about to run.
    const std::function<void()> callback = m_dragStartCallback;
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.01f), gfx::CallFunc::create(callback), nullptr));
}

void CCQ7ScrollLayerEx::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    // The state has to be read before the base handler runs, because that handler may change it.
    const int before = m_scrollState;
    CCQ7ScrollLayer::onTouchMoved(touch, event);
    afterTouchStep(before);
}

void CCQ7ScrollLayerEx::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    const int before = m_scrollState;
    CCQ7ScrollLayer::onTouchEnded(touch, event);
    afterTouchStep(before);
}

void CCQ7ScrollLayerEx::onTouchCancelled(gfx::Touch* touch, gfx::Event* event) {
    const int before = m_scrollState;
    CCQ7ScrollLayer::onTouchCancelled(touch, event);
    afterTouchStep(before);
}

void CCQ7ScrollLayerEx::unlockUpdateItem() {
    CCQ7ScrollLayer::unlockUpdateItem();
    ccq7RecursiveSwallowsTouches(m_container, false);
}

// The inverse of setScrollMovePosition: with the range start at y -300 and the content at y -250
// the result is y 50.
gfx::Vec2 CCQ7ScrollLayerEx::getScrollMovePosition() const {
    gfx::Vec2 start;
    calcScrollRangePos(&start, nullptr);
    return containerPos() - start;
}

void CCQ7ScrollLayerEx::setScrollMovePosition(const gfx::Vec2& offset) {
    if (!m_container) return;
    // A scroll action still running would overwrite the new position on its next step. The offset
    // is not limited to the scroll range here.
    m_container->stopAllActions();
    gfx::Vec2 start;
    calcScrollRangePos(&start, nullptr);
    m_container->setPosition(start + offset);
    updateItemVisible();
}

gfx::Node* CCQ7ScrollLayerEx::FindItemByTag(int tag) const {
    settleItems();
    return m_container ? m_container->getChildByTag(tag) : nullptr;
}

void CCQ7ScrollLayerEx::setExtendScrollOption(int option) {
    const bool known = option == usingScrollFullWidth || option == usingCustomItemRect;
    m_extendScrollOption = known ? option : noneExtendScrollOption;
    updateItemVisible();
}

void CCQ7ScrollLayerEx::setCustomItemRect(const gfx::Rect& rect) {
    m_customItemRect = rect;
    updateItemVisible();
}

gfx::Rect CCQ7ScrollLayerEx::itemContentWorldRect(gfx::Node* item) {
    if (!item || m_extendScrollOption == noneExtendScrollOption) return CCQ7ScrollLayer::itemContentWorldRect(item);
    if (m_extendScrollOption == usingCustomItemRect) {
        if (!getContainer()) return gfx::Rect::ZERO;
        const gfx::Rect& r = m_customItemRect;
        // Converting two opposite corners carries the item's scale into the result: a custom width
        // of 100 on an item shown at half size becomes 50 in world units.
        return ccq7RectWithTwoPoint(item->convertToWorldSpace(r.origin),
                                    item->convertToWorldSpace(gfx::Vec2(r.getMaxX(), r.getMaxY())));
    }
    gfx::Rect rect = CCQ7ScrollLayer::itemContentWorldRect(item);
    const gfx::Rect view = getClippingRectInWorld();
    // Just the axis across the scrolling is widened to the clip. Along the scroll axis the item
    // keeps its own extent, which still decides when it moves out of view.
    if (getScrollType() == kScrollLayerHorizontal) {
        rect.origin.y = view.origin.y;
        rect.size.height = view.size.height;
    } else {
        rect.origin.x = view.origin.x;
        rect.size.width = view.size.width;
    }
    return rect;
}

void CCQ7ScrollLayerEx::resizeScroll(const gfx::Rect& rect) {
    gfx::Rect clip = getClippingRect();
    clip.size = rect.size;
    setClippingRect(clip);
    if (m_scrollBar) m_scrollBar->setScrollRect(clip);
}

int CCQ7ScrollLayerEx::addItemWithTagEX(gfx::Node* item, int tag) {
    if (!item) return -1;
    item->setTag(tag);
    return CCQ7ScrollLayer::addItem(item);
}

int CCQ7ScrollLayerEx::addItemEX(gfx::Node* item) {
    if (!m_container || !item) return -1;
    // Taken before the item is added, the count is the new item's index and also its z order, so
    // later items draw over earlier ones.
    const int index = getItemCount();
    m_container->addChild(item, index);
    if (m_container->getChildrenCount() == 0) return -1;
    gfx::Size size = itemContentSize(item);
    // The minimum affects the space reserved in the layout; the item's own content size is left
    // alone.
    if (m_layoutFlags & kLayoutMinCellSize) {
        size.width = std::max(size.width, m_minCellSize.width);
        size.height = std::max(size.height, m_minCellSize.height);
    }
    const float w = size.width;
    const float h = size.height;
    gfx::Size content = containerSize();
    // Keeps the list's bottom at y 0. The new item is placed below 0 first, then the items are
    // lifted and the container lowered by the same amount, so older items stay where they were on
    // screen. Adding height 50 moves an old item from 0 to 50 and the new one from -50 to 0.
    const auto growUpward = [this, &content](float by) {
        content.height += by;
        moveAllItems(gfx::Vec2(0.0f, by));
        m_container->setPositionY(m_container->getPositionY() - by);
    };
    if (m_scrollType == kScrollLayerHorizontal) {
        item->setPosition(content.width, 0.0f);
        content.width += w;
    } else if (m_scrollType == kScrollLayerVertical && !(m_layoutFlags & kLayoutFlow)) {
        item->setPosition(m_rowCursor, -h);
        growUpward(h);
    } else if (m_scrollType == kScrollLayerVertical) {
        const float rowLimit = std::max(getClippingRect().size.width, content.width);
        // With a limit of 300 and items 120 wide the cursor goes 120, 240, and the third item (240
        // + 120 = 360) opens a new row. Index 0 forces a new row so that a cursor left from an
        // emptied list is not used. The cursor test keeps an overwide item from breaking a row
        // that has no width yet.
        const bool newRow = index == 0 || (m_rowCursor > 0.0f && m_rowCursor + w > rowLimit);
        if (newRow) {
            // The new row goes below the others: its top at the old bottom (y = 0).
            item->setPosition(0.0f, -h);
            growUpward(h);
            m_rowCursor = w;
            m_rowHeight = h;
        } else {
            // Row height 80 and item height 100: the item is placed at -20 and lifted to 0, while
            // the earlier items rise by 20, so the tops meet at 100. A lower item of 50 in a row
            // of 80 goes to y 30 instead.
            if (h > m_rowHeight) {
                // A higher item raises the row: everything goes up by the difference.
                item->setPosition(m_rowCursor, -(h - m_rowHeight));
                growUpward(h - m_rowHeight);
                m_rowHeight = h;
            } else {
                item->setPosition(m_rowCursor, m_rowHeight - h);
            }
            m_rowCursor += w;
        }
    }
    setContainerSize(content);
    return index;
}

bool CCQ7ScrollLayerEx::recursiveFindChildScrollLayer(const std::vector<gfx::Node*>& nodes, gfx::Touch* touch,
                                                      int depth) {
    if (depth >= 999 || !touch) return false;
    for (gfx::Node* node : nodes) {
        // Children are searched before the node itself is tested, so a scroll-locked layer is
        // passed over but layers inside it can still take the touch.
        if (node->getChildrenCount() > 0 && recursiveFindChildScrollLayer(node->getChildren(), touch, depth + 1)) {
            return true;
        }
        CCQ7ScrollLayer* nested = dynamic_cast<CCQ7ScrollLayer*>(node);
        if (nested && !nested->getIsScrollLock() && findTouchableNode(nested, touch)) return true;
    }
    return false;
}

void CCQ7ScrollLayerEx::adjustScissorRectByViewPort(gfx::Rect& rect) const {
    gfx::GLView* view = gfx::Director::getInstance()->getOpenGLView();
    if (!view) return;
    gfx::GLint viewport[4] = {0, 0, 0, 0};
    gfx::gl::glGetIntegerv(gfx::gl::GL_VIEWPORT, viewport);
    const gfx::Size& frame = view->getFrameSize();
    if (frame.width <= 0.0f || frame.height <= 0.0f) return;
    // A viewport 960 wide on a frame 1920 wide gives 0.5, so x 100 becomes 50. The zero test above
    // protects this division.
    const float sx = static_cast<float>(viewport[2]) / frame.width;
    const float sy = static_cast<float>(viewport[3]) / frame.height;
    rect = gfx::Rect(rect.origin.x * sx, rect.origin.y * sy, rect.size.width * sx, rect.size.height * sy);
}
