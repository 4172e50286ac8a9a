// @file Tests of the story world map: arrival steps by open-effect kind over stepped time, the stage nodes of an
// episode, the swipe, the stage start's branches and the messages read from bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/Touch.h"
#include "host/server/cLoginStandIn.h"
#include "support/LoopbackServer.h"
#include "script/CScriptMgr.h"
#include "script/binding/lua_Gfx2d.h"
#include "story/CStoryModeWorldRewardPopup.h"
#include "story/WorldMapPopups.h"
#include "tests/data/TutorialRows.h"
#include "tests/script/binding/LuaBindingFixture.h"
#include "tests/story/WorldMapFixture.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"

namespace {

using worldmaptest::WorldMapFixture;
using Map = CStoryModeWorldMap;

// Plays the story world map from arrival through its queued steps, popups and server answers.
// Stage records, base rows and rewards are prepared first, because the map builds its nodes and
// its step queue from them on arrival. arrive then shows the map with an open-effect kind, and
// step moves time on until the queue is empty and the arrows work again. Input comes through
// press, swipe or the back key, and receive delivers message bodies as bytes. The open-effect kind
// and the earlier all-clear state are static members of the map, so they carry over from one
// arrival to the next.
class WorldMapTest : public WorldMapFixture {
protected:
    /// A new fixture for the next row of a table.
    void fresh() {
        // The fixture is taken down and built up by hand within one test, so each table row starts
        // on its own state. Pointers and references taken before this call must not be used
        // afterwards.
        TearDown();
        SetUp();
    }
    /// The node UI of the stage in the shown episode map.
    CCQ7UILayerEx* node(int stage) { return map()->GetCharPan(stage); }
    // The sprite is named by the stage's number within its episode, so 2002 looks for Stage2 in
    // the shown episode map. The result is null when no episode map is shown.
    gfx::Node* stageSprite(int stage) {
        CWorldMapEpisodeItem* episode = map()->getEpisodeMap();
        return episode ? episode->getControl("<_scene>Stage" + std::to_string(stage % 1000)) : nullptr;
    }
    // The touch moves without being released, so an episode change is decided by the movement
    // alone. A positive distance goes to the previous episode and a negative one to the next.
    void swipe(float dx) {
        gfx::Touch touch;
        touch.setTouchInfo(0, 500, 300);
        CWorldMapEpisodeItem* episode = map()->getEpisodeMap();
        ASSERT_TRUE(episode->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, 500 + dx, 300);
        episode->onTouchMoved(&touch, nullptr);
    }
    /// An out-of-game tutorial (type 16, every level) that starts on the world map.
    bool loadStartingTutorial() {
        TutorialRewardInfo tutorial{};
        tutorial.tutorialUID = 200;
        tutorial.tutorialType = 16;
        tutorial.nMinLv = -1;
        tutorial.nMaxLv = -1;
        return tablerows::LoadTutorialRows(*tables, {tutorial});
    }
    /// Every stage of the episodes 1 to `last` cleared with the bonus bits.
    void clearEpisodes(int last, int bits = 1) {
        // Each episode has three stages, so bits of 7 give it the full nine stars, while the
        // default of 1 clears it with three.
        for (int episode = 1; episode <= last; ++episode)
            for (int n = 1; n <= 3; ++n) progress(episode * 1000 + n, bits, 1);
    }
};

TEST_F(WorldMapTest, ArrivalStepsFollowTheOpenEffectKind) {
    struct Row {
        const char* name;
        int kind;
        int retry;
        int clearedUpTo;  ///< stages of episode 1.. cleared up to this index (0 none)
        int episode;      ///< the episode shown once the steps played
        int startPopup;   ///< the stage of the start popup then open (0 none)
        bool allClear;    ///< the all-clear popup opened
    };
    // The two rows for a last stage behave differently: after 1003 the map stays on episode 1,
    // while after 2003 it moves on to episode 3. Neither opens a start popup.
    const Row rows[] = {
        {"next stage in the episode", Map::OPEN_EFFECT_KIND_NEXT_STAGE, 1001, 1001, 1, 1002, false},
        {"last stage of episode 1 stays", Map::OPEN_EFFECT_KIND_NEXT_STAGE, 1003, 1003, 1, 0, false},
        {"last stage of episode 2 moves on", Map::OPEN_EFFECT_KIND_NEXT_STAGE, 2003, 2003, 3, 0, false},
        {"retry reopens the stage", Map::OPEN_EFFECT_KIND_RETRY_STAGE, 1002, 1001, 1, 1002, false},
        {"leaving opens nothing", Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1002, 1001, 1, 0, false},
        {"first start plays the enter effect", Map::OPEN_EFFECT_KIND_FIRST_START, 0, 0, 1, 0, false},
        {"all cleared", Map::OPEN_EFFECT_KIND_EXIT_STAGE, 4003, 4003, 4, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fresh();
        for (int episode = 1; episode <= 4; ++episode)
            for (int n = 1; n <= 3; ++n) {
                // The stages are cleared in rising order up to the limit, so 2003 stands for six
                // cleared stages. The stage number also serves as the update time, which makes the
                // highest one the latest clear.
                const int stage = episode * 1000 + n;
                if (stage <= row.clearedUpTo) progress(stage, 1, 1, 0, stage);
            }
        Map* shown = arrive(row.kind, row.retry);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(0, Map::s_iMapOpenEffectKind) << "the kind is used once";
        // The all-clear popup is already open on arrival and is closed through its own command
        // before time moves on, because the checks below expect it to be gone.
        if (row.allClear) {
            ASSERT_NE(nullptr, popup(tagStoryMode_WorldMap_EpisodeAllClear));
            map()->OnCommandStoryModeAllClear(nullptr, const_cast<char*>("<btn>close"));
        }
        // One long stretch of time covers the steps of each row, so the checks look at the final
        // state and not at a step in between.
        step(12.0f);
        EXPECT_EQ(row.episode, shown->getCurEpisode());
        EXPECT_TRUE(shown->getPendingSteps().empty());
        EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_EpisodeAllClear));
        gfx::Node* start = popup(tagStoryMode_WorldMap_StartInfoPopup);
        EXPECT_EQ(row.startPopup != 0, start != nullptr);
        if (row.startPopup) {
            EXPECT_EQ(row.startPopup, shown->getSelectedStage());
        }
        EXPECT_TRUE(shown->areArrowsEnabled()) << "the queue is done";
    }
}

