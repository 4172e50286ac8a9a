// @file Tests of the bookmark events by scene, bookmark record updates, the friend ranking list, the lobby ranking's
// readiness and the all-rank row of a rank.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "social/cBookMarkNoticeBox.h"
#include "text/cUtil.h"
#include "ui/CCQ7MutableArray.h"

namespace {

// Provides a logged-in player and short helpers that fill the bookmark and friend maps directly,
// so no server reply is needed.
class BookmarkTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        USERINFO me{};
        // The player's nickname is what replaces ##USER_NICKNAME## in the notices. copy() writes
        // no terminating zero; the zeroed record supplies it.
        me.userUID = 1;
        std::string("Me").copy(me.NickName, 64);
        global()->SetMyPlayerInfo(&me, nullptr);
        cCallTrace::setEnabled(true);
    }
    void TearDown() override {
        cCallTrace::reset();
        // Both rankings are static members of cUtil and outlive the fixture, so scores would
        // otherwise reach the next test.
        cUtil::rankingMan.Clear();
        cUtil::lastWeekRankingMan.Clear();
        UtilTablesFixture::TearDown();
    }
    cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    // The relation decides how an entry is treated: 1 is a player who bookmarked me and 4 a mutual
    // bookmark. The registration date matters only when the oldest entry has to go.
    cBookMarkFriendInfo* addBookmark(int64_t uid, int relation, const char* nickname, int64_t regDate = 0) {
        cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
        bookmark->getInfo()->friendUserUID = uid;
        bookmark->getInfo()->friendType = relation;
        bookmark->getInfo()->regDate = regDate;
        std::string(nickname).copy(bookmark->getInfo()->friendNickName, 64);
        (*global()->getBookMarkFriend())[uid] = bookmark;
        return bookmark;
    }
    // Friends are keyed by the UID as text, unlike bookmarks, which are keyed by the number.
    cFriendInfo* addFriend(int64_t uid, const char* nickname, bool isFriend = true) {
        cFriendInfo* info = new cFriendInfo();
        info->setUserUID(uid);
        info->setNickName(nickname);
        info->setIsFriend(isFriend);
        (*global()->getFriendData())[std::to_string(uid)] = info;
        return info;
    }
    /// The text of the bookmark notice box on the current scene ("" without one).
    std::string noticeText() {
        auto* box = dynamic_cast<cBookMarkNoticeBox*>(lobby()->getChildByTag(497));
        return box ? box->getBodyText() : std::string();
    }
    std::vector<int64_t> uidsOf(const CCQ7MutableArray<cFriendInfo>& list) {
        std::vector<int64_t> uids;
        for (cFriendInfo* info : list) uids.push_back(info->getUserUID());
        return uids;
    }
};

