// @file The prompt before a patch download.
#include "lobby/cReqDownloadPatchPopup.h"

#include <strings.h>

#include "core/cSceneManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "core/cSoundManager.h"
#include "lobby/PatchConfig.h"
#include "lobby/PromptText.h"
#include "lobby/cPatchScene.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Asks before a patch download and hands the answer to the patch scene after a short delay. A
// button or the Back key calls answer, which queues the delivery as an action on the current scene
// and then closes the popup. An action on the popup itself would end with it, so the scene carries
// the action.
constexpr int kKeyBack = 6;

}  // namespace

cReqDownloadPatchPopup* cReqDownloadPatchPopup::create(long long size) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cReqDownloadPatchPopup* popup = create_func<cReqDownloadPatchPopup>::create(size);
    if (!popup) return nullptr;
    layer->addChild(popup);
    return popup;
}

bool cReqDownloadPatchPopup::init(long long size) {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "CommonPopup_reqDownload", true, 1)) return false;
    prompttext::setCaption(this, "<_text>noBtnText", "mg1131");
    prompttext::setCaption(this, "<_text>yesBtnText", "mg3591");
    const std::string body =
        PatchConfig::replaceAll(prompttext::of("mg3586"), "##volume##", cPatchScene::getFileSizeString(size));
    resizeWithText(body.c_str(), prompttext::of("mg2065").c_str());
    setCommandTarget(this, &cReqDownloadPatchPopup::onCommand);
    return true;
}

void cReqDownloadPatchPopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    // A null command counts as no; the name is matched without regard to case.
    answer(name && strcasecmp(name, "<btn>yesBtn") == 0);
}

void cReqDownloadPatchPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    CCQ7ResizablePopupEx::onKeyReleased(keyCode, event);
    if (keyCode == kKeyBack) answer(true);
}

void cReqDownloadPatchPopup::answer(bool yes) {
    // The first answer wins: Back pressed just after a button queues no second delivery.
    if (m_answered) return;
    m_answered = true;
    // The answer outlives the popup: it runs on the current scene once the popup is gone.
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr) {
        // The callback captures the bool and not the popup, which may be destroyed by the time it
        // runs.
        scene->runAction(gfx::Sequence::create(gfx::DelayTime::create(kAnswerDelay), gfx::CallFunc::create([yes]() {
            cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
            // The scene is looked up again when the delay ends; if another kind of scene is
            // current by then, the cast gives null and the answer is dropped.
            auto* patch = manager ? dynamic_cast<cPatchScene*>(manager->getCurScene()) : nullptr;
            if (patch) patch->startDownloadByAllow(yes);
        })));
    }
    closePopup(nullptr);
}
