// @file The layer base of every scene.
#include "ui/cUiLayer.h"

// Adds, finds and removes children by a combined z-order and tag value or by single tag bits, on
// top of the framework layer's own child handling.
void cUiLayer::addChild(gfx::Node* child, int localZOrder) { CCQ7Layer::addChild(child, localZOrder); }

void cUiLayer::addChild(gfx::Node* child, int localZOrder, int tag) { CCQ7Layer::addChild(child, localZOrder, tag); }

// With z 256 and tag 5 both values become 261. Bits that overlap merge, so z 3 with tag 1 gives 3,
// the same as z 3 with tag 2.
void cUiLayer::addChildWithZorderTag(gfx::Node* child, int z, int tag) { addChild(child, z | tag, z | tag); }

gfx::Node* cUiLayer::getChildWithZorderTag(int z, int tag) const { return getChildByTag(z | tag); }

void cUiLayer::removeChildWithZorderTag(int z, int tag) { removeChildWithTag(z | tag); }

void cUiLayer::removeChildWithTag(int tag) {
    while (gfx::Node* child = getChildByTag(tag)) removeChild(child, true);
}

gfx::Node* cUiLayer::getChildByFrontBitTag(int bits) const {
    for (gfx::Node* child : getChildren()) {
        // Tag 6 matches bits 4 but not bits 1, as 6 & 1 is 0.
        if (child->getTag() >= 0 && (child->getTag() & bits) != 0) return child;
    }
    return nullptr;
}

void cUiLayer::removeChildByFrontBitTag(int bits) {
    while (gfx::Node* child = getChildByFrontBitTag(bits)) removeChild(child, true);
}
