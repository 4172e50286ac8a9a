// @file The scroll layer.
#include "ui/CCQ7ScrollLayer.h"
#include "ui/create_func.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/Director.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/EventListener.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"
#include "text/cUtil.h"
#include "ui/CCQ7Menu.h"
#include "ui/CCQ7ScrollBar.h"
#include "ui/CCQ7UILayer.h"
#include "ui/TimevalClock.h"

// --- the animated scroll ---

CCQ7ScrollLayer::CCScrollMoveTo* CCQ7ScrollLayer::CCScrollMoveTo::create(float duration, const gfx::Vec2& position) {
    return init_autorelease(new (std::nothrow) CCScrollMoveTo(), [&](CCScrollMoveTo* action) {
        return action->initWithDuration(duration, position);
    });
}

bool CCQ7ScrollLayer::CCScrollMoveTo::initWithDuration(float duration, const gfx::Vec2& position) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    // The start point is left open here; startWithTarget reads it when the action begins to run.
    m_endPosition = position;
    return true;
}

// The action runs on the scroll layer but moves the layer's container. Start and distance are
// taken now, so the move begins wherever the list stands at this moment. A target that is no
// scroll layer leaves m_layer null, and update then does nothing.
void CCQ7ScrollLayer::CCScrollMoveTo::startWithTarget(gfx::Node* target) {
    gfx::ActionInterval::startWithTarget(target);
    m_layer = dynamic_cast<CCQ7ScrollLayer*>(target);
    if (m_layer && m_layer->getContainer()) {
        m_startPosition = m_layer->getContainer()->getPosition();
        m_delta = m_endPosition - m_startPosition;
    }
}

void CCQ7ScrollLayer::CCScrollMoveTo::update(float t) {
    if (!m_layer || !m_layer->getContainer()) return;
    m_layer->getContainer()->setPosition(m_startPosition + m_delta * t);
    // The container's position changes with each step, so the items entering or leaving the clip
    // must be worked out again each time.
    m_layer->updateItemVisible();
}

// Copies duration, end position and tag; start and distance are filled in when the copy starts.
// The tag matters because playScrolling stops a running scroll by it.
CCQ7ScrollLayer::CCScrollMoveTo* CCQ7ScrollLayer::CCScrollMoveTo::clone() const {
    CCScrollMoveTo* copy = create(getDuration(), m_endPosition);
    if (copy) copy->setTag(getTag());
    return copy;
}

// --- creation ---

CCQ7ScrollLayer* CCQ7ScrollLayer::createScrollLayer(int type, const gfx::Rect& clip, CCQ7ScrollLayerDelegate* delegate,
                                                    int gap) {
    return init_autorelease(new (std::nothrow) CCQ7ScrollLayer(), [&](CCQ7ScrollLayer* layer) {
        return layer->initScrollLayer(type, clip, delegate, gap);
    });
}

CCQ7ScrollLayer::~CCQ7ScrollLayer() = default;

bool CCQ7ScrollLayer::initScrollLayer(int type, const gfx::Rect& clip, CCQ7ScrollLayerDelegate* delegate, int gap) {
    // A second call is refused, as it would build another container and bar on top of the first.
    if (m_container || m_scrollBar) return false;
    if (!CCQ7ClippingLayer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setIsTouchEnabled(true);
    // Type and clip must be set before setContainer, which works out the scroll lock and the start
    // position from both.
    setScrollType(type);
    initClippingRect(clip);
    m_gapOffSet = gap;
    m_delegate = delegate;
    setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    setContentSize(clip.size);
    CCQ7Layer* container = CCQ7Layer::create();
    if (!container) return false;
    // The content size is kept by hand: it starts at nothing and grows or shrinks with each item
    // added or removed.
    container->setContentSize(gfx::Size(0.0f, 0.0f));
    setContainer(container);
    updateItemVisible();
    // Made after the container, because the bar takes the container's current position as its
    // starting point for noticing moves.
    CCQ7ScrollBar* bar = CCQ7ScrollBar::createScrollBar(this, m_container, type);
    if (!bar) return false;
    // Replaces the rectangle the bar made from the owner's size at (0, 0); the clip may begin
    // elsewhere.
    bar->setScrollRect(clip);
    bar->setThick(5.0f);
    bar->setThumbColor(gfx::Color4B(255, 255, 255, 100));
    m_scrollBar = bar;
    addChild(bar);
    return true;
}

// Stores the type and passes it to the bar. Items already in the list keep the positions laid out
// for the former type.
void CCQ7ScrollLayer::setScrollType(int type) {
    m_scrollType = type;
    if (m_scrollBar) m_scrollBar->setScrollBarType(type);
}

void CCQ7ScrollLayer::setContainer(gfx::Node* container) {
    // The former container leaves with its items and their actions. A null argument then leaves
    // the layer without a container, a state the other methods test for.
    if (m_container) m_container->removeFromParentAndCleanup(true);
    m_container = container;
    if (!container) return;
    // setScrollPos below sets the position along the scroll axis. The range start copies the other
    // axis from the container itself, so that coordinate comes from this line.
    container->setPosition(getClippingRect().origin);
    addChild(container);
    if (m_scrollBar) m_scrollBar->setContent(container);
    updateScrollLock();
    setScrollPos(0.0f);
}

// --- helpers ---

gfx::Size CCQ7ScrollLayer::containerSize() const {
    return m_container ? m_container->getContentSize() : gfx::Size();
}

gfx::Vec2 CCQ7ScrollLayer::containerPos() const { return m_container ? m_container->getPosition() : gfx::Vec2(); }

void CCQ7ScrollLayer::setContainerSize(const gfx::Size& size) {
    if (m_container) m_container->setContentSize(size);
}

// Answers a copy of the child list, so callers can reorder or remove children while they loop over
// it.
std::vector<gfx::Node*> CCQ7ScrollLayer::items() const {
    return m_container ? m_container->getChildren() : std::vector<gfx::Node*>();
}

void CCQ7ScrollLayer::moveAllItems(const gfx::Vec2& delta) {
    if (!m_container) return;
    // Goes first so that the positions read below already hold the shifts owed by earlier appends.
    applyPendingShifts();
    for (gfx::Node* item : m_container->getChildren()) item->setPosition(item->getPosition() + delta);
}

// Notes that the items present now must move up by `by`, without touching them. Appending many
// items then costs one pass over the list when it settles, instead of one pass for each append.
void CCQ7ScrollLayer::deferShiftUp(float by) {
    if (!m_container || by == 0.0f) return;
    const int count = getItemCount();
    if (!m_pendingShifts.empty() && m_pendingShifts.back().count == count) {
        m_pendingShifts.back().by += by;  // the same items: one shift
        return;
    }
    // Counts rise along the list, since appends add items, and inserting or removing settles
    // first. The backward walk in applyPendingShifts depends on that order.
    m_pendingShifts.push_back(PendingShift{count, by});
}

// Const, like its callers that merely read the list, so the pending shifts have to be changeable
// from const methods. Without a container they are simply dropped.
void CCQ7ScrollLayer::applyPendingShifts() const {
    if (m_pendingShifts.empty()) return;
    if (m_container) {
        // Item i moves by the sum of the shifts asked for while it was there: walking from the last item
        // back, the shifts that apply form a growing tail of the list.
        const std::vector<gfx::Node*>& children = m_container->getChildren();
        std::size_t next = m_pendingShifts.size();
        float running = 0.0f;
        for (std::size_t i = children.size(); i-- > 0;) {
            // Appending heights 30, 20 and 10 leaves the shifts (1, 30), (2, 20), (3, 10). Item 2
            // gets 10, item 1 gets 10 + 20 = 30 and item 0 gets 60. From their first positions
            // -10, -20 and -30 they end at 0, 10 and 30, stacked without gaps.
            while (next > 0 && static_cast<std::size_t>(m_pendingShifts[next - 1].count) > i)
                running += m_pendingShifts[--next].by;
            if (running != 0.0f) children[i]->setPositionY(children[i]->getPositionY() + running);
        }
    }
    m_pendingShifts.clear();
}

void CCQ7ScrollLayer::settleItems() const {
    // The m_settling flag stops the loop settleItems, updateItem, updateItemVisible, settleItems.
    // With neither shifts nor an update owed, the call costs next to nothing, so readers can make
    // it freely.
    if (m_settling || (m_pendingShifts.empty() && !m_settleUpdate)) return;
    CCQ7ScrollLayer* self = const_cast<CCQ7ScrollLayer*>(this);
    self->m_settling = true;
    applyPendingShifts();
    if (m_settleUpdate) {
        // Cleared before the call, so the update is not still marked as owed while it runs.
        m_settleUpdate = false;
        self->updateItem(true);
    }
    self->m_settling = false;
}

void CCQ7ScrollLayer::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    // Last chance before drawing: items appended since the last frame get their final positions
    // and share a single update.
    settleItems();
    CCQ7ClippingLayer::visit(renderer, parentTransform, parentFlags);
}

