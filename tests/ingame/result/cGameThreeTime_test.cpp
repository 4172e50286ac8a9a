// @file Tests of the result's play-count layer, its reward popup (tag 500) and the claim request.
#include "ingame/scene/result/cGameThreeTimeUILayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ResultFixture.h"
#include "ThreeTimeScenes.h"
#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "core/cSceneManager.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/cResult.h"
#include "ingame/scene/result/cGameThreeTimeRewardPopup.h"
#include "net/WireBytes.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "support/SentRecord.h"
#include "text/cStringTable.h"
#include "ingame/controller/CInGameData.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"

using namespace ingame_test;

namespace {

/// Item tables whose three-games rows and daily limit are set directly.
class ThreeTimeItems : public cTarnelItemManager {
public:
    using TarnelItemManager::m_nRewardThreeTimeGameValue;
    using TarnelItemManager::m_vecRewardThreeTimeGame;
};

// The fixed server time, in seconds. Window starts are written relative to it: with the two-hour
// row, a start of kNow - 3600 ends at kNow + 3600, and a start of kNow - 7200 ends exactly now.
constexpr int64_t kNow = 2000000;

// Replaces the inventory's item tables with a local one and resets the global counters, so a test
// only has to write a play-count record, create the layer and read its controls.
class ThreeTimeTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        savedItems = state->getInventory()->getTarnelItemManager();
        // The inventory is given a pointer to a member of this fixture. TearDown has to put the
        // saved manager back before the fixture is destroyed, or the global inventory would point
        // at dead tables.
        state->getInventory()->setTarnelItemManager(&items);
        ASSERT_TRUE(threetime_test::WriteGauge(dir.path()));
        loadTexts();
        state->setServerTime(kNow);
        // The counters live in a singleton that outlasts a test. Clearing them makes the count
        // before the game start at 0 unless a test sets it.
        state->m_PlayBonusRewardInfo = stThreeTimePlayRewardCount();
        state->GetMyPlayerInfo()->ClearReward();
        // Id 7 matches the type that record() writes; the window lookup depends on the two
        // agreeing.
        setRow(7, 2);
        items.m_nRewardThreeTimeGameValue = 10;
    }
    void TearDown() override {
        // The reference is dropped first, while the tables and texts the layer was built with are
        // still in place.
        layer = nullptr;
        state->getInventory()->setTarnelItemManager(savedItems);
        cSingleton<cStringTable>::purgeSharedClass();
        // Cleared along with the purged singleton, so the next test does not start with this one's
        // table pointer.
        gStrTable = nullptr;
        ResultFixture::TearDown();
    }
    void addToResultFile(Q7SprWriter& pop) override { threetime_test::AddPlayCountScenes(pop); }
    void loadTexts() {
        ASSERT_TRUE(threetime_test::LoadTexts(dir.path(), {{"mgi2497", "##COUNT##/##PLAYCOUNT##"}, {"mg5438", "left "}}));
    }
    /// The reward row of id `key` with a window of `hours`.
    void setRow(int key, int32_t hours) {
        _REWARD_THREE_TIME_GAME row{};
        row.nKey = key;
        row.nActive = 1;
        row.nHours = hours;
        // Replaces the whole table with one row instead of adding to it. Calling setRow(8, 2)
        // therefore also removes row 7, which is how a test gets a record without a reward row.
        items.m_vecRewardThreeTimeGame.assign(1, row);
    }
    /// The local play-count record: row 7, games played of needed, the cycle flag, the window start.
    stRewardThreeTimeGame& record(int played, int needed, bool complete, int64_t start) {
        // Writes straight into the player's data, so it has to run before make() for the layer to
        // see it on creation. The old record is fully reset first, and nothing carries over
        // between the passes of a loop.
        stRewardThreeTimeGame& rec = state->GetMyPlayerInfo()->m_stRewardThreeTimeGame;
        rec = stRewardThreeTimeGame();
        rec.nTypeID = 7;
        rec.nPlayMaxCount = needed;
        rec.nRewardFlag = complete ? 1 : 0;
        rec.rewardInfo.nThreeTimePlayCount = played;
        rec.rewardInfo.nThreeTimePlayRewardTime = start;
        return rec;
    }
    cGameThreeTimeUILayer* make() {
        // The reference outlives removeFromParent(), so a test can detach the layer and call
        // make() again; the old one is released when the new one is assigned.
        layer = cGameThreeTimeUILayer::create();
        if (layer) running->addChild(layer.get());
        return layer.get();
    }
    std::string text(const char* name) const {
        CCQ7Font* font = layer->getControlAsCCQ7Font(name);
        return font ? std::string(font->getOriginalText().c_str()) : "<none>";
    }
    bool shown(const char* name) const {
        // A missing control counts as not shown, so an EXPECT_FALSE on this does not by itself
        // prove that the control exists.
        gfx::Node* node = layer->getControl(name);
        return node && node->isVisible();
    }
    // Converts to milliseconds and rounds to the nearest: 0.1f becomes 100 even if the product
    // lands slightly below it.
    static void run(float seconds) { advance(static_cast<int>(seconds * 1000.0f + 0.5f)); }

    cGlobal* state = nullptr;
    ThreeTimeItems items;
    cTarnelItemManager* savedItems = nullptr;
    gfx::RefPtr<cGameThreeTimeUILayer> layer;
};

}  // namespace

