// @file The base layer of the UI framework.
#include "ui/CCQ7Layer.h"

#include <new>

CCQ7Layer* CCQ7Layer::create() {
    CCQ7Layer* layer = new (std::nothrow) CCQ7Layer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCQ7Layer::init() { return gfx::Layer::init(); }

void CCQ7Layer::setIsTouchEnabled(bool enabled) {
    setTouchMode(TouchMode::OneByOne);
    gfx::Layer::setIsTouchEnabled(enabled);
}
