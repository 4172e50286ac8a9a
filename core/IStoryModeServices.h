// @file What the code below the feature folders asks of story mode: its state, its stage records and its exits.
#pragma once

#include "core/cServiceLink.h"

namespace gfx {
class Node;
}  // namespace gfx

struct STORY_MODE_BASEINFO;
struct _stSTORY_STAGE_INFO;
struct _stSTORY_STAGE_INFO_SPECIAL;

/// Story mode as the application core, the utilities, the UI framework, the data model, the network client and
/// the rules engine reach it (story/ links the implementation; `StoryModeServices()`). Each operation is the
/// story call of the same name (`STORYMODE::...` or the story managers').
///
/// What always holds: these answers are the neutral ones (outside story mode: false, 0, null; nothing done),
/// which is what story mode itself answers outside a story game.
///
/// Points of attention:
/// - A stage index is episode x 1000 + stage number.
/// - Main thread only.
class IStoryModeServices {
public:
    virtual ~IStoryModeServices() = default;

    // --- mode queries ---
    virtual bool IsStoryMode() { return false; }
    /// A story game runs and the seat is the human player's.
    virtual bool IsStoryModeMyPlayer(int /*seat*/) { return false; }
    virtual bool IsEpisodeQuestMode() { return false; }
    virtual bool IsSpecialStageMode() { return false; }
    /// The running special stage's mode is `mode` and active.
    virtual bool IsSpecialModeActive(int /*mode*/) { return false; }
    virtual bool IsWinCondition() { return false; }
    /// The stage's record exists and holds bonus bits.
    virtual bool IsStoryModeClear(int /*stage*/) { return false; }
    /// The stage of the running story game.
    virtual int GetStoryModePlayStage() { return 0; }

    // --- stages and episodes ---
    /// The player's record of a stage, or null.
    virtual const _stSTORY_STAGE_INFO* GetStageInfo(int /*stage*/) { return nullptr; }
    /// The last cleared stage of the episode (0: of all episodes), or null.
    virtual const _stSTORY_STAGE_INFO* GetLastClearStageInfo(int /*episode*/) { return nullptr; }
    /// Today's record of a special-stage group, or null.
    virtual const _stSTORY_STAGE_INFO_SPECIAL* GetSpecialStageInfo(int /*group*/) { return nullptr; }
    virtual const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int /*stage*/) { return nullptr; }
    virtual int GetEpisodeNumChangeViewID(int /*stage*/) { return 0; }
    virtual int GetPrevStageIndex(int /*stage*/, int /*episode*/) { return 0; }
    virtual int GetEpisodeFirstStageIndex(int /*episode*/) { return 0; }
    /// The episode the world map scene shows; 0 without that scene.
    virtual int GetWorldMapEpisode() { return 0; }

    // --- what the core, the UI and the network client set going ---
    /// Marks the story mode new when the level opens the stage after the last cleared one.
    virtual void checkNewIcon(int /*level*/, bool /*orAbove*/) {}
    /// The stop flag of the pause (the application goes to the background).
    virtual void SetGamePause() {}
    /// Leaves a story game to the scene (see `STORYMODE::SetStoryModeExit`).
    virtual void SetStoryModeExit(int /*sceneId*/, int /*retryStage*/, int /*openEffectKind*/, bool /*prepareOnly*/) {}
    /// Forgets the story state of the player (the intro scene).
    virtual void ClearAll() {}
    /// Ends a running story game for a restart: no scene change is stored, the game ends.
    virtual void EndStoryModeForRestart() {}
    /// Offers an outgoing game message to the story relay; true when the relay took it.
    virtual bool RelayGameMessage(const void* /*message*/, int /*size*/, int /*id*/) { return false; }
    /// Asks the relay to reconnect the story game (after the game server came back).
    virtual void SetStoryModeReconnect(bool /*ask*/) {}
    /// The effect and the next step of a direct reward shown by the node when it is the world map's reward popup.
    virtual void DirectGetEffectForGoodsWorldReward(gfx::Node* /*popup*/) {}
    virtual void DirectGetProcWorldReward(gfx::Node* /*popup*/) {}
    /// Deletes the story managers at the end of the process.
    virtual void Release() {}
};

/// The story-mode services linked by story/ (the neutral ones without it).
inline IStoryModeServices& StoryModeServices() { return cServiceLink<IStoryModeServices>::get(); }
