// @file Fixture of the network client tests: a scene manager with a recording lobby shown, the pump helpers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SceneManagerTestSupport.h"
#include "host/engine/Clock.h"
#include "host/render/Q7Device.h"
#include "host/render/Q7FileUtils.h"
#include "net/cNet.h"
#include "net/cStaticScheduler.h"
#include "support/LoopbackServer.h"
#include "support/Q7SprWriter.h"
#include "support/SentRecord.h"
#include "support/TempPath.h"

namespace net_test {

/// A fresh engine and scene manager with a recording lobby as the current scene; the network client is
/// the real one (`net`), the watchdog purged after each test and the clock faked.
class NetFixture : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        // The notice popup file, found through a search path.
        spriteDir = testsupport::TempPath("net_spr/");
        Q7SprWriter writer;
        writer.multiScene("LowNetwork_Ani", 1000).bound(0, {0, 0}, {200, 80});
        ::mkdir(spriteDir.c_str(), 0755);
        ::mkdir((spriteDir + "spr").c_str(), 0755);
        ASSERT_TRUE(writer.write(spriteDir + "spr/ReConnect.q7spr"));
        Q7SprWriter common;
        common.multiScene("disconnect_notice3", 1000).bound(0, {0, 0}, {400, 200});
        ASSERT_TRUE(common.write(spriteDir + "spr/pop_common.q7spr"));
        Q7FileUtils::addSearchPath(spriteDir.c_str(), 2, 3);
        gfx::Clock::setWallSeconds(2000000);
        q7SetNetworkStatusForTest(1);
        registerRecording({SCENE_LOBBY});
        showScene(SCENE_LOBBY);
        manager->setCurScene(lobby());
    }
    void TearDown() override {
        cSingleton<cStaticScheduler>::purgeSharedClass();
        q7SetNetworkStatusForTest(1);
        Q7FileUtils::ClearSearchPath();
        std::error_code error;
        std::filesystem::remove_all(spriteDir, error);  // the files and both folders
        SceneManagerFixture::TearDown();
        gfx::Clock::clearOverride();
    }

    scenemgr_test::RecordingScene* lobby() { return recording(SCENE_LOBBY); }
    /// One engine frame (the pump runs once per frame once started).
    static void frame() { gfx::test::stepFrame(0.02f); }
    /// Frames until `done` holds (bounded; each frame also lets `server` write what it still holds).
    static bool framesUntil(const std::function<bool()>& done, loopback::Server* server = nullptr, int rounds = 3000) {
        return loopback::pumpUntil(
            [server] {
                if (server) server->flush();
                frame();
            },
            done, rounds);
    }
    /// How many messages with `id` were handed to a send operation.
    int sent(int id) const {
        int count = 0;
        for (const cNet::SentMessage& message : net->getSentMessages()) count += message.id == id ? 1 : 0;
        return count;
    }
    /// The disconnect box on the lobby's system popup layer (or the lobby), null when none.
    gfx::Node* disconnectBox() {
        cSceneBase* scene = lobby();
        gfx::Node* parent =
            scene->getSystemPopupLayer() ? static_cast<gfx::Node*>(scene->getSystemPopupLayer()) : scene;
        return parent->getChildByTag(cNet::kTagDisconnectBox);
    }
    std::string spriteDir;  ///< folder of the test's sprite files

    /// Lets the pending 0.02 s box action run.
    static void settleBox() { gfx::test::stepFrames(3, 0.02f); }
};

}  // namespace net_test
