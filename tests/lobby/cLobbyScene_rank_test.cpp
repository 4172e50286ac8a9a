// @file Tests of the lobby's rank, weekly reward, game history, auto-play and room-info messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "LobbyMessageFixture.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cGameResultHistoryInfo.h"
#include "data/cRoom.h"
#include "lobby/LobbyRankRecords.h"
#include "room/ranking/RankingRecords.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"

using lobbytest::LobbyMessageTest;
using nettest::Fields;

namespace {

// Both rankings are static members of cUtil, so entries left by one test would still be there for
// the next. This runs in SetUp and TearDown, and again before each case of the batch test, which
// expects a ranking count of 0 until its last answer.
void resetRankCaches() {
    for (cUtilRank* rank : {&cUtil::rankingMan, &cUtil::lastWeekRankingMan}) {
        rank->ApplyScoreCache();
        rank->Clear();
    }
}

// Fixture for messages that carry ranks, rewards and histories. A test builds a body from the
// record helpers below, hands it to receive() or receiveTruncated(), and then reads the outcome
// from global, me, the two rankings or the recorded sends. The base fixture supplies the lobby,
// the player and the network.
class LobbyRankTest : public LobbyMessageTest {
protected:
    // The base runs first because it prepares the objects the tests use. gPopMgr is a global
    // pointer that the popup checks read directly, so it has to point at the current singleton
    // before any message arrives.
    void SetUp() override {
        LobbyMessageTest::SetUp();
        resetRankCaches();
        gPopMgr = cSingleton<cPopUpManager>::sharedClass();
    }
    // Undoes SetUp in reverse, with the base last. gPopMgr is set to null right after the purge,
    // since the pointer would otherwise still refer to the purged manager.
    void TearDown() override {
        resetRankCaches();
        cPopUpManager::purgeSharedClass();
        gPopMgr = nullptr;
        cSingleton<cStringTable>::purgeSharedClass();
        Q7FileUtils::ClearSearchPath();
        LobbyMessageTest::TearDown();
    }

    // The map key is "s" plus the uid, the same text Row() writes into snsUID, so uid 7 is stored
    // under "s7" and a row for 7 finds it. The map holds a plain pointer and takes over the single
    // reference from new. Use a uid once until its entry is removed, because a second call
    // replaces the pointer without releasing the first object.
    cFriendInfo* addFriend(int64_t uid) {
        cFriendInfo* info = new cFriendInfo();
        info->setUserUID(uid);
        info->setIsFriend(true);
        info->setSnsUID("s" + std::to_string(uid));
        (*global->getFriendData())[info->getSnsUID()] = info;
        return info;
    }
    // Builds a score row whose values can be traced back to its arguments: uid 3 with score 300
    // gives the keys "s3" and "n3" and a last-week score of 150. The fixed values, such as level
    // 7, are read back by the batch test.
    static UserScoreInfo Row(int64_t uid, int64_t score) {
        UserScoreInfo row{};
        row.userUID = uid;
        row.currentScore = score;
        row.lastWeekScore = score / 2;
        row.updateDateTime = 5;
        row.playLastWeek = 1;
        row.level = 7;
        row.CurrentWeekRank = 3;
        row.OPTION.isSPointRejectFlag = 1;
        std::snprintf(row.snsUID, sizeof(row.snsUID), "s%lld", static_cast<long long>(uid));
        std::snprintf(row.nickName, sizeof(row.nickName), "n%lld", static_cast<long long>(uid));
        // Exactly four characters are copied, with no terminator. The batch test expects the code
        // to come back as "KORX", so the reader has to limit the length itself.
        std::memcpy(row.nation, "KORX", 4);
        // The upper half holds 1 and the lower half 77. The batch test expects 77 as the login
        // update time, which shows that the upper half is not mixed into it.
        row.i64LoginDate = (int64_t{1} << 32) | 77;
        return row;
    }
    /// A friend-score answer of the friends first..first+count-1, each with a last-week rank entry.
    static Fields Batch(int64_t first, int count) {
        Fields body;
        // The header holds two separate counts: the score rows, then the last-week entries. Here
        // they are equal; the next test sends fewer entries than rows.
        body.i32(count).i32(count);
        for (int i = 0; i < count; ++i) body.rec(Row(first + i, 100 * (first + i)));
        for (int i = 0; i < count; ++i) {
            UserLastWeekRankInfo rank{};
            // The result runs from 1 to 50 and is never 0, because 0 is what a friend without an
            // entry shows. Friend 201 gets 201 % 50 + 1 = 2 and friend 450 gets 1.
            rank.lastWeekRank = static_cast<int32_t>(first + i) % 50 + 1;
            body.rec(rank);
        }
        return body;
    }
    // An own-rank record for a player who had games last week. Neighbouring fields mostly hold
    // different numbers, so a value stored in the wrong place shows up. rewardTime stays 0, which
    // stands for a reward not yet taken; a test that needs the other case sets it.
    static UPDATE_SCORE Score() {
        UPDATE_SCORE score{};
        score.CurrentScore = 900;
        score.LastWeekScore = 800;
        score.updateDateTime = 10;
        score.PlayLastWeek = 1;
        score.winNum = 4;
        score.loseNum = 2;
        score.teamWinNum = 1;
        score.teamLoseNum = 3;
        score.rank = 17;
        score.totUserThisWeek = 500;
        score.rankLastWeek = 12;
        score.totUserLastWeek = 400;
        score.currentWeekScore = 33;
        score.currentWeekScore2 = 44;
        score.OPTION[0] = 1;
        score.OPTION[3] = 1;
        score.lastWinNum = 6;
        score.lastLoseNum = 1;
        return score;
    }
    // The index becomes the key in the history map, and score[3] is ten times the index, so a
    // stored entry shows which record it came from: index 4 carries 40.
    static GameResultsHistory History(int64_t index) {
        GameResultsHistory record{};
        record.index = index;
        record.score[3] = index * 10;
        return record;
    }
    // The history map is keyed by game index and mixes the entries of different users, so finding
    // one user's share means walking all of it.
    size_t historyOf(int64_t uid) {
        size_t n = 0;
        for (const auto& entry : *global->getGameHistory()) n += entry.second->getTargetUserUID() == uid ? 1 : 0;
        return n;
    }
};

}  // namespace

