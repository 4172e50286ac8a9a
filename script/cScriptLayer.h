// @file The tutorial overlay (so far the direct-reward steps the global state calls).
#pragma once

namespace gfx {
class Node;
}

/// The tutorial overlay of the game scene.
///
/// Points of attention:
/// - Only the members the global state calls exist yet, as calls on the overlay of the game scene.
/// - Main thread only.
class cScriptLayer {
public:
    cScriptLayer() = delete;
    // Not wired yet: will play the reward effect of a tutorial direct reward on the game scene's overlay;
    // records the call for now.
    static void DirectGetEffectForGoodsTutorialReward();
    // Not wired yet: will go on with the tutorial after the reward effect; records the call for now.
    static void DirectGetProcTutorialReward(gfx::Node* sender);
};
