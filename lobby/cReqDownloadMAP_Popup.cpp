// @file The popup that asks the player to download a board's content pack.
#include "lobby/cReqDownloadMAP_Popup.h"

#include <strings.h>

#include <utility>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "lobby/PatchConfig.h"
#include "lobby/PromptText.h"
#include "lobby/cPatchScene.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Builds a yes/no prompt on the current scene's popup layer and reports one answer through a
// callback. Button commands and the Back key both end in close, where m_closed lets the first
// answer through and drops later ones. The callback is stored before the popup joins the layer, so
// it is in place once input can arrive.
constexpr int kKeyBack = 6;
constexpr int kEffectTap = 7;
constexpr int kOwnTextKind = 3;  ///< the board kind with a text of its own

}  // namespace

cReqDownloadMAP_Popup* cReqDownloadMAP_Popup::create(long long size, int mapKind, std::function<void(bool)> answer) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // Without a layer nothing is built, and the callback is dropped without being called.
    if (!layer) return nullptr;
    cReqDownloadMAP_Popup* popup = create_func<cReqDownloadMAP_Popup>::create(size, mapKind);
    if (!popup) return nullptr;
    popup->m_answer = std::move(answer);
    layer->addChild(popup, 0, kTag);
    return popup;
}

bool cReqDownloadMAP_Popup::init(long long size, int mapKind) {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "CommonPopup1", true, 1)) return false;
    m_size = size;
    m_mapKind = mapKind;
    prompttext::setCaption(this, "<_text>noBtnText", "mg1131");
    prompttext::setCaption(this, "<_text>yesBtnText", "mg3591");
    const std::string body = PatchConfig::replaceAll(prompttext::of(mapKind == kOwnTextKind ? "s6353" : "s6349"),
                                                     "##DATASIZE##", cPatchScene::getFileSizeString(size));
    resizeWithText(body.c_str(), prompttext::of("s6348").c_str());
    setCommandTarget(this, &cReqDownloadMAP_Popup::onCommand);
    return true;
}

void cReqDownloadMAP_Popup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kEffectTap, false);
    const char* name = static_cast<const char*>(command);
    // The comparison ignores case, and a null command counts as no.
    close(name && strcasecmp(name, "<btn>yesBtn") == 0);
}

void cReqDownloadMAP_Popup::onKeyReleased(int keyCode, gfx::Event* event) {
    CCQ7ResizablePopupEx::onKeyReleased(keyCode, event);
    if (keyCode == kKeyBack) close(false);
}

void cReqDownloadMAP_Popup::close(bool yes) {
    if (m_closed) return;
    m_closed = true;
    // The callback may open the next screen: it runs after the popup left its layer.
    std::function<void(bool)> call = std::move(m_answer);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    m_answer = nullptr;
    // Closing may drop the layer's reference; this one keeps the object alive until the callback
    // has returned.
    gfx::RefPtr<cReqDownloadMAP_Popup> keep(this);
    closePopup(nullptr);
    if (call) call(yes);
}
