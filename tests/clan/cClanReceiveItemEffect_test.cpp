// @file Tests of the reveal of copies received from the clan: the count-up's plan and ticks, the effect that ends
// at once without a count-up, the closing touch, and the result popup's texts and count-down.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanItemFixture.h"
#include "clan/cClanReceiveItemEffectLayer.h"
#include "core/cSceneManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "host/engine/Clock.h"
#include "ui/cUiPopupLayer.h"

namespace {

using namespace clanitemtest;

// Builds a request record of the player kMe. The memset leaves fields that are not assigned here
// at zero. `end` is on the same scale as the fixture's `now`, so now + 90 leaves ninety seconds.
FAMILY_ITEM_SUPPORT_INFO Request(int item, int request, int receive, int64_t end, int type = kCard) {
    FAMILY_ITEM_SUPPORT_INFO info;
    std::memset(&info, 0, sizeof info);
    info.SupportID = 5;
    info.UserUID = kMe;
    info.ItemType = type;
    info.ItemIndex = item;
    info.RequestCount = request;
    info.ReceiveCount = receive;
    info.EndDT = end;
    return info;
}

// Adds the effect's layouts, its texts and a popup layer to the request fixture. A test first sets
// the owned copies and the tick option, then calls open(), then moves time forward with step().
class ClanReceiveTest : public ClanRequestTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below use the manager it provides. A
        // failed layout write ends the set-up at once, before a test tries to build an effect from
        // it.
        ClanRequestTest::SetUp();
        ASSERT_TRUE(writeEffectLayouts());
        // The wording lets a test tell which template was used and what was filled in: 4 donated
        // of 6 requested gives "4 of 6", while mgi11105 and mgi11119 begin with different words,
        // so the popup's first time text differs from a later one.
        loadTexts({{"mgi2164", "##CARDSTACKNUM##/##UPGRADENUM##"}, {"mg5436", "LEVEL UP"},
                   {"mgi11100", "##DONATEDCNT## of ##REQUESTCNT##"}, {"mgi11102", "got ##GETCARDCNT##"},
                   {"mgi11105", "open ##DISPLAYTIME##"}, {"mgi11119", "still ##DISPLAYTIME##"},
                   {"mg11312", "card ##CARDNAME##"}, {"mgi11103", "Lv ##CARDLEVEL##"}, {"mg4547", "MAX"},
                   {"mgi2179", "##CARDSTACKNUM##/##UPGRADENUM##"}});
        popups = manager->getCurScenePopupLayer();
        ASSERT_NE(nullptr, popups);
    }
    void TearDown() override {
        // Effects and popups that a test leaves open are removed before the base fixture is torn
        // down, so they do not outlive it as children of this layer.
        popups->removeAllChildrenWithCleanup(true);
        ClanRequestTest::TearDown();
    }
    // Sets how many ticks the count-up is spread over. Call it before open(), because the tests
    // read the finished plan straight after the effect is created.
    void setTicks(int ticks) { tables->setClientOption(ticks, cClanReceiveItemEffectLayer::kClientOptionTicks); }

    /// "spr/buy_character_card.q7spr": the effect, the reveal items, the result card and the gauge parts.
    bool writeEffectLayouts() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        // Adds a scene whose bounds run from the origin to width by height. Each returned
        // reference is used up before the next scene is added, so nothing here relies on it
        // staying valid across calls.
        auto scene = [&w](const char* name, float width, float height) -> q7spr::MultiScene& {
            auto& m = w.multiScene(name, 500);
            m.bound(0, {0, 0}, {width, height});
            return m;
        };
        auto& main = scene("main2", 1280, 720);
        for (const char* name : {"<layer>open_eft", "<layer>iteminfo", "<layer>layer"})
            utiltest::LayerTrack(main, name, 0, 720, 1280, 0);
        for (const char* name : {"card", "item"}) {
            auto& reveal = scene(name, 200, 300);
            utiltest::LayerTrack(reveal, "<layer>token", 0, 300, 200, 0);
        }
        auto& result = scene("singleResult", 400, 500);
        for (const char* name : {"<layer>front_effect", "<layer>back_effect", "<layer>attach", "<layer>gauge"})
            utiltest::LayerTrack(result, name, 0, 500, 400, 0);
        utiltest::TextTrack(result, "<text>title", 0, 500, 400, 460);
        auto& box = scene("gauge_update_eft_gauge", 400, 60);
        utiltest::LayerTrack(box, "<_layer>gauge", 0, 60, 400, 0);
        auto& bar = scene("gauge_update", 400, 60);
        for (const char* name : {"<scene>blue_arr", "<scene>green_arr", "<scene>lock"})
            utiltest::ButtonTrack(bar, name, 10, 10);
        for (const char* name : {"<layer>gauge_boom", "<layer>gauge", "<layer>gauge_upgrade"})
            utiltest::LayerTrack(bar, name, 0, 60, 400, 0);
        utiltest::TextTrack(bar, "<text>Level_number", 0, 60, 400, 0);
        auto& texts = scene("gauge_update_text", 400, 60);
        utiltest::TextTrack(texts, "<text>upgrade", 0, 60, 200, 0);
        utiltest::TextTrack(texts, "<text>Lv", 200, 60, 400, 0);
        scene("gauge_update_eft_boom", 40, 40);
        return writeSpr("spr/buy_character_card.q7spr", w);
    }
    /// Opens the effect of `received` copies of the card (owned with `owned` copies, level 1) and places the
    /// result card.
    cClanReceiveItemEffectLayer* open(int received, int item = 1001) {
        const FAMILY_ITEM_SUPPORT_INFO record = Request(item, 50, received, now + 90);
        clans->setItemSupportInfo(record);
        cClanReceiveItemEffectLayer* effect = cClanReceiveItemEffectLayer::create(received, record);
        // A refused creation returns null before anything is added, and the callers check for it.
        // Once added, the effect is held by the popup layer, so the returned pointer may be used
        // as long as the effect stays its child.
        if (!effect) return nullptr;
        popups->addChild(effect);
        // This single short step is enough for the result card to be in place. It is not part of
        // the ticks that the tests count.
        step(0.05f);
        return effect;
    }
    /// The gauge text of the result card.
    std::string gaugeText(cClanReceiveItemEffectLayer* effect) {
        // Walks down the nested layouts: the effect's item layer, the result card by tag, the
        // card's gauge layer, the gauge box by tag, the box's inner layer and at last the bar by
        // tag. Below the result card a missing link is carried on as null, so the lookup ends in
        // FontText with a null bar.
        gfx::Node* info = effect->getControl("<layer>iteminfo");
        auto* result = dynamic_cast<CCQ7UILayer*>(info->getChildByTag(cClanReceiveItemEffectLayer::kTagResult));
        gfx::Node* gauge = result ? result->getControl("<layer>gauge") : nullptr;
        auto* box = gauge ? dynamic_cast<CCQ7UILayer*>(gauge->getChildByTag(cClanReceiveItemEffectLayer::kTagGaugeBox))
                          : nullptr;
        gfx::Node* inner = box ? box->getControl("<_layer>gauge") : nullptr;
        auto* bar = inner ? dynamic_cast<CCQ7UILayer*>(inner->getChildByTag(cClanReceiveItemEffectLayer::kTagGauge))
                          : nullptr;
        return FontText(bar, "<text>Level_number");
    }
    /// Ticks until the count-up is done (at most `limit` ticks); the number of ticks taken.
    int ticksToDone(cClanReceiveItemEffectLayer* effect, int limit) {
        // The limit keeps a count-up that never finishes from hanging the test. A result equal to
        // `limit` does not tell whether it finished, so callers check isDone() afterwards.
        int ticks = 0;
        while (!effect->isDone() && ticks < limit) {
            step(cClanReceiveItemEffectLayer::kTick);
            ++ticks;
        }
        return ticks;
    }

    cUiPopupLayer* popups = nullptr;
};

}  // namespace

