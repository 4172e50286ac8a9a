// @file The web view popup.
#include "platform/cWebViewPopup.h"

#include <cstring>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cUrlLink.h"
#include "host/engine/LayerColor.h"
#include "platform/PTWebView.h"
#include "platform/WithdrawalPopup.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Puts one web page into a popup of the current scene and takes it down again. Showing runs in a
// fixed order: check the address, find the popup layer, build frame and web view, and only then
// add the popup. No pointer to the open popup is kept here; closing finds it again through its tag
// in the layer that is current at that moment. The layer is null without a scene manager, so both
// paths test it first.
cUiPopupLayer* currentPopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

}  // namespace

cWebViewPopup* cWebViewPopup::node() {
    cWebViewPopup* popup = new (std::nothrow) cWebViewPopup();
    if (popup) popup->autorelease();  // built by initWebViewPopup
    return popup;
}

cWebViewPopup* cWebViewPopup::ShowWebViewPopup(const char* address, const char* title) {
    cCallTrace::recordCall("cWebViewPopup::ShowWebViewPopup",
                           std::string(address ? address : "") + ", " + (title ? title : "null"));
    // A null address is checked as an empty one; a refused address ends here, before anything is
    // created.
    if (!cUrlLink::CheckAddress(address ? address : "", cUrlLink::eSchemes::Web, "cWebViewPopup")) return nullptr;
    cUiPopupLayer* layer = currentPopupLayer();
    if (!layer) return nullptr;
    cWebViewPopup* popup = node();
    // A popup that fails to build is never added, so the autorelease from `node` is left to free
    // it.
    if (!popup || !popup->initWebViewPopup(address, title)) return nullptr;
    layer->addChild(popup, kZOrder, kTag);
    return popup;
}

void cWebViewPopup::CloseWebViewPopup() {
    cUiPopupLayer* layer = currentPopupLayer();
    if (!layer) return;
    // The cast leaves a node of another type alone, even when it carries the same tag.
    if (auto* popup = dynamic_cast<cWebViewPopup*>(layer->getChildByTag(kTag))) popup->destroyUI();
    if (auto* withdrawal = dynamic_cast<WithdrawalPopup*>(layer->getChildByTag(WithdrawalPopup::kTag)))
        withdrawal->destroyUI();
}

bool cWebViewPopup::initWebViewPopup(const char* address, const char* title) {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "webview_frame", true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cWebViewPopup::OnCommand);
    cutOpenAnimation();
    gfx::Node* notice = getControl("<layer>notice");
    if (!notice || !notice->getParent()) return false;
    PTWebView* view = PTWebView::node();
    if (!view) return false;
    // A node's bounding box is given in its parent's coordinates, so the parent is passed with it;
    // that is why a notice without a parent is refused above.
    view->setBoundRect(notice->getParent(), notice->getBoundingBox(), 0);
    view->ShowWebView(address);
    // A title of zero or one character keeps the layout's own text: "-" is skipped, "Hi" is set.
    if (title && std::strlen(title) > 1) {
        if (CCQ7Font* text = getControlAsCCQ7Font("<text>title")) text->setText(title);
    }
    notice->addChild(view);
    m_webView = view;
    return true;
}

void cWebViewPopup::cutOpenAnimation() {
    if (gfx::Node* body = getUINode()) {
        // The actions stop first, since one still running would overwrite the scale and opacity on
        // its next step.
        body->stopAllActions();
        body->setScale(1.0f, 1.0f);
        body->setOpacity(255);
    }
    if (gfx::LayerColor* dim = getBackColorLayer()) {
        dim->stopAllActions();
        dim->setOpacity(150);
    }
}

void cWebViewPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    // Cuts again after the base class has entered, so an animation begun by then does not play on.
    cutOpenAnimation();
}

void cWebViewPopup::OnCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>close") == 0) closePopup(nullptr);
}

void cWebViewPopup::onClosePopup() {
    if (!m_webView) return;
    PTWebView* view = m_webView;
    // Cleared before the removal, so a second call returns at once and the getter never hands out
    // a removed view.
    m_webView = nullptr;
    view->removeFromParentAndCleanup(true);
}
