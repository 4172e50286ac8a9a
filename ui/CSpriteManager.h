// @file The sprite manager: call-back targets for action sequences that change a node.
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

namespace gfx {
class Node;
}

/// Singleton (cSingleton<CSpriteManager>, reached through the node helpers'
/// `GetSpriteManager()`) whose methods serve as call-back targets of action sequences
/// (`CallFuncN` with this object and one of the `Doto...` selectors). It has no state.
///
/// The application object deletes it at the end of the process.
///
/// Points of attention:
/// - Every method ignores a null node and a node of the wrong kind.
/// - `DotoRemoveFromParent` cleans the node up (its actions stop): run it as the LAST step
///   of a sequence on that node.
/// - Main thread only.
class CSpriteManager : public gfx::Ref, public cSingleton<CSpriteManager> {
public:
    CSpriteManager();
    ~CSpriteManager() override;

    /// Removes the node from its parent with clean-up.
    void DotoRemoveFromParent(gfx::Node* node);
    void DotoSetVisibleTrue(gfx::Node* node);
    void DotoSetVisibleFalse(gfx::Node* node);
    /// For a CCQ7Sprite_Data<Node*>: shows the node held as its data, when set.
    void DotoSetDataVisibleTrue(gfx::Node* node);
    /// For a CCQ7Sprite: plays / stops its animation.
    void DotoPlayAnimation(gfx::Node* node);
    void DotoStopAnimation(gfx::Node* node);
};
