// @file Pure estate totals and block searches over copies of the ownership records of a board.
#include "rules/BOARD_BASE_UTILITIES.h"

#include <limits>

#include "rules/CRgnInfo.h"

namespace BOARD_BASE_UTILITIES {

namespace {

bool IsPlayer(int pnum) { return pnum >= 0 && pnum <= 3; }

template <typename Record>
bool IsOwnedBy(const Record& record, int pnum) {
    return record.bOwnerFlag != 0 && record.OwnerServPNum == pnum;
}

int64_t AddMoney(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

template <typename Record>
int64_t SumEstate(const CRgnInfo& rgn, const Record* records, int count, int pnum, int mapKind, int seed) {
    int64_t total = 0;
    for (int block = 0; block < count; ++block) {
        if (!IsOwnedBy(records[block], pnum)) continue;
        total = AddMoney(total, rgn.GetRealConPrice(mapKind, seed, block, &records[block]));
    }
    return total;
}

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
    if (out) *out = -1;
    if (!ValidArgs(rgnInfo, records, pnum) || (kind != 0 && kind != 1)) return -1;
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
        const bool better = best < 0 || (kind == 0 ? toll > bestToll : toll < bestToll);
        if (better) {
            bestToll = toll;
            best = block;
        }
    }
    return best;
}

} // namespace BOARD_BASE_UTILITIES
