// @file The Facebook channel of the platform SDK.
#include "platform/cVelmoraEnum.h"
#include "platform/cKZFacebook.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cZoneManager.h"
#include "data/cFriendInfo.h"
#include "lobby/cLoginScene.h"
#include "net/cNet.h"
#include "platform/KZJavaCall.h"
#include "platform/TovikLogAPI.h"
#include "platform/cAccountFacebookPopup.h"
#include "platform/cFacebookMessagePopup.h"
#include "platform/cKZAcount.h"
#include "platform/cKZOSSocial.h"
#include "platform/cKZResult.h"
#include "platform/cVelmoraS.h"
#include "room/cRankScene.h"
#include "social/cFriendBaseScene.h"
#include "social/cRoomFriendListPopup.h"
#include "ui/cUiPopupLayer.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "text/cStringTable.h"
#include "ui/cJSONObject.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"

namespace {

// Drives the Facebook channel: requests go to the SDK with a state number, and results enter
// through onResult, which picks the handler by that same number. A successful connect leads on to
// the profile request, whose answer fills the Facebook fields of cGlobal and is then reported to
// the game server. The state also carries who began the action, so getConnectType can recover it
// without a stored member. Conflicts leave this path for cKZAcount or for a popup that asks the
// player. Server messages need a login; some are queued until then, others are dropped.
constexpr const char* kClass = "com/velmora/Y4/VelmoraS/KZFacebook";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }

void showIndicator() { scenes()->BuildIndicator(true); }

// Without a string table the key itself is returned, so a caller gets "mg3293" rather than an
// empty text.
std::string textOf(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

bool take(const cJSONObject& json, const char* key, std::string& out) { return json.getParamString(key, out); }

// Takes its text by value, so the caller's string keeps its case.
std::string lower(std::string text) {
    STRINGUTIL::make_lower(text);
    return text;
}

/// The game connection is up and the player is logged in.
bool loggedIn() {
    // getInstance may give null, which counts as not logged in; callers may therefore use the net
    // without a check of their own after a true result.
    cNet* net = cSingleton<cNet>::getInstance();
    return net && net->checkServerScoket() && global()->getIsLogin();
}

}  // namespace

void traceState(const char* name, int state) {
    // "0x", at most eight hex digits of a 32-bit state and the end mark need 11 bytes, so 16 are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(state));
    cCallTrace::recordCall(name, text);
}

std::string cKZFacebook::getName() { return textOf("mg3293"); }

void cKZFacebook::connect(int connectType) {
    cCallTrace::record(("cKZFacebook::connect(" + std::to_string(connectType) + ")").c_str());
    cOption* option = global()->getOption();
    // Returns before the indicator is raised, because no result would follow to take it down. A
    // null option object does not block the connection.
    if (option && option->isChildChatLock()) return;
    showIndicator();
    // The start-up gets a state of its own, from which getConnectType later restores the connect
    // type for the follow-up requests and popups.
    cVelmoraS::connectToChannel(connectType == cVelmoraEnum::CONNECT_STARTUP_FACEBOOK ? cVelmoraEnum::STATE_FB_CONNECT_STARTUP
                                                                                       : cVelmoraEnum::STATE_FB_CONNECT,
                                cVelmoraEnum::CHANNEL_FACEBOOK);
}

void cKZFacebook::disconnect() {
    showIndicator();
    cVelmoraS::disconnectFromChannel(cVelmoraEnum::STATE_FB_DISCONNECT, cVelmoraEnum::CHANNEL_FACEBOOK);
}

void cKZFacebook::selectConnectOption(int connectType, int option) {
    if (connectType == cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL) {
        cVelmoraS::selectChannelConnectOption(cVelmoraEnum::STATE_FB_SELECT_CONNECT_OPTION_STARTUP, option);
        return;
    }
    showIndicator();
    cVelmoraS::selectChannelConnectOption(cVelmoraEnum::STATE_FB_SELECT_CONNECT_OPTION, option);
}

