// @file Tests of the ranking scene: its answers and caches, request windows, freshness, tab views and popups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "clan/cClanSearchPopup.h"
#include "core/SceneManagerTestSupport.h"
#include "data/ClientLobbyRecords.h"
#include "data/cAllRankInfo.h"
#include "data/cDataFileManager.h"
#include "data/cNationRankCache.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "net/WireBytes.h"
#include "room/cRankScene.h"
#include "RankSceneFixture.h"
#include "room/ranking/RankListDisplayObject.h"
#include "support/ProbeRecorder.h"
#include "room/ranking/RankingRecords.h"
#include "room/ranking/cRankPopups.h"
#include "script/CScriptMgr.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"

using nettest::Fields;
using ranktest::RankSceneFixture;
using ranktest::RankButton;
using ranktest::TextTrack;
using ranktest::FontText;

namespace {

// Both the wall clock and the server time start at this value, so every week window, cache age and
// event end in the tests is an offset from it. A week start of kRankNow - 3600, for instance,
// means the week is one hour old.
constexpr int64_t kRankNow = 1800000000;  // server seconds of the tests
// It differs from the uids that rankAnswer makes, which start at 100001, so a generated row is not
// taken for the player's own row unless a test builds one with this uid.
constexpr int64_t kRankMyUid = 4242;

// Base fixture of all the tests here. It starts a fresh ranking scene on the all-users tab with
// both clocks fixed, and its helpers build the server answers that the tests feed in through
// receive(). Tests then compare the scene's state and the recorded request bodies with exact
// expectations.
class RankSceneTest : public RankSceneFixture {
protected:
    void SetUp() override {
        RankSceneFixture::SetUp();
        // The clock is fixed before the scene exists, because cache ages and week windows are
        // measured while the scene starts. TearDown clears this override again.
        gfx::Clock::setWallSeconds(kRankNow);
        // These two singletons hold fetch times and clan membership. Left over from an earlier
        // test, a fresh fetch time would suppress a request that the next test expects.
        cSingleton<cNationRankCache>::purgeSharedClass();
        cSingleton<cClanManager>::purgeSharedClass();
        installRegions();
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(kRankNow);
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.userUID = kRankMyUid;
        // Four bytes take the terminator along with the three letters, so the field reads as a
        // complete string.
        std::memcpy(me->UI.szNation, "KOR", 4);
        // A value unlike the 100 that Row() puts into each row.
        // RowFieldsLastPlaceAverageAndOwnCard uses the difference to see that the player's own row
        // shows the card in use and not the one sent by the server.
        me->UI.stCharInfo.itemInfoUID = 5555;
        // The registered scene is swapped for a new one, so paging flags, group kind and row lists
        // start from their initial values. The manager is then asked for the scene, and rank is a
        // plain pointer into what the manager holds.
        manager->_RemoveScene(SCENE_RANKBASE);
        manager->_InsertScene(SCENE_RANKBASE, cRankScene::scene());
        rank = dynamic_cast<cRankScene*>(manager->GetSceneBase(SCENE_RANKBASE));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null rank.
        ASSERT_NE(rank, nullptr);
        // The goto state must be set before the scene is shown, since the scene reads its opening
        // tab from it when it starts.
        global->setGotoState(cRankScene::TAB_ALL);
        showScene(SCENE_RANKBASE);  // starts the scene
        // Recording and clearing come after the start, so the requests of this first opening are
        // not counted. Expectations such as "exactly one 10017" therefore cover what the test
        // itself causes.
        net->setRecordSentBytes(true);
        net->clearSentMessages();
    }
    /// Shows the scene again on the tab (the scene manager starts it).
    void reopen(int tab) {
        // The running scene is ended before the goto state is set and the scene is shown again.
        // Sent messages are not cleared here: a test that counts the requests of the opening
        // relies on that, and other tests clear them afterwards.
        rank->EndScene();
        global->setGotoState(tab);
        showScene(SCENE_RANKBASE);
    }
    // Undoes the state that outlives the scene: singletons, stored values and the clock override.
    // The base TearDown comes last, after the override is gone.
    void TearDown() override {
        cSingleton<cNationRankCache>::purgeSharedClass();
        cSingleton<cClanManager>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        // User defaults are persistent storage. A stored rank or cycle would otherwise feed the
        // next test, for example as the nation rank shown when the server knows no earlier one.
        gfx::UserDefault::getInstance()->deleteValueForKey("NationPlayerCycle");
        gfx::UserDefault::getInstance()->deleteValueForKey("nationRankCache");
        gfx::UserDefault::getInstance()->deleteValueForKey("nationScoreCache");
        gfx::UserDefault::getInstance()->deleteValueForKey("nationCache");
        gfx::Clock::clearOverride();
        RankSceneFixture::TearDown();
    }

    /// A week that started a day ago, so neither the all-users nor the nation calculation window is open.
    void weekStartedADayAgo() {
        // The week began 86400 s ago and ends 6 days from now, 7 days in all. One day is well past
        // the first six hours in which the nation tab shows its preparation view, and the
        // calculation flag is cleared as well, so the normal nation list is chosen.
        _WEEK_DATA week{1, kRankNow - 86400, kRankNow + 6 * 86400};
        global->setWeekData(week);
        global->setIsCalcNationData(false);
        global->setMyWeekwinNum(1);
    }

