// @file The guide popup.
#include "progress/cTotalGuidePopup.h"
#include "ui/create_func.h"

#include <new>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "ui/CCQ7WebViewLayer.h"

namespace {

/// Every web view layer under the node, depth first.
void collectWebViews(gfx::Node* node, std::vector<gfx::RefPtr<CCQ7WebViewLayer>>& found) {
    for (gfx::Node* child : node->getChildren()) {
        if (auto* view = dynamic_cast<CCQ7WebViewLayer*>(child)) found.emplace_back(view);
        collectWebViews(child, found);
    }
}

}  // namespace

cTotalGuidePopup* cTotalGuidePopup::create() {
    return init_autorelease(new (std::nothrow) cTotalGuidePopup(), [](cTotalGuidePopup* popup) {
        return popup->CCQ7Layer::init();
    });
}

void cTotalGuidePopup::ShowGuidePopup(int page) {
    cCallTrace::recordCall("cTotalGuidePopup::ShowGuidePopup", std::to_string(page));
}

void cTotalGuidePopup::RemoveAllWebView() {
    // Collected first: removing changes the child lists being walked.
    std::vector<gfx::RefPtr<CCQ7WebViewLayer>> views;
    collectWebViews(this, views);
    for (auto& view : views) {
        view->destroyWebView();
        view->removeFromParentAndCleanup(true);
    }
}
