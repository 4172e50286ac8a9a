// @file The tutorial overlay (so far the direct-reward steps the global state calls).
#pragma once

#include "host/engine/Node.h"

/// The tutorial overlay of the game scene: a node the game scene adds over everything during the in-game
/// tutorial (z-order 0x4000000, tag 0).
///
/// Points of attention:
/// - Only the factory and the members the global state calls exist yet.
/// - Main thread only.
class cScriptLayer : public gfx::Node {
public:
    // Not wired yet: will build the overlay that draws the tutorial's dialogues and marks; an empty node for now.
    static cScriptLayer* node();
    // Not wired yet: will play the reward effect of a tutorial direct reward on the game scene's overlay;
    // records the call for now.
    static void DirectGetEffectForGoodsTutorialReward();
    // Not wired yet: will go on with the tutorial after the reward effect; records the call for now.
    static void DirectGetProcTutorialReward(gfx::Node* sender);

protected:
    cScriptLayer() = default;
};