    // Builds one all-users row. Brace initialisation zeroes the fields that are not set below, so
    // a row's bytes are the same on each run.
    static _FRIEND_RANK Row(int64_t uid, int rankValue, int64_t score, int wins = 1) {
        _FRIEND_RANK row{};
        row.userUID = uid;
        row.DBConnectID = 3;
        row.itemInfoUID = 100;
        row.ItemUpgradeLevel = 2;
        std::snprintf(row.nickName, sizeof row.nickName, "user%lld", static_cast<long long>(uid));
        row.rank = rankValue;
        row.score = score;
        row.weekTotalWinNum = wins;
        std::memcpy(row.nation, "JPN", 4);
        // The value is 5 * 2^32 + 7, wider than 32 bits, so a test can see that the stored clan id
        // is cut down to 7.
        row.FamID = 0x500000007LL;
        return row;
    }
    /// 18016 with the kind and rows of ranks first..last (uid = 100000 + rank).
    void rankAnswer(int kind, int first, int last) {
        // The body is the group kind, a 16-bit row count and the rows. When last is below first,
        // as in (1, 0), the count is 0 and the loop does not run, which gives an empty page.
        // Scores fall as ranks rise (rank 1 has 999999, rank 2 has 999998), so both orders agree.
        Fields body;
        body.i32(kind).u16(static_cast<uint16_t>(last >= first ? last - first + 1 : 0));
        for (int r = first; r <= last; ++r) body.rec(Row(100000 + r, r, 1000000 - r));
        receive(18016, body);
    }
    // Counts an absent map as empty, so a test can ask before any answer has arrived.
    size_t mapSize() { return global->getAllRankData() ? global->getAllRankData()->size() : 0; }
    // Turns the expected fields into their bytes, so that a whole request body is compared at
    // once: order, width and values of the fields.
    static std::string Body(const Fields& f) { return f.str(); }
    // Makes count nation rows in rank order: JPN, KOR, BRA, then rows coded XXX. Row i has rank i
    // + 1 and score 1000 - i, so KOR is rank 2 with 999 points. Its last-week rank is 3, one place
    // lower than now. Several tests rely on exactly these numbers.
    std::vector<strNationRankInfo> nations(int count) {
        std::vector<strNationRankInfo> rows;
        const char* codes[] = {"JPN", "KOR", "BRA"};
        for (int i = 0; i < count; ++i) {
            strNationRankInfo row{};
            std::memcpy(row.nation, i < 3 ? codes[i] : "XXX", 4);
            row.rank = i + 1;
            row.score = 1000 - i;
            row.lastWeekRank = i + 2;
            row.winCount = i;
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace

// --- all users ---

TEST_F(RankSceneTest, PagesMergeAndThePruningFollowsTheDirection) {
    // The total of 1000 users leaves room below rank 150. With a small total the requested range
    // is cut, as FreshnessOverSteppedTime shows with 30 users.
    global->setMyCurrentAllRankTotalUser(1000);
    rankAnswer(eRANKING_GROUP_KIND_TIER, 1, 150);
    ASSERT_EQ(mapSize(), 150u);
    EXPECT_EQ(rank->getLastShownRank(), 150);
    EXPECT_EQ(global->getLastRequestAllRankData(), kRankNow);

    rank->AddAllRankList(true);
    ASSERT_EQ(sent(10017).size(), 1u);
    // The range counts from zero. After rank 150 the next position is 150, which is rank 151, and
    // 150 to 199 covers the 50 ranks 151 to 200. The leading 2 is the value sent while the tier
    // group is shown.
    EXPECT_EQ(sent(10017)[0], Body(Fields().i32(2).i32(150).i32(199)));
    EXPECT_TRUE(rank->isPaging());
    rank->AddAllRankList(true);
    EXPECT_EQ(sent(10017).size(), 1u) << "one page at a time";

    // The answer brings 100 rows, more than the 50 asked for. Together with the 150 held that
    // makes 250, so 50 must go. Scrolling down drops ranks 1 to 50 and leaves 51 to 250, which
    // keeps the rows near the place the player is looking at.
    rankAnswer(eRANKING_GROUP_KIND_TIER, 151, 250);
    ASSERT_EQ(mapSize(), 200u) << "merged, then pruned to 200";
    EXPECT_EQ(global->GetAllRankInfo(100000 + 50), nullptr) << "paging down drops the best ranks";
    EXPECT_NE(global->GetAllRankInfo(100000 + 51), nullptr);
    EXPECT_NE(global->GetAllRankInfo(100000 + 250), nullptr);
    EXPECT_FALSE(rank->isPaging());
    EXPECT_EQ(rank->getAllRankRows().front(), 51);

    // Upwards from rank 51: the worst ranks go.
    rank->AddAllRankList(false);
    // The best rank held is 51, at position 50, so the page before it is 0 to 49. After ranks 1 to
    // 50 are merged the map again has 250 rows, and this time 201 to 250 are dropped.
    EXPECT_EQ(sent(10017).back(), Body(Fields().i32(2).i32(0).i32(49)));
    rankAnswer(eRANKING_GROUP_KIND_TIER, 1, 50);
    EXPECT_EQ(mapSize(), 200u);
    EXPECT_NE(global->GetAllRankInfo(100000 + 1), nullptr);
    EXPECT_EQ(global->GetAllRankInfo(100000 + 201), nullptr);

    // An answer while not paging replaces the rows.
    rankAnswer(eRANKING_GROUP_KIND_TIER, 1, 30);
    EXPECT_EQ(mapSize(), 30u);
}

// Two answers that bring no usable rows while a page is awaited. Both must end the paging state,
// because AddAllRankList sends nothing as long as it is set and the list could then not be
// extended any more.
TEST_F(RankSceneTest, EmptyPageAndLateAnswersOfAnotherKindChangeNothing) {
    global->setMyCurrentAllRankTotalUser(1000);
    rankAnswer(eRANKING_GROUP_KIND_TIER, 1, 40);
    rank->AddAllRankList(true);
    ASSERT_TRUE(rank->isPaging());
    rankAnswer(eRANKING_GROUP_KIND_GLOBAL, 41, 60);
    EXPECT_EQ(mapSize(), 40u) << "another group kind is dropped";
    EXPECT_FALSE(rank->isPaging());

    rank->AddAllRankList(true);
    // The stamp is replaced by 7 because the earlier answer had already set it to kRankNow. With
    // the clock standing still, a second stamp would have the same value and a wrong update would
    // go unnoticed.
    global->setLastRequestAllRankData(7);
    rankAnswer(eRANKING_GROUP_KIND_TIER, 1, 0);
    EXPECT_EQ(mapSize(), 40u);
    EXPECT_FALSE(rank->isPaging());
    EXPECT_EQ(global->getLastRequestAllRankData(), 7) << "an empty page is no complete answer";
}

// Checks how wire rows become stored entries. The average rank is a percentage of the 1000 users:
// rank 500 gives 50, rank 1000 gives 100, and rank 1, which would be 0.1, is shown as 1.
TEST_F(RankSceneTest, RowFieldsLastPlaceAverageAndOwnCard) {
    global->setMyCurrentAllRankTotalUser(1000);
    Fields body;
    body.i32(eRANKING_GROUP_KIND_TIER).u16(3);
    body.rec(Row(1, 1, 900));
    body.rec(Row(2, 1000, 0, 3));  // played, score 0: last place
    // The player's own row at rank 500. The answer is for the tier group, so this rank must not
    // reach getMyCurrentAllRank, which is checked at the end of the test.
    body.rec(Row(kRankMyUid, 500, 10));
    receive(18016, body);
    cAllRankInfo* first = global->GetAllRankInfo(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAverageRank(), 1);
    EXPECT_EQ(first->getNickName(), "user1");
    EXPECT_EQ(first->getNationCode(), "JPN");
    EXPECT_EQ(first->getFamID(), 7) << "the low 32 bits of the clan id";
    EXPECT_EQ(first->getItemLevel(), 2);
    EXPECT_EQ(first->getWeekSingleWinNum(), 1);
    cAllRankInfo* last = global->GetAllRankInfo(2);
    EXPECT_EQ(last->getRank(), 1000);
    EXPECT_EQ(last->getAverageRank(), 100);
    cAllRankInfo* mine = global->GetAllRankInfo(kRankMyUid);
    EXPECT_EQ(mine->getItemInfoUID(), 5555) << "the card the player uses now";
    EXPECT_EQ(mine->getAverageRank(), 50);
    EXPECT_EQ(global->getMyCurrentAllRank(), 0) << "only the global group sets the player's rank";
}

// Walks the cache age over its 60-second limit. The age counts from the arrival of the answer, and
// UpdateContent decides by it whether the stored rows are shown or asked for again.
TEST_F(RankSceneTest, FreshnessOverSteppedTime) {
    weekStartedADayAgo();
    global->setMyCurrentAllRankTotalUser(30);
    reopen(cRankScene::TAB_ALL);
    EXPECT_EQ(rank->getShownView(), cRankScene::eView::AllRank);
    ASSERT_EQ(sent(10017).size(), 1u) << "entering always asks";
    // With 30 users the range ends at 30. With more users, as in
    // GroupKindSwitchBestButtonAndMyNation, a top page ends at 49.
    EXPECT_EQ(sent(10017)[0], Body(Fields().i32(2).i32(0).i32(30)));
    rankAnswer(eRANKING_GROUP_KIND_TIER, 1, 30);

    // The limit itself still counts as fresh: an age of 60 s sends nothing, and one more second
    // does.
    gfx::Clock::advanceSeconds(60);
    rank->UpdateContent();
    EXPECT_EQ(sent(10017).size(), 1u) << "60 s old is still fresh";
    EXPECT_EQ(rank->getAllRankRows().size(), 30u);
    gfx::Clock::advanceSeconds(1);
    rank->UpdateContent();
    EXPECT_EQ(sent(10017).size(), 2u) << "older than 60 s asks again";
    rank->EndScene();
}

// Opens the tab 600 s into the week, while the all-users ranks are still being calculated. The
// view must then ask the server nothing and rebuild itself once the window has passed.
TEST_F(RankSceneTest, CalculationWindowShowsTheReadyViewAndCountsDown) {
    _WEEK_DATA week{1, kRankNow - 600, kRankNow + 7 * 86400};
    global->setWeekData(week);
    global->setMyWeekwinNum(1);
    reopen(cRankScene::TAB_ALL);
    EXPECT_EQ(rank->getShownView(), cRankScene::eView::AllRankCalc);
    EXPECT_TRUE(sent(10017).empty());
    EXPECT_TRUE(global->getCalcAllRank()) << "the first tick inside the window sets the flag";
    // 600 + 1200 puts the week at 1800 s old, which is past the window. Moving the clock does not
    // run the scene's schedules, so frames have to be stepped as well.
    gfx::Clock::advanceSeconds(1200);
    // Two frames of 0.6 s add up to 1.2 s, enough for a once-a-second schedule to fire. The single
    // 10017 below shows that the rebuild happens once and not on each tick.
    gfx::test::stepFrames(2, 0.6f);
    EXPECT_EQ(rank->getShownView(), cRankScene::eView::AllRank) << "the window ended: rebuilt once";
    EXPECT_FALSE(global->getCalcAllRank());
    EXPECT_EQ(sent(10017).size(), 1u);
    rank->EndScene();
}

// --- nation ---

TEST_F(RankSceneTest, NationTabAsksPreviousRanksThenTheWeekThenShowsTheList) {
    // Follows the nation tab through its chain of requests: 10042 asks the nation's previous
    // ranks, their answer 18058 triggers 10045 for the week's list, and that answer, 18052, brings
    // up the view. Function 14 must be on, or the nation tab is not available.
    setFunction(14, true);
    weekStartedADayAgo();
    _NATION_WEEK_DATA cycle{};
    // This number comes back as the body of 10045, which shows that the list is asked for the
    // current nation week.
    cycle.m_Week = 33;
    cycle.m_HourEndTime = kRankNow + 100;
    global->setNationWeekData(cycle);
    reopen(cRankScene::TAB_ALL);
    // Opening the all-users tab may send requests of its own, so the record is emptied before the
    // nation command.
    net->clearSentMessages();
    rank->runCommand("<btn>total");
    ASSERT_EQ(sent(10042).size(), 1u);
    EXPECT_EQ(sent(10042)[0], Body(Fields().text("KOR", 5)));

    // Previous ranks: this week 4, then 3, 0, 7, 1, 0.
    Fields prev;
    prev.text("KOR", 5).i32(1).u16(7);
    // The seventh value, 9, is one more than the six rows that are kept. It must not appear in any
    // of the results below.
    const int ranks[] = {4, 3, 0, 7, 1, 0, 9};
    for (int r : ranks) {
        strNationRankInfo row{};
        std::memcpy(row.nation, "KOR", 4);
        row.rank = r;
        row.score = 5000;
        row.winCount = 2;
        prev.rec(row);
    }
    receive(18058, prev);
    EXPECT_EQ(cSingleton<cNationRankCache>::sharedClass()->getReceivePrevCount(), 6) << "at most 6 rows";
    // The first row is the current week and is kept apart, so five earlier weeks remain for the
    // graph. A rank of 0 stays in its place as a week without a rank. The extra parentheses are
    // needed because the preprocessor would split the macro's arguments at the commas inside the
    // braces.
    EXPECT_EQ(rank->getPrevRanks(), (std::array<int, 5>{3, 0, 7, 1, 0}));
    EXPECT_EQ(rank->getMyNationRow().rank, 4);
    // The current rank is also written to persistent storage. The nation panel falls back on it
    // when an answer holds no earlier rank, as the dashes in
    // NationViewsShowTheNationPanelTheGraphAndTheirLists show once it is deleted.
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("nationRankCache", 0), 4);
    ASSERT_EQ(sent(10045).size(), 1u) << "the nation list is not fresh";
    EXPECT_EQ(sent(10045)[0], Body(Fields().i64(33)));

    Fields week;
    week.i64(0).i32(0).u16(45);
    std::vector<strNationRankInfo> rows = nations(45);
    // The rows are sent worst rank first, so a map filled in arrival order would fail the checks
    // on key 0 and key 44.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) week.rec(*it);  // any order: sorted by rank
    receive(18052, week);
    EXPECT_EQ(rank->getShownView(), cRankScene::eView::NationNormal);
    auto* list = cSingleton<cNationRankCache>::sharedClass()->getmapNationList();
    ASSERT_EQ(list->size(), 45u);
    // Keys are positions from zero after sorting: rank 1 is at key 0 and rank 45 at key 44.
    EXPECT_EQ(list->at(0).rank, 1);
    EXPECT_EQ(list->at(44).key, 44);
    // The list shows its rows in steps of 20. Each scroll to the end adds a step, from 20 to 40
    // and then to 45 since no more rows exist, and a further scroll leaves it at 45. No request is
    // involved, because all 45 rows are already in the cache.
    EXPECT_EQ(rank->getNationRowsShown(), 20);
    rank->scrollLayerScrolling(false, true);
    EXPECT_EQ(rank->getNationRowsShown(), 40);
    rank->scrollLayerScrolling(false, true);
    EXPECT_EQ(rank->getNationRowsShown(), 45);
    rank->scrollLayerScrolling(false, true);
    EXPECT_EQ(rank->getNationRowsShown(), 45);
    // Index 2 is the third of the five earlier weeks, the one with rank 7.
    EXPECT_FLOAT_EQ(rank->getGraphTargets()[2], 0.1f);

    // Within 60 s the cached list is shown without a request.
    net->clearSentMessages();
    // The friend tab is opened in between, so the return to the nation tab builds its view anew
    // from the cache.
    rank->runCommand("<btn>friend");
    rank->runCommand("<btn>total");
    EXPECT_TRUE(sent(10042).empty());
    EXPECT_EQ(rank->getShownView(), cRankScene::eView::NationNormal);
    // At 61 s the list is stale and the chain starts again from its first request, 10042, not
    // directly with the week's list.
    gfx::Clock::advanceSeconds(61);
    rank->runCommand("<btn>total");
    EXPECT_EQ(sent(10042).size(), 1u);
    rank->EndScene();
}

// Table of the nation tab's three views. At one hour into the week the preparation view wins
// whatever the flag says. At seven hours, past the six-hour limit, the flag alone decides between
// the calculation view and the normal list.
TEST_F(RankSceneTest, NationViewsByTheWeekAndTheCalculationFlag) {
    setFunction(14, true);
    // The cache is marked as just fetched, so the command shows a view at once and does not wait
    // for answers that this test does not send.
    cSingleton<cNationRankCache>::sharedClass()->setNationRankCacheTime(kRankNow);
    // This local type hides the fixture's Row() helper inside the test, so server rows cannot be
    // built with it here.
    struct Row {
        int64_t weekStartAgo;
        bool calculating;
        cRankScene::eView view;
    } rows[] = {
        {3600, false, cRankScene::eView::NationPrep},
        {3600, true, cRankScene::eView::NationPrep},
        {7 * 3600, true, cRankScene::eView::NationCalc},
        {7 * 3600, false, cRankScene::eView::NationNormal},
    };
    reopen(cRankScene::TAB_ALL);
    for (const Row& row : rows) {
        global->setWeekData(_WEEK_DATA{1, kRankNow - row.weekStartAgo, kRankNow - row.weekStartAgo + 7 * 86400});
        global->setIsCalcNationData(row.calculating);
        rank->runCommand("<btn>total");
        EXPECT_EQ(rank->getShownView(), row.view) << row.weekStartAgo << " " << row.calculating;
    }
    global->setIsCalcNationData(true);
    rank->runCommand("<btn>total");
    ASSERT_EQ(rank->getCalcTimeTexts().size(), 4u);
    rank->EndScene();
}

// Runs the nation messages one after another on the same state. The order matters: the cycle
// number set by 18055 is the one that 18056 stores, and 25083 has to raise it before the loss of
// the title is recorded.
TEST_F(RankSceneTest, NationAnswersKeepTheCachesCurrent) {
    // 18055 replaces last week's rows.
    cGlobal::NationRankMap* last = global->getLastWeekNationInfo();
    (*last)[7] = strNationRankInfo{};
    // The entry at key 7 was placed by hand just before. The answer fills keys 0 and 1, so a size
    // of 2 proves that the map is emptied first and not merged into.
    Fields cycle;
    _NATION_WEEK_DATA week{};
    week.m_currentHourCycle = 12;
    cycle.rec(week).u16(2);
    for (const auto& row : nations(2)) cycle.rec(row);
    receive(18055, cycle);
    ASSERT_EQ(last->size(), 2u) << "a new week shows only its own rows";
    EXPECT_EQ(std::string(last->at(0).nation), "JPN");
    EXPECT_EQ(global->getNationWeekData().m_currentHourCycle, 12);

    // 25082 marks the calculation, 18056 ends it and announces a new nation player once per cycle.
    receive(25082, Fields().rec(week));
    EXPECT_TRUE(global->getIsCalcNationData());
    receive(18056, Fields().i32(1).i32(1));
    EXPECT_FALSE(global->getIsCalcNationData());
    EXPECT_EQ(int{global->GetMyPlayerInfo()->UI.bNationPlayer}, 1);
    // The stored value is the cycle in which the title was announced, here 12. Comparing it with
    // the current cycle is what keeps the news from appearing twice.
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("NationPlayerCycle", 0), 12);
    // The title is now reported as 0, but the cycle is still 12, so the stored value stays
    // untouched. After 25083 moves the cycle to 13, the same body resets it to 0.
    receive(18056, Fields().i32(0).i32(1));
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("NationPlayerCycle", 0), 12) << "same cycle";
    week.m_currentHourCycle = 13;
    receive(25083, Fields().rec(week));
    receive(18056, Fields().i32(0).i32(1));
    EXPECT_EQ(gfx::UserDefault::getInstance()->getIntegerForKey("NationPlayerCycle", 0), 0) << "the title was lost";
    EXPECT_EQ(cSingleton<cNationRankCache>::sharedClass()->getNationGettingState(), 0) << "the news was shown";

