// Tests of the board's layout, camera, touch, game pad and layout queries on the loaded rules tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <string>

#include "GameFlowFixture.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/engine/Touch.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/INGAME_KEYPAD.h"
#include "BoardBackground.h"
#include "support/ScenePicture.h"

namespace {

using namespace ingame_test;

/// The loaded board and a background file with a default board rectangle (40, 20)-(1520, 860) and a camera
/// bound (0, 0)-(1560, 900) for the scenes "game_bg", "05_game_bg" and "06_game_bg".
class BoardLayoutTest : public GameFlowFixture {
protected:
    // Each file the board reads must exist and its folder must be on the search path before
    // makeBoard is called, so all of that happens here. No board is made yet: a test picks the
    // window and map id itself.
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        sprites.reset(new testsupport::ScopedTempDir("boardbg"));
        ASSERT_TRUE(writeBoardBackground(sprites->path(), {"game_bg", "05_game_bg", "06_game_bg"}, {"06_game_bg"}));
        ASSERT_TRUE(writeDieModel(sprites->path()));
        // The tokens' placeholder character file and the colour disc.
        Q7SprWriter token;
        // One writer serves both files below. It holds a single 8 by 8 cell scene and one
        // multi-scene "playerObj" whose only track refers to scene 0, that cell.
        token.sheet(8, 8);
        token.scene("cell", 500).cell(0, 0, 8, 8, -1, 0);
        token.multiScene("playerObj", 500).track("<layer>body", 1).scene = 0;
        ::mkdir((sprites->path() + "/charspr").c_str(), 0755);
        ASSERT_TRUE(token.write(sprites->path() + "/charspr/unknown_char.q7spr"));
        ASSERT_TRUE(token.write(sprites->path() + "/spr/GameCharPanColor.q7spr"));
        Q7FileUtils::addSearchPath((sprites->path() + "/").c_str(), 0, 0);
        // The client block table of the channel guide's client map (0).
        ::mkdir((sprites->path() + "/Data").c_str(), 0755);
        _RGNINFO_CLIENT row{};
        // The record is value-initialised, so the table holds exactly one all-zero row, written as
        // raw bytes in the struct's own memory layout.
        FILE* table = std::fopen((sprites->path() + "/Data/RgnInfoCL0.dat").c_str(), "wb");
        ASSERT_NE(nullptr, table);
        ASSERT_EQ(1u, std::fwrite(&row, sizeof(row), 1, table));
        std::fclose(table);
        // Points the global at the shared instance, so code that uses the global and code that
        // asks the singleton work on the same tables.
        gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
        // The layout creates its own blocks and tokens.
        g_pObjBlock.clear();
        // With the list empty and the seats null, the 32 blocks and four tokens that the tests
        // find afterwards can only come from the layout.
        for (auto& t : g_pObjPlayer) t = nullptr;
        g_pAlarmBoard = alarmBoard.get();
    }
    // Undoes SetUp from the inside out. The boards leave their scene before the references to
    // board and scene are dropped, the global is cleared so that it does not outlive the board,
    // and the folder goes last, after the search path that names it.
    void TearDown() override {
        if (made) made->removeFromParent();
        alarmBoard->removeFromParent();
        made.reset();
        runningScene.reset();
        g_pObjBoard = nullptr;
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
        sprites.reset();
    }
    /// A board for a window and a map id (the map-region record's first field).
    CObjectBoard* makeBoard(float w, float h, int mapId) {
        // The window size has to be set before the board is created, because the fit scale and
        // default position are taken from it during creation.
        gfx::test::setLogicalWindowSize(gfx::Size(w, h));
        if (const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo())
            const_cast<stMapRgnInfo*>(map)->iSideBlockNum = mapId;
        // Tests may call this several times. Emptying the list first means that the count of 32
        // after each call belongs to the new board alone.
        g_pObjBlock.clear();
        if (made) made->removeFromParent();
        // Creation can return null, as with a room that has no channel guide entry. The result is
        // therefore tested before it is added. Assigning to `made` also drops the previous board,
        // so a pointer from an earlier call must not be used any more.
        made = CObjectBoard::createBoard(MapKind_World_8);
        if (made) running()->addChild(made.get());
        // The alarm board joins the running scene once and stays there over later calls. It needs
        // a running parent for its own copies of the camera actions to advance.
        if (!alarmBoard->getParent()) running()->addChild(alarmBoard.get());
        return made.get();
    }
    /// The running scene (made on first use), so that actions step.
    gfx::Node* running() {
        // Later calls find the scene already running and return it, so successive boards of one
        // test share one scene.
        if (!gfx::Director::getInstance()->getRunningScene()) {
            runningScene = gfx::Scene::create();
            gfx::Director::getInstance()->runWithScene(runningScene.get());
        }
        return gfx::Director::getInstance()->getRunningScene();
    }
    // Gives a touch with id 0 at the given point, so successive calls look like one finger moving.
    // The touch stays valid only until the next call, which replaces the one held in the static
    // reference.
    static gfx::Touch* touchAt(float x, float y) {
        static gfx::RefPtr<gfx::Touch> touch;
        touch = new gfx::Touch();
        // The new object starts with one reference and the assignment adds a second. Releasing
        // after the assignment leaves the static pointer as sole owner; releasing before it would
        // destroy the touch.
        touch->release();
        touch->setTouchInfo(0, x, y);
        return touch.get();
    }
    std::unique_ptr<testsupport::ScopedTempDir> sprites;
    gfx::RefPtr<CObjectBoard> made;
    gfx::RefPtr<gfx::Scene> runningScene;
};

