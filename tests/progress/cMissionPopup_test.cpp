// @file Tests of the mission popup: opening tab, card order and centring, the all-clear mission, row updates,
// claims, the command delay, and the reward category and quantity rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MissionLayouts.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "net/cNet.h"
#include "progress/MISSION.h"
#include "script/CScriptMgr.h"
#include "support/SentRecord.h"
#include "text/UtilSceneFixture.h"
#include "ui/cPopUpManager.h"
#include "support/ProbeRecorder.h"

namespace {

// Makes the mission map public, so a test can put rows in without loading a table.
class MissionTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapMissionInfo;
};

/// Item rows filled directly.
class MissionItems : public cTarnelItemManager {
public:
    // Adds one row under its id; a second call with the same id replaces the first. The category
    // is what the reward checks read.
    void add(int id, int category) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.category = category;
        row.itemType = 26;
        m_mapItemInfo[id] = row;
    }
};

class MissionPopupTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        ASSERT_TRUE(writeSpr("spr/lobby_tabbg.q7spr", missiontest::TabFrame()));
        ASSERT_TRUE(writeSpr("spr/lobby_mission.q7spr", missiontest::MissionContent()));
        // The old tables go before the new ones are set. The new object is handed to the singleton
        // and has no delete here; the tear-down purges it, so the pointer kept in the fixture is
        // only borrowed.
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new MissionTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        global = cSingleton<cGlobal>::sharedClass();
        // Clock 1000 lies before the default event end of 5000, so missions are still running
        // unless a test says otherwise.
        global->setServerTime(1000);
        net->setServerConnected(true);
        // Claims are counted from the sent messages, so anything sent during the set-up must be
        // dropped first.
        net->clearSentMessages();
    }
    void TearDown() override {
        // The item manager may be a local of the test body, which is already destroyed when this
        // runs, so the inventory must let go of it first.
        global->getInventory()->setTarnelItemManager(nullptr);
        global->getInventory()->ClearCubeItemList();
        global->getInventory()->ClearEventInfo();
        global->getInventory()->ClearEventUserInfo();
        cSingleton<cDataFileManager>::purgeSharedClass();
        cSingleton<cPopUpManager>::purgeSharedClass();
        UtilSceneFixture::TearDown();
    }
    /// A mission (id) with its event (sequence seq + 1,000,000,000 so it never meets a progress key), its
    /// description and the player's progress record under seq.
    void mission(int id, int64_t seq, int count, int goal, int taken, bool allClear = false, int currency = -1,
                 int amount = 0, std::vector<int32_t> items = {}, int64_t end = 5000) {
        _MissionInfo row{};
        row.id = id;
        std::strcpy(row.content1, "-1");
        std::strcpy(row.content2, "name");
        row.movetype = 2304;
        // The sort number 1 marks the all-clear mission; the others have 0.
        row.sortnum = allClear ? 1 : 0;
        tables->m_mapMissionInfo[id] = row;
        _EVENT_INFO_CL e{};
        e.EVENT_SEQ = int64_t{1000000000} + seq;
        // Stops at ten entries however many a test passes, which keeps the copy inside the reward
        // array. Unused entries stay 0.
        for (size_t i = 0; i < items.size() && i < 10; ++i) e.REWARD_ITEM[i] = items[i];
        e.CURRENCY_TYPE = int32_t{currency};
        e.CURRENCY_VALUE = static_cast<uint32_t>(amount);  // the amount is the low half
        e.END_DATETIME = end;
        // The mission id ties the table row, the event and the progress record together. The two
        // sequences differ, so they cannot serve as the link.
        e.Mission = int32_t{id};
        global->getInventory()->AddEventInfo(&e);
        _EVENT_USER_INFO_CL p{};
        p.EVENT_SEQ = seq;
        // The state follows from these numbers: count below goal is playing, count at goal is
        // claimable, and once the one reward has been taken it is received.
        p.ACCOMPLISH[0] = int32_t{count};
        p.CONDITION_OPTION[0] = int32_t{goal};
        p.CURRENT_REWARD_COUNT = int32_t{taken};
        p.MAX_REWARD_COUNT = int32_t{1};
        p.Mission = int32_t{id};
        global->getInventory()->AddEventUserInfo(&p);
    }
    // Points into the inventory's own record, so the sequence must have been added before, and the
    // pointer must not be kept past a clear.
    const _EVENT_USER_INFO_CL* record(int64_t seq) {
        return &global->getInventory()->GetEventUserInfo(seq)->getEventUserInfo();
    }
    // Reads the cards in the order the popup holds them, so one comparison checks both which cards
    // exist and how they are sorted.
    static std::vector<int64_t> cardSeqs(MISSION::cMissionPopup* popup) {
        std::vector<int64_t> seqs;
        for (auto* card : popup->getCards()) seqs.push_back(card->getEventSeq());
        return seqs;
    }
    /// The detail popup's layout, "mission_pop01" of "spr/pop_store.q7spr".
    bool writeDetailLayout() { return writeSpr("spr/pop_store.q7spr", missiontest::MissionDetail()); }
    // Each comparison adds 1 for a match and 0 otherwise. The count covers the whole test, because
    // messages are cleared only in the set-up.
    int sent(int id) const {
        int n = 0;
        for (const auto& m : net->getSentMessages()) n += m.id == id;
        return n;
    }

    MissionTables* tables = nullptr;
    cGlobal* global = nullptr;
};

