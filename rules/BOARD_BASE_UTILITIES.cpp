// @file Pure estate totals and block searches over copies of the ownership records of a board.
#include "rules/BOARD_BASE_UTILITIES.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "rules/CRgnInfo.h"
#include "text/md5.h"

// Adds up what a player's blocks are worth, picks out single blocks by price or toll, and decides
// the win conditions of a story stage, all from records the caller passes in. The estate totals
// and block searches share one ownership test, while the team-aware win checks use a wider one
// that can let a team mate's blocks count. Check_win_type_for_Board dispatches to the single
// checks, and Check_nomal_win ranks the players by cash plus GetTotEstate. A separate helper turns
// six values into an MD5 text. The one value kept between calls is this team number, which has to
// be set before a sort with CSmallTeamCheck.
uint8_t CSmallTeamCheck::m_cWinTeamNo = 0;

// Each key is consulted only when the earlier ones tie, and the flags are compared as zero against
// non-zero. A bankrupt player with 900 therefore ranks behind a solvent one with 100, and two
// solvent players with 500 each are ordered by iSubKey.
bool CSmallMoneyCheck::operator()(const stRESULT_SORT& a, const stRESULT_SORT& b) const {
    if ((a.bBankrupt != 0) != (b.bBankrupt != 0)) return a.bBankrupt == 0;
    if (a.tTotMoney != b.tTotMoney) return a.tTotMoney > b.tTotMoney;
    return a.iSubKey < b.iSubKey;
}

// Two members of the same side compare as equal, so a stable sort keeps the order they already
// had. With winning team 2, the teams 1, 2, 1, 2 become 2, 2, 1, 1.
bool CSmallTeamCheck::operator()(const stRESULT_SORT& a, const stRESULT_SORT& b) const {
    return a.cTeam == m_cWinTeamNo && b.cTeam != m_cWinTeamNo;
}

