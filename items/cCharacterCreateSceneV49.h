// @file The character creation scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_CHARCREATE (the character creation scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the character creation screen) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cCharacterCreateSceneV49 : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cCharacterCreateSceneV49, SCENE_CHARCREATE);

protected:
    cCharacterCreateSceneV49() = default;
};