// Gives the touch in the layer's own space, the one the clipping rectangle is compared in.
gfx::Vec2 CCQ7ScrollLayer::touchPoint(gfx::Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

// Runs an eased move on the container itself, then calls `then` if there is one. Both belong to
// one action of the container, so stopping its actions drops the callback together with the move.
void CCQ7ScrollLayer::runContainerMove(float duration, const gfx::Vec2& target, const std::function<void()>& then) {
    if (!m_container) return;
    gfx::ActionInterval* move = gfx::EaseSineOut::create(gfx::MoveTo::create(duration, target));
    if (!move) return;
    if (then) {
        m_container->runAction(gfx::Sequence::create(move, gfx::CallFunc::create(then), nullptr));
    } else {
        m_container->runAction(move);
    }
}

// --- items ---

int CCQ7ScrollLayer::getItemCount() const { return m_container ? static_cast<int>(m_container->getChildrenCount()) : 0; }

gfx::Node* CCQ7ScrollLayer::getItemByIndex(int index) const {
    // Settles first, so that a caller reading the item's position or visibility gets the final
    // values.
    settleItems();
    if (!m_container || index < 0 || index >= getItemCount()) return nullptr;
    return m_container->getChildren()[static_cast<std::size_t>(index)];
}

gfx::Node* CCQ7ScrollLayer::getItemByTag(int tag) const {
    settleItems();
    return m_container ? m_container->getChildByTag(tag) : nullptr;
}

// Does not settle, as pending shifts change positions and not the order. Answers -1 for a null
// item or one that is not in the list.
int CCQ7ScrollLayer::getIndexOfItem(gfx::Node* item) const {
    if (!m_container || !item) return -1;
    const std::vector<gfx::Node*>& children = m_container->getChildren();
    const auto it = std::find(children.begin(), children.end(), item);
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

// Goes by the visible flags that updateItemVisible set, not by fresh geometry. Answers -1 when no
// item is shown.
int CCQ7ScrollLayer::getIndexOfFirstVisibleItem() const {
    settleItems();
    const std::vector<gfx::Node*> list = items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->isVisible()) return static_cast<int>(i);
    }
    return -1;
}

gfx::Size CCQ7ScrollLayer::itemContentSize(gfx::Node* item) { return cUtil::itemContentSize(item); }

gfx::Rect CCQ7ScrollLayer::itemContentWorldRect(gfx::Node* item) {
    if (!item) return gfx::Rect::ZERO;
    // Applies the shifts but does not settle fully, since that could start a whole list update
    // from inside a measurement.
    applyPendingShifts();
    gfx::Rect box;
    const gfx::Node* space = nullptr;
    // A UI layer is measured by its inner node, whose box is in the layer's space. Other items use
    // their own box, which is in the container's space, so `space` has to change along with the
    // box.
    if (CCQ7UILayer* layer = dynamic_cast<CCQ7UILayer*>(item)) {
        if (!layer->getUINode()) return gfx::Rect::ZERO;
        box = layer->getUINode()->getBoundingBox();
        space = layer;
    } else {
        box = item->getBoundingBox();
        space = m_container;
    }
    if (!space) return gfx::Rect::ZERO;
    const gfx::Vec2 low = space->convertToWorldSpace(box.origin);
    const gfx::Vec2 high =
        space->convertToWorldSpace(gfx::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height));
    return ccq7RectWithTwoPoint(low, high);
}

// Appends at the end and answers the new index, or -1 without a container or item. The content
// size and container position change at once, while the vertical shift of the items and the list
// update wait until the list settles.
int CCQ7ScrollLayer::addItem(gfx::Node* item) {
    if (!m_container || !item) return -1;
    const int index = getItemCount();
    m_container->addChild(item, index);
    const gfx::Size size = itemContentSize(item);
    gfx::Size content = containerSize();
    if (m_scrollType == kScrollLayerHorizontal) {
        // The new item begins where the content ended: with a content 200 wide it goes to x = 200,
        // and a width of 50 makes the content 250.
        item->setPosition(content.width, item->getPositionY());
        content.width += size.width;
    } else if (m_scrollType == kScrollLayerVertical) {
        const float h = size.height;
        // Vertical lists grow downwards from the container's origin. With the container at y = 50
        // and a new height of 30, the item is put at -30 and later lifted to 0. The older items
        // rise by 30 while the container drops to 20, so they stay where they were on screen.
        item->setPosition(item->getPositionX(), -h);
        content.height += h;
        deferShiftUp(h);  // every item, the new one too
        m_container->setPositionY(m_container->getPositionY() - h);
    }
    setContainerSize(content);
    ccq7RecursiveChangeTouchPriority(item, getTouchPriority());
    m_settleUpdate = true;  // updateItem(true) when the list settles
    return index;
}

int CCQ7ScrollLayer::addItemWithTag(gfx::Node* item, int tag) {
    if (!item) return -1;
    item->setTag(tag);
    return addItem(item);
}

