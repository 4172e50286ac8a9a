// @file The auto-scrolling event banner strip.
#include "progress/ScrollEventBanner.h"

#include <new>

ScrollEventBanner* ScrollEventBanner::node() {
    return gfx::init_autorelease(new (std::nothrow) ScrollEventBanner(),
                                 [&](ScrollEventBanner* banner) { return banner->init(); });
}

void ScrollEventBanner::Init(const gfx::Vec2& position, const gfx::Size& size) {
    setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    setContentSize(size);
    setPosition(position);
}
