// @file The collections scene (so far only its scene factories).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene SCENE_COLLECTION_ACHIEVEMENT (the collections scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the landmark and character collections) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cCollectionAchievementScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cCollectionAchievementScene, SCENE_COLLECTION_ACHIEVEMENT);

    // Not wired yet: will tell the scene's observers of the event (9: the player's items changed); counts for
    // now.
    void notify(int event, void* data) {
        (void)data;
        if (event == 9) ++m_itemEvents;
    }
    int getItemEventCountForTest() const { return m_itemEvents; }

protected:
    cCollectionAchievementScene() = default;

private:
    int m_itemEvents = 0;  ///< item-change events told
};
