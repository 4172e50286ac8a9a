// @file Tests of the network watchdog: keep-alive, low-network notice, forced close and the disconnect box rules.
#include "net/cStaticScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTestFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "progress/cTotalGuidePopup.h"
#include "ui/CCQ7WebViewLayer.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/cUiPopupLayer.h"
#include "support/StoryModeState.h"

namespace {

using net_test::NetFixture;

// Starts connected with the watchdog playing. Tests of the limits call second() instead of running
// frames, so that silence is counted in whole checks.
class WatchdogTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        net->setServerConnected(true);
        watch = cStaticScheduler::sharedClass();
        watch->Play();
    }
    /// One second: the network client's tick, then the watchdog's check.
    void second() {
        // The tick comes first because the check compares the tick count with the time of the last
        // receive; in the other order each check would see the silence one second short.
        net->updateOneScePorcessPacket(1.0f);
        watch->CheckNetworkState();
    }
    bool lowNetworkShown() { return lobby()->getChildByTag(cNet::kTagLowNetwork) != nullptr; }

    cStaticScheduler* watch = nullptr;
};

TEST_F(WatchdogTest, SilenceSendsKeepAlivesThenShowsTheNoticeThenForceCloses) {
    net->setTotalTickCount(100);
    net->setRecvTime(100);  // the game server spoke at tick 100
    std::vector<int> keepAlives;
    int firstNotice = 0;
    int closedAt = 0;
    // The loop ends at the forced close; 30 is only an upper limit, so that a watchdog that fails
    // to close fails the test instead of hanging it.
    for (int silent = 1; silent <= 30 && closedAt == 0; ++silent) {
        const int before = sent(cNet::kHeartbeatId);
        second();
        if (sent(cNet::kHeartbeatId) > before) keepAlives.push_back(silent);
        if (firstNotice == 0 && lowNetworkShown()) firstNotice = silent;
        if (!net->checkServerScoket()) closedAt = silent;
    }
    // The keep-alives go out 7 seconds apart from the eighth silent second on. Sending does not
    // end the silence, only receiving does, so 15 and 26 are still counted from tick 100.
    EXPECT_EQ((std::vector<int>{8, 15, 22}), keepAlives);
    EXPECT_EQ(15, firstNotice);
    EXPECT_EQ(26, closedAt);
    EXPECT_EQ(11, net->getLowNetworkShownCount()) << "shown again every second from 15 to 25";
    EXPECT_FALSE(watch->getIsPlay());
    settleBox();
    EXPECT_NE(nullptr, disconnectBox());
    EXPECT_EQ(2, net->getLastDisconnectBox().type);
    EXPECT_EQ("s2001", net->getLastDisconnectBox().bodyKey);
    EXPECT_TRUE(net->getLastDisconnectBox().reconnectOnClose);
}

TEST_F(WatchdogTest, TrafficBeforeTheLimitResetsTheSilenceAndRemovesTheNotice) {
    net->setTotalTickCount(100);
    net->setRecvTime(100);
    for (int i = 0; i < 15; ++i) second();
    ASSERT_TRUE(lowNetworkShown());
    // recvPacket is called directly below, past the socket, so the receive time that a real read
    // would set is set by hand.
    net->setRecvTime(net->getTotalTickCount());  // a read on the game socket
    const std::string answer = loopback::wireMessage(101, "");
    net->recvPacket(answer.data(), static_cast<int>(answer.size()));
    EXPECT_FALSE(lowNetworkShown()) << "removed when a message is queued";
    // 14 seconds stay just under the 15 of the notice, which helps only if the silence was counted
    // anew; without the reset it would reach 29, past the 26 at which the connection is closed.
    for (int i = 0; i < 14; ++i) second();
    EXPECT_FALSE(lowNetworkShown());
    EXPECT_TRUE(net->checkServerScoket());
}

TEST_F(WatchdogTest, NothingReceivedYetCountsAsFine) {
    // Receive time 0 means that no message has come in yet. 40 seconds go well past the 26 of the
    // forced close, so this rule is what keeps the connection open.
    net->setRecvTime(0);
    for (int i = 0; i < 40; ++i) second();
    EXPECT_EQ(0, sent(cNet::kHeartbeatId));
    EXPECT_TRUE(net->checkServerScoket());
}

TEST_F(WatchdogTest, ANetworkTypeChangeClosesBothConnectionsWithinOneSecond) {
    q7SetNetworkStatusForTest(2);
    second();
    EXPECT_FALSE(net->checkServerScoket());
    settleBox();
    EXPECT_EQ(2, net->getLastDisconnectBox().type);
}

