// @file The collection exchange popup (so far its opening).
#pragma once

/// The collection exchange popup.
class cExchangeSystemPopup {
public:
    cExchangeSystemPopup() = delete;
    // Not wired yet: will open the exchange popup on the tab; records the call for now.
    static void showExchangePopup(int tab, int value);
};
