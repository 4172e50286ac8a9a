// @file The account check of a channel or transfer code.
#include "platform/cKZAcount.h"

#include <new>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "host/render/Q7Log.h"
#include "platform/AcountMessages.h"
#include "platform/cAccountFacebookPopup.h"
#include "platform/cAccountPopup.h"
#include "platform/cFacebookMessagePopup.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZOSSocial.h"
#include "platform/cOSSocialMessagePopup.h"
#include "platform/cOTPCodeMessagePopup.h"
#include "platform/cVelmoraEnum.h"

// Asks a game server whether another player id already has an account and turns the answer into
// the matching popup. startAcountInfo replaces a running check and starts the state machine of the
// base class, which comes back through onAsk, onMessage and onError. Both outcomes, answer or
// error, show their popup first and then call finish(). pInstance holds the one reference that
// keeps the check alive, so it is set and cleared together with that reference.
cKZAcount* cKZAcount::pInstance = nullptr;

void cKZAcount::startAcountInfo(int type, const std::string& playerId, const std::string& region,
                                const std::string& extra) {
    // Clears pInstance first, so a failed allocation below leaves no check registered instead of a
    // stale one.
    endAcountInfo();
    cKZAcount* check = new (std::nothrow) cKZAcount();
    if (!check) return;
    check->autorelease();
    // new gives one reference, autorelease takes it back later and retain adds one: the remaining
    // reference belongs to pInstance and is given up in endAcountInfo.
    check->retain();
    // Set before start(), so a finish() reached while starting finds itself registered and
    // releases that reference.
    pInstance = check;
    check->start(type, playerId, region, extra);
}

void cKZAcount::endAcountInfo() {
    cKZAcount* check = pInstance;
    if (!check) return;
    // Cleared before end(), so a nested call of endAcountInfo returns at once and cannot release
    // the check twice.
    pInstance = nullptr;
    check->end();
    // Released at the end of the frame: the check may be ending inside its own callback.
    check->autorelease();
}

void cKZAcount::start(int type, const std::string& playerId, const std::string& region, const std::string& extra) {
    // Type and extra text are stored before the machine starts, because showsIndicator() and the
    // result handlers read them.
    m_type = type;
    m_extra = extra;
    startMachine(playerId, region, true);
    updateState(cVelmoraEnum::ACOUNT_STATE_GET_WORLD);
}

// Only the registered check may give up the reference of pInstance; one that has been replaced in
// the meantime just ends itself and leaves its successor running.
void cKZAcount::finish() {
    if (pInstance == this) {
        endAcountInfo();
    } else {
        end();
    }
}

void cKZAcount::onAsk() {
    CCM_ASK_SNSUID_INFO ask;
    // Exactly 64 characters still pass; 65 lead to the error state, and so to onError's popup,
    // without a message being built.
    if (playerId().size() > 64) {
        Q7Log("cKZAcount: a player id of %zu characters cannot be asked for", playerId().size());
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    if (!ask.Set(getServerNum(), playerId().c_str()) || !sendOwn(ask.m_Msg.GetData(), ask.m_Msg.GetTotalSize())) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    resetSilence();
    // Shown only after the question was sent; the failure paths above return without raising it.
    if (showsIndicator()) indicator(true);
}

void cKZAcount::onMessage(int id, char* data, int length) {
    if (id == CMC_SNSUID_INFO::kMsgId) onCheckSNSUID(data, length);
}

// A first field other than 0 means the player has a game account, which is offered with its user
// data; 0 leads to the new-account path of the type. For a transfer code 0 is a failure (2),
// distinct from the failure 1 of onError.
void cKZAcount::onCheckSNSUID(char* data, int length) {
    indicator(false);
    CMC_SNSUID_INFO answer;
    if (!data || !answer.Get(data, length)) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    // A local copy whose address goes to the popup: the pointer is valid only until this method
    // returns.
    USERINFO user = *answer.Field<2>();
    if (*answer.Field<0>() != 0) {
        cAccountPopup::show(m_type, &user, m_extra);
    } else {
        switch (m_type) {
            case cVelmoraEnum::ACOUNT_OSSOCIAL: cOSSocialMessagePopup::showNewAccount(cVelmoraEnum::CONNECT_OPTION_2); break;
            case cVelmoraEnum::ACOUNT_OSSOCIAL_STARTUP:
                cKZOSSocial::selectConnectOption(cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL, cVelmoraEnum::CONNECT_OPTION_2);
                break;
            case cVelmoraEnum::ACOUNT_FACEBOOK: {
                cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
                if (scenes->getCurSceneID() == SCENE_LOGIN && cSingleton<cGlobal>::sharedClass()->GetMyEquipCard()) {
                    cAccountFacebookPopup::show(cVelmoraEnum::CONNECT_OPTION_2);
                } else {
                    cFacebookMessagePopup::showNewAccount(cVelmoraEnum::CONNECT_OPTION_2);
                }
                break;
            }
            case cVelmoraEnum::ACOUNT_OTP: cOTPCodeMessagePopup::showFailure(2); break;
            default: break;
        }
    }
    // Last, because finish() may give up the check's reference while m_type and m_extra are still
    // needed above.
    finish();
}

void cKZAcount::onError() {
    indicator(false);
    const std::string& maintenance = getMaintenanceCode();
    switch (m_type) {
        case cVelmoraEnum::ACOUNT_OSSOCIAL:
        case cVelmoraEnum::ACOUNT_OSSOCIAL_STARTUP: {
            const int connectType = m_type == cVelmoraEnum::ACOUNT_OSSOCIAL ? cVelmoraEnum::CONNECT_BY_PLAYER
                                                                            : cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL;
            // The SDK gets its option before any message is shown, and connectType carries on
            // whether the player or the start-up began the connection. A maintenance code then
            // selects the maintenance text over the general failure.
            cKZOSSocial::selectConnectOption(connectType, cVelmoraEnum::CONNECT_OPTION_0);
            if (!maintenance.empty()) {
                cOSSocialMessagePopup::showMaintainance(maintenance);
            } else {
                cOSSocialMessagePopup::showFailure(connectType);
            }
            break;
        }
        case cVelmoraEnum::ACOUNT_FACEBOOK:
            // The channel is disconnected again, since its account could not be checked.
            cKZFacebook::disconnect();
            cFacebookMessagePopup::showFailure(cVelmoraEnum::CONNECT_BY_PLAYER);
            break;
        case cVelmoraEnum::ACOUNT_OTP: cOTPCodeMessagePopup::showFailure(1); break;
        default: break;
    }
    finish();
}
