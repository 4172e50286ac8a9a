// @file Fixture of the scripted board tests: the game-flow board with a game scene that keeps every message handed to
// its receive handler, the in-game tutorial on, and step scripts under "Script/" of the fixture's folder.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "core/SceneFactory.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/GameFlowFixture.h"
#include "ingame/controller/CMessenger.h"
#include "script/LuaGlobal.h"

namespace scripttest {

using namespace ingame_test;

/// The game scene that keeps every message handed to its receive handler (id, body).
class ReceivingScene : public CSceneGame {
public:
    static ReceivingScene* make() { return createSceneLayer<ReceivingScene>(); }
    void OnReceive(char* data, int id, int length) override {
        received.emplace_back(id, std::string(data + CCommMsg::kHeaderSize, static_cast<size_t>(length - CCommMsg::kHeaderSize)));
    }
    std::vector<std::pair<int, std::string>> received;

    template <class U>
    friend U* ::createSceneLayer();

protected:
    ReceivingScene() = default;
};

template <class T>
T at(const std::string& body, size_t offset) {
    T value{};
    std::memcpy(&value, body.data() + offset, sizeof(T));
    return value;
}

class ScriptedBoardTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        game = ReceivingScene::make();
        cSingleton<CInGameData>::sharedClass()->setGameScene(game.get());
        showTutorialOverlay(true);
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        room()->GetPlayerInfo(0)->Ps.tPlayMoney = 300;
        room()->GetPlayerInfo(1)->Ps.tPlayMoney = 1000;
    }
    void TearDown() override {
        // Left as a game start leaves it: empty and ticking.
        cSingleton<CMessenger>::sharedClass()->clear();
        cSingleton<CMessenger>::sharedClass()->init();
        Q7FileUtils::ClearSearchPath();
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        game.reset();
        GameFlowFixture::TearDown();
    }
    /// Writes "Script/<name>" into the fixture's folder (removed with it).
    void writeStep(const std::string& name, const std::string& text) {
        mkdir((dir->path() + "/Script").c_str(), 0700);
        FILE* file = std::fopen((dir->path() + "/Script/" + name).c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    static double global(const char* name) { return scripttest::luaGlobal(name); }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& message : game->received) out.push_back(message.first);
        return out;
    }
    const std::string& body(int id) const {
        for (const auto& message : game->received)
            if (message.first == id) return message.second;
        static const std::string none;
        return none;
    }
    void tick() { runtime->Update(CScriptMgr::kTickStep, CScriptMgr::kTickInterval); }

    gfx::RefPtr<ReceivingScene> game;
};

}  // namespace scripttest