bool CCQ7ScrollLayer::insertItem(int index, gfx::Node* item) {
    if (!m_container || !item || index < 0) return false;
    // The slot positions read below must be final, and the shift counts would no longer fit the
    // items once the indices change.
    settleItems();
    const int count = getItemCount();
    // An empty list accepts index 0 alone.
    if (count == 0) return index == 0 && addItem(item) >= 0;
    if (index > count) return false;
    if (index == count) return addItem(item) >= 0;

    gfx::Node* slot = getItemByIndex(index);
    const gfx::Size size = itemContentSize(item);
    const gfx::Size slotSize = itemContentSize(slot);
    if (m_scrollType == kScrollLayerHorizontal) {
        item->setPosition(slot->getPositionX(), item->getPositionY());
    } else if (m_scrollType == kScrollLayerVertical) {
        // Lines up the top edges: a slot at y = 40 with height 20 ends at 60, so a new item 30
        // high goes to y = 30.
        item->setPosition(item->getPositionX(), slot->getPositionY() + slotSize.height - size.height);
    }
    // A copy, because the loop reorders the children it walks over.
    const std::vector<gfx::Node*> list = items();
    // Items from the slot onwards take the next order number, which frees `index` for the new
    // item, and move on by its size.
    for (int i = count - 1; i >= index; --i) {
        gfx::Node* moved = list[static_cast<std::size_t>(i)];
        m_container->reorderChild(moved, i + 1);
        if (m_scrollType == kScrollLayerHorizontal) {
            moved->setPositionX(moved->getPositionX() + size.width);
        } else if (m_scrollType == kScrollLayerVertical) {
            moved->setPositionY(moved->getPositionY() - size.height);
        }
    }
    m_container->addChild(item, index);
    // Sorted at once, because index lookups read the child list and need it in item order.
    m_container->sortAllChildren();
    gfx::Size content = containerSize();
    if (m_scrollType == kScrollLayerHorizontal) {
        content.width += size.width;
    } else if (m_scrollType == kScrollLayerVertical) {
        content.height += size.height;
        // Lifts the items, the new one included, and lowers the container by the same amount.
        // Items above the slot keep their place on screen, those below have moved down, and the
        // lowest item stands at its former height in the container again.
        moveAllItems(gfx::Vec2(0.0f, size.height));
        m_container->setPositionY(m_container->getPositionY() - size.height);
    }
    setContainerSize(content);
    updateItem(true);
    return true;
}

bool CCQ7ScrollLayer::insertItemWithTag(int index, gfx::Node* item, int tag) {
    if (!item) return false;
    item->setTag(tag);
    return insertItem(index, item);
}

bool CCQ7ScrollLayer::removeItemByIndex(int index) {
    settleItems();
    const int count = getItemCount();
    if (!m_container || count == 0 || index < 0 || index >= count) return false;
    gfx::Node* item = getItemByIndex(index);
    // Measured before removeChild, after which the item may no longer exist.
    const gfx::Size size = itemContentSize(item);
    gfx::Size content = containerSize();
    if (m_scrollType == kScrollLayerHorizontal) {
        content.width = std::max(0.0f, content.width - size.width);
    } else if (m_scrollType == kScrollLayerVertical) {
        content.height = std::max(0.0f, content.height - size.height);
    }
    setContainerSize(content);
    m_container->removeChild(item, true);
    const std::vector<gfx::Node*> list = items();
    // The followers have moved down one index, so `i` is already their new order number.
    for (std::size_t i = static_cast<std::size_t>(index); i < list.size(); ++i) {
        gfx::Node* moved = list[i];
        m_container->reorderChild(moved, static_cast<int>(i));
        if (m_scrollType == kScrollLayerHorizontal) {
            moved->setPositionX(moved->getPositionX() - size.width);
        } else if (m_scrollType == kScrollLayerVertical) {
            moved->setPositionY(moved->getPositionY() + size.height);
        }
    }
    if (m_scrollType == kScrollLayerVertical) {
        // Heights 20, 30 and 10 stand at y = 40, 10 and 0. Removing the middle one lifts the last
        // to 30; this step then brings the two to 10 and 0. The container rises by 30, so the
        // first item keeps its place on screen and the last moves up to meet it.
        moveAllItems(gfx::Vec2(0.0f, -size.height));
        m_container->setPositionY(m_container->getPositionY() + size.height);
    }
    // Not forced, but it runs unless updates are locked. It also scrolls the list back when the
    // shorter content leaves it out of range.
    updateItem(false);
    return true;
}

bool CCQ7ScrollLayer::removeItem(gfx::Node* item) {
    const int index = getIndexOfItem(item);
    return index >= 0 && removeItemByIndex(index);
}

bool CCQ7ScrollLayer::removeItemByTag(int tag) {
    gfx::Node* item = getItemByTag(tag);
    return item && removeItem(item);
}

void CCQ7ScrollLayer::removeAllItems() {
    if (!m_container) return;
    // Uses up the pending shifts while their items still exist, so none is left to hit items added
    // later.
    settleItems();
    // Must come before setScrollPos, which then computes the start for an empty content. With a
    // clip from 0 to 300 and no gap the container goes to y = 300, and a first item 40 high lowers
    // it to 260, with the item's top at the clip's top.
    setContainerSize(gfx::Size(0.0f, 0.0f));
    m_container->removeAllChildrenWithCleanup(true);
    setScrollPos(0.0f);
    updateScrollLock();
}

void CCQ7ScrollLayer::SortItem(const ItemCompare& compare) {
    if (!m_container || !compare) return;
    settleItems();
    std::vector<gfx::Node*> list = items();
    // The present positions are kept as slots and given out again in the new order. Item sizes are
    // not looked at, so the layout stays without gaps when the items are of equal size.
    std::vector<gfx::Vec2> slots;
    slots.reserve(list.size());
    for (gfx::Node* item : list) slots.push_back(item->getPosition());
    // `compare` must be a strict weak ordering, as std::sort requires. Items that compare equal
    // may change places.
    std::sort(list.begin(), list.end(), compare);
    for (std::size_t i = 0; i < list.size(); ++i) {
        m_container->reorderChild(list[i], static_cast<int>(i) + 1);
        list[i]->setPosition(slots[i]);
    }
    m_container->sortAllChildren();
    updateItem(true);
}

void CCQ7ScrollLayer::lockUpdateItem() { m_updateLocked = true; }

// Runs one update for the changes made while locked, and passes on whether a forced one was asked
// for in between.
void CCQ7ScrollLayer::unlockUpdateItem() {
    m_updateLocked = false;
    updateItem(m_updatePending);
}

// Brings the list back into a consistent state after a change: shifts, scroll lock, item
// visibility, touch, and at last a scroll back into range. While locked it applies the shifts and
// remembers a forced request, and leaves the rest to unlockUpdateItem.
void CCQ7ScrollLayer::updateItem(bool force) {
    applyPendingShifts();
    if (m_settleUpdate) {  // the appends' update is this one
        m_settleUpdate = false;
        force = true;
    }
    if (force) m_updatePending = true;
    if (m_updateLocked) return;
    if (!isRunning()) m_updatePending = false;
    updateScrollLock();
    updateItemVisible();
    m_updatePending = false;
    restoreTouch();
    // A shorter content can leave the container out of range: -0.1 scrolls back to 0 and 1.2 back
    // to 1. For an empty range getScrollPos gives a distance instead of a fraction, and its sign
    // still picks the direction.
    const float position = getScrollPos();
    if (position < 0.0f) {
        playScrolling(0.0f, kBounceDuration);
    } else if (position > 1.0f) {
        playScrolling(1.0f, kBounceDuration);
    }
}

