// @file Tests of the alarm board: tags, replacement, deletion with the island alarms, timed balloons on stepped
// time, the clears and visibility, creation from the board's camera and balloons following their owners.
#include "ingame/board/CAlarmBoard.h"

#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "ingame/board/BoardImages.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7ResizablePopupEx.h"

namespace ingame_test {
namespace {

/// A resizable balloon without a file.
class TestBalloon : public CCQ7ResizablePopupEx {
public:
    // The balloon comes back autoreleased: the caller must hold it in a RefPtr or give it to the
    // board at once, or nothing keeps it alive.
    static TestBalloon* make() {
        auto* balloon = new TestBalloon();
        balloon->init();
        balloon->autorelease();
        return balloon;
    }
};

/// A plain popup balloon without a file.
class TestPopup : public CCQ7PopupX {
public:
    static TestPopup* make() {
        auto* popup = new TestPopup();
        popup->init();
        popup->autorelease();
        return popup;
    }
};

/// A token that puts a balloon at (1000 + seat, 500).
class PlacingToken : public CObjectPlayer {
public:
    static PlacingToken* make(int seat) {
        auto* token = new PlacingToken();
        // The seat must be in place before the board positions a balloon, since SetAlarmPosition
        // reads it: seat 3 gives x = 1003.
        token->m_nPnum = seat;
        token->init();
        token->autorelease();
        return token;
    }
    void SetAlarmPosition(gfx::Node* balloon) override { balloon->setPosition(gfx::Vec2(1000.0f + getPnum(), 500.0f)); }
};

/// A block that puts a balloon at (2000 + block, 600).
class PlacingBlock : public CObjectBlock {
public:
    static PlacingBlock* make(int index) {
        auto* block = new PlacingBlock();
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    void SetAlarmPosition(gfx::Node* balloon) override {
        balloon->setPosition(gfx::Vec2(2000.0f + getBlockIndex(), 600.0f));
    }
};

/// The 32-block board with the alarm board in a running scene (its timers and frames run on stepped time).
class CAlarmBoardTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running.get());
        alarms = alarmBoard.get();
        // Timers and frame updates reach the alarm board only as part of the running scene, so a
        // test that steps time needs it added here.
        running->addChild(alarms);
    }
    void TearDown() override {
        // The board is detached before the scene is released, so the fixture's own tear-down finds
        // it without a parent. The scene doesn't own it alone: alarmBoard holds it too.
        running->removeChild(alarms);
        running.reset();
        GameFlowFixture::TearDown();
    }
    static constexpr int kPlayer = CAlarmBoard::kPlayerKind;
    static constexpr int kBlock = CAlarmBoard::kBlockKind;

    gfx::RefPtr<gfx::Scene> running;
    CAlarmBoard* alarms = nullptr;
};

// A player tag is the kind ORed with the seat's bit, 2 << seat, and optionally with an
// island-alarm flag. Seat 2 gives 8, and 8 with the flag still reads back as seat 2.
TEST_F(CAlarmBoardTest, SeatsAndTagsConvertBothWays) {
    const int bits[] = {2, 4, 8, 16};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(bits[seat], CAlarmBoard::GetTagConvertPNum(seat)) << seat;
        EXPECT_EQ(seat, CAlarmBoard::GetPNumConvertTag(kPlayer | bits[seat])) << seat;
        EXPECT_EQ(seat, CAlarmBoard::GetPNumConvertTag(kPlayer | bits[seat] | CAlarmBoard::kIslandAlarm)) << seat;
    }
    // A seat outside 0 to 3 falls back to seat 0's bit, so a bad seat number ends up on seat 0's
    // tag.
    EXPECT_EQ(2, CAlarmBoard::GetTagConvertPNum(-1));
    EXPECT_EQ(2, CAlarmBoard::GetTagConvertPNum(4));
    EXPECT_EQ(0, CAlarmBoard::GetPNumConvertTag(kPlayer)) << "no player bit";
    // 4 | 16 names the seats 1 and 3; the search runs from the lowest bit, so seat 1 is the
    // answer.
    EXPECT_EQ(1, CAlarmBoard::GetPNumConvertTag(kPlayer | 4 | 16)) << "the first bit set";
    EXPECT_EQ(0, alarms->OnMessage(nullptr, 53, nullptr));
}

