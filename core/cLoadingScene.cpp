// @file The waiting indicator: Back-key block while shown, busy notice on the Back key, self-removal.
#include "core/cLoadingScene.h"
#include "ui/create_func.h"

#include <new>

#include "core/cSceneManager.h"
#include "host/render/Q7FileUtils.h"
#include "ui/CCQ7Sprite.h"

cLoadingScene* cLoadingScene::node() {
    return init_autorelease(new (std::nothrow) cLoadingScene(), [](cLoadingScene* indicator) {
        return indicator->init();
    });
}

bool cLoadingScene::init() {
    if (m_building) return CCQ7PopupEx::init();  // the plain init inside the build
    if (Q7FileUtils::IsFileExist(kFile)) {
        m_building = true;
        const bool built = initWithMultiSceneOfFile(kFile, kMultiScene, false, kPopupOpenActionType_Default);
        m_building = false;
        if (!built) return false;
    } else {
        // No picture installed: the indicator still blocks the Back key.
        if (!CCQ7PopupEx::init()) return false;
        setKeypadEnabled(true);
    }
    enableAutoCloseByTouch(false, false);
    setIsKeypad_closePopupEnabled(false);
    m_mark = getControlAsCCQ7Sprite("<scene>mark");
    if (m_mark) {
        m_mark->aniSetPlayLoop(true);
        m_mark->stopAnimation();
        m_mark->playAnimation();
    }
    return true;
}

void cLoadingScene::onEnter() {
    cSceneManager::sharedClass()->setKeyBackEnabled(false);
    CCQ7PopupEx::onEnter();
}

void cLoadingScene::onExit() {
    cSceneManager::sharedClass()->setKeyBackEnabled(true);
    CCQ7PopupEx::onExit();
}

void cLoadingScene::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    cSceneManager::sharedClass()->ShowKeyBackNotice();
}
