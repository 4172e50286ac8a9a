// @file The restart scene: tears the scene set down and starts the client again from the intro.
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

/// Scene 36: shown by the scene manager's restart; its start removes every other scene and
/// rebuilds the start-up scenes, which ends with the change to the intro scene.
///
/// Made once at launch by the scene manager and kept across restarts (it is never removed by
/// the restart itself). No own fields; `init` is the framework layer's init.
///
/// Points of attention:
/// - The two steps run as engine actions on this layer (0.1 s, then another 0.1 s), so they
///   follow the frame loop and stop if the scene is removed.
class cRestartScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cRestartScene, SCENE_RESTART);

    /// After 0.1 s `RemoveScenes()`, after another 0.1 s `RestartApp()`.
    void StartScene() override;
    /// The scene manager's `_RemoveScenesByRestart`.
    void RemoveScenes();
    /// The scene manager's `_RestartApp`.
    void RestartApp();

    /// Each of the two waits of the restart, in seconds.
    static constexpr float kStepDelay = 0.1f;

protected:
    cRestartScene() = default;
};