    // 18054: the nation change.
    receive(18054, Fields().i32(1).i32(0).text("BRA", 5));
    EXPECT_STREQ(global->GetMyPlayerInfo()->UI.szNation, "BRA");
    EXPECT_EQ(int{global->GetMyPlayerInfo()->UI.nNationChangeCount}, 1);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getStringForKey("nationCache", ""), "BRA");
    // The first field 0 means refused, and the number after it is the error code. The answer names
    // JPN, yet the nation must stay BRA.
    receive(18054, Fields().i32(0).i32(1122).text("JPN", 5));
    EXPECT_STREQ(global->GetMyPlayerInfo()->UI.szNation, "BRA") << "a refusal leaves the data";

    // A truncated body is dropped.
    receive(18058, Fields().text("KOR", 5).i32(1).u16(3));
    // The body announced three rows and carried none. The fetch time still being 0 shows that
    // nothing of the message was taken over, not even the time of its arrival.
    EXPECT_EQ(cSingleton<cNationRankCache>::sharedClass()->getNationLastRankCacheTime(), 0);
}

// Opens the detail of a nation from the list. Here 18058 leads to 10046, the nation's players, and
// not to 10045 as in the nation tab, because the selection was made from the list.
TEST_F(RankSceneTest, NationDetailAsksPlayersAndOpensThePopupWithOneLikePerCycle) {
    _NATION_WEEK_DATA cycle{};
    cycle.m_Week = 21;
    cycle.m_currentHourCycle = 5;
    global->setNationWeekData(cycle);
    // The map is allocated here and handed to the cache by pointer. The test does not delete it.
    auto* list = new cNationRankCache::NationListMap();
    _stNationalRankList jpn;
    jpn.key = 0;
    jpn.rank = 1;
    std::memcpy(jpn.nationCode, "JPN", 4);
    jpn.score = 777;
    (*list)[0] = jpn;
    cSingleton<cNationRankCache>::sharedClass()->setmapNationList(list);

    // The second argument is the key of the entry in the nation list, so 0 selects the JPN row
    // stored above.
    rank->OnCommandNationRankList("<btn>list", 0);
    EXPECT_STREQ(rank->getSelectedNation(), "JPN");
    EXPECT_EQ(rank->getPrevRankTarget(), 1);
    ASSERT_EQ(sent(10042).size(), 1u);
    // An answer without any previous ranks is enough to go on to the player request.
    receive(18058, Fields().text("JPN", 5).i32(1).u16(0));
    ASSERT_EQ(sent(10046).size(), 1u);
    EXPECT_EQ(sent(10046)[0], Body(Fields().i64(21).text("JPN", 5)));

    strNationPlayerInfo player{};
    player.userUID = 99;
    std::strcpy(player.nickName, "Bo");
    player.rank = 2;
    player.likeCount = 4;
    receive(18053, Fields().i64(0).i32(0).text("JPN", 5).u16(1).rec(player));
    cNationInfoPopup* popup = cNationInfoPopup::find();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRank(), 1);
    EXPECT_EQ(popup->getScore(), 777);
    // The player has rank 2 and is therefore found under key 1.
    ASSERT_EQ(popup->getNationMemberList().count(1), 1u) << "keyed by rank - 1";

    popup->runCommand("<btn>recommend", 99);
    ASSERT_EQ(sent(10041).size(), 1u);
    // The like is counted when the server confirms it with result 0, not on the press. The
    // player's 4 likes become 5.
    receive(18057, Fields().i64(99).i32(0));
    EXPECT_EQ(popup->getNationMemberList().at(1).likeCount, 5);
    EXPECT_EQ(int64_t{global->GetMyPlayerInfo()->UI.nNationLike_index}, 5);
    // The cycle number is still the one the first like was given in, so the press is refused
    // before anything is sent.
    popup->runCommand("<btn>recommend", 99);
    EXPECT_EQ(sent(10041).size(), 1u) << "a second like in the same cycle sends nothing";

    // A nation missing from the region table opens nothing.
    receive(18053, Fields().i64(0).i32(0).text("ZZZ", 5).u16(0));
    EXPECT_EQ(cNationInfoPopup::find(), popup);
}

// The hall of fame of a year arrives in parts. They collect in the scene's list until the last
// one, then the whole list moves to the cache under its year and the popup opens from there.
TEST_F(RankSceneTest, HallOfFameAssemblesPartsAndReplacesTheYear) {
    // Builds one part. All 27 slots of 3 places, 81 rows, are written whatever weeks says, and
    // slots past it stay zero as unused. The second field is 1 for a part with more to follow and
    // 2 for the last part. The third place takes its nation from the caller.
    auto part = [](int year, int marker, int weeks, const char* third) {
        Fields body;
        body.i32(year).i32(marker);
        for (int slot = 0; slot < 27; ++slot) {
            for (int place = 0; place < 3; ++place) {
                stFameInfo_Nation row{};
                if (slot < weeks) {
                    row.nWeek = slot + 1;
                    row.nRank = place + 1;
                    // Three bytes are enough here because the row was zeroed, so the terminator is
                    // already in place.
                    std::memcpy(row.szNation, place == 2 ? third : "KOR", 3);
                    row.WeekStartTime = 1000 * (slot + 1);
                }
                body.rec(row);
            }
        }
        return body;
    };
    receive(18059, part(2025, 1, 3, "JPN"));
    EXPECT_EQ(rank->getHallOfFameList()->size(), 3u) << "a part before the last only accumulates";
    receive(18059, part(2025, 2, 2, "ZZZ"));
    auto* fame = cSingleton<cNationRankCache>::sharedClass()->getHallOfFameCache();
    ASSERT_EQ(fame->count(2025), 1u);
    // Three weeks from the first part and two from the second. The zeroed slots are not stored.
    EXPECT_EQ(fame->at(2025).size(), 5u);
    EXPECT_TRUE(rank->getHallOfFameList()->empty());
    auto* popup = dynamic_cast<cHallOfFame*>(manager->getCurScenePopupLayer()->getChildByTag(cRankScene::kTagHallOfFame));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCurrentYear(), 2025);
    // The entries have indices 0 to 4. The two from the second part, 3 and 4, name the nation ZZZ,
    // which the region table does not know, so they are stored but not shown.
    EXPECT_EQ(popup->getShownWeeks(), (std::vector<int>{2, 1, 0})) << "newest first; weeks with unknown nations left out";
    popup->runCommand("<btn>recent");
    EXPECT_EQ(popup->getShownWeeks(), (std::vector<int>{0, 1, 2}));

    // One part marked as the last forms a complete answer of one week. The size must be 1 and not
    // 5 + 1, or repeated answers would pile up weeks in the cached year.
    receive(18059, part(2025, 2, 1, "BRA"));
    EXPECT_EQ(fame->at(2025).size(), 1u) << "a complete answer replaces the cached year";

    popup->setCurrentYear(2016);
    popup->SetHallOfFame();
    // 2016 is the earliest year the popup goes to, so there is no step to the left from it.
    EXPECT_FALSE(popup->isLeftEnabled());
    net->clearSentMessages();
    popup->setCurrentYear(2020);
    popup->SetHallOfFame();
    gfx::Clock::advanceSeconds(60);
    popup->runCommand("<btn>left");
    // From 2020 the left button goes to 2019. The cache holds 2025, so the year has to be fetched.
    ASSERT_EQ(sent(10044).size(), 1u) << "a year not cached is asked";
    EXPECT_EQ(sent(10044)[0], Body(Fields().i32(2019)));
}

// --- clans ---

TEST_F(RankSceneTest, ClanRowsPageAndFillThePlayersClan) {
    // The rows below get the clan ids 3000 + rank, so the player's clan is the one at rank 3 with
    // 300 points. The answer must copy these into the stored family data.
    global->GetMyPlayerInfo()->UI.FamID = 3003;
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(true);
    auto clanAnswer = [&](int first, int last) {
        Fields body;
        body.u16(static_cast<uint16_t>(last - first + 1));
        for (int r = first; r <= last; ++r) {
            stSC_FAMILY_RANK_INFO row{};
            row.info.FamID = 3000 + r;
            row.info.FamilyRank = r;
            row.info.FamilyRankScore = 100 * r;
            std::snprintf(row.FamName, sizeof row.FamName, "clan%d", r);
            body.rec(row);
        }
        receive(25156, body);
    };
    reopen(cRankScene::TAB_CLAN);
    // The opening already sends one request. The record is emptied so that the next count belongs
    // to the command alone.
    EXPECT_EQ(sent(15115).size(), 1u) << "opening on the clan tab asks around the player's clan";
    net->clearSentMessages();
    rank->runCommand("<btn>clan");
    ASSERT_EQ(sent(15115).size(), 1u) << "around the player's clan";
    clanAnswer(1, 50);
    cClanManager* clan = cSingleton<cClanManager>::sharedClass();
    EXPECT_EQ(clan->getRankList().size(), 50u);
    // The braces make a plain copy of the field before the macro binds its argument to a
    // reference, and they refuse a narrowing conversion.
    EXPECT_EQ(int{clan->getFamilyInfo().FamilyRank}, 3);
    EXPECT_EQ(int64_t{clan->getFamilyInfo().Family_RP}, 300);
    // A full page of 50 rows is taken as a sign that more may follow. The next answer holds ranks
    // 51 to 70, just 20 rows, so the end is reached and later scrolling sends nothing.
    EXPECT_TRUE(rank->getClanListHasMore());
    EXPECT_EQ(rank->getLastShownRank(), 50);
    rank->scrollLayerScrolling(false, true);
    ASSERT_EQ(sent(15115).size(), 2u);
    EXPECT_TRUE(rank->isPaging());
    clanAnswer(51, 70);
    EXPECT_EQ(clan->getRankList().size(), 70u);
    EXPECT_FALSE(rank->getClanListHasMore());
    net->clearSentMessages();
    rank->scrollLayerScrolling(false, true);
    EXPECT_TRUE(sent(15115).empty()) << "the last page was not full";
    rank->EndScene();
}

// --- friends ---

TEST_F(RankSceneTest, ReconnectResetsTheNationFetchTimes) {
    // All three fetch times are set to now and must be back at 0 after a reconnect. An age counted
    // from 0 is far beyond the 60-second limit, so the next visit asks the server again.
    cNationRankCache* cache = cSingleton<cNationRankCache>::sharedClass();
    cache->setNationRankCacheTime(kRankNow);
    cache->setHallOfFameCacheTime(kRankNow);
    cache->setNationLastRankCacheTime(kRankNow);
    rank->ReconnectAfterProcess();
    EXPECT_EQ(cache->getNationRankCacheTime(), 0);
    EXPECT_EQ(cache->getHallOfFameCacheTime(), 0);
    EXPECT_EQ(cache->getNationLastRankCacheTime(), 0);
}

// --- rows ---

