// @file Tests of the player result's ranking cache update: the player, friends and mutual bookmarks get their
// new scores; the others are left alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ResultFixture.h"
#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cResult.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"

using namespace ingame_test;

namespace {

// The three uids stand for the relations under test: a friend, a bookmark of type 4 on both sides
// and a bookmark of type 3 on one side.
constexpr int64_t kFriend = 11;
constexpr int64_t kMutual = 12;
constexpr int64_t kOneWay = 13;
constexpr int64_t kComputer = 9223372036854759998LL;
constexpr int64_t kNow = 1800000000;

// The four seats cover one case each: the player, a friend, a mutual bookmark and a one-way
// bookmark. Old names and scores are seeded first, so a test can tell an updated entry from one
// left alone.
class RankCacheTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        // The ranking list is a static member of cUtil and outlives the fixture, so it is cleared
        // both before and after a test.
        clearRanking();
        // A fixed server time makes the stored update times predictable.
        state->setServerTime(kNow);
        seat(0, 2, 9001);
        seat(1, 0, kFriend);
        seat(2, 1, kMutual);
        seat(3, 3, kOneWay);
        result = emptyGameOver();
        record(0, 9001, 2, "me", 1000, 200);
        record(1, kFriend, 0, "friend-new", 800, -50);
        record(2, kMutual, 1, "mutual-new", 100, -300);  // below 0: stored as 0
        record(3, kOneWay, 3, "oneway-new", 700, 10);

        auto* friends = new cGlobal::FriendDataMap();
        auto* f = new cFriendInfo();
        f->setIsFriend(true);
        f->setUserUID(kFriend);
        f->setNickName("friend-old");
        (*friends)["p11"] = f;
        state->setFriendData(friends);
        auto* marks = new cGlobal::BookMarkFriendMap();
        // Both bookmarks start with the name "old" and a week score of 5, so the one-way bookmark
        // of type 3 can be shown to keep them while the mutual one of type 4 changes.
        for (const auto& [uid, relation] : {std::pair<int64_t, int>{kMutual, 4}, {kOneWay, 3}}) {
            auto* mark = new cBookMarkFriendInfo();
            mark->getInfo()->friendUserUID = uid;
            mark->getInfo()->friendType = relation;
            std::strcpy(mark->getInfo()->friendNickName, "old");
            mark->getInfo()->weekScore = 5;
            (*marks)[uid] = mark;
        }
        state->setBookMarkFriend(marks);
    }
    void TearDown() override {
        view = nullptr;
        clearRanking();
        ResultFixture::TearDown();
    }
    static void clearRanking() {
        // Cached scores are applied before the list is cleared. The other way round, scores still
        // in the cache would enter the emptied list at the next ApplyScoreCache.
        cUtil::rankingMan.ApplyScoreCache();
        cUtil::rankingMan.Clear();
    }
    void record(int i, int64_t uid, uint8_t serverSeat, const char* name, int64_t before, int64_t change) {
        GAMEOVERUSERINFO& r = result->Gui[i];
        r.userUID = uid;
        r.nServPNum = serverSeat;
        // Only uid 9001 wins, so sorting puts the player first and the other records behind.
        r.bLose = uid == 9001 ? 0 : 1;
        std::strcpy(r.szNickName, name);
        r.rankScoreBefore = before;
        r.scoreChange = change;
    }
    void apply() {
        view = showResult(result);
        // ApplyGameOverResultRankScore works through a cache; the flush after it is what makes the
        // scores visible in the list that listed() reads.
        view->ApplyGameOverResultRankScore();
        cUtil::rankingMan.ApplyScoreCache();
    }
    /// The listed score of a uid, -1 when absent.
    static int64_t listed(int64_t uid) {
        // The result -1 cannot be mistaken for a score here, because negative sums are stored as
        // 0.
        for (const _RankSortInfo& entry : cUtil::rankingMan.getList())
            if (entry.uid == uid) return entry.score;
        return -1;
    }
    cBookMarkFriendInfo* mark(int64_t uid) { return state->getBookMarkFriendInfo(uid); }

    cGlobal* state = nullptr;
    GAMEOVERRESULT* result = nullptr;
    cResult* view = nullptr;
};

}  // namespace

