// @file Tests of the computer-player uids, the bookmark questions and limits, the rank caches, the friend below
// the player and the all-rank reward look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cGlobal.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "host/engine/UserDefault.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/cMessageBox.h"
#include "support/ProbeRecorder.h"

namespace {

// Each test seeds the shared cGlobal with a player, friends and bookmarks, or writes small reward
// tables to disk, then asks the static cUtil functions and compares the answers with hand-worked
// values. The fixture helpers build that data, and the player's weekly score is later changed in
// place through GetMyPlayerInfo() to move the player up or down among the same candidates. Rank
// caches are static members of cUtil, so the fixture empties them after each test. The conversion
// test needs no fixture because it only copies between two objects it creates itself.
class RankTest : public utiltest::UtilTablesFixture {
protected:
    // Both caches are static and would carry their entries into the next test, so they are emptied
    // here before the base fixture takes its own state down.
    void TearDown() override {
        cUtil::rankingMan.Clear();
        cUtil::lastWeekRankingMan.Clear();
        UtilTablesFixture::TearDown();
    }
    cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    // Fields other than the uid and the weekly score stay zero because of the value
    // initialisation.
    void setMe(int64_t uid, int64_t score) {
        USERINFO me{};
        me.userUID = uid;
        me.weekRankScore = score;
        global()->SetMyPlayerInfo(&me, nullptr);
    }
    // The map is keyed by the bookmark's uid, so use a fresh uid for each call. The tests below
    // treat relation 4 as mutual, while 2, 3 and 4 count as the player's own bookmarks and 1 does
    // not.
    void addBookmark(int64_t uid, int relation, int64_t score = 0) {
        cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
        bookmark->getInfo()->friendUserUID = uid;
        bookmark->getInfo()->friendType = relation;
        bookmark->getInfo()->weekScore = score;
        (*global()->getBookMarkFriend())[uid] = bookmark;
    }
    // The friend map is keyed by text, here the decimal uid. The map keeps the creation reference,
    // so a test must not release the returned pointer on its own account.
    cFriendInfo* addFriend(int64_t uid, int64_t score, bool isFriend = true) {
        cFriendInfo* info = new cFriendInfo();
        info->setUserUID(uid);
        info->setScore(score);
        info->setIsFriend(isFriend);
        (*global()->getFriendData())[std::to_string(uid)] = info;
        return info;
    }
    /// Rank-table rows (rank limit, reward value) and ranked rows (minimum score, reward value).
    void loadRewards(const std::vector<std::pair<int, int>>& ranks, const std::vector<std::pair<int, int>>& graded) {
        std::vector<_ALLRANK_REWARD_INFO> rankRows, gradedRows;
        // nIndex is the row's position within its own table, which is why the counter restarts at
        // 0 for the second one. GetAllRankRewardInfoIndex reports this number, so the order of the
        // pairs passed in matters.
        int grade = 0;
        for (const auto& r : ranks) {
            _ALLRANK_REWARD_INFO row{};
            row.nIndex = grade++;
            row.nMaxRank = r.first;
            // Rank rows carry -1 as minimum score and graded rows carry -1 as rank limit, so each
            // row has one usable criterion.
            row.nMinScore = -1;
            row.nReward[0] = r.second;
            rankRows.push_back(row);
        }
        grade = 0;
        for (const auto& g : graded) {
            _ALLRANK_REWARD_INFO row{};
            row.nIndex = grade++;
            row.nMaxRank = -1;
            row.nMinScore = g.first;
            row.nReward[0] = g.second;
            gradedRows.push_back(row);
        }
        // The files must exist before the loads below read them. A failing ASSERT leaves only this
        // helper, not the calling test, so later failures in the test may stem from here.
        ASSERT_TRUE(writeRecords("Data/AllRankRewardInfo.dat", rankRows));
        ASSERT_TRUE(writeRecords("Data/AllRankRewardInfoPro.dat", gradedRows));
        ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfo.dat", false));
        ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
    }
};

TEST_F(RankTest, ComputerPlayersAreExactlyThreeUids) {
    // The three accepted uids are consecutive, and the rows include the neighbour on either side,
    // so a range that is one too wide or too narrow fails.
    const std::pair<int64_t, bool> rows[] = {{9223372036854759997LL, false}, {9223372036854759998LL, true},
                                             {9223372036854759999LL, true},  {9223372036854760000LL, true},
                                             {9223372036854760001LL, false}, {0, false}};
    for (const auto& row : rows) EXPECT_EQ(cUtil::getIsAIPlayer(row.first), row.second) << row.first;
    setMe(1234, 0);
    // The code is the uid times 99, here 122166.
    EXPECT_EQ(cUtil::GetUserCsCode(), 1234 * 99);
}

TEST_F(RankTest, RankCachesTakeFriendsMutualBookmarksAndThePlayer) {
    setMe(1, 0);
    addFriend(2, 0);
    addBookmark(3, 4);
    addBookmark(4, 3);
    // This is a reference to the shared cache, so the cUtil::GetRank calls below read what is
    // added here.
    cUtilRank& rank = cUtil::rankingMan;
    // The score comes first in each entry and the uid second. After the direct adds the cache
    // holds uid 2 with 300, uid 3 with 300, uid 1 with 200 and uid 0 with 50.
    rank.AddScoreInfo({100, 1});
    rank.AddScoreInfo({300, 2});
    rank.AddScoreInfo({300, 3});
    rank.AddScoreInfo({900, 4});   // relation 3: not taken
    rank.AddScoreInfo({900, 5});   // a stranger: not taken
    rank.AddScoreInfo({50, 0});    // uid 0 is taken
    rank.AddScoreInfo({200, 1});   // replaces the player's score
    // This entry waits in a separate cache, so it does not show in GetCount() until
    // ApplyScoreCache() has run. Its uid belongs to nobody the player knows, and it still has no
    // rank afterwards.
    rank.AddScoreInfoCache({-5, -7});
    EXPECT_EQ(rank.GetCount(), 4);
    EXPECT_EQ(rank.getCacheCount(), 1u);
    rank.ApplyScoreCache();
    EXPECT_EQ(rank.getCacheCount(), 0u);
    const struct {
        int64_t uid;
        int position;
    } rows[] = {{2, 1}, {3, 2}, {1, 3}, {0, 4}, {-7, -1}, {4, -1}, {5, -1}};
    // Equal scores do not share a position: uids 2 and 3 both have 300 and stand at 1 and 2, so
    // the player with 200 is third. Uids that were not taken give -1.
    for (const auto& row : rows) EXPECT_EQ(cUtil::GetRank(row.uid, false), row.position) << row.uid;
    EXPECT_EQ(cUtil::GetRank(2, true), -1) << "last week's cache is apart";
    rank.Clear();
    EXPECT_EQ(rank.GetCount(), 0);
}

TEST_F(RankTest, BookmarkQuestionsCountTheRightRelations) {
    loadTexts({{"s2918", "full"}, {"s2919", "title"}, {"s2920", "add ##OTHER_NICKNAME##?"}, {"mg2547", "too many"}});
    setMe(1, 0);
    // The relations cycle through 2, 3 and 4, giving 9, 8 and 8 bookmarks. The five entries of
    // relation 1 added next bring the map to 30 while the player's own count stays at 25.
    for (int i = 0; i < 25; ++i) addBookmark(100 + i, 2 + i % 3);
    for (int i = 0; i < 5; ++i) addBookmark(200 + i, 1);
    // The count is taken as a baseline because boxes may already have been shown; the checks below
    // compare against it.
    const int before = testprobe::messageBoxCount();
    cUtil::requestionBookMarking("Ann", nullptr);
    EXPECT_EQ(testprobe::messageBoxCount(), before) << "30 entries: the notice instead of the question";
    ASSERT_NE(lobby()->getChildByTag(497), nullptr);

    // This overload takes the uid and a check flag. It counts only the player's own bookmarks, so
    // the same map that made the shorter overload refuse still lets the question through.
    cUtil::requestionBookMarking("Ann", 999, nullptr, true);
    EXPECT_EQ(testprobe::messageBoxCount(), before + 1) << "25 own bookmarks: asked";
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "add Ann?");
    // Uid 100 was added with relation 2. Text s3056 is not among the loaded texts, so the box
    // shows the key itself.
    cUtil::requestionBookMarking("Ann", 100, nullptr, true);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "s3056") << "already an own bookmark";
    cUtil::requestionBookMarking("Ann", 999, nullptr, false);
    EXPECT_EQ(testprobe::messageBoxCount(), before + 2) << "without check nothing is shown";

    EXPECT_TRUE(cUtil::checkEnoughAddBookMarkFriend());
    // Uids from 300 up do not collide with the earlier ones, so the player's own bookmarks grow
    // from 25 to 55.
    for (int i = 0; i < 30; ++i) addBookmark(300 + i, 3);
    EXPECT_FALSE(cUtil::checkEnoughAddBookMarkFriend());
}

