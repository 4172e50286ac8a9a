// @file The nesting scroll layer of "<scroll>" controls: nested touches, scroll switch, offsets, flow layout.
#pragma once

#include <functional>
#include <vector>

#include "host/engine/Types.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayer.h"

/// The scroll layer that UI layers use for "<scroll>" controls: it can leave a touch to a scroll
/// layer nested in its items, can refuse every touch, moves its content by offsets from the start
/// of the range, has a flow layout for lists of several columns and calls a drag-start callback.
///
/// Made by `createScrollLayer` (autoreleased, null on failure); owned by its parent.
///
/// Flow layout (`addItemEX` with layout bit 0 on a vertical list): items go left to right from
/// x = 0; an item that does not fit the row (clip width, or the content width when wider) starts
/// a new row below; a row is as high as its highest item and its items are aligned at its top;
/// the content grows by each new row (and when a row gets higher), keeping the list's invariant
/// that the last row's bottom is at y = 0.
///
/// Points of attention:
/// - The touch listener has the layer's scene-graph priority (not the base's fixed -1).
/// - `addItemWithTagEX` uses the base `addItem`, not the flow layout; `addItemEX` runs no
///   `updateItem` pass (call it, or lock and unlock, when done).
/// - The drag-start callback runs 0.01 s after the drag started, on the layer.
/// - Main thread only.
class CCQ7ScrollLayerEx : public CCQ7ScrollLayer {
public:
    /// Layout flags: bit 0 flow layout, bit 1 minimum cell size in force.
    enum { kLayoutFlow = 1, kLayoutMinCellSize = 2 };
    /// How an item's rectangle is taken for its visibility (`itemContentWorldRect`): its content
    /// box; that box spanning the whole clip across the scroll axis (a row as wide as a vertical
    /// list, a column as high as a horizontal one); or the custom item rectangle.
    enum ExtendScrollOption { noneExtendScrollOption = 0, usingScrollFullWidth, usingCustomItemRect };

    static CCQ7ScrollLayerEx* createScrollLayer(int type, const gfx::Rect& clip, CCQ7ScrollLayerDelegate* delegate,
                                                int gap);
    /// The layer of a "<scroll>" control: `meta` holds "," separated items read by their first
    /// letter: "c" grows `rect` downwards by half the world height's excess over 720, "r" by all of
    /// it, "f" asks for the flow layout, "h" makes a horizontal list (which never flows). Null
    /// meta text uses the rectangle as given; null for a null rectangle or a failed init.
    static CCQ7ScrollLayerEx* createFromMetaInfo(const char* meta, gfx::Rect* rect,
                                                 CCQ7UILayer::ControlProperty* record);

    // --- virtual operations added, in slot order ---
    virtual bool getIsFindTouchChildScrollLayer() const { return m_isFindTouchChildScrollLayer; }
    virtual void setIsFindTouchChildScrollLayer(bool on) { m_isFindTouchChildScrollLayer = on; }
    virtual bool getDisableScroll() const { return m_disableScroll; }
    virtual void setDisableScroll(bool on) { m_disableScroll = on; }

    // --- overrides ---
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;
    void setIsTouchEnabled(bool enabled) override;
    /// The base behaviour, then touch swallowing off under the content node.
    void unlockUpdateItem() override;

    /// Content position minus the start of the scroll range ((0, 0) counts without content).
    gfx::Vec2 getScrollMovePosition() const;
    /// Stops the content's actions and places it at the range start + offset.
    void setScrollMovePosition(const gfx::Vec2& offset);
    gfx::Node* FindItemByTag(int tag) const;
    /// Only the clip's size changes (origin kept); the bar covers the whole clip; content stays.
    void resizeScroll(const gfx::Rect& rect);
    /// Appends with the flow-capable layout; -1 without content node or item.
    int addItemEX(gfx::Node* item);
    /// Sets the tag, then the base `addItem`.
    int addItemWithTagEX(gfx::Node* item, int tag);
    /// Whether a scroll layer (not scroll-locked) nested in `nodes` takes the touch; false at
    /// depth 999 or more.
    bool recursiveFindChildScrollLayer(const std::vector<gfx::Node*>& nodes, gfx::Touch* touch, int depth);
    /// Scales the rectangle by GL viewport size / frame size in pixels (x and width horizontally,
    /// y and height vertically); unchanged without a GL view or with a zero size.
    void adjustScissorRectByViewPort(gfx::Rect& rect) const;

    /// Stores the option (values outside the constants count as none) and shows the items again.
    void setExtendScrollOption(int option);
    int getExtendScrollOption() const { return m_extendScrollOption; }
    /// The rectangle of `usingCustomItemRect`, in each item's own space; shows the items again.
    void setCustomItemRect(const gfx::Rect& rect);
    const gfx::Rect& getCustomItemRect() const { return m_customItemRect; }
    /// The item's world rectangle by the extend option.
    gfx::Rect itemContentWorldRect(gfx::Node* item) override;

    void setLayoutFlags(int flags) { m_layoutFlags = flags; }
    int getLayoutFlags() const { return m_layoutFlags; }
    float getRowCursor() const { return m_rowCursor; }
    void setMinCellSize(const gfx::Size& size) { m_minCellSize = size; }
    const gfx::Size& getMinCellSize() const { return m_minCellSize; }
    void setDragStartCallback(std::function<void()> callback) { m_dragStartCallback = std::move(callback); }

protected:
    CCQ7ScrollLayerEx() = default;

    /// Runs the drag-start callback 0.01 s later when `before` was not dragging and now is.
    void afterTouchStep(int before);

    bool m_isFindTouchChildScrollLayer = false;  ///< leave touches to nested scroll layers
    bool m_disableScroll = false;                ///< refuse every touch
    int m_layoutFlags = 0;                       ///< bit 0 flow layout, bit 1 minimum cell size
    float m_rowCursor = 0.0f;                    ///< x at which the flow row continues
    float m_rowHeight = 0.0f;                    ///< height of the flow row being filled
    gfx::Size m_minCellSize;                     ///< smallest cell with bit 1
    std::function<void()> m_dragStartCallback;   ///< run when a drag starts; may be empty
    int m_extendScrollOption = noneExtendScrollOption;  ///< how item rectangles are taken
    gfx::Rect m_customItemRect;                  ///< item rectangle of usingCustomItemRect
};
