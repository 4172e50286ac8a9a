// @file Benchmark of one frame of a running four-player game on a full board: the update of every scheduled
// object and the visit that queues the draw commands.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchFolder.h"

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Renderer.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "rules/CRgnInfo.h"
#include "tests/data/RoomSeats.h"
#include "tests/rules/RulesDataFiles.h"
#include "tests/ingame/BoardBackground.h"
#include "tests/support/Q7SprWriter.h"

namespace {

/// The files the board reads beside the rules tables: the tokens' placeholder character and colour disc, and the
/// client block table of the channel guide's client map (0).
bool WriteBoardFiles(const std::string& dir) {
    Q7SprWriter token;
    token.sheet(8, 8);
    token.scene("cell", 500).cell(0, 0, 8, 8, -1, 0);
    token.multiScene("playerObj", 500).track("<layer>body", 1).scene = 0;
    ::mkdir((dir + "/charspr").c_str(), 0755);
    ::mkdir((dir + "/Data").c_str(), 0755);
    if (!token.write(dir + "/charspr/unknown_char.q7spr") || !token.write(dir + "/spr/GameCharPanColor.q7spr"))
        return false;
    _RGNINFO_CLIENT row{};
    FILE* table = std::fopen((dir + "/Data/RgnInfoCL0.dat").c_str(), "wb");
    if (!table) return false;
    const bool written = std::fwrite(&row, sizeof(row), 1, table) == 1;
    return std::fclose(table) == 0 && written;
}

/// One frame per iteration (a 60th of a second) of a started four-player game on the 32-block board with its
/// tokens, the alarm board and a camera drag in progress. Counter: draw commands per frame (the board, its
/// blocks and tokens; the HUDs join as they are built).
void BM_BoardFrame(benchmark::State& state) {
    const std::string dir = benchsupport::HostFolder("boardframe");
    {
        RulesDataFiles files(dir);
        files.Write();
        ingame_test::writeBoardBackground(dir, {"game_bg"});
        ingame_test::writeDieModel(dir);
        if (!WriteBoardFiles(dir)) {
            state.SkipWithError("board files not written");
            return;
        }
        Q7FileUtils::addSearchPath((dir + "/").c_str(), 0, 0);
        GlobalDataManager balance;
        files.LoadSeedConfig(balance);
        auto* tables = new CRgnInfo();
        tables->SetGlobalDataManager(&balance);
        if (!tables->Load(files.OnlineFiles()).empty()) {
            delete tables;
            state.SkipWithError("rules tables not loaded");
            return;
        }
        gfx::test::resetEngine();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        gfx::Scene* scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->setRgnInfo(tables);
        ROOMINFO* room = global->getRoomInfo();
        room->mapKind = MapKind_World_8;
        room->seedType = 1;
        for (int seat = 0; seat < 4; ++seat)
            roomtest::seatPlayer(*cSingleton<cRoom>::sharedClass(), seat, 9001 + seat, 0);
        cSingleton<CMessenger>::sharedClass();
        gfx::RefPtr<CAlarmBoard> alarm = CAlarmBoard::createAlarmBoard();
        g_pAlarmBoard = alarm.get();
        scene->addChild(alarm.get(), 8192, 8192);
        gfx::RefPtr<CObjectBoard> board = CObjectBoard::createBoard(MapKind_World_8);
        if (!board) {
            state.SkipWithError("board not created");
            return;
        }
        scene->addChild(board.get(), 2048, 2048);
        board->setGameStart(true);
        board->startSchedule();
        board->BOARD_BLOCK_FOCUS(0, nullptr, 5, 100000, 0.3f);  // a long camera move runs all along
        gfx::test::stepFrame(1.0f / 60.0f);

        gfx::Renderer* renderer = gfx::Director::getInstance()->getRenderer();
        size_t commands = 0;
        for (auto _ : state) {
            gfx::test::stepFrame(1.0f / 60.0f);
            commands = renderer->getExecutedCommands().size();
        }
        state.counters["draw_commands"] = static_cast<double>(commands);
        state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
        scene->removeAllChildren();
        g_pObjBoard = nullptr;
        g_pAlarmBoard = nullptr;
        g_pObjBlock.clear();
        for (auto& token : g_pObjPlayer) token = nullptr;
        board.reset();
        alarm.reset();
        gfx::test::resetEngine();
        Q7FileUtils::ClearSearchPath();
        cSingleton<CMessenger>::purgeSharedClass();
        cSingleton<cRoom>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
    }
    std::system(("rm -rf " + dir).c_str());
}

}  // namespace

BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);
