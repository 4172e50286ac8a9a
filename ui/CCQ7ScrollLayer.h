// @file The scroll layer: a clipped list of item nodes scrolled by touch, flung, bounced and auto-scrolled.
#pragma once

#include <sys/time.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "host/engine/ActionIntervals.h"
#include "host/engine/Ref.h"
#include "host/engine/Types.h"
#include "ui/CCQ7ClippingLayer.h"

class CCQ7ScrollBar;

namespace gfx {
class Event;
class Touch;
}  // namespace gfx

/// Axis of a scroll layer: 0 a vertical list, 1 a horizontal list; other values disable the
/// axis-dependent work.
enum eScrollLayerType { kScrollLayerVertical = 0, kScrollLayerHorizontal = 1 };

/// How a touch on a scroll layer ended: 0 without a fling, 1 a fling toward the start of the
/// list, 2 a fling toward its end.
enum enScrollLayerSlidingEndType { kSlidingEndNone = 0, kSlidingEndToStart = 1, kSlidingEndToEnd = 2 };

/// Where the content goes when the clipping rectangle changes (`updateClippingRectEx`).
enum eScrollLayerScrollPos {
    kScrollPosStart = 0,       ///< back to the start of the list
    kScrollPosKeepTop = 1,     ///< follows the top (vertical) or left (horizontal) edge
    kScrollPosKeepBottom = 2,  ///< follows the bottom (vertical) or right (horizontal) edge
    kScrollPosEnd = 3,         ///< to the end of the list
};

/// Listener of a scroll layer; every operation has an empty default body.
class CCQ7ScrollLayerDelegate {
public:
    virtual ~CCQ7ScrollLayerDelegate() = default;
    /// The end flags changed. Vertical: (top edge of the content inside the view, bottom edge
    /// inside). Horizontal: (far end inside the view, start inside the view).
    virtual void scrollLayerScrolling(bool top, bool bottom) { (void)top; (void)bottom; }
    /// Told on every visibility pass for every item, changed or not.
    virtual void scrollOnChangeVisible(gfx::Node* item, bool visible) { (void)item; (void)visible; }
    /// `enScrollLayerSlidingEndType` of the touch that just ended.
    virtual void scrollTouchEnded(int type) { (void)type; }
};

/// The clipped, touch-scrolled list of the UI framework: one content node (a plain `CCQ7Layer`)
/// whose children are the items, laid out end to end along one axis and shown through the
/// clipping rectangle.
///
/// Layout (always holds): items are the content node's children in index order, local z-order =
/// index. A horizontal list puts item 0 at x = 0 and each next item right of the one before;
/// content width = sum of the widths. A vertical list keeps item 0 at the top: the last item's
/// bottom is at y = 0, each earlier item on top of the next; content height = sum of heights.
/// An item's size is `itemContentSize` (a `CCQ7UILayer` item counts by its root node).
///
/// Scrolling: a drag starts once the finger moved 20 points along the axis (a pressed button in
/// the list is then cancelled) and follows the finger, at 30 % past the ends; a release within
/// 0.15 s of movement flings (speed from the samples of the last 0.15 s), otherwise the content
/// bounces back into range in 0.075 s. Items outside the clip are hidden after every move.
///
/// Made by `createScrollLayer` (autoreleased, null on failure); owned by its parent. It owns its
/// content node and its scroll bar as children; the delegate is not retained.
///
/// Filling: an append (`addItem`) does only its own item's work at once (z-order, place, content size, the content
/// node's move). The move of the items above it (vertical lists) and the visibility pass with its
/// `updateItem` wait until the list settles: before it is drawn, and at the start of every operation of
/// the list that reads items (index and tag lookups, `getContainer`, insert, remove, sort, culling,
/// scrolling to items, touches). So filling n rows is linear, and the list shows and answers as if each
/// append had been laid out at once; a fill thus behaves as if wrapped in `lockUpdateItem` /
/// `unlockUpdateItem`.
///
/// Points of attention:
/// - An item pointer kept by the caller reads its final position once the list settled (any call on the
///   list or the next frame's draw); `settleItems` settles at once.
/// - Positions are ratios: 0 the start of the list, 1 its end; they are not clamped.
/// - The touch listener has the fixed priority -1 (before every scene-graph listener).
/// - Automatic mode (`autoScroll` with a speed above 0) ignores drags: a touch pauses the loop
///   and its end resumes it with the remaining time.
/// - A horizontal list reports the far end first in `scrollLayerScrolling`.
/// - Touch samples use the wall clock (`gfx::Clock`); motions use frame time.
/// - Main thread only.
class CCQ7ScrollLayer : public CCQ7ClippingLayer {
public:
    /// Names kept for callers.
    enum { kScrollVertical = kScrollLayerVertical, kScrollHorizontal = kScrollLayerHorizontal };
    /// Tag of the animated scroll (`playScrolling`) run on the layer.
    static constexpr int kScrollActionTag = 10;
    /// Distance along the axis that turns a touch into a drag, in points.
    static constexpr float kDragThreshold = 20.0f;
    /// Seconds of touch samples a fling is measured over.
    static constexpr float kFlingWindow = 0.15f;
    /// Seconds of a bounce back into range.
    static constexpr float kBounceDuration = 0.075f;

