// @file Tests of the player result's reward effects: the reward cube icon, the multiplier glow, the lose balloon
// and the event notices.
#include "ingame/scene/cResult.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ResultFixture.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalClientRecords.h"
#include "data/GlobalOptionConstants.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "ingame/controller/CInGameData.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/MessageBoxFixture.h"
#include "ui/cNavigationSystem.h"
#include "ui/cSimpleBalloon.h"
#include "ui/selfCloseNodes.h"

using namespace ingame_test;

namespace {

// The using-declaration makes the inherited map public, so the fixture can put an item row in
// without loading a table file.
class ItemTables : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapItemInfo;
};

// The event notice rows are opened in the same way, and notice() writes them by event kind.
class NoticeTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapEventNoticeString;
};

/// The result popup with the cube, lose and notice controls, the multiplier glow of a line (0.4 s), the lose
/// balloon and two event notices (1 s each); texts for the cube, the lose count, the balloon and the notices.
class ResultEffectsTest : public ResultFixture {
protected:
    // The extra controls go into the existing "Reward_N" scene, the one searched for by name,
    // while the glow, the balloon and the notices become scenes of their own. Of the glows the
    // finish types name, this hook authors just the line glow, so tests that want to see a glow
    // use finish type 2.
    void addToResultFile(Q7SprWriter& pop) override {
        for (auto& scene : pop.multiScenes) {
            if (scene.name != "Reward_N") continue;
            for (const char* text : {"<text>cubename", "<_text>lose", "<_text>full"})
                scene.track(text, 4).setScript("k_text", 0, 100, 100, 50);
            for (const char* layer : {"<_layer>lose_balloon", "<layer>BounsTime"})
                scene.track(layer, 4).setScript("", 0, 50, 50, 0);
            auto& dark = scene.track("<scene>dark", 1);
            dark.scene = 0;
            auto& lose = scene.track("<_btn>lose", 1);
            lose.scene = 0;
            lose.hasHeader = true;
        }
        pop.multiScene("Eft_Reward_On_Line", 400).bound(0, {0, 0}, {100, 50});
        auto& balloon = pop.multiScene("Reward_lose_balloon", 1000);
        balloon.bound(0, {0, 0}, {120, 60});
        balloon.track("<bound>", 4).setScript("<bound>", 0, 60, 120, 0);
        msgbox_test::balloonFrameTracks(balloon);
        balloon.track("<text>body", 4).setScript("<text>", 10, 50, 110, 10);
        for (const char* notice : {"Notice_A", "Notice_B"}) {
            auto& m = pop.multiScene(notice, 1000);
            m.bound(0, {0, 0}, {200, 100});
            m.track("<_text>title", 4).setScript("k_title", 0, 100, 100, 50);
            m.track("<_text>message", 4).setScript("k_message", 0, 100, 100, 50);
            m.track("<_layer>icon", 4).setScript("", 0, 50, 50, 0);
        }
    }
    void SetUp() override {
        ResultFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        // The old instance goes before the test's one is installed. The singleton and the global
        // gDataFileMan must point at the same object, or code going through one would miss the
        // rows written through the other.
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new NoticeTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        gDataFileMan = tables;
        items = new ItemTables();
        tables->setTarnelItem(items);
        _ITEM_INFO cube{};
        std::strcpy(cube.nameKey, "k_cube");
        // The row is keyed by the reward item id and stores a text key; "k_cube" becomes "Cube A"
        // through the string table that writeTexts loads.
        items->m_mapItemInfo[70001] = cube;
        result = winOverOne();
        state->GetMyPlayerInfo()->ClearReward();
        // The local player sits at Gui[1] here. Showing the result sorts the records with the
        // winner first, so tests set fields by index before make().
        result->Gui[1].goldBase = 3000;
        result->Gui[1].goldTotal = 3000;
        writeTexts();
    }
    void TearDown() override {
        view = nullptr;
        // The global pointer is cleared before the singleton behind it is purged, so it does not
        // dangle in between; gDataFileMan below follows the same order.
        gStrTable = nullptr;
        cSingleton<cStringTable>::purgeSharedClass();
        gDataFileMan = nullptr;
        cSingleton<cDataFileManager>::purgeSharedClass();
        // One test changes MULTI_PLAY_LOSE_ACCUMULATE_COUNT, a global that would otherwise keep
        // its value for the following tests.
        ResetOptionConstantsForTest();
        ResultFixture::TearDown();
    }
    void writeTexts() {
        ::mkdir((dir.path() + "/Data").c_str(), 0755);
        // The ##...## marks are filled in by the code under test: with a count of 3 and a limit of
        // 5 the lose text reads "lost 3 of 5".
        const std::string bytes = fixture::TextsFile({{"k_cube", "Cube A"},
                                                      {"mg14047", "lost ##LOSECOUNT## of ##VALUE##"},
                                                      {"mg14048", "Why a loss counts"},
                                                      {"t_a", "Gold time"},
                                                      {"m_a", "gold x##CURRENTRATE##"},
                                                      {"t_b", "Score time"},
                                                      {"m_b", "score x##CURRENTRATE##"}});
        FILE* file = std::fopen((dir.path() + "/Data/ADD_ALL_EX").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        // The table is loaded by a relative name although the file was written under the test
        // directory, so the load depends on the search path having been set to that directory
        // beforehand.
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
        gStrTable = cSingleton<cStringTable>::sharedClass();
    }
    // The finish type lies in the first four bytes of etc; memcpy writes it without assuming that
    // etc is aligned for an int32_t. It must be set before make(), which computes the multiplier
    // from it.
    void setFinishType(int32_t type) { std::memcpy(result->etc, &type, sizeof(type)); }
    cResult* make() { return view = showResult(result); }
    void touch(const char* command) { view->OnCommand(nullptr, const_cast<char*>(command)); }
    // Adding 0.5 rounds to the nearest millisecond, so a float product just below 240 is not cut
    // to 239.
    static void run(float seconds) { advance(static_cast<int>(seconds * 1000.0f + 0.5f)); }
    gfx::Node* control(const char* name) const { return view->getMyResult()->getControl(name); }
    std::string textOf(gfx::Node* node) const {
        auto* font = dynamic_cast<CCQ7Font*>(node);
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    // The kind is both the map key and, later, the tag of the notice's layer. text168 names the
    // scene to play, and a visible value of -1 keeps the row out of the result, while the tests
    // use 0 and 1 for notices that are shown.
    void notice(int kind, int visible, const char* scene, const char* title, const char* message) {
        EventNoticeString row{};
        row.eventKind = kind;
        row.resultVisible = visible;
        std::strcpy(row.text168, scene);
        std::strcpy(row.resultTitle, title);
        std::strcpy(row.resultMessage, message);
        tables->m_mapEventNoticeString[kind] = row;
    }
    CCQ7AnimationUILayer* noticeOf(int kind) const {
        return dynamic_cast<CCQ7AnimationUILayer*>(control("<layer>BounsTime")->getChildByTag(kind));
    }

    cGlobal* state = nullptr;
    NoticeTables* tables = nullptr;
    ItemTables* items = nullptr;
    GAMEOVERRESULT* result = nullptr;
    cResult* view = nullptr;
};

}  // namespace

TEST_F(ResultEffectsTest, AShownRewardPutsTheItemAndItsNameUnderTheCube) {
    cPlayer* me = state->GetMyPlayerInfo();
    me->m_nGamePlayReward = 70001;
    me->m_nRewardCubeCheck = 1;
    // The navigation system is a singleton, so an entry left under 1006 by an earlier test could
    // make the last check pass by itself.
    cSingleton<cNavigationSystem>::sharedClass()->removeSceneOptionData(1006);
    make();
    // The first touch starts the title at once instead of waiting for the step delay; a touch that
    // jumps to step 6 is refused until step 2 is reached, hence the 0.3 s before the second one.
    touch("<btn>close");
    run(0.02f);
    ASSERT_EQ(1, view->getStepRuns(1));
    run(0.3f);
    touch("<btn>close");  // to step 6
    run(0.02f);
    ASSERT_EQ(1, view->getStepRuns(6));
    EXPECT_TRUE(control("<text>cubename")->isVisible());
    EXPECT_EQ("Cube A", textOf(control("<text>cubename"))) << "the name of the item table's row";
    EXPECT_FALSE(control("<scene>dark")->isVisible());
    // Showing the cube also stores the item id as text under option 1006, and peeking leaves the
    // entry in place.
    EXPECT_EQ("70001", cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(1006));
}

// Both cases leave the cube dark. A reward that exists but is not shown brings up the full label,
// and no reward at all brings up the lose text and its button.
TEST_F(ResultEffectsTest, WithoutTheRewardShownTheCubeShowsTheLoseCountOrNothing) {
    MULTI_PLAY_LOSE_ACCUMULATE_COUNT = 5;
    struct Case {
        const char* name;
        int item;
        bool loseShown, loseButton, fullShown;
        const char* loseText;
    } cases[] = {
        {"a reward item not shown", 70001, false, false, true, nullptr},
        {"no reward item", 0, true, true, false, "lost 3 of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cPlayer* me = state->GetMyPlayerInfo();
        me->ClearReward();
        me->m_nGamePlayReward = c.item;
        me->m_nRewardCubeCheck = 0;
        // The record is looked up by uid because the first make() has already sorted the list, so
        // the second case can no longer rely on the local player being at index 1.
        for (GAMEOVERUSERINFO& record : result->Gui)
            if (record.userUID == 9001) record.nLoseCount = 3;
        make();
        // The three controls are forced visible first, so the expected hidden ones prove that
        // IconRewardCube hides them rather than that they started hidden.
        for (const char* name : {"<_text>lose", "<_btn>lose", "<_text>full"}) control(name)->setVisible(true);
        view->IconRewardCube();
        EXPECT_TRUE(control("<scene>dark")->isVisible());
        EXPECT_FALSE(control("<layer>cube")->isVisible());
        EXPECT_FALSE(control("<text>cubename")->isVisible());
        EXPECT_EQ(c.loseShown, control("<_text>lose")->isVisible());
        EXPECT_EQ(c.loseButton, control("<_btn>lose")->isVisible());
        EXPECT_EQ(c.fullShown, control("<_text>full")->isVisible());
        if (c.loseText) {
            EXPECT_EQ(c.loseText, textOf(control("<_text>lose")));
        }
        // The view is taken down so that the next case does not run beside it.
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(ResultEffectsTest, TheMultiplierGlowOfTheFinishTypeShowsAfterTheCountAndGoes) {
    // Types 2 and 4 share the line glow and 3 and 5 the magic glow; 0 and the out-of-table value 8
    // fall back to the name for no glow.
    const struct {
        int32_t type;
        const char* glow;
    } glows[] = {{1, "Eft_Reward_On_Triple"}, {2, "Eft_Reward_On_Line"}, {4, "Eft_Reward_On_Line"},
                 {3, "Eft_Reward_On_Magic"},  {5, "Eft_Reward_On_Magic"}, {0, "Eft_Reward_On_None"},
                 {8, "Eft_Reward_On_None"}};
    for (const auto& g : glows) EXPECT_STREQ(g.glow, cResult::monopolyGlowName(g.type)) << g.type;

    setFinishType(2);  // a line: x3, only its glow is authored
    result->Gui[1].scoreChange = 900;
    make();
    ASSERT_EQ(3, view->getFigures().multiplier);
    run(0.3f);
    touch("<btn>close");  // to step 6
    // Step 7 follows step 6 after the step delay of about 0.2 s, so it has just run and its sprite
    // is at the start.
    run(0.24f);
    ASSERT_EQ(1, view->getStepRuns(7));
    gfx::Node* scoreGlow = control("<layer>eft_item_1");
    gfx::Node* goldGlow = control("<layer>eft_item_2");
    EXPECT_EQ(0u, scoreGlow->getChildrenCount());
    // The frames now add up to about 0.88 s after step 7, past the 0.8 s point where the glows are
    // added, still hidden.
    run(0.84f);  // the monopoly sprite (1 s) is 80 % through
    ASSERT_EQ(1u, scoreGlow->getChildrenCount());
    ASSERT_EQ(1u, goldGlow->getChildrenCount());
    EXPECT_FALSE(scoreGlow->getChildren().front()->isVisible()) << "waits for the count";
    // The count-up takes 1 s from the 0.8 s point, so the glows appear at about 1.8 s and this
    // check falls at about 1.88 s.
    run(1.0f);
    ASSERT_EQ(1u, scoreGlow->getChildrenCount());
    EXPECT_TRUE(scoreGlow->getChildren().front()->isVisible());
    EXPECT_TRUE(goldGlow->getChildren().front()->isVisible());
    // At about 2.32 s the glow's 0.4 s are over, while step 8 is not due before 2.8 s (0.8 s of
    // sprite plus the winner's 2 s), which is why its run count is still 0 below.
    run(0.44f);
    EXPECT_EQ(0u, scoreGlow->getChildrenCount()) << "removed after its length";
    EXPECT_EQ(0u, goldGlow->getChildrenCount());
    EXPECT_EQ(0, view->getStepRuns(8));
}

TEST_F(ResultEffectsTest, TheGoldGlowIsSkippedWhenTheGoldIsCancelled) {
    setFinishType(2);
    result->Gui[1].scoreChange = 900;
    // This flag cancels the gold in the figures, so it must be set before make() computes them.
    // The score keeps its multiplier and therefore its glow.
    state->m_stGameSceneResultData.m_bDayForPlayMoneyGameCountOver = true;
    make();
    ASSERT_TRUE(view->getFigures().goldCancelled);
    // Calling the effect directly skips the wait for step 7; the glow nodes are added to their
    // layers during the call.
    view->IconRewardbyMonopoly();
    EXPECT_EQ(1u, control("<layer>eft_item_1")->getChildrenCount());
    EXPECT_EQ(0u, control("<layer>eft_item_2")->getChildrenCount());
}

TEST_F(ResultEffectsTest, TheLoseButtonOpensItsBalloonAtItsLayer) {
    make();
    // The direct call returns the balloon, so its body text can be checked; the RefPtr keeps it
    // alive for the rest of the test.
    gfx::RefPtr<cSimpleBalloon> balloon(view->showLoseBalloon());
    ASSERT_NE(nullptr, balloon.get()) << "\"Reward_lose_balloon\" of the result file";
    EXPECT_EQ("Why a loss counts", textOf(balloon->getControlAsCCQ7Font("<text>body")));
    // The count is taken with the first balloon already made, so the button's command has to add
    // exactly one more.
    const size_t open = selfCloseNodes::sharedClass()->getCount();
    touch("<_btn>lose");  // the command opens one too
    EXPECT_EQ(open + 1, selfCloseNodes::sharedClass()->getCount());
}

// Two events are active but kind 3 has no result notice, so one layer remains. With nothing to
// alternate with, it loops instead of handing over.
TEST_F(ResultEffectsTest, OneEventNoticeLoops) {
    notice(21, 0, "Notice_A", "t_a", "m_a");
    notice(3, -1, "Notice_B", "t_b", "m_b");  // no result notice
    result->Gui[1].nEventCount = 2;
    // The first number of an entry is the event kind and the second a bonus in percent: 50 is
    // shown as the rate 1 + 50 / 100 = 1.5.
    result->Gui[1].eventBonus[0][0] = 21;
    result->Gui[1].eventBonus[0][1] = 50;
    result->Gui[1].eventBonus[1][0] = 3;
    result->Gui[1].eventBonus[1][1] = 20;
    make();
    view->showEventNotice();
    EXPECT_EQ(1u, control("<layer>BounsTime")->getChildrenCount());
    CCQ7AnimationUILayer* a = noticeOf(21);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ("Gold time", textOf(a->getControlAsCCQ7Font("<_text>title")));
    EXPECT_EQ("gold x1.5", textOf(a->getControlAsCCQ7Font("<_text>message")));
    EXPECT_TRUE(a->aniGetPlayLoop());
    // Three lengths of the 1 s notice pass, so a notice that played once would have stopped by
    // now.
    run(3.0f);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(a->isVisible());
}

TEST_F(ResultEffectsTest, AnEventRateAtTheTopOfTheIntRangeIsShown) {
    notice(21, 0, "Notice_A", "t_a", "m_a");
    result->Gui[1].nEventCount = 1;
    result->Gui[1].eventBonus[0][0] = 21;
    // The rate is 1 + 21474836.47, printed with six significant digits. Adding 100 to this
    // percentage in 32-bit integers would overflow, so the sum needs a wider type.
    result->Gui[1].eventBonus[0][1] = INT32_MAX;
    make();
    view->showEventNotice();
    CCQ7AnimationUILayer* a = noticeOf(21);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ("gold x2.14748e+07", textOf(a->getControlAsCCQ7Font("<_text>message")));
}

// The notices form a ring: each stores the kind of the next one as its user value, here 21 to 3
// and 3 to 21. When one ends it fades out and the next, found by that kind, fades in and plays.
TEST_F(ResultEffectsTest, SeveralEventNoticesTakeTurns) {
    notice(21, 0, "Notice_A", "t_a", "m_a");
    notice(3, 1, "Notice_B", "t_b", "m_b");
    result->Gui[1].nEventCount = 2;
    result->Gui[1].eventBonus[0][0] = 21;
    result->Gui[1].eventBonus[0][1] = 50;
    result->Gui[1].eventBonus[1][0] = 3;
    result->Gui[1].eventBonus[1][1] = 100;
    make();
    view->showEventNotice();
    CCQ7AnimationUILayer* a = noticeOf(21);
    CCQ7AnimationUILayer* b = noticeOf(3);
    ASSERT_TRUE(a && b);
    EXPECT_EQ("score x2", textOf(b->getControlAsCCQ7Font("<_text>message")));
    EXPECT_EQ(3, a->getUserValue());
    EXPECT_EQ(21, b->getUserValue());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(b->isVisible());
    run(1.1f);  // A ended: it fades out, B waits 0.25 s
    EXPECT_FALSE(b->isVisible());
    // About 1.4 s have passed: A ended at 1 s and B's wait ended at 1.25 s, so B is visible but
    // still fading in.
    run(0.3f);
    EXPECT_TRUE(b->isVisible());
    EXPECT_LT(b->getOpacity(), 255);
    run(0.5f);
    EXPECT_FALSE(a->isVisible()) << "A hid after its fade";
    EXPECT_TRUE(b->isPlaying());
    EXPECT_EQ(255, b->getOpacity());
    // B needs its own 1 s to end, then the same wait and fades bring A back; the extra 0.8 s cover
    // that handover.
    run(1.0f);  // B ended
    run(0.8f);
    EXPECT_TRUE(a->isVisible()) << "A's turn again";
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(b->isVisible());
}