TEST_F(WorldMapTest, TheAllClearPopupOpensOnceAndNotForAFirstStart) {
    clearEpisodes(4);
    arrive(Map::OPEN_EFFECT_KIND_FIRST_START, 0);
    step(6.0f);
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_EpisodeAllClear)) << "only after a stage";
    EXPECT_TRUE(Map::s_isPrevLastClear);
    // The first start opened no popup but did remember that all stages are cleared. Resetting that
    // memory makes the next arrival look like the moment of the last clear, which opens the popup
    // once; the arrival after it finds the memory set and stays quiet.
    Map::s_isPrevLastClear = false;
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 4003);
    ASSERT_NE(nullptr, popup(tagStoryMode_WorldMap_EpisodeAllClear));
    map()->OnCommandStoryModeAllClear(nullptr, const_cast<char*>("<btn>close"));
    step(2.0f);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 4003);
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_EpisodeAllClear)) << "not again while all stay cleared";
}

TEST_F(WorldMapTest, TheNextStageOpensBeforeTheTokenMoves) {
    progress(1001, 1, 1);
    Map* shown = arrive(Map::OPEN_EFFECT_KIND_NEXT_STAGE, 1001);
    // Right after arrival the opening effect is still playing, so the map shows the old state: the
    // token on 1001 and 1002 hidden. Token and sprite change together at the effect's event, not
    // at its start.
    EXPECT_EQ(Map::eWorldMap_StageOpenEffect, shown->getCurStep());
    EXPECT_EQ(node(1001), shown->getMySeatStageLayer()) << "the cleared stage is the seat until the effect played";
    EXPECT_FALSE(stageSprite(1002)->isVisible()) << "still locked";
    EXPECT_NE(nullptr, shown->getChildByTag(tagStoryMode_WorldMap_OpenEffect3));
    step(0.6f);  // the effect's "show" event
    EXPECT_EQ(node(1002), shown->getMySeatStageLayer()) << "the token jumps";
    EXPECT_TRUE(stageSprite(1002)->isVisible());
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup)) << "the start popup waits 2 s";
    // The 2 second wait began at the event within the first 0.6 seconds, so 2.1 seconds more are
    // enough for the popup to open.
    step(2.1f);
    EXPECT_NE(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup));
}

TEST_F(WorldMapTest, TheQueueWaitsForAStartingTutorialAndGoesOnWhenItCloses) {
    auto* scripts = new CScriptMgr();
    // The tutorial has to be in the tables before the map arrives, because the map looks for a
    // starting tutorial before it plays its next step.
    ASSERT_TRUE(loadStartingTutorial());
    progress(1001, 1, 1);
    Map* shown = arrive(Map::OPEN_EFFECT_KIND_RETRY_STAGE, 1002);
    step(2.0f);
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup)) << "held while the tutorial starts";
    EXPECT_FALSE(shown->getPendingSteps().empty());
    EXPECT_FALSE(shown->areArrowsEnabled());
    // While it waits, the map has a callback registered with the script manager. Closing the
    // script calls it, and the held step then opens the start popup without another arrival.
    ASSERT_TRUE(scripts->hasScriptCallBack());
    scripts->SetUseOutGameScript(false);
    scripts->CloseScript(true);  // the tutorial ends and calls back
    step(1.0f);
    EXPECT_NE(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup));
    EXPECT_TRUE(shown->getPendingSteps().empty());
    delete scripts;
}

