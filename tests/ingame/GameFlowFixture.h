// @file Fixture of the game-flow handler tests: a plain controller on a loaded 32-block board with four seated players.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "data/GlobalDataManager.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/CRgnInfo.h"
#include "rules/cCiceroneAi.h"
#include "story/STORYMODE.h"
#include "support/ScopedTempDir.h"
#include "tests/rules/RulesDataFiles.h"
#include "support/StoryModeState.h"

namespace ingame_test {

/// The board of the rules test set (32 blocks, 8 per line, groups of four blocks, start 0, island 8, tours 4
/// and 18, beaches 10 and 26) as the running game's board; the local player at client seat 0 (server seat 2),
/// others at client seats 1..3 (server seats 0, 1, 3); tokens on block 0; a game scene.
class GameFlowFixture : public ControllerFixture {
protected:
    static constexpr int kMe = 2;  ///< the own server seat

    void SetUp() override {
        ControllerFixture::SetUp();
        cSingleton<cCiceroneAi>::purgeSharedClass();
        dir.reset(new testsupport::ScopedTempDir("gameflow"));
        files.reset(new RulesDataFiles(dir->path()));
        // The three monopoly finishes are on, as in the shipped channel guide.
        for (stChannelGuideInfo& guide : files->channelGuide)
            guide.iFinishKind1 = guide.iFinishKind2 = guide.iFinishKind3 = 1;
        files->Write();
        files->LoadSeedConfig(balance);
        auto* tables = new CRgnInfo();
        tables->SetGlobalDataManager(&balance);
        tablesLoaded = tables->Load(files->OnlineFiles()).empty();
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setRgnInfo(tables);
        ROOMINFO* room = global->getRoomInfo();
        room->mapKind = MapKind_World_8;
        room->seedType = 1;
        room->shMAXGameTurnCount = 30;
        room->shLeftGameTurnCount = 30;
        room->shLeftGameTimeSec = 1800;
        seat(0, kMe, 9001);
        seat(1, 0, 9002);
        seat(2, 1, 9003);
        seat(3, 3, 9004);
        installBoard(32, {0, 0, 0, 0});
        scene = CSceneGame::create();
        cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
        map = cMapBase::node();
        storytest::SetStoryMode(false);
    }
    void TearDown() override {
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        map.reset();
        scene.reset();
        recordCallTimes() = false;
        cSingleton<cCiceroneAi>::purgeSharedClass();
        ControllerFixture::TearDown();
        files.reset();
        dir.reset();
    }

    /// Delivers a game packet with the record as its body, as the game scene does.
    template <class R>
    void send(int id, const R& record) {
        nettest::Bytes body(sizeof(R));
        std::memcpy(body.data(), &record, sizeof(R));
        std::string message = nettest::Plain(static_cast<int16_t>(id), body);
        map->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    void sendEmpty(int id) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes());
        map->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }

    /// The recorded calls that start with one of the prefixes.
    static std::vector<std::string> callsOf(std::initializer_list<const char*> prefixes) {
        std::vector<std::string> out;
        for (const std::string& call : calls()) {
            std::string bare = call;
            if (!bare.empty() && bare[0] == '@') bare = bare.substr(bare.find(' ') + 1);
            for (const char* prefix : prefixes)
                if (bare.compare(0, std::strlen(prefix), prefix) == 0) {
                    out.push_back(call);
                    break;
                }
        }
        return out;
    }
    static cRoom* room() { return cSingleton<cRoom>::sharedClass(); }

    /// Gives a block an owner (server seat) and optionally the monopoly mark.
    void own(int block, int serverSeat, bool monopoly = false) {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = 1;
        record.OwnerServPNum = serverSeat;
        record.bMonopolyFlag = monopoly ? 1 : 0;
        blockObjects[static_cast<size_t>(block)]->setStructInfo(record);
    }

    /// Writes a tutorial script whose entry points do nothing into the fixture's folder (made a search path) and
    /// answers its name: a tutorial record naming it loads, so its game keeps the overlay.
    std::string loadableTutorialScript() {
        const std::string name = "tutorial_loads.lua";
        FILE* file = std::fopen((dir->path() + "/" + name).c_str(), "wb");
        if (!file) return "";
        const std::string text = "function Load(uid) end function Update(step) return 0 end";
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 2, 3);
        return name;
    }
    /// Writes the texts file "ADD_ALL_EX" and a font "tovi.ttf" into the folder.
    void writeTextsAndFont(const std::string& texts) {
        FILE* file = std::fopen((dir->path() + "/ADD_ALL_EX").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(texts.size(), std::fwrite(texts.data(), 1, texts.size(), file));
        std::fclose(file);
        file = std::fopen((dir->path() + "/tovi.ttf").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("font", file);
        std::fclose(file);
    }

    std::unique_ptr<testsupport::ScopedTempDir> dir;
    std::unique_ptr<RulesDataFiles> files;
    GlobalDataManager balance;
    bool tablesLoaded = false;
    gfx::RefPtr<CSceneGame> scene;
    gfx::RefPtr<cMapBase> map;
};

}  // namespace ingame_test
