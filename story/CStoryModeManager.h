// @file The story manager: the running story game's stage, its end and its scene change.
#pragma once

#include "core/cSingleton.h"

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

    // Not wired yet: will hold the story game's turn flow on the local server; stored.
    void setForcedTurnState(bool forced) { m_forcedTurnState = forced; }
    bool getForcedTurnState() const { return m_forcedTurnState; }

    int getEndStoryModeCount() const { return m_endStoryModeCount; }
    int getClearAllCount() const { return m_clearAllCount; }

private:
    int m_changeSceneID = 0;       ///< scene to change to at the end of the story game
    int m_endStoryModeCount = 0;   ///< EndStoryMode calls
    int m_clearAllCount = 0;       ///< ClearAll calls
    bool m_forcedTurnState = false; ///< the turn flow is held
};

}  // namespace STORYMODE
