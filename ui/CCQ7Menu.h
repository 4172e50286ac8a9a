// @file The menu of the UI framework: an engine menu that decides which touches reach its buttons.
#pragma once

#include <vector>

#include "host/engine/Menu.h"

/// An engine menu holding buttons (UI layers wrap every "<btn>" control in a one-item menu).
/// It refuses touches while ignoring them, while hidden up its ancestors and where no button
/// lies; a disabled button under a listener of swallow type 2 refuses the touch and marks the
/// touch event handled so that lower handlers do not act on it; an enabled button under swallow
/// type 0 or 2 takes the touch only inside the clipping area of the menu's clipping ancestors.
///
/// Made by `menuWithItems`, `menuWithItem`, `node()` / `create()` (autoreleased, null on
/// failure); owned by its parent. Items are added with z-order equal to their position, from 0.
///
/// Points of attention:
/// - `setSwallowsTouches` only stores its flag (true at creation); the listener's swallowing is
///   set through the engine layer's swallow type.
/// - Moved, ended and cancelled touches reach the engine menu only while it tracks an item.
/// - Main thread only.
class CCQ7Menu : public gfx::Menu {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7Menu() = default;
    static CCQ7Menu* menuWithItems(const std::vector<gfx::MenuItem*>& items);
    static CCQ7Menu* menuWithItem(gfx::MenuItem* item);
    static CCQ7Menu* node();
    static CCQ7Menu* create() { return node(); }

    bool init() override;

    /// Stores the flag only.
    void setSwallowsTouches(bool swallow) { m_bSwallowsTouches = swallow; }
    bool getSwallowsTouches() const { return m_bSwallowsTouches; }
    /// While set no touch is taken.
    void setTouchIgnore(bool ignore) { m_bTouchIgnore = ignore; }
    bool getTouchIgnore() const { return m_bTouchIgnore; }

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// What onTouchBegan would do: Button on an item it would track, Background on a disabled item whose tap
    /// stops there; Unknown for a subclass (it takes touches its own way).
    gfx::TouchClaim touchClaim(gfx::Touch* touch) const override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;

protected:
    bool m_bSwallowsTouches = true;  ///< stored only
    bool m_bTouchIgnore = false;     ///< refuse every touch
};
