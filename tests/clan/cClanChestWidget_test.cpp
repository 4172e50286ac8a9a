// @file Tests of the golden-key chest: its figures, the widget's and the reward views' state tables, the key
// animation level by level, the ranked member lists, the help balloon, the claim and the member-list refresh.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "clan/ClanManagerFixture.h"
#include "clan/cClanChestWidget.h"
#include "clan/cClanInfoMePopup.h"
#include "clan/cClanInfoRewardLayer.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "support/SentRecord.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"

namespace {

using namespace clantest;

// The event made by addEvent carries this group in nValue1, which ties it to the chest rows
// written in SetUp. Keys count towards the event when their stored sequence equals kSeq, so tests
// use kSeq - 1 for keys of another event.
constexpr int kGroup = 7;
constexpr int64_t kSeq = 9;

// Fixture with one clan, one running event and a four-level chest. SetUp leaves the event in its
// first phase (state 0), with the player a member since before the start and holding 4 keys. Tests
// then replace single parts through addEvent, setClanKeys, setMe and setProgress, whose defaults
// all refer to the same kSeq.
class ClanChestTest : public ClanManagerTest {
protected:
    void SetUp() override {
        ClanManagerTest::SetUp();
        ASSERT_TRUE(writeClanLayouts());
        ASSERT_TRUE(writeChestLayouts());
        // The placeholders matter here: expected strings such as "Lv 0/3", "8/10" or "12 of 20"
        // come from these templates after the code has filled them in. Short distinct words such
        // as "late" or "taken" let an assertion tell which text id was picked.
        loadTexts({{"mgi11033", "Lv ##CURRENTBOXLV##/##MAXBOXLV##"}, {"mgi11034", "##CURRENTKEYCNT##/##LEVELUPKEYCNT##"},
                   {"mg4179", "MAX"}, {"mgi11067", "Lv ##CURRENTCHESTLV##/##MAXCHESTLV##"},
                   {"mgi11068", "##HAVEKEYNUM## of ##LEVELUPKEYNUM##"}, {"mg11200", "##TOTALKEYNUM## keys"},
                   {"mgi11050", "##CLANMEMBER##/##MAXCLANMEMBER##"}, {"mg11312", "no keys"},
                   {"mg11245", "##GETKEYCNT1## ##GETKEYCNT2## ##GETKEYCNT3## ##GETKEYCNT4## ##GETKEYCNT5##"},
                   {"mg11246", "late"}, {"mg11259", "empty chest"}, {"mg11250", "no chest"}, {"mg11251", "taken"},
                   {"mg11249", "none"}, {"mg11177", "open"}});
        // Levels 0 to 3 need 0, 10, 30 and 60 keys; 3 is the top.
        const stFAMILYCHESTINFO rows[] = {{kGroup, 0, 0, 100}, {kGroup, 1, 10, 101}, {kGroup, 2, 30, 102},
                                          {kGroup, 3, 60, 103}, {8, 0, 0, 200}};
        // The rows go to disk as their raw bytes, so the table file has exactly the memory layout
        // of stFAMILYCHESTINFO. A change to that struct changes this file with it.
        ASSERT_TRUE(writeFile("Data/FamilyChestinfo.dat", std::string(reinterpret_cast<const char*>(rows), sizeof rows)));
        ASSERT_TRUE(tables->LoadFamilyChestInfo("Data/FamilyChestinfo.dat"));
        joinAs(FM_GRADE_MASTER);
        setMe(900, kSeq, 4);
        // Started 100 s ago, ends in 1000 s. The negative third argument puts the gathering start
        // 500 s ahead, since addEvent computes kNow - (-500).
        addEvent(100, 1000, -500);
    }
    void TearDown() override {
        // The inventory, the event records and the refresh time are reached through shared objects
        // or a static, so they are emptied here, before the base fixture is torn down. Otherwise
        // the next test could start with this event or a used-up refresh interval.
        global->getInventory()->setEventInfo({});
        global->getInventory()->ClearEventUserInfo();
        cClanInfoMeLayer::s_refreshMemberTime = 0;
        ClanManagerTest::TearDown();
    }
    /// The golden-key event of group 7: start, end and gathering start relative to now.
    void addEvent(int64_t startAgo, int64_t endIn, int64_t limitAgo) {
        cInventory* inventory = global->getInventory();
        // Dropping the earlier events first lets a test call this again to move to another phase
        // without two events sharing kSeq.
        inventory->setEventInfo({});
        auto* event = new cEventInfo();
        event->GetEventInfo().EVENT_SEQ = kSeq;
        event->GetEventInfo().KIND = int32_t{143};
        event->GetEventInfo().STATE = int32_t{1};
        event->GetEventInfo().START_DATETIME = kNow - startAgo;
        event->GetEventInfo().END_DATETIME = kNow + endIn;
        // The sign decides the phase: a positive limitAgo means gathering has begun, a negative
        // one means it is still to come. With 10 the limit is kNow - 10, with -2 it is two seconds
        // ahead.
        event->GetEventInfo().GET_LIMIT_DATETIME = kNow - limitAgo;
        event->GetEventInfo().nValue1 = int32_t{kGroup};
        inventory->AddEventInfo(event);
    }
    // Sets the clan's total, which is separate from the members' own counts. Passing another
    // sequence makes the total belong to a different event.
    void setClanKeys(int64_t keys, int64_t seq = kSeq) {
        stFAMILY_INFO& clan = clans->getFamilyInfo();
        clan.GoldenKey_EventSeq = seq;
        clan.GoldenKey = keys;
    }
    static stFAMILY_MEMBER_INFO KeyMember(int64_t uid, int64_t joinedAgo, int64_t seq, int64_t keys) {
        stFAMILY_MEMBER_INFO member = Member(uid);
        // Join times are kept in milliseconds while the event times above are in seconds, hence
        // the factor. A member who joined 50 s ago is a late joiner for an event that began 100 or
        // 300 s ago.
        member.JoinDT = (kNow - joinedAgo) * 1000;
        member.GoldenKey_EventSeq = seq;
        member.GoldenKey = keys;
        std::snprintf(member.szNickName, sizeof member.szNickName, "m%lld", static_cast<long long>(uid));
        return member;
    }
    // SetUp has already added kMe, so a later call relies on addMember replacing the entry of the
    // same id. The ranked list below expects 5005 once.
    void setMe(int64_t joinedAgo, int64_t seq, int64_t keys) { clans->addMember(KeyMember(kMe, joinedAgo, seq, keys)); }
    void setProgress(int taken, int rewards) {
        _EVENT_USER_INFO_CL record;
        // Zeroing the whole record first gives the fields not set below a defined value.
        std::memset(&record, 0, sizeof record);
        record.EVENT_SEQ = kSeq;
        record.CURRENT_REWARD_COUNT = taken;
        record.MAX_REWARD_COUNT = rewards;
        // The old record has to go first, so that the progress found for kSeq is the one just
        // built.
        global->getInventory()->ClearEventUserInfo();
        global->getInventory()->AddEventUserInfo(&record);
    }
    /// A widget on the shown scene (actions run there).
    cClanChestWidget* shownWidget() {
        cClanChestWidget* widget = cClanChestWidget::node();
        if (widget) lobby()->addChild(widget);
        return widget;
    }
    // Counts the direct children that are animation layers. The key animation adds one for each
    // level gained, so this number stands for the level-ups played.
    int levelUpEffects(gfx::Node* widget) const {
        int n = 0;
        for (gfx::Node* child : widget->getChildren()) n += dynamic_cast<CCQ7AnimationUILayerEx*>(child) != nullptr;
        return n;
    }
    // Returns null both when the gauge layer is missing and when no gauge sprite has been put into
    // it yet, so callers can assert on one value.
    static CCQ7Sprite* gaugeSprite(cClanChestWidget* widget) {
        gfx::Node* gauge = widget->getControl("<layer>gauge");
        return gauge ? dynamic_cast<CCQ7Sprite*>(gauge->getChildByTag(tagClanGoldenKeyGauge)) : nullptr;
    }

