// @file The extended popup with the refresh interface, the base of most feature popups.
#include "ui/cQ7PopupLayer.h"
#include "ui/create_func.h"

#include <new>

cQ7PopupLayer* cQ7PopupLayer::create() {
    return init_autorelease(new (std::nothrow) cQ7PopupLayer(), [](cQ7PopupLayer* layer) {
        return layer->CCQ7Layer::init();
    });
}
