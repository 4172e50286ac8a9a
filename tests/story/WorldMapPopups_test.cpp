// @file Tests of the special-stage picker and the world map's popups: the day's list and its selection, plays
// left, locks, the start delay and its branches, the charge request and the character pick's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/Touch.h"
#include "text/cUtil.h"
#include "story/CStoryModeWorldRewardPopup.h"
#include "story/WorldMapPopups.h"
#include "script/binding/lua_Gfx2d.h"
#include "tests/script/binding/LuaBindingFixture.h"
#include "tests/story/WorldMapFixture.h"

namespace {

using worldmaptest::WorldMapFixture;
using Map = CStoryModeWorldMap;
using Picker = CStorySpecialStageMode;

// Checks the special-stage picker, the charge and pick popups, the map's special icon and the
// episode reward against tables and player records filled in by hand. A test writes stage rows and
// day records first, then opens a popup or arrives at the map again, sends button commands by
// name, and reads back visible controls, the selection and the packets sent. Time moves only
// through step(), so a command sent during a running command delay is dropped until enough time
// has been stepped. The end time held by specials() decides whether the day is still running, and
// tests move it into the past to end it.
constexpr int kWeek = 3;

// Fixture with special week 3 running for another hour and the player standing on the world map.
// No stage is cleared here, so a test that needs an unlocked special stage calls progress() first.
class PickerTest : public WorldMapFixture {
protected:
    // The base SetUp comes first because specials() and global() are used right after it. Week and
    // end time are set before arrive(), so the map is entered with a running day, and the
    // one-second step lets the arrival play out before a test opens popups.
    void SetUp() override {
        WorldMapFixture::SetUp();
        specials()->setNeedWeek(kWeek);
        specials()->setEndTime(global()->getServerTime() + 3600);
        arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
        step(1.0f);
    }
    /// A special stage of the week: its difficulty, the stage that opens it, plays per day and entry terms.
    void special(int stage, int week, int difficulty, int needClear, int playsPerDay = 2, int terms = 0) {
        // The stage is added only when its sub info is missing, so a second call for the same
        // stage changes its row in place. The start test relies on this to turn 100001 from one
        // play a day without terms into five plays with terms 900.
        if (!tables->GetStoryModeSubInfo(stage)) addStage(stage, 1, 0);
        STORY_MODE_BASEINFO& row = base(stage);
        row.nSpecialGroup = week;
        row.Difficulty = difficulty;
        row.NeedClearStoryMode = needClear;
        // The stage number doubles as its play group, so every special stage counts its plays
        // alone and day(100001, ...) touches that stage only.
        row.NeedWeekGroup = stage;
        row.nTodayPlayCount = playsPerDay;
        row.nEntryTermsindex = terms;
        // The edited row must be written back before anything reads the tables, so this stays
        // after the last assignment.
        rewriteBases();
    }
    // Stores the day's record of one group. A later call for the same group takes the place of the
    // earlier one instead of adding to it, which lets a test run through several states of one
    // stage.
    void day(int group, int played, int tickets) {
        _stSTORY_STAGE_INFO_SPECIAL record{};
        record.nWeekGroup = group;
        record.nDayCount = played;
        record.nAddDayTicket = tickets;
        specials()->AddSpecialStageInfo(&record, false, false);
    }
    // Returns null when no picker can be made, so callers assert on it before use. Adding it under
    // kTag is what lets popup(Picker::kTag) find it later.
    Picker* open() {
        Picker* picker = Picker::node();
        if (picker) popups()->addChild(picker, 0, Picker::kTag);
        return picker;
    }
    // Sends a button command without a sender node. The cast only satisfies the char* parameter.
    static void command(Picker* picker, const char* name) { picker->OnCommand(nullptr, const_cast<char*>(name)); }
};

TEST_F(PickerTest, TheListIsTodaysStagesAndTheHardestUnlockedIsSelected) {
    progress(1001, 1, 1);
    progress(1002, 1, 1);
    special(100001, kWeek, 1, 1001);
    special(100002, kWeek, 3, 1003);  // locked: 1003 is not cleared
    special(100003, kWeek, 2, 1002);
    special(100004, kWeek, 2, 1001);  // as hard as the one before: the first stays
    special(100005, kWeek + 1, 3, 1001);  // another day
    Picker* picker = open();
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ((std::vector<int>{100001, 100002, 100003, 100004}), picker->getStageList());
    // Of the four stages of the week, 100002 is the hardest at 3 but locked. The best unlocked
    // difficulty is then 2, shared by 100003 and 100004, and the earlier one in the list wins.
    EXPECT_EQ(100003, picker->GetSpecialStageIndex());
    EXPECT_TRUE(Picker::isLocked(100002));
    EXPECT_FALSE(Picker::isLocked(100004));
    int around[3] = {};
    // Fills previous, selected and next. The selection is at index 2 of the list, so its
    // neighbours are indexes 1 and 3.
    picker->SetStageIndex(around);
    EXPECT_EQ(100002, around[0]);
    EXPECT_EQ(100004, around[2]);
    EXPECT_EQ(0, picker->GetSpecialStageIndex(9)) << "out of range";
}

TEST_F(PickerTest, AllLockedSelectsTheFirstAndASingleStageShowsNoArrow) {
    // Stage 1001 has no progress in this test, which is what locks the only special stage.
    special(100001, kWeek, 1, 1001);
    Picker* picker = open();
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(100001, picker->GetSpecialStageIndex());
    EXPECT_FALSE(visible(picker, "<btn>arrow_left"));
    EXPECT_FALSE(visible(picker, "<btn>arrow_right"));
    int around[3] = {};
    // With one stage the previous and next places fall back to that same stage, so none of the
    // three is left at 0.
    picker->SetStageIndex(around);
    EXPECT_EQ((std::vector<int>{100001, 100001, 100001}), std::vector<int>(around, around + 3));
    EXPECT_TRUE(visible(picker, "<btn>remaintime")) << "locked";
}

TEST_F(PickerTest, PlaysLeftNeverGoBelowZero) {
    special(100001, kWeek, 1, 1001, 2);
    // Plays left are the plays per day plus bought tickets minus plays made, with a floor of zero.
    // With 2 per day, 2 played and 1 bought leave 2 + 1 - 2 = 1, while 5 played would give -3 and
    // must read 0.
    const struct {
        int played, tickets, left;
    } rows[] = {{0, 0, 2}, {1, 0, 1}, {2, 1, 1}, {5, 0, 0}};
    for (const auto& r : rows) {
        day(100001, r.played, r.tickets);
        EXPECT_EQ(r.left, Picker::remainPlaysOf(100001)) << r.played << " played, " << r.tickets << " bought";
    }
}

TEST_F(PickerTest, UsedUpWithoutAPriceRowShowsTheCountdownInsteadOfTheBuyButton) {
    progress(1001, 1, 1);
    special(100001, kWeek, 1, 1001, 1);
    day(100001, 1, 0);
    tables->m_vecStoryModeChargeNumber = {{2, 2, 50}};  // no row for the first extra play
    Picker* picker = open();
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(0, picker->getRemainPlays());
    EXPECT_FALSE(visible(picker, "<btn>Dia"));
    EXPECT_TRUE(visible(picker, "<btn>remaintime"));
    // Now a row for extra play 1 exists. The open picker shows the change only once
    // UpdateAfterCharge() has refreshed it, which also raises its after-charge count to 1.
    tables->m_vecStoryModeChargeNumber = {{1, 2, 30}};
    picker->UpdateAfterCharge();
    EXPECT_TRUE(visible(picker, "<btn>Dia"));
    EXPECT_FALSE(visible(picker, "<btn>remaintime"));
    EXPECT_EQ(1, picker->getAfterChargeCountForTest());
}

TEST_F(PickerTest, StartWaitsOutTheDelayThenStartsChargesOrPicks) {
    progress(1001, 1, 1);
    special(100001, kWeek, 1, 1001, 1);
    Picker* picker = open();
    ASSERT_NE(nullptr, picker);
    cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009);  // as the play bar opens it
    command(picker, "<btn>Start");
    EXPECT_TRUE(sent(10035).empty()) << "within the delay";
    // Steps past the 0.3 s delay. The same wait precedes each later Start, because an accepted
    // command may hold back the next one.
    step(0.35f);
    command(picker, "<btn>Start");
    ASSERT_EQ(1u, sent(10035).size());

