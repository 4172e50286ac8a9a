// @file The extended resizable popup with the refresh interface.
#include "ui/cQ7ResizeblePopupLayer.h"
#include "ui/create_func.h"

#include <new>

cQ7ResizeblePopupLayer* cQ7ResizeblePopupLayer::create() {
    return init_autorelease(new (std::nothrow) cQ7ResizeblePopupLayer(), [](cQ7ResizeblePopupLayer* layer) {
        return layer->CCQ7Layer::init();
    });
}