TEST_F(ThreeTimeTest, TheLayerCopiesTheCountersAndShowsTheCountBeforeTheGame) {
    // The global count has to be set before make(), since creation overwrites it with the record's
    // 2. The layer must read the 1 first, and that is what it shows.
    state->m_PlayBonusRewardInfo.nThreeTimePlayCount = 1;  // before this game
    record(2, 3, false, kNow - 3600);
    ASSERT_NE(nullptr, make());
    EXPECT_EQ(2, static_cast<int>(state->m_PlayBonusRewardInfo.nThreeTimePlayCount)) << "the record's 16 bytes are copied";
    EXPECT_EQ(kNow - 3600, static_cast<int64_t>(state->m_PlayBonusRewardInfo.nThreeTimePlayRewardTime));
    EXPECT_FALSE(layer->isExpired());
    // 1996400 + 7200 = 2003600, an hour after kNow, so the window is still open.
    EXPECT_EQ(kNow - 3600 + 2 * 3600, layer->getEndTime());
    EXPECT_EQ(1, layer->getShownCount());
    EXPECT_EQ("1/3", text("<_text>gauge_txt"));
    EXPECT_TRUE(shown("<_text>time"));
    EXPECT_FALSE(shown("<_layer>purpleGauge"));
    EXPECT_FALSE(shown("<btn>reward"));
    EXPECT_FALSE(shown("<scene>check"));
}

TEST_F(ThreeTimeTest, ExpiredWhenTheWindowEndedOrTheDailyLimitIsReached) {
    // Either condition alone expires the layer. The end is exclusive: a window that ends at the
    // current second is already over. Four games against a limit of 4 also expire it, although the
    // window has an hour left.
    struct Case {
        int64_t start;
        int played;
        int limit;
        bool rowPresent;
        bool expired;
    } cases[] = {
        {kNow - 3600, 2, 10, true, false},      // inside the window
        {kNow - 7200, 2, 10, true, true},       // the window ends now
        {kNow - 3600, 4, 4, true, true},        // the day's games reached the limit inside the window
        {kNow - 9999999, 2, 10, false, false},  // no reward row: no window
    };
    for (const Case& c : cases) {
        // Key 8 does not match the record's type 7, so no window is found. That reads as not
        // expired, however old the start is.
        setRow(c.rowPresent ? 7 : 8, 2);
        items.m_nRewardThreeTimeGameValue = c.limit;
        record(c.played, 5, false, c.start);
        ASSERT_NE(nullptr, make());
        EXPECT_EQ(c.expired, layer->isExpired()) << c.start << "/" << c.played;
        EXPECT_EQ(c.expired, shown("<_layer>purpleGauge"));
        EXPECT_EQ(!c.expired, shown("<_text>time"));
        // Detached so that the next case's layer is the only one on the running scene.
        layer->removeFromParent();
    }
}

