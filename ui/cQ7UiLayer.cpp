// @file The extended UI layer with the refresh interface, the base of most feature screens.
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

#include <new>

cQ7UiLayer* cQ7UiLayer::create() {
    return init_autorelease(new (std::nothrow) cQ7UiLayer(), [](cQ7UiLayer* layer) {
        return layer->CCQ7Layer::init();
    });
}
