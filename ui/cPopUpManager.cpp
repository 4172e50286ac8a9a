// @file The queue of popups shown one at a time (its base parts).
#include "ui/cPopUpManager.h"

#include "core/cCallTrace.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/Node.h"
#include "ui/cUiPopupLayer.h"

cPopUpManager* gPopMgr = nullptr;

cPopUpManager::cPopUpManager() { cCallTrace::record("cPopUpManager::cPopUpManager"); }

cPopUpManager::~cPopUpManager() { cCallTrace::record("~cPopUpManager"); }

void cPopUpManager::removeAllPopup() { cCallTrace::record("cPopUpManager::removeAllPopup"); }

void cPopUpManager::nodeRelease(gfx::Node* node) {
    if (!node) return;
    if (node->getParent()) {
        node->removeFromParentAndCleanup(true);
    } else {
        node->removeAllChildrenWithCleanup(true);
    }
    node->release();
}

bool cPopUpManager::managedPopupStillAlive() {
    cSceneManager* scenes = cSingleton<cSceneManager>::m_pInstance;
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!scene) return false;
    cUiPopupLayer* layer = scene->getPopupLayer();
    if (!layer) return false;
    return layer->getChildByTag(kManagedPopupTag) == nullptr;
}

void cPopUpManager::insertPopup(gfx::Node* popup, int sequence, int sceneId) {
    if (popup) m_queue.push_back({gfx::RefPtr<gfx::Node>(popup), sequence, sceneId});
}

gfx::Node* cPopUpManager::getChildBySequence(int sequence) const {
    for (const Entry& entry : m_queue)
        if (entry.sequence == sequence) return entry.popup.get();
    return nullptr;
}