TEST_F(BoardLayoutTest, LayoutFitsEachWindowShapeAndMapId) {
    struct Row {
        float w, h;
        int mapId;
        float fit, x, y, offsetHeight;
        bool bound;
    };
    // The fit agrees with the smaller of width / 1480 and height / 840, the size of the board
    // rectangle. For 1280 by 720 that is min(0.8649, 0.857143), and for 1024 by 768 it is
    // min(0.691892, 0.9143). The x values equal 40 * (1 - fit): 40 * 0.142857 = 5.714286 and 40 *
    // 0.308108 = 12.324324. The wider 1600 window is still limited by its height, so it expects
    // the same numbers as the first row.
    const Row rows[] = {
        {1280, 720, 8, 0.857143f, 5.714286f, -77.142857f, -15.0f, true},
        {1600, 720, 5, 0.857143f, 5.714286f, -77.142857f, -15.0f, true},
        {1024, 768, 6, 0.691892f, 12.324324f, 143.243243f, -10.0f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mapId);
        CObjectBoard* board = makeBoard(row.w, row.h, row.mapId);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(g_pObjBoard, board);
        EXPECT_NE(board->getChildByTag(5041), nullptr);
        EXPECT_NEAR(board->getFitScale(), row.fit, 1e-4);
        EXPECT_NEAR(board->getScale(), row.fit, 1e-4);
        EXPECT_NEAR(board->getDefaultPosition().x, row.x, 1e-3);
        EXPECT_NEAR(board->getDefaultPosition().y, row.y, 1e-3);
        EXPECT_NEAR(board->getPosition().y, row.y, 1e-3);
        // The limit moves with the fit: 1.357143 for the first two rows and 1.191892 for the
        // third. A value kept from the first board would fail on the last row.
        EXPECT_NEAR(board->getZoomLimit(), row.fit + 0.5f, 1e-4);  // per board, not per process
        EXPECT_EQ(BOARD_POSITION_OFFSET_HEIGHT, row.offsetHeight);
        // The view width is the width of the default board rectangle, 1520 - 40, and does not
        // depend on the window.
        EXPECT_EQ(BOARD_DEFAULT_VIEW_WIDTH, 1480.0f);
        // Index 2 is the right edge and index 1 the top edge of the camera bound. The row for map
        // id 6 expects zeros, which is how a board without a bound reads.
        EXPECT_EQ(board->getCameraBound()[2], row.bound ? 1560.0f : 0.0f);
        EXPECT_EQ(board->getCameraBound()[1], row.bound ? 900.0f : 0.0f);
        // The alarm board stands where the board stands.
        EXPECT_EQ(alarmBoard->getScale(), board->getScale());
        EXPECT_EQ(alarmBoard->getPosition(), board->getPosition());
        EXPECT_EQ(g_pObjBlock.size(), 32u);
        // ORVITH_TEST_PICTURES=DIR writes each laid-out board as a picture.
        testsupport::writeScenePicture("board_map" + std::to_string(row.mapId), board);
    }
}

