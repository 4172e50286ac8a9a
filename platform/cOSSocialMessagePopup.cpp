// @file The platform game-service channel's message boxes.
#include "platform/cVelmoraEnum.h"
#include "platform/cOSSocialMessagePopup.h"

#include <cstring>

#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "platform/cKZOSSocial.h"
#include "text/STRINGUTIL.h"

namespace {

// Builds the game-service channel's message boxes and carries out what their buttons decide. Each
// show method looks up its texts, fills in the channel name where the text has a place for it, and
// gives `showBox` a tag and a press handler. The handlers capture nothing: what they need later
// travels as the box's user value. Results leave through `cKZOSSocial`, either to let the patch
// scene go on or to report the chosen connect option.
constexpr const char* kOk = "mg1262";

void closeOnly(cChannelMessageBox* box, const std::string&) { box->close(); }

void closeAndMaybeGoOn(cChannelMessageBox* box, const std::string&) {
    // Read before `close()`, so that the box is not touched once it has been closed. For any other
    // connect type the button just closes the box.
    const bool startUp = box->getUserValue() == cVelmoraEnum::CONNECT_STARTUP_OSSOCIAL;
    box->close();
    if (startUp) cKZOSSocial::callbackPatchScene(true);
}

std::string serverName(const std::string& code) {
    const cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    const _ServerInfo* row = data ? data->getServerInfo(code) : nullptr;
    if (!row) return code;
    // The name field has a fixed size and may be filled without a closing zero, so `strnlen`
    // bounds the read and the temporary string adds the terminator that `text` needs.
    return cChannelMessageBox::text(std::string(row->serverName, strnlen(row->serverName, sizeof(row->serverName))).c_str());
}

}  // namespace

cChannelMessageBox* cOSSocialMessagePopup::showInfo() {
    return showBox(0, text("mg2001", "##CIDNameByOS##", cKZOSSocial::getName()), text("mg2000"), "mg2004", nullptr,
                   kTagInfo, closeOnly);
}

cChannelMessageBox* cOSSocialMessagePopup::showSuccess() {
    return showBox(0, text("mg1261"), text("mg3823"), kOk, nullptr, kTagSuccess,
                   [](cChannelMessageBox* box, const std::string&) {
                       // The options are refreshed when the button is pressed, not when the box
                       // appears.
                       cSingleton<cSceneManager>::sharedClass()->UpdateOption();
                       box->close();
                   });
}

cChannelMessageBox* cOSSocialMessagePopup::showFailure(int connectType) {
    return showBox(0, text("mg4098", "##CIDNameByOS##", cKZOSSocial::getName()), text("mg4097"), kOk, nullptr,
                   kTagFailure, closeAndMaybeGoOn, connectType);
}

cChannelMessageBox* cOSSocialMessagePopup::showNotAuthenticated(int connectType) {
    return showBox(0, text("mg4437"), text("mg3822"), kOk, nullptr, kTagNotAuthenticated, closeAndMaybeGoOn,
                   connectType);
}

cChannelMessageBox* cOSSocialMessagePopup::showMaintainance(const std::string& serverCode) {
    std::string body = text("mg2223", "##CIDName##", cKZOSSocial::getName());
    // `text` fills one placeholder per call, so the server name is put in by a second pass over
    // the finished body.
    STRINGUTIL::replace(body, "##ConnectedServerName##", serverName(serverCode));
    return showBox(0, body, text("mg3822"), kOk, nullptr, kTagMaintenance, closeOnly);
}

cChannelMessageBox* cOSSocialMessagePopup::showNewAccount(int option) {
    const char* body = option == 3 ? "mg1270" : option == 2 ? "mg1281" : nullptr;
    std::string shown = text(body);
    STRINGUTIL::replace(shown, "##CIDNameByOS##", cKZOSSocial::getName());
    return showBox(1, shown, text("mg3823"), "mg1271", "mg1268", kTagNewAccount,
                   [](cChannelMessageBox* box, const std::string& command) {
                       // The option given to `showNewAccount` comes back here as the user value,
                       // so the choice sent matches the text shown: 3 for "mg1270", 2 for
                       // "mg1281".
                       const int chosen = static_cast<int>(box->getUserValue());
                       if (command == "<btn>yesBtn") {
                           cKZOSSocial::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, chosen);
                           // With option 2 or 3 the choice is sent but the box stays open; only 1
                           // or less closes it here.
                           if (chosen <= 1) box->close();
                       } else if (command == "<btn>noBtn" || command == "<btn>closeBtn") {
                           // Declining and closing both report option 0, so the connect flow gets
                           // an answer in either case.
                           cKZOSSocial::selectConnectOption(cVelmoraEnum::CONNECT_BY_PLAYER, cVelmoraEnum::CONNECT_OPTION_0);
                           box->close();
                       }
                   },
                   option);
}
