// @file Tests of the reward reveal popup: throttle, steps, inserts, time-outs, gauge ticks, layers, input.
#include "items/V49ChestOpenPopup.h"

#include <climits>
#include <gtest/gtest.h>

#include "ExchangeRows.h"
#include "RevealFiles.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Event.h"
#include "host/engine/UserDefault.h"
#include "items/cExchangeSystem.h"
#include "progress/cRollNoticeBox.h"
#include "text/CLocalizeManager.h"
#include "items/cMyItemAccDetailPopup.h"
#include "script/CScriptMgr.h"
#include "script/cScriptLayer.h"
#include "story/StoryResultPopups.h"
#include "support/StoryModeState.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "support/ProbeRecorder.h"

namespace {

constexpr int kChest = 700;  ///< a chest item
constexpr int kCard = 5001;  ///< a card item

// It writes the layouts and the card pack that a reveal loads, and puts back the static and global
// state a reveal reads, so that one test can't influence the next.
class RevealTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // The layout files and the pack row have to exist before a test creates a reveal, because
        // init reads them.
        ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()));
        ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kCommonFile, itemstest::RevealCommonLayouts()));
        ASSERT_TRUE(writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()));
        ASSERT_TRUE(tables->LoadCardPackSprData("Data/CardPackSpr.dat"));
        loadItems({Item(kChest, 1), Item(kCard, 2, 7)});
        global()->setServerTime(kNow);
        // Both are static members and outlive a popup. A left-over pointer or request time would
        // make isEnableOpenRequest refuse in a later test.
        V49ChestOpenPopup::isAlive = nullptr;
        V49ChestOpenPopup::openRequestTime = 0;
    }
    void TearDown() override {
        V49ChestOpenPopup::isAlive = nullptr;
        V49ChestOpenPopup::openRequestTime = 0;
        global()->setIsDirectRecieve(false);
        global()->m_stDirectGetMailBoxInfo.logkind = 0;
        cSingleton<cGlobal>::sharedClass()->getInventory()->ClearCardInven();
        // The tables own the skill manager that one test hands to the inventory, so the inventory
        // lets go of it before the base class tears down.
        cSingleton<cGlobal>::sharedClass()->getInventory()->setSkillManager(nullptr);
        UtilTablesFixture::TearDown();
    }
    static constexpr int64_t kNow = 1900000000;
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

    /// A reveal of the chest attached to the lobby's popup layer, held by the test also after it closed.
    gfx::RefPtr<V49ChestOpenPopup> attached(int chestType = V49ChestOpenPopup::CHEST_TYPE_DRAW) {
        gfx::RefPtr<V49ChestOpenPopup> popup(create_func<V49ChestOpenPopup>::create(chestType, kChest));
        // Creating and attaching are separate steps. A failed creation skips the attach and
        // returns null, so the caller's ASSERT_TRUE reports it and nothing crashes here.
        if (popup) V49ChestOpenPopup::attachPopupLayer(popup.get());
        return popup;
    }
    // Time runs in frames of 0.05 s, so 1.1 s is 22 frames. The added 0.5 rounds to the nearest
    // frame, since a quotient such as 13.9999 would otherwise lose one.
    static void step(float seconds) { gfx::test::stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
};

// A request needs both a large enough distance to the last one and no living reveal. Three seconds
// are still refused and four allowed, so the limit itself does not count as waited.
TEST_F(RevealTest, OpenRequestsWaitMoreThanThreeSecondsOfServerTimeAndForNoReveal) {
    const struct {
        int64_t sinceLast;
        bool allowed;
    } rows[] = {{0, false}, {3, false}, {4, true}};
    for (const auto& row : rows) {
        V49ChestOpenPopup::openRequestTime = kNow - row.sinceLast;
        EXPECT_EQ(V49ChestOpenPopup::isEnableOpenRequest(), row.allowed) << row.sinceLast;
    }
    auto popup = attached();
    ASSERT_TRUE(popup);
    EXPECT_EQ(V49ChestOpenPopup::isAlive, popup.get());
    EXPECT_FALSE(V49ChestOpenPopup::isEnableOpenRequest()) << "a reveal is alive";
    V49ChestOpenPopup::openRequestTime = kNow - 100;
    // The test's reference keeps the object alive, so it is leaving the scene, and not the
    // destructor, that has to clear isAlive and the request time.
    popup->removeFromParentAndCleanup(true);
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr);
    EXPECT_EQ(V49ChestOpenPopup::openRequestTime, 0) << "cleared when the reveal leaves";
}