    /// "spr/clan_room.q7spr" with the chest widget and its effects; "spr/gauge01.q7spr" with the two gauges.
    bool writeChestLayouts() {
        // Both sprite files have to be written for the result to be true, and SetUp asserts on it,
        // so a test does not go on with half of its layouts.
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        AddChestScenes(w);
        return writeSpr("spr/clan_room.q7spr", w) && writeSpr("spr/gauge01.q7spr", ChestGauges());
    }
};

TEST_F(ClanChestTest, FiguresAtLevelBoundsAndAtTheTop) {
    struct Case {
        int group, keys;
        bool row;
        int level, base, next;
        bool top;
        float fill;
    };
    // The fill is (keys - base) / (next - base): 29 keys are at level 1, so (29 - 10) / (30 - 10)
    // = 0.95. A bound belongs to the upper level, so 10 keys give level 1 with an empty gauge. At
    // the top next is 0 and the fill is fixed at 1. Group 8 has a level-0 row alone, so it is at
    // the top from the start.
    const Case cases[] = {
        {kGroup, 0, true, 0, 0, 10, false, 0.0f},    {kGroup, 9, true, 0, 0, 10, false, 0.9f},
        {kGroup, 10, true, 1, 10, 30, false, 0.0f},  {kGroup, 29, true, 1, 10, 30, false, 0.95f},
        {kGroup, 60, true, 3, 60, 0, true, 1.0f},    {kGroup, 5000, true, 3, 60, 0, true, 1.0f},
        {kGroup, -1, false, 0, 0, 0, false, 0.0f},   {8, 3, true, 0, 0, 0, true, 1.0f},
        {99, 3, false, 0, 0, 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.keys));
        const clanchest::Figures f = clanchest::FiguresOf(c.group, c.keys);
        ASSERT_EQ(c.row, f.row != nullptr);
        // A negative count or an unknown group gives no row, and the other figures are then not
        // compared.
        if (!c.row) continue;
        EXPECT_EQ(c.level, f.level);
        EXPECT_EQ(c.base, f.base);
        EXPECT_EQ(c.next, f.next);
        EXPECT_EQ(c.top, f.top);
        EXPECT_NEAR(c.fill, f.fill, 1e-5);
    }
}

