// @file The room protocol against the game-server stand-in on 127.0.0.1: quick match, a friend room, joining,
// ready and start, leaving, master change and users entering and leaving.
#include "room/cRoomScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "core/SceneManagerTestSupport.h"
#include "core/cGlobal.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "net/MsgWireRecords.h"
#include "room/RoomCodes.h"
#include "rules/RoomRequests.h"
#include "social/cFriendBaseScene.h"
#include "social/cInviteSelectPopup.h"
#include "social/cRoomFriendListPopup.h"
#include "data/GlobalOptionConstants.h"
#include "data/cRoom.h"
#include "host/server/cLoginStandIn.h"
#include "net/cNet.h"
#include "host/render/Q7FileUtils.h"
#include "support/LoopbackServer.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"

namespace {

// Reads a field at a byte offset of a message body. Copying avoids any demand on alignment. A
// field that does not fit yields zero, so a check for zero says something about the field only
// when the body is known to be long enough.
template <class T>
T at(const std::string& body, size_t offset) {
    T value{};
    if (offset + sizeof(T) <= body.size()) std::memcpy(&value, body.data() + offset, sizeof(T));
    return value;
}

constexpr int64_t kMyUid = 1001;
constexpr int32_t kMyUNum = 11;

class RoomProtocolTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        // The neighbouring scenes are recording ones, so a scene change can be observed without
        // running those scenes. The room scene is the real one.
        registerRecording({SCENE_LOBBY, SCENE_INGAMELOADING, SCENE_INGAME, SCENE_MATCHMODE, SCENE_GAMERESULT});
        manager->_RemoveScene(SCENE_ROOM);
        manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
        showScene(SCENE_LOBBY);
        cPlayer* me = global()->GetMyPlayerInfo();
        me->UI.userUID = kMyUid;
        me->UI.UNum = kMyUNum;
        std::strcpy(me->UI.NickName, "Me");
        global()->setIsLogin(true);
        // Group 2 is the starting point that the channel tests compare with: it becomes 4 after an
        // accepted entry and stays 2 after a refusal.
        global()->setNowGroupNo(2);
        global()->setNowChannelNo(9);
        // The scenes of the invitation list and the invitation choices, so that they open.
        Q7SprWriter invite;
        invite.multiScene("invite_N", 1000).bound(0, {0, 0}, {400, 300});
        Q7SprWriter choices;
        choices.multiScene("TeamMatch", 1000).bound(0, {0, 0}, {400, 300});
        choices.multiScene("InviteSelectPop_Event", 1000).bound(0, {0, 0}, {400, 300});
        std::filesystem::create_directories(files.path() + "/spr");
        ASSERT_TRUE(invite.write(files.path() + "/spr/invite.q7spr"));
        ASSERT_TRUE(choices.write(files.path() + "/spr/Popup.q7spr"));
        // The file lookup is reset before it is pointed at the temporary directory, and reset
        // again in TearDown because that directory does not outlive the test.
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((files.path() + "/").c_str());
        net->startPacketProcess();
        net->connectToGameServer("127.0.0.1", server.gamePort());
        // Both ends have to agree that the connection stands: the tests push to client 1 on the
        // server side and send through the client's socket right after SetUp.
        ASSERT_TRUE(until([&] { return server.hasClient(1) && net->checkServerScoket(); }));
        run(0.2f);
    }
    void TearDown() override {
        net->CloseAllSocket(true);
        server.closeClients();
        SceneManagerFixture::TearDown();
        Q7FileUtils::ResetForTest();
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    static cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
    cRoomScene* roomScene() { return cRoomScene::get(); }
    /// Frames until `done`; the stand-in waits up to 1 ms a round so that small messages held back by the
    /// client's TCP stack (waiting for an acknowledgement) arrive.
    bool until(const std::function<bool()>& done, int rounds = 1000) {
        // The result is false when the rounds run out, which is why callers wrap it in an
        // assertion. A round steps 0.02 s, so the default of 1000 rounds allows about 20 s of
        // scene time.
        return loopback::pumpUntil(
            [this] {
                server.poll(1);
                gfx::test::stepFrame(0.02f);
            },
            done, rounds);
    }
    void run(float seconds) {
        // Used where nothing is expected to happen: an unwanted message or scene change gets time
        // to show up before the check. 0.2 s is about ten frames.
        for (float t = 0; t < seconds; t += 0.02f) {
            server.poll(0);
            gfx::test::stepFrame(0.02f);
        }
    }
    /// A 16010 body: the room with the master at server seat 0 and me at seat 1 (or no master).
    std::string enterRoomBody(bool withMaster, int8_t teamFlag = 0, uint8_t secret = 0) {
        auto block = std::make_unique<ENTERROOMINFO>();
        // Zeroing the whole block leaves the seats that are not filled below with user id 0, and
        // gives every byte that goes on the wire a defined value.
        std::memset(block.get(), 0, sizeof(ENTERROOMINFO));
        block->Ri.RoomNum = 40;
        block->Ri.nUniqueKey = 5005;
        block->Ri.userUID = 2002;
        block->Ri.UNum = 22;
        block->Ri.NowUserNum = 2;
        block->Ri.MaxUserNum = 4;
        block->Ri.cTeamFlag = teamFlag;
        block->Ri.Secret = secret;
        // The room record names 2002 as its master in both cases. Without this seat the block
        // contradicts itself, which is the case the client answers by leaving.
        if (withMaster) {
            block->Ui[0].userUID = 2002;
            block->Ui[0].UNum = 22;
            std::strcpy(block->Ui[0].NickName, "Host");
        }
        block->Ui[1].userUID = kMyUid;
        block->Ui[1].UNum = kMyUNum;
        std::string body(reinterpret_cast<const char*>(block.get()), sizeof(ENTERROOMINFO));
        // A 32-bit flag follows the block on the wire, so the body is four bytes longer than
        // ENTERROOMINFO.
        const int32_t flag = 1;
        body.append(reinterpret_cast<const char*>(&flag), sizeof(flag));
        return body;
    }
    /// Enters a friend room as its master: 10032 -> 18043 -> 9005 -> 16009.
    void createFriendRoom(int gameType, int maxUsers) {
        // The choices must be set before the item request, because its answer leads on to the
        // creation of the room. A failed assertion in here ends this helper, not the calling test.
        room()->setRoomInfo(gameType, maxUsers);
        room()->setQuickMatch(false);
        roomScene()->sendInstanceItem();
        ASSERT_TRUE(until([&] { return room()->isInRoom(); }));
        run(0.1f);
    }

    standin::LoginStandIn server;
    testsupport::ScopedTempDir files{"roomscene"};
};

