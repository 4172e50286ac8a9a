// @file The terms popup.
#include "platform/cPolicyPopup.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cSoundManager.h"
#include "platform/PTWebView.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cKeyBackTerminateNotice.h"
#include "ui/create_func.h"

namespace {

// Shows two web documents and lets the player go on only when both are ticked. initPolicy loads
// the scene, puts a web view on each layer and clears the ticks; onCommand flips a tick through
// setCheck, which keeps the tick image and the confirm button in step with m_checked. Index 0 or 1
// stands for the same document throughout: its layer, the tag of its web view and its tick.
const char* const kLayers[2] = {"<layer>access_L", "<layer>access_R"};

}  // namespace

cPolicyPopup* cPolicyPopup::node() {
    return init_autorelease(new (std::nothrow) cPolicyPopup(), [](cPolicyPopup* p) { return p->initPolicy(); });
}

bool cPolicyPopup::initPolicy() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/pop_common.q7spr", "Access", true, kPopupOpenActionType_None))
        return false;
    setCommandTarget(this, &cPolicyPopup::onCommand);
    const int kinds[2] = {LOCAL_URL_TERM, LOCAL_URL_PRIVACY};
    for (int i = 0; i < 2; ++i) {
        gfx::Node* layer = getControl(kLayers[i]);
        // The layer's bounding box is measured in its parent's space, so both are needed to place
        // the view. A document that cannot be placed is skipped and the popup still opens.
        if (!layer || !layer->getParent()) continue;
        PTWebView* view = PTWebView::node();
        if (!view) continue;
        view->setBoundRect(layer->getParent(), layer->getBoundingBox(), i);
        view->ShowWebView(CLocalizeManager::sharedClass()->getURL(kinds[i]).c_str());
        layer->addChild(view, 0, i);
    }
    setCheck(0, false);
    setCheck(1, false);
    setIsKeypad_closePopupEnabled(false);
    return true;
}

void cPolicyPopup::setCheck(int index, bool on) {
    if (index < 0 || index > 1) return;
    char name[32];
    // Control names count from 1: index 0 uses "<btn>check1" and "<scene>popup_1_check".
    std::snprintf(name, sizeof name, "<btn>check%d", index + 1);
    // A missing button could not be pressed, so its tick counts as on; otherwise the confirm
    // button would stay disabled for good.
    m_checked[index] = getControl(name) ? on : true;
    std::snprintf(name, sizeof name, "<scene>popup_%d_check", index + 1);
    if (gfx::Node* tick = getControl(name)) tick->setVisible(m_checked[index]);
    if (CCQ7MenuItemSprite* ok = getControlAsCCQ7MenuItemSprite("<btn>ok"))
        ok->setEnabled(m_checked[0] && m_checked[1]);
}

void cPolicyPopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    gfx::RefPtr<cPolicyPopup> keep(this);
    if (name == "<btn>check1") {
        setCheck(0, !m_checked[0]);
    } else if (name == "<btn>check2") {
        setCheck(1, !m_checked[1]);
    } else if (name == "<btn>ok") {
        // Tested here as well, so the popup does not depend on the button's enabled state alone.
        if (!m_checked[0] || !m_checked[1]) return;
        // Each web view was added with its index as tag, so tag i finds the view of layer i. They
        // are taken out before the popup starts to close.
        for (int i = 0; i < 2; ++i)
            if (gfx::Node* layer = getControl(kLayers[i])) layer->removeChildByTag(i, true);
        closePopup();
    }
}

void cPolicyPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != 6) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    cKeyBackTerminateNotice::show();
}