void CCQ7ScrollLayer::updateItemVisible() {
    // During a settle this returns at once; the shifts have been applied by then.
    settleItems();
    if (m_passItemVisible || !m_container) return;
    // World coordinates on both sides, as items and clip belong to different nodes.
    const gfx::Rect view = getClippingRectInWorld();
    for (gfx::Node* item : items()) {
        const gfx::Rect rect = itemContentWorldRect(item);
        setItemVisible(item, rect.intersectsRect(view));
    }
}

void CCQ7ScrollLayer::setItemVisible(gfx::Node* item, bool visible) {
    if (!item) return;
    // The delegate is called for each item on each refresh, even when nothing changes, and before
    // the flag is set. It has to cope with repeated calls and can compare with isVisible to find
    // real changes.
    if (m_delegate) m_delegate->scrollOnChangeVisible(item, visible);
    if (item->isVisible() != visible) item->setVisible(visible);
}

// While passing is on, updateItemVisible skips its test, so the items are shown once here.
// Switching it off changes no item until the next visibility refresh.
void CCQ7ScrollLayer::setPassItemVisible(bool pass) {
    settleItems();
    m_passItemVisible = pass;
    if (!pass) return;
    for (gfx::Node* item : items()) setItemVisible(item, true);
}

// Scheduled while a slide runs; the elapsed time is not needed.
void CCQ7ScrollLayer::updateSlidingVisible(float) { updateItemVisible(); }

// --- ranges and positions ---

void CCQ7ScrollLayer::calcScrollRangePos(gfx::Vec2* start, gfx::Vec2* end) const {
    // Gives the container positions for scroll position 0 and 1. With no gap, a clip from 0 to 300
    // and a content of 1000, a vertical list runs from y = -700 to 0 and a horizontal one from x =
    // 0 to -700.
    const gfx::Rect& clip = getClippingRect();
    const float cx = clip.origin.x, cy = clip.origin.y, cw = clip.size.width, ch = clip.size.height;
    gfx::Vec2 s(cx, cy);
    gfx::Vec2 e(cx, cy);
    if (m_container) {
        const gfx::Vec2 p = containerPos();
        const gfx::Size size = containerSize();
        const float g = static_cast<float>(m_gapOffSet);
        if (m_scrollType == kScrollLayerVertical) {
            s = gfx::Vec2(p.x, cy + ch - size.height - g);
            // For a list shorter than its view the maximum picks ch - height. A height of 100 in
            // 300 without gap gives 200 for start and end alike, an empty range.
            e = gfx::Vec2(cx, cy + std::max(g, ch - size.height));
        } else if (m_scrollType == kScrollLayerHorizontal) {
            s = gfx::Vec2(cx + g, p.y);
            e = gfx::Vec2(cx + std::min(g, cw - size.width - g), cy);
        }
    }
    // Either pointer may be null when the caller needs one end.
    if (start) *start = s;
    if (end) *end = e;
}

// Turns the container's position into a fraction of the range: y = -350 between -700 and 0 is 0.5.
// It is not clamped, so a list dragged past an end answers below 0 or above 1.
float CCQ7ScrollLayer::getScrollPos() const {
    if (!m_container) return 0.0f;
    gfx::Vec2 start;
    gfx::Vec2 end;
    calcScrollRangePos(&start, &end);
    const gfx::Vec2 p = containerPos();
    if (m_scrollType == kScrollLayerVertical) {
        const float span = end.y - start.y;
        // An empty range would divide by zero, so the plain distance from the start is answered, 0
        // at rest.
        return span > 0.0f ? (p.y - start.y) / span : p.y - start.y;
    }
    if (m_scrollType == kScrollLayerHorizontal) {
        const float span = start.x - end.x;
        return span > 0.0f ? (start.x - p.x) / span : start.x - p.x;
    }
    return 0.0f;
}

void CCQ7ScrollLayer::setScrollPos(float position) {
    if (!m_container) return;
    // Running moves of the container would overwrite the new position in the next frame.
    m_container->stopAllActions();
    gfx::Vec2 start;
    gfx::Vec2 end;
    calcScrollRangePos(&start, &end);
    m_container->setPosition(start + (end - start) * position);
    updateItemVisible();
}

void CCQ7ScrollLayer::scrollTo(float position, float duration) {
    // Exactly 0 means a jump; other values animate.
    if (duration == 0.0f) {
        setScrollPos(position);
    } else {
        playScrolling(position, duration);
    }
}

void CCQ7ScrollLayer::playScrolling(float position, float duration) {
    if (!m_container) return;
    // Two kinds of movement can be running: the tagged scroll on the layer and eased moves on the
    // container. Both must stop, or they would pull against the new one. An empty list ends here
    // with its movements stopped.
    stopActionByTag(kScrollActionTag);
    m_container->stopAllActions();
    if (m_container->getChildrenCount() == 0) return;
    gfx::Vec2 start;
    gfx::Vec2 end;
    calcScrollRangePos(&start, &end);
    // This action runs on the layer and refreshes the visible items at each step, which a plain
    // move of the container would not do.
    CCScrollMoveTo* move = CCScrollMoveTo::create(duration, start + (end - start) * position);
    if (!move) return;
    move->setTag(kScrollActionTag);
    runAction(move);
}

// Finds the two container positions at which the item touches the edges of the view: `first` with
// its leading edge at the start edge, `last` with its trailing edge at the end edge. In between,
// an item smaller than the view is fully visible.
void CCQ7ScrollLayer::calcItemVisibleRangePos(gfx::Node* item, gfx::Vec2* first, gfx::Vec2* last) {
    const gfx::Rect& clip = getClippingRect();
    const float cx = clip.origin.x, cy = clip.origin.y, cw = clip.size.width, ch = clip.size.height;
    gfx::Vec2 f(cx, cy);
    gfx::Vec2 l(cx, cy);
    applyPendingShifts();
    if (m_container && item) {
        const gfx::Vec2 ip = item->getPosition();
        const gfx::Size is = itemContentSize(item);
        const gfx::Vec2 p = containerPos();
        const float g = static_cast<float>(m_gapOffSet);
        if (m_scrollType == kScrollLayerVertical) {
            // Clip 0 to 300, no gap, item at y = 400 with height 50: its top meets the view's top
            // at -150, and the next line gives -400 for its bottom on the view's bottom.
            f = gfx::Vec2(p.x, cy + ch - g - (ip.y + is.height));
            l = gfx::Vec2(p.x, cy + g - ip.y);
        } else if (m_scrollType == kScrollLayerHorizontal) {
            f = gfx::Vec2(cx + g - ip.x, p.y);
            l = gfx::Vec2(cx + cw - g - (ip.x + is.width), p.y);
        }
    }
    if (first) *first = f;
    if (last) *last = l;
}

