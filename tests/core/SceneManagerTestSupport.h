// @file Shared fixture of the scene manager tests: recording scene layers and a fresh manager per test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cRoom.h"
#include "host/HostEngineFixture.h"
#include "host/engine/Director.h"
#include "net/cNet.h"
#include "script/CLua.h"
#include "support/LuaScriptFolder.h"
#include "social/cMailBox.h"
#include "story/CNetworkManager.h"
#include "story/STORYMODE.h"
#include "ui/CCQ7Popup.h"
#include "ui/cNavigationSystem.h"
#include "support/StoryModeState.h"

namespace scenemgr_test {

/// A scene layer that counts the scene manager's calls and records every message it receives
/// (also as "scene <id>" in the call trace, so the broadcast order can be read across receivers).
class RecordingScene : public cSceneBase {
public:
    /// One received message.
    struct Received {
        int id = 0;         ///< message id
        int length = 0;     ///< length handed over
        std::string bytes;  ///< the whole message as handed over
    };

    static RecordingScene* node() { return createSceneLayer<RecordingScene>(); }
    template <class U>
    friend U* ::createSceneLayer();

    void StartScene() override { ++startCount; }
    void EndScene() override {
        ++endCount;
        cSceneBase::EndScene();
    }
    void ReconnectBeforeProcess() override { ++reconnectBeforeCount; }
    void ReconnectAfterProcess() override { ++reconnectAfterCount; }
    void OnReceive(char* message, int id, int length) override {
        cCallTrace::record(("scene " + std::to_string(getSceneID())).c_str());
        received.push_back({id, length, std::string(message, static_cast<size_t>(length))});
    }
    void refresh(eVantorDataType kind, void*) override { refreshed.push_back(kind); }
    void setRoomButtonState(emROOMBUTTONSTATE state) override { roomButtonStates.push_back(state); }

    int startCount = 0;            ///< StartScene calls
    int endCount = 0;              ///< EndScene calls
    int reconnectBeforeCount = 0;  ///< ReconnectBeforeProcess calls
    int reconnectAfterCount = 0;   ///< ReconnectAfterProcess calls
    std::vector<Received> received;  ///< messages in order
    std::vector<int> refreshed;    ///< kinds seen by refresh
    std::vector<int> roomButtonStates;  ///< states seen by setRoomButtonState

protected:
    RecordingScene() = default;
};

/// An engine scene holding a RecordingScene layer with the id, autoreleased.
inline gfx::Scene* makeRecordingScene(SCENE id) { return makeScene<RecordingScene>(id); }

/// A fresh engine, fresh singletons and an initialised scene manager ({1, 2, 35, 36}) per test; scene 2 is
/// a recording scene.
class SceneManagerFixture : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        purgeAll();
        luaFolder.reset(new testsupport::LuaScriptFolder("scenemgr"));
        luaFolder->writeRecordingScripts();
        start();
    }
    void TearDown() override {
        gfx::test::resetEngine();
        purgeAll();
        luaFolder.reset();
        HostEngineFixture::TearDown();
    }

    /// Back to the state of SetUp (for table rows that need a fresh manager).
    void resetAll() {
        gfx::test::resetEngine();
        purgeAll();
        start();
    }

    /// Registers a recording scene under each id (replacing what Init registered there).
    void registerRecording(std::initializer_list<SCENE> ids) {
        for (SCENE id : ids) {
            manager->_RemoveScene(id);
            manager->_InsertScene(id, makeRecordingScene(id));
        }
    }
    RecordingScene* recording(SCENE id) { return dynamic_cast<RecordingScene*>(manager->GetSceneBase(id)); }

    /// Makes the scene current and the engine's running scene, as the launch does for the intro.
    void showScene(SCENE id) {
        gfx::Scene* scene = manager->GetScene(id, true);
        ASSERT_NE(scene, nullptr) << "scene " << id << " not registered";
        manager->setCurSceneID(id);
        gfx::Director::getInstance()->runWithScene(scene);
    }

    /// Frames enough for any transition, follow-up and restart step to end (0.3 s).
    static void settle() { gfx::test::stepFrames(15, 0.02f); }

    cSceneManager* manager = nullptr;  ///< the manager under test
    cNet* net = nullptr;               ///< the network placeholder (connection switches, sent messages)
    std::unique_ptr<testsupport::LuaScriptFolder> luaFolder;  ///< "luaMain.lua" recording the hooks

private:
    void start() {
        cCallTrace::setEnabled(true);
        manager = cSingleton<cSceneManager>::sharedClass();
        manager->Init();
        // The real start-up scene downloads its configuration as soon as it is entered: the start-up's
        // own tests put it back.
        registerRecording({SCENE_PATCH});
        net = cSingleton<cNet>::sharedClass();
    }

    static void purgeAll() {
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNet>::purgeSharedClass();
        CLua::release();
        cSingleton<cGlobal>::purgeSharedClass();
        cSingleton<cRoom>::purgeSharedClass();
        cSingleton<cPreLoadManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cSingleton<cMailBox>::purgeSharedClass();
        cSingleton<STORYMODE::CNetworkManager>::purgeSharedClass();
        storytest::SetStoryMode(false);
        CCQ7Popup::setIsKeypad_allPopupEnabled(false, 0);
        cCallTrace::reset();
    }
};

}  // namespace scenemgr_test