// The expected step is received / ticks plus a tiny excess, held at 1.5. Five copies over ten
// ticks give 0.5 a tick; thirty would give 3, so 1.5 applies and the count takes about 20 ticks.
// The excess carries the sum just past the target: ten steps of 0.100001 make 1.00001. Spacing is
// ticks / received in whole numbers but at least 1: 10 / 5 is 2, and 10 / 30 becomes 1.
TEST_F(ClanReceiveTest, TheCountUpPlansItsStepsAndCountsFromTheCopiesBeforeToTheCopiesNow) {
    struct Case {
        int received, ticks;
        float step, speed;
        int spacing;
        // Two ticks of slack over the plan's length: 30 copies at 1.5 a tick need 20 and may take
        // 22, and 3 copies need 2 and may take 4.
        int maxTicks;  // the count-up ends within this many ticks
    } cases[] = {
        {1, 10, 0.100001f, 1.00001f, 10, 12},
        {5, 10, 0.500001f, 5.00001f, 2, 12},
        {10, 10, 1.000001f, 10.0f, 1, 12},
        {30, 10, 1.500001f, 10.0f, 1, 22},
        {3, 0, 1.500001f, 10.0f, 1, 4},  // an option below 1 counts as one tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("received " + std::to_string(c.received) + " over " + std::to_string(c.ticks));
        global->getInventory()->ClearCardInven();
        // Owning one copy more than was received makes the count start at 1 in each case, which
        // gives the "1/2" checked below.
        ownCards({2}, c.received + 1, 200);  // level 1: the next level needs 2 copies
        setTicks(c.ticks);
        cClanReceiveItemEffectLayer* effect = open(c.received);
        ASSERT_NE(nullptr, effect);
        EXPECT_NEAR(c.step, effect->getStep(), 1e-5);
        EXPECT_NEAR(c.speed, effect->getEffectSpeed(), 1e-4);
        EXPECT_EQ(c.spacing, effect->getSpacing());
        float sum = 0.0f;
        for (float add : effect->getPlan()) sum += add;
        // The plan holds float steps, so their sum is compared with a small tolerance. It may run
        // past the received count; the shown count is checked separately to end exactly at the
        // owned copies.
        EXPECT_GE(sum, static_cast<float>(c.received) - 1e-3f) << "the plan reaches the received count";
        EXPECT_EQ(1, effect->shownCount()) << "the count starts at the copies owned before";
        EXPECT_EQ("1/2", gaugeText(effect));
        // The shown count never falls and ends at the copies owned now.
        int last = effect->shownCount(), ticks = 0;
        // Written out instead of calling ticksToDone() because the shown count is compared after
        // each tick. The cap of 100 lies well above the largest allowed 22, so a stuck count fails
        // the isDone() check instead of looping on.
        while (!effect->isDone() && ticks < 100) {
            step(cClanReceiveItemEffectLayer::kTick);
            ++ticks;
            EXPECT_GE(effect->shownCount(), last);
            last = effect->shownCount();
        }
        EXPECT_TRUE(effect->isDone());
        EXPECT_LE(ticks, c.maxTicks);
        EXPECT_EQ(c.received + 1, effect->shownCount());
        popups->removeAllChildrenWithCleanup(true);
    }
}