TEST_F(WorldMapTest, NodesShowTheirStateFromTheRecords) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> records;  ///< stage, bonus bits (cleared)
        int limitLevel1001;
        struct Node {
            int stage;
            bool spriteShown;
            bool seat;
            int stars;            ///< the star sprites shown, as bits
            bool balloon;
            const char* levelText;  ///< "<text>OpenLv" shown, or null when hidden
        };
        std::vector<Node> nodes;
    };
    // The rows show when a balloon is left out: on the stage that holds the token, and on one with
    // all three bonuses, such as 1001 with bits 7. Stage 1002 with bits 3 still shows its balloon.
    const Row rows[] = {
        {"nothing played, level too low", {}, 5,
         {{1001, false, false, 0, true, "st1218"}, {1002, false, false, 0, true, nullptr}}},
        {"two cleared", {{1001, 7}, {1002, 3}}, 0,
         {{1001, true, false, 7, false, nullptr},
          {1002, true, false, 3, true, nullptr},
          {1003, true, true, 0, false, nullptr}}},
        {"the last stage keeps the token", {{1001, 1}, {1002, 1}, {1003, 1}}, 0,
         {{1003, true, true, 1, false, nullptr}, {1002, true, false, 1, true, nullptr}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fresh();
        // The level limit is changed in the fixture's base row and reaches the tables only through
        // rewriteBases, so both must come before arrive.
        base(1001).LimitLevel = row.limitLevel1001;
        rewriteBases();
        for (int n = 1; n <= 3; ++n) visibleReward(1000 + n, 1, -1);
        for (const auto& r : row.records) progress(r.first, r.second, 1);
        Map* shown = arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
        for (const auto& n : row.nodes) {
            SCOPED_TRACE(n.stage);
            CCQ7UILayerEx* ui = node(n.stage);
            ASSERT_NE(nullptr, ui);
            EXPECT_EQ(n.spriteShown, stageSprite(n.stage)->isVisible());
            EXPECT_EQ(n.seat, shown->getMySeatStageLayer() == ui);
            // Bit k stands for star k + 1. Bits 3 therefore show the first two stars and hide the
            // third.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ((n.stars >> k & 1) != 0, visible(ui, ("<scene>star_s0" + std::to_string(k + 1)).c_str()));
            EXPECT_EQ(n.balloon, ui->getControl("<layer>balloon")->getChildrenCount() > 0);
            EXPECT_EQ(n.levelText != nullptr, visible(ui, "<text>OpenLv"));
            // This test loads no texts, so the label shows the text id itself.
            if (n.levelText) {
                EXPECT_EQ(n.levelText, fontText(ui, "<text>OpenLv"));
            }
        }
    }
}

TEST_F(WorldMapTest, ASwipeMovesOnlyBeyond64PointsAndNotWhileAStepPlays) {
    // Clearing episode 1 lets the map arrive at episode 2, which has a neighbour on both sides for
    // the swipes to reach.
    clearEpisodes(1);
    Map* shown = arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 2001);
    step(1.0f);
    ASSERT_EQ(2, shown->getCurEpisode());
    ASSERT_TRUE(shown->areArrowsEnabled());
    swipe(64);
    EXPECT_EQ(2, shown->getCurEpisode()) << "exactly 64 moves nothing";
    EXPECT_TRUE(shown->getPendingSteps().empty());
    swipe(65);
    EXPECT_EQ(1, shown->getCurEpisode()) << "to the right: the previous episode";
    EXPECT_FALSE(shown->areArrowsEnabled());
    // The episode number changes as soon as the swipe is accepted, while the shown map follows
    // with the animation. A swipe in between must be dropped, or the map would start a second move
    // before the first one has ended.
    swipe(-65);
    EXPECT_EQ(1, shown->getCurEpisode()) << "ignored while the move plays";
    step(6.0f);
    EXPECT_TRUE(shown->areArrowsEnabled());
    EXPECT_EQ(1, map()->getEpisodeMap()->getEpisode());
    swipe(-65);
    EXPECT_EQ(2, shown->getCurEpisode());
}

TEST_F(WorldMapTest, AnArrowMovesTheEpisodeAndShowsAgainAfterItsAnimation) {
    Map* shown = arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    CCQ7UILayerEx* centre = shown->getLayout(tagStoryMode_WorldMap_Layout_Center);
    EXPECT_FALSE(visible(centre, "<btn>arrow_left")) << "no episode before the first";
    ASSERT_TRUE(visible(centre, "<btn>arrow_right"));
    // The current episode is 2 at once, but the episode map is checked only after six seconds,
    // when the move is over. The left arrow appears then because episode 1 now lies before the
    // shown one.
    press("<btn>arrow_right");
    EXPECT_EQ(2, shown->getCurEpisode());
    EXPECT_FALSE(visible(centre, "<btn>arrow_right")) << "hidden while its animation plays";
    step(6.0f);
    EXPECT_EQ(2, shown->getEpisodeMap()->getEpisode());
    EXPECT_TRUE(visible(centre, "<btn>arrow_right"));
    EXPECT_TRUE(visible(centre, "<btn>arrow_left"));
    EXPECT_TRUE(shown->areArrowsEnabled());
}

