// @file Tests of the recursive colour and opacity setters.
#include "text/ccq7NodeUtil.h"

#include <gtest/gtest.h>

#include "host/engine/Node.h"

namespace {

// Runs the recursive setters over a chain of root, child and grandchild and reads back the result
// at each level. The third argument chooses between multiplying into a node's old value and
// replacing it.
TEST(ccq7NodeUtil, SettersWalkTheSubtreeAndMultiplyWhenAsked) {
    gfx::RefPtr<gfx::Node> root(gfx::Node::create());
    gfx::Node* child = gfx::Node::create();
    gfx::Node* grandchild = gfx::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(200);
    grandchild->setColor(gfx::Color3B(100, 50, 255));

    ccq7RecursiveSetOpacity(root.get(), 128, true, false);
    EXPECT_EQ(root->getOpacity(), 128);
    EXPECT_EQ(child->getOpacity(), 100);  // 200 x 128 / 255, truncated
    EXPECT_EQ(grandchild->getOpacity(), 128);
    ccq7RecursiveSetOpacity(root.get(), 7, false, true);
    EXPECT_EQ(grandchild->getOpacity(), 7);

    // The walk starts at the node passed in, so the root above it stays white. The grandchild's
    // red becomes 100 x 128 / 255 = 50, truncated.
    ccq7RecursiveSetColor(child, gfx::Color3B(128, 255, 0), true, true);
    EXPECT_EQ(root->getColor(), gfx::Color3B::WHITE);
    EXPECT_EQ(child->getColor(), gfx::Color3B(128, 255, 0));
    EXPECT_EQ(grandchild->getColor(), gfx::Color3B(50, 50, 0));
    ccq7RecursiveSetColor(root.get(), gfx::Color3B(1, 2, 3), false, false);
    EXPECT_EQ(grandchild->getColor(), gfx::Color3B(1, 2, 3));

    // A null root must be tolerated, whatever the flags.
    ccq7RecursiveSetOpacity(nullptr, 0, false, false);
    ccq7RecursiveSetColor(nullptr, gfx::Color3B(), true, true);
}

}  // namespace
