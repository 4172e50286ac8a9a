// @file The level-up contents layer (so far the members the global state calls).
#pragma once

#include "host/engine/Node.h"

/// The level-up contents layer of the result scene (child tag 501 of the scene or of its result view). Made by `create` (autoreleased), owned by the node it is added to.
///
/// Points of attention:
/// - Only the members the global state calls exist yet; the node shows nothing of its own.
/// - Main thread only.
class cLevelupContentsOpen : public gfx::Node {
public:
    /// A new node (autoreleased); null when it cannot be made.
    static cLevelupContentsOpen* create();
    // Not wired yet: will show the contents opened at the level on the parent (z-order, tag); records
    // "cLevelupContentsOpen::show(level,z,tag)" and adds nothing (a shown node would wait for its close) for now.
    static void show(int level, gfx::Node* parent, int zOrder, int tag);
    // Not wired yet: will play the reward effect of a level-up direct reward; records the call for now.
    void DirectGetEffectForGoodsLevelUp();
    // Not wired yet: will go on with the level-up ceremony after the reward effect; records the call for now.
    void DirectGetProcLevelUp(gfx::Node* sender, bool flag);

protected:
    cLevelupContentsOpen() = default;
};
