// @file Tests of the lobby's collection, exchange, story and played-tutorial list messages, from bytes to model.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "LobbyMessageFixture.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "script/CScriptMgr.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "data/cExchangeInfo.h"
#include "tests/items/ExchangeRows.h"
#include "tests/data/TutorialRows.h"
#include "support/ProbeRecorder.h"

using lobbytest::LobbyMessageTest;
using nettest::Fields;

namespace {

// The using-declaration makes the base's dice map public, so a test can put rows straight into it
// without loading a data file.
class CollectionTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapDiceBook;
};

/// The lobby fixture with an empty table holder, a tutorial manager and an empty card collection table.
class LobbyCollectionTest : public LobbyMessageTest {
protected:
    void SetUp() override {
        // The base fixture is set up first here and torn down last below, so its state is there
        // for all the steps in between.
        LobbyMessageTest::SetUp();
        // An earlier test of the process may have left story managers behind.
        STORYMODE::CStoryModeManager::purgeSharedClass();
        STORYMODE::CStorySpecialStageModeManager::purgeSharedClass();
        STORYMODE::CNetworkManager::purgeSharedClass();
        // Any holder left in the singleton is purged before the new one is installed. The tables
        // pointer is only a typed view for the tests: TearDown purges the singleton and never
        // deletes through it.
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new CollectionTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        script = new CScriptMgr();
        // The table is reached through a static accessor and outlives a single test, so it is
        // emptied both here and in TearDown.
        cLobbyScene::cardCollectionTable().clear();
        global->setReceivedCardCollection(false);
        global->getMapCardCollection()->clear();
        global->getMapNewCardCollection()->clear();
    }
    void TearDown() override {
        cLobbyScene::cardCollectionTable().clear();
        script->release();
        cSingleton<cDataFileManager>::purgeSharedClass();
        STORYMODE::CStoryModeManager::purgeSharedClass();
        STORYMODE::CStorySpecialStageModeManager::purgeSharedClass();
        STORYMODE::CNetworkManager::purgeSharedClass();
        LobbyMessageTest::TearDown();
    }

    /// A 128-byte bit set with exactly these bits.
    static Fields bits(const std::vector<int>& set) {
        // Bits count from the lowest one of each byte: bit 9 is mask 0x02 of byte 1, and bit 1023
        // is mask 0x80 of byte 127, the last one. Callers must stay within 0 to 1023, as the index
        // is not checked.
        uint8_t bytes[128] = {};
        for (int bit : set) bytes[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
        return Fields().bytes(bytes, sizeof(bytes));
    }
    // Returns a copy, so the result is a snapshot that later messages do not change.
    std::map<int, bool> collected() const { return *global->getMapCardCollection(); }
    std::map<int, bool> marks() const { return *global->getMapNewCardCollection(); }

    CollectionTables* tables = nullptr;
    CScriptMgr* script = nullptr;
};

cExchangeSystem* exchange() { return cSingleton<cExchangeSystem>::sharedClass(); }

// The first accomplish value is derived from the uid, 50 for 5 and 80 for 8, so a stored record
// shows which exchange it came from.
stNewCollection record(int uid, int complete) {
    stNewCollection r;
    r.collectUID = uid;
    r.accomplish[0] = uid * 10;
    r.complete = complete;
    return r;
}

}  // namespace

// --- card and dice collections ---

TEST_F(LobbyCollectionTest, TheFirstCardSetOnlyFillsTheMapAndLaterSetsMarkWhatTurnedCollected) {
    // Row keys 1..4 with their bits; key 3 has no row and is skipped.
    cLobbyScene::cardCollectionTable() = {{1, 9}, {2, 700}, {4, 1023}, {7, 5}};
    receive(25078, bits({9, 1023}));
    EXPECT_EQ(collected(), (std::map<int, bool>{{1, true}, {2, false}, {4, true}}))
        << "keys 1 to the row count (4); key 7 lies beyond it";
    EXPECT_TRUE(marks().empty()) << "nothing is new in the first set";
    EXPECT_TRUE(global->getReceivedCardCollection());

    // Key 2 turns collected while keys 1 and 4 are lost. The mark is stored under the row's bit
    // number, 700, and not under its key, 2.
    receive(25078, bits({700}));
    EXPECT_EQ(collected(), (std::map<int, bool>{{1, false}, {2, true}, {4, false}}));
    EXPECT_EQ(marks(), (std::map<int, bool>{{700, true}})) << "only the row that turned collected; lost ones not";

    cLobbyScene::cardCollectionTable()[3] = 64;  // a row the held map does not know yet
    // Bit 64 is not in this set, so the new mark comes from key 3 being absent from the held map,
    // not from being collected. The mark for 700 remains from the message before, since marks add
    // up over messages.
    receive(25078, bits({700}));
    EXPECT_EQ(marks(), (std::map<int, bool>{{64, true}, {700, true}})) << "a row new to the map is marked";
}

