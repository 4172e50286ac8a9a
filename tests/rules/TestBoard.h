// @file Test fixture: the small board and the default turn-state row the engine test hosts share.
#pragma once

#include "host/server/cStandInRulesHost.h"
#include "rules/RulesTypes.h"
#include "rules/TurnState.h"

namespace rulestest {

/// Blocks of the test board.
constexpr int kTestBoardBlocks = 32;
/// The island block of the test board.
constexpr int kTestBoardIsland = 8;

/// Fills `board` as a 32-block board: start at 0, the island at 8, cities elsewhere.
inline void MakeTestBoard(stMapRgnInfo& board) { standin::MakeCityBoard(board, kTestBoardBlocks, kTestBoardIsland); }

/// The turn-state row every state gets by default: base 10 s, level-1 5 s, level-2 2 s, computer 3 s.
inline stTURN_STATE_DATA DefaultTestRow() {
    stTURN_STATE_DATA row = {};
    row.iTime = 10;
    row.iLevel1Time = 5;
    row.iLevel2Time = 2;
    row.iAiTime = 3;
    return row;
}

}  // namespace rulestest
