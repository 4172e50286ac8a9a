// @file Tests of the messenger invitation popup with the Java stand-ins and the local HTTPS invitation service.
#include "ui/cPostMessagePopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UILayerFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cJSONScript.h"
#include "core/cOption.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ui/cProfileScene.h"
#include "net/cHttpRequest.h"
#include "progress/cNoticeBox.h"
#include "net/HttpTestFixture.h"
#include "support/HttpsTestServer.h"
#include "support/TestJvm.h"
#include "text/UtilSceneFixture.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cMessageBox.h"
#include "support/ProbeRecorder.h"

namespace {

using Args = std::vector<std::string>;

// The HTTPS server runs for the whole suite, while the Java side, the player, the texts and the
// invitation URL are set up again for each test. Request counts on the server therefore carry on
// from test to test, and the tests compare them with a count taken just before.
class cPostMessagePopupJvmTest : public utiltest::UtilSceneFixture {
protected:
    static void SetUpTestSuite() { https().start(true); }
    static void TearDownTestSuite() { https().stop(); }
    static testsupport::SharedHttpsServer& https() { return net_test::suiteHttps(); }

    void SetUp() override {
        UtilSceneFixture::SetUp();
        // Attaching comes first because the reset and the later settings work on the Java side. A
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
        ASSERT_TRUE(https().ready()) << "test CA or HTTPS server not ready";
        // The local server's certificate comes from the test CA, so the CA has to be trusted
        // before the first invitation request goes out.
        net_test::trustSuiteCA("ca.pem", 1);
        ASSERT_TRUE(writePopup());
        loadTexts({{"s1716", "Play with ##USERNAME## (##GAMEPLAYERCODE##)"},
                   {"mg2735", "WhatsApp"},
                   {"mg2737", "WeChat"},
                   {"mg3434", "no WhatsApp"},
                   {"mg3432", "no WeChat"},
                   {"mg3543", "##Messenger## invite"},
                   {"mg3544", "Invite through ##Messenger##?"},
                   {"mg3548", "Join me: ##MessengerLink##"},
                   {"mg3638", "WeChat join: ##MessengerLink##"},
                   {"mg3547", "##Messenger## is missing"},
                   {"mg3562", "##Messenger## failed"},
                   {"mg11216", "chat is off"}});
        global = cSingleton<cGlobal>::sharedClass();
        // The record is zeroed before the two fields are filled, so the other fields have defined
        // values. snprintf cuts a name that is too long and still ends it with a zero.
        USERINFO user{};
        user.userUID = 42;
        std::snprintf(user.NickName, sizeof(user.NickName), "%s", "Tovi");
        global->SetMyPlayerInfo(&user, nullptr);
        global->setInviteURL(https().server->url("/files/invite_ok.json"));
        // Four kinds of answer: a good link, a refusal that still carries a link, a success with
        // an empty link, and a body that is not JSON. missing.json is not put here on purpose of
        // the 404 row.
        ASSERT_TRUE(https().put("invite_ok.json", R"({"success":true,"url":"https://join.example/r/7"})"));
        ASSERT_TRUE(https().put("invite_no.json", R"({"success":false,"url":"https://join.example/r/7"})"));
        ASSERT_TRUE(https().put("invite_nourl.json", R"({"success":true,"url":""})"));
        ASSERT_TRUE(https().put("invite_bad.json", "not json"));
        // Cleared last, so that the tests find only calls made after the setup.
        cCallTrace::clear();
    }
    void TearDown() override {
        // The worker has to be done before the state is reset. A request still running could
        // otherwise store its answer in cGlobal afterwards and leave it for the next test.
        cHttpRequest::sharedRequest()->waitForWorkerForTest();
        gfx::test::stepFrame(0.02f);
        global->setRequestWebState(0);
        global->setRequestWebServerData(std::string());
        // Environment variables belong to the process, not to the fixture, and would still be
        // there for later tests.
        unsetenv("ORVITH_INVITE_EDITION_CODE");
        unsetenv("ORVITH_INVITE_GAME_SCHEME");
        unsetenv("ORVITH_INVITE_APP_NUMBER");
        cUtil::ClearScrambleKey();
        cJSONScript::clearTransferTestHooks();
        testjvm::resetJavaSide();
        UtilSceneFixture::TearDown();
    }

    // Writes the layout that the popup loads, so it must run before open(). The control names must
    // match those the tests press and look up.
    bool writePopup() {
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("friend_popup", 1000);
        m.bound(0, {0, 0}, {400, 300});
        float x = 0;
        for (const char* button : {"<btn>watsapp", "<btn>twitter", "<btn>wechat", "<btn>sarn", "<btn>plokatalk",
                                   "<btn>facebook", "<btn>sms", "<btn>close"}) {
            addSceneTrack(m, button, 0, x, 10);
            // The eight buttons stand 40 apart, from x = 0 to 280, inside the 400 wide frame.
            x += 40;
        }
        m.track("<layer>play01", 4).setScript("", 10, 290, 110, 190);
        utiltest::TextTrack(m, "<_text>player01", 120, 290, 390, 250);
        return writeSpr("spr/friend.q7spr", w);
    }
    // confirm chooses between posting at once (false) and asking first (true). The result may be
    // null, so the tests check it before use.
    cPostMessagePopup* open(bool confirm) {
        cPostMessagePopup* popup = create_func<cPostMessagePopup>::create(confirm);
        if (popup) popups()->addChild(popup);
        return popup;
    }
    // Fills the shared room record with a room number and a unique key, which is what makes the
    // popup see the player as being in a room.
    static void enterRoom() {
        ROOMINFO* room = cSingleton<cRoom>::sharedClass()->getRoomInfo();
        room->RoomNum = 3;
        room->nUniqueKey = 77;
    }
    // The setting is kept per messenger number; the tests use 0 for WhatsApp and 2 for WeChat.
    // Without a setting the app counts as missing.
    static void installed(int kind, bool yes) {
        testjvm::setConfig(("Gateway.GetIsInstalledSocial." + std::to_string(kind)).c_str(), yes ? "true" : "false");
    }
    /// Lets the invitation request end and its answer be polled.
    static void finishRequest() {
        // The wait has to come before the frames. If the frames ran first, the poll could look
        // before the answer was there and the test would depend on timing.
        cHttpRequest::sharedRequest()->waitForWorkerForTest();
        gfx::test::stepFrame(0.02f);
        gfx::test::stepFrame(0.02f);
    }
    // The count goes on rising within a test, so a test that presses more than once compares with
    // the count from before.
    static int posts() { return testjvm::callCount("Gateway.SendPostMessageToSocial"); }

    cGlobal* global = nullptr;
};

TEST_F(cPostMessagePopupJvmTest, ShowsThePlayersCardAndNickname) {
    cPostMessagePopup* popup = open(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isConfirmMode());
    EXPECT_TRUE(popup->isPreventTouchOutside()) << "touches outside are swallowed";
    gfx::Node* slot = popup->getControl("<layer>play01");
    ASSERT_NE(slot, nullptr);
    cProfileScene* card = nullptr;
    for (gfx::Node* child : slot->getChildren()) {
        // The slot may hold other nodes too, so the card is found by its type. If none matches,
        // the pointer stays null and the assertion below stops the test.
        if (auto* found = dynamic_cast<cProfileScene*>(child)) card = found;
    }
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUserUid(), 42);
    EXPECT_EQ(card->getBuildCount(), 1) << "built from the player's record";
    ASSERT_NE(popup->getControlAsCCQ7Font("<_text>player01"), nullptr);
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<_text>player01")->getOriginalText().c_str(), "Tovi");
    // The player's code is the user id times 99: 42 * 99 = 4158. The same number turns up in the
    // invitation text and in the encrypted invitation data.
    EXPECT_EQ(cUtil::GetUserCsCode(), 42 * 99);
}

TEST_F(cPostMessagePopupJvmTest, DirectModePostsOrTellsTheAppIsMissing) {
    cPostMessagePopup* popup = open(false);
    ASSERT_NE(popup, nullptr);
    const int notices = testprobe::noticeBoxCount();
    // No installed state was set for messenger 0, so the press ends in a notice box and nothing is
    // posted.
    ASSERT_TRUE(popup->sendCommand("<btn>watsapp"));
    EXPECT_EQ(testprobe::noticeBoxCount(), notices + 1);
    EXPECT_EQ(testprobe::lastNoticeBoxText(), "no WhatsApp");
    EXPECT_FLOAT_EQ(testprobe::lastNoticeBoxSeconds(), 10.0f);
    EXPECT_EQ(posts(), 0) << "nothing posted";

    installed(0, true);
    ASSERT_TRUE(popup->sendCommand("<btn>watsapp"));
    // Both placeholders of text s1716 are filled in, the nickname with Tovi and the player code
    // with 4158.
    EXPECT_EQ(testjvm::lastArgs("Gateway.SendPostMessageToSocial"), (Args{"0", "Play with Tovi (4158)"}));
    EXPECT_TRUE(cCallTrace::contains("TovikLogAPI::InviteFriend(0)"));
    EXPECT_EQ(testprobe::noticeBoxCount(), notices + 1);
    EXPECT_EQ(popup->getParent(), popups()) << "the popup stays open after posting";

    // Closing takes the popup off its layer, which could destroy it. This reference keeps it alive
    // so that its parent can still be read.
    gfx::RefPtr<cPostMessagePopup> kept(popup);
    ASSERT_TRUE(popup->sendCommand("<btn>close"));
    step(1.0f);
    EXPECT_EQ(kept->getParent(), nullptr) << "closed";
}

TEST_F(cPostMessagePopupJvmTest, ConfirmModeAsksOnlyInARoomWithTheInviteParameters) {
    cPostMessagePopup* popup = open(true);
    ASSERT_NE(popup, nullptr);
    const int boxes = testprobe::messageBoxCount();
    const int notices = testprobe::noticeBoxCount();
    // The room is checked before anything else shows: no box, no notice and an empty parameter
    // string, although the app also counts as missing here.
    ASSERT_TRUE(popup->sendCommand("<btn>watsapp"));
    EXPECT_EQ(testprobe::messageBoxCount(), boxes) << "outside a room nothing is shown";
    EXPECT_EQ(popup->getInviteParam(), "");
    EXPECT_EQ(testprobe::noticeBoxCount(), notices) << "not a missing app either";

    enterRoom();
    const unsigned char key[3] = {0x5a, 0x13, 0x77};
    // The key and the environment values must be set before the press, because the press builds
    // the parameter string from them.
    cUtil::SetScrambleKey(key);
    testjvm::setConfig("KZConfig.getGameCode", "orvith_kr");
    setenv("ORVITH_INVITE_EDITION_CODE", "orvith_kr", 1);
    setenv("ORVITH_INVITE_GAME_SCHEME", "orvith", 1);
    setenv("ORVITH_INVITE_APP_NUMBER", "1234567890123", 1);
    ASSERT_TRUE(popup->sendCommand("<btn>watsapp"));
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "Invite through WhatsApp?");
    EXPECT_STREQ(testprobe::lastMessageBoxTitle(), "WhatsApp invite");
    EXPECT_EQ(popup->getMessengerType(), 0);
    EXPECT_EQ(popup->getMessengerName(), "WhatsApp");
    const std::string param = popup->getInviteParam();
    // rfind with position 0 can only match at the very start, so a result of 0 means "begins
    // with". The check stops at the marker because the text after it is encrypted.
    EXPECT_EQ(param.rfind("gameScheme=orvith&gameCode=orvith_kr&appNum=1234567890123&inviteData=>_<", 0), 0u)
        << param;
    // 11 is the length of "inviteData=", so data points at the first character of the value. The
    // value runs up to the next '&'.
    const size_t data = param.find("inviteData=") + 11;
    const std::string invite = param.substr(data, param.find('&', data) - data);
    ASSERT_GT(invite.size(), 3u);
    // '=' and '+' have a meaning of their own in form data, where '=' splits name from value and
    // '+' is read as a space. They are sent as '*' and '-' instead, and the loop below turns them
    // back before decrypting.
    EXPECT_EQ(invite.find_first_of("=+"), std::string::npos) << invite;
    std::string restored = invite;
    for (char& c : restored) c = c == '*' ? '=' : c == '-' ? '+' : c;
    // Only the beginning is compared, since the invitation time that follows differs from run to
    // run.
    EXPECT_EQ(cUtil::decryptWithBase64(restored).rfind("{\"FRIENDINVITE\":4158,\"FRIENDINVITETIME\":", 0), 0u);
    EXPECT_NE(param.find("&channelCode=005&rerer=rerer"), std::string::npos) << param;

    // Another edition: no scheme and no application number.
    setenv("ORVITH_INVITE_EDITION_CODE", "other", 1);
    // Calling the builder directly shows that the edition is read again each time: the same popup
    // now leaves the scheme empty and the number 0, because "other" does not match the game code
    // orvith_kr.
    popup->setInvitePARAM("006");
    EXPECT_EQ(popup->getInviteParam().rfind("gameScheme=&gameCode=orvith_kr&appNum=0&inviteData=", 0), 0u);

    // An open confirmation box (tag 605) stops a second press.
    gfx::Node* box = gfx::Node::create();
    popups()->addChild(box, 0, cPostMessagePopup::kConfirmBoxTag);
    ASSERT_TRUE(popup->sendCommand("<btn>wechat"));
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1);
    // Still 0 and not 2 for WeChat: the open box is noticed before the messenger is chosen, so the
    // pending question keeps its messenger.
    EXPECT_EQ(popup->getMessengerType(), 0);
    // The handler takes a plain char*, hence the cast. Writing to a string literal is undefined,
    // so the handler must only read the command.
    popup->OnCommandSNS(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(popups()->getChildByTag(cPostMessagePopup::kConfirmBoxTag), nullptr) << "the box closes on any answer";
    EXPECT_EQ(global->getRequestWebState(), 0) << "no answers no request";
}

TEST_F(cPostMessagePopupJvmTest, TheJoinLinkIsPostedOrTheFailureShown) {
    enterRoom();
    cPostMessagePopup* popup = open(true);
    ASSERT_NE(popup, nullptr);
    // An empty box text means that the answer is dropped without a message. That is so for an
    // empty link and for a body that is not JSON, while a refusal and a 404 show the failure text.
    const struct {
        const char* name;
        const char* file;  ///< the service's answer ("" for a missing one)
        bool installed;
        const char* box;   ///< the box text shown ("" for none)
        int posts;
    } rows[] = {
        {"link posted", "invite_ok.json", true, "", 1},
        {"app missing", "invite_ok.json", false, "WhatsApp is missing", 0},
        {"success false", "invite_no.json", true, "WhatsApp failed", 0},
        {"no link", "invite_nourl.json", true, "", 0},
        {"not JSON", "invite_bad.json", true, "", 0},
        {"404", "missing.json", true, "WhatsApp failed", 0},
    };
    for (const auto& row : rows) {
        // The missing app does not stop the request. In that row the confirmation still appears
        // and the server still gets its request; only when the link has arrived is the app found
        // missing and a box shown instead of a post.
        installed(0, row.installed);
        global->setInviteURL(https().server->url(std::string("/files/") + row.file));
        const int before = posts();
        const int boxes = testprobe::messageBoxCount();
        const int requests = https().server->requestCount(std::string("/files/") + row.file);
        ASSERT_TRUE(popup->sendCommand("<btn>watsapp")) << row.name;
        ASSERT_EQ(testprobe::messageBoxCount(), boxes + 1) << row.name << ": the confirmation";
        popup->OnCommandSNS(nullptr, const_cast<char*>("<btn>yesBtn"));
        finishRequest();
        EXPECT_EQ(https().server->requestCount(std::string("/files/") + row.file), requests + 1) << row.name;
        EXPECT_EQ(posts() - before, row.posts) << row.name;
        // One box is the confirmation. A second is expected only when the row has a text:
        // "WhatsApp failed" gives boxes + 2, an empty text boxes + 1.
        EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1 + (*row.box ? 1 : 0)) << row.name;
        if (*row.box) {
            EXPECT_STREQ(testprobe::lastMessageBoxText(), row.box) << row.name;
        }
        // State and data must be empty again after each answer, good or bad, or the poll for the
        // next row could take the old answer for the new one.
        EXPECT_EQ(global->getRequestWebState(), 0) << row.name << ": the poll resets the state";
        EXPECT_EQ(global->getRequestWebServerData(), "") << row.name;
    }
    const std::vector<std::string> lines = https().server->requests("/files/invite_ok.json");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("POST ", 0), 0u) << "the parameters travel as the POST body";

