// @file What the code below the feature folders asks of story mode: its state, its stage records and its exits
// (the tutorial selection's stage queries: ITutorialSelectionServices.h, which script/ links).
#pragma once

#include "core/cServiceLink.h"

namespace gfx {
class Node;
}  // namespace gfx

struct _stSTORY_STAGE_INFO;
struct _stSTORY_STAGE_INFO_SPECIAL;

class NeutralStoryModeServices;

/// Story mode as the application core, the utilities, the UI framework, the data model, the network client and
/// the rules engine reach it (story/ links the implementation; `StoryModeServices()`). Each operation is the
/// story call of the same name (`STORYMODE::...` or the story managers').
///
/// Points of attention:
/// - A stage index is episode x 1000 + stage number.
/// - Main thread only.
class IStoryModeServices {
public:
    using Neutral = NeutralStoryModeServices;  ///< the link's default

    virtual ~IStoryModeServices() = default;

    // --- mode queries ---
    virtual bool IsStoryMode() = 0;
    /// A story game runs and the seat is the human player's.
    virtual bool IsStoryModeMyPlayer(int seat) = 0;
    virtual bool IsEpisodeQuestMode() = 0;
    virtual bool IsSpecialStageMode() = 0;
    /// The running special stage's mode is `mode` and active.
    virtual bool IsSpecialModeActive(int mode) = 0;
    /// The stage's record exists and holds bonus bits.
    virtual bool IsStoryModeClear(int stage) = 0;
    /// The stage of the running story game.
    virtual int GetStoryModePlayStage() = 0;

    // --- stages and episodes ---
    /// The last cleared stage of the episode (0: of all episodes), or null.
    virtual const _stSTORY_STAGE_INFO* GetLastClearStageInfo(int episode) = 0;
    /// Today's record of a special-stage group, or null.
    virtual const _stSTORY_STAGE_INFO_SPECIAL* GetSpecialStageInfo(int group) = 0;

    // --- what the core, the UI and the network client set going ---
    /// Marks the story mode new when the level opens the stage after the last cleared one.
    virtual void checkNewIcon(int level, bool orAbove) = 0;
    /// The stop flag of the pause (the application goes to the background).
    virtual void SetGamePause() = 0;
    /// Leaves a story game to the scene (see `STORYMODE::SetStoryModeExit`).
    virtual void SetStoryModeExit(int sceneId, int retryStage, int openEffectKind, bool prepareOnly) = 0;
    /// Forgets the story state of the player (the intro scene).
    virtual void ClearAll() = 0;
    /// Ends a running story game for a restart: no scene change is stored, the game ends.
    virtual void EndStoryModeForRestart() = 0;
    /// Offers an outgoing game message to the story relay; true when the relay took it.
    virtual bool RelayGameMessage(const void* message, int size, int id) = 0;
    /// Asks the relay to reconnect the story game (after the game server came back).
    virtual void SetStoryModeReconnect(bool ask) = 0;
    /// The effect and the next step of a direct reward shown by the node when it is the world map's reward popup.
    virtual void DirectGetEffectForGoodsWorldReward(gfx::Node* popup) = 0;
    virtual void DirectGetProcWorldReward(gfx::Node* popup) = 0;
    /// Deletes the story managers at the end of the process.
    virtual void Release() = 0;
};

/// The answers without story/ (the link's default): outside story mode: false, 0, null; nothing done, which is what
/// story mode itself answers outside a story game.
class NeutralStoryModeServices : public IStoryModeServices {
public:
    bool IsStoryMode() override { return false; }
    bool IsStoryModeMyPlayer(int /*seat*/) override { return false; }
    bool IsEpisodeQuestMode() override { return false; }
    bool IsSpecialStageMode() override { return false; }
    bool IsSpecialModeActive(int /*mode*/) override { return false; }
    bool IsStoryModeClear(int /*stage*/) override { return false; }
    int GetStoryModePlayStage() override { return 0; }
    const _stSTORY_STAGE_INFO* GetLastClearStageInfo(int /*episode*/) override { return nullptr; }
    const _stSTORY_STAGE_INFO_SPECIAL* GetSpecialStageInfo(int /*group*/) override { return nullptr; }
    void checkNewIcon(int /*level*/, bool /*orAbove*/) override {}
    void SetGamePause() override {}
    void SetStoryModeExit(int /*sceneId*/, int /*retryStage*/, int /*openEffectKind*/, bool /*prepareOnly*/) override {}
    void ClearAll() override {}
    void EndStoryModeForRestart() override {}
    bool RelayGameMessage(const void* /*message*/, int /*size*/, int /*id*/) override { return false; }
    void SetStoryModeReconnect(bool /*ask*/) override {}
    void DirectGetEffectForGoodsWorldReward(gfx::Node* /*popup*/) override {}
    void DirectGetProcWorldReward(gfx::Node* /*popup*/) override {}
    void Release() override {}
};

/// The story-mode services linked by story/ (the neutral ones without it).
inline IStoryModeServices& StoryModeServices() { return cServiceLink<IStoryModeServices>::get(); }
