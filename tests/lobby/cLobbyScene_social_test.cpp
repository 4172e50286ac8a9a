// @file Tests of the lobby's friend, bookmark, user-information, social-point, invitation and mail messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "LobbyMessageFixture.h"
#include "social/cFriendBaseScene.h"
#include "clan/cClanManager.h"
#include "data/cFamilyMemberInfo.h"
#include "data/FriendInviteInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cMailBoxInfo.h"
#include "host/render/Q7FileUtils.h"
#include "lobby/LobbyRecords.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "tests/support/ScopedTempDir.h"
#include "ui/cNavigationSystem.h"

using lobbytest::LobbyMessageTest;
using nettest::Fields;

namespace {

// Sends friend, bookmark, invitation, heart and mail messages to the lobby and checks what they
// leave in the global data, the mailbox, the popup layer and the sent packets. The helpers fill
// the three sources a user can be known from, namely friends, bookmarks and clan members, and
// build message bodies field by field. Many handlers search those sources by uid, so tests fill
// them before sending. Many tests also send a body whose counts or lengths do not fit, and expect
// the stored state to stay as it was. The call trace and the sent count add up during a test and
// are cleared before a check that needs a fresh start.
class LobbySocialTest : public LobbyMessageTest {
protected:
    void TearDown() override {
        cSingleton<cClanManager>::purgeSharedClass();
        cSingleton<cStringTable>::purgeSharedClass();
        Q7FileUtils::ClearSearchPath();
        LobbyMessageTest::TearDown();
    }

    // Friends are kept under the text key "f" and the uid, so uid 101 is stored as "f101". The map
    // holds the pointer from then on.
    cFriendInfo* addFriend(int64_t uid, const std::string& nickname = "") {
        cFriendInfo* info = new cFriendInfo();
        info->setUserUID(uid);
        info->setNickName(nickname);
        (*global->getFriendData())["f" + std::to_string(uid)] = info;
        return info;
    }
    // The friend type decides how the tests expect a bookmark to be treated: 1 is a request and 4
    // a mutual bookmark. The record starts zeroed and one byte less than the field is copied, so
    // the name always keeps its terminator.
    cBookMarkFriendInfo* addBookmark(int64_t uid, int friendType, const char* nickname = "") {
        cBookMarkFriendInfo* bookmark = new cBookMarkFriendInfo();
        BookMarkFriendInfo record{};
        record.friendUserUID = uid;
        record.friendType = friendType;
        std::strncpy(record.friendNickName, nickname, sizeof(record.friendNickName) - 1);
        bookmark->setInfo(record);
        (*global->getBookMarkFriend())[uid] = bookmark;
        return bookmark;
    }
    // The uid is given twice on purpose: inside the record and as the key under which the clan
    // manager files the member.
    void addMember(int64_t uid, const char* nickname) {
        cFamilyMemberInfo* member = new cFamilyMemberInfo();
        member->getInfo()->userUID = uid;
        std::strncpy(member->getInfo()->szNickName, nickname, sizeof(member->getInfo()->szNickName) - 1);
        cSingleton<cClanManager>::sharedClass()->addMember(uid, member);
    }
    // Builds one record of a bookmark message. Score, wins, losses and rank are the four values
    // the rank fix looks at.
    static BookMarkFriendInfo Bookmark(int64_t uid, int friendType, int64_t weekScore, int win, int lose, int rank) {
        BookMarkFriendInfo record{};
        record.friendUserUID = uid;
        record.friendType = friendType;
        record.weekScore = weekScore;
        record.win = win;
        record.lose = lose;
        record.CurrentWeekRank = rank;
        std::strcpy(record.friendNickName, "pal");
        return record;
    }
    // The room values are fixed and all different, so that a test of an accepted invitation would
    // notice two of them being swapped.
    static Fields Invite(int64_t inviter, int type, const char* nickname = "") {
        INVITE_FRIEND_INFO invite{};
        invite.inviterUID = inviter;
        invite.groupNum = 2;
        invite.channelNum = 3;
        invite.roomNum = 4;
        invite.roomUniqueKey = 99;
        invite.inviteType = type;
        std::strncpy(invite.nickName, nickname, sizeof(invite.nickName) - 1);
        invite.seedType = 6;
        return Fields().rec(invite);
    }
    void loadTexts(const std::vector<std::pair<const char*, const char*>>& texts) { lobbytest::loadTexts(dir, texts); }

    testsupport::ScopedTempDir dir{"lobbysocial"};
};

// The limit date lies far in the future, so the mail does not count as expired. The item id
// matters only to tests that add the item to the tables.
_MailBoxInfo Mail(int64_t uid, int itemId = 0) {
    _MailBoxInfo mail{};
    mail.mailUID = uid;
    mail.itemInfoUID = itemId;
    mail.limitDatetime = 4000000000LL;
    return mail;
}

}  // namespace

