// @file The reconnect indicator: Back-key block while shown, and the checks of its delayed actions.
#include "net/cReconnectIndicatorScene.h"
#include "core/IStoryModeServices.h"
#include "ui/create_func.h"

#include <new>

#include "core/cSceneManager.h"
#include "net/cNet.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"

// Keeps a waiting popup on screen during a reconnect and decides what follows when the reconnect
// does not finish. Entering and leaving the scene take and release the block on the Back key.
// CheckReconnect acts only in story mode and CheckRestart only outside it, while HideIndicator
// passes the stored result to the scene manager. Hiding can release this node, so the methods that
// hide hold a reference to it until they return.
cReconnectIndicatorScene* cReconnectIndicatorScene::node() {
    return init_autorelease(new (std::nothrow) cReconnectIndicatorScene(), [](cReconnectIndicatorScene* indicator) {
        return indicator->init();
    });
}

bool cReconnectIndicatorScene::init() {
    // The file build calls init() again: that inner call is the layer's own.
    if (m_building) return CCQ7PopupEx::init();
    // Raised just around the file build, so the nested init() takes the early return above instead
    // of starting another build.
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/ReConnect.q7spr", "ReConnectIndicator", false, 1);
    m_building = false;
    // A failed build falls back to an empty popup; init fails, and node() gives null, only when
    // that cannot be made either.
    if (!built && !CCQ7PopupEx::init()) return false;
    setKeypadEnabled(true);
    preventTouchOutside(true);
    setIsKeypad_closePopupEnabled(false);
    // The empty fallback popup has no such slot and simply goes without an animation.
    if (CCQ7Layer* slot = getControlAsCCQ7Layer("<layer>Ani")) {
        CCQ7Sprite* ani = CCQ7Sprite::spriteMultiSceneWithFile("spr/ReConnect.q7spr", "ReConnectAni");
        if (!ani) ani = CCQ7Sprite::spriteSceneWithFile("spr/ReConnect.q7spr", "ReConnectAni");
        if (ani) {
            ani->aniSetPlayLoop(true);
            ani->playAnimation();
            slot->removeChildByTag(kAniTag, true);
            slot->addChild(ani, 0, kAniTag);
        }
    }
    return true;
}

void cReconnectIndicatorScene::onEnter() {
    // Must stay paired with the release in onExit, or the Back key would remain blocked after the
    // indicator is gone.
    cSceneManager::sharedClass()->setKeyBackEnabled(false);
    CCQ7PopupEx::onEnter();
}

void cReconnectIndicatorScene::onExit() {
    cSceneManager::sharedClass()->setKeyBackEnabled(true);
    CCQ7PopupEx::onExit();
}

void cReconnectIndicatorScene::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    cSceneManager::sharedClass()->ShowKeyBackNotice();
}

void cReconnectIndicatorScene::CheckReconnect() {
    if (!StoryModeServices().IsStoryMode()) return;
    cNet* net = cNet::sharedClass();
    // One open socket of either kind is enough to leave the indicator up.
    if (net->checkServerScoket() || net->checkMasterScoket()) return;
    // Retained: the hide removes this node from its parent.
    gfx::RefPtr<cReconnectIndicatorScene> keep(this);
    // False is passed here whatever m_reconnected holds, and the hide comes before the story mode
    // reconnect is switched on.
    cSceneManager::sharedClass()->SetHideReconnectIndicator(0.0f, false);
    StoryModeServices().SetStoryModeReconnect(true);
}

void cReconnectIndicatorScene::CheckRestart() {
    if (StoryModeServices().IsStoryMode()) return;
    cNet::sharedClass()->ShowMessageBoxDisconnect(1, 0);
}

void cReconnectIndicatorScene::HideIndicator() {
    gfx::RefPtr<cReconnectIndicatorScene> keep(this);
    cSceneManager::sharedClass()->SetHideReconnectIndicator(0.0f, m_reconnected);
}