TEST_F(RoomProtocolTest, QuickMatchCreatesARoomWithoutSecretAndMovesToTheMatchingScene) {
    room()->setRoomInfo(0, 2);
    room()->setSelectSeedType(1);
    room()->setQuickMatch(true);
    global()->setUseODDItem(-1);
    roomScene()->sendInstanceItem();
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_INGAMELOADING; }));

    // 10032: seed 1, map 0, outside a room, shield 0, single, two players, no items.
    const std::string items = server.last(10032);
    // The last field read below starts at offset 20 and takes four bytes. The size is checked
    // first because at() would give 0 for a missing field, and 0 is one of the expected values.
    ASSERT_GE(items.size(), 24u);
    EXPECT_EQ(1, at<int32_t>(items, 0));
    EXPECT_EQ(0, at<int32_t>(items, 8));
    EXPECT_EQ(2, at<int32_t>(items, 20));
    // 9005: quick flag 1, then the room record with Secret 0 and my user.
    const std::string create = server.last(9005);
    ASSERT_EQ(1u + sizeof(ROOMINFO) + 8u, create.size());
    EXPECT_EQ(1, create[0]);
    ROOMINFO sent{};
    // The record starts after the one-byte quick flag and so is not aligned; it is copied out
    // instead of being read in place.
    std::memcpy(&sent, create.data() + 1, sizeof(sent));
    EXPECT_EQ(0, sent.Secret);
    EXPECT_EQ(kMyUid, static_cast<int64_t>(sent.userUID));
    EXPECT_EQ(kMyUNum, static_cast<int32_t>(sent.UNum));
    EXPECT_EQ(2, sent.MaxUserNum);
    // 16009 stored the room; no ready request in a quick match.
    EXPECT_EQ(77, room()->getRoomInfo()->RoomNum);
    EXPECT_EQ(1, room()->getRoomInfo()->stRoomPlayerInfo[0].bExist);
    EXPECT_EQ(0, server.count(11003));
}

TEST_F(RoomProtocolTest, AFriendRoomReadiesTheMasterOpensTheInvitationAndStartsWhenFullOrMatchesTheTeamOfTwo) {
    cCallTrace::clear();
    createFriendRoom(1, 4);
    // Team room: team 1 chosen, the master readied, the invitation choice opened.
    ASSERT_TRUE(until([&] { return server.count(11003) == 1; }));
    EXPECT_EQ(1, server.count(11002));
    // The ready state is the fifth byte of the request, after four bytes that are not checked
    // here.
    EXPECT_EQ(READY_STATE_READY, server.last(11003)[4]);
    EXPECT_NE(nullptr, dynamic_cast<cInviteSelectPopup*>(
                           manager->getCurScene()->getPopupLayer()->getChildByTag(tagMatchMode_InviteFriendPopup)));
    // Waiting for my own ready state to come back fixes the order: the friend's state, pushed
    // further down, is then the last change before the client decides to match.
    ASSERT_TRUE(until([&] { return global()->GetMyPlayerInfo()->Ps.cReadyState == READY_STATE_READY; }));

    // A friend enters at server seat 1 and readies: two of four seated in a team room -> matching (11013).
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(1, 3003, "Friend"));
    ASSERT_TRUE(until([&] { return room()->getRoomInfo()->NowUserNum == 2; }));
    EXPECT_EQ(3003, room()->GetPlayerInfo(1)->getUserUid());
    server.push(1, 19001, standin::LoginStandIn::readyBody(1, READY_STATE_READY, 0));
    // The client sends this request by itself once the friend's ready state has arrived. Two of
    // four seats are taken, so the room is not full and 10022 must stay unsent.
    ASSERT_TRUE(until([&] { return server.count(11013) == 1; }));
    const std::string match = server.last(11013);
    EXPECT_EQ(77, at<int32_t>(match, 0));
    EXPECT_EQ(4, at<int32_t>(match, 8));
    EXPECT_EQ(0, server.count(10022));
    // 20000 moves to the matching scene.
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_INGAMELOADING; }));
}

// The counterpart to the team room: two of two seats are taken, so the friend's ready state leads
// to the start request 10022 and not to matching with 11013.
TEST_F(RoomProtocolTest, AFullRoomOfTwoStartsWith10022) {
    createFriendRoom(0, 2);
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(1, 3003, "Friend"));
    ASSERT_TRUE(until([&] { return room()->getRoomInfo()->NowUserNum == 2; }));
    server.push(1, 19001, standin::LoginStandIn::readyBody(1, READY_STATE_READY, 0));
    ASSERT_TRUE(until([&] { return server.count(10022) == 1; }));
    const std::string start = server.last(10022);
    EXPECT_EQ(77, at<int32_t>(start, 0));
    EXPECT_EQ(0, at<int32_t>(start, 4));
    EXPECT_EQ(kMyUid, at<int64_t>(start, 8));
    EXPECT_EQ(0, server.count(11013));
}

