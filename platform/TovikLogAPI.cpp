// @file The game event log: one record of named fields per event, handed to the log service of the Java side.
#include "platform/TovikLogAPI.h"

#include <cstdio>
#include <ctime>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSingleton.h"
#include "data/ModelWireRecords.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "platform/cKZLog.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "text/md5.h"

// Turns game events into log records and passes them to cKZLog. An event method fills a local
// Fields map, SendLogToFullParameter has MakeLogRecord wrap it with the ids and user data, and
// SendGameLog hands over the result. Most of the state is context for later records: the channel
// type taken at construction, the sequence text from setPCSeq and the patch versions. PatchStart
// has to precede PatchEnd on the same instance, because it stores the time from which the patch
// duration is measured.
TovikLogAPI* TovikLogAPI::s_instance = nullptr;
// Static and atomic, so a worker thread can store a version without touching the instance. The
// values also outlive Release.
std::atomic<int> TovikLogAPI::s_currentPatchVersion{0};
std::atomic<int> TovikLogAPI::s_updatePatchVersion{0};

namespace {

// May return null; the callers here test the result and fall back to defaults.
cGlobal* globalState() { return cSingleton<cGlobal>::getInstance(); }

std::string loginUUID() {
    cGlobal* global = globalState();
    return global ? global->getloginUUID() : std::string();
}

/// The connected channels now; "0" (none) without a global state, which is not created for it.
std::string connectedSocial() { return globalState() ? cUtil::GetConnectedSocial() : std::string("0"); }

// Widening to int64_t selects one picojson constructor for counts and 64-bit ids alike. A bare int
// could convert to several of them.
picojson::value num(int64_t value) { return picojson::value(value); }
// A null pointer becomes an empty text, because constructing std::string from null is undefined.
// Event methods can therefore pass optional C strings straight through.
picojson::value text(const char* value) { return picojson::value(std::string(value ? value : "")); }
picojson::value text(const std::string& value) { return picojson::value(value); }

/// The local player's record, or null before one was installed (no user uid).
cPlayer* localPlayer() {
    cGlobal* global = globalState();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player && player->getUserUid() != 0 ? player : nullptr;
}

}  // namespace

TovikLogAPI* TovikLogAPI::getInstance() {
    // Creation is not locked and relies on the main-thread rule. The moment of the first call
    // matters, since the constructor captures the channel type and login id then.
    if (!s_instance) s_instance = new TovikLogAPI();
    return s_instance;
}

void TovikLogAPI::Release() {
    TovikLogAPI* instance = s_instance;
    // The pointer is cleared before the delete, so hasInstance is already false while the
    // destructor runs. A new instance starts with an empty sequence text and a patch start time of
    // 0.
    s_instance = nullptr;
    delete instance;
}

TovikLogAPI::TovikLogAPI()
    : m_gameCode(kGameCode), m_channelType(connectedSocial()), m_playerId(loginUUID()) {}

TovikLogAPI::~TovikLogAPI() { cCallTrace::record("~TovikLogAPI"); }

void TovikLogAPI::ResetCounters() {
    // Resets only the three values that getCounter exposes. The patch start time, sequence text
    // and channel type keep their values.
    s_currentPatchVersion.store(0);
    s_updatePatchVersion.store(0);
    m_lastLoggedProgress = 0;
}

int TovikLogAPI::getCounter(int index) const {
    switch (index) {
        case 0: return getCurrentPatchVersion();
        case 1: return getUpdatePatchVersion();
        case 2: return m_lastLoggedProgress;
        default: return 0;
    }
}

void TovikLogAPI::setPCSeq(long long sequence) {
    // The longest value, the smallest 64-bit number, takes 20 characters with its sign, so 32
    // bytes leave room for the terminator.
    char value[32];
    std::snprintf(value, sizeof(value), "%lld", sequence);
    m_pcSeq = value;
}

// --- time ---

int64_t TovikLogAPI::NowSeconds() { return gfx::Clock::wallSeconds(); }

std::string TovikLogAPI::TimeText(int64_t unixSeconds) {
    std::tm parts{};
    // A time the clock cannot convert gives an empty text, and the event is still sent with an
    // empty "Now". As an example of the normal case, 0 gives "1970-01-01 00:00:00".
    if (!gfx::Clock::utcTime(unixSeconds, &parts)) return std::string();
    char out[64];
    const size_t length = std::strftime(out, sizeof(out), "%Y-%m-%d %H:%M:%S", &parts);
    return std::string(out, length);
}

// --- records ---