    /// One touch sample in layer space with its wall-clock time.
    struct TouchHistory {
        gfx::Vec2 point;  ///< layer space
        timeval time{};   ///< when it was taken
    };

    /// The animated scroll: moves the content node of the scroll layer it runs on to a position,
    /// at a speed proportional to the action's time, culling items at every step.
    class CCScrollMoveTo : public gfx::ActionInterval {
    public:
        static CCScrollMoveTo* create(float duration, const gfx::Vec2& position);
        bool initWithDuration(float duration, const gfx::Vec2& position);
        /// A target that is not a scroll layer (or has no content node) is left alone.
        void startWithTarget(gfx::Node* target) override;
        void update(float t) override;
        CCScrollMoveTo* clone() const override;

        CCScrollMoveTo() = default;

    protected:
        gfx::Vec2 m_endPosition;    ///< content position at the end
        gfx::Vec2 m_startPosition;  ///< content position at start
        gfx::Vec2 m_delta;          ///< end - start
        CCQ7ScrollLayer* m_layer = nullptr;  ///< the target as a scroll layer (not retained)
    };

    using ItemCompare = std::function<bool(gfx::Node*, gfx::Node*)>;

    /// Allocates, `initScrollLayer`, autoreleases; null when init fails.
    static CCQ7ScrollLayer* createScrollLayer(int type, const gfx::Rect& clip, CCQ7ScrollLayerDelegate* delegate,
                                              int gap);
    ~CCQ7ScrollLayer() override;

    // --- virtual operations added, in slot order ---
    /// Fails when a content node or scroll bar exists or the layer's init fails; builds the
    /// empty content node and the scroll bar.
    virtual bool initScrollLayer(int type, const gfx::Rect& clip, CCQ7ScrollLayerDelegate* delegate, int gap);
    /// Appends; the new index, or -1 without content node or item.
    virtual int addItem(gfx::Node* item);
    virtual int addItemWithTag(gfx::Node* item, int tag);
    virtual bool insertItem(int index, gfx::Node* item);
    virtual bool insertItemWithTag(int index, gfx::Node* item, int tag);
    virtual bool removeItem(gfx::Node* item);
    virtual bool removeItemByIndex(int index);
    virtual bool removeItemByTag(int tag);
    virtual void scrollTo(float position, float duration);
    /// Scrolls to f + align * (l - f) of the item's visible range (not clamped).
    virtual void scrollToItem(gfx::Node* item, float align, float duration);
    virtual void lockUpdateItem();
    virtual void unlockUpdateItem();
    /// Runs on the content node an ease-sine-out move to `target`, then `endSliding`.
    virtual void MoveAction(float duration, const gfx::Vec2& target);
    virtual gfx::Rect itemContentWorldRect(gfx::Node* item);
    virtual gfx::Size itemContentSize(gfx::Node* item);
    /// Sends touch-cancelled to every menu under `node` that tracks a touch.
    virtual void recursiveCancelled(gfx::Touch* touch, gfx::Event* event, gfx::Node* node);
    virtual void playScrolling(float position, float duration);

