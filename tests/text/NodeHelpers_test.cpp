// @file Tests of the rectangle helpers and the visibility and touch walkers over the node tree.
#include <gtest/gtest.h>

#include "host/engine/EngineTestHooks.h"
#include "host/engine/Layer.h"
#include "host/engine/Node.h"
#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Menu.h"

namespace {

class NodeHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override { gfx::test::resetEngine(); }
};

TEST_F(NodeHelpersTest, RectangleAndPointArithmetic) {
    XRECT r;
    r.left = 10;
    r.top = 50;
    r.right = 30;
    r.bottom = 20;
    EXPECT_EQ(gfx::Rect(10, 20, 20, 30), ccq7ConvertRECTtoCCRect(r));
    EXPECT_EQ(gfx::Rect(-5, -8, 15, 10), ccq7ConvertRECTtoCCRect(-5, 2, 10, -8));

    struct AnchorRow {
        const char* what;
        gfx::Rect rect;
        gfx::Vec2 anchor;
        gfx::Vec2 expected;
    };
    const AnchorRow anchors[] = {
        {"centre at the origin", gfx::Rect(0, 0, 100, 50), gfx::Vec2(0.5f, 0.5f), gfx::Vec2(0.5f, 0.5f)},
        {"centre of a moved rectangle", gfx::Rect(100, 50, 200, 100), gfx::Vec2(0.5f, 0.5f), gfx::Vec2(1.0f, 1.0f)},
        {"corner of a moved rectangle", gfx::Rect(100, 50, 200, 100), gfx::Vec2(0, 0), gfx::Vec2(0.5f, 0.5f)},
        {"zero width", gfx::Rect(10, 10, 0, 100), gfx::Vec2(0.5f, 0.5f), gfx::Vec2(0.0f, 0.6f)},
    };
    for (const AnchorRow& row : anchors) {
        EXPECT_EQ(row.expected, ccq7AnchorPointOfRectByAnchor(row.rect, row.anchor)) << row.what;
    }
    EXPECT_EQ(gfx::Vec2(1.0f, 1.0f), ccq7AnchorPointOfRectCenter(gfx::Rect(100, 50, 200, 100)));
    EXPECT_EQ(gfx::Vec2(0.25f, 0.0f), ccq7AnchorPointOfRectByPosition(gfx::Rect(0, 0, 40, 0), 10, 7));
    EXPECT_EQ(gfx::Vec2(200, 100), ccq7CenterOfRect(gfx::Rect(100, 50, 200, 100)));
    EXPECT_EQ(gfx::Rect(-10, 0, 60, 40), ccq7UnionRect(gfx::Rect(0, 0, 50, 10), gfx::Rect(-10, 5, 20, 35)));
    EXPECT_EQ(gfx::Rect(1, 2, 9, 18), ccq7RectWithTwoPoint(gfx::Vec2(10, 2), gfx::Vec2(1, 20)));
    EXPECT_EQ(gfx::Vec2(4, -1), ccq7SumPoint(gfx::Vec2(1, 2), gfx::Vec2(3, -3)));
}

TEST_F(NodeHelpersTest, VisibleOnlyWhenEveryAncestorIsVisible) {
    gfx::Node* root = gfx::Node::create();
    gfx::Node* middle = gfx::Node::create();
    gfx::Node* leaf = gfx::Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    EXPECT_TRUE(ccq7GetIsVisibleFromAncestor(leaf));
    root->setVisible(false);
    EXPECT_FALSE(ccq7GetIsVisibleFromAncestor(leaf));
    EXPECT_TRUE(ccq7GetIsVisibleFromAncestor(gfx::Node::create()));
    EXPECT_FALSE(ccq7GetIsVisibleFromAncestor(nullptr));
}

TEST_F(NodeHelpersTest, RecursiveTouchSwitchesReachEveryLayerAndMenuOfTheSubtree) {
    gfx::Node* root = gfx::Node::create();
    gfx::Layer* layer = gfx::Layer::create();
    gfx::Node* plain = gfx::Node::create();
    gfx::Layer* deep = gfx::Layer::create();
    CCQ7Menu* menu = CCQ7Menu::create();
    root->addChild(layer);
    root->addChild(plain);
    plain->addChild(deep);
    deep->addChild(menu);
    ccq7RecursiveSetIsTouchEnabled(root, true);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(deep->isTouchEnabled());
    ccq7RecursiveSetIsTouchEnabled(root, false);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(menu->isTouchEnabled()) << "a menu is a layer too";

    ccq7RecursiveSetCCQ7MenuTouchIgnore(root, true);
    EXPECT_TRUE(menu->getTouchIgnore());
    ccq7RecursiveSetCCQ7MenuTouchIgnore(root, false);
    EXPECT_FALSE(menu->getTouchIgnore());
    ccq7RecursiveSetIsTouchEnabled(nullptr, true);
    ccq7RecursiveSetCCQ7MenuTouchIgnore(nullptr, true);
}

TEST(NodeHelpers, SettersWalkTheSubtreeAndMultiplyWhenAsked) {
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

    ccq7RecursiveSetColor(child, gfx::Color3B(128, 255, 0), true, true);
    EXPECT_EQ(root->getColor(), gfx::Color3B::WHITE);
    EXPECT_EQ(child->getColor(), gfx::Color3B(128, 255, 0));
    EXPECT_EQ(grandchild->getColor(), gfx::Color3B(50, 50, 0));
    ccq7RecursiveSetColor(root.get(), gfx::Color3B(1, 2, 3), false, false);
    EXPECT_EQ(grandchild->getColor(), gfx::Color3B(1, 2, 3));

    ccq7RecursiveSetOpacity(nullptr, 0, false, false);
    ccq7RecursiveSetColor(nullptr, gfx::Color3B(), true, true);
}

}  // namespace
