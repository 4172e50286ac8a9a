// @file Tests of the node members of the utility class and of the UI-layer shortcuts: angles, copies, flips, shortcuts, masks, dividers.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "host/engine/ActionIntervals.h"
#include "host/engine/EngineTestHooks.h"
#include "text/NodeHelpers.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PunchedNode.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/UILayerFixture.h"
#include "ui/cLayout.h"

namespace {

/// A file with a button "<btn>ok", a panel "<scene>panel", a text "<text>title", a tab pair of
/// texts, a "<scene>hole" at (300, 200), a "black_box" scene, divider scenes "line0"/"line1"
/// (4 x 20) and a "<bound>" script track.
class cUtilNodeTest : public UILayerFixture {
protected:
    // The default font is installed before the layer is loaded, since the scene contains three
    // text tracks. The layer then joins the scene, so the tests can step frames on it.
    void SetUp() override {
        UILayerFixture::SetUp();
        ASSERT_TRUE(installDefaultFont("cutilnode"));
        // Tracks refer to scenes by the number in which they were added. The helper's two scenes
        // take 0 and 1, so "holeScene" must come next to be 2; a scene added before it would shift
        // the "<scene>hole" track to the wrong picture.
        Q7SprWriter w = buttonAndPanelWriter();  // scenes 0 okScene, 1 bgScene
        auto& hole = w.scene("holeScene", 100);  // 2
        hole.cell(0, 0, 40, 40, -1, 0);
        // The bound reaches 20 to each side of the origin, so the hole's position is also its
        // centre.
        hole.bound(0, {-20, -20}, {20, 20});
        w.scene("black_box", 100).cell(0, 0, 64, 64, -1, 0);
        // The names differ only in the last digit because the divider function is given the prefix
        // "line" and picks 0 or 1 itself.
        for (const char* name : {"line0", "line1"}) {
            auto& line = w.scene(name, 100);
            line.cell(0, 0, 4, 20, -1, 0);
            line.bound(0, {0, 0}, {4, 20});
        }
        auto& main = w.multiScene("main", 1000);
        addSceneTrack(main, "<btn>ok", 0, 150, 100);
        addSceneTrack(main, "<scene>panel", 1, 400, 300);
        addSceneTrack(main, "<scene>hole", 2, 300, 200);
        for (const char* name : {"<text>title", "<text>on", "<text>off"}) {
            auto& t = main.track(name, 4);
            t.hasText = true;
            t.text.rect[0] = 10;
            t.text.rect[1] = 60;
            t.text.rect[2] = 110;
            t.text.rect[3] = 20;
            t.text2 = "x";
        }
        // The numbers are left, top, right and bottom with y pointing up. The bound is therefore
        // 45 - 5 = 40 wide and 50 - 10 = 40 high from (5, 10), the rectangle the geometry test
        // expects.
        main.track("<bound>", 4).setScript("", 5, 50, 45, 10);
        ASSERT_TRUE(writeSpr("cUtilNode.q7spr", w));
        layer = CCQ7UILayer::simpleUI(file.c_str(), "main");
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
    }
    CCQ7UILayer* layer = nullptr;
};

}  // namespace

// The two functions turn in opposite senses. getAngle gives -90 for a point straight up, so
// clockwise is positive, while getRotate takes (1, 0) by 90 to (0, 1), which is counter-clockwise.
// A point straight to the left must give +180, not -180.
TEST(cUtilNode, AnglesIndexesAndRotation) {
    struct Row {
        gfx::Vec2 b;
        float degrees;
    };
    const Row rows[] = {{{10, 0}, 0}, {{0, 10}, -90}, {{-10, 0}, 180}, {{0, -10}, 90}};
    for (const Row& row : rows) EXPECT_NEAR(cUtil::getAngle(gfx::Vec2(0, 0), row.b), row.degrees, 1e-4);
    EXPECT_TRUE(cUtil::isPossibleIndex(3, 0));
    EXPECT_TRUE(cUtil::isPossibleIndex(3, 2));
    EXPECT_FALSE(cUtil::isPossibleIndex(3, 3));
    EXPECT_FALSE(cUtil::isPossibleIndex(3, -1));
    const gfx::Vec2 turned = cUtil::getRotate(gfx::Vec2(1, 0), 90);
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, 1, 1e-5);
}