TEST_F(RoomProtocolTest, JoiningThroughTheChannelTranslatesSeatsAroundMine) {
    server.script().enterRoomBody = enterRoomBody(true);
    global()->setAutoJoinRoomNum(40);
    global()->setAutoJoinRoomNumUniqueKey(5005);
    // Entering group 4 succeeds first; the room number and key set above then make the client go
    // on to ask for that room without another call from the test.
    net->SendCS_ASK_ENTERCHAN(4, 6);
    ASSERT_TRUE(until([&] { return room()->isInRoom(); }));
    // 9006 carried the pending room and the new channel; the pending room is dropped.
    const std::string enter = server.last(9006);
    EXPECT_EQ(40, at<int32_t>(enter, 0));
    EXPECT_EQ(5005, at<int64_t>(enter, 8));
    EXPECT_EQ(4, global()->getNowGroupNo());
    EXPECT_EQ(-1, global()->getAutoJoinRoomNum());
    // I sit at server seat 1: client seat 0 is mine, the master (server 0) is client seat 1.
    EXPECT_EQ(1, room()->getMyPosPNum());
    EXPECT_EQ(1, room()->getNo1PosPNum());
    EXPECT_EQ(2002, room()->GetPlayerInfo(1)->getUserUid());
    EXPECT_EQ(kMyUid, room()->GetPlayerInfo(0)->getUserUid());
    // The block seats its master, so the client has no reason to leave at once as it does in the
    // next test.
    EXPECT_EQ(0, server.count(9007));
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_INGAMELOADING; }));
}

TEST_F(RoomProtocolTest, ARoomBlockWithoutItsMasterMakesTheClientLeaveAtOnce) {
    server.script().enterRoomBody = enterRoomBody(false);
    // A room number of its own shows which room the client leaves. The block says 40, so 12 in the
    // leave request proves that the block was turned down before it was stored.
    room()->getRoomInfo()->RoomNum = 12;
    net->SendCS_ASK_ENTERROOM(40, kMyUNum, 5005, kMyUid, 2, 9, -1);
    ASSERT_TRUE(until([&] { return server.count(9007) == 1; }));
    EXPECT_EQ(12, at<int32_t>(server.last(9007), 0));
    EXPECT_EQ(12, room()->getRoomInfo()->RoomNum) << "the room block was not stored";
}

TEST_F(RoomProtocolTest, LeavingSendsTheRequestAndChangesSceneOnTheAnswer) {
    createFriendRoom(0, 2);
    showScene(SCENE_MATCHMODE);
    global()->GetMyPlayerInfo()->UI.exp = 1;  // level 1: at or below the invitation level -> lobby
    // The call notes the target scene and sends the request. The target is checked before a frame
    // runs, so the answer cannot have cleared it yet.
    cRoomScene::setOutRoom(SCENE_MATCHMODE);
    EXPECT_EQ(SCENE_MATCHMODE, cSingleton<cGlobal>::sharedClass()->getSceneOutRoomTarget());
    ASSERT_TRUE(until([&] { return server.count(9007) == 1; }));
    const std::string out = server.last(9007);
    EXPECT_EQ(77, at<int32_t>(out, 0));
    EXPECT_EQ(kMyUNum, at<int32_t>(out, 4));
    EXPECT_EQ(kMyUid, at<int64_t>(out, 8));
    EXPECT_EQ(0, at<int32_t>(out, 16));
    ASSERT_TRUE(until([&] { return !room()->isInRoom(); }));
    // The answer also clears the mark of a requested room; while it is set, a further request to
    // create one is held back.
    EXPECT_FALSE(roomScene()->isRoomRequested());
}

TEST_F(RoomProtocolTest, TheResultSceneIsLeftOnTheOutRoomAnswerOnlyWithItsReturnFlag) {
    const int32_t savedLevel = INVITE_RESPONE_INGAME_LIMIT_LEVEL;
    // The limit is shared by the whole program, so its old value is kept and put back at the end.
    // With 0 the player counts as above the limit, the other case from the test before.
    INVITE_RESPONE_INGAME_LIMIT_LEVEL = 0;  // level 1 is above it
    createFriendRoom(0, 2);
    showScene(SCENE_GAMERESULT);
    cRoomScene::setOutRoom(SCENE_LOBBY);
    ASSERT_TRUE(until([&] { return !room()->isInRoom(); }));
    run(0.1f);
    EXPECT_EQ(SCENE_GAMERESULT, manager->getCurSceneID()) << "the flag is clear: the result stays";
    // The target is used up by the answer even though the scene did not change, so it cannot
    // affect a later leave.
    EXPECT_EQ(0, global()->getSceneOutRoomTarget());
    // A second room is needed because the first has been left. The result scene is still shown, so
    // the return flag is the one difference to the first round.
    createFriendRoom(0, 2);
    cRoomScene::setResultReturn(true);
    cRoomScene::setOutRoom(SCENE_LOBBY);
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_LOBBY; }));
    // The flag serves a single leave: the answer that uses it also clears it.
    EXPECT_FALSE(cRoomScene::getResultReturn());
    INVITE_RESPONE_INGAME_LIMIT_LEVEL = savedLevel;
}