// Two of these differences don't fit in int64_t. Wrapped round, the request at the bottom would
// look like one in the future and be refused, and the clock at the bottom would look far ahead and
// be allowed, the opposite of what is expected.
TEST_F(RevealTest, OpenRequestTimesAndClocksAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t clock, last;
        bool allowed;
    } rows[] = {
        {"a last request at the top", kNow, INT64_MAX, false},
        {"a last request at the bottom", kNow, INT64_MIN, true},
        {"a clock at the top, a second after", INT64_MAX, INT64_MAX - 1, false},
        {"a clock at the bottom", INT64_MIN, kNow, false},
    };
    for (const auto& row : rows) {
        global()->setServerTime(row.clock);
        V49ChestOpenPopup::openRequestTime = row.last;
        EXPECT_EQ(row.allowed, V49ChestOpenPopup::isEnableOpenRequest()) << row.name;
    }
}

TEST_F(RevealTest, InitNeedsAnItemRowACardPackAndTheMainLayout) {
    EXPECT_EQ(create_func<V49ChestOpenPopup>::create(2, 999), nullptr) << "no item or skill store row";
    // This reveal is created but not attached. It already stands at step 2 with its buttons
    // hidden, so that state comes from init and not from being shown.
    gfx::RefPtr<V49ChestOpenPopup> popup(create_func<V49ChestOpenPopup>::create(2, kChest));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getStep(), 2);
    EXPECT_EQ(popup->getRepurchaseItemId(), -1);
    EXPECT_FALSE(popup->getControl("<btn>OK")->isVisible());
    EXPECT_FALSE(popup->getControl("<btn>Skip")->isVisible());
}

TEST_F(RevealTest, TheRevealStartsOnceTheInsertPhaseAndTheShowAnimationHaveBothEnded) {
    // The reveal waits for two events that may come in either order. Whichever comes first moves
    // step 2 to 3, and the second one moves it to 5. The loop runs both orders and then expects
    // the same course.
    for (bool insertsFirst : {true, false}) {
        SCOPED_TRACE(insertsFirst ? "inserts end first" : "show animation ends first");
        auto popup = attached();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->getStep(), 2);
        if (!insertsFirst) {
            step(1.1f);
            EXPECT_EQ(popup->getStep(), 3) << "the show animation ended";
        }
        popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 100, false);
        popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 10, 5, false);
        // The result is true because rewards were inserted. An insert phase that ends empty
        // returns false, as the cube test shows.
        EXPECT_TRUE(popup->doneInserItem());
        if (insertsFirst) {
            EXPECT_EQ(popup->getStep(), 3);
            step(1.1f);
        }
        EXPECT_EQ(popup->getStep(), 5) << "revealing";
        EXPECT_EQ(popup->getShownRewards().size(), 1u);
        EXPECT_TRUE(popup->getControl("<btn>Skip")->isVisible());
        EXPECT_FALSE(popup->isTimeOutRunning());
        // One reward takes 0.7 s for the card's flight and 2 s of pause, and the extra 0.1 s
        // carries the popup safely over the border into the next reward.
        step(0.7f + 2.1f);  // card fly, then the 2 s pause of an other item
        EXPECT_EQ(popup->getShownRewards().size(), 2u);
        step(0.7f + 2.1f);
        EXPECT_EQ(popup->getStep(), 7) << "the overview of two rewards";
        EXPECT_TRUE(popup->getShowOverview());
        EXPECT_TRUE(popup->getControl("<btn>OK")->isVisible());
        popup->onPopupCommand(nullptr, const_cast<char*>("<btn>OK"));
        EXPECT_TRUE(popup->getIsClosingPopup());
        // The closing takes some time, and isAlive is cleared only when the popup leaves. The
        // second pass of the loop needs that before it makes its own reveal.
        step(1.0f);
        EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr);
    }
}

TEST_F(RevealTest, InsertsMergeByItemIdAndCurrencyRewardsPointAtTheLastEffect) {
    auto popup = attached();
    ASSERT_TRUE(popup);
    _st_MailBoxReceviEffectInfo effect;
    effect.m_nCount = 3;
    // This reward comes before the effects on purpose, since a reward can only point at an effect
    // that is already queued. Its index stays -1 even after effects arrive.
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 100, false);
    popup->insertCurrencyEffect(&effect);
    popup->insertCurrencyEffect(&effect);
    // A null effect is ignored, so the list below holds two entries and not three.
    popup->insertCurrencyEffect(nullptr);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_CARD, kCard, 2, true);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_CARD, kCard, 3, true);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 50, false);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 0, false);
    const auto& pending = popup->getPendingRewards();
    // Merging adds up the counts per item id but keeps one entry per insert. The card's 2 and 3
    // give a total of 5 and still two entries, so each is revealed by itself.
    ASSERT_EQ(pending.size(), 5u);
    EXPECT_EQ(pending[0].effectIndex, -1) << "no effect queued yet";
    EXPECT_TRUE(pending[1].isNew);
    EXPECT_FALSE(pending[2].isNew) << "only the first reward of an item id stays new";
    EXPECT_EQ(popup->getMergedTotal(kCard), 5);
    EXPECT_EQ(pending[3].effectIndex, 1) << "the effect queued last";
    EXPECT_EQ(pending[4].effectIndex, -1) << "a count of 0";
    ASSERT_EQ(popup->getCurrencyEffects().size(), 2u);
    EXPECT_EQ(popup->getCurrencyEffects()[1].m_index, 1) << "numbered by position";
    // Only the five insertItem calls count here. The currency effects do not.
    EXPECT_EQ(popup->getInsertCount(), 5);
}

