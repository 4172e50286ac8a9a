// @file Tests of the story relay: the local set, one message a frame in its order, the stop-flag rule and the
// reconnect question at the stage end.
#include "story/CNetworkManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "host/server/cLoginStandIn.h"
#include "story/CChannelClient.h"
#include "support/LoopbackServer.h"
#include "tests/story/StoryFixture.h"
#include "ui/cUiPopupLayer.h"

using namespace STORYMODE;

namespace {

// Starts a stage and then watches both directions of the relay. Client-bound messages are read
// from the recording scene; server-bound ones have no recorder, so frame() works them out from the
// queues and keeps them until delivered() returns them.
class StoryRelayTest : public storytest::StoryFixture {
protected:
    // The base set-up must run first, as the stage is added to what it builds. If the start fails,
    // the fatal assertion ends the set-up and googletest skips the test body.
    void SetUp() override {
        StoryFixture::SetUp();
        addStage(1001);
        ASSERT_EQ(1, start(1001));
        relay()->Clear();  // the room's creation and start messages
        recording(SCENE_STORYMODE)->received.clear();
    }
    /// Sends a client request through the network client, as a feature's builder does.
    bool sendRequest(int id) {
        const std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Fields().i32(id).bytes());
        return net->sendToGamePacket(message.data(), static_cast<int>(message.size()));
    }
    /// The local server's message for the player.
    void serverSends(int id) {
        const std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Fields().i32(id).bytes());
        relay()->SendProcessPacket(message.data(), static_cast<int>(message.size()));
    }
    /// One frame of the relay (the manager's per-frame step without the local channel); the server-bound
    /// messages it delivered are noted.
    void frame() {
        // Whatever was queued before the update and is gone after it counts as delivered: {13005,
        // 13006} before and {13006} after notes 13005. Messages that the update itself adds are
        // ignored.
        const std::multiset<int> before = serverBound();
        relay()->Update(1.0f / 60);
        std::multiset<int> after = serverBound();
        for (int id : before) {
            auto at = after.find(id);
            // Erasing by iterator takes out one copy. Erasing by key would drop both when the same
            // id is queued twice, and the one still waiting would be noted as delivered.
            if (at != after.end()) after.erase(at);
            else m_server.push_back(id);
        }
    }
    /// Ids of the server-bound messages in both queues.
    static std::multiset<int> serverBound() {
        std::multiset<int> ids;
        // Both queues are counted together, so a message that merely moves from one to the other
        // doesn't look delivered.
        for (const CNetworkManager::Queue* queue : {&relay()->getPacketQueue(), &relay()->getTemporaryQueue()})
            for (const auto& entry : *queue)
                if (entry.first == eSTORYMODE_RELAYTYPE_RECV) ids.insert(entry.second->getId());
        return ids;
    }
    /// What the client received and what the local server processed, in order, as "c<id>" and "s<id>"; each
    /// call returns what arrived since the previous one.
    std::vector<std::string> delivered() {
        // Client entries are written before server entries, whatever order they arrived in. To see
        // the order between the two directions, call this after each frame.
        std::vector<std::string> out;
        auto& client = recording(SCENE_STORYMODE)->received;
        for (const auto& message : client) out.push_back("c" + std::to_string(message.id));
        client.clear();
        for (int id : m_server) out.push_back("s" + std::to_string(id));
        m_server.clear();
        return out;
    }
    static cUiPopupLayer* popups() { return cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer(); }

private:
    std::vector<int> m_server;  ///< server-bound messages delivered, not yet returned by delivered()
};

}  // namespace