TEST_F(RoomProtocolTest, AUserLeavingFreesTheSeatAndTheMasterLeavesToo) {
    createFriendRoom(0, 2);
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(1, 3003, "Friend"));
    ASSERT_TRUE(until([&] { return room()->getRoomInfo()->NowUserNum == 2; }));
    // My own uid does nothing; the friend's frees the seat and the room is left.
    server.push(1, 19004, standin::LoginStandIn::userOutBody(kMyUid));
    // Nothing is supposed to change, so there is no condition to wait for; the frames give the
    // message time to be handled.
    run(0.2f);
    EXPECT_EQ(2, room()->getRoomInfo()->NowUserNum);
    server.push(1, 19004, standin::LoginStandIn::userOutBody(3003));
    // The test does not ask to leave. The client, master of this room, sends 9007 by itself once
    // the other player is gone.
    ASSERT_TRUE(until([&] { return server.count(9007) == 1; }));
    // A user id that holds no seat gives -1.
    EXPECT_EQ(-1, room()->GetPlayerPNum(3003));
}

TEST_F(RoomProtocolTest, BecomingMasterBelowTheInvitationLevelLeavesTheRoom) {
    server.script().enterRoomBody = enterRoomBody(true);
    // With 16011 withheld the leave stays unanswered. The answer would reset the target scene to 0
    // before it could be checked below.
    server.script().silent = {16011};  // keep the leave target readable
    net->SendCS_ASK_ENTERROOM(40, kMyUNum, 5005, kMyUid, 2, 9, -1);
    ASSERT_TRUE(until([&] { return room()->isInRoom(); }));
    showScene(SCENE_LOBBY);
    global()->GetMyPlayerInfo()->UI.exp = 0;
    const int32_t savedLevel = INVITE_RESPONE_INGAME_LIMIT_LEVEL;
    // No experience puts the player below a limit of 5, so becoming master is enough to make the
    // client leave.
    INVITE_RESPONE_INGAME_LIMIT_LEVEL = 5;
    server.push(1, 19005, standin::LoginStandIn::masterChangeBody(kMyUNum, kMyUid));
    ASSERT_TRUE(until([&] { return server.count(9007) == 1; }));
    // The room's userUID is that of its master, so the change message replaces 2002 with my id.
    EXPECT_EQ(kMyUid, static_cast<int64_t>(room()->getRoomInfo()->userUID));
    EXPECT_EQ(SCENE_LOBBY, global()->getSceneOutRoomTarget());
    EXPECT_EQ(0, room()->getSelectGameType());
    INVITE_RESPONE_INGAME_LIMIT_LEVEL = savedLevel;
}

TEST_F(RoomProtocolTest, ShortBodiesAreDroppedWithoutChange) {
    createFriendRoom(0, 2);
    // A copy by value, not a pointer: the comparison at the end needs the state from before the
    // messages.
    const ROOMINFO before = *room()->getRoomInfo();
    for (int id : {16008, 16009, 16010, 16011, 18001, 18022, 18027, 18043, 19000, 19001, 19004, 19005, 19006}) {
        // Three bytes are too few even for one 32-bit number. They are not zero, so a handler that
        // used them would be likely to leave a trace in the room record.
        server.push(1, id, std::string(3, '\x01'));
    }
    run(0.6f);
    EXPECT_EQ(0, std::memcmp(&before, room()->getRoomInfo(), sizeof(ROOMINFO)));
}

TEST_F(RoomProtocolTest, ASecondCreateInOneVisitSendsNothing) {
    // Both calls come before a frame runs, so the second is stopped by what the first one noted on
    // the client and not by an answer from the server.
    roomScene()->createRoom();
    roomScene()->createRoom();
    ASSERT_TRUE(until([&] { return server.count(9005) >= 1; }));
    // The wait above ends with the first request; a second one could still be on its way, so the
    // count is taken after some more frames.
    run(0.2f);
    EXPECT_EQ(1, server.count(9005));
}

TEST_F(RoomProtocolTest, AGuestsReadyAndSeatsFollowTheServerSeatTranslation) {
    server.script().enterRoomBody = enterRoomBody(true);
    net->SendCS_ASK_ENTERROOM(40, kMyUNum, 5005, kMyUid, 2, 9, -1);
    ASSERT_TRUE(until([&] { return room()->isInRoom(); }));
    // In the room as a guest: the instance-item answer readies me.
    roomScene()->sendInstanceItem();
    ASSERT_TRUE(until([&] { return server.count(11003) == 1; }));
    EXPECT_EQ(READY_STATE_READY, server.last(11003)[4]);
    const std::string items = server.last(10032);
    // The same field is 0 in the quick match test, where the request is sent from outside a room.
    EXPECT_EQ(1, at<int32_t>(items, 8)) << "in-room flag";
    EXPECT_EQ(4, at<int32_t>(items, 20)) << "the room's maximum";
    // 19001 for server seat 0 is the master at client seat 1.
    server.push(1, 19001, standin::LoginStandIn::readyBody(0, READY_STATE_READY, 0));
    ASSERT_TRUE(until([&] { return room()->GetPlayerInfo(1)->Ps.cReadyState == READY_STATE_READY; }));
    EXPECT_EQ(0, server.count(10022)) << "a guest never starts";
    // A user the server seats at server seat 3 sits at client seat 3; one at seat -1 takes the first free seat.
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(3, 4004, "Third"));
    // The order of the two pushes matters. After the third player, client seats 0, 1 and 3 are
    // taken, so the first free one is 2. That makes four players, the room's maximum.
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(-1, 5005, "Fourth"));
    ASSERT_TRUE(until([&] { return room()->GetPlayerPNum(5005) >= 0; }));
    EXPECT_EQ(3, room()->GetPlayerPNum(4004));
    EXPECT_EQ(2, room()->GetPlayerPNum(5005));
    EXPECT_EQ(4, room()->getRoomInfo()->NowUserNum);
    // The room is full: a further seat -1 is ignored.
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(-1, 6006, "Fifth"));
    // The fifth user finds no free seat, so neither the seats nor the player count may change
    // during these frames.
    run(0.2f);
    EXPECT_EQ(-1, room()->GetPlayerPNum(6006));
    EXPECT_EQ(4, room()->getRoomInfo()->NowUserNum);
}

