// @file The platform game-service channel of the SDK.
#include "platform/cVelmoraEnum.h"
#include "platform/cKZOSSocial.h"

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cZoneManager.h"
#include "lobby/cPatchScene.h"
#include "net/cNet.h"
#include "platform/KZJavaCall.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZAcount.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZResult.h"
#include "platform/cOSSocialMessagePopup.h"
#include "platform/cVelmoraS.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/cJSONObject.h"
#include "ui/cNavigationSystem.h"

namespace {

// Links the player's game-service account through asynchronous SDK requests. Each request carries
// a state number that also encodes who started it, and `onResult` uses the number of the answer to
// pick a handler. A successful connect, or a connect option answered with type 1, leads on to the
// profile request, and only the profile's answer stores the ids and reports them. Start-up
// requests run without an indicator and report to the patch scene, while requests by the player
// end in popups.
constexpr const char* kClass = "com/velmora/Y4/VelmoraS/KZGooglePlus";
constexpr int kTagOptionView = 134;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }

// Null when another scene is shown or the cast fails, so callers must test it.
cPatchScene* shownPatchScene() {
    cSceneManager* manager = scenes();
    return manager->getCurSceneID() == SCENE_PATCH ? dynamic_cast<cPatchScene*>(manager->getCurScene()) : nullptr;
}

bool startUp(int connectType) { return connectType == cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL; }

}  // namespace

std::string cKZOSSocial::getName() {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // Without a string table the key itself serves as the name.
    return table ? std::string(table->getText("mg1303").c_str()) : std::string("mg1303");
}

void cKZOSSocial::connect(int connectType) {
    if (startUp(connectType)) {
        connectToOSSocial(cVelmoraEnum::STATE_OS_CONNECT_STARTUP);
        return;
    }
    scenes()->BuildIndicator(true);
    connectToOSSocial(cVelmoraEnum::STATE_OS_CONNECT);
}

void cKZOSSocial::connectToOSSocial(int state) { cVelmoraS::connectToChannel(state, cVelmoraEnum::CHANNEL_OSSOCIAL); }

void cKZOSSocial::disconnect() {
    scenes()->BuildIndicator(true);
    disconnectFromOSSocial(cVelmoraEnum::STATE_OS_DISCONNECT);
}

void cKZOSSocial::disconnectFromOSSocial(int state) {
    cVelmoraS::disconnectFromChannel(state, cVelmoraEnum::CHANNEL_OSSOCIAL);
}

void cKZOSSocial::selectConnectOption(int connectType, int option) {
    if (startUp(connectType)) {
        cVelmoraS::selectChannelConnectOption(cVelmoraEnum::STATE_OS_SELECT_CONNECT_OPTION_STARTUP, option);
        return;
    }
    scenes()->BuildIndicator(true);
    cVelmoraS::selectChannelConnectOption(cVelmoraEnum::STATE_OS_SELECT_CONNECT_OPTION, option);
}

void cKZOSSocial::getMyProfile(int connectType) {
    cCallTrace::recordCall("cKZOSSocial::getMyProfile", std::to_string(connectType));
    if (startUp(connectType)) {
        requestMyProfile(cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_STARTUP);
    } else if (connectType == cVelmoraEnum::CONNECT_AFTER_PROFILE) {
        // Neither an indicator nor, on success, a popup: the answer to this state only stores and
        // reports the ids.
        requestMyProfile(cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_AUTO);
    } else {
        scenes()->BuildIndicator(true);
        requestMyProfile(cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE);
    }
}

void cKZOSSocial::requestMyProfile(int state) { kzjava::callState(kClass, "requestMyProfile", "(I)V", state); }

void cKZOSSocial::logout() {
    cGlobal* g = global();
    cNet* net = cSingleton<cNet>::getInstance();
    // Copied before the id is cleared below, since the server report needs it. Without a
    // connection, a login or an id the report is skipped, but the client side is still unlinked.
    const std::string id = g->getGoogleplusID();
    if (net && net->checkServerScoket() && g->getIsLogin() && !id.empty())
        net->SendCS_ASK_AUTH_EXTERNAL(cKZFacebook::AUTH_OSSOCIAL_LOGOUT, id);
    // A link report still waiting for the next login would link the id again.
    cSingleton<cNavigationSystem>::sharedClass()->UnregistMessageAfterLogin(
        cKZFacebook::pendingKeyOf(cKZFacebook::AUTH_OSSOCIAL));
    g->setGoogleplusID(std::string());
    TovikLogAPI::getInstance()->Logout(32);
    scenes()->UpdateOption();
    if (cSceneBase* scene = scenes()->getCurScene()) scene->removeChildByTag(kTagOptionView, true);
}

