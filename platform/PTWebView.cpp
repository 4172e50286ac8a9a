// @file One native web view drawn by the Java side above the GL view, and its game-side handle.
#include "platform/PTWebView.h"

#include <cmath>
#include <new>

#include "core/JniBridge.h"
#include "core/cUrlLink.h"
#include "host/engine/Director.h"
#include "host/engine/GLView.h"

// Maps a node-space rectangle to screen coordinates and drives one Java web view through its id.
// setBoundRect comes first, since showing, updating and closing all use the id stored there.
// ShowWebView and UpdateURL keep an address only after the scheme check passes, and
// setVisible(true) shows that kept address again. Hiding and destruction both end in
// removeWebView, which leaves id, rectangle and address in place.
PTWebView* PTWebView::node() {
    return gfx::init_autorelease(new (std::nothrow) PTWebView(), [&](PTWebView* view) { return view->init(); });
}

PTWebView::~PTWebView() { removeWebView(); }

void PTWebView::keyboardOff() {
    if (gfx::GLView* view = gfx::Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
}

void PTWebView::setBoundRect(gfx::Node* node, const gfx::Rect& rect, int id) {
    if (!node) return;
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Vec2 low = director->convertToUI(node->convertToWorldSpace(rect.origin));
    const gfx::Vec2 high = director->convertToUI(
        node->convertToWorldSpace(gfx::Vec2(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height)));
    // Screen y grows downwards, so the rectangle's upper corner supplies the top edge. Corners low
    // (100, 500) and high (300, 200) give x 100, y 200, width 200 and height 300.
    m_x = low.x;
    m_y = high.y;
    m_width = std::fabs(high.x - low.x);
    m_height = std::fabs(high.y - low.y);
    m_id = id;
}

void PTWebView::ShowWebView(const char* address) {
    if (m_id == -1 && m_x == 0.0f && m_y == 0.0f && m_width == 0.0f && m_height == 0.0f) return;
    const std::string url = address ? address : "";
    if (!cUrlLink::CheckAddress(url, cUrlLink::eSchemes::Web, "PTWebView")) return;
    m_url = url;
    // The casts cut off fractions: 100.8 is sent as 100.
    JShowWebView(m_id, static_cast<int>(m_x), static_cast<int>(m_y), static_cast<int>(m_width),
                 static_cast<int>(m_height), m_url.c_str());
}

void PTWebView::UpdateURL(const char* address) {
    const std::string url = address ? address : "";
    if (!cUrlLink::CheckAddress(url, cUrlLink::eSchemes::Web, "PTWebView")) return;
    m_url = url;
    JUpdateWebView(m_id, m_url.c_str());
}

void PTWebView::removeWebView() {
    if (m_id < 0) return;
    JCloseWebView(m_id);
    keyboardOff();
}

void PTWebView::setVisible(bool visible) {
    gfx::Layer::setVisible(visible);
    if (!visible) removeWebView();
    else if (!m_url.empty()) ShowWebView(m_url.c_str());  // nothing was shown yet: nothing to show again
}

void PTWebView::keyboardWillShow(gfx::IMEKeyboardNotificationInfo&) { keyboardOff(); }
