// @file The start-up and patch scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_PATCH (the start-up and patch scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (configuration, storage, terms, patch and content download, server state and sign-in) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cPatchScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cPatchScene, SCENE_PATCH);

    // Not wired yet: will answer true while the patch state defers a restart (states 5, 6, 9); false for now.
    bool reserveRestartApp() { return false; }

protected:
    cPatchScene() = default;
};
