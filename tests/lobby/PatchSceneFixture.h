// @file Fixture of the start-up scene tests: the real patch scene, the configuration server and the walk helpers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cJSONScriptLoader.h"
#include "core/cZoneManager.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Device.h"
#include "host/render/Q7FileUtils.h"
#include "lobby/cPatchScene.h"
#include "net/PatchTestFixture.h"
#include "net/cHttpRequest.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZLog.h"
#include "platform/cKZResult.h"
#include "platform/cVelmoraS.h"
#include "support/ProbeRecorder.h"
#include "support/Q7SprWriter.h"

namespace patch_test {

/// The patch test fixture (HTTPS server with files, a writable root with language "en") plus: the real patch
/// scene shown, recording intro and login scenes, the zone's configuration address on the local server and
/// a fixed wall clock.
class PatchSceneFixture : public net_test::PatchFixture {
protected:
    static constexpr int64_t kNow = 1800000000;  ///< the wall clock of every case

    void SetUp() override {
        PatchFixture::SetUp();
        // The server's files outlive a case: every case serves only what it puts itself.
        for (const char* name : {"Real.GameConfig.json", "Real.ServerState.json", "Real.ServerConfig.w01.json",
                                 "Real.ServerConfig.japan.json", "world.json", "shared.json", "lang.json", "p1.zip"}) {
            std::remove((https().files + "/" + name).c_str());
        }
        // The storage step hands the content-delivery folder to the localisation manager: keep it the root.
        Q7FileUtils::SetWritableRoot((root.path() + "/storage").c_str());
        Q7FileUtils::SetCDNDataPath((root.path() + "/").c_str());
        writePopupFiles();
        gfx::Clock::setWallSeconds(kNow);
        cVelmoraS::createState = 0;
        logs.clear();
        testprobe::onEventLogSent([this](const picojson::object& record) {
            const auto detail = record.find("I_LogDetailId");
            const int id = detail != record.end() && detail->second.is<int64_t>()
                               ? static_cast<int>(detail->second.get<int64_t>())
                               : -1;
            logs.emplace_back(id, cKZLog::DescriptionText(record));
        });
        cSingleton<cZoneManager>::purgeSharedClass();
        cZoneManager::setBuiltInBaseURL(server().url("/files"));
        registerRecording({SCENE_INTRO, SCENE_LOGIN});
        manager->_RemoveScene(SCENE_PATCH);
        manager->_InsertScene(SCENE_PATCH, cPatchScene::scene());
        showScene(SCENE_PATCH);
        manager->setCurScene(manager->GetSceneBase(SCENE_PATCH));
        manager->setCurSceneID(SCENE_PATCH);
        // Entering the scene starts the walk at once; the cases start it themselves.
        gfx::test::stepFrames(1, 0.02f);
        drainLoader();
        for (const char* key : {"FirstAppStart", "FirstPatchStart", "FirstPatchEnd", "FirstRunApp"}) {
            gfx::UserDefault::getInstance()->deleteValueForKey(key);
        }
        patch()->StartScene();
    }
    void TearDown() override {
        drainLoader();
        q7SetNetworkStatusForTest(1);
        cSingleton<cZoneManager>::purgeSharedClass();
        cZoneManager::setBuiltInBaseURL("https://config.orvith-dice.invalid/##ZONE##/##VERSION##");
        gfx::Clock::clearOverride();
        cVelmoraS::createState = 0;
        testprobe::onEventLogSent(nullptr);
        TovikLogAPI::Release();
        PatchFixture::TearDown();
    }

    static cGlobal* G() { return cSingleton<cGlobal>::sharedClass(); }

    /// Stops the walk and lets a loader still running end (it frees itself on the frame after).
    void drainLoader() {
        cPatchScene* scene = patch();
        if (!scene) return;
        cJSONScriptLoader* loader = scene->getLoader();
        if (loader) loader->retain();
        scene->updateState(cPatchScene::STATE_IDLE);
        if (loader) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (loader->getState() < cJSONScriptLoader::STATE_LOADED && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // Once the worker has returned its reference is queued for the main thread: the frames below give it
            // back (an engine reset before that would leave the loader and its thread behind).
            if (loader->getState() >= cJSONScriptLoader::STATE_LOADED) loader->Join();
            loader->release();
        }
        gfx::test::stepFrames(2, 0.02f);
    }
    /// The walk up to the patch list: the SDK answers that the session exists, the terms are accepted and the
    /// player is not under 13.
    void runToPatchList() {
        cKZResult::onResult(0x1001, 0, "", "", "");
        patch()->_DidFinishScene();
        ASSERT_TRUE(stepUntilState(cPatchScene::STATE_TERMS)) << "state " << state();
        patch()->callbackTermsOfService(false);
        patch()->callbackTermsOfServiceCoppa(2);
        ASSERT_EQ(state(), cPatchScene::STATE_LOAD_PATCH_INFO);
    }

