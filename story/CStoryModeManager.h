// @file The story manager: starts, runs and ends a story game, holds its stop flags and the player's progress.
#pragma once

#include <cstdint>
#include <map>

#include "core/cSingleton.h"
#include "data/ClientGuideRecords.h"
#include "host/engine/Ref.h"
#include "net/MsgWireRecords.h"

namespace STORYMODE {

class CChannelClient;

/// In-game step of a story game.
enum eSTORYMODE_INGAMESTEP {
    eSTORYMODE_INGAMESTEP_NONE = 0,
    eSTORYMODE_INGAMESTEP_DECIDED_PLAYTURN = 1,  ///< the turn order has been decided
};

/// The three computer players' user ids (the largest signed 64-bit value minus 15809, 15808 and 15807).
constexpr long long kStoryAIPlayerUID[3] = {9223372036854759998LL, 9223372036854759999LL, 9223372036854760000LL};

/// The process-wide owner of a story game (cSingleton<STORYMODE::CStoryModeManager>): it starts and ends the
/// game, owns the local channel and ticks it every frame, holds the stop flags that freeze the local server,
/// and keeps the player's stage and episode progress as the server sent it (across games).
///
/// Points of attention:
/// - Main thread only; the engine scheduler calls Update every frame while a story game runs.
/// - The stop flags are set and cleared through STORYMODE::AddGameStopFlag / DelGameStopFlag, which run the
///   transitions (relay release and board timer stop on the first flag; board timer resume and the
///   end-event function when the last one goes).
/// - The development switches (CheatGameWin, AiTurnOff, AiControl) hold only in a debug build
///   (ORVITH_DEBUG_STORY_CHEATS); otherwise they stay false.
/// - A stage counts as cleared when its record exists and nFirstWinType > 0 or nScore > 0 (IsStageCleared).
class CStoryModeManager : public gfx::Ref, public cSingleton<CStoryModeManager> {
public:
    using StageMap = std::map<int, _stSTORY_STAGE_INFO>;
    using EpisodeMap = std::map<int, _stSTORY_MODE_EP_REWARD>;

    CStoryModeManager() = default;
    ~CStoryModeManager() override;

    virtual bool getIsStoryMode() const { return m_isStoryMode; }
    virtual void setIsStoryMode(bool on) { m_isStoryMode = on; }
    virtual int getStoryModeGameStep() const { return m_gameStep; }
    virtual void setStoryModeGameStep(int step) { m_gameStep = step; }
    virtual CChannelClient* getChannel() const { return m_channel; }
    virtual void setChannel(CChannelClient* channel) { m_channel = channel; }
    virtual int getStoryModePlayStage() const { return m_playStage; }
    virtual void setStoryModePlayStage(int stage) { m_playStage = stage; }
    virtual long long getStoryMode_Uid() const { return m_uid; }
    virtual void setStoryMode_Uid(long long uid) { m_uid = uid; }
    virtual long long getloginTime() const { return m_loginTime; }
    virtual void setloginTime(long long time) { m_loginTime = time; }
    virtual long long getStartTime() const { return m_startTime; }
    virtual void setStartTime(long long time) { m_startTime = time; }
    virtual int getTurnCount() const { return m_turnCount; }
    virtual void setTurnCount(int count) { m_turnCount = count; }
    virtual int getGameStopFlag() const { return m_stopFlags; }
    virtual void setGameStopFlag(int flags) { m_stopFlags = flags; }
    virtual uint32_t getStopTurnStateTime() const { return m_stopTick; }
    virtual void setStopTurnStateTime(uint32_t tick) { m_stopTick = tick; }
    virtual bool getIsGameWinFlag() const { return m_win; }
    virtual void setIsGameWinFlag(bool won) { m_win = won; }
    virtual int getGameFinishType() const { return m_finishType; }
    virtual void setGameFinishType(int type) { m_finishType = type; }
    virtual int getChangeSceneID() const { return m_changeSceneID; }
    virtual void setChangeSceneID(int id) { m_changeSceneID = id; }
    virtual bool getRecvStageList() const { return m_recvStageList; }
    virtual void setRecvStageList(bool received) { m_recvStageList = received; }
    virtual bool getForcedTurnState() const { return m_forcedTurnState; }
    virtual void setForcedTurnState(bool forced) { m_forcedTurnState = forced; }
    virtual bool getCanUseArcadeMostWin() const { return m_arcadeMostWin; }
    virtual void setCanUseArcadeMostWin(bool on) { m_arcadeMostWin = on; }
    virtual bool getCheatGameWin() const { return m_cheatGameWin; }
    virtual void setCheatGameWin(bool on);
    virtual bool getAiTurnOff() const { return m_aiTurnOff; }
    virtual void setAiTurnOff(bool on);
    virtual bool getAiControl() const { return m_aiControl; }
    virtual void setAiControl(bool on);
    virtual bool getSpecialStageCheck() const { return m_specialStageCheck; }
    virtual void setSpecialStageCheck(bool on) { m_specialStageCheck = on; }

