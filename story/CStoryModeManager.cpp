// @file The story manager: starts, runs and ends a story game, holds its stop flags and the player's progress.
#include "story/CStoryModeManager.h"

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "platform/TovikLogAPI.h"
#include "rules/TarnelItemRecords_story.h"
#include "story/CChannelClient.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/CLocalizeManager.h"

namespace STORYMODE {

namespace {

// Update is scheduled and unscheduled under this one key. If the two calls used different keys,
// the callback would stay on the scheduler after the game ended.
const char* const kUpdateKey = "STORYMODE::CStoryModeManager::Update";
constexpr float kEndSceneDelay = 0.01f;

// Answers null when there is no director, so callers test the result before they use it.
gfx::Scheduler* scheduler() {
    gfx::Director* director = gfx::Director::getInstance();
    return director ? director->getScheduler() : nullptr;
}

}  // namespace

// The scheduled lambda holds a raw this pointer, so Update has to leave the scheduler before the
// object goes; ClearAll does that through ClearChannel.
CStoryModeManager::~CStoryModeManager() { ClearAll(); }

#ifdef ORVITH_DEBUG_STORY_CHEATS
void CStoryModeManager::setCheatGameWin(bool on) { m_cheatGameWin = on; }
void CStoryModeManager::setAiTurnOff(bool on) { m_aiTurnOff = on; }
void CStoryModeManager::setAiControl(bool on) { m_aiControl = on; }
#else
// Development switches: a release build keeps them off, so no win is forced into the stage-end report.
void CStoryModeManager::setCheatGameWin(bool) { m_cheatGameWin = false; }
void CStoryModeManager::setAiTurnOff(bool) { m_aiTurnOff = false; }
void CStoryModeManager::setAiControl(bool) { m_aiControl = false; }
#endif

// Shared by start and restart. In a restart it must come after Reset, which would otherwise zero
// the uid and both times again.
void CStoryModeManager::resetGameValues(int stage, long long uid, long long loginTime, long long startTime) {
    m_uid = uid;
    m_loginTime = loginTime;
    m_startTime = startTime;
    m_turnCount = 0;
    m_playStage = stage;
}

int CStoryModeManager::StartStoryMode(int stage, long long uid, long long loginTime, long long startTime,
                                      bool arcade) {
    // Nothing has been changed yet at this point, so a refused request leaves a running game as it
    // was.
    if (stage <= 0 || uid <= 0 || !GetStoryModeBaseInfo(stage)) return 0;
    // While a game runs, the same uid is refused and another uid takes the game over: with uid 7
    // playing, a start for 7 answers 0 and a start for 8 goes to ReStartStoryMode.
    if (m_isStoryMode) return m_uid != uid ? ReStartStoryMode(stage, uid, loginTime, startTime, arcade) : 0;

    m_isStoryMode = true;
    resetGameValues(stage, uid, loginTime, startTime);
    m_arcadeMostWin = arcade;
    m_cheatGameWin = m_aiTurnOff = m_aiControl = false;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The scene the player came from becomes the way back for EndStoryMode; 0 means that no scene
    // change follows.
    m_changeSceneID = scenes ? scenes->getCurSceneID() : 0;

    if (TovikLogAPI::hasInstance()) TovikLogAPI::getInstance()->StartStoryMode(stage);
    // The flag keeps Update from being registered twice. It is raised only when a scheduler took
    // the callback, so ClearChannel knows whether there is anything to undo.
    if (gfx::Scheduler* s = scheduler(); s && !m_scheduled) {
        s->schedule([this](float dt) { Update(dt); }, this, 0.0f, false, kUpdateKey);
        m_scheduled = true;
    }
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->LoadRgnInfoStoryMode();
    if (!m_channel) {
        m_channel = new CChannelClient();  // the one reference this manager holds
        m_channel->Init();
    }
    CRoomClient* room = m_channel->GetRoomClient();
    room->StartGamePrepare();
    cSingleton<CStorySpecialStageModeManager>::sharedClass()->StartInfo();
    cSingleton<CStoryModeEventManager>::sharedClass()->StartRealTimeEvent();
    // The outcome of StartGamePrepare is read from the room's active state. On failure
    // EndStoryMode takes back the schedule, the channel and the region info set up above.
    if (room->IsActive()) return 1;
    EndStoryMode(true);
    return 0;
}

int CStoryModeManager::ReStartStoryMode(int stage, long long uid, long long loginTime, long long startTime,
                                        bool arcade) {
    // Clears the previous player's values, relay and events first; the new values and the
    // real-time event below must come after it.
    Reset();
    resetGameValues(stage, uid, loginTime, startTime);
    m_changeSceneID = SCENE_STORYMODE;
    m_arcadeMostWin = arcade;
    m_cheatGameWin = false;
    CRoomClient* room = m_channel ? m_channel->GetRoomClient() : nullptr;
    if (room) room->StartGamePrepare();
    cSingleton<CStoryModeEventManager>::sharedClass()->StartRealTimeEvent();
    if (room && room->IsActive()) return 1;
    EndStoryMode(true);
    return 0;
}

int CStoryModeManager::EndStoryMode(bool changeScene) {
    if (cRoom* room = cSingleton<cRoom>::getInstance()) room->initialize();
    // Clear leaves m_changeSceneID alone, so the scene to return to can still be read below.
    Clear();
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->ClearRgnInfoStoryMode();
    if (changeScene && m_changeSceneID != 0) {
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
            scenes->ReserveChangeScene(static_cast<SCENE>(m_changeSceneID), kEndSceneDelay);
        // The target is used up, so a second EndStoryMode reserves no further scene change.
        m_changeSceneID = 0;
    }
    return 1;
}

void CStoryModeManager::Update(float dt) {
    if (!m_isStoryMode || !m_channel) return;
    cSingleton<CNetworkManager>::sharedClass()->Update(dt);
    if (!m_channel) return;  // a delivered message may have ended the game
    // The popup call is repeated on each tick while a stop bit is set. The channel gets no time
    // during that span, which is what holds the local game still.
    if (m_stopFlags != 0) createPausePopup(true);
    else m_channel->ScheduleUpdate(dt);
}

// Ends the game but keeps the stage and episode progress; ClearAll drops that as well.
void CStoryModeManager::Clear() {
    m_isStoryMode = false;
    ClearChannel();
    Reset();
}

void CStoryModeManager::ClearChannel() {
    if (m_scheduled) {
        if (gfx::Scheduler* s = scheduler()) s->unschedule(kUpdateKey, this);
        m_scheduled = false;
    }
    if (m_channel) {
        CChannelClient* channel = m_channel;
        // The member is emptied before the release, so code reached from the release finds no
        // channel instead of one being destroyed.
        m_channel = nullptr;
        channel->release();
    }
}

// Does not touch the play stage, the finish type, the scene to return to or the arcade flag, so
// these can still be read after the game has ended.
void CStoryModeManager::Reset() {
    m_gameStep = eSTORYMODE_INGAMESTEP_NONE;
    m_uid = m_loginTime = m_startTime = 0;
    m_stopFlags = 0;
    m_stopTick = 0;
    m_win = false;
    m_turnCount = 0;
    if (CNetworkManager* relay = cSingleton<CNetworkManager>::getInstance()) relay->Clear();
    if (CStoryModeEventManager* events = cSingleton<CStoryModeEventManager>::getInstance()) events->Clear();
}

void CStoryModeManager::ClearAll() {
    Clear();
    ClearStageInfo();
    ClearEpisodeInfo();
}

// ---- stage map ----

bool CStoryModeManager::IsStageCleared(const _stSTORY_STAGE_INFO* info) {
    return info && (info->nFirstWinType > 0 || info->nScore > 0);
}

// (The record is packed and may lie at any address: its stage is read as a value, never bound to a reference.)
void CStoryModeManager::AddStageInfo(const _stSTORY_STAGE_INFO* info) {
    if (!info) return;
    const int stage = info->nStage;
    // emplace does nothing when the key is present, so a repeated record cannot overwrite newer
    // progress.
    m_stages.emplace(stage, *info);
}

void CStoryModeManager::SetStageInfo(const _stSTORY_STAGE_INFO* info) {
    if (!info) return;
    const int stage = info->nStage;
    auto found = m_stages.find(stage);
    if (found == m_stages.end()) {
        m_stages.emplace(stage, *info);
        return;
    }
    // nScore is a set of bits, so old and new are joined with OR: a stored 1 and a new 4 give 5.
    // The other fields take the new values, hence the join before the overwrite.
    const int32_t bits = found->second.nScore | info->nScore;
    found->second = *info;
    found->second.nScore = bits;
}

// The pointer refers to the map's own record: SetStageInfo changes it in place, and ClearStageInfo
// makes it dangling.
const _stSTORY_STAGE_INFO* CStoryModeManager::GetStageInfo(int stage) const {
    auto found = m_stages.find(stage);
    return found == m_stages.end() ? nullptr : &found->second;
}

void CStoryModeManager::ClearStageInfo() {
    m_stages.clear();
    // With the map empty, the list counts as not received again.
    m_recvStageList = false;
}

void CStoryModeManager::ResetDayCntStageInfo() {
    for (auto& entry : m_stages) entry.second.nDayCount = 0;
}

int CStoryModeManager::GetStageInfoEpisodeStarCount(int episode) const {
    int stars = 0;
    for (const auto& entry : m_stages) {
        if (GetEpisodeNumThousands(entry.first) != episode) continue;
        for (int kind = 0; kind < 3; ++kind) stars += GetAchieve_SpecialBonusBitFlag(kind, entry.second.nScore);
    }
    return stars;
}

// Accepts only game mode 0 and a map kind whose function state is 1. An episode below 1 skips the
// episode test.
bool CStoryModeManager::qualifiesAsLastClear(const _stSTORY_STAGE_INFO& info, int episode) const {
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo(info.nStage);
    if (!sub || sub->GameMode != 0) return false;
    if (episode >= 1 && GetEpisodeNumChangeViewID(info.nStage) != episode) return false;
    if (cSingleton<CLocalizeManager>::sharedClass()->getFuncStateMapKind(sub->MapKind) != 1) return false;
    return IsStageCleared(&info);
}

const _stSTORY_STAGE_INFO* CStoryModeManager::GetLastClearStageInfo(int episode) const {
    // The map is ordered by stage index, so the first match from the end is the highest one.
    for (auto at = m_stages.rbegin(); at != m_stages.rend(); ++at)
        if (qualifiesAsLastClear(at->second, episode)) return &at->second;
    return nullptr;
}

const _stSTORY_STAGE_INFO* CStoryModeManager::GetLastClearStageInfoWithLastUpdate() const {
    const _stSTORY_STAGE_INFO* best = nullptr;
    for (const auto& entry : m_stages) {  // ascending: a later stage wins only with a greater time
        if (!qualifiesAsLastClear(entry.second, 0)) continue;
        if (!best || entry.second.Update_date > best->Update_date) best = &entry.second;
    }
    return best;
}

// ---- episode map ----

void CStoryModeManager::AddEpisodeInfo(const _stSTORY_MODE_EP_REWARD* info) {
    if (info) m_episodes.emplace(info->nEp, *info);
}

void CStoryModeManager::SetEpisodeInfo(const _stSTORY_MODE_EP_REWARD* info) {
    // Unlike AddEpisodeInfo, this replaces a stored record, so a changed reward state gets
    // through.
    if (info) m_episodes[info->nEp] = *info;
}

const _stSTORY_MODE_EP_REWARD* CStoryModeManager::GetEpisodeInfo(int episode) const {
    auto found = m_episodes.find(episode);
    return found == m_episodes.end() ? nullptr : &found->second;
}

void CStoryModeManager::ClearEpisodeInfo() { m_episodes.clear(); }

// Asks the live room. The getter that differs only in its small first letter answers the stored
// m_finishType instead.
int CStoryModeManager::GetGameFinishType() const {
    CRoomClient* room = m_channel ? m_channel->GetRoomClient() : nullptr;
    return room ? room->GetFinishType() : 0;
}

void CStoryModeManager::DotoGameFail() {
    if (CRoomClient* room = m_channel ? m_channel->GetRoomClient() : nullptr) room->DotoGameFail();
}

}  // namespace STORYMODE
