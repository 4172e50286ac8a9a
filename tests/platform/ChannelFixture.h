// @file Fixture of the channel, account-check and transfer-code tests: the popups' authored scenes, the shown
// lobby, the master-server stand-in and the local HTTPS server for the world request and the server state.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "host/server/cLoginStandIn.h"
#include "net/HttpTestFixture.h"
#include "net/cHttpRequest.h"
#include "net/cNet.h"
#include "platform/TovikLogAPI.h"
#include "platform/cChannelMessageBox.h"
#include "platform/cKZAcount.h"
#include "platform/cKZJPAcount.h"
#include "platform/cKZResult.h"
#include "support/ProbeRecorder.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "text/UtilSceneFixture.h"
#include "ui/cNavigationSystem.h"

namespace channel_test {

using utiltest::TextTrack;

inline void button(q7spr::MultiScene& m, const std::string& name, float x, float y) {
    auto& track = m.track(name, 1);
    track.scene = 0;
    track.hasHeader = true;
    track.header.x = x;
    track.header.y = y;
}

/// The lobby shown with the popups' scenes ("spr/Connection.q7spr", "spr/pop_common.q7spr",
/// "spr/find_friend.q7spr"), the answers of the SDK seen, and helpers for boxes, popups and frames.
class ChannelFixture : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        ASSERT_TRUE(writeScenes());
        net = cSingleton<cNet>::sharedClass();
        // The callback captures this fixture, so TearDown has to unregister it before the object
        // is destroyed. Each answer is stored by value and stays readable after the callback
        // returns.
        testprobe::onPlatformAnswer([this](const cKZResult& answer) { seen.push_back(answer); });
        // The navigation singleton outlives a test, so messages registered by an earlier one are
        // dropped before this one counts its own.
        cSingleton<cNavigationSystem>::sharedClass()->removeAllRegistAfterLoginMessage();
    }
    void TearDown() override {
        // Account checks end first, while the connection, the scenes and the lobby they may use
        // still exist.
        cKZAcount::endAcountInfo();
        cKZJPAcount::endAcountInfo();
        testprobe::onPlatformAnswer(nullptr);
        cSingleton<cNavigationSystem>::sharedClass()->removeAllRegistAfterLoginMessage();
        cGlobal* g = cSingleton<cGlobal>::sharedClass();
        // These values live in a process-wide singleton; left set, they would make the next test
        // start logged in or with a world request already configured.
        g->setIsLogin(false);
        g->setGetWorldURL(std::string());
        g->setRequestWebState(0);
        g->setRequestWebServerData(std::string());
        net->setServerConnected(false);
        net->clearSentMessages();
        // The frames run after the state is reset and before the base is torn down, so work still
        // scheduled meets the logged-out state and a live scene.
        gfx::test::stepFrames(2, 0.02f);
        TovikLogAPI::Release();
        UtilSceneFixture::TearDown();
    }

    bool writeScenes() {
        Q7SprWriter connection;
        connection.sheet(32, 16);
        // Must be the first scene added to each file, because button() points its tracks at scene
        // 0. The cell and its bound are both 80 by 30, so buttons placed 100 apart leave a gap of
        // 20.
        connection.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        // The four account scenes share one layout, so a test can press the same control names
        // whichever of them is shown. Names ending in _1 fill the right column (300 to 480), the
        // others the left one (20 to 200).
        for (const char* name : {"account1", "account1_2", "account1_3", "account2"}) {
            auto& m = connection.multiScene(name, 1000);
            m.bound(0, {0, 0}, {600, 400});
            m.track("<layer>card", 4).setScript("", 20, 380, 200, 200);
            m.track("<layer>card2", 4).setScript("", 300, 380, 480, 200);
            TextTrack(m, "<text>Lv", 20, 190, 200, 170);
            TextTrack(m, "<text>Name", 20, 160, 200, 140);
            TextTrack(m, "<text>Lv_1", 300, 190, 480, 170);
            TextTrack(m, "<text>Name_1", 300, 160, 480, 140);
            TextTrack(m, "<text>Warning", 20, 130, 580, 110);
            TextTrack(m, "<text>Warning1", 20, 110, 580, 90);
            TextTrack(m, "<text>Warning2", 20, 90, 580, 70);
            float x = 10;
            // Buttons start at x = 10, 110, 210, 310 and 410; the last ends at 490, inside the 600
            // wide bound.
            for (const char* b : {"<btn>Import", "<btn>Check", "<btn>real", "<btn>Cancel", "<btn>close"}) {
                button(m, b, x, 20);
                x += 100;
            }
        }
        auto& menu = connection.multiScene("OTPMenu", 1000);
        menu.bound(0, {0, 0}, {400, 300});
        TextTrack(menu, "<text>text2", 20, 280, 380, 200);
        button(menu, "<btn>Connect", 20, 20);
        button(menu, "<btn>Connected", 150, 20);
        button(menu, "<btn>close", 280, 20);
        auto& input = connection.multiScene("OTPInput", 1000);
        input.bound(0, {0, 0}, {400, 300});
        TextTrack(input, "<text>OTP", 20, 200, 380, 150);
        TextTrack(input, "<text>Warning", 20, 140, 380, 110);
        button(input, "<btn>input", 20, 20);
        button(input, "<btn>close", 280, 20);
        auto& output = connection.multiScene("OTPOutput", 1000);
        output.bound(0, {0, 0}, {400, 300});
        TextTrack(output, "<text>OTP", 20, 200, 380, 150);
        TextTrack(output, "<text>time", 20, 140, 380, 110);
        button(output, "<btn>close", 280, 20);

        Q7SprWriter common;
        common.sheet(32, 16);
        common.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        for (const char* name : {"CommonPopup0", "CommonPopup1", "CommonPopup2"}) {
            auto& m = common.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 200});
            TextTrack(m, "<bound>", 0, 200, 400, 0);
            TextTrack(m, "<text>title", 20, 190, 380, 160);
            TextTrack(m, "<text>body", 20, 150, 380, 70);
            button(m, "<btn>okBtn", 20, 20);
            button(m, "<btn>yesBtn", 120, 20);
            button(m, "<btn>noBtn", 220, 20);
            button(m, "<btn>closeBtn", 320, 20);
            // Each label spans its button's width and overlaps its height: okBtn covers x 20 to
            // 100 and y 20 to 50, its text the same x and y 15 to 45. The close button has no
            // label.
            TextTrack(m, "<_text>okBtnText", 20, 45, 100, 15);
            TextTrack(m, "<_text>yesBtnText", 120, 45, 200, 15);
            TextTrack(m, "<_text>noBtnText", 220, 45, 300, 15);
        }
        Q7SprWriter find;
        find.sheet(32, 16);
        find.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        auto& code = find.multiScene("PlayerCode", 1000);
        code.bound(0, {0, 0}, {400, 300});
        TextTrack(code, "<text>code", 20, 200, 380, 150);
        button(code, "<btn>copy", 20, 20);
        button(code, "<btn>find", 120, 20);
        button(code, "<btn>ok", 220, 20);
        button(code, "<btn>close", 320, 20);
        // The writes stop at the first failure, and the false result ends SetUp through its
        // assertion.
        return writeSpr("spr/Connection.q7spr", connection) && writeSpr("spr/pop_common.q7spr", common) &&
               writeSpr("spr/find_friend.q7spr", find);
    }

    /// The popup of the lobby's popup layer with that tag, as T (null when none or another kind).
    template <class T = cChannelMessageBox>
    T* shown(int tag) {
        // The cast checks the class as well as the tag, so a plain message box has to be asked for
        // as shown<cMessageBox>.
        return dynamic_cast<T*>(popups()->getChildByTag(tag));
    }
    /// Presses a control of a popup and lets its close run.
    static void press(CCQ7UILayer* popup, const char* name) {
        // A fatal assertion in a helper leaves only the helper; the calling test goes on. No
        // frames are stepped here, so follow with settle() when the popup's closing matters.
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_TRUE(popup->sendCommand(name)) << name;
    }
    // Runs 40 frames of 0.05, which is 2 seconds of simulated time and not of real time.
    static void settle() { gfx::test::stepFrames(40, 0.05f); }
    // The waiting indicator is recognised by its tag, 23, among the lobby's direct children.
    bool indicatorShown() { return lobby()->getChildByTag(23) != nullptr; }
    /// The states seen of the answers (0x...).
    std::vector<int> seenStates() const {
        std::vector<int> out;
        for (const cKZResult& answer : seen) out.push_back(answer.state);
        return out;
    }

    // Points at the shared singleton, which the fixture does not own.
    cNet* net = nullptr;
    std::vector<cKZResult> seen;  ///< every SDK answer routed (also the missing-method ones)
};

