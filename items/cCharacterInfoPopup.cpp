// @file The character information popup.
#include "items/cCharacterInfoPopup.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"

cCharacterInfoPopup* cCharacterInfoPopup::create(int itemInfoUID, bool, bool, bool, bool) {
    cCallTrace::recordCall("cCharacterInfoPopup::create", std::to_string(itemInfoUID));
    return gfx::init_autorelease(new (std::nothrow) cCharacterInfoPopup(), [&](cCharacterInfoPopup* popup) {
        if (!popup->init()) return false;
        popup->m_itemInfoUID = itemInfoUID;
        return true;
    });
}
