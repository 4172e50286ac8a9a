// @file The withdrawal notice popup (so far only the class the web view popup's close finds by tag 91).
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The withdrawal notice popup, tag 91 in the current scene's popup layer.
///
/// Points of attention:
/// - Main thread only.
// Not wired yet: the popup's content (the withdrawal notice with its web page) comes with its Part; until
// then `node()` makes an empty popup that `cWebViewPopup::CloseWebViewPopup` can find and destroy.
class WithdrawalPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 91;
    static WithdrawalPopup* node();

protected:
    WithdrawalPopup() = default;
};