// --- friend scores ---

TEST_F(LobbyRankTest, FriendScoreBatchesKeepEveryFriendAndPruneOnlyAfterTheLastAnswer) {
    // The batch sizes must add up to friends (200 + 1 = 201, 200 + 200 + 50 = 450), because each
    // batch continues at the uid where the one before it stopped.
    struct Case {
        int friends;
        std::vector<int> batches;
    };
    for (const Case& c : {Case{201, {200, 1}}, Case{450, {200, 200, 50}}}) {
        SCOPED_TRACE(c.friends);
        resetRankCaches();
        for (int i = 1; i <= c.friends; ++i) addFriend(i);
        cFriendInfo* gone = addFriend(9999);  // no row in any answer
        // This second reference keeps the object readable after pruning. It starts at 1, becomes 2
        // here, and drops back to 1 when the map lets go, which is the count checked below.
        gone->retain();
        // Sets up the state of a request in progress: how many answers are still due (2 or 3) and
        // the key of the last friend asked for, "s201" or "s450". Completion and pruning have to
        // wait for that many answers.
        global->setRankscoreSendCount(static_cast<int>(c.batches.size()));
        global->setSendFriendLastUID("s" + std::to_string(c.friends));
        global->setCompleteScoreRankInfo(false);
        clearSent();
        int64_t first = 1;
        for (size_t b = 0; b < c.batches.size(); ++b) {
            const bool last = b + 1 == c.batches.size();
            receive(20003, Batch(first, c.batches[b]));
            first += c.batches[b];
            EXPECT_EQ(global->getCompleteScoreRankInfo(), last) << "after answer " << b;
            EXPECT_EQ(global->getFriendData()->count("s9999"), last ? 0u : 1u) << "after answer " << b;
            // Friends of earlier answers keep their scores.
            EXPECT_EQ(global->GetFriendInfo(1)->getScore(), 100);
            EXPECT_EQ(cUtil::rankingMan.GetCount(), last ? c.friends : 0) << "the cache waits for the last answer";
        }
        EXPECT_EQ(gone->getReferenceCount(), 1u) << "the pruned friend was released by the map";
        gone->release();
        ASSERT_EQ(global->getFriendData()->size(), static_cast<size_t>(c.friends));
        const cFriendInfo* f = global->GetFriendInfo(c.friends);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getScore(), 100 * c.friends);
        EXPECT_EQ(f->getNickName(), "n" + std::to_string(c.friends));
        EXPECT_EQ(f->getLastWeekRank(), c.friends % 50 + 1);
        EXPECT_EQ(f->getLevel(), 7);
        EXPECT_TRUE(f->getSPBlocked());
        EXPECT_FALSE(f->getHideLoginInfo());
        EXPECT_EQ(f->getLastLoginUpdateTime(), 77);
        EXPECT_EQ(f->getNationCode(), "KORX");
        EXPECT_EQ(global->getSendFriendLastUID(), "") << "the last friend asked for has answered";
        // One 13028 goes out for each answer, not one for the whole series.
        EXPECT_EQ(sentCount(13028), static_cast<int>(c.batches.size()));
        EXPECT_TRUE(global->getIsReceivedFBFriend());
        EXPECT_TRUE(global->getIsReceivedSocialFriendList());
        EXPECT_TRUE(lobby->getScoreRowKeys().empty());
        // Scores are 100 times the uid, so the friend with the highest uid leads, for example
        // friend 201 with 20100.
        EXPECT_EQ(cUtil::GetRank(c.friends, false), 1) << "highest score first";
        // The map stores plain pointers, so clearing it would not release the friends. The next
        // case adds the same uids again and needs an empty map.
        for (auto& entry : *global->getFriendData()) entry.second->release();
        global->getFriendData()->clear();
    }
}

