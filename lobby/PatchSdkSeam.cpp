// @file The start-up's calls into the platform SDK, the account check and the event log.
#include "lobby/PatchSdkSeam.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/JavaCall.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cServerState.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "lobby/cPatchScene.h"
#include "platform/cKZResult.h"
#include "ui/cJSONObject.h"

namespace {

// Start-up requests leave through static Java methods, are noted in the call trace, and carry a
// state number that identifies the answer later. Answers wait in the cKZResult entry until
// pumpAnswers takes one out and passes it to deliver, which updates the creation state, follows a
// sign-in with a profile request, stores the profile in the global state, or informs the patch
// scene about the terms views. For several requests a missing Java method is turned into a failed
// answer on this same path, before the request returns. The log functions only write to the trace.
const char kVelmoraS[] = "com/velmora/Y4/VelmoraS/VelmoraS";
const char kKZUIView[] = "com/velmora/Y4/VelmoraS/KZUIView";
const char kKZConfig[] = "com/velmora/Y4/VelmoraS/KZConfig";
const char kVelmoraIap[] = "kr/co/ravnio/utils/VelmoraIap";

// The same number goes out with a request and is compared in deliver when the answer arrives, so
// both ends must use these constants. Channel sign-in and world selection have no branch there;
// their answers are taken and dropped.
constexpr int kStateCreateSession = 0x1001;
constexpr int kStateSignIn = 0x1002;
constexpr int kStateMyProfile = 0x1005;
constexpr int kStateChannelSignIn = 0x1006;
constexpr int kStateSetWorld = 0x100B;
constexpr int kStateTermsView = 0x10006;
constexpr int kStateTermsViewCoppa = 0x10007;
constexpr int kResultMissingMethod = 0x90001;

// Written by create and deliver and read through createState; it stays 0 until a session answer
// has been pumped.
int g_createState = 0;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void missing(int state, const char* method, const char* signature) {
    const std::string message = std::string(method) + signature;
    // Two 32-bit values in hex need at most 23 characters with prefixes, commas and terminator, so
    // 32 are enough. A missing createSession gives "0x1001,0x90001,createSession(I)V".
    char codes[32];
    std::snprintf(codes, sizeof(codes), "0x%X,0x%X,", state, kResultMissingMethod);
    cCallTrace::recordCall("cKZResult::onResult", codes + message);
    cKZResult::onResult(state, kResultMissingMethod, "", message.c_str(), "");
    // This re-enters deliver while the original request is still running, so callers must have
    // their own state in order before they call. It does not loop: a failed sign-in or profile
    // answer starts no further request.
    PatchSdk::pumpAnswers();  // answered at once, inside the call that tried
}

// A static void Java method taking the state alone.
void callWithState(const char* cls, const char* method, int state) {
    // "(I)V" is the JNI signature for one int argument and no result; it has to match both the
    // Java method and the arguments of callVoid.
    javacall::StaticMethod call(cls, method, "(I)V");
    if (!call) {
        missing(state, method, "(I)V");
        return;
    }
    call.callVoid(static_cast<jint>(state));
}

void record(const char* name, const std::string& args) { cCallTrace::recordCall(name, args); }

// A missing key gives an empty text, because the result of the read is not checked.
std::string text(const cJSONObject& doc, const char* key) {
    std::string value;
    doc.getParamString(key, value);
    return value;
}

// The terms views' answers: "state" 0 opened, 1 answered, 2 closed.
void deliverTerms(int state, const std::string& json) {
    // Reads the instance pointer directly and tests it, since an answer may come when there is no
    // scene manager. Unless the patch scene is the current one, the answer is dropped.
    cSceneManager* scenes = cSingleton<cSceneManager>::m_pInstance;
    auto* patch = scenes ? dynamic_cast<cPatchScene*>(scenes->getCurScene()) : nullptr;
    if (!patch) return;
    cJSONObject doc;
    doc.parse(json.c_str());
    // -1 matches none of the cases below, so an answer without "state" triggers no callback.
    int view = -1;
    doc.getParamInt("state", view);
    if (state == kStateTermsView) {
        if (view == 0) patch->setTermsOpened(true);
        // The flag tells whether the view was closed: false for an answer, true for closing.
        if (view == 1) patch->callbackTermsOfService(false);
        if (view == 2) patch->callbackTermsOfService(true);
        return;
    }
    int coppa = 0;
    doc.getParamInt("coppa", coppa);
    if (view == 0) patch->setTermsCoppaOpened(true);
    if (view == 1) patch->callbackTermsOfServiceCoppa(coppa);
    // Closing passes 0 whatever "coppa" holds; the value counts only when the view was answered.
    if (view == 2) patch->callbackTermsOfServiceCoppa(0);
}

}  // namespace