    /// The popup layouts the start-up shows, under the package folder (which `endPatch` does not clear).
    void writePopupFiles() {
        const std::string package = root.path() + "/package/";
        ::mkdir(package.c_str(), 0755);
        ::mkdir((package + "spr").c_str(), 0755);
        Q7SprWriter common;
        for (const char* scene : {"disconnect_notice3", "data_loading", "CommonPopup_reqDownload", "CommonPopup0",
                                  "CommonPopup1"}) {
            common.multiScene(scene, 1000).bound(0, {0, 0}, {400, 200});
        }
        ASSERT_TRUE(common.write(package + "spr/pop_common.q7spr"));
        Q7FileUtils::SetResourcePath(package.c_str());
    }
    /// The code of the disconnect box the scene asked for (shown a frame later).
    int disconnectCode() {
        gfx::test::stepFrames(3, 0.02f);
        return net->getLastDisconnectBox().code;
    }
    int disconnectKind() {
        gfx::test::stepFrames(3, 0.02f);
        return net->getLastDisconnectBox().type;
    }
    cPatchScene* patch() { return dynamic_cast<cPatchScene*>(manager->GetSceneBase(SCENE_PATCH)); }
    cPatchScene::eState state() { return patch()->getState(); }

    /// Steps frames of `dt` (answering the Java side's queued SDK answers first, when `answer` is set) until
    /// `done` holds; false after 15 s of real time.
    bool stepUntil(const std::function<bool()>& done, float dt = 0.02f) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (answer) answer();
            gfx::test::stepFrames(1, dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool stepUntilState(cPatchScene::eState wanted, float dt = 0.02f) {
        return stepUntil([&]() { return state() == wanted; }, dt);
    }

    /// The game configuration: patch lists "shared.json" and "lang.json" beside it, the world request at
    /// "world.json", and the extra members given (JSON text without braces, leading comma).
    void putGameConfig(const std::string& extra = std::string()) {
        put("Real.GameConfig.json",
            "{\"SupportLanguage\":[\"en\"],\"DefaultLanguage\":\"en\",\"GameCode\":\"G1\",\"KZSZone\":\"live\","
            "\"SharedPatchInfo\":\"##CURPATH##/shared.json\",\"LanguagePatchInfo\":\"##CURPATH##/lang.json\","
            "\"GetWorld\":{\"URL\":\"" + server().url("/files/world.json") +
                "\",\"Param\":{\"gameCode\":\"##GAMECODE##\",\"playerID\":\"##PLAYERID##\"}}" +
                extra + "}");
    }
    /// Patch lists with nothing newer than what is installed.
    void putEmptyLists() {
        putList("shared.json", {});
        putList("lang.json", {});
    }
    void putServerState(const std::string& allState, const std::string& extra = std::string(),
                        const std::string& serverState = "on") {
        put("Real.ServerState.json", "{\"AllServerState\":\"" + allState +
                                         "\",\"ServerList\":[{\"ServerCode\":\"w01\",\"MasterIP\":\"127.0.0.1\","
                                         "\"MasterPort\":9000,\"ServerState\":\"" + serverState + "\"}]" +
                                         extra + "}");
    }
    void putWorld(const std::string& world = "w01") {
        put("world.json", "{\"errorCode\":0,\"resultData\":[{\"worldId\":\"" + world + "\"}]}");
    }

    /// The description ("I_LogDes" JSON) of the last event-log record with the detail id; "" when none.
    std::string logged(int detailId) const {
        for (auto it = logs.rbegin(); it != logs.rend(); ++it) {
            if (it->first == detailId) return it->second;
        }
        return std::string();
    }

    std::function<void()> answer;  ///< runs before each stepped frame (the JVM tests deliver SDK answers)
    std::vector<std::pair<int, std::string>> logs;  ///< event-log records sent: detail id and description
};

}  // namespace patch_test
