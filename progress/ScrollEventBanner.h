// @file The auto-scrolling event banner strip (so far its creation and placement).
#pragma once

#include "host/engine/Node.h"

/// The strip of event banners a screen shows in one of its layers.
///
/// Made by `node()` (autoreleased); owned by its parent.
class ScrollEventBanner : public gfx::Node {
public:
    static ScrollEventBanner* node();
    // Not wired yet: will build the banner pages of the global state's event banners at the position and
    // size; places and sizes the strip for now.
    void Init(const gfx::Vec2& position, const gfx::Size& size);
    // Not wired yet: will start turning the pages by themselves; counts the calls for now.
    void AutoScroll() { ++m_autoScrollCount; }
    int getAutoScrollCount() const { return m_autoScrollCount; }

protected:
    ScrollEventBanner() = default;

private:
    int m_autoScrollCount = 0;  ///< AutoScroll calls
};
