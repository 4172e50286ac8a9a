// @file The popup that asks the player to download a board's content pack.
#include "lobby/cReqDownloadMAP_Popup.h"

#include "core/cSceneManager.h"
#include "ui/cUiPopupLayer.h"

cReqDownloadMAP_Popup* cReqDownloadMAP_Popup::create(int64_t size, int mapKind, std::function<void(bool)> answer) {
    cSceneManager* scenes = cSingleton<cSceneManager>::m_pInstance;
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cReqDownloadMAP_Popup* popup = createSceneLayer<cReqDownloadMAP_Popup>();
    if (!popup) return nullptr;
    popup->m_size = size;
    popup->m_mapKind = mapKind;
    popup->m_answer = std::move(answer);
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
    return popup;
}

void cReqDownloadMAP_Popup::answer(bool yes) {
    std::function<void(bool)> call = std::move(m_answer);
    m_answer = nullptr;
    gfx::RefPtr<cReqDownloadMAP_Popup> keep(this);
    removeFromParentAndCleanup(true);
    if (call) call(yes);
}