TEST_F(RankCacheTest, ScoresAtTheEndsOfTheInt64RangeAreClampedBeforeTheyAreListed) {
    // INT64_MAX + 1 must stay at INT64_MAX instead of wrapping to a negative score, and INT64_MIN
    // - 1 must stay at the bottom instead of wrapping to a huge one.
    record(0, 9001, 2, "me", INT64_MAX, 1);
    record(1, kFriend, 0, "friend-new", INT64_MIN, -1);
    apply();
    EXPECT_EQ(INT64_MAX, listed(9001));
    EXPECT_EQ(0, listed(kFriend)) << "clamped at the bottom, then stored as 0";
}

TEST_F(RankCacheTest, ThePlayerFriendsAndMutualBookmarksGetTheirNewScores) {
    // An update time of 0 counts as none, so this update sets it to the server time.
    mark(kMutual)->setUpdateDateTime(0);
    apply();
    EXPECT_EQ(1200, listed(9001));
    EXPECT_EQ(750, listed(kFriend));
    EXPECT_EQ(0, listed(kMutual)) << "a negative sum is stored as 0";
    EXPECT_EQ(-1, listed(kOneWay)) << "a one-way bookmark is no key";
    // The three entries are the player (1000 + 200), the friend (800 - 50) and the mutual bookmark
    // (100 - 300, stored as 0); the one-way bookmark's 710 is not listed.
    EXPECT_EQ(3, cUtil::rankingMan.GetCount());

    cFriendInfo* f = state->GetFriendInfo(kFriend);
    EXPECT_EQ("friend-new", f->getNickName());
    EXPECT_EQ(750, f->getScore());
    EXPECT_EQ(kNow, f->getUpdateDateTime());

    const BookMarkFriendInfo* mutual = mark(kMutual)->getInfo();
    EXPECT_EQ("mutual-new", mutual->nickName());
    EXPECT_EQ(0, int64_t{mutual->weekScore});
    EXPECT_EQ(kNow, mark(kMutual)->getUpdateDateTime()) << "set when it had none";

    const BookMarkFriendInfo* oneWay = mark(kOneWay)->getInfo();
    EXPECT_EQ("old", oneWay->nickName());
    EXPECT_EQ(5, int64_t{oneWay->weekScore});
    EXPECT_EQ(0, mark(kOneWay)->getUpdateDateTime());
}

TEST_F(RankCacheTest, ABookmarkKeepsAnEarlierUpdateTimeAndTakesAtMost64NameCharacters) {
    mark(kMutual)->setUpdateDateTime(123);
    // The old name fills its whole array without a terminator, so leftover 'z' characters would
    // show if the new name were copied without clearing the rest.
    std::memset(mark(kMutual)->getInfo()->friendNickName, 'z', sizeof(BookMarkFriendInfo::friendNickName));
    // The server's name fills all 65 bytes: no terminator before the seat byte.
    GAMEOVERUSERINFO& r = result->Gui[2];
    std::memset(r.szNickName, 'n', sizeof(r.szNickName));
    // With the fixture's change of -300 this gives 100, a positive score that cannot be confused
    // with the clamp to 0.
    r.rankScoreBefore = 400;
    apply();
    const BookMarkFriendInfo* mutual = mark(kMutual)->getInfo();
    EXPECT_EQ(std::string(64, 'n'), mutual->nickName());
    EXPECT_EQ('\0', mutual->friendNickName[64]) << "zero-filled after the name";
    EXPECT_EQ(100, int64_t{mutual->weekScore});
    EXPECT_EQ(100, listed(kMutual));
    EXPECT_EQ(123, mark(kMutual)->getUpdateDateTime());
}

TEST_F(RankCacheTest, AComputerPlayerIsNeverAKey) {
    auto* marks = state->getBookMarkFriend();
    auto* computer = new cBookMarkFriendInfo();
    computer->getInfo()->friendUserUID = kComputer;
    // Type 4 would make this a mutual bookmark like kMutual, so the uid is the reason it is left
    // out. Its week score must stay at 5.
    computer->getInfo()->friendType = 4;
    computer->getInfo()->weekScore = 5;
    (*marks)[kComputer] = computer;
    result->Gui[3].userUID = kComputer;
    apply();
    EXPECT_EQ(-1, listed(kComputer));
    EXPECT_EQ(5, int64_t{computer->getInfo()->weekScore});
}