    // The posted text of the first row, and the kept connection.
    installed(2, true);
    global->setInviteURL(https().server->url("/files/invite_ok.json"));
    ASSERT_TRUE(popup->sendCommand("<btn>wechat"));
    // Cleared between the press and the answer, so that the calls found below come from the "yes"
    // and not from the press.
    cCallTrace::clear();
    popup->OnCommandSNS(nullptr, const_cast<char*>("<btn>yesBtn"));
    finishRequest();
    EXPECT_EQ(testjvm::lastArgs("Gateway.SendPostMessageToSocial"), (Args{"2", "WeChat join: https://join.example/r/7"}));
    EXPECT_TRUE(cCallTrace::contains("TovikLogAPI::InvitePlayGame(2)"));
    EXPECT_TRUE(cCallTrace::contains("cNet::SendCS_KEEPTIME_EXPAND"));
}

TEST_F(cPostMessagePopupJvmTest, ABusyWebRequestIsNeverTakenForTheInvitationsAnswer) {
    enterRoom();
    installed(0, true);
    cPostMessagePopup* popup = open(true);
    ASSERT_NE(popup, nullptr);
    // Occupies the shared request object with a call that has nothing to do with the invitation.
    // The empty result shows that this call was accepted.
    ASSERT_EQ(cHttpRequest::sharedRequest()->GetRequestHttp(https().server->url("/stall"), "", 0, false, false), "");
    ASSERT_TRUE(popup->sendCommand("<btn>watsapp"));
    // Taken after the press, so the confirmation is already counted and the next box can only be
    // the failure.
    const int boxes = testprobe::messageBoxCount();
    const int before = posts();
    popup->OnCommandSNS(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "WhatsApp failed");
    // Lets the other request end and be polled. The counts after it show that its answer is
    // neither posted as a link nor reported as a second failure.
    finishRequest();
    EXPECT_EQ(posts(), before) << "the other request's answer is not the link";
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1);
}

