// @file The story manager: the running story game's stage, its end and its scene change.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/cSingleton.h"
#include "net/MsgWireRecords.h"

namespace STORYMODE {

/// The story manager (cSingleton<STORYMODE::CStoryModeManager>). Only the members the
/// application core calls exist yet.
///
/// Points of attention:
/// - Main thread only.
class CStoryModeManager : public cSingleton<CStoryModeManager> {
public:
    CStoryModeManager() = default;
    ~CStoryModeManager() override = default;

    // Not wired yet: will set the scene the story game changes to when it ends; stored.
    void setChangeSceneID(int id) { m_changeSceneID = id; }
    int getChangeSceneID() const { return m_changeSceneID; }
    // Not wired yet: will end the running story game; for now counts.
    void EndStoryMode(bool force);
    // Not wired yet: will forget every story state; for now counts.
    void ClearAll();

    // Not wired yet: the story answers will set it when the stage list (25068) has arrived; stored.
    void setRecvStageList(bool received) { m_recvStageList = received; }
    bool getRecvStageList() const { return m_recvStageList; }
    // Not wired yet: will set the plays of today of every stage record to 0; counts for now.
    void ResetDayCntStageInfo() { ++m_resetDayCount; }
    int getResetDayCountForTest() const { return m_resetDayCount; }

    // Not wired yet: will hold the story game's turn flow on the local server; stored.
    void setForcedTurnState(bool forced) { m_forcedTurnState = forced; }
    bool getForcedTurnState() const { return m_forcedTurnState; }

    // Not wired yet: the story messages will fill the user's stage records; a stage's record (stage index
    // int32 at 0, nScore at 4, nFirstWinType at 36), or null. Holds what setStageInfo gave for now.
    const _stSTORY_STAGE_INFO* GetStageInfo(int stage) const;
    void setStageInfo(int stage, const _stSTORY_STAGE_INFO& info) { m_stageInfo[stage] = info; }
    // Not wired yet: will answer the last cleared stage of the episode (0: of any episode) that the map-kind
    // settings allow; for now the record setLastClearStageInfo gave the episode, or null.
    const _stSTORY_STAGE_INFO* GetLastClearStageInfo(int episode) const;
    void setLastClearStageInfo(int episode, const _stSTORY_STAGE_INFO& info) { m_lastClear[episode] = info; }
    // Not wired yet: will be the stage being played; the stage setCurrentStage gave (0 at first) for now.
    int getCurrentStage() const { return m_currentStage; }
    void setCurrentStage(int stage) { m_currentStage = stage; }
    // Not wired yet: will store the stage record the story messages keep; stores it under its stage id (+0).
    void SetStageInfo(const _stSTORY_STAGE_INFO* info);
    // Not wired yet: will be the finish type, start time (server seconds) and turn count of the running story
    // game; the values the test setter gave (0 at first) for now.
    int getGameFinishType() const { return m_finishType; }
    int64_t getStartTime() const { return m_startTime; }
    int getTurnCount() const { return m_turnCount; }
    void setGameValuesForTest(int finishType, int64_t startTime, int turnCount) {
        m_finishType = finishType;
        m_startTime = startTime;
        m_turnCount = turnCount;
    }
    // Not wired yet: will empty the user's stage table that the story screens read; empties the records kept by
    // AddStageInfo for now.
    void ClearStageInfo() { m_addedStages.clear(); }
    // Not wired yet: will add a stage record to the stage table; keeps the records in order and stores the stage
    // (SetStageInfo) for now.
    void AddStageInfo(const _stSTORY_STAGE_INFO* info) {
        if (!info) return;
        m_addedStages.push_back(*info);
        SetStageInfo(info);
    }
    const std::vector<_stSTORY_STAGE_INFO>& getAddedStagesForTest() const { return m_addedStages; }
    // Not wired yet: will empty the episode reward table; empties the records kept by AddEpisodeInfo for now.
    void ClearEpisodeInfo() { m_episodes.clear(); }
    // Not wired yet: will add an episode reward record; keeps the records in order for now.
    void AddEpisodeInfo(const _stSTORY_MODE_EP_REWARD* info) {
        if (info) m_episodes.push_back(*info);
    }
    const std::vector<_stSTORY_MODE_EP_REWARD>& getEpisodesForTest() const { return m_episodes; }
    int getEndStoryModeCount() const { return m_endStoryModeCount; }
    int getClearAllCount() const { return m_clearAllCount; }

private:
    int m_currentStage = 0;        ///< stage being played
    int m_finishType = 0;          ///< finish type of the story game
    int64_t m_startTime = 0;       ///< start of the story game, server seconds
    int m_turnCount = 0;           ///< turns played in the story game
    int m_changeSceneID = 0;       ///< scene to change to at the end of the story game
    int m_endStoryModeCount = 0;   ///< EndStoryMode calls
    int m_clearAllCount = 0;       ///< ClearAll calls
    int m_resetDayCount = 0;       ///< ResetDayCntStageInfo calls
    bool m_recvStageList = false;  ///< the stage list has arrived
    bool m_forcedTurnState = false; ///< the turn flow is held
    std::map<int, _stSTORY_STAGE_INFO> m_stageInfo;  ///< stage records by stage
    std::vector<_stSTORY_STAGE_INFO> m_addedStages;  ///< records given to AddStageInfo
    std::vector<_stSTORY_MODE_EP_REWARD> m_episodes;  ///< records given to AddEpisodeInfo
    std::map<int, _stSTORY_STAGE_INFO> m_lastClear;  ///< last cleared stage by episode
};

}  // namespace STORYMODE