void TovikLogAPI::SetPublishLogData(Fields& fields) const {
    fields["Now"] = text(TimeText(NowSeconds()));
    // Looked up again for each event, so a channel connected after the instance was made shows up
    // here. SetCreationLogData keeps sending the old one.
    fields["ChannelType"] = text(connectedSocial());
}

// Used by the patch events and MakeCharacter. Their channel stays the same for the life of the
// instance, even if the player connects another one in between.
void TovikLogAPI::SetCreationLogData(Fields& fields) const {
    fields["Now"] = text(TimeText(NowSeconds()));
    fields["ChannelType"] = text(m_channelType);
}

picojson::object TovikLogAPI::MakeLogRecord(int logId, int detailId, const Fields& fields) const {
    picojson::object record;
    // The event's fields are copied in as a nested object, so the caller's map can change or go
    // away afterwards.
    record["I_LogDes"] = picojson::value(fields);
    record["I_LogId"] = num(logId);
    record["I_LogDetailId"] = num(detailId);
    record["I_PCSeq"] = text(m_pcSeq);
    record["I_GameCode"] = text(m_gameCode);
    // Read at the time of sending rather than taken from m_playerId, so a login after the instance
    // was created is reflected in the next record.
    record["I_ChannelUserId"] = text(loginUUID());
    return record;
}

void TovikLogAPI::SendLogToFullParameter(int logId, int detailId, const Fields& fields) {
    SendGameLog(MakeLogRecord(logId, detailId, fields));
}

void TovikLogAPI::SendGameLog(const picojson::object& record) { cKZLog::VelmoraSendLog(record); }

// --- events ---

void TovikLogAPI::SignUp() {
    Fields fields;
    SetPublishLogData(fields);
    const std::string uuid = loginUUID();
    fields["Hashed_ChannelUserId"] = text(Create_MD5(uuid.c_str()));
    SendLogToFullParameter(1, 1, fields);
}

void TovikLogAPI::Login() {
    Fields fields;
    SetPublishLogData(fields);
    // Without an installed player the event is still sent, with level 1 and amounts of 0. These
    // defaults cannot be told apart from a real new player with nothing.
    const cPlayer* player = localPlayer();
    cGlobal* global = globalState();
    fields["Level"] = num(player && global ? global->GetMyLevel() : 1);
    fields["MyDia"] = num(player ? player->GetHaveDiamond() : 0);
    fields["MyGold"] = num(player ? player->GetHaveGold() : 0);
    fields["MyRankPoint"] = num(player ? player->UI.weekRankScore : 0);
    fields["MyPoint"] = num(player ? player->GetHaveCardExpPosition() : 0);
    SendLogToFullParameter(1, 2, fields);
}

void TovikLogAPI::Logout(int snsType) {
    Fields fields;
    SetPublishLogData(fields);
    fields["SnsType"] = num(snsType);
    // Filed under log id 1001 beside the invite and friend-count events, not under 1 with Login.
    SendLogToFullParameter(1001, 4, fields);
}

void TovikLogAPI::PatchStart(int patchCount, bool isFirstLaunched) {
    Fields fields;
    SetCreationLogData(fields);
    fields["PatchCount"] = num(patchCount);
    fields["isFirstLaunched"] = num(isFirstLaunched ? 1 : 0);
    fields["currentPatchVersion"] = num(getCurrentPatchVersion());
    fields["updatePatchVersion"] = num(getUpdatePatchVersion());
    SendLogToFullParameter(1, 6, fields);
    // PatchEnd subtracts this time. A second PatchStart overwrites it, so the duration then counts
    // from the latest start.
    m_patchStartTime = NowSeconds();
}

// Sends whatever count it is given. Comparing it with the last logged progress and advancing that
// value is left to the caller, through getLastLoggedProgress and setLastLoggedProgress.
void TovikLogAPI::PatchContinue(int progressCount, int currentFileSize, int patchCount) {
    Fields fields;
    SetCreationLogData(fields);
    fields["progressCount"] = num(progressCount);
    fields["currentFileSize"] = num(currentFileSize);
    fields["PatchCount"] = num(patchCount);
    SendLogToFullParameter(1, 10, fields);
}

void TovikLogAPI::PatchError(int errorCount, int patchCount) {
    Fields fields;
    SetCreationLogData(fields);
    fields["ErrorCount"] = num(errorCount);
    fields["PatchCount"] = num(patchCount);
    SendLogToFullParameter(1, 11, fields);
}