TEST_F(MissionPopupTest, OpensOnTheWeeklyTabOnlyWhenOnlyWeeklyRewardsWait) {
    struct Row {
        const char* name;
        bool dailyWaits, weeklyWaits;
        int tab;
    };
    const Row rows[] = {{"none", false, false, 1}, {"daily only", true, false, 1}, {"weekly only", false, true, 2},
                        {"both", true, true, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        global->getInventory()->ClearEventUserInfo();
        // Sequences starting with 1 stand for daily missions and those starting with 2 for weekly
        // ones. A count of 3 out of 3 waits to be claimed, while 1 out of 3 does not.
        mission(1, 100000001, row.dailyWaits ? 3 : 1, 3, 0);
        mission(2, 200000001, row.weeklyWaits ? 3 : 1, 3, 0);
        // This popup gets no parent, so the reference held here keeps it alive for the checks.
        gfx::RefPtr<MISSION::cMissionPopup> popup(MISSION::cMissionPopup::node());
        ASSERT_NE(popup.get(), nullptr);
        EXPECT_EQ(popup->getTab(), row.tab);
    }
}

TEST_F(MissionPopupTest, CardsClaimableThenPlayingThenReceivedAndFewCardsCentred) {
    mission(1, 100000001, 5, 5, 1);   // received
    mission(2, 100000002, 1, 5, 0);   // playing
    mission(3, 100000003, 5, 5, 0);   // claimable
    mission(4, 100000004, 2, 9, 0, true);  // the all-clear mission
    mission(5, 200000001, 5, 5, 0);   // weekly
    MISSION::cMissionPopup* popup = MISSION::cMissionPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, MISSION::kTagMissionPopup);
    // The order is the reverse of the sequences, so it can only come from the states. The
    // all-clear mission and the weekly one are missing from the list.
    EXPECT_EQ(cardSeqs(popup), (std::vector<int64_t>{100000003, 100000002, 100000001}));
    EXPECT_EQ(popup->getAllClearSeq(), 100000004) << "shown by its gauge, never as a card";
    // Three cards of 200 take 600 of the 900 wide list, which leaves a gap of 150 before the
    // first.
    EXPECT_EQ(popup->getList()->getGapOffSet(), (900 - 3 * 200) / 2);
    EXPECT_EQ(popup->getEndTime(), 5000);

    mission(6, 100000005, 0, 5, 0);
    popup->UpdateList();
    EXPECT_EQ(popup->getCards().size(), 4u);
    // Four cards take 800 and would still leave room, so centring depends on the number of cards
    // and not on the free width.
    EXPECT_EQ(popup->getList()->getGapOffSet(), 0) << "four cards are not centred";

    popup->UpdateInfo(2);
    EXPECT_EQ(cardSeqs(popup), (std::vector<int64_t>{200000001}));
}

TEST_F(MissionPopupTest, UpdatesReachOnlyTheShownTabsRows) {
    mission(1, 100000001, 1, 5, 0);
    mission(5, 200000001, 1, 5, 0);
    MISSION::cMissionPopup* popup = MISSION::cMissionPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, MISSION::kTagMissionPopup);
    EXPECT_FALSE(popup->UpdateState(record(200000001))) << "the weekly tab is not shown";
    // Changes the inventory's record in place. The popup learns of it only through the UpdateState
    // call that follows.
    global->getInventory()->GetEventUserInfo(100000001)->GetEventUserInfo().ACCOMPLISH[0] = 5;
    EXPECT_TRUE(popup->UpdateState(record(100000001)));
    EXPECT_EQ(popup->getCards()[0]->getMissionState(), MISSION::MISSION_STATE_CLAIMABLE);
    mission(2, 100000002, 1, 5, 0);
    // False tells the caller that no card took the update, so the list has to be built anew.
    EXPECT_FALSE(popup->UpdateState(record(100000002))) << "no card yet: the caller rebuilds";
}