void cKZOSSocial::callbackPatchScene(bool ok) {
    if (cPatchScene* patch = shownPatchScene())
        patch->callbackOSSocial(ok ? cPatchScene::OSSOCIAL_DONE : cPatchScene::OSSOCIAL_SIGN_IN);
}

// Handles start-up answers that come too late. While the patch scene still waits, it is told so
// and false sends the answer through the normal handling in `onConnect`. Otherwise true stops
// `onConnect`, so no popup or account check disturbs the scene the player has reached since.
bool cKZOSSocial::checkTimeOutPatchScene(cKZResult* result) {
    if (!result || result->getState() != cVelmoraEnum::STATE_OS_CONNECT_STARTUP) return false;
    cPatchScene* patch = shownPatchScene();
    if (patch && patch->checkOSSocialConnectState()) {
        patch->callbackOSSocial(cPatchScene::OSSOCIAL_WAIT);
        return false;
    }
    const int connectType = getConnectType(result);
    if (result->isResult(cVelmoraEnum::RESULT_SUCCESS)) {
        getMyProfile(connectType);
    } else if (result->isResult(cVelmoraEnum::RESULT_ACCOUNT_IN_USE) || result->isResult(cVelmoraEnum::RESULT_CONNECT_OPTIONS)) {
        selectConnectOption(connectType, cVelmoraEnum::CONNECT_OPTION_0);
    }
    return true;
}

// The inverse of the choice made in `connect`, `selectConnectOption` and `getMyProfile`: type 1
// goes out as a start-up state and is read back here as 1. A new state needs a case here, or its
// answer counts as started by the player.
int cKZOSSocial::getConnectType(const cKZResult* result) {
    if (!result) return cVelmoraEnum::CONNECT_BY_PLAYER;
    switch (result->getState()) {
        case cVelmoraEnum::STATE_OS_CONNECT_STARTUP:
        case cVelmoraEnum::STATE_OS_SELECT_CONNECT_OPTION_STARTUP:
        case cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_STARTUP: return cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL;
        case cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_AUTO: return cVelmoraEnum::CONNECT_AFTER_PROFILE;
        default: return cVelmoraEnum::CONNECT_BY_PLAYER;
    }
}

void cKZOSSocial::onResult(cKZResult* result) {
    if (!result) return;
    traceState("cKZOSSocial::onResult", result->getState());
    switch (result->getState()) {
        case cVelmoraEnum::STATE_OS_CONNECT:
        case cVelmoraEnum::STATE_OS_CONNECT_STARTUP: onConnect(result); break;
        case cVelmoraEnum::STATE_OS_DISCONNECT: onDisconnect(result); break;
        case cVelmoraEnum::STATE_OS_SELECT_CONNECT_OPTION:
        case cVelmoraEnum::STATE_OS_SELECT_CONNECT_OPTION_STARTUP: onSelectConnectOption(result); break;
        case cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE:
        case cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_STARTUP:
        case cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_AUTO: onRequestMyProfile(result); break;
        default: break;
    }
}

void cKZOSSocial::onConnect(cKZResult* result) {
    if (!result || checkTimeOutPatchScene(result)) return;
    const int connectType = getConnectType(result);
    const bool atStartUp = result->getState() == cVelmoraEnum::STATE_OS_CONNECT_STARTUP;
    switch (result->getResult()) {
        case cVelmoraEnum::RESULT_SUCCESS: getMyProfile(connectType); return;
        case cVelmoraEnum::RESULT_TIMEOUT:
            TovikLogAPI::getInstance()->AccountTimeOut(1);
            cOSSocialMessagePopup::showFailure(connectType);
            return;
        case cVelmoraEnum::RESULT_CANCELLED:
        case cVelmoraEnum::RESULT_SERVICE_REFUSED:
            // True lets the start-up continue without a link after a cancel or refusal. When the
            // player started the connect, nothing is shown.
            if (atStartUp) callbackPatchScene(true);
            return;
        case cVelmoraEnum::RESULT_ACCOUNT_IN_USE: {
            cJSONObject json;
            result->getJSON(json);
            std::string player;
            std::string region;
            // The account check needs both the player id and the region; if either is missing, the
            // answer counts as a failure.
            if (!json.getParamString("loadPlayerID", player) || !json.getParamString("loadRegion", region)) {
                cOSSocialMessagePopup::showFailure(connectType);
                return;
            }
            // The region is passed on in lower case, so "JP" arrives as "jp".
            STRINGUTIL::make_lower(region);
            cKZAcount::startAcountInfo(atStartUp ? cVelmoraEnum::ACOUNT_OSSOCIAL_STARTUP : cVelmoraEnum::ACOUNT_OSSOCIAL,
                                       player, region, std::string());
            return;
        }
        case cVelmoraEnum::RESULT_CONNECT_OPTIONS:
            // The start-up takes option 3 by itself, as it runs silently; a connect by the player
            // offers the same option in a popup first.
            if (atStartUp) {
                selectConnectOption(cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL, cVelmoraEnum::CONNECT_OPTION_3);
            } else {
                cOSSocialMessagePopup::showNewAccount(cVelmoraEnum::CONNECT_OPTION_3);
            }
            return;
        default: cOSSocialMessagePopup::showFailure(connectType); return;
    }
}

