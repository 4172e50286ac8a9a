// @file Tests of the punched node: loading, sizing its sprite, the strips around the hole and following a node.
#include "support/TempPath.h"
#include "ui/CCQ7PunchedNode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/HostEngineFixture.h"
#include "host/engine/Director.h"
#include "host/render/Q7Sprite.h"
#include "support/Q7SprWriter.h"
#include "ui/CCQ7Sprite.h"

namespace {

using Strip = CCQ7PunchedNode::Strip;

// Writes a small sprite file with two scenes before each test and deletes it afterwards. The tests
// then load it through the node's factories, set a size and a hole, step a frame and read the
// strips, or the sprite's static draw log, to see what was covered.
class CCQ7PunchedNodeTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        file_ = testsupport::TempPath("CCQ7PunchedNode_test.q7spr");
        q7spr::Q7SprWriter w;
        w.sheet(32, 32);
        // The first scene written is number 0, which `nodeWithScene` relies on below. Its bound of
        // 320 x 480 is the size all stretch factors are measured against.
        auto& box = w.scene("black_box", 1000);
        box.cell(0, 0, 320, 480, -1, 0);
        box.bound(0, {0, 0}, {320, 480});
        // Height 0 is on purpose: it would lead to a division by zero when the sprite is stretched
        // to the node.
        auto& flat = w.scene("flat", 1000);
        flat.cell(0, 0, 10, 0, -1, 0);
        flat.bound(0, {0, 0}, {10, 0});
        // A fatal failure in `SetUp` keeps the test body from running, so no test works with a
        // file that was not written.
        ASSERT_TRUE(w.write(file_));
        // The log is static and still holds the draws of earlier tests.
        Q7Sprite::ClearDrawLogForTest();
    }
    void TearDown() override {
        // The base class tears down first, so the file still exists while it does so.
        HostEngineFixture::TearDown();
        std::remove(file_.c_str());
    }
    // A punched node of the "black_box" scene, screen-sized, in a running scene.
    CCQ7PunchedNode* screenNode() {
        // The frame size is set before `screen()` is read further down, as the logical screen
        // follows from it.
        gfx::test::setFrameSize(1280.0f, 720.0f);
        gfx::Scene* scene = runScene();
        CCQ7PunchedNode* node = CCQ7PunchedNode::nodeWithSceneName(file_.c_str(), "black_box");
        // The ASSERT macros only work in functions that return void, so the failure is recorded
        // here and null is returned. Callers assert on the result before using it.
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        node->setContentSize(screen());
        scene->addChild(node);
        return node;
    }
    // The logical size need not equal the 1280 x 720 frame, so tests take their widths and heights
    // from here instead of writing numbers.
    static gfx::Size screen() { return gfx::Director::getInstance()->getLogicalScreenRect().size; }

    std::string file_;  ///< two scenes: "black_box" 320 x 480 and a flat one
};

// All factories answer null instead of a node without a sprite, for a null path as well as for a
// missing file.
TEST_F(CCQ7PunchedNodeTest, FactoriesAnswerNullWhenTheSpriteCannotBeMade) {
    const std::string missing = testsupport::TempPath("missing.q7spr");
    EXPECT_EQ(CCQ7PunchedNode::nodeWithFile(nullptr), nullptr);
    EXPECT_EQ(CCQ7PunchedNode::nodeWithFile(missing.c_str()), nullptr);
    EXPECT_EQ(CCQ7PunchedNode::nodeWithSheet(missing.c_str(), 0), nullptr);
    EXPECT_EQ(CCQ7PunchedNode::nodeWithScene(missing.c_str(), 0), nullptr);
    EXPECT_EQ(CCQ7PunchedNode::nodeWithSceneName(missing.c_str(), "black_box"), nullptr);

    CCQ7PunchedNode* node = CCQ7PunchedNode::nodeWithScene(file_.c_str(), 0);
    ASSERT_NE(node, nullptr);
    CCQ7Sprite* sprite = node->getSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), node);
    // The sprite is a child but stays hidden: the node draws it itself, once for each strip. If it
    // were visible it would also be drawn as a normal child, over the hole.
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->aniGetDrawingType(), CCQ7Sprite::kDrawingTypeScene);
    EXPECT_FALSE(sprite->aniIsPlaying());
    // A second init is refused and must not leave another child behind, which the count of 1
    // confirms.
    EXPECT_FALSE(node->initWithFile(file_.c_str()));  // one sprite only
    EXPECT_EQ(node->getChildrenCount(), 1u);
}

