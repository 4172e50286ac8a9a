// @file The popup that asks the player to install a content pack.
#include "lobby/cContentsInstallPopup.h"

#include <strings.h>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "lobby/PatchConfig.h"
#include "lobby/PromptText.h"
#include "lobby/cPatchScene.h"
#include "script/CScriptMgr.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Puts an install question on the current scene's popup layer and acts on the answer. Creation
// gives up early when the layer is absent or the tag is taken, and adds the popup to the layer
// only once its message is set. Button taps then arrive as control names: the yes button is
// handled here, other names go to the base class.
constexpr int kEffectTap = 7;

}  // namespace

cContentsInstallPopup* cContentsInstallPopup::create(const std::string& name, long long size) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer || layer->getChildByTag(kTag)) return nullptr;
    cContentsInstallPopup* popup = node();
    if (!popup) return nullptr;
    popup->setContentsName(name);
    popup->setMessage(size);
    layer->addChild(popup, 0, kTag);
    return popup;
}

cContentsInstallPopup* cContentsInstallPopup::node() { return create_func<cContentsInstallPopup>::create(); }

bool cContentsInstallPopup::init() {
    // The layer build calls init a second time; without this branch that nested call would start
    // another build, and so on without end.
    if (m_building) return CCQ7ResizablePopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/pop_common.q7spr", "CommonPopup1", true, 1);
    m_building = false;
    if (!built) return false;
    prompttext::setCaption(this, "<_text>noBtnText", "mg1131");
    prompttext::setCaption(this, "<_text>yesBtnText", "mg3591");
    prompttext::setCaption(this, "<text>title", "mg2065");
    setCommandTarget(this, &cContentsInstallPopup::OnCommand);
    return true;
}

void cContentsInstallPopup::setMessage(long long size) {
    const std::string body =
        PatchConfig::replaceAll(prompttext::of("mg3586"), "##volume##", cPatchScene::getFileSizeString(size));
    resizeWithText(body.c_str(), nullptr);
}

void cContentsInstallPopup::OnCommand(gfx::Node* sender, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kEffectTap, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    // The compare ignores letter case, so "<btn>YESBTN" would start the installation too.
    if (strcasecmp(name, "<btn>yesBtn") != 0) {
        CCQ7ResizablePopupEx::onCommand(sender, name);
        return;
    }
    // Closing can drop the layer's reference to the popup, so this one keeps the object alive
    // until the method returns.
    gfx::RefPtr<cContentsInstallPopup> keep(this);
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->StartInstallContents();
    closePopup(nullptr);
}
