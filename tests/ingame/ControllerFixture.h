// @file Fixture of the controller tests: a controller with a recording theme, the local player, the tutorial and sent bytes.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "IngameFixture.h"
#include "core/SceneFactory.h"
#include "core/cSceneManager.h"
#include "host/render/Q7Sprite.h"
#include "net/WireBytes.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "script/CScriptMgr.h"
#include "script/cScriptSystem.h"
#include "support/SentRecord.h"

namespace ingame_test {

/// A board theme that records the handlers it overrides.
class RecordingTheme : public cMapBase {
public:
    static RecordingTheme* make() {
        auto* theme = new RecordingTheme();
        return gfx::init_autorelease(theme, [](auto* made) { return made->init(); });
    }
    void OnSC_TURN_STATE(char*, int length) override { handled.push_back("OnSC_TURN_STATE/" + std::to_string(length)); }
    void OnSC_TAX(char*, int length) override { handled.push_back("OnSC_TAX/" + std::to_string(length)); }
    void OnSSC_STORYMODE_GAMEUIVISIBLE(char*, int length) override {
        handled.push_back("OnSSC_STORYMODE_GAMEUIVISIBLE/" + std::to_string(length));
    }
    /// Exposes the registration for the tests.
    void add(int id, PacketHandler handler) { AddPacketFunction(id, std::move(handler)); }

    std::vector<std::string> handled;
};

/// A scene of nothing but the base (the current scene under an out-game tutorial).
class PlainScene : public cSceneBase {
public:
    static PlainScene* make() { return createSceneLayer<PlainScene>(); }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    PlainScene() = default;
};

/// The controller, the local player (user number 77, server seat 2, uid 9001) in room 300, a logged-in game
/// connection that keeps the sent bytes, and the tutorial manager and runtime (both switched off).
class ControllerFixture : public IngameFixture {
protected:
    void SetUp() override {
        IngameFixture::SetUp();
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setIsLogin(true);
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.iUserNum = 77;
        me->UI.userUID = 9001;
        me->m_iSvrPNum = 2;
        global->getRoomInfo()->RoomNum = 300;
        net = cSingleton<cNet>::sharedClass();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        tutorial = new CScriptMgr();
        runtime = new cScriptSystem();
        controller = RecordingTheme::make();
    }
    void TearDown() override {
        hideTutorialOverlay();
        if (ownGameScene) {
            if (cSingleton<CInGameData>::sharedClass()->getGameScene() == ownGameScene.get())
                cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
            ownGameScene.reset();
        }
        controller.reset();
        runtime->release();
        delete tutorial;
        IngameFixture::TearDown();
    }

    /// The ids handed to the network client so far.
    std::vector<int> sentIds() const {
        std::vector<int> ids;
        for (const cNet::SentMessage& m : net->getSentMessages()) ids.push_back(m.id);
        return ids;
    }
    /// The body of the sent message `index` (after the 16-byte header).
    std::string sentBody(size_t index) const { return net->getSentMessages().at(index).bytes.substr(16); }

    /// Shows the tutorial overlay as a running tutorial does. In game: the in-game tutorial with its overlay on the
    /// game scene (one made when none is set), which also takes every controller telegram. Out of game: an
    /// out-game tutorial's overlay on the current scene (the game scene, or a plain one); telegrams stay with the
    /// controller.
    void showTutorialOverlay(bool inGame) {
        CInGameData* data = cSingleton<CInGameData>::sharedClass();
        if (inGame) {
            if (!data->getGameScene()) {
                ownGameScene = CSceneGame::create();
                data->setGameScene(ownGameScene.get());
            }
            overlayScene = data->getGameScene();
            tutorial->SetUseInGameScript(true);
            data->getGameScene()->CreateScriptLayer();
            return;
        }
        overlayScene = data->getGameScene() ? static_cast<cSceneBase*>(data->getGameScene())
                                            : PlainScene::make();
        savedRetainMode = Q7Sprite::GetImageRetainMode();
        cSingleton<cSceneManager>::sharedClass()->setCurScene(overlayScene.get());
        tutorial->SetUseOutGameScript(true);
    }
    /// Ends the tutorial of showTutorialOverlay with its overlay.
    void hideTutorialOverlay() {
        if (!overlayScene) return;
        if (tutorial->GetUseInGameScript()) {
            if (auto* game = dynamic_cast<CSceneGame*>(overlayScene.get())) game->ReleaseScriptLayer();
            tutorial->SetUseInGameScript(false);
        }
        if (tutorial->GetUseOutGameScript()) {
            tutorial->SetUseOutGameScript(false);
            cSingleton<cSceneManager>::purgeSharedClass();
            Q7Sprite::SetImageRetainMode(savedRetainMode);
        }
        overlayScene.reset();
    }

    cNet* net = nullptr;
    CScriptMgr* tutorial = nullptr;
    cScriptSystem* runtime = nullptr;
    gfx::RefPtr<RecordingTheme> controller;

private:
    gfx::RefPtr<cSceneBase> overlayScene;
    gfx::RefPtr<CSceneGame> ownGameScene;
    int savedRetainMode = 0;
};

using Fields = nettest::Fields;

}  // namespace ingame_test