TEST_F(RoomProtocolTest, LoadingFlagsGoToTheSeatedPlayersByServerSeatUnlessTheResultIsAnError) {
    server.script().enterRoomBody = enterRoomBody(true);
    net->SendCS_ASK_ENTERROOM(40, kMyUNum, 5005, kMyUid, 2, 9, -1);
    ASSERT_TRUE(until([&] { return room()->isInRoom(); }));
    const auto body = [](int32_t result) {
        // The four flags are listed by server seat, 0 to 3, and the result follows them. Each has
        // its own value, so a flag that ends up on the wrong seat is noticed.
        const SscRoomLoadingFlag flags{{5, 6, 7, 8}, result};
        return std::string(reinterpret_cast<const char*>(&flags), sizeof(flags));
    };
    // The unary plus turns a small integer type into int, so a failed check prints a number and
    // not a character.
    const auto flagOf = [](int seat) { return +room()->GetPlayerInfo(seat)->Ps.nLodingFlag; };
    server.push(1, 25065, body(RC_ERROR_GAME_LODING_COMPLETE_ROOM));
    server.push(1, 25065, body(0).substr(0, sizeof(SscRoomLoadingFlag) - 1));  // short: dropped
    run(0.4f);
    EXPECT_EQ(0, flagOf(0));
    EXPECT_EQ(0, flagOf(1)) << "an error result sets no flag";
    // Server seat 0 is the master at client seat 1, server seat 1 is me at client seat 0.
    server.push(1, 25065, body(0));
    ASSERT_TRUE(until([&] { return flagOf(1) == 5; }));
    // Both flags come from one message, so once the master's has arrived mine can be checked
    // without a further wait: server seat 1 carries 6.
    EXPECT_EQ(6, flagOf(0));
    // The flags 7 and 8 belong to server seats 2 and 3, where nobody sits, so they are dropped.
    EXPECT_EQ(0, flagOf(2)) << "an empty seat takes no flag";
    EXPECT_EQ(0, flagOf(3));
}

TEST_F(RoomProtocolTest, RefusalsAndOutOfRangeAnswersChangeNothing) {
    cCallTrace::clear();
    // 18044 with map kind 9 opens nothing; 18022 result 1039 outside a room changes nothing.
    std::string recommend(4, '\0');
    // The number is 32 bits wide with its low byte first; setting the first of four zero bytes
    // makes it 9.
    recommend[0] = 9;
    server.push(1, 18044, recommend);
    room()->setSelectMapKind(1, false);
    std::string change;
    for (int32_t v : {4, 1039, 1}) change.append(reinterpret_cast<const char*>(&v), sizeof(v));
    server.push(1, 18022, change);
    run(0.3f);
    // A missing trace entry proves something because the trace was cleared at the start and the
    // frames above gave the message time to arrive.
    EXPECT_FALSE(cCallTrace::contains("cRoomScene::openRecommandMap(9)"));
    EXPECT_EQ(1, room()->getSelectMapKind());
    // A refused channel entry drops the pending room; a result of 0 or below succeeds.
    global()->setAutoJoinRoomNum(40);
    server.script().enterChanResult = 1;
    net->SendCS_ASK_ENTERCHAN(4, 6);
    ASSERT_TRUE(until([&] { return global()->getAutoJoinRoomNum() == -1; }));
    // The refusal removes the pending room but does not touch the group, which is still 2 from
    // SetUp.
    EXPECT_EQ(2, global()->getNowGroupNo());
    // A negative result counts as success. The pending room went with the refusal, so this entry
    // changes the group without a room to go on to.
    server.script().enterChanResult = -1;
    net->SendCS_ASK_ENTERCHAN(4, 6);
    ASSERT_TRUE(until([&] { return global()->getNowGroupNo() == 4; }));
}


// ---- friend presence and observing ----

/// A 24000 / 24001 body: the online list then the offline list.
std::string presenceBody(const std::vector<USER_LOGIN_INFO>& on, const std::vector<USER_LOGOUT_INFO>& off) {
    std::string body;
    // Each list is preceded by its 32-bit count, and both counts are written even for an empty
    // list, so a body without any record is eight bytes long.
    const int32_t onCount = static_cast<int32_t>(on.size());
    body.append(reinterpret_cast<const char*>(&onCount), sizeof(onCount));
    for (const USER_LOGIN_INFO& r : on) body.append(reinterpret_cast<const char*>(&r), sizeof(r));
    const int32_t offCount = static_cast<int32_t>(off.size());
    body.append(reinterpret_cast<const char*>(&offCount), sizeof(offCount));
    for (const USER_LOGOUT_INFO& r : off) body.append(reinterpret_cast<const char*>(&r), sizeof(r));
    return body;
}
// The fixed values 1234, 7 and 88 are marks that the tests look for in the friend data afterwards.
// The hidden flag and the clan can be varied, because the client treats changes to them
// differently.
USER_LOGIN_INFO online(int64_t uid, int32_t hide = 0, int64_t clan = 0) {
    USER_LOGIN_INFO r{};
    r.userUID = uid;
    r.nLoginDate = 1234;
    r.isHideFlag = hide;
    r.FamID = clan;
    r.WeeklyPopularPoint = 7;
    r.ObserveInfo.i64UniqueKey = 88;
    return r;
}
USER_LOGOUT_INFO offline(int64_t uid) {
    USER_LOGOUT_INFO r{};
    r.userUID = uid;
    return r;
}