TEST_F(ThreeTimeTest, ACompleteCycleShowsOneGameLessThanNeeded) {
    // The global count is 0 here, yet 2 is shown: for a complete cycle the number comes from the
    // games needed minus one, 3 - 1, and not from the count before the game.
    record(3, 3, true, kNow - 9000);
    make();
    EXPECT_EQ(2, layer->getShownCount());
    EXPECT_EQ("2/3", text("<_text>gauge_txt"));
}

TEST_F(ThreeTimeTest, TheRewardButtonNeedsAllGamesPlayed) {
    // The button needs played to equal needed, and needed to be above zero. So 0 of 0 is refused
    // although the numbers match, and 4 of 3 is refused because it is past the mark.
    struct Case {
        int played, needed;
        bool shown;
    } cases[] = {{3, 3, true}, {2, 3, false}, {0, 0, false}, {4, 3, false}};
    for (const Case& c : cases) {
        record(c.played, c.needed, false, kNow);
        make();
        EXPECT_FALSE(shown("<btn>reward")) << "hidden until the button update";
        layer->updateBtn();
        EXPECT_EQ(c.shown, shown("<btn>reward")) << c.played << "/" << c.needed;
        layer->removeFromParent();
    }
}

TEST_F(ThreeTimeTest, TheRewardButtonSendsTheClaimRequest) {
    record(3, 3, false, kNow);
    make();
    // Drops whatever was sent during setup, so the list that follows holds only what the button
    // sends.
    net->clearSentMessages();
    layer->defaultMenuCallback(layer->getControl("<btn>reward"));  // the button's own dispatch
    ASSERT_EQ(std::vector<int>({15082}), sentIds());
    EXPECT_EQ(nettest::Plain(15082, {}), net->getSentMessages().at(0).bytes) << "a bare header, no body";
    // Another control's name must send nothing, so the total stays at the one message from the
    // real button.
    layer->onCommand(nullptr, static_cast<void*>(const_cast<char*>("<btn>other")));
    EXPECT_EQ(1u, net->getSentMessages().size());
}

TEST_F(ThreeTimeTest, TheGaugeRunsFromTheShownCountToTheGamesPlayedThenTheCheckShows) {
    // This 1 must have no effect, because the record below is complete. The gauge then starts at
    // (4 - 1) / 4 = 0.75.
    state->m_PlayBonusRewardInfo.nThreeTimePlayCount = 1;
    record(4, 4, true, kNow - 9000);  // expired: the window has ended
    make();
    ASSERT_TRUE(layer->isExpired());
    CCQ7Sprite* gauge = layer->gaugeSprite();
    ASSERT_NE(nullptr, gauge);
    EXPECT_FLOAT_EQ(0.75f, gauge->aniGetProgressRatio()) << "the shown count: needed - 1";
    layer->setEffect();
    EXPECT_TRUE(shown("<btn>reward"));
    // At a full length per second, 0.1 s moves the gauge from 0.75 to 0.85. The text keeps the old
    // count until the gauge arrives.
    run(0.1f);
    EXPECT_NEAR(0.85f, gauge->aniGetProgressRatio(), 0.03f) << "a 1 s gauge moves a tenth in 0.1 s";
    EXPECT_EQ("3/4", text("<_text>gauge_txt"));
    // The remaining quarter takes 0.25 s and 0.3 s have now passed, so the gauge has stopped at
    // its end and the text has changed.
    run(0.2f);
    EXPECT_FLOAT_EQ(1.0f, gauge->aniGetProgressRatio());
    EXPECT_FALSE(gauge->aniIsPlaying());
    EXPECT_EQ("4/4", text("<_text>gauge_txt")) << "the cycle is complete: games needed";
    gfx::Node* check = layer->getControl("<layer>eft_play");
    ASSERT_NE(nullptr, check);
    EXPECT_EQ(1u, check->getChildrenCount()) << "the window has ended: the plain check effect";
    // Now at 0.55 s. The check scene is due at 0.5 + 0.25 = 0.75 s after the effect began, so it
    // is still hidden here and visible after the next run, at 0.8 s.
    run(0.25f);
    EXPECT_EQ(0u, check->getChildrenCount()) << "the 0.5 s effect removed itself";
    EXPECT_FALSE(shown("<scene>check")) << "its length plus a quarter of the gauge";
    run(0.25f);
    EXPECT_TRUE(shown("<scene>check"));
}