    /// Starts the local game of the stage: 1 when it runs, 0 when refused (stage or uid not positive, no base
    /// record, the same uid already playing) or when the local room could not be prepared (then ended).
    int StartStoryMode(int stage, long long uid, long long loginTime, long long startTime, bool arcade);
    /// Restarts with fresh values, keeping the channel and the schedule; returns to the world map at the end.
    int ReStartStoryMode(int stage, long long uid, long long loginTime, long long startTime, bool arcade);
    /// Tears the story game down; with the flag, leaves to ChangeSceneID (when set) after 0.01 s. Returns 1.
    int EndStoryMode(bool changeScene);
    /// The per-frame step: the relay, then the pause popup while stopped, else the local channel.
    void Update(float dt);

    void Clear();
    void ClearChannel();
    void Reset();
    void ClearAll();

    // ---- stage map ----
    /// Inserts when the stage is absent; an existing record stays.
    void AddStageInfo(const _stSTORY_STAGE_INFO* info);
    /// Overwrites (inserts when absent), keeping every bonus bit already achieved.
    void SetStageInfo(const _stSTORY_STAGE_INFO* info);
    const _stSTORY_STAGE_INFO* GetStageInfo(int stage) const;
    void ClearStageInfo();
    void ResetDayCntStageInfo();
    /// Bonus bits set over the stored stages of the episode (its thousands index).
    int GetStageInfoEpisodeStarCount(int episode) const;
    /// The highest cleared normal stage of the episode (any episode for 0 or below) whose map kind is on.
    const _stSTORY_STAGE_INFO* GetLastClearStageInfo(int episode) const;
    /// Among the same stages of any episode, the one cleared last (the lower index on equal times).
    const _stSTORY_STAGE_INFO* GetLastClearStageInfoWithLastUpdate() const;
    const StageMap& getStageMap() const { return m_stages; }

    // ---- episode map ----
    void AddEpisodeInfo(const _stSTORY_MODE_EP_REWARD* info);
    void SetEpisodeInfo(const _stSTORY_MODE_EP_REWARD* info);
    const _stSTORY_MODE_EP_REWARD* GetEpisodeInfo(int episode) const;
    void ClearEpisodeInfo();
    const EpisodeMap& getEpisodeMap() const { return m_episodes; }

    /// The local room's finish type (0 without a room).
    int GetGameFinishType() const;
    /// Ends the local game as lost (nothing without a room).
    void DotoGameFail();

    /// The one "cleared" test of a stage record.
    static bool IsStageCleared(const _stSTORY_STAGE_INFO* info);

    /// A stage's sub-info row that scripts read and fill for a development stage; nothing here reads it.
    _STORYMODE_SUBINFO m_cheatStageInfo{};

private:
    /// Whether the stage passes the last-cleared searches' tests (episode e when e >= 1).
    bool qualifiesAsLastClear(const _stSTORY_STAGE_INFO& info, int episode) const;
    void resetGameValues(int stage, long long uid, long long loginTime, long long startTime);

    bool m_isStoryMode = false;      ///< a story game is running
    int m_gameStep = eSTORYMODE_INGAMESTEP_NONE; ///< in-game step
    CChannelClient* m_channel = nullptr; ///< the local channel, one reference held
    int m_playStage = 0;             ///< stage being played
    long long m_uid = 0;             ///< the player's uid given at start
    long long m_loginTime = 0;       ///< login time given at start, server time
    long long m_startTime = 0;       ///< stage start time given at start, server time
    int m_turnCount = 0;             ///< turns played in this stage
    int m_stopFlags = 0;             ///< eSTORYMODE_GAMESTOPFLAG bits
    uint32_t m_stopTick = 0;         ///< millisecond tick of the first stop flag, 0 while running
    bool m_win = false;              ///< the finished game was won
    int m_finishType = 0;            ///< EFinishType of the finished game
    int m_changeSceneID = 0;         ///< scene to return to, 0 none
    bool m_recvStageList = false;    ///< the stage list has arrived
    bool m_forcedTurnState = false;  ///< scripted turn control
    bool m_arcadeMostWin = false;    ///< given at start, passed to the stage-end report
    bool m_cheatGameWin = false;     ///< debug: the next game end counts as a win
    bool m_aiTurnOff = false;        ///< debug: computer players do not act
    bool m_aiControl = false;        ///< debug: the player controls the computer players
    bool m_specialStageCheck = true; ///< special stages are offered on the world map
    bool m_scheduled = false;        ///< Update is on the engine scheduler
    StageMap m_stages;               ///< progress per stage
    EpisodeMap m_episodes;           ///< reward state per episode (key episode x 1000)
};

}  // namespace STORYMODE