// Adds the people whose presence is reported: 3003 and 4004 as friends, 5005 as a bookmark. The
// ids do not overlap, so a change can be traced to the friend message 24000 or the bookmark
// message 24001. The same friend 3003 is the one whose game is observed.
class RoomFriendsTest : public RoomProtocolTest {
protected:
    void SetUp() override {
        RoomProtocolTest::SetUp();
        manager->_RemoveScene(SCENE_FRIENDBASE);
        manager->_InsertScene(SCENE_FRIENDBASE, cFriendBaseScene::scene());
        // The friends are keyed by a text made from "sns-" and the user id, while the tests look
        // them up by the number through GetFriendInfo.
        auto* friends = new cGlobal::FriendDataMap();
        for (int64_t uid : {3003, 4004}) {
            cFriendInfo* f = new cFriendInfo();
            f->setUserUID(uid);
            (*friends)["sns-" + std::to_string(uid)] = f;
        }
        global()->setFriendData(friends);
        auto* marks = new cGlobal::BookMarkFriendMap();
        cBookMarkFriendInfo* mark = new cBookMarkFriendInfo();
        mark->getInfo()->friendUserUID = 5005;
        (*marks)[5005] = mark;
        global()->setBookMarkFriend(marks);
        base = 1800000000;
        // The server time is set by hand, so the tests can step to either side of a time window
        // without waiting for it.
        global()->setServerTime(base);
        // The trace is emptied last, so calls made during the set-up cannot satisfy a check in a
        // test.
        cCallTrace::clear();
    }
    /// The block of an observed game: the master at server seat 0, the friend (3003) at seat 2.
    std::string observeBody(bool withFriend) {
        auto block = std::make_unique<ENTERROOMINFO>();
        std::memset(block.get(), 0, sizeof(ENTERROOMINFO));
        block->Ri.RoomNum = 61;
        block->Ri.nUniqueKey = 7007;
        block->Ri.userUID = 2002;
        block->Ri.NowUserNum = 2;
        block->Ri.MaxUserNum = 2;
        block->Ri.State = ROOMSTATE_PLAY;
        block->Ui[0].userUID = 2002;
        std::strcpy(block->Ui[0].NickName, "Host");
        // Without the friend the block still has its master and is refused only because the player
        // to be watched is not seated.
        if (withFriend) {
            block->Ui[2].userUID = 3003;
            block->Ui[2].stGamePlay.WeeklyPopularPoint = 42;
            std::strcpy(block->Ui[2].NickName, "Buddy");
        }
        std::string body(reinterpret_cast<const char*>(block.get()), sizeof(ENTERROOMINFO));
        // Appends a value with the size of its own type, so the type given at each call below
        // decides the layout: a 32-bit number, the friend's id, a 16-bit count of observers and
        // then that many records, here one.
        auto put = [&body](auto v) { body.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
        put(int32_t{0});
        put(int64_t{3003});
        put(uint16_t{1});
        JOIN_OBSERVE_GAME_PLAYER_INFO observer{};
        observer.userUID = 9009;
        std::strcpy(observer.NickName, "Watcher");
        put(observer);
        return body;
    }
    cFriendInfo* friendOf(int64_t uid) { return global()->GetFriendInfo(uid); }
    int64_t base = 0;
};

TEST_F(RoomFriendsTest, TheFriendListIsAskedAgainOnlyAfterItsTenSecondWindow) {
    // The first call asks the server and notes two times: a new request is possible 10 s later,
    // and the other time lies 60 s ahead.
    roomScene()->showFriendListPopup();
    ASSERT_TRUE(until([&] { return server.count(13028) == 1; }));
    EXPECT_TRUE(roomScene()->getFriendListAsked());
    EXPECT_EQ(base + 10, roomScene()->getFriendRefreshTime());
    EXPECT_EQ(base + 60, roomScene()->getFriendRequestTime());
    EXPECT_FALSE(roomScene()->checkCanRefreshFriend());
    // Within 10 s: the held list opens, nothing is asked.
    global()->setServerTime(base + 9);
    roomScene()->showFriendListPopup();
    EXPECT_TRUE(cCallTrace::contains("cRoomFriendListPopup::show"));
    ASSERT_NE(nullptr, roomScene()->getFriendListPopup());
    run(0.2f);
    EXPECT_EQ(1, server.count(13028));
    // After 10 s the list is asked again, even while it is open.
    global()->setServerTime(base + 10);
    EXPECT_TRUE(roomScene()->checkCanRefreshFriend());
    roomScene()->showFriendListPopup();
    ASSERT_TRUE(until([&] { return server.count(13028) == 2; }));
    // The second request starts its times anew from base + 10, which gives base + 70.
    EXPECT_EQ(base + 70, roomScene()->getFriendRequestTime());
}

TEST_F(RoomFriendsTest, PresenceUpdatesFriendsAndTellsTheFriendsSceneOnlyOfOnlineOrClanChanges) {
    // The user 7777 is not a friend; the record stands in the list to show that an unknown id does
    // not keep the others from being handled.
    server.push(1, 24000, presenceBody({online(3003), online(7777)}, {offline(4004)}));
    ASSERT_TRUE(until([&] { return friendOf(3003)->getIsLogin(); }));
    EXPECT_EQ(7, friendOf(3003)->getWeeklyPopularPoint());
    EXPECT_EQ(88, static_cast<int64_t>(friendOf(3003)->getObserveInfo().i64UniqueKey));
    // The server time may move on while frames are stepped, hence the tolerance of two seconds.
    EXPECT_NEAR(static_cast<double>(base), friendOf(3003)->getLastLoginUpdateTime(), 2.0);
    EXPECT_FALSE(friendOf(4004)->getIsLogin());
    // The argument tells the friends scene whether something it cares about has changed: 1 for
    // going online or a new clan, 0 when the rest of the record differs.
    EXPECT_TRUE(cCallTrace::contains("cFriendBaseScene::Receive_LOGIN_FRIENDINFO(1)"));
    EXPECT_EQ(0, server.count(13029)) << "outside a room no bookmark request";
    // Only the hidden flag changes: the list is marked changed, the friends scene hears no change.
    cCallTrace::clear();
    server.push(1, 24000, presenceBody({online(3003, 1)}, {}));
    ASSERT_TRUE(until([&] { return friendOf(3003)->getHideLoginInfo(); }));
    EXPECT_TRUE(cCallTrace::contains("cFriendBaseScene::Receive_LOGIN_FRIENDINFO(0)"));
    EXPECT_TRUE(roomScene()->getFriendListChanged());
    // A clan change counts as a change.
    cCallTrace::clear();
    // The hidden flag stays 1 as in the message before, so the clan is the one thing that differs.
    server.push(1, 24000, presenceBody({online(3003, 1, 55)}, {}));
    ASSERT_TRUE(until([&] { return friendOf(3003)->getFamID() == 55; }));
    EXPECT_TRUE(cCallTrace::contains("cFriendBaseScene::Receive_LOGIN_FRIENDINFO(1)"));
    // A body cut inside a record changes nothing.
    std::string cut = presenceBody({online(4004)}, {});
    // The body ends with the four-byte count of the empty offline list. Taking off five bytes
    // removes that count and the last byte of the online record, so the cut falls inside the
    // record.
    cut.resize(cut.size() - 5);
    server.push(1, 24000, cut);
    run(0.2f);
    EXPECT_FALSE(friendOf(4004)->getIsLogin());
}

TEST_F(RoomFriendsTest, InARoomPresenceAsksForBookmarksAndTheirAnswerOpensOrUpdatesTheList) {
    // Being in a room is what makes the difference here: after the friends' presence the client
    // asks for the bookmarks with 13029, and their answer opens the list.
    createFriendRoom(0, 2);
    server.script().friendPresenceBody = presenceBody({online(3003)}, {});
    server.script().bookmarkPresenceBody = presenceBody({online(5005)}, {});
    roomScene()->showFriendListPopup();
    // The bookmark's state is the end of the chain, so once it is online both requests have been
    // answered and the rest can be checked directly.
    ASSERT_TRUE(until([&] { return global()->getBookMarkFriendInfo(5005)->getIsOnLine(); }));
    EXPECT_EQ(1, server.count(13029));
    EXPECT_EQ(1234, global()->getBookMarkFriendInfo(5005)->getLastLoginTime());
    // The asked list opens with the bookmark answer and the flag is cleared.
    EXPECT_TRUE(cCallTrace::contains("cRoomFriendListPopup::show"));
    EXPECT_FALSE(roomScene()->getFriendListAsked());
    // A later change with the list open updates it.
    cCallTrace::clear();
    server.push(1, 24001, presenceBody({}, {offline(5005)}));
    ASSERT_TRUE(until([&] { return !global()->getBookMarkFriendInfo(5005)->getIsOnLine(); }));
    EXPECT_TRUE(cCallTrace::contains("cRoomFriendListPopup::updateFriendList"));
    // Updating the open list settles the change, so the mark is cleared and the same change is not
    // shown twice.
    EXPECT_FALSE(roomScene()->getFriendListChanged());
}

TEST_F(RoomFriendsTest, OutsideARoomABookmarkAnswerOpensNothing) {
    // The call sets the mark that a list was asked for, the same one that opens it in a room;
    // outside a room the mark alone must not be enough.
    roomScene()->showFriendListPopup();
    cCallTrace::clear();
    server.push(1, 24001, presenceBody({online(5005)}, {}));
    ASSERT_TRUE(until([&] { return global()->getBookMarkFriendInfo(5005)->getIsOnLine(); }));
    EXPECT_FALSE(cCallTrace::contains("cRoomFriendListPopup::show"));
}

TEST_F(RoomFriendsTest, ObservingAFriendEntersAsObserverAndLeavesThroughTheObserverRequest) {
    server.script().observeEnterBody = observeBody(true);
    FRIEND_OBSERVE_GAME_INFO_RESULT target{};
    target.game.iGroupNum = 2;
    target.game.iChannelNum = 9;
    target.game.iRoomNum = 61;
    target.game.i64UniqueKey = 7007;
    target.i64UserUID = 3003;
    // The watchable game has to be listed first, because the manager is given only the friend's id
    // and takes the room and key for the request from this entry.
    global()->AddObserveGameRoomList(target);
    manager->EnterObserveGame(3003, eOBSERVE_SEARCH_TYPE_NONE);
    ASSERT_TRUE(until([&] { return room()->getGameObserver(); }));
    const std::string ask = server.last(15085);
    EXPECT_EQ(61, at<int32_t>(ask, 0));
    EXPECT_EQ(7007, at<int64_t>(ask, 8));
    EXPECT_EQ(kMyUid, at<int64_t>(ask, 16));
    EXPECT_EQ(3003, at<int64_t>(ask, 24));
    // The friend's server seat is my seat position; the observed game and the observers are held.
    EXPECT_EQ(2, room()->getMyPosPNum());
    EXPECT_EQ(3003, room()->GetPlayerInfo(0)->getUserUid());
    EXPECT_EQ(7007, static_cast<int64_t>(room()->GetObserveGameInfo().game.i64UniqueKey));
    // The points come from the friend's seat in the block, and the observer count below from the
    // 16-bit number behind it.
    EXPECT_EQ(42, static_cast<int64_t>(room()->GetObserveGameInfo().i64WeeklyPopularPoint));
    EXPECT_EQ(1, static_cast<int64_t>(room()->GetObserveGameInfo().game.iCurrentObserveNum));
    EXPECT_NE(nullptr, room()->GetObservePlayerInfo(9009));
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_INGAMELOADING; }));
    // Others join and leave the observers; another user's leave keeps me in.
    JOIN_OBSERVE_GAME_PLAYER_INFO joiner{};
    joiner.userUID = 9010;
    server.push(1, 25183, std::string(reinterpret_cast<const char*>(&joiner), sizeof(joiner)));
    ASSERT_TRUE(until([&] { return room()->GetObservePlayerCount() == 2; }));
    const int32_t roomNum = 61;
    // The two numbers are appended one after the other without padding, so the user id starts at
    // offset 4 of a twelve-byte body.
    std::string leave(reinterpret_cast<const char*>(&roomNum), sizeof(roomNum));
    const int64_t other = 9009;
    leave.append(reinterpret_cast<const char*>(&other), sizeof(other));
    server.push(1, 25184, leave);
    ASSERT_TRUE(until([&] { return room()->GetObservePlayerCount() == 1; }));
    EXPECT_TRUE(room()->getGameObserver());
    // Leaving: 15087 instead of 9007, and the answer for my uid ends observing.
    cRoomScene::setOutRoom(SCENE_LOBBY);
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_LOBBY; }));
    EXPECT_EQ(61, at<int32_t>(server.last(15087), 0));
    EXPECT_EQ(kMyUid, at<int64_t>(server.last(15087), 4));
    EXPECT_EQ(0, server.count(9007));
    EXPECT_FALSE(room()->getGameObserver());
    EXPECT_FALSE(room()->isInRoom());
    EXPECT_EQ(0, global()->getSceneOutRoomTarget());
}

