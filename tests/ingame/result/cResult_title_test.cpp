// @file Tests of the player result's title: hot time and the map event, the title scene and its loop, the
// hot-time panel and its time left.
#include "ingame/scene/cResult.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ResultFixture.h"
#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "ingame/controller/CInGameData.h"
#include "progress/cHotTimeUi.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"

using namespace ingame_test;

namespace {

/// The item tables with the map-event rows open to the tests.
class MapEventTables : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapMapEvent;
};

/// The result popup with the title and hot-time layers; titles of 6 s (plain) and 7 s (hot time); the hot-time
/// panel's show scenes with their time texts.
class ResultTitleTest : public ResultFixture {
protected:
    // Adds what the title tests need to the result file: the two layers in "Reward_N" that
    // control() looks up, then the scenes that are played into them.
    void addToResultFile(Q7SprWriter& pop) override {
        for (auto& scene : pop.multiScenes)
            if (scene.name == "Reward_N")
                for (const char* layer : {"<layer>Eft_Reward_Title", "<layer>hot_time"})
                    scene.track(layer, 4).setScript("", 0, 50, 50, 0);
        // The two title scenes differ in length on purpose: a test reads aniGetLength() and knows
        // from 6.0 or 7.0 which scene was chosen.
        pop.multiScene("Eft_Reward_Title", 6000).bound(0, {0, 0}, {200, 100});
        pop.multiScene("Eft_Reward_Title_hot_time", 7000).bound(0, {0, 0}, {200, 100});
        // One show scene per panel variant. Each carries the time under both track names, because
        // the tests read "<_text>time" as well as "<text>time".
        for (const char* show :
             {"Reward_hot_time_eft_show", "Reward_Special_time_eft_show", "Reward_hot_special_eft_show"}) {
            auto& m = pop.multiScene(show, 1000);
            m.bound(0, {0, 0}, {200, 100});
            m.track("<_text>time", 4).setScript("k_time", 0, 100, 100, 50);
            m.track("<text>time", 4).setScript("k_time", 0, 100, 100, 50);
        }
    }
    // Puts the shared global state into a known start: own item tables, one won game, no map
    // event. The base SetUp must come first, since the directory and the result helpers belong to
    // it.
    void SetUp() override {
        ResultFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        ASSERT_NE(nullptr, state->getInventory());
        // The inventory gets the address of a fixture member, so TearDown has to detach it before
        // the fixture is destroyed.
        state->getInventory()->setTarnelItemManager(&items);
        result = winOverOne();
        state->GetMyPlayerInfo()->ClearReward();
        state->setMapEventInfoSerialNum(-1);
        // Read once; the tests give event starts and ends as offsets from this value, in seconds.
        now = state->getServerTime();
        writeTexts();
    }
    // Undoes the changes to the global singleton, which outlives the test; events or a serial
    // number left behind would change the title of the next test.
    void TearDown() override {
        state->getInventory()->setEventInfo({});
        state->getInventory()->setTarnelItemManager(nullptr);
        state->setMapEventInfoSerialNum(-1);
        // Cleared before the purge, because it points at the very table that the purge destroys.
        gStrTable = nullptr;
        cSingleton<cStringTable>::purgeSharedClass();
        ResultFixture::TearDown();
    }
    void writeTexts() {
        ::mkdir((dir.path() + "/Data").c_str(), 0755);
        // The time left is built from two texts: 89 s gives "1m29s" through mg3736, 28 s gives
        // "28s" through mg3750, and mg5659 puts "left " in front of either.
        const std::string bytes = fixture::TextsFile(
            {{"mg5659", "left ##DISPLAYTIME2##"}, {"mg3736", "##MIN##m##SEC##s"}, {"mg3750", "##SEC##s"}});
        FILE* file = std::fopen((dir.path() + "/Data/ADD_ALL_EX").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // Closing flushes the buffered bytes, so it has to happen before load() reads the file.
        std::fclose(file);
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
        gStrTable = cSingleton<cStringTable>::sharedClass();
    }
    /// My record (wherever an earlier sort put it).
    GAMEOVERUSERINFO& mine() { return result->Gui[result->Gui[0].userUID == 9001 ? 0 : 1]; }
    /// An event entry of my record.
    void bonus(int index, int kind, int value) {
        // The count follows the last index written, so entries must be added in rising order from
        // 0; writing index 0 again would hide the later ones.
        mine().nEventCount = index + 1;
        mine().eventBonus[index][0] = kind;
        mine().eventBonus[index][1] = value;
    }
    /// A running event of the inventory: state 1, bonus value (CONDITION_OPTION[0]).
    void event(int64_t seq, int kind, int64_t start, int64_t end, int32_t bonusValue) {
        // Not deleted here: the pointer is handed to the inventory, and the tests drop their
        // events with setEventInfo({}).
        cEventInfo* e = new cEventInfo();
        e->GetEventInfo().EVENT_SEQ = seq;
        e->GetEventInfo().KIND = static_cast<int32_t>(kind);
        e->GetEventInfo().STATE = static_cast<int32_t>(1);
        e->GetEventInfo().START_DATETIME = start;
        e->GetEventInfo().END_DATETIME = end;
        // With a value of 0 the event does not take part in the search for the earliest end.
        e->GetEventInfo().CONDITION_OPTION[0] = bonusValue;
        state->getInventory()->AddEventInfo(e);
    }
    /// The map event 147 running until `end` and the current map event's row present.
    void mapEvent(int64_t end) {
        // A map event needs all three parts: the running event of kind 147, a table row, and a
        // serial number equal to the row's nEventId (31 here).
        event(900, 147, now - 10, end, 0);
        MAP_EVENT_INFO row{};
        row.nEventId = 31;
        row.nMapKind = 1;
        // emplace keeps an existing row, so a second call in the same test changes nothing in the
        // table; it only adds another event and sets the serial number again.
        items.m_mapMapEvent.emplace(1, row);
        state->setMapEventInfoSerialNum(31);
    }
    cResult* make() { return view = showResult(result); }
    // Adding 0.5 rounds to the nearest millisecond, so a float product just under 220 for 0.22 s
    // is not cut to 219.
    static void run(float seconds) { advance(static_cast<int>(seconds * 1000.0f + 0.5f)); }
    gfx::Node* control(const char* name) const { return view->getMyResult()->getControl(name); }
    // Null unless the layer has exactly one child, so a missing title and a second one stacked on
    // top both fail the test.
    CCQ7AnimationUILayerEx* title() const {
        gfx::Node* layer = control("<layer>Eft_Reward_Title");
        return layer && layer->getChildrenCount() == 1
                   ? dynamic_cast<CCQ7AnimationUILayerEx*>(layer->getChildren().front())
                   : nullptr;
    }
    // Null until the panel has been added to its layer, which lets a test check that it is not
    // there yet.
    cHotTimeUi* panel() const {
        return dynamic_cast<cHotTimeUi*>(control("<layer>hot_time")->getChildByTag(cResult::kTagHotTimeUi));
    }
    std::string panelText(const char* name) const {
        CCQ7Font* font = panel() ? panel()->getControlAsCCQ7Font(name) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }

    cGlobal* state = nullptr;
    GAMEOVERRESULT* result = nullptr;
    cResult* view = nullptr;
    MapEventTables items;
    int64_t now = 0;
};

}  // namespace