void TovikLogAPI::PatchEnd(int patchCount, bool isFirstLaunched) {
    Fields fields;
    SetCreationLogData(fields);
    // Whole seconds since PatchStart: a start at 1700000000 and an end at 1700000042 give 42.
    // Without a PatchStart on this instance the start is 0, and the result is the clock's full
    // Unix time.
    fields["PatchTime"] = num(static_cast<int32_t>(NowSeconds() - m_patchStartTime));
    fields["PatchCount"] = num(patchCount);
    fields["isFirstLaunched"] = num(isFirstLaunched ? 1 : 0);
    fields["currentPatchVersion"] = num(getCurrentPatchVersion());
    fields["updatePatchVersion"] = num(getUpdatePatchVersion());
    SendLogToFullParameter(1, 7, fields);
}

void TovikLogAPI::AppStart(int64_t time, const char*, bool isFirstLaunched) {
    Fields fields;
    // The time comes from the caller, so the event can be sent later than it happened.
    // SetCreationLogData would put the current time here, which is why both fields are written by
    // hand. The unnamed text argument is ignored.
    fields["Now"] = text(TimeText(time));
    fields["ChannelType"] = text(m_channelType);
    fields["isFirstLaunched"] = num(isFirstLaunched ? 1 : 0);
    SendLogToFullParameter(1, 8, fields);
}

void TovikLogAPI::LoadingEnd(int64_t time, const char*) {
    Fields fields;
    // As in AppStart, the caller's time is used, so the two records can be compared even when they
    // are sent together.
    fields["Now"] = text(TimeText(time));
    fields["ChannelType"] = text(m_channelType);
    SendLogToFullParameter(1, 9, fields);
}

void TovikLogAPI::AccountTimeOut(int timeOutType) {
    Fields fields;
    // Writes "Now" directly instead of through a helper, because this record carries no
    // "ChannelType".
    fields["Now"] = text(TimeText(NowSeconds()));
    fields["OsType"] = num(2);
    fields["TimeOutType"] = num(timeOutType);
    SendLogToFullParameter(1, 12, fields);
}

void TovikLogAPI::MakeCharacter(int index) {
    Fields fields;
    SetCreationLogData(fields);
    fields["selectedCharacterIdx"] = num(index);
    SendLogToFullParameter(1, 13, fields);
}

void TovikLogAPI::CompleteMission(int64_t time, const char* channelType, int level, int characterIdx,
                                  int characterLevel, int missionIdx, int itemIdx, int, int) {
    Fields fields;
    fields["Now"] = text(TimeText(time));
    fields["Level"] = num(level);
    // The channel is the caller's argument, neither the current one nor the one at creation; null
    // is sent as an empty text. The last two parameters are ignored.
    fields["ChannelType"] = text(channelType);
    fields["CharacterIdx"] = num(characterIdx);
    fields["CharacterLevel"] = num(characterLevel);
    fields["MissionIdx"] = num(missionIdx);
    fields["ItemIdx"] = num(itemIdx);
    SendLogToFullParameter(7, 1, fields);
}

void TovikLogAPI::SendHeart(int64_t receiverID) {
    const cPlayer* player = localPlayer();
    // Unlike Login, which falls back to defaults, this event is dropped altogether when there is
    // no installed player or the equipped card's uid is 0.
    if (!player || player->getEquipCardUID() == 0) return;
    Fields fields;
    SetPublishLogData(fields);
    fields["ReceiveUserID"] = num(receiverID);
    SendLogToFullParameter(10, 1, fields);
}

void TovikLogAPI::boast(int snsType) {
    Fields fields;
    SetPublishLogData(fields);
    fields["SnsType"] = num(snsType);
    SendLogToFullParameter(10, 3, fields);
}

void TovikLogAPI::StartTutorial(int index) {
    Fields fields;
    SetPublishLogData(fields);
    fields["TutorialIdx"] = num(index);
    SendLogToFullParameter(1000, 1, fields);
}

void TovikLogAPI::CompleteTutorial(int tutorialKind, int step) {
    // The trace is written before the record is built, so it exists whether or not the log reaches
    // Java. CompleteTutorial(3, 1) leaves the argument text "3,1".
    cCallTrace::recordCall("TovikLogAPI::CompleteTutorial", std::to_string(tutorialKind) + "," + std::to_string(step));
    Fields fields;
    SetPublishLogData(fields);
    fields["TutorialIdx"] = num(tutorialKind);
    fields["IsComplete"] = num(step);
    SendLogToFullParameter(1000, 2, fields);
}

