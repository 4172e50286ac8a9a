// @file The web view layer.
#include "ui/CCQ7WebViewLayer.h"
#include "ui/create_func.h"

#include <cmath>
#include <new>

#include "core/cUrlLink.h"
#include "host/engine/Director.h"
#include "host/engine/GLView.h"

// Keeps a native web page placed over the layer's rectangle. The visit drives it: after the
// layer's own visit the rectangle is worked out in UI coordinates, and the native view is created
// with the stored address or moved there. An address set before the view exists is just stored and
// used at creation, while an open view loads it at once. Hiding the layer or destroying it closes
// the view, and the next visible visit creates it again.
CCQ7WebViewLayer* CCQ7WebViewLayer::node() {
    return init_autorelease(new (std::nothrow) CCQ7WebViewLayer(), [](CCQ7WebViewLayer* layer) {
        return layer->init();
    });
}

CCQ7WebViewLayer* CCQ7WebViewLayer::createWebViewLayer(const char* url, const gfx::Rect& rect) {
    return init_autorelease(new (std::nothrow) CCQ7WebViewLayer(), [&](CCQ7WebViewLayer* layer) {
        return layer->init() && layer->initWebViewLayer(url, rect);
    });
}

CCQ7WebViewLayer::~CCQ7WebViewLayer() { DestroyWebView(); }

bool CCQ7WebViewLayer::initWebViewLayer(const char* url, const gfx::Rect& rect) {
    setContentSize(rect.size);
    setPosition(rect.origin);
    updateURL(url);
    return true;
}

void CCQ7WebViewLayer::updateURL(const char* url) {
    // Addresses come from screen files and scripts: only a web address is shown (none keeps the page empty).
    const std::string address = url ? url : "";
    // An empty address skips the check, so null and "" both clear the page. A refused one returns
    // before the stored address is touched.
    if (!address.empty() && !cUrlLink::CheckAddress(address, cUrlLink::eSchemes::Web, "CCQ7WebViewLayer")) return;
    setPageURL(address.c_str());
    if (HasWebView()) LoadWebViewURL(m_url.c_str());
}

void CCQ7WebViewLayer::setVisible(bool visible) {
    CCQ7Layer::setVisible(visible);
    if (!visible) DestroyWebView();
}

void CCQ7WebViewLayer::keyboardWillShow(gfx::IMEKeyboardNotificationInfo&) {
    if (gfx::GLView* view = gfx::Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
}

void CCQ7WebViewLayer::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) {
    CCQ7Layer::visit(renderer, parentTransform, parentFlags);
    if (isVisible()) updateWebViewLayout();
}

bool CCQ7WebViewLayer::_calcRect(gfx::Rect* rect) const {
    gfx::Node* parent = getParent();
    if (!parent || !rect) return false;
    const gfx::Rect box = getBoundingBox();
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Vec2 low = director->convertToUI(parent->convertToWorldSpace(box.origin));
    // UI coordinates grow downwards, so the upper corner supplies the top edge. On a screen 640
    // high, a box from y 100 to 300 has its corners at 540 and 340, giving top 340 and height 200.
    const gfx::Vec2 high = director->convertToUI(
        parent->convertToWorldSpace(gfx::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height)));
    *rect = gfx::Rect(low.x, high.y, std::fabs(high.x - low.x), std::fabs(high.y - low.y));
    return true;
}

bool CCQ7WebViewLayer::updateWebViewLayout() {
    gfx::Rect rect;
    if (!_calcRect(&rect)) return false;
    Frame frame;
    frame.x = rect.origin.x;
    frame.y = rect.origin.y;
    frame.width = rect.size.width;
    frame.height = rect.size.height;
    bool ok = false;
    if (HasWebView()) {
        if (frame == getLastFrame()) return true;
        ok = SetWebViewFrame(frame);
    } else {
        ok = CreateWebView(m_url.c_str(), frame);
    }
    // Remembered after success alone, so a move that failed still differs from the last frame and
    // is tried again on the next visit.
    if (ok) setLastFrame(frame);
    return ok;
}
