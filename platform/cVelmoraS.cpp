// @file The native side of the platform SDK session.
#include "platform/cVelmoraS.h"

#include <climits>
#include <cstdio>
#include <ctime>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "net/cNet.h"
#include "platform/KZJavaCall.h"
#include "platform/cKZFacebook.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZAcount.h"
#include "platform/cKZOSSocial.h"
#include "platform/cOTPCodeInputPopup.h"
#include "platform/cOTPCodeMessagePopup.h"
#include "platform/cOTPCodeOutputPopup.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

// Java class behind every request here. A request passes a state code along and returns without an
// answer; the answer arrives later in `onResult`, which uses the same code to pick the handler.
// `GetDeviceKey` is the exception and returns its text directly.
constexpr const char* kClass = "com/velmora/Y4/VelmoraS/VelmoraS";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

// The code tells which sign-in step failed: 2 the sign-in itself, 3 the connect option, 4 the
// profile request, 5 a profile without a player id.
void disconnectBox(int code) { cSingleton<cNet>::sharedClass()->ShowMessageBoxDisconnect(0, code); }

// The result of the lookup is ignored and the value starts empty, so an absent member reads as "".
// Callers that must tell absent from empty call `getParamString` themselves.
std::string textOf(const cJSONObject& json, const char* key) {
    std::string value;
    json.getParamString(key, value);
    return value;
}

// Taken by value because `make_lower` changes the text in place; the caller's string stays as it
// was.
std::string lower(std::string text) {
    STRINGUTIL::make_lower(text);
    return text;
}

/// The member is a string that reads "true" without case.
bool isTrue(const cJSONObject& json, const char* key) {
    std::string value;
    return json.getParamString(key, value) && lower(value) == "true";
}


}  // namespace

// Progress of the session creation: 0 while no answer has come, 1 after a failure, 2 after a
// success.
int cVelmoraS::createState = 0;

void cVelmoraS::create() {
    // Cleared before the request goes out, so an earlier outcome isn't mistaken for this one and a
    // quick answer isn't overwritten.
    createState = 0;
    createSession(cVelmoraEnum::STATE_CREATE_SESSION);
}

void cVelmoraS::createSession(int state) { kzjava::callState(kClass, "createSession", "(I)V", state); }

void cVelmoraS::login() { signIn(cVelmoraEnum::STATE_SIGN_IN); }

void cVelmoraS::signIn(int state) { kzjava::callState(kClass, "signIn", "(I)V", state); }

void cVelmoraS::reset() {
    // The indicator goes up before the request because the answer comes later; a success ends in a
    // scene change in `onResetSession`.
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->BuildIndicator(true);
    resetSession(cVelmoraEnum::STATE_RESET_SESSION);
}

void cVelmoraS::resetSession(int state) {
    cCallTrace::record("cVelmoraS::resetSession");
    kzjava::callState(kClass, "resetSession", "(I)V", state);
}

void cVelmoraS::getMyProfile() { requestMyProfile(cVelmoraEnum::STATE_REQUEST_MY_PROFILE); }

void cVelmoraS::requestMyProfile(int state) { kzjava::callState(kClass, "requestMyProfile", "(I)V", state); }

void cVelmoraS::setChannelLoginCheck() { setChannelSignIn(cVelmoraEnum::STATE_SET_CHANNEL_SIGN_IN); }

void cVelmoraS::setChannelSignIn(int state) { kzjava::callState(kClass, "setChannelSignIn", "(I)V", state); }

void cVelmoraS::connectToChannel(int state, int channel) {
    kzjava::callState(kClass, "connectToChannel", "(II)V", state, channel);
}

void cVelmoraS::disconnectFromChannel(int state, int channel) {
    kzjava::callState(kClass, "disconnectFromChannel", "(II)V", state, channel);
}

void cVelmoraS::selectChannelConnectOption(int state, int option) {
    kzjava::callState(kClass, "selectChannelConnectOption", "(II)V", state, option);
}

