// @file The reconnect scene: a waiting animation and the reconnect to the master server.
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

class CCQ7UILayerEx;

/// Scene SCENE_RECONNECT (the reconnect scene): the layer of the engine scene that `scene()` makes, child tag 6.
/// `StartReConnect` rebuilds the client state that depends on the server (global state, data tables,
/// rules tables, rank cache, search paths) while keeping the signed-in account, and connects to the
/// master server again; the login sequence then logs in.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Always holds: the account strings and the message-block setting survive `StartReConnect` unchanged.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - Without a server state for the zone the type-0 disconnect box with code 11 is asked for instead.
/// - Main thread only.
class cReConnectScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cReConnectScene, SCENE_RECONNECT);

    /// Code of the disconnect box when no server state is known.
    static constexpr int kNoServerStateCode = 11;
    /// Tag of the looping animation in "<layer>Ani".
    static constexpr int kAniTag = 27;

    /// The layer's set-up that `node()` runs; a later call does nothing and answers true.
    bool init() override;

    /// Builds the UI once ("spr/ReConnect.q7spr", "ReConnect"), shows "s1539" and the looping
    /// animation, and calls `StartReConnect` after 0.3 s.
    void StartScene() override;
    /// Removes the UI layer.
    void EndScene() override;
    CCQ7UILayer* getUILayer() override;

    /// One reconnect attempt (see the class comment).
    void StartReConnect();

protected:
    cReConnectScene() = default;

private:
    CCQ7UILayerEx* m_pUILayer = nullptr;  ///< the reconnect UI (a child), null until the scene starts
    bool m_initialized = false;           ///< init has succeeded once
};
