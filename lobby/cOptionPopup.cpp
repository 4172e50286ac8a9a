// @file The option popup (the members the scene manager calls).
#include "lobby/cOptionPopup.h"

cOptionPopup* cOptionPopup::get() {
    return nullptr;
}

void cOptionPopup::update(float dt) {
    (void)dt;
}
