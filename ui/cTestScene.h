// @file The developer's test scene: an empty scene that the Back key leaves for the lobby.
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene 33: an empty scene for trying screens out during development.
///
/// Made by `scene()` (the engine scene holding the layer as child tag 6); no own fields.
///
/// Points of attention:
/// - Back goes to the lobby unless the scene base ignores the key or a blocking message box is
///   shown; the event is stopped either way. Other keys are ignored.
/// - Leaving the scene empties the current scene's popup layer.
class cTestScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cTestScene, SCENE_TESTSCENE);

    void onEnterTransitionDidFinish() override;
    /// The plain layer init.
    bool init() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Nothing.
    void StartScene() override;
    /// The scene base's, then every child of the current scene's popup layer removed (with clean-up).
    void EndScene() override;
    /// Nothing.
    void OnReceive(char* message, int id, int length) override;

protected:
    cTestScene() = default;
};
