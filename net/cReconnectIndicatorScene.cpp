// @file The reconnect indicator: Back-key block while shown, and the checks of its delayed actions.
#include "net/cReconnectIndicatorScene.h"

#include <new>

#include "core/cSceneManager.h"
#include "net/cNet.h"
#include "story/CNetworkManager.h"
#include "story/STORYMODE.h"

cReconnectIndicatorScene* cReconnectIndicatorScene::node() {
    cReconnectIndicatorScene* indicator = new (std::nothrow) cReconnectIndicatorScene();
    if (indicator && indicator->init()) {
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

bool cReconnectIndicatorScene::init() {
    if (!CCQ7Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void cReconnectIndicatorScene::onEnter() {
    cSceneManager::sharedClass()->setKeyBackEnabled(false);
    CCQ7Layer::onEnter();
}

void cReconnectIndicatorScene::onExit() {
    cSceneManager::sharedClass()->setKeyBackEnabled(true);
    CCQ7Layer::onExit();
}

void cReconnectIndicatorScene::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7Layer::onKeyReleased(keyCode, event);
    cSceneManager::sharedClass()->ShowKeyBackNotice();
}

void cReconnectIndicatorScene::CheckReconnect() {
    if (!STORYMODE::IsStoryMode()) return;
    cNet* net = cNet::sharedClass();
    if (net->checkServerScoket() || net->checkMasterScoket()) return;
    // Retained: the hide removes this node from its parent.
    gfx::RefPtr<cReconnectIndicatorScene> keep(this);
    cSceneManager::sharedClass()->SetHideReconnectIndicator(0.0f, false);
    STORYMODE::CNetworkManager::sharedClass()->SetStoryModeReconnect(true);
}

void cReconnectIndicatorScene::CheckRestart() {
    if (STORYMODE::IsStoryMode()) return;
    // Not wired yet: the kind and code of the disconnect box come with the network client.
    cNet::sharedClass()->ShowMessageBoxDisconnect(0, 0);
}

void cReconnectIndicatorScene::HideIndicator() {
    gfx::RefPtr<cReconnectIndicatorScene> keep(this);
    cSceneManager::sharedClass()->SetHideReconnectIndicator(0.0f, m_reconnected);
}
