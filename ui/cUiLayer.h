// @file The layer base of every scene: the framework layer with the refresh interface and children addressed by z-order and tag bits.
#pragma once

#include "ui/CCQ7Layer.h"
#include "ui/cUiInterface.h"

/// `CCQ7Layer` followed by `cUiInterface`; constructed only as the base of `cSceneBase`.
///
/// Scenes address some children by a z-order and a tag combined by bitwise OR (the child gets
/// that value as both its z-order and its tag), or by tag bits.
///
/// Points of attention:
/// - Not made on its own: there is no factory; the scene classes' `node()` builds the whole layer.
/// - The removals remove every matching child, one after another, until none is left.
/// - The bit lookups skip children with a negative tag (the engine's default -1 shares every bit).
class cUiLayer : public CCQ7Layer, public cUiInterface {
public:
    ~cUiLayer() override = default;

    /// The engine node's.
    void addChild(gfx::Node* child, int localZOrder) override;
    void addChild(gfx::Node* child, int localZOrder, int tag) override;
    using CCQ7Layer::addChild;

    /// Adds the node with z-order and tag z | tag.
    void addChildWithZorderTag(gfx::Node* child, int z, int tag);
    /// The child with tag z | tag, or null.
    gfx::Node* getChildWithZorderTag(int z, int tag) const;
    /// Removes (with clean-up) every child with tag z | tag.
    void removeChildWithZorderTag(int z, int tag);
    /// Removes (with clean-up) every child with that tag.
    void removeChildWithTag(int tag);
    /// The first child, in child order, whose tag is not negative and shares a bit with `bits`.
    gfx::Node* getChildByFrontBitTag(int bits) const;
    /// Removes (with clean-up) every such child.
    void removeChildByFrontBitTag(int bits);

protected:
    cUiLayer() = default;
};