TEST_F(RankTest, TheJuniorFriendIsTheOneRightBelowThePlayer) {
    setMe(1, 500);
    EXPECT_EQ(cUtil::GetJuniorFriendUID(), -1) << "no candidates";
    addFriend(2, 900);
    addFriend(3, 400);
    // With 450 this entry lies closer below 500 than uid 3 does, so it would win if the friend
    // flag were ignored. The 499 of uid 6 does the same for the relation.
    addFriend(4, 450, false);  // not a friend
    addBookmark(5, 4, 300);
    addBookmark(6, 3, 499);    // not mutual
    EXPECT_EQ(cUtil::GetJuniorFriendUID(), 3);
    // Every candidate, down to the 300 of uid 5, now lies above the player, so there is nobody
    // below.
    global()->GetMyPlayerInfo()->UI.weekRankScore = 100;
    EXPECT_EQ(cUtil::GetJuniorFriendUID(), -1) << "the player is last";

    // At 350 the nearest lower score is the bookmark's 300, because uid 3 with 400 is now above
    // the player.
    global()->GetMyPlayerInfo()->UI.weekRankScore = 350;
    cFriendInfo* junior = global()->GetJuniorFriend();
    ASSERT_NE(junior, nullptr);
    EXPECT_EQ(junior->getUserUID(), 5) << "a mutual bookmark is converted";
    EXPECT_EQ(junior->getScore(), 300);
    // The converted object belongs to the caller, who has to release it.
    junior->release();
    global()->GetMyPlayerInfo()->UI.weekRankScore = 420;
    junior = global()->GetJuniorFriend();
    ASSERT_NE(junior, nullptr);
    EXPECT_EQ(junior->getUserUID(), 3);
    // The count is read before the release: one reference is the friend map's and one the
    // caller's. GetJuniorFriend() thus asks for one release whether the result came from a
    // bookmark or from the list.
    const unsigned held = junior->getReferenceCount();
    junior->release();
    EXPECT_EQ(held, 2u) << "the friend list's object comes retained for the caller";
}

