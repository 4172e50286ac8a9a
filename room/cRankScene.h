// @file The ranking scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_RANKBASE (the ranking scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the ranking lists and their tabs) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cRankScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cRankScene, SCENE_RANKBASE);

    // Not wired yet: will be the shown ranking tab; 0 for now.
    virtual int getTabState() { return m_tabState; }

    // Not wired yet: will switch the shown ranking tab; stored for now.
    virtual void setTabState(int state) { m_tabState = state; }

protected:
    cRankScene() = default;

private:
    int m_tabState = 0;  ///< shown ranking tab
};