void TovikLogAPI::InvitePlayGame(int inviteSocialType) {
    cCallTrace::recordCall("TovikLogAPI::InvitePlayGame", std::to_string(inviteSocialType));
    Fields fields;
    SetPublishLogData(fields);
    fields["InviteSocialType"] = num(inviteSocialType);
    SendLogToFullParameter(1001, 1, fields);
}

void TovikLogAPI::InviteFriend(int inviteSocialType) {
    cCallTrace::recordCall("TovikLogAPI::InviteFriend", std::to_string(inviteSocialType));
    Fields fields;
    SetPublishLogData(fields);
    fields["InviteSocialType"] = num(inviteSocialType);
    SendLogToFullParameter(1001, 2, fields);
}

// Counts two groups by different rules, sends both and stores their sum. With five bookmarks,
// three of them of type 4 and one of those an AI player, "GameFriend" is 2; ten social entries
// then make the stored value 12. A missing global state or map counts as 0, and the event is still
// sent.
void TovikLogAPI::FriendCount() {
    int gameFriends = 0;
    int socialFriends = 0;
    if (cGlobal* global = globalState()) {
        if (const cGlobal::BookMarkFriendMap* bookmarks = global->getBookMarkFriend()) {
            for (const auto& entry : *bookmarks) {
                cBookMarkFriendInfo* info = entry.second;
                const BookMarkFriendInfo* record = info ? info->getInfo() : nullptr;
                // Entries without an info object or record are skipped. The type is tested first,
                // so the AI check runs only for type 4.
                if (record && record->friendType == 4 && !cUtil::getIsAIPlayer(record->friendUserUID)) ++gameFriends;
            }
        }
        // The whole map is counted without a filter, so someone who is also a bookmark counts in
        // both numbers.
        if (const cGlobal::FriendDataMap* social = global->getFriendData())
            socialFriends = static_cast<int>(social->size());
    }
    Fields fields;
    SetPublishLogData(fields);
    fields["GameFriend"] = num(gameFriends);
    fields["SocialFriend"] = num(socialFriends);
    SendLogToFullParameter(1001, 3, fields);
    if (gfx::UserDefault* store = gfx::UserDefault::getInstance()) {
        // Only the sum is kept, so the two parts cannot be recovered from the store. The flush
        // follows at once so that the value does not wait for a later save.
        store->setIntegerForKey("LoggingFriendCount", gameFriends + socialFriends);
        store->flush();
    }
}

void TovikLogAPI::StoryMode(const _stLogStoryModeInfo& info) {
    Fields fields;
    SetPublishLogData(fields);
    cGlobal* global = globalState();
    // Asks the global state directly and does not go through localPlayer as Login does, so the
    // fallback of 1 applies only when there is no global state.
    fields["Level"] = num(global ? global->GetMyLevel() : 1);
    fields["StageType"] = num(info.stageType);
    fields["Stage"] = num(info.stage);
    fields["ClearType"] = text(info.clearType);
    fields["Mission1"] = num(info.mission1);
    fields["Mission2"] = num(info.mission2);
    fields["Mission3"] = num(info.mission3);
    fields["FinishType"] = num(info.finishType);
    fields["RewardFlag"] = num(info.rewardFlag);
    fields["BonusRewardFlag"] = num(info.bonusRewardFlag);
    fields["BonusRewardIndex"] = num(info.bonusRewardIndex);
    // Both times come from the caller's info and not from the clock, so they must be filled in
    // before the call; each defaults to 0.
    fields["PlayTime"] = num(SecondsSince(info.startTime, info.endTime));
    fields["PlayTurn"] = num(info.playTurn);
    SendLogToFullParameter(1002, 2, fields);
}

void TovikLogAPI::StartStoryMode(int stage) {
    Fields fields;
    SetPublishLogData(fields);
    cGlobal* global = globalState();
    fields["Level"] = num(global ? global->GetMyLevel() : 1);
    fields["Stage"] = num(stage);
    SendLogToFullParameter(1002, 3, fields);
}

void TovikLogAPI::EndPlayIntroMovie() {
    Fields fields;
    SetPublishLogData(fields);
    // The event has no fields of its own; the id pair alone tells it apart from others such as
    // FirstLobbyIn.
    SendLogToFullParameter(1004, 1, fields);
}

void TovikLogAPI::FirstLobbyIn() {
    Fields fields;
    SetPublishLogData(fields);
    SendLogToFullParameter(1005, 1, fields);
}