TEST_F(CAlarmBoardTest, ASecondBalloonOfASlotReplacesTheFirstAtOnce) {
    // The references keep both balloons alive after the board drops them, so that the parent and
    // the creation time can still be read.
    gfx::RefPtr<TestBalloon> first(TestBalloon::make());
    gfx::RefPtr<TestBalloon> second(TestBalloon::make());
    alarms->ALARM_CREATE(first.get(), kPlayer, 4, 0);
    // The clock moves only when a test advances it, so the time read after the creation is the
    // time stored in the balloon; the second one gets exactly 250 more.
    const int64_t created = CMessenger::currentTime();
    gfx::Clock::advanceMilliseconds(250);
    alarms->ALARM_CREATE(second.get(), kPlayer, 4, 0);
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(second.get(), alarms->getChildByTag(kPlayer | 4));
    EXPECT_EQ(kPlayer | 4, second->getLocalZOrder()) << "z-order equals the tag";
    EXPECT_EQ(created, first->getUserValue()) << "the creation time";
    EXPECT_EQ(created + 250, second->getUserValue());
    EXPECT_EQ(1u, alarms->getChildren().size());
    alarms->ALARM_ADD(nullptr, kPlayer, 4);
    // The null case must be tested before the slot is cleared: a replacement that removed the old
    // balloon first would leave slot 4 empty here.
    alarms->ALARM_CREATE(nullptr, kPlayer, 4, 100);
    EXPECT_EQ(second.get(), alarms->getChildByTag(kPlayer | 4)) << "null balloons change nothing";
}

TEST_F(CAlarmBoardTest, DeletingAPlayerBalloonTakesItsIslandAlarmsAlong) {
    // 2 is seat 0's own balloon, and 0x20 and 0x40 mark its two island alarms. 4 | 0x20 belongs to
    // seat 1, and 8 is seat 2's own balloon.
    for (int number : {2, 2 | 0x20, 2 | 0x40, 4 | 0x20, 8}) alarms->ALARM_ADD(TestBalloon::make(), kPlayer, number);
    // The same number as seat 0's first island alarm, but under the block kind: the two tags
    // differ in their kind bits alone.
    alarms->ALARM_ADD(TestBalloon::make(), kBlock, 2 | 0x20);
    alarms->ALARM_DELETE(kPlayer, 2);
    for (int number : {2, 2 | 0x20, 2 | 0x40}) EXPECT_EQ(nullptr, alarms->getChildByTag(kPlayer | number)) << number;
    EXPECT_NE(nullptr, alarms->getChildByTag(kPlayer | 4 | 0x20)) << "another player's island alarm";
    EXPECT_NE(nullptr, alarms->getChildByTag(kPlayer | 8));
    // Slot 7 was never filled: deleting an empty slot does nothing.
    alarms->ALARM_DELETE(kBlock, 7);
    alarms->ALARM_DELETE(kBlock, 2 | 0x20);
    EXPECT_EQ(nullptr, alarms->getChildByTag(kBlock | 2 | 0x20));
    EXPECT_NE(nullptr, alarms->getChildByTag(kPlayer | 8)) << "a block's deletion takes no player alarms";
}

TEST_F(CAlarmBoardTest, ATimedResizableBalloonSurvivesTheDeleteAndClosesAtItsTime) {
    gfx::RefPtr<TestBalloon> timed(TestBalloon::make());
    // The close time is in milliseconds: 400 lies between the two checks below, at 0.3 s and 0.5
    // s. Giving a time also sets the flag that makes ALARM_DELETE leave this kind of balloon
    // alone.
    alarms->ALARM_CREATE(timed.get(), kBlock, 9, 400);
    EXPECT_TRUE(timed->getTimeSayGoodByeEnabled());
    alarms->ALARM_DELETE(kBlock, 9);
    EXPECT_EQ(alarms, timed->getParent()) << "left to its own timer";
    gfx::test::stepFrames(15, 0.02f);  // 0.3 s
    EXPECT_EQ(alarms, timed->getParent());
    gfx::test::stepFrames(10, 0.02f);  // 0.5 s
    EXPECT_EQ(nullptr, timed->getParent());

    // A timed plain popup closes by itself too, but a delete removes it at once.
    gfx::RefPtr<TestPopup> popup(TestPopup::make());
    alarms->ALARM_CREATE(popup.get(), kBlock, 9, 400);
    gfx::test::stepFrames(25, 0.02f);
    EXPECT_EQ(nullptr, popup->getParent());
    // A new popup goes into the same slot, as the first one has closed. This time no frame is
    // stepped before the delete, so the timer cannot be what removes it.
    popup = TestPopup::make();
    alarms->ALARM_CREATE(popup.get(), kBlock, 9, 400);
    alarms->ALARM_DELETE(kBlock, 9);
    EXPECT_EQ(nullptr, popup->getParent());
}