TEST_F(StoryRelayTest, TheLocalSetIsTakenAndEverythingElseGoesToTheGameServer) {
    // The ids sit on both sides of the gaps in the set: 13009 and 13011 are taken while 13010
    // between them is not.
    const struct {
        int id;
        bool local;
    } rows[] = {{10004, false}, {10005, true},  {10006, true},  {10007, false}, {10022, true},  {10034, true},
                {11002, true},  {11003, true},  {11004, true},  {11005, false}, {12006, false}, {12007, true},
                {12013, true},  {13000, true},  {13009, true},  {13010, false}, {13011, true},  {13020, true},
                {13021, false}, {14000, true},  {15021, true},  {15030, true},  {15044, true},  {15058, true},
                {15061, true},  {15069, true},  {15073, true},  {15075, false}, {15124, true},  {15141, true},
                {15142, false}, {30022, false}, {30023, true},  {30033, true},  {30034, false}, {10035, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.local, CStoryModeEventManager::IsProcessPacketByStoryMode(row.id)) << row.id;
        // No frame runs in this loop, so the queue keeps growing; each row therefore compares with
        // the size just before its own request.
        const size_t queued = relay()->getPacketQueue().size();
        sendRequest(row.id);
        EXPECT_EQ(queued + (row.local ? 1 : 0), relay()->getPacketQueue().size()) << row.id;
    }
    relay()->Clear();
    storytest::SetStoryMode(false);
    // 13005 is taken in story mode, as the other tests show, so an empty queue here is due to the
    // mode alone.
    sendRequest(13005);
    EXPECT_TRUE(relay()->getPacketQueue().empty()) << "outside story mode nothing is taken";
}

TEST_F(StoryRelayTest, OneMessageAFrameClientBoundFirstAndEachDirectionInOrder) {
    sendRequest(13005);
    sendRequest(13006);
    serverSends(21011);
    serverSends(21012);
    frame();
    EXPECT_EQ((std::vector<std::string>{"c21011"}), delivered()) << "client-bound first, though queued later";
    frame();
    EXPECT_EQ((std::vector<std::string>{"c21012"}), delivered()) << "the next frame, in order";
    serverSends(21013);  // queued before the next release: overtakes the waiting requests
    frame();
    EXPECT_EQ((std::vector<std::string>{"c21013"}), delivered());
    frame();
    EXPECT_EQ((std::vector<std::string>{"s13005"}), delivered());
    frame();
    EXPECT_EQ((std::vector<std::string>{"s13006"}), delivered());
    // All five messages have gone out by now; an empty sixth frame shows that none is delivered
    // twice.
    frame();
    EXPECT_TRUE(delivered().empty());
}

TEST_F(StoryRelayTest, WhileStoppedOnlyWhatWasQueuedBeforeAndTheSkipRequestFlow) {
    serverSends(21011);
    serverSends(21012);
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);  // releases the two
    sendRequest(13005);
    serverSends(21013);
    // Sent twice to show that equal ids are neither merged nor delivered together in one frame.
    sendRequest(30023);
    sendRequest(30023);
    std::vector<std::string> all;
    // Two frames more than the four expected deliveries, so that a held message slipping through
    // would show up in the list.
    for (int n = 0; n < 6; ++n) {
        frame();
        for (const std::string& d : delivered()) all.push_back(d);
    }
    EXPECT_EQ((std::vector<std::string>{"c21011", "c21012", "s30023", "s30023"}), all)
        << "13005 and the later 21013 wait; the skip requests pass, one a frame";
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX);
    // Once the flag is gone the usual order applies again: 21013 goes first although 13005 was
    // queued before it.
    frame();
    EXPECT_EQ((std::vector<std::string>{"c21013"}), delivered());
    frame();
    EXPECT_EQ((std::vector<std::string>{"s13005"}), delivered());
}

TEST_F(StoryRelayTest, TheManagersFrameRelaysBeforeTheLocalServerTicks) {
    serverSends(21011);
    GetRoomClient()->GameLoadingComplete();  // the room's next tick starts the game
    // Runs the manager's whole frame, local channel included, unlike frame(). Nothing is added to
    // m_server here, so delivered() shows client-bound messages alone.
    gfx::test::stepFrame(1.0f / 60);
    EXPECT_EQ((std::vector<std::string>{"c21011"}), delivered()) << "the start's messages wait for later frames";
    EXPECT_EQ(ROOMSTATE_PLAY, GetRoomClient()->GetRoomInfo()->State) << "the channel ticked after the relay";
    stories()->EndStoryMode(false);
    EXPECT_TRUE(relay()->getPacketQueue().empty() && relay()->getTemporaryQueue().empty()) << "the end clears both";
}