TEST_F(WorldMapTest, TheBackKeyWaitsForAStartingGameAndTheRevealPopupTakesIt) {
    for (int n = 1; n <= 3; ++n) progress(1000 + n, 7, 1);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    nettest::Fields reward;
    // The body holds the episode 1000, a 32-bit 1, a 64-bit 5 and last the result.
    reward.i32(1000).i32(1).i64(5).i32(1);
    receive(18048, reward.str());
    ASSERT_NE(nullptr, popup(tagStoryMode_WorldMap_EpisodeReward));
    // The ok button is not shown until the reveal has played, so the key is released after that
    // time. The key then closes the popup and does not leave the map.
    step(4.6f);
    map()->onKeyReleased(6, nullptr);  // the reveal popup presses its ok
    settle();
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_EpisodeReward));
    EXPECT_EQ(SCENE_STORYMODE, manager->getCurSceneID());
    EXPECT_TRUE(map()->areArrowsEnabled());

    nettest::Fields start;
    start.i64(987654).i32(1001).i32(0).i64(100).i64(200).u8(0);
    receive(18045, start.str());
    ASSERT_TRUE(map()->getIsStartPending());
    // The scene id is set back to the world map so that the pending start is what stops the key.
    // The same key leaves to the lobby from this scene when no game is starting.
    manager->setCurSceneID(SCENE_STORYMODE);
    step(0.35f);
    map()->onKeyReleased(6, nullptr);
    settle();
    EXPECT_NE(SCENE_LOBBY, manager->getCurSceneID()) << "ignored while the game starts";
}

TEST_F(WorldMapTest, TheBackKeyLeavesToTheLobbyWithoutANavigationBar) {
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    map()->onKeyReleased(6, nullptr);
    settle();
    EXPECT_EQ(SCENE_LOBBY, manager->getCurSceneID());
}

TEST_F(WorldMapTest, TheRewardInformationOpensForACardOnly) {
    // The card's information popup draws from this sprite file, so the test writes it before the
    // popup is asked for.
    Q7SprWriter cards;
    cards.sheet(32, 16);
    cards.multiScene("Popup_card_info_N", 1000).bound(0, {0, 0}, {400, 300});
    cards.multiScene("pop_card", 1000).bound(0, {0, 0}, {400, 300});
    ASSERT_TRUE(cards.write(files->root() + "spr/My_Item_card.q7spr"));
    addReward(2, 2, kCardItem);
    base(1002).RewardIndex = 2;
    rewriteBases();
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    gfx::RefPtr<gfx::Node> balloon(gfx::Node::create());
    // The button's handler learns the stage from the sender's user value. The same node is sent
    // twice with different values, and only the reward behind the stage decides whether popup 601
    // opens.
    balloon->setUserValue(1001);
    press("<btn>ballon", balloon.get());
    EXPECT_EQ(nullptr, popup(601)) << "a gold reward has no information";
    balloon->setUserValue(1002);
    press("<btn>ballon", balloon.get());
    EXPECT_NE(nullptr, popup(601)) << "the card's character information";
}

TEST_F(WorldMapTest, TheHeaderShowsTheStarsTheRewardBoxAndTheMapIcon) {
    loadTexts({{"mg2890", "##CurrentStar##/##MaxStar##"}, {"st1216", "Level ##Level##"}});
    progress(2001, 7, 1);
    progress(2002, 1, 1);
    Map* shown = arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 2001);
    step(1.0f);
    CCQ7UILayerEx* top = shown->getLayout(tagStoryMode_WorldMap_Layout_Top);
    // Bits 7 are three stars and bits 1 are one, so the episode has 4 of the 9 that three stages
    // can give. As 4 is less than 9, the box is shown without the mark for a reward that is ready.
    EXPECT_EQ("4/9", fontText(top, "<_text>number"));
    EXPECT_FALSE(shown->getIsEpisodeRewardReady());
    EXPECT_TRUE(visible(top, "<btn>box"));
    EXPECT_FALSE(visible(top, "<_scene>check"));
    EXPECT_FALSE(visible(top, "<_scene>new1"));
    EXPECT_TRUE(visible(top, "<btn>Mapicon_8")) << "no board data: icon 8";
    EXPECT_FALSE(visible(top, "<btn>Mapicon_6"));

    // Storing the record is followed by an explicit rebuild of the header, which then shows the
    // check mark in place of the box.
    _stSTORY_MODE_EP_REWARD taken{2000, 1, 0};
    stories()->SetEpisodeInfo(&taken);
    shown->BuildEspInfoUi();
    EXPECT_FALSE(visible(top, "<btn>box")) << "taken";
    EXPECT_TRUE(visible(top, "<_scene>check"));
}