TEST_F(CAlarmBoardTest, ACloseTimeOfZeroOrLessKeepsTheBalloonUntilDeleted) {
    for (float closeMs : {0.0f, -5.0f}) {
        gfx::RefPtr<TestBalloon> balloon(TestBalloon::make());
        alarms->ALARM_CREATE(balloon.get(), kPlayer, 16, closeMs);
        EXPECT_FALSE(balloon->getTimeSayGoodByeEnabled()) << closeMs;
        // A negative time must not count as already elapsed, nor zero as "close now": 300 frames
        // of 0.02 s leave the balloon in place, and the delete works since no timer is set.
        gfx::test::stepFrames(300, 0.02f);  // 6 s
        EXPECT_EQ(alarms, balloon->getParent()) << closeMs;
        alarms->ALARM_DELETE(kPlayer, 16);
        EXPECT_EQ(nullptr, balloon->getParent()) << closeMs;
    }
}

TEST_F(CAlarmBoardTest, BalloonsFollowTheirTokensAndBlocksEveryFrame) {
    gfx::RefPtr<PlacingToken> token3(PlacingToken::make(3));
    gfx::RefPtr<PlacingToken> token1(PlacingToken::make(1));
    // The global arrays are filled with plain pointers while the local references own the objects,
    // so these entries have to be reset before the test ends or they would dangle.
    g_pObjPlayer[3] = token3.get();
    g_pObjPlayer[1] = token1.get();
    gfx::RefPtr<PlacingBlock> block5(PlacingBlock::make(5));
    g_pObjBlock[5] = block5.get();

    gfx::RefPtr<TestBalloon> seat3(TestBalloon::make());
    gfx::RefPtr<TestBalloon> island1(TestBalloon::make());
    gfx::RefPtr<TestBalloon> onBlock(TestBalloon::make());
    gfx::RefPtr<TestBalloon> offBoard(TestBalloon::make());
    gfx::RefPtr<gfx::Node> other(gfx::Node::create());
    alarms->ALARM_CREATE(seat3.get(), kPlayer, CAlarmBoard::GetTagConvertPNum(3), 0);
    // Seat 1's bit 4 with 0x20 makes an island alarm. The frame update takes the seat from the bit
    // and ignores the flag, so the balloon goes to token 1.
    alarms->ALARM_CREATE(island1.get(), kPlayer, CAlarmBoard::GetTagConvertPNum(1) | 0x20, 0);
    alarms->ALARM_CREATE(onBlock.get(), kBlock, 5, 0);
    alarms->ALARM_CREATE(offBoard.get(), kBlock, 100, 0);
    alarms->addChild(other.get(), 1, 77);
    EXPECT_EQ(kPlayer | 16, seat3->getTag()) << "seat 3 carries the player bit 16";
    // (3, 4) is a place that no token or block here gives, so an unwanted update would show.
    for (auto* node : {static_cast<gfx::Node*>(offBoard.get()), other.get()}) node->setPosition(gfx::Vec2(3, 4));

    gfx::test::stepFrames(2, 0.02f);
    EXPECT_EQ(gfx::Vec2(1003.0f, 500.0f), seat3->getPosition()) << "seat 3's token";
    EXPECT_EQ(gfx::Vec2(1001.0f, 500.0f), island1->getPosition()) << "seat 1's island alarm";
    EXPECT_EQ(gfx::Vec2(2005.0f, 600.0f), onBlock->getPosition());
    EXPECT_EQ(gfx::Vec2(3.0f, 4.0f), offBoard->getPosition()) << "no block 100 on a 32-block board";
    EXPECT_EQ(gfx::Vec2(3.0f, 4.0f), other->getPosition()) << "neither kind";

    // A seat without a token and a null node are ignored.
    g_pObjPlayer[3] = nullptr;
    // Set by hand after the token is gone: an update that still used the old token would move the
    // balloon back to (1003, 500).
    seat3->setPosition(gfx::Vec2(1, 1));
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_EQ(gfx::Vec2(1.0f, 1.0f), seat3->getPosition());
    alarms->ALARM_POSITION_UPDATE(nullptr, 1);
    alarms->ALARM_BLOCK_POSITION_UPDATE(nullptr, 5);
    // Seat 4 is past the last seat, so it must be turned away before the player array is read.
    alarms->ALARM_POSITION_UPDATE(seat3.get(), 4);
    EXPECT_EQ(gfx::Vec2(1.0f, 1.0f), seat3->getPosition());
    g_pObjPlayer[1] = nullptr;
    // Block 5 gets the fixture's own block back, because block5 is released when this test ends.
    g_pObjBlock[5] = blockObjects[5].get();
}

