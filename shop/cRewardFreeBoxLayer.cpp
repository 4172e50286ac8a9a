// @file The lobby's free reward box.
#include "shop/cRewardFreeBoxLayer.h"

#include <new>

cRewardFreeBoxLayer* cRewardFreeBoxLayer::create() {
    return gfx::init_autorelease(new (std::nothrow) cRewardFreeBoxLayer(),
                                 [&](cRewardFreeBoxLayer* layer) { return layer->init(); });
}
