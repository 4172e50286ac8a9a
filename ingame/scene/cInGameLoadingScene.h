// @file The matching and loading scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_INGAMELOADING (the matching and loading scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (matching, the preload worker and the loading screen) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cInGameLoadingScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cInGameLoadingScene, SCENE_INGAMELOADING);

    // Not wired yet: will answer true (and restart later) while the preload worker still loads; false for now.
    bool reserveRestartApp() { return false; }

protected:
    cInGameLoadingScene() = default;
};
