// @file The board view's queries of the running game's board: its definition, block indexes and finish rules.
#pragma once

#include <cstdint>
#include <list>

#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"

namespace gfx {
class Node;
}
struct stCHARINFO;
class CObjectBlock;

#include "ingame/board/CharacterCardView.h"  // addCharacterCard

/// Queries of the running game's board (board view).
///
/// Points of attention:
/// - Main thread only; they read the room and the rules tables of the global state.
namespace INGAME {
namespace DATA {

/// The board definition of the running game (the room's seed and map kind in the tables in use), or null.
const stMapRgnInfo* GetMapRgnInfo();
/// False for the tables' empty markers "0" and "-" (and a null name).
bool IsValidSceneName(const char* name);
/// The block count of the running board, 0 without one.
int GetBlockCount();
/// The next block on the ring (0 past the last; 0 without a board).
int GetNextBlockIndex(int block);
/// The previous block on the ring (the last before 0; 0 without a board).
int GetPrevBlockIndex(int block);
/// The index wrapped into the running board with a 64-bit remainder (0 without a board).
int GetValidBlockIndex(int64_t block);
/// The index lies on the running board.
bool IsValidBlockIndex(int block);
/// The block's record in the board definition, null for an invalid index.
const stRgnBlockInfo* GetStructRgnInfo(int block);
/// A structure price (kind 0..4, column 0..3) of a block; 0 outside those or for an invalid block.
int64_t GetStructPrice(int block, int kind, int column);
/// The block's position type, 27 for an invalid index.
int GetStructRgnInfoPosType(int block);
/// Whether a monopoly finish applies: the channel guide's switch of that finish (1 triple, 2 line, 3 tourism
/// monopoly, as the rules engine numbers them), then the story mode's own rule; false without the entry.
bool IsApplyMonopoly(int seed, EFinishType type);
/// Story games: the stage's win condition; else the current scene's result object's win flag (false without it).
bool IsMyPlayerWin();
/// Length in ms of a receipt effect step (0 .. 5; 0 for any other).
int GetReceiptTime(int step);
/// The travel choices the client offers for a list of travel types, as a bit mask (0x4 and 0x20 exclusive).
int GetTravelTypeClient(const std::list<int>& values);

}  // namespace DATA

namespace BOARD {

/// No board, or the board's game has started.
bool IsGameTouchEnable();
/// Like IsGameTouchEnable, and false while the tutorial locks dragging.
bool IsGameDragEnable();
/// 0..3 when the block is one of the four gate blocks (the first match), else -1.
int GetGateBlockIndex(int block);

}  // namespace BOARD

namespace BLOCK {

/// One more structure may be added for the client seat on a block of this record: false for a null or
/// unowned record; while villa, building or hotel is missing, whether the seat's lap count has reached the
/// build limit of the running map kind for the first missing kind; with all four standing, while no landmark
/// stands.
bool IsAdditionalConstruction(const stSTRUCT_INFO* record, int seat);
/// The block's position type is a special region (15 .. 26 except 18).
bool IsSpecialRgn(int block);
/// The first raised block in index order, or null.
CObjectBlock* GetRaiseObjectBlock();

}  // namespace BLOCK
}  // namespace INGAME