TEST_F(BoardLayoutTest, InitResetsThePerGameState) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    EXPECT_EQ(board->getNowTurnPNum(), 0);
    EXPECT_EQ(board->getLast1stPlayer(), -1);
    // -1 stands for "no block selected", since 0 is a real block index.
    EXPECT_EQ(board->getKeypadSelectObjectIndex(), -1);
    EXPECT_FALSE(board->getKeypadSelectMode());
    EXPECT_FALSE(board->getGameStart());
    EXPECT_FALSE(board->getGameEnd());
    EXPECT_EQ(board->getCurDiceType(), 0);
    EXPECT_TRUE(board->isTouchEnabled());
    EXPECT_NE(board->getDiceObject(0), nullptr);
    EXPECT_NE(scene->getChildByTag(0x8000000), nullptr);  // the chat layer outside tutorial and story games
}

TEST_F(BoardLayoutTest, MissingChannelGuideEntryFailsTheBoard) {
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->seedType = 99;
    // Cleared first, so that the null check after the failed creation shows that the failing board
    // did not register itself.
    g_pObjBoard = nullptr;
    EXPECT_EQ(makeBoard(1280, 720, 8), nullptr);
    EXPECT_EQ(g_pObjBoard, nullptr);
    // The room info belongs to a singleton, so the changed value has to be put back. The checks
    // above are EXPECTs, which do not leave the test, so this line runs even when one of them
    // fails.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->seedType = 1;
}

TEST_F(BoardLayoutTest, MissingBackgroundKeepsScaleOneAndStillCreatesTheBlocks) {
    CObjectBoard* board = makeBoard(1280, 720, 7);  // no "07_game_bg"
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getScale(), 1.0f);
    // Without a background there is no rectangle to fit, so the board stays untransformed at the
    // origin, but the blocks do not depend on it.
    EXPECT_EQ(board->getPosition(), gfx::Vec2(0, 0));
    EXPECT_EQ(g_pObjBlock.size(), 32u);
}

TEST_F(BoardLayoutTest, BlockDepthsFollowTheirDistanceFromTheFarCorner) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    ASSERT_NE(board, nullptr);
    struct Row {
        // All four numbers follow from the rank, which counts outwards from block 16 and takes the
        // lower neighbour first. The z order is 2 * rank and the base is 218 + 51 * rank: block 17
        // has rank 2, giving 4 and 320. One of the two remaining depths is base + 12 and the other
        // base - 18. Blocks 15 to 17 have the lower depth raised (332 and 302 for block 17), while
        // blocks 0 and 31 have the upper one raised (1781 and 1811 for block 0).
        int block, z, base, lower, upper;
    };
    // rank: 16 -> 0, 15 -> 1, 17 -> 2, 0 -> 31, 31 -> 30; upper raised below a quarter and past three quarters.
    const Row rows[] = {{16, 0, 218, 230, 200}, {15, 2, 269, 281, 251}, {17, 4, 320, 332, 302},
                        {0, 62, 1799, 1781, 1811}, {31, 60, 1748, 1730, 1760}};
    for (const Row& row : rows) {
        CObjectBlock* block = g_pObjBlock[row.block];
        EXPECT_EQ(block->getLocalZOrder(), row.z) << row.block;
        EXPECT_EQ(block->getDepthBase(), row.base) << row.block;
        EXPECT_EQ(block->getLowerDepth(), row.lower) << row.block;
        EXPECT_EQ(block->getUpperDepth(), row.upper) << row.block;
    }
    // Tokens and discs take their order from the base depth of the block they stand on, 1799 for
    // block 0. The token gets 1806 and its disc 1801.
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_NE(g_pObjPlayer[seat], nullptr);
        EXPECT_EQ(g_pObjPlayer[seat]->getLocalZOrder(), 1799 + 7);  // all on block 0, none active
        ASSERT_NE(g_pObjPlayer[seat]->getColorDisc(), nullptr);
        EXPECT_EQ(g_pObjPlayer[seat]->getColorDisc()->getLocalZOrder(), 1799 + 2);
    }
}

