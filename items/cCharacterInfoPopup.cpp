// @file The character information popup.
#include "items/cCharacterInfoPopup.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"

cCharacterInfoPopup* cCharacterInfoPopup::create(int itemInfoUID, bool, bool, bool, bool) {
    cCallTrace::recordCall("cCharacterInfoPopup::create", std::to_string(itemInfoUID));
    cCharacterInfoPopup* popup = new (std::nothrow) cCharacterInfoPopup();
    if (popup && popup->init()) {
        popup->m_itemInfoUID = itemInfoUID;
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}
