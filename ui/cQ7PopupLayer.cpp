// @file The extended popup with the refresh interface, the base of most feature popups.
#include "ui/cQ7PopupLayer.h"

#include <new>

cQ7PopupLayer* cQ7PopupLayer::create() {
    cQ7PopupLayer* layer = new (std::nothrow) cQ7PopupLayer();
    if (layer && layer->CCQ7Layer::init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
