// @file The option popup (the members the scene manager calls).
#include "lobby/cOptionPopup.h"

#include <string>

#include "core/cCallTrace.h"

cOptionPopup* cOptionPopup::get() {
    return nullptr;
}

void cOptionPopup::update(float dt) {
    (void)dt;
}

void cOptionPopup::show(int page, int option) {
    cCallTrace::recordCall("cOptionPopup::show", std::to_string(page) + "," + std::to_string(option));
}
