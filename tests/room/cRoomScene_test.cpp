// @file The room protocol against the game-server stand-in on 127.0.0.1: quick match, a friend room, joining,
// ready and start, leaving, master change and users entering and leaving.
#include "room/cRoomScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/SceneManagerTestSupport.h"
#include "core/cGlobal.h"
#include "data/GlobalOptionConstants.h"
#include "data/cRoom.h"
#include "host/server/cLoginStandIn.h"
#include "net/cNet.h"
#include "support/LoopbackServer.h"

namespace {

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
        registerRecording({SCENE_LOBBY, SCENE_INGAMELOADING, SCENE_INGAME, SCENE_MATCHMODE, SCENE_GAMERESULT});
        manager->_RemoveScene(SCENE_ROOM);
        manager->_InsertScene(SCENE_ROOM, cRoomScene::scene());
        showScene(SCENE_LOBBY);
        cPlayer* me = global()->GetMyPlayerInfo();
        me->UI.userUID = kMyUid;
        me->UI.UNum = kMyUNum;
        std::strcpy(me->UI.NickName, "Me");
        global()->setIsLogin(true);
        global()->setNowGroupNo(2);
        global()->setNowChannelNo(9);
        net->startPacketProcess();
        net->connectToGameServer("127.0.0.1", server.gamePort());
        ASSERT_TRUE(until([&] { return server.hasClient(1) && net->checkServerScoket(); }));
        run(0.2f);
    }
    void TearDown() override {
        net->CloseAllSocket(true);
        server.closeClients();
        SceneManagerFixture::TearDown();
    }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    static cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
    cRoomScene* roomScene() { return cRoomScene::get(); }
    /// Frames until `done`; the stand-in waits up to 1 ms a round so that small messages held back by the
    /// client's TCP stack (waiting for an acknowledgement) arrive.
    bool until(const std::function<bool()>& done, int rounds = 1000) {
        return loopback::pumpUntil(
            [this] {
                server.poll(1);
                gfx::test::stepFrame(0.02f);
            },
            done, rounds);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            server.poll(0);
            gfx::test::stepFrame(0.02f);
        }
    }
    /// A 16010 body: the room with the master at server seat 0 and me at seat 1 (or no master).
    std::string enterRoomBody(bool withMaster, int8_t teamFlag = 0, uint8_t secret = 0) {
        auto block = std::make_unique<ENTERROOMINFO>();
        std::memset(block.get(), 0, sizeof(ENTERROOMINFO));
        block->Ri.RoomNum = 40;
        block->Ri.nUniqueKey = 5005;
        block->Ri.userUID = 2002;
        block->Ri.UNum = 22;
        block->Ri.NowUserNum = 2;
        block->Ri.MaxUserNum = 4;
        block->Ri.cTeamFlag = teamFlag;
        block->Ri.Secret = secret;
        if (withMaster) {
            block->Ui[0].userUID = 2002;
            block->Ui[0].UNum = 22;
            std::strcpy(block->Ui[0].NickName, "Host");
        }
        block->Ui[1].userUID = kMyUid;
        block->Ui[1].UNum = kMyUNum;
        std::string body(reinterpret_cast<const char*>(block.get()), sizeof(ENTERROOMINFO));
        const int32_t flag = 1;
        body.append(reinterpret_cast<const char*>(&flag), sizeof(flag));
        return body;
    }
    /// Enters a friend room as its master: 10032 -> 18043 -> 9005 -> 16009.
    void createFriendRoom(int gameType, int maxUsers) {
        room()->setRoomInfo(gameType, maxUsers);
        room()->setQuickMatch(false);
        roomScene()->sendInstanceItem();
        ASSERT_TRUE(until([&] { return room()->isInRoom(); }));
        run(0.1f);
    }

    standin::LoginStandIn server;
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
    ASSERT_GE(items.size(), 24u);
    EXPECT_EQ(1, at<int32_t>(items, 0));
    EXPECT_EQ(0, at<int32_t>(items, 8));
    EXPECT_EQ(2, at<int32_t>(items, 20));
    // 9005: quick flag 1, then the room record with Secret 0 and my user.
    const std::string create = server.last(9005);
    ASSERT_EQ(1u + sizeof(ROOMINFO) + 8u, create.size());
    EXPECT_EQ(1, create[0]);
    ROOMINFO sent{};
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
    EXPECT_EQ(READY_STATE_READY, server.last(11003)[4]);
    EXPECT_TRUE(cCallTrace::contains("cRoomScene::openInviteChoice(0)"));
    ASSERT_TRUE(until([&] { return global()->GetMyPlayerInfo()->Ps.cReadyState == READY_STATE_READY; }));

    // A friend enters at server seat 1 and readies: two of four seated in a team room -> matching (11013).
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(1, 3003, "Friend"));
    ASSERT_TRUE(until([&] { return room()->getRoomInfo()->NowUserNum == 2; }));
    EXPECT_EQ(3003, room()->GetPlayerInfo(1)->getUserUid());
    server.push(1, 19001, standin::LoginStandIn::readyBody(1, READY_STATE_READY, 0));
    ASSERT_TRUE(until([&] { return server.count(11013) == 1; }));
    const std::string match = server.last(11013);
    EXPECT_EQ(77, at<int32_t>(match, 0));
    EXPECT_EQ(4, at<int32_t>(match, 8));
    EXPECT_EQ(0, server.count(10022));
    // 20000 moves to the matching scene.
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_INGAMELOADING; }));
}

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
    EXPECT_EQ(0, server.count(9007));
    ASSERT_TRUE(until([&] { return manager->getCurSceneID() == SCENE_INGAMELOADING; }));
}

