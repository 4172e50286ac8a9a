// @file The Facebook account check over the login.
#include "platform/cAccountFacebookPopup.h"

#include <new>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "platform/cFacebookMessagePopup.h"
#include "platform/cKZFacebook.h"
#include "platform/cVelmoraEnum.h"
#include "ui/create_func.h"

// Asks whether to take the Facebook account's game account or keep the device's own, and sends the
// answer to cKZFacebook. show() needs a player with a positive UNum; otherwise it opens the
// new-account box and returns null. init() stores the option that onChoice() later sends back.
cAccountFacebookPopup* cAccountFacebookPopup::show(int option) {
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    if (!me || me->UI.UNum <= 0) {
        cFacebookMessagePopup::showNewAccount(cVelmoraEnum::CONNECT_OPTION_2);
        return nullptr;
    }
    cAccountFacebookPopup* popup = init_autorelease(new (std::nothrow) cAccountFacebookPopup(),
                                                    [&](cAccountFacebookPopup* p) { return p->init(option); });
    if (!popup || !popup->attach()) return nullptr;
    // Done only after attaching, so a popup that could not be shown never leaves the login halted.
    popup->stopLoginAction();
    return popup;
}

bool cAccountFacebookPopup::init(int option) {
    if (!initChoice("account1_3")) return false;
    m_option = option;
    if (cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()) setCurUserInfo(&me->UI);
    return true;
}

void cAccountFacebookPopup::onChoice(const std::string& command) {
    if (command == "<btn>Import") {
        cKZFacebook::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, m_option);
        // Option 1 closes the popup at once, while option 2 leaves it open after the answer is
        // sent.
        if (m_option <= 1) closeIfAttached();
    } else if (command == "<btn>real" || command == "<btn>close") {
        cKZFacebook::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, cVelmoraEnum::CONNECT_OPTION_0);
        resumeLoginAction();
        closeIfAttached();
    }
}