// With one copy the step is 0.100001, so the running sum passes 1 at the tenth step. The window of
// 9 to 12 rejects a count that jumps at once as well as one that lags.
TEST_F(ClanReceiveTest, OneCopyOverTenTicksRisesAfterAboutTenTicks) {
    ownCards({2}, 2, 200);
    setTicks(10);
    cClanReceiveItemEffectLayer* effect = open(1);
    ASSERT_NE(nullptr, effect);
    int ticks = 0;
    while (effect->shownCount() == 1 && ticks < 30) {
        step(cClanReceiveItemEffectLayer::kTick);
        ++ticks;
    }
    EXPECT_GE(ticks, 9);
    EXPECT_LE(ticks, 12);
    EXPECT_EQ("2/2", gaugeText(effect));
}

TEST_F(ClanReceiveTest, TouchesAreSwallowedUntilTheCountIsDoneThenOpenTheResultPopup) {
    ownCards({2}, 6, 200);
    setTicks(10);
    cClanReceiveItemEffectLayer* effect = open(5);
    ASSERT_NE(nullptr, effect);
    // The touch is reported as taken although the count is still running, so it does not pass
    // through to what lies below. The effect staying the last child shows that no popup was opened
    // over it.
    EXPECT_TRUE(effect->onTouchBegan(nullptr, nullptr));
    EXPECT_EQ(effect, popups->getChildren().back()) << "an early touch does nothing";
    ticksToDone(effect, 50);
    ASSERT_TRUE(effect->isDone());
    // The closing touch takes the effect out of its parent, which may drop the last reference to
    // it. This extra reference keeps the object alive for the getParent() check that follows.
    gfx::RefPtr<cClanReceiveItemEffectLayer> keep(effect);
    EXPECT_TRUE(effect->onTouchBegan(nullptr, nullptr));
    EXPECT_EQ(nullptr, effect->getParent()) << "the effect removes itself";
    ASSERT_EQ(1u, popups->getChildrenCount());
    EXPECT_NE(nullptr, dynamic_cast<cClanReceiveItemPopup*>(popups->getChildren().front()));
}

