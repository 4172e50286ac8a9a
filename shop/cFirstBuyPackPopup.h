// @file The first-buy pack popup (so far its opening).
#pragma once

#include "host/engine/Node.h"

/// The first-buy pack popup (tag 41 on the current popup layer, or queued by the purchase guidance).
class cFirstBuyPackPopup : public gfx::Node {
public:
    // Not wired yet: will open the first-buy pack popup; records the call for now.
    static void show(bool flag);
    // Not wired yet: will make the popup of the three packs for the caller to add or queue; an empty node that
    // records "cFirstBuyPackPopup::create(flag)" for now.
    static cFirstBuyPackPopup* create(bool goToStore);

    static constexpr int kTag = 41;

protected:
    cFirstBuyPackPopup() = default;
};
