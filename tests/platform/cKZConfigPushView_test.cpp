// @file Tests of the SDK configuration, the push consent and the SDK screens without a Java side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "host/engine/UserDefault.h"
#include "net/GlobalWireRecords.h"
#include "platform/cKZConfig.h"
#include "platform/cKZPush.h"
#include "platform/cKZUIView.h"
#include "text/cUtil.h"

namespace {

using sdk_test::SdkFixture;

// The lookup is exact and case sensitive. "EN" and a bare "zh" both give the empty string, and
// "ar" maps to "ar-eg", so a locale cannot be built by doubling the code. Null gives the empty
// string too.
TEST(KZConfigLanguage, EachLanguageCodeHasItsLocaleAndOthersNone) {
    const std::pair<const char*, const char*> rows[] = {
        {"ko", "ko-kr"}, {"ja", "ja-jp"}, {"en", "en-us"}, {"th", "th-th"}, {"zh-cn", "zh-cn"}, {"zh-tw", "zh-tw"},
        {"tr", "tr-tr"}, {"ar", "ar-eg"}, {"fr", "fr-fr"}, {"it", "it-it"}, {"de", "de-de"}, {"es", "es-es"},
        {"pt", "pt-pt"}, {"id", "id-id"}, {"ru", "ru-ru"}, {"EN", ""},      {"zh", ""},       {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(cKZConfig::getLocaleOfLanguage(row.first), row.second) << row.first;
    EXPECT_EQ(cKZConfig::getLocaleOfLanguage(nullptr), "");
}

class PushTest : public SdkFixture {
protected:
    /// The notices recorded since the last clear.
    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        // rfind with position 0 can match only at index 0, so this is a prefix test. Other traced
        // calls are skipped and the notices keep their call order.
        for (const std::string& call : cCallTrace::calls())
            if (call.rfind("cNotice::", 0) == 0) out.push_back(call);
        return out;
    }
    // The consent flags are reached through static functions and outlive a test, so init puts them
    // back to their defaults before each case.
    void SetUp() override {
        SdkFixture::SetUp();
        cKZPush::init();
    }
    // Flags and login state are shared by the whole process. Both are reset here so that tests of
    // other fixtures do not start with a changed consent or a logged-in player.
    void TearDown() override {
        cKZPush::init();
        cGlobal::sharedClass()->setIsLogin(false);
        SdkFixture::TearDown();
    }
};

// A flag is not a plain boolean: 1 reads as on and 2 as off, but 0 reads as on for notice and as
// off for nightNotice. The two kinds must not share one conversion.
TEST_F(PushTest, TheFlagsStartWithNightOffAndReadAsTheSdkReportsThem) {
    EXPECT_EQ(cKZPush::getPushGetState(), 0);
    EXPECT_TRUE(cKZPush::getNoticeEnable());
    EXPECT_TRUE(cKZPush::getGameEnable());
    EXPECT_FALSE(cKZPush::getNightNoticeEnable()) << "night pushes stay off until the player turns them on";
    // Notice and game are on here, so the night flag alone is enough to make the combined answer
    // false.
    EXPECT_FALSE(cKZPush::getAllEnable());

    cKZPush::callbackAllowPushNotificationJson("{\"notice\":0,\"game\":2,\"nightNotice\":0}");
    EXPECT_TRUE(cKZPush::getNoticeEnable()) << "a notice flag of 0 counts as on";
    EXPECT_FALSE(cKZPush::getGameEnable());
    EXPECT_FALSE(cKZPush::getNightNoticeEnable()) << "a night flag of 0 counts as off";
    // Only one key is sent, to show that an answer is merged into the stored flags. Game was set
    // to 2 by the answer before and has to stay off.
    cKZPush::callbackAllowPushNotificationJson("{\"nightNotice\":1}");
    EXPECT_TRUE(cKZPush::getNightNoticeEnable());
    EXPECT_FALSE(cKZPush::getGameEnable()) << "absent keys keep their flag";
    // Text that does not parse is dropped as a whole, so the night flag of the previous answer
    // survives.
    cKZPush::callbackAllowPushNotificationJson("{broken");
    EXPECT_TRUE(cKZPush::getNightNoticeEnable());
}

// The fetch state and the flags move separately. The state becomes 2 only after a success whose
// JSON can be read, and each failure puts it to 0.
TEST_F(PushTest, AFetchStoresTheConsentOnlyWhenItSucceeds) {
    cKZPush::getAllowPushNotification();  // no Java side: answered at once with 0x90001
    EXPECT_EQ(cKZPush::getPushGetState(), 0);
    EXPECT_TRUE(cKZPush::getGameEnable());
    cKZResult::onSuccess(0x8002, "");
    EXPECT_EQ(cKZPush::getPushGetState(), 0) << "no JSON, not fetched";
    cKZResult::onSuccess(0x8002, "{\"notice\":2,\"game\":2,\"nightNotice\":1}");
    EXPECT_EQ(cKZPush::getPushGetState(), 2);
    EXPECT_FALSE(cKZPush::getNoticeEnable());
    EXPECT_TRUE(cKZPush::getNightNoticeEnable());
    // The JSON would turn notice back on if it were read. Notice staying off proves that the
    // result is checked before the text, while the state still falls from 2 to 0.
    cKZResult::onResult(0x8002, 0x10001, "", "", "{\"notice\":1}");
    EXPECT_EQ(cKZPush::getPushGetState(), 0);
    EXPECT_FALSE(cKZPush::getNoticeEnable()) << "a failed fetch changes no flag";
}

// Each successful answer is compared with the stored flags in the order notice, game, night. The
// first difference picks the agree or refuse text, and one answer gives at most one notice however
// many flags changed.
TEST_F(PushTest, AChangedConsentShowsTheTextOfTheFirstChangeWhileLoggedIn) {
    cGlobal::sharedClass()->setIsLogin(true);
    const std::string notice = "cNotice::showNoticeToSceneCenter(";
    cCallTrace::clear();
    // The defaults are notice on, game on, night off, so 1, 1, 1 differs in the night flag alone
    // and the text is the one for agreeing.
    cKZResult::onSuccess(0x8003, "{\"notice\":1,\"game\":1,\"nightNotice\":1}");
    EXPECT_EQ(notices(), std::vector<std::string>{notice + cUtil::getPushAgreeString(true) + ", 3.0)"})
        << "only night changed";
    cCallTrace::clear();
    // Game and night both go from on to off here, yet one notice is expected, not two.
    cKZResult::onSuccess(0x8003, "{\"notice\":1,\"game\":2,\"nightNotice\":2}");
    EXPECT_EQ(notices(), std::vector<std::string>{notice + cUtil::getPushAgreeString(false) + ", 3.0)"})
        << "game is the first change";
    EXPECT_FALSE(cKZPush::getGameEnable());
    cCallTrace::clear();
    // Repeating the stored values gives no difference. The failed answer after it carries notice
    // 2, which would switch the flag off if it were used.
    cKZResult::onSuccess(0x8003, "{\"notice\":1,\"game\":2,\"nightNotice\":2}");
    cKZResult::onResult(0x8003, 0x10001, "", "", "{\"notice\":2}");
    EXPECT_TRUE(notices().empty()) << "no change, and a failure, show nothing";
    EXPECT_TRUE(cKZPush::getNoticeEnable());

    // The login state holds back the notice only. The new value is stored either way.
    cGlobal::sharedClass()->setIsLogin(false);
    cKZResult::onSuccess(0x8003, "{\"notice\":2}");
    EXPECT_FALSE(cKZPush::getNoticeEnable());
    EXPECT_TRUE(notices().empty()) << "not logged in: stored without a notice";
}

// The result is 0x10001 and not the 0x90001 of a missing Java method, so an empty list is refused
// before the Java call is tried.
TEST_F(PushTest, SendingToNobodyFailsAtOnce) {
    cKZPush::send(std::vector<std::string>(), "hi");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].state, 0x8001);
    EXPECT_EQ(seen[0].result, 0x10001);
    EXPECT_EQ(seen[0].json, "");
}