TEST_F(RevealTest, TimeOutsCloseAWaitingReveal) {
    // No insert for 18.1 s (after the show animation, which sets a time-out of its own).
    auto popup = attached();
    ASSERT_TRUE(popup);
    // The show animation has to end first, because the time-out it sets would otherwise replace
    // the one of the insert.
    step(1.1f);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 1, false);
    cCallTrace::clear();
    // The two steps enclose the limit: 18.0 s is still under 18.1 s, and 18.2 s is over it.
    step(18.0f);
    EXPECT_FALSE(popup->getIsClosingPopup());
    step(0.2f);
    EXPECT_TRUE(popup->getIsClosingPopup()) << "18.1 s without an insert";
    EXPECT_TRUE(cCallTrace::contains("cNoticeBox::ShowNoticeBox"));
    // The closed popup gets time to leave before the next part makes a new one.
    step(1.0f);

    // The second insert-phase event missing 20.1 s after the first.
    popup = attached();
    ASSERT_TRUE(popup);
    step(1.1f);
    ASSERT_EQ(popup->getStep(), 3);
    // The show animation lasts 1 s, so about 0.1 s of the 20.1 s has already run in the step
    // before. Here about 20.0 s are reached, and the next 0.3 s pass the limit.
    step(19.9f);
    EXPECT_FALSE(popup->getIsClosingPopup());
    step(0.3f);
    EXPECT_TRUE(popup->getIsClosingPopup());
    step(1.0f);

    // A disconnect stops the time-out; a reconnect before the reveal restarts it, not during it.
    popup = attached();
    ASSERT_TRUE(popup);
    step(1.1f);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 1, false);
    popup->onDisconnect();
    // 30 s are longer than both time-outs, so a timer still running after the disconnect would
    // have closed the popup.
    step(30.0f);
    EXPECT_FALSE(popup->getIsClosingPopup());
    popup->onReconnect(true);
    EXPECT_TRUE(popup->isTimeOutRunning());
    // The show animation is long over, so the end of the insert phase leads directly to step 5.
    popup->doneInserItem();
    ASSERT_EQ(popup->getStep(), 5);
    // From here the reveal needs no more data from the server, so a new time-out would only close
    // it while it plays.
    popup->onReconnect(true);
    EXPECT_FALSE(popup->isTimeOutRunning()) << "a reconnect while revealing";
    popup->removeFromParentAndCleanup(true);
}

TEST_F(RevealTest, TheFourthEmptyInsertPhaseEndCloses) {
    auto popup = attached(V49ChestOpenPopup::CHEST_TYPE_CUBE);
    ASSERT_TRUE(popup);
    // With no reward mail left the cube handler answers each ask with another empty end.
    EXPECT_FALSE(popup->doneInserItem());
    // n is the number of the empty end that the step of this pass brings. Each pass waits a little
    // over 4 s, so the fourth end comes after about 12.3 s, well before the 18.1 s or 20.1 s of
    // the time-outs.
    for (int n = 2; n <= 4; ++n) {
        EXPECT_FALSE(popup->getIsClosingPopup()) << n;
        cCallTrace::clear();
        step(4.1f);
        EXPECT_TRUE(cCallTrace::contains("cCubeMessage::DirectGetProcCubeRewardPopup")) << "a cube asks again after 4 s";
    }
    EXPECT_TRUE(popup->getIsClosingPopup()) << "the fourth empty end, before any time-out";
    EXPECT_EQ(popup->getEmptyDoneCount(), 4);
}

