// @file The popup layer of a scene.
#include "ui/cUiPopupLayer.h"

#include <new>

cUiPopupLayer* cUiPopupLayer::create() {
    cUiPopupLayer* layer = new (std::nothrow) cUiPopupLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void cUiPopupLayer::closeAllpopup() { removeAllChildrenWithCleanup(true); }
