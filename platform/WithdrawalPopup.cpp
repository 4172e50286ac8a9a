// @file The withdrawal notice popup.
#include "platform/WithdrawalPopup.h"

#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/LayerColor.h"
#include "platform/PTWebView.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Shows a notice as plain text for "ko" and as a web view with two switchable documents for other
// languages. show() finds the popup layer and the language, node() runs initWithdrawal(), and
// button presses then arrive in onCommand(). m_document and m_webView are shared by these steps:
// together they decide whether a tab press is accepted, and onClosePopup() detaches the view.
void setShown(CCQ7UILayer* layer, const char* name, bool shown) {
    if (gfx::Node* node = layer->getControl(name)) node->setVisible(shown);
}

}  // namespace

WithdrawalPopup* WithdrawalPopup::node(const char* language) {
    return init_autorelease(new (std::nothrow) WithdrawalPopup(),
                            [language](WithdrawalPopup* p) { return p->initWithdrawal(language); });
}

WithdrawalPopup* WithdrawalPopup::show() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    // The language text only has to last for this statement, because initWithdrawal() compares it
    // and keeps no pointer to it.
    WithdrawalPopup* popup = node(CLocalizeManager::sharedClass()->getLanguage().c_str());
    if (!popup) return nullptr;
    layer->addChild(popup, 0, kTag);
    return popup;
}

bool WithdrawalPopup::initWithdrawal(const char* language) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/Withdrawal.q7spr", "CommonPopup0", true, 1)) return false;
    setCommandTarget(this, &WithdrawalPopup::onCommand);
    // The null test must come first, since a std::string cannot be built from null. A null
    // language therefore gets the web form.
    if (language && std::string(language) == "ko") {
        if (CCQ7Font* body = getControlAsCCQ7Font("<text>body")) body->setTextAlignment(CCQ7Font::kTextAlignment_Left);
        return true;
    }
    // An action still running on the root would go on changing its scale, so the actions are
    // stopped before the scale is fixed at 1.
    if (gfx::Node* root = getUINode()) {
        root->stopAllActions();
        root->setScale(1.0f, 1.0f);
    }
    if (gfx::LayerColor* dim = getBackColorLayer()) {
        dim->stopAllActions();
        // Opacity runs from 0 to 255, so 150 leaves the scene behind partly visible.
        dim->setOpacity(150);
    }
    gfx::Node* body = getControl("<layer>body");
    if (body && body->getParent()) {
        if (PTWebView* view = PTWebView::node()) {
            view->setBoundRect(body->getParent(), body->getBoundingBox(), 0);
            view->ShowWebView(CLocalizeManager::sharedClass()->getURL(LOCAL_URL_WITHDRAWAL_1).c_str());
            body->addChild(view);
            // This is a plain pointer; the parent "<layer>body" holds the reference that keeps the
            // view alive.
            m_webView = view;
        }
    }
    showDocument(1);
    return true;
}

// Records the document and switches the controls, but loads nothing; the caller loads the URL. For
// document 1, "<btn>btn_02" and "<scene>btn_01" are visible, so the button on offer is the one for
// the other document.
void WithdrawalPopup::showDocument(int document) {
    m_document = document;
    setShown(this, "<btn>btn_01", document == 2);
    setShown(this, "<btn>btn_02", document == 1);
    setShown(this, "<scene>btn_01", document == 1);
    setShown(this, "<scene>btn_02", document == 2);
}

void WithdrawalPopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Closing can drop the last outside reference to the popup, so this one keeps it alive until
    // the handler returns.
    gfx::RefPtr<WithdrawalPopup> keep(this);
    if (name == "<btn>btn_01") {
        // With document 1 already shown, a press on this button ends here and the page is not
        // reloaded.
        if (m_document != 2 || !m_webView) return;
        showDocument(1);
        m_webView->UpdateURL(CLocalizeManager::sharedClass()->getURL(LOCAL_URL_WITHDRAWAL_1).c_str());
    } else if (name == "<btn>btn_02") {
        if (m_document != 1 || !m_webView) return;
        showDocument(2);
        m_webView->UpdateURL(CLocalizeManager::sharedClass()->getURL(LOCAL_URL_WITHDRAWAL_2).c_str());
    } else if (name == "<btn>closeBtn" || name == "<btn>yesBtn") {
        closePopup();
    }
}

void WithdrawalPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != 6) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    closePopup();
}

void WithdrawalPopup::onClosePopup() {
    if (!m_webView) return;
    PTWebView* view = m_webView;
    // The member is cleared before the removal, which may destroy the view. A second call then
    // stops at the null test.
    m_webView = nullptr;
    view->removeFromParentAndCleanup(true);
}