TEST_F(RevealTest, CardCountsAtTheEndsOfTheRangeMergeAndFillTheGauge) {
    const struct {
        const char* name;
        int64_t count;
    } rows[] = {{"counts at the top", INT64_MAX}, {"counts at the bottom", INT64_MIN}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The card has to be owned already, because the gauge adds the new copies to the count in
        // the inventory.
        stCARD_ITEM owned{1, kCard, 1, 6};
        cSingleton<cGlobal>::sharedClass()->getInventory()->AddCardItem(&owned);
        auto popup = attached();
        ASSERT_TRUE(popup);
        popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_CARD, kCard, row.count, true);
        // The second insert has the same id, so the two counts are added. INT64_MAX twice would
        // overflow, and the total has to stay at INT64_MAX, or at INT64_MIN for the second row.
        popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_CARD, kCard, row.count, false);
        EXPECT_EQ(row.count, popup->getMergedTotal(kCard)) << "the sum stops at the limit";
        popup->doneInserItem();
        step(1.1f + 0.7f);
        ASSERT_EQ(popup->getStep(), 5);
        step(5.0f);  // the first card's gauge fills and the second card follows
        popup->removeFromParentAndCleanup(true);
        // The fixture clears the inventory only after the whole test, so the next row would
        // otherwise add the same card a second time.
        cSingleton<cGlobal>::sharedClass()->getInventory()->ClearCardInven();
    }
}

/// A card reveal with its gauge chain built: the owned card gets 2 more copies.
class GaugeTest : public RevealTest {
protected:
    void SetUp() override {
        RevealTest::SetUp();
        stCARD_ITEM owned{1, kCard, 1, 6};
        cSingleton<cGlobal>::sharedClass()->getInventory()->AddCardItem(&owned);
        popup = attached();
        ASSERT_TRUE(popup);
        popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_CARD, kCard, 2, false);
        // The second reward gives the popup something to go on to when the gauge is full. One of
        // the tests checks that step.
        popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 1, false);
        popup->doneInserItem();
        // 1.1 s cover the show animation and 0.7 s the flight of the card, after which the result
        // with its gauge is on the screen.
        step(1.1f + 0.7f);
        ASSERT_EQ(popup->getStep(), 5);
        ASSERT_NE(popup->getControl("<layer>iteminfo")->getChildByTag(V49ChestOpenPopup::kTagResult), nullptr);
        popup->unschedule("chestGauge");  // the test ticks by hand
    }
    // The gauge is made of layouts nested in each other's layers and found by tag: the result
    // (555), the box (556) and the bar (557), with the effect (559) inside the bar. The steps
    // between are not checked for null, so a changed tag or layer name crashes here.
    CCQ7AnimationUILayerEx* boom() {
        auto* result = dynamic_cast<CCQ7UILayer*>(popup->getControl("<layer>iteminfo")->getChildByTag(555));
        auto* box = dynamic_cast<CCQ7UILayer*>(result->getControl("<layer>gauge")->getChildByTag(556));
        auto* bar = dynamic_cast<CCQ7UILayer*>(box->getControl("<_layer>gauge")->getChildByTag(557));
        return dynamic_cast<CCQ7AnimationUILayerEx*>(bar->getControl("<layer>gauge_boom")->getChildByTag(559));
    }
    gfx::RefPtr<V49ChestOpenPopup> popup;
};

// With mode 1 and an increment of 0.3 the value goes from 4.0 to 4.3 and then to 4.6, which rounds
// to 5. With 0.2 it reaches 4.4 and falls back to 4. The effect shows only in the first case,
// where a new whole copy is reached.
TEST_F(GaugeTest, RoundingModeOneSnapsToAWholeCopyFromTheSecondTick) {
    const struct {
        float increment;
        float afterTwo;
        bool boom;
    } rows[] = {{0.3f, 5.0f, true}, {0.2f, 4.0f, false}};
    for (const auto& row : rows) {
        popup->setGaugeFill({row.increment, row.increment, row.increment}, 4.0f, 10, 20, 1, false);
        // The effect may still be visible from the row before, so it is hidden first and can then
        // only be shown by this fill.
        boom()->setVisible(false);
        popup->UpdateGauge(0.1f);
        EXPECT_FLOAT_EQ(popup->getGaugeCurrent(), 4.0f + row.increment) << "no rounding on the first tick";
        popup->UpdateGauge(0.1f);
        EXPECT_FLOAT_EQ(popup->getGaugeCurrent(), row.afterTwo) << row.increment;
        EXPECT_EQ(boom()->isVisible(), row.boom) << row.increment;
    }
}