// --- bookmarks ---

TEST_F(LobbySocialTest, TheRankFixMarksUnrankedRowsAndPutsTheRestLast) {
    // The number of ranked users, which also serves as the last place for a player who has taken
    // part but has no valid rank.
    global->setMyCurrentAllRankTotalUser(500);
    struct Row {
        int64_t weekScore;
        int win, lose, rank, stored;
    };
    // With no positive score and no game played the result is -1, whatever rank was sent: the
    // first row turns 7 into -1. With a score or a game, a rank of zero or less becomes 500 and a
    // positive one stays, as 12 and 4 do.
    for (const Row& row : {Row{0, 0, 0, 7, -1}, Row{-5, 0, 0, 0, -1}, Row{0, 1, 0, 0, 500}, Row{10, 0, 0, -3, 500},
                           Row{10, 0, 0, 12, 12}, Row{0, 0, 2, 4, 4}}) {
        EXPECT_EQ(cLobbyScene::rankFix(row.weekScore, row.win, row.lose, row.rank), row.stored)
            << row.weekScore << " " << row.win << " " << row.lose << " " << row.rank;
    }
}

TEST_F(LobbySocialTest, TheBookmarkListStoresEachRecordWithTheRankFix) {
    global->setMyCurrentAllRankTotalUser(500);
    // No score and no games, so the sent rank 3 must be stored as -1. The second record has 40
    // points and rank 0 and must come out as 500.
    BookMarkFriendInfo asked = Bookmark(11, 1, 0, 0, 0, 3);
    // Option value 2 is the one expected to read back as a refusal of invitations.
    asked.userOption.bookmarkFriendOption = 2;
    asked.nLoginDate = 1700000000;
    clearSent();
    receive(23031, Fields().u16(2).rec(asked).rec(Bookmark(12, 4, 40, 1, 1, 0)));
    cBookMarkFriendInfo* first = global->getBookMarkFriendInfo(11);
    cBookMarkFriendInfo* second = global->getBookMarkFriendInfo(12);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(+first->getInfo()->CurrentWeekRank, -1);
    EXPECT_EQ(+second->getInfo()->CurrentWeekRank, 500);
    EXPECT_TRUE(first->getRefuseInvite());
    EXPECT_FALSE(second->getRefuseInvite());
    EXPECT_EQ(first->getLastLoginTime(), 1700000000);
    EXPECT_TRUE(global->getIsReceivedBookMarkFriend());
    // The first record is of type 1, a request, so the mark goes on.
    EXPECT_TRUE(cCallTrace::contains("cLobbyScene::showFriendNewMarks(1)"));
    EXPECT_EQ(sentCount(13029), 1);

    clearSent();
    // The empty list switches the mark off although the request stored before is still in the map,
    // as the size of 2 below shows. The mark follows the list just received.
    receive(23031, Fields().u16(0));
    EXPECT_EQ(sentCount(13029), 0) << "an empty list asks for nothing";
    EXPECT_TRUE(cCallTrace::contains("cLobbyScene::showFriendNewMarks(0)"));
    receive(23031, Fields().u16(1).zeros(749));
    EXPECT_EQ(global->getBookMarkFriend()->size(), 2u) << "a short record is dropped";
}

TEST_F(LobbySocialTest, AnAddedBookmarkActsByItsRelation) {
    global->setAddFriendAlertIndex(3);
    global->setIsBFriendInvite(true);
    // The code to match is the uid times 99, here 21 * 99 = 2079. The bookmark that arrives next
    // has uid 21 and so ends the invitation.
    global->setBFriendInviteCsCode(21 * 99);
    clearSent();
    receive(23033, Fields().rec(Bookmark(21, 4, 70, 1, 0, 2)));
    cBookMarkFriendInfo* added = global->getBookMarkFriendInfo(21);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->getIsOnLine());
    EXPECT_EQ(global->getAddFriendAlertIndex(), 0);
    EXPECT_FALSE(global->getIsBFriendInvite()) << "the messenger invitation of this uid is done";
    EXPECT_EQ(sentCount(13029), 1);

    global->setIsBFriendInvite(true);
    // This bookmark fails on both counts: its type is 3 instead of 4, and 22 * 99 = 2178 is not
    // the stored code. It is still added to the list.
    receive(23033, Fields().rec(Bookmark(22, 3, 0, 0, 0, 0)));
    EXPECT_TRUE(global->getIsBFriendInvite()) << "only a mutual bookmark of that uid ends it";
    EXPECT_NE(global->getBookMarkFriendInfo(22), nullptr);
}