TEST_F(CCQ7PunchedNodeTest, ContentSizeStretchesTheSpriteOverTheNode) {
    CCQ7PunchedNode* node = CCQ7PunchedNode::nodeWithSceneName(file_.c_str(), "black_box");
    ASSERT_NE(node, nullptr);
    node->setContentSize(gfx::Size(640.0f, 960.0f));
    CCQ7Sprite* sprite = node->getSprite();
    // 640 / 320 and 960 / 480 both give 2, and the sprite sits at the middle of the node, 320,
    // 480.
    EXPECT_FLOAT_EQ(sprite->getNativeScale().x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->getNativeScale().y, 2.0f);
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 320.0f);
    EXPECT_FLOAT_EQ(sprite->getPosition().y, 480.0f);
    // Sizing again measures from scale 1, not from the last stretch.
    node->setContentSize(gfx::Size(160.0f, 240.0f));
    // 160 / 320 = 0.5. Measured from the stretched width of 640 it would be 0.25, and each resize
    // would add to the error.
    EXPECT_FLOAT_EQ(sprite->getNativeScale().x, 0.5f);

    // A zero height counts as 1.
    CCQ7PunchedNode* flat = CCQ7PunchedNode::nodeWithSceneName(file_.c_str(), "flat");
    ASSERT_NE(flat, nullptr);
    flat->setContentSize(gfx::Size(100.0f, 50.0f));
    // 100 / 10 = 10 across, and 50 / 1 = 50 up with the zero height taken as 1.
    EXPECT_FLOAT_EQ(flat->getSprite()->getNativeScale().x, 10.0f);
    EXPECT_FLOAT_EQ(flat->getSprite()->getNativeScale().y, 50.0f);
}

TEST_F(CCQ7PunchedNodeTest, StripsCoverEverythingButTheHole) {
    gfx::test::setFrameSize(1280.0f, 720.0f);
    const gfx::Size s = screen();
    // The hole in the middle reaches x = 400 and y = 300. The screen has to be larger than that,
    // or the strips to its right and above it would be empty and the row would expect the wrong
    // thing.
    ASSERT_GT(s.width, 400.0f);
    ASSERT_GT(s.height, 300.0f);
    struct Row {
        const char* name;
        gfx::Rect hole;
        bool below, above, left, right;
    };
    // A strip with no width or height is not queued. The hole at the origin leaves nothing below
    // or to the left, so only above and right remain; a hole as large as the screen leaves none.
    const Row rows[] = {
        {"whole screen", gfx::Rect(0, 0, s.width, s.height), false, false, false, false},
        {"at the origin", gfx::Rect(0, 0, 100, 100), false, true, false, true},
        {"in the middle", gfx::Rect(100, 200, 300, 100), true, true, true, true},
        {"top right corner", gfx::Rect(s.width - 50, s.height - 50, 50, 50), true, false, true, false},
    };
    for (const Row& row : rows) {
        // Each row builds a new scene and node, so nothing from the row before is drawn and
        // counted in the log.
        gfx::test::resetEngine();
        CCQ7PunchedNode* node = screenNode();
        ASSERT_NE(node, nullptr);
        node->setPunchedRect(row.hole);
        // Cleared right before the step, so the log holds the draws of this one frame.
        Q7Sprite::ClearDrawLogForTest();
        gfx::test::stepFrame(0.1f);
        // The order has to match the values of `Strip`, because the loop casts its index to that
        // type.
        const bool expected[] = {row.below, row.above, row.left, row.right};
        int strips = 0;
        for (int i = 0; i < CCQ7PunchedNode::kStripCount; ++i) {
            EXPECT_EQ(node->isStripQueued(static_cast<Strip>(i)), expected[i]) << row.name << " strip " << i;
            strips += expected[i] ? 1 : 0;
        }
        // The hidden sprite is drawn once per strip, each time inside one clip quad.
        const std::vector<Q7DrawRecord> draws = Q7Sprite::GetDrawLogForTest();
        EXPECT_EQ(static_cast<int>(draws.size()), strips) << row.name;
        // Depth 1 means one clip at a time: a strip's clip must be closed before the next opens,
        // or the second would be cut by the first.
        for (const Q7DrawRecord& draw : draws) EXPECT_EQ(draw.clipperDepth, 1) << row.name;
    }
}