// Maps the connect type to one of three states, the reverse of getConnectType. The choice decides
// what onRequestMyProfile does on success: a popup for the player's own request, the patch scene
// callback for the start-up, neither for CONNECT_AFTER_PROFILE.
void cKZFacebook::getMyProfile(int connectType) {
    cCallTrace::recordCall("cKZFacebook::getMyProfile", std::to_string(connectType));
    int state = cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE;
    if (connectType == cVelmoraEnum::CONNECT_STARTUP_FACEBOOK) state = cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_STARTUP;
    if (connectType == cVelmoraEnum::CONNECT_AFTER_PROFILE) state = cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_AUTO;
    requestMyProfile(state);
}

void cKZFacebook::requestMyProfile(int state) { kzjava::callState(kClass, "requestMyProfile", "(I)V", state); }

void cKZFacebook::getFriendList() { requestFriends(cVelmoraEnum::STATE_FB_REQUEST_FRIENDS); }

void cKZFacebook::requestFriends(int state) { kzjava::callState(kClass, "requestFriends", "(I)V", state); }

// Opens the request dialog with STATE_FB_REQUEST_GAME, whereas the overload with a state calls
// Java "inviteFriends". onResult sends the results of both kinds to onInviteFriends.
void cKZFacebook::inviteFriends() {
    cCallTrace::record("cKZFacebook::inviteFriends");
    openRequestGameDialog(cVelmoraEnum::STATE_FB_REQUEST_GAME, textOf("mg12072"), textOf("mg12073"));
}

void cKZFacebook::inviteFriends(int state) { kzjava::callState(kClass, "inviteFriends", "(I)V", state); }

void cKZFacebook::openRequestGameDialog(int state, const std::string& title, const std::string& message) {
    kzjava::callStateTexts(kClass, "RequestGame", "(ILjava/lang/String;Ljava/lang/String;)V", state, title.c_str(),
                           message.c_str());
}

// Adds the indicator and a server message to the bare Java call of requestPostImage. The indicator
// is taken down in onRequestPostImage, which is reached only with STATE_FB_POST_IMAGE.
void cKZFacebook::facebookPostImage(int state, const std::string& message, const std::string& picturePath) {
    showIndicator();
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_KEEPTIME_EXPAND();
    requestPostImage(state, message, picturePath);
}

void cKZFacebook::requestPostImage(int state, const std::string& message, const std::string& picturePath) {
    kzjava::callStateTexts(kClass, "sharetoFacebook", "(ILjava/lang/String;Ljava/lang/String;)V", state,
                           message.c_str(), picturePath.c_str());
}

// Reports what cGlobal holds at this moment: an empty Facebook id sends the unlink message, any
// other id the link with picture and nickname. Callers must therefore update or clear cGlobal
// first. Without a login nothing is sent and nothing is queued.
void cKZFacebook::sendFacebookStateToServer() {
    if (!loggedIn()) return;
    cNet* net = cSingleton<cNet>::sharedClass();
    cGlobal* g = global();
    if (g->getFacebookID().empty()) {
        net->SendCS_ASK_FACEBOOK_UNLINK();
    } else {
        net->SendCS_ASK_FACEBOOK_LINK(g->getFacebookID().c_str(), g->getPicture().c_str(),
                                      g->getFacebookNickName().c_str());
    }
}

// Refreshes the views that show friends: the rank scene only while its friend tab is open, the
// friend scene, and the room's friend list popup over whichever scene is current. The casts guard
// against a scene object of another class than its id suggests.
void cKZFacebook::updateScene() {
    cSceneManager* manager = scenes();
    const SCENE current = manager->getCurSceneID();
    if (current == SCENE_RANKBASE) {
        auto* rank = dynamic_cast<cRankScene*>(manager->getCurScene());
        if (rank && rank->getTabState() == cRankScene::TAB_FRIEND) rank->UpdateContent();
    } else if (current == SCENE_FRIENDBASE) {
        if (auto* friends = dynamic_cast<cFriendBaseScene*>(manager->getCurScene())) {
            // Reset before the update, so the refresh time is already cleared when the scene
            // updates itself.
            friends->ResetRefreshTime();
            friends->UpdateFriendScene();
        }
    }
    if (cUiPopupLayer* layer = manager->getCurScenePopupLayer()) {
        if (auto* list = dynamic_cast<cRoomFriendListPopup*>(layer->getChildByTag(cRoomFriendListPopup::kTag)))
            list->updateFriendList();
    }
    manager->refreshCurSceneTouchDispatcher();
    manager->UpdateOption();
}