TEST_F(LobbySocialTest, ADeletedBookmarkIsDeniedOrRemovedByKind) {
    addBookmark(31, 3);
    addBookmark(32, 1);
    // Kind 2 keeps the entry and changes its type from 3 to 2, while kind 0 below takes the entry
    // out of the map.
    receive(23034, Fields().i64(31).i16(2));
    ASSERT_NE(global->getBookMarkFriendInfo(31), nullptr);
    EXPECT_EQ(+global->getBookMarkFriendInfo(31)->getInfo()->friendType, 2);
    receive(23034, Fields().i64(32).i16(0));
    EXPECT_EQ(global->getBookMarkFriendInfo(32), nullptr);
    EXPECT_TRUE(cCallTrace::contains("cLobbyScene::showFriendNewMarks(0)")) << "no request left";
    // One byte stands where the kind needs two, so the entry must survive although the value read
    // as a kind would be 0, a removal.
    receive(23034, Fields().i64(31).u8(0));
    EXPECT_NE(global->getBookMarkFriendInfo(31), nullptr) << "short body";
}

TEST_F(LobbySocialTest, WeeklyScoresUpdateTheBookmarksWithTheParallelRanks) {
    global->setMyCurrentAllRankTotalUser(300);
    addBookmark(41, 4);
    UserScoreInfo row{};
    row.userUID = 41;
    row.currentScore = 900;
    row.lastWeekScore = 800;
    row.weekSingleWinNum = 3;
    row.weekTeamLoseNum = 2;
    row.CurrentWeekRank = 0;
    row.OPTION.isHideFlag = 1;
    row.i64LoginDate = 123;
    UserScoreInfo stranger = row;
    stranger.userUID = 42;
    UserLastWeekRankInfo rank{};
    rank.lastWeekRank = 17;
    // Two score rows and one rank row. Ranks belong to score rows by position, so 17 goes to uid
    // 41. Uid 42 has no rank row and no bookmark, and the message must not create one.
    receive(23032, Fields().i32(2).i32(1).rec(row).rec(stranger).rec(rank));
    cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(41);
    // The sent rank is 0 but there is a score of 900, so the rank fix puts the player last, at
    // 300.
    EXPECT_EQ(bookmark->getCurrentWeekRank(), 300);
    EXPECT_EQ(+bookmark->getInfo()->weekScore, 900);
    EXPECT_EQ(bookmark->getLastWeekScore(), 800);
    EXPECT_EQ(bookmark->getWeekSingleWinNum(), 3);
    EXPECT_EQ(bookmark->getWeekTeamLoseNum(), 2);
    EXPECT_TRUE(bookmark->getHideLoginInfo());
    EXPECT_EQ(bookmark->getLastLoginTime(), 123);
    EXPECT_EQ(bookmark->getLastWeekRank(), 17);
    EXPECT_TRUE(global->getCompleteScoreRankInfo());
    EXPECT_EQ(global->getBookMarkFriendInfo(42), nullptr);

    // Announces five score rows but carries one. The whole message must be dropped, not just the
    // part that is not there.
    receive(23032, Fields().i32(5).i32(0).rec(row));
    EXPECT_EQ(bookmark->getLastWeekRank(), 17) << "a count past the body";
}

TEST_F(LobbySocialTest, WeeklyWinAndLossSumsOfABookmarkStopAtTheLimits) {
    // The total only has to be set because the same message also runs the rank fix.
    global->setMyCurrentAllRankTotalUser(300);
    addBookmark(41, 4);
    const struct {
        const char* name;
        int32_t single, team;
        // The sum expected for wins and for losses. Adding two values of INT32_MAX does not fit in
        // 32 bits and signed overflow is undefined in C++, so the sum has to stop at the limit.
        // The last row shows that ordinary values are simply added, 3 + 4 = 7.
        int32_t sum;
    } rows[] = {
        {"both at the top", INT32_MAX, INT32_MAX, INT32_MAX},
        {"both at the bottom", INT32_MIN, INT32_MIN, INT32_MIN},
        {"in range", 3, 4, 7},
    };
    for (const auto& row : rows) {
        UserScoreInfo score{};
        score.userUID = 41;
        score.weekSingleWinNum = score.weekSingleLoseNum = row.single;
        score.weekTeamWinNum = score.weekTeamLoseNum = row.team;
        receive(23032, Fields().i32(1).i32(0).rec(score));
        const BookMarkFriendInfo* info = global->getBookMarkFriendInfo(41)->getInfo();
        const int32_t wins = info->win, losses = info->lose;  // packed fields: read by value
        EXPECT_EQ(wins, row.sum) << row.name;
        EXPECT_EQ(losses, row.sum) << row.name;
    }
}