TEST_F(RoomProtocolTest, ARoomBlockWithoutItsMasterMakesTheClientLeaveAtOnce) {
    server.script().enterRoomBody = enterRoomBody(false);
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
    cRoomScene::setOutRoom(SCENE_MATCHMODE);
    EXPECT_EQ(SCENE_MATCHMODE, cRoomScene::getOutRoomTargetForTest());
    ASSERT_TRUE(until([&] { return server.count(9007) == 1; }));
    const std::string out = server.last(9007);
    EXPECT_EQ(77, at<int32_t>(out, 0));
    EXPECT_EQ(kMyUNum, at<int32_t>(out, 4));
    EXPECT_EQ(kMyUid, at<int64_t>(out, 8));
    EXPECT_EQ(0, at<int32_t>(out, 16));
    ASSERT_TRUE(until([&] { return !room()->isInRoom(); }));
    EXPECT_FALSE(roomScene()->isRoomRequested());
}

TEST_F(RoomProtocolTest, AUserLeavingFreesTheSeatAndTheMasterLeavesToo) {
    createFriendRoom(0, 2);
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(1, 3003, "Friend"));
    ASSERT_TRUE(until([&] { return room()->getRoomInfo()->NowUserNum == 2; }));
    // My own uid does nothing; the friend's frees the seat and the room is left.
    server.push(1, 19004, standin::LoginStandIn::userOutBody(kMyUid));
    run(0.2f);
    EXPECT_EQ(2, room()->getRoomInfo()->NowUserNum);
    server.push(1, 19004, standin::LoginStandIn::userOutBody(3003));
    ASSERT_TRUE(until([&] { return server.count(9007) == 1; }));
    EXPECT_EQ(-1, room()->GetPlayerPNum(3003));
}

TEST_F(RoomProtocolTest, BecomingMasterBelowTheInvitationLevelLeavesTheRoom) {
    server.script().enterRoomBody = enterRoomBody(true);
    server.script().silent = {16011};  // keep the leave target readable
    net->SendCS_ASK_ENTERROOM(40, kMyUNum, 5005, kMyUid, 2, 9, -1);
    ASSERT_TRUE(until([&] { return room()->isInRoom(); }));
    showScene(SCENE_LOBBY);
    global()->GetMyPlayerInfo()->UI.exp = 0;
    const int32_t savedLevel = INVITE_RESPONE_INGAME_LIMIT_LEVEL;
    INVITE_RESPONE_INGAME_LIMIT_LEVEL = 5;
    server.push(1, 19005, standin::LoginStandIn::masterChangeBody(kMyUNum, kMyUid));
    ASSERT_TRUE(until([&] { return server.count(9007) == 1; }));
    EXPECT_EQ(kMyUid, static_cast<int64_t>(room()->getRoomInfo()->userUID));
    EXPECT_EQ(SCENE_LOBBY, global()->getSceneOutRoomTarget());
    EXPECT_EQ(0, room()->getSelectGameType());
    INVITE_RESPONE_INGAME_LIMIT_LEVEL = savedLevel;
}

