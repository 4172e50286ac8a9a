// @file The animated extended UI layer with the refresh interface.
#include "ui/cQ7AnimationUiLayer.h"
#include "ui/create_func.h"

#include <new>

cQ7AnimationUiLayer* cQ7AnimationUiLayer::create() {
    return init_autorelease(new (std::nothrow) cQ7AnimationUiLayer(), [](cQ7AnimationUiLayer* layer) {
        return layer->CCQ7Layer::init();
    });
}