TEST_F(LobbySocialTest, ARefusedBookmarkRequestNamesItsReason) {
    // Two bookmarks that differ in type only, because reason 1 picks its text by the relation to
    // that user.
    addBookmark(51, 3);
    addBookmark(52, 4);
    struct Row {
        int reason;
        int64_t uid;
        const char* key;
    };
    // Reason 1 gives one key for type 3, another for type 4 and none for an unknown uid. The other
    // reasons do not look at the uid, so it is 0 there; reasons 2 and 3 share a key, as do 4 and
    // 6. An empty key means there is no text for the reason.
    for (const Row& row : {Row{0, 0, "mg4111"}, Row{1, 51, "mg3283"}, Row{1, 52, "mg2546"}, Row{1, 99, ""},
                           Row{2, 0, "mg2549"}, Row{3, 0, "mg2549"}, Row{4, 0, "mg3296"}, Row{6, 0, "mg3296"},
                           Row{5, 0, "mg2547"}, Row{7, 0, ""}}) {
        EXPECT_EQ(cLobbyScene::failedBookmarkKey(row.reason, row.uid), row.key) << row.reason << " " << row.uid;
    }
    // The message has the uid first and the reason second, the reverse of the helper's arguments.
    receive(25073, Fields().i64(51).i32(1));  // reaches the toast without a box
    EXPECT_EQ(newBoxes(), 0);
}

// --- user details ---

TEST_F(LobbySocialTest, AUserDetailAnswerOpensThePopupFromTheFirstSourceThatKnowsTheUser) {
    // A result other than 0 ends in a message box, and no detail record has to follow it.
    receive(18002, Fields().i32(5));
    EXPECT_EQ(newBoxes(), 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "mg3722");

    _FRIEND_INFO detail{};
    detail.userUID = 1000;  // the player
    receive(18002, Fields().i32(0).rec(detail));
    EXPECT_TRUE(cCallTrace::contains("cUserInfoPopup::showWihtUserInfo(1000)"));
    ASSERT_EQ(global->getUserInfoList()->count(1000), 1u);
    // The answer is kept together with the server time at which it came.
    EXPECT_EQ(global->getUserInfoList()->at(1000).requestTime, global->getServerTime());

    // The bookmark starts without week values, so the ones read back below must have been copied
    // from the detail.
    cBookMarkFriendInfo* bookmark = addBookmark(61, 4, "pal");
    detail.userUID = 61;
    detail.currentWeekRank = 9;
    detail.weekWinNum = 4;
    detail.FamID = 77;
    receive(18002, Fields().i32(0).rec(detail));
    EXPECT_TRUE(cCallTrace::contains("cUserInfoPopup::showWihtUserInfo(61)"));
    EXPECT_EQ(bookmark->getCurrentWeekRank(), 9) << "the bookmark's week values come from the detail";
    EXPECT_EQ(bookmark->getWeekSingleWinNum(), 4);
    EXPECT_EQ(bookmark->getFamID(), 77);

    // The trace still holds the two popups opened above, and a contains check cannot tell old
    // entries from new ones.
    cCallTrace::clear();
    receive(18002, Fields().i32(0).zeros(100));
    EXPECT_FALSE(cCallTrace::contains("cUserInfoPopup::showWihtUserInfo(0)")) << "short detail";
}

TEST_F(LobbySocialTest, FriendCountersAndObservableGames) {
    // No value is checked for this message; it only has to be handled without trouble.
    receive(25071, Fields().i32(1).i32(2).i32(3).i32(4));
    receive(25101, Fields().i32(6).i64(1700000000));
    EXPECT_EQ(global->GetFriendPlayCount(), 6);
    EXPECT_EQ(global->GetFriendPlayLimitTime(), 1700000000);

    addFriend(71);
    // Of the three uids only 71 is a known friend. The 0 and the unknown 72 are left out.
    receive(25025, Fields().u16(3).i64(71).i64(0).i64(72));
    EXPECT_EQ(lobby->getRecommenders(), std::vector<int64_t>{71});

    FRIEND_OBSERVE_GAME_INFO_RESULT row{};
    row.i64UserUID = 81;
    // Stands for three list requests still open. Kind 12 leaves the 3 alone, a kind 1 list with a
    // row lowers it to 2, and an empty kind 1 list sets it to 0 at once instead of to 1.
    global->setSendFriendObserveListCount(3);
    receive(25178, Fields().u8(12).u16(1).rec(row));
    EXPECT_EQ(global->GetObserveGameRoomInfoFromList(81), nullptr) << "list kind 12";
    EXPECT_EQ(global->getSendFriendObserveListCount(), 3);
    receive(25178, Fields().u8(1).u16(1).rec(row));
    EXPECT_NE(global->GetObserveGameRoomInfoFromList(81), nullptr);
    EXPECT_EQ(global->getSendFriendObserveListCount(), 2);
    receive(25178, Fields().u8(1).u16(0));
    EXPECT_EQ(global->getSendFriendObserveListCount(), 0);
}

// --- social points and push ---

