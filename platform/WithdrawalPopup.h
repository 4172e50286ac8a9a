// @file The withdrawal (cancellation) notice with its two documents.
#pragma once

#include "ui/CCQ7PopupEx.h"

class PTWebView;

/// Scene "CommonPopup0" of "spr/Withdrawal.q7spr", tag 91 in the current scene's popup layer. For "ko" a plain
/// text; for other languages a web view over "<layer>body" with two tabs: document 1 (URL kind 5) and
/// document 2 (URL kind 6).
///
/// Points of attention:
/// - A tab reloads only when it switches documents; without a web view the tabs do nothing.
/// - The web view leaves its parent when the popup closes.
/// - Main thread only.
class WithdrawalPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 91;

    /// A popup for the language, not added anywhere; null when it cannot be made.
    static WithdrawalPopup* node(const char* language);
    /// The popup for the current language on the current scene's popup layer; null without one.
    static WithdrawalPopup* show();

    /// Builds the popup for the language.
    bool initWithdrawal(const char* language);

    int getDocument() const { return m_document; }
    PTWebView* getWebView() const { return m_webView; }

    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void onClosePopup() override;

protected:
    WithdrawalPopup() = default;
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    void showDocument(int document);

private:
    int m_document = 1;              ///< document shown: 1 first, 2 second
    PTWebView* m_webView = nullptr;  ///< the web view (child of "<layer>body"), none in the text form
};