TEST_F(RankSceneTest, RowsBuildTheirDisplayOnlyWhenFirstVisible) {
    // Three rows are stored so that uid 100001 can be looked up when its display row is built.
    // Building is put off until a row is first visible, which spares long lists the cost of rows
    // that are not seen.
    rankAnswer(eRANKING_GROUP_KIND_TIER, 1, 3);
    AllRankInfoDisplayLayer* row = AllRankInfoDisplayLayer::create(100001, "list_N", nullptr, nullptr);
    ASSERT_NE(row, nullptr);
    // The test takes its own reference, because the row is not added to any parent that would keep
    // it alive. It is given back with release() below.
    row->retain();
    EXPECT_FALSE(row->isBuilt());
    row->setVisible(false);
    EXPECT_FALSE(row->isBuilt()) << "never shown, never built";
    rank->scrollOnChangeVisible(row, true);
    EXPECT_TRUE(row->isBuilt());
    EXPECT_TRUE(row->isFilled());
    row->release();

    // Uid 999 is not in the map, as happens when a page was pruned while its row still existed.
    // The layout is built all the same, but no data is filled in.
    AllRankInfoDisplayLayer* pruned = AllRankInfoDisplayLayer::create(999, "list_N", nullptr, nullptr);
    ASSERT_NE(pruned, nullptr);
    pruned->retain();
    pruned->setVisible(true);
    EXPECT_TRUE(pruned->isBuilt());
    EXPECT_FALSE(pruned->isFilled()) << "a uid no longer in the map stays empty";
    pruned->release();

    // movementText returns the size of the change and passes its direction through delta, which is
    // last week's rank minus this week's. From 5 to 3 gives 5 - 3 = 2, and from 2 to 4 gives -2
    // with the same text "2". A last rank of 0 has nothing to compare with.
    int delta = 0;
    EXPECT_EQ(InternationalRankInfoDisplayLayer::movementText(3, 5, delta), "2");
    EXPECT_EQ(delta, 2) << "risen: blue";
    EXPECT_EQ(InternationalRankInfoDisplayLayer::movementText(3, 0, delta), "-") << "new this week";
    EXPECT_EQ(InternationalRankInfoDisplayLayer::movementText(4, 2, delta), "2");
    EXPECT_EQ(delta, -2) << "fallen: red";
}

// --- last week ---

TEST_F(RankSceneTest, UnrankedLastWeekAsksTheNationPopupInstead) {
    // A player without an all-users rank last week gets no popup of that kind. InitLastWeekAllRank
    // returns false and asks for the nation's ranks, leaving a flag that tells the next 18058
    // where it belongs.
    setFunction(14, true);
    (*global->getLastWeekNationInfo())[0] = nations(1)[0];
    global->setMyLastWeekAllRank(0);
    cLastWeekAllRank* popup = cLastWeekAllRank::node();
    ASSERT_NE(popup, nullptr);
    RESULT_TOTAL_REWARD_INFO result{};
    EXPECT_FALSE(popup->InitLastWeekAllRank(result));
    ASSERT_EQ(sent(10042).size(), 1u);
    EXPECT_TRUE(cSingleton<cNationRankCache>::sharedClass()->getIsRequestLastWeekPopup());

    // The answer goes to the last-week popup's array and queues the nation popup.
    Fields prev;
    prev.text("KOR", 5).i32(1).u16(2);
    for (const auto& row : nations(2)) prev.rec(row);
    receive(18058, prev);
    // The flag is cleared by the answer it was waiting for. Left set, it would also divert the
    // following 18058, which the nation tab needs for its graph.
    EXPECT_FALSE(cSingleton<cNationRankCache>::sharedClass()->getIsRequestLastWeekPopup());
    EXPECT_EQ(int{cSingleton<cNationRankCache>::sharedClass()->getCurrentNationBlock()[1].rank}, 2);
    EXPECT_EQ(cSingleton<cNationRankCache>::sharedClass()->getReceivePrevCount(), 0) << "the graph array is untouched";
}

TEST_F(RankSceneTest, BackDuringTheBoxEffectEndsItForTheDelegate) {
    // Counts the notifications. The delegate lives on the stack and is handed over as a plain
    // pointer, so it is declared before the effect and outlives the test's use of it.
    struct Delegate : cRankRewardBoxOpenEffectDelegate {
        int ends = 0;
        void didEndRankEffect() override { ++ends; }
    } delegate;
    cRankRewardBoxOpenEffect* effect = cRankRewardBoxOpenEffect::create(&delegate, 10);
    ASSERT_NE(effect, nullptr);
    // Keeps the effect alive through both endings, so that calling it after the first one is still
    // valid.
    effect->retain();
    // The back key ends the effect early and must notify the delegate, or the delegate would go on
    // waiting for the effect to finish.
    effect->onKeyReleased(6, nullptr);
    EXPECT_EQ(delegate.ends, 1);
    // Each call of EndEffect notifies again, so a delegate has to cope with more than one
    // notification.
    effect->EndEffect(effect);
    EXPECT_EQ(delegate.ends, 2);
    effect->release();
}

// --- tabs and commands ---

TEST_F(RankSceneTest, OpeningTabFromTheNavigationOptionAndTheNationSwitch) {
    // The navigation option "2" wins over the goto state, which asks for the clan tab. With the
    // nation function switched off the option cannot be followed, and the scene falls back to the
    // all-users tab.
    for (bool nationOn : {true, false}) {
        setFunction(14, nationOn);
        cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_RANKBASE, "2");
        reopen(cRankScene::TAB_CLAN);
        EXPECT_EQ(rank->getTabState(), nationOn ? cRankScene::TAB_NATION : cRankScene::TAB_ALL) << nationOn;
    }
    // No new option is set before this opening. The "2" from the loop no longer counts, so an
    // option serves for one opening and the goto state decides again.
    reopen(cRankScene::TAB_FRIEND);
    EXPECT_EQ(rank->getTabState(), cRankScene::TAB_FRIEND) << "the goto state without an option";
    // The goto state is reset once it has been read, so a later opening does not repeat the jump.
    EXPECT_EQ(global->getGotoState(), 0);
}

TEST_F(RankSceneTest, GroupKindSwitchBestButtonAndMyNation) {
    setFunction(2, true);
    // With 100 users the first page of 50, positions 0 to 49, is not cut by the total.
    global->setMyCurrentAllRankTotalUser(100);
    rank->SetAllrankKind(eRANKING_GROUP_KIND_GLOBAL);
    EXPECT_EQ(rank->getGroupKind(), eRANKING_GROUP_KIND_GLOBAL);
    ASSERT_EQ(sent(10017).size(), 1u);
    EXPECT_EQ(sent(10017)[0], Body(Fields().i32(0).i32(0).i32(49))) << "the top of the new group";
    rank->SetAllrankKind(eRANKING_GROUP_KIND_GLOBAL);
    EXPECT_EQ(sent(10017).size(), 1u) << "the same kind asks nothing";
    // The tier answer arrives after the switch to the global group. Storing it would show ranks of
    // one group under the heading of the other.
    rankAnswer(eRANKING_GROUP_KIND_TIER, 1, 10);
    EXPECT_EQ(mapSize(), 0u) << "the old group's late answer is dropped";

    // The counter runs on across calls, so the value before the press is kept and the check is for
    // one more.
    const int boxes = testprobe::messageBoxCount();
    ASSERT_EQ(rank->getHasMyAllRank(), 0);
    rank->OnCommandAllRankList("<btn>best");
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1) << "no current rank: a message box";
    EXPECT_EQ(rank->getHasMyAllRank(), 0) << "the top view stays";

    // In the first six hours of the week the own-nation detail does nothing.
    global->setWeekData(_WEEK_DATA{1, kRankNow - 3600, kRankNow + 7 * 86400 - 3600});
    // The week was just set to have begun an hour ago. With the record emptied, silence after the
    // command can be told from requests sent earlier in this test.
    net->clearSentMessages();
    rank->OnCommandNationRankList("<btn>mynational");
    EXPECT_TRUE(sent(10042).empty());
    // The same command one day into the week and outside the calculation sends its request, which
    // shows that the time window was what held it back before.
    global->setWeekData(_WEEK_DATA{1, kRankNow - 86400, kRankNow + 6 * 86400});
    global->setIsCalcNationData(false);
    rank->OnCommandNationRankList("<btn>mynational");
    EXPECT_EQ(sent(10042).size(), 1u);
}

// Every command handler has to report its press to the tutorial, once and in order, since the
// tutorial advances on the buttons the player uses.
TEST_F(RankSceneTest, TheTutorialHearsEveryPressOfTheTabsAndTheLists) {
    // The manager just has to exist while the commands run. The test does not call it and reads
    // the reported commands from the probe.
    CScriptMgr tutorial;
    // The handler takes a char*, so the literal's const is cast away. That is valid as long as the
    // handler does not write to the text.
    rank->OnCommand(nullptr, const_cast<char*>("<btn>friend"));
    rank->OnCommand(nullptr, const_cast<char*>("<btn>clan"));
    // No time passes between the two presses. With a command delay the second one would have been
    // ignored and the friend tab would still be open.
    EXPECT_EQ(rank->getTabState(), cRankScene::TAB_CLAN) << "the ranking has no command delay";
    rank->OnCommandAllRankList("<btn>sort");
    rank->OnCommandNationRankList("<btn>mynational");
    rank->OnCommandFriendInfo("<btn>mylist");
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>friend", "<btn>clan", "<btn>sort",
                                                                        "<btn>mynational", "<btn>mylist"}));
}

// The cache time is set to now, so the normal view appears although no previous ranks were
// received. The graph starts without any bar to grow and has to end its own schedule on the first
// frame.
TEST_F(RankSceneTest, GraphWithoutTargetsStopsOnTheFirstTick) {
    setFunction(14, true);
    weekStartedADayAgo();
    cSingleton<cNationRankCache>::sharedClass()->setNationRankCacheTime(kRankNow);
    rank->runCommand("<btn>total");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::NationNormal);
    EXPECT_TRUE(rank->isGraphRunning());
    gfx::test::stepFrames(1, 0.02f);
    EXPECT_FALSE(rank->isGraphRunning());
}

// --- popups and the action balloon of the friend ranking (with layouts) ---

#include <filesystem>