// The same two places as fractions of the scroll range. With the range -700 to 0, the positions
// -150 and -400 become about 0.79 and 0.43, so for an item smaller than the view `first` is the
// larger value.
void CCQ7ScrollLayer::calcItemVisibleRange(gfx::Node* item, float* first, float* last) {
    float f = 0.0f;
    float l = 0.0f;
    if (m_container && item) {
        gfx::Vec2 start;
        gfx::Vec2 end;
        calcScrollRangePos(&start, &end);
        gfx::Vec2 fp;
        gfx::Vec2 lp;
        calcItemVisibleRangePos(item, &fp, &lp);
        const bool vertical = m_scrollType == kScrollLayerVertical;
        const float s = vertical ? start.y : start.x;
        // Negative for a horizontal list, whose container moves left; the numerators are negative
        // too, so the fractions keep their direction.
        const float span = (vertical ? end.y : end.x) - s;
        // An empty range (a list no longer than its view, gap 0) answers 0 for both.
        if (span != 0.0f) {
            f = ((vertical ? fp.y : fp.x) - s) / span;
            l = ((vertical ? lp.y : lp.x) - s) / span;
        }
    }
    if (first) *first = f;
    if (last) *last = l;
}

void CCQ7ScrollLayer::scrollToItem(gfx::Node* item, float align, float duration) {
    if (!item) return;
    float f = 0.0f;
    float l = 0.0f;
    calcItemVisibleRange(item, &f, &l);
    // An align of 0 puts the item at the start edge, 1 at the end edge and 0.5 in the middle. For
    // 0.79 and 0.43 the middle is about 0.61.
    scrollTo(f + align * (l - f), duration);
}

void CCQ7ScrollLayer::scrollToItemByIndex(int index, float align, float duration) {
    if (gfx::Node* item = getItemByIndex(index)) scrollToItem(item, align, duration);
}

void CCQ7ScrollLayer::scrollToItemByTag(int tag, float align, float duration) {
    if (gfx::Node* item = getItemByTag(tag)) scrollToItem(item, align, duration);
}

void CCQ7ScrollLayer::scrollToItemByIndexAndEnsureRange(int index, float duration) {
    gfx::Node* item = getItemByIndex(index);
    if (!item) return;
    float f = 0.0f;
    float l = 0.0f;
    calcItemVisibleRange(item, &f, &l);
    // Clamped so that an item near the end does not pull the list past it. The last item, at y = 0
    // with height 50 in a range of -700 to 0, would ask for 950 / 700, about 1.36, and gets 1.
    scrollTo(std::min(std::max(f, 0.0f), 1.0f), duration);
}

void CCQ7ScrollLayer::ensureVisibleItem(gfx::Node* item, float duration) {
    if (!m_container || !item) return;
    const gfx::Rect& clip = getClippingRect();
    const gfx::Size size = containerSize();
    const bool shorter = (m_scrollType == kScrollLayerVertical && size.height < clip.size.height) ||
                         (m_scrollType == kScrollLayerHorizontal && size.width < clip.size.width);
    // A list shorter than its view has nowhere to scroll, so it goes to its start.
    if (shorter) {
        scrollTo(0.0f, duration);
        return;
    }
    float f = 0.0f;
    float l = 0.0f;
    calcItemVisibleRange(item, &f, &l);
    const float p = getScrollPos();
    // Moves no further than needed. With f = 0.79 and l = 0.43, a position of 0.9 goes back to
    // 0.79, 0.1 goes on to 0.43, and 0.6 stays.
    if (p > f) {
        scrollTo(f, duration);
    } else if (p < l) {
        scrollTo(l, duration);
    }
}

void CCQ7ScrollLayer::ensureVisibleItemByIndex(int index, float duration) {
    // An index out of range gives a null item, which ensureVisibleItem ignores.
    ensureVisibleItem(getItemByIndex(index), duration);
}

void CCQ7ScrollLayer::ensureVisibleItemByTag(int tag, float duration) { ensureVisibleItem(getItemByTag(tag), duration); }

void CCQ7ScrollLayer::fixScrollContainerPos(gfx::Vec2& pos) const {
    const gfx::Rect& clip = getClippingRect();
    const float cx = clip.origin.x, cy = clip.origin.y, cw = clip.size.width, ch = clip.size.height;
    const gfx::Size size = containerSize();
    const float g = static_cast<float>(m_gapOffSet);
    if (m_scrollType == kScrollLayerVertical) {
        // Clip 0 to 300 and content 1000, no gap: y = -720 leaves the content's top at 280, inside
        // the view, so it is set back to -700.
        if (pos.y + size.height <= cy + ch) pos.y = cy + ch - size.height - g;
        // Tests the position the line above may have changed. A locked list of height 100 at y =
        // 150 becomes 200 there and passes this test too, and the lock sends it to the start
        // instead of the bottom.
        if (pos.y >= cy) pos.y = m_isScrollLock ? cy + ch - size.height - g : cy + g;
    } else if (m_scrollType == kScrollLayerHorizontal) {
        if (pos.x + size.width <= cx + cw) pos.x = m_isScrollLock ? cx + g : cx + cw - size.width;
        if (pos.x >= cx) pos.x = cx + g;
    }
}

void CCQ7ScrollLayer::moveScrollContainerPos(float delta) {
    // With a delta of 0, running moves are not stopped either.
    if (!m_container || delta == 0.0f) return;
    m_container->stopAllActions();
    const gfx::Vec2 old = containerPos();
    gfx::Vec2 pos = old;
    if (m_scrollType == kScrollLayerVertical) {
        pos.y += delta;
    } else if (m_scrollType == kScrollLayerHorizontal) {
        pos.x += delta;
    }
    // The wanted position is corrected before it is applied, so this call does not leave the list
    // past an end.
    fixScrollContainerPos(pos);
    if (pos != old) {
        m_container->setPosition(pos);
        updateItemVisible();
    }
}

// The list is locked when its content fits the view, an exact fit included. A locked list does not
// slide and is sent back to its start. It must be worked out again when the content or the clip
// changes.
void CCQ7ScrollLayer::updateScrollLock() {
    const gfx::Size size = containerSize();
    const gfx::Rect& clip = getClippingRect();
    if (m_scrollType == kScrollLayerVertical) {
        m_isScrollLock = size.height <= clip.size.height;
    } else if (m_scrollType == kScrollLayerHorizontal) {
        m_isScrollLock = size.width <= clip.size.width;
    }
}

void CCQ7ScrollLayer::updateClippingRectEx(const gfx::Rect& rect, int mode) {
    // A copy, because the next call replaces the clip and the differences below need the former
    // one.
    const gfx::Rect old = getClippingRect();
    initClippingRect(rect);
    const bool vertical = m_scrollType == kScrollLayerVertical;
    const bool horizontal = m_scrollType == kScrollLayerHorizontal;
    switch (mode) {
        case kScrollPosStart:
            updateScrollLock();
            setScrollPos(0.0f);
            break;
        case kScrollPosKeepTop: {
            float d = 0.0f;
            // Follows the view's top edge: growing from height 300 to 400 at the same origin moves
            // it by 100, and the container goes up by 100 with it. For a horizontal list the left
            // edge takes this part.
            if (vertical) d = (rect.origin.y - old.origin.y) + (rect.size.height - old.size.height);
            if (horizontal) d = rect.origin.x - old.origin.x;
            if (d != 0.0f) {
                // Goes before the move, since fixScrollContainerPos chooses the resting place by
                // the lock.
                updateScrollLock();
                moveScrollContainerPos(d);
            }
            break;
        }
        case kScrollPosKeepBottom: {
            float d = 0.0f;
            // Follows the bottom edge, or the right edge of a horizontal list, so the items at the
            // end of the view keep their place there.
            if (vertical) d = rect.origin.y - old.origin.y;
            if (horizontal) d = (rect.origin.x - old.origin.x) + (rect.size.width - old.size.width);
            if (d != 0.0f) {
                updateScrollLock();
                moveScrollContainerPos(d);
            }
            break;
        }
        case kScrollPosEnd:
            updateScrollLock();
            setScrollPos(1.0f);
            break;
        default: break;
    }
    if (m_scrollBar) m_scrollBar->setScrollRect(rect);
    // A changed clip shows other items even when the container has not moved.
    updateItemVisible();
}