    virtual bool getIsDragging() const { return m_isDragging; }
    virtual void setIsDragging(bool on) { m_isDragging = on; }
    virtual bool getIsMoveCheck() const { return m_isMoveCheck; }
    virtual void setIsMoveCheck(bool on) { m_isMoveCheck = on; }
    virtual gfx::Vec2 getFirstPoint() const { return m_firstPoint; }
    virtual void setFirstPoint(const gfx::Vec2& p) { m_firstPoint = p; }
    virtual gfx::Vec2 getPrevPoint() const { return m_prevPoint; }
    virtual void setPrevPoint(const gfx::Vec2& p) { m_prevPoint = p; }
    virtual CCQ7ScrollBar* getScrollBar() const { return m_scrollBar; }
    virtual void setScrollBar(CCQ7ScrollBar* bar) { m_scrollBar = bar; }
    virtual bool getIsTop() const { return m_isTop; }
    virtual void setIsTop(bool on) { m_isTop = on; }
    virtual bool getIsBottom() const { return m_isBottom; }
    virtual void setIsBottom(bool on) { m_isBottom = on; }
    virtual timeval getBeginTime() const { return m_beginTime; }
    virtual void setBeginTime(const timeval& t) { m_beginTime = t; }
    virtual bool getIsSlidingCancel() const { return m_isSlidingCancel; }
    virtual void setIsSlidingCancel(bool on) { m_isSlidingCancel = on; }
    virtual bool getTouchEnable() const { return m_touchEnable; }
    virtual void setTouchEnable(bool on) { m_touchEnable = on; }
    virtual int getGapOffSet() const { return m_gapOffSet; }
    virtual void setGapOffSet(int gap) { m_gapOffSet = gap; }
    virtual bool getIsScrollLock() const { return m_isScrollLock; }
    virtual void setIsScrollLock(bool on) { m_isScrollLock = on; }
    virtual unsigned char getAutoScrollType() const { return m_autoScrollType; }
    virtual void setAutoScrollType(unsigned char type) { m_autoScrollType = type; }
    virtual bool getAutoScrollStop() const { return m_autoScrollStop; }
    virtual void setAutoScrollStop(bool on) { m_autoScrollStop = on; }
    virtual bool getAutoScrollAdvertisement() const { return m_autoScrollAdvertisement; }
    virtual void setAutoScrollAdvertisement(bool on) { m_autoScrollAdvertisement = on; }
    virtual float getAutoScrollSpeed() const { return m_autoScrollSpeed; }
    virtual void setAutoScrollSpeed(float speed) { m_autoScrollSpeed = speed; }
    virtual bool getIsEnableSimpleTouchScrolling() const { return m_isEnableSimpleTouchScrolling; }
    virtual void setIsEnableSimpleTouchScrolling(bool on) { m_isEnableSimpleTouchScrolling = on; }
    /// Called once each time a drag starts scrolling the content (an empty function clears it).
    void setScrollStartCallback(std::function<void()> callback) { m_scrollStartCallback = std::move(callback); }
    virtual CCQ7ScrollLayerDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(CCQ7ScrollLayerDelegate* delegate) { m_delegate = delegate; }

    // --- overrides ---
    void onEnter() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;
    /// One single-touch listener at fixed priority -1, bound to the four touch handlers, with the
    /// layer's swallow setting; disabling removes it and forgets the touched item.
    void setIsTouchEnabled(bool enabled) override;
    void onChangedTouchPriority(int priority) override;
    /// Settles the items (see the class comment), then draws as the clipping layer does.
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;
    using CCQ7ClippingLayer::visit;