// The same three events are reported in three ways, depending on the current scene: a box in the
// lobby, a rolling notice in the game, and a stored alert while matching. The lobby and the game
// use different texts for being registered by someone, but share the one for an accepted request.
TEST_F(BookmarkTest, EventsAreKeptWhileMatchingRolledInGameAndBoxedElsewhere) {
    loadTexts({{"mg4105", "game: ##OTHER_NICKNAME##"}, {"s3104", "lobby: ##OTHER_NICKNAME##"},
               {"mg4106", "game: ##OTHER_NICKNAME## added ##USER_NICKNAME##"},
               {"s2917", "lobby: ##OTHER_NICKNAME## added ##USER_NICKNAME##"}, {"s2916", "accepted ##OTHER_NICKNAME##"}});
    // Elsewhere (the lobby): the notice box with both nicknames.
    EXPECT_TRUE(cUtil::procEachRegistered("Ann", 7));
    EXPECT_EQ(noticeText(), "lobby: Ann");
    cUtil::procRegisteredSomeone("Bob");
    EXPECT_EQ(noticeText(), "lobby: Bob added Me");
    cUtil::ImRegistered("Cid");
    EXPECT_EQ(noticeText(), "accepted Cid");

    // In the game: the rolling notice.
    registerRecording({SCENE_INGAME, SCENE_INGAMELOADING});
    showScene(SCENE_INGAME);
    cCallTrace::clear();
    cUtil::procRegisteredSomeone("Bob");
    cUtil::ImRegistered("Cid");
    const std::vector<std::string> rolled = {"cRollNoticeBox::ShowNoticeBox(game: Bob added Me)",
                                             "cRollNoticeBox::ShowNoticeBox(accepted Cid)"};
    // Compares the whole trace, so the order counts and no other traced call may appear.
    EXPECT_EQ(cCallTrace::calls(), rolled);

    // While matching: kept for later with the alert index.
    showScene(SCENE_INGAMELOADING);
    cCallTrace::clear();
    const struct {
        // Lambdas without captures convert to plain function pointers, which lets one loop run
        // events with different parameters.
        void (*event)();
        int alert;
        const char* nickname;
    } rows[] = {{[] { cUtil::procEachRegistered("Dee", 9); }, 1, "Dee"},
                {[] { cUtil::procRegisteredSomeone("Eve"); }, 2, "Eve"},
                {[] { cUtil::ImRegistered("Fay"); }, 3, "Fay"}};
    for (const auto& row : rows) {
        row.event();
        // Each event overwrites the stored alert: 1, 2 and 3 tell later which of them happened,
        // and the nickname tells who caused it.
        EXPECT_EQ(global()->getAddFriendAlertIndex(), row.alert);
        EXPECT_STREQ(global()->getAddFriendNickName().c_str(), row.nickname);
    }
    EXPECT_TRUE(cCallTrace::calls().empty()) << "nothing shown while matching";
}

// The limit counts only relation-1 entries. With 29 of them and one mutual bookmark nothing is
// dropped, although the map already holds 30.
TEST_F(BookmarkTest, AThirtiethPlayerWhoBookmarkedMeDropsTheOldest) {
    for (int i = 0; i < 29; ++i) addBookmark(100 + i, 1, "x", 1000 + i);
    // Its date is older than all the others, so removing by date alone would wrongly hit this
    // entry.
    addBookmark(200, 4, "mutual", 1);
    cUtil::procRegisteredSomeone("New");
    EXPECT_EQ(global()->getBookMarkFriend()->size(), 30u) << "29 entries of relation 1 stay";
    // Now 30 entries have relation 1 and the map holds 31. The next event removes UID 100, whose
    // date 1000 is the oldest of them, and the size is 30 again.
    addBookmark(129, 1, "x", 2000);
    cUtil::procRegisteredSomeone("New");
    EXPECT_EQ(global()->getBookMarkFriendInfo(100), nullptr) << "the oldest relation-1 entry goes";
    EXPECT_NE(global()->getBookMarkFriendInfo(200), nullptr);
    EXPECT_EQ(global()->getBookMarkFriend()->size(), 30u);
}

TEST_F(BookmarkTest, AnUpdateReplacesOnlyAnExistingBookmark) {
    addBookmark(7, 3, "Old");
    BookMarkFriendInfo record{};
    record.friendUserUID = 7;
    record.friendType = 4;
    std::string("New").copy(record.friendNickName, 64);
    cUtil::procUpdateBookMarkInfo(&record);
    EXPECT_EQ(global()->getBookMarkFriendInfo(7)->getInfo()->nickName(), "New");
    // The unary plus makes a temporary value, so the macro does not bind a reference to the
    // record's field.
    EXPECT_EQ(+global()->getBookMarkFriendInfo(7)->getInfo()->friendType, 4);
    record.friendUserUID = 8;
    cUtil::procUpdateBookMarkInfo(&record);
    EXPECT_EQ(global()->getBookMarkFriendInfo(8), nullptr) << "no bookmark is made";
    // A null record must be accepted without effect.
    cUtil::procUpdateBookMarkInfo(nullptr);
}