// --- automatic scroll ---

void CCQ7ScrollLayer::autoScroll(float speed, int type) {
    if (!m_container) return;
    // The value is the time in seconds for one full pass, so a larger one scrolls more slowly.
    // Above 0 it also makes the touch handlers pause and resume instead of dragging.
    m_autoScrollSpeed = speed;
    m_autoScrollType = static_cast<unsigned char>(type);
    m_container->stopAllActions();
    const gfx::Rect& clip = getClippingRect();
    const float cx = clip.origin.x, cy = clip.origin.y, cw = clip.size.width, ch = clip.size.height;
    const gfx::Size size = containerSize();
    if (m_autoScrollAdvertisement) {
        // In this mode the content starts just outside the view: below it for type 0, right of it
        // for type 1. Otherwise it starts at the normal beginning of the list.
        if (m_autoScrollType == 0) m_container->setPosition(cx, cy - size.height);
        if (m_autoScrollType == 1) m_container->setPosition(cx + cw, cy);
    } else {
        if (m_autoScrollType == 0) m_container->setPosition(cx, cy - (size.height - ch));
        if (m_autoScrollType == 1) m_container->setPosition(cx, cy);
    }
    playAutoScroll();
}

// Starts the pass from where the container stands, so it serves both a fresh start and the resume
// after a touch. The time is cut to the share of the way still to go.
void CCQ7ScrollLayer::playAutoScroll() {
    if (!m_container) return;
    const gfx::Rect& clip = getClippingRect();
    const float cx = clip.origin.x, cy = clip.origin.y, cw = clip.size.width, ch = clip.size.height;
    const gfx::Size size = containerSize();
    const float W = size.width, H = size.height;
    const gfx::Vec2 p = containerPos();
    // For other types the target stays the present position and no time is left.
    gfx::Vec2 target = p;
    float travelled = 1.0f;
    // A pass of no length counts as travelled (its ratio would be 0 / 0).
    const auto ratio = [](float done, float length) { return length != 0.0f ? done / length : 1.0f; };
    if (m_autoScrollAdvertisement) {
        if (m_autoScrollType == 0) {
            target = gfx::Vec2(cx, cy + ch);
            // Clip 0 to 300 and height 900 make a way of 1200, from -900 to 300. At y = 0 the
            // share done is 900 / 1200 = 0.75, so a 20 second pass has 5 seconds left.
            travelled = ratio(p.y - (cy - H), H + ch);
        } else if (m_autoScrollType == 1) {
            target = gfx::Vec2(cx - W, cy);
            // The container moves towards smaller x here, so the ratio gives the part still ahead
            // and is taken from 1.
            travelled = 1.0f - ratio(p.x - (cx - W), W + cw);
        }
    } else {
        if (m_autoScrollType == 0) {
            target = gfx::Vec2(cx, cy);
            travelled = ratio(p.y - (cy - (H - ch)), H - ch);
        } else if (m_autoScrollType == 1) {
            target = gfx::Vec2(cx - (W - cw), cy);
            travelled = 1.0f - ratio(p.x - (cx - (W - cw)), W - cw);
        }
    }
    // A container already past its target would give a negative time.
    const float duration = std::max(0.0f, m_autoScrollSpeed * (1.0f - travelled));
    gfx::ActionInterval* move = gfx::EaseSineOut::create(gfx::MoveTo::create(duration, target));
    if (move) {
        // The callback at the end calls autoScroll again, which jumps back to the beginning: the
        // scroll repeats until its actions are stopped.
        m_container->runAction(gfx::Sequence::create(
            move, gfx::CallFuncN::create([this](gfx::Node* node) { callbackScrollEnd(node); }), nullptr));
    }
    m_autoScrollStop = false;
}

// Pauses the pass. The speed is kept, so playAutoScroll can take up the rest of the way, and the
// flag tells the end of the touch that there is something to resume. Stopping the actions drops
// the repeat callback as well.
void CCQ7ScrollLayer::stopAutoScroll() {
    m_autoScrollStop = true;
    if (m_container) m_container->stopAllActions();
}

void CCQ7ScrollLayer::callbackScrollEnd(gfx::Node*) { autoScroll(m_autoScrollSpeed, m_autoScrollType); }

// --- touch ---

void CCQ7ScrollLayer::setIsTouchEnabled(bool enabled) { switchTouchListener(enabled, false); }

void CCQ7ScrollLayer::switchTouchListener(bool enabled, bool sceneGraphPriority) {
    setTouchMode(TouchMode::OneByOne);
    gfx::EventDispatcher* dispatcher = gfx::Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (!touchListener_) return;
        gfx::EventListenerTouchOneByOne* listener = touchListener_;
        // The member is cleared before the listener is taken out and released, so it does not
        // point to a listener that is gone.
        touchListener_ = nullptr;
        dispatcher->removeEventListener(listener);
        listener->release();
        m_touchScrollChild.reset();
        return;
    }
    // Already listening: a different priority kind takes effect after the touch has been disabled
    // and enabled again.
    if (touchListener_) return;
    gfx::EventListenerTouchOneByOne* listener = gfx::EventListenerTouchOneByOne::create();
    // The layer's own reference, given back by the release when touch is switched off.
    listener->retain();
    listener->setSwallowTouches(isSwallowsTouches());
    listener->setSwallowType(getTouchSwallowType());
    listener->onTouchBegan = [this](gfx::Touch* t, gfx::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](gfx::Touch* t, gfx::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](gfx::Touch* t, gfx::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](gfx::Touch* t, gfx::Event* e) { onTouchCancelled(t, e); };
    touchListener_ = listener;
    if (sceneGraphPriority) {
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    } else {
        dispatcher->addEventListenerWithFixedPriority(listener, -1);
    }
}

void CCQ7ScrollLayer::onEnter() {
    CCQ7ClippingLayer::onEnter();
    restoreTouch();
}

void CCQ7ScrollLayer::onChangedTouchPriority(int priority) {
    CCQ7ClippingLayer::onChangedTouchPriority(priority);
    restoreTouch();
}

bool CCQ7ScrollLayer::findTouchableNode(gfx::Node* node, gfx::Touch* touch) {
    return cUtil::findTouchableNode(node, touch);
}

gfx::Node* CCQ7ScrollLayer::getTouchScrollChild(gfx::Touch* touch) { return cUtil::getTouchScrollChild(m_container, touch); }