    // One play a day and one made leaves none, so Start has to offer a charge. The packet count
    // stays at 1 from the first Start.
    day(100001, 1, 0);
    tables->m_vecStoryModeChargeNumber = {{1, 2, 30}};
    picker->UpdateAfterCharge();
    step(0.35f);
    command(picker, "<btn>Start");
    EXPECT_EQ(1u, sent(10035).size()) << "no plays left: the charge popup instead";
    EXPECT_NE(nullptr, popup(cChargeCntPopup::kTag));

    popups()->removeChildByTag(cChargeCntPopup::kTag, true);
    // Five plays a day with one made leaves four, so the charge branch no longer applies and the
    // entry terms decide what Start does.
    special(100001, kWeek, 1, 1001, 5, 900);
    picker->UpdateAfterCharge();
    step(0.35f);
    command(picker, "<btn>Start");
    EXPECT_NE(nullptr, popup(cPickCharacterPopup::kTag)) << "entry terms: the pick popup";
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(PickerTest, TwoChargesWithinASecondSendOnce) {
    special(100001, kWeek, 1, 1001, 1);
    day(100001, 1, 0);
    tables->m_vecStoryModeChargeNumber = {{1, 2, 30}};
    global()->GetMyPlayerInfo()->UI.Coin = 100;
    cChargeCntPopup* charge = cChargeCntPopup::node(100001);
    ASSERT_NE(nullptr, charge);
    popups()->addChild(charge, 0, cChargeCntPopup::kTag);
    // No time is stepped between the two calls, so the second falls within the same second and
    // must not send another 15070.
    charge->DotoChargeCnt();
    charge->DotoChargeCnt();
    EXPECT_EQ(1u, sent(15070).size());
}

TEST_F(PickerTest, PickLayersCentreUpToFiveCards) {
    // Row n - 1 lists the layers for n cards. Card i goes to layer 6 - n + 2 * i, which keeps the
    // group centred on layer 5: three cards take 3, 5 and 7, and five take 1 to 9 in steps of two.
    const std::vector<std::vector<int>> layers = {{5}, {4, 6}, {3, 5, 7}, {2, 4, 6, 8}, {1, 3, 5, 7, 9}};
    for (int n = 1; n <= 5; ++n)
        for (int i = 0; i < n; ++i) EXPECT_EQ(layers[n - 1][i], cPickCharacterPopup::getLayerNum(i, n)) << n;
    EXPECT_EQ(6, cPickCharacterPopup::getLayerNum(0, 6)) << "the answer scripts read is kept";

    special(100001, kWeek, 1, 1001, 1, 900);
    // One entry more than the popup has places for, so the sixth card must appear in no layer.
    for (int i = 0; i < 6; ++i) {
        addItem(61000 + i, 2, 20 + i);
        items->m_mapSpecialStageEntryTerms[900].push_back({900, 61000 + i, 1});
    }
    cPickCharacterPopup* pick = create_func<cPickCharacterPopup>::create(100001);
    ASSERT_NE(nullptr, pick);
    for (int layer = 1; layer <= 9; ++layer) {
        gfx::Node* slot = pick->getControl("<layer>pick_" + std::to_string(layer));
        ASSERT_NE(nullptr, slot);
        EXPECT_EQ(layer % 2 == 1, slot->getChildByTag(cPickCharacterPopup::kPickUiTag) != nullptr)
            << "six cards: the first five in the odd layers, layer " << layer;
    }
}

TEST_F(PickerTest, ACardBelowTheLevelCannotBePicked) {
    special(100001, kWeek, 1, 1001, 1, 900);
    addItem(61000, 2, 20);
    // The terms ask for level 5 and the owned card has level 3, so the card is held but still does
    // not qualify.
    items->m_mapSpecialStageEntryTerms[900].push_back({900, 61000, 5});
    stCARD_ITEM owned{91, 61000, 3, 1};
    global()->getInventory()->AddCardItem(&owned);
    cPickCharacterPopup* pick = create_func<cPickCharacterPopup>::create(100001);
    ASSERT_NE(nullptr, pick);
    // A single card is centred, so its layout hangs in layer 5.
    auto* ui = dynamic_cast<CCQ7UILayerEx*>(
        pick->getControl("<layer>pick_5")->getChildByTag(cPickCharacterPopup::kPickUiTag));
    ASSERT_NE(nullptr, ui);
    EXPECT_FALSE(visible(ui, "<btn>pick"));
    EXPECT_TRUE(visible(ui, "<scene>nothave"));
    EXPECT_EQ("mgi13007", fontText(ui, "<text>lv"));
}

TEST_F(PickerTest, ThePickPopupClosesWhenTheDayEnds) {
    special(100001, kWeek, 1, 1001, 1, 900);
    // This test adds no entry rows for terms 900, and the popup must still be created.
    cPickCharacterPopup* pick = create_func<cPickCharacterPopup>::create(100001);
    ASSERT_NE(nullptr, pick);
    popups()->addChild(pick, 0, cPickCharacterPopup::kTag);
    specials()->setEndTime(global()->getServerTime() - 1);
    step(2.0f);
    EXPECT_EQ(nullptr, popup(cPickCharacterPopup::kTag));
}

TEST_F(PickerTest, ArrivingAfterASpecialStageOpensThePickerOnTheStagePlayedLastOnlyForARetry) {
    progress(1001, 1, 1);
    // The harder stage is deliberately not the one played last. A normal opening would select
    // 100001, so ending up on 100002 proves that the retry chose it.
    special(100001, kWeek, 2, 1001);
    special(100002, kWeek, 1, 1001);
    stories()->setStoryModePlayStage(100002);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_SPECIALSTAGE, 100002);
    step(1.0f);
    EXPECT_EQ(nullptr, popup(Picker::kTag)) << "leaving opens nothing";
    arrive(Map::OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE, 100002);
    step(1.0f);
    auto* picker = dynamic_cast<Picker*>(popup(Picker::kTag));
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(100002, picker->GetSpecialStageIndex()) << "the stage played last, not the hardest";
}

