// @file The clan search popup (so far its opening).
#pragma once

/// The popup that searches clans by name and lists the clans open to join.
class cClanSearchPopup {
public:
    // Not wired yet: will open the clan search popup on the current scene; records the call for now.
    static void show();
};
