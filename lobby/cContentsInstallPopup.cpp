// @file The popup that asks the player to install a content pack.
#include "lobby/cContentsInstallPopup.h"

#include "core/cSceneManager.h"
#include "ui/cUiPopupLayer.h"

cContentsInstallPopup* cContentsInstallPopup::create(const char* name, int64_t downloadSize, int64_t installSize) {
    cSceneManager* scenes = cSingleton<cSceneManager>::m_pInstance;
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cContentsInstallPopup* popup = createSceneLayer<cContentsInstallPopup>();
    if (!popup) return nullptr;
    popup->m_name = name ? name : "";
    popup->m_downloadSize = downloadSize;
    popup->m_installSize = installSize;
    layer->addChild(popup);
    return popup;
}

void cContentsInstallPopup::accept() {
    gfx::RefPtr<cContentsInstallPopup> keep(this);
    removeFromParentAndCleanup(true);
    if (cSceneManager* scenes = cSingleton<cSceneManager>::m_pInstance) scenes->StartInstallContents();
}