TEST_F(ClanChestTest, WidgetLeavesTheLastGamesKeysOutAndShowsTheTopLevelFull) {
    // With 15 keys held and 7 of them just won, the widget shows 15 - 7 = 8, which is still level
    // 0. Showing all 15 would give level 1 and leave the animation nothing to add.
    setClanKeys(15);
    clans->setGameChestKeyReward(7);
    cClanChestWidget* widget = shownWidget();
    ASSERT_NE(nullptr, widget);
    widget->setData();
    EXPECT_EQ("Lv 0/3", TextOf(widget, "<text>num1"));
    EXPECT_EQ("8/10", TextOf(widget, "<text>gauge_1")) << "the 7 keys of the last game are counted in later";
    // In this phase setData reads the pending keys but must leave them in place, because the key
    // animation takes them afterwards.
    EXPECT_EQ(7, clans->getGameChestKeyReward());
    ASSERT_NE(nullptr, widget->getKeyGauge());
    EXPECT_NEAR(0.8f, dynamic_cast<CCQ7Sprite*>(widget->getKeyGauge())->aniGetProgressRatio(), 1e-4);

    clans->setGameChestKeyReward(0);
    setClanKeys(75);
    // The pointer is kept so that the check after the next setData can tell a reused gauge from a
    // rebuilt one.
    gfx::Node* gauge = widget->getKeyGauge();
    widget->setData();
    EXPECT_EQ("Lv 3/3", TextOf(widget, "<text>num1"));
    EXPECT_EQ("MAX", TextOf(widget, "<text>gauge_1"));
    EXPECT_EQ(gauge, widget->getKeyGauge()) << "the gauge is built once";

    setClanKeys(75, kSeq - 1);
    widget->setData();
    EXPECT_EQ("0/10", TextOf(widget, "<text>gauge_1")) << "keys of another event count as none";

    setClanKeys(3);
    clans->setGameChestKeyReward(9);
    // The label already reads "Lv 0/3" from the step before. Blanking it first makes the check
    // prove that setData wrote the text again. Here 3 - 9 is negative and has to be raised to 0,
    // since a negative count has no chest row.
    widget->getControlAsCCQ7Font("<text>num1")->setText("");
    widget->setData();
    EXPECT_EQ("Lv 0/3", TextOf(widget, "<text>num1")) << "more keys won than held start from an empty chest";
    EXPECT_EQ("0/10", TextOf(widget, "<text>gauge_1"));
}