TEST_F(GaugeTest, AFillEndingWithZeroGoesOnWithTheFirstIncrementAndStopsAtItsTarget) {
    // The fill starts at 0 with a target of 2. The first tick adds 0.5 and the second adds 0, and
    // then the list is used up. As its last entry would never move the gauge, the first one is
    // used again: 1.0, 1.5, 2.0.
    popup->setGaugeFill({0.5f, 0.0f}, 0.0f, 2, 20, 0, false);
    for (float expected : {0.5f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        popup->UpdateGauge(0.1f);
        EXPECT_FLOAT_EQ(popup->getGaugeCurrent(), expected);
    }
    // Reaching the target and finishing are two ticks. The tick that finds the value at 2 resets
    // the state to -1 and plans the next step.
    popup->UpdateGauge(0.1f);
    EXPECT_FLOAT_EQ(popup->getGaugeCurrent(), -1.0f) << "finished: the fill state is reset";
    ASSERT_NE(popup->getActionByTag(V49ChestOpenPopup::kActionNext), nullptr) << "the next step follows after 2 s";
    const size_t shown = popup->getShownRewards().size();
    step(2.1f);
    EXPECT_EQ(popup->getShownRewards().size(), shown + 1);
}

TEST_F(GaugeTest, ACountBeyondTheIntRangeShowsAsTheLargestCountAndEndsTheFill) {
    // 3.0e9 is above INT_MAX (2147483647), and converting such a float to int is undefined in C++.
    // The count has to be limited before the conversion, and it then equals the target and ends
    // the fill.
    popup->setGaugeFill({3.0e9f}, 0.0f, INT_MAX, 20, 1, false);
    popup->UpdateGauge(0.1f);
    popup->UpdateGauge(0.1f);
    EXPECT_FLOAT_EQ(popup->getGaugeCurrent(), -1.0f) << "finished at the largest count";
}

TEST_F(GaugeTest, TheUpgradeTextOnlyOnceTheNeededCountIsReached) {
    loadTexts({{"mg5436", "Upgrade!"}});
    popup->setGaugeFill({1.0f}, 3.0f, 5, 20, 0, false);
    // The texts (558) lie beside the box (556) in the same gauge layer of the result. The label is
    // looked up once and checked through both fills.
    auto* result = dynamic_cast<CCQ7UILayer*>(popup->getControl("<layer>iteminfo")->getChildByTag(555));
    auto* texts = dynamic_cast<CCQ7UILayer*>(result->getControl("<layer>gauge")->getChildByTag(558));
    CCQ7Font* upgrade = texts->getControlAsCCQ7Font("<text>upgrade");
    for (int tick = 0; tick < 3; ++tick) {  // 3, 4, then 5: the target
        popup->UpdateGauge(0.1f);
        EXPECT_FALSE(upgrade->isVisible()) << "a target below the needed count, tick " << tick;
    }
    // This fill starts at 19 with 20 copies needed. The first tick begins below the needed count
    // and leaves the text hidden, and the second begins at 20 and shows it. The text thus depends
    // on the needed count and not on the target of 21.
    popup->setGaugeFill({1.0f}, 19.0f, 21, 20, 0, false);
    popup->UpdateGauge(0.1f);
    EXPECT_FALSE(upgrade->isVisible());
    popup->UpdateGauge(0.1f);
    EXPECT_TRUE(upgrade->isVisible());
    EXPECT_EQ(std::string(upgrade->getText()), "Upgrade!");
}

TEST_F(RevealTest, TheLayerDependsOnTheDirectReceiveAndTheTutorialLayer) {
    cScriptLayer* script = cScriptLayer::node();
    ASSERT_NE(script, nullptr);
    lobby()->addChild(script, 0, 4);
    const struct {
        bool direct;
        int kind;
        gfx::Node* parent;
        int z;
    } rows[] = {{true, 18, script, 10}, {true, 95, popups(), 10}, {false, 18, popups(), 0}};
    // Only a direct receive of kind 18 goes to the tutorial layer. Kind 95 stays on the popup
    // layer but is still raised to z 10, and without a direct receive the same kind 18 gets the
    // ordinary place at z 0.
    for (const auto& row : rows) {
        global()->setIsDirectRecieve(row.direct);
        global()->m_stDirectGetMailBoxInfo.logkind = row.kind;
        // A plain pointer is enough because the parent holds the popup once it is attached. After
        // the removal at the end of the pass it must not be used again.
        V49ChestOpenPopup* popup = create_func<V49ChestOpenPopup>::create(2, kChest);
        ASSERT_TRUE(popup);
        V49ChestOpenPopup::attachPopupLayer(popup);
        EXPECT_EQ(popup->getParent(), row.parent) << row.kind;
        EXPECT_EQ(popup->getLocalZOrder(), row.z) << row.kind;
        popup->removeFromParentAndCleanup(true);
    }
}

TEST_F(RevealTest, BackWaitsForTheRevealThenSkipsAndCloses) {
    auto popup = attached();
    ASSERT_TRUE(popup);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 1, false);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 10, 1, false);
    gfx::EventKeyboard back(6, false);
    // In step 2 the key does nothing to the reveal but is still stopped, so it can't reach
    // something below the popup and close that instead.
    popup->onKeyReleased(6, &back);
    EXPECT_EQ(popup->getStep(), 2);
    EXPECT_TRUE(back.isStopped()) << "consumed";
    popup->doneInserItem();
    EXPECT_EQ(popup->getStep(), 3);
    popup->onKeyReleased(6, &back);
    EXPECT_EQ(popup->getStep(), 3) << "nothing before the reveal";
    step(1.1f);
    ASSERT_EQ(popup->getStep(), 5);
    // Skipping needs a running reveal, so these presses follow the check for step 5. The third one
    // ends in the overview and does not close the popup, which takes a further press.
    popup->onKeyReleased(6, &back);
    popup->onKeyReleased(6, &back);
    popup->onKeyReleased(6, &back);
    EXPECT_EQ(popup->getStep(), 7) << "each Back skips one reward, then the overview";
    EXPECT_FALSE(popup->getIsClosingPopup());
    popup->onKeyReleased(6, &back);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// A reward of no listed kind goes on from the card fly's end call straight to the next reward, which stops the
