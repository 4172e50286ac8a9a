// @file The game event log: one record of named fields per event, handed to the log service of the Java side.
#pragma once

#include <picojson.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace gfx {
class Node;
}

/// The argument of `TovikLogAPI::StoryMode`: one finished story stage.
struct _stLogStoryModeInfo {
    int stageType = 0;
    int stage = 0;
    std::string clearType;
    int mission1 = 0;
    int mission2 = 0;
    int mission3 = 0;
    int finishType = 0;
    int rewardFlag = 0;
    int bonusRewardFlag = 0;
    int bonusRewardIndex = 0;
    int64_t startTime = 0;  ///< seconds
    int64_t endTime = 0;    ///< seconds
    int playTurn = 0;
};

/// The client description shared by the `ApiTimeout`, `Disconnect` and `ResultError` records.
struct _stLogClientInfo {
    std::string deviceCountryCode;
    std::string deviceLanguage;
    std::string clientLanguage;
    std::string userUID;
    std::string clientVersion;
    std::string connectNetwork;
    int clientOS = 0;
};

/// The game event log. Each event builds a map of named fields (picojson values: texts and numbers, keys
/// in ascending byte order when serialised) for a fixed pair of log id and detail id; `SendLogToFullParameter`
/// wraps it in the outer record ("I_LogDes", "I_LogId", "I_LogDetailId", "I_PCSeq", "I_GameCode",
/// "I_ChannelUserId") and `cKZLog` makes the one Java call.
///
/// One instance, created on first use by `getInstance` (taking the channel type and `loginUUID` of that
/// moment) and deleted by `Release`.
///
/// Points of attention:
/// - Logging never fails toward the caller: a missing Java method drops the event.
/// - "Now" is the UTC time "%Y-%m-%d %H:%M:%S" of the engine clock (tests set it).
/// - The patch versions are written by the patch list reader, possibly on a worker thread; everything
///   else is main thread only.
/// - `InvitePlayGame`, `InviteFriend` and `CompleteTutorial` also leave their call in `cCallTrace`.
class TovikLogAPI {
public:
    using Fields = picojson::object;

    static TovikLogAPI* getInstance();
    /// Deletes the instance when it exists; a later `getInstance` makes a new one.
    static void Release();
    /// Whether an instance exists (none is made).
    static bool hasInstance() { return s_instance != nullptr; }

    /// The intro scene's reset: both patch versions and the last logged progress count to 0.
    void ResetCounters();
    /// One of the three reset values (0 current patch version, 1 update patch version, 2 last logged
    /// progress); 0 for any other index.
    int getCounter(int index) const;

    /// The patch versions of the start-up events, written by the patch list reader (any thread): the
    /// version installed before the patch and the newest listed one.
    static void setCurrentPatchVersion(int version) { s_currentPatchVersion.store(version); }
    static int getCurrentPatchVersion() { return s_currentPatchVersion.load(); }
    static void setUpdatePatchVersion(int version) { s_updatePatchVersion.store(version); }
    static int getUpdatePatchVersion() { return s_updatePatchVersion.load(); }

    /// The patch progress count logged last; the start-up compares and advances it around `PatchContinue`.
    int getLastLoggedProgress() const { return m_lastLoggedProgress; }
    void setLastLoggedProgress(int count) { m_lastLoggedProgress = count; }
    /// The user's sequence number, kept as "%lld" text for "I_PCSeq" (empty until set).
    void setPCSeq(long long sequence);
    const std::string& getPCSeq() const { return m_pcSeq; }
    const std::string& getGameCode() const { return m_gameCode; }
    /// `cUtil::GetConnectedSocial()` at creation.
    const std::string& getChannelType() const { return m_channelType; }
    /// `loginUUID` at creation (never sent).
    const std::string& getPlayerId() const { return m_playerId; }
    int64_t getPatchStartTime() const { return m_patchStartTime; }