    // --- type and content ---
    /// Stores the type and passes it to the scroll bar.
    void setScrollType(int type);
    int getScrollType() const { return m_scrollType; }
    int getScrollKind() const { return m_scrollType; }
    /// Replaces the content node (the old one leaves with clean-up), places it at the clip origin.
    void setContainer(gfx::Node* container);
    /// The content node, the items laid out (see `settleItems`).
    gfx::Node* getContainer() const {
        settleItems();
        return m_container;
    }
    int getScrollState() const { return m_scrollState; }
    float getSlidingFactor() const { return m_slidingFactor; }
    const std::vector<TouchHistory>& getTouchHistory() const { return m_touchHistory; }
    gfx::Node* getTouchScrollChildNode() const { return m_touchScrollChild.get(); }

    // --- items ---
    void removeAllItems();
    int getItemCount() const;
    gfx::Node* getItemByIndex(int index) const;
    gfx::Node* getItemByTag(int tag) const;
    int getIndexOfItem(gfx::Node* item) const;
    int getIndexOfFirstVisibleItem() const;
    /// Reorders the items by `compare` (not stable); the layout slots stay where they are.
    void SortItem(const ItemCompare& compare);
    void updateItem(bool force);
    void updateItemVisible();
    void setItemVisible(gfx::Node* item, bool visible);
    void setPassItemVisible(bool pass);
    bool getPassItemVisible() const { return m_passItemVisible; }
    bool isUpdateLocked() const { return m_updateLocked; }
    bool isUpdatePending() const {
        settleItems();
        return m_updatePending;
    }
    /// Moves the items the appends since the last settle left to move, then runs the `updateItem(true)`
    /// they owe; nothing when nothing is pending.
    void settleItems() const;
    void endVisibleCheck() { updateItemVisible(); }
    /// The scheduled form of `updateItemVisible` (every frame of a fling).
    void updateSlidingVisible(float dt);

    // --- scrolling ---
    float getScrollPos() const;
    void setScrollPos(float position);
    void scrollToItemByIndex(int index, float align, float duration);
    void scrollToItemByTag(int tag, float align, float duration);
    void scrollToItemByIndexAndEnsureRange(int index, float duration);
    void ensureVisibleItem(gfx::Node* item, float duration);
    void ensureVisibleItemByIndex(int index, float duration);
    void ensureVisibleItemByTag(int tag, float duration);
    void calcScrollRangePos(gfx::Vec2* start, gfx::Vec2* end) const;
    void calcItemVisibleRangePos(gfx::Node* item, gfx::Vec2* first, gfx::Vec2* last);
    /// Both ratios are 0 without content node or item, or when the scroll range is empty.
    void calcItemVisibleRange(gfx::Node* item, float* first, float* last);
    void fixScrollContainerPos(gfx::Vec2& position) const;
    void moveScrollContainerPos(float delta);
    void updateScrollLock();
    void updateClippingRect(const gfx::Rect& rect) { updateClippingRectEx(rect, kScrollPosStart); }
    void updateClippingRectEx(const gfx::Rect& rect, int mode);

    // --- automatic scroll ---
    void autoScroll(float speed, int type);
    void playAutoScroll();
    void stopAutoScroll();
    void callbackScrollEnd(gfx::Node* node);

    // --- touch internals ---
    bool findTouchableNode(gfx::Node* node, gfx::Touch* touch);
    gfx::Node* getTouchScrollChild(gfx::Touch* touch);
    bool checkTouchScrollChild(gfx::Touch* touch) { return getTouchScrollChild(touch) != nullptr; }
    void cancelAndStoleTouch(gfx::Touch* touch, gfx::Event* event);
    /// Index of the oldest sample not more than `window` seconds older than `now` (walking back
    /// from the newest); -1 when there is none or the newest is already older.
    int findTouchHistoryIndex(const timeval& now, float window) const;
    /// Starts a fling from the samples; true when one started.
    bool checkSliding(const gfx::Vec2& end);
    /// Bounces the content back into range and reports changed end flags.
    void checkScroll(bool notify);
    /// Runs on the content node a delay, then `updateItemVisible`.
    void DelayAction(float delay);
    void endSliding();
    void claimTouch(gfx::Touch* touch) { (void)touch; }
    void restoreTouch() {}

protected:
    CCQ7ScrollLayer() = default;