TEST_F(WorldMapTest, TheStartPopupShowsTheBonusesAndOpensOnlyOnAnEmptyLayer) {
    progress(1001, 7, 1);
    progress(1002, 2, 1);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    // An unrelated node on the popup layer is enough to block the start popup. It has to be
    // removed again before the press that is meant to succeed.
    gfx::RefPtr<gfx::Node> other(gfx::Node::create());
    popups()->addChild(other.get(), 0, 999);
    press("<btn>Stage01");
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup)) << "another popup is open";
    popups()->removeChild(other.get(), true);

    press("<btn>Stage01");
    auto* all = dynamic_cast<CCQ7UILayer*>(popup(tagStoryMode_WorldMap_StartInfoPopup));
    ASSERT_NE(nullptr, all);
    EXPECT_EQ("1-1", fontText(all, "<text>win_condition"));
    EXPECT_TRUE(visible(all, "<text>reward2"));
    EXPECT_FALSE(visible(all, "<text>reward"));
    EXPECT_TRUE(visible(all, "<scene>complete"));
    for (const char* star : {"<_scene>star01", "<_scene>star02", "<_scene>star03"}) EXPECT_TRUE(visible(all, star));
    EXPECT_EQ(0u, all->getControl("<layer>reward_item")->getChildrenCount()) << "no reward effect";
    // The layer is emptied because the popup of the first stage would otherwise block the second
    // in the same way.
    popups()->removeAllChildren();

    // Stage 1002 has bits 2, so only the second star is shown and only the text of the second
    // bonus is hidden. Its reward effect is still there because two bonuses remain open.
    press("<btn>Stage02");
    auto* one = dynamic_cast<CCQ7UILayer*>(popup(tagStoryMode_WorldMap_StartInfoPopup));
    ASSERT_NE(nullptr, one);
    EXPECT_FALSE(visible(one, "<text>reward2"));
    EXPECT_FALSE(visible(one, "<_scene>star01"));
    EXPECT_TRUE(visible(one, "<_scene>star02")) << "bonus 2 achieved";
    EXPECT_FALSE(visible(one, "<text>02"));
    EXPECT_TRUE(visible(one, "<text>01"));
    EXPECT_EQ(1u, one->getControl("<layer>reward_item")->getChildrenCount()) << "the reward effect";
}

TEST_F(WorldMapTest, TheStartFlowTakesItsBranches) {
    struct Row {
        const char* name;
        bool dontShow;
        int visible;      ///< -2: no visible-reward row, else its tutorial notice
        int playsToday;   ///< of 3 per day
        bool sends;       ///< 10035 at once
        int opened;       ///< the popup opened instead (0 none)
    };
    const Row rows[] = {
        {"no row: the tutorial notice", false, -2, 0, false, tagStoryMode_WorldMap_InGameTutorialNoticePopup},
        {"a tutorial to offer", false, 40, 0, false, tagStoryMode_WorldMap_InGameTutorialNoticePopup},
        {"the notice switched off", true, 40, 0, true, 0},
        {"no tutorial", false, -1, 0, true, 0},
        {"the day's plays used up", false, -1, 3, false, tagStoryMode_WorldMap_FreeOfChargePop},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fresh();
        // Three plays a day are allowed, so the row with three plays today has none left and gets
        // the charge popup. Its visible-reward row with notice -1 rules out the tutorial notice as
        // the cause.
        base(1001).nTodayPlayCount = 3;
        rewriteBases();
        if (row.visible != -2) visibleReward(1001, 0, row.visible);
        if (row.playsToday) progress(1001, 0, 0, row.playsToday);
        // The setting is written for each row, also when it is false, so no row depends on a value
        // stored by another.
        store()->setBoolForKey(Map::kDontShowNoticeKey, row.dontShow);
        arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
        step(1.0f);
        press("<btn>Stage01");
        ASSERT_NE(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup));
        press("<btn>start");
        EXPECT_EQ(row.sends ? 1u : 0u, sent(10035).size());
        if (row.opened) {
            EXPECT_NE(nullptr, popup(row.opened));
        }
        if (row.opened == tagStoryMode_WorldMap_FreeOfChargePop) {
            EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup)) << "the start popup closed first";
        }
    }
}

