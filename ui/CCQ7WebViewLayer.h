// @file The web view layer of "<webview>" controls: a native web page kept over the layer's rectangle on screen.
#pragma once

#include <cstdint>
#include <string>

#include "host/engine/IMEDispatcher.h"
#include "host/engine/Types.h"
#include "host/render/Q7WebView.h"
#include "ui/CCQ7Layer.h"

/// A layer whose rectangle shows a native web view: every visit places the view over the layer's
/// bounding box on screen (creating it when needed, moving it when the rectangle changed), hiding
/// the layer closes it, and the engine's own keyboard never opens over it.
///
/// Made by `node()` / `createWebViewLayer` (autoreleased); owned by its parent. The native view
/// lives from the first visible visit to hiding or destruction.
///
/// Points of attention:
/// - Without a parent the rectangle cannot be placed: nothing is created or moved.
/// - An unchanged rectangle sends nothing to the platform.
/// - Main thread only.
class CCQ7WebViewLayer : public CCQ7Layer, public gfx::IMEDelegate, public Q7WebView {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7WebViewLayer() = default;
    static CCQ7WebViewLayer* node();
    static CCQ7WebViewLayer* create() { return node(); }
    /// Content size = rect size, position = rect origin, the page `url` (as `updateURL` takes it).
    static CCQ7WebViewLayer* createWebViewLayer(const char* url, const gfx::Rect& rect);
    ~CCQ7WebViewLayer() override;

    bool initWebViewLayer(const char* url, const gfx::Rect& rect);
    /// Stores the page and loads it in an open view. Only a web address ("http://", "https://") or none (null or
    /// "": an empty page) is taken; anything else is logged and changes nothing.
    void updateURL(const char* url);
    const std::string& getUrl() const { return m_url; }

    /// Hiding also closes the native view.
    void setVisible(bool visible) override;
    /// The same as `setVisible`.
    void setIsVisible(bool visible) { setVisible(visible); }
    /// Switches the engine's IME keyboard off.
    void keyboardWillShow(gfx::IMEKeyboardNotificationInfo& info) override;

    /// The layer's visit, then the native view follows the rectangle.
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override;
    using gfx::Node::visit;
    /// The bounding box through the parent to world and UI coordinates; false without a parent.
    bool _calcRect(gfx::Rect* rect) const;
    /// Creates or moves the native view; true when the platform has the rectangle.
    bool updateWebViewLayout();
    void destroyWebView() { DestroyWebView(); }

};