// fly; Back and Skip step the fly by hand, so the fly is stopped while its own step still runs.
TEST_F(RevealTest, BackAndSkipWhileACardFliesEndTheFlyAndGoOnToTheNextReward) {
    // A kind outside the listed ones has no pause or gauge of its own, so the end of its flight
    // leads straight on. That brings about the nested case described above.
    constexpr int kUnlistedKind = 4;
    auto popup = attached();
    ASSERT_TRUE(popup);
    popup->insertItem(kUnlistedKind, 9, 1, false);
    popup->insertItem(kUnlistedKind, 10, 1, false);
    popup->doneInserItem();
    step(1.1f);
    ASSERT_EQ(popup->getStep(), 5);
    ASSERT_NE(popup->getActionByTag(V49ChestOpenPopup::kActionCardFly), nullptr) << "the first card flies";
    gfx::EventKeyboard back(6, false);
    popup->onKeyReleased(6, &back);
    EXPECT_EQ(popup->getShownRewards().size(), 2u) << "Back ended the fly and the second reward shows";
    EXPECT_EQ(popup->getStep(), 5);
    // Both flights use the same tag. Finding an action here shows that stopping the first one did
    // not take the newly started second one with it.
    ASSERT_NE(popup->getActionByTag(V49ChestOpenPopup::kActionCardFly), nullptr) << "the second card flies";
    // One ordinary frame runs after the flight was replaced within its own step, so a stale action
    // left behind would be touched now.
    step(0.05f);
    popup->removeFromParentAndCleanup(true);

    popup = attached();
    ASSERT_TRUE(popup);
    popup->insertItem(kUnlistedKind, 9, 1, false);
    popup->doneInserItem();
    step(1.1f);
    ASSERT_EQ(popup->getStep(), 5);
    ASSERT_NE(popup->getActionByTag(V49ChestOpenPopup::kActionCardFly), nullptr);
    popup->onPopupCommand(nullptr, const_cast<char*>("<btn>Skip"));
    // With no second reward to start, the end of the flight leads directly to the end of the
    // reveal, and no flight may be left over.
    EXPECT_EQ(popup->getStep(), 7) << "Skip of a single reward ended the fly and the reveal";
    EXPECT_EQ(popup->getActionByTag(V49ChestOpenPopup::kActionCardFly), nullptr);
    popup->removeFromParentAndCleanup(true);
}

TEST_F(RevealTest, DuringATutorialTheTutorialsBackKeyReachesTheRevealUntilItLeaves) {
    CScriptMgr* scripts = new CScriptMgr();
    // The tutorial script has to be on before the reveal is made, because the reveal registers its
    // Back handler only then.
    scripts->SetUseOutGameScript(true);
    auto popup = attached();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(static_cast<bool>(scripts->getBackKeyCallBack()));
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 1, false);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 10, 1, false);
    popup->doneInserItem();
    step(1.1f);
    ASSERT_EQ(popup->getStep(), 5);
    // The tutorial passes no event, so the handler has to work with a null pointer where the
    // popup's own key handling gets a real one.
    scripts->getBackKeyCallBack()(6, nullptr);
    scripts->getBackKeyCallBack()(6, nullptr);
    scripts->getBackKeyCallBack()(6, nullptr);
    EXPECT_EQ(popup->getStep(), 7) << "the tutorial's Back key skips like the popup's";
    popup->removeFromParentAndCleanup(true);
    // The callback points into the popup. If it stayed set, the next Back key of the tutorial
    // would call an object that may be gone.
    EXPECT_FALSE(static_cast<bool>(scripts->getBackKeyCallBack())) << "not left pointing at the reveal";
    // The first reveal below is made with the script off. The second, made with it on, takes its
    // place in the reference and has its callback registered although it is never attached.
    scripts->SetUseOutGameScript(false);
    gfx::RefPtr<V49ChestOpenPopup> unattached(create_func<V49ChestOpenPopup>::create(2, kChest));
    scripts->SetUseOutGameScript(true);
    unattached = create_func<V49ChestOpenPopup>::create(2, kChest);
    EXPECT_TRUE(static_cast<bool>(scripts->getBackKeyCallBack()));
    unattached = nullptr;
    // Dropping the test's reference is not enough, since the autorelease pool still holds the
    // object until the end of a frame.
    step(0.05f);  // the autorelease pool lets it go
    EXPECT_FALSE(static_cast<bool>(scripts->getBackKeyCallBack())) << "a reveal that never showed clears it too";
    scripts->release();
}