TEST_F(LobbyRankTest, FriendScoreRowsWithoutRankEntriesOrFriendsAndTruncatedAnswers) {
    addFriend(1);
    addFriend(2);
    global->setRankscoreSendCount(1);
    UserScoreInfo stranger = Row(50, 5);
    UserLastWeekRankInfo rank{};
    rank.lastWeekRank = 9;
    // Entries belong to rows by position. The single entry goes to the first row (friend 1), while
    // the rows of user 50 and friend 2 have none, which is why friend 2 keeps a last-week rank of
    // 0.
    const Fields body = Fields().i32(3).i32(1).rec(Row(1, 10)).rec(stranger).rec(Row(2, 20)).rec(rank);
    // A cut body must be refused before anything is stored. The count of answers due must stay at
    // 1 as well, or the complete answer sent afterwards would no longer be the expected one.
    receiveTruncated(20003, body, [&](size_t n) {
        EXPECT_EQ(global->GetFriendInfo(1)->getScore(), 0) << n;
        EXPECT_EQ(global->getRankscoreSendCount(), 1) << n;
    });
    receive(20003, body);
    EXPECT_EQ(global->GetFriendInfo(1)->getLastWeekRank(), 9);
    EXPECT_EQ(global->GetFriendInfo(2)->getLastWeekRank(), 0) << "no entry for the third row";
    EXPECT_EQ(global->GetFriendInfo(50), nullptr) << "a row without a friend is ignored";
    EXPECT_EQ(global->getFriendData()->size(), 2u);
    // A lying count is dropped.
    receive(20003, Fields().i32(1000).i32(0).rec(Row(1, 99)));
    // The body announces 1000 rows but holds one, with score 99. The score of 10 from the earlier
    // answer shows that even the row that was present is not applied.
    EXPECT_EQ(global->GetFriendInfo(1)->getScore(), 10);
}

// --- the player's values ---

