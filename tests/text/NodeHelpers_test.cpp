// @file Tests of the rectangle helpers and the visibility and touch walkers over the node tree.
#include <gtest/gtest.h>

#include "host/engine/EngineTestHooks.h"
#include "host/engine/Layer.h"
#include "host/engine/Node.h"
#include "host/render/Q7XSprAni.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Menu.h"

namespace {

// Covers rectangle arithmetic, recursive walks over a node tree, script markers in text, and
// helpers that attach timed actions or capture nodes. Trees are built by hand, a helper is called
// on some node, and the flags of its descendants are read back. Fixture tests reset the engine on
// both sides, so no scene or setting leaks between them. Timed helpers show their effect only when
// frames are stepped on a running scene, which the second fixture, NodeActionsTest, sets up.
class NodeHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override { gfx::test::resetEngine(); }
};

TEST_F(NodeHelpersTest, RectangleAndPointArithmetic) {
    // Here top is above bottom, with y growing upwards: the origin is (left, bottom) = (10, 20),
    // the width 30 - 10 = 20 and the height 50 - 20 = 30.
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
    // The result is a position measured from (0, 0) in units of the rectangle's size, so the
    // offset counts too: x = (100 + 0.5 x 200) / 200 = 1. A zero width gives 0 instead of a
    // division, while y is still worked out as (10 + 50) / 100 = 0.6.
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
    // x spans -10 to 50 and y 0 to 40, which makes the size 60 by 40.
    EXPECT_EQ(gfx::Rect(-10, 0, 60, 40), ccq7UnionRect(gfx::Rect(0, 0, 50, 10), gfx::Rect(-10, 5, 20, 35)));
    // The points may be opposite corners in either order: the smaller x and y become the origin
    // (1, 2), the differences the size (9, 18).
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
    // Only the root's flag changes. The leaf's own flag stays true, so the answer has to come from
    // walking up the parents.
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
    // The second layer hangs under a node that is no layer itself, so a walk that stopped at plain
    // nodes would miss it and the menu below.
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
    // The reference keeps the root, and through it the children, alive for the test; this test
    // does not use the fixture.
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
    // Each node multiplies its own old value: 255 x 128 / 255 = 128. The parent's new 100 is not
    // carried down.
    EXPECT_EQ(grandchild->getOpacity(), 128);
    ccq7RecursiveSetOpacity(root.get(), 7, false, true);
    EXPECT_EQ(grandchild->getOpacity(), 7);

    ccq7RecursiveSetColor(child, gfx::Color3B(128, 255, 0), true, true);
    // The walk starts at the child and goes only downwards, so the root keeps its white.
    EXPECT_EQ(root->getColor(), gfx::Color3B::WHITE);
    EXPECT_EQ(child->getColor(), gfx::Color3B(128, 255, 0));
    // Per channel, truncated: 100 x 128 / 255 = 50, 50 x 255 / 255 = 50, 255 x 0 / 255 = 0.
    EXPECT_EQ(grandchild->getColor(), gfx::Color3B(50, 50, 0));
    ccq7RecursiveSetColor(root.get(), gfx::Color3B(1, 2, 3), false, false);
    EXPECT_EQ(grandchild->getColor(), gfx::Color3B(1, 2, 3));

    ccq7RecursiveSetOpacity(nullptr, 0, false, false);
    ccq7RecursiveSetColor(nullptr, gfx::Color3B(), true, true);
}

}  // namespace

// --- the rest of the toolbox ---

#include "host/engine/ActionInstants.h"
#include "host/engine/Director.h"
#include "host/engine/RenderTexture.h"
#include "host/engine/Scene.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/Q7String.h"
#include "support/ScopedTempDir.h"

#include <fstream>
#include <string>

namespace {

/// A running scene for the action helpers.
class NodeActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::test::setFrameSize(1280, 720);
        gfx::test::setDisplayInputs(gfx::Size(1280, 720), 4, 2.0f);
        // The sizes are set before the scene exists; the screen capture test below expects exactly
        // 1280 by 720.
        scene = gfx::Scene::create();
        // Without a running scene, stepping frames would not advance the actions of its nodes.
        gfx::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { gfx::test::resetEngine(); }
    // Returns a node owned by its parent, or by the scene when no parent is given; callers must
    // not release it.
    gfx::Node* add(gfx::Node* parent = nullptr) {
        gfx::Node* node = gfx::Node::create();
        (parent ? parent : scene)->addChild(node);
        return node;
    }
    gfx::Scene* scene = nullptr;
};

}  // namespace

