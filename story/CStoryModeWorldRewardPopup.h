// @file The story world reward popup (so far the members the global state calls).
#pragma once

#include "host/engine/Node.h"

/// The story world reward popup: child tag 446 of the popup layer. Made by `create` (autoreleased), owned by the node it is added to.
///
/// Points of attention:
/// - Only the members the global state calls exist yet; the node shows nothing of its own.
/// - Main thread only.
class CStoryModeWorldRewardPopup : public gfx::Node {
public:
    /// A new node (autoreleased); null when it cannot be made.
    static CStoryModeWorldRewardPopup* create();
    // Not wired yet: will play the reward effect of a world reward; records the call for now.
    void DirectGetEffectForGoodsStoryModeWorldReward();
    // Not wired yet: will go on after the world reward effect; records the call for now.
    void DirectGetProcStoryModeWorldRewardPopup(gfx::Node* sender);

protected:
    CStoryModeWorldRewardPopup() = default;
};
