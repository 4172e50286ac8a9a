// @file The clan creation popup (so far its opening).
#pragma once

/// The popup that creates a clan: popup-layer child 638.
class cClanCreatePopup {
public:
    // Not wired yet: will open the creation popup on the current scene; records "cClanCreatePopup::show" for now.
    static void show();
};