TEST_F(MissionPopupTest, AllClearClaimSendsOnlyForAClaimableMission) {
    mission(4, 100000004, 2, 9, 0, true, 2, 50);
    MISSION::cMissionPopup* popup = MISSION::cMissionPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, MISSION::kTagMissionPopup);
    // The handler is called although the button is hidden, so it has to check the state by itself.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>recieve"));
    EXPECT_EQ(sent(15051), 0) << "not complete";
    EXPECT_FALSE(popup->getContent()->getControl("<btn>recieve")->isVisible());

    // 9 out of 9 makes the mission claimable, and the update below is what brings the button up.
    global->getInventory()->GetEventUserInfo(100000004)->GetEventUserInfo().ACCOMPLISH[0] = 9;
    popup->UpdateState(record(100000004));
    EXPECT_TRUE(popup->getContent()->getControl("<btn>recieve")->isVisible());
    // Waits out the command delay, so the next press is judged by the mission's state alone.
    step(0.35f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>recieve"));
    EXPECT_EQ(sent(15051), 1);
    // Currency 2 is the diamond reward. The claim goes out at once, without the detail popup that
    // a card opens first.
    EXPECT_EQ(global->getLastCompleteMissionSeq(), 100000004) << "a diamond reward is taken directly";
}

TEST_F(MissionPopupTest, TheAllClearCountDownAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t clock, end;
    } rows[] = {
        {"an end at the top, a clock at the bottom", INT64_MIN, INT64_MAX},
        {"an end at the bottom, a clock at the top", INT64_MAX, INT64_MIN},  // passed: the event's end again
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both rows use the same sequences, so the event and progress of the first must go before
        // the second is added.
        global->getInventory()->ClearEventInfo();
        global->getInventory()->ClearEventUserInfo();
        mission(4, 100000004, 2, 9, 0, true, -1, 0, {}, row.end);
        global->setServerTime(row.clock);
        gfx::RefPtr<MISSION::cMissionPopup> popup(MISSION::cMissionPopup::node());
        ASSERT_NE(popup.get(), nullptr);
        EXPECT_EQ(row.end, popup->getEndTime());
        // One tick of the countdown must leave the end time as it was, also when the end has long
        // passed.
        popup->UpdateTime(0.1f);
        EXPECT_EQ(row.end, popup->getEndTime());
    }
}

TEST_F(MissionPopupTest, ACubeRewardWithFourCubesHeldOffersTheCubeInventoryInstead) {
    MissionItems items;
    // Category 8 is the cube. The mission below has currency -1, so its category comes from this
    // item.
    items.add(20001, 8);
    global->getInventory()->setTarnelItemManager(&items);
    ASSERT_TRUE(writeDetailLayout());
    mission(9, 100000009, 5, 5, 0, false, -1, 0, {20001});
    MISSION::cMissionPopup* popup = MISSION::cMissionPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, MISSION::kTagMissionPopup);
    ASSERT_EQ(popup->getCards().size(), 1u);
    MISSION::cMissionInfoScene* card = popup->getCards()[0];
    EXPECT_EQ(card->GetItemCategory(), 8);
    // Fills slots 0 to 3, each with its own id, which is enough to make the queue full.
    for (int slot = 0; slot < 4; ++slot) {
        CUBE_INFO cube{100 + slot, 0, 0, 900, 1, slot};
        global->getInventory()->AddCubeItem(&cube);
    }
    // Set to true first, so the false found after the press shows that the handler wrote it.
    global->setShowCubeInventoryFull(true);
    card->OnCommand(nullptr, const_cast<char*>("<_btn>MissionRecieve"));
    EXPECT_EQ(popups()->getChildByTag(MISSION::kTagMissionDetail), nullptr) << "no claim with the cube queue full";
    EXPECT_FALSE(global->getShowCubeInventoryFull());
    global->getInventory()->ClearCubeItemList();
    // The refused press counts for the command delay too, so the retry has to wait.
    step(0.35f);
    card->OnCommand(nullptr, const_cast<char*>("<_btn>MissionRecieve"));
    auto* claim = dynamic_cast<MISSION::cMissionCommonPopup*>(popups()->getChildByTag(MISSION::kTagMissionDetail));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->getItemState(), MISSION::MISSION_STATE_CLAIMABLE);
    // A claimable mission offers the claim button and hides the one that leads to the mission.
    EXPECT_TRUE(claim->getControl("<btn>Send")->isVisible());
    EXPECT_FALSE(claim->getControl("<btn>Go")->isVisible());
    step(0.35f);
    claim->OnCommand(nullptr, const_cast<char*>("<btn>Send"));
    EXPECT_EQ(sent(15051), 1);
    EXPECT_EQ(global->getLastCompleteMissionSeq(), 100000009) << "a card claim always stores the sequence";
}

