// @file The clan main scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cCallTrace.h"
#include "core/cSceneBase.h"

/// Scene SCENE_CLANMAIN (the clan main scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the clan screens and their message handling) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cClanMainScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cClanMainScene, SCENE_CLANMAIN);

    // Not wired yet: will set the new-invitation mark of the clan lobby's list layer; records the call for now.
    void setInviteNewMark(bool show) { cCallTrace::recordCall("cClanMainScene::setInviteNewMark", show ? "1" : "0"); }

protected:
    cClanMainScene() = default;
};