#include "core/cCallTrace.h"
#include "data/cFriendInfo.h"
#include "core/cOption.h"
#include "host/render/Q7FileUtils.h"
#include "platform/cSelectCountryPopup.h"
#include "progress/cRankingGuidePopup.h"
#include "room/cArenaRewardInfoPopup.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/EngineTestHooks.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_clan.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "tests/lobby/LobbyMessageFixture.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "platform/cKZConfig.h"
#include "room/ranking/RankingRules.h"
#include "data/cTarnelItemManager.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/FakeFontFolder.h"
#include "text/cStringTable.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// The ranking scene over layouts: its tab layer, the friend view with rows, the best-player popup, the guide,
/// the country popup and the action balloon.
class RankScenePopupTest : public RankSceneTest {
protected:
    // The order matters. The resource path and the layouts must be in place before the base SetUp,
    // because that starts the scene and loads its layers. Fonts and tables follow, ready for the
    // views that the tests open later.
    void SetUp() override {
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((root.path() + "/").c_str());
        ASSERT_TRUE(writeLayouts());
        RankSceneTest::SetUp();
        ASSERT_TRUE(fonts.make((root.path() + "/font_XXXXXX").c_str()));
        // The default font name is a static shared by all layers, so it is saved here and put back
        // in TearDown.
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = fonts.fontPath;
        // The global pointer refers to the singleton's object. TearDown purges the singleton and
        // then sets the pointer to null, so it does not point at a deleted table.
        gStrTable = cSingleton<cStringTable>::sharedClass();
        tables->setTarnelItem(new cTarnelItemManager());
        gDataFileMan = tables;
        setFunction(14, false);  // the friend tab is shown instead of the nation tab
        ASSERT_NE(global->getFriendData(), nullptr);
        (*global->getFriendData())["a"] = makeFriend(701, "Ann", 500, 0, 3);
        (*global->getFriendData())["b"] = makeFriend(702, "Bo", 300, 99, 5);
        // The score lies between Ann's 500 and Bo's 300, which places the player second in the
        // friend ranking.
        global->GetMyPlayerInfo()->UI.weekRankScore = 400;
        global->setMyWeekwinNum(1);
        // Calls made during the setup are forgotten, so that a test finds its own calls in the
        // trace.
        cCallTrace::clear();
    }
    /// Empties the friend map (the map owns a reference of each entry).
    void dropFriends() {
        // The references are released before the map is cleared. clear() destroys just the
        // pointers and would leak the friends.
        for (auto& entry : *global->getFriendData()) entry.second->release();
        global->getFriendData()->clear();
    }
    // The friends go first, while the global data is still complete. The player's score, the
    // messenger id and the chat lock live in shared objects and are reset by hand, or they would
    // carry over into the next test.
    void TearDown() override {
        dropFriends();
        global->GetMyPlayerInfo()->UI.weekRankScore = 0;
        global->setFacebookID("");
        global->getOption()->setChildChatLock(false);
        RankSceneTest::TearDown();
        Q7FileUtils::ResetForTest();
        CCQ7UILayer::s_defaultFontName = savedFont;
        cSingleton<cStringTable>::purgeSharedClass();
        gStrTable = nullptr;
    }
    // The new friend starts with one reference, which passes to the friend map when the caller
    // stores it. dropFriends gives it back.
    static cFriendInfo* makeFriend(int64_t uid, const char* name, int64_t score, int64_t clan, int shard) {
        auto* info = new cFriendInfo();
        info->setUserUID(uid);
        info->setIsFriend(true);
        info->setNickName(name);
        info->setScore(score);
        info->setFamID(clan);
        info->setDBConnectID(shard);
        info->setUpdateDateTime(1);
        return info;
    }
    // Missing folders on the way are created first, so a relative name such as spr/ranking.q7spr
    // can be written into an empty resource folder.
    bool writeSpr(const std::string& relative, const Q7SprWriter& w) {
        std::filesystem::create_directories(std::filesystem::path(root.path() + "/" + relative).parent_path());
        return w.write(root.path() + "/" + relative);
    }
    bool writeLayouts() {
        Q7SprWriter tabs;
        tabs.sheet(32, 16);
        tabs.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& scene = tabs.multiScene("lobbyBg_ranking_2", 1000);
        scene.bound(0, {0, 0}, {1280, 720});
        scene.track("<layer>myranking", 4).setScript("", 0, 720, 1280, 0);
        tabs.multiScene("lobbyBg_Popup", 1000).bound(0, {0, 0}, {800, 600});
        if (!writeSpr("spr/lobby_tabbg.q7spr", tabs)) return false;

        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        auto& view = w.multiScene("friend_ranking_N", 1000);
        view.bound(0, {0, 0}, {1000, 600});
        view.track("<scroll>list", 4).setScript("<scroll>", 0, 500, 1000, 0);
        RankButton(view, "<btn>best", 900, 560);
        RankButton(view, "<btn>facebook", 800, 560);
        RankButton(view, "<btn>mylist", 700, 560);
        RankButton(view, "<scene>facebook_img", 600, 560);
        RankButton(view, "<scene>nofriend", 500, 560);
        view.track("<layer>NotMyRank", 4).setScript("", 0, 500, 1000, 0);
        w.multiScene("nofacebook_N", 1000).bound(0, {0, 0}, {400, 200});
        // A friend row is 100 high and the list above is 500 high. Its btn_balloon layer is the
        // point where the action balloon is attached.
        auto& row = w.multiScene("list_N", 1000);
        row.bound(0, {0, 0}, {1000, 100});
        RankButton(row, "<btn>list", 500, 50);
        row.track("<layer>btn_balloon", 4).setScript("", 900, 60, 940, 40);
        w.multiScene("BestPlayer", 1000).bound(0, {0, 0}, {600, 400});
        for (const char* name : {"total_ranking_N", "Clan_ranking_N"}) {
            auto& list = w.multiScene(name, 1000);
            list.bound(0, {0, 0}, {1000, 600});
            // The scroll area is 500 high and the clan rows further down are 100 high, so five
            // rows are visible at once. The centring expected in
            // ListsScrollAroundThePlayerAndThePlayersClan depends on this ratio.
            list.track("<scroll>list", 4).setScript("<scroll>", 0, 500, 1000, 0);
            list.track("<layer>NotMyRank", 4).setScript("", 0, 500, 1000, 0);
            list.track("<layer>myrank", 4).setScript("", 0, 600, 300, 500);
            list.track("<layer>blank", 4).setScript("", 300, 600, 400, 500);
            RankButton(list, "<scene>list_bg", 450, 550);
            RankButton(list, "<btn>sort", 520, 560);
            RankButton(list, "<btn>best", 620, 560);
            RankButton(list, "<btn>reward", 720, 560);
            RankButton(list, "<btn>invite", 820, 560);
            RankButton(list, "<btn>search", 860, 560);
            RankButton(list, "<btn>rank", 900, 560);
            for (const char* select : {"<_scene>select01", "<_scene>select02", "<_scene>select03"})
                RankButton(list, select, 450, 560);
            // The all-users list is complete at this point. The tracks that follow, the clan
            // notice and the chest, belong to the clan view alone.
            if (std::string(name) != "Clan_ranking_N") continue;
            list.track("<text>no_clan", 4).setScript("<text>", 0, 480, 300, 460);
            list.track("<text>clan", 4).setScript("<text>", 0, 460, 300, 440);
            RankButton(list, "<scene>time", 350, 450);
            list.track("<_layer>clan_chest", 4).setScript("", 400, 480, 440, 440);
            list.track("<_text>chest_level", 4).setScript("<text>", 450, 480, 600, 460);
            list.track("<_text>time02", 4).setScript("<text>", 450, 460, 600, 440);
        }
        auto& nation = w.multiScene("nationrank_N", 1000);
        nation.bound(0, {0, 0}, {1000, 600});
        nation.track("<scroll>list", 4).setScript("<scroll>", 0, 500, 1000, 0);
        nation.track("<layer>list", 4).setScript("", 0, 500, 1000, 0);
        nation.track("<layer>myrank", 4).setScript("", 0, 600, 300, 500);
        nation.track("<layer>nation", 4).setScript("", 300, 600, 340, 560);
        RankButton(nation, "<scene>bg10", 400, 580);
        RankButton(nation, "<scene>line", 450, 580);
        RankButton(nation, "<btn>mynational", 500, 580);
        // The view replaces ##RANKING## by the rank, which lets a test read "No. 2" and thereby
        // check that the text comes from the layout's pattern.
        TextTrack(nation, "<_text>rank", "No. ##RANKING##");
        for (const char* name : {"<text>nation", "<text>myNationScore", "<text>lastweek", "<text>time02",
                                 "<text>time02_stay", "<text>thisweek"})
            TextTrack(nation, name);
        // Places the five graph columns side by side: column 1 spans x 640 to 670 and column 5
        // spans 800 to 830. Each is 30 wide and 100 high, the size of the graph_0 bar.
        for (int j = 1; j <= 5; ++j)
            nation.track("<layer>graph0" + std::to_string(j), 4).setScript("", 600 + 40 * j, 600, 630 + 40 * j, 500);
        auto& bar = w.multiScene("graph_0", 1000);
        bar.bound(0, {0, 0}, {30, 100});
        TextTrack(bar, "<_text>rank");
        auto& calc = w.multiScene("nationrank02_0_N", 1000);
        calc.bound(0, {0, 0}, {1000, 500});
        // The four time texts share one pattern whose two marks are filled with the start and end
        // of a window.
        for (int i = 1; i <= 4; ++i) TextTrack(calc, "<text>04_" + std::to_string(i), "##UtcStart##-##UtcEnd##");
        auto& top = w.multiScene("nationrank01_0_N", 1000);
        top.bound(0, {0, 0}, {1000, 500});
        for (int n = 1; n <= 3; ++n) {
            char name[32];
            for (const char* prefix : {"<text>nation_", "<text>score_"}) {
                std::snprintf(name, sizeof name, "%s%02d", prefix, n);
                TextTrack(top, name);
            }
            std::snprintf(name, sizeof name, "<layer>nation_%02d", n);
            top.track(name, 4).setScript("", 100 * n, 500, 100 * n + 40, 460);
            for (const char* prefix : {"<scene>bg", "<scene>line"}) {
                std::snprintf(name, sizeof name, "%s%02d", prefix, n);
                RankButton(top, name, 100.0f * n, 400);
            }
        }
        w.multiScene("start_rank_N", 1000).bound(0, {0, 0}, {1000, 500});
        for (const char* chest : {"chest3", "chest4"}) w.multiScene(chest, 1000).bound(0, {0, 0}, {40, 40});
        for (const char* name : {"Clan_my_rank", "Clan_no"}) {
            auto& clanPanel = w.multiScene(name, 1000);
            clanPanel.bound(0, {0, 0}, {300, 100});
            clanPanel.track("<layer>help_balloon2", 4).setScript("", 250, 100, 300, 50);
        }
        auto& help = w.multiScene("help_balloon2", 1000);
        help.bound(0, {0, 0}, {200, 80});
        help.track("<text>1", 4).setScript("<text>", 10, 70, 190, 10);
        auto& panel = w.multiScene("myrank_N", 1000);
        panel.bound(0, {0, 0}, {300, 100});
        panel.track("<layer>grade", 4).setScript("", 0, 100, 100, 0);
        panel.track("<text>rank", 4).setScript("<text>", 100, 100, 300, 60);
        panel.track("<text>score", 4).setScript("<text>", 100, 60, 300, 30);
        panel.track("<text>NoData", 4).setScript("<text>", 100, 30, 300, 0);
        auto& table = w.multiScene("total_0_N", 1000);
        table.bound(0, {0, 0}, {1000, 500});
        table.track("<layer>item01", 4).setScript("", 0, 500, 100, 400);
        w.multiScene("reward_currency_item", 1000).bound(0, {0, 0}, {40, 40});
        w.multiScene("clan_list_N", 1000).bound(0, {0, 0}, {1000, 100});
        if (!writeSpr("spr/ranking.q7spr", w)) return false;

        Q7SprWriter f;
        f.sheet(32, 16);
        f.scene("button", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        // It is the second scene added to this file, so its index is 1, which the balloon's resize
        // track refers to. At 300 units it is far higher than the balloon's own 120, which
        // ActionBalloonStaysAboveTheListsBottomByItsFrameHeight needs.
        f.scene("frame", 500).cell(-100, -150, 100, 150, -1, 0).bound(0, {-100, -150}, {100, 150});
        auto& balloon = f.multiScene("btn_balloon", 1000);
        balloon.bound(0, {0, 0}, {200, 120});
        auto& frame = balloon.track("<scene>resize", 1);
        frame.scene = 1;
        frame.hasHeader = true;
        // The frame is placed at the middle of the 200 by 120 balloon.
        frame.header.x = 100;
        frame.header.y = 60;
        RankButton(balloon, "<btn>01", 100, 100);
        RankButton(balloon, "<btn>02", 100, 60);
        RankButton(balloon, "<btn>03", 100, 20);
        if (!writeSpr("spr/friend.q7spr", f)) return false;

        Q7SprWriter c;
        c.sheet(32, 16);
        c.multiScene("SelectCountry_N", 1000).bound(0, {0, 0}, {800, 600});
        return writeSpr("spr/SelectCountry.q7spr", c);
    }
    /// Writes a file under the resource folder.
    bool writeData(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(root.path() + "/" + relative).parent_path());
        FILE* out = std::fopen((root.path() + "/" + relative).c_str(), "wb");
        if (!out) return false;
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        // The file is closed even after a short write, and the result of closing counts too,
        // because buffered bytes may fail to reach the disk at that moment.
        return std::fclose(out) == 0 && ok;
    }
    // Copies the rows as raw bytes into a data file image. This works for plain records whose
    // layout in memory is the layout the loader reads, not for types that hold pointers or
    // strings.
    template <class T>
    static std::string Records(const std::vector<T>& rows) {
        return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T));
    }
    cUiPopupLayer* popupLayer() { return manager->getCurScenePopupLayer(); }
    gfx::Node* popup(int tag) { return popupLayer()->getChildByTag(tag); }
    // Counts the direct children of the popup layer that are of the given type. Popups nested
    // deeper are not found.
    template <class T>
    int countOf() {
        int n = 0;
        for (gfx::Node* child : popupLayer()->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }

    // The folder is declared before the fonts, which are created inside it. Members are destroyed
    // in reverse order, so the folder goes last.
    testsupport::ScopedTempDir root{"rankpopups"};
    FakeFontFolder fonts;
    std::string savedFont;
};

