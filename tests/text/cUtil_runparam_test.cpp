// @file Tests of the launch parameters, the outside-link checks, the room invitations sent and the friend requests.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "UtilSceneFixture.h"
#include "clan/cClanManager.h"
#include "data/cFamilyMemberInfo.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cZoneManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/render/Q7Json.h"
#include "net/MsgClasses_Container.h"
#include "net/WireBytes.h"
#include "net/cNet.h"
#include "social/cBookMarkNoticeBox.h"
#include "social/cInviteWaitPopup.h"
#include "support/SentRecord.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "support/ProbeRecorder.h"

namespace {

using Body = nettest::Fields;
using Bodies = std::vector<std::string>;

/// Logged in as uid 42 (user number 7) in the lobby of world "w1", group 1, channel 2, at a fixed server time.
class RunParamTest : public utiltest::UtilSceneFixture {
protected:
    // With the clock pinned to this value and a server time difference of 0, "now" is the same in
    // every call, so times in payloads and records can be compared exactly.
    static constexpr long long kNow = 1700000000;

    // The base fixture comes first because the scene and the net object it provides are used
    // below. The rest builds a state in which a room invitation passes every check, so each test
    // only has to spoil the one condition it is about.
    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::Clock::setWallSeconds(kNow);
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTimeDiff(0);
        global->setIsLogin(true);
        global->setIsCreateCharacter(true);
        global->setNowGroupNo(1);
        global->setNowChannelNo(2);
        USERINFO user{};
        // The code of uid 42 is 4158, the number used in the friend request tests.
        user.userUID = 42;
        user.iUserNum = 7;
        global->SetMyPlayerInfo(&user, nullptr);
        cSingleton<cZoneManager>::sharedClass()->setServerCode("w1");
        // The limit is a global variable that tests change, so its value is kept here and put back
        // in TearDown.
        m_savedLevel = INVITE_RESPONE_INGAME_LIMIT_LEVEL;
        INVITE_RESPONE_INGAME_LIMIT_LEVEL = 1;
        // answerLastConfirm returns true as long as a question was waiting, so this loop refuses
        // leftovers until none remain. Otherwise a test could answer a question it did not cause.
        while (testprobe::answerLastConfirm(false)) {
        }
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        // Clearing comes after recording is switched on, so sent() sees only what the test itself
        // triggers.
        net->clearSentMessages();
        cCallTrace::clear();
    }
    // An open question is refused while the objects behind it still exist, and the two singletons
    // are purged before the base fixture goes down. The clock override is lifted last.
    void TearDown() override {
        INVITE_RESPONE_INGAME_LIMIT_LEVEL = m_savedLevel;
        testprobe::answerLastConfirm(false);
        cSingleton<cZoneManager>::purgeSharedClass();
        cSingleton<cClanManager>::purgeSharedClass();
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
    }

    /// The bodies of the messages with the id sent so far.
    Bodies sent(int id) const { return nettest::BodiesOf(net->getSentMessages(), id); }
    // The payload mixes the spellings the parser must accept: GROUP is a string that contains
    // quotes of its own, CHANNEL a bare number, the rest quoted numbers. ROOMSEQ is too large for
    // a double, which would round 900000000000000123 to 900000000000000128, so it must be read as
    // a 64-bit integer.
    static std::string invite(const std::string& world, long long time, const std::string& extra = "") {
        return R"({"WORLD":")" + world + R"(","GROUP":"\"3\"","CHANNEL":4,"ROOMSEQ":"900000000000000123",)" +
               R"("ROOMNUM":"55","INVITETIME":)" + std::to_string(time) + extra + "}";
    }
    // Adds mutual bookmarks with uids from 1000 up and, unless knownUid is 0, one more of relation
    // 2. Keep knownUid outside the range in use, since the map is keyed by uid and an equal one
    // would replace an entry.
    void addBookmarks(int registered, long long knownUid = 0) {
        cGlobal::BookMarkFriendMap* map = global->getBookMarkFriend();
        for (int i = 0; i < registered; ++i) {
            auto* bookmark = new cBookMarkFriendInfo();
            BookMarkFriendInfo info{};
            info.friendUserUID = 1000 + i;
            info.friendType = 4;
            bookmark->setInfo(info);
            (*map)[info.friendUserUID] = bookmark;
        }
        if (knownUid) {
            auto* bookmark = new cBookMarkFriendInfo();
            BookMarkFriendInfo info{};
            info.friendUserUID = knownUid;
            info.friendType = 2;
            bookmark->setInfo(info);
            (*map)[knownUid] = bookmark;
        }
    }

    cGlobal* global = nullptr;