TEST_F(ThreeTimeTest, TheCheckEffectIsTheOpenWindowsWhileGamesAreLeftToday) {
    record(1, 4, false, kNow - 3600);
    make();
    EXPECT_STREQ("Eft_Reward_play_check", cGameThreeTimeUILayer::checkEffectName());
    // Called directly, without waiting for the gauge, so only the choice of effect and its host
    // layer is tested.
    layer->updateCheckEffect(0.0f);
    EXPECT_EQ(1u, layer->getControl("<layer>eft_play_check")->getChildrenCount());
    // One game is already played, so a limit of 1 leaves none for today. The limit goes back to 10
    // before the clock is moved, so that the second change is caused by the time alone.
    items.m_nRewardThreeTimeGameValue = 1;
    EXPECT_STREQ("Eft_Reward_play", cGameThreeTimeUILayer::checkEffectName()) << "the day's games are used up";
    items.m_nRewardThreeTimeGameValue = 10;
    // The window started at kNow - 3600 and lasts 7200 s, so this is exactly its end, which
    // already counts as closed.
    state->setServerTime(kNow + 3600);
    EXPECT_STREQ("Eft_Reward_play", cGameThreeTimeUILayer::checkEffectName()) << "the window has closed";
}

TEST_F(ThreeTimeTest, NotExpiredTheGaugeEffectDoesNothing) {
    record(3, 3, false, kNow);
    make();
    ASSERT_FALSE(layer->isExpired());
    // All three games are played, yet the button stays hidden: setEffect() leaves an unexpired
    // layer alone, including the button update that it makes for an expired one.
    layer->setEffect();
    EXPECT_FALSE(shown("<btn>reward"));
    EXPECT_EQ(0u, layer->getControl("<layer>eft_play_check")->getChildrenCount());
}

TEST_F(ThreeTimeTest, SkipFinishesTheGaugeAndTheCheckAtOnce) {
    record(0, 4, true, kNow - 9000);
    // A value that must not survive: creation replaces it with the record's 0.
    state->m_PlayBonusRewardInfo.nThreeTimePlayCount = 9;
    make();
    // Has to be set after make(), which would otherwise overwrite it. With no games played the
    // gauge target is taken from here, 2 / 4 = 0.5, while the text still reads 4/4 because the
    // cycle is complete.
    state->m_PlayBonusRewardInfo.nThreeTimePlayCount = 2;  // no games played: the global count is taken
    layer->setEffect();
    // An empty node stands in for a running effect, to show that the skip clears this layer as
    // well.
    layer->getControl("<layer>eft_play3_check")->addChild(gfx::Node::create());
    layer->skipEff();
    EXPECT_FLOAT_EQ(0.5f, layer->gaugeSprite()->aniGetProgressRatio());
    EXPECT_EQ("4/4", text("<_text>gauge_txt"));
    EXPECT_EQ(0u, layer->getControl("<layer>eft_play3_check")->getChildrenCount());
    EXPECT_TRUE(shown("<scene>check"));
    // A full second would let any gauge movement left running show itself; the ratio must not
    // change.
    run(1.0f);
    EXPECT_FLOAT_EQ(0.5f, layer->gaugeSprite()->aniGetProgressRatio()) << "the gauge stays where the skip left it";
}