bool CCQ7ScrollLayer::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    settleItems();
    m_touchScrollChild.reset();
    // The listener has a fixed priority: a layer out of the running scene must not take touches.
    if (!touch || !m_touchEnable || !isRunning() || !ccq7GetIsVisibleFromAncestor(this)) return false;
    const gfx::Vec2 p = touchPoint(touch);
    gfx::Node* item = getTouchScrollChild(touch);
    // The clip decides who gets the touch: inside it the layer claims it, whether or not an item
    // lies under the finger.
    if (getClippingRect().containsPoint(p)) {
        if (item) {
            // Undoes the ignore mark that a touch outside the clip may have left on this item's
            // buttons.
            ccq7RecursiveSetCCQ7MenuTouchIgnore(item, false);
            m_touchScrollChild = item;
        }
        // Forgets the edges reported last, so that reaching one in this touch is told to the
        // delegate again.
        m_isTop = false;
        m_isBottom = false;
        // An automatic scroll is merely paused; no drag is prepared, and onTouchMoved ignores the
        // finger.
        if (m_autoScrollSpeed > 0.0f) {
            stopAutoScroll();
        } else {
            // A finger put down catches a list that is still sliding.
            if (m_container) m_container->stopAllActions();
            m_isMoveCheck = true;
            m_isSlidingCancel = false;
            m_prevPoint = p;
            m_firstPoint = p;
            m_beginTime = ccq7TimevalNow();
            m_touchHistory.clear();
            // The history begins with the first contact, so even a short flick has an entry to
            // measure from.
            m_touchHistory.push_back({p, m_beginTime});
            m_scrollState = 0;
        }
        setTouchSwallowType(0);
        return true;
    }
    if (item) {
        // An item reaching outside the clip: its buttons must not take this touch.
        ccq7RecursiveSetCCQ7MenuTouchIgnore(item, true);
        return false;
    }
    setTouchSwallowType(0);
    return false;
}

void CCQ7ScrollLayer::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    settleItems();
    if (!touch || m_autoScrollSpeed > 0.0f || !m_container) return;
    const gfx::Vec2 p = touchPoint(touch);
    // Noted before the drag test, so that the slide speed on release also counts moves below the
    // threshold.
    m_touchHistory.push_back({p, ccq7TimevalNow()});

    if (m_scrollState != 1 && m_isMoveCheck) {
        float moved = 0.0f;
        if (m_scrollType == kScrollLayerVertical) moved = std::fabs(m_prevPoint.y - p.y);
        if (m_scrollType == kScrollLayerHorizontal) moved = std::fabs(m_prevPoint.x - p.x);
        // m_prevPoint is still the first contact here, so slow small moves add up until the
        // threshold is reached. Up to then the touch stays with the buttons.
        if (moved < kDragThreshold) return;
        m_isDragging = true;
        m_isMoveCheck = false;
        m_scrollState = 1;
        // The touch now belongs to the scroll, so a button already pressed must let go and not
        // fire on release.
        cancelAndStoleTouch(touch, event);
        if (m_scrollStartCallback) {
            const std::function<void()> started = m_scrollStartCallback;  // the callback may replace itself
            started();
        }
    }
    if (m_scrollState != 1) return;

    gfx::Vec2 step = m_prevPoint - p;
    const gfx::Rect& clip = getClippingRect();
    const gfx::Size size = containerSize();
    const gfx::Vec2 pos = containerPos();
    if (m_scrollType == kScrollLayerVertical) {
        const bool damp = (step.y > 0.0f && pos.y + step.y + size.height + 10.0f <= clip.origin.y + clip.size.height) ||
                          (step.y < 0.0f && pos.y + step.y - 10.0f >= clip.origin.y);
        // A damped step moves the list by 0.3 of the finger's way, 10 points becoming 3. The flag
        // follows the latest step and keeps checkSliding from starting a slide on release.
        if (damp) step = step * 0.3f;
        m_isSlidingCancel = damp;
        m_container->setPosition(pos.x, pos.y - step.y);
    } else if (m_scrollType == kScrollLayerHorizontal) {
        const bool damp = (step.x > 0.0f && pos.x + step.x + size.width + 10.0f <= clip.origin.x + clip.size.width) ||
                          (step.x < 0.0f && pos.x + step.x - 10.0f >= clip.origin.x);
        if (damp) step = step * 0.3f;
        m_isSlidingCancel = damp;
        m_container->setPosition(pos.x - step.x, pos.y);
    }
    m_prevPoint = p;
    // The item visibility is refreshed a moment later by an action, not inside the touch event.
    DelayAction(0.01f);
}

void CCQ7ScrollLayer::onTouchEnded(gfx::Touch* touch, gfx::Event*) {
    settleItems();
    m_isMoveCheck = false;
    m_touchScrollChild.reset();
    if (!m_touchEnable) return;
    if (m_autoScrollSpeed > 0.0f) {
        // Resumes only what a touch has paused; a pass still running is left alone.
        if (m_autoScrollStop) playAutoScroll();
        return;
    }
    // Kept before the reset, as checkScroll needs to know whether a drag took place.
    const bool wasDragging = m_isDragging;
    m_isDragging = false;
    if (m_scrollState == 1) {
        m_scrollState = 0;
        // When a slide starts, checkSliding has informed the delegate and endSliding will correct
        // the position, so the steps below would do it twice.
        if (touch && checkSliding(touchPoint(touch))) return;
    }
    checkScroll(wasDragging);
    if (m_delegate) m_delegate->scrollTouchEnded(kSlidingEndNone);
}

void CCQ7ScrollLayer::onTouchCancelled(gfx::Touch*, gfx::Event*) {
    m_isMoveCheck = false;
    m_touchScrollChild.reset();
    if (m_touchEnable && m_autoScrollSpeed > 0.0f && m_autoScrollStop) playAutoScroll();
}

void CCQ7ScrollLayer::cancelAndStoleTouch(gfx::Touch* touch, gfx::Event* event) {
    gfx::Node* child = m_touchScrollChild.get();
    // The item may have left the container since the touch began; then it is just forgotten.
    if (child && m_container && child->getParent() == m_container) {
        // Holds the item while its menus handle the cancel, as their callbacks may remove it.
        gfx::RefPtr<gfx::Node> keep = child;
        recursiveCancelled(touch, event, child);
    } else {
        m_touchScrollChild.reset();
    }
}

void CCQ7ScrollLayer::recursiveCancelled(gfx::Touch* touch, gfx::Event* event, gfx::Node* node) {
    if (!node) return;
    if (CCQ7Menu* menu = dynamic_cast<CCQ7Menu*>(node)) {
        // Menus that are not following a touch have nothing to cancel.
        if (menu->getState() == gfx::Menu::State::TrackingTouch) menu->onTouchCancelled(touch, event);
    }
    // A copy, since cancelling may change the children.
    const std::vector<gfx::Node*> children = node->getChildren();
    for (gfx::Node* child : children) recursiveCancelled(touch, event, child);
}

