// @file The device helpers of cUtil against the Java stand-ins: the wrappers, the picture store and the touch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLView.h"
#include "support/TestJvm.h"
#include "text/cUtil.h"

namespace {

using Args = std::vector<std::string>;

class cUtilDeviceJvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testjvm::attach(), nullptr);
        testjvm::resetJavaSide();
    }
    void TearDown() override {
        gfx::Clock::clearOverride();
        testjvm::resetJavaSide();
    }
};

TEST_F(cUtilDeviceJvmTest, WrappersReachTheGateway) {
    testjvm::loadConfig(
        "Gateway.GetVersionName=5.4.1\n"
        "Gateway.getIsExistMoveFile=2\n"
        "Gateway.GetCopyFileSize.3=4096\n"
        "Gateway.GetWritablePath=/data/app/files\n"
        "Gateway.GetAvailableExternalSize=123456789012\n"
        "Gateway.GetAvailableInternalSize=55\n");
    cUtil::playVibrate();
    cUtil::SetCurrentClipboardData("friend code 77");
    cUtil::setFullscreen(true);
    EXPECT_EQ(cUtil::getAppVersion(), "5.4.1");
    cUtil::SaveLangueageInfo("ko");
    cUtil::SetFilePath("/sdcard/game");
    EXPECT_EQ(cUtil::GetMoveType(), 2);
    cUtil::MoveResourceFile(3);
    EXPECT_EQ(cUtil::GetCopyFileSize(3), 4096);
    EXPECT_EQ(cUtil::GetWritablePath(), "/data/app/files");
    EXPECT_EQ(cUtil::GetAvailableExternalSize(), 123456789012LL);
    EXPECT_EQ(cUtil::GetAvailableInternalSize(), 55);
    EXPECT_EQ(testjvm::callCount("Gateway.PlayVibrate"), 1);
    EXPECT_EQ(testjvm::lastArgs("Gateway.SetClipboardData"), Args{"friend code 77"});
    EXPECT_EQ(testjvm::lastArgs("Gateway.toggleFullscreen"), Args{"true"});
    EXPECT_EQ(testjvm::lastArgs("Gateway.SaveLanguageInfoInstallPath"), Args{"ko"});
    EXPECT_EQ(testjvm::lastArgs("Gateway.SetFilePath"), Args{"/sdcard/game"});
    EXPECT_EQ(testjvm::lastArgs("Gateway.MoveFile"), Args{"3"});
}

TEST_F(cUtilDeviceJvmTest, StoredPicturesCountForThreeDays) {
    const long long now = 1700000000;
    gfx::Clock::setWallSeconds(now);
    const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    cUtil::myDb_UpdateDb_Excute("https://cdn.example/a.png", png, 4, 2, static_cast<int>(now - 259200));
    cUtil::myDb_UpdateDb_Excute("https://cdn.example/old.png", png, 4, 2, static_cast<int>(now - 259201));

    int size = -1;
    int type = -1;
    unsigned char* bytes = nullptr;
    ASSERT_TRUE(cUtil::myDb_SelectDb_Excute("https://cdn.example/a.png", size, bytes, type))
        << "stored exactly three days ago";
    EXPECT_EQ(size, 4);
    EXPECT_EQ(type, 2);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[1], 'P');
    delete[] bytes;
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute("https://cdn.example/old.png", size, bytes, type)) << "a second older";
    EXPECT_EQ(bytes, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute("https://cdn.example/none.png", size, bytes, type));
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute(nullptr, size, bytes, type));

    cUtil::myDb_DeleteDb_Excute("https://cdn.example/a.png");
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute("https://cdn.example/a.png", size, bytes, type));
}

TEST_F(cUtilDeviceJvmTest, StoredPictureTimesUnderClocksAtTheEndsOfTheRange) {
    const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    cUtil::myDb_UpdateDb_Excute("https://cdn.example/low.png", png, 4, 2, INT32_MIN);
    cUtil::myDb_UpdateDb_Excute("https://cdn.example/high.png", png, 4, 2, INT32_MAX);
    int size = -1;
    int type = -1;
    unsigned char* bytes = nullptr;
    gfx::Clock::setWallMilliseconds(INT64_MAX);  // the clock stand-in's last second
    EXPECT_FALSE(cUtil::myDb_SelectDb_Excute("https://cdn.example/low.png", size, bytes, type)) << "long expired";
    gfx::Clock::setWallMilliseconds(INT64_MIN);
    ASSERT_TRUE(cUtil::myDb_SelectDb_Excute("https://cdn.example/high.png", size, bytes, type))
        << "stored after the clock";
    delete[] bytes;
}

TEST_F(cUtilDeviceJvmTest, FakeTouchGoesToTheJavaSideInScreenPixels) {
    gfx::test::resetEngine();
    cUtil::MakeFakeTouchMessage(320.0f, 100.0f, 1);
    const Args args = testjvm::lastArgs("Gateway.MakeFakeTouchMessage");
    ASSERT_EQ(args.size(), 3u);
    const gfx::Vec2 scale = gfx::Director::getInstance()->getScreenToWorldScale();
    gfx::GLView* view = gfx::Director::getInstance()->getOpenGLView();
    const float height = view ? view->getFrameSize().height : 0.0f;
    EXPECT_FLOAT_EQ(std::stof(args[0]), 320.0f / scale.x);
    EXPECT_FLOAT_EQ(std::stof(args[1]), height - 100.0f / scale.y);
    EXPECT_EQ(args[2], "1");
    gfx::test::resetEngine();
}

}  // namespace
