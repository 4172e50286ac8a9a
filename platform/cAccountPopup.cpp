// @file The previous-account choice of a channel or transfer code.
#include "platform/cAccountPopup.h"

#include <new>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZOSSocial.h"
#include "platform/cVelmoraEnum.h"
#include "platform/cVelmoraS.h"
#include "ui/create_func.h"

// Offers a previous account found through a social channel, Facebook or a transfer code, and
// routes the answer by type. init() stores type and code and picks scene and warnings; show()
// attaches the popup and then pauses the login move. onChoice() later reads the stored type to
// pick the receiver, and only a refusal resumes the login.
cAccountPopup* cAccountPopup::show(int type, const USERINFO* user, const std::string& code) {
    cAccountPopup* popup = init_autorelease(new (std::nothrow) cAccountPopup(),
                                            [&](cAccountPopup* p) { return p->init(type, user, code); });
    if (!popup || !popup->attach()) return nullptr;
    popup->stopLoginAction();
    return popup;
}

bool cAccountPopup::init(int type, const USERINFO* user, const std::string& code) {
    // The range test relies on the enum order, with ACOUNT_OSSOCIAL lowest and ACOUNT_OTP highest.
    // A type outside it makes show() return null.
    if (type < cVelmoraEnum::ACOUNT_OSSOCIAL || type > cVelmoraEnum::ACOUNT_OTP) return false;
    m_type = type;
    m_code = code;
    const bool otp = type == cVelmoraEnum::ACOUNT_OTP;
    // The transfer code scene is the same with or without an equipped card, so its name gets no
    // "_2".
    const std::string scene = otp ? std::string("account2") : sceneWithCard("account1");
    if (!initChoice(scene)) return false;
    if (otp) {
        setWarning("<text>Warning1", "mg1299", cKZOSSocial::getName());
        setWarning("<text>Warning2", "mg1300", cKZOSSocial::getName());
    } else {
        setWarning("<text>Warning", "mg1267",
                   type == cVelmoraEnum::ACOUNT_FACEBOOK ? cKZFacebook::getName() : cKZOSSocial::getName());
    }
    // A null user does not fail the popup; the first account's controls just keep what the scene
    // gave them.
    setNewUserInfo(user);
    // The second account is filled only when sceneWithCard() chose the two-card scene, never for a
    // transfer code.
    if (!otp && cSingleton<cGlobal>::sharedClass()->GetMyEquipCard()) {
        if (cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()) setCurUserInfo(&me->UI);
    }
    return true;
}

void cAccountPopup::onChoice(const std::string& command) {
    if (command == "<btn>Import" || command == "<btn>Check") {
        switch (m_type) {
            case cVelmoraEnum::ACOUNT_OSSOCIAL:
                cKZOSSocial::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, cVelmoraEnum::CONNECT_OPTION_2);
                break;
            case cVelmoraEnum::ACOUNT_OSSOCIAL_STARTUP:
                cKZOSSocial::selectConnectOption(cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL, cVelmoraEnum::CONNECT_OPTION_2);
                break;
            case cVelmoraEnum::ACOUNT_FACEBOOK:
                cKZFacebook::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, cVelmoraEnum::CONNECT_OPTION_2);
                break;
            // The code kept since init() is submitted only now, once the player has agreed.
            case cVelmoraEnum::ACOUNT_OTP: cVelmoraS::inputOTPCode(m_code); break;
            default: break;
        }
        // Taking the account closes the popup without resuming the paused login move.
        closeIfAttached();
        return;
    }
    // Unknown commands end here, so the popup stays open and the login move stays paused.
    if (command != "<btn>real" && command != "<btn>Cancel" && command != "<btn>close") return;
    switch (m_type) {
        case cVelmoraEnum::ACOUNT_OSSOCIAL:
            cKZOSSocial::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, cVelmoraEnum::CONNECT_OPTION_0);
            break;
        case cVelmoraEnum::ACOUNT_OSSOCIAL_STARTUP:
            cKZOSSocial::selectConnectOption(cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL, cVelmoraEnum::CONNECT_OPTION_0);
            // Refusing at startup also calls back to the patch scene, after the option has been
            // sent; the other types have no such step.
            cKZOSSocial::callbackPatchScene(true);
            break;
        case cVelmoraEnum::ACOUNT_FACEBOOK:
            cKZFacebook::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, cVelmoraEnum::CONNECT_OPTION_0);
            cKZFacebook::disconnect();
            break;
        // Refusing a transfer code reaches this case: nothing is sent, and only the resume and
        // close below take place.
        default: break;
    }
    // Runs before the close, while this popup still holds the flag saying whether it stopped the
    // move.
    resumeLoginAction();
    closeIfAttached();
}
