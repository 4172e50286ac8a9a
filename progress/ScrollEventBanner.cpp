// @file The auto-scrolling event banner strip.
#include "progress/ScrollEventBanner.h"

#include <new>

ScrollEventBanner* ScrollEventBanner::node() {
    ScrollEventBanner* banner = new (std::nothrow) ScrollEventBanner();
    if (banner && banner->init()) {
        banner->autorelease();
        return banner;
    }
    delete banner;
    return nullptr;
}

void ScrollEventBanner::Init(const gfx::Vec2& position, const gfx::Size& size) {
    setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    setContentSize(size);
    setPosition(position);
}