TEST_F(LobbyRankTest, OwnRankValuesAreStoredAndUnrankedFriendsStandLast) {
    // The three friends cover the choices for a missing rank. This one has a win but rank 0 and
    // must be placed last, idle has neither games nor score and must stay at 0, and ranked already
    // has place 4 and must keep it.
    cFriendInfo* playing = addFriend(1);
    playing->setWeekSingleWinNum(1);
    playing->setRank(0);
    cFriendInfo* idle = addFriend(2);
    idle->setRank(0);
    cFriendInfo* ranked = addFriend(3);
    ranked->setScore(5);
    ranked->setRank(4);
    cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
    // A bookmark follows the same rule as a friend: a score of 3 with rank 0 counts as having
    // played, so it is placed last too.
    bookmark->getInfo()->friendUserUID = 77;
    bookmark->getInfo()->score = 3;
    bookmark->setCurrentWeekRank(0);
    (*global->getBookMarkFriend())[77] = bookmark;
    const Fields body = Fields().rec(Score());
    receiveTruncated(20013, body, [&](size_t n) { EXPECT_FALSE(global->getIsGettingRankInfo()) << n; });
    receive(20013, body);
    // The unary plus yields a temporary value, so gtest's reference parameters bind to that and
    // not to the record's field itself.
    EXPECT_EQ(+me->UI.weekRankScore, 900);
    EXPECT_EQ(global->getMyLastWeekRankScore(), 800);
    EXPECT_TRUE(global->getMyPlayLastWeek());
    EXPECT_EQ(global->getMyWeekwinNum(), 4);
    EXPECT_EQ(global->getMySingleLoseNum(), 2);
    EXPECT_EQ(global->getMyTeamLoseNum(), 3);
    EXPECT_EQ(global->getMycurrentWeekScore2(), 44);
    EXPECT_EQ(global->getMyCurrentAllRank(), 17);
    EXPECT_EQ(global->getMyLastWeekAllRankTotalUser(), 400);
    EXPECT_EQ(global->getMyLastWeekAllRankWinNum(), 6);
    EXPECT_EQ(+me->UI.lastWeek_AllRank, 12);
    EXPECT_EQ(+me->UI.totUserRankThisWeek, 17);
    EXPECT_EQ(+me->UI.lastWeek_TotalUser, 400);
    uint8_t option[4];
    std::memcpy(option, &me->UI.OPTION, 4);
    EXPECT_EQ(option[0], 1);
    EXPECT_EQ(option[3], 1);
    EXPECT_TRUE(global->getCheckLastWeekRank());
    EXPECT_TRUE(global->getIsReceivedMyRankInfo());
    EXPECT_TRUE(global->getIsGettingRankInfo());
    // Last place is the number of users this week, which Score() sets to 500.
    EXPECT_EQ(playing->getRank(), 500);
    EXPECT_EQ(idle->getRank(), 0) << "no games and no score: not ranked";
    EXPECT_EQ(ranked->getRank(), 4);
    EXPECT_EQ(bookmark->getCurrentWeekRank(), 500);
    EXPECT_EQ(cUtil::rankingMan.getCacheCount(), 1u) << "the player's entry, once";
    EXPECT_EQ(cUtil::lastWeekRankingMan.getCacheCount(), 1u);

    // The reward was taken already: nothing pending.
    global->setCheckLastWeekRank(false);
    // The flag was cleared just before, so only this answer could set it again. Apart from
    // rewardTime the record equals the first one, which did set it.
    UPDATE_SCORE taken = Score();
    taken.rewardTime = 5;
    receive(20013, Fields().rec(taken));
    EXPECT_FALSE(global->getCheckLastWeekRank());
}

TEST_F(LobbyRankTest, RankUpdateStoresOneUserAtLeastAndWaitsForTheGameToEnd) {
    UPDATE_RANK_INFO update{};
    update.weekRankScore = 321;
    update.winNum = 3;
    update.loseNum = 1;
    update.rank = 8;
    // A total of 0 would leave a ranked player among no users, so the stored total is raised to 1.
    update.totUserThisWeek = 0;
    update.currentWeekScore = 5;
    receive(20014, Fields().rec(update));
    EXPECT_EQ(global->getMyCurrentAllRankTotalUser(), 1);
    EXPECT_EQ(+me->UI.weekRankScore, 321);
    EXPECT_EQ(+me->UI.totUserRankThisWeek, 8);
    EXPECT_EQ(global->getMySingleWinNum(), 3);
    EXPECT_EQ(global->getMycurrentWeekScore(), 5);

    // In the game scene the update is split. The player's record keeps 321 and 8, the new rank is
    // parked as the text "2" under scene option 1003, and the total of 70 is stored at once.
    show(SCENE_INGAME);
    update.rank = 2;
    update.weekRankScore = 999;
    update.totUserThisWeek = 70;
    receive(20014, Fields().rec(update));
    EXPECT_EQ(+me->UI.weekRankScore, 321) << "the record waits for the end of the game";
    EXPECT_EQ(+me->UI.totUserRankThisWeek, 8);
    EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(1003), "2");
    EXPECT_EQ(global->getMyCurrentAllRankTotalUser(), 70);
    // The navigation system is a singleton, so the parked rank is removed by hand to keep it out
    // of later tests.
    cSingleton<cNavigationSystem>::sharedClass()->removeSceneOptionData(1003);
}