void TovikLogAPI::SnsUse(int serverCode, const char* version, int64_t time, int64_t userUID, int logKind,
                         const char* workKey, const char* targetPID, const char*, const char* targetChannelID,
                         int subType) {
    Fields fields;
    fields["ServerCode"] = num(serverCode);
    fields["Version"] = text(version);
    // Keys are case-sensitive, so "now" here is a different key from the "Now" of the other
    // events. The time is the caller's, and the unnamed text argument is not sent.
    fields["now"] = text(TimeText(time));
    fields["UserUID"] = num(userUID);
    fields["LogKind"] = num(logKind);
    fields["WorkKey"] = text(workKey);
    fields["targetPID"] = text(targetPID);
    fields["ChannelType"] = text(m_channelType);
    fields["targetChannelID"] = text(targetChannelID);
    fields["subType"] = num(subType);
    SendLogToFullParameter(23, 1, fields);
}

// Shared first step of the three client events, which then add their own fields to the same map. A
// key reused there would overwrite the value set here. These records carry neither "Now" nor
// "ChannelType", and "UserUID" is a text here but a number in SnsUse.
void TovikLogAPI::AddClientFields(Fields& fields, const _stLogClientInfo& client) {
    fields["DeviceCountryCode"] = text(client.deviceCountryCode);
    fields["DeviceLanguage"] = text(client.deviceLanguage);
    fields["ClientLanguage"] = text(client.clientLanguage);
    fields["UserUID"] = text(client.userUID);
    fields["ClientVersion"] = text(client.clientVersion);
    fields["ConnectNetwork"] = text(client.connectNetwork);
    fields["ClientOS"] = num(client.clientOS);
}

void TovikLogAPI::ApiTimeout(const _stLogClientInfo& client, const char* apiName, const char* apiTimeout) {
    Fields fields;
    AddClientFields(fields, client);
    fields["ApiName"] = text(apiName);
    fields["ApiTimeout"] = text(apiTimeout);
    // The client events share one log id and differ by detail id: 1 for a timeout, 2 for a
    // disconnect, 3 for a result error.
    SendLogToFullParameter(kClientLogId, 1, fields);
}

void TovikLogAPI::Disconnect(const _stLogClientInfo& client, const char* curSceneID, const char* prevSceneID,
                             int sendSignal, int recvSignal, const char* callFun) {
    Fields fields;
    AddClientFields(fields, client);
    fields["CurSceneID"] = text(curSceneID);
    fields["PrevSceneID"] = text(prevSceneID);
    fields["SendSignal"] = num(sendSignal);
    fields["RecvSignal"] = num(recvSignal);
    fields["CallFun"] = text(callFun);
    SendLogToFullParameter(kClientLogId, 2, fields);
}

void TovikLogAPI::ResultError(const _stLogClientInfo& client, const char* apiName, const char* resultError,
                              int successError) {
    Fields fields;
    AddClientFields(fields, client);
    fields["ApiName"] = text(apiName);
    fields["ResultError"] = text(resultError);
    fields["SuccessError"] = num(successError);
    SendLogToFullParameter(kClientLogId, 3, fields);
}

// --- text helpers ---

void TovikLogAPI::ConvertLogCommaCnt(const std::map<int, int>* counts, std::string* out) {
    if (!counts || !out) return;
    // Built in a local and assigned at the end, so the output is replaced as a whole, not appended
    // to. An empty map sets it to an empty text.
    std::string result;
    char part[48];
    for (const auto& entry : *counts) {
        // The comma leads every part but the first, which is recognised by the still empty result:
        // {1: 5, 3: 2} gives "1-5" and then ",3-2", together "1-5,3-2". Two ints of up to 11
        // characters plus the separators fit easily in 48 bytes.
        std::snprintf(part, sizeof(part), result.empty() ? "%d-%d" : ",%d-%d", entry.first, entry.second);
        result += part;
    }
    *out = result;
}

void TovikLogAPI::ConvertLogCommaCntValue(const std::map<int, std::pair<int, int>>* counts, std::string* out) {
    if (!counts || !out) return;
    std::string result;
    char part[64];
    for (const auto& entry : *counts) {
        // Same scheme with three numbers per entry: {2: (10, 1), 5: (0, 3)} gives "2-10-1,5-0-3".
        // The longest part is 36 characters, within the 64 bytes. A wider value type would need
        // both the format and the buffer changed.
        std::snprintf(part, sizeof(part), result.empty() ? "%d-%d-%d" : ",%d-%d-%d", entry.first, entry.second.first,
                      entry.second.second);
        result += part;
    }
    *out = result;
}
