// @file The credits popup (so far its opening).
#pragma once

/// The credits popup.
class cCreditPopup {
public:
    cCreditPopup() = delete;
    // Not wired yet: will open the credits; records the call for now.
    static void ShowCredit();
};
