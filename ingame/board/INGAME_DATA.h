// @file The board view's queries of the running game's board: its definition, block indexes and finish rules.
#pragma once

#include "rules/RulesTypes.h"

/// Queries of the running game's board (board view).
///
/// Points of attention:
/// - Main thread only; they read the room and the rules tables of the global state.
namespace INGAME {
namespace DATA {

/// The board definition of the running game (the room's seed and map kind in the tables in use), or null.
const stMapRgnInfo* GetMapRgnInfo();
/// The block count of the running board, 0 without one.
int GetBlockCount();
/// The index wrapped into the running board (0 without a board).
int GetValidBlockIndex(int block);
/// The index lies on the running board.
bool IsValidBlockIndex(int block);
// Not wired yet: will read the seed's switches of the three monopoly finishes; answers true for
// finish types 1 to 3 (the monopoly finishes apply in every seed).
bool IsApplyMonopoly(int seed, EFinishType type);
// Not wired yet: will answer whether the story stage's win condition is met (story mode) or the current
// scene's result view reports a win for the user; false (no result view) for now.
bool IsMyPlayerWin();

}  // namespace DATA
}  // namespace INGAME