namespace BOARD_BASE_UTILITIES {

namespace {

bool IsPlayer(int pnum) { return pnum >= 0 && pnum <= 3; }

template <typename Record>
bool IsOwnedBy(const Record& record, int pnum) {
    // A zeroed record has owner number 0, which is also a valid player, so the number means
    // ownership only together with the flag.
    return record.bOwnerFlag != 0 && record.OwnerServPNum == pnum;
}

// Saturating addition: a sum that does not fit stays at the nearest limit instead of wrapping to
// the other sign.
int64_t AddMoney(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow needs two operands of the same sign, so the sign of b alone tells which limit was
    // passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// One template serves both record types because they share the two fields the owner test reads.
// The array must hold at least count records; a count of 0 or below gives 0.
template <typename Record>
int64_t SumEstate(const CRgnInfo& rgn, const Record* records, int count, int pnum, int mapKind, int seed) {
    // The board is looked up once: without it every price is 0.
    const stMapRgnInfo* board = rgn.GetPriceBoard(mapKind, seed);
    if (!board) return 0;
    int64_t total = 0;
    for (int block = 0; block < count; ++block) {
        if (!IsOwnedBy(records[block], pnum)) continue;
        total = AddMoney(total, CRgnInfo::BlockConPrice(board->GetBlock(block), &records[block]));
    }
    return total;
}

// The record array comes as a void pointer so that both record types fit. The count is not looked
// at here.
bool ValidArgs(const CRgnInfo* rgnInfo, const void* records, int pnum) {
    return rgnInfo != nullptr && records != nullptr && IsPlayer(pnum);
}

} // namespace

int64_t GetTotEstate(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* records, int pnum, int mapKind, int seed) {
    if (!ValidArgs(rgnInfo, records, pnum)) return 0;
    return SumEstate(*rgnInfo, records, kPacketRecordCount, pnum, mapKind, seed);
}

int64_t GetTotEstate(const CRgnInfo* rgnInfo, const stSTRUCT_INFO* records, int count, int pnum, int mapKind,
                     int seed) {
    if (!ValidArgs(rgnInfo, records, pnum)) return 0;
    return SumEstate(*rgnInfo, records, count, pnum, mapKind, seed);
}

int GetExpensiveConRgnNumExceptLandMark(const CRgnInfo* rgnInfo, const stSTRUCT_INFO* records, int count, int pnum,
                                        int mapKind, int seed) {
    if (!ValidArgs(rgnInfo, records, pnum)) return -1;
    int best = -1;
    // Starting at 0 with a strict comparison leaves out blocks priced 0 and keeps the first of
    // equals. Prices 0, 300 and 300 at blocks 2, 5 and 9 give block 5.
    int64_t bestPrice = 0;
    for (int block = 0; block < count; ++block) {
        const stSTRUCT_INFO& record = records[block];
        if (!IsOwnedBy(record, pnum) || IsStructBuild(&record, PROPERTY_KIND_LANDMARK)) continue;
        const int64_t price = rgnInfo->GetRealConPrice(mapKind, seed, block, &record);
        if (price > bestPrice) {
            bestPrice = price;
            best = block;
        }
    }
    return best;
}

int GetExpensiveTollRgnNum(const CRgnInfo* rgnInfo, const stSTRUCT_INFO* records, int count, int pnum, int mapKind,
                           int seed, const NegativeTollReport& report) {
    if (!ValidArgs(rgnInfo, records, pnum)) return -1;
    int best = -1;
    int64_t bestToll = 0;
    for (int block = 0; block < count; ++block) {
        const stSTRUCT_INFO& record = records[block];
        if (!IsOwnedBy(record, pnum)) continue;
        const int64_t toll = rgnInfo->GetRealTollPrice(mapKind, seed, block, &record, 0);
        // A negative toll could not win against bestToll anyway; the branch exists to pass it to
        // the callback. The callback is tested first because calling an empty std::function
        // throws.
        if (toll < 0) {
            if (report) report(block, toll);
            continue;
        }
        if (toll > bestToll) {
            bestToll = toll;
            best = block;
        }
    }
    return best;
}

int FindLandMarkWithCost(const CRgnInfo* rgnInfo, const stSTRUCT_INFO* records, int count, int pnum, int mapKind,
                         int seed, int kind, int* out) {
    // The write comes before the argument checks, so a refused call leaves -1 there too.
    if (out) *out = -1;
    if (!ValidArgs(rgnInfo, records, pnum) || (kind != 0 && kind != 1)) return -1;
    // This lookup takes the seed first and the map kind second, the reverse of GetRealTollPrice
    // below. Both are plain ints, so the compiler does not notice a swap.
    const stMapRgnInfo* board = rgnInfo->GetMapRgnInfo(seed, mapKind);
    if (!board) return -1;
    int best = -1;
    int64_t bestToll = 0;
    for (int block = 0; block < count; ++block) {
        const stSTRUCT_INFO& record = records[block];
        if (!IsOwnedBy(record, pnum) || board->GetPosType(block) != PosType_State ||
            !IsStructBuild(&record, PROPERTY_KIND_LANDMARK))
            continue;
        const int64_t toll = rgnInfo->GetRealTollPrice(mapKind, seed, block, &record, 0);
        // The first candidate is taken whatever its toll, because with kind 1 no positive toll is
        // below the starting 0. Tolls 500, 300, 300 with kind 1 take the first block, then the
        // second, and stay there. A toll of 0 can be chosen here, unlike in the two searches
        // above.
        const bool better = best < 0 || (kind == 0 ? toll > bestToll : toll < bestToll);
        if (better) {
            bestToll = toll;
            best = block;
        }
    }
    return best;
}

// ---- Pure win checks ----

namespace {

// Size of the table of groups in Check_3Monopoly_win; higher group numbers are skipped there.
constexpr int kGroups = 20;

bool IsLineKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }
bool IsTourKind(int kind) { return kind == PosType_Tour || kind == PosType_Beach; }

/// The board of the checks, or null for bad arguments.
const stMapRgnInfo* CheckBoard(const CRgnInfo* rgnInfo, const void* blocks, const void* players, int mapKind, int seed,
                               int pnum) {
    // As an unsigned number -1 becomes the largest value, so this one comparison rejects both
    // negative and too large player numbers.
    if (!rgnInfo || !blocks || !players || static_cast<unsigned>(pnum) > 3u) return nullptr;
    return rgnInfo->GetMapRgnInfo(seed, mapKind);
}

bool Counts(const stSTRUCT_INFO_PACKET& block, const PLAYSTATE_PACKET* players, int teamMode, int pnum) {
    if (!block.bOwnerFlag) return false;
    if (teamMode < 0) return true;
    if (block.OwnerServPNum == pnum) return true;
    // The owner number indexes players on the next line, so a value outside 0..3 has to be turned
    // away first.
    if (teamMode < 1 || static_cast<unsigned>(block.OwnerServPNum) > 3u) return false;
    return players[block.OwnerServPNum].Team == players[pnum].Team;
}

/// The blocks of the board among the 40 records.
int BoardBlocks(const stMapRgnInfo* board) {
    // This bound keeps the walks inside both the board and the packet array. A board that reports
    // more than 40 blocks is cut to 40.
    return static_cast<int>(std::min<int64_t>(board->iBlockNum, kPacketRecordCount));
}

bool Joined(const PLAYSTATE_PACKET& player) { return player.JoinState == 1; }

} // namespace

int GetHumanPNum(const PLAYSTATE_PACKET* players) {
    if (!players) return -1;
    int human = -1;
    // The loop runs on after a hit, so with humans in seats 0 and 2 the answer is 2.
    for (int pnum = 0; pnum < 4; ++pnum)
        if (Joined(players[pnum]) && players[pnum].bAIPlayer == 0) human = pnum;
    return human;
}

bool Check_3Monopoly_win(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                         int teamMode, int mapKind, int seed, int pnum) {
    const stMapRgnInfo* board = CheckBoard(rgnInfo, blocks, players, mapKind, seed, pnum);
    if (!board) return false;
    bool held[kGroups] = {};
    int groups = 0;
    for (int b = 0; b < BoardBlocks(board); ++b) {
        const int group = board->stRgn[b].cGroupNo;
        // The range test has to stand before held[group], which it protects. The held test counts
        // a group once, however many of its blocks qualify: flagged blocks in groups 4, 4, 7 and 9
        // make 3 groups, which is enough to win.
        if (group >= kGroups || held[group] || !blocks[b].bMonopolyFlag || !Counts(blocks[b], players, teamMode, pnum))
            continue;
        held[group] = true;
        ++groups;
    }
    return groups > 2;
}

bool Check_LineMonopoly_win(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks,
                            const PLAYSTATE_PACKET* players, int teamMode, int mapKind, int seed, int pnum) {
    const stMapRgnInfo* board = CheckBoard(rgnInfo, blocks, players, mapKind, seed, pnum);
    if (!board || board->iSideBlockNum <= 0) return false;
    const int side = board->iSideBlockNum;
    // Sides 1, 2, ... in order; side k holds the blocks (k - 1) x side length to k x side length - 1.
    for (int line = 1; line <= kPacketRecordCount; ++line) {
        int total = 0;
        bool all = true;
        for (int b = (line - 1) * side; b < line * side && b < BoardBlocks(board); ++b) {
            if (!IsLineKind(board->stRgn[b].ePosType)) continue;
            ++total;
            all = all && Counts(blocks[b], players, teamMode, pnum);
        }
        // all starts out true, so without the total test an empty line would count as a win.
        if (total > 0 && all) return true;
    }
    return false;
}

bool Check_Tour_win(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                    int teamMode, int mapKind, int seed, int pnum) {
    const stMapRgnInfo* board = CheckBoard(rgnInfo, blocks, players, mapKind, seed, pnum);
    if (!board) return false;
    int total = 0;
    for (int b = 0; b < BoardBlocks(board); ++b) {
        if (!IsTourKind(board->stRgn[b].ePosType)) continue;
        ++total;
        if (!Counts(blocks[b], players, teamMode, pnum)) return false;
    }
    // A board without such blocks passes the loop untouched and must not win for that reason.
    return total > 0;
}

// The unnamed parameters are not used; the result comes from the player records alone.
bool Check_all_bankrupt(const CRgnInfo*, const stSTRUCT_INFO_PACKET*, const PLAYSTATE_PACKET* players, int, int, int) {
    if (!players) return false;
    int joined = 0;
    int bankrupt = 0;
    bool human = false;
    for (int pnum = 0; pnum < 4; ++pnum) {
        const PLAYSTATE_PACKET& player = players[pnum];
        if (!Joined(player)) continue;
        ++joined;
        if (player.bBankruptFlag == 1 && player.tPlayMoney == 0) ++bankrupt;
        if (player.bAIPlayer == 0) human = true;
    }
    // With three joined players, two bankrupt ones pass (2 == 3 - 1) and three do not. A lone
    // human who is not bankrupt passes as well, since 0 == 1 - 1.
    return human && joined >= 1 && bankrupt == joined - 1;
}

bool Check_nomal_win(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                     int teamMode, int mapKind, int seed) {
    if (!rgnInfo || !blocks || !players) return false;
    const int human = GetHumanPNum(players);
    if (human < 0) return false;
    std::vector<stRESULT_SORT> ranking;
    for (int pnum = 0; pnum < 4; ++pnum) {
        if (!Joined(players[pnum])) continue;
        stRESULT_SORT entry;
        entry.iPNum = pnum;
        entry.cTeam = static_cast<uint8_t>(players[pnum].Team);
        entry.tTotMoney = AddMoney(players[pnum].tPlayMoney, GetTotEstate(rgnInfo, blocks, pnum, mapKind, seed));
        entry.bBankrupt = players[pnum].bBankruptFlag ? 1 : 0;
        // The player number as last key means no two entries tie, so equal assets rank the lower
        // seat first.
        entry.iSubKey = pnum;
        ranking.push_back(entry);
    }
    std::stable_sort(ranking.begin(), ranking.end(), CSmallMoneyCheck());
    int humanRank = -1;
    if (teamMode < 1) {
        for (size_t i = 0; i < ranking.size(); ++i) {
            ranking[i].iRank = static_cast<int32_t>(i);
            if (ranking[i].iPNum == human) humanRank = ranking[i].iRank;
        }
        return humanRank == 0;
    }
    // Teams: the richest player's team ranks first; ranks run from 1 per team in order, so the human
    // wins with his team at rank 1.
    CSmallTeamCheck::m_cWinTeamNo = ranking.front().cTeam;
    std::stable_sort(ranking.begin(), ranking.end(), CSmallTeamCheck());
    int rank = 0;
    for (size_t i = 0; i < ranking.size(); ++i) {
        // The rank rises only where the team changes: sorted teams 1, 1, 2, 2 get ranks 1, 1, 2,
        // 2.
        if (i == 0 || ranking[i].cTeam != ranking[i - 1].cTeam) ++rank;
        ranking[i].iRank = rank;
        if (ranking[i].iPNum == human) humanRank = rank;
    }
    return humanRank == 1;
}

bool Check_win_type_for_Board(const CRgnInfo* rgnInfo, const stSTRUCT_INFO_PACKET* blocks,
                              const PLAYSTATE_PACKET* players, int winType, int teamMode, int mapKind, int seed,
                              int pnum) {
    // The negative test stands apart because GetHumanPNum answers -1 when no human has joined, and
    // a pnum of -1 would then match.
    if (!players || pnum < 0 || pnum != GetHumanPNum(players)) return false;
    switch (winType) {
    case 0:
        return Check_nomal_win(rgnInfo, blocks, players, teamMode, mapKind, seed) ||
               Check_3Monopoly_win(rgnInfo, blocks, players, teamMode, mapKind, seed, pnum) ||
               Check_LineMonopoly_win(rgnInfo, blocks, players, teamMode, mapKind, seed, pnum) ||
               Check_Tour_win(rgnInfo, blocks, players, teamMode, mapKind, seed, pnum);
    case 1:
        return Check_all_bankrupt(rgnInfo, blocks, players, teamMode, mapKind, seed);
    case 2:
        return !Check_all_bankrupt(rgnInfo, blocks, players, teamMode, mapKind, seed) &&
               Check_nomal_win(rgnInfo, blocks, players, teamMode, mapKind, seed);
    case 3:
        return Check_3Monopoly_win(rgnInfo, blocks, players, teamMode, mapKind, seed, pnum);
    case 4:
        return Check_LineMonopoly_win(rgnInfo, blocks, players, teamMode, mapKind, seed, pnum);
    case 5:
        return Check_Tour_win(rgnInfo, blocks, players, teamMode, mapKind, seed, pnum);
    default:
        // Negative types land here too and give false.
        return winType > 5;
    }
}

bool Check_Create_Special_LandMark_Cell(const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players, int pnum,
                                        int block) {
    // players needs no null test of its own: GetHumanPNum answers -1 for null, which no accepted
    // pnum equals. The block range is checked before the record is read.
    if (!blocks || pnum < 0 || pnum != GetHumanPNum(players) || block < 0 || block >= kPacketRecordCount) return false;
    return IsOwnedBy(blocks[block], pnum) && IsStructBuild(&blocks[block], PROPERTY_KIND_LANDMARK);
}

bool Check_Create_Count_Special_LandMark_Cell(const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players,
                                              int pnum, int count) {
    if (!blocks || pnum < 0 || pnum != GetHumanPNum(players)) return false;
    int held = 0;
    for (int b = 0; b < kPacketRecordCount; ++b)
        if (IsOwnedBy(blocks[b], pnum) && IsStructBuild(&blocks[b], PROPERTY_KIND_LANDMARK)) ++held;
    // A count of 0 or below is met without holding anything.
    return held >= count;
}

bool Check_Create_Count_Owned_Cell(const stSTRUCT_INFO_PACKET* blocks, const PLAYSTATE_PACKET* players, int pnum,
                                   int count) {
    if (!blocks || pnum < 0 || pnum != GetHumanPNum(players)) return false;
    int held = 0;
    for (int b = 0; b < kPacketRecordCount; ++b)
        if (IsOwnedBy(blocks[b], pnum)) ++held;
    return held >= count;
}

void make_story_mode_md5_check(int64_t a, int32_t b, int64_t c, int64_t d, int64_t e, int32_t f, char* out) {
    if (!out) return;
    // The sizes add up to 8 + 4 + 8 + 8 + 8 + 4 = 40. The values are copied one by one because a
    // struct with natural alignment would put padding after b, and the digest would then cover
    // those bytes.
    unsigned char packed[40];
    unsigned char* at = packed;
    auto put = [&at](const void* value, size_t size) {
        std::memcpy(at, value, size);
        at += size;
    };
    put(&a, sizeof(a));
    put(&b, sizeof(b));
    put(&c, sizeof(c));
    put(&d, sizeof(d));
    put(&e, sizeof(e));
    put(&f, sizeof(f));
    md5_state_t state;
    md5_init(&state);
    md5_append(&state, packed, static_cast<int>(sizeof(packed)));
    md5_byte_t digest[16];
    md5_finish(&state, digest);
    // Each call writes two digits and a terminator, which the next call overwrites. The zero in
    // %02x keeps the leading digit, so byte 10 becomes 0a and the text stays 32 characters long.
    for (int i = 0; i < 16; ++i) std::snprintf(out + i * 2, 3, "%02x", digest[i]);
    out[32] = '\0';
}

} // namespace BOARD_BASE_UTILITIES
