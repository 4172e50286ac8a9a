// @file The board view's queries of the running game's board: its definition, block indexes and finish rules.
#pragma once

#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"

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

}  // namespace DATA

namespace BLOCK {

/// One more structure can be added to the block for the client seat: false for a null or unowned record;
/// with villa, building or hotel missing, whether the seat's token has the laps the running map kind asks
/// for the first missing one; with all four standing, while no landmark stands.
bool IsAdditionalConstruction(const stSTRUCT_INFO* record, int seat);

}  // namespace BLOCK
}  // namespace INGAME