// The action passed in is never run itself. Each call runs a copy, so one action can serve several
// times, and the copy has to carry the tag 7 for the replacing call to find it.
TEST_F(cUtilNodeTest, CopiesKeepTheTagAndCanReplaceARunningOne) {
    gfx::Node* node = gfx::Node::create();
    scene->addChild(node);
    gfx::MoveBy* move = gfx::MoveBy::create(1.0f, gfx::Vec2(10, 0));
    move->setTag(7);
    EXPECT_TRUE(cUtil::runCopyAction(move, node, false));
    EXPECT_TRUE(cUtil::runCopyAction(move, node, false));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_NE(node->getActionByTag(7), move);
    // Two copies are running; one is stopped and a new one started, which leaves 2. Without the
    // stop there would be 3, and stopping both would leave 1.
    EXPECT_TRUE(cUtil::runCopyAction(move, node, true));  // one tagged 7 stops first
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_FALSE(cUtil::runCopyAction(nullptr, node, true));
    EXPECT_FALSE(cUtil::runCopyAction(move, nullptr, true));
}

// With a time of 0.5 each turn takes 0.25 s. The checks come after 0.5, 1.0 and 1.5 s; the one at
// 1.0 falls right at the end of the front's turn, hence the tolerance on a scale of 0.
TEST_F(cUtilNodeTest, FlipsTurnTheFrontAwayAndTheBackIn) {
    gfx::Node* front = gfx::Node::create();
    gfx::Node* back = gfx::Node::create();
    scene->addChild(front);
    scene->addChild(back);
    // The back starts flat in y, the same axis on which the front is flattened, so that it can
    // open once the front has gone.
    back->setScale(1.0f, 0.0f);
    EXPECT_NE(cUtil::makeFlipAction(front, back, 1, 0.5f, false), nullptr);
    gfx::test::stepFrames(50, 0.01f);  // in by 0.25, then waiting 0.5
    EXPECT_FLOAT_EQ(front->getScaleY(), 1.0f);
    gfx::test::stepFrames(50, 0.01f);  // flattened from 0.75 to 1.0
    EXPECT_NEAR(front->getScaleY(), 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(front->getScaleX(), 1.0f);
    gfx::test::stepFrames(50, 0.01f);  // the back opened from 1.0 to 1.25 and waits until 1.75
    EXPECT_NEAR(back->getScaleY(), 1.0f, 1e-5);
    // Missing nodes do not stop the action from being made.
    EXPECT_NE(cUtil::makeFlipAction(nullptr, nullptr, 0, 0.1f, true), nullptr);
}

// The nested nodes give numbers that can be followed by hand: leaf (5, 5) times the scale 2 of
// `inner` plus (10, 10) is (20, 20), and the outer (100, 0) makes it (120, 20). Giving `inner` as
// the limit still applies its own transform but leaves out `outer`.
TEST_F(cUtilNodeTest, GeometryHelpers) {
    gfx::Node* outer = gfx::Node::create();
    gfx::Node* inner = gfx::Node::create();
    gfx::Node* leaf = gfx::Node::create();
    outer->setPosition(100, 0);
    inner->setPosition(10, 10);
    inner->setScale(2.0f);
    leaf->setPosition(5, 5);
    scene->addChild(outer);
    outer->addChild(inner);
    inner->addChild(leaf, 0, 3);
    EXPECT_EQ(cUtil::ConvertToWorldSpace(nullptr, leaf), gfx::Vec2(120, 20));
    EXPECT_EQ(cUtil::ConvertToWorldSpace(inner, leaf), gfx::Vec2(20, 20));  // stops after `inner`
    std::vector<gfx::Node*> tagged;
    inner->addChild(gfx::Node::create(), 0, 4);
    // The returned 2 is not the number of matches, as only `leaf` has tag 3. It equals the number
    // of children of `inner`; the matches are found in the vector.
    EXPECT_EQ(cUtil::getAllChildWithTag(inner, 3, tagged), 2);
    EXPECT_EQ(tagged, std::vector<gfx::Node*>{leaf});
    leaf->setContentSize(gfx::Size(20, 10));
    EXPECT_EQ(cUtil::getNodeCenterPosition(leaf), gfx::Vec2(10, 5));
    // Half the content size is (10, 5). Added to the leaf's position that is (15, 10), doubled
    // (30, 20), moved by `inner` (40, 30) and by `outer` (140, 30).
    EXPECT_EQ(cUtil::getNodeCenterWorldPosition(leaf), gfx::Vec2(140, 30));
    EXPECT_EQ(cUtil::getNodeCenterPosition(nullptr), gfx::Vec2(0, 0));
    CCQ7Layer* box = CCQ7Layer::create();
    box->setContentSize(gfx::Size(80, 40));
    cUtil::setNodePositionToLayerCenter(leaf, box);
    EXPECT_EQ(leaf->getPosition(), gfx::Vec2(40, 20));

    CCQ7Sprite* main = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "main");
    EXPECT_EQ(cUtil::getBoundRectWithSprite(main), gfx::Rect(5, 10, 40, 40));
    EXPECT_EQ(cUtil::getBoundRectWithSprite(nullptr), gfx::Rect());
}