TEST_F(LobbySocialTest, AnAcceptedHeartStoresTheDaysCountUnlessRefused) {
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    _ReceiveSPointTable heart{};
    heart.uid = 5;
    heart.timeOutDatetime = 4000000000LL;
    // Marks the mailbox as waiting for its first page before the list is handed in. The total is 3
    // although only one heart is in the page.
    box->setLastOwnedReceiveSPUid(cMailBox::kFirstPage);
    box->onReceiveSpointReceiveList(3, {heart});
    me->UI.nDailyReceiveSpointCount = 2;
    // With result 36 nothing may change: the day's count stays at 2 and the heart stays in the
    // box, although the message carries a count of 9.
    receive(18003, Fields().i32(36).i64(5).i32(9));
    EXPECT_EQ(+me->UI.nDailyReceiveSpointCount, 2);
    EXPECT_NE(box->getReceiveSPInfo(5), nullptr) << "result 36 ends at the lobby";
    receive(18003, Fields().i32(0).i64(5).i32(9));
    EXPECT_EQ(+me->UI.nDailyReceiveSpointCount, 9);
    EXPECT_EQ(box->getReceiveSPInfo(5), nullptr);
    // Accepting the heart lowers the total from 3 to 2 along with removing the entry.
    EXPECT_EQ(box->getTotalReceiveSPCount(), 2);
    EXPECT_EQ(newBoxes(), 0);
    receive(18003, Fields().i32(37).i64(5).i32(10));
    EXPECT_EQ(newBoxes(), 1);
    // The text is chosen by the result number, 37 here. Unlike 36, this result is reported to the
    // player.
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "rc37");
}

TEST_F(LobbySocialTest, HeartListsGoToTheMailbox) {
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    _SendSPointTable sent[2] = {};
    sent[0].uid = 21;
    sent[1].uid = 22;
    sent[1].recvUserUID = 77;
    receive(20001, Fields().u16(2).rec(sent[0]).rec(sent[1]));
    EXPECT_EQ(box->getSendSPList()->size(), 2u);
    // The sent hearts can also be found by their receiver, which only the second record has set.
    EXPECT_NE(box->GetSendSocialPointInfoByReceiveSNSUid(77), nullptr);
    EXPECT_TRUE(global->getIsRecvSPSendList());
    receive(20001, Fields().u16(3).rec(sent[0]).rec(sent[1]));
    EXPECT_EQ(box->getSendSPList()->size(), 2u) << "a count past the body";

    _ReceiveSPointTable heart{};
    heart.uid = 31;
    heart.timeOutDatetime = 4000000000LL;
    box->setLastOwnedReceiveSPUid(cMailBox::kFirstPage);
    // The header holds the total, the length of the record block in bytes and the number of
    // records. One record takes 103 bytes, so the length has to be 103 times the count.
    receive(20002, Fields().i32(7).i32(103).i32(1).rec(heart));
    EXPECT_NE(box->getReceiveSPInfo(31), nullptr);
    EXPECT_EQ(box->getTotalReceiveSPCount(), 7);
    EXPECT_EQ(box->getLastOwnedReceiveSPUid(), 31);
    heart.uid = 32;
    // Each body breaks a different rule: 2 records need 206 bytes and not 103; 206 bytes are too
    // many for 1 record; the third header agrees with itself but only one record follows. In the
    // last, -1 * 103 = -103 agrees too, so negative numbers need a check of their own.
    const Fields wrong[] = {Fields().i32(9).i32(103).i32(2).rec(heart),            // count over the block
                            Fields().i32(9).i32(206).i32(1).rec(heart).rec(heart),  // count under the block
                            Fields().i32(9).i32(206).i32(2).rec(heart),             // block past the body
                            Fields().i32(9).i32(-103).i32(-1)};
    for (const Fields& body : wrong) receive(20002, body);
    // Uid 32 was used in the wrong bodies only, so finding it would mean that one of them was
    // read.
    EXPECT_EQ(box->getReceiveSPInfo(32), nullptr);
    EXPECT_EQ(box->getTotalReceiveSPCount(), 7) << "dropped with no change";

    clearSent();
    receive(20007, Fields().zeros(20));
    EXPECT_EQ(sentCount(12002), 1);
    receive(20010, Fields().i64(4321));
    EXPECT_EQ(+me->UI.sPoint, 4321);
    receive(18004, Fields().u16(1).zeros(40));
    receive(18004, Fields().u16(2).zeros(40));
}

TEST_F(LobbySocialTest, APushConfirmationHidesTheFriendsLogin) {
    cFriendInfo* friendInfo = addFriend(91);
    cBookMarkFriendInfo* bookmark = addBookmark(92, 4);
    receive(25126, Fields().i32(1).i32(0).u16(1).i64(91));
    EXPECT_FALSE(friendInfo->getHideLoginInfo()) << "result 1";
    // Uid 91 is a friend, 92 a bookmark and 93 neither. Both kinds of entry must be updated, and
    // the unknown uid must not disturb the others.
    receive(25126, Fields().i32(0).i32(0).u16(3).i64(91).i64(92).i64(93));
    EXPECT_TRUE(friendInfo->getHideLoginInfo());
    EXPECT_TRUE(bookmark->getHideLoginInfo());
}