TEST_F(WorldMapTest, TheTutorialNoticeLaterStartsAndIsNotShownAgain) {
    visibleReward(1001, 0, 40);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    press("<btn>Stage01");
    press("<btn>start");
    ASSERT_NE(nullptr, popup(tagStoryMode_WorldMap_InGameTutorialNoticePopup));
    step(0.35f);
    // The later button does two things at once: it stores the setting and continues with the
    // start, so the request goes out without another press on start.
    map()->OnCommandInGameTutorialNotice(nullptr, const_cast<char*>("<btn>after"));
    EXPECT_TRUE(store()->getBoolForKey(Map::kDontShowNoticeKey, false));
    ASSERT_EQ(1u, sent(10035).size());
    step(1.0f);
    press("<btn>start");
    EXPECT_EQ(2u, sent(10035).size()) << "no notice with the setting stored";
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_InGameTutorialNoticePopup));
}

TEST_F(WorldMapTest, StageButtonsCheckReachAndLevel) {
    base(1002).LimitLevel = 9;
    rewriteBases();
    // With 1001 cleared, 1002 is the next stage that can be reached and 1003 lies one too far. The
    // two refusals thus have separate causes, reach for 1003 and the level limit of 9 for 1002.
    progress(1001, 1, 1);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    press("<btn>Stage03");
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup)) << "two beyond the last cleared";
    press("<btn>Stage02");
    EXPECT_EQ(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup)) << "level too low";
    press("<btn>Stage01");
    EXPECT_NE(nullptr, popup(tagStoryMode_WorldMap_StartInfoPopup));
    EXPECT_EQ(1001, map()->getSelectedStage());
}

TEST_F(WorldMapTest, StageStartAnswerStartsTheLocalGame) {
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    nettest::Fields start;
    // The body is 8 + 4 + 4 + 8 + 8 + 1 = 33 bytes long. Cutting off the last byte removes only
    // the final flag, and even so nothing of the message may be used.
    start.i64(987654).i32(1001).i32(0).i64(100).i64(200).u8(1);
    const std::string body = start.str();
    receive(18045, body.substr(0, body.size() - 1));
    EXPECT_FALSE(map()->getIsStartPending()) << "a short body is dropped";
    EXPECT_FALSE(stories()->getIsStoryMode());
    press("<btn>Stage01");
    auto* startPopup = dynamic_cast<CCQ7UILayer*>(popup(tagStoryMode_WorldMap_StartInfoPopup));
    ASSERT_NE(nullptr, startPopup);
    auto* close = dynamic_cast<CCQ7MenuItemSprite*>(startPopup->getControl("<btn>close"));
    ASSERT_NE(nullptr, close);
    // The button is disabled by hand to stand for a start that is under way. Stage 9009 has no
    // rows, so the local game refuses it, and the map must then give the button back or the popup
    // could not be closed.
    close->setEnabled(false);
    nettest::Fields unknown;
    unknown.i64(987654).i32(9009).i32(0).i64(100).i64(200).u8(0);
    receive(18045, unknown.str());
    EXPECT_FALSE(map()->getIsStartPending()) << "the local game did not start";
    EXPECT_TRUE(close->isEnabled()) << "the start popup can be closed again";
    receive(18045, body);
    EXPECT_TRUE(map()->getIsStartPending());
    EXPECT_TRUE(stories()->getIsStoryMode());
    EXPECT_EQ(1001, stories()->getStoryModePlayStage());
    EXPECT_EQ(987654, stories()->getStoryMode_Uid());
    // The last byte of the body is 1 and ends up as this flag of the story manager.
    EXPECT_TRUE(stories()->getCanUseArcadeMostWin());
}

TEST_F(WorldMapTest, EpisodeRewardAnswerStoresAndReveals) {
    // Three stages with three bonuses each give nine of nine stars, which makes the episode's
    // reward ready.
    clearEpisodes(1, 7);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    ASSERT_TRUE(map()->getIsEpisodeRewardReady());
    nettest::Fields reward;
    reward.i32(1000).i32(1).i64(5);
    // The body so far has 16 bytes and lacks the result at its end. The same object then gets the
    // missing number appended, so the second message differs from the first only in being
    // complete.
    receive(18048, reward.str());
    EXPECT_EQ(nullptr, stories()->GetEpisodeInfo(1000)) << "no result: dropped";
    reward.i32(1);
    receive(18048, reward.str());
    const _stSTORY_MODE_EP_REWARD* stored = stories()->GetEpisodeInfo(1000);
    ASSERT_NE(nullptr, stored);
    const int taken = stored->Start_reward_count;
    EXPECT_EQ(1, taken);
    EXPECT_FALSE(map()->getIsEpisodeRewardReady());
    auto* reveal = dynamic_cast<CStoryModeWorldRewardPopup*>(popup(tagStoryMode_WorldMap_EpisodeReward));
    ASSERT_NE(nullptr, reveal);
    EXPECT_FALSE(visible(reveal, "<btn>ok"));
    EXPECT_FALSE(map()->areArrowsEnabled());
    step(4.6f);
    EXPECT_TRUE(visible(reveal, "<btn>ok"));
    CCQ7UILayerEx* top = map()->getLayout(tagStoryMode_WorldMap_Layout_Top);
    EXPECT_TRUE(visible(top, "<_scene>check"));
    EXPECT_FALSE(visible(top, "<_scene>new1"));
}