TEST_F(BoardLayoutTest, RingIndexes) {
    // Going back 5 from 2 gives -3, which wraps to 29; going forward 5 from 30 gives 35, which
    // wraps to 3.
    EXPECT_EQ(CObjectBoard::getBlockIndex(2, 5, true, 32), 29);
    EXPECT_EQ(CObjectBoard::getBlockIndex(30, 5, false, 32), 3);
    EXPECT_EQ(CObjectBoard::getBlockIndex(40, 1, true, 32), 0);  // outside the ring
    // A ring of length 0 answers 0 instead of taking a remainder by zero.
    EXPECT_EQ(CObjectBoard::getBlockIndex(1, 1, false, 0), 0);
}

TEST_F(BoardLayoutTest, CameraActionsRunOnTheAlarmBoardToo) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    board->setGameStart(true);
    board->BOARD_BLOCK_FOCUS(0, nullptr, 5, 500, 0.3f);
    // Half of the 500 ms zoom has passed, so the scale must lie strictly between the fit and the
    // fit plus 0.3. A zoom that jumped to its end at once would fail here.
    advance(250);
    EXPECT_GT(board->getScale(), board->getFitScale());
    EXPECT_LT(board->getScale(), board->getFitScale() + 0.3f);
    EXPECT_FLOAT_EQ(alarmBoard->getScale(), board->getScale());
    advance(300);
    EXPECT_NEAR(board->getScale(), board->getFitScale() + 0.3f, 1e-4);
    EXPECT_TRUE(board->isCameraZoomed());
    EXPECT_EQ(alarmBoard->getPosition(), board->getPosition());
    board->BOARD_DEFAULT_FOCUS(0, nullptr);
    board->stopAllActions();  // stops the alarm board's copy too
    // The way back was started and then stopped. The scale is unchanged after 800 ms, long enough
    // for a full return as the last step shows, so nothing went on running on either board.
    advance(800);
    EXPECT_NEAR(board->getScale(), board->getFitScale() + 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(alarmBoard->getScale(), board->getScale());
    // The same call once more, now left to finish. It shows that the earlier stop did not block
    // later camera moves.
    board->BOARD_DEFAULT_FOCUS(0, nullptr);
    advance(800);
    EXPECT_FALSE(board->isCameraZoomed());
    EXPECT_EQ(alarmBoard->getPosition(), board->getDefaultPosition());
}

TEST_F(BoardLayoutTest, DragZoomsUpToTheLimitAndStaysInsideTheCameraBound) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    EXPECT_FALSE(board->onTouchBegan(touchAt(600, 300), nullptr));  // the game has not started
    board->setGameStart(true);
    // Distances up to 20 points from this start count as a tap. The move to 610 is 10 points away
    // and changes nothing, while the move to 630 is 30 points away and begins the drag.
    ASSERT_TRUE(board->onTouchBegan(touchAt(600, 300), nullptr));
    board->onTouchMoved(touchAt(610, 300), nullptr);  // within 20 points
    EXPECT_FALSE(board->isDragging());
    EXPECT_EQ(board->getScale(), board->getFitScale());
    board->onTouchMoved(touchAt(630, 300), nullptr);  // starts the drag
    ASSERT_TRUE(board->isDragging());
    // The zoom grows with the distance from 630, where the drag began, and not from the first
    // contact at 600. The limit for this window is 0.857143 + 0.5 = 1.357143.
    board->onTouchMoved(touchAt(780, 300), nullptr);  // 150 points: capped
    EXPECT_NEAR(board->getScale(), board->getZoomLimit(), 1e-4);
    board->onTouchMoved(touchAt(640, 300), nullptr);  // back: stays capped for this touch
    EXPECT_NEAR(board->getScale(), board->getZoomLimit(), 1e-4);
    // Far towards a corner: the window never leaves the bound (0, 0)-(1560, 900).
    board->onTouchMoved(touchAt(5000, -5000), nullptr);
    // The two window corners, converted to board coordinates, give the part of the board in view.
    // At scale 1.357143 the window covers about 943 by 531 board units, which fits inside 1560 by
    // 900, so the position can be held within the bound. The 0.01 allows for float rounding.
    const gfx::Vec2 bottomLeft = board->convertToNodeSpace(gfx::Vec2(0, 0));
    const gfx::Vec2 topRight = board->convertToNodeSpace(gfx::Vec2(1280, 720));
    EXPECT_GE(bottomLeft.x, -0.01f);
    EXPECT_GE(bottomLeft.y, -0.01f);
    EXPECT_LE(topRight.x, 1560.01f);
    EXPECT_LE(topRight.y, 900.01f);
    EXPECT_EQ(alarmBoard->getPosition(), board->getPosition());
    board->onTouchEnded(touchAt(5000, -5000), nullptr);
    // Letting go starts a return to the default view, which has to be over within 400 ms.
    advance(400);
    EXPECT_FALSE(board->isDragging());
    EXPECT_NEAR(board->getScale(), board->getFitScale(), 1e-4);
    EXPECT_EQ(board->getPosition(), board->getDefaultPosition());
}