// --- the weekly reward ---

TEST_F(LobbyRankTest, NewWeekAsksForTheRewardOnceAllFriendScoresAreIn) {
    // The checks at the end read the request's raw bytes, so recording has to be on before
    // anything is sent.
    net->setRecordSentBytes(true);
    global->setMyPlayLastWeek(true);
    global->setMyLastWeekAllRankWinNum(2);
    global->setMyLastWeekAllRank(40);
    global->setCheckLastWeekRank(true);
    global->setCompleteScoreRankInfo(false);
    _WEEK_DATA week{7, 100, 200};
    receive(21003, Fields().rec(week));
    EXPECT_EQ(+global->getWeekData().m_Week, 7);
    EXPECT_TRUE(global->getCheckLastWeekReward());
    EXPECT_EQ(sentCount(15025), 0) << "friend scores are not complete";

    global->setCompleteScoreRankInfo(true);
    cFriendInfo* pal = addFriend(5);
    pal->setPlayLastWeek(true);
    // The first value is the score and the second the uid. With 50 for the friend and 10 for the
    // player, the player stands second, which is the place expected in the request.
    cUtil::lastWeekRankingMan.AddScoreInfoCache(_RankSortInfo{50, 5});
    cUtil::lastWeekRankingMan.AddScoreInfoCache(_RankSortInfo{10, me->getUserUid()});
    clearSent();
    receive(21003, Fields().rec(week));
    ASSERT_EQ(sentCount(15025), 1);
    const std::string& bytes = net->getSentMessages().back().bytes;
    ASSERT_GE(bytes.size(), 12u);
    int32_t args[3];
    // The three arguments are the last 12 bytes of the message. Reading from the end makes the
    // check independent of the header's length, and memcpy avoids an unaligned read.
    std::memcpy(args, bytes.data() + bytes.size() - 12, 12);
    EXPECT_EQ(args[0], 2) << "ranked friends plus the player";
    EXPECT_EQ(args[1], 2) << "the player's last-week place";
    EXPECT_EQ(args[2], 40);
}

// A 32-bit sum would give wrong answers here: INT32_MAX + INT32_MAX would wrap to -2 and INT32_MAX
// + 1 to INT32_MIN, so a player with games would seem to have none. played is true where the real
// sum is above zero.
TEST_F(LobbyRankTest, WinAndLossCountsAtTheLimitsAddUpWithoutWrapping) {
    const struct {
        const char* name;
        int32_t wins;
        int32_t losses;
        bool played;
    } rows[] = {
        {"both at the top", INT32_MAX, INT32_MAX, true},
        {"the top and one", INT32_MAX, 1, true},
        {"both at the bottom", INT32_MIN, INT32_MIN, false},
        {"the bottom and the top", INT32_MIN, INT32_MAX, false},
        {"none", 0, 0, false},
    };
    for (const auto& row : rows) {
        // The week's renewal: a reward is due when last week had a game.
        global->setMyPlayLastWeek(true);
        global->setMyLastWeekAllRankWinNum(row.wins);
        global->setMyLastWeekAllRankLoseNum(row.losses);
        global->setMyUpdateDateTime(0);
        // Cleared in each pass, so that a true left by the row before cannot pass for this row's
        // result.
        global->setCheckLastWeekReward(false);
        _WEEK_DATA week{7, 100, 200};
        receive(21003, Fields().rec(week));
        EXPECT_EQ(global->getCheckLastWeekReward(), row.played) << row.name;

        // The own rank answer: last week's counts decide the reward check; a friend with this week's counts
        // ranks last.
        global->setCheckLastWeekRank(false);
        cFriendInfo* pal = addFriend(31);
        pal->setWeekSingleWinNum(row.wins);
        pal->setWeekSingleLoseNum(row.losses);
        pal->setRank(0);
        // Score() leaves rewardTime at 0, so last week's win and loss counts alone decide whether
        // the check is set.
        UPDATE_SCORE score = Score();
        score.lastWinNum = row.wins;
        score.lastLoseNum = row.losses;
        receive(20013, Fields().rec(score));
        EXPECT_EQ(global->getCheckLastWeekRank(), row.played) << row.name;
        EXPECT_EQ(pal->getRank(), row.played ? 500 : 0) << row.name;
        // The entry goes before the object because its key is read from pal. The next row adds uid
        // 31 again and needs the place free.
        global->getFriendData()->erase(pal->getSnsUID());
        delete pal;
    }
}