TEST_F(LobbyCollectionTest, ATruncatedBitSetChangesNothing) {
    // Bit 0 lies in the first byte, so a handler that used the bits before checking the length
    // would already store key 1 from a cut body.
    cLobbyScene::cardCollectionTable() = {{1, 0}};
    receiveTruncated(25078, bits({0}), [&](size_t n) {
        EXPECT_TRUE(collected().empty()) << n;
        EXPECT_FALSE(global->getReceivedCardCollection()) << n;
    });
    tables->m_mapDiceBook[30001] = _DiceBook{30001, 3, 1};
    receiveTruncated(25106, bits({3}), [&](size_t n) { EXPECT_FALSE(global->haveDiceItem(30001)) << n; });
}

TEST_F(LobbyCollectionTest, TheDiceSetIsReadAtEachBookRowsReleaseOrder) {
    // The second value of each row is the bit to read, not the dice id. Bits 3 and 4 are
    // neighbours in one byte and only 3 is sent, so a read that is off by one shows up at once.
    tables->m_mapDiceBook[30001] = _DiceBook{30001, 3, 1};
    tables->m_mapDiceBook[30002] = _DiceBook{30002, 1000, 1};
    tables->m_mapDiceBook[30003] = _DiceBook{30003, 4, 1};
    receive(25106, bits({3, 1000}));
    EXPECT_TRUE(global->haveDiceItem(30001));
    EXPECT_TRUE(global->haveDiceItem(30002));
    EXPECT_FALSE(global->haveDiceItem(30003));
    // haveDiceItem answers false both for a missing entry and for one stored as false; counting
    // the key tells the two apart.
    EXPECT_EQ(global->getMapDiceCollection()->count(30003), 1u) << "an uncollected dice is stored too";
}

// --- collection exchanges ---

TEST_F(LobbyCollectionTest, TheExchangeListResetsTheSystemAndStoresEveryRecord) {
    itemstest::ExchangeRows rows(global->getServerTime());
    rows.add({5, 1});
    rows.add({8, 2});
    // 42 is only a marker: finding -1 after the message proves that the system was reset before
    // the records were stored.
    exchange()->SetChestOpenAfterShowReward(42);
    receive(25099, Fields().u16(2).rec(record(5, 1)).rec(record(8, 0)));
    ASSERT_NE(exchange()->getExchangeInfo(5), nullptr) << "the entries were rebuilt from the table";
    EXPECT_EQ(exchange()->getExchangeInfo(5)->getServerInfo().complete, 1);
    EXPECT_EQ(exchange()->GetChestOpenAfterShowReward(), -1) << "init resets the ids";
    EXPECT_EQ(global->GetExchangeAccomplish(8).accomplish[0], 80);
    // The marker is set again and the cut record carries complete 0, so a reset or an early store
    // would each change a value checked below.
    exchange()->SetChestOpenAfterShowReward(42);
    receiveTruncated(25099, Fields().u16(1).rec(record(5, 0)), [&](size_t n) {
        EXPECT_EQ(exchange()->GetChestOpenAfterShowReward(), 42) << n;
        EXPECT_EQ(exchange()->getExchangeInfo(5)->getServerInfo().complete, 1) << n;
    });
}

TEST_F(LobbyCollectionTest, AnExchangeResultRefreshesItsGroupOnlyOnSuccess) {
    itemstest::ExchangeRows rows(global->getServerTime());
    rows.add({5, 1, 2});
    rows.add({6, 2, 2});
    // The entries are built from the rows here. This message does not rebuild them as the list
    // message does, so they must exist before a result arrives.
    exchange()->init();
    itemstest::ExchangeRows::setCollected(6, 2);  // entry 6 is complete once re-evaluated
    // The leading number is the result, 0 for failure and 1 for success. Both messages carry a
    // record for exchange 5, so a change in the state of entry 6 can only come from the group
    // refresh.
    receive(18064, Fields().i32(0).rec(record(5, 1)));
    EXPECT_EQ(exchange()->getExchangeInfo(5)->getServerInfo().complete, 1) << "the record is stored whatever the result";
    EXPECT_EQ(exchange()->getExchangeInfo(6)->getExchangeState(), 2) << "no group refresh on a failure";
    receive(18064, Fields().i32(1).rec(record(5, 2)));
    EXPECT_EQ(exchange()->getExchangeInfo(5)->getServerInfo().complete, 2);
    EXPECT_EQ(exchange()->getExchangeInfo(6)->getExchangeState(), 4) << "the group was refreshed";
    EXPECT_EQ(exchange()->getPendingRewardUID(), -1) << "without remembering a reward";
}