TEST_F(WorldMapTest, TheExtraPlayIsChargedOnceFromTheRowBeforeTheTicket) {
    // The first extra play costs 30 and the second 50. The price must be looked up while the
    // ticket count is still 0: from 100 coins 70 remain, whereas a lookup after adding the ticket
    // would leave 50.
    tables->m_vecStoryModeChargeNumber = {{1, 2, 30}, {2, 2, 50}};
    base(100001).NeedWeekGroup = 7;
    rewriteBases();
    _stSTORY_STAGE_INFO_SPECIAL day{};
    day.nWeekGroup = 7;
    specials()->AddSpecialStageInfo(&day, false, false);
    global()->GetMyPlayerInfo()->UI.Coin = 100;
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    cChargeCntPopup* charge = cChargeCntPopup::node(100001);
    ASSERT_NE(nullptr, charge);
    EXPECT_EQ(7, charge->getWeekGroup());
    popups()->addChild(charge, 0, cChargeCntPopup::kTag);
    // The message has no body, so the stage and its week group come from the open charge popup.
    // This is why the second message, which arrives after the popup has closed, takes no coins.
    receive(25116, "");
    EXPECT_EQ(nullptr, popup(cChargeCntPopup::kTag));
    const int tickets = specials()->GetSpecialStageInfo(7)->nAddDayTicket;
    EXPECT_EQ(1, tickets);
    int64_t coins = global()->GetMyPlayerInfo()->UI.Coin;
    EXPECT_EQ(70, coins) << "the price of the first extra play";
    receive(25116, "");
    coins = global()->GetMyPlayerInfo()->UI.Coin;
    EXPECT_EQ(70, coins) << "without a charge popup nothing is charged";
}

TEST_F(WorldMapTest, ThePlayerRecordStartsThePickedStage) {
    base(100001).nTodayPlayCount = 1;
    rewriteBases();
    // The picked card is the equipped one, uid 77. It must be in the inventory and in the player's
    // record before the popup is created, since the popup takes its pick from there.
    stCARD_ITEM owned{77, kCardItem, 1, 1};
    global()->getInventory()->AddCardItem(&owned);
    global()->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID = 77;
    specials()->setEndTime(global()->getServerTime() + 3600);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    cPickCharacterPopup* pick = create_func<cPickCharacterPopup>::create(100001);
    ASSERT_NE(nullptr, pick);
    EXPECT_EQ(77, pick->getPickedUid());
    popups()->addChild(pick, 0, cPickCharacterPopup::kTag);
    const std::string user(2587, '\0');
    receive(17006, user.substr(0, 100));
    EXPECT_TRUE(sent(10035).empty()) << "a short record is dropped";
    // With uid 78 equipped, the full record arrives while the pick is still 77, so the stage must
    // wait. Once 77 is equipped again, the same bytes start it, and the single request shows that
    // the two earlier records sent nothing.
    global()->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID = 78;
    receive(17006, user);
    EXPECT_TRUE(sent(10035).empty()) << "another card equipped";
    global()->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID = 77;
    receive(17006, user);
    EXPECT_EQ(1u, sent(10035).size());
}

