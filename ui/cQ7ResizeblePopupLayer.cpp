// @file The extended resizable popup with the refresh interface.
#include "ui/cQ7ResizeblePopupLayer.h"

#include <new>

cQ7ResizeblePopupLayer* cQ7ResizeblePopupLayer::create() {
    cQ7ResizeblePopupLayer* layer = new (std::nothrow) cQ7ResizeblePopupLayer();
    if (layer && layer->CCQ7Layer::init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
