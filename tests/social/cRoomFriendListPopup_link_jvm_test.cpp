// @file The room invitation list's messenger link against the local HTTPS invitation service, with the Java
// stand-ins for the messenger applications.
#include "social/cRoomFriendListPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cJSONScript.h"
#include "net/HttpTestFixture.h"
#include "net/cHttpRequest.h"
#include "social/InviteFixture.h"
#include "support/HttpsTestServer.h"
#include "support/ProbeRecorder.h"
#include "support/TestJvm.h"
#include "text/cUtil.h"

namespace {

// The HTTPS server serves the whole suite, while the texts, the Java counters and the answer files
// are set anew for each test.
class RoomFriendLinkJvmTest : public invitetest::InviteFixture {
protected:
    static void SetUpTestSuite() { https().start(true); }
    static void TearDownTestSuite() { https().stop(); }
    static testsupport::SharedHttpsServer& https() { return net_test::suiteHttps(); }

    void SetUp() override {
        InviteFixture::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
        ASSERT_TRUE(https().ready()) << "test CA or HTTPS server not ready";
        // The client must trust the suite's own CA before the first request, or the TLS handshake
        // with the local server would be refused.
        net_test::trustSuiteCA("ca.pem", 1);
        loadTexts({{"mg2735", "WhatsApp"}, {"mg3543", "##Messenger## invite"}, {"mg3544", "Invite through ##Messenger##?"},
                   {"mg3548", "Join me: ##MessengerLink##"}, {"mg3547", "##Messenger## is missing"},
                   {"mg3562", "##Messenger## failed"}});
        // Three answers are provided. nothing.json, which a row below asks for, is not among them,
        // so that request fails.
        ASSERT_TRUE(https().put("room_ok.json", R"({"success":true,"url":"https://join.example/r/9"})"));
        ASSERT_TRUE(https().put("room_no.json", R"({"success":false})"));
        ASSERT_TRUE(https().put("room_bad.json", "{not json"));
    }
    void TearDown() override {
        // A request still under way is finished and one frame run before the web state is cleared;
        // otherwise its answer could land in the next test.
        cHttpRequest::sharedRequest()->waitForWorkerForTest();
        gfx::test::stepFrame(0.02f);
        global->setRequestWebState(0);
        global->setRequestWebServerData(std::string());
        cJSONScript::clearTransferTestHooks();
        testjvm::resetJavaSide();
        InviteFixture::TearDown();
    }
    static void installed(bool yes) { testjvm::setConfig("Gateway.GetIsInstalledSocial.0", yes ? "true" : "false"); }
    static int posts() { return testjvm::callCount("Gateway.SendPostMessageToSocial"); }
};

TEST_F(RoomFriendLinkJvmTest, TheJoinLinkIsPostedThroughTheMessengerOrTheBoxTellsWhy) {
    enterRoom();
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    const struct {
        const char* name;
        const char* file;
        bool installed;
        const char* box;  ///< the box after the answer ("" for none)
        int posts;
    } rows[] = {
        {"link posted", "room_ok.json", true, "", 1},
        {"messenger missing", "room_ok.json", false, "WhatsApp is missing", 0},
        {"success false", "room_no.json", true, "WhatsApp failed", 0},
        {"unreadable", "room_bad.json", true, "", 0},
        {"service missing", "nothing.json", true, "WhatsApp failed", 0},
    };
    // One popup serves the five rows, so posts and boxes are compared as differences from the
    // counts taken at the start of a row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        installed(row.installed);
        global->setInviteURL(https().server->url(std::string("/files/") + row.file));
        const int before = posts();
        const int boxes = testprobe::messageBoxCount();
        popup->onListCommand(nullptr, const_cast<char*>("<_btn>list02"));
        ASSERT_EQ(boxes + 1, testprobe::messageBoxCount()) << "the confirmation";
        EXPECT_STREQ("Invite through WhatsApp?", testprobe::lastMessageBoxText());
        EXPECT_NE(std::string::npos, popup->getInviteParam().find("&channelCode=005&rerer=rerer"));
        EXPECT_NE(nullptr, popups()->getChildByTag(cRoomFriendListPopup::kConfirmBoxTag));
        // Yes starts the web request. The worker is waited for first and then frames run, because
        // the answer is acted on in the frame loop.
        popup->OnCommandSNS(nullptr, const_cast<char*>("<btn>yesBtn"));
        cHttpRequest::sharedRequest()->waitForWorkerForTest();
        step(0.1f);
        EXPECT_EQ(row.posts, posts() - before);
        // One box is the confirmation, and a second one appears when the row names a text: the
        // missing messenger gives two, the posted link and the unreadable answer give one.
        EXPECT_EQ(boxes + 1 + (*row.box ? 1 : 0), testprobe::messageBoxCount());
        if (*row.box) {
            EXPECT_STREQ(row.box, testprobe::lastMessageBoxText());
        }
        // The state returns to 0 after failed and unreadable answers too, so the next row can
        // start a request.
        EXPECT_EQ(0, global->getRequestWebState());
        step(0.5f);  // past the command delay
        EXPECT_EQ(nullptr, popups()->getChildByTag(cRoomFriendListPopup::kConfirmBoxTag)) << "the box closed";
    }
    // The later rows posted nothing, so a fresh successful post is made before its arguments are
    // read. The link from the answer's url field replaces ##MessengerLink## in text mg3548.
    installed(true);
    global->setInviteURL(https().server->url("/files/room_ok.json"));
    popup->onListCommand(nullptr, const_cast<char*>("<_btn>list02"));
    popup->OnCommandSNS(nullptr, const_cast<char*>("<btn>yesBtn"));
    cHttpRequest::sharedRequest()->waitForWorkerForTest();
    step(0.1f);
    EXPECT_EQ(testjvm::lastArgs("Gateway.SendPostMessageToSocial"),
              (std::vector<std::string>{"0", "Join me: https://join.example/r/9"}));
}

TEST_F(RoomFriendLinkJvmTest, NoLinkIsOfferedOutsideARoomOrForAMessengerWithoutAChannel) {
    cRoomFriendListPopup* popup = cRoomFriendListPopup::show();
    ASSERT_NE(nullptr, popup);
    const int boxes = testprobe::messageBoxCount();
    // The same command that opens the confirmation in a room leaves everything as it was here: no
    // box and an empty parameter string.
    popup->onListCommand(nullptr, const_cast<char*>("<_btn>list02"));
    EXPECT_EQ(boxes, testprobe::messageBoxCount()) << "not in a room";
    EXPECT_EQ("", popup->getInviteParam());
    enterRoom();
    for (const int type : {1, 5, 7}) {
        SCOPED_TRACE(type);
        // Called directly, past the button names, to reach types that have no channel. A refused
        // type must leave the stored type at -1.
        popup->_inviteconfirm(type);
        EXPECT_EQ(boxes, testprobe::messageBoxCount());
        EXPECT_EQ(-1, popup->getMessengerType());
    }
}

}  // namespace