TEST_F(BoardLayoutTest, ATouchThatNeverMovesFarDoesNothing) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    board->setGameStart(true);
    ASSERT_TRUE(board->onTouchBegan(touchAt(600, 300), nullptr));
    // 15 points is still inside the 20 point limit, so neither a drag nor a return movement may
    // start.
    board->onTouchMoved(touchAt(615, 300), nullptr);
    board->onTouchEnded(touchAt(615, 300), nullptr);
    advance(100);
    EXPECT_EQ(board->getScale(), board->getFitScale());
    EXPECT_EQ(board->getPosition(), board->getDefaultPosition());
    // -1 is the value from before any fade, so it shows that no opacity was ever applied to the
    // label of block 0.
    EXPECT_EQ(g_pObjBlock[0]->getLastOpacity(), -1);  // no label faded
}

TEST_F(BoardLayoutTest, GamePadWalksTheBlocksAndSkipsUnselectableOnes) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    // State 15 makes block 0 unselectable. It still serves as the starting point when nothing is
    // selected, so the first "next" arrives at 1.
    g_pObjBlock[0]->changeState(15);
    EXPECT_TRUE(board->onPadKeyState(1011, true, 0));  // next, nothing selected: from block 0
    EXPECT_EQ(board->getKeypadSelectObjectIndex(), 1);
    // Stepping back from 1 meets 0, which is passed over, and the walk goes on round the ring to
    // 31.
    EXPECT_TRUE(board->onPadKeyState(1010, true, 0));  // previous: 0 is skipped, wraps to 31
    EXPECT_EQ(board->getKeypadSelectObjectIndex(), 31);
    EXPECT_FALSE(board->onPadKeyState(1011, false, 0));  // releases do nothing
    EXPECT_TRUE(board->onPadKeyState(1004, true, 0));   // A taps the selected block
    // Entering selection mode drops the selection, and leaving it does not bring the old one back.
    // That is why A finds nothing to tap at the end and returns false.
    EXPECT_TRUE(board->onPadKeyState(1015, true, 0));   // L1: selection mode, no block
    EXPECT_TRUE(board->getKeypadSelectMode());
    EXPECT_EQ(board->getKeypadSelectObjectIndex(), -1);
    EXPECT_TRUE(board->onPadKeyState(1015, true, 0));
    EXPECT_FALSE(board->getKeypadSelectMode());
    EXPECT_FALSE(board->onPadKeyState(1004, true, 0));  // A without a selection
}

/// A key receiver that takes keys until told otherwise.
class PadReceiver : public CCIngameKeypadDelegate {
public:
    // The value handed back to the board: true means the key was taken, false that it was refused.
    bool answer = true;
    int keys = 0;
    // Counts each call whatever the answer, so a test can tell a key that was refused from one
    // that never arrived.
    bool onIngamePadKeyState(int, bool) override {
        ++keys;
        return answer;
    }
};