private:
    int m_savedLevel = 0;
};

TEST_F(RunParamTest, ActionLinksArePickedUpOrIgnored) {
    // Empty and null input must simply return; there is nothing further to check.
    cUtil::ReceiveRunParamInfo("");
    cUtil::ReceiveRunParamInfo(nullptr);
    cUtil::ReceiveRunParamInfo("{not json");
    EXPECT_TRUE(logged("not JSON"));
    cUtil::ReceiveRunParamInfo(R"({"ACTION":-1,"VALUE":"3"})");
    EXPECT_EQ(global->getRunActionLink().iAction, -1) << "a negative kind is ignored";

    // The kind arrives as a string with quotes inside it and is still read as the number 11.
    cUtil::ReceiveRunParamInfo(R"({"ACTION":"\"11\"","VALUE":"3"})");
    stRunActionLink link = global->getRunActionLink();
    EXPECT_EQ(link.iAction, 11);
    EXPECT_EQ(link.strValue, "3");
    EXPECT_EQ(link.iOption, 0) << "no option";
    cUtil::ReceiveRunParamInfo(R"({"ACTION":15,"VALUE":"","OPTION":19})");
    link = global->getRunActionLink();
    EXPECT_EQ(link.iAction, 15);
    EXPECT_EQ(link.iOption, 19);
}