TEST(NodeHelpers, ScriptMarkersAreReadAndRemoved) {
    struct Row {
        const char* text;
        int type;
        const char* rest;
    };
    // A marker is found anywhere and needs no delimiter after it, so ";alinky" leaves "y". Every
    // copy of the matched marker goes, as the doubled ";wlink" shows, but other markers stay in
    // the text.
    const Row sizes[] = {
        {"abc;slink;alink", 2, "abc;alink"},  // ";slink" first, and only it goes
        {"x;wlink;wlink", 1, "x"},
        {";alinky", 3, "y"},
        {"plain", 0, "plain"},
    };
    for (const Row& row : sizes) {
        // The helper edits its argument, so each row works on a fresh copy.
        Q7String text = row.text;
        EXPECT_EQ(convertScriptAutoSizeType(text), row.type) << row.text;
        EXPECT_EQ(std::string(text), row.rest) << row.text;
    }
    // In ";vbottom;vtop" the later marker wins: the fixed order of the checks decides, not the
    // position in the text.
    const Row aligns[] = {{"a;vtop", 4, "a"}, {";vbottom;vtop", 4, ";vbottom"}, {";vcenterz", 5, "z"}, {"q", 0, "q"}};
    for (const Row& row : aligns) {
        Q7String text = row.text;
        EXPECT_EQ(convertScriptVertAlignment(text), row.type) << row.text;
        EXPECT_EQ(std::string(text), row.rest) << row.text;
    }
}

TEST(NodeHelpers, IncludeSizeByAutoSizeType) {
    struct Row {
        int type;
        gfx::Size box;
        gfx::Size text;
        bool fits;
    };
    // Type 1 looks at the width only, so a text 90 high fits a box 40 high; type 2 looks at the
    // height only, and an equal height of 40 still fits. Type 3 refuses a text that is too wide.
    // Types 0 and 9 set no limit.
    const Row rows[] = {
        {3, {100, 40}, {120, 30}, false}, {3, {100, 40}, {90, 30}, true}, {1, {100, 40}, {120, 10}, false},
        {1, {100, 40}, {90, 90}, true},   {2, {100, 40}, {10, 50}, false}, {2, {100, 40}, {500, 40}, true},
        {0, {1, 1}, {500, 500}, true},    {9, {1, 1}, {500, 500}, true},
    };
    for (const Row& row : rows) EXPECT_EQ(IsIncludeSize(row.type, row.box, row.text), row.fits) << row.type;
}

TEST_F(NodeActionsTest, CountsSwallowingAndImageNumberWalks) {
    gfx::Node* root = add();
    gfx::Node* a = add(root);
    gfx::Node* hidden = add(root);
    hidden->setVisible(false);
    add(hidden);  // visible itself under a hidden parent: counted
    int count = 0;
    ccq7RecursiveGetChildrenCount(root, &count);
    // The two are a and the node under the hidden one; neither the root passed in nor the hidden
    // node counts.
    EXPECT_EQ(count, 2);
    (void)a;

    gfx::Layer* layer = gfx::Layer::create();
    CCQ7Menu* menu = CCQ7Menu::node();
    layer->addChild(menu);
    root->addChild(layer);
    ccq7RecursiveSwallowsTouches(root, false);
    // A menu records the choice as a type, 2 for letting touches through and 1 for swallowing
    // them, while a plain layer just carries the flag.
    EXPECT_EQ(menu->getTouchSwallowType(), 2);
    EXPECT_FALSE(layer->isSwallowsTouches());
    ccq7RecursiveSwallowsTouches(root, true);
    EXPECT_EQ(menu->getTouchSwallowType(), 1);
    EXPECT_TRUE(menu->isSwallowsTouches());
}

