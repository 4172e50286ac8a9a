// @file The login scene (so far its scene factories and the login entries).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_LOGIN (the login scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the master and game server login sequence) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cLoginScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cLoginScene, SCENE_LOGIN);

    // Not wired yet: will ask the master server again for the game server of the player's zone; records the
    // call for now.
    void loginMasterServer();
    // Not wired yet: will log in to the game server again (1 after a withdrawal rollback); records the call
    // for now.
    void loginGameServer(int kind);

protected:
    cLoginScene() = default;
};