// The shortcuts look a control up by name and must put up with a missing layer or control.
// GetEasyVisible answers false for a missing one, the same as for a hidden one.
TEST_F(cUtilNodeTest, ShortcutsOnNamedControls) {
    SetEasyVisible(layer, "<scene>panel", false);
    EXPECT_FALSE(GetEasyVisible(layer, "<scene>panel"));
    EXPECT_FALSE(GetEasyVisible(layer, "<scene>missing"));
    EXPECT_FALSE(GetEasyVisible(nullptr, "<scene>panel"));
    SetEasyBtnEnabled(layer, "<btn>ok", false);
    CCQ7MenuItemSprite* button = layer->getControlAsCCQ7MenuItemSprite("<btn>ok");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    SetEasyBtnUserDataEX(layer, "<btn>ok", -5);
    EXPECT_EQ(button->getUserValue(), -5);
    SetEasyScale(layer, "<scene>panel", 0.5f);
    EXPECT_FLOAT_EQ(layer->getControl("<scene>panel")->getScale(), 0.5f);
    SetEasyPlaySceneLoop(layer, "<scene>panel", true, true);
    CCQ7Sprite* panel = layer->getControlAsCCQ7Sprite("<scene>panel");
    EXPECT_TRUE(panel->aniGetPlayLoop());
    EXPECT_TRUE(panel->aniIsPlaying());
    // The third argument decides whether the scene plays. With false the sprite stops, even though
    // the last argument is unchanged.
    SetEasyPlaySceneLoop(layer, "<scene>panel", false, true);
    EXPECT_FALSE(panel->aniIsPlaying());
    SetEasyFontText(layer, "<text>title", "hello", false);
    EXPECT_EQ(std::string(layer->getControlAsCCQ7Font("<text>title")->getText()), "hello");
    gfx::Node* child = gfx::Node::create();
    SetEasyAddChild(layer, "<text>title", child);
    EXPECT_EQ(child->getParent(), layer->getControlAsCCQ7Font("<text>title"));

    // Switching a tab on disables its button, so the chosen tab cannot be pressed again, and swaps
    // the two texts. Switching it off enables the button and swaps them back.
    cUtil::setTabButtonOnOff(layer, "<btn>ok", "<text>on", "<text>off", true);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(layer->getControl("<text>on")->isVisible());
    EXPECT_FALSE(layer->getControl("<text>off")->isVisible());
    cUtil::setTabButtonOnOff(layer, "<btn>ok", "<text>on", "<text>off", false);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(layer->getControl("<text>on")->isVisible());
}

// The limit applies to the number of steps and is inclusive: kMostGaugeSteps still gets its
// dividers, one more gets none. The second count is the largest int, where adding 1 would
// overflow.
TEST_F(cUtilNodeTest, AGaugeOfMoreStepsThanAnyGaugeHasGetsNoDividers) {
    CCQ7Layer* gauge = CCQ7Layer::create();
    gauge->setContentSize(gfx::Size(100, 40));
    for (int count : {cUtil::kMostGaugeSteps + 1, 2147483647}) {
        cUtil::MakeLineByRatio(gauge, file.c_str(), "line", 3, count, 1.0f, 2.0f);
        EXPECT_EQ(gauge->getChildrenCount(), 0u) << count;
    }
    cUtil::MakeLineByRatio(gauge, file.c_str(), "line", cUtil::kMostGaugeSteps, cUtil::kMostGaugeSteps, 0.0f, 0.0f);
    EXPECT_EQ(gauge->getChildrenCount(), static_cast<std::size_t>(cUtil::kMostGaugeSteps - 1)) << "the largest gauge";
}