TEST_F(NodeActionsTest, VisibilityAndRemovalSequences) {
    gfx::Node* shown = add();
    gfx::Node* hiddenLater = add();
    gfx::Node* removed = add();
    AddActionDelayAndVisibleTrue(shown, 0.5f);
    AddActionDelayAndVisibleFalse(hiddenLater, 0.5f);
    AddActionEndDestoryByDelay(removed, 0.5f);
    // The first helper hides its node at once and shows it after the delay; the second leaves its
    // node alone until then.
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(hiddenLater->isVisible());
    gfx::test::stepFrame(0.4f);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(removed->getParent(), scene);
    // 0.4 + 0.1 reaches the delay of 0.5, so all three sequences finish in this frame.
    gfx::test::stepFrame(0.1f);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hiddenLater->isVisible());
    // Counting the children avoids touching the removed node, which may already be destroyed.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    AddActionDelayAndVisibleTrue(nullptr, 1.0f);
}

TEST_F(NodeActionsTest, CapturesDrawTheNodeIntoANewTexture) {
    gfx::Node* node = add();
    node->setContentSize(gfx::Size(64, 32));
    // A width of 0 stands for the node's own width, 64; the height of 16 is taken as given.
    gfx::RenderTexture* capture = ccq7CreateCaptureImage(node, 1, 2, 0, 16);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->getPixelsWide(), 64);
    EXPECT_EQ(capture->getPixelsHigh(), 16);
    // The capture must have closed its drawing pass, otherwise later drawing would still go into
    // the texture.
    EXPECT_FALSE(capture->isBegun());
    EXPECT_TRUE(capture->getSprite()->isAntiAliased());
    EXPECT_EQ(ccq7CreateCaptureImage(nullptr, 0, 0, 10, 10), nullptr);
    EXPECT_EQ(ccq7CreateCaptureImage(gfx::Node::create(), 0, 0, 0, 0), nullptr);  // no size
    gfx::RenderTexture* screen = ccq7CreateCaptureImageFromScreen(node);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getPixelsWide(), 1280);
    EXPECT_EQ(screen->getPosition(), gfx::Vec2(640, 360));
}

TEST_F(NodeActionsTest, ATickerRunsALongTextThroughAFixedWindow) {
    testsupport::ScopedTempDir folder("ticker");
    const std::string path = folder.file("tovi.ttf");
    std::ofstream(path) << "font";
    CCQ7Layer* layer = CCQ7Layer::create();
    layer->setContentSize(gfx::Size(100, 30));
    scene->addChild(layer);
    EXPECT_EQ(CreateClippingFont(layer, nullptr), nullptr);

    CCQ7Font* narrow = CCQ7Font::fontWithFile(path.c_str(), 32, 0);
    narrow->setText("ab");
    CCQ7ClippingLayer* still = CreateClippingFont(layer, narrow);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getParent(), layer);
    EXPECT_EQ(still->getClippingRect(), gfx::Rect(0, 0, 100, 30));
    // At 16 units a character "ab" is 32 wide and fits the window of 100, so nothing needs to
    // move.
    EXPECT_EQ(still->getNumberOfRunningActions(), 0u);

    CCQ7Font* wide = CCQ7Font::fontWithFile(path.c_str(), 32, 0);
    wide->setText("abcdefghij");  // 160 wide
    CCQ7ClippingLayer* ticker = CreateClippingFont(layer, wide);
    // The text starts just beyond the window's right edge, at x = 100.
    EXPECT_EQ(ticker->getPosition(), gfx::Vec2(100, 1));
    // A full pass covers 260 units in 3.9 s. 30 frames of 0.065 s make 1.95 s, so the text has
    // moved 130 units.
    gfx::test::stepFrames(30, 0.065f);  // half of (100 + 160) x 1.5 / 100 s
    EXPECT_NEAR(ticker->getPositionX(), 100 - 130, 0.1);
    EXPECT_EQ(ticker->getClippingRect(), gfx::Rect(0, 0, 100, 30));  // the window stays
    // Now 61 frames, 3.965 s, have passed: 0.065 s into the second pass, about 4 units left of
    // 100.
    gfx::test::stepFrames(31, 0.065f);
    EXPECT_GT(ticker->getPositionX(), 90);  // the next pass started over from the right
}