// Two ways to have nothing to count: a top level of 1 leaves the card no next level, and a part
// flag of 1 hides the gauge. The tick option is still 10, so it is not a zero option that ends the
// effect early.
TEST_F(ClanReceiveTest, WithoutACountUpTheEffectIsDoneOnceTheResultCardIsPlaced) {
    setTicks(10);
    struct Case {
        const char* name;
        int item, maxLevel, partFlag;
    } cases[] = {
        {"the next level needs no copies", 1001, 1, 0},
        {"a card that shows no gauge", 1002, 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global->getInventory()->ClearCardInven();
        // Rows stay once loaded: each case owns a card new to the tables.
        ownCards(std::vector<int>(static_cast<size_t>(c.item - 1000), 2), 3, c.maxLevel, c.partFlag);
        cClanReceiveItemEffectLayer* effect = open(2, c.item);
        ASSERT_NE(nullptr, effect);
        // No tick has run beyond the short step inside open(), so the effect must be done by then.
        EXPECT_TRUE(effect->isDone());
        effect->onTouchBegan(nullptr, nullptr);
        EXPECT_NE(nullptr, dynamic_cast<cClanReceiveItemPopup*>(popups->getChildren().back())) << "the touch closes it";
        popups->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(ClanReceiveTest, TheResultPopupShowsTheCountsAndCountsDownTheRequestsTime) {
    ownCards({2}, 4, 200);
    const FAMILY_ITEM_SUPPORT_INFO record = Request(1001, 6, 4, now + 2);
    clans->setItemSupportInfo(record);
    // Creation is refused for a record of a type other than a card and for a card the player does
    // not own; both must return null rather than a half-filled popup.
    EXPECT_EQ(nullptr, cClanReceiveItemPopup::create(4, Request(1001, 6, 4, now + 2, 3))) << "another type";
    EXPECT_EQ(nullptr, cClanReceiveItemPopup::create(4, Request(1999, 6, 4, now + 2))) << "not owned";
    cClanReceiveItemPopup* popup = cClanReceiveItemPopup::create(4, record);
    ASSERT_NE(nullptr, popup);
    popups->addChild(popup);
    EXPECT_EQ("4 of 6", FontText(popup, "<text>number"));
    EXPECT_EQ("got 4", FontText(popup, "<text>card_count"));
    EXPECT_EQ("Lv 1", FontText(popup, "<text>card_level"));
    EXPECT_EQ("4/2", FontText(popup, "<_text>txt_guage"));
    // Only the lead word is compared, which leaves the format of the time itself open.
    EXPECT_EQ(0u, FontText(popup, "<text>time").find("open "));
    // The clock and the engine step are moved separately: the clock sets how much time is left,
    // and a step of just over a second gives the popup's timer the chance to refresh its text.
    gfx::Clock::setWallSeconds(now + 1);
    step(1.05f);
    const std::string running = FontText(popup, "<text>time");
    EXPECT_EQ(0u, running.find("still ")) << running;
    // The clock is now three seconds past the end. The text shown here is kept and must be the
    // same after four more seconds, so the remaining time neither goes negative nor starts again.
    gfx::Clock::setWallSeconds(now + 5);
    step(1.05f);
    const std::string over = FontText(popup, "<text>time");
    gfx::Clock::setWallSeconds(now + 9);
    step(2.1f);
    EXPECT_EQ(over, FontText(popup, "<text>time")) << "the timer stops at 0";
}

// The distance between the two ends of the 64-bit range does not fit in a signed 64-bit number, so
// a plain end minus clock would overflow. The popup must still be created and take a timer step.
TEST_F(ClanReceiveTest, TheResultPopupCountsDownToEndTimesAtTheEndsOfTheRange) {
    ownCards({2}, 4, 200);
    const struct {
        const char* name;
        int64_t clock, end;
        const char* shown;
    } rows[] = {
        {"an end at the top, a clock at the bottom", INT64_MIN, INT64_MAX, "open "},
        {"an end at the bottom, a clock at the top", INT64_MAX, INT64_MIN, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        global->setServerTime(row.clock);
        const FAMILY_ITEM_SUPPORT_INFO record = Request(1001, 6, 4, row.end);
        clans->setItemSupportInfo(record);
        cClanReceiveItemPopup* popup = cClanReceiveItemPopup::create(4, record);
        ASSERT_NE(nullptr, popup);
        popups->addChild(popup);
        EXPECT_EQ(0u, FontText(popup, "<text>time").find(row.shown));
        step(1.05f);
        popup->removeFromParent();
    }
}
