// @file The extended UI layer with the refresh interface, the base of most feature screens.
#include "ui/cQ7UiLayer.h"

#include <new>

cQ7UiLayer* cQ7UiLayer::create() {
    cQ7UiLayer* layer = new (std::nothrow) cQ7UiLayer();
    if (layer && layer->CCQ7Layer::init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