TEST_F(LobbyRankTest, WeeklyRewardAnswerStoresTheRankAndQueuesTheLastWeekPopup) {
    RESULT_TOTAL_REWARD_INFO result{};
    result.bSuccess = 0;
    result.nRank = 9;
    global->setCheckLastWeekRank(true);
    global->setMyLastWeekAllRank(3);
    receive(25024, Fields().rec(result).i32(300));
    EXPECT_TRUE(global->getCheckLastWeekRank()) << "a failed answer changes nothing";
    EXPECT_EQ(global->getMyLastWeekAllRank(), 3);

    result.bSuccess = 1;
    // Success with rank 0 means the player was not placed: the total of 300 is still stored and
    // the check still ends, but no popup is queued.
    result.nRank = 0;
    receive(25024, Fields().rec(result).i32(300));
    EXPECT_FALSE(global->getCheckLastWeekRank());
    EXPECT_EQ(global->getMyLastWeekAllRank(), 0);
    EXPECT_EQ(global->getMyLastWeekAllRankTotalUser(), 300);
    EXPECT_EQ(+me->UI.lastWeek_TotalUser, 300);
    EXPECT_EQ(gPopMgr->getChildBySequence(popup_sequence_lobby_lastweekallrank), nullptr) << "not ranked: no popup";

    result.nRank = 9;
    // The total is 301 here and not 300, so a cut body that got through would show in the stored
    // value.
    receiveTruncated(25024, Fields().rec(result).i32(301),
                     [&](size_t n) { EXPECT_EQ(global->getMyLastWeekAllRankTotalUser(), 300) << n; });
    receive(25024, Fields().rec(result).i32(301));
    EXPECT_EQ(+me->UI.lastWeek_AllRank, 9);
    EXPECT_EQ(global->getMyLastWeekAllRankTotalUser(), 301);
    EXPECT_NE(dynamic_cast<cLastWeekAllRank*>(gPopMgr->getChildBySequence(popup_sequence_lobby_lastweekallrank)), nullptr);
}

TEST_F(LobbyRankTest, RankingPackageIsStoredAndItsBalloonIsDueAgain) {
    // A value other than 0 is stored first, so the 0.0 read below must come from the message. The
    // default of -1.0 in that read tells a missing key from a stored 0.
    gfx::UserDefault::getInstance()->setDoubleForKey("ranking_package_notice_time", 55.0);
    stRANKINGPACKAGE_USER record{};
    record.rankingGrade = 3;
    record.termVersion = 2;
    receive(25128, Fields().rec(record));
    EXPECT_EQ(+global->GetRankingPackageUser()->rankingGrade, 3);
    EXPECT_EQ(+global->GetRankingPackageUser()->termVersion, 2);
    EXPECT_EQ(gfx::UserDefault::getInstance()->getDoubleForKey("ranking_package_notice_time", -1.0), 0.0);
    gfx::UserDefault::getInstance()->deleteValueForKey("ranking_package_notice_time");
}

// --- game history ---