// Without a Java side each view that is really requested answers at once, and the fixture records
// that answer in seen. The recorded states therefore tell which views passed their conditions, and
// an empty list means that the request was held back.
class ViewTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        global = cGlobal::sharedClass();
        // Three runs is one below the launch count of 4 used later, so the first requests fall
        // just short.
        settings()->setIntegerForKey(OPTION_KEY_APP_RUNCOUNT, 3);
    }
    // The global state and the user settings outlive the fixture, so everything the cases change
    // is put back before the base class tears down.
    void TearDown() override {
        global->setGameServerInfo(nullptr);
        global->setShowBannerNoticeLaunchCount(0);
        global->setIsShowNoticeDuringAppReview(false);
        settings()->setIntegerForKey(OPTION_KEY_APP_RUNCOUNT, 0);
        SdkFixture::TearDown();
    }
    static gfx::UserDefault* settings() { return gfx::UserDefault::getInstance(); }
    /// The login record (owned by the global state) holding the review flag.
    void reviewMode(bool on) {
        // The record is not deleted here because the global state takes it over. TearDown hands
        // over null in its place.
        auto* server = new Ms_DestServerInfo{};
        server->bTest = on ? 1 : 0;
        global->setGameServerInfo(server);
    }
    /// The view states asked for since the last call.
    std::vector<int> views() {
        // Reading also empties the record, so each expectation covers only the requests made since
        // the one before.
        std::vector<int> states;
        for (const cKZResult& answer : seen) states.push_back(answer.state);
        seen.clear();
        return states;
    }

    cGlobal* global = nullptr;
};

