// @file The first-buy pack popup (so far its opening).
#pragma once

/// The first-buy pack popup.
class cFirstBuyPackPopup {
public:
    cFirstBuyPackPopup() = delete;
    // Not wired yet: will open the first-buy pack popup; records the call for now.
    static void show(bool flag);
};
