// @file The popup layer of a scene.
#include "ui/cUiPopupLayer.h"
#include "core/IItemServices.h"
#include "text/SaturatingMath.h"
#include "ui/create_func.h"

#include <new>

#include "ui/CCQ7PopupEx.h"

namespace {

/// The web-view popup on the layer, or null.
CCQ7PopupEx* webViewPopup(cUiPopupLayer* layer) {
    // Gives null both when no child has the tag and when the child that has it is of another type.
    return dynamic_cast<CCQ7PopupEx*>(layer->getChildByTag(cUiPopupLayer::kWebViewPopupTag));
}

}  // namespace

cUiPopupLayer* cUiPopupLayer::create() {
    return init_autorelease(new (std::nothrow) cUiPopupLayer(), [](cUiPopupLayer* layer) { return layer->init(); });
}

void cUiPopupLayer::closeAllpopup() { removeAllChildrenWithCleanup(true); }

void cUiPopupLayer::addChild(gfx::Node* node) {
    if (!node) return;
    if (CCQ7PopupEx* web = webViewPopup(this)) web->destroyUI();
    addChild(node, node->getLocalZOrder(), node->getTag());
}

void cUiPopupLayer::addChild(gfx::Node* node, int zOrder) {
    if (!node) return;
    if (CCQ7PopupEx* web = webViewPopup(this)) web->destroyUI();
    addChild(node, zOrder, node->getTag());
}

void cUiPopupLayer::addChild(gfx::Node* node, int zOrder, int tag) {
    if (!node) return;
    // Looked up before the new node goes in, so the older popup is found even if the newcomer has
    // the same tag. The retained pointer keeps it alive until its UI is destroyed below.
    gfx::RefPtr<CCQ7PopupEx> web(webViewPopup(this));
    CCQ7Layer::addChild(node, ItemServices().isChestRevealShown() ? SaturatingAdd32(zOrder, kChestZOrderRaise) : zOrder, tag);
    // The comparison keeps a web-view popup that is itself being added from losing its UI.
    if (web && web.get() != node) web->destroyUI();
    // With the parent at x 40, a node at 100 is moved to 60, and 60 + 40 is 100 again. Without a
    // parent the position stays as given.
    if (gfx::Node* parent = getParent()) node->setPositionX(node->getPositionX() - parent->getPositionX());
}