// Gives each channel its own queue key, so Facebook and Game Center, both sent from one profile
// answer, do not share an entry. Login and logout of the OS channel share one on purpose of order:
// sending either directly removes a queued message of the other.
int cKZFacebook::pendingKeyOf(int type) {
    switch (type) {
        case AUTH_FACEBOOK: return WorkingRegistry::CS_ASK_AUTH_EXTERNAL;
        case AUTH_OSSOCIAL:
        case AUTH_OSSOCIAL_LOGOUT: return kPendingOSSocialKey;
        default: return kPendingGameCenterKey;
    }
}

void cKZFacebook::sendAuthExternal(int type, const std::string& id) {
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    const int key = pendingKeyOf(type);
    if (loggedIn()) {
        // An older message waiting under this key is dropped first; otherwise it could go out
        // after the newer one sent here.
        navigation->UnregistMessageAfterLogin(key);
        cSingleton<cNet>::sharedClass()->SendCS_ASK_AUTH_EXTERNAL(type, id);
        return;
    }
    // Type and id are captured by value, because the message runs after this call has returned and
    // the caller's string may be gone. The net is looked up again at that time for the same
    // reason.
    navigation->RegistSendMessageAfterLogin(key, [type, id]() {
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_ASK_AUTH_EXTERNAL(type, id);
    });
}

// Reads the connect type back from the state of a result. A null result and each state not listed
// count as started by the player.
int cKZFacebook::getConnectType(const cKZResult* result) {
    if (!result) return cVelmoraEnum::CONNECT_BY_PLAYER;
    switch (result->getState()) {
        case cVelmoraEnum::STATE_FB_CONNECT_STARTUP:
        case cVelmoraEnum::STATE_FB_SELECT_CONNECT_OPTION_STARTUP:
        case cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_STARTUP: return cVelmoraEnum::CONNECT_STARTUP_FACEBOOK;
        case cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_AUTO: return cVelmoraEnum::CONNECT_AFTER_PROFILE;
        default: return cVelmoraEnum::CONNECT_BY_PLAYER;
    }
}

void cKZFacebook::onResult(cKZResult* result) {
    if (!result) return;
    // Traced before the switch, so states without a handler leave a trace as well.
    traceState("cKZFacebook::onResult", result->getState());
    switch (result->getState()) {
        case cVelmoraEnum::STATE_FB_CONNECT:
        case cVelmoraEnum::STATE_FB_CONNECT_STARTUP: onConnect(result); break;
        case cVelmoraEnum::STATE_FB_DISCONNECT: onDisconnect(result); break;
        case cVelmoraEnum::STATE_FB_SELECT_CONNECT_OPTION:
        case cVelmoraEnum::STATE_FB_SELECT_CONNECT_OPTION_STARTUP: onSelectConnectOption(result); break;
        case cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE:
        case cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_STARTUP:
        case cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_AUTO: onRequestMyProfile(result); break;
        case cVelmoraEnum::STATE_FB_REQUEST_FRIENDS: onRequestFriends(result); break;
        case cVelmoraEnum::STATE_FB_INVITE_FRIENDS:
        case cVelmoraEnum::STATE_FB_REQUEST_GAME: onInviteFriends(result); break;
        case cVelmoraEnum::STATE_FB_POST_IMAGE: onRequestPostImage(result); break;
        default: break;
    }
}