TEST_F(WatchdogTest, PlayAndStopScheduleTheJobsAndResetTheTicks) {
    net->setTotalTickCount(42);
    watch->Stop();
    EXPECT_FALSE(watch->getIsPlay());
    // Stop sets both times to the current tick, so silence from before the pause is not held
    // against the connection when checks resume.
    EXPECT_EQ(42u, net->getRecvTime());
    EXPECT_EQ(42u, net->getSendTime());
    // The trace is emptied first, since checks from before the stop would otherwise be found in
    // it.
    cCallTrace::clear();
    // 60 frames of 0.02 s are 1.2 s, enough for one check a second to fall due at least once if it
    // were scheduled.
    gfx::test::stepFrames(60, 0.02f);
    EXPECT_FALSE(cCallTrace::contains("cStaticScheduler::CheckNetworkState")) << "stopped: no checks";
    watch->Play();
    gfx::test::stepFrames(60, 0.02f);
    EXPECT_TRUE(cCallTrace::contains("cStaticScheduler::CheckNetworkState"));
}

TEST_F(NetFixture, DisconnectBoxTextsFollowTheTypeTable) {
    struct Row {
        int type;
        int code;
        bool status2;
        bool gameConnected;
        const char* body;
        const char* tailKey;
        bool reconnects;
        bool codeShown;
    };
    // The text depends on more than the type: status2 picks the other pair for type 0, and a
    // connected game server does so for type 1. The code is appended for type 0 when it is not 0,
    // so type 1 with code 5 shows none.
    const Row rows[] = {
        {0, 1, false, false, "s1975", "s1976", true, true},   {0, 11, true, false, "s1977", "s1978", true, true},
        {0, 0, false, false, "s1975", "s1976", true, false},  {1, 5, false, true, "s1975", "s1976", false, false},
        {1, 0, false, false, "s2120", "s2121", false, false}, {2, 0, false, false, "s2001", "s2002", true, false},
        {3, 0, false, false, "s1999", "s2000", false, false}, {4, 0, false, false, "s1975", "s1976", false, false},
    };
    for (const Row& row : rows) {
        const cNet::DisconnectBox box = cNet::DescribeDisconnectBox(row.type, row.code, row.status2, row.gameConnected);
        const std::string name = "type " + std::to_string(row.type) + " code " + std::to_string(row.code);
        EXPECT_EQ(row.body, box.bodyKey) << name;
        EXPECT_EQ(row.tailKey, box.tailKey) << name;
        EXPECT_EQ(row.reconnects, box.reconnectOnClose) << name;
        const std::string suffix = "\n(EC." + std::to_string(row.code) + ")";
        // The size test comes first because the subtraction is unsigned and would wrap round for a
        // tail shorter than the suffix.
        const bool endsWithCode = box.tailText.size() >= suffix.size() &&
                                  box.tailText.compare(box.tailText.size() - suffix.size(), suffix.size(), suffix) == 0;
        EXPECT_EQ(row.codeShown, endsWithCode) << name << ": " << box.tailText;
    }
}

TEST_F(NetFixture, ALowerTypeNeverReplacesAHigherBox) {
    net->ShowMessageBoxDisconnect(2, 0);
    settleBox();
    gfx::Node* shown = disconnectBox();
    ASSERT_NE(nullptr, shown);
    net->ShowMessageBoxDisconnect(1, 0);
    settleBox();
    EXPECT_EQ(shown, disconnectBox()) << "type 1 under a type-2 box is ignored";
    EXPECT_EQ(2, net->getDisconnectType());

    resetAll();
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    manager->setCurScene(lobby());
    net->ShowMessageBoxDisconnect(1, 0);
    settleBox();
    shown = disconnectBox();
    ASSERT_NE(nullptr, shown);
    // Holding a reference keeps the first box's memory in use, so the new box can't get the same
    // address and the comparison of pointers stays meaningful.
    gfx::RefPtr<gfx::Node> keep(shown);
    net->ShowMessageBoxDisconnect(2, 0);
    settleBox();
    EXPECT_NE(nullptr, disconnectBox());
    EXPECT_NE(shown, disconnectBox()) << "type 2 replaces a type-1 box";
    EXPECT_EQ(2, net->getLastDisconnectBox().type);
    // A few frames pass because the action after a close runs on a later frame; without them the
    // count would be 0 in either case.
    gfx::test::stepFrames(3, 0.02f);
    EXPECT_EQ(0, net->getReconnectActionCount()) << "a replaced box neither reconnects nor restarts";
}

