// @file The renderer library's native web view.
#include "host/render/Q7WebView.h"

#include <atomic>

namespace {

std::atomic<bool> g_fail{false};

}  // namespace

Q7WebView::~Q7WebView() { DestroyWebView(); }

void Q7WebView::SetFailForTest(bool fail) { g_fail = fail; }

bool Q7WebView::CreateWebView(const char* url, const Frame&) {
    // Counted before the failure switch is read, so a refused creation still shows in the count
    // while page and open flag stay as they were.
    ++m_creates;
    if (g_fail) return false;
    m_open = true;
    setPageURL(url);
    return true;
}

bool Q7WebView::SetWebViewFrame(const Frame&) {
    if (!m_open) return false;
    ++m_frames;
    return !g_fail;
}

void Q7WebView::LoadWebViewURL(const char* url) {
    if (!m_open) return;
    ++m_loads;
    setPageURL(url);
}

void Q7WebView::DestroyWebView() {
    // This test makes a second close, or the destructor after a close, count nothing.
    if (!m_open) return;
    m_open = false;
    ++m_destroys;
}
