// @file The balloon.
#include "ui/cBalloon.h"
#include "ui/create_func.h"

#include <new>

// Creates an autoreleased balloon through the layer's own init, named explicitly, without loading
// a layout.
cBalloon* cBalloon::create() {
    return init_autorelease(new (std::nothrow) cBalloon(), [](cBalloon* balloon) {
        return balloon->CCQ7Layer::init();
    });
}