TEST_F(PickerTest, APickedCardKeepsItsWholeUid) {
    special(100001, kWeek, 1, 1001, 1, 900);
    addItem(61000, 2, 20);
    items->m_mapSpecialStageEntryTerms[900].push_back({900, 61000, 1});
    // The value is 21474836489. Cut to 32 bits it would become 9, so a narrowing anywhere between
    // the button's user value, the picked uid and the packet shows up in the comparisons below.
    const int64_t uid = (int64_t{5} << 32) + 9;  // beyond 32 bits
    stCARD_ITEM owned{uid, 61000, 2, 1};
    global()->getInventory()->AddCardItem(&owned);
    cPickCharacterPopup* pick = create_func<cPickCharacterPopup>::create(100001);
    ASSERT_NE(nullptr, pick);
    popups()->addChild(pick, 0, cPickCharacterPopup::kTag);
    auto* ui = dynamic_cast<CCQ7UILayerEx*>(
        pick->getControl("<layer>pick_5")->getChildByTag(cPickCharacterPopup::kPickUiTag));
    ASSERT_NE(nullptr, ui);
    gfx::Node* button = ui->getControl("<btn>pick");
    ASSERT_TRUE(button && button->isVisible());
    EXPECT_EQ(uid, button->getUserValue());
    step(0.35f);
    pick->OnCommand(button, const_cast<char*>("<btn>pick"));
    EXPECT_EQ(uid, pick->getPickedUid());
    EXPECT_FALSE(visible(ui, "<btn>pick")) << "picked";
    EXPECT_TRUE(visible(ui, "<scene>equip"));
    EXPECT_FALSE(visible(pick, "<btn>lock")) << "the card meets the entry terms";
    step(0.35f);
    // Starting sends the equip packet 9015, whose last eight bytes are the uid.
    pick->OnCommand(nullptr, const_cast<char*>("<btn>start"));
    const std::vector<std::string> equips = sent(9015);
    ASSERT_EQ(1u, equips.size());
    int64_t sentUid = 0;
    // The size check must stop the test before the copy, since a shorter packet would make the
    // offset from the end run before its start.
    ASSERT_GE(equips[0].size(), 16u);
    std::memcpy(&sentUid, equips[0].data() + equips[0].size() - 8, 8);
    EXPECT_EQ(uid, sentUid);
}