// --- room invitations ---

TEST_F(LobbySocialTest, InvitationsAreAcceptedOnlyFromTheirKindOfFriend) {
    // Each of these users is known from one source only, so an invitation is accepted only if its
    // type leads to the right list.
    addFriend(101);
    addBookmark(102, 4);
    addMember(103, "clanmate");
    struct Row {
        const char* name;
        int64_t inviter;
        int type;
        const char* nickname;
        bool hidesLogin;
        bool accepted;
        int declines;
    };
    // Declining is not the same in all refusals. A hidden login answers a social friend with a
    // decline but leaves a bookmark without one, and type 2 is dropped with no answer even though
    // the inviter is a friend.
    const Row rows[] = {
        {"social friend", 101, 0, "", false, true, 0},
        {"social friend, login hidden", 101, 0, "", true, false, 1},
        {"not a social friend, with a nickname", 200, 0, "stranger", false, false, 1},
        {"not a social friend, no nickname", 200, 0, "", false, false, 1},
        {"bookmark", 102, 1, "", false, true, 0},
        {"bookmark, login hidden", 102, 1, "", true, false, 0},
        {"not a bookmark", 200, 1, "", false, false, 1},
        {"clan member", 103, 3, "", false, true, 0},
        {"not a clan member", 200, 3, "", false, false, 1},
        {"other type", 101, 2, "", false, false, 0},
    };
    for (const Row& row : rows) {
        // An invitation left pending by the row before would be declined when the next inviter's
        // arrives, which would spoil the decline count.
        global->ResetFriendInviteInfo();
        // This is the player's own option, not the inviter's.
        me->UI.OPTION.isHideFlag = row.hidesLogin ? 1 : 0;
        clearSent();
        cCallTrace::clear();
        receive(20011, Invite(row.inviter, row.type, row.nickname));
        EXPECT_EQ(global->getFriendInvite(), row.accepted) << row.name;
        EXPECT_EQ(sentCount(11014), row.declines) << row.name;
        if (row.accepted) {
            EXPECT_EQ(global->getFriendInviteUID(), row.inviter);
            EXPECT_EQ(global->getFriendInviteGroupNum(), 2);
            EXPECT_EQ(global->getFriendInviteChannelNum(), 3);
            EXPECT_EQ(global->getFriendInviteRoomNum(), 4);
            EXPECT_EQ(global->getFriendInviteRoomNumUniqueKey(), 99);
            EXPECT_EQ(global->getFriendInviteType(), row.type);
            EXPECT_EQ(global->getFriendInviteSeedType(), 6);
        }
    }
}

TEST_F(LobbySocialTest, ASecondInviterDeclinesThePendingInvitationButTheSameOneDoesNot) {
    addFriend(101);
    addFriend(111);
    receive(20011, Invite(101, 0));
    ASSERT_TRUE(global->getFriendInvite());
    clearSent();
    receive(20011, Invite(101, 0));
    EXPECT_EQ(sentCount(11014), 0);
    // The popup of the first invitation is swapped for a plain node under the same tag. The test
    // holds a reference to that node, so it can still be asked for its parent after the lobby has
    // removed it.
    lobby->getPopupLayer()->removeChildByTag(16, true);
    gfx::RefPtr<gfx::Node> shown = gfx::Node::create();
    lobby->getPopupLayer()->addChild(shown.get(), 0, 16);
    receive(20011, Invite(111, 0));
    EXPECT_EQ(sentCount(11014), 1) << "the pending one is declined";
    EXPECT_EQ(shown->getParent(), nullptr) << "its popup is closed";
    EXPECT_EQ(global->getFriendInviteUID(), 111);

    receive(20011, Fields().zeros(626));
    EXPECT_EQ(global->getFriendInviteUID(), 111) << "short invitation";
}

