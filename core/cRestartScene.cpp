// @file The restart scene.
#include "core/cRestartScene.h"

#include "core/cSceneManager.h"
#include "host/engine/Actions.h"

// Queues one sequence on this layer and returns at once: RemoveScenes runs about 0.1 s later and
// RestartApp about 0.2 s later, so removal comes before the rebuild.
void cRestartScene::StartScene() {
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kStepDelay), gfx::CallFunc::create([this] { RemoveScenes(); }),
                                    gfx::DelayTime::create(kStepDelay), gfx::CallFunc::create([this] { RestartApp(); })));
}

void cRestartScene::RemoveScenes() { cSingleton<cSceneManager>::sharedClass()->_RemoveScenesByRestart(); }

void cRestartScene::RestartApp() { cSingleton<cSceneManager>::sharedClass()->_RestartApp(); }