TEST_F(ClanChestTest, StateTablesOfTheWidgetAndBothViews) {
    struct Case {
        const char* name;
        int64_t limitAgo, endIn, joinedAgo, myKeys, clanKeys;
        int taken, rewards;
        int state;
        const char* widgetText;  // "<text>gauge_1" (null: hidden)
        const char* viewNote;    // own view's "<text>notification" (null: hidden)
    };
    // With 15 clan keys the chest is at level 1, so the gauge text is 15 - 10 = 5 of 30 - 10 = 20.
    // The rows change one condition at a time from a common base, so that a wrong state points to
    // a single rule. Joining late is tested with 50 s, against a start 300 s ago.
    const Case cases[] = {
        {"before gathering", -500, 1000, 900, 4, 15, 0, 1, 0, "5/20", nullptr},
        {"joined during the event", -500, 1000, 50, 4, 15, 0, 1, 1, "late", "late"},
        {"gathering, level-0 chest", 10, 1000, 900, 4, 5, 0, 1, 2, "empty chest", "no chest"},
        {"gathering, rewards left", 10, 1000, 900, 4, 15, 0, 1, 3, nullptr, nullptr},
        {"gathering, all taken", 10, 1000, 900, 4, 15, 1, 1, 4, "taken", "taken"},
        {"gathering, no own keys", 10, 1000, 900, 0, 15, 0, 1, 5, "none", "none"},
        {"over, keys held", 200, -10, 900, 4, 15, 0, 1, 6, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addEvent(300, c.endIn, c.limitAgo);
        setMe(c.joinedAgo, kSeq, c.myKeys);
        setClanKeys(c.clanKeys);
        setProgress(c.taken, c.rewards);
        // Checks that the row really produces its state before any control is looked at. A failure
        // here ends the test, because the remaining expectations would describe some other state.
        ASSERT_EQ(c.state, clans->GetGoldenKeyEventState());
        cClanChestWidget* widget = cClanChestWidget::node();
        ASSERT_NE(nullptr, widget);
        widget->setData();
        widget->UpdateReceive();
        for (const char* name : {"<scene>gauge_bg", "<layer>gauge", "<scene>icon"})
            EXPECT_EQ(c.state == 0, Shown(widget, name)) << name;
        EXPECT_EQ(c.widgetText != nullptr, Shown(widget, "<text>gauge_1"));
        // The guard keeps a null expected text, which stands for a hidden control, from being
        // compared with a string.
        if (c.widgetText) { EXPECT_EQ(c.widgetText, TextOf(widget, "<text>gauge_1")); }
        EXPECT_EQ(c.state == 3, Shown(widget, "<btn>open"));
        if (c.state == 3) { EXPECT_EQ("open", TextOf(widget, "<_text>open")); }
        EXPECT_NE("", TextOf(widget, "<text>num1")) << "the level stays";

        auto* own = create_func<cClanInfoMeRewardLayer>::create();
        ASSERT_NE(nullptr, own);
        for (const char* name : {"<btn>help", "<scene>gauge_bg", "<scene>icon_key"})
            EXPECT_EQ(c.state == 0, Shown(own, name)) << name;
        EXPECT_EQ(c.viewNote != nullptr, Shown(own, "<text>notification"));
        if (c.viewNote) { EXPECT_EQ(c.viewNote, TextOf(own, "<text>notification")); }
        EXPECT_EQ(c.state == 3, Shown(own, "<btn>open"));
        for (const char* name : {"<scene>received", "<scene>received_dimmed"})
            EXPECT_EQ(c.state == 4, Shown(own, name)) << name;
        EXPECT_FALSE(Shown(own, "<text>guide"));

        // The view of another clan ignores the player's own state: the expectations below do not
        // use c.state and hold for each row of the table.
        auto* other = create_func<cClanInfoOtherRewardLayer>::create(Clan(88));
        ASSERT_NE(nullptr, other);
        for (const char* name : {"<btn>help", "<scene>gauge_bg", "<scene>icon_key"}) EXPECT_TRUE(Shown(other, name));
        for (const char* name : {"<text>notification", "<btn>open", "<text>guide", "<scene>received"})
            EXPECT_FALSE(Shown(other, name)) << name;
        EXPECT_FALSE(Enabled(other, "<btn>refresh"));
    }
}

TEST_F(ClanChestTest, TimersFollowThePhasesOverSteppedTime) {
    loadTexts({{"mg11310", "gather keys"}, {"mg11311", "open now"}, {"mg11248", "over"}, {"mg11177", "open"}});
    // The start lies 300 s back, and the player joined 900 s ago, so the late-joiner rule stays
    // out of the way and the phases alone change the controls.
    addEvent(300, 10, -2);  // gathering in 2 s, the end in 10 s
    setClanKeys(15);
    setProgress(0, 1);
    cClanChestWidget* widget = shownWidget();
    ASSERT_NE(nullptr, widget);
    widget->setData();
    auto* own = create_func<cClanInfoMeRewardLayer>::create();
    ASSERT_NE(nullptr, own);
    lobby()->addChild(own);
    EXPECT_FALSE(Shown(widget, "<btn>open"));
    EXPECT_EQ("gather keys", TextOf(own, "<text>event_message"));

    // Gathering began at kNow + 2, so this clock is one second into the next phase. The clock has
    // to move before the step, because the timers that run during the step compare against it.
    // Nothing calls setData again; the timers alone must update both views.
    gfx::Clock::setWallSeconds(kNow + 3);
    step(1.05f);
    EXPECT_TRUE(Shown(widget, "<btn>open")) << "the phase change updates the state";
    EXPECT_TRUE(Shown(own, "<btn>open"));
    EXPECT_EQ("open now", TextOf(own, "<text>event_message"));
    EXPECT_TRUE(Shown(widget, "<_text>time"));

    // One second past the end at kNow + 10. The countdown and the open button have to go without a
    // rebuild of either view.
    gfx::Clock::setWallSeconds(kNow + 11);
    step(1.05f);
    EXPECT_FALSE(Shown(widget, "<_text>time"));
    EXPECT_FALSE(Shown(widget, "<btn>open"));
    EXPECT_EQ("over", TextOf(own, "<text>event_message"));
    EXPECT_FALSE(Shown(own, "<_text>time_txt"));
}

TEST_F(ClanChestTest, TimersOfEndTimesAndClocksAtTheEndsOfTheRange) {
    loadTexts({{"mg11310", "gather keys"}, {"mg11311", "open now"}, {"mg11248", "over"}, {"mg11177", "open"}});
    // The distance between the two ends of the 64-bit range does not fit into int64_t, and signed
    // overflow is undefined in C++. The rows therefore exercise the remaining-time and
    // refresh-interval calculations where a plain end - clock would overflow. The expected result
    // follows from the order of the values: the countdown runs when the end is later than the
    // clock.
    const struct {
        const char* name;
        int64_t clock, end, lastRefresh;
        bool running;
    } rows[] = {
        {"an end at the top, a clock at the bottom", INT64_MIN, INT64_MAX, INT64_MAX, true},
        {"an end at the bottom, a clock at the top", INT64_MAX, INT64_MIN, INT64_MIN, false},
    };
    setClanKeys(15);
    setProgress(0, 1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        _EVENT_INFO_CL& record = global->getInventory()->GetEventInfo(kSeq)->GetEventInfo();
        // The lowest possible start counts as passed for both clocks, so the end time alone
        // decides the outcome.
        record.START_DATETIME = INT64_MIN;
        record.END_DATETIME = row.end;
        record.GET_LIMIT_DATETIME = row.end;
        global->setServerTime(row.clock);
        cClanInfoMeLayer::s_refreshMemberTime = row.lastRefresh;
        cClanChestWidget* widget = shownWidget();
        ASSERT_NE(nullptr, widget);
        widget->setData();
        auto* own = create_func<cClanInfoMeRewardLayer>::create();
        ASSERT_NE(nullptr, own);
        lobby()->addChild(own);
        step(1.05f);
        EXPECT_EQ(row.running, Shown(widget, "<_text>time"));
        // Both views are taken off the scene before the next row changes the clock and the record;
        // left there, their timers would run again with the new values.
        widget->removeFromParent();
        own->removeFromParent();
    }
}

TEST_F(ClanChestTest, ChestTouchOpensTheOwnClanPopupOnItsRewardTab) {
    cClanChestWidget* widget = cClanChestWidget::node();
    ASSERT_NE(nullptr, widget);
    // The handler takes a plain char*, so the literal needs the cast. The widget is not on a scene
    // here, which is enough because the popup is added to the popup layer.
    widget->onChestCommand(nullptr, const_cast<char*>("<btn>chest_blank"));
    auto* popup = dynamic_cast<cClanInfoMePopup*>(popups()->getChildByTag(tagClanInfoMePopup));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(cClanInfoTabPopup::kTabReward, popup->getTab());
    ASSERT_NE(nullptr, popup->getRewardLayer());
    EXPECT_TRUE(popup->getRewardLayer()->isVisible());
    popups()->removeAllChildrenWithCleanup(true);
}

TEST_F(ClanChestTest, KeyAnimationPassesEachLevel) {
    struct Case {
        const char* name;
        int64_t clanKeys;
        int added;
        int levelAfterFirst;  // level shown once the first level is filled
        int levelUps;
        int shownAtEnd;
        const char* level;
        const char* gauge;
        float fill;
    };
    // The clan's count already includes the added keys, so the animation starts at clanKeys -
    // added. For the first row that is 35 - 27 = 8: it fills level 0 at 10, level 1 at 30 and ends
    // with 35 - 30 = 5 of 60 - 30 = 30. In the third row it goes from 50 to the top at 60, where
    // the shown count stops although the clan has 70.
    const Case cases[] = {
        {"across two levels", 35, 27, 1, 2, 35, "Lv 2/3", "5/30", 5.0f / 30},
        {"exactly completes a level", 30, 22, 1, 2, 30, "Lv 2/3", "0/30", 0.0f},
        {"past the top", 70, 20, 3, 1, 60, "Lv 3/3", "MAX", 1.0f},
        {"within a level", 5, 3, 0, 0, 5, "Lv 0/3", "5/10", 0.5f},
        // Starts from 0 keys; the fill counts every key added while the text ends at the clan's count.
        {"more than the clan holds", 4, 9, 0, 0, 9, "Lv 0/3", "4/10", 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClanKeys(c.clanKeys);
        cClanChestWidget* widget = shownWidget();
        ASSERT_NE(nullptr, widget);
        widget->setData();
        // setData has just drawn the final count, so addGoldenKey must first go back to the count
        // before the gain. The level 1 expected after the first fill of the 35-key row depends on
        // that.
        widget->addGoldenKey(c.added);
        const CCQ7Sprite* sprite = gaugeSprite(widget);
        ASSERT_NE(nullptr, sprite);
        // Long enough for the first level to fill and too short for the second: the rows that gain
        // two levels must still show level 1 here. The following two seconds let the rest finish.
        step(0.6f);
        EXPECT_EQ("Lv " + std::to_string(c.levelAfterFirst) + "/3", TextOf(widget, "<text>num1"));
        step(2.0f);
        EXPECT_EQ(c.levelUps, levelUpEffects(widget));
        EXPECT_EQ(c.shownAtEnd, widget->getKeysShown());
        EXPECT_EQ(c.level, TextOf(widget, "<text>num1"));
        EXPECT_EQ(c.gauge, TextOf(widget, "<text>gauge_1"));
        EXPECT_NEAR(c.fill, sprite->aniGetProgressRatio(), 1e-4);
        widget->removeFromParentAndCleanup(true);
    }
}

TEST_F(ClanChestTest, KeyAnimationTakesTheLastGamesKeysOnce) {
    setClanKeys(15);
    clans->setGameChestKeyReward(7);
    cClanChestWidget* widget = shownWidget();
    ASSERT_NE(nullptr, widget);
    // Starting the animation moves the pending keys from the clan manager into the widget. Because
    // the manager's count is 0 afterwards, a second start or another widget cannot add the same 7
    // keys again.
    widget->startKeyAppearAnimation();
    EXPECT_EQ(7, widget->getKeysToAdd());
    EXPECT_EQ(0, clans->getGameChestKeyReward());

    clans->setGameChestKeyReward(4);
    addEvent(300, 1000, 10);  // not state 0: the keys are dropped
    setProgress(0, 1);
    widget->setData();
    EXPECT_EQ(0, clans->getGameChestKeyReward());
}

// The event from SetUp began 100 s ago, so a member who joined 50 s ago is left out of both the
// list and the member count. Keys from an earlier event count as 0, which puts 6002 below the
// separator in spite of its stored 12.
TEST_F(ClanChestTest, RewardListsRankMembersWithKeysAndLeaveLateJoinersOut) {
    setClanKeys(22);
    clans->addMember(KeyMember(kMe, 900, kSeq, 5));
    clans->addMember(KeyMember(6001, 900, kSeq, 12));
    clans->addMember(KeyMember(6002, 900, kSeq - 1, 12));  // keys of an earlier event
    clans->addMember(KeyMember(6003, 50, kSeq, 30));       // joined after the start
    clans->addMember(KeyMember(6004, 900, kSeq, 0));
    // The other clan's view takes its members from the search list, not from the player's own
    // clan. The two are pushed with the smaller count first, so the expected order can come from
    // sorting alone.
    clans->getSearchMemberList().clear();
    for (int64_t uid : {int64_t{7001}, int64_t{7002}}) {
        cFamilyMemberInfo member;
        member.setInfo(KeyMember(uid, 900, kSeq, uid == 7002 ? 8 : 3));
        clans->getSearchMemberList().push_back(member);
    }
    // Turns each list item into "id:rank:ranking:keys" so that order and content are compared in
    // one step. A hidden ranking text is written as "medal", and an item that is not a member row
    // is taken for the separator. A missing list gives an empty result, which fails the comparison
    // instead of crashing.
    auto rowsOf = [](cClanRewardLayer* view) {
        std::vector<std::string> rows;
        CCQ7ScrollLayer* list = view->getControlAsCCQ7ScrollLayer("<scroll>List");
        for (int i = 0; list && i < list->getItemCount(); ++i) {
            gfx::Node* item = list->getItemByIndex(i);
            if (auto* row = dynamic_cast<cClanInfoRewardMemberItem*>(item))
                rows.push_back(std::to_string(row->getUserUID()) + ":" + std::to_string(row->getRank()) + ":" +
                               (Shown(row, "<_text>ranking") ? TextOf(row, "<_text>ranking") : "medal") + ":" +
                               TextOf(row, "<_text>txt_key"));
            else
                rows.push_back("line:" + TextOf(item, "<text>not_donation"));
        }
        return rows;
    };
    auto* own = create_func<cClanInfoMeRewardLayer>::create();
    ASSERT_NE(nullptr, own);
    // Members without keys come after the separator with rank 0 and a dash. The member text "2/4"
    // is members with keys over members counted: 6001 and 5005 out of four, without 6003.
    const std::vector<std::string> mine = {"6001:1:medal:12", "5005:2:medal:5", "line:no keys", "6002:0:-:0", "6004:0:-:0"};
    EXPECT_EQ(mine, rowsOf(own));
    EXPECT_EQ("2/4", TextOf(own, "<text>member"));
    // The total is the clan's own figure and not the sum of the rows, which would be 12 + 5 = 17.
    // The gauge follows from it: 22 - 10 = 12 of 30 - 10 = 20.
    EXPECT_EQ("22 keys", TextOf(own, "<text>total_key"));
    EXPECT_EQ("Lv 1/3", TextOf(own, "<text>chest_level"));
    EXPECT_EQ("12 of 20", TextOf(own, "<_text>gauge"));
    // Index 1 is the second row, which is the player's own (5005), so it has to carry the
    // highlighted background.
    auto* first = dynamic_cast<cClanInfoRewardMemberItem*>(own->getControlAsCCQ7ScrollLayer("<scroll>List")->getItemByIndex(1));
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(Shown(first, "<_scene>bg_me"));

    auto* other = create_func<cClanInfoOtherRewardLayer>::create(Clan(88));
    ASSERT_NE(nullptr, other);
    const std::vector<std::string> theirs = {"7002:1:medal:8", "7001:2:medal:3"};
    EXPECT_EQ(theirs, rowsOf(other)) << "no separator without members lacking keys";
    EXPECT_EQ("2/2", TextOf(other, "<text>member"));
}

TEST_F(ClanChestTest, HelpBalloonNeedsNineRowsOfTheKeysTable) {
    auto* own = create_func<cClanInfoMeRewardLayer>::create();
    ASSERT_NE(nullptr, own);
    lobby()->addChild(own);
    // Eight rows, then a ninth (the loader appends).
    for (int32_t first : {1, 9}) {
        SCOPED_TRACE(first);
        std::vector<_stFamilyGetChestKeyData> table;
        // The condition gives eight rows for first = 1, numbered 1 to 8, and for first = 9 a
        // single one, because n == first lets 9 through and 10 ends the loop. Together with the
        // rows already loaded the table then has nine.
        for (int32_t n = first; n <= 8 || n == first; ++n) table.push_back({2, 0, 0, n});
        ASSERT_TRUE(writeFile("Data/GetChestKey.dat",
                              std::string(reinterpret_cast<const char*>(table.data()), table.size() * sizeof table[0])));
        ASSERT_TRUE(tables->LoadFamilyGetChestKeyData("Data/GetChestKey.dat"));
        own->showBalloon();
        gfx::Node* balloon = manager->getCurScene()->getChildByTag(tagFriendListBalloon);
        EXPECT_EQ(first == 9, balloon != nullptr);
        // The first four placeholders take rows 1 to 4 and the fifth takes row 9, which is why the
        // balloon is not opened with eight rows.
        if (balloon) { EXPECT_EQ("1 2 3 4 9", TextOf(balloon, "<text>body")); }
    }
}

TEST_F(ClanChestTest, ClaimSendsTheRewardRequestOnlyWhileGathering) {
    for (bool gathering : {false, true}) {
        SCOPED_TRACE(gathering);
        addEvent(300, 1000, gathering ? 10 : -10);
        setClanKeys(15);
        setProgress(0, 1);
        net->clearSentMessages();
        global->setDirectEventReciveSeq(0);
        cClanChestWidget* widget = cClanChestWidget::node();
        ASSERT_NE(nullptr, widget);
        widget->onChestCommand(nullptr, const_cast<char*>("<btn>open"));
        auto* own = create_func<cClanInfoMeRewardLayer>::create();
        ASSERT_NE(nullptr, own);
        // Building the own view asks for the member list (15093). Clearing after the build leaves
        // the claim as the one message the next check can see.
        net->clearSentMessages();
        press(own, &cClanRewardLayer::OnCommand, "<btn>open");
        EXPECT_EQ(gathering ? std::vector<int>{15051} : std::vector<int>{}, sentIds());
        EXPECT_EQ(gathering ? kSeq : 0, global->getDirectEventReciveSeq());
        // The claim names its event: the eight bytes from offset 16 of the message are the event
        // sequence.
        if (gathering) { EXPECT_EQ(LE(kSeq, 8), net->getSentMessages().back().bytes.substr(16, 8)); }
    }
}

TEST_F(ClanChestTest, OwnViewRefreshSharesTheTenSecondStatic) {
    // Five seconds ago is inside the ten-second limit, which shows that the request sent while
    // building does not depend on the stored time. Building does not move that time either.
    cClanInfoMeLayer::s_refreshMemberTime = kNow - 5;
    auto* own = create_func<cClanInfoMeRewardLayer>::create();
    ASSERT_NE(nullptr, own);
    lobby()->addChild(own);
    EXPECT_EQ(std::vector<int>{15093}, sentIds()) << "building always asks";
    EXPECT_EQ(kNow - 5, cClanInfoMeLayer::s_refreshMemberTime);
    EXPECT_FALSE(Enabled(own, "<btn>refresh"));
    // step() runs the scheduled actions but leaves the server time at kNow. That is why the button
    // comes back here while the stored time still counts as five seconds old below.
    step(10.1f);
    EXPECT_TRUE(Enabled(own, "<btn>refresh"));

    net->clearSentMessages();
    own->setVisible(true);
    EXPECT_TRUE(sentIds().empty()) << "within 10 s of the stored time";
    // The button was enabled at the last check, so the disabled state found after this step also
    // shows that changing the visibility switched it off.
    own->setVisible(false);
    step(10.1f);
    EXPECT_FALSE(Enabled(own, "<btn>refresh")) << "hiding cancels the re-enable";

    // Eleven seconds is past the limit, so the press sends the request and stores kNow as the new
    // time.
    cClanInfoMeLayer::s_refreshMemberTime = kNow - 11;
    press(own, &cClanRewardLayer::OnCommand, "<btn>refresh");
    EXPECT_EQ(std::vector<int>{15093}, sentIds());
    EXPECT_EQ(kNow, cClanInfoMeLayer::s_refreshMemberTime);
    cClanInfoMeLayer::s_refreshMemberTime = 0;
}

}  // namespace