TEST_F(LobbyCollectionTest, AnAccomplishedExchangeShowsItsPopupOrWaitsForTheChest) {
    itemstest::ExchangeRows rows(global->getServerTime());
    rows.add({5, 1});
    exchange()->init();
    // Only exchange 5 has a row. Its record holds 50 as first accomplish value, far above what is
    // required, so it is announced, while 6 has no entry and is kept as the id to open later.
    receive(25125, Fields().u16(2).rec(record(5, 1)).rec(record(6, 1)));
    EXPECT_EQ(exchange()->getExchangeInfo(5)->getExchangeState(), 4) << "50 of 2 accomplished";
    EXPECT_EQ(exchange()->LastRewardUID(), 5) << "announced at once";
    EXPECT_EQ(exchange()->GetChestOpenAfterShowReward(), 6) << "exchange 6 is unknown: opened after the reward";

    script->SetUseOutGameScript(true);
    // Clears the 6 left by the previous message, so that -1 afterwards means this message set
    // nothing.
    exchange()->SetChestOpenAfterShowReward(-1);
    // Complete is 3 here and was 1 before, which lets the check tell the newly stored record from
    // the old one.
    receive(25125, Fields().u16(1).rec(record(5, 3)));
    EXPECT_EQ(exchange()->GetChestOpenAfterShowReward(), -1) << "nothing during a tutorial";
    EXPECT_EQ(global->GetExchangeAccomplish(5).complete, 3) << "the record is stored during a tutorial too";
}

// --- story lists ---

namespace {

_stSTORY_STAGE_INFO stage(int32_t index, int32_t score) {
    _stSTORY_STAGE_INFO s{};
    s.nStage = index;
    s.nScore = score;
    return s;
}

}  // namespace

TEST_F(LobbyCollectionTest, TheStageListReplacesTheTableAndAMalformedOneKeepsIt) {
    // Asking for the shared instance creates the manager. This has to happen before the first
    // message, because the lobby drops story lists while no manager exists.
    STORYMODE::CStoryModeManager* story = STORYMODE::CStoryModeManager::sharedClass();
    receive(25068, Fields().u16(2).rec(stage(101, 3)).rec(stage(102, 1)));
    ASSERT_EQ(story->getStageMap().size(), 2u);
    ASSERT_NE(story->GetStageInfo(102), nullptr);
    EXPECT_TRUE(story->getRecvStageList());

    // The mark is taken back by hand, so a cut list that set it again would be noticed.
    story->setRecvStageList(false);
    receiveTruncated(25068, Fields().u16(1).rec(stage(103, 2)), [&](size_t n) {
        EXPECT_EQ(story->getStageMap().size(), 2u) << n << ": the old table stays";
        EXPECT_FALSE(story->getRecvStageList()) << n;
    });
    receive(25068, Fields().u16(3).rec(stage(1, 0)));  // count beyond the body
    EXPECT_EQ(story->getStageMap().size(), 2u);

    // A zero count is a valid list and empties the table, unlike a count larger than the body,
    // which leaves it alone.
    receive(25068, Fields().u16(0));
    EXPECT_TRUE(story->getStageMap().empty());
    EXPECT_TRUE(story->getRecvStageList()) << "an empty list still marks the list as received";
}