/// The channel fixture with a master-server stand-in and the world and server-state documents on the local
/// HTTPS server ("w01" points at the stand-in's master port).
class AccountCheckFixture : public ChannelFixture {
protected:
    // The HTTPS server is started once for the whole suite and shared by its tests, so each SetUp
    // writes its documents again.
    static void SetUpTestSuite() { net_test::suiteHttps().start(true); }
    static void TearDownTestSuite() { net_test::suiteHttps().stop(); }

    void SetUp() override {
        ChannelFixture::SetUp();
        ASSERT_TRUE(https().ready());
        net_test::trustSuiteCA("ca.pem", 1);
        // The port is written into the server-state document below, so it has to be known before
        // that.
        ASSERT_NE(server.masterPort(), 0);
        // Purging makes the next use build a new zone manager. The base URL is set through a
        // static call and is not tied to an instance, which is why TearDown has to put it back.
        cSingleton<cZoneManager>::purgeSharedClass();
        cZoneManager::setBuiltInBaseURL(https().server->url("/files"));
        putServerState("on");
        // The worldId must equal the ServerCode in putServerState(), as that code leads from the
        // world to the master address.
        ASSERT_TRUE(https().put("world.json", "{\"errorCode\":0,\"resultData\":[{\"worldId\":\"w01\"}]}"));
        cGlobal* g = cSingleton<cGlobal>::sharedClass();
        g->setGetWorldURL(https().server->url("/files/world.json"));
        g->setGetWorldParam("{\"playerID\":\"##PLAYERID##\"}");
    }
    void TearDown() override {
        cKZAcount::endAcountInfo();
        cKZJPAcount::endAcountInfo();
        // The request worker is waited for and frames are stepped before the zone manager is
        // purged, so a late answer does not arrive in the middle of the clean-up.
        cHttpRequest::sharedRequest()->waitForWorkerForTest();
        gfx::test::stepFrames(3, 0.02f);
        cSingleton<cZoneManager>::purgeSharedClass();
        cZoneManager::setBuiltInBaseURL("https://config.orvith-dice.invalid/##ZONE##/##VERSION##");
        ChannelFixture::TearDown();
    }
    static testsupport::SharedHttpsServer& https() { return net_test::suiteHttps(); }
    // May be called again during a test to change the state of w01; AllServerState stays on, so
    // only the single server's state varies.
    void putServerState(const std::string& serverState) {
        ASSERT_TRUE(https().put("Real.ServerState.json",
                                "{\"AllServerState\":\"on\",\"ServerList\":[{\"ServerCode\":\"w01\",\"MasterIP\":"
                                "\"127.0.0.1\",\"MasterPort\":" + std::to_string(server.masterPort()) +
                                    ",\"ServerState\":\"" + serverState + "\"}]}"));
    }
    /// Steps frames of `dt` (serving the stand-in between them) until `done`; false after 10 s of real time.
    bool runUntil(const std::function<bool()>& done, float dt = 0.02f) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first step, so one that already holds costs no frame.
        // The limit uses the steady clock because dt is only simulated time.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            server.poll(1);
            gfx::test::stepFrame(dt);
        }
        return true;
    }

    standin::LoginStandIn server;
};

}  // namespace channel_test
