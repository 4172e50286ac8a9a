// @file The request popup shown before a game when the chest slots or the daily games have reached their limit.
#pragma once

#include <functional>

namespace gfx {
class Node;
}

/// The limit request: it explains the limit of its request type and runs the given action when the player
/// continues. Tag 609 on the popup layer.
class cReqFullMagicChest {
public:
    static constexpr int kTag = 609;

    // Not wired yet: will open the request of the type in the layer and run `next` on its continue button;
    // adds a node holding `next` with tag 609 and records "cReqFullMagicChest::show(type)" for now.
    static gfx::Node* show(gfx::Node* layer, int type, std::function<void()> next);
    /// The continue button: closes the request and runs its action once.
    static void continueRequest(gfx::Node* request);
};