namespace PatchSdk {

int createState() { return g_createState; }

void create() {
    record("cVelmoraS::create", "");
    // The reset must precede the call. If createSession is missing, the failure is delivered
    // inside callWithState and sets the state to 1, which a later reset would wipe out.
    g_createState = 0;
    callWithState(kVelmoraS, "createSession", kStateCreateSession);
}

void setChannelLoginCheck() {
    record("cVelmoraS::setChannelLoginCheck", "");
    callWithState(kVelmoraS, "setChannelSignIn", kStateChannelSignIn);
}

// A successful answer is only the first half: deliver then requests the profile, and the player's
// data is stored when that second answer arrives.
void login() {
    record("cVelmoraS::login", "");
    callWithState(kVelmoraS, "signIn", kStateSignIn);
}

std::string getWorld(const std::string& answer) {
    cJSONObject doc;
    if (!doc.parse(answer.c_str())) return std::string();
    // A document without "errorCode" counts as successful. With entries "w3" and "w5" in
    // "resultData" the result is "w3".
    int errorCode = 0;
    doc.getParamInt("errorCode", errorCode);
    if (errorCode != 0) return std::string();
    cJSONObject list;
    cJSONObject first;
    if (!doc.getParamObject("resultData", list) || !list.getParamObject(0, first)) return std::string();
    return text(first, "worldId");
}

const cServerState* getServerState(const std::string& code, const std::string& alternative,
                                   const std::string& region) {
    // The lookups run from most to least specific, each with a lower-cased code, and the first hit
    // wins. The region table is consulted only after both codes have failed.
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    if (const cServerState* found = zones->getServerState(lower(code))) return found;
    if (const cServerState* found = zones->getServerState(lower(alternative))) return found;
    cDataFileManager* tables = cSingleton<cDataFileManager>::m_pInstance;
    // Without loaded tables the last lookup runs with an empty code.
    const std::string byRegion = tables ? tables->getServerCode(region) : std::string();
    return zones->getServerState(lower(byRegion));
}

void setWorld(const std::string& world) {
    record("cVelmoraS::setWorld", world);
    javacall::StaticMethod call(kVelmoraS, "setWorld", "(ILjava/lang/String;)V");
    // Unlike the requests that go through `missing`, a missing method here ends without an answer,
    // so nothing reaches deliver.
    if (!call) return;
    // The Java string is held by a local object that lives until after callVoid; a temporary
    // ending before the call would leave the argument dangling.
    javacall::JavaText value(call.env(), world.c_str());
    call.callVoid(static_cast<jint>(kStateSetWorld), value.get());
}

std::string GetDeviceKey() {
    javacall::StaticMethod call(kVelmoraS, "GetDeviceKey", "()Ljava/lang/String;");
    return call ? call.callString() : std::string();
}

void showTermsOfServiceView() {
    record("cKZUIView::showTermsOfServiceView", "");
    javacall::StaticMethod call(kKZUIView, "showVelmoraUIView", "(II)V");
    if (!call) {
        missing(kStateTermsView, "showVelmoraUIView", "(II)V");
        return;
    }
    // Both terms views use the same Java method; the state number alone tells it, and later
    // deliverTerms, which view is meant.
    call.callVoid(static_cast<jint>(kStateTermsView), static_cast<jint>(0));
}

void showTermsOfServiceViewCoppa() {
    record("cKZUIView::showTermsOfServiceViewCoppa", "");
    javacall::StaticMethod call(kKZUIView, "showVelmoraUIView", "(II)V");
    if (!call) {
        missing(kStateTermsViewCoppa, "showVelmoraUIView", "(II)V");
        return;
    }
    call.callVoid(static_cast<jint>(kStateTermsViewCoppa), static_cast<jint>(0));
}

void pushInit() { record("cKZPush::init", ""); }

void setGameCode(const std::string& code) {
    record("cKZConfig::setGameCode", code);
    javacall::StaticMethod call(kKZConfig, "setGameCode", "(Ljava/lang/String;)V");
    if (!call) return;
    javacall::JavaText value(call.env(), code.c_str());
    call.callVoid(value.get());
}

void setZone(const std::string& zone) {
    record("cKZConfig::setZone", zone);
    javacall::StaticMethod call(kKZConfig, "setZone", "(Ljava/lang/String;Z)V");
    if (!call) return;
    javacall::JavaText value(call.env(), zone.c_str());
    // The comparison is exact: "dev" gives true, "Dev" gives false. The cast matters because the
    // arguments must match the Z in the signature.
    call.callVoid(value.get(), static_cast<jboolean>(zone == "dev" ? JNI_TRUE : JNI_FALSE));
}

void setStoreZone(const std::string& zone) {
    record("cIAPManager::SetZone", zone);
    javacall::StaticMethod call(kVelmoraIap, "SetZone", "(Ljava/lang/String;)V");
    if (!call) return;
    javacall::JavaText value(call.env(), zone.c_str());
    call.callVoid(value.get());
}

void startAcountInfo(const std::string& playerId, const std::string& region, const std::string& osSocialId,
                     const std::string& deviceKey, int kind) {
    // Ids and the device key stay out of the trace.
    (void)playerId;
    (void)osSocialId;
    (void)deviceKey;
    record("cKZJPAcount::startAcountInfo", region + "," + std::to_string(kind));
}

// The parameter `text` hides the helper function of that name inside this body.
void logAppStart(long long time, const std::string& text, int first) {
    record("TovikLogAPI::AppStart", std::to_string(time) + "," + text + "," + std::to_string(first));
}

void logPatchStart(int files, int first) {
    record("TovikLogAPI::PatchStart", std::to_string(files) + "," + std::to_string(first));
}

// The fields are joined by commas in parameter order: index 3, 1048576 bytes and 12 files give
// "3,1048576,12".
void logPatchContinue(int index, long long bytes, int files) {
    record("TovikLogAPI::PatchContinue",
           std::to_string(index) + "," + std::to_string(bytes) + "," + std::to_string(files));
}

void logPatchEnd(int files, int first) {
    record("TovikLogAPI::PatchEnd", std::to_string(files) + "," + std::to_string(first));
}

void logPatchError(int index, int files) {
    record("TovikLogAPI::PatchError", std::to_string(index) + "," + std::to_string(files));
}

void logAccountTimeOut(int kind) { record("TovikLogAPI::AccountTimeOut", std::to_string(kind)); }

void deliver(int state, int result, const std::string& json) {
    if (state == kStateCreateSession) {
        g_createState = result == 0 ? 2 : 1;
        return;
    }
    // Only a successful sign-in is handled here; a failed one falls through to the profile test
    // below and ends there without a change.
    if (state == kStateSignIn && result == 0) {
        callWithState(kVelmoraS, "requestMyProfile", kStateMyProfile);
        return;
    }
    if (state == kStateTermsView || state == kStateTermsViewCoppa) {
        deliverTerms(state, json);
        return;
    }
    // Past this line only a successful profile answer is left.
    if (state != kStateMyProfile || result != 0) return;
    cJSONObject doc;
    doc.parse(json.c_str());
    const std::string player = text(doc, "playerID");
    // A profile without a player id is rejected before the first setter, so earlier account data
    // stays whole. With an id, all six values are written, and a missing key overwrites its value
    // with an empty text.
    if (player.empty()) return;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setloginUUID(player);
    global->setAccessToken(text(doc, "token"));
    global->setJoinedCountry(text(doc, "joinedCountry"));
    global->setCountry(text(doc, "country"));
    global->setRegion(lower(text(doc, "region")));
    global->setWorld(text(doc, "world"));
}

void pumpAnswers() {
    const cKZResult& last = cKZResult::getLastResult();
    // State 0 marks the entry as empty. One call handles at most one answer.
    if (last.state == 0) return;
    // `last` is a reference to the entry, so its values are copied before the clearing call
    // overwrites them.
    const int state = last.state;
    const int result = last.result;
    const std::string json = last.json;
    // Clearing comes before delivering because deliver can start a new request whose failure is
    // stored in this entry at once. Clearing afterwards could erase a newer answer, and a nested
    // pump would find the old one still there.
    cKZResult::onResult(0, 0, "", "", "");
    deliver(state, result, json);
}

// Resets the creation state alone; an answer still waiting in the result entry stays there.
void resetForTest() { g_createState = 0; }

}  // namespace PatchSdk