TEST_F(LobbySocialTest, AnInvitationAnswerNamesThePlayerAndClosesTheWaitPopups) {
    loadTexts({{"gs1173", "##NICKNAME## joins"}, {"mg11049", "##player## declined"}});
    // Each name is put into a different source under its own uid, so each lookup below shows that
    // one source is searched. Uid 125 is in none of them and gives an empty name.
    global->AddSendInviteInfo(121, "sent-name");
    addFriend(122, "friend-name");
    addBookmark(123, 4, "bookmark-name");
    addMember(124, "member-name");
    EXPECT_EQ(cLobbyScene::inviteAnswerName(121), "sent-name");
    EXPECT_EQ(cLobbyScene::inviteAnswerName(122), "friend-name");
    EXPECT_EQ(cLobbyScene::inviteAnswerName(123), "bookmark-name");
    EXPECT_EQ(cLobbyScene::inviteAnswerName(124), "member-name");
    EXPECT_EQ(cLobbyScene::inviteAnswerName(125), "");
    // The second argument is the answer: 0 uses the joining text and 1 the declining one. Without
    // a name there is no text at all.
    EXPECT_EQ(cLobbyScene::inviteAnswerText(122, 0), "friend-name joins");
    EXPECT_EQ(cLobbyScene::inviteAnswerText(124, 1), "member-name declined");
    EXPECT_EQ(cLobbyScene::inviteAnswerText(125, 0), "");

    // Plain nodes stand in for the two waiting popups. The answer comes from the unknown uid 125,
    // so they must close even when there is no name to show.
    lobby->getPopupLayer()->addChild(gfx::Node::create(), 0, 696);
    lobby->getPopupLayer()->addChild(gfx::Node::create(), 0, 697);
    receive(19017, Fields().i64(125).i32(0));
    EXPECT_EQ(lobby->getPopupLayer()->getChildByTag(696), nullptr);
    EXPECT_EQ(lobby->getPopupLayer()->getChildByTag(697), nullptr);
}

// --- mail ---

TEST_F(LobbySocialTest, TheExpiringListReceivesTheDirectMailOnce) {
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    // The mail refers to this item, and its kind 19 is what makes the mailbox note a rank reward
    // box.
    items.add(5001, 19);
    const _MailBoxInfo mail = Mail(700, 5001);
    const Fields empty = Fields().i32(0).i32(0).i32(0).i32(0).zeros(72);
    // The body has the total, the block length, the record count, the records, one more number and
    // a block of 72 bytes. One mail takes 463 bytes.
    const Fields list = Fields().i32(1).i32(463).i32(1).rec(mail).i32(0).zeros(72);
    clearSent();
    receive(25019, empty);
    EXPECT_EQ(sentCount(10011), 0) << "no direct mail";

    // Names the mail to be received as soon as it turns up in a list. The uid goes back to 0 when
    // the request is sent, so a later list does not send it again.
    global->setDirectReciveMailUID(700);
    receive(25019, list);
    EXPECT_NE(box->getMailBoxInfo(700), nullptr);
    EXPECT_EQ(box->getTotalMailBoxCount(), 1);
    EXPECT_EQ(sentCount(10011), 1);
    EXPECT_EQ(global->getDirectReciveMailUID(), 0);
    EXPECT_TRUE(box->getReceivedRankBox()) << "a rank reward box";

    // Set again so that it can give a wrong body away: any body that was read as far as mail 700
    // would use the uid up.
    global->setDirectReciveMailUID(700);
    // In turn: 2 records in 463 bytes, 1 record in 926 bytes, a last block of 71 bytes in place of
    // 72, and a length of 4 with no records and only 3 bytes left.
    const Fields wrong[] = {Fields().i32(2).i32(463).i32(2).rec(mail).i32(0).zeros(72),  // count over the length
                            Fields().i32(2).i32(926).i32(1).rec(mail).rec(mail).i32(0).zeros(72),
                            Fields().i32(2).i32(463).i32(1).rec(mail).i32(0).zeros(71),  // short counts block
                            Fields().i32(2).i32(4).i32(0).text("abc", 3)};
    for (const Fields& body : wrong) receive(25019, body);
    EXPECT_EQ(global->getDirectReciveMailUID(), 700) << "dropped";
    EXPECT_EQ(box->getTotalMailBoxCount(), 1) << "dropped with no change";

    box->reconnect();
    // Two records take 2 * 463 = 926 bytes, so the page is valid. The one with uid 0 is passed
    // over without the page being refused.
    receive(25019, Fields().i32(2).i32(926).i32(2).rec(Mail(0)).rec(Mail(710)).i32(0).zeros(72));
    EXPECT_EQ(box->getMailBoxInfo(700), nullptr) << "a reconnect's first page empties the map";
    EXPECT_NE(box->getMailBoxInfo(710), nullptr);
    EXPECT_EQ(box->getMailboxItemCount(), 1) << "uid 0 skipped";
    EXPECT_EQ(box->getLastLimitDateMailUid(), 710);
}

TEST_F(LobbySocialTest, AReceivedRankRewardShowsTheBoxEffectAndEndsTheDirectReceipt) {
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    _MailBoxInfo mail = Mail(800);
    box->AddMailboxInfo(mail);
    // Only with this mark does the receipt show the effect. It is used up by the first answer,
    // which is why the second one below shows nothing.
    box->setReceivedRankBox(true);
    global->setIsSingleMailReceive(true);
    receive(18007, Fields().i64(800).i32(0).i32(250));
    EXPECT_NE(lobby->getPopupLayer()->getChildByTag(136), nullptr);
    EXPECT_FALSE(box->getReceivedRankBox());
    EXPECT_FALSE(global->getIsSingleMailReceive());
    EXPECT_TRUE(cCallTrace::contains("cMailBoxReceiver::onReceive(info)"));
    EXPECT_EQ(box->getMailBoxInfo(800), nullptr);

    lobby->getPopupLayer()->removeChildByTag(136, true);
    receive(18007, Fields().i64(801).i32(5).i32(0));
    EXPECT_EQ(lobby->getPopupLayer()->getChildByTag(136), nullptr) << "no rank box marked";
}

