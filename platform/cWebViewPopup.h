// @file The web view popup: a frame, a title and one web view (server notices, the maintenance page).
#pragma once

#include "ui/CCQ7PopupEx.h"

class PTWebView;

/// The popup of "spr/pop_common.q7spr" scene "webview_frame" showing one web page over "<layer>notice"
/// (web view id 0); tag 32, z-order 0x10000001 in the current scene's popup layer; "<btn>close" closes it.
///
/// Made by `ShowWebViewPopup` (null without a current scene, for an address that is not http or https, or
/// when it cannot be built); owned by the popup layer. Its web view is a child of "<layer>notice" and goes with it.
///
/// Points of attention:
/// - The open animation is cut short: the popup stands at full size at once, its dim layer at 150.
/// - Closing removes the web view (which closes the native view).
/// - Main thread only.
class cWebViewPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 32;
    static constexpr int kZOrder = 0x10000001;

    /// Creates the popup of the address and title (null: none) in the current scene's popup layer.
    static cWebViewPopup* ShowWebViewPopup(const char* address, const char* title);
    /// Destroys the web view popup (tag 32) and the withdrawal popup (tag 91) of the current scene's popup
    /// layer; nothing when neither is open.
    static void CloseWebViewPopup();
    static cWebViewPopup* node();

    /// Builds the frame and the web view; false when the file or "<layer>notice" is missing.
    bool initWebViewPopup(const char* address, const char* title);
    void OnCommand(gfx::Node* sender, void* command);
    /// The web view, null after closing.
    PTWebView* getWebView() const { return m_webView; }

    void onEnter() override;
    void onClosePopup() override;

protected:
    cWebViewPopup() = default;

private:
    /// Stops the open animation at its end and the dim layer at 150.
    void cutOpenAnimation();

    PTWebView* m_webView = nullptr;  ///< child of "<layer>notice"; null after closing
};