TEST_F(BoardLayoutTest, SelectionModeHandsKeysToTheCurrentReceiver) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    // `first` is never registered by hand, yet it is the current receiver once `second` is gone.
    // Receivers thus register when they are constructed, and the destruction of the current one
    // hands the keys back to the one before it.
    PadReceiver first;
    {
        PadReceiver second;
        INGAME::KEYPAD::SetCurrentIngamePadKeyState(&second);
        // L1 switches selection mode on. From here on a key press goes to the current receiver
        // instead of walking the blocks.
        board->onPadKeyState(1015, true, 0);
        EXPECT_TRUE(board->onPadKeyState(1011, true, 0));
        EXPECT_EQ(second.keys, 1);
        EXPECT_FALSE(board->onPadKeyState(1011, false, 0));
        second.answer = false;
        // A refused key makes the board reset the receiver's focus to -1. Setting it to 2
        // beforehand makes that reset visible.
        second.setFocusIndex(2);
        EXPECT_FALSE(board->onPadKeyState(1011, true, 0));
        EXPECT_EQ(second.getFocusIndex(), -1);
    }
    EXPECT_EQ(INGAME::KEYPAD::GetCurrentIngamePadKeyState(), &first);  // the one registered before it
    // Clears the registration before `first` leaves its scope, so later tests start without a
    // receiver.
    INGAME::KEYPAD::SetCurrentIngamePadKeyState(nullptr);
}

TEST_F(BoardLayoutTest, FourUnlockTapsDoNothingInADefaultBuild) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    // The build macro decides which expectations are compiled. With it the four taps satisfy the
    // check; without it the taps are not even recorded.
    for (int block : {3, 11, 19, 27}) board->pushCheatBlock(block);
#ifdef ORVITH_DEBUG_CHAT_UNLOCK
    EXPECT_TRUE(board->ChecktoCheatBlock());
#else
    EXPECT_TRUE(board->getTappedBlocks().empty());
    EXPECT_FALSE(board->ChecktoCheatBlock());
    EXPECT_EQ(scene->getChildByTag(0x8000000) != nullptr, true);  // only the game's own chat layer
#endif
}

TEST_F(BoardLayoutTest, NightBackgroundComesAndGoesWithTheLandmarksOpening) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    stSTRUCT_INFO landmark{};
    landmark.bOwnerFlag = 1;
    landmark.stStruct.cCell[PROPERTY_KIND_LANDMARK] = 1;
    // Block 4 receives an owned landmark before the background is switched.
    g_pObjBlock[4]->setStructInfo(landmark);
    board->changeBoardBg(true, false, true);
    ASSERT_NE(board->getChildByTag(5042), nullptr);
    board->changeBoardBg(true, true, true);  // a second night adds no second dimming layer
    int dims = 0;
    // getChildByTag returns only the first match and so could not reveal a duplicate. The
    // comparison adds 1 for each child with the tag, which makes the sum the number of dimming
    // layers.
    for (gfx::Node* child : board->getChildren()) dims += child->getTag() == 5042;
    EXPECT_EQ(dims, 1);
    board->changeBoardBg(false, false, false);
    EXPECT_EQ(board->getChildByTag(5042), nullptr);
}

TEST_F(BoardLayoutTest, HudKindFollowsTheMapKind) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    gfx::RefPtr<CUIHud> plain = board->createUIHudByMap();
    EXPECT_EQ(dynamic_cast<CUIHUdTervania*>(plain.get()), nullptr);
    // The map kind is read on every call, so the same board gives a different HUD as soon as the
    // room changes. The old kind is put back because the room info is shared.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = 5;
    gfx::RefPtr<CUIHud> boss = board->createUIHudByMap();
    EXPECT_NE(dynamic_cast<CUIHUdTervania*>(boss.get()), nullptr);
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_World_8;
}