TEST_F(ViewTest, NoticeAndPromotionWaitForTheLaunchCountOutsideTheReview) {
    global->setShowBannerNoticeLaunchCount(4);
    cKZUIView::showNoticeView(1, false);
    cKZUIView::showPromotionView(5);
    EXPECT_TRUE(views().empty()) << "3 runs of 4";
    // The second argument set to true skips the launch count, which still stands at 3 of 4 here.
    cKZUIView::showNoticeView(1, true);
    EXPECT_EQ(views(), std::vector<int>{0x10001}) << "forced";
    // The limit is inclusive: the fourth run of 4 already shows both views.
    settings()->setIntegerForKey(OPTION_KEY_APP_RUNCOUNT, 4);
    cKZUIView::showNoticeView(1, false);
    cKZUIView::showPromotionView(5);
    EXPECT_EQ(views(), (std::vector<int>{0x10001, 0x10002}));

    // A run count of 0 would hold the notice back outside the review. Setting it now makes the
    // later success show that another rule decides in this mode.
    reviewMode(true);
    settings()->setIntegerForKey(OPTION_KEY_APP_RUNCOUNT, 0);
    cKZUIView::showNoticeView(1, false);
    EXPECT_TRUE(views().empty()) << "no notices during the review";
    global->setIsShowNoticeDuringAppReview(true);
    cKZUIView::showNoticeView(1, false);
    EXPECT_EQ(views(), std::vector<int>{0x10001}) << "the launch count does not hold in the review";
    // Once the server marks the review, a promotion has to be named in the banner list. Banner 6
    // is in it and is shown, 7 is not and is dropped without an answer.
    global->setShowBannerNumber({5, 6});
    global->setViewFakeAdByBannerNumber({50, 0});
    cKZUIView::showPromotionView(7);
    EXPECT_TRUE(views().empty()) << "a banner the review list does not name";
    cKZUIView::showPromotionView(6);
    EXPECT_EQ(views(), std::vector<int>{0x10002});
}

TEST_F(ViewTest, TheStoreReviewViewIsClosedToChildren) {
    // The option object may already exist, so one is created only when there is none and the
    // settings of a present one are kept.
    if (!global->getOption()) global->setOption(new cOption());
    cOption* option = global->getOption();
    option->setChildChatLock(true);
    cKZUIView::showGameReviewView();
    EXPECT_TRUE(views().empty());
    option->setChildChatLock(false);
    cKZUIView::showGameReviewView();
    EXPECT_EQ(views(), std::vector<int>{0x10005});
    cKZUIView::showTermsOfServiceViewCoppa();
    cKZUIView::showCustomerSupportView(0);
    cKZUIView::showVelmoraPopup(8);
    EXPECT_EQ(views(), (std::vector<int>{0x10007, 0x10004, 0x10000}));
}

// An answer is turned into a scene event by its state code and by the "state" number in its JSON.
// A missing number is not read as 0, as "{}" gives no event while "{"state":0}" gives "opened".
TEST_F(ViewTest, TermsAnswersReachThePatchSceneOnly) {
    struct Row {
        int state;
        const char* json;
        std::vector<std::string> events;
    };
    // The coppa value is passed on only with state 1. With state 2 the event is "coppa 0" even
    // though the JSON says 2, and state 1 without the key gives 0 as well.
    const Row rows[] = {
        {0x10006, "{\"state\":0}", {"opened"}},
        {0x10006, "{\"state\":1}", {"terms accepted"}},
        {0x10006, "{\"state\":2}", {"terms closed"}},
        {0x10006, "{\"state\":4}", {}},
        {0x10006, "{}", {}},
        {0x10007, "{\"state\":0}", {"opened coppa"}},
        {0x10007, "{\"state\":1,\"coppa\":4}", {"coppa 4"}},
        {0x10007, "{\"state\":1}", {"coppa 0"}},
        {0x10007, "{\"state\":2,\"coppa\":2}", {"coppa 0"}},
        {0x10005, "{\"state\":1}", {}},
    };
    sdk_test::TermsScene* scene = showTermsScene();
    ASSERT_NE(scene, nullptr);
    for (const Row& row : rows) {
        scene->events.clear();
        cKZResult::onSuccess(row.state, row.json);
        EXPECT_EQ(scene->events, row.events) << std::hex << row.state << " " << row.json;
    }
    // The terms scene object is kept across the change, since its event list is read again at the
    // end. The list is cleared first so that the last row cannot leave an event in it.
    scene->events.clear();
    showScene(SCENE_LOBBY);
    // Delivery depends on the scene the manager holds as current. The same answer gave "terms
    // accepted" in the second row and now reaches nobody.
    manager->setCurScene(lobby());
    cKZResult::onSuccess(0x10006, "{\"state\":1}");
    EXPECT_TRUE(scene->events.empty()) << "another scene is shown";
}

}  // namespace