void cKZFacebook::onConnect(cKZResult* result) {
    if (!result) return;
    const int connectType = getConnectType(result);
    cJSONObject json;
    result->getJSON(json);
    switch (result->getResult()) {
        // Nothing is shown yet: the success popup waits until the profile has arrived.
        case cVelmoraEnum::RESULT_SUCCESS: getMyProfile(connectType); return;
        case cVelmoraEnum::RESULT_CANCELLED:
            // A cancelled or failed connection is also disconnected at the SDK; the answer then
            // runs through onDisconnect, which clears the stored Facebook data.
            disconnect();
            cFacebookMessagePopup::showCancel(connectType);
            return;
        case cVelmoraEnum::RESULT_ACCOUNT_IN_USE: {
            std::string player;
            std::string region;
            // Both texts are needed to find the other player's server; if either is missing, the
            // failure popup replaces the check.
            if (!take(json, "loadPlayerID", player) || !take(json, "loadRegion", region)) {
                cFacebookMessagePopup::showFailure(connectType);
                return;
            }
            if (result->getState() == cVelmoraEnum::STATE_FB_CONNECT)
                cKZAcount::startAcountInfo(cVelmoraEnum::ACOUNT_FACEBOOK, player, lower(region), std::string());
            return;
        }
        case cVelmoraEnum::RESULT_CONNECT_OPTIONS: {
            cJSONObject options;
            if (!json.getParamObject("connectOptions", options)) {
                cFacebookMessagePopup::showFailure(connectType);
                return;
            }
            // Without an entry "3" there is nothing to ask the player, so option 1 is chosen at
            // once. With it the decision is left to a popup: the account popup in the login scene
            // when an equipped card exists, the message popup otherwise.
            if (!options.getObjectItem("3")) {
                selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, cVelmoraEnum::CONNECT_OPTION_1);
                return;
            }
            if (scenes()->getCurSceneID() == SCENE_LOGIN && global()->GetMyEquipCard()) {
                cAccountFacebookPopup::show(cVelmoraEnum::CONNECT_OPTION_3);
            } else {
                cFacebookMessagePopup::showNewAccount(cVelmoraEnum::CONNECT_OPTION_3);
            }
            return;
        }
        default:
            disconnect();
            cFacebookMessagePopup::showFailure(connectType);
            return;
    }
}

void cKZFacebook::onDisconnect(cKZResult* result) {
    // A failed disconnect leaves the stored Facebook data and the server's link as they are.
    if (!result || !result->isResult(cVelmoraEnum::RESULT_SUCCESS)) return;
    // Must come before sendFacebookStateToServer: only with the id emptied does that method send
    // the unlink.
    global()->clearGlobalFacebookInfo();
    TovikLogAPI::getInstance()->Logout(1);
    sendFacebookStateToServer();
}

void cKZFacebook::onSelectConnectOption(cKZResult* result) {
    if (!result) return;
    const int connectType = getConnectType(result);
    cJSONObject json;
    result->getJSON(json);
    int type = 0;
    // A success without a readable "type" is treated like a failure, since the next step depends
    // on it.
    if (!result->isResult(cVelmoraEnum::RESULT_SUCCESS) || !json.getParamInt("type", type)) {
        cFacebookMessagePopup::showFailure(connectType);
        return;
    }
    // Type 1 continues with the profile of the connected channel. Types 2 and 3 clear the server
    // code and restart from the intro scene; the code is cleared first so the intro does not begin
    // with the old one. Other values do nothing.
    if (type == 1) {
        getMyProfile(connectType);
    } else if (type == 2 || type == 3) {
        cSingleton<cZoneManager>::sharedClass()->setServerCode(std::string());
        scenes()->ChangeScene(SCENE_INTRO, false);
    }
}