void cVelmoraS::setWorld(const char* world) { setWorld(cVelmoraEnum::STATE_SET_WORLD, world); }

void cVelmoraS::setWorld(int state, const char* world) {
    kzjava::callStateText(kClass, "setWorld", "(ILjava/lang/String;)V", state, world ? world : "", false);
}

void cVelmoraS::issueOTP(int state) { kzjava::callState(kClass, "issueOTP", "(I)V", state); }

void cVelmoraS::requestOTPInfo(int state, const char* code) {
    kzjava::callStateText(kClass, "requestOTPInfo", "(ILjava/lang/String;)V", state, code ? code : "");
}

void cVelmoraS::copyPlayerIDWithOTP(int state, const char* code) {
    kzjava::callStateText(kClass, "copyPlayerIDWithOTP", "(ILjava/lang/String;)V", state, code ? code : "");
}

std::string cVelmoraS::getWorld(const std::string& text) {
    cJSONObject json;
    if (!json.parse(text.c_str())) return std::string();
    // Starts at 0, so a reply without an "errorCode" member counts as a success.
    int errorCode = 0;
    json.getParamInt("errorCode", errorCode);
    if (errorCode != 0) return std::string();
    cJSONObject list;
    cJSONObject first;
    // Only the first element of the list is used:
    // {"errorCode":0,"resultData":[{"worldId":"w1"},{"worldId":"w2"}]} gives "w1". A missing or
    // empty list gives "".
    if (!json.getParamObject("resultData", list) || !list.getParamObject(0, first)) return std::string();
    return textOf(first, "worldId");
}

const cServerState* cVelmoraS::getServerState(const std::string& code, const std::string& alternative,
                                              const std::string& region) {
    // The first known server wins, in the order code, alternative, then the server that the data
    // table assigns to the region. The last lookup is returned as it is, so callers must be ready
    // for null.
    const cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    if (const cServerState* server = zones->getServerState(code)) return server;
    if (const cServerState* server = zones->getServerState(alternative)) return server;
    return zones->getServerState(cSingleton<cDataFileManager>::sharedClass()->getServerCode(region));
}

std::string cVelmoraS::GetDeviceKey() { return kzjava::callText(kClass, "GetDeviceKey"); }

void cVelmoraS::onResult(cKZResult* result) {
    if (!result) return;
    // Only the codes of this facade's own group are handled; any other code falls through to the
    // default and is ignored.
    switch (result->getState()) {
        case cVelmoraEnum::STATE_CREATE_SESSION: onCreateSession(result); break;
        case cVelmoraEnum::STATE_SIGN_IN: onSignIn(result); break;
        case cVelmoraEnum::STATE_RESET_SESSION: onResetSession(result); break;
        case cVelmoraEnum::STATE_SELECT_CONNECT_OPTION: onSelectConnectOption(result); break;
        case cVelmoraEnum::STATE_REQUEST_MY_PROFILE: onRequestMyProfile(result); break;
        case cVelmoraEnum::STATE_SET_CHANNEL_SIGN_IN: onSetChannelSignIn(result); break;
        case cVelmoraEnum::STATE_ISSUE_OTP:
        // Both kinds of issue share a handler, which tells them apart by the state again.
        case cVelmoraEnum::STATE_ISSUE_OTP_GIVE_UP: onIssueOTP(result); break;
        case cVelmoraEnum::STATE_REQUEST_OTP_INFO: onRequestOTPInfo(result); break;
        case cVelmoraEnum::STATE_COPY_PLAYER_ID_WITH_OTP: onCopyPlayerIDWithOTP(result); break;
        case cVelmoraEnum::STATE_SET_WORLD: onSetWorld(result); break;
        default: break;
    }
}

void cVelmoraS::onCreateSession(cKZResult* result) {
    // A null result counts as a failure, so `createState` never stays at 0 once an answer has been
    // handled.
    createState = result && result->isResult(cVelmoraEnum::RESULT_SUCCESS) ? 2 : 1;
}