TEST_F(StoryRelayTest, TheStageEndAsksOnceWhileTheGameServerIsDownAndEndsWhenItIsUp) {
    standin::LoginStandIn server;
    net->setServerConnected(false);
    net->startPacketProcess();
    // With the server down the report can't go out: the relay stops the game, remembers that the
    // report is pending and puts up the question.
    relay()->EndStoryMode_SendGameEndPacket(true);
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DISCONNECT));
    EXPECT_TRUE(relay()->getIsRetryGameEndPacket());
    ASSERT_NE(nullptr, popups()->getChildByTag(CNetworkManager::kReconnectBoxTag));
    // The count is compared as well as the tag, since a second box with the same tag would not be
    // noticed by a lookup.
    const size_t children = popups()->getChildrenCount();
    relay()->SetStoryModeReconnect(true);
    EXPECT_EQ(children, popups()->getChildrenCount()) << "the question is never shown twice";
    EXPECT_EQ(0, server.count(10036));

    // The game server comes up (the stand-in on loopback): the report goes out and the stop flag clears.
    net->connectToGameServer("127.0.0.1", server.gamePort());
    ASSERT_TRUE(loopback::pumpUntil(
        [&] {
            server.poll(1);
            gfx::test::stepFrame(0.02f);
        },
        [&] { return server.hasClient(1) && net->checkServerScoket(); }, 1000));
    // Calls the button handler directly with the text of the pressed button. The cast is there for
    // the non-const parameter; the handler must not write to the text, which is a literal.
    relay()->OnCommandCheckNetworkSocket(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(nullptr, popups()->getChildByTag(CNetworkManager::kReconnectBoxTag));
    ASSERT_TRUE(server.waitFor(10036, 1)) << "the stage-end report reached the game server";
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DISCONNECT));
    EXPECT_TRUE(relay()->getIsRetryGameEndPacket()) << "cleared by the server's answer, not by the send";

    // Takes the place of the server's answer. With no report pending and the server up, the same
    // call that left the question standing above now leaves story mode.
    relay()->setIsRetryGameEndPacket(false);
    relay()->SetStoryModeReconnect(true);
    EXPECT_FALSE(IsStoryMode()) << "the exit goes through while the server is up";
    EXPECT_EQ(SCENE_STORYMODE, manager->getReserveChangeSceneID());
    net->CloseAllSocket(true);
    server.closeClients();
}

TEST_F(StoryRelayTest, RefusingWhileTheServerIsStillDownRestartsTheClient) {
    net->setServerConnected(false);
    // This check asks the same question but leaves no report pending, which is what sets the close
    // button below apart from the case with a report to send.
    EXPECT_FALSE(relay()->EndStoryMode_CheckNetworkSocket(true));
    EXPECT_FALSE(relay()->getIsRetryGameEndPacket());
    ASSERT_NE(nullptr, popups()->getChildByTag(CNetworkManager::kReconnectBoxTag));
    relay()->OnCommandCheckNetworkSocket(nullptr, const_cast<char*>("<btn>closeBtn"));
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DISCONNECT)) << "close without a pending report waits";
    EXPECT_TRUE(IsStoryMode());
    relay()->SetNetworkConnectStep(true);
    // Counted beforehand because the restart shows here as at least one further closing of all
    // sockets.
    const int closes = net->getCloseAllSocketCount();
    relay()->OnCommandCheckNetworkSocket(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_GT(net->getCloseAllSocketCount(), closes) << "the socket is still down: the client restarts";
    EXPECT_FALSE(IsStoryMode());
}
