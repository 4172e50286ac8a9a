// @file The currency shop popup (so far its opening at a tab).
#pragma once

/// The currency shop popup.
class cCurrencyShopPopup {
public:
    cCurrencyShopPopup() = delete;
    // Not wired yet: will open the currency shop popup on the current scene at the tab; records the call for now.
    static void showWithState(int tab);
};