TEST_F(CAlarmBoardTest, ClearsVisibilityAndTheDisplayQuery) {
    for (int seat : {0, 2}) alarms->ALARM_ADD(TestBalloon::make(), kPlayer, CAlarmBoard::GetTagConvertPNum(seat));
    // This island alarm belongs to seat 2, whose own balloon has the tag number 8; the visibility
    // switch tells the two apart by the flag.
    alarms->ALARM_ADD(TestBalloon::make(), kPlayer, 8 | 0x40);
    alarms->ALARM_ADD(TestBalloon::make(), kBlock, 3);
    EXPECT_TRUE(alarms->IsPlayerAlarmDisplay(0));
    EXPECT_FALSE(alarms->IsPlayerAlarmDisplay(1));
    EXPECT_TRUE(alarms->IsPlayerAlarmDisplay(2));
    alarms->PLAYER_ALARM_VISIBLE(false);
    EXPECT_FALSE(alarms->getChildByTag(kPlayer | 2)->isVisible());
    EXPECT_FALSE(alarms->getChildByTag(kPlayer | 8)->isVisible());
    EXPECT_TRUE(alarms->getChildByTag(kPlayer | 8 | 0x40)->isVisible()) << "island alarms are not player balloons";
    alarms->PLAYER_ALARM_VISIBLE(true);
    EXPECT_TRUE(alarms->getChildByTag(kPlayer | 2)->isVisible());
    // The clear reaches further than the visibility switch: it takes the island alarm too, so of
    // four balloons just the block's remains.
    alarms->PLAYER_ALARM_CLEAR();
    EXPECT_EQ(1u, alarms->getChildren().size());
    EXPECT_NE(nullptr, alarms->getChildByTag(kBlock | 3));
    alarms->ALARM_CLEAR();
    EXPECT_TRUE(alarms->getChildren().empty());
}

TEST_F(CAlarmBoardTest, CreatedWithTheBoardsDefaultViewScaleAndPosition) {
    // The width and height of this rectangle become the content size and the default view size,
    // while the design size stays 1280 x 825.
    UpdateBoardDefaultView(gfx::Rect(20, 30, 1480, 880));
    board->setScale(0.8f);
    board->setPosition(gfx::Vec2(12.0f, -40.0f));
    // Emptied first, so that the equality below proves that the creation itself fills the global.
    g_pAlarmBoard = nullptr;
    gfx::RefPtr<CAlarmBoard> made(CAlarmBoard::createAlarmBoard());
    ASSERT_NE(nullptr, made.get());
    EXPECT_EQ(made.get(), g_pAlarmBoard);
    EXPECT_EQ(gfx::Size(1480, 880), made->getContentSize());
    EXPECT_EQ(gfx::Size(1480, 880), made->GetDefaultViewSize());
    EXPECT_EQ(gfx::Size(1280, 825), made->getDesignSize());
    EXPECT_FLOAT_EQ(0.8f, made->getScale());
    EXPECT_EQ(gfx::Vec2(12.0f, -40.0f), made->getPosition());
    // Without a board: scale 1 at (0, 0).
    g_pObjBoard = nullptr;
    gfx::RefPtr<CAlarmBoard> alone(CAlarmBoard::node());
    EXPECT_FLOAT_EQ(1.0f, alone->getScale());
    EXPECT_EQ(gfx::Vec2(0.0f, 0.0f), alone->getPosition());
    // made and alone are released at the end of this test, so the globals go back to the fixture's
    // objects. The view size is global as well and would carry over into later tests.
    g_pObjBoard = board.get();
    g_pAlarmBoard = alarmBoard.get();
    BOARD_DEFAULT_VIEW_WIDTH = BOARD_DEFAULT_VIEW_HEIGHT = 0.0f;
}

}  // namespace
}  // namespace ingame_test
