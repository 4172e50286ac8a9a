// @file The lobby hub (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_LOBBY (the lobby hub): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the lobby UI and its application-wide message handling) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cLobbyScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cLobbyScene, SCENE_LOBBY);
    // Not wired yet: will open the lobby's lucky bonus game; records the call for now.
    void showLuckyBonusGame();
    // Not wired yet: will remove the lobby's event banner; records the call for now.
    void distroyEventBanner();
    // Not wired yet: will show or refresh the lobby's event countdown box from the global state's NoticeKind;
    // records the call for now.
    void showEventTimeoutBox();

protected:
    cLobbyScene() = default;
};