// The message is pushed without a request. The leave request names room 61 from the block itself,
// while a refused player room is left with the number held before.
TEST_F(RoomFriendsTest, ARoomBlockWithoutTheFriendLeavesObservingAtOnce) {
    server.push(1, 25181, observeBody(false));
    ASSERT_TRUE(until([&] { return server.count(15087) == 1; }));
    EXPECT_EQ(61, at<int32_t>(server.last(15087), 0));
    EXPECT_FALSE(room()->getGameObserver());
}

TEST_F(RoomFriendsTest, InTheGameSceneAnAcceptedObserveEntersTheGameAgainAndReportsTheLoad) {
    showScene(SCENE_INGAME);
    // Showing the scene has already started it once or more, so the later check compares with this
    // count and not with a fixed number.
    const int starts = recording(SCENE_INGAME)->startCount;
    server.push(1, 25181, observeBody(true));
    ASSERT_TRUE(until([&] { return server.count(15086) == 1; }));
    EXPECT_TRUE(room()->getGameObserver());
    EXPECT_EQ(3003, room()->GetPlayerInfo(0)->getUserUid());
    // The load report has been sent by now; these frames would bring out a second report or a move
    // to the matching scene.
    run(0.2f);
    EXPECT_EQ(SCENE_INGAME, manager->getCurSceneID());
    EXPECT_EQ(starts + 1, recording(SCENE_INGAME)->startCount) << "the game scene is entered again";
    EXPECT_EQ(0, recording(SCENE_INGAMELOADING)->startCount) << "no matching scene";
    EXPECT_EQ(1, server.count(15086));
}

