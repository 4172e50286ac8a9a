// @file The builders of the login, account, ranking, event, tutorial and story-stage requests.
#include <string>
#include <vector>

#include "core/IPlatformServices.h"
#include "core/IScriptServices.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cZoneManager.h"
#include "net/MsgClasses_Field.h"
#include "net/MsgClasses_List.h"
#include "net/cConnectionMessageBox.h"
#include "net/cNet.h"
#include "net/cRequestWriter.h"

namespace {

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

// Used where a request has to name the player it comes from, such as the own-rank query and the
// nation-player like. The uid is read from the global state at each call and not cached here, so
// it follows whatever player info is current.
int64_t MyUid() { return Global()->GetMyPlayerInfo()->getUserUid(); }

/// Linked-account flag bits: Facebook, the second and the third social account.
constexpr int32_t kLinkedFacebook = 2;
// The three flags are separate bits, so they can be combined with OR in one field: Facebook and
// the second account together give 2 | 32 = 34, and all three give 98.
constexpr int32_t kLinkedSecond = 32;
constexpr int32_t kLinkedThird = 64;

/// The linked-account flags of the accounts the global state holds, leaving out the account that the
/// request of `type` changes (1 Facebook, 3 the second, 5 the third account).
int32_t LinkedAccountFlags(int type) {
    // An account counts as linked when its stored id is not empty. With the Facebook and second
    // ids held, type 3 yields 2, because the second account is the one being changed, while type 0
    // matches no exclusion and yields 34.
    cGlobal* global = Global();
    int32_t flags = 0;
    if (!global->getFacebookID().empty() && type != 1) flags |= kLinkedFacebook;
    if (!global->getGoogleplusID().empty() && type != 3) flags |= kLinkedSecond;
    if (!global->getGamecenterID().empty() && type != 5) flags |= kLinkedThird;
    return flags;
}

/// Seconds before an unreported tutorial's script index is cleared.
constexpr float kClearScriptIndexDelay = 0.1f;

/// The step that clears a tutorial's script index.
std::function<void()> ClearScriptIndex(int tutorial) {
    // The tutorial number is captured by value because the step runs later, after the sender that
    // scheduled it has returned and its locals are gone.
    return [tutorial] {
        ScriptServices().onClearScriptIndex(tutorial);
    };
}

}  // namespace

// --- connection and login ---

bool cNet::SendMS_ASK_DESTSERVERINFO(int loginType, const char* account, char disconnectOther, const char* code,
                                     int serverNum) {
    CCM_ASK_DESTSERVERINFO message;
    // Set reports whether the account id and the short code fit. On failure the player gets the
    // disconnect message box and the master server socket is closed before the refusal, so a
    // caller can't go on using that connection afterwards.
    if (!message.Set(loginType, account, static_cast<uint8_t>(disconnectOther), code, serverNum)) {
        cConnectionMessageBox::ShowMessageBoxErrorDisconnect("gs1203", "mg3822");
        closeMasterServerSocket();
        return refuseRequest(__func__, "the account id or the short code does not fit its field");
    }
    return sendMessage(message.m_Msg, __func__, true);
}

bool cNet::SendCS_ASK_LOGIN(const ASK_LOGININFO_VELMORA* login) {
    // The record is dereferenced for sendRecord just below, so a null pointer has to be turned
    // away first.
    if (!login) return refuseRequest(__func__, "no login record");
    return sendRecord(10030, __func__, *login);
}

bool cNet::SendCS_ASK_MAPKIND(int value, const char* account) {
    cRequestWriter request(9001, __func__);
    // The chained calls append the fields one after another, so their order is the layout of the
    // request. The server number isn't a parameter: it comes from the zone manager at the moment
    // of sending.
    request.i32(value).strict(account, 65).i32(cSingleton<cZoneManager>::sharedClass()->getServerNum());
    return sendRequest(request);
}

bool cNet::SendCS_CONNECT_MOVECHAN(const CONNECT_MOVECHANINFO* info) {
    if (!info) return refuseRequest(__func__, "no channel-move record");
    return sendRecord(9003, __func__, *info);
}