// Below and above take the full width, while left and right only fill the height of the hole, 200
// to 300. The strips therefore meet without overlapping; with a translucent sprite an overlap
// would show as a darker patch.
TEST_F(CCQ7PunchedNodeTest, StripQuadsRunFromTheNodeEdgesToTheHole) {
    CCQ7PunchedNode* node = screenNode();
    ASSERT_NE(node, nullptr);
    node->setPunchedRect(gfx::Rect(100, 200, 300, 100));
    gfx::test::stepFrame(0.1f);
    const float W = node->getContentSize().width;
    const float H = node->getContentSize().height;
    struct Row {
        Strip strip;
        float corners[8];  // lower-left, lower-right, upper-left, upper-right
    };
    const Row rows[] = {
        {CCQ7PunchedNode::kStripBelow, {0, 0, W, 0, 0, 200, W, 200}},
        {CCQ7PunchedNode::kStripAbove, {0, 300, W, 300, 0, H, W, H}},
        {CCQ7PunchedNode::kStripLeft, {0, 200, 100, 200, 0, 300, 100, 300}},
        {CCQ7PunchedNode::kStripRight, {400, 200, W, 200, 400, 300, W, 300}},
    };
    for (const Row& row : rows) {
        const q7::Vec2* quad = node->getStripQuad(row.strip);
        for (int c = 0; c < 4; ++c) {
            // The table holds x and y in turn, so corner 2, the upper left, is read from entries 4
            // and 5.
            EXPECT_FLOAT_EQ(quad[c].x, row.corners[2 * c]) << "strip " << row.strip << " corner " << c;
            EXPECT_FLOAT_EQ(quad[c].y, row.corners[2 * c + 1]) << "strip " << row.strip << " corner " << c;
        }
    }
}

TEST_F(CCQ7PunchedNodeTest, HoleFollowsItsNodeUntilARectangleReplacesIt) {
    CCQ7PunchedNode* node = screenNode();
    ASSERT_NE(node, nullptr);
    gfx::Node* panel = gfx::Node::create();
    panel->setPosition(50.0f, 60.0f);
    // The panel is a sibling of the punched node, and the button sits inside the panel, so the
    // hole has to be converted between the two spaces.
    node->getParent()->addChild(panel);
    gfx::Node* button = gfx::Node::create();
    button->setContentSize(gfx::Size(80.0f, 40.0f));
    button->setPosition(100.0f, 100.0f);
    button->setOpacity(128);
    button->setColor(gfx::Color3B(1, 2, 3));
    panel->addChild(button);

    node->setPunchedRectWithNode(button);
    gfx::test::stepFrame(0.1f);
    // 50 + 100 = 150 and 60 + 100 = 160: the panel's offset is part of the hole's place.
    EXPECT_FLOAT_EQ(node->getPunchedRect().origin.x, 150.0f);
    EXPECT_FLOAT_EQ(node->getPunchedRect().origin.y, 160.0f);
    EXPECT_FLOAT_EQ(node->getPunchedRect().size.width, 80.0f);
    EXPECT_FLOAT_EQ(node->getPunchedRect().size.height, 40.0f);
    // Opacity and colour are copied from the followed node too, so fading the button fades the
    // cover with it.
    EXPECT_EQ(node->getSprite()->getOpacity(), 128);
    EXPECT_EQ(node->getSprite()->getColor(), gfx::Color3B(1, 2, 3));

    button->setPosition(200.0f, 100.0f);  // followed every frame
    gfx::test::stepFrame(0.1f);
    EXPECT_FLOAT_EQ(node->getPunchedRect().origin.x, 250.0f);

    // A fixed rectangle ends the following. If the node were kept, the next frame would overwrite
    // the rectangle with the button's place, 350 instead of 10.
    node->setPunchedRect(gfx::Rect(10, 10, 20, 20));
    EXPECT_EQ(node->getPunchedRectNode(), nullptr);
    button->setPosition(300.0f, 100.0f);
    gfx::test::stepFrame(0.1f);
    EXPECT_FLOAT_EQ(node->getPunchedRect().origin.x, 10.0f);
}

}  // namespace