TEST_F(BoardLayoutTest, LayoutQueries) {
    EXPECT_EQ(INGAME::DATA::GetNextBlockIndex(31), 0);
    EXPECT_EQ(INGAME::DATA::GetPrevBlockIndex(0), 31);
    // Adding 1 to INT32_MAX or taking 1 from INT32_MIN would overflow, so numbers off the board
    // must give the ring's ends, 0 and 31, without that step.
    EXPECT_EQ(INGAME::DATA::GetNextBlockIndex(INT32_MAX), 0) << "a block number from a message, off the board";
    EXPECT_EQ(INGAME::DATA::GetPrevBlockIndex(INT32_MIN), 31);
    EXPECT_EQ(INGAME::DATA::GetValidBlockIndex(-1), 31);
    // Any number is folded onto the 32 blocks: 65 - 64 = 1, and -1 becomes 31. Since 2^40 is a
    // multiple of 32, the 64-bit value below leaves 3.
    EXPECT_EQ(INGAME::DATA::GetValidBlockIndex(65), 1);
    EXPECT_EQ(INGAME::DATA::GetValidBlockIndex((int64_t{1} << 40) + 3), 3);  // a 64-bit remainder
    EXPECT_FALSE(INGAME::DATA::IsValidBlockIndex(32));
    EXPECT_EQ(INGAME::DATA::GetStructRgnInfoPosType(-1), 27);
    EXPECT_EQ(INGAME::DATA::GetStructPrice(1, 5, 0), 0);
    // The expected price is read from the table record itself, so the check does not depend on the
    // amounts in the table.
    const int64_t price = INGAME::DATA::GetStructRgnInfo(1)->GetPrice(0, 0);
    EXPECT_EQ(INGAME::DATA::GetStructPrice(1, 0, 0), price);
    EXPECT_FALSE(INGAME::BLOCK::IsSpecialRgn(-1));
    EXPECT_FALSE(INGAME::DATA::IsValidSceneName("0"));
    EXPECT_FALSE(INGAME::DATA::IsValidSceneName("-"));
    EXPECT_TRUE(INGAME::DATA::IsValidSceneName("a_Discount"));
    struct Travel {
        std::list<int> types;
        int mask;
    };
    // Each type sets the bit of its own number: 0, 1, 3 and 4 give 1 + 2 + 8 + 16 = 0x1B. A list
    // with 5 and 2 gives bit 5 alone in either order, and the unknown type 9 adds nothing.
    for (const Travel& t : {Travel{{5, 2}, 0x20}, Travel{{2, 5}, 0x20}, Travel{{0, 1, 3, 4}, 0x1B}, Travel{{9}, 0}})
        EXPECT_EQ(INGAME::DATA::GetTravelTypeClient(t.types), t.mask);
    ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // The receipt time depends on the room's seed type as well as on the argument: 3 gives 3050
    // for seed type 0 and 2300 for seed type 1. The room is left at 1.
    room->seedType = 0;
    EXPECT_EQ(INGAME::DATA::GetReceiptTime(3), 3050);
    room->seedType = 1;
    EXPECT_EQ(INGAME::DATA::GetReceiptTime(3), 2300);
    EXPECT_EQ(INGAME::DATA::GetReceiptTime(4), 1255);
    EXPECT_EQ(INGAME::DATA::GetReceiptTime(6), 0);
    EXPECT_EQ(INGAME::BOARD::GetGateBlockIndex(-5), -1);
    EXPECT_FALSE(INGAME::DATA::IsApplyMonopoly(99, FinishType_3Monopoly));  // no channel guide entry
}

TEST_F(BoardLayoutTest, TouchAndDragEnableFollowTheGameStartAndTheTutorialLock) {
    CObjectBoard* board = makeBoard(1280, 720, 8);
    EXPECT_FALSE(INGAME::BOARD::IsGameTouchEnable());
    board->setGameStart(true);
    EXPECT_TRUE(INGAME::BOARD::IsGameDragEnable());
    // The lock set on this local object is seen by the global queries, so the object has to stay
    // alive until the last check.
    cScriptSystem script;
    script.setIngameDragLock(true);
    EXPECT_TRUE(INGAME::BOARD::IsGameTouchEnable());
    EXPECT_FALSE(INGAME::BOARD::IsGameDragEnable());
    // Touches as such are still enabled here. The board refuses this one because a touch on it
    // would begin a drag.
    EXPECT_FALSE(board->onTouchBegan(touchAt(600, 300), nullptr));
}

}  // namespace
