// @file Tests of the scene layer base: children addressed by z-order and tag, and by tag bits.
#include "ui/cUiLayer.h"

#include <gtest/gtest.h>

#include "host/HostEngineFixture.h"
#include "host/engine/Node.h"
#include "ui/create_func.h"

namespace {

// Adds plain nodes to a bare scene layer and finds or removes them by their tags. The first test
// combines a z-order and a tag into one value used for both, and the second matches tags by shared
// bits.
class TaggedLayer : public cUiLayer {};

class cUiLayerTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        layer = create_func<TaggedLayer>::create();
        ASSERT_TRUE(layer);
    }
    // The layer is never added to a scene, so this reference is what keeps it alive between SetUp
    // and the test.
    gfx::RefPtr<TaggedLayer> layer;
};

}  // namespace

TEST_F(cUiLayerTest, AZOrderAndATagCombineIntoTheChildsZOrderAndTag) {
    gfx::Node* node = gfx::Node::create();
    layer->addChildWithZorderTag(node, 0x100, 3);
    EXPECT_EQ(node->getLocalZOrder(), 0x103);
    EXPECT_EQ(node->getTag(), 0x103);
    EXPECT_EQ(layer->getChildWithZorderTag(0x100, 3), node);
    EXPECT_EQ(layer->getChildWithZorderTag(0x100, 1), nullptr);

    layer->addChildWithZorderTag(gfx::Node::create(), 0x100, 3);  // a second one with the same value
    layer->addChild(gfx::Node::create(), 0, 0x101);
    // Two children carry 0x103 and one carries 0x101. Both of the first kind must go, which leaves
    // one child.
    layer->removeChildWithZorderTag(0x100, 3);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    layer->removeChildWithTag(0x101);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(cUiLayerTest, BitLookupsSkipNegativeTagsAndRemoveEveryMatch) {
    gfx::Node* untagged = gfx::Node::create();  // tag -1 shares every bit
    gfx::Node* four = gfx::Node::create();
    gfx::Node* six = gfx::Node::create();
    gfx::Node* one = gfx::Node::create();
    layer->addChild(untagged, 0);
    layer->addChild(four, 0, 4);
    layer->addChild(six, 0, 6);
    layer->addChild(one, 0, 1);
    EXPECT_EQ(layer->getChildByFrontBitTag(2), six);
    // One shared bit is enough: 4 & 6 is 4, so the child tagged 4 matches although it lacks bit 2.
    EXPECT_EQ(layer->getChildByFrontBitTag(6), four);  // the first in child order
    // Tag -1 has bit 8 set too, so null here shows that negative tags are passed over.
    EXPECT_EQ(layer->getChildByFrontBitTag(8), nullptr);
    // Both 4 and 6 contain bit 4 and are removed; the untagged child and tag 1 remain in their
    // order.
    layer->removeChildByFrontBitTag(4);
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    EXPECT_EQ(layer->getChildren()[0], untagged);
    EXPECT_EQ(layer->getChildren()[1], one);
}
