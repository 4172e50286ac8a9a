// @file The Facebook channel's message boxes.
#include "platform/cVelmoraEnum.h"
#include "platform/cFacebookMessagePopup.h"

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "lobby/cLoginScene.h"
#include "platform/cKZFacebook.h"
#include "text/STRINGUTIL.h"

namespace {

// Builds the Facebook channel's boxes through showBox, pairing text keys and a tag with what the
// button does. Plain notices share closeOnly, while success, other user and new account have
// handlers that act on the game, the connection or the channel. Values needed at the press travel
// in the box's user value, as the handlers capture nothing.
constexpr const char* kOk = "mg1262";

cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }

void closeOnly(cChannelMessageBox* box, const std::string&) { box->close(); }

}  // namespace

cChannelMessageBox* cFacebookMessagePopup::showInfo() {
    return showBox(0, text("mg1997"), text("mg1996"), "mg1999", nullptr, kTagInfo, closeOnly);
}

cChannelMessageBox* cFacebookMessagePopup::showSuccess() {
    const SCENE current = scenes()->getCurSceneID();
    // The friend and ranking scenes get their own text, chosen when the box opens.
    const char* body = current == SCENE_FRIENDBASE || current == SCENE_RANKBASE ? "mg5639" : "mg1276";
    return showBox(0, text(body), text("mg3823"), kOk, nullptr, kTagSuccess, [](cChannelMessageBox* box, const std::string&) {
        box->close();
        // Checked again at the press, because the scene may have changed since the box opened; the
        // game starts only from the login scene.
        if (scenes()->getCurSceneID() != SCENE_LOGIN) return;
        if (auto* login = dynamic_cast<cLoginScene*>(scenes()->getCurScene())) login->startGame(true);
    });
}

cChannelMessageBox* cFacebookMessagePopup::showFailure(int connectType) {
    return showBox(0, text("mg4099"), text("mg4097"), kOk, nullptr, kTagFailure, closeOnly, connectType);
}

cChannelMessageBox* cFacebookMessagePopup::showCancel(int connectType) {
    return showBox(0, text("mg5071"), text("mg4097"), kOk, nullptr, kTagCancel, closeOnly, connectType);
}

cChannelMessageBox* cFacebookMessagePopup::showOtherUser() {
    cCallTrace::record("cFacebookMessagePopup::showOtherUser");
    const std::string name = cSingleton<cGlobal>::sharedClass()->getFacebookNickName();
    return showBox(0, text("mg1278", "##Connected_SocialID##", name), text("mg1277"), kOk, nullptr, kTagOtherUser,
                   [](cChannelMessageBox* box, const std::string&) {
                       // The Facebook data is cleared before the reconnect starts, so the new
                       // connection does not begin with the other user's details.
                       cSingleton<cGlobal>::sharedClass()->clearGlobalFacebookInfo();
                       scenes()->startReconnect();
                       box->close();
                   });
}

cChannelMessageBox* cFacebookMessagePopup::showInvite() {
    return showBox(0, text("mg3430"), text("mg3824"), kOk, nullptr, kTagInvite, closeOnly);
}

cChannelMessageBox* cFacebookMessagePopup::showNewAccount(int option) {
    // Option 3 takes "mg1270" and 2 takes "mg1281". For others the key is null, which text turns
    // into an empty body.
    const char* body = option == 3 ? "mg1270" : option == 2 ? "mg1281" : nullptr;
    std::string shown = text(body);
    STRINGUTIL::replace(shown, "##CIDNameByOS##", cKZFacebook::getName());
    return showBox(1, shown, text("mg3823"), "mg1271", "mg1268", kTagNewAccount,
                   [](cChannelMessageBox* box, const std::string& command) {
                       const int chosen = static_cast<int>(box->getUserValue());
                       if (command == "<btn>yesBtn") {
                           cKZFacebook::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, chosen);
                           // Options 0 and 1 are finished with "yes". For showNewAccount(3), "yes"
                           // passes 3 to the channel and the box stays, while a later "no" passes
                           // option 0 and closes it.
                           if (chosen <= 1) box->close();
                       } else if (command == "<btn>noBtn" || command == "<btn>closeBtn") {
                           cKZFacebook::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, cVelmoraEnum::CONNECT_OPTION_0);
                           box->close();
                       }
                   },
                   option);
}
