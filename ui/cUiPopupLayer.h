// @file The popup layer of a scene, under which the scene's popups and message boxes hang.
#pragma once

#include "ui/CCQ7Layer.h"
#include "ui/cUiInterface.h"

/// A plain framework layer with the refresh interface; every scene owns two of them
/// (the popup layer and the system popup layer) as children of its scene layer.
///
/// Made by `create()` (autoreleased); the scene layer holds it as a child.
///
/// Points of attention:
/// - A refresh of the scene reaches the popups through this layer's `refreshAll`.
class cUiPopupLayer : public CCQ7Layer, public cUiInterface {
public:
    /// A new empty layer of the logical window size, autoreleased; null when init fails.
    static cUiPopupLayer* create();

    // Not wired yet: the three addChild forms will apply the popup layer's rules for added popups;
    // until then children are added as on any layer.
    using CCQ7Layer::addChild;

    /// Removes every child at once, with clean-up (no close animations).
    void closeAllpopup();

protected:
    cUiPopupLayer() = default;
};
