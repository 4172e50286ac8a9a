// @file The match mode scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_MATCHMODE (the match mode scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the match mode choice) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cMatchModeScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cMatchModeScene, SCENE_MATCHMODE);
    /// The in-game tutorial to start from the match-mode scene, 0 for none.
    static int s_iReserveDotoInGameTutorial;

protected:
    cMatchModeScene() = default;
};
