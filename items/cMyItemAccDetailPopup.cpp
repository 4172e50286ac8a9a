// @file The accessory detail popup.
#include "items/cMyItemAccDetailPopup.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"

cMyItemAccDetailPopup* cMyItemAccDetailPopup::create(int skillUID) {
    cCallTrace::recordCall("cMyItemAccDetailPopup::create", std::to_string(skillUID));
    return gfx::init_autorelease(new (std::nothrow) cMyItemAccDetailPopup(), [&](cMyItemAccDetailPopup* popup) {
        if (!popup->init()) return false;
        popup->m_skillUID = skillUID;
        return true;
    });
}