TEST_F(LobbyCollectionTest, EpisodeRewardsAndSpecialStagesAreReplacedWhole) {
    STORYMODE::CStoryModeManager* story = STORYMODE::CStoryModeManager::sharedClass();
    STORYMODE::CStorySpecialStageModeManager* special = STORYMODE::CStorySpecialStageModeManager::sharedClass();
    _stSTORY_MODE_EP_REWARD reward{}, second{};
    reward.nEp = 7000;
    second.nEp = 8000;
    // The count sets the second record apart from the otherwise zeroed first one, so reading 1
    // back under 8000 shows that the records were split at the right place.
    second.Start_reward_count = 1;
    receive(25076, Fields().u16(2).rec(reward).rec(second));
    EXPECT_EQ(story->getEpisodeMap().size(), 2u);
    ASSERT_NE(story->GetEpisodeInfo(8000), nullptr);
    EXPECT_EQ(1, story->GetEpisodeInfo(8000)->Start_reward_count);
    // Two records are announced and one is sent. Storing what did arrive would leave one episode,
    // so a size of 2 shows that nothing was replaced.
    receive(25076, Fields().u16(2).rec(reward));
    EXPECT_EQ(story->getEpisodeMap().size(), 2u) << "a short list keeps the table";
    EXPECT_FALSE(story->getRecvStageList()) << "the rewards set no received mark";

    _stSTORY_STAGE_INFO_SPECIAL played{};
    played.nWeekGroup = 4;
    played.nDayCount = 2;
    receive(25115, Fields().u16(1).rec(played));
    ASSERT_EQ(special->getSpecialStageInfos().size(), 1u);
    ASSERT_NE(special->GetSpecialStageInfo(4), nullptr);
    EXPECT_EQ(special->GetSpecialStageInfo(4)->nDayCount, 2);
    receive(25115, Fields().u16(1).zeros(23));
    EXPECT_EQ(special->getSpecialStageInfos().size(), 1u);
    receive(25115, Fields().u16(0));
    EXPECT_TRUE(special->getSpecialStageInfos().empty());
}

TEST_F(LobbyCollectionTest, WithoutAStoryManagerTheListsAreDropped) {
    // SetUp purged the managers and this test never calls sharedClass, which would create one. The
    // checks use getInstance instead, as it reports null without creating anything.
    receive(25068, Fields().u16(1).rec(stage(1, 1)));
    receive(25115, Fields().u16(0));
    EXPECT_EQ(STORYMODE::CStoryModeManager::getInstance(), nullptr);
    EXPECT_EQ(STORYMODE::CStorySpecialStageModeManager::getInstance(), nullptr);
}

// --- played tutorials ---

namespace {

// Rows differ only in id and minimum level, so these two values alone decide which buttons a test
// sees unlocked.
TutorialRewardInfo buttonRow(int id, int minLevel) {
    TutorialRewardInfo row{};
    row.tutorialUID = id;
    row.tutorialType = 19;
    row.nMinLv = minLevel;
    row.nMaxLv = -1;
    return row;
}

_USER_TUTORIAL_INFO played(int kind, int flag) { return _USER_TUTORIAL_INFO{kind, flag}; }

}  // namespace

TEST_F(LobbyCollectionTest, TheTutorialListStoresFlagsAndUnlocksLobbyButtons) {
    ASSERT_TRUE(tablerows::LoadTutorialRows(*tables, {buttonRow(310, 1),     // required level equal to the player's (1)
                                                      buttonRow(311, 0),     // no required level: never by level
                                                      buttonRow(420, 1)}));  // outside 300..399
    // Kind 5 lies outside the button range, so its flag is stored but no button follows. 399 is
    // the last kind inside the range, and 350 shows that a flag of 0 unlocks as well.
    receive(25011, Fields().u16(3).rec(played(350, 0)).rec(played(5, 1)).rec(played(399, 2)));
    EXPECT_EQ(testprobe::tutorialCalls().resetLobbyButtonLevels, (std::vector<int>{-1}));
    EXPECT_EQ(testprobe::tutorialCalls().unlockedLobbyButtons, (std::vector<int>{350, 399, 310}))
        << "listed kinds 300..399 whatever their flag, then the rows reached by level";
    EXPECT_EQ(global->getPlayedTutorialFlag(5), 1);
    EXPECT_EQ(global->getPlayedTutorialFlag(399), 2);
    EXPECT_EQ(testprobe::tutorialCalls().initClearTutorialListCount, 1);
    // Only 310, which was unlocked by level and was not in the received list, is sent; 350 and 399
    // came with the message and are not sent back.
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorials, (std::vector<int>{310}));
    EXPECT_EQ(testprobe::tutorialCalls().sentTutorialFlags, (std::vector<bool>{false}));
}

TEST_F(LobbyCollectionTest, AMalformedTutorialListChangesNoFlag) {
    // The flag starts at 2 and the list would set it to 0. Some cut bodies still hold the first
    // record whole, so the flag survives only if the full length is checked before any record is
    // applied.
    global->setPlayedTutorialFlag(7, 2);
    receiveTruncated(25011, Fields().u16(2).rec(played(7, 0)).rec(played(350, 1)), [&](size_t n) {
        EXPECT_EQ(global->getPlayedTutorialFlag(7), 2) << n;
        EXPECT_TRUE(testprobe::tutorialCalls().resetLobbyButtonLevels.empty()) << n;
        EXPECT_TRUE(testprobe::tutorialCalls().unlockedLobbyButtons.empty()) << n;
    });
}