void cVelmoraS::onSignIn(cKZResult* result) {
    if (!result) return;
    // A success leads straight to the profile request. When a connect option is needed, option 0
    // is sent first and `onSelectConnectOption` goes on to the profile, so both paths end in
    // `onRequestMyProfile`. Any other result shows the disconnect box.
    if (result->isResult(cVelmoraEnum::RESULT_SUCCESS)) {
        getMyProfile();
    } else if (result->isResult(cVelmoraEnum::RESULT_NEED_CONNECT_OPTION)) {
        selectChannelConnectOption(cVelmoraEnum::STATE_SELECT_CONNECT_OPTION, cVelmoraEnum::CONNECT_OPTION_0);
    } else {
        disconnectBox(2);
    }
}

void cVelmoraS::onSelectConnectOption(cKZResult* result) {
    if (!result) return;
    if (result->isResult(cVelmoraEnum::RESULT_SUCCESS)) getMyProfile();
    else disconnectBox(3);
}

void cVelmoraS::onRequestMyProfile(cKZResult* result) {
    if (!result) return;
    if (!result->isResult(cVelmoraEnum::RESULT_SUCCESS)) {
        disconnectBox(4);
        return;
    }
    cJSONObject json;
    result->getJSON(json);
    const std::string playerId = textOf(json, "playerID");
    // Without a player id nothing is stored, so the values in `cGlobal` are not partly replaced by
    // an incomplete profile.
    if (playerId.empty()) {
        disconnectBox(5);
        return;
    }
    cGlobal* state = global();
    state->setloginUUID(playerId);
    state->setAccessToken(textOf(json, "token"));
    state->setJoinedCountry(textOf(json, "joinedCountry"));
    state->setCountry(textOf(json, "country"));
    // The region is lowered here, as it is for the transfer code in `onRequestOTPInfo`, so later
    // lookups by region see one spelling.
    state->setRegion(lower(textOf(json, "region")));
    state->setWorld(textOf(json, "world"));
    // The channel profiles are requested only after the account values are stored. The two flags
    // are independent, so both requests, one or neither may go out.
    if (isTrue(json, "loginOSSocial")) cKZOSSocial::getMyProfile(cVelmoraEnum::CONNECT_AFTER_PROFILE);
    if (isTrue(json, "loginFacebook")) cKZFacebook::getMyProfile(cVelmoraEnum::CONNECT_AFTER_PROFILE);
}

void cVelmoraS::onSetChannelSignIn(cKZResult* result) {
    if (!result || !result->isResult(cVelmoraEnum::RESULT_SUCCESS)) return;
    cJSONObject json;
    result->getJSON(json);
    int channel = 0;
    // Without a channel number there is nothing to choose by, so no profile is requested.
    if (!json.getParamInt("channel", channel)) return;
    if (channel == cVelmoraEnum::CHANNEL_FACEBOOK) {
        cKZFacebook::getMyProfile(cVelmoraEnum::CONNECT_AFTER_PROFILE);
    } else if (channel == cVelmoraEnum::CHANNEL_OSSOCIAL || channel == 6) {
        cKZOSSocial::getMyProfile(cVelmoraEnum::CONNECT_AFTER_PROFILE);
    }
}

void cVelmoraS::onResetSession(cKZResult* result) {
    if (!result || !result->isResult(cVelmoraEnum::RESULT_SUCCESS)) return;
    // The server code is cleared before the scene changes, so the intro doesn't start with the
    // server of the old session.
    cSingleton<cZoneManager>::sharedClass()->setServerCode(std::string());
    cSingleton<cSceneManager>::sharedClass()->ChangeScene(SCENE_INTRO, false);
}

void cVelmoraS::onSetWorld(cKZResult* result) {
    if (!result) return;
    cJSONObject json;
    result->getJSON(json);
    global()->setWorld(lower(textOf(json, "world")));
}

