// @file The waiting indicator: Back-key block while shown, busy notice on the Back key, self-removal.
#include "core/cLoadingScene.h"

#include <new>

#include "core/cSceneManager.h"

cLoadingScene* cLoadingScene::node() {
    cLoadingScene* indicator = new (std::nothrow) cLoadingScene();
    if (indicator && indicator->init()) {
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

bool cLoadingScene::init() {
    if (!CCQ7Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void cLoadingScene::onEnter() {
    cSceneManager::sharedClass()->setKeyBackEnabled(false);
    CCQ7Layer::onEnter();
}

void cLoadingScene::onExit() {
    cSceneManager::sharedClass()->setKeyBackEnabled(true);
    CCQ7Layer::onExit();
}

void cLoadingScene::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7Layer::onKeyReleased(keyCode, event);
    cSceneManager::sharedClass()->ShowKeyBackNotice();
}

void cLoadingScene::destroyUI() {
    removeFromParentAndCleanup(true);
}