// Gives the tests access to two inherited reward tables. Naming the member through the derived
// class is what permits the access, while the resulting pointer still belongs to the base class
// and can be applied to an ordinary cTarnelItemManager. No RewardRows object is needed.
struct RewardRows : cTarnelItemManager {
    static std::vector<_ALLRANK_REWARD_INFO>& brackets(cTarnelItemManager* items) {
        return items->*(&RewardRows::m_vecAllRankReward);
    }
    static std::vector<_ALLRANK_REWARD_INFO>& grades(cTarnelItemManager* items) {
        return items->*(&RewardRows::m_vecAllRankRewardPro);
    }
};

}  // namespace

// Covers the buttons of the friend view. The messenger button has three outcomes: nothing while
// the chat lock is on, a connection attempt without a usable id, and a keep-alive request with an
// invitation when connected.
TEST_F(RankScenePopupTest, FriendViewOpensTheBestPlayersTheGuideAndTheMessengerCommands) {
    rank->runCommand("<btn>friend");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::Friend);
    EXPECT_EQ(rank->getFriendRowTags(), (std::vector<int>{1, 2, 3})) << "Ann 500, the player 400, Bo 300";

    rank->OnCommandFriendInfo("<btn>best");
    EXPECT_EQ(countOf<cBestRewardPopup>(), 1);
    rank->OnCommandFriendInfo("<btn>info");
    auto* guide = dynamic_cast<cRankingGuidePopup*>(popup(cRankingGuidePopup::kTag));
    ASSERT_NE(guide, nullptr);
    // The guide opens on a tab that depends on the handler: the friend view's button leads to the
    // nation tab, the rank list's button to the player's ranking.
    EXPECT_EQ(guide->getTab(), cRankingGuidePopup::TAB_NATION);
    rank->OnCommandRankList("<btn>info", 0);
    guide = dynamic_cast<cRankingGuidePopup*>(popup(cRankingGuidePopup::kTag));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getTab(), cRankingGuidePopup::TAB_MY_RANKING);

    // Messenger: blocked, not connected, connected.
    global->getOption()->setChildChatLock(true);
    rank->OnCommandFriendInfo("<btn>facebook");
    EXPECT_FALSE(cCallTrace::contains("cKZFacebook::connect(0)"));
    EXPECT_TRUE(sent(15055).empty());
    global->getOption()->setChildChatLock(false);
    // The id is not empty, yet one character is too short to count as connected. "fb" with two
    // characters does.
    global->setFacebookID("x");
    rank->OnCommandFriendInfo("<btn>facebook");
    EXPECT_TRUE(cCallTrace::contains("cKZFacebook::connect(0)")) << "one character is not connected";
    EXPECT_TRUE(sent(15055).empty());
    // The trace still holds the connection attempt of the previous press, which would break the
    // check that no new one is made.
    cCallTrace::clear();
    global->setFacebookID("fb");
    rank->OnCommandFriendInfo("<btn>facebook");
    EXPECT_FALSE(cCallTrace::contains("cKZFacebook::connect(0)"));
    EXPECT_EQ(sent(15055).size(), 1u) << "the connection is kept alive";
    EXPECT_TRUE(cCallTrace::contains("cKZFacebook::inviteFriends"));
}

// The row's button behaves by two conditions: whether the friend is in a clan, and whether the
// player may invite. Ann (701) has no clan and Bo (702) is in clan 99.
TEST_F(RankScenePopupTest, ActionBalloonOfAFriendRowAndItsButtons) {
    rank->runCommand("<btn>friend");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::Friend);

    // Without clan rights a friend outside any clan opens the user information at once.
    rank->OnCommandRankList("<btn>list", 701);
    EXPECT_EQ(popup(cRankScene::kTagActionBalloon), nullptr);

    // A clan member gets the balloon with the clan button.
    rank->OnCommandRankList("<btn>list", 702);
    auto* balloon = dynamic_cast<CCQ7UILayer*>(popup(cRankScene::kTagActionBalloon));
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->getControl("<btn>02")->isVisible());
    EXPECT_FALSE(balloon->getControl("<btn>03")->isVisible());
    // The command goes through the balloon itself, which tests the link from its buttons back to
    // the scene as well.
    ASSERT_TRUE(balloon->sendCommand("<btn>02"));
    ASSERT_EQ(sent(15092).size(), 1u);
    EXPECT_EQ(sent(15092)[0], Body(Fields().i32(1).i64(99)));
    EXPECT_EQ(popup(cRankScene::kTagActionBalloon), nullptr) << "each button closes the balloon";

    // A player with clan rights invites a friend outside any clan; an invited friend's button is disabled.
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.FamID = 55;
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(true);
    // The player is entered as a member with status 6. Membership and this entry together make the
    // invite button available for friends without a clan.
    stFAMILY_MEMBER_INFO master;
    std::memset(&master, 0, sizeof master);
    master.userUID = me->UI.userUID;
    master.MemberStatus = 6;
    cSingleton<cClanManager>::sharedClass()->addMember(master);
    rank->OnCommandRankList("<btn>list", 701);
    balloon = dynamic_cast<CCQ7UILayer*>(popup(cRankScene::kTagActionBalloon));
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->getControl("<btn>02")->isVisible());
    ASSERT_TRUE(balloon->getControl("<btn>03")->isVisible());
    EXPECT_TRUE(dynamic_cast<CCQ7MenuItemSpriteEx*>(balloon->getControl("<btn>03"))->isEnabled());
    ASSERT_TRUE(balloon->sendCommand("<btn>03"));
    ASSERT_EQ(sent(15121).size(), 1u);
    // The body holds the inviting player's uid, the 3 that makeFriend stored as Ann's DBConnectID,
    // and Ann's uid.
    EXPECT_EQ(sent(15121)[0], Body(Fields().i64(kRankMyUid).i32(3).i64(701)));
    // The sent invitation is remembered, so the button is shown again but cannot be pressed a
    // second time.
    rank->OnCommandRankList("<btn>list", 701);
    balloon = dynamic_cast<CCQ7UILayer*>(popup(cRankScene::kTagActionBalloon));
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(dynamic_cast<CCQ7MenuItemSpriteEx*>(balloon->getControl("<btn>03"))->isEnabled())
        << "already invited";
    rank->OnCommandRankList("<btn>list", 701);
    // The children are counted by tag, because getChildByTag would return a balloon even if
    // several were stacked.
    int balloons = 0;
    for (gfx::Node* child : popupLayer()->getChildren()) balloons += child->getTag() == cRankScene::kTagActionBalloon;
    EXPECT_EQ(balloons, 1) << "a new balloon replaces the open one";

    // The player's own row: the clan button asks the player's clan.
    gfx::Clock::setWallSeconds(kRankNow + 2);  // past the one-second guard of 15092
    // The row belongs to the player, who is not in the friend map, so the clan id 55 comes from
    // the player's own data.
    rank->OnCommandRankList("<btn>02", kRankMyUid);
    ASSERT_EQ(sent(15092).size(), 2u);
    EXPECT_EQ(sent(15092)[1], Body(Fields().i32(1).i64(55)));
    me->UI.FamID = 0;
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(false);
}

// Pressing the button twice must not stack two popups. The pointer to the first one is compared
// but not used after the second press.
TEST_F(RankScenePopupTest, CountryButtonReplacesTheCountryPopup) {
    rank->OnCommandNationRankList("<btn>country");
    ASSERT_NE(dynamic_cast<cSelectCountryPopup*>(popup(cRankScene::kTagCountryPopup)), nullptr);
    gfx::Node* first = popup(cRankScene::kTagCountryPopup);
    rank->OnCommandNationRankList("<btn>country");
    EXPECT_NE(popup(cRankScene::kTagCountryPopup), first);
    EXPECT_EQ(countOf<cSelectCountryPopup>(), 1);
}

TEST_F(RankScenePopupTest, ListsScrollAroundThePlayerAndThePlayersClan) {
    weekStartedADayAgo();
    setFunction(2, true);
    global->setMyCurrentAllRankTotalUser(1000);
    global->setMyCurrentAllRank(20);
    rank->runCommand("<btn>myranking");
    ASSERT_EQ(rank->getHasMyAllRank(), 1);
    ASSERT_EQ(sent(10017).size(), 1u);
    // A start of -1 asks for a window around the player in place of fixed positions. The clan
    // request in ClanViewPanelButtonsAndCommands uses the same form with the clan's id in front.
    EXPECT_EQ(sent(10017)[0], Body(Fields().i32(2).i32(-1).i32(50))) << "around the player";
    Fields body;
    body.i32(eRANKING_GROUP_KIND_TIER).u16(50);
    // Rank 20 is given the player's uid, so the list has a row to scroll to. The other rows keep
    // the usual 100000 + rank.
    for (int r = 1; r <= 50; ++r) body.rec(Row(r == 20 ? kRankMyUid : 100000 + r, r, 1000000 - r));
    receive(18016, body);
    ASSERT_EQ(rank->getAllRankRows().size(), 50u);
    EXPECT_EQ(rank->getScrolledTag(), 19) << "five rows fit: rank 20 in the middle";

    global->GetMyPlayerInfo()->UI.FamID = 3030;
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(true);
    reopen(cRankScene::TAB_CLAN);
    Fields clans;
    clans.u16(50);
    for (int r = 1; r <= 50; ++r) {
        stSC_FAMILY_RANK_INFO row{};
        // Clan ids follow the rank, so the player's clan 3030 is at rank 30.
        row.info.FamID = 3000 + r;
        row.info.FamilyRank = r;
        clans.rec(row);
    }
    receive(25156, clans);
    // Five rows are visible, so two stand above the centred one: 30 - 2 = 28 is the top row, and
    // the rows 28 to 32 have the clan in the middle.
    EXPECT_EQ(rank->getScrolledTag(), 28) << "the player's clan (rank 30) centred";
    net->clearSentMessages();
    // The clan is already in the list, so no new window is asked. This call scrolls to the clan's
    // own row, tag 30, and not to the row that centres it.
    rank->SetClanRankMyList();
    EXPECT_TRUE(sent(15115).empty()) << "the listed clan is scrolled to without a request";
    EXPECT_EQ(rank->getScrolledTag(), 30);
    global->GetMyPlayerInfo()->UI.FamID = 0;
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(false);
}

