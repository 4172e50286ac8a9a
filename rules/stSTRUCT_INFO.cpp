// @file The cell operations of the block ownership records and the build-limit queries.
#include "rules/stSTRUCT_INFO.h"

namespace {

// Answers questions about the five structure cells of a block and about the lap limits for
// building. The record overloads go through CellsOf to the cell versions, which hold the logic and
// the null tests. The limit queries check their indexes here before they read the caller's table,
// and no state is kept between calls.
bool IsKind(int kind) { return kind >= 0 && kind < PROPERTY_KIND_MAX; }

bool IsMapKind(int mapKind) { return mapKind >= 0 && mapKind < MapKind_Max; }

// A null record becomes null cells, so the cell version's own null test covers both forms.
const stSTRUCT_CELL* CellsOf(const stSTRUCT_INFO* record) { return record ? &record->stStruct : nullptr; }

stSTRUCT_CELL* CellsOf(stSTRUCT_INFO* record) { return record ? &record->stStruct : nullptr; }

} // namespace

void SetStructEmpty(stSTRUCT_CELL* cells, int kind) {
    if (!cells || !IsKind(kind)) return;
    cells->cCell[kind] = 0;
}

void SetStructEmpty(stSTRUCT_INFO* record, int kind) { SetStructEmpty(CellsOf(record), kind); }

// Null cells answer false, so false alone does not prove that something is built.
bool IsEmptyStruct(const stSTRUCT_CELL* cells) {
    if (!cells) return false;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) {
        if (cells->cCell[kind] == 1) return false;
    }
    return true;
}

bool IsEmptyStruct(const stSTRUCT_INFO* record) { return IsEmptyStruct(CellsOf(record)); }

// The cell of the asked kind only has to be non-zero, while the others count only when exactly 1.
// Cells {1,0,0,0,0} with land answer true; {1,1,0,0,0} answer false.
bool IsOnlyStructBuild(const stSTRUCT_CELL* cells, int kind) {
    if (!cells || !IsKind(kind)) return false;
    if (cells->cCell[kind] == 0) return false;
    for (int other = 0; other < PROPERTY_KIND_MAX; ++other) {
        if (other != kind && cells->cCell[other] == 1) return false;
    }
    return true;
}

bool IsOnlyStructBuild(const stSTRUCT_INFO* record, int kind) { return IsOnlyStructBuild(CellsOf(record), kind); }

bool IsStructSame(const stSTRUCT_CELL* a, const stSTRUCT_CELL* b) {
    if (!a || !b) return false;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) {
        if (a->cCell[kind] != b->cCell[kind]) return false;
    }
    return true;
}

bool IsStructSame(const stSTRUCT_INFO* a, const stSTRUCT_INFO* b) { return IsStructSame(CellsOf(a), CellsOf(b)); }

bool CanBuildLandMark(const stSTRUCT_CELL* cells) {
    if (!cells) return false;
    return cells->cCell[PROPERTY_KIND_LAND] == 1 && cells->cCell[PROPERTY_KIND_VILLA] == 1 &&
           cells->cCell[PROPERTY_KIND_BUILDING] == 1 && cells->cCell[PROPERTY_KIND_HOTEL] == 1 &&
           cells->cCell[PROPERTY_KIND_LANDMARK] == 0;
}

bool CanBuildLandMark(const stSTRUCT_INFO* record) { return CanBuildLandMark(CellsOf(record)); }

bool IsPossibleBuildLandMark(const stSTRUCT_CELL* cells) { return CanBuildLandMark(cells); }

bool IsPossibleBuildLandMark(const stSTRUCT_INFO* record) { return CanBuildLandMark(CellsOf(record)); }

// Cells {1,0,0,1,0} on a city mark villa, building and landmark in out; on a tour block they mark
// nothing and the answer is false.
bool GetCanBuildStruct(const stSTRUCT_CELL* cells, int posType, stSTRUCT_CELL* out) {
    if (!out || !cells) return false;
    bool marked = false;
    if (cells->cCell[PROPERTY_KIND_LAND] == 0) {
        out->cCell[PROPERTY_KIND_LAND] = 1;
        marked = true;
    }
    // Returns before the loop so that tour and beach blocks never get more than land.
    if (posType == PosType_Tour || posType == PosType_Beach) return marked;
    for (int kind = PROPERTY_KIND_VILLA; kind <= PROPERTY_KIND_HOTEL; ++kind) {
        if (cells->cCell[kind] == 0) {
            out->cCell[kind] = 1;
            marked = true;
        }
    }
    if (cells->cCell[PROPERTY_KIND_LANDMARK] == 0) {
        out->cCell[PROPERTY_KIND_LANDMARK] = 1;
        return true;
    }
    return marked;
}

bool GetCanBuildStruct(const stSTRUCT_INFO* record, int posType, stSTRUCT_CELL* out) {
    return GetCanBuildStruct(CellsOf(record), posType, out);
}

bool CheckLimitBuild(const stBuildLimitInfo& table, int mapKind, int laps, int kind) {
    if (!IsMapKind(mapKind) || !IsKind(kind)) return false;
    return laps >= table.iLap[mapKind][kind];
}

int GetLimitBuild(const stBuildLimitInfo& table, int mapKind, int kind) {
    if (!IsMapKind(mapKind) || !IsKind(kind)) return 0;
    return table.iLap[mapKind][kind];
}

// Counting stops at the first kind whose limit is not reached. With limits 0,0,1,2,3 and 1 lap,
// land, villa and building pass and hotel fails, so the answer is 3. With 3 laps all five pass and
// the cap makes it 4.
int CheckLimitBuild_Auto(const stBuildLimitInfo& table, int mapKind, int laps) {
    if (!IsMapKind(mapKind)) return 0;
    int passed = 0;
    while (passed < PROPERTY_KIND_MAX && laps >= table.iLap[mapKind][passed]) ++passed;
    if (passed < 1) return 1;
    if (passed > 4) return 4;
    return passed;
}
