// @file The advanced clan search popup (so far its opening).
#pragma once

#include "host/engine/Node.h"

/// The popup that searches clans by ranking, member count, join type and join grade: popup-layer child 643.
// Not wired yet: will be the advanced search (ranking step, member count, join type and grade, the joinable
// filter, save and close); an empty node for now.
class cClanAdvancedSearchPopup : public gfx::Node {
public:
    GFX_CREATE_FUNC(cClanAdvancedSearchPopup)
};
