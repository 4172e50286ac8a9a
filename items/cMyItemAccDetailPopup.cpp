// @file The accessory detail popup.
#include "items/cMyItemAccDetailPopup.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"

cMyItemAccDetailPopup* cMyItemAccDetailPopup::create(int skillUID) {
    cCallTrace::recordCall("cMyItemAccDetailPopup::create", std::to_string(skillUID));
    cMyItemAccDetailPopup* popup = new (std::nothrow) cMyItemAccDetailPopup();
    if (popup && popup->init()) {
        popup->m_skillUID = skillUID;
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}