    /// Content size (W, H) and position (x, y) of the content node.
    gfx::Size containerSize() const;
    gfx::Vec2 containerPos() const;
    /// Sets the content node's size.
    void setContainerSize(const gfx::Size& size);
    /// Moves every item by `delta`.
    void moveAllItems(const gfx::Vec2& delta);
    /// Moves every item there is now up by `by` when the list settles (in the order of the calls).
    void deferShiftUp(float by);
    /// Moves the items by the deferred shifts (not the owed update).
    void applyPendingShifts() const;
    /// The item children in index order (a copy).
    std::vector<gfx::Node*> items() const;
    /// The touch in the layer's space.
    gfx::Vec2 touchPoint(gfx::Touch* touch) const;
    /// An ease-sine-out move of the content node followed by `then` (may be empty).
    void runContainerMove(float duration, const gfx::Vec2& target, const std::function<void()>& then);
    /// Registers the touch listener bound to the four handlers: at fixed priority -1, or with the
    /// layer's scene-graph priority; disabling removes it and forgets the touched item.
    void switchTouchListener(bool enabled, bool sceneGraphPriority);

    int m_scrollState = 0;                          ///< 0 idle, 1 dragging
    bool m_passItemVisible = false;                 ///< culling off, every item shown
    bool m_updatePending = false;                   ///< an item change waits for updateItem
    bool m_updateLocked = false;                    ///< updateItem only records the pending flag
    int m_scrollType = kScrollLayerVertical;        ///< 0 vertical, 1 horizontal
    float m_slidingFactor = 1.0f;                   ///< fling speed factor (stays 1)
    std::vector<TouchHistory> m_touchHistory;       ///< samples of the current touch
    gfx::Node* m_container = nullptr;               ///< the item container (a child)
    gfx::RefPtr<gfx::Node> m_touchScrollChild;      ///< item under the finger at touch-began
    bool m_isDragging = false;                      ///< from the drag threshold to touch-ended
    bool m_isMoveCheck = false;                     ///< from touch-began to the drag threshold
    gfx::Vec2 m_firstPoint;                         ///< touch-began point, layer space
    gfx::Vec2 m_prevPoint;                          ///< last point of a drag step
    CCQ7ScrollBar* m_scrollBar = nullptr;           ///< child (not retained separately)
    bool m_isTop = false;                           ///< end flag last reported
    bool m_isBottom = false;                        ///< end flag last reported
    timeval m_beginTime{};                          ///< wall-clock time of touch-began
    bool m_isSlidingCancel = false;                 ///< a drag step was damped: no fling
    bool m_touchEnable = true;                      ///< false ignores every touch
    int m_gapOffSet = 0;                            ///< margin g at the ends of the list
    bool m_isScrollLock = false;                    ///< content not longer than the view
    unsigned char m_autoScrollType = 0;             ///< 0 vertical, 1 horizontal
    bool m_autoScrollStop = false;                  ///< automatic scroll paused by a touch
    bool m_autoScrollAdvertisement = false;         ///< the content runs fully through the view
    float m_autoScrollSpeed = 0.0f;                 ///< seconds per pass; > 0 = automatic mode
    bool m_isEnableSimpleTouchScrolling = true;     ///< end-flag changes always reach the delegate
    CCQ7ScrollLayerDelegate* m_delegate = nullptr;  ///< listener (not retained)
    std::function<void()> m_scrollStartCallback;   ///< told when a drag starts scrolling

    /// A deferred shift: every item with an index below `count` moves up by `by`.
    struct PendingShift {
        int count;  ///< items there were when it was asked for
        float by;   ///< points
    };
    mutable std::vector<PendingShift> m_pendingShifts;  ///< in the order asked for
    mutable bool m_settleUpdate = false;                ///< appends owe updateItem(true)
    mutable bool m_settling = false;                    ///< settleItems runs (no nested settle)
};