TEST(BookmarkConversionTest, TheRecordAndTheBookmarksFieldsGoOver) {
    cBookMarkFriendInfo bookmark;
    BookMarkFriendInfo& record = *bookmark.getInfo();
    record.friendUserUID = 77;
    // std::string::copy writes no terminating null, so the comparisons below also depend on the
    // bytes after the text being zero.
    std::string("sns77").copy(record.snsUID, 64);
    std::string("Pal").copy(record.friendNickName, 64);
    record.nMyPic = 2, record.weekScore = 1234, record.connectNO = 5, record.bQuiescence = 1;
    record.equipCardItemInfoID = 50001;
    std::string("fr").copy(record.nation, 4);
    record.nationPlayer = 1, record.ConsecutiveWin = 6, record.WeeklyPopularPoint = 41;
    // Most numbers differ from one another, so a value copied into the wrong field shows up in the
    // checks.
    bookmark.setLastWeekScore(900), bookmark.setLastWeekRank(12), bookmark.setPlayLastWeek(true);
    bookmark.setSPBlocked(true), bookmark.setHideLoginInfo(true), bookmark.setCurrentWeekRank(3);
    bookmark.setIsOnLine(true), bookmark.setLastLoginTime(1700000000), bookmark.setUpdateDateTime(1700000100);
    bookmark.setWeekSingleWinNum(1), bookmark.setWeekSingleLoseNum(2), bookmark.setWeekTeamWinNum(3);
    bookmark.setWeekTeamLoseNum(4), bookmark.setFamID(88), bookmark.setweekResetTime(1700000200);
    bookmark.getEmblemInfo().Frame = 9;
    bookmark.getObserveInfo().iRoomNum = 301;

    cFriendInfo* info = new cFriendInfo();
    cUtil::convertBookmarkInfoToFriendInfo(&bookmark, info);
    EXPECT_EQ(info->getSnsUID(), "sns77");
    EXPECT_EQ(info->getUserUID(), 77);
    EXPECT_EQ(info->getNickName(), "Pal");
    EXPECT_EQ(info->getMyPic(), 2);
    EXPECT_EQ(info->getScore(), 1234);
    EXPECT_EQ(info->getDBConnectID(), 5);
    EXPECT_TRUE(info->getQuiescence());
    EXPECT_EQ(info->getLastWeekScore(), 900);
    EXPECT_EQ(info->getLastWeekRank(), 12);
    EXPECT_TRUE(info->getPlayLastWeek() && info->getSPBlocked() && info->getHideLoginInfo());
    // The login state comes from the bookmark's online flag, while the friend flag has no
    // counterpart set above.
    EXPECT_TRUE(info->getIsFriend() && info->getIsLogin());
    EXPECT_EQ(info->getRank(), 3);
    EXPECT_EQ(info->getLastLoginUpdateTime(), 1700000000);
    EXPECT_EQ(info->getEquipCardItemInfoID(), 50001);
    // The four win and loss counts are packed as decimal digits, 1, 2, 3 and 4, so one comparison
    // also catches two of them being swapped.
    EXPECT_EQ(info->getWeekSingleWinNum() * 1000 + info->getWeekSingleLoseNum() * 100 + info->getWeekTeamWinNum() * 10 +
                  info->getWeekTeamLoseNum(),
              1234);
    EXPECT_EQ(info->getUpdateDateTime(), 1700000100);
    EXPECT_EQ(info->getNationCode(), "fr");
    EXPECT_TRUE(info->getNationPlayer());
    EXPECT_EQ(info->getFamID(), 88);
    EXPECT_EQ(info->getEmblemInfo().Frame, 9);
    EXPECT_EQ(info->getConsecutiveWin(), 6);
    EXPECT_EQ(info->getWeeklyPopularPoint(), 41);
    EXPECT_EQ(info->getweekResetTime(), 1700000200);
    EXPECT_EQ(info->getObserveInfo().iRoomNum, 301);
    // A null source must be tolerated. Only the return from the call is tested, not what info
    // holds afterwards.
    cUtil::convertBookmarkInfoToFriendInfo(nullptr, info);
    info->release();
}

