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
/// - Every popup added here closes the web view of the web-view popup (a native view would
///   cover the new popup).
/// - A refresh of the scene reaches the popups through this layer's `refreshAll`.
class cUiPopupLayer : public CCQ7Layer, public cUiInterface {
public:
    /// A new empty layer of the logical window size, autoreleased; null when init fails.
    static cUiPopupLayer* create();

    /// The three-argument form with the node's own z-order and tag.
    void addChild(gfx::Node* node) override;
    /// The three-argument form with the node's own tag.
    void addChild(gfx::Node* node, int zOrder) override;
    /// Adds the node, 10 higher while the chest reveal popup is shown; then the web-view popup
    /// (tag 32) destroys its UI, and the node is moved left by the parent's x so that it stays
    /// put when the scene layer is shifted.
    void addChild(gfx::Node* node, int zOrder, int tag) override;
    using CCQ7Layer::addChild;

    /// Child tag of the web-view popup.
    static constexpr int kWebViewPopupTag = 32;
    /// What the z-order of a popup added while the chest reveal popup is shown is raised by.
    static constexpr int kChestZOrderRaise = 10;

    /// Removes every child at once, with clean-up (no close animations).
    void closeAllpopup();

protected:
    cUiPopupLayer() = default;
};