TEST_F(RoomProtocolTest, ShortBodiesAreDroppedWithoutChange) {
    createFriendRoom(0, 2);
    const ROOMINFO before = *room()->getRoomInfo();
    for (int id : {16008, 16009, 16010, 16011, 18001, 18022, 18027, 18043, 19000, 19001, 19004, 19005, 19006}) {
        server.push(1, id, std::string(3, '\x01'));
    }
    run(0.6f);
    EXPECT_EQ(0, std::memcmp(&before, room()->getRoomInfo(), sizeof(ROOMINFO)));
}

TEST_F(RoomProtocolTest, ASecondCreateInOneVisitSendsNothing) {
    roomScene()->createRoom();
    roomScene()->createRoom();
    ASSERT_TRUE(until([&] { return server.count(9005) >= 1; }));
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
    EXPECT_EQ(1, at<int32_t>(items, 8)) << "in-room flag";
    EXPECT_EQ(4, at<int32_t>(items, 20)) << "the room's maximum";
    // 19001 for server seat 0 is the master at client seat 1.
    server.push(1, 19001, standin::LoginStandIn::readyBody(0, READY_STATE_READY, 0));
    ASSERT_TRUE(until([&] { return room()->GetPlayerInfo(1)->Ps.cReadyState == READY_STATE_READY; }));
    EXPECT_EQ(0, server.count(10022)) << "a guest never starts";
    // A user the server seats at server seat 3 sits at client seat 3; one at seat -1 takes the first free seat.
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(3, 4004, "Third"));
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(-1, 5005, "Fourth"));
    ASSERT_TRUE(until([&] { return room()->GetPlayerPNum(5005) >= 0; }));
    EXPECT_EQ(3, room()->GetPlayerPNum(4004));
    EXPECT_EQ(2, room()->GetPlayerPNum(5005));
    EXPECT_EQ(4, room()->getRoomInfo()->NowUserNum);
    // The room is full: a further seat -1 is ignored.
    server.push(1, 19006, standin::LoginStandIn::userEnterBody(-1, 6006, "Fifth"));
    run(0.2f);
    EXPECT_EQ(-1, room()->GetPlayerPNum(6006));
    EXPECT_EQ(4, room()->getRoomInfo()->NowUserNum);
}

TEST_F(RoomProtocolTest, RefusalsAndOutOfRangeAnswersChangeNothing) {
    cCallTrace::clear();
    // 18044 with map kind 9 opens nothing; 18022 result 1039 outside a room changes nothing.
    std::string recommend(4, '\0');
    recommend[0] = 9;
    server.push(1, 18044, recommend);
    room()->setSelectMapKind(1, false);
    std::string change;
    for (int32_t v : {4, 1039, 1}) change.append(reinterpret_cast<const char*>(&v), sizeof(v));
    server.push(1, 18022, change);
    run(0.3f);
    EXPECT_FALSE(cCallTrace::contains("cRoomScene::openRecommandMap(9)"));
    EXPECT_EQ(1, room()->getSelectMapKind());
    // A refused channel entry drops the pending room; a result of 0 or below succeeds.
    global()->setAutoJoinRoomNum(40);
    server.script().enterChanResult = 1;
    net->SendCS_ASK_ENTERCHAN(4, 6);
    ASSERT_TRUE(until([&] { return global()->getAutoJoinRoomNum() == -1; }));
    EXPECT_EQ(2, global()->getNowGroupNo());
    server.script().enterChanResult = -1;
    net->SendCS_ASK_ENTERCHAN(4, 6);
    ASSERT_TRUE(until([&] { return global()->getNowGroupNo() == 4; }));
}

}  // namespace