TEST_F(WorldMapTest, AStageStartsThroughTheGameServerAndItsEndReturnsToTheMapWithItsEffect) {
    standin::LoginStandIn server;
    net->setServerConnected(false);
    global()->setIsLogin(true);
    net->startPacketProcess();
    net->connectToGameServer("127.0.0.1", server.gamePort());
    // Server and client run on the same thread, so each round polls the server and steps one
    // frame. Waiting on one side alone would leave the other without a chance to answer.
    auto until = [&](const std::function<bool()>& done) {
        return loopback::pumpUntil(
            [&] {
                server.poll(1);
                gfx::test::stepFrame(0.02f);
            },
            done, 1000);
    };
    ASSERT_TRUE(until([&] { return server.hasClient(1) && net->checkServerScoket(); }));
    // The notice is switched off so that pressing start sends the request at once.
    store()->setBoolForKey(Map::kDontShowNoticeKey, true);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    press("<btn>Stage01");
    press("<btn>start");
    ASSERT_TRUE(until([&] { return stories()->getIsStoryMode(); })) << "18045 starts the local game";
    EXPECT_EQ(1001, server.storyStage());
    EXPECT_EQ(1001, stories()->getStoryModePlayStage());
    EXPECT_EQ(server.script().storyGameUid, stories()->getStoryMode_Uid());

    // The stage-end report goes to the game server, which answers with the stage's result.
    std::string report(1513, '\0');
    ASSERT_TRUE(net->SendCS_STORY_STAGE_END(reinterpret_cast<const _stSTORY_MODE_END_PACKET_DATA*>(report.data())));
    ASSERT_TRUE(until([&] {
        // The answer is looked up among the messages recorded for the in-game scene, and the wait
        // ends when 18046 has arrived there.
        for (const auto& m : recording(SCENE_INGAME)->received)
            if (m.id == 18046) return true;
        return false;
    }));
    EXPECT_EQ(1, server.count(10036));

    // The result's "next" leaves to the world map, which opens the next stage.
    progress(1001, 1, 1);  // the stage record the answer carries
    // The game scene and the scene to return to are set by hand before the exit, because the exit
    // chooses its target from what the story manager holds.
    showScene(SCENE_INGAME);  // where the game ran
    stories()->setChangeSceneID(SCENE_STORYMODE);
    STORYMODE::SetStoryModeExit(0, 1001, Map::OPEN_EFFECT_KIND_NEXT_STAGE, false);
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_STORYMODE && !stories()->getIsStoryMode(); }));
    // Either step is accepted because the frames stepped while waiting may already have finished
    // the opening effect. Both carry stage 1002, the one after the cleared 1001.
    EXPECT_TRUE(map()->IsNextStep(Map::eWorldMap_StageOpenEffect, 1002) ||
                map()->IsNextStep(Map::eWorldMap_OpenStartPopup, 1002));
    EXPECT_EQ(0, Map::s_iMapOpenEffectKind);
    net->CloseAllSocket(true);
    server.closeClients();
}

TEST_F(WorldMapTest, ATutorialClosingAfterTheMapThatWaitedEndedCallsNothing) {
    auto* scripts = new CScriptMgr();
    ASSERT_TRUE(loadStartingTutorial());
    progress(1001, 1, 1);
    {
        // The block limits how long the test holds the map. Its reference ends at the closing
        // brace, and clearing the pool then drops the one left from creation, so the map is gone
        // while the tutorial still runs.
        gfx::RefPtr<Map> waiting(Map::node());
        ASSERT_TRUE(waiting);
        waiting->PlayNextStep(nullptr);
        ASSERT_TRUE(scripts->hasScriptCallBack()) << "the map waits for the starting tutorial";
    }
    gfx::AutoreleasePool::getInstance()->clear();  // the map ends before the tutorial does
    scripts->SetUseOutGameScript(false);
    // Closing the script would call back into the ended map if its registration were still in
    // place. The map shown afterwards must have no step either, so the callback was not passed on
    // to another map.
    scripts->CloseScript(true);
    EXPECT_FALSE(scripts->hasScriptCallBack());
    Map* shown = arrive(Map::OPEN_EFFECT_KIND_NONE, 0);
    ASSERT_NE(nullptr, shown);
    EXPECT_TRUE(shown->getPendingSteps().empty()) << "the shown map got no step from the ended one";
    delete scripts;
}

}  // namespace

// The arrival's focus without a given stage and the episode shown, as a script asks them.
TEST_F(WorldMapTest, AScriptAsksTheStageAfterTheLastClearAndTheEpisodeShown) {
    arrive(Map::OPEN_EFFECT_KIND_NONE, 0);
    step(1.0f);
    luatest::LuaState lua(tolua_Gfx2d_open);
    lua.global("map", map(), "CStoryModeWorldMap");
    EXPECT_EQ(lua.eval("map:GetNextStageIndex()"), "0") << "nothing cleared";
    EXPECT_EQ(lua.eval("map:GetEpisodeIndex()"), "1");
    // The last argument is the time of the clear. Stage 2002 has the latest, 9, although 1002 is
    // added after it with 7, so the answer is 2003: time decides, not the order of adding or the
    // highest episode.
    progress(1001, 1, 1, 0, 5);
    progress(2002, 1, 1, 0, 9);
    progress(1002, 1, 1, 0, 7);
    EXPECT_EQ(lua.eval("map:GetNextStageIndex()"), "2003") << "after the stage cleared last";
    // Stage 2003 is the third and last of its episode, so its successor is the first stage of the
    // next one. For 4003 there is no further episode, and the answer is the stage itself.
    progress(2003, 1, 1, 0, 11);
    EXPECT_EQ(lua.eval("map:GetNextStageIndex()"), "3001") << "into the next episode";
    progress(4003, 1, 1, 0, 20);
    EXPECT_EQ(lua.eval("map:GetNextStageIndex()"), "4003") << "the last stage has no successor";

    arrive(Map::OPEN_EFFECT_KIND_NONE, 0);
    step(1.0f);
    EXPECT_EQ(lua.eval("map:GetEpisodeIndex()"), "4") << "the arrival focused the last clear";
    EXPECT_EQ(map()->getCurEpisode(), 4);
}
