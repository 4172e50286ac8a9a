// @file The item-list balloon: rows stacked inside an item layer, the balloon sized around them and put next to a control.
#pragma once

#include <vector>

#include "ui/cResizableBalloon.h"
#include "ui/create_func.h"

/// A resizable balloon whose body is a vertical list of rows (`CCQ7UILayerEx` layouts) inside its
/// item layer ("<layer>body", else "<_layer>body"). Rows are appended by `insertChild`, then
/// `resizeByLayer` grows the balloon around them and stacks them, and `setPositionByControl`
/// puts it next to a control on the current scene, inside the window height.
///
/// Made by `create_func<CCQ7ResizableBalloonByItem>::create(file, scene, direction, tailSide, side)`
/// (null when the layout cannot be loaded); owned by the scene it is shown on. Closes on a touch
/// inside or outside and on Back (which still reaches what lies below); registered in
/// `selfCloseNodes` while on screen.
///
/// Points of attention:
/// - Rows are kept (retained) from `insertChild` and added to the item layer by `resizeByLayer`,
///   which is meant to be called once.
/// - The item layer is positioned at its authored origin plus the full growth (its rows hang down
///   from its origin).
/// - Main thread only.
class CCQ7ResizableBalloonByItem : public cResizableBalloon {
public:
    friend struct create_func<CCQ7ResizableBalloonByItem>;

    /// Uninitialised: `init` follows (the factory does both).
    CCQ7ResizableBalloonByItem();

    // --- virtual operations added, in slot order ---
    /// Loads the layout (no dim, open action 2), closes by touches inside and outside, takes the
    /// maximum size from "<layer>00", keeps the directions and registers in `selfCloseNodes`.
    virtual bool init(const char* file, const char* scene, int resizeDirection, int tailSide, int side);
    using cResizableBalloon::init;

    /// Appends a row; a `CCQ7UILayerEx` row first gets the text and adds its height.
    void insertChild(gfx::Node* row, const char* text);
    /// Puts the text into the row's body text and fits the row's height to it.
    void makeChildSize(gfx::Node* row, const char* text);
    /// Sizes the balloon around the rows (plus the extra height and width) and stacks the rows.
    void resizeByLayer(float extraHeight, float width);
    /// Resizes so that the item layer gets the size; balloon and tail are placed again.
    void resizeByBodyLayerContentSize(const gfx::Size& size);
    /// Places one row at the insertion offset and moves the offset on.
    void addChildByOffset(gfx::Node* parent, gfx::Node* row, bool down, bool right);
    /// Puts the balloon next to the control (by the placement side), inside the window height,
    /// and adds it to the current scene at z-order 0x10000000.
    void setPositionByControl(gfx::Node* control, const gfx::Vec2& offset, gfx::Node* positionSpace, bool moveTail);

    /// Back closes the balloon; the key event goes on.
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Unregisters from `selfCloseNodes`, then the engine's exit.
    void onExit() override;
    ~CCQ7ResizableBalloonByItem() override;

    gfx::Node* getItemLayer() const { return m_itemLayer; }
    const gfx::Vec2& getInsertOffset() const { return m_insertOffset; }
    const gfx::Size& getItemSize() const { return m_itemSize; }
    float getTopGap() const { return m_topGap; }
    int getPlacementSide() const { return m_side; }
    std::size_t getRowCount() const { return m_rows.size(); }

    /// The resizable popup's preparation with the item layer as the reference and a role.
    void prepareVariableControl() override;
    /// The resizable popup's arrangement; the item layer follows the frame and takes the growth.
    void arrangeControls(const gfx::Vec2& offset, bool tailMode) override;

protected:
    /// The item layer is arranged even inside the frame.
    bool arrangesNested(ControlProperty* record) const override;
    /// The item layer takes the whole growth.
    void adjustArrangedPosition(ControlProperty* record, bool inside, const gfx::Size& growth,
                                const gfx::Vec2& offset, gfx::Vec2& pos) const override;
    /// A layer control also takes the arranged size.
    void afterArrange(gfx::Node* node, ControlProperty* record, const gfx::Size& size) override;

    ControlProperty* m_itemRecord = nullptr;  ///< the item layer's control property
    gfx::Node* m_itemLayer = nullptr;         ///< "<layer>body", else "<_layer>body"
    gfx::Vec2 m_insertOffset;                 ///< where the next row goes inside the item layer
    gfx::Size m_itemSize;                     ///< accumulated row size (heights only)
    gfx::Size m_lastSize;                     ///< size of the last row placed
    float m_topGap = 0.0f;                    ///< authored item layer height over the first row's
    float m_pendingTextGrowth = 0.0f;         ///< authored height of the last row's text area
    int m_side = eDirection4_Left;            ///< placement side next to a control
    std::vector<gfx::RefPtr<gfx::Node>> m_rows;  ///< rows in order
};
