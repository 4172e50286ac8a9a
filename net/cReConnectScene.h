// @file The reconnect scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_RECONNECT (the reconnect scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the waiting animation and the reconnect to the master server) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cReConnectScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cReConnectScene, SCENE_RECONNECT);

    // Not wired yet: will save the account, re-initialise the server-dependent state and connect to the master server again; nothing for now.
    void StartReConnect() {}

protected:
    cReConnectScene() = default;
};
