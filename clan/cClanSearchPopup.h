// @file The clan search popup (so far its opening and the search result refresh).
#pragma once

#include "host/engine/Node.h"

/// The popup that searches clans by name and lists the clans open to join: popup-layer child 642.
class cClanSearchPopup : public gfx::Node {
public:
    static constexpr int kTag = 642;

    GFX_CREATE_FUNC(cClanSearchPopup)
    // Not wired yet: will open the clan search popup on the current scene; records the call for now.
    static void show();
    // Not wired yet: will list the clans of the last search; records "cClanSearchPopup::SetSearchFamList".
    void SetSearchFamList();
};
