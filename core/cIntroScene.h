// @file The intro scene where every run of the client begins (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_INTRO (the intro scene where every run of the client begins): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the logos, the reset of the login state and the hand-over to the patch scene) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cIntroScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cIntroScene, SCENE_INTRO);

protected:
    cIntroScene() = default;
};