// The list is filled in three steps: ranked entries by score, then the remaining friends, then the
// remaining mutual bookmarks. An entry without a nickname is left out, and nobody is listed twice.
TEST_F(BookmarkTest, FriendRankingTakesRankedThenFriendsThenMutualBookmarks) {
    addFriend(2, "F2")->setUpdateDateTime(10);
    addFriend(3, "F3");                                  // ranked but no update time: listed in step 2
    addFriend(4, "F4", false);                           // not a friend
    addFriend(5, "");                                    // no nickname
    addFriend(6, "F6")->setPlayLastWeek(true);
    addBookmark(20, 4, "B20")->setUpdateDateTime(5);     // ranked mutual bookmark
    addBookmark(21, 3, "B21")->setUpdateDateTime(5);     // relation 3: never
    addBookmark(22, 4, "B22");                           // unranked mutual bookmark
    addBookmark(23, 4, "");                              // no nickname
    cUtilRank& rank = cUtil::rankingMan;
    // The scores are 98 for UID 2, 97 for 3, 80 for 20 and 79 for 21. UID 3 would come second, but
    // without an update time it is passed over here and follows with the friends, which gives 2,
    // 20, 3, 6, 22.
    for (int64_t uid : {20, 2, 3, 21}) rank.AddScoreInfo({100 - uid, uid});
    rank.Sort();

    CCQ7MutableArray<cFriendInfo> list;
    cUtil::SortRankList(&list, false);
    EXPECT_EQ(uidsOf(list), (std::vector<int64_t>{2, 20, 3, 6, 22}));
    EXPECT_EQ(list.objectAtIndex(1)->getNickName(), "B20") << "converted from the bookmark";
    EXPECT_EQ(list.objectAtIndex(1)->getReferenceCount(), 1u) << "held by the list only";

    CCQ7MutableArray<cFriendInfo> lastWeek;
    // Nothing was added to last week's ranking, so no entry comes from the first step. Of the
    // friends only UID 6 is marked as having played.
    cUtil::SortRankList(&lastWeek, true);
    EXPECT_EQ(uidsOf(lastWeek), (std::vector<int64_t>{6, 20, 22})) << "last week: friends who played, bookmarks";
    cUtil::SortRankList(nullptr, false);
}

// The rank info and the bookmarks are always needed. The friend list is waited for only if the
// player has an SNS ID, which is why the third row is ready without it.
TEST_F(BookmarkTest, LobbyRankingWaitsForItsLists) {
    const struct {
        bool rank, bookmarks, friends;
        const char* sns;
        bool ready;
    } rows[] = {{true, true, true, "id", true},   {true, true, false, "id", false}, {true, true, false, "", true},
                {false, true, true, "id", false}, {true, false, true, "", false}};
    for (const auto& row : rows) {
        global()->setIsReceivedMyRankInfo(row.rank);
        global()->setIsReceivedBookMarkFriend(row.bookmarks);
        global()->setIsReceivedFBFriend(row.friends);
        // Clearing first is needed because copy() adds no terminating zero and copies nothing for
        // an empty text; the "id" of the row before would remain.
        std::memset(global()->GetMyPlayerInfo()->UI.snsUID, 0, sizeof(global()->GetMyPlayerInfo()->UI.snsUID));
        std::string(row.sns).copy(global()->GetMyPlayerInfo()->UI.snsUID, 64);
        EXPECT_EQ(cUtil::getIsPossibleLobbyRank(), row.ready) << row.rank << row.bookmarks << row.friends << row.sns;
    }
}

TEST_F(BookmarkTest, AllRankEntryByRank) {
    cGlobal::AllRankMap* ranks = global()->getAllRankData();
    ASSERT_NE(ranks, nullptr);
    for (int64_t uid : {40, 41, 42}) {
        cAllRankInfo* info = new cAllRankInfo();
        info->setUserUID(uid);
        // UIDs 40 to 42 get the ranks 1 to 3. The map is keyed by UID, so the lookup has to
        // compare the stored rank: rank 2 finds UID 41, and a rank that no entry has gives null.
        info->setRank(static_cast<int>(uid - 39));
        (*ranks)[uid] = info;
    }
    ASSERT_NE(cUtil::GetAllRankByRank(2), nullptr);
    EXPECT_EQ(cUtil::GetAllRankByRank(2)->getUserUID(), 41);
    EXPECT_EQ(cUtil::GetAllRankByRank(4), nullptr);
    EXPECT_EQ(cUtil::GetAllRankByRank(-1), nullptr);
}

}  // namespace
