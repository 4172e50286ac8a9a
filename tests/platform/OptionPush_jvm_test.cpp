// @file The option popup's push switches against the Java stand-ins: each command's three push settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/cOptionSettingView.h"
#include "platform/cKZPush.h"
#include "support/TestJvm.h"
#include "text/UtilSceneFixture.h"

namespace {

constexpr const char* kPushResultSignature = "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class OptionPushJvm : public utiltest::UtilSceneFixture {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(testjvm::attach(), nullptr) << "JNI_CreateJavaVM failed for " << testsupport::jarPath();
        ASSERT_TRUE(
            testjvm::registerNatives({{"com/velmora/Y4/VelmoraS/KZResult", "NativeOnResult", kPushResultSignature}}));
    }
    void SetUp() override {
        UtilSceneFixture::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
        // The push state is static and survives a test, so it is reset together with the Java
        // side, here and in tear-down.
        cKZPush::init();
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("btn", 500).cell(0, 0, 80, 30, -1, 0).bound(0, {0, 0}, {80, 30});
        auto& push = w.multiScene("setting_list_02", 1000);
        push.bound(0, {0, 0}, {400, 400});
        for (const char* name : {"<btn>on1", "<btn>off1", "<btn>on2", "<btn>off2", "<btn>on3", "<btn>off3",
                                 "<btn>game_notice_on", "<btn>game_notice_off", "<btn>Retry"}) {
            // The nine buttons share scene 0, the "btn" scene added first.
            auto& track = push.track(name, 1);
            track.scene = 0;
        }
        ASSERT_TRUE(writeSpr("spr/Popup_setting.q7spr", w));
    }
    void TearDown() override {
        // The failure count is read before the reset.
        EXPECT_EQ(testjvm::answerFailures(), 0);
        testjvm::resetJavaSide();
        cKZPush::init();
        UtilSceneFixture::TearDown();
    }
    static void deliverAll() {
        // The limit of 50 ends the loop even if answers keep queueing new ones.
        for (int i = 0; i < 50 && testjvm::deliverNextAnswer(); ++i) {
        }
    }
};

TEST_F(OptionPushJvm, EachPushCommandSendsItsThreeSettings) {
    cOptionSettingPushView* view = cOptionSettingPushView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(cKZPush::getPushGetState(), 1) << "asked on creation";
    deliverAll();
    ASSERT_EQ(cKZPush::getPushGetState(), 2);
    view->update();
    EXPECT_TRUE(view->getControl("<btn>on1")->isVisible() || view->getControl("<btn>off1")->isVisible());
    EXPECT_FALSE(view->getControl("<btn>Retry")->isVisible());
    // The stand-in starts with notices and game pushes on and night pushes off ("1" on, "2" off).
    struct Case {
        const char* press;
        std::vector<std::string> args;
    } cases[] = {
        {"<btn>on1", {"0x8003", "1", "1", "1"}},
        {"<btn>off1", {"0x8003", "2", "2", "2"}},
        {"<btn>on2", {"0x8003", "1", "2", "2"}},
        {"<btn>off2", {"0x8003", "2", "2", "2"}},
        {"<btn>on3", {"0x8003", "1", "2", "1"}},
        {"<btn>off3", {"0x8003", "1", "2", "2"}},
        {"<btn>game_notice_on", {"0x8003", "1", "1", "2"}},
        {"<btn>game_notice_off", {"0x8003", "1", "2", "2"}},
    };
    // The cases depend on their order, as a press changes the settings left by the one before.
    // After the id come notice, game and night: "<btn>on3" starts from 2, 2, 2 and sends 1, 2, 1,
    // so turning night pushes on also turns notices on.
    for (const Case& c : cases) {
        EXPECT_TRUE(view->sendCommand(c.press)) << c.press;
        EXPECT_EQ(testjvm::lastArgs("KZPush.setAllowPushNotification"), c.args) << c.press;
        deliverAll();
    }
}

}  // namespace
