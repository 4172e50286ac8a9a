// @file Shared body of the controller fuzz harnesses: one controller on a loaded board of four seated players;
// each input picks a packet id from the harness's list by its first byte and hands the rest as the body.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/GlobalDataManager.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CUIHud.h"
#include "rules/CRgnInfo.h"
#include "tests/data/RoomSeats.h"
#include "tests/net/WireBytes.h"
#include "tests/rules/ComputerGame.h"
#include "tests/rules/RulesDataFiles.h"

namespace mapbasefuzz {

struct Game {
    GlobalDataManager balance;
    gfx::RefPtr<cMapBase> controller;
    gfx::RefPtr<CObjectBoard> board;
    std::vector<gfx::RefPtr<CObjectBlock>> blocks;
    gfx::RefPtr<CObjectPlayer> tokens[4];
    gfx::RefPtr<CAlarmBoard> alarms;
};

/// The game of the program, made at the first call with its rules files under the folder name.
inline Game& TheGame(const char* folder) {
    static Game* game = nullptr;
    if (game) return *game;
    game = new Game();
    static RulesDataFiles files(fuzzsupport::TempDir() + "/" + folder);
    files.Write();
    files.LoadSeedConfig(game->balance);
    auto* tables = new CRgnInfo();
    tables->SetGlobalDataManager(&game->balance);
    tables->Load(files.OnlineFiles());
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setRgnInfo(tables);
    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        roomtest::seatPlayer(*room, seat, 9001 + seat, 0);
        room->GetPlayerInfo(seat)->m_iSvrPNum = (seat + 2) % 4;
    }
    global->GetMyPlayerInfo()->UI.userUID = 9001;
    game->board = CObjectBoard::create();
    g_pObjBoard = game->board.get();
    for (int b = 0; b < RulesDataFiles::kBlocks; ++b) {
        game->blocks.push_back(CObjectBlock::create(b));
        g_pObjBlock.push_back(game->blocks.back().get());
    }
    for (int seat = 0; seat < 4; ++seat) {
        game->tokens[seat] = CObjectPlayer::create(seat);
        g_pObjPlayer[seat] = game->tokens[seat].get();
        game->board->setHud(seat, seat == 1 ? CUIHUdTervania::create() : CUIHud::create());
    }
    game->alarms = CAlarmBoard::node();
    g_pAlarmBoard = game->alarms.get();
    game->controller = cMapBase::node();
    return *game;
}

/// The first packet of each listed id a seeded computer game on the engine sends: the id's index, then its body.
inline void Seeds(const int* ids, size_t count, std::vector<std::string>& seeds) {
    rulestest::ComputerGameHost host(fuzzsupport::TempDir(), true);
    rulestest::ComputerGameHost::SeedEverything(7);
    host.NewGame(4, 10, 3600, false);
    host.room.RealStartGame();
    for (int frame = 0; host.room.GetRoomInfo()->State == 1 && frame < 100000; ++frame) {
        host.tick.Advance(33);
        host.ProcessBoardProcess();
        if (frame == 50) host.room.SendEnterRoomGameInfo(1);
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
    std::vector<int> taken;
    for (const std::vector<uint8_t>& packet : host.room.packets) {
        uint16_t id = 0;
        std::memcpy(&id, packet.data() + 2, sizeof(id));
        for (size_t index = 0; index < count; ++index) {
            if (ids[index] != id || std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
            taken.push_back(id);
            std::string seed(1, static_cast<char>(index));
            seed.append(packet.begin() + CCommMsg::kHeaderSize, packet.end());
            seeds.push_back(seed);
        }
    }
}

/// Hands one input to the controller; the delayed presentation of one input is dropped before the next.
inline void Run(Game& game, const int* ids, size_t count, const uint8_t* data, size_t size) {
    if (size < 1) return;
    const int id = ids[data[0] % count];
    std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(data + 1, data + size));
    game.controller->OnReceive(&message[0], id, static_cast<int>(message.size()));
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    queue->clear();
    queue->init();
}

}  // namespace mapbasefuzz
