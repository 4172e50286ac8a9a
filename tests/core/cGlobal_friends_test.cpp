// @file Tests of the global state's friend rules: counts, relations, maintenance, account strings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7Json.h"
#include "core/GlobalStateFixture.h"

namespace {

// The two helpers store objects straight in the containers that the global state hands out, so a
// test decides which entries the rules see. Friends are keyed by a string and bookmarks by user
// id. A test that wants one person in both lists repeats the friend's id and passes the friend's
// key as the bookmark's social id.
class GlobalFriendsTest : public testsupport::GlobalStateTest {
protected:
    // The returned pointer is the one held in the list, so a caller can set further flags after
    // the insert and the rules will see them. Give a fresh key within a test: assigning to a used
    // key replaces the raw pointer without deleting the earlier object.
    cFriendInfo* addFriend(const std::string& key, int64_t uid, bool plays, int level = 1) {
        cFriendInfo* info = new cFriendInfo();
        info->setUserUID(uid);
        info->setIsFriend(plays);
        info->setLevel(level);
        (*global->getFriendData())[key] = info;
        return info;
    }
    // The relation number goes into friendType unchanged. In these tests 4 is a mutual bookmark, 2
    // is the player's own one that is not returned, and 1 is the kind that removeLastAddMeBookMark
    // may delete.
    cBookMarkFriendInfo* addBookmark(int64_t uid, int relation, const char* socialId = "", int64_t stamp = 0) {
        cBookMarkFriendInfo* b = new cBookMarkFriendInfo();
        b->getInfo()->friendUserUID = uid;
        b->getInfo()->friendType = relation;
        b->getInfo()->regDate = stamp;
        // One byte less than the field's size is copied, so a long id is cut and cannot overwrite
        // the last byte.
        std::strncpy(b->getInfo()->snsUID, socialId, sizeof(b->getInfo()->snsUID) - 1);
        (*global->getBookMarkFriend())[uid] = b;
        return b;
    }
};

TEST_F(GlobalFriendsTest, CountsWalkInKeyOrderAndStopAtAnEmptyEntry) {
    // Each count has one candidate. "b" plays but has level 0 and "c" does not play, which leaves
    // "a" for the plain count. The update time is set on "a" and the last-week flag on "b", so the
    // two ranking counts pick different friends.
    addFriend("a", 1, true, 1)->setUpdateDateTime(5);
    addFriend("b", 2, true, 0)->setPlayLastWeek(true);
    addFriend("c", 3, false, 9);
    EXPECT_EQ(1, global->GetAppFriendCount());
    EXPECT_EQ(1, global->GetAppFriendRankCount());
    EXPECT_EQ(1, global->GetAppFriendLastWeekRankCount());
    (*global->getFriendData())["aa"] = nullptr;  // between "a" and "b": the walk ends there
    // The walk is now "a", "aa", "b", "c". It meets "a" before the null entry, so this count stays
    // 1, while the last-week count would need "b" and drops to 0.
    EXPECT_EQ(1, global->GetAppFriendCount());
    EXPECT_EQ(0, global->GetAppFriendLastWeekRankCount());
    global->getFriendData()->erase("aa");

    // One bookmark for each relation from 1 to 5. The test fixes the totals, three own and one
    // added by the other side, and not which values make up the three.
    addBookmark(10, 1);
    addBookmark(11, 2);
    addBookmark(12, 3);
    addBookmark(13, 4);
    addBookmark(14, 5);
    EXPECT_EQ(3, global->getMyBookMarkFriendCount());
    EXPECT_EQ(1, global->getAddMeBookMarkFriendCount());
}

// The two that count are "sns-both", found in both lists but counted once, and "other". Every
// remaining entry is online too and fails for one reason: hidden login, not mutual, refusing
// invitations, or being a computer player.
TEST_F(GlobalFriendsTest, OnlineCountCountsAFriendInBothListsOnce) {
    cFriendInfo* both = addFriend("sns-both", 1, true);
    both->setIsLogin(true);
    addFriend("hidden", 2, true)->setIsLogin(true);
    (*global->getFriendData())["hidden"]->setHideLoginInfo(true);
    addBookmark(1, 4, "sns-both")->setIsOnLine(true);       // also a messenger friend
    addBookmark(3, 4, "other")->setIsOnLine(true);          // counted
    addBookmark(4, 2, "own")->setIsOnLine(true);            // not mutual
    cBookMarkFriendInfo* refuses = addBookmark(5, 4, "refuses");
    refuses->setIsOnLine(true);
    refuses->setRefuseInvite(true);
    // This row is mutual, online and open to invitations, so its id alone has to keep it out of
    // the count.
    addBookmark(9223372036854759999LL, 4, "ai")->setIsOnLine(true);  // computer player
    EXPECT_EQ(2, global->GetOnlineFriendCount());

    // Online friends come from two lists with separate flags, so both clear calls are needed to
    // reach 0.
    global->ClearFriendInfoLogin();
    global->ClearBookMarkFriendInfoLogin();
    EXPECT_EQ(0, global->GetOnlineFriendCount());
    // The flags are already cleared, so this 0 shows that a null bookmark list is accepted and
    // adds nothing.
    global->setBookMarkFriend(nullptr);
    EXPECT_EQ(0, global->GetOnlineFriendCount());
}

TEST_F(GlobalFriendsTest, RelationsAndInviteTypes) {
    // User 1 is in both lists, user 2 is a mutual bookmark and user 3 a one-sided one. Being in
    // the friend list decides the relationship of user 1, although the bookmark alone would give
    // 0, as it does for user 3.
    addFriend("m", 1, true);
    addBookmark(1, 2);
    addBookmark(2, 4);
    addBookmark(3, 2);
    EXPECT_EQ(3, global->getInviteFriendType(1));
    EXPECT_EQ(2, global->getInviteFriendType(2));
    EXPECT_EQ(0, global->getInviteFriendType(99));
    EXPECT_EQ(1, global->GetRelationship(1));
    EXPECT_EQ(2, global->GetRelationship(2));
    EXPECT_EQ(0, global->GetRelationship(3));  // own bookmark, not mutual
}

// An empty list and a list with no eligible friend both give null, so callers have to check the
// result.
TEST_F(GlobalFriendsTest, RandomFriendSkipsPlayersBlockedAndCoolingDown) {
    EXPECT_EQ(nullptr, global->GetRandomFriendInfo());
    addFriend("plays", 1, true);
    addFriend("blocked", 2, false)->setMessageBlocked(1);
    addFriend("cooling", 3, false)->setUpdateAppInvitingTime(3.0f);
    EXPECT_EQ(nullptr, global->GetRandomFriendInfo());
    cFriendInfo* only = addFriend("only", 4, false);
    // With one eligible friend the draw has a single outcome, which keeps this loop deterministic.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(only, global->GetRandomFriendInfo());
}

TEST_F(GlobalFriendsTest, MaintenanceOfBookmarksInvitesAndObservedGames) {
    global->removeLastAddMeBookMark();  // nothing to remove
    // The smallest stamp among relation 1 goes: 100 is removed and 300 stays. User 3 has the still
    // smaller 50 but relation 4, so it is not a candidate.
    addBookmark(1, 1, "", 300);
    addBookmark(2, 1, "", 100);
    addBookmark(3, 4, "", 50);
    global->removeLastAddMeBookMark();
    EXPECT_EQ(nullptr, global->getBookMarkFriendInfo(2));
    EXPECT_NE(nullptr, global->getBookMarkFriendInfo(1));
    EXPECT_NE(nullptr, global->getBookMarkFriendInfo(3));

    addFriend("f", 7, true)->setUpdateInvitingTime(20.0f);
    global->ResetFriendInviteTime();
    EXPECT_EQ(0.0f, global->GetFriendInfo(7)->getUpdateInvitingTime());

    // Observed games are told apart by user id. Adding the same id twice leaves one entry, and
    // removing an id that is not listed changes nothing.
    FRIEND_OBSERVE_GAME_INFO_RESULT game{};
    game.i64UserUID = 5;
    global->AddObserveGameRoomList(game);
    global->AddObserveGameRoomList(game);
    EXPECT_EQ(1, global->GetObserveGameRoomListCount());
    global->RemoveObserveGameRoomList(6);
    EXPECT_EQ(1, global->GetObserveGameRoomListCount());
    global->RemoveObserveGameRoomList(5);
    EXPECT_EQ(0, global->GetObserveGameRoomListCount());

    global->SetFriendPlayCount(4);
    const int stored = global->GetMyPlayerInfo()->UI.friendPlayCount;
    EXPECT_EQ(4, stored);
    EXPECT_EQ(4, global->GetFriendPlayCount());
}

TEST_F(GlobalFriendsTest, SentInvitationsKeepANicknameEachAndAtMostTheirLimit) {
    // A nearby device or a script named the invitee with any text: the record keeps a nickname's 64 bytes, cut at a
    // character's start ("\xea\xb0\x80" is one character of three bytes).
    global->AddSendInviteInfo(1, std::string(62, 'n') + "\xea\xb0\x80" + std::string(8 << 20, 'x'));
    // 62 bytes plus a character of three bytes would make 65, one over the limit of 64. The whole
    // character is dropped, so 62 bytes remain and not 64.
    EXPECT_EQ(global->GetSendInviteInfo(1), std::string(62, 'n'));
    global->AddSendInviteInfo(1, "short");
    EXPECT_EQ(global->GetSendInviteInfo(1), "short");
    // Id 1 is already held, so ids 2 up to the limit fill the record and the last ten are turned
    // away. The first of those, the limit plus 1, reads back as an empty string.
    for (int64_t uid = 2; uid <= static_cast<int64_t>(cGlobal::kSendInviteLimit) + 10; ++uid)
        global->AddSendInviteInfo(uid, "name");
    EXPECT_EQ(global->GetSendInviteCount(), cGlobal::kSendInviteLimit);
    EXPECT_EQ(global->GetSendInviteInfo(static_cast<int64_t>(cGlobal::kSendInviteLimit) + 1), "");
    // A full record still renews the invitations it holds.
    global->AddSendInviteInfo(1, "renewed");
    EXPECT_EQ(global->GetSendInviteInfo(1), "renewed");
    global->ClearSendInviteInfo();
    EXPECT_EQ(global->GetSendInviteCount(), 0u);
}

TEST_F(GlobalFriendsTest, AccountStringsAndPicture) {
    EXPECT_FALSE(global->accountIsConnecting());
    global->setGoogleplusID("g");
    EXPECT_TRUE(global->accountIsConnecting());
    EXPECT_FALSE(global->CheckSPoint());
    global->GetMyPlayerInfo()->UI.sPoint_P = 1;
    EXPECT_TRUE(global->CheckSPoint());

    global->setFacebookNickName(std::string(80, 'n'));
    global->setPicture("http://127.0.0.1/p.png");
    // This call copies the nickname and picture address from the global state into the player's
    // record, so both setters have to run first. The nickname of 80 characters arrives cut to 64.
    global->updateMyPlayerFacebookInfo();
    EXPECT_EQ(std::string(64, 'n'), std::string(global->GetMyPlayerInfo()->UI.snsNickName));
    EXPECT_STREQ("http://127.0.0.1/p.png", global->GetMyPlayerInfo()->UI.snsPicURL);
    EXPECT_EQ("http://127.0.0.1/p.png", global->getPictureSmall());

    // With the flag true, the player's own id still shows its picture and another id does not.
    // With the flag false, the other id shows too.
    std::strcpy(global->GetMyPlayerInfo()->UI.snsUID, "me");
    EXPECT_TRUE(global->isShowFriendPicture(std::string("me"), true));
    EXPECT_FALSE(global->isShowFriendPicture(std::string("you"), true));
    EXPECT_TRUE(global->isShowFriendPicture(std::string("you"), false));

    // Clearing the Facebook data also empties the friend list, so a friend is added first to make
    // that visible.
    addFriend("x", 1, true);
    global->setFacebookID("fb");
    global->clearGlobalFacebookInfo();
    EXPECT_TRUE(global->getFacebookID().empty());
    EXPECT_TRUE(global->getPicture().empty());
    EXPECT_TRUE(global->getFriendData()->empty());
}

TEST_F(GlobalFriendsTest, WorldParamFillsTheTemplateAndEscapesValues) {
    global->setGetWorldParam(
        "{\"gameCode\":\"##GAMECODE##\",\"joinedCountryCode\":\"##JOINEDCOUNTRY##\",\"playerId\":\"##PLAYERID##\","
        "\"time\":\"##TIME##\"}");
    // The quote inside the id would end the JSON string early if it were inserted as it is.
    // Parsing the body and reading back the same id proves that it was escaped.
    std::string body = global->getGetWorldParam("p\"1", "kr");
    cJSON* parsed = Q7JSON_Parse(body.c_str());
    ASSERT_NE(nullptr, parsed) << body;
    EXPECT_STREQ("KR", Q7JSON_GetString(Q7JSON_GetObjectItem(parsed, "joinedCountryCode")));
    EXPECT_STREQ("p\"1", Q7JSON_GetString(Q7JSON_GetObjectItem(parsed, "playerId")));
    // The time is filled in as milliseconds, the fixture's clock value times 1000.
    EXPECT_EQ(GlobalStateTest::kNow * 1000LL, Q7JSON_GetInt64(Q7JSON_GetObjectItem(parsed, "time")));
    Q7JSON_Delete(parsed);

    // An empty country removes the whole pair together with its comma, so the body stays valid
    // JSON and carries no empty country code.
    global->setGetWorldParam(
        "{\"a\":1,\"joinedCountryCode\":\"##JOINEDCOUNTRY##\",\"playerId\":\"##PLAYERID##\"}");
    EXPECT_EQ("{\"a\":1,\"playerId\":\"p\"}", global->getGetWorldParam("p", ""));
}

}  // namespace
