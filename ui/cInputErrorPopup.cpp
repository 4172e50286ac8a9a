// @file The message box that reports invalid input.
#include "ui/cInputErrorPopup.h"
#include "ui/create_func.h"

#include <new>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "text/cStringTable.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows a message box for invalid input on the popup layer of the current scene and closes it on a
// command. The tag on that layer is the sole record that a box is up: show tests it before
// building another, and isShowed reads it.
cUiPopupLayer* CurrentPopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

// Without a string table the key itself is shown.
std::string textOf(const std::string& key) { return gStrTable ? gStrTable->getText(key.c_str()).c_str() : key; }

}  // namespace

cInputErrorPopup* cInputErrorPopup::node() {
    return init_autorelease(new (std::nothrow) cInputErrorPopup(), [](cInputErrorPopup* box) {
        // Runs the plain layer init only; show completes the box with InitMessageBox, the handler
        // and the texts before adding it.
        return box->CCQ7Layer::init();
    });
}

void cInputErrorPopup::show(const std::string& textKey, const std::string& titleKey) {
    cUiPopupLayer* layer = CurrentPopupLayer();
    if (!layer || layer->getChildByTag(kInputErrorTag)) return;
    cInputErrorPopup* box = node();
    if (!box) return;
    box->InitMessageBox(0);
    box->useHandler(&cInputErrorPopup::OnCommand);
    box->resizeWithText(textOf(textKey).c_str(), textOf(titleKey).c_str());
    box->setTag(kInputErrorTag);
    layer->addChild(box);
}

bool cInputErrorPopup::isShowed() {
    cUiPopupLayer* layer = CurrentPopupLayer();
    return layer && layer->getChildByTag(kInputErrorTag);
}

void cInputErrorPopup::OnCommand(gfx::Node* /*sender*/, void* /*command*/) {
    playButtonSound();
    closeBox();
}
