// @file The web view layer of the UI framework (so far only the factory UI layers call for "<webview>" tracks).
#pragma once

#include <string>

#include "host/engine/Types.h"
#include "ui/CCQ7Layer.h"

/// A layer that shows a web page in a platform web view over its rectangle. Only the factory
/// exists yet.
///
/// Points of attention:
/// - Main thread only.
class CCQ7WebViewLayer : public CCQ7Layer {
public:
    // Not wired yet: will open a platform web view of `url` over `rect`; for now an empty layer of the
    // rectangle's size placed at its origin that keeps the address.
    static CCQ7WebViewLayer* createWebViewLayer(const char* url, const gfx::Rect& rect);

    const std::string& getUrl() const { return m_url; }

protected:
    CCQ7WebViewLayer() = default;

    std::string m_url;  ///< page address
};
