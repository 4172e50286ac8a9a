// @file The SDK facades and web views against the Java stand-ins in a real JVM: calls, signatures and answers.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "WebViewFixture.h"
#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "host/engine/EngineLog.h"
#include "net/GlobalWireRecords.h"
#include "platform/PTWebView.h"
#include "platform/cKZConfig.h"
#include "platform/cKZPush.h"
#include "platform/cKZUIView.h"
#include "platform/cVelmoraS.h"
#include "support/TestJvm.h"

namespace {

using testjvm::LocalString;
using testjvm::StaticCall;

constexpr const char* kSdkResultSignature = "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The googletest ASSERT macros return from the function on failure, so it has to be void. The
// second assertion is not reached when the JVM could not be attached.
void bindJavaSide() {
    ASSERT_NE(testjvm::attach(), nullptr) << "JNI_CreateJavaVM failed for " << testsupport::jarPath();
    ASSERT_TRUE(testjvm::registerNatives({{"com/velmora/Y4/VelmoraS/KZResult", "NativeOnResult", kSdkResultSignature}}));
}

/// Delivers every queued answer (each may queue more); answers how many ran.
int deliverAll() {
    // The count lets a test see chained answers: a sign-in whose answer asks for the profile gives
    // 2. The limit of 50 stops a chain that would never end.
    int count = 0;
    while (count < 50 && testjvm::deliverNextAnswer()) ++count;
    return count;
}

// rfind with position 0 matches only at the start of a line. The order of the log is kept, so
// comparing the whole list checks the order of the calls as well.
std::vector<std::string> linesOf(const char* prefix) {
    std::vector<std::string> out;
    for (const std::string& line : testjvm::logLines())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

class SdkJvm : public sdk_test::SdkFixture {
protected:
    static void SetUpTestSuite() { bindJavaSide(); }
    void SetUp() override {
        SdkFixture::SetUp();
        env_ = testjvm::attach();
        ASSERT_NE(env_, nullptr);
        testjvm::resetJavaSide();
        // The push state is static in C++, so resetting Java alone would leave the settings of the
        // previous test behind.
        cKZPush::init();
    }
    void TearDown() override {
        // The failure count is read before the reset.
        EXPECT_EQ(testjvm::answerFailures(), 0);
        testjvm::resetJavaSide();
        cKZPush::init();
        // The server entry installed by the screens test would otherwise stay in the global object
        // for later tests.
        cGlobal::sharedClass()->setGameServerInfo(nullptr);
        SdkFixture::TearDown();
    }
    JNIEnv* env_ = nullptr;
};

TEST_F(SdkJvm, TheSessionOpensSignsInAndFillsTheProfileFromTheStandIn) {
    cGlobal* global = cGlobal::sharedClass();
    cVelmoraS::create();
    EXPECT_EQ(cVelmoraS::createState, 0) << "the answer waits for a frame";
    // This is called while the session's answer is still queued, so two answers are delivered
    // together below.
    cVelmoraS::setChannelLoginCheck();
    EXPECT_EQ(deliverAll(), 2);
    EXPECT_EQ(cVelmoraS::createState, 2);
    cVelmoraS::login();
    EXPECT_EQ(deliverAll(), 2) << "sign-in, then the profile it asks for";
    EXPECT_EQ(global->getloginUUID(), "TESTPLAYER0001");
    EXPECT_EQ(global->getAccessToken(), "test-access-token");
    EXPECT_EQ(global->getRegion(), "us");
    EXPECT_EQ(global->getWorld(), "w01");
    // The name goes to Java as given, in capitals, while the world stored after the answer is in
    // lower case.
    cVelmoraS::setWorld("ASIA");
    EXPECT_EQ(deliverAll(), 1);
    EXPECT_EQ(global->getWorld(), "asia");
    EXPECT_EQ(cVelmoraS::GetDeviceKey(), "desktop-device-key-0001");
    EXPECT_EQ(linesOf("VelmoraS."),
              (std::vector<std::string>{"VelmoraS.createSession(0x1001)", "VelmoraS.setChannelSignIn(0x1006)",
                                        "VelmoraS.signIn(0x1002)", "VelmoraS.requestMyProfile(0x1005)",
                                        "VelmoraS.setWorld(0x100B, ASIA)", "VelmoraS.GetDeviceKey()"}));
    // -1 means that no disconnect box came up during the normal sign-in.
    EXPECT_EQ(takeDisconnectCode(), -1);

    // The log is cleared so that the next comparison sees only the calls of the second sign-in.
    testjvm::clearCallLog();
    testjvm::loadConfig("state.0x1002.result=0x50001\n");
    cVelmoraS::login();
    EXPECT_EQ(deliverAll(), 3);
    EXPECT_EQ(linesOf("VelmoraS."),
              (std::vector<std::string>{"VelmoraS.signIn(0x1002)", "VelmoraS.selectChannelConnectOption(0x1004, 0)",
                                        "VelmoraS.requestMyProfile(0x1005)"}));
    // With this result the sign-in ends in a disconnect box with code 2.
    testjvm::loadConfig("state.0x1002.result=0x10001\n");
    cVelmoraS::login();
    deliverAll();
    EXPECT_EQ(takeDisconnectCode(), 2);

    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    // A server code is set first, so the empty one found afterwards is the effect of the reset.
    zones->setServerCode("asia");
    cVelmoraS::reset();
    deliverAll();
    EXPECT_EQ(zones->getServerCode(), "") << "a reset forgets the server";
}

TEST_F(SdkJvm, AnswersFromJavaAreRoutedByTheirGroupBit) {
    // Calls the Java native method directly, so these answers do not pass through the queue and no
    // delivery is needed.
    StaticCall onResult("com/velmora/Y4/VelmoraS/KZResult", "NativeOnResult", kSdkResultSignature);
    cCallTrace::clear();
    // The null strings check that an answer without a domain or message is still routed. 0x4005
    // carries the bit 0x4000 and goes to cKZOSSocial, and 0x2008 carries 0x2000 and goes to
    // cKZFacebook. The temporary LocalString lives until the end of the full call expression.
    onResult.callVoid(0x4005, 0, static_cast<jstring>(nullptr), static_cast<jstring>(nullptr),
                      LocalString(env_, "{}").get());
    onResult.callVoid(0x2008, 0x10004, LocalString(env_, "d").get(), static_cast<jstring>(nullptr),
                      static_cast<jstring>(nullptr));
    EXPECT_EQ(cCallTrace::calls(),
              (std::vector<std::string>{"cKZOSSocial::onResult(0x4005)", "cKZFacebook::onResult(0x2008)"}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].domain, "d");
}

TEST_F(SdkJvm, TheConfigurationIsReadAndWrittenWithItsSignatures) {
    EXPECT_EQ(cKZConfig::getSDKVersion(), "4.2.0");
    EXPECT_EQ(cKZConfig::getClientIP(), "127.0.0.1");
    EXPECT_EQ(cKZConfig::getKZDeviceKey(), "desktop-device-key-0001");
    EXPECT_EQ(cKZConfig::getPlatformADID(), "00000000-0000-0000-0000-000000000000");
    // Each number is a checked int, the seconds clamped into the int range.
    const std::pair<const char*, int> zones[] = {{"+00:00", 0},          {"+09:00", 32400},    {"-03:30", -12600},
                                                 {"x", 0},               {"+9", 32400},        {"+09:00 KST", 32400},
                                                 {"+596524:00", INT32_MAX}, {"-596524:00", INT32_MIN},
                                                 {"+99999999999:00", 0}, {"+0:99999999999", 0}};
    // "-03:30" is -(3 * 3600 + 30 * 60) = -12600. 596524 hours are 2147486400 seconds, just above
    // the int maximum of 2147483647, so the result is clamped. 99999999999 does not fit an int
    // even before the multiplication, and then the whole offset counts as 0. Missing minutes and
    // trailing text are accepted.
    for (const auto& row : zones) {
        testjvm::setConfig("KZConfig.getTimeZone", row.first);
        EXPECT_EQ(cKZConfig::getTimeZoneNum(), row.second) << row.first;
    }
    cKZConfig::setGameCode("ORV1");
    EXPECT_EQ(cKZConfig::getGameCode(), "ORV1");
    cKZConfig::setZone("dev");
    EXPECT_EQ(testjvm::lastArgs("KZConfig.setZone"), (std::vector<std::string>{"dev", "true"}));
    cKZConfig::setZone("Dev");
    // The flag is true for "dev" but false for "Dev", so the comparison is case-sensitive, and the
    // name is stored as it was given.
    EXPECT_EQ(testjvm::lastArgs("KZConfig.setZone"), (std::vector<std::string>{"Dev", "false"}));
    EXPECT_EQ(cKZConfig::getZone(), "Dev");
    cKZConfig::setLanguage("ja");
    EXPECT_EQ(testjvm::lastArgs("KZConfig.setLanguage"), std::vector<std::string>{"ja-jp"});
    cKZConfig::setLanguage("xx");
    // The count is still 1 from the "ja" call, which was passed on as "ja-jp".
    EXPECT_EQ(testjvm::callCount("KZConfig.setLanguage"), 1) << "an unknown code passes nothing";
    EXPECT_TRUE(seen.empty());
}

TEST_F(SdkJvm, PushConsentIsFetchedChangedAndSent) {
    // The first run only asks the SDK: nothing is recorded and night pushes stay off.
    cKZPush::getAllowPushNotification();
    // The state is 1 while the request is on its way and 2 once its answer has been delivered.
    EXPECT_EQ(cKZPush::getPushGetState(), 1);
    deliverAll();
    EXPECT_EQ(cKZPush::getPushGetState(), 2);
    EXPECT_TRUE(cKZPush::getNoticeEnable());
    EXPECT_TRUE(cKZPush::getGameEnable());
    EXPECT_FALSE(cKZPush::getNightNoticeEnable());
    EXPECT_EQ(testjvm::callCount("KZPush.setAllowPushNotification"), 0);

    cKZPush::setAllowPushNotification(true, false, true);
    // The order is notice, game, night, with true sent as "1" and false as "2".
    EXPECT_EQ(testjvm::lastArgs("KZPush.setAllowPushNotification"),
              (std::vector<std::string>{"0x8003", "1", "2", "1"}));
    deliverAll();
    // The getters are checked only after the delivery, when the answer has come back.
    EXPECT_FALSE(cKZPush::getGameEnable());
    EXPECT_TRUE(cKZPush::getNightNoticeEnable());
    // init drops the C++ copy of the settings, so the values read after the next fetch must come
    // from the Java side.
    cKZPush::init();
    cKZPush::getAllowPushNotification();
    deliverAll();
    EXPECT_FALSE(cKZPush::getGameEnable()) << "the SDK keeps what the player chose";

    cKZPush::send({"P1", "P2"}, "come play");
    EXPECT_EQ(testjvm::lastArgs("KZPush.sendPushNotification"),
              (std::vector<std::string>{"0x8001", "[P1, P2]", "come play"}));
    // The overload for one player sends a list with a single entry.
    cKZPush::send("P3", "again");
    EXPECT_EQ(testjvm::lastArgs("KZPush.sendPushNotification"),
              (std::vector<std::string>{"0x8001", "[P3]", "again"}));
    deliverAll();
}

TEST_F(SdkJvm, ScreensOpenWithTheirStateAndParameter) {
    cGlobal* global = cGlobal::sharedClass();
    cKZUIView::showNoticeView(1, true);
    cKZUIView::showCustomerSupportView(0);
    cKZUIView::showPromotionView(12);
    // The promotion calls below run with a server entry whose bTest is set, unlike the call with
    // 12 above.
    auto* server = new Ms_DestServerInfo{};
    server->bTest = 1;
    global->setGameServerInfo(server);
    global->setShowBannerNumber({5, 6});
    // The two lists are matched by position. Here three numbers stand against two banners, and
    // banner 6 opens with 100. Once the lengths agree, banner 5 opens with 50, while banner 6,
    // whose entry is 0, keeps its own number.
    global->setViewFakeAdByBannerNumber({50, 0, 7});
    cKZUIView::showPromotionView(6);
    global->setViewFakeAdByBannerNumber({50, 0});
    cKZUIView::showPromotionView(5);
    cKZUIView::showPromotionView(6);
    EXPECT_EQ(linesOf("KZUIView."),
              (std::vector<std::string>{"KZUIView.showVelmoraUIView(0x10001, 1)", "KZUIView.showVelmoraUIView(0x10004, 0)",
                                        "KZUIView.showVelmoraUIView(0x10002, 12)",
                                        "KZUIView.showVelmoraUIView(0x10002, 100)",
                                        "KZUIView.showVelmoraUIView(0x10002, 50)",
                                        "KZUIView.showVelmoraUIView(0x10002, 6)"}));
    // The global object outlives the test, so both lists are emptied again.
    global->setShowBannerNumber({});
    global->setViewFakeAdByBannerNumber({});
    // The answers of the screens opened so far are drained before the terms scene exists, so its
    // events hold only terms answers.
    deliverAll();

    sdk_test::TermsScene* scene = showTermsScene();
    cKZUIView::showTermsOfServiceView();
    cKZUIView::showTermsOfServiceViewCoppa();
    deliverAll();
    EXPECT_EQ(scene->events, (std::vector<std::string>{"opened", "terms accepted", "opened coppa", "coppa 2"}))
        << "by default the player reads and accepts, and is not under 13";
    scene->events.clear();
    testjvm::loadConfig("KZUIView.termsOpened=false\nstate.0x10006.json={\"state\":2}\n"
                        "state.0x10007.json={\"state\":1,\"coppa\":4}\n");
    cKZUIView::showTermsOfServiceView();
    cKZUIView::showTermsOfServiceViewCoppa();
    deliverAll();
    EXPECT_EQ(scene->events, (std::vector<std::string>{"terms closed", "coppa 4"}));
}

class WebViewJvm : public webview_test::WebViewTest {
protected:
    // googletest runs this once per fixture class, so this suite binds the Java side itself and
    // does not depend on the SDK suite having run.
    static void SetUpTestSuite() { bindJavaSide(); }
    void SetUp() override {
        WebViewTest::SetUp();
        env_ = testjvm::attach();
        testjvm::resetJavaSide();
    }
    void TearDown() override {
        testjvm::resetJavaSide();
        WebViewTest::TearDown();
    }
    /// The address of an open native view, or "closed".
    std::string address(int id) {
        // The null flag keeps a closed view apart from an open one whose address is an empty
        // string.
        bool isNull = false;
        std::string text = StaticCall("kr/co/ravnio/utils/Web", "viewAddress", "(I)Ljava/lang/String;")
                               .callString(&isNull, static_cast<jint>(id));
        return isNull ? "closed" : text;
    }
    JNIEnv* env_ = nullptr;
};

TEST_F(WebViewJvm, AHandleOpensReloadsAndClosesItsNativeView) {
    PTWebView* web = PTWebView::node();
    popups()->addChild(web);
    web->ShowWebView("https://a.test/");
    // A handle without a rectangle has nowhere to open, so this call leaves no line in the log and
    // the address has to be given again after setBoundRect.
    EXPECT_TRUE(testjvm::logLines().empty()) << "no rectangle yet";
    gfx::Node* holder = gfx::Node::create();
    holder->setPosition(gfx::Vec2(100, 100));
    popups()->addChild(holder);
    // The rectangle is relative to the holder: x is 100 + 10.5 = 110.5 and reaches Java as 110,
    // and the width 200.7 as 200, so fractions are cut off and not rounded.
    web->setBoundRect(holder, gfx::Rect(10.5f, 20, 200.7f, 100), 1);
    web->ShowWebView("https://a.test/");
    EXPECT_EQ(address(1), "https://a.test/");
    web->UpdateURL("https://b.test/");
    EXPECT_EQ(address(1), "https://b.test/");
    // Hiding closes the native view but the handle keeps its address, so showing it again opens a
    // new view at the same place with the last address.
    web->setVisible(false);
    EXPECT_EQ(address(1), "closed");
    web->setVisible(true);
    EXPECT_EQ(address(1), "https://b.test/");
    web->removeFromParentAndCleanup(true);
    step(0.05f);
    EXPECT_EQ(address(1), "closed") << "destroying the handle closes the view";
    // An opening is two calls, first the rectangle and then the address, while a new address on an
    // open view is a single update.
    EXPECT_EQ(testjvm::logLines(),
              (std::vector<std::string>{"Web.ShowWebView(1, 110, 500, 200, 100)", "Web.UpdateWebView(1, https://a.test/)",
                                        "Web.UpdateWebView(1, https://b.test/)", "Web.CloseWebView(1)",
                                        "Web.ShowWebView(1, 110, 500, 200, 100)", "Web.UpdateWebView(1, https://b.test/)",
                                        "Web.CloseWebView(1)"}));
}

TEST_F(WebViewJvm, AnAddressThatIsNotHttpOrHttpsNeverReachesTheNativeView) {
    PTWebView* web = PTWebView::node();
    popups()->addChild(web);
    web->setBoundRect(popups(), gfx::Rect(0, 0, 200, 100), 2);
    // A valid page is opened first so that there is something a refused address could replace.
    web->ShowWebView("https://a.test/");
    testjvm::clearCallLog();
    // The loop variable hides the address() method inside the body, so the native view is asked
    // only after the loop. The last entry has an accepted scheme but no host.
    for (const char* address : {"javascript:alert(document.cookie)", "file:///data/local/secrets.db",
                                "intent://pay#Intent;scheme=wallet;end", "market://details?id=app", "", "https://"}) {
        SCOPED_TRACE(address);
        gfx::startLogCapture();
        web->UpdateURL(address);
        web->ShowWebView(address);
        // One line comes from UpdateURL and one from ShowWebView.
        EXPECT_EQ(gfx::stopLogCapture().size(), 2u) << "each refusal is logged";
        EXPECT_EQ(web->getURL(), "https://a.test/") << "the shown page stays";
    }
    EXPECT_TRUE(testjvm::logLines().empty());
    EXPECT_EQ(address(2), "https://a.test/");
    web->UpdateURL("http://plain.test/");
    EXPECT_EQ(address(2), "http://plain.test/") << "plain http is a web address";

    testjvm::clearCallLog();
    // The popup applies the same rule before it is built: the caller gets null and must be ready
    // for it.
    EXPECT_EQ(cWebViewPopup::ShowWebViewPopup("javascript:alert(1)", "Maintenance"), nullptr);
    EXPECT_EQ(popups()->getChildByTag(cWebViewPopup::kTag), nullptr) << "no popup for a refused address";
    EXPECT_TRUE(testjvm::logLines().empty());
    web->removeFromParentAndCleanup(true);
}

TEST_F(WebViewJvm, ThePopupsViewLivesAsLongAsThePopup) {
    ASSERT_NE(cWebViewPopup::ShowWebViewPopup("https://notice.test/m", "Maintenance"), nullptr);
    // The popup's web view uses id 0, and the second popup below uses it again once the first view
    // is closed.
    EXPECT_EQ(address(0), "https://notice.test/m");
    cWebViewPopup::CloseWebViewPopup();
    // The address is read after a frame step, since the native view is closed when its handle is
    // destroyed.
    step(0.05f);
    EXPECT_EQ(address(0), "closed");

    cWebViewPopup* popup = cWebViewPopup::ShowWebViewPopup("https://notice.test/n", "Notice");
    ASSERT_NE(popup, nullptr);
    // OnCommand takes a non-const char pointer, so the cast is needed to pass a literal, which
    // must not be written to.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    step(0.05f);
    EXPECT_EQ(address(0), "closed") << "the close button closes the native view";
}

}  // namespace
