// Tests of the board's theme effects: the theme park's night and its warning, the monopoly warning banners and
// advisor tips, and the rule-change board's special blocks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/RulesTypes.h"
#include "rules/cCiceroneAi.h"
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7UILayer.h"

namespace {

using namespace ingame_test;
using Strings = std::vector<std::string>;

/// Skill rows set directly.
class StopSkills : public cSkillManager {
public:
    using cSkillManager::m_mapSkillUID;
};

// Runs the board's own handlers over two small sprite files and a game scene placed in a running
// scene. The tests name the handler as board->CObjectBoard::X, which skips virtual dispatch and so
// reaches that class's body directly; the telegrams the body sends on to the board or its blocks
// are then read back from calls() as strings with their arguments.
class BoardThemeTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // A fatal failure here ends SetUp and gtest skips the test body, so no case runs on
        // missing tables.
        ASSERT_TRUE(tablesLoaded);
        ::mkdir((files.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((files.path() + "/").c_str(), 2, 3);
        Q7SprWriter warning;
        warning.sheet(8, 8);
        warning.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // The warning lasts 400 ms; the dusk test steps 500 ms to get past its end.
        auto& coming = warning.multiScene("Text_NightComing", 400);
        coming.bound(0, {0, 0}, {40, 20});
        coming.track("<scene>x", 1).scene = 0;
        ASSERT_TRUE(warning.write(files.path() + "/spr/GameEffectWarning.q7spr"));
        Q7SprWriter finish;
        finish.sheet(8, 8);
        finish.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
        // One 500 ms banner per monopoly kind and side. The names must match the strings in the
        // banner test's cases, since that test compares getMultiSceneName() with them.
        for (const char* name : {"Tourism_Indanger", "Tourism_Opportunities", "Line_Indanger", "Line_Opportunities",
                                 "Triple_Indanger", "Triple_Opportunities"})
            finish.multiScene(name, 500).track("<scene>x", 1).scene = 0;
        ASSERT_TRUE(finish.write(files.path() + "/spr/GameEffectFinishWarning.q7spr"));
        // This size fixes the banner position expected later: half of 1280 x 720 is (640, 360).
        scene->setContentSize(gfx::Size(1280, 720));
        running = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(running.get());
        running->addChild(scene.get());
        // The accessor gives a const pointer to map data that outlives the test. The cast lets a
        // test place temples on it, so the whole struct is copied first and put back in TearDown.
        map = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
        ASSERT_NE(nullptr, map);
        savedMap = *map;
    }
    void TearDown() override {
        *map = savedMap;
        // The scene belongs to the base fixture, so it is detached from this fixture's running
        // scene before the base tears down.
        scene->removeFromParent();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
    }
    gfx::Node* sceneChild(int tag) const { return scene->getChildByTag(tag); }

    gfx::RefPtr<gfx::Scene> running;
    testsupport::ScopedTempDir files{"boardtheme"};
    stMapRgnInfo* map = nullptr;
    stMapRgnInfo savedMap;
};

TEST_F(BoardThemeTest, TheDuskWarnsAndTheNightTogglesWithItsTips) {
    cCiceroneAi* advisor = cSingleton<cCiceroneAi>::sharedClass();
    // A delay of 0 does the work within the call, so the warning can be looked up on the next line
    // without stepping time.
    board->CObjectBoard::BOARD_BEFORE_OPENNIGHT(0, board.get());
    // The RefPtr keeps the node alive after it leaves the scene; without it, reading getParent()
    // after the animation would touch a freed node.
    gfx::RefPtr<gfx::Node> warning(sceneChild(0x200001));
    ASSERT_NE(nullptr, warning.get());
    EXPECT_EQ(0x200001, warning->getLocalZOrder());
    EXPECT_EQ(16, advisor->getLastTipsType());
    advance(500);
    EXPECT_EQ(nullptr, warning->getParent()) << "closes after its animation";

    EXPECT_FALSE(board->isNightOpen());
    // Both immediate calls pass true, yet the first opens the night and the second closes it: the
    // state comes from the toggle, not from the flag.
    board->CObjectBoard::BOARD_OPENNIGHT(0, board.get(), true);
    EXPECT_TRUE(board->isNightOpen());
    EXPECT_NE(nullptr, board->getChildByTag(5042)) << "the night's dimming layer";
    EXPECT_EQ(17, advisor->getLastTipsType());
    board->CObjectBoard::BOARD_OPENNIGHT(0, board.get(), true);
    EXPECT_FALSE(board->isNightOpen()) << "each call toggles";
    EXPECT_EQ(nullptr, board->getChildByTag(5042));

    calls().clear();
    // The two are posted in reverse order of their due times. At 320 ms both are due, and the 200
    // ms warning must come out before the 300 ms night. Each arrives with delay 0, which is what
    // makes the handler act instead of posting itself again.
    board->CObjectBoard::BOARD_OPENNIGHT(300, board.get(), false);
    board->CObjectBoard::BOARD_BEFORE_OPENNIGHT(200, board.get());
    EXPECT_TRUE(calls().empty());
    advance(320);
    EXPECT_EQ((Strings{"BOARD_BEFORE_OPENNIGHT(0)", "BOARD_OPENNIGHT(0,false)"}), calls()) << "delayed, flag carried";
}

// Seat 0 gets the Opportunities banner and the other seats tried get Indanger. The tip depends on
// the finish type, not the side: the tour monopoly gives tip 3 for seat 0 and for seat 2 alike.
TEST_F(BoardThemeTest, MonopolyWarningBannersByFinishTypeAndSideWithTheirTips) {
    cCiceroneAi* advisor = cSingleton<cCiceroneAi>::sharedClass();
    struct Case {
        int seat, type;
        const char* banner;
        int tip;
    };
    const Case cases[] = {
        {0, FinishType_3Monopoly, "Triple_Opportunities", -1},  // no tip for the three-colour monopoly
        {1, FinishType_3Monopoly, "Triple_Indanger", -1},
        {1, FinishType_LineMonopoly, "Line_Indanger", 2},
        {0, FinishType_AllTour, "Tourism_Opportunities", 3},
        {2, FinishType_AllTour, "Tourism_Indanger", 3},
        {0, FinishType_3MonopolyLine, nullptr, -1},  // no banner and nothing more
        {0, FinishType_Normal, nullptr, -1},
    };
    for (const Case& c : cases) {
        // The banners share one tag and no time passes between cases, so the last one must go
        // first or the lookup would find it again.
        scene->removeChildByTag(0x400000);
        // Sets the last tip to -1. Otherwise a case that gives no tip would still read the tip of
        // the case before it.
        advisor->computingPlayingTipsWithType(3, -1);  // forget the last tip
        board->CObjectBoard::BOARD_MONOPOLY_WARNING(0, board.get(), c.seat, c.type);
        auto* banner = dynamic_cast<CCQ7UILayer*>(sceneChild(0x400000));
        if (!c.banner) {
            EXPECT_EQ(nullptr, banner) << c.type;
            EXPECT_EQ(-1, advisor->getLastTipsType()) << c.type;
            continue;
        }
        ASSERT_NE(nullptr, banner) << c.banner;
        EXPECT_EQ(c.banner, banner->getMultiSceneName());
        EXPECT_EQ(0x400000, banner->getLocalZOrder());
        // The position is the centre of the 1280 x 720 content size set in SetUp.
        EXPECT_EQ(gfx::Vec2(640, 360), banner->getPosition()) << "the centre of the game scene";
        EXPECT_EQ(c.tip, advisor->getLastTipsType()) << c.banner;
    }
    board->CObjectBoard::BOARD_MONOPOLY_WARNING(0, board.get(), 1, FinishType_LineMonopoly);
    gfx::RefPtr<gfx::Node> last(sceneChild(0x400000));
    ASSERT_NE(nullptr, last.get());
    // 520 ms is just past the banner's 500 ms; the RefPtr above keeps it readable after it has
    // gone.
    advance(520);
    EXPECT_EQ(nullptr, last->getParent()) << "removes itself when done";
}

// Mode 0 sends the new-feature telegram to the temple blocks in board order, mode 1 sends it to
// start block 0, and another mode such as 7 sends none. In all three the notice and then the
// default focus follow, in that order.
TEST_F(BoardThemeTest, RuleChangeNewFeaturesThenTheNoticeAndTheDefaultFocus) {
    map->stRgn[12].ePosType = PosType_Temple;
    map->stRgn[20].ePosType = PosType_Temple;
    calls().clear();
    board->CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(0, board.get(), 0);
    EXPECT_EQ((Strings{"block12.BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE(0)",
                       "block20.BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE(0)", "BOARD_POP_NOTICE(0,51,0)",
                       "BOARD_DEFAULT_FOCUS(0)"}),
              calls());
    calls().clear();
    board->CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(0, board.get(), 1);
    EXPECT_EQ((Strings{"block0.BLOCK_KITBROOK_START_BLOCK_NEWFEATURE(0)", "BOARD_POP_NOTICE(0,51,0)",
                       "BOARD_DEFAULT_FOCUS(0)"}),
              calls());
    calls().clear();
    board->CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_CHANGE(0, board.get(), 7);
    EXPECT_EQ((Strings{"BOARD_POP_NOTICE(0,51,0)", "BOARD_DEFAULT_FOCUS(0)"}), calls()) << "other modes: the notice";
}

// The token's block picks the side, and the lowest temple on that side plays. From block 13 the
// candidates are 12 and 14, so 12 plays. The temple may lie behind the token: from 22 it is block
// 20.
TEST_F(BoardThemeTest, TheSpecialBlockEffectPlaysOnTheFirstSpecialBlockOfTheTokensSide) {
    map->stRgn[12].ePosType = PosType_Temple;
    map->stRgn[14].ePosType = PosType_Temple;
    map->stRgn[20].ePosType = PosType_Temple;
    struct Case {
        int tokenBlock;
        Strings expected;
    };
    const Case cases[] = {
        {13, {"block12.BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT(0)"}},  // side 1: blocks 9..15
        {22, {"block20.BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT(0)"}},  // side 2
        {5, {}},                                                   // side 0 has none
        {16, {"block20.BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT(0)"}},  // a corner counts to its side
        {0, {}},                                                   // on the start block
    };
    for (const Case& c : cases) {
        // Seat 1's token is moved because the call below passes seat 1; the effect finds its side
        // from that token's current block.
        tokens[1]->setCurrentBlock(c.tokenBlock);
        calls().clear();
        board->CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(0, board.get(), 1, 99);
        EXPECT_EQ(c.expected, callsOf({"block"})) << c.tokenBlock;
    }
    calls().clear();
    // Seat 5 has no token to take a side from, so the handler must return without sending
    // anything.
    board->CObjectBoard::BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(0, board.get(), 5, 0);
    EXPECT_TRUE(calls().empty()) << "no such seat";
}

// The stop needs three things together: the moving seat has the skill, owns the block, and the
// block holds a landmark. Point of time 1 then ends the effect and 2 starts it, while 3 does
// neither.
TEST_F(BoardThemeTest, TheStopSkillEndsAtMoveStartAndStartsAtArrivalOnTheOwnersLandmark) {
    StopSkills skills;
    SKILL_UID_INFO stop{};
    stop.skillUID = 700;
    // 700 is the row's key and the id put in the player's slot; 709 is the id by which
    // GetApplySkill looks the skill up.
    stop.skillDetail[0] = SKILL_DETAIL_INFO{709, 5, 5};
    stop.MaxEnchantNum = 1;
    skills.m_mapSkillUID[700] = stop;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // The inventory now points at a local object, so the pointer has to be cleared before this
    // test returns.
    global->getInventory()->setSkillManager(&skills);
    room()->GetPlayerInfo(1)->UI.skillSlotinfo[0].SkillUID = 700;  // client seat 1 is server seat 0
    // Proves the skill is in force for client seat 1. Without it, the cases that expect no
    // telegram could pass merely because the skill was never found.
    ASSERT_GT(global->GetApplySkill(709, 1), 0);
    stSTRUCT_INFO landmark{};
    landmark.bOwnerFlag = 1;
    // Ownership is stored by server seat, so 0 here means client seat 1, the seat used in the
    // first three cases.
    landmark.OwnerServPNum = 0;
    SetStructBuild(&landmark, PROPERTY_KIND_LANDMARK);
    blockObjects[9]->setStructInfo(landmark);
    struct Case {
        int pointOfTime, seat, block;
        Strings expected;
    };
    const Case cases[] = {
        {1, 1, 9, {"block9.BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END(0)"}},
        {2, 1, 9, {"block9.BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START(0)"}},
        {3, 1, 9, {}},   // a block passed
        {2, 2, 9, {}},   // not the owner, no skill
        {2, 1, 40, {}},  // no such block
    };
    for (const Case& c : cases) {
        calls().clear();
        board->CObjectBoard::BOARD_SKILLEVENT_PROCESS(0, board.get(), c.pointOfTime, c.seat, c.block);
        EXPECT_EQ(c.expected, callsOf({"block"})) << c.pointOfTime << "/" << c.seat;
    }
    // The block's own check after a structure change: a built block of the skill's owner starts it once.
    CObjectBlock* block = blockObjects[9].get();
    board->addChild(block);
    calls().clear();
    block->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(0, board.get());
    EXPECT_EQ((Strings{"block9.BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START(0)"}), callsOf({"block"}));
    // The start telegram was recorded above, so the node is added by hand. Its tag is 5900 plus
    // the block number, 5909 here, and the check takes a child with that tag as an effect already
    // showing.
    board->addChild(gfx::Node::create(), 0, 5900 + 9);  // the stop effect the start puts up
    calls().clear();
    block->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(0, board.get());
    EXPECT_TRUE(callsOf({"block"}).empty()) << "already shown";

    // Copying the landmark keeps the owner and changes just the building kind, so the missing
    // telegram can be put down to the landmark rule.
    stSTRUCT_INFO land = landmark;
    SetStructEmpty(&land, PROPERTY_KIND_LANDMARK);
    SetStructBuild(&land, PROPERTY_KIND_LAND);
    block->setStructInfo(land);
    calls().clear();
    board->CObjectBoard::BOARD_SKILLEVENT_PROCESS(0, board.get(), 2, 1, 9);
    EXPECT_TRUE(callsOf({"block"}).empty()) << "only a landmark stops at arrival";
    // An empty structure has no building, and the check then removes the child tagged 5909.
    block->setStructInfo(stSTRUCT_INFO{});
    block->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(0, board.get());
    EXPECT_EQ(nullptr, board->getChildByTag(5900 + 9)) << "a sold block drops it";
    block->removeFromParent();
    room()->GetPlayerInfo(1)->UI.skillSlotinfo[0].SkillUID = 0;
    // Must come before the local skill manager goes out of scope.
    global->getInventory()->setSkillManager(nullptr);
}

}  // namespace
