// @file The purchase-withdrawal notice view (so far an empty node).
#pragma once

#include <new>

#include "host/engine/Node.h"

/// The purchase-withdrawal notice view that JSON-described offers add to themselves (tag 341). Made by `node`
/// (autoreleased), owned by the node it is added to.
///
/// Points of attention:
/// - Main thread only.
class cPurchaseGuideView : public gfx::Node {
public:
    // Not wired yet: will build the notice view (its texts and the button that opens the withdrawal terms);
    // an empty node for now.
    GFX_CREATE_FUNC(cPurchaseGuideView)
    static cPurchaseGuideView* node() { return create(); }

protected:
    cPurchaseGuideView() = default;
};
