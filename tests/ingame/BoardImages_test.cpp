// @file Tests of the board view's small helpers: the chance-card and raise-corner name tables, the view metrics,
// the raised-block move on stepped time, the bubble scale, the resort picture of a tourist block, the story map
// buttons and the disconnect-login check.
#include "ingame/board/BoardImages.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include "GameFlowFixture.h"
#include "core/cGlobal.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/INGAME_DATA.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "support/StoryModeState.h"

namespace ingame_test {
namespace {

// The kind picks the naming scheme. For kind 0, player number 0 gives a name per card, while 1 to
// 3 give b_Card, c_Card and d_Card whatever the card: card 5 has no name of its own, yet player 1
// gets b_Card. The kind 1 rows vary the player number without effect on the name, and kind 2 knows
// cards 16, 17 and 26 but not 7 or 20. An unknown card or kind gives an empty name.
TEST(BoardImagesNames, ChanceCardScenes) {
    struct Row {
        int kind;
        int card;
        int pnum;
        const char* name;
    };
    const Row rows[] = {
        {0, 7, 0, "a_Escape"},       {0, 16, 0, "a_Shield"},       {0, 17, 0, "a_Angel"},
        {0, 20, 0, "a_Discount"},    {0, 26, 0, "a_Free"},         {0, 3, 0, ""},
        {0, 20, 2, "c_Card"},        {0, 5, 1, "b_Card"},          {0, 7, 3, "d_Card"},
        {1, 7, 2, "Use_Escape"},     {1, 16, 0, "Use_Shield"},     {1, 17, 1, "Use_Angel"},
        {1, 20, 0, "Use_Discount"},  {1, 26, 3, "Use_Free"},       {1, 4, 0, ""},
        {2, 16, 0, "Use_Shield_Lucky"}, {2, 17, 2, "Use_Angel_Lucky"}, {2, 26, 1, "Use_Free_Lucky"},
        {2, 7, 0, ""},               {2, 20, 0, ""},               {3, 16, 0, ""},
        {-1, 16, 0, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name, getChanceCardSceneName(row.kind, row.card, row.pnum))
            << row.kind << "/" << row.card << "/" << row.pnum;
}

// Only some block types are tested for a result that depends on the side. Temple turns side 0 into
// "1" and side 3 into "4". State, Tour, Gate and TrainTravel share the corner names LB, LT, RT and
// RB for sides 0 to 3, and the out-of-range sides 7 and -1 end at RB.
TEST(BoardImagesNames, RaiseEffectCorners) {
    struct Row {
        int posType;
        int side;
        const char* name;
    };
    const Row rows[] = {
        {PosType_Start, 2, "B"},      {PosType_DesertedIsland, 0, "L"}, {PosType_Prison, 3, "L"},
        {PosType_Event, 1, "T"},      {PosType_Exhibition, 0, "T"},     {PosType_SpaceTravel, 2, "R"},
        {PosType_Temple, 0, "1"},     {PosType_Temple, 3, "4"},         {PosType_State, 0, "LB"},
        {PosType_Tour, 1, "LT"},      {PosType_Gate, 2, "RT"},          {PosType_State, 3, "RB"},
        {PosType_TrainTravel, 7, "RB"}, {PosType_Beach, -1, "RB"},
    };
    for (const Row& row : rows) {
        // The string starts with a wrong value so that a call which leaves the output untouched
        // fails the row instead of passing on old content.
        std::string out = "stale";
        GetRaiseEffectAlphabetWithPosType(row.posType, row.side, out);
        EXPECT_EQ(row.name, out) << row.posType << "/" << row.side;
    }
}

class BoardImagesTest : public GameFlowFixture {
protected:
    // The metrics and the search path are global state that outlives a test, so they are cleared
    // here, before the base fixture takes down its own part. Otherwise the next test would start
    // with this one's view sizes and resource folder.
    void TearDown() override {
        BOARD_POSITION_OFFSET_WIDTH = BOARD_POSITION_OFFSET_HEIGHT = 0.0f;
        BOARD_DEFAULT_VIEW_WIDTH = BOARD_DEFAULT_VIEW_HEIGHT = 0.0f;
        BOARD_IMAGE_VIEW_WIDTH_HALF = BOARD_IMAGE_VIEW_HEIGHT_HALF = 0.0f;
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }
    /// Writes a file under "spr/" of a temporary resource folder on the search path.
    bool writeSpr(const std::string& name, Q7SprWriter& writer) {
        ::mkdir((files_dir.path() + "/spr").c_str(), 0755);
        // A test may write several files, so this path can be added more than once and the folder
        // may already exist; that is why the result of mkdir is not checked.
        Q7FileUtils::addSearchPath((files_dir.path() + "/").c_str(), 2, 3);
        return writer.write(files_dir.path() + "/spr/" + name);
    }
    testsupport::ScopedTempDir files_dir{"boardimages"};
};

TEST_F(BoardImagesTest, TheViewMetricsComeFromTheDefaultRectangleAndNeedABoard) {
    UpdateBoardDefaultView(gfx::Rect(10, 20, 1480, 900));
    EXPECT_FLOAT_EQ(0.0f, BOARD_POSITION_OFFSET_WIDTH);
    EXPECT_FLOAT_EQ(-15.0f, BOARD_POSITION_OFFSET_HEIGHT) << "8 blocks per side";
    EXPECT_FLOAT_EQ(1480.0f, BOARD_DEFAULT_VIEW_WIDTH);
    EXPECT_FLOAT_EQ(900.0f, BOARD_DEFAULT_VIEW_HEIGHT);
    EXPECT_FLOAT_EQ(740.0f, BOARD_IMAGE_VIEW_WIDTH_HALF);
    // The half height follows the offset, not just the rectangle. Below, the rectangle shrinks
    // from 900 to 800 high, yet this value rises from 447.5 to 450: the offset went from -15 to
    // -10, and half of that change is 2.5.
    EXPECT_FLOAT_EQ(447.5f, BOARD_IMAGE_VIEW_HEIGHT_HALF);
    // A board of 6 blocks per side lifts the offset to -10.
    auto* board = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    ASSERT_NE(nullptr, board);
    // The board definition is edited in place through the cast, so the count is saved here and put
    // back straight after the call; later lookups would otherwise see 6 blocks per side.
    const int side = board->iSideBlockNum;
    board->iSideBlockNum = 6;
    UpdateBoardDefaultView(gfx::Rect(0, 0, 1200, 800));
    board->iSideBlockNum = side;
    EXPECT_FLOAT_EQ(-10.0f, BOARD_POSITION_OFFSET_HEIGHT);
    EXPECT_FLOAT_EQ(450.0f, BOARD_IMAGE_VIEW_HEIGHT_HALF);
    // Without a board definition nothing changes.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = 42;
    UpdateBoardDefaultView(gfx::Rect(0, 0, 5, 5));
    // 1200 is what the previous call stored; a call that went through would have left 5.
    EXPECT_FLOAT_EQ(1200.0f, BOARD_DEFAULT_VIEW_WIDTH);
}

// The target height is the given position plus 10, and a raised block adds the client option on
// top. The same block is used before and after setRaiseBlock, so the difference between the two
// end positions comes from that flag.
TEST_F(BoardImagesTest, ARaisedBlockLiftsTheMovedNodeByTheClientOption) {
    gfx::RefPtr<gfx::Scene> running(gfx::Scene::create());
    gfx::Director::getInstance()->runWithScene(running.get());
    // The value comes first and the option number second: option 79 becomes 30. The raised block
    // therefore ends at 200 + 10 + 30 = 240.
    cSingleton<cDataFileManager>::sharedClass()->setClientOption(30, 79);
    gfx::RefPtr<gfx::Node> node(gfx::Node::create());
    running->addChild(node.get());
    // A competing move with the tag that the call has to stop. If it kept running, the first 0.5 s
    // of its 5 s would lift the node by another 50 and break the heights checked below.
    gfx::Action* other = node->runAction(gfx::MoveBy::create(5.0f, gfx::Vec2(0, 500)));
    other->setTag(104);
    runActionMoveToBlockUp(blockObjects[3].get(), node.get(), 1.0f, gfx::Vec2(100, 200));
    EXPECT_EQ(nullptr, node->getActionByTag(104)) << "the other move stops";
    ASSERT_NE(nullptr, node->getActionByTag(101));
    // 25 frames of 0.02 s are 0.5 s of a 1 s move, so from (0, 0) towards (100, 210) the node is
    // at (50, 105). The 30 frames after that bring the total to 1.1 s, past the end, so the final
    // position can be compared exactly.
    gfx::test::stepFrames(25, 0.02f);
    EXPECT_NEAR(50.0f, node->getPosition().x, 0.5f);
    EXPECT_NEAR(105.0f, node->getPosition().y, 0.5f) << "halfway to 10 above";
    gfx::test::stepFrames(30, 0.02f);
    EXPECT_EQ(gfx::Vec2(100, 210), node->getPosition());

    blockObjects[3]->setRaiseBlock(true);
    runActionMoveToBlockUp(blockObjects[3].get(), node.get(), 0.5f, gfx::Vec2(100, 200));
    gfx::test::stepFrames(30, 0.02f);
    EXPECT_EQ(gfx::Vec2(100, 240), node->getPosition()) << "10 and option 79 above";
    // A null node has to be accepted without a crash; there is no result to compare.
    runActionMoveToBlockUp(blockObjects[3].get(), nullptr, 0.5f, gfx::Vec2());
    running->removeChild(node.get());
}

TEST_F(BoardImagesTest, TheBubbleScaleIsTheLargerRatioAndAtLeastOne) {
    // This runs before the file is written, so it also shows that a failed lookup is not
    // remembered: the calls below find the bubble.
    EXPECT_FLOAT_EQ(1.0f, GetBubbleBondageScaleValue(gfx::Rect(0, 0, 500, 500))) << "no bubble file";
    Q7SprWriter w;
    w.sheet(8, 8);
    auto& bubble = w.multiScene("bubble_idle_back", 1000);
    bubble.bound(0, {0, 0}, {100, 80});
    bubble.track("<bound>rect", 4).setScript("rect", 0, 80, 100, 0);
    ASSERT_TRUE(writeSpr("GameEffectBoardLuckyitem.q7spr", w));
    // The bubble is 100 by 80. Here the ratios are 150/100 = 1.5 and 60/80 = 0.75, so the width
    // decides; in the next call they are 120/100 = 1.2 and 160/80 = 2, so the height does. The
    // last one gives 0.5 both ways and is raised to 1.
    EXPECT_FLOAT_EQ(1.5f, GetBubbleBondageScaleValue(gfx::Rect(0, 0, 150, 60)));
    EXPECT_FLOAT_EQ(2.0f, GetBubbleBondageScaleValue(gfx::Rect(5, 5, 120, 160)));
    EXPECT_FLOAT_EQ(1.0f, GetBubbleBondageScaleValue(gfx::Rect(0, 0, 50, 40))) << "smaller than the bubble";
}

/// Client block rows set directly.
class BlockRows : public cDataFileManager {
public:
    void add(int block, const char* scene, const char* label) {
        // The row is zeroed first and each copy stops one byte short of its array, so a long name
        // is cut but still ends in a null byte.
        _RGNINFO_CLIENT row{};
        row.iRgnNo = block;
        std::strncpy(row.strBlockMultiScene, scene, sizeof(row.strBlockMultiScene) - 1);
        std::strncpy(row.strBlockNameScene, label, sizeof(row.strBlockNameScene) - 1);
        m_mapRgnInfoClient[block] = row;
    }
};

TEST_F(BoardImagesTest, TheBlockPictureIsCentredInTheLayerWithItsNameLabelWhenAsked) {
    Q7SprWriter blocks;
    blocks.sheet(8, 8);
    blocks.scene("dot", 500).cell(0, 0, 8, 8, -1, 0);
    auto& picture = blocks.multiScene("Block_05", 1000);
    picture.bound(0, {0, 0}, {60, 40});
    picture.track("base", 1).scene = 0;
    ASSERT_TRUE(writeSpr("GameBoardBlockBase.q7spr", blocks));
    Q7SprWriter names;
    names.sheet(8, 8);
    names.scene("Name_05", 500).cell(0, 0, 8, 8, -1, 0);
    ASSERT_TRUE(writeSpr("img_font_ingame.q7spr", names));
    BlockRows rows;
    rows.add(5, "Block_05", "Name_05");
    rows.add(6, "Block_05", "0");
    rows.add(7, "Missing", "-");
    cDataFileManager* saved = gDataFileMan;
    // The code under test reads its rows through this global pointer. It now points at a local
    // object, so the saved manager must be put back before that object goes out of scope.
    gDataFileMan = &rows;

    gfx::RefPtr<gfx::Node> layer(gfx::Node::create());
    layer->setContentSize(gfx::Size(200, 100));
    gfx::Node* named = addBlockImage(layer.get(), blockObjects[5].get(), true);
    ASSERT_NE(nullptr, named);
    EXPECT_EQ(layer.get(), named->getParent());
    EXPECT_EQ(-1, named->getLocalZOrder());
    const gfx::Size size = named->getContentSize();
    EXPECT_GT(size.width, 0.0f);
    // With the anchor at (0, 0) the position is the picture's corner, so centring takes half its
    // size off the layer's centre (100, 50). A 60 by 40 picture would sit at (70, 30).
    EXPECT_EQ(gfx::Vec2(100.0f - size.width / 2.0f, 50.0f - size.height / 2.0f), named->getPosition());
    EXPECT_EQ(gfx::Vec2(0.0f, 0.0f), named->getAnchorPoint());
    EXPECT_EQ(1u, named->getChildrenCount()) << "the name label";
    gfx::Node* plain = addBlockImage(layer.get(), blockObjects[5].get(), false);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(0u, plain->getChildrenCount());
    gfx::Node* unnamed = addBlockImage(layer.get(), blockObjects[6].get(), true);
    ASSERT_NE(nullptr, unnamed);
    EXPECT_EQ(0u, unnamed->getChildrenCount()) << "\"0\" is no scene name";
    EXPECT_EQ(nullptr, addBlockImage(layer.get(), blockObjects[7].get(), true)) << "no such picture";
    EXPECT_EQ(nullptr, addBlockImage(layer.get(), blockObjects[8].get(), true)) << "no client row";
    EXPECT_EQ(nullptr, addBlockImage(nullptr, blockObjects[5].get(), true));
    EXPECT_EQ(nullptr, addBlockImage(layer.get(), nullptr, true));
    // The three pictures are the named, the plain and the unnamed one; the calls that returned
    // null left nothing behind in the layer.
    EXPECT_EQ(3u, layer->getChildrenCount());

    gfx::RefPtr<gfx::Node> big(gfx::Node::create());
    addObjectBlockSprite(big.get(), blockObjects[5].get(), 1, false, true, nullptr);
    // The scale is set on the node passed in, not on the picture added to it.
    EXPECT_FLOAT_EQ(1.1f, big->getScale());
    EXPECT_EQ(1u, big->getChildrenCount());
    gDataFileMan = saved;
}

/// A block that records which resort picture it is asked for.
class ResortBlock : public CObjectBlock {
public:
    static ResortBlock* make(int index) {
        auto* block = new ResortBlock();
        // The index is set before init, so the block already knows its number there. The returned
        // block is autoreleased; callers keep it in a RefPtr.
        block->m_nBlockIndex = index;
        block->init();
        block->autorelease();
        return block;
    }
    CCQ7SpriteACT* getResortSpr(int kind, int colour, int resortKind, int scene) override {
        asked.push_back({kind, colour, resortKind, scene});
        return nullptr;
    }
    std::vector<std::vector<int>> asked;
};

TEST_F(BoardImagesTest, ATouristBlockShowsTheResortOfItsTouristCount) {
    gfx::RefPtr<ResortBlock> tour(ResortBlock::make(4));  // a tour block of the test board
    gfx::RefPtr<gfx::Node> parent(gfx::Node::create());
    stSTRUCT_INFO record{};
    // The toll count selects the third recorded value: 1, 2 and 3 map to themselves, while 5 and
    // also 0 give 3. The colour 2 is handed through unchanged.
    for (int count : {1, 2, 3, 5, 0}) {
        record.iPayTollCnt = count;
        addStructImage(parent.get(), tour.get(), 2, false, &record);
    }
    const std::vector<std::vector<int>> expected = {{1, 2, 1, -1}, {1, 2, 2, -1}, {1, 2, 3, -1}, {1, 2, 3, -1},
                                                    {1, 2, 3, -1}};
    EXPECT_EQ(expected, tour->asked) << "a count of 5 shows the three-star resort";
    gfx::RefPtr<ResortBlock> city(ResortBlock::make(5));
    addStructImage(parent.get(), city.get(), 2, false, &record);
    EXPECT_TRUE(city->asked.empty()) << "a city shows no resort";
    addStructImage(nullptr, tour.get(), 2, false, &record);
    // Still the five requests of the loop: with no parent the block is not even asked for a
    // picture.
    EXPECT_EQ(5u, tour->asked.size());
}

TEST_F(BoardImagesTest, TheStoryMapButtonsOfAStageAreHidden) {
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("dot", 500).cell(0, 0, 8, 8, -1, 0);
    auto& map = w.multiScene("map", 1000);
    map.bound(0, {0, 0}, {200, 100});
    // Stage 3 has both a button and a completion button, and both must go. The button of stage 4
    // is there to show that only the given stage is touched.
    for (const char* name : {"<btn>Mapicon_3", "<btn>Mapicon_3_completion", "<btn>Mapicon_4"})
        map.track(name, 1).scene = 0;
    ASSERT_TRUE(writeSpr("storymap.q7spr", w));
    gfx::RefPtr<CCQ7UILayer> layer(CCQ7UILayer::simpleUI("spr/storymap.q7spr", "map"));
    ASSERT_NE(nullptr, layer.get());
    ASSERT_NE(nullptr, layer->getControl("<btn>Mapicon_3"));
    SetVisibleOffMapIcon(layer.get(), 3);
    EXPECT_FALSE(layer->getControl("<btn>Mapicon_3")->isVisible());
    EXPECT_FALSE(layer->getControl("<btn>Mapicon_3_completion")->isVisible());
    EXPECT_TRUE(layer->getControl("<btn>Mapicon_4")->isVisible());
    SetVisibleOffMapIcon(nullptr, 3);
}

TEST_F(BoardImagesTest, TheMapIconGetsItsLockOnceAndLosesItWhenTheMapIsOpen) {
    Q7SprWriter lockFile;
    lockFile.sheet(8, 8);
    lockFile.scene("Map_lock", 500).cell(0, 0, 8, 8, -1, 0);
    ASSERT_TRUE(writeSpr("waitingroom.q7spr", lockFile));
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("dot", 500).cell(0, 0, 8, 8, -1, 0);
    auto& screen = w.multiScene("screen", 1000);
    screen.bound(0, {0, 0}, {300, 100});
    screen.track("<scene>icon", 1).scene = 0;
    ASSERT_TRUE(writeSpr("mapscreen.q7spr", w));
    gfx::RefPtr<CCQ7UILayerEx> layer(CCQ7UILayerEx::simpleUI("spr/mapscreen.q7spr", "screen"));
    ASSERT_NE(nullptr, layer.get());
    CCQ7Sprite* icon = layer->getControlAsCCQ7Sprite("<scene>icon");
    ASSERT_NE(nullptr, icon);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int locked = 42;  // no channel guide row of the rules tables: locked
    // Checks the premise first: if this map were open, the lock counts below would prove nothing.
    ASSERT_TRUE(global->CheckMapLock(locked, nullptr, -1));

    SetMapInfoToScene(layer.get(), "<scene>icon", nullptr, locked);
    SetMapInfoToScene(layer.get(), "<scene>icon", nullptr, locked);
    EXPECT_EQ(1u, icon->getChildrenCount()) << "the lock is added once";
    ASSERT_NE(nullptr, icon->getChildByTag(10));
    const gfx::Rect box = icon->getBoundingBox();
    // The lock is a child of the icon, so its position is in the icon's own space: half the box
    // size, without the box origin.
    EXPECT_EQ(gfx::Vec2(box.size.width / 2.0f, box.size.height / 2.0f), icon->getChildByTag(10)->getPosition());
    global->setRgnInfo(nullptr);  // without the rules tables every map is open
    ASSERT_FALSE(global->CheckMapLock(locked, nullptr, -1));
    SetMapInfoToScene(layer.get(), "<scene>icon", nullptr, locked);
    EXPECT_EQ(nullptr, icon->getChildByTag(10)) << "an open map removes the lock added earlier";
    SetMapInfoToScene(nullptr, "<scene>icon", nullptr, locked);
}

TEST_F(BoardImagesTest, ADisconnectLogsInAgainOnlyInTheMatchingAndGameScenesOutsideStoryMode) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    EXPECT_TRUE(IsCheckInGameDisconnectLogin(9));
    EXPECT_TRUE(IsCheckInGameDisconnectLogin(10));
    for (int scene : {4, 8, 25, 0}) EXPECT_FALSE(IsCheckInGameDisconnectLogin(scene)) << scene;
    // Scene 10 was accepted just above, so the refusal comes from this flag alone. The flag and
    // the story mode live outside the test, so each is reset after use.
    global->setIsPlayDisconnectLogin(true);
    EXPECT_FALSE(IsCheckInGameDisconnectLogin(10)) << "a disconnect login is pending";
    global->setIsPlayDisconnectLogin(false);
    storytest::SetStoryMode(true);
    EXPECT_FALSE(IsCheckInGameDisconnectLogin(9));
    storytest::SetStoryMode(false);
}

}  // namespace
}  // namespace ingame_test
