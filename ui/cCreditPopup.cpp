// @file The credits popup.
#include "ui/cCreditPopup.h"

#include <cstring>
#include <new>

#include "core/cCallTrace.h"
#include "core/cSoundManager.h"
#include "ui/cPopUpManager.h"

// Builds the credits popup and hands it to the popup queue. ShowCredit creates an autoreleased
// object through node, loads its layout, tags it and queues it; button presses then arrive in
// OnCommand.
cCreditPopup* cCreditPopup::node() {
    cCreditPopup* popup = new (std::nothrow) cCreditPopup();
    if (popup) popup->autorelease();  // built by its init with the file
    return popup;
}

cCreditPopup* cCreditPopup::ShowCredit() {
    cCallTrace::record("cCreditPopup::ShowCredit");
    cCreditPopup* popup = node();
    // A popup whose layout fails to load is left to the autorelease pool and never reaches the
    // queue.
    if (!popup || !popup->initCreditPopup()) return nullptr;
    popup->setTag(kTag);
    cSingleton<cPopUpManager>::sharedClass()->insertPopup(popup, popup_sequence_credit, cPopUpManager::POPUP_ANYWHERE,
                                                          false, ePopupOption_None);
    return popup;
}

bool cCreditPopup::initCreditPopup() {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "credit_popup", true, 1)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cCreditPopup::OnCommand);
    return true;
}

void cCreditPopup::OnCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    // The sound above plays for any command, but only this one closes the popup; a null command
    // must not reach strcmp.
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>close") == 0) closePopup(nullptr);
}
