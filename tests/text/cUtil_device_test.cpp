// @file Tests of the file helpers, the HTTP callbacks, command debouncing, the version text and the scene checks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "UtilSceneFixture.h"
#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LayerColor.h"
#include "host/render/Q7Device.h"
#include "items/V49ChestOpenPopup.h"
#include "net/CUrlImageCache.h"
#include "platform/TovikLogAPI.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "support/ScopedTempDir.h"
#include "text/DeviceUtil.h"
#include "text/cUtil.h"

namespace {

bool IsDir(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void Touch(const std::string& path, const std::string& bytes = "x") { std::ofstream(path, std::ios::binary) << bytes; }

TEST(cUtilFiles, SizesFoldersAndIgnoredFiles) {
    testsupport::ScopedTempDir dir("files");
    Touch(dir.file("five"), "12345");
    EXPECT_EQ(getFileSize(dir.file("five").c_str()), 5);
    EXPECT_EQ(getFileSize(dir.file("none").c_str()), -1);
    EXPECT_EQ(getFileSize(nullptr), -1);

    const std::string written = dir.path() + "\\one\\two\\file.bin";
    EXPECT_FALSE(MkPath(written.c_str())) << "the file part is no folder";
    EXPECT_TRUE(IsDir(dir.file("one")));
    EXPECT_TRUE(IsDir(dir.file("one/two")));
    struct stat info;
    ASSERT_EQ(::stat(dir.file("one/two").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "folders are private to the application";
    EXPECT_TRUE(MkPath((dir.path() + "/three/").c_str())) << "a folder path ending in a slash";
    EXPECT_TRUE(cUtil::isDirectoryExistInternal(dir.file("three").c_str()));
    EXPECT_FALSE(cUtil::isDirectoryExistInternal(dir.file("five").c_str()));
    EXPECT_FALSE(cUtil::isDirectoryExistInternal(nullptr));

    struct Row {
        const char* name;
        bool ignored;
    };
    const Row rows[] = {{"a.png", true},   {"B.JPG", true},   {"s.wav", true},  {"m.Mp3", true},  {"xmp2", false},
                        {"ab.mp2", true},  {"x.ogg", true},   {"cfg.ini", true}, {"f.TTF", true}, {".png", false},
                        {"a.lua", false},  {"apng", false},   {"", false}};
    for (const Row& row : rows) EXPECT_EQ(isIgnoreFile(row.name), row.ignored) << row.name;
    EXPECT_FALSE(isIgnoreFile(nullptr));
}

TEST(cUtilFiles, RemovingFilesAndFolders) {
    testsupport::ScopedTempDir dir("remove");
    testsupport::ScopedTempDir outside("remove_outside");
    Touch(dir.file("a"));
    EXPECT_TRUE(cUtil::removeFile(dir.file("a").c_str(), 3));
    EXPECT_FALSE(std::filesystem::exists(dir.file("a")));

    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    zones->setZone(cZoneManager::ZONE_REAL);
    Q7MessageBoxRecord::clear();
    ASSERT_EQ(::mkdir(dir.file("busy").c_str(), 0700), 0);
    EXPECT_FALSE(cUtil::removeFile(dir.file("busy").c_str(), 0)) << "a folder is no file";
    EXPECT_FALSE(cUtil::removeFile(dir.file("busy").c_str(), 2147483647))
        << "a script's retries end (half a second)";
    EXPECT_TRUE(Q7MessageBoxRecord::shown().empty()) << "no box on the live zone";
    zones->setZone(cZoneManager::ZONE_QA);
    EXPECT_FALSE(cUtil::removeFile(dir.file("busy").c_str(), 1));
    ASSERT_EQ(Q7MessageBoxRecord::shown().size(), 1u);
    EXPECT_EQ(Q7MessageBoxRecord::shown()[0].text, dir.file("busy"));
    EXPECT_EQ(Q7MessageBoxRecord::shown()[0].title, "delete failed");
    Q7MessageBoxRecord::clear();
    cSingleton<cZoneManager>::purgeSharedClass();

    std::filesystem::create_directories(dir.file("tree/sub/deeper"));
    Touch(dir.file("tree/top"));
    Touch(dir.file("tree/sub/deeper/leaf"));
    Touch(outside.file("kept"));
    std::filesystem::create_directory_symlink(outside.path(), dir.file("tree/link"));
    EXPECT_TRUE(cUtil::removeDirectory((dir.file("tree") + "//").c_str()));
    EXPECT_FALSE(std::filesystem::exists(dir.file("tree")));
    EXPECT_TRUE(std::filesystem::exists(outside.file("kept"))) << "a link is removed, not followed";
    EXPECT_TRUE(cUtil::removeDirectory(dir.file("missing").c_str()));
}

std::size_t Header(URL_IMAGE_INFO& info, const std::string& line) {
    return write_URLImagedata2_(const_cast<char*>(line.data()), 1, line.size(), &info);
}
std::size_t Body(URL_IMAGE_INFO& info, const std::string& bytes) {
    return write_URLImagedata(const_cast<char*>(bytes.data()), 1, bytes.size(), &info);
}

TEST(cUtilDownload, TextAndPictureCallbacks) {
    std::string text = "a";
    char chunk[] = "bcd";
    EXPECT_EQ(write_data(chunk, 1, 3, &text), 3u);
    EXPECT_EQ(text, "abcd");
    EXPECT_EQ(write_data(nullptr, 1, 3, &text), 0u);

    URL_IMAGE_INFO info;
    EXPECT_EQ(Body(info, "early"), 5u) << "bytes before a length are dropped and taken";
    EXPECT_EQ(info.received, 0);
    EXPECT_EQ(Header(info, "HTTP/1.1 302 Found\r\n"), 20u);
    EXPECT_EQ(info.headerState, 0) << "a redirect waits for the next status line";
    EXPECT_EQ(Header(info, "Content-Length: 4\r\n"), 19u);
    EXPECT_TRUE(info.data.empty()) << "lengths count only after a success status";
    Header(info, "HTTP/2 200 \r\n");
    EXPECT_EQ(info.status, 200);
    EXPECT_EQ(info.headerState, 1);
    Header(info, "content-type: image/png\r\n");
    EXPECT_EQ(info.format, 2);
    Header(info, "Content-Length: 4\r\n");
    EXPECT_EQ(info.length, 4);
    EXPECT_EQ(info.data.size(), 14u);
    EXPECT_EQ(Body(info, "PNG!"), 4u);
    EXPECT_EQ(info.received, 4);
    EXPECT_EQ(std::memcmp(info.data.data(), "PNG!", 4), 0);
    EXPECT_EQ(Body(info, std::string(10, 'x')), 10u) << "up to the buffer's end";
    EXPECT_EQ(Body(info, "y"), 0u) << "bytes past the buffer fail the transfer";
    EXPECT_EQ(info.received, 14);
    Header(info, "Content-Type: image/jpeg; q=1\r\n");
    EXPECT_EQ(info.format, 1);
    Header(info, "Content-Type: image/gif\r\n");
    EXPECT_EQ(info.format, 3);
    Header(info, "Content-Length: 2\r\n");
    EXPECT_EQ(info.received, 0) << "a new length starts a new buffer";
    EXPECT_EQ(info.data.size(), 12u);

    URL_IMAGE_INFO missing;
    Header(missing, "HTTP/1.1 404 Not Found\r\n");
    EXPECT_EQ(missing.headerState, 2);
    EXPECT_EQ(missing.status, 404);
    Header(missing, "Content-Length: 100\r\n");
    EXPECT_TRUE(missing.data.empty()) << "an error stores no body";
    EXPECT_EQ(Body(missing, "<html>"), 6u);
    EXPECT_EQ(missing.received, 0);

    for (const char* length : {"-1", "16777217", "99999999999"}) {
        URL_IMAGE_INFO refused;
        Header(refused, "HTTP/1.1 200 OK\r\n");
        EXPECT_EQ(Header(refused, std::string("Content-Length: ") + length + "\r\n"), 0u) << length;
        EXPECT_TRUE(refused.data.empty()) << length;
        EXPECT_EQ(refused.headerState, 2) << length;
    }
    URL_IMAGE_INFO largest;
    Header(largest, "HTTP/1.1 200 OK\r\n");
    EXPECT_GT(Header(largest, "Content-Length: 16777216\r\n"), 0u);
    EXPECT_EQ(largest.data.size(), 16777226u);
    EXPECT_EQ(write_URLImagedata2_(nullptr, 1, 3, &largest), 0u);
    EXPECT_EQ(write_URLImagedata(chunk, 1, 3, nullptr), 0u);
}

TEST(cUtilMisc, ConstantAnswers) {
    EXPECT_EQ(getIP("game.example", 9000), "game.example");
    EXPECT_EQ(getIP(nullptr, 1), "");
    EXPECT_EQ(nGet_SnsType_for_GameCode(7), 1);
    EXPECT_EQ(CheckDatFileCount(3, "x", 0), 1);
    EXPECT_EQ(GetTarnelConsoleLog(), TovikLogAPI::getInstance());
    TovikLogAPI::Release();
}

class DeviceSceneTest : public utiltest::UtilSceneFixture {};

TEST_F(DeviceSceneTest, TwoTapsWithinTheDelayRunTheCommandOnce) {
    int runs = 0;
    auto tap = [&runs] {
        if (!cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009)) ++runs;
    };
    tap();
    step(0.1f);
    tap();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(cUtil::CheckCommandDelay(nullptr, 10009, true));
    step(0.3f);
    tap();
    EXPECT_EQ(runs, 2) << "after the delay the next tap counts";
    cUtil::RemoveCommandDelay(nullptr, 10009);
    tap();
    EXPECT_EQ(runs, 3);

    gfx::Node* button = gfx::Node::create();
    lobby()->addChild(button);
    cUtil::SetCommandDelay(1.0f, button, 77);
    EXPECT_TRUE(cUtil::CheckCommandDelay(button, 77, false));
    EXPECT_FALSE(cUtil::CheckCommandDelay(button, 77, true)) << "onScene asks the current scene";
    EXPECT_FALSE(cUtil::CheckCommandDelay(nullptr, 77, false));
}

TEST_F(DeviceSceneTest, ClientVersionText) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    zones->setZone(cZoneManager::ZONE_REAL);
    global->setBuildVersion(1234);
    EXPECT_EQ(cUtil::getClientVersion(), "54.234A");
    global->setBuildVersion(7);
    EXPECT_EQ(cUtil::getClientVersion(), "54.007A");
    zones->setZone(cZoneManager::ZONE_QA);
    EXPECT_EQ(cUtil::getClientVersion(), "54.007AQ");
    zones->setZone(cZoneManager::ZONE_DEV);
    EXPECT_EQ(cUtil::getClientVersion(), "54.007AD");
    cSingleton<cZoneManager>::purgeSharedClass();
}

TEST_F(DeviceSceneTest, MapPacksAndRollingNoticeChecks) {
    EXPECT_TRUE(cUtil::isDownloadedMap(0));
    EXPECT_TRUE(cUtil::isDownloadedMap(5)) << "a pack that is not listed came with the application";
    downloadContentManager& packs = cSingleton<cGlobal>::sharedClass()->getContentManager();
    packs.insert("map_5", false);
    EXPECT_FALSE(cUtil::isDownloadedMap(5)) << "listed and not installed";
    EXPECT_FALSE(cUtil::isDownloadedMap(3)) << "kind 3 needs every other board";
    EXPECT_TRUE(cUtil::isDownloadedMap(4));
    packs.insert("map_3", false);
    EXPECT_FALSE(cUtil::isDownloadedMap(3));

    EXPECT_TRUE(cUtil::CheckShowRollScene());
    CScriptMgr tutorials;
    tutorials.SetUseOutGameScript(true);
    EXPECT_FALSE(cUtil::CheckShowRollScene());
    tutorials.SetUseOutGameScript(false);
    for (SCENE id : {SCENE_INTRO, SCENE_PATCH, SCENE_LOGIN, SCENE_CHARCREATE, SCENE_INGAMELOADING}) {
        manager->setCurSceneID(id);
        EXPECT_FALSE(cUtil::CheckShowRollScene()) << id;
    }
    manager->setCurSceneID(SCENE_INGAME);
    EXPECT_FALSE(cUtil::CheckShowRollAlarmButton(4));
    manager->setCurSceneID(SCENE_GAMERESULT);
    EXPECT_FALSE(cUtil::CheckShowRollAlarmButton(1));
    manager->setCurSceneID(SCENE_LOBBY);
    EXPECT_TRUE(cUtil::CheckShowRollAlarmButton(1));
    V49ChestOpenPopup* chest = reinterpret_cast<V49ChestOpenPopup*>(lobby());
    V49ChestOpenPopup::isAlive = chest;
    EXPECT_FALSE(cUtil::CheckShowRollAlarmButton(1));
    EXPECT_TRUE(cUtil::CheckShowRollAlarmButton(4)) << "kind 4 shows even then";
    V49ChestOpenPopup::isAlive = nullptr;
}

TEST_F(DeviceSceneTest, ReadyCheckOfTheRoomScene) {
    // GameNotReadyStateMessageProcess answers true when the room may go on; this check is its negation.
    EXPECT_FALSE(cUtil::GameReadyStateMessageProcess()) << "outside the room scene";
    EXPECT_TRUE(cRoomScene::GameNotReadyStateMessageProcess());
    registerRecording({SCENE_ROOM});
    showScene(SCENE_ROOM);
    EXPECT_FALSE(cUtil::GameReadyStateMessageProcess()) << "not ready, no press pending";
    cUtil::SetCommandDelay(0.3f, nullptr, 10009);
    EXPECT_TRUE(cUtil::GameReadyStateMessageProcess()) << "a press is still being debounced";
    cUtil::RemoveCommandDelay(nullptr, 10009);
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.cReadyState = READY_STATE_READY;
    EXPECT_TRUE(cUtil::GameReadyStateMessageProcess()) << "marked ready";
    EXPECT_EQ(recording(SCENE_ROOM)->getPopupLayer()->getChildren().size(), 1u) << "with the notice";
}

TEST_F(DeviceSceneTest, FakeTouchLeavesAMarkerForTwoSeconds) {
    cUtil::MakeFakeTouchMessage(100.0f, 200.0f, 0);
    ASSERT_EQ(popups()->getChildren().size(), 1u);
    auto* marker = dynamic_cast<gfx::LayerColor*>(popups()->getChildren().front());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getLocalZOrder(), 100);
    EXPECT_EQ(marker->getOpacity(), 128);
    EXPECT_FLOAT_EQ(marker->getContentSize().width, 6.0f);
    EXPECT_FLOAT_EQ(marker->getPosition().x, 100.0f);
    step(1.9f);
    EXPECT_EQ(popups()->getChildren().size(), 1u);
    step(0.2f);
    EXPECT_TRUE(popups()->getChildren().empty());
}

}  // namespace
