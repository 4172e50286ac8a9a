// @file Pure estate totals and block searches over copies of the ownership records of a board.
#pragma once

#include <cstdint>
#include <functional>

#include "rules/stSTRUCT_INFO.h"

class CRgnInfo;

#pragma pack(push, 1)
/// The 36-byte copy of a player's play state that the pure win checks read.
///
/// | off | type | field |
/// |-----|------|-------|
/// | 0   | i32  | JoinState |
/// | 4   | i32  | PlayState |
/// | 8   | i32  | Team |
/// | 12  | i64  | tPlayMoney |
/// | 20  | i64  | tTotWithDrawMoney |
/// | 28  | i32  | bAIPlayer |
/// | 32  | i32  | bBankruptFlag |
struct PLAYSTATE_PACKET {
    int32_t JoinState;          ///< 1 = seated
    int32_t PlayState;          ///< 1 = in play
    int32_t Team;               ///< team in team games
    int64_t tPlayMoney;         ///< money in the game
    int64_t tTotWithDrawMoney;  ///< money paid out of the bank in total
    int32_t bAIPlayer;          ///< computer player
    int32_t bBankruptFlag;      ///< bankrupt
};
static_assert(sizeof(PLAYSTATE_PACKET) == 36, "PLAYSTATE_PACKET is 36 bytes");
#pragma pack(pop)

/// One player of a result ranking.
struct stRESULT_SORT {
    int32_t iPNum = -1;      ///< player number
    uint8_t cTeam = 0;       ///< team
    int64_t tTotMoney = 0;   ///< total assets: money plus estate
    uint8_t bBankrupt = 0;   ///< bankrupt
    uint8_t cFinish = 0;     ///< finish byte of a monopoly or boss finish (the story room's ordering)
    int32_t iSubKey = 0;     ///< secondary key (the lower first); the player number here
    int32_t iRank = 0;       ///< rank
};

/// Ranking order: players who are not bankrupt first, then the higher total assets, then the lower
/// secondary key.
struct CSmallMoneyCheck {
    bool operator()(const stRESULT_SORT& a, const stRESULT_SORT& b) const;
};

/// Ranking order of a team game: the members of the winning team (m_cWinTeamNo) before the others.
struct CSmallTeamCheck {
    static uint8_t m_cWinTeamNo; ///< the winning team
    bool operator()(const stRESULT_SORT& a, const stRESULT_SORT& b) const;
};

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

// ---- Pure win checks over packet copies: 40 block records and 4 player records ----
// A block counts for `pnum` when it is owned and: `teamMode` below 0, any owner; 0, the owner is
// `pnum`; 1 or more, the owner is `pnum` or has his team. A player number outside 0..3, null arrays
// or a missing board answer false.

/// The counted blocks with the monopoly flag cover more than two colour groups (0..19).
bool Check_3Monopoly_win(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                         int teamMode, int mapKind, int seed, int pnum);
/// Some side of the board has at least one city, tour or beach block and all of them count.
bool Check_LineMonopoly_win(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks,
                            const PLAYSTATE_PACKET* players, int teamMode, int mapKind, int seed, int pnum);
/// The board has tour or beach blocks and all of them count.
bool Check_Tour_win(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                    int teamMode, int mapKind, int seed, int pnum);
/// The human player (the last joined player who is not a computer player) ranks first by assets; with
/// teams, his team does.
bool Check_nomal_win(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                     int teamMode, int mapKind, int seed);
/// Among the joined players all but exactly one are bankrupt with no money, and one of them is human.
bool Check_all_bankrupt(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                        int teamMode, int mapKind, int seed);
/// The win condition of a story stage by type (0 any of normal, monopolies, line, tour; 1 all bankrupt;
/// 2 normal while not all others are bankrupt; 3 monopolies; 4 line; 5 tour; above 5 always), for the
/// human player only.
bool Check_win_type_for_Board(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks,
                              const PLAYSTATE_PACKET* players, int winType, int teamMode, int mapKind, int seed,
                              int pnum);
/// `pnum` is the human player and owns `block`, which carries a landmark.
bool Check_Create_Special_LandMark_Cell(const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players, int pnum,
                                        int block);
/// `pnum` is the human player and owns at least `count` blocks with a landmark.
bool Check_Create_Count_Special_LandMark_Cell(const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                                              int pnum, int count);
/// `pnum` is the human player and owns at least `count` blocks.
bool Check_Create_Count_Owned_Cell(const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players, int pnum,
                                   int count);
/// The human player: the last joined player who is not a computer player; -1 when none.
int GetHumanPNum(const PLAYSTATE_PACKET* players);

/// The digest of a finished story game: the six values packed little-endian without gaps (i64 a, i32 b,
/// i64 c, d, e, i32 f: 40 bytes), MD5, written to `out` as 32 lower-case hexadecimal characters and a
/// terminating zero (33 bytes).
void make_story_mode_md5_check(int64_t a, int32_t b, int64_t c, int64_t d, int64_t e, int32_t f, char* out);

} // namespace BOARD_BASE_UTILITIES
