// @file The Back-key exit notice.
#include "ui/cKeyBackTerminateNotice.h"
#include "ui/create_func.h"

#include <new>

#include "core/cDevice.h"
#include "core/cSceneManager.h"
#include "host/engine/Actions.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Puts up a short-lived popup during which a Back key release ends the application. show replaces
// any earlier notice, and init builds the popup and starts its closing timer. The timer closes it
// unless a Back release stops the actions first.
constexpr int kKeyBack = 6;

cUiPopupLayer* currentPopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

}  // namespace

cKeyBackTerminateNotice* cKeyBackTerminateNotice::node() {
    return init_autorelease(new (std::nothrow) cKeyBackTerminateNotice(), [](cKeyBackTerminateNotice* notice) {
        return notice->init();
    });
}

cKeyBackTerminateNotice* cKeyBackTerminateNotice::show() {
    // Closing first also happens when no new notice can be made.
    close();
    cUiPopupLayer* layer = currentPopupLayer();
    if (!layer) return nullptr;
    cKeyBackTerminateNotice* notice = node();
    if (!notice) return nullptr;
    notice->setTag(kTag);
    layer->addChild(notice);
    return notice;
}

void cKeyBackTerminateNotice::close() {
    cUiPopupLayer* layer = currentPopupLayer();
    if (!layer) return;
    // The cast leaves a child of another type alone, even if it carries the same tag.
    if (auto* notice = dynamic_cast<cKeyBackTerminateNotice*>(layer->getChildByTag(kTag))) notice->closePopup(nullptr);
}

bool cKeyBackTerminateNotice::init() {
    // The file build calls init() again: that inner call is the layer's own.
    if (m_building) return CCQ7ResizablePopupEx::init();
    // The flag is raised around the file build alone. Without it, the nested init call would start
    // the build again and recurse without end.
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/pop_common.q7spr", "Access_popup", false, 3);
    m_building = false;
    if (!built) return false;
    enableAutoCloseByTouch(true, true);
    adjustUINodeToPivot(true);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kShowSeconds),
                                    gfx::CallFunc::create([this]() { autoClose(); }), nullptr));
    setIsKeypad_closePopupEnabled(false);
    return true;
}

void cKeyBackTerminateNotice::autoClose() { closePopup(nullptr); }

void cKeyBackTerminateNotice::onKeyReleased(int keyCode, gfx::Event* event) {
    // Other keys are dropped here and do not reach the base class.
    if (keyCode != kKeyBack) return;
    CCQ7ResizablePopupEx::onKeyReleased(keyCode, event);
    // Cancels the pending autoClose before termination is requested.
    stopAllActions();
    cDevice::Terminate();
}