TEST_F(RankTest, RewardRowsByRankThenGradeThenFallback) {
    // Rank limits 10, 100, 300; ranked grades by minimum score 3000, 2000, 1000, 500, 200, 0.
    loadRewards({{10, 11}, {100, 12}, {300, 13}}, {{3000, 20}, {2000, 21}, {1000, 22}, {500, 23}, {200, 24}, {0, 25}});
    // A rank is matched first: 11 is past the limit of 10 and falls into the row up to 100. Rank
    // 301 is past the last limit and rank 0 matches no rank row, so the score decides: 2500
    // reaches the 2000 row and 999 the 500 row. A score of -1 reaches no grade and gives no row,
    // unless the fallback flag asks for the last graded one.
    const struct {
        int rank;
        int64_t score;
        bool fallback;
        int reward;  // -1: no row
    } rows[] = {
        {1, 0, false, 11},    {10, 0, false, 11},   {11, 0, false, 12},  {300, 0, false, 13},
        {301, 2500, false, 21}, {0, 3000, false, 20}, {0, 999, false, 23}, {0, -1, false, -1},
        {0, -1, true, 25},
    };
    for (const auto& row : rows) {
        const _ALLRANK_REWARD_INFO* info = cUtil::GetAllRankRewardInfo(row.rank, row.score, 0, row.fallback);
        EXPECT_EQ(info ? info->nReward[0] : -1, row.reward) << row.rank << "/" << row.score;
    }
    // The odd start value shows that the call really writes the index. Rank 50 lies in the second
    // rank row, hence 1, and ranked tells which table the index refers to.
    int index = 77;
    bool ranked = false;
    EXPECT_TRUE(cUtil::GetAllRankRewardInfoIndex(50, 0, index, ranked));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ranked);
    EXPECT_TRUE(cUtil::GetAllRankRewardInfoIndex(0, 600, index, ranked));
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(ranked);
    ranked = false;
    // Unlike GetMyGrade_AllRankRewardInfo below, this look-up has no fallback: it returns false
    // and sets the index to -1.
    EXPECT_FALSE(cUtil::GetAllRankRewardInfoIndex(0, -3, index, ranked));
    EXPECT_EQ(index, -1);

    setMe(1, 2100);
    EXPECT_EQ(cUtil::GetMyGrade_AllRankRewardInfo(), 1);
    global()->GetMyPlayerInfo()->UI.weekRankScore = -10;
    EXPECT_EQ(cUtil::GetMyGrade_AllRankRewardInfo(), 5) << "no grade and no play: ranked row 5 all the same";
}

TEST_F(RankTest, NationBalloonOncePerDay) {
    // The stored value outlives a single call, so it is reset first; otherwise the expected true
    // could already be used up.
    gfx::UserDefault::getInstance()->setIntegerForKey("NationRankingBalloon", 0);
    EXPECT_FALSE(cUtil::CheckNationRankingBalloon(9));
    // The order matters: this call uses up the one showing, so the later calls give false.
    EXPECT_TRUE(cUtil::CheckNationRankingBalloon(10));
    EXPECT_FALSE(cUtil::CheckNationRankingBalloon(13));
    EXPECT_FALSE(cUtil::CheckNationRankingBalloon(14));
}

}  // namespace