TEST_F(RankScenePopupTest, AllUsersViewShowsThePlayersGradeRewardAndTheDropBox) {
    weekStartedADayAgo();
    setFunction(2, true);
    cTarnelItemManager* items = tables->getTarnelItem();
    RewardRows::brackets(items).assign(3, _ALLRANK_REWARD_INFO{});
    // The last ranks of the three brackets: rank 1, ranks 2 to 10, and ranks 11 to 300. Their
    // amounts are 5000, 4000 and 3000, so rank 5 falls into the second one and shows "x4,000".
    const int last[3] = {1, 10, 300};
    for (int i = 0; i < 3; ++i) {
        RewardRows::brackets(items)[i].nMaxRank = last[i];
        RewardRows::brackets(items)[i].nReward[0] = 2;
        RewardRows::brackets(items)[i].nReward[1] = 5000 - i * 1000;
        RewardRows::brackets(items)[i].nReward[2] = RewardRows::brackets(items)[i].nReward[3] = -1;
    }
    RewardRows::grades(items).assign(2, _ALLRANK_REWARD_INFO{});
    // The grades serve players without a rank and go by score. The player's 400 is below 1000 but
    // at least 100, so the second grade applies, with its name "gold" and the amount 70.
    RewardRows::grades(items)[0].nMinScore = 1000;
    RewardRows::grades(items)[1].nMinScore = 100;
    // copy() writes no terminator. The row was zeroed by assign and at most 15 characters are
    // copied, which keeps the name terminated.
    std::string("gold").copy(RewardRows::grades(items)[1].szGradeName, 15);
    for (auto& row : RewardRows::grades(items)) {
        row.nReward[0] = 5;
        row.nReward[1] = 70;
        row.nReward[2] = row.nReward[3] = -1;
    }

    // Unranked with a score of 400: the second score grade.
    global->setMyCurrentAllRank(0);
    rank->runCommand("<btn>myranking");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::AllRank);
    EXPECT_EQ(rank->getMyGradeText(), "Not initialized!") << "the grade name's text (no string table here)";
    EXPECT_EQ(rank->getMyRewardText(), "x70");
    ASSERT_NE(rank->getUILayer(), nullptr);
    gfx::Node* holder = rank->getUILayer()->getControl("<layer>myranking");
    ASSERT_NE(holder, nullptr);
    auto* view = dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(cRankScene::kTagListLayer));
    ASSERT_NE(view, nullptr);
    gfx::Node* table = view->getControl("<layer>NotMyRank");
    ASSERT_EQ(table->getChildrenCount(), 1) << "the grade table";
    gfx::Node* panel = view->getControl("<layer>myrank")->getChildren().at(0);
    auto* panelUi = dynamic_cast<CCQ7UILayer*>(panel);
    ASSERT_NE(panelUi, nullptr);
    ASSERT_NE(panelUi->getControl("<text>score"), nullptr);
    ASSERT_NE(panelUi->getControl("<text>NoData"), nullptr);
    // The player has no rank but does have a score, so the score text is shown and the no-data
    // text stays hidden.
    EXPECT_TRUE(panelUi->getControl("<text>score")->isVisible());
    EXPECT_FALSE(panelUi->getControl("<text>NoData")->isVisible());

    // Drop box: the sort button toggles it and marks the current kind (tier, global, country in that order).
    EXPECT_FALSE(view->getControl("<scene>list_bg")->isVisible());
    rank->OnCommandAllRankList("<btn>sort");
    EXPECT_TRUE(rank->isDropBoxShown());
    EXPECT_TRUE(view->getControl("<_scene>select01")->isVisible());
    EXPECT_FALSE(view->getControl("<_scene>select02")->isVisible());
    // The touch closes the box as a side effect and is then declined, so that whatever lies under
    // the finger can still handle it.
    EXPECT_FALSE(rank->onTouchBegan(nullptr, nullptr)) << "a touch never is the scene's";
    EXPECT_FALSE(rank->isDropBoxShown()) << "a touch closes the box";
    rank->OnCommandAllRankList("<btn>sort");
    // The second entry is the global group. Choosing it changes the kind as well as closing the
    // box.
    rank->OnCommandAllRankList("<_btn>list02");
    EXPECT_FALSE(rank->isDropBoxShown()) << "choosing a kind closes the box";
    EXPECT_EQ(rank->getGroupKind(), eRANKING_GROUP_KIND_GLOBAL);

    // Ranked 5th: the rank bracket's text and reward.
    global->setMyCurrentAllRank(5);
    rank->runCommand("<btn>myranking");
    EXPECT_EQ(rank->getMyRewardText(), "x4,000");
    // The tables are emptied again at the end, so the bracket and grade rows do not outlast this
    // test's use.
    RewardRows::brackets(items).clear();
    RewardRows::grades(items).clear();
}

TEST_F(RankScenePopupTest, ClanViewPanelButtonsAndCommands) {
    reopen(cRankScene::TAB_CLAN);
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::Clan);
    auto* view = dynamic_cast<CCQ7UILayer*>(rank->getUILayer()->getControl("<layer>myranking")->getChildByTag(
        cRankScene::kTagListLayer));
    ASSERT_NE(view, nullptr);
    // The tag tells which panel was built. A player without a clan gets the one that explains how
    // to join, along with the invite and search buttons, while the rank switch is hidden.
    EXPECT_NE(view->getControl("<layer>myrank")->getChildByTag(568), nullptr) << "the panel of a player without clan";
    EXPECT_TRUE(view->getControl("<btn>invite")->isVisible());
    EXPECT_TRUE(view->getControl("<btn>search")->isVisible());
    EXPECT_FALSE(view->getControl("<btn>rank")->isVisible());

    net->clearSentMessages();
    rank->OnCommandClanInfo("<btn>info");
    EXPECT_TRUE(sent(15092).empty()) << "a player without clan gets the help balloon";
    // The help balloon is attached to the scene itself, whereas the search popup below is looked
    // up on the popup layer.
    EXPECT_NE(manager->getCurScene()->getChildByTag(569), nullptr);
    rank->OnCommandClanInfo("<btn>search");
    EXPECT_NE(nullptr, dynamic_cast<cClanSearchPopup*>(
                           manager->getCurScenePopupLayer()->getChildByTag(cClanSearchPopup::kTag)));

    // A member: the switch asks a fresh window each time, around the clan and then the top.
    global->GetMyPlayerInfo()->UI.FamID = 3030;
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(true);
    reopen(cRankScene::TAB_CLAN);
    view = dynamic_cast<CCQ7UILayer*>(rank->getUILayer()->getControl("<layer>myranking")->getChildByTag(
        cRankScene::kTagListLayer));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getControl("<btn>invite")->isVisible());
    EXPECT_TRUE(view->getControl("<btn>rank")->isVisible());
    // The clan ranks are marked as fetched just now. A request in spite of this shows that the
    // switch ignores the cache age, which it must, since the two windows hold different rows.
    cSingleton<cClanManager>::sharedClass()->setLastRequestFamilyRankData(kRankNow);
    net->clearSentMessages();
    rank->OnCommandClanInfo("<btn>rank");
    EXPECT_EQ(rank->getClanViewOfMyClan(), 0);
    ASSERT_EQ(sent(15115).size(), 1u);
    // A clan id of 0 with positions 0 to 49 asks for the top. The second press sends the clan's id
    // with the -1 form.
    EXPECT_EQ(sent(15115)[0], Body(Fields().i64(0).i32(0).i32(49))) << "the top";
    cSingleton<cClanManager>::sharedClass()->setLastRequestFamilyRankData(kRankNow);
    rank->OnCommandClanInfo("<btn>rank");
    ASSERT_EQ(sent(15115).size(), 2u);
    EXPECT_EQ(sent(15115)[1], Body(Fields().i64(3030).i32(-1).i32(50))) << "around the player's clan";
    rank->OnCommandClanInfo("<btn>info");
    ASSERT_EQ(sent(15092).size(), 1u);
    EXPECT_EQ(sent(15092)[0], Body(Fields().i32(1).i64(3030)));
    global->GetMyPlayerInfo()->UI.FamID = 0;
    cSingleton<cClanManager>::sharedClass()->setIsFamilyMember(false);
}

// Goes through three states: friends without a connection, neither friends nor connection, and a
// connection without friends. Just the second shows the prompt to connect, and just the third
// shows the no-friends picture.
TEST_F(RankScenePopupTest, FriendViewShowsTheMessengerStateAndThePromptWithoutFriends) {
    rank->runCommand("<btn>friend");
    auto* view = dynamic_cast<CCQ7UILayer*>(rank->getUILayer()->getControl("<layer>myranking")->getChildByTag(
        cRankScene::kTagListLayer));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getControl("<btn>mylist")->isVisible());
    EXPECT_FALSE(view->getControl("<scene>facebook_img")->isVisible()) << "not connected";
    EXPECT_FALSE(view->getControl("<scene>nofriend")->isVisible());

    dropFriends();
    rank->runCommand("<btn>friend");
    // The view is fetched again after each command, because the command rebuilds the tab and the
    // earlier pointer may refer to a removed layer.
    view = dynamic_cast<CCQ7UILayer*>(rank->getUILayer()->getControl("<layer>myranking")->getChildByTag(
        cRankScene::kTagListLayer));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getControl("<btn>mylist")->isVisible());
    EXPECT_EQ(view->getControl("<layer>NotMyRank")->getChildrenCount(), 1) << "the prompt to connect";

    global->setFacebookID("fb");
    rank->runCommand("<btn>friend");
    view = dynamic_cast<CCQ7UILayer*>(rank->getUILayer()->getControl("<layer>myranking")->getChildByTag(
        cRankScene::kTagListLayer));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getControl("<scene>nofriend")->isVisible()) << "connected without friends";
    EXPECT_TRUE(view->getControl("<scene>facebook_img")->isVisible());
    EXPECT_EQ(view->getControl("<layer>NotMyRank")->getChildrenCount(), 0);
}

TEST_F(RankScenePopupTest, ClanNoticeByMembershipAndTheGoldenKeyChest) {
    lobbytest::loadTexts(root, {{"mgi11033", "Lv ##CURRENTBOXLV##/##MAXBOXLV##"}, {"mgi11081", "ends in "}});
    // Chest group 7: levels 0..3 at 0, 10, 30 and 60 keys; group 8 stands beside it.
    std::vector<stFAMILYCHESTINFO> chests = {{7, 0, 0, 20001}, {7, 1, 10, 20002}, {7, 2, 30, 20003},
                                             {8, 5, 0, 20009}, {7, 3, 60, 20004}};
    ASSERT_TRUE(writeData("Data/FamilyChestinfo.dat", Records(chests)));
    ASSERT_TRUE(tables->LoadFamilyChestInfo("Data/FamilyChestinfo.dat"));
    // Picture entries exist for the chests of levels 2 and 3 alone, items 20003 and 20004. The
    // chest of level 0, item 20001, has none, which the last part of this test relies on.
    std::vector<_ITEM_INFO> items(2, _ITEM_INFO{});
    for (int i = 0; i < 2; ++i) {
        items[i].itemInfoUID = 20003 + i;
        // The names are copied without a terminator and at most one byte short of the field, so
        // the zeroed last byte ends the string.
        std::string("ranking.q7spr").copy(items[i].imageFileName, sizeof(items[i].imageFileName) - 1);
        std::string(i == 0 ? "chest3" : "chest4").copy(items[i].imageSceneName, sizeof(items[i].imageSceneName) - 1);
    }
    ASSERT_TRUE(writeData("Data/ItemList.dat", Records(items)));
    ASSERT_TRUE(tables->getTarnelItem()->LoadItemInfoList("Data/ItemList.dat"));
    cClanManager* clan = cSingleton<cClanManager>::sharedClass();

    // Without a clan: the invitation to join, even while the event runs.
    reopen(cRankScene::TAB_CLAN);
    CCQ7UILayer* view = tabView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getControl("<text>no_clan")->isVisible());
    EXPECT_FALSE(view->getControl("<text>clan")->isVisible());
    EXPECT_FALSE(view->getControl("<scene>time")->isVisible());

    // A member outside the event: the clan text.
    global->GetMyPlayerInfo()->UI.FamID = 3030;
    clan->setIsFamilyMember(true);
    reopen(cRankScene::TAB_CLAN);
    view = tabView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getControl("<text>no_clan")->isVisible());
    EXPECT_TRUE(view->getControl("<text>clan")->isVisible());
    EXPECT_FALSE(view->getControl("<scene>time")->isVisible());

    // During the event: the chest of the clan's 45 keys (level 2 of 3), its icon and the time left.
    auto* event = new cEventInfo();
    // The clan's GoldenKey_EventSeq has to equal this number for its keys to count. nValue1 names
    // the chest group, here 7, which keeps the row of group 8 out of the calculation.
    event->GetEventInfo().EVENT_SEQ = int64_t{9};
    event->GetEventInfo().KIND = int32_t{143};
    event->GetEventInfo().STATE = int32_t{1};
    event->GetEventInfo().START_DATETIME = kRankNow - 100;
    event->GetEventInfo().END_DATETIME = kRankNow + 3661;
    event->GetEventInfo().nValue1 = int32_t{7};
    global->getInventory()->AddEventInfo(event);
    stFAMILY_INFO& family = clan->getFamilyInfo();
    family.GoldenKey_EventSeq = 9;
    family.GoldenKey = 45;
    reopen(cRankScene::TAB_CLAN);
    view = tabView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getControl("<text>clan")->isVisible());
    EXPECT_TRUE(view->getControl("<scene>time")->isVisible());
    // 45 keys reach the 30 of level 2 but not the 60 of level 3. The 3 after the slash is the
    // highest level of the group.
    EXPECT_EQ(FontText(view, "<_text>chest_level"), "Lv 2/3");
    Q7String left;
    // The expected text is made with the same formatting function, so the test depends on the 3661
    // remaining seconds and not on how a duration is written.
    cUtil::GetTimeStr_DISPLAYTIME(3661, &left);
    EXPECT_EQ(FontText(view, "<_text>time02"), std::string("ends in ") + left.c_str());
    EXPECT_TRUE(view->getControl("<_text>time02")->isVisible());
    gfx::Node* chest = view->getControl("<_layer>clan_chest");
    ASSERT_EQ(chest->getChildrenCount(), 1);
    EXPECT_EQ(dynamic_cast<CCQ7Sprite*>(chest->getChildByTag(103))->getMultiSceneName(), "chest3");

    // The remaining-time schedule refreshes the notice every second: more keys, a later time.
    family.GoldenKey = 60;
    // The event ends at kRankNow + 3661, so 61 s later 3600 s remain. The 60 keys now reach level
    // 3 exactly, which shows that a threshold counts as reached when it is met.
    global->setServerTime(kRankNow + 61);
    // Eleven frames of 0.1 s make 1.1 s, enough for one tick of the schedule. The same view
    // pointer is read afterwards, because the notice is refreshed in place and the tab is not
    // rebuilt.
    gfx::test::stepFrames(11, 0.1f);
    EXPECT_EQ(FontText(view, "<_text>chest_level"), "Lv 3/3");
    ASSERT_EQ(chest->getChildrenCount(), 1);
    EXPECT_EQ(dynamic_cast<CCQ7Sprite*>(chest->getChildByTag(103))->getMultiSceneName(), "chest4");
    cUtil::GetTimeStr_DISPLAYTIME(3600, &left);
    EXPECT_EQ(FontText(view, "<_text>time02"), std::string("ends in ") + left.c_str());

    // Keys of an earlier event count as none (the empty chest has no picture); past the end the time hides.
    family.GoldenKey_EventSeq = 8;
    // This is the very second the event ends. No time is left, so the time text is hidden and not
    // shown as zero.
    global->setServerTime(kRankNow + 3661);
    rank->UpdateClanNotification();
    EXPECT_EQ(FontText(view, "<_text>chest_level"), "Lv 0/3");
    // The old picture has to be removed even though there is no new one to put in its place.
    EXPECT_EQ(chest->getChildrenCount(), 0);
    EXPECT_FALSE(view->getControl("<_text>time02")->isVisible());

    global->getInventory()->DelEventInfo(9);
    global->GetMyPlayerInfo()->UI.FamID = 0;
}

