// @file The story mode world map (so far only its scene factories).
#pragma once

#include <string>

#include "core/SceneFactory.h"
#include "core/cCallTrace.h"
#include "core/cSceneBase.h"

/// Scene SCENE_STORYMODE (the story mode world map): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the stage choice of story mode) comes with its subsystem;
// until then it has the scene base's behaviour only.
class CStoryModeWorldMap : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(CStoryModeWorldMap, SCENE_STORYMODE);

    // Not wired yet: the world map will play its open effect of this kind when it starts (1: opened from the
    // play bar or a seed card); stored for now.
    static inline int s_iMapOpenEffectKind = 0;
    /// The stage a story game's exit asks the world map to offer again (0: none).
    static inline int s_iStoryModeRetryStageIndex = 0;

    // Not wired yet: will answer the episode the world map shows (1 or more once it has loaded one); 0 (none)
    // until the world map loads episodes.
    int getCurEpisode() const { return m_curEpisode; }
    // Not wired yet: will move the map to the episode for a tutorial; records the call
    // ("CStoryModeWorldMap::DotoMoveTutoEsp(episode)") for now.
    void DotoMoveTutoEsp(int episode) {
        cCallTrace::recordCall("CStoryModeWorldMap::DotoMoveTutoEsp", std::to_string(episode));
    }

protected:
    CStoryModeWorldMap() = default;

private:
    int m_curEpisode = 0;  ///< the episode shown, 0 before one is loaded
};