TEST_F(LobbyRankTest, HistoryListReplacesTheUsersEntriesAndKeepsOthers) {
    global->setServerTimeDiff(0);
    // The body is the user's uid, a 16-bit count and then the records. User 55 gets keys 1 and 2,
    // and the player gets key 3 in the next message.
    receive(23028, Fields().i64(55).u16(2).rec(History(1)).rec(History(2)));
    receive(23028, Fields().i64(me->getUserUid()).u16(1).rec(History(3)));
    ASSERT_EQ(global->getGameHistory()->size(), 3u);
    EXPECT_GE(global->getGameHistory()->at(1)->getRequestTime(), 0) << "another user's entry is timed";
    EXPECT_EQ(global->getGameHistory()->at(3)->getRequestTime(), -1) << "the player's entries are not";

    // A new answer for user 55 replaces its entries; a key held by the player is dropped.
    receive(23028, Fields().i64(55).u16(3).rec(History(4)).rec(History(3)).rec(History(4)));
    EXPECT_EQ(historyOf(55), 1u);
    EXPECT_EQ(global->getGameHistory()->count(1), 0u);
    EXPECT_EQ(global->getGameHistory()->at(3)->getTargetUserUID(), me->getUserUid());
    EXPECT_EQ(+global->getGameHistory()->at(4)->getInfo().score[3], 40);

    // Five records are announced and one follows. The answer is refused before the old entries are
    // removed, so key 4 remains.
    receive(23028, Fields().i64(55).u16(5).rec(History(9)));
    EXPECT_EQ(historyOf(55), 1u) << "a lying count is dropped";
}

TEST_F(LobbyRankTest, NewOwnGameKeepsTheTenNewestOwnEntries) {
    // This key is smaller than all of the player's keys. If the limit dropped the smallest key of
    // the whole map, this entry would go first.
    receive(23028, Fields().i64(55).u16(1).rec(History(1)));
    // Keys 10 to 19 fill the limit of ten exactly, so the next new key, 25, has to push out key
    // 10.
    for (int64_t key = 10; key < 20; ++key) receive(23029, Fields().rec(History(key)));
    EXPECT_EQ(historyOf(me->getUserUid()), 10u);
    receive(23029, Fields().rec(History(25)));
    EXPECT_EQ(historyOf(me->getUserUid()), 10u);
    EXPECT_EQ(global->getGameHistory()->count(10), 0u) << "the smallest own key went";
    EXPECT_EQ(historyOf(55), 1u) << "other users' entries are untouched";
    // A newer copy of a held game replaces it without pushing another out.
    GameResultsHistory again = History(12);
    again.score[3] = 7;
    receive(23029, Fields().rec(again));
    EXPECT_EQ(historyOf(me->getUserUid()), 10u);
    EXPECT_EQ(global->getGameHistory()->count(11), 1u);
    EXPECT_EQ(+global->getGameHistory()->at(12)->getInfo().score[3], 7);
    receiveTruncated(23029, Fields().rec(History(30)), [&](size_t n) { EXPECT_EQ(global->getGameHistory()->count(30), 0u) << n; });
}

// --- the room ---

TEST_F(LobbyRankTest, RoomUserUpdateReachesTheSeatAndTheBookmarkOutsideTheRoom) {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    cPlayer* seat = room->GetPlayerInfo(1);
    ASSERT_NE(seat, nullptr);
    // The seat and the bookmark share uid 77, so one message has to update both.
    seat->UI.userUID = 77;
    cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
    (*global->getBookMarkFriend())[77] = bookmark;
    USERINFO user{};
    user.userUID = 77;
    user.totUserRankThisWeek = 14;
    user.weekRankScore = 4321;
    // The same message is sent in two scenes. The seat's score must still be 0 after the room
    // scene and 4321 after the lobby.
    show(SCENE_ROOM);
    receive(25103, Fields().rec(user));
    EXPECT_EQ(+seat->UI.weekRankScore, 0) << "ignored in the room scene";
    show(SCENE_LOBBY);
    receive(25103, Fields().rec(user));
    EXPECT_EQ(+seat->UI.weekRankScore, 4321);
    EXPECT_EQ(bookmark->getCurrentWeekRank(), 14);
    EXPECT_EQ(+bookmark->getInfo()->weekScore, 4321);

    ROOMINFO info{};
    info.RoomNum = 12;
    receive(25132, Fields().rec(info));
    EXPECT_EQ(+global->getRoomInfo()->RoomNum, 12);
}
