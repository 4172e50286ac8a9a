// @file The board view's queries of the running game's board: its definition, block indexes and finish rules.
#pragma once

#include <list>

#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"

namespace gfx {
class Node;
}
struct stCHARINFO;

#include "ingame/board/CharacterCardView.h"  // addCharacterCard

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

// Not wired yet: will answer the length in ms of a receipt effect of the board view; 0 (no receipt effect yet).
int GetReceiptTime(int kind);
// Not wired yet: will derive the space-travel type from the candidate values of a travel choice; 0 (the
// plain travel).
int GetTravelTypeClient(const std::list<int>& values);

}  // namespace DATA

namespace BLOCK {

/// One more structure may be added for the client seat on a block of this record: false for a null or
/// unowned record; while villa, building or hotel is missing, whether the seat's lap count has reached the
/// build limit of the running map kind for the first missing kind; with all four standing, while no landmark
/// stands.
bool IsAdditionalConstruction(const stSTRUCT_INFO* record, int seat);
/// The block lies in a special region (its special-region byte is set).
bool IsSpecialRgn(int block);

}  // namespace BLOCK
}  // namespace INGAME
