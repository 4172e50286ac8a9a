// @file The game scene (so far its scene factories, its invisible-process flag and its controller lookup).
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

class cMapBase;

/// Scene SCENE_INGAME (the game scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the board, the HUDs, the chat layer and the in-game popups) comes with its subsystem;
// until then it has the scene base's behaviour only.
class CSceneGame : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(CSceneGame, SCENE_INGAME);

    /// Tag and z-order of the controller among the scene's children.
    static constexpr int kMapProcessTag = 2049;

    /// Set while the application went to the background during an online game; telegrams outside
    /// 295..336 are dropped meanwhile.
    virtual bool getInVisibleProcess() const { return m_bInVisibleProcess; }
    virtual void setInVisibleProcess(bool invisible) { m_bInVisibleProcess = invisible; }

    /// The controller of the running game (the child with tag 2049), or null.
    cMapBase* getMapProcess() const;

protected:
    CSceneGame() = default;

    bool m_bInVisibleProcess = false;  ///< the invisible-process flag
};
