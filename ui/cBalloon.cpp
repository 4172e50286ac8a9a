// @file The balloon.
#include "ui/cBalloon.h"

#include <new>

cBalloon* cBalloon::create() {
    cBalloon* balloon = new (std::nothrow) cBalloon();
    if (balloon && balloon->CCQ7Layer::init()) {
        balloon->autorelease();
        return balloon;
    }
    delete balloon;
    return nullptr;
}
