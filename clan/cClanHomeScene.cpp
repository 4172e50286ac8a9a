// @file The clan home scene.
#include "clan/cClanHomeScene.h"

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"

cClanHomeScene* cClanHomeScene::getShown() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes || scenes->getCurSceneID() != SCENE_CLANHOME) return nullptr;
    return dynamic_cast<cClanHomeScene*>(scenes->GetSceneBase(SCENE_CLANHOME));
}

void cClanHomeScene::enterClanHome(bool again) {
    cCallTrace::recordCall("cClanHomeScene::enterClanHome", again ? "1" : "0");
}