TEST_F(RankScenePopupTest, NationViewsShowTheNationPanelTheGraphAndTheirLists) {
    setFunction(14, true);
    lobbytest::loadTexts(root, {{"nation_kor", "Korea"}, {"nation_jpn", "Japan"}});
    weekStartedADayAgo();
    rank->runCommand("<btn>total");
    // Sends an 18058 for the player's nation with the given ranks, the current week first. All
    // rows carry the same score, so the panel's score can be checked whichever week it comes from.
    auto prevRanks = [&](const std::vector<int>& ranks, int64_t score) {
        Fields prev;
        prev.text("KOR", 5).i32(1).u16(static_cast<uint16_t>(ranks.size()));
        for (int r : ranks) {
            strNationRankInfo row{};
            std::memcpy(row.nation, "KOR", 4);
            row.rank = r;
            row.score = score;
            prev.rec(row);
        }
        receive(18058, prev);
    };
    // This week 4, then 3, 0, 7, 1, 0; the week's list puts the player's nation second.
    prevRanks({4, 3, 0, 7, 1, 0}, 5000);
    Fields week;
    week.i64(0).i32(0).u16(3);
    for (const strNationRankInfo& row : nations(3)) week.rec(row);
    receive(18052, week);
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::NationNormal);
    CCQ7UILayer* view = tabView();
    ASSERT_NE(view, nullptr);
    // The rank comes from the week's list, where KOR is second with 1000 - 1 = 999 points, and not
    // from the 4 of the previous-ranks answer.
    EXPECT_EQ(FontText(view, "<_text>rank"), "No. 2");
    EXPECT_EQ(FontText(view, "<text>nation"), "Korea");
    EXPECT_EQ(FontText(view, "<text>myNationScore"), "999");
    EXPECT_FALSE(view->getControl("<text>lastweek")->isVisible());
    EXPECT_EQ(view->getControl("<layer>myrank")->getChildrenCount(), 1) << "the player's panel";
    // Null marks a week with rank 0. Its bar still exists, but its label has to be hidden, or it
    // would show a rank of zero.
    const char* shownRanks[5] = {"3", nullptr, "7", "1", nullptr};
    for (int j = 1; j <= 5; ++j) {
        auto* bar = dynamic_cast<CCQ7UILayer*>(
            view->getControl(("<layer>graph0" + std::to_string(j)).c_str())->getChildByTag(cRankScene::kTagGraphBar));
        ASSERT_NE(bar, nullptr) << j;
        gfx::Node* label = bar->getControl("<_text>rank");
        EXPECT_EQ(label->isVisible(), shownRanks[j - 1] != nullptr) << j;
        if (shownRanks[j - 1]) {
            EXPECT_EQ(FontText(bar, "<_text>rank"), shownRanks[j - 1]) << j;
        }
    }
    net->clearSentMessages();
    ASSERT_TRUE(view->sendCommand("<btn>mynational")) << "the view's commands reach the nation list's handler";
    EXPECT_EQ(sent(10042).size(), 1u);

    // Calculating: the previous weeks' panel with the first known earlier rank, and the four local times.
    global->setIsCalcNationData(true);
    rank->runCommand("<btn>total");
    // The current week's 4 is not used during the calculation. The search starts with the week
    // before, skips its 0 and stops at 6.
    prevRanks({4, 0, 6, 2, 0, 0}, 5000);
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::NationCalc);
    view = tabView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FontText(view, "<_text>rank"), "No. 6");
    EXPECT_FALSE(view->getControl("<text>time02")->isVisible());
    EXPECT_TRUE(view->getControl("<text>time02_stay")->isVisible());
    EXPECT_FALSE(view->getControl("<text>thisweek")->isVisible());
    EXPECT_EQ(FontText(view, "<text>myNationScore"), "5,000");
    gfx::Node* holder = view->getControl("<layer>list");
    ASSERT_EQ(holder->getChildrenCount(), 1);
    auto* times = dynamic_cast<CCQ7UILayer*>(holder->getChildren().at(0));
    ASSERT_NE(times, nullptr);
    // The expected windows are computed for the time zone of the machine that runs the test, so
    // the check holds in any zone.
    const auto windows = ranking::NationCalcTimes(cKZConfig::getTimeZoneNum());
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(FontText(times, ("<text>04_" + std::to_string(i)).c_str()),
                  windows[static_cast<size_t>(i - 1)].first + "-" + windows[static_cast<size_t>(i - 1)].second);

    // No earlier rank and none stored: dashes.
    gfx::UserDefault::getInstance()->deleteValueForKey("nationRankCache");
    // The stored rank was deleted just before, because it would otherwise stand in for the missing
    // earlier ranks. With neither source left, rank and score both become a dash.
    prevRanks({0, 0, 0, 0, 0, 0}, 0);
    view = tabView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FontText(view, "<_text>rank"), "-");
    EXPECT_EQ(FontText(view, "<text>myNationScore"), "-");

    // Preparing: last week's nations of the region table in order, then the start notice without them.
    global->setIsCalcNationData(false);
    // The week is now one hour old, inside its first six hours, which selects the preparation view
    // once the calculation flag is off.
    global->setWeekData(_WEEK_DATA{1, kRankNow - 3600, kRankNow - 3600 + 7 * 86400});
    cGlobal::NationRankMap& lastWeek = *global->getLastWeekNationInfo();
    std::vector<strNationRankInfo> rows = nations(4);  // JPN, KOR, BRA, XXX
    // The unknown nation XXX is put first on purpose. It must be left out without leaving a gap,
    // so Japan takes place 1, Korea takes place 2 and the third text stays empty.
    lastWeek[0] = rows[3];
    lastWeek[1] = rows[0];
    lastWeek[2] = rows[1];
    rank->runCommand("<btn>total");
    ASSERT_EQ(rank->getShownView(), cRankScene::eView::NationPrep);
    EXPECT_EQ(rank->getPrepNations(), (std::vector<std::string>{"JPN", "KOR"})) << "a nation outside the table is skipped";
    view = tabView();
    ASSERT_NE(view, nullptr);
    holder = view->getControl("<layer>list");
    ASSERT_EQ(holder->getChildrenCount(), 1);
    auto* tops = dynamic_cast<CCQ7UILayer*>(holder->getChildren().at(0));
    ASSERT_NE(tops, nullptr);
    EXPECT_EQ(tops->getMultiSceneName(), "nationrank01_0_N");
    EXPECT_EQ(FontText(tops, "<text>nation_01"), "Japan");
    EXPECT_EQ(FontText(tops, "<text>score_01"), "1,000");
    EXPECT_EQ(FontText(tops, "<text>nation_02"), "Korea");
    EXPECT_EQ(FontText(tops, "<text>score_02"), "999");
    EXPECT_EQ(FontText(tops, "<text>nation_03"), "");
    // With no nations from last week there is nothing to list, so the same holder gets the start
    // notice in place of the top three.
    lastWeek.clear();
    rank->runCommand("<btn>total");
    view = tabView();
    ASSERT_NE(view, nullptr);
    holder = view->getControl("<layer>list");
    ASSERT_EQ(holder->getChildrenCount(), 1);
    EXPECT_EQ(dynamic_cast<CCQ7UILayer*>(holder->getChildren().at(0))->getMultiSceneName(), "start_rank_N");
    rank->EndScene();
}

// A balloon opened near the bottom of the list would hang out below it. The list is moved up by
// just the missing height, and the balloon with it, measured by the frame and not by half the
// balloon's own size.
TEST_F(RankScenePopupTest, ActionBalloonStaysAboveTheListsBottomByItsFrameHeight) {
    rank->runCommand("<btn>friend");
    CCQ7UILayer* view = tabView();
    ASSERT_NE(view, nullptr);
    CCQ7ScrollLayer* scroll = view->getControlAsCCQ7ScrollLayer("<scroll>list");
    ASSERT_NE(scroll, nullptr);
    gfx::Node* row = scroll->getItemByTag(3);  // Bo, in a clan: the balloon opens
    ASSERT_NE(row, nullptr);
    gfx::Node* anchor = dynamic_cast<CCQ7UILayer*>(row)->getControl("<layer>btn_balloon");
    ASSERT_NE(anchor, nullptr);
    // Positions are taken in world space, because the anchor, the list and the balloon have
    // different parents. They are read before the command, which moves the list.
    const float anchorY = anchor->convertToWorldSpace(gfx::Vec2(0, 0)).y;
    const float bottom = scroll->convertToWorldSpace(gfx::Vec2(0, 0)).y;
    const float contentY = scroll->getContainer()->getPositionY();

    rank->OnCommandRankList("<btn>list", 702);
    auto* balloon = dynamic_cast<CCQ7UILayer*>(popup(cRankScene::kTagActionBalloon));
    ASSERT_NE(balloon, nullptr);
    const float frame = balloon->getControl("<scene>resize")->getBoundingBox().size.height;
    ASSERT_GT(frame, balloon->getContentSize().height / 2) << "the frame reaches lower than half the balloon";
    ASSERT_LT(anchorY - frame, bottom) << "the row sits where the frame would pass the bottom";
    // The value is negative when the frame would reach too low. With the anchor 240 above the
    // bottom and a frame of 300 it is 240 - 300 = -60, and subtracting it from the container's
    // position moves the list up by 60.
    const float overflow = anchorY - frame - bottom;
    EXPECT_FLOAT_EQ(scroll->getContainer()->getPositionY(), contentY - overflow) << "the list moves up by the overflow";
    // The balloon's position is relative to its parent, so it is the parent that converts it to
    // world space.
    const float balloonY = balloon->getParent()->convertToWorldSpace(balloon->getPosition()).y;
    EXPECT_FLOAT_EQ(balloonY - frame, bottom) << "the balloon's frame ends at the list's bottom";
}
