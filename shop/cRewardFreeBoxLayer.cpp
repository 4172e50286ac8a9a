// @file The lobby's free reward box.
#include "shop/cRewardFreeBoxLayer.h"

#include <new>

cRewardFreeBoxLayer* cRewardFreeBoxLayer::create() {
    cRewardFreeBoxLayer* layer = new (std::nothrow) cRewardFreeBoxLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