TEST_F(PickerTest, TheEpisodeRewardIsAskedOnlyWhenEveryStarIsHeld) {
    // Stages 1001 to 1003 each get 7, which has three bits set, one per star. Three stages of
    // three stars make the 9 that the request carries after the episode number.
    for (int n = 1; n <= 3; ++n) progress(1000 + n, 7, 1);
    STORY_MODE_EP_REWARD reward{};
    reward.nEpisodeId = 1000;
    items->m_mapStoryModeEpReward[1000] = reward;
    // The map from SetUp was entered before this progress and reward existed, so it is entered
    // again to take them in.
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    ASSERT_TRUE(map()->getIsEpisodeRewardReady());
    press("<btn>box");
    auto* info = dynamic_cast<CPopupReward*>(popup(tagStoryMode_WorldMap_EpisodeRewardPop));
    ASSERT_NE(nullptr, info);
    EXPECT_TRUE(visible(info, "<btn>Send"));
    EXPECT_FALSE(visible(info, "<btn>Go"));
    step(0.35f);
    map()->OnCommandStoryModeEpisodeReward(nullptr, const_cast<char*>("<btn>Send"));
    const std::vector<std::string> asked = sent(10038);
    ASSERT_EQ(1u, asked.size());
    nettest::Fields expected;
    expected.i32(1000).i32(9);
    EXPECT_EQ(expected.str(), asked[0]);
}