void cVelmoraS::getOTPCode(int type) {
    cSingleton<cSceneManager>::sharedClass()->BuildIndicator(true);
    // Any type other than `OTP_NEW` is sent as a give-up, and the answer to that is dropped in
    // `onIssueOTP`.
    issueOTP(type == cVelmoraEnum::OTP_NEW ? cVelmoraEnum::STATE_ISSUE_OTP : cVelmoraEnum::STATE_ISSUE_OTP_GIVE_UP);
}

void cVelmoraS::checkOTPCode(const std::string& code) {
    cSingleton<cSceneManager>::sharedClass()->BuildIndicator(true);
    // First half of a transfer: this only asks about the code. The answer starts the account check
    // in `onRequestOTPInfo`; the copy itself is requested by `inputOTPCode`.
    requestOTPInfo(cVelmoraEnum::STATE_REQUEST_OTP_INFO, code.c_str());
}

void cVelmoraS::inputOTPCode(const std::string& code) {
    cSingleton<cSceneManager>::sharedClass()->BuildIndicator(true);
    copyPlayerIDWithOTP(cVelmoraEnum::STATE_COPY_PLAYER_ID_WITH_OTP, code.c_str());
}

// Returns seconds since the epoch, or 0 for a null result, a missing member or a text that can't
// be read, so 0 means that no time is known.
long long cVelmoraS::getRetryTime(const cKZResult* result) {
    if (!result) return 0;
    cJSONObject json;
    result->getJSON(json);
    std::string text;
    if (!json.getParamString("retryDatetime", text)) return 0;
    // "Y-M-DTh:m:s" (anything after the seconds' digits left out), each number a checked int.
    int fields[6] = {};
    // Entry i is the character that ends field i; the sixth field has none and ends where its
    // digits stop.
    const char separators[] = "--T::";
    size_t at = 0;
    for (int i = 0; i < 6; ++i) {
        size_t end = std::string::npos;
        if (i < 5) {
            end = text.find(separators[i], at + 1);  // a leading sign is part of the number
        } else {
            // Blanks and signs are skipped first, since the search would otherwise stop on them.
            // "05.250Z" ends at the point and gives "05"; digits that run to the end of the text
            // give npos and the whole rest is taken.
            end = text.find_first_not_of("0123456789", text.find_first_not_of(" +-", at));
        }
        const std::string piece = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // A field that isn't a valid int or a missing separator makes the whole text unusable; no
        // partial time is returned.
        if (!cUtil::ParseCheckedInt(piece, fields[i]) || (i < 5 && end == std::string::npos)) return 0;
        // For the first five fields `end` is a found position, so `at` is at most the length of
        // the text and the next `substr` can't throw.
        at = end + 1;
    }
    // Guards the two subtractions below: year minus 1900 and month minus 1 would overflow an int
    // for values this low, which is undefined.
    if (fields[0] < INT_MIN + 1900 || fields[1] == INT_MIN) return 0;
    std::tm utc{};
    // `tm` counts years from 1900 and months from 0. The fields 1970, 1, 2, 0, 0, 5 become year 70
    // and month 0 and give 86400 + 5 = 86405. Ranges aren't checked here: `timegm` carries a month
    // 13 over into the next January.
    utc.tm_year = fields[0] - 1900;
    utc.tm_mon = fields[1] - 1;
    utc.tm_mday = fields[2];
    utc.tm_hour = fields[3];
    utc.tm_min = fields[4];
    utc.tm_sec = fields[5];
    // The fields are UTC: no local-time conversion (and no daylight-saving guess) is involved.
    const time_t epoch = timegm(&utc);
    // -1 is how `timegm` reports an error. It is also the second before the epoch, which therefore
    // gives 0 too.
    return epoch == static_cast<time_t>(-1) ? 0 : static_cast<long long>(epoch);
}

