// @file Tests of the item-list balloon: rows and sizing, the layout of its controls and its place next to a control.
#include "ui/CCQ7ResizableBalloonByItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageBoxFixture.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/selfCloseNodes.h"

namespace {

using msgbox_test::BackKeyCounter;

// SetUp writes the sprite under this name, and make() and row() load it from there, so neither
// works before SetUp has run.
constexpr const char* kFile = "spr/item_balloon.q7spr";

/// "buff": a 120 x 60 balloon whose item layer "<layer>body" is (10, 10) 100 x 40, with a text
/// above it, a layer below it and a layer left of it; "row": a 100 x 20 row with a 10 high body text.
class ItemBalloonTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        Q7SprWriter w;
        w.sheet(32, 16);
        // Both scenes are centred on their origin. The frame is 120 x 60, the same as the
        // balloon's bound, and the tail is 10 x 10.
        w.scene("frame", 500).cell(-60, -30, 60, 30, -1, 0).bound(0, {-60, -30}, {60, 30});
        w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        auto& m = w.multiScene("buff", 1000);
        m.bound(0, {0, 0}, {120, 60});
        m.track("<bound>", 4).setScript("<bound>", 0, 60, 120, 0);
        msgbox_test::balloonFrameTracks(m);
        // Rectangles are given as left, top, right, bottom with y pointing up: 10, 50, 110, 10 is
        // 100 wide and 40 high. The centres of the three controls around it are (60, 56) for the
        // head, (60, 4) for the foot and (4, 30) for the side; the layout test starts from these
        // numbers.
        m.track("<layer>body", 4).setScript("", 10, 50, 110, 10);
        utiltest::TextTrack(m, "<text>head", 10, 60, 110, 52);
        m.track("<layer>foot", 4).setScript("", 10, 8, 110, 0);
        m.track("<layer>side", 4).setScript("", 0, 40, 8, 20);
        auto& row = w.multiScene("row", 1000);
        row.bound(0, {0, 0}, {100, 20});
        row.track("<bound>", 4).setScript("<bound>", 0, 20, 100, 0);
        utiltest::TextTrack(row, "<text>body", 0, 15, 100, 5);
        ASSERT_TRUE(writeSpr(kFile, w));
    }
    // Balloons register themselves in the shared selfCloseNodes, so it is purged here to keep one
    // test's entries out of the next.
    void TearDown() override {
        cSingleton<selfCloseNodes>::purgeSharedClass();
        UtilSceneFixture::TearDown();
    }
    // The first argument is the side of the tail, the second the side of the control on which the
    // balloon is placed. The result has no parent yet: a test either holds a reference to it or
    // lets setPositionByControl put it into the lobby.
    static CCQ7ResizableBalloonByItem* make(int tailSide = eDirection4_Down, int side = eDirection4_Right) {
        return create_func<CCQ7ResizableBalloonByItem>::create(kFile, "buff", DirectionMiddleBottom, tailSide, side);
    }
    static CCQ7UILayerEx* row() { return CCQ7UILayerEx::simpleUI(kFile, "row"); }
};

TEST_F(ItemBalloonTest, RowsGrowTheBalloonAndStackDownInsideTheItemLayer) {
    CCQ7ResizableBalloonByItem* balloon = make();
    ASSERT_NE(nullptr, balloon);
    gfx::RefPtr<CCQ7ResizableBalloonByItem> keep(balloon);
    EXPECT_TRUE(selfCloseNodes::sharedClass()->contains(balloon));
    EXPECT_EQ(DirectionMiddleBottom, balloon->getResizeDirection());
    EXPECT_EQ(eDirection4_Down, balloon->getTailDirection());
    EXPECT_EQ(eDirection4_Right, balloon->getPlacementSide());
    EXPECT_EQ(gfx::Size(800, 720), balloon->getMaxPopupSize()) << "a window width / 1.6, the window height";
    ASSERT_NE(nullptr, balloon->getItemLayer());

    std::vector<CCQ7UILayerEx*> rows;
    std::vector<gfx::Vec2> starts;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(row());
        ASSERT_NE(nullptr, rows.back());
        ASSERT_EQ(gfx::Size(100, 20), rows.back()->getUIRect().size);
        // Read before the insertion, because the expected row positions below are offsets from
        // where each row started.
        starts.push_back(rows.back()->getPosition());
        balloon->insertChild(rows.back(), nullptr);
    }
    // A null row is ignored even when a text comes with it: the count stays at 3 and the height at
    // 3 * 20 = 60.
    balloon->insertChild(nullptr, "ignored");
    EXPECT_EQ(3u, balloon->getRowCount());
    EXPECT_FLOAT_EQ(60.0f, balloon->getItemSize().height);

    balloon->resizeByLayer(5.0f, 150.0f);
    // Top gap 40 - 20; growth (0 - 100, 60 - 40); size (120 - 100 + 150, 60 + 20 + 5 + 20).
    EXPECT_FLOAT_EQ(20.0f, balloon->getTopGap());
    EXPECT_EQ(gfx::Size(170, 105), balloon->getUIRect().size);
    // The resized size is the growth and not the new size: 170 - 120 = 50 and 105 - 60 = 45.
    EXPECT_EQ(gfx::Size(50, 45), balloon->getResizedSize());

    // The first row moves up by the top gap of 20. The later ones move down by the heights of the
    // rows before them, 20 and then 40, without the gap. After the third row the insert offset has
    // reached -60.
    const gfx::Vec2 expected[] = {{0, 20}, {0, -20}, {0, -40}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(balloon->getItemLayer(), rows[i]->getParent()) << i;
        EXPECT_EQ(starts[i] + expected[i], rows[i]->getPosition()) << i;
    }
    EXPECT_EQ(gfx::Vec2(0, -60), balloon->getInsertOffset());

    // Grown towards the bottom: the node goes down by half the height growth, the frame stays centred.
    EXPECT_EQ(gfx::Vec2(0, -22.5f), balloon->getPosition());
    EXPECT_FLOAT_EQ(balloon->getBodyOrigin().x, balloon->getResizeSprite()->getPositionX());
}