void cKZFacebook::onRequestMyProfile(cKZResult* result) {
    if (!result) return;
    const int connectType = getConnectType(result);
    if (!result->isResult(cVelmoraEnum::RESULT_SUCCESS)) {
        if (result->isResult(cVelmoraEnum::RESULT_TIMEOUT)) TovikLogAPI::getInstance()->AccountTimeOut(3);
        cFacebookMessagePopup::showFailure(connectType);
        // The server is informed after a failure too, from the data already in cGlobal: a kept id
        // renews the link, an empty one unlinks.
        sendFacebookStateToServer();
        return;
    }
    cJSONObject json;
    result->getJSON(json);
    cGlobal* g = global();
    std::string value;
    // Each field is taken on its own; one that is missing keeps its earlier value in cGlobal.
    if (take(json, "name", value)) g->setFacebookNickName(value);
    if (take(json, "url", value)) g->setPicture(value);
    if (take(json, "facebookID", value)) {
        g->setFacebookID(value);
        // Sends the id at once or queues it until login, unlike the link message at the end, which
        // is skipped without a login.
        sendAuthExternal(AUTH_FACEBOOK, value);
    }
    if (take(json, "gamecenterID", value)) {
        g->setGamecenterID(value);
        sendAuthExternal(AUTH_GAMECENTER, value);
    }
    const int state = result->getState();
    // Only the player's own request gets a success popup. The automatic one matches neither branch
    // and goes straight to the login scene below.
    if (state == cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE) {
        TovikLogAPI::getInstance()->Login();
        scenes()->updateCurrentScene(static_cast<eVantorDataType>(16), nullptr);
        cFacebookMessagePopup::showSuccess();
    } else if (state == cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE_STARTUP) {
        TovikLogAPI::getInstance()->Login();
        cKZOSSocial::callbackPatchScene(true);
    }
    if (state != cVelmoraEnum::STATE_FB_REQUEST_MY_PROFILE) {
        // Asks for the login scene by id rather than the current scene. The social state is set
        // first, and the buttons are updated only when the lowest flag bit is set.
        if (auto* login = dynamic_cast<cLoginScene*>(scenes()->GetSceneBase(SCENE_LOGIN))) {
            login->setSocialConnected();
            if (login->getLoginFlags() & 1) login->updateBtnState();
        }
    }
    // Last, so the link message carries the name and picture stored above.
    sendFacebookStateToServer();
}

void cKZFacebook::onRequestFriends(cKZResult* result) {
    if (!result || !result->isResult(cVelmoraEnum::RESULT_SUCCESS)) return;
    cGlobal* g = global();
    cGlobal::FriendDataMap* friends = g->getFriendData();
    // Friends are loaded only into an empty map. If it already has entries, the method ends here
    // and the server's friend list is not requested either.
    if (!friends || !friends->empty()) return;
    cJSONObject json;
    result->getJSON(json);
    cJSONObject list;
    if (json.getParamObject("friends", list)) {
        // Caps the entries read at kMaxFriends. Entries without an object or a player id are
        // skipped but still count towards the cap.
        const int count = std::min(list.getArraySize(), kMaxFriends);
        for (int i = 0; i < count; ++i) {
            cJSONObject entry;
            std::string player;
            if (!list.getParamObject(i, entry) || !take(entry, "playerID", player)) continue;
            // The reference points into the map, where a new key starts as null. If the same
            // player id comes twice, the second entry finds the first object and overwrites its
            // fields, so no second object is allocated.
            cFriendInfo*& info = (*friends)[player];
            if (!info) {
                info = new cFriendInfo();
                info->setIsFriend(true);
                info->setPlayerID(player);
            }
            std::string value;
            if (take(entry, "facebookID", value)) info->setSnsUID(value);
            if (take(entry, "name", value)) info->setNickName(value);
            if (take(entry, "url", value)) info->setPictureURL(value);
        }
    }
    // Reached even when the answer has no "friends" list, so the server's list is requested in
    // that case as well. As in sendAuthExternal, a direct send removes the queued one.
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    if (loggedIn()) {
        navigation->UnregistMessageAfterLogin(WorkingRegistry::CS_ASK_FRIEND_LIST);
        cSingleton<cNet>::sharedClass()->SendCS_ASK_FRIEND_LIST();
        return;
    }
    navigation->RegistSendMessageAfterLogin(WorkingRegistry::CS_ASK_FRIEND_LIST, []() {
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_ASK_FRIEND_LIST();
    });
}

void cKZFacebook::onInviteFriends(cKZResult* result) {
    if (!result) return;
    if (result->isResult(cVelmoraEnum::RESULT_SUCCESS)) cFacebookMessagePopup::showInvite();
    // Runs for every result, cancelled and failed ones included, so fullscreen is set again
    // however the dialog ended.
    cUtil::setFullscreen(true);
}

void cKZFacebook::onRequestPostImage(cKZResult* result) {
    if (!result) return;
    // Taken down before the result is looked at, so a failed post does not leave the indicator
    // from facebookPostImage standing.
    scenes()->BuildIndicator(false);
    if (result->isResult(cVelmoraEnum::RESULT_SUCCESS)) {
        cMessageBox::ShowMessageBox(0, "post success", "success");
    } else {
        cMessageBox::ShowMessageBox(0, "post failed", "failed");
    }
}