TEST_F(PickerTest, ASwipeInsideTheCarouselMovesBeyond32Points) {
    progress(1001, 1, 1);
    special(100001, kWeek, 1, 1001);
    special(100002, kWeek, 2, 1001);
    Picker* picker = open();
    ASSERT_NE(nullptr, picker);
    // The harder stage 100002 is selected on opening, which leaves room to swipe towards index 0
    // first.
    ASSERT_EQ(1, picker->getCurIndex());
    step(1.0f);  // the popup's opening has ended
    gfx::Node* roll = picker->getControl("<layer>roll");
    ASSERT_NE(nullptr, roll);
    const gfx::Size size = roll->getContentSize();
    // Touches are given in world coordinates, so the centre of the carousel is converted. A touch
    // starting there is certain to lie inside it.
    const gfx::Vec2 inside = roll->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2));
    // Each call makes a new touch that begins at the centre and moves once by dx. No end of touch
    // is sent, so the selection has to change during the move itself.
    auto swipe = [&](float dx) {
        gfx::Touch touch;
        touch.setTouchInfo(0, inside.x, inside.y);
        picker->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(0, inside.x + dx, inside.y);
        picker->onTouchMoved(&touch, nullptr);
        step(0.2f);
    };
    swipe(32);
    EXPECT_EQ(1, picker->getCurIndex()) << "exactly 32 moves nothing";
    swipe(33);
    EXPECT_EQ(0, picker->getCurIndex()) << "to the right: the previous stage";
    EXPECT_EQ(100001, picker->GetSpecialStageIndex());
    swipe(33);
    EXPECT_EQ(0, picker->getCurIndex()) << "nothing before the first";
    // To the left goes to the next stage, one point past the 32-point threshold again.
    swipe(-33);
    EXPECT_EQ(1, picker->getCurIndex());
}