TEST_F(RevealTest, TheOverviewShowsAtMostFifteenRewardsAndASingleRewardNone) {
    auto popup = attached();
    ASSERT_TRUE(popup);
    // The 20 inserts share one item id and still count as 20 rewards, more than the overview has
    // places for.
    for (int i = 0; i < 20; ++i) popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, i + 1, false);
    popup->doneInserItem();
    step(1.1f);
    // Skip reveals all remaining rewards at once, while Back goes through them one by one. The
    // shown list therefore holds all 20, although the grid draws only 15.
    popup->onPopupCommand(nullptr, const_cast<char*>("<btn>Skip"));
    ASSERT_EQ(popup->getStep(), 7);
    EXPECT_EQ(popup->getShownRewards().size(), 20u);
    gfx::Node* info = popup->getControl("<layer>iteminfo");
    // The overview is the only child left in the layer, so the result of the last single reward
    // has been removed.
    ASSERT_EQ(info->getChildrenCount(), 1u);
    auto* all = dynamic_cast<CCQ7UILayer*>(info->getChildren().front());
    ASSERT_NE(all, nullptr);
    auto* grid = dynamic_cast<CCQ7UILayer*>(all->getControl("<layer>reward")->getChildren().front());
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->getControl("<layer>15"), nullptr) << "the 15-slot grid";
    EXPECT_EQ(grid->getControl("<layer>15")->getChildrenCount(), 1u);
    popup->removeFromParentAndCleanup(true);

    popup = attached();
    ASSERT_TRUE(popup);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 9, 1, false);
    popup->doneInserItem();
    step(1.1f + 0.7f);
    EXPECT_FALSE(popup->getControl("<btn>Skip")->isVisible()) << "a single reward: Skip hidden";
    EXPECT_TRUE(popup->getControl("<btn>OK")->isVisible()) << "and OK fading in";
    // After the pause of 2 s the popup closes by itself, with no press on OK.
    step(2.1f);
    EXPECT_FALSE(popup->getShowOverview());
    EXPECT_TRUE(popup->getIsClosingPopup()) << "no overview for a single reward";
}

TEST_F(RevealTest, AnExchangeEntryCompletedDuringTheRevealIsAnnouncedWhenItCloses) {
    // The notice text has to be loaded before the popup closes, as the trace is searched for this
    // very wording.
    loadTexts({{"s6131", "Ready!"}});
    itemstest::ExchangeRows rows(kNow);
    rows.add({10, 1});
    cExchangeSystem* exchange = cSingleton<cExchangeSystem>::sharedClass();
    exchange->init();
    auto popup = attached();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(exchange->getIsShowNewRewardPopup()) << "held back while the reveal is alive";
    // The entry is remembered during the reveal and announced later. Closing has to use it up, so
    // it reads -1 afterwards and can't be announced a second time.
    exchange->SetChestOpenAfterShowReward(10);
    itemstest::ExchangeRows::setCollected(10, 2);
    cCallTrace::clear();
    // The time-out's handler is called directly as a quick way to close, without waiting for the
    // real time to pass.
    popup->onTimeOutClose(20.0f);
    EXPECT_EQ(exchange->GetChestOpenAfterShowReward(), -1);
    EXPECT_EQ(exchange->LastRewardUID(), 10);
    EXPECT_TRUE(cCallTrace::contains("cRollNoticeBox::ShowNoticeBox(Ready!)"));
    // The exchange singleton, the notice queue and the texts would otherwise carry this test's
    // entry into the next one.
    cSingleton<cExchangeSystem>::purgeSharedClass();
    cRollNoticeBox::s_deqRollNoticeDataList.clear();
    CLocalizeManager::purgeSharedClass();
}