TEST_F(ItemBalloonTest, ControlsMoveAgainstTheItemLayerWhichTakesTheWholeGrowth) {
    CCQ7ResizableBalloonByItem* balloon = make();
    ASSERT_NE(nullptr, balloon);
    gfx::RefPtr<CCQ7ResizableBalloonByItem> keep(balloon);
    for (int i = 0; i < 3; ++i) balloon->insertChild(row(), nullptr);
    balloon->resizeByLayer(5.0f, 150.0f);  // growth (50, 45)

    gfx::Node* item = balloon->getItemLayer();
    // The item layer's position is its lower left corner, (10 + 50, 10 + 45), while the controls
    // below are compared by their centres.
    EXPECT_EQ(gfx::Vec2(60, 55), item->getPosition()) << "authored origin plus the whole growth";
    EXPECT_EQ(gfx::Size(150, 85), item->getContentSize());

    // Half of the growth (50, 45) is (25, 22.5). The head and foot shift by 22.5 in y and keep x =
    // 60; the side shifts by 25 in x and keeps y = 30. The width takes the whole 50 in each case:
    // 100 becomes 150 and 8 becomes 58.
    const struct {
        const char* name;
        gfx::Vec2 position;
        gfx::Size size;
    } controls[] = {
        {"<text>head", {60, 56 + 22.5f}, {150, 8}},  // above: up by half the growth, wider
        {"<layer>foot", {60, 4 - 22.5f}, {150, 8}},  // below: down by half the growth, wider
        {"<layer>side", {4 - 25, 30}, {58, 20}},     // left: left by half the growth, wider
    };
    for (const auto& c : controls) {
        gfx::Node* node = balloon->getControl(c.name);
        ASSERT_NE(nullptr, node) << c.name;
        EXPECT_EQ(c.position, node->getPosition()) << c.name;
        // A text is compared by its layout width alone, so the height in its row of the table is
        // not checked.
        if (auto* font = dynamic_cast<CCQ7Font*>(node)) {
            EXPECT_FLOAT_EQ(c.size.width, font->getLayoutSize().width) << c.name;
        } else {
            EXPECT_EQ(c.size, node->getContentSize()) << c.name;
        }
    }

    const gfx::Size layer(200, 70);
    // The argument is the new size of the item layer: it grows by (200 - 100, 70 - 40) = (100,
    // 30). The growth is applied to the authored 120 x 60 and the authored origin (10, 10), so
    // nothing of the earlier (50, 45) remains.
    balloon->resizeByBodyLayerContentSize(layer);
    EXPECT_EQ(gfx::Size(220, 90), balloon->getUIRect().size) << "authored size plus the layer's growth";
    EXPECT_EQ(gfx::Vec2(110, 40), item->getPosition());
}