TEST_F(RunParamTest, LinksFromOutsideOpenOnlySafeTargets) {
    struct Row {
        int kind;
        const char* value;
        int option;
        bool allowed;
    };
    // Kind 1 needs https in any letter case, a host and no blank; the kind 12 rows likewise accept
    // https and refuse a file address. Kinds 14 and 16 take a bare file name, with or without a
    // "|" suffix, so anything with a directory, a drive or no name is refused. For kind 15 the
    // option decides, and only the listed scenes pass.
    const Row rows[] = {
        {1, "https://event.example/page?id=3", 0, true},
        {1, "HTTPS://event.example/", 0, true},
        {1, "http://event.example/", 0, false},
        {1, "javascript:alert(1)", 0, false},
        {1, "https://", 0, false},
        {1, "https://a b", 0, false},
        {12, "https://store.example/app", 0, true},
        {12, "file:///data/secret", 0, false},
        {14, "event_popup.json|2", 0, true},
        {14, "event_popup.json", 0, true},
        {14, "../config.json|2", 0, false},
        {16, "sub/popup.json", 0, false},
        {16, "C:\\popup.json", 0, false},
        {16, "|3", 0, false},
        {15, "", 19, true},
        {15, "", 6, true},
        {15, "", 8, true},
        {15, "", 23, true},
        {15, "", 31, true},
        {15, "", 32, true},
        {15, "", 1, false},
        {15, "", 36, false},
        {15, "", 4, false},
        {11, "3", 0, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(cUtil::IsAllowedOutsideActionLink(row.kind, row.value, row.option), row.allowed)
            << row.kind << " " << row.value << " " << row.option;
    }
    // The link is set back to -1 first, so finding -1 after the call proves that the refused link
    // was not stored.
    global->setRunActionLink(-1, "", 0);
    cUtil::ReceiveRunParamInfo(R"({"ACTION":1,"VALUE":"http://phish.example/"})");
    EXPECT_EQ(global->getRunActionLink().iAction, -1) << "not parked";
    EXPECT_TRUE(logged("refused an action link of kind 1"));
    // The value is left out here; the option alone is enough to refuse the link.
    cUtil::ReceiveRunParamInfo(R"({"ACTION":15,"OPTION":36})");
    EXPECT_EQ(global->getRunActionLink().iAction, -1) << "the restart scene is no link target";
}

TEST_F(RunParamTest, RoomInvitationAsksBeforeItJoins) {
    // An age of 999 is the oldest that is still accepted; the next test shows 1000 being refused.
    cUtil::ReceiveRunParamInfo(invite("w1", kNow - 999).c_str());
    EXPECT_EQ(testprobe::lastMessageBoxText(), std::string(cUtil::kLinkRoomInviteConfirmKey));
    EXPECT_TRUE(net->getSentMessages().empty()) << "nothing before the player answers";
    ASSERT_TRUE(testprobe::answerLastConfirm(true));
    // The player is in group 1, channel 2 and the room in group 3, channel 4, so accepting sends
    // only the channel change. The room number and key are kept in cGlobal for joining after the
    // move, which the following checks confirm.
    EXPECT_EQ(sent(9004), Bodies{Body().i32(3).i32(4).str()}) << "first the other channel";
    EXPECT_EQ(global->getAutoJoinRoomNum(), 55);
    EXPECT_EQ(global->getAutoJoinRoomNumUniqueKey(), 900000000000000123LL);
    EXPECT_EQ(global->getFriendInviteGroupNum(), 3);
    EXPECT_EQ(global->getFriendInviteRoomNum(), 55);
    EXPECT_TRUE(global->getAcceptingInvite());

    net->clearSentMessages();
    // The player now stands in the invited group and channel, so the same invitation takes the
    // direct path.
    global->setNowGroupNo(3);
    global->setNowChannelNo(4);
    global->setFriendInviteUID(77);
    cUtil::ReceiveRunParamInfo(invite("w1", kNow).c_str());
    ASSERT_TRUE(testprobe::answerLastConfirm(true));
    // In order, the body holds the room number, the user number, the room key, the player's uid,
    // the group, the channel and the uid of the inviter set above.
    EXPECT_EQ(sent(9006), Bodies{Body().i32(55).i32(7).i64(900000000000000123LL).i64(42).i32(3).i32(4).i64(77).str()})
        << "in the invited channel the room is entered at once";

    // The list is emptied so that the check after the refusal does not see the join sent before.
    net->clearSentMessages();
    cUtil::ReceiveRunParamInfo(invite("w1", kNow).c_str());
    ASSERT_TRUE(testprobe::answerLastConfirm(false));
    EXPECT_TRUE(net->getSentMessages().empty()) << "refused by the player";
}

TEST_F(RunParamTest, RoomInvitationChecks) {
    // The number of boxes is compared rather than the last text, because that text stays readable
    // after its box and would not show that nothing new appeared.
    const int shownBefore = testprobe::messageBoxCount();
    cUtil::ReceiveRunParamInfo(invite("w1", kNow - 1000).c_str());
    cUtil::ReceiveRunParamInfo(R"({"WORLD":"w1","GROUP":1,"CHANNEL":2,"ROOMSEQ":5,"ROOMNUM":0,"INVITETIME":1})");
    cUtil::ReceiveRunParamInfo(invite("", kNow).c_str());
    EXPECT_EQ(testprobe::messageBoxCount(), shownBefore) << "too old or incomplete: nothing";

    // With the flag off the world in the invitation has to match the player's "w1".
    global->getOption()->setOneWorldServerFlag(false);
    cUtil::ReceiveRunParamInfo(invite("w2", kNow).c_str());
    EXPECT_EQ(testprobe::lastMessageBoxText(), std::string("mg3555")) << "another world";
    EXPECT_EQ(testprobe::lastMessageBoxTitle(), std::string("mg3822"));
    // The box about the other world is a plain notice, not a question, so there is nothing to
    // answer.
    EXPECT_FALSE(testprobe::answerLastConfirm(true));
    global->getOption()->setOneWorldServerFlag(true);
    cUtil::ReceiveRunParamInfo(invite("w2", kNow).c_str());
    EXPECT_TRUE(testprobe::answerLastConfirm(false)) << "one world: the world does not matter";

    // From here on each step breaks one condition and restores it before the next, so a missing
    // question can be traced to a single cause.
    INVITE_RESPONE_INGAME_LIMIT_LEVEL = 2;
    cUtil::ReceiveRunParamInfo(invite("w1", kNow).c_str());
    EXPECT_FALSE(testprobe::answerLastConfirm(true)) << "below the level";
    INVITE_RESPONE_INGAME_LIMIT_LEVEL = 1;
    registerRecording({SCENE_GACHA});
    showScene(SCENE_GACHA);
    cUtil::ReceiveRunParamInfo(invite("w1", kNow).c_str());
    EXPECT_FALSE(testprobe::answerLastConfirm(true)) << "only in the login and lobby scenes";
    // Back in the lobby, the missing login is the only condition left that can stop the
    // invitation.
    showScene(SCENE_LOBBY);
    global->setIsLogin(false);
    cUtil::ReceiveRunParamInfo(invite("w1", kNow).c_str());
    EXPECT_FALSE(testprobe::answerLastConfirm(true)) << "only logged in";
    EXPECT_TRUE(net->getSentMessages().empty());
}

TEST_F(RunParamTest, RoomInvitationTimesAtTheEndsOfTheRange) {
    // Subtracting these times from the clock naively can leave the 64-bit range: 1700000000 minus
    // LLONG_MIN is larger than LLONG_MAX. The comparison must therefore decide without
    // overflowing.
    const struct {
        const char* name;
        long long time;
        bool asks;
    } rows[] = {
        {"sent at the bottom of the range: too old", LLONG_MIN, false},
        {"sent at the top of the range: not older than the clock", LLONG_MAX, true},
    };
    for (const auto& row : rows) {
        cUtil::ReceiveRunParamInfo(invite("w1", row.time).c_str());
        // The return value says whether a question was open, and the refusal removes it so that
        // the next row starts clean.
        EXPECT_EQ(row.asks, testprobe::answerLastConfirm(false)) << row.name;
    }
    // Now the clock is the extreme value. The invitation counts as sent in the future, which is
    // not too old, so the player is still asked.
    global->setServerTime(INT64_MIN);
    cUtil::ReceiveRunParamInfo(invite("w1", kNow).c_str());
    EXPECT_TRUE(testprobe::answerLastConfirm(false)) << "a clock at the bottom: sent later than now";
    EXPECT_TRUE(net->getSentMessages().empty());
}

TEST_F(RunParamTest, FriendRequestsAskOrWaitForTheLogin) {
    cUtil::ReceiveRunParamInfo(R"({"FRIENDINVITE":"\"4158\"","FRIENDINVITETIME":1})");
    EXPECT_EQ(testprobe::lastMessageBoxText(), std::string(cUtil::kLinkFriendRequestConfirmKey));
    ASSERT_TRUE(testprobe::answerLastConfirm(true));
    // The code is sent on unchanged, not divided back into a uid.
    EXPECT_EQ(sent(13023), Bodies{Body().i64(4158).i32(1).str()}) << "an invite link";

    // The first of these lacks the time and the second has code 0; either is enough for the
    // request to be dropped without a question.
    cUtil::ReceiveRunParamInfo(R"({"FRIENDINVITE":4158})");
    cUtil::ReceiveRunParamInfo(R"({"FRIENDINVITE":0,"FRIENDINVITETIME":1})");
    EXPECT_FALSE(testprobe::answerLastConfirm(true)) << "no time, or no code: ignored";

    addBookmarks(0, 42);  // code 4158 = 42 x 99
    // The same code led to a question at the start of this test, so the new bookmark is what makes
    // the difference.
    cUtil::ReceiveRunParamInfo(R"({"FRIENDINVITE":4158,"FRIENDINVITETIME":1})");
    EXPECT_FALSE(testprobe::answerLastConfirm(true)) << "already bookmarked";

    global->setIsLogin(false);
    // Without a login no question is shown; the code 990 is stored in cGlobal together with a
    // flag.
    cUtil::ReceiveRunParamInfo(R"({"FRIENDINVITE":990,"FRIENDINVITETIME":1})");
    EXPECT_TRUE(global->getIsBFriendInvite()) << "parked for after login";
    EXPECT_EQ(global->getBFriendInviteCsCode(), 990);
    // The single message is the one accepted at the start; the parked request has sent nothing.
    EXPECT_EQ(sent(13023).size(), 1u);
}

TEST_F(RunParamTest, BookmarkLimitShowsTheNoticeForThreeSeconds) {
    loadTexts({{"s2918", "too many friends"}});
    addBookmarks(29, 3000);  // 29 mutual bookmarks and one of the player's own
    // The map already has 30 entries here, yet kinds 0 and 1 pass, because the limit counts the 29
    // mutual ones only.
    EXPECT_TRUE(cUtil::CheckRunParamFriendInviteMsg(0, 0));
    EXPECT_TRUE(cUtil::CheckRunParamFriendInviteMsg(1, 99 * 5000));
    // This is the mutual bookmark that reaches the limit. Uid 2000 is still free, so no entry is
    // replaced.
    auto* thirtieth = new cBookMarkFriendInfo();
    BookMarkFriendInfo info{};
    info.friendUserUID = 2000;
    info.friendType = 4;
    thirtieth->setInfo(info);
    (*global->getBookMarkFriend())[2000] = thirtieth;
    EXPECT_TRUE(cUtil::CheckRunParamFriendInviteMsg(2, 0)) << "kind 2 always";
    EXPECT_TRUE(cUtil::CheckRunParamFriendInviteMsg(5, 0)) << "other kinds always";
    // Kind 1 has to be tried before kind 0: it leaves no box behind, which could not be checked
    // once kind 0 has put one up.
    EXPECT_FALSE(cUtil::CheckRunParamFriendInviteMsg(1, 99 * 5000)) << "30 mutual bookmarks";
    EXPECT_EQ(lobby()->getChildByTag(cBookMarkNoticeBox::kTag), nullptr) << "kind 1 refuses silently";
    EXPECT_FALSE(cUtil::CheckRunParamFriendInviteMsg(0, 0));
    auto* box = dynamic_cast<cBookMarkNoticeBox*>(lobby()->getChildByTag(cBookMarkNoticeBox::kTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), 0x40000000);
    EXPECT_EQ(box->getBodyText(), "too many friends");
    // The two steps add up to 3.1 seconds, so the box is seen still standing at 2.9 and gone just
    // after 3.
    step(2.9f);
    EXPECT_NE(lobby()->getChildByTag(cBookMarkNoticeBox::kTag), nullptr);
    step(0.2f);
    EXPECT_EQ(lobby()->getChildByTag(cBookMarkNoticeBox::kTag), nullptr);
}

TEST_F(RunParamTest, InvitationPayloadOfTheCurrentRoom) {
    // The room number is still 0 here, which counts as being in no room and gives an empty text.
    EXPECT_EQ(cUtil::getInvitePushGameMessage(), "") << "outside a room";
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    room->RoomNum = 55;
    room->nUniqueKey = 900000000000000123LL;
    // All numbers are written as strings, which keeps the full room key intact.
    EXPECT_EQ(cUtil::getInvitePushGameMessage(),
              R"({"WORLD":"w1","GROUP":"1","CHANNEL":"2","ROOMSEQ":"900000000000000123","ROOMNUM":"55",)"
              R"("INVITETIME":"1700000000"})");
    // The payload is what a friend's launch parameters bring back.
    const std::string payload = cUtil::getInvitePushGameMessage();
    // Moving to group 9 makes the payload's group 1, channel 2 a different place, so accepting
    // must produce a channel change carrying the values that were written.
    global->setNowGroupNo(9);
    cUtil::ReceiveRunParamInfo(payload.c_str());
    ASSERT_TRUE(testprobe::answerLastConfirm(true));
    EXPECT_EQ(sent(9004), Bodies{Body().i32(1).i32(2).str()});
}

TEST_F(RunParamTest, InvitingFriendsIntoTheRoom) {
    ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
    room->RoomNum = 55;
    room->nUniqueKey = 1234;
    auto* friendInfo = new cFriendInfo();
    friendInfo->setUserUID(500);
    friendInfo->setNickName("Ann");
    friendInfo->setIsLogin(true);
    friendInfo->setSnsType(2);
    friendInfo->setSnsUID("fb500");
    (*global->getFriendData())["fb500"] = friendInfo;
    // An empty node under the popup's tag is enough, as only its removal is checked later.
    gfx::Node* playPopup = gfx::Node::create();
    popups()->addChild(playPopup, 0, cUtil::kPlayPopupTag);

    // The refused calls come first, while nothing has been sent or stored for uid 500 yet.
    EXPECT_FALSE(cUtil::SendInviteFriend(0, 0, false, 0));
    EXPECT_FALSE(cUtil::SendInviteFriend(500, 2, false, 0)) << "type 2 is not sent here";
    EXPECT_FALSE(cUtil::SendInviteFriend(501, 0, false, 0)) << "unknown friend";
    EXPECT_TRUE(cUtil::SendInviteFriend(500, 0, true, 1));
    // The body holds the uid, the room number in 16 bits, the invitation type, the friend's SNS
    // type, the SNS uid padded to 65 bytes and the team flag, here 1 because true was passed.
    EXPECT_EQ(sent(11006), Bodies{Body().i64(500).i16(55).i32(0).i32(2).text("fb500", 65).i32(1).str()});
    EXPECT_FLOAT_EQ(friendInfo->getUpdateInvitingTime(), 10.0f);
    EXPECT_EQ(friendInfo->getInviteTime(), kNow);
    EXPECT_EQ(global->GetSendInviteInfo(500), "Ann");
    EXPECT_TRUE(cCallTrace::contains("TovikLogAPI::InvitePlayGame(7)"));
    auto* wait = dynamic_cast<cInviteWaitPopup*>(popups()->getChildByTag(cInviteWaitPopup::kTag));
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->getNickname(), "Ann");
    EXPECT_EQ(popups()->getChildByTag(cUtil::kPlayPopupTag), nullptr) << "the play popup closes";

    // The online flag is not set on this bookmark, so the invitation has to go out as a push
    // instead of message 11006.
    auto* bookmark = new cBookMarkFriendInfo();
    BookMarkFriendInfo info{};
    info.friendUserUID = 600;
    std::strcpy(info.friendNickName, "Bo");
    bookmark->setInfo(info);
    (*global->getBookMarkFriend())[600] = bookmark;
    EXPECT_TRUE(cUtil::SendInviteFriend(600, 1, false, 0));
    ASSERT_EQ(sent(15079).size(), 1u) << "a friend who is not logged in gets the push";
    // Get() needs a writable buffer, so the recorded bytes are copied before they are decoded.
    std::string bytes = net->getSentMessages().back().bytes;
    CCS_VELMORA_PUSH push;
    ASSERT_EQ(push.Get(&bytes[0], static_cast<int>(bytes.size())), 1);
    EXPECT_EQ(push.m_Targets, (std::vector<int64_t>{600}));
    EXPECT_EQ(push.m_PushType, 1);
    cJSON* first = Q7JSON_Parse(push.m_FirstDocument.c_str());
    ASSERT_NE(first, nullptr);
    // The payload is built a second time for the comparison. Both texts agree only because the
    // pinned clock gives them the same INVITETIME.
    EXPECT_EQ(std::string(Q7JSON_GetString(Q7JSON_GetObjectItem(first, "custom"))),
              cUtil::URLencode(cUtil::getInvitePushGameMessage().c_str()))
        << "the room payload travels as the push's custom data";
    Q7JSON_Delete(first);
    // Without a room getInvitePushGameMessage() returns an empty text, and the invitation fails
    // instead of pushing an empty payload.
    room->RoomNum = 0;
    EXPECT_FALSE(cUtil::SendInviteFriend(600, 1, false, 0)) << "no room: no payload";

    room->RoomNum = 55;
    auto* member = new cFamilyMemberInfo();
    std::strcpy(member->getInfo()->szNickName, "Cy");
    member->setIsLogin(true);
    cSingleton<cClanManager>::sharedClass()->addMember(700, member);
    // This path takes the target and the type from cGlobal instead of arguments, so both must be
    // set before the call.
    global->m_iEnterRoomFriendUID = 700;
    global->m_eEnterRoomInviteType = 3;
    cUtil::SendInviteFriendFromEnterRoomInfo(false);
    // A clan member has no SNS data here, so the SNS type is 0 and the 65 bytes of the SNS uid are
    // all zero.
    EXPECT_EQ(sent(11006).back(), Body().i64(700).i16(55).i32(3).i32(0).zeros(65).i32(0).str())
        << "a clan invitation is never a team one";
    EXPECT_EQ(cSingleton<cClanManager>::sharedClass()->getFamilyRoomInviteTime(700), kNow);
    // The stored uid is used up by the call, so the same invitation is not repeated; the next case
    // has to set it again.
    EXPECT_EQ(global->m_iEnterRoomFriendUID, 0);
    global->m_iEnterRoomFriendUID = 500;
    global->m_eEnterRoomInviteType = 0;
    room->cTeamFlag = 0;
    cUtil::SendInviteFriendFromEnterRoomInfo(false);
    // The last four bytes are the team flag. It is 1 although false is passed, and since the clan
    // invitation before ended in 0, the 1 also proves that a new message went out.
    const std::string last = sent(11006).back();
    EXPECT_EQ(last.substr(last.size() - 4), Body().i32(1).str()) << "a messenger friend into a team-mode 0 room";
}

}  // namespace
