// @file The take-over choice of an earlier-edition account.
#include "platform/cAccountJPPopup.h"

#include <new>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "platform/cKZJPAcount.h"
#include "platform/cKZOSSocial.h"
#include "ui/create_func.h"

// Offers an earlier account for take-over and reports the choice to the owning check as a user id
// or -1. The caller sets the owner after show() returns; without one, a choice only closes the
// popup.
cAccountJPPopup* cAccountJPPopup::show(const USERINFO* user) {
    cAccountJPPopup* popup =
        init_autorelease(new (std::nothrow) cAccountJPPopup(), [&](cAccountJPPopup* p) { return p->init(user); });
    if (!popup || !popup->attach()) return nullptr;
    return popup;
}

bool cAccountJPPopup::init(const USERINFO* user) {
    if (!user || !initChoice(sceneWithCard("account1"))) return false;
    // The id is copied, so the caller's record is not needed when the choice is made.
    m_userUID = user->userUID;
    setWarning("<text>Warning", "mg1267", cKZOSSocial::getName());
    setNewUserInfo(user);
    // The same card test picked the "_2" scene above, so the second account is filled only in that
    // form.
    if (cSingleton<cGlobal>::sharedClass()->GetMyEquipCard()) {
        if (cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()) setCurUserInfo(&me->UI);
    }
    return true;
}

void cAccountJPPopup::setOwner(cKZJPAcount* owner) { m_owner = owner; }

void cAccountJPPopup::onChoice(const std::string& command) {
    const bool take = command == "<btn>Import" || command == "<btn>Check";
    if (!take && command != "<btn>real" && command != "<btn>Cancel" && command != "<btn>close") return;
    gfx::RefPtr<cKZJPAcount> owner = m_owner;
    // For id 42, "<btn>Check" sends 42 and "<btn>Cancel" sends -1. The local reference holds the
    // owner during the call.
    if (owner) owner->SendUsingJPInfo(take ? m_userUID : -1);
    closeIfAttached();
}
