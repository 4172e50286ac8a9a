// @file The withdrawal notice popup (placeholder).
#include "platform/WithdrawalPopup.h"

#include <new>

WithdrawalPopup* WithdrawalPopup::node() {
    WithdrawalPopup* popup = new (std::nothrow) WithdrawalPopup();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}
