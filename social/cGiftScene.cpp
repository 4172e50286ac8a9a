// @file The mailbox screen.
#include "social/cGiftScene.h"

#include <string>

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "ui/CCQ7Popup.h"
#include "ui/cUiPopupLayer.h"

void cGiftScene::show() { cCallTrace::record("cGiftScene::show"); }

gfx::Node* cGiftScene::getShowPopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    return layer ? layer->getChildByTag(kTag) : nullptr;
}

void cGiftScene::closeShowPopup() {
    gfx::Node* shown = getShowPopup();
    if (!shown) return;
    if (auto* popup = dynamic_cast<CCQ7Popup*>(shown)) {
        popup->closePopup();
    } else {
        shown->removeFromParentAndCleanup(true);
    }
}

void cGiftScene::refresh(int kind) { cCallTrace::recordCall("cGiftScene::refresh", std::to_string(kind)); }

void cGiftScene::setGiftState(int state) { cCallTrace::recordCall("cGiftScene::setGiftState", std::to_string(state)); }