void cVelmoraS::onIssueOTP(cKZResult* result) {
    // The answer to a give-up shows nothing, whether it succeeded or not.
    if (!result || result->getState() == cVelmoraEnum::STATE_ISSUE_OTP_GIVE_UP) return;
    if (!result->isResult(cVelmoraEnum::RESULT_SUCCESS)) {
        // Each failing branch of the three transfer-code handlers passes its own number, from 3
        // here to 11 in `onCopyPlayerIDWithOTP`, so the number shown identifies the branch. A new
        // branch needs an unused one.
        cOTPCodeMessagePopup::showFailure(3);
        return;
    }
    cJSONObject json;
    result->getJSON(json);
    std::string code;
    if (!json.getParamString("OTP", code)) {
        cOTPCodeMessagePopup::showFailure(4);
        return;
    }
    cOTPCodeOutputPopup::show(code);
}

void cVelmoraS::onRequestOTPInfo(cKZResult* result) {
    if (!result) return;
    switch (result->getResult()) {
        case cVelmoraEnum::RESULT_SUCCESS: {
            // The input popup is closed for every outcome but a wrong code, and before the next
            // popup or check starts.
            cOTPCodeInputPopup::close();
            cJSONObject json;
            result->getJSON(json);
            std::string code;
            std::string player;
            std::string region;
            if (!json.getParamString("OTP", code)) {
                cOTPCodeMessagePopup::showFailure(5);
            } else if (!json.getParamString("playerID", player)) {
                cOTPCodeMessagePopup::showFailure(6);
            } else if (!json.getParamString("region", region)) {
                cOTPCodeMessagePopup::showFailure(7);
            } else {
                // All three members are present at this point. The account check takes over with
                // the code, which is needed later to copy the player id.
                cKZAcount::startAcountInfo(cVelmoraEnum::ACOUNT_OTP, player, lower(region), code);
            }
            return;
        }
        case cVelmoraEnum::RESULT_TIMEOUT:
            TovikLogAPI::getInstance()->AccountTimeOut(4);
            cOTPCodeInputPopup::close();
            cOTPCodeMessagePopup::showFailure(8);
            return;
        case cVelmoraEnum::RESULT_OTP_WRONG:
            // A wrong code keeps the input open so the player can try again; the popup may be gone
            // by now, hence the test.
            if (cOTPCodeInputPopup* input = cOTPCodeInputPopup::get()) input->updateError();
            return;
        case cVelmoraEnum::RESULT_OTP_EXPIRED:
            cOTPCodeInputPopup::close();
            cOTPCodeMessagePopup::showExpiration();
            return;
        case cVelmoraEnum::RESULT_OTP_RESTRICTED:
            cOTPCodeInputPopup::close();
            // An unreadable retry time arrives here as 0.
            cOTPCodeMessagePopup::showRestriction(getRetryTime(result));
            return;
        default:
            cOTPCodeInputPopup::close();
            cOTPCodeMessagePopup::showFailure(9);
            return;
    }
}

void cVelmoraS::onCopyPlayerIDWithOTP(cKZResult* result) {
    if (!result) return;
    // There is no input popup to close in this step. A wrong code has no case of its own and ends
    // in the default as failure 11.
    switch (result->getResult()) {
        case cVelmoraEnum::RESULT_SUCCESS: cOTPCodeMessagePopup::showSuccess(); return;
        case cVelmoraEnum::RESULT_TIMEOUT:
            TovikLogAPI::getInstance()->AccountTimeOut(5);
            cOTPCodeMessagePopup::showFailure(10);
            return;
        case cVelmoraEnum::RESULT_OTP_EXPIRED: cOTPCodeMessagePopup::showExpiration(); return;
        case cVelmoraEnum::RESULT_OTP_RESTRICTED: cOTPCodeMessagePopup::showRestriction(getRetryTime(result)); return;
        default: cOTPCodeMessagePopup::showFailure(11); return;
    }
}