TEST_F(cPostMessagePopupJvmTest, FacebookInvitesSignsInOrIsBlocked) {
    cPostMessagePopup* popup = open(false);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>facebook"));
    EXPECT_TRUE(cCallTrace::contains("cNet::SendCS_KEEPTIME_EXPAND"));
    EXPECT_TRUE(cCallTrace::contains("cKZFacebook::connect(0)")) << "no linked account: sign in";

    cCallTrace::clear();
    // A Facebook id is what decides between the two paths: without one the press starts the
    // sign-in, with one it opens the friend invitation and turns fullscreen off.
    global->setFacebookID("fb-1");
    ASSERT_TRUE(popup->sendCommand("<btn>facebook"));
    EXPECT_TRUE(cCallTrace::contains("TovikLogAPI::InviteFriend(5)"));
    EXPECT_TRUE(cCallTrace::contains("cKZFacebook::inviteFriends"));
    EXPECT_EQ(testjvm::lastArgs("Gateway.toggleFullscreen"), Args{"false"});

    cCallTrace::clear();
    global->getOption()->setChildChatLock(true);
    // The toast is a child of the popup layer, so one more child is how the test sees it. The id
    // is still set here, so only the chat lock can be what holds the invitation back.
    const size_t children = popups()->getChildren().size();
    ASSERT_TRUE(popup->sendCommand("<btn>facebook"));
    EXPECT_FALSE(cCallTrace::contains("cKZFacebook::inviteFriends"));
    EXPECT_EQ(popups()->getChildren().size(), children + 1) << "the chat-off toast";
    global->getOption()->setChildChatLock(false);
}

}  // namespace