// ---- the result's hooks and the reward popup ----

namespace {

// Adds a whole result view on top of the play-count data. A test writes its record first and then
// calls makeResult(), because the view builds its layer and popup queue from that record.
class ThreeTimeResultTest : public ThreeTimeTest {
protected:
    cResult* makeResult() {
        view = showResult(aloneInGameOver());
        return view.get();
    }
    void TearDown() override {
        // The view is released before the base class restores the item manager and purges the
        // texts, since its layers were built on both.
        view = nullptr;
        ThreeTimeTest::TearDown();
    }
    gfx::RefPtr<cResult> view;
};

}  // namespace

TEST_F(ThreeTimeResultTest, TheResultHoldsTheLayerAndRunsItsEffectAndSkip) {
    // The window ended at kNow - 1800. Had it still been open, the gauge effect of step 11 would
    // do nothing and the button would stay hidden.
    record(4, 4, true, kNow - 9000);
    makeResult();
    cGameThreeTimeUILayer* played = view->playCountLayer();
    ASSERT_NE(nullptr, played);
    EXPECT_EQ(played->getParent(), view->getMyResult()->getControl("<layer>playreward"));
    EXPECT_EQ(1u, view->getPopupQueue().count(500)) << "a complete cycle queues the reward popup";
    view->UpdateDelayFuncEff(0.0f, cResult::kStepPlayCount);
    // The step's work is not checked until 20 ms of frames have run.
    run(0.02f);
    EXPECT_TRUE(played->getControl("<btn>reward")->isVisible()) << "step 11 runs the gauge effect";
    view->UpdateDelayFuncEff(0.0f, cResult::kStepPlayedDone);
    run(0.02f);
    EXPECT_TRUE(played->getControl("<scene>check")->isVisible()) << "step 12 finishes it";
}

TEST_F(ThreeTimeResultTest, ThePlayBonusRecordRedrawsTheButton) {
    record(2, 3, false, kNow - 9000);
    makeResult();
    cGameThreeTimeUILayer* played = view->playCountLayer();
    ASSERT_NE(nullptr, played);
    EXPECT_FALSE(played->getControl("<btn>reward")->isVisible());
    // Changes the player's record under a layer that already exists. The button follows only when
    // the result is told about the play bonus on the next line.
    record(3, 3, false, kNow - 9000);
    view->setPlayBonusTimeRewardWait(true);
    EXPECT_TRUE(played->getControl("<btn>reward")->isVisible());
}

TEST_F(ThreeTimeResultTest, ThePopupTakesTheStoredRewardsThenCloses) {
    record(3, 3, true, kNow);
    makeResult();
    view->showPopup(500);
    auto* popup = dynamic_cast<cGameThreeTimeRewardPopup*>(view->getChildByTag(500));
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->getControl("<btn>next") != nullptr);
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    // The reward list belongs to a singleton, so leftovers are removed first. Two kinds are then
    // added to show that the popup picks by kind: 90 is its own and 33 must remain.
    navigation->ClearDirectRewardVector(0);
    navigation->AddDirectRewardVector(1, 90, 501);
    navigation->AddDirectRewardVector(2, 33, 502);
    state->setIsDirectRecieve(true);
    // The first press takes the kind-90 reward and keeps the popup open. Only the next attempt,
    // which finds none, closes it and clears the direct-receive flag.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>next"));
    EXPECT_EQ(-1, navigation->GetDirectRewardVectorForMailUID(0, 90)) << "the kind-90 reward was taken";
    EXPECT_EQ(502, navigation->GetDirectRewardVectorForMailUID(0, 33)) << "other kinds stay";
    EXPECT_FALSE(popup->getIsClosingPopup());
    popup->onKeyReleased(6, nullptr);
    EXPECT_TRUE(popup->getIsClosingPopup()) << "the Back key with none left closes";
    EXPECT_FALSE(state->getIsDirectRecieve());
}