TEST_F(ItemBalloonTest, ARowTakesItsTextAndTheNextRowClosesUpByTheTextArea) {
    CCQ7ResizableBalloonByItem* balloon = make();
    ASSERT_NE(nullptr, balloon);
    gfx::RefPtr<CCQ7ResizableBalloonByItem> keep(balloon);

    CCQ7UILayerEx* tall = row();
    ASSERT_NE(nullptr, tall);
    balloon->insertChild(tall, "one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
    auto* text = dynamic_cast<CCQ7Font*>(tall->getControl("<text>body"));
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("one two three four five six seven eight nine ten eleven twelve thirteen fourteen",
              std::string(text->getText().c_str()));
    const float tallHeight = tall->getUIRect().size.height;
    ASSERT_GT(tallHeight, 20.0f) << "the row fits its height to the text";
    EXPECT_FLOAT_EQ(tallHeight, balloon->getItemSize().height);

    CCQ7UILayerEx* plain = row();
    ASSERT_NE(nullptr, plain);
    // Both positions are read after the tall row has taken its text and before the resize, which
    // is the step that moves the rows.
    const gfx::Vec2 tallStart = tall->getPosition();
    const gfx::Vec2 plainStart = plain->getPosition();
    balloon->insertChild(plain, nullptr);
    EXPECT_FLOAT_EQ(tallHeight + 20.0f, balloon->getItemSize().height);
    // A layer width of 0 does not shrink the balloon: its width stays at the authored 120.
    balloon->resizeByLayer(0.0f, 0.0f);
    // The gap is the layer's 40 less the height of the first row and does not go below zero; a 20
    // high first row would give 20.
    EXPECT_FLOAT_EQ(0.0f, balloon->getTopGap()) << "the first row is taller than the layer";
    EXPECT_EQ(tallStart, tall->getPosition());
    const float tallY = tall->getUIRect().origin.y;
    // Down by the tall row, up by its excess over the text area's authored 10.
    const float offset = -tallHeight + tallY + (tallHeight - 10.0f);
    EXPECT_EQ(plainStart + gfx::Vec2(0, offset), plain->getPosition());
    // The height grows by what the rows need beyond the layer's 40. A tall row of 60 would give 60
    // + 60 + 20 - 40 = 100.
    EXPECT_EQ(gfx::Size(120, 60 + tallHeight + 20 - 40), balloon->getUIRect().size);
}

// Describes one side as factors of a shared formula, so that a single calculation of the expected
// position serves the four sides.
struct Placement {
    const char* name;
    int side;
    float dx;  ///< x beyond item x + P.x, in units of (popup width + control width) / 2
    bool down;  ///< y takes off the control's height too
    float lift;  ///< y takes off the popup height (0 or 1)
};

TEST_F(ItemBalloonTest, TheBalloonGoesBesideTheControlBySideAndStaysInsideTheWindowHeight) {
    const Placement placements[] = {
        {"left", eDirection4_Left, -1, false, 1},
        {"right", eDirection4_Right, 1, false, 1},
        {"up", eDirection4_Up, 0, false, 0},
        {"down", eDirection4_Down, 0, true, 1},
    };
    for (const Placement& p : placements) {
        CCQ7ResizableBalloonByItem* balloon = make(eDirection4_Down, p.side);
        ASSERT_NE(nullptr, balloon) << p.name;
        for (int i = 0; i < 2; ++i) balloon->insertChild(row(), nullptr);
        // Two rows of 20 fill the 40 high item layer exactly, so the height grows only by the top
        // gap: 60 + 20 = 80.
        balloon->resizeByLayer(0.0f, 0.0f);  // 120 x 80
        CCQ7Layer* control = CCQ7Layer::create();
        control->setContentSize(gfx::Size(40, 20));
        control->setPosition(600, 300);
        lobby()->addChild(control);

        // This and the next values are read before the placement, since setPositionByControl moves
        // the root node from which the lift is measured.
        const float rootY = balloon->getUINode()->getPositionY();
        const float lift = balloon->getBodyOrigin().y - rootY;
        const gfx::Vec2 item = balloon->getItemLayer()->getPosition();
        const gfx::Size popup = balloon->getUIRect().size;
        const gfx::Vec2 tail = balloon->getTailOrigin();
        balloon->setPositionByControl(control, gfx::Vec2(3, 4), nullptr, true);

        // The control's centre is (600 + 20, 300 + 10) = (620, 310), and 3 and 4 are the offset
        // passed in. For the left and right sides the centres end up (120 + 40) / 2 = 80 apart
        // from the middle position, which makes the two boxes touch.
        const float x = item.x + 3 + 620 + p.dx * (popup.width + 40) / 2;
        const float y = item.y + 20 - lift + 4 + 310 - (p.down ? 20 : 0) - p.lift * popup.height;
        EXPECT_EQ(gfx::Vec2(x, y), balloon->getUINode()->getPosition()) << p.name;
        EXPECT_EQ(lobby(), balloon->getParent()) << p.name;
        EXPECT_EQ(cBalloonInterface::kZOrderOnScene, balloon->getLocalZOrder()) << p.name;
        // Here the tail stays at the origin read before the placement, whichever side the balloon
        // goes to.
        EXPECT_EQ(tail, balloon->getControlAsCCNode(cResizableBalloon::kTailName)->getPosition()) << p.name;
        balloon->removeFromParent();
    }
}

TEST_F(ItemBalloonTest, ABalloonTallerThanTheWindowKeepsItsTopAtTheWindowsTopEdge) {
    CCQ7ResizableBalloonByItem* balloon = make(eDirection4_Left, eDirection4_Right);
    ASSERT_NE(nullptr, balloon);
    // 40 rows need 800, which is 760 more than the layer, and the top gap adds 20: 60 + 760 + 20 =
    // 840, more than the window's 720.
    for (int i = 0; i < 40; ++i) balloon->insertChild(row(), nullptr);
    balloon->resizeByLayer(0.0f, 0.0f);
    const gfx::Size popup = balloon->getUIRect().size;
    ASSERT_GT(popup.height, 720.0f);
    // A plain node has no size, so the control adds only its position to the expected y, without
    // any half height.
    gfx::Node* control = gfx::Node::create();
    control->setPosition(600, 100);
    lobby()->addChild(control);
    const float rootY = balloon->getUINode()->getPositionY();
    const gfx::Vec2 tail = balloon->getTailOrigin();
    balloon->setPositionByControl(control, gfx::Vec2(), nullptr, true);

    const float y = balloon->getUINode()->getPositionY();
    EXPECT_FLOAT_EQ(720.0f, y + popup.height - rootY) << "the top at the window's top edge";
    // Both corrections moved the tail origin; a side tail then mirrors it about the side's drop.
    const float moved = y - (balloon->getItemLayer()->getPositionY() - (balloon->getBodyOrigin().y - rootY) + 100 -
                             popup.height);
    // If the corrected tail origin were 300 and rootY 0, a height of 840 would mirror it to 840 -
    // 300 - 0 = 540. The x stays as it was.
    const float tailY = popup.height - (tail.y + moved) - rootY;
    EXPECT_FLOAT_EQ(tailY, balloon->getTailOrigin().y);
    EXPECT_EQ(gfx::Vec2(tail.x, tailY), balloon->getControlAsCCNode(cResizableBalloon::kTailName)->getPosition());
}

TEST_F(ItemBalloonTest, BackAndTouchesCloseItAndLeavingUnregistersIt) {
    BackKeyCounter* below = BackKeyCounter::create();
    below->setKeypadEnabled(true);
    lobby()->addChild(below, -1);
    CCQ7ResizableBalloonByItem* balloon = make();
    ASSERT_NE(nullptr, balloon);
    // Closing takes the balloon out of the lobby, and the test still reads its parent and its
    // registration afterwards, so it must hold its own reference.
    gfx::RefPtr<CCQ7ResizableBalloonByItem> keep(balloon);
    balloon->insertChild(row(), nullptr);
    balloon->resizeByLayer(0, 0);
    gfx::Node* control = gfx::Node::create();
    lobby()->addChild(control);
    balloon->setPositionByControl(control, gfx::Vec2(), nullptr, false);
    step(0.3f);
    gfx::test::pressKey(6);
    // Closing is marked at once, but the removal from the parent is only expected after more time
    // has passed; the registration ends with it.
    EXPECT_TRUE(balloon->getIsClosingPopup());
    EXPECT_EQ(1, below->backKeys) << "Back still reaches the layer below";
    step(1.0f);
    EXPECT_EQ(nullptr, balloon->getParent());
    EXPECT_FALSE(selfCloseNodes::sharedClass()->contains(balloon));

    CCQ7ResizableBalloonByItem* touched = make();
    ASSERT_NE(nullptr, touched);
    gfx::RefPtr<CCQ7ResizableBalloonByItem> keepTouched(touched);
    // This balloon is placed without rows and without a resize, so closing by touch depends on
    // neither.
    touched->setPositionByControl(control, gfx::Vec2(), nullptr, false);
    step(0.3f);
    EXPECT_FALSE(touched->getIsClosingPopup()) << "no timer closes an item balloon";
    // A long wait rules out a slow timer as well, and leaves the touch as the one thing that can
    // start the closing.
    step(6.0f);
    EXPECT_FALSE(touched->getIsClosingPopup()) << "no timer closes an item balloon";
    gfx::test::touchBeginAt(1, gfx::Vec2(5, 5));
    gfx::test::touchEndAt(1, gfx::Vec2(5, 5));
    EXPECT_TRUE(touched->getIsClosingPopup()) << "a touch outside closes";
}

}  // namespace
