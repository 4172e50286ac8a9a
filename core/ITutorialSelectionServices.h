// @file What the tutorial selection of the data tables asks of story mode: the stage records, the episodes and
// the world map.
#pragma once

#include "core/cServiceLink.h"

struct STORY_MODE_BASEINFO;
struct _stSTORY_STAGE_INFO;

class NeutralTutorialSelectionServices;

/// Story mode as the tutorial selection of the data tables (`cDataFileManager`'s tutorial conditions) reads it
/// (story/ links the implementation; `TutorialSelectionServices()`). Each operation is the story call of the same
/// name (`STORYMODE::...` or the story managers').
///
/// Points of attention:
/// - A stage index is episode x 1000 + stage number.
/// - Main thread only.
class ITutorialSelectionServices {
public:
    using Neutral = NeutralTutorialSelectionServices;  ///< the link's default

    virtual ~ITutorialSelectionServices() = default;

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

/// The answers without story/ (the link's default): no win, no record, 0, which is what story mode itself answers
/// outside a story game.
class NeutralTutorialSelectionServices : public ITutorialSelectionServices {
public:
    bool IsWinCondition() override { return false; }
    const _stSTORY_STAGE_INFO* GetStageInfo(int /*stage*/) override { return nullptr; }
    const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int /*stage*/) override { return nullptr; }
    int GetEpisodeNumChangeViewID(int /*stage*/) override { return 0; }
    int GetPrevStageIndex(int /*stage*/, int /*episode*/) override { return 0; }
    int GetEpisodeFirstStageIndex(int /*episode*/) override { return 0; }
    int GetWorldMapEpisode() override { return 0; }
};

/// The tutorial selection's services linked by story/ (the neutral ones without it).
inline ITutorialSelectionServices& TutorialSelectionServices() {
    return cServiceLink<ITutorialSelectionServices>::get();
}