TEST_F(ThreeTimeResultTest, TheReceivedGoodsOpenOnTheParentAndTakeTheNextReward) {
    record(3, 3, true, kNow);
    makeResult();
    view->showPopup(500);
    auto* popup = dynamic_cast<cGameThreeTimeRewardPopup*>(view->getChildByTag(500));
    ASSERT_NE(nullptr, popup);
    // With the list empty, the popup has nothing further to take once the goods popup closes.
    cNavigationSystem::sharedClass()->ClearDirectRewardVector(0);
    // The goods popup is added to the view, not to the reward popup, so the view's child count
    // must grow by one.
    const size_t before = view->getChildrenCount();
    popup->DirectGetEffectForGoodsGameThreeTimeRewardPopup();
    ASSERT_EQ(before + 1, view->getChildrenCount());
    cDirectGetGoodsPopup* goods = nullptr;
    for (gfx::Node* child : view->getChildren())
        if (auto* g = dynamic_cast<cDirectGetGoodsPopup*>(child)) goods = g;
    ASSERT_NE(nullptr, goods);
    // Closing the goods popup leads back to the reward popup, which looks for another reward,
    // finds none and closes itself.
    goods->close();
    EXPECT_TRUE(popup->getIsClosingPopup()) << "no reward left after the goods";
}

TEST_F(ThreeTimeResultTest, TheClaimAnswerRedrawsTheLayerAndAShortOneChangesNothing) {
    record(2, 3, false, kNow - 9000);
    gfx::RefPtr<cGameResultScene> scene(cGameResultScene::node());
    running->addChild(scene.get());
    cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_GAMERESULT);
    makeResult();
    // The view moves from the running scene to the result scene, under the tag for the view. The
    // fixture's reference keeps it and its layer alive between the two calls.
    view->removeFromParent();
    scene->addChild(view.get(), 102, cGameResultScene::kTagView);
    cGameThreeTimeUILayer* played = view->playCountLayer();
    ASSERT_NE(nullptr, played);
    // Starts as a copy of the stored record, so the only difference the answer brings is the
    // played count, 2 to 3.
    stRewardThreeTimeGame answer = state->GetMyPlayerInfo()->m_stRewardThreeTimeGame;
    answer.rewardInfo.nThreeTimePlayCount = 3;
    // The answer is a 16-byte header, zeroed here, followed by the raw record.
    const std::string whole = std::string(16, '\0') + std::string(reinterpret_cast<const char*>(&answer), sizeof(answer));
    // The cuts leave the header alone, 20 bytes of the record, and everything but the last byte.
    // Each must leave the stored count, the button and the end block as they were, so no partial
    // copy is accepted.
    for (size_t cut : {size_t(16), size_t(16 + 20), whole.size() - 1}) {
        std::string bytes = whole.substr(0, cut);
        scene->OnReceive(&bytes[0], 25133, static_cast<int>(bytes.size()));
        EXPECT_EQ(2, static_cast<int>(state->GetMyPlayerInfo()->m_stRewardThreeTimeGame.rewardInfo.nThreeTimePlayCount))
            << "a short answer is dropped: " << cut;
        EXPECT_FALSE(played->getControl("<btn>reward")->isVisible()) << cut;
        EXPECT_FALSE(view->isEndBlocked()) << cut;
    }
    // A fresh copy, because OnReceive takes a mutable buffer.
    std::string bytes = whole;
    scene->OnReceive(&bytes[0], 25133, static_cast<int>(bytes.size()));
    EXPECT_TRUE(played->getControl("<btn>reward")->isVisible()) << "all games played: the claim button";
    EXPECT_TRUE(view->isEndBlocked()) << "the end waits for the play-bonus goods";
    // The scene manager is a singleton, so the scene id is reset for the tests that follow.
    cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_NONE);
}