TEST_F(MissionPopupTest, PressesWithinTheCommandDelayAreIgnoredAndTheTutorialHearsOnlyThePressesTaken) {
    CScriptMgr tutorial;
    ASSERT_TRUE(writeDetailLayout());
    mission(1, 100000001, 5, 5, 0);
    mission(2, 200000001, 1, 5, 0);
    MISSION::cMissionPopup* popup = MISSION::cMissionPopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, MISSION::kTagMissionPopup);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>tab02"));
    EXPECT_EQ(popup->getTab(), 2);
    // Dropped presses have no effect at all: the tab stays, and the name is missing from the
    // tutorial's list at the end.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>tab01"));
    EXPECT_EQ(popup->getTab(), 2) << "a second press within 0.3 s does nothing";
    step(0.35f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>tab01"));
    ASSERT_EQ(popup->getTab(), 1);
    ASSERT_EQ(popup->getCards().size(), 1u);

    step(0.35f);
    popup->getCards()[0]->OnCommand(nullptr, const_cast<char*>("<_btn>MissionRecieve"));
    auto* claim = dynamic_cast<MISSION::cMissionCommonPopup*>(popups()->getChildByTag(MISSION::kTagMissionDetail));
    ASSERT_NE(claim, nullptr);
    // The delay is shared. The press was on the card and this one is on the popup it opened, yet
    // it is still refused.
    claim->OnCommand(nullptr, const_cast<char*>("<btn>Send"));
    EXPECT_EQ(sent(15051), 0) << "the claim pressed at once with the card is dropped";
    step(0.35f);
    claim->OnCommand(nullptr, const_cast<char*>("<btn>Send"));
    EXPECT_EQ(sent(15051), 1);
    // Six presses were made and four are listed. The first tries of the first tab and of the claim
    // are the two that are missing.
    EXPECT_EQ(testprobe::tutorialCalls().commands,
              (std::vector<std::string>{"<btn>tab02", "<btn>tab01", "<_btn>MissionRecieve", "<btn>Send"}));
}

TEST_F(MissionPopupTest, RewardCategoryAndQuantityByCurrency) {
    struct Row {
        int currency;
        std::vector<int32_t> items;
        int category;
        int64_t quantity;
        int look;
    };
    // Currencies 2 and 6 share category 0, 5 and 8 share 1, and 4 and 9 share 2, but only 2 and 5
    // have a look of their own. With currency -1 the amount of 40 is ignored and the quantity is
    // -1. The category then comes from the first positive item, here 120, past the 0.
    const Row rows[] = {
        {2, {}, 0, 40, MISSION::kLookDiamond}, {6, {}, 0, 40, MISSION::kLookNone}, {5, {}, 1, 40, MISSION::kLookGold},
        {8, {}, 1, 40, MISSION::kLookNone},    {4, {}, 2, 40, MISSION::kLookNone}, {9, {}, 2, 40, MISSION::kLookNone},
        {10, {}, 9, 40, MISSION::kLookNone},   {3, {}, -1, 40, MISSION::kLookNone},
        {-1, {}, -1, -1, MISSION::kLookNone},  {-1, {0, 120, -3}, 14, -1, MISSION::kLookNone},
    };
    // Each row gets its own sequence and mission id, so no row finds the event of an earlier one.
    int64_t seq = 100000100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.currency);
        mission(static_cast<int>(seq), seq, 0, 1, 0, false, row.currency, 40, row.items);
        // The progress record holds no reward itself, so the function has to find the event of the
        // same mission.
        const MISSION::MissionReward reward = MISSION::GetMissionReward(*record(seq));
        EXPECT_EQ(reward.category(), row.category);
        EXPECT_EQ(reward.quantity(), row.quantity);
        EXPECT_EQ(reward.look(), row.look);
        ++seq;
    }
    // The entries 0 and -3 stand between valid ones, so the list must be filtered and not merely
    // cut at the first gap.
    mission(77, 100000200, 0, 1, 0, false, -1, 0, {0, 120, -3, 130});
    EXPECT_EQ(MISSION::GetMissionReward(*record(100000200)).items, (std::vector<int32_t>{120, 130}))
        << "only positive entries, in order";
}

}  // namespace