    // --- events ---
    void SignUp();
    void Login();
    void Logout(int snsType);
    void PatchStart(int patchCount, bool isFirstLaunched);
    void PatchContinue(int progressCount, int currentFileSize, int patchCount);
    void PatchError(int errorCount, int patchCount);
    void PatchEnd(int patchCount, bool isFirstLaunched);
    void AppStart(int64_t time, const char* text, bool isFirstLaunched);
    void LoadingEnd(int64_t time, const char* text);
    void AccountTimeOut(int timeOutType);
    void MakeCharacter(int index);
    void CompleteMission(int64_t time, const char* channelType, int level, int characterIdx, int characterLevel,
                         int missionIdx, int itemIdx, int unused1, int unused2);
    void SendHeart(int64_t receiverID);
    void boast(int snsType);
    void StartTutorial(int index);
    /// A reported tutorial: "TutorialIdx" its number (the reported `nTutorialKind`), "IsComplete" the part
    /// step of the report, 1 or 2.
    void CompleteTutorial(int tutorialKind, int step);
    void InvitePlayGame(int inviteSocialType);
    void InviteFriend(int inviteSocialType);
    void FriendCount();
    void StoryMode(const _stLogStoryModeInfo& info);
    void StartStoryMode(int stage);
    void EndPlayIntroMovie();
    void FirstLobbyIn();
    void SnsUse(int serverCode, const char* version, int64_t time, int64_t userUID, int logKind, const char* workKey,
                const char* targetPID, const char* text, const char* targetChannelID, int subType);
    void ApiTimeout(const _stLogClientInfo& client, const char* apiName, const char* apiTimeout);
    void Disconnect(const _stLogClientInfo& client, const char* curSceneID, const char* prevSceneID, int sendSignal,
                    int recvSignal, const char* callFun);
    void ResultError(const _stLogClientInfo& client, const char* apiName, const char* resultError, int successError);

    /// Callers' hooks that record nothing.
    void MonopolyTutorial(int) {}
    void GotchaTutorial(int) {}
    void StoryModeClearData(int, int) {}
    void ClearLogGamEnd() {}
    void OnSendGameLog(gfx::Node*, void*) {}

    // --- records and sending ---
    /// Adds "Now" and "ChannelType" (`cUtil::GetConnectedSocial()` now).
    void SetPublishLogData(Fields& fields) const;
    /// Builds the outer record and sends it.
    void SendLogToFullParameter(int logId, int detailId, const Fields& fields);
    /// The outer record of one event.
    picojson::object MakeLogRecord(int logId, int detailId, const Fields& fields) const;
    /// Hands an outer record to `cKZLog::VelmoraSendLog`.
    void SendGameLog(const picojson::object& record);

    /// "k-v,k-v" of the map in key order into `text`; nothing when either is null.
    static void ConvertLogCommaCnt(const std::map<int, int>* counts, std::string* text);
    /// "k-a-b,k-a-b" of the map in key order into `text`; nothing when either is null.
    static void ConvertLogCommaCntValue(const std::map<int, std::pair<int, int>>* counts, std::string* text);
    /// The UTC text "%Y-%m-%d %H:%M:%S" of Unix seconds.
    static std::string TimeText(int64_t unixSeconds);
    /// The engine clock's Unix seconds (`gfx::Clock::wallSeconds`).
    static int64_t NowSeconds();

    /// The fixed game code of this edition, sent as "I_GameCode".
    static constexpr const char* kGameCode = "ODICE";
    /// Ids of the client records (own ids, apart from the tutorial's 1000 group).
    static constexpr int kClientLogId = 1006;

    TovikLogAPI(const TovikLogAPI&) = delete;
    TovikLogAPI& operator=(const TovikLogAPI&) = delete;

private:
    TovikLogAPI();
    ~TovikLogAPI();

    /// "Now" and "ChannelType" with the channel at creation.
    void SetCreationLogData(Fields& fields) const;
    static void AddClientFields(Fields& fields, const _stLogClientInfo& client);

    static TovikLogAPI* s_instance;                 ///< the instance, null until first use and after Release
    static std::atomic<int> s_currentPatchVersion;  ///< installed patch version before the patch
    static std::atomic<int> s_updatePatchVersion;   ///< newest listed patch version
    std::string m_gameCode;                         ///< "I_GameCode"
    std::string m_channelType;                      ///< connected channels at creation
    std::string m_playerId;                         ///< loginUUID at creation
    std::string m_pcSeq;                            ///< "I_PCSeq", "%lld" of the user sequence
    int64_t m_patchStartTime = 0;                   ///< set by PatchStart
    int m_lastLoggedProgress = 0;                   ///< patch progress count logged last
};