void cKZOSSocial::onDisconnect(cKZResult* result) {
    // The local link is dropped only once the SDK confirms; after a failed disconnect the stored
    // id stays.
    if (result && result->isResult(cVelmoraEnum::RESULT_SUCCESS)) logout();
}

void cKZOSSocial::onSelectConnectOption(cKZResult* result) {
    if (!result) return;
    const int connectType = getConnectType(result);
    cJSONObject json;
    result->getJSON(json);
    int type = 0;
    // The type is read before the result is looked at: an answer without one is a failure even if
    // it reports success, and type 0 ends silently even if it reports an error.
    if (!json.getParamInt("type", type)) {
        cOSSocialMessagePopup::showFailure(connectType);
        return;
    }
    if (type == 0) return;
    if (result->isResult(cVelmoraEnum::RESULT_SUCCESS)) {
        if (type == 1) {
            getMyProfile(connectType);
        } else if (type == 2 || type == 3) {
            // Types 2 and 3 do not fetch a profile. At start-up the patch scene gets false, which
            // it receives as `OSSOCIAL_SIGN_IN`; later the server code is emptied and the game
            // returns to the intro scene. Any other type does nothing on success.
            if (result->getState() == cVelmoraEnum::STATE_OS_SELECT_CONNECT_OPTION_STARTUP) {
                callbackPatchScene(false);
            } else {
                cSingleton<cZoneManager>::sharedClass()->setServerCode(std::string());
                scenes()->ChangeScene(SCENE_INTRO, false);
            }
        }
        return;
    }
    if (result->isResult(cVelmoraEnum::RESULT_TIMEOUT)) TovikLogAPI::getInstance()->AccountTimeOut(3);
    cOSSocialMessagePopup::showFailure(connectType);
}

void cKZOSSocial::onRequestMyProfile(cKZResult* result) {
    if (!result) return;
    const int connectType = getConnectType(result);
    if (!result->isResult(cVelmoraEnum::RESULT_SUCCESS)) {
        // A timeout is logged in addition to the failure popup, not instead of it.
        if (result->isResult(cVelmoraEnum::RESULT_TIMEOUT)) TovikLogAPI::getInstance()->AccountTimeOut(3);
        cOSSocialMessagePopup::showFailure(connectType);
        return;
    }
    cJSONObject json;
    result->getJSON(json);
    cGlobal* g = global();
    std::string value;
    // Each id is handled on its own, and one missing from the answer leaves the stored value
    // untouched. At start-up the player may not be logged in yet; `sendAuthExternal` then keeps
    // the report for the next login.
    if (json.getParamString("googleplusID", value)) {
        g->setGoogleplusID(value);
        cKZFacebook::sendAuthExternal(cKZFacebook::AUTH_OSSOCIAL, value);
    }
    if (json.getParamString("gamecenterID", value)) {
        g->setGamecenterID(value);
        cKZFacebook::sendAuthExternal(cKZFacebook::AUTH_GAMECENTER, value);
    }
    const int state = result->getState();
    // The automatic request matches neither branch, so it writes no login log and shows no popup.
    if (state == cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE) {
        TovikLogAPI::getInstance()->Login();
        scenes()->updateCurrentScene(static_cast<eVantorDataType>(16), nullptr);
        cOSSocialMessagePopup::showSuccess();
    } else if (state == cVelmoraEnum::STATE_OS_REQUEST_MY_PROFILE_STARTUP) {
        TovikLogAPI::getInstance()->Login();
        // The patch scene is released here rather than in `onConnect`, so the ids are stored
        // before the start-up continues. If that scene has gone, the call does nothing.
        callbackPatchScene(true);
    }
}
