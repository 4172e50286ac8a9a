// @file Pure estate totals and block searches over copies of the ownership records of a board.
#pragma once

#include <cstdint>
#include <functional>

#include "rules/stSTRUCT_INFO.h"

class CRgnInfo;

/// Pure checks over copies of the board's ownership records: they read the records and the rules
/// tables and change nothing, so the turn engine, the win checks and the story host can all call
/// them on their own copies.
///
/// --- Points of attention ---
/// - A block counts for a player only when `bOwnerFlag` is set and `OwnerServPNum` equals the player
///   (no team rule here). A player number outside 0..3 or a null table or record array answers
///   0 / -1.
/// - `count` is the number of records in the array (the engine passes its valid block count); the
///   packet form of GetTotEstate always walks 40 records. Blocks past the board answer price 0.
/// - Ties go to the lowest block number (a later block must be strictly better).
namespace BOARD_BASE_UTILITIES {

/// Records in the packet copy of a board.
constexpr int kPacketRecordCount = MAX_STRUCT_INFO_NUM;

/// The construction total (no discount) of every block owned by `pnum`, over 40 packet records.
int64_t GetTotEstate(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* records, int pnum, int mapKind, int seed);
/// The same over `count` full records.
int64_t GetTotEstate(const CRgnInfo* rgnInfo, const stSTRUCT_INFO* records, int count, int pnum, int mapKind,
                     int seed);
/// The owned block without a landmark whose construction total is highest and above 0; -1 when none.
int GetExpensiveConRgnNumExceptLandMark(const CRgnInfo* rgnInfo, const stSTRUCT_INFO* records, int count, int pnum,
                                        int mapKind, int seed);
/// Called for an owned block whose toll is negative (a data fault) before it is skipped.
using NegativeTollReport = std::function<void(int block, int64_t toll)>;
/// The owned block with the highest toll above 0 (boss 0); -1 when none. A negative toll is handed
/// to `report` (when given) and skipped.
int GetExpensiveTollRgnNum(const CRgnInfo* rgnInfo, const stSTRUCT_INFO* records, int count, int pnum, int mapKind,
                           int seed, const NegativeTollReport& report = nullptr);
/// Among owned `PosType_State` blocks carrying a landmark: kind 0 the highest toll, kind 1 the lowest
/// (boss 0); -1 when none or for another kind. Always writes -1 to `*out` when given.
int FindLandMarkWithCost(const CRgnInfo* rgnInfo, const stSTRUCT_INFO* records, int count, int pnum, int mapKind,
                         int seed, int kind, int* out);

} // namespace BOARD_BASE_UTILITIES
