// @file Tests of the application object against a Java VM running the stand-in classes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameAppFixture.h"
#include "core/cGlobal.h"
#include "host/engine/JniHelper.h"
#include "host/render/Q7Sprite.h"
#include "support/TestJvm.h"

namespace {

/// The application fixture with the Java side attached and back at its defaults.
class GameAppJvmTest : public gameapp_test::GameAppTest {
protected:
    // The Java side can only be reset once a VM is attached. A failed assertion here keeps the
    // test body from running.
    void SetUp() override {
        GameAppTest::SetUp();
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
    }
    // The Java side is reset last, so that anything the base tear-down changes there is wiped too.
    void TearDown() override {
        GameAppTest::TearDown();
        testjvm::resetJavaSide();
    }
};

}  // namespace

// The limit lies between 1000 and 1001: a reported 1000 still gives retain mode 2, and 1001 gives
// mode 1. A report of 0 is treated like little memory and gives mode 2.
TEST_F(GameAppJvmTest, DeviceMemoryChoosesTheRetainMode) {
    const struct {
        const char* memory;
        int retain;
    } rows[] = {{"1000", 2}, {"1001", 1}, {"0", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.memory);
        restart();
        // The reset has to come before setConfig, because it puts the Java side back to its
        // defaults and would drop the row's memory value.
        testjvm::resetJavaSide();
        testjvm::setConfig("Device.GetMemory", row.memory);
        int retainAtStringTable = -1;  // making the intro current picks the mode again afterwards
        cCallTrace::setListener([&retainAtStringTable](const std::string& name) {
            if (name == "cStringTable::load") retainAtStringTable = Q7Sprite::GetImageRetainMode();
        });

        ASSERT_TRUE(launch());
        EXPECT_EQ(gGlobal->getDeviceMemory(), std::atoi(row.memory));
        EXPECT_EQ(retainAtStringTable, row.retain);
    }
}

TEST_F(GameAppJvmTest, CredentialsReachTheJavaSideButNoLog) {
    const std::string key = "Kq7Zt0Yb3Wm9Lp2Xv5Nc8Rd4S";
    const std::string secret = "Sx8Jv2He9Cl6Ge3Sh9Ud2Av6Ja0Hu9Ip9Ds7Zf2Ph6Ym3Mh5T";
    // Both variables are set before launch, because launch is what reads them and hands them to
    // the Java side.
    setenv(cGameApp::kTwitterKeyEnv, key.c_str(), 1);
    setenv(cGameApp::kTwitterSecretEnv, secret.c_str(), 1);

    ASSERT_TRUE(launch());
    EXPECT_EQ(testjvm::callCount("TwitterManager.init"), 1);
    EXPECT_TRUE(testjvm::StaticCall("com/velmora/Y4/Twitter/TwitterManager", "isInitialised", "()Z").callBool());
    // Three logs are searched together: that of the Java side, that of the engine and that of Q7.
    std::vector<std::string> lines = testjvm::logLines();
    const std::vector<std::string> engineLines = logLines();
    lines.insert(lines.end(), engineLines.begin(), engineLines.end());
    const std::vector<std::string> q7Lines = Q7LogCapture::Lines();
    lines.insert(lines.end(), q7Lines.begin(), q7Lines.end());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(GameAppJvmTest, ReturningCancelsTheReminderAndAsksTheJavaSide) {
    ASSERT_TRUE(launch());
    gGlobal->setIsLogin(true);
    m_app->applicationDidEnterBackground();
    gfx::Clock::advanceSeconds(10);
    // Cleared after entering the background, so that the counts of 1 below cover the return alone
    // and not calls made during launch.
    testjvm::clearCallLog();

    m_app->applicationWillEnterForeground();
    EXPECT_EQ(testjvm::lastArgs("LocalNotification.CancelNotification"), std::vector<std::string>({"1113"}));
    EXPECT_EQ(testjvm::callCount("VelmoraIap.GetSkuList"), 1);
    EXPECT_EQ(testjvm::callCount("Gateway.GetRunParam"), 1);
}