// Finds the oldest entry still inside the window by walking back from the newest. Ages of 0.30,
// 0.08 and 0.02 with a window of 0.1 answer index 1. If the finger rested longer than the window,
// even the newest entry is too old and the answer is -1, so no slide follows.
int CCQ7ScrollLayer::findTouchHistoryIndex(const timeval& now, float window) const {
    if (m_touchHistory.empty()) return -1;
    const auto age = [&now](const TouchHistory& h) {
        return static_cast<float>(ccq7TimevalMillisecondsBetween(h.time, now)) / 1000.0f;
    };
    int found = -1;
    for (int i = static_cast<int>(m_touchHistory.size()) - 1; i >= 0; --i) {
        if (age(m_touchHistory[static_cast<std::size_t>(i)]) > window) break;
        found = i;
    }
    return found;
}

// Decides on release whether the list slides on, and starts the slide. The distance comes from the
// finger's way inside the window, made longer the faster it went. On false nothing has been moved
// and the caller must correct the position itself.
bool CCQ7ScrollLayer::checkSliding(const gfx::Vec2& end) {
    if (m_isScrollLock || m_isSlidingCancel || !m_container) return false;
    const timeval now = ccq7TimevalNow();
    const int index = findTouchHistoryIndex(now, kFlingWindow);
    if (index < 0) return false;
    const TouchHistory& entry = m_touchHistory[static_cast<std::size_t>(index)];
    float dt = static_cast<float>(ccq7TimevalMillisecondsBetween(entry.time, now)) / 1000.0f;
    // A floor of one sixtieth of a second keeps a release right after the last entry from dividing
    // by zero.
    if (dt <= 1.0f / 60.0f) dt = 1.0f / 60.0f;
    if (dt > kFlingWindow) return false;

    // With a sliding factor of 1, a way that took half the window is multiplied by 3.4: 40 points
    // become a slide of 136. The cap of 30 limits very short flicks.
    const float factor = std::min(kFlingWindow / dt * 1.7f, 30.0f) * m_slidingFactor;
    gfx::Vec2 offset = (end - entry.point) * factor;
    const gfx::Rect& clip = getClippingRect();
    const float cx = clip.origin.x, cy = clip.origin.y, cw = clip.size.width, ch = clip.size.height;
    const gfx::Size size = containerSize();
    const gfx::Vec2 pos = containerPos();
    // How far the slide may run past an end before it is brought back; a factor of 3.4 allows 34
    // points.
    const float allowance = factor * 10.0f;
    int endType = kSlidingEndNone;
    float duration = 1.0f;
    gfx::Vec2 target = pos;
    if (m_scrollType == kScrollLayerVertical) {
        offset.x = 0.0f;
        target = pos + offset;
        endType = target.y < pos.y ? kSlidingEndToStart : kSlidingEndToEnd;
        // Clip 0 to 300, content 1000, allowance 34: a target of -760 gives 274, below 300, so it
        // is cut to -734, which is 34 past the start at -700. endSliding then moves the list back.
        if (target.y + size.height + allowance <= cy + ch) {
            target.y = cy + ch - size.height - allowance;
        } else if (target.y - allowance >= cy) {
            target.y = cy + allowance;
        }
        if (target.y == pos.y) return false;
        // About 900 points a second, but no shorter than 0.2 s: 450 points take 0.5 s, and 90
        // points take 0.2 s instead of 0.1 s.
        duration = std::max(std::fabs(target.y - pos.y) / (900.0f * m_slidingFactor), 0.2f);
    } else if (m_scrollType == kScrollLayerHorizontal) {
        offset.y = 0.0f;
        target = pos + offset;
        endType = target.x >= pos.x ? kSlidingEndToStart : kSlidingEndToEnd;
        if (target.x + size.width + allowance <= cx + cw) {
            target.x = cx + cw - size.width - allowance;
        } else if (target.x - allowance >= cx) {
            target.x = cx + allowance;
        }
        if (target.x == pos.x) return false;
        duration = std::max(std::fabs(target.x - pos.x) / (900.0f * m_slidingFactor), 0.2f);
    } else {
        target = pos + offset;
    }
    MoveAction(duration, target);
    // Told when the slide begins, with its direction, not when the list comes to rest.
    if (m_delegate) m_delegate->scrollTouchEnded(endType);
    return true;
}

void CCQ7ScrollLayer::MoveAction(float duration, const gfx::Vec2& target) {
    if (!m_container) return;
    runContainerMove(duration, target, [this]() { endSliding(); });
    // The container's plain move does not refresh the items, so a per-frame update runs beside it
    // until endSliding removes it.
    schedule(GFX_SCHEDULE_SELECTOR(CCQ7ScrollLayer::updateSlidingVisible));
}

void CCQ7ScrollLayer::endSliding() {
    unschedule(GFX_SCHEDULE_SELECTOR(CCQ7ScrollLayer::updateSlidingVisible));
    // The slide may have ended past an edge; this starts the way back and reports the edge.
    checkScroll(true);
    updateItemVisible();
}

void CCQ7ScrollLayer::DelayAction(float delay) {
    if (!m_container) return;
    m_container->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay),
                                                 gfx::CallFunc::create([this]() { updateItemVisible(); }), nullptr));
}

// Moves the list back when an end of the content lies inside the view, and reports changes at the
// edges. `notify` says that a drag or slide led here. An exact fit at an edge counts as reached.
void CCQ7ScrollLayer::checkScroll(bool notify) {
    if (!m_container) return;
    const gfx::Rect& clip = getClippingRect();
    const float cx = clip.origin.x, cy = clip.origin.y, cw = clip.size.width, ch = clip.size.height;
    const gfx::Size size = containerSize();
    const gfx::Vec2 pos = containerPos();
    const float g = static_cast<float>(m_gapOffSet);
    bool top = false;
    bool bottom = false;
    bool move = false;
    gfx::Vec2 target = pos;
    if (m_scrollType == kScrollLayerVertical) {
        top = pos.y + size.height <= cy + ch;
        bottom = pos.y >= cy;
        if (top) target.y = cy + ch - size.height - g;
        // Both tests can hold for a short list, and this one wins. Height 100 in a view of 300 at
        // y = 150: the lock makes the target 200, the same start as above.
        if (bottom) target.y = m_isScrollLock ? cy + ch - size.height - g : cy + g;
        move = top || bottom;
    } else if (m_scrollType == kScrollLayerHorizontal) {
        top = pos.x + size.width <= cx + cw;
        bottom = pos.x >= cx;
        if (top) target.x = m_isScrollLock ? cx + g : cx + cw - size.width;
        if (bottom) target.x = cx + g;
        move = top || bottom;
    }
    // Both corrections at once would add up (engine moves are relative): one move to the later one.
    if (move) runContainerMove(kBounceDuration, target, [this]() { updateItemVisible(); });
    // Reports a change of either edge and not each call, so a list resting at an edge is not
    // announced again.
    if (m_delegate && (top != m_isTop || bottom != m_isBottom)) {
        m_isTop = top;
        m_isBottom = bottom;
        // The new state is stored even when it is not reported, so a later call in the same state
        // stays silent.
        if (m_isEnableSimpleTouchScrolling || notify) m_delegate->scrollLayerScrolling(top, bottom);
    }
}
