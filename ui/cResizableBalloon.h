// @file The resizable balloon: a tooltip-like resizable popup placed over the control it points at.
#pragma once

#include <functional>

#include "ui/CCQ7ResizablePopupEx.h"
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
    static cResizableBalloon* create();
    /// The balloon itself.
    gfx::Node* getNode() override { return this; }

    /// The root node's content size minus the minimum size.
    gfx::Size getResizedSize() const;
    void setResizeDiretion(int direction) { m_resizeDirection = direction; }
    int getResizeDirection() const { return m_resizeDirection; }
    void setTailDirection(int direction) { m_tailDirection = direction; }
    int getTailDirection() const { return m_tailDirection; }
    void setBasePosition(const gfx::Vec2& position) { m_basePosition = position; }
    const gfx::Vec2& getBasePosition() const { return m_basePosition; }
    void setCloseCallback(std::function<void()> callback) { m_closeCallback = std::move(callback); }

    /// Places the root over the control (`gap` above it) inside the window and adds the balloon
    /// to `parent`; nothing for a null parent or control. `direction` is not used.
    void SetPositionByParentControl(gfx::Node* parent, gfx::Node* control, float gap, int direction);

    /// Name of the tail sprite that follows the sideways correction.
    static constexpr const char* kTailName = "<_scene>tail";

protected:
    cResizableBalloon() = default;

private:
    gfx::Vec2 m_basePosition;                ///< base position
    int m_resizeDirection = 3;               ///< eResizeDirection 0..8
    int m_tailDirection = 3;                 ///< eDirection4 of the tail
    std::function<void()> m_closeCallback;   ///< told when the balloon closes (empty: none)
};
