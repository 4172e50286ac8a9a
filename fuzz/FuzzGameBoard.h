// @file The running game the controller harnesses feed: the rules tables, four seated players, a board with its
// blocks, tokens, HUDs, alarm board and boss.
#pragma once

#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/GlobalDataManager.h"
#include "fuzz/FuzzSupport.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CBossMonster.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/scene/CUIHud.h"
#include "rules/CRgnInfo.h"
#include "tests/data/RoomSeats.h"
#include "tests/rules/RulesDataFiles.h"

namespace fuzzsupport {

/// Made once per program (`Get`); the own player sits at client seat 0 (server seat 2).
struct GameBoard {
    GlobalDataManager balance;
    gfx::RefPtr<CObjectBoard> board;
    std::vector<gfx::RefPtr<CObjectBlock>> blocks;
    gfx::RefPtr<CObjectPlayer> tokens[4];
    gfx::RefPtr<CAlarmBoard> alarms;
    gfx::RefPtr<CBossMonster> boss;

    static GameBoard& Get(const std::string& folder) {
        static GameBoard* game = nullptr;
        if (game) return *game;
        game = new GameBoard();
        cSingleton<CInGameData>::sharedClass();  // made first, as the game scene does (it clears the board pointers)
        static RulesDataFiles files(TempDir() + "/" + folder);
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
        game->alarms = CAlarmBoard::create();
        g_pAlarmBoard = game->alarms.get();
        game->boss = CBossMonster::create();
        g_pObjBossMonster = game->boss.get();
        return *game;
    }

    /// Drops the delayed presentation of one input before the next.
    static void DropDelayed() {
        CMessenger* queue = cSingleton<CMessenger>::sharedClass();
        queue->clear();
        queue->init();
    }
};

}  // namespace fuzzsupport