TEST_F(PickerTest, TheSpecialStageIconCountsDownAndTheDayEndResetsThePlays) {
    // The last argument gives stage 1001 two plays today, so the zero read after the day's end is
    // a real reset and not the starting value.
    progress(1001, 1, 1, 2);
    special(100001, kWeek, 1, 1001);
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    CCQ7UILayerEx* icon = map()->getLayout(tagStoryMode_WorldMap_SpecialStageIcon);
    ASSERT_NE(nullptr, icon);
    EXPECT_TRUE(visible(icon, "<_text>time"));
    // Position 0 means the text starts with this id, and whatever follows it is left open.
    EXPECT_EQ(0u, fontText(icon, "<_text>time").find("mg5138"));
    EXPECT_FALSE(visible(icon, "<_scene>lock"));
    step(0.35f);
    map()->OnCommandStoryModeWorldMap(nullptr, const_cast<char*>("<btn>special"));
    ASSERT_NE(nullptr, popup(Picker::kTag)) << "the special mode is open";

    // Moves the end one second into the past while icon and picker are both up. The next step must
    // hide the countdown, clear the plays and close the picker without any command.
    specials()->setEndTime(global()->getServerTime() - 1);
    step(1.1f);
    EXPECT_FALSE(visible(icon, "<_text>time"));
    const int played = stories()->GetStageInfo(1001)->nDayCount;
    EXPECT_EQ(0, played) << "the day's plays start over";
    EXPECT_EQ(nullptr, popup(Picker::kTag)) << "the picker of the old day closes";
}

TEST_F(PickerTest, AClosedSpecialModeShowsNoCountdown) {
    special(100001, kWeek, 1, 1001);  // 1001 is not cleared
    arrive(Map::OPEN_EFFECT_KIND_EXIT_STAGE, 1001);
    step(1.0f);
    CCQ7UILayerEx* icon = map()->getLayout(tagStoryMode_WorldMap_SpecialStageIcon);
    ASSERT_NE(nullptr, icon);
    EXPECT_FALSE(visible(icon, "<_text>time"));
    EXPECT_FALSE(visible(icon, "<_text>icon_txt_s"));
    step(0.35f);
    map()->OnCommandStoryModeWorldMap(nullptr, const_cast<char*>("<btn>special"));
    EXPECT_EQ(nullptr, popup(Picker::kTag)) << "the opening stage is explained instead";
}

}  // namespace

// The popups' public init is the build their factory ran: a script calling it again builds nothing twice.
TEST_F(PickerTest, ASecondInitOfThePickerOrTheRewardRevealBuildsNothing) {
    special(100001, kWeek, 1, 1001);
    Picker* picker = open();
    ASSERT_NE(nullptr, picker);
    CStoryModeWorldRewardPopup* reveal = CStoryModeWorldRewardPopup::node();
    ASSERT_NE(nullptr, reveal);
    popups()->addChild(reveal, 0, CStoryModeWorldRewardPopup::kTag);
    // Child counts are taken before the scripts run, and the check above zero keeps the later
    // equality from passing on an empty popup.
    const size_t pickerChildren = picker->getChildrenCount();
    const size_t revealChildren = reveal->getChildrenCount();
    ASSERT_GT(pickerChildren, 0u);

    // Scripts get the same live objects by pointer. Both popups were added to popups() beforehand,
    // so they stay alive while the Lua state uses them.
    luatest::LuaState lua(tolua_Gfx2d_open);
    lua.global("picker", picker, "CStorySpecialStageMode");
    lua.global("reveal", reveal, "CStoryModeWorldRewardPopup");
    EXPECT_EQ(lua.eval("picker:init()"), "true");
    EXPECT_EQ(lua.eval("reveal:init()"), "true");
    EXPECT_EQ(pickerChildren, picker->getChildrenCount());
    EXPECT_EQ(revealChildren, reveal->getChildrenCount());
    // A second build could also append to the list without adding children, which would read
    // 100001 twice here.
    EXPECT_EQ((std::vector<int>{100001}), picker->getStageList());
}
