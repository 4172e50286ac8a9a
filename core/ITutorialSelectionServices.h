// @file What the tutorial selection of the data tables asks of the game: the last game's result, the card upgrade
// popup, the shop's tab and story mode's stages, episodes and world map.
#pragma once

#include "core/cServiceLink.h"

struct STORY_MODE_BASEINFO;
struct _stSTORY_STAGE_INFO;

class NeutralTutorialSelectionServices;

/// The game as the tutorial selection of the data tables (`cDataFileManager`'s tutorial conditions) reads it
/// (script/ links the implementation, the tutorials' own folder; `TutorialSelectionServices()`). Each story
/// operation is the story call of the same name (`STORYMODE::...` or the story managers'). Whether a story game
/// runs, and of which kind, the selection asks story mode's own services.
///
/// Points of attention:
/// - A stage index is episode x 1000 + stage number.
/// - Main thread only.
class ITutorialSelectionServices {
public:
    using Neutral = NeutralTutorialSelectionServices;  ///< the link's default

    virtual ~ITutorialSelectionServices() = default;

    // --- the game, the items and the shop ---
    /// The local player won the last game.
    virtual bool IsMyPlayerWin() = 0;
    /// A card upgrade result popup of a level-3 card is open (the tutorial of that popup may start).
    virtual bool isCardUpgradeTutorialWaiting() = 0;
    /// The tab the shop scene shows (its script command "indexOfView"); 0 without the scene.
    virtual int gachaIndexOfView() = 0;

    // --- story mode ---
    virtual bool IsWinCondition() = 0;
    /// The player's record of a stage, or null.
    virtual const _stSTORY_STAGE_INFO* GetStageInfo(int stage) = 0;
    virtual const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int stage) = 0;
    virtual int GetEpisodeNumChangeViewID(int stage) = 0;
    virtual int GetPrevStageIndex(int stage, int episode) = 0;
    virtual int GetEpisodeFirstStageIndex(int episode) = 0;
    /// The episode the world map scene shows; 0 without that scene.
    virtual int GetWorldMapEpisode() = 0;
};

/// The answers without script/ (the link's default): no win, no waiting popup, no record, 0, which is what the game
/// answers outside a game, a popup, the shop scene and a story game.
class NeutralTutorialSelectionServices : public ITutorialSelectionServices {
public:
    bool IsMyPlayerWin() override { return false; }
    bool isCardUpgradeTutorialWaiting() override { return false; }
    int gachaIndexOfView() override { return 0; }
    bool IsWinCondition() override { return false; }
    const _stSTORY_STAGE_INFO* GetStageInfo(int /*stage*/) override { return nullptr; }
    const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int /*stage*/) override { return nullptr; }
    int GetEpisodeNumChangeViewID(int /*stage*/) override { return 0; }
    int GetPrevStageIndex(int /*stage*/, int /*episode*/) override { return 0; }
    int GetEpisodeFirstStageIndex(int /*episode*/) override { return 0; }
    int GetWorldMapEpisode() override { return 0; }
};

/// The tutorial selection's services linked by script/ (the neutral ones without it).
inline ITutorialSelectionServices& TutorialSelectionServices() {
    return cServiceLink<ITutorialSelectionServices>::get();
}