TEST_F(LobbySocialTest, ADeliveredMailOfAFinishedMissionBecomesTheDirectMail) {
    cMailBox* box = cSingleton<cMailBox>::sharedClass();
    // Builds a delivery: 12 bytes in front, then the mail with the log kind and event sequence
    // that are compared with the awaited ones.
    auto delivered = [](int64_t uid, int logKind, int64_t seq) {
        _MailBoxInfo mail = Mail(uid);
        mail.logkind = logKind;
        mail.eventSeq = seq;
        return Fields().zeros(12).rec(mail);
    };
    // Two sequences are awaited at once, 44 for a mission and 55 for an event. A mail that matches
    // one clears that one only, so the other can still match afterwards. The first mail has 66 and
    // matches neither.
    global->setLastCompleteMissionSeq(44);
    global->setDirectEventReciveSeq(55);
    clearSent();
    receive(20006, delivered(901, 34, 66));
    EXPECT_NE(box->getMailBoxInfo(901), nullptr);
    EXPECT_EQ(global->getDirectReciveMailUID(), 0) << "neither sequence matches";
    EXPECT_EQ(sentCount(15020), 1);
    EXPECT_TRUE(box->isUpdateMailbox());

    receive(20006, delivered(902, 34, 44));
    EXPECT_EQ(global->getDirectReciveMailUID(), 902);
    EXPECT_EQ(global->getLastCompleteMissionSeq(), 0);
    receive(20006, delivered(903, 34, 55));
    EXPECT_EQ(global->getDirectReciveMailUID(), 903);
    EXPECT_EQ(global->getDirectEventReciveSeq(), 0);

    auto* lucky = cLuckyBonusGamePopup::create();
    lobby->getPopupLayer()->addChild(lucky, 0, 120);
    // Called with no prize mail in the box to put the popup into its waiting state, which the next
    // delivery should make it try to leave.
    lucky->DirectResultGetting();
    ASSERT_TRUE(lucky->isWaitingForMail()) << "no prize mail yet";
    cCallTrace::clear();
    receive(20006, delivered(904, 12, 0));
    EXPECT_TRUE(cCallTrace::contains("cLuckyBonusGamePopup::DirectResultGetting"));

    // One byte less than the 463 of a whole mail. The four deliveries before it make up the
    // expected count of 4.
    receive(20006, Fields().zeros(12).zeros(462));
    EXPECT_EQ(box->getMailboxItemCount(), 4) << "short mail";
}

TEST_F(LobbySocialTest, TheLobbysMailEffectRecordLeavesTheFlyInToTheTopBar) {
    _MailBoxInfo record = Mail(950);
    record.currencyType = 1;
    record.currencyValue = 30;
    cMailBoxInfo* mail = cMailBoxInfo::create(&record);
    cCallTrace::clear();
    // Called with a mail and with null, since the lobby has to cope with both.
    lobby->refresh(VantorDataMailBoxItem, mail);
    lobby->refresh(VantorDataMailBoxItem, nullptr);
    EXPECT_FALSE(cCallTrace::contains("cMailboxReceiveEffect::show")) << "the lobby itself plays nothing";
    // The test created the mail and still owns it after both calls, so it frees it here.
    delete mail;
}

TEST_F(LobbySocialTest, TheShownFriendsSceneFollowsTheFriendRequestMark) {
    manager->_RemoveScene(SCENE_FRIENDBASE);
    manager->_InsertScene(SCENE_FRIENDBASE, cFriendBaseScene::scene());
    auto* friends = dynamic_cast<cFriendBaseScene*>(manager->GetSceneBase(SCENE_FRIENDBASE));
    ASSERT_NE(friends, nullptr);
    // The mark goes to the friends scene when that is the current one, although the lobby handles
    // the message.
    manager->setCurSceneID(SCENE_FRIENDBASE);
    receive(23031, Fields().u16(1).rec(Bookmark(12, 1, 40, 1, 1, 0)));
    EXPECT_TRUE(friends->getRequestNewMark()) << "a bookmark of type 1 is a request";
    receive(23031, Fields().u16(0));
    EXPECT_FALSE(friends->getRequestNewMark());
    // Puts the lobby back as the current scene before the shared tear-down runs.
    manager->setCurSceneID(SCENE_LOBBY);
}