TEST_F(RevealTest, ClosingOnTheStoryResultSceneHandsOnToTheStoryResultPopup) {
    registerRecording({SCENE_GAMERESULT});
    showScene(SCENE_GAMERESULT);
    // The story popup only has to exist and take the command, so it borrows the reveal's main
    // layout instead of a screen of its own.
    CGameResultPopup* story = CGameResultPopup::simplePopup(V49ChestOpenPopup::kFile, "main", stSTORYMODE_GAMEENDINFO{},
                                                            false, 0);
    ASSERT_NE(story, nullptr);
    recording(SCENE_GAMERESULT)->addChild(story, 0, 2097159);
    // The same story popup serves both passes, so the case that must leave its step alone runs
    // first. In the other order it would still hold the step set by the story mode pass.
    for (bool storyMode : {false, true}) {
        storytest::SetStoryMode(storyMode);
        auto popup = attached();
        ASSERT_TRUE(popup);
        cCallTrace::clear();
        popup->onTimeOutClose(20.0f);
        EXPECT_EQ(storyMode ? CGameResultPopup::Max_Result_Popup : CGameResultPopup::Result_Popup_None,
                  story->getCommandPlayStep())
            << "the story result's follow-up chain runs only in story mode";
        step(1.0f);
    }
    storytest::SetStoryMode(false);
    cSingleton<STORYMODE::CStoryModeManager>::purgeSharedClass();
}

TEST_F(RevealTest, AnOverviewCardOpensTheDetailOfItsRewardAndTheTutorialHearsEveryPress) {
    CScriptMgr tutorial;
    // The detail popup needs the accessories' rows and its screen.
    auto* skills = new utiltest::TestSkills();
    // The tables take ownership here, and the inventory gets the same plain pointer, which
    // TearDown takes back.
    tables->m_pSkillMgr.reset(skills);
    global()->getInventory()->setSkillManager(skills);
    for (int id : {41, 42}) {
        skills->add(id, {1, 10, 20});
        stLUCKY_ITEM_CLIENT_INFO client{};
        client.itemUID = id;
        tables->m_mapLuckyItemClientInfo[id] = client;
    }
    Q7SprWriter screens = buttonAndPanelWriter();
    itemstest::RevealLayout(screens, "Popup_acc_info_1", {});
    ASSERT_TRUE(writeSpr(cMyItemAccDetailPopup::kFile, screens));
    auto popup = attached();
    ASSERT_TRUE(popup);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_ACCESSORY, 41, 1, false);
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_ACCESSORY, 42, 1, false);
    popup->doneInserItem();
    step(1.1f);
    popup->onPopupCommand(nullptr, const_cast<char*>("<btn>Skip"));
    ASSERT_EQ(popup->getStep(), 7);
    // The node stands for the pressed card of the overview, whose user value is its index in the
    // list of shown rewards.
    gfx::RefPtr<gfx::Node> blank(gfx::Node::create());
    // Index 1 comes before 0, so the first detail has to be that of item 42 and the second that of
    // 41. A handler that always took the first reward would fail at once.
    for (int index : {1, 0}) {
        blank->setUserValue(index);
        popup->onPopupCommand(blank.get(), const_cast<char*>("<btn>blank"));
        auto* detail = dynamic_cast<cMyItemAccDetailPopup*>(popup->getChildByTag(V49ChestOpenPopup::kTagDetail));
        ASSERT_NE(detail, nullptr) << index;
        EXPECT_EQ(detail->getSkillUID(), 41 + index) << "the reward at its place in the shown list";
    }
    int details = 0;
    for (gfx::Node* child : popup->getChildren()) details += child->getTag() == V49ChestOpenPopup::kTagDetail ? 1 : 0;
    EXPECT_EQ(details, 1) << "a new detail replaces the earlier one";
    // There are two rewards, so index 5 lies outside the list and must not be used to read it. The
    // press is still passed on to the tutorial, which is why three blank presses are recorded.
    blank->setUserValue(5);
    popup->onPopupCommand(blank.get(), const_cast<char*>("<btn>blank"));  // past the list: nothing
    EXPECT_EQ(testprobe::tutorialCalls().commands,
              (std::vector<std::string>{"<btn>Skip", "<btn>blank", "<btn>blank", "<btn>blank"}))
        << "no command delay: back-to-back presses are all taken";
    popup->removeFromParentAndCleanup(true);
}

TEST_F(RevealTest, TheLeftOverWarningIsShownOnceAndTheFlagIsSaved) {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    V49ChestOpenPopup::saveLocalDisk_WarringInfo(true);
    // The default given is the opposite of the expected value, so the check passes only if the key
    // was really written. The one after the warning does the same with true and so shows that
    // false was stored.
    EXPECT_TRUE(settings->getBoolForKey("chestopen", false));
    cCallTrace::clear();
    V49ChestOpenPopup::checkSullage();
    EXPECT_TRUE(cCallTrace::contains("cNoticeBox::ShowNoticeBox"));
    EXPECT_FALSE(settings->getBoolForKey("chestopen", true));
    cCallTrace::clear();
    V49ChestOpenPopup::checkSullage();
    EXPECT_FALSE(cCallTrace::contains("cNoticeBox::ShowNoticeBox")) << "once";
    // The settings outlast a single test, so the key is removed and the removal written out.
    settings->deleteValueForKey("chestopen");
    settings->flush();
}

}  // namespace