TEST_F(RoomFriendsTest, AFailedObserveKeepsOrRemovesTheWatchableGameAndReturnsToTheLobby) {
    FRIEND_OBSERVE_GAME_INFO_RESULT kept{};
    kept.game.i64UniqueKey = 7007;
    kept.i64UserUID = 3003;
    global()->AddObserveGameRoomList(kept);
    // The game is held twice, in the list of watchable games and as the one being observed,
    // because a failure treats the two differently.
    room()->SetObserveGameInfo(kept);
    showScene(SCENE_INGAMELOADING);
    // The body is the record of the game followed by a 32-bit result.
    auto failBody = [](int64_t key, int32_t result) {
        FRIEND_OBSERVE_GAME_INFO_RESULT r{};
        r.game.i64UniqueKey = key;
        r.i64UserUID = 3003;
        std::string body(reinterpret_cast<const char*>(&r), sizeof(r));
        body.append(reinterpret_cast<const char*>(&result), sizeof(result));
        return body;
    };
    // The key differs from the 7007 held so far, so finding 7008 afterwards shows that the entry
    // was replaced with the record from the answer and not just left in place.
    server.push(1, 25182, failBody(7008, 1198));
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_LOBBY; }));
    ASSERT_NE(nullptr, global()->GetObserveGameRoomInfoFromList(3003));
    EXPECT_EQ(7008, static_cast<int64_t>(global()->GetObserveGameRoomInfoFromList(3003)->game.i64UniqueKey));
    // The observed game is cleared even though the friend's entry in the list is kept.
    EXPECT_EQ(0, static_cast<int64_t>(room()->GetObserveGameInfo().game.i64UniqueKey));
    // A record without a running game removes the friend's entry.
    server.push(1, 25182, failBody(0, 1199));
    ASSERT_TRUE(until([&] { return global()->GetObserveGameRoomInfoFromList(3003) == nullptr; }));
}

}  // namespace