// Five steps on a width of 100 are 20 apart, so four dividers stand between them at x = 19, 39, 59
// and 79, each shifted by -1, and at y = 22. With 3 steps filled, dividers 1 and 2 take "line1";
// the third, at the end of the filled part, already takes "line0".
TEST_F(cUtilNodeTest, DividersSplitTheGaugeIntoFilledAndEmptyParts) {
    CCQ7Layer* gauge = CCQ7Layer::create();
    gauge->setContentSize(gfx::Size(100, 40));
    cUtil::MakeLineByRatio(gauge, file.c_str(), "line", 3, 5, 1.0f, 2.0f);
    ASSERT_EQ(gauge->getChildrenCount(), 4u);
    const char* expected[] = {"line1", "line1", "line0", "line0"};
    for (std::size_t i = 0; i < 4; ++i) {
        CCQ7Sprite* line = dynamic_cast<CCQ7Sprite*>(gauge->getChildren()[i]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getSceneName(line->aniGetDrawingNo()), expected[i]) << i;
        EXPECT_FLOAT_EQ(line->getScaleY(), 2.0f);
        EXPECT_EQ(line->getPosition(), gfx::Vec2(20.0f * static_cast<float>(i + 1) - 1, 22)) << i;
    }
}

// The position is an output here: it starts at zero and comes back as (300, 200), where the file
// places the hole. The hole starts at scale 2.1 and the layer fully transparent, and both reach
// their end within the 0.4 s given.
TEST_F(cUtilNodeTest, MaskLayersPunchAHoleThatShrinksToTheSpot) {
    gfx::Vec2 position;
    CCQ7UILayer* mask = cUtil::CreateMaskLayer(file.c_str(), "main", position, gfx::Vec2(1, 1), 0.4f, 0, true);
    ASSERT_NE(mask, nullptr);
    scene->addChild(mask);
    EXPECT_EQ(position, gfx::Vec2(300, 200));
    CCQ7Sprite* hole = mask->getControlAsCCQ7Sprite("<scene>hole");
    EXPECT_FLOAT_EQ(hole->getScale(), 2.1f);
    CCQ7PunchedNode* punched = nullptr;
    for (gfx::Node* child : mask->getChildren()) {
        if (auto* p = dynamic_cast<CCQ7PunchedNode*>(child)) punched = p;
    }
    ASSERT_NE(punched, nullptr);
    EXPECT_EQ(punched->getLocalZOrder(), -1);
    EXPECT_EQ(mask->getUINode()->getOpacity(), 0);
    // That is 0.6 s, past the end of the 0.4 s shrink. The hole is back at scale 1, so the punched
    // rectangle must have followed it down to the hole's plain content width.
    gfx::test::stepFrames(60, 0.01f);
    EXPECT_NEAR(hole->getScale(), 1.0f, 1e-4);
    EXPECT_GT(mask->getUINode()->getOpacity(), 200);
    const gfx::Rect spot = punched->getPunchedRect();
    EXPECT_NEAR(spot.size.width, hole->getContentSize().width, 1e-3);

    gfx::Vec2 unused;
    EXPECT_EQ(cUtil::CreateMaskLayer(file.c_str(), "nothing", unused, gfx::Vec2(1, 1), 0.0f, 0, true), nullptr);
}

TEST_F(cUtilNodeTest, AMaskLayerOfAnAnchorNumberOutsideTheEnumeratorsIsPlacedUnanchored) {
    // A 4:3 window: the top anchor lifts by the 240 extra rows, none leaves the position. Numbers from the mask
    // table beyond the enumerators (past 7 or negative) are not even values of the anchor's type.
    cLayout::setDesignSize(1280, 720);
    // The design size is static and would reach into later tests. The destructor puts it back on
    // each way out, a failed ASSERT included.
    struct DesignReset {
        ~DesignReset() { cLayout::setDesignSize(0, 0); }
    } reset;
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 960));
    // Builds a mask, reads the position of its hole and removes the mask again, so the next anchor
    // starts from the same scene. The position is copied before the removal. The point (-1, -1)
    // stands for no mask at all.
    auto holeAt = [&](int anchor) {
        gfx::Vec2 position(100, 100);
        CCQ7UILayer* mask = cUtil::CreateMaskLayer(file.c_str(), "main", position, gfx::Vec2(1, 1), 0.0f, anchor, false);
        if (!mask) return gfx::Vec2(-1, -1);
        scene->addChild(mask);
        const gfx::Vec2 at = mask->getControlAsCCQ7Sprite("<scene>hole")->getPosition();
        mask->removeFromParent();
        return at;
    };
    const gfx::Vec2 none = holeAt(cLayout::eVerticalAnchor_None);
    // The window has 960 rows against 720 in the design, so the top anchor moves the hole up by
    // 240. This also shows that the masks were really made: two failed ones would both give (-1,
    // -1) and not differ.
    EXPECT_EQ(none + gfx::Vec2(0, 240), holeAt(cLayout::eVerticalAnchor_Top));
    for (const int anchor : {5, 8, 1000, -1, INT_MIN, INT_MAX}) EXPECT_EQ(none, holeAt(anchor)) << anchor;
}