TEST_F(ResultTitleTest, TheTitleSceneFollowsHotTimeAndTheMapEvent) {
    // Each row holds the inputs first and the two expected flags last. Kinds 3 and 21 do not count
    // in abuse mode while kind 5 does, and kind 22 counts only with experience.
    struct Case {
        const char* name;
        int kind, value;        // my record's event entry (kind 0: none)
        bool abuse, noExp, map;
        bool hot, mapFlag;
    } cases[] = {
        {"no entry", 0, 0, false, false, false, false, false},
        {"a bonus entry", 21, 10, false, false, false, true, false},
        {"an entry without value", 21, 0, false, false, false, false, false},
        {"experience bonus with experience", 22, 10, false, false, false, true, false},
        {"experience bonus without experience", 22, 10, false, true, false, false, false},
        {"kind 3 in abuse mode", 3, 10, true, false, false, false, false},
        {"kind 21 in abuse mode", 21, 10, true, false, false, false, false},
        {"another kind in abuse mode", 5, 10, true, false, false, true, false},
        {"the map event alone", 0, 0, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one result record and one inventory, so everything an earlier case set
        // is wiped before the next one is built.
        std::memset(mine().eventBonus, 0, sizeof(mine().eventBonus));
        mine().nEventCount = 0;
        if (c.kind) bonus(0, c.kind, c.value);
        state->m_stGameSceneResultData.m_bFriendAbuse = c.abuse;
        // The value 10 makes the kind 22 entry drop out, 30 lets it count.
        state->m_stGameSceneResultData.m_nextExp = c.noExp ? 10 : 30;
        state->getInventory()->setEventInfo({});
        items.m_mapMapEvent.clear();
        state->setMapEventInfoSerialNum(-1);
        if (c.map) mapEvent(now + 600);
        make();
        // Long enough for step 1, which creates the title, and too short for step 2.
        run(0.22f);
        ASSERT_EQ(1, view->getStepRuns(1));
        EXPECT_EQ(c.hot, view->getTitleHotTime().hot);
        EXPECT_EQ(c.mapFlag, view->getTitleHotTime().mapEvent);
        EXPECT_EQ(-1, state->getMapEventInfoSerialNum()) << "the serial number is used once";
        ASSERT_NE(nullptr, title());
        // Either flag alone is enough to choose the 7 s scene.
        EXPECT_FLOAT_EQ(c.hot || c.mapFlag ? 7.0f : 6.0f, title()->aniGetLength());
        // Takes the popup away so that the next case starts with its own one only.
        view->removeFromParentAndCleanup(true);
    }
}

// Calls CheckTitleHotTime() directly and advances no frames after make(), so no step of the popup
// uses up the serial number first.
TEST_F(ResultTitleTest, TheEarliestEndIsTheFirstRunningBonusEventOrTheMapEvent) {
    bonus(0, 21, 10);
    bonus(1, 3, 10);
    bonus(2, 5, 10);
    // Of the four events only the first two qualify, ending at +500 and +300, so +300 wins. The
    // nearer ends at +100 and +50 must be ignored.
    event(1, 21, now - 10, now + 500, 20);
    event(2, 3, now - 10, now + 300, 20);
    event(3, 5, now - 10, now + 100, 0);    // no bonus value
    event(4, 2, now - 10, now + 50, 20);    // not an entry of my record
    make();
    EXPECT_EQ(now + 300, view->CheckTitleHotTime().earliestEnd);
    // The first check takes the map event's +200 and resets the serial number. The second check
    // returns to +300 although the event of kind 147 is still in the inventory.
    mapEvent(now + 200);
    EXPECT_EQ(now + 200, view->CheckTitleHotTime().earliestEnd) << "the map event ends first";
    EXPECT_EQ(now + 300, view->CheckTitleHotTime().earliestEnd) << "the map event counts once";
    // Only the inventory's events go; the entries of my record stay. That is why hot remains true
    // below while the end can only come from the map event.
    state->getInventory()->setEventInfo({});
    mapEvent(now + 700);
    const cResult::TitleHotTime alone = view->CheckTitleHotTime();
    EXPECT_TRUE(alone.hot);
    EXPECT_TRUE(alone.mapEvent);
    EXPECT_EQ(now + 700, alone.earliestEnd) << "without running bonus events the map event's end is shown";
}

TEST_F(ResultTitleTest, TheTitlePlaysOnceThenLoopsTwoToFivePointNineSeconds) {
    make();
    run(0.22f);
    CCQ7AnimationUILayerEx* shown = title();
    ASSERT_NE(nullptr, shown);
    EXPECT_FALSE(shown->getSectionLoop());
    EXPECT_FALSE(shown->aniGetPlayLoop());
    EXPECT_EQ(0, view->getStepRuns(2));
    // The wait matches 0.2 x 6 s = 1.2 s, counted from the title's start.
    run(1.2f);
    EXPECT_EQ(1, view->getStepRuns(2)) << "the score follows after 0.2 x the title's length";
    run(4.6f);
    EXPECT_FALSE(shown->getSectionLoop()) << "still in its first play";
    run(0.3f);
    ASSERT_TRUE(shown->getSectionLoop());
    EXPECT_FLOAT_EQ(2.0f, shown->GetSectionLoopStart());
    EXPECT_FLOAT_EQ(5.9f, shown->GetSectionLoopEnd());
    EXPECT_TRUE(shown->isPlaying());
    EXPECT_LT(shown->aniGetCurrentTime(), 2.5f) << "played again from 2.0 s";
    // Ten seconds in steps of 0.25 s pass the 3.9 s section more than twice, so the jump back to
    // 2.0 s is covered repeatedly.
    for (int i = 0; i < 40; ++i) {
        run(0.25f);
        EXPECT_GE(shown->aniGetCurrentTime(), 2.0f);
        EXPECT_LT(shown->aniGetCurrentTime(), 5.9f);
        EXPECT_TRUE(shown->isPlaying());
    }
}

TEST_F(ResultTitleTest, TheHotTimePanelComesASecondLaterAndCountsTheTimeLeft) {
    bonus(0, 21, 10);
    event(1, 21, now - 10, now + 90, 20);
    make();
    run(0.22f);
    gfx::Node* slot = control("<layer>hot_time");
    // The end time is already stored on the layer as its user value before the panel exists.
    EXPECT_EQ(now + 90, slot->getUserValue());
    // Brackets the one-second delay: still nothing at about 1.12 s, the panel is there at about
    // 1.24 s.
    run(0.9f);
    EXPECT_EQ(nullptr, panel());
    run(0.12f);
    ASSERT_NE(nullptr, panel());
    EXPECT_EQ(cHotTimeUi::kFlagHot, panel()->getFlags());
    // About 1.24 s of the 90 s have passed, which leaves 89 whole seconds.
    EXPECT_EQ("left 1m29s", panelText("<_text>time"));
    run(1.0f);
    EXPECT_EQ("left 1m28s", panelText("<text>time")) << "refreshed every second";
    // A skip stops the view's actions, not the refresh.
    view->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    // At about 62 s, 28 s are left and the text changes to the form without minutes; 40 s later
    // the end has passed and the text stays at 0.
    run(60.0f);
    EXPECT_EQ("left 28s", panelText("<text>time"));
    run(40.0f);
    EXPECT_EQ("left 0s", panelText("<text>time")) << "never below 0";
    // The refreshes change the text of the one panel and add no further ones.
    EXPECT_EQ(1u, slot->getChildrenCount());
}

// Without a bonus entry in my record only the special flag is set. The panel still comes a second
// after step 1, although the skip has moved the popup to step 6.
TEST_F(ResultTitleTest, TheMapEventAloneShowsTheSpecialTimePanelAndASkipDoesNotLoseIt) {
    mapEvent(now + 30);
    make();
    run(0.22f);
    view->OnCommand(nullptr, const_cast<char*>("<btn>close"));  // skips at once to step 6
    run(0.02f);
    ASSERT_EQ(1, view->getStepRuns(6));
    run(1.0f);
    ASSERT_NE(nullptr, panel());
    EXPECT_EQ(cHotTimeUi::kFlagSpecial, panel()->getFlags());
    EXPECT_EQ("left 29s", panelText("<_text>time"));
}

TEST_F(ResultTitleTest, NoHotTimeNoPanel) {
    make();
    // Well past the 1.24 s at which a panel would have appeared.
    run(3.0f);
    EXPECT_EQ(0u, control("<layer>hot_time")->getChildrenCount());
}
