// @file The message box that reports invalid input.
#include "ui/cInputErrorPopup.h"

#include <new>

cInputErrorPopup* cInputErrorPopup::node() {
    cInputErrorPopup* box = new (std::nothrow) cInputErrorPopup();
    if (box && box->CCQ7Layer::init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}
