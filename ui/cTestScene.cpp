// @file The developer's test scene.
#include "ui/cTestScene.h"

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "host/engine/Event.h"
#include "ui/cUiPopupLayer.h"

// Supplies an almost empty scene whose one interaction is the Back key, which asks the scene
// manager for the lobby. Ending the scene runs the base's ending and then clears the popup layer.
void cTestScene::onEnterTransitionDidFinish() { cSceneBase::onEnterTransitionDidFinish(); }

bool cTestScene::init() { return CCQ7Layer::init(); }

void cTestScene::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != gfx::KeyCode::Back) return;
    if (!_keyBackClicked()) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        // A missing global object counts as no blocking message box, so the scene change still
        // goes ahead.
        if (!global || !global->getBlockMsgBox()) cSingleton<cSceneManager>::sharedClass()->ChangeScene(SCENE_LOBBY);
    }
    gfx::Layer::onKeyReleased(keyCode, event);
    if (event) event->stopPropagation();
}

void cTestScene::StartScene() {}

void cTestScene::EndScene() {
    cSceneBase::EndScene();
    cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
    if (cUiPopupLayer* popups = manager ? manager->getCurScenePopupLayer() : nullptr) {
        popups->removeAllChildrenWithCleanup(true);
    }
}

void cTestScene::OnReceive(char*, int, int) {}