TEST_F(NetFixture, ClosingTheBoxReconnectsOrRestartsByType) {
    struct Row {
        int type;
        bool reconnects;
    };
    const Row rows[] = {{0, true}, {1, false}, {2, true}};
    for (const Row& row : rows) {
        resetAll();
        Q7FileUtils::addSearchPath(spriteDir.c_str(), 2, 3);  // a reconnect resets the search paths
        registerRecording({SCENE_LOBBY});
        showScene(SCENE_LOBBY);
        manager->setCurScene(lobby());
        net->setServerConnected(true);
        net->ShowMessageBoxDisconnect(row.type, 0);
        settleBox();
        auto* box = dynamic_cast<CCQ7ResizablePopupEx*>(disconnectBox());
        ASSERT_NE(nullptr, box) << row.type;
        EXPECT_EQ("disconnect_notice3", box->getMultiSceneName());
        // Clearing here ties a CloseAllSocket in the trace to the closing of the box and not to
        // the set-up.
        cCallTrace::clear();
        box->destroyUI();
        EXPECT_EQ(0, net->getReconnectActionCount()) << "on the next frame";
        gfx::test::stepFrames(2, 0.02f);
        EXPECT_EQ(1, net->getReconnectActionCount()) << row.type;
        EXPECT_EQ(row.reconnects, cCallTrace::contains("cNet::CloseAllSocket"))
            << "reconnect closes the sockets first, type " << row.type;
        gfx::test::stepFrames(20, 0.02f);
        if (row.reconnects) {
            EXPECT_EQ(SCENE_LOBBY, cGlobal::sharedClass()->getRestoreSceneID()) << "reconnect remembers the scene";
        } else {
            EXPECT_EQ(SCENE_INTRO, manager->getCurSceneID()) << "restart from the intro";
        }
    }
}

TEST_F(NetFixture, RequestsWhileTheBoxIsPendingShowOneBox) {
    net->ShowMessageBoxDisconnect(0, 1);
    net->ShowMessageBoxDisconnect(0, 1);
    EXPECT_EQ(nullptr, disconnectBox()) << "shown 0.02 s after the request";
    settleBox();
    ASSERT_NE(nullptr, disconnectBox());
    int boxes = 0;
    gfx::Node* parent = disconnectBox()->getParent();
    // The children are counted by tag, because looking one up by tag gives a single node and would
    // hide a second.
    for (gfx::Node* child : parent->getChildren()) boxes += child->getTag() == cNet::kTagDisconnectBox ? 1 : 0;
    EXPECT_EQ(1, boxes);
}

TEST_F(NetFixture, TheDisconnectRequestRemovesThePurchaseNotice) {
    cUiPopupLayer* system = lobby()->getSystemPopupLayer();
    ASSERT_NE(nullptr, system);
    system->addChild(gfx::Node::create(), 0, cNet::kTagIAPNotice);
    EXPECT_TRUE(net->IsIAPPopup());
    net->ShowMessageBoxDisconnect(0, 1);
    EXPECT_FALSE(net->IsIAPPopup());
}

TEST_F(NetFixture, NoBoxInStoryModeOrAfterADisconnect) {
    storytest::SetStoryMode(true);
    net->ShowMessageBoxDisconnect(0, 1);
    settleBox();
    EXPECT_EQ(nullptr, disconnectBox());
    // Story mode has to be off again, or it would hide the box by itself and the second half would
    // pass for the wrong reason.
    storytest::SetStoryMode(false);
    cGlobal::sharedClass()->setAfterDisConnect(true);
    net->ShowMessageBoxDisconnect(0, 1);
    settleBox();
    EXPECT_EQ(nullptr, disconnectBox());
}

TEST_F(NetFixture, InTheLobbyTheRequestClosesTheGuidePopupsWebViews) {
    cTotalGuidePopup* guide = cTotalGuidePopup::create();
    ASSERT_NE(nullptr, guide);
    lobby()->getPopupLayer()->addChild(guide, 0, cTotalGuidePopup::kTag);
    // One web view sits directly in the guide and one a level deeper, so the search has to go
    // below the guide's direct children.
    gfx::Node* page = gfx::Node::create();
    guide->addChild(page);
    CCQ7WebViewLayer* outer = CCQ7WebViewLayer::createWebViewLayer("https://127.0.0.1/a", gfx::Rect(0, 0, 100, 80));
    CCQ7WebViewLayer* inner = CCQ7WebViewLayer::createWebViewLayer("https://127.0.0.1/b", gfx::Rect(0, 0, 100, 80));
    guide->addChild(outer);
    page->addChild(inner);
    // The references keep both layers alive after they are taken out of the tree, so they can
    // still be asked about their views.
    gfx::RefPtr<CCQ7WebViewLayer> keepOuter(outer);
    gfx::RefPtr<CCQ7WebViewLayer> keepInner(inner);
    frame();  // the visit opens both native views
    ASSERT_TRUE(outer->HasWebView());
    ASSERT_TRUE(inner->HasWebView());

    net->ShowMessageBoxDisconnect(0, 1);
    EXPECT_FALSE(outer->HasWebView());
    EXPECT_FALSE(inner->HasWebView());
    EXPECT_EQ(nullptr, outer->getParent());
    EXPECT_EQ(nullptr, inner->getParent());
    EXPECT_EQ(guide, lobby()->getPopupLayer()->getChildByTag(cTotalGuidePopup::kTag)) << "the guide itself stays";
}

}  // namespace