bool cNet::SendCS_SET_WORLD(const char* world, const char* first, const char* second) {
    // All three texts are checked before the message is built, so one that is too long stops the
    // whole request. A limit counts the terminating zero: 51 admits 50 bytes and 1025 admits 1024.
    if (!textcopy::Fits(world, 51) || !textcopy::Fits(first, 51) || !textcopy::Fits(second, 1025))
        return refuseRequest(__func__, "a text does not fit its field");
    CCS_SET_WORLD message;
    message.Set(world, first, second);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_ASK_SERVERTIME() {
    cCallTrace::record("cNet::SendCS_ASK_SERVERTIME");
    return sendEmpty(15028, __func__);
}

bool cNet::SendCS_SERVER_TIME() { return sendEmpty(15035, __func__); }

bool cNet::SendCS_KEEPTIME_EXPAND() {
    cCallTrace::record("cNet::SendCS_KEEPTIME_EXPAND");
    return sendEmpty(15055, __func__);
}

// --- account, profile and options ---

bool cNet::SendCS_CREATE_GAME_CHAR(int userNum, int card, const char* nickname) {
    // The empty braces zero the nickname buffer before the text goes in, so no stray stack bytes
    // are sent after a short name.
    SCsCreateGameChar record{userNum, card, {}};
    // Bounding by sizeof keeps the copy tied to the record's own field, so a change to the field's
    // size needs no change here.
    textcopy::Cut(record.szNickName, sizeof(record.szNickName), nickname);
    return sendRecord(9008, __func__, record);
}

bool cNet::SendCS_TARNEL_ITEM_NICKNAME_RESET(int item, const char* nickname) {
    if (!textcopy::Fits(nickname, 65)) return refuseRequest(__func__, "a nickname of more than 64 bytes");
    CCS_TARNEL_ITEM_NICKNAME_RESET message;
    message.SetFields(11015, item, nickname);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_CHANGE_GREETING(const char* greeting) {
    CCS_CHANGE_GREETING message;
    message.Set(greeting);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_SET_MYPIC(int kind) {
    cGlobal* global = Global();
    // The comparison uses the kind asked for, not the one finally sent, and comes before the
    // chat-lock substitution below.
    if (kind == global->GetMyPlayerInfo()->UI.nMyPic)
        return refuseRequest(__func__, "the picture kind is the current one");
    if (kind > 3) return refuseRequest(__func__, "no picture kind " + std::to_string(kind));
    cOption* option = global->getOption();
    cRequestWriter request(10019, __func__);
    // With the child chat lock on, kind 3 goes out whatever was asked: a request for 1 is sent as
    // 3. Without an option object the lock counts as off and the asked kind is sent.
    request.i32(option && option->isChildChatLock() ? 3 : kind);
    return sendRequest(request);
}

bool cNet::SendCS_SET_OPTION(const USER_OPTION* option) {
    if (!option) return refuseRequest(__func__, "no option record");
    return sendRecord(12005, __func__, *option);
}

bool cNet::SendCS_CHAGE_OPTIONDATA() {
    // The busy indicator is shown only once the request has gone out, so a failed send doesn't
    // leave the player facing an indicator for a request that was never made.
    if (!sendEmpty(13026, __func__)) return false;
    showBusyIndicator();
    return true;
}

bool cNet::SendCS_ASK_AUTH_EXTERNAL(int type, std::string text) {
    cRequestWriter request(15034, __func__);
    // The flags describe the accounts other than the one this request concerns. For type 1 with
    // the Facebook and third ids held, the fields are 1, then 64, then the text.
    request.i32(type).i32(LinkedAccountFlags(type)).strict(text.c_str(), 257);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_AUTH_EXTERNAL_LOGIN_CHECK() {
    if (!Global()->getIsLogin()) return refuseRequest(__func__, "not logged in");
    cRequestWriter request(15057, __func__);
    // Type 0 matches none of the exclusions, so every account id currently held is reported.
    request.i32(LinkedAccountFlags(0));
    return sendRequest(request);
}

bool cNet::SendCS_ASK_FACEBOOK_LINK(const char* id, const char* token, const char* name) {
    if (!Global()->getIsLogin()) return refuseRequest(__func__, "not logged in");
    cRequestWriter request(15048, __func__);
    request.identifier(id, 65).cut(token, 513).cut(name, 65);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_FACEBOOK_UNLINK() { return sendEmpty(15049, __func__); }

bool cNet::SendCS_ASK_JPUID(const char* first, const char* second) {
    if (!textcopy::Fits(first, 65) || !textcopy::Fits(second, 65))
        return refuseRequest(__func__, "a text of more than 64 bytes");
    CCS_ASK_JPUID message;
    message.Set(first, second);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_ASK_JPUSING(long long value, int unused, const char* first, const char* second) {
    (void)unused;
    // The int parameter never reaches the request; only the 64-bit value and the two texts are
    // written.
    cRequestWriter request(10051, __func__);
    request.i64(value).strict(first, 65).strict(second, 65);
    return sendRequest(request);
}

bool cNet::SendCS_ACCOUNT_WITHDRAWAL() { return sendEmpty(12004, __func__); }

bool cNet::SendCS_APP_REVIEW_REWARD(bool flagValue) {
    cRequestWriter request(10018, __func__);
    request.flag(flagValue);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_UPDATE_REWARD(int a, int b) {
    cRequestWriter request(10015, __func__);
    request.i32(a).i32(b);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_USERAUTOPLAYHISTORY_DISPLAY_END() { return sendEmpty(15024, __func__); }

// --- rankings and nations ---

bool cNet::SendCS_ASK_USER_RANK_INFO() {
    cRequestWriter request(13021, __func__);
    request.i64(MyUid());
    return sendRequest(request);
}

bool cNet::SendCS_ASK_RANK_INFO(int start, int count, eRANKING_GROUP_KIND kind) {
    cRequestWriter request(10017, __func__);
    // The kind is written first although it is the last parameter. A call with start 0, count 50
    // and kind 2 writes 2, 0, 50.
    request.i32(kind).i32(start).i32(count);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_UPDATE_ALLRANKREWARD(int value) {
    cRequestWriter request(10016, __func__);
    request.i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_UPDATE_TOTALREWARD(int a, int b, int c) {
    cRequestWriter request(15025, __func__);
    request.i32(a).i32(b).i32(c);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_HIGH_RANK_SCORE(int value) {
    cRequestWriter request(15043, __func__);
    request.i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_RANKING_BOAST() { return sendEmpty(13025, __func__); }

bool cNet::SendCS_ASK_NATIONPLAYER_LIKE(long long uid) {
    cRequestWriter request(10041, __func__);
    // The sender's own uid comes first and the liked player's second; both are 64-bit, so swapping
    // them would compile but reverse the meaning.
    request.i64(MyUid()).i64(uid);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_NATIONLASTRANK(const char* nation) {
    cRequestWriter request(10042, __func__);
    request.strict(nation, 5);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_NATION_CODE_CHANGE(const char* nation, int value) {
    cRequestWriter request(10043, __func__);
    request.strict(nation, 5).i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_HALL_OF_FAME(int value) {
    cRequestWriter request(10044, __func__);
    request.i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_NATION_RANK_WEEK(long long week) {
    cRequestWriter request(10045, __func__);
    request.i64(week);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_NATION_PLAYER_RANK_WEEK(const char* nation, long long week) {
    cRequestWriter request(10046, __func__);
    // The week precedes the nation here, the reverse of the parameter order.
    request.i64(week).strict(nation, 5);
    return sendRequest(request);
}

// --- events, collections, rewards and tutorials ---

bool cNet::SendCS_EVENT_REWARD_SELF(long long eventId) {
    cRequestWriter request(15051, __func__);
    request.i64(eventId);
    // As with the option data request, the indicator waits for a successful send.
    if (!sendRequest(request)) return false;
    showBusyIndicator();
    return true;
}

bool cNet::SendCS_ACHIEVEMENT_LANDMARK_BOX_COMPLETE(int value) {
    cRequestWriter request(15076, __func__);
    request.i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_ACHIEVEMENT_LANDMARK_SET_STATE(int a, int b) {
    cRequestWriter request(15077, __func__);
    request.i32(a).i32(b);
    return sendRequest(request);
}

bool cNet::SendCS_CHARACTER_COLLECTION_SET(int a, int b, int c) {
    cRequestWriter request(10052, __func__);
    request.i32(a).i32(b).i32(c);
    return sendRequest(request);
}

bool cNet::SendCS_CHARACTER_COLLECTION_USE_BUFF(int buff, int value) {
    cRequestWriter request(10053, __func__);
    request.i32(buff).i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_THREE_TIME_REWARD() { return sendEmpty(15082, __func__); }

bool cNet::SendCS_REQUEST_CUMLATIVE_LOGINTIME() {
    cCallTrace::record("cNet::SendCS_REQUEST_CUMLATIVE_LOGINTIME");
    showBusyIndicator();
    return sendEmpty(15137, __func__);
}

bool cNet::SendCS_REQUEST_CUMLATIVE_LOGINTIME_REWARD() { return sendEmpty(15138, __func__); }

bool cNet::SendCS_REWARD_FREE_CUBE_REFILL() {
    cCallTrace::record("cNet::SendCS_REWARD_FREE_CUBE_REFILL");
    return sendEmpty(15080, __func__);
}

bool cNet::SendCS_SUCCESS_PLAY_TUTORIAL(int tutorial, bool second, bool check) {
    // The played check is made only when asked for, so a caller passing check as false can report
    // a tutorial again. Numbers above 999 are refused either way. A refused tutorial still gets
    // its script index cleared, shortly afterwards on the current scene.
    if (tutorial > 999 || (check && Global()->isPlayedTutorial(tutorial, second))) {
        runOnCurrentSceneLater(kClearScriptIndexDelay, ClearScriptIndex(tutorial), true);
        return refuseRequest(__func__, "tutorial " + std::to_string(tutorial) + " is not reported");
    }
    // The second part is reported as step 2 and the first as step 1; the platform services and the
    // message both get this same step.
    const int step = second ? 2 : 1;
    PlatformServices().CompleteTutorial(tutorial, step);
    CCS_SUCCESS_PLAY_TUTORIAL message;
    message.Set();
    const _USER_TUTORIAL_INFO element{tutorial, step};
    message.Add(&element);
    if (check) {
        // The registration takes a first-part flag, hence the negation: tutorial 12 with second
        // true is sent as step 2 and registered with false. It is registered and saved before the
        // send, so the entry stays whatever the send returns.
        ScriptServices().RegSendTotorial(tutorial, !second);
        ScriptServices().saveRegSendTutorialList();
    }
    return sendMessage(message.m_Msg, __func__);
}

// Batch form of the single report above. Each value packs a tutorial and its part as tutorial * 2
// + part, so 24 is tutorial 12 step 1 and 25 is tutorial 12 step 2. Unsuitable entries are skipped
// one by one, and the rest travel in a single message.
bool cNet::SendCS_SUCCESS_PLAY_TUTORIAL(std::vector<int>& values, bool check) {
    cGlobal* global = Global();
    CCS_SUCCESS_PLAY_TUTORIAL message;
    message.Set();
    int listed = 0;
    for (int value : values) {
        // Negative values are dropped before decoding, since C++ division truncates toward zero:
        // -1 would become tutorial 0 with a remainder of -1, hence step 0.
        if (value < 0) continue;
        const int tutorial = value / 2;
        const int secondPart = value % 2;  // the step reported is secondPart + 1
        // The bound of 2000 on the packed value matches the limit of 999 in the single form: 1999
        // decodes to tutorial 999 step 2, and 2000 would be tutorial 1000.
        if (value >= 2000 || (check && global->isPlayedTutorial(tutorial, secondPart != 0))) {
            runOnCurrentSceneLater(kClearScriptIndexDelay, ClearScriptIndex(tutorial), true);
            continue;
        }
        PlatformServices().CompleteTutorial(tutorial, secondPart + 1);
        const _USER_TUTORIAL_INFO element{tutorial, secondPart + 1};
        message.Add(&element);
        // Counts the entries really added, so that an empty list, or one whose entries were all
        // skipped, is refused below and no empty message is sent.
        ++listed;
        if (check) ScriptServices().RegSendTotorial(tutorial, secondPart == 0);
    }
    if (listed == 0) return refuseRequest(__func__, "no tutorial to report");
    // The registered list is saved once after the loop, covering every entry registered in it. The
    // refusal above returns earlier, so nothing is saved when nothing was listed.
    if (check) ScriptServices().saveRegSendTutorialList();
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_TARNEL_ITEM_CARD_MIX(int a, bool b, long long* uids, bool c) {
    (void)a;
    (void)b;
    (void)uids;
    (void)c;
    // Every call ends here whatever the arguments, so callers must not wait for a server answer.
    return refuseRequest(__func__, "card mixing has no request: nothing is sent");
}

// --- story stages ---

bool cNet::SendCS_STORY_STAGE_START(int stage, int value) {
    cRequestWriter request(10035, __func__);
    request.i32(stage).i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_STORY_STAGE_END(const _stSTORY_MODE_END_PACKET_DATA* result) {
    // The result is dereferenced below, so a missing one is refused before that.
    if (!result) return refuseRequest(__func__, "no stage result");
    return sendRecord(10036, __func__, *result);
}

bool cNet::SendCS_STORY_STAGE_USE_HIDDEN_BOX_CASH() { return sendEmpty(10037, __func__); }

bool cNet::SendCS_STORY_EP_REWARD(int a, int b) {
    cRequestWriter request(10038, __func__);
    request.i32(a).i32(b);
    return sendRequest(request);
}