// The node's own scale of 2 has to be remembered while it is shrunk to 0.01, since it returns to 2
// and not to 1. It stays hidden for the whole delay: still at 0.19 s, visible at 0.21 s.
TEST_F(cUtilNodeTest, ShowingAnimatesTheNodeBackToItsScale) {
    gfx::Node* node = gfx::Node::create();
    node->setScale(2.0f);
    scene->addChild(node);
    cUtil::Actiontoshow(node, 0.2f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_FLOAT_EQ(node->getScale(), 0.01f);
    gfx::test::stepFrames(19, 0.01f);
    EXPECT_FALSE(node->isVisible());
    gfx::test::stepFrames(2, 0.01f);
    EXPECT_TRUE(node->isVisible());
    gfx::test::stepFrames(40, 0.01f);
    EXPECT_NEAR(node->getScale(), 2.0f, 1e-4);
}

TEST_F(cUtilNodeTest, SpriteSequencesAndMovesOfActionSprites) {
    CCQ7Sprite* delayed = CCQ7Sprite::spriteSceneWithFile(file.c_str(), "holeScene");  // 0.1 s long
    gfx::RefPtr<CCQ7Sprite> keep(delayed);  // read after it removed itself
    scene->addChild(delayed);
    // Hides the sprite at once, shows and plays it after 0.2 s, and removes it when the 0.1 s
    // scene is over. The removal is due at about 0.3 s and the last check comes at 0.33 s.
    AddActionDelayAndPlayAni(delayed, 0.2f);
    EXPECT_FALSE(delayed->isVisible());
    gfx::test::stepFrames(21, 0.01f);
    EXPECT_TRUE(delayed->isVisible());
    EXPECT_TRUE(delayed->aniIsPlaying());
    gfx::test::stepFrames(12, 0.01f);
    EXPECT_EQ(delayed->getParent(), nullptr);  // removed once it played

    CCQ7Sprite* later = CCQ7Sprite::spriteSceneWithFile(file.c_str(), "holeScene");
    scene->addChild(later);
    // Only the hiding happens here. The delay starts when the returned sequence is run, so 0.2 s
    // of waiting beforehand changes nothing and the sprite shows 0.1 s after runAction.
    gfx::FiniteTimeAction* sequence = GetActionDelayAndPlayAni(later, 0.1f);
    ASSERT_NE(sequence, nullptr);
    gfx::RefPtr<gfx::FiniteTimeAction> keepSequence(sequence);  // kept across frames before it runs
    EXPECT_FALSE(later->isVisible());
    gfx::test::stepFrames(20, 0.01f);
    EXPECT_FALSE(later->isVisible());  // returned, not run
    later->runAction(sequence);
    gfx::test::stepFrames(11, 0.01f);
    EXPECT_TRUE(later->isVisible());

    CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteSceneWithFile(file.c_str(), "holeScene");
    gfx::Node* shadow = gfx::Node::create();
    scene->addChild(effect);
    scene->addChild(shadow);
    // From here on a move of the effect has to be run on its linked node too. Both get an action
    // with tag 101 and must arrive at (100, 50) together after 0.5 s.
    effect->setLinkedNode(shadow);
    runActionMoveToOrigin(effect, 0.5f, gfx::Vec2(100, 50));
    EXPECT_NE(effect->getActionByTag(101), nullptr);
    EXPECT_NE(shadow->getActionByTag(101), nullptr);
    EXPECT_EQ(effect->getCheckActionTag(), 101);
    gfx::test::stepFrames(50, 0.01f);
    EXPECT_EQ(effect->getPosition(), gfx::Vec2(100, 50));
    EXPECT_EQ(shadow->getPosition(), gfx::Vec2(100, 50));
    gfx::MoveBy* step = gfx::MoveBy::create(0.1f, gfx::Vec2(0, 10));
    EXPECT_TRUE(runCopyActionWithACT(step, effect, false));
    // The earlier move has finished and gone, so the one action left on the linked node is the
    // copy just started on it.
    EXPECT_EQ(shadow->getNumberOfRunningActions(), 1u);
}
