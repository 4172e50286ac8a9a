// @file The animated extended UI layer with the refresh interface.
#include "ui/cQ7AnimationUiLayer.h"

#include <new>

cQ7AnimationUiLayer* cQ7AnimationUiLayer::create() {
    cQ7AnimationUiLayer* layer = new (std::nothrow) cQ7AnimationUiLayer();
    if (layer && layer->CCQ7Layer::init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
