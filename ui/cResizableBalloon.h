// @file The resizable balloon: a tooltip-like resizable popup placed over the control it points at.
#pragma once

#include <functional>

#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/Q7String.h"
#include "ui/cBalloonInterface.h"

/// A tooltip-like `CCQ7ResizablePopupEx` with the balloon interface: it grows to its text and is
/// placed above a control, kept inside the window, its tail ("<_scene>tail") still pointing at
/// the control.
///
/// Made by `create()` (autoreleased, null when the init fails; no file is loaded); the screen then
/// builds it from its file. Owned by the parent `SetPositionByParentControl` adds it to.
///
/// Points of attention:
/// - The placement follows the balloon's own resize direction (0..8, default 3), not the
///   direction argument of `SetPositionByParentControl`.
/// - When the balloon is pushed back into the window sideways its tail moves the other way by
///   the same amount, so that it keeps pointing at the control.
/// - Main thread only.
class cResizableBalloon : public CCQ7ResizablePopupEx, public cBalloonInterface {
public:
    /// Tag of the auto-close countdown action.
    static constexpr int kAutoCloseActionTag = 3;

    /// Uninitialised: an init function follows (`create` does both).
    cResizableBalloon() = default;
    static cResizableBalloon* create();

    // --- virtual operations added, in slot order ---
    /// The balloon itself.
    gfx::Node* getNode() override { return this; }
    /// Closes the balloon without a close action.
    virtual void doClose() { closePopup(nullptr); }

    /// The base load, then: no inside-touch callback, the body and tail origins taken, the base's
    /// Back-key closing and stop flag off.
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) override;
    using CCQ7ResizablePopupEx::initWithMultiSceneOfFile;

    /// The root node's content size minus the minimum size.
    gfx::Size getResizedSize() const;
    /// The UI rectangle as authored (the minimum the balloon grows from).
    gfx::Rect getOriUIRect() const { return m_minRect; }
    /// The maximum popup size becomes the layer's content size (null: nothing).
    void setMaxPopupSizeWithLayer(gfx::Node* layer);
    /// Closes the balloon after the seconds (a running countdown restarts).
    void SetAutoCloseTime(float seconds);
    /// Grows to the text (a null title leaves the title), then places balloon and tail.
    void setTextAndResize(const Q7String& text, const char* title);
    /// Stores the direction and places the balloon by it.
    void setResizeDiretion(int direction);
    int getResizeDirection() const { return m_resizeDirection; }
    /// Stores the side and places the tail.
    void setTailDirection(int direction);
    int getTailDirection() const { return m_tailDirection; }
    /// The balloon's node goes up or down by the row, the frame sideways by the column.
    void setPositionByDirection(int direction);
    /// The node's place for the direction (0, h/2 | 0 | -h/2).
    gfx::Vec2 getNodePositionForDirection(int direction) const;
    /// The frame's place for the direction (body origin plus -w/2 | 0 | w/2).
    gfx::Vec2 getBalloonPositionForDirection(int direction) const;
    /// The tail from its origin by the side and the resize direction.
    void setTailPosition(int side);
    /// Moves the frame sideways so that the balloon stays inside the window.
    void arrangeBalloon();
    /// The callback run once after an inside touch closed the balloon.
    void setInSideTouchCallBack(std::function<void()> callback) { m_insideTouch = std::move(callback); }
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    const gfx::Vec2& getBodyOrigin() const { return m_bodyOrigin; }
    const gfx::Vec2& getTailOrigin() const { return m_tailOrigin; }

    /// Places the root over the control (`gap` above it) inside the window and adds the balloon
    /// to `parent`; nothing for a null parent or control. `direction` is not used.
    void SetPositionByParentControl(gfx::Node* parent, gfx::Node* control, float gap, int direction);

    /// Name of the tail sprite that follows the sideways correction.
    static constexpr const char* kTailName = "<_scene>tail";

protected:
    gfx::Vec2 m_bodyOrigin;                ///< authored place of the frame sprite
    gfx::Vec2 m_tailOrigin;                ///< authored place of the tail sprite
    int m_resizeDirection = 3;             ///< eResizeDirection 0..8
    int m_tailDirection = 3;               ///< eDirection4 of the tail
    std::function<void()> m_insideTouch;   ///< run once after an inside touch closed the balloon
};
