// @file Tests of the block ownership records: byte layout, cell operations and build limits.
#include "rules/stSTRUCT_INFO.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Bytes are printed in memory order, so a four-byte 1 reads "01000000" and the expected texts in
// these tests hold for a little-endian machine. Padding would show up too, which makes the text a
// check of the layout and not only of the values.
std::string Hex(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::string text;
    char buffer[4];
    for (size_t i = 0; i < size; ++i) {
        std::snprintf(buffer, sizeof(buffer), "%02X", bytes[i]);
        text += buffer;
    }
    return text;
}

// The argument order is the index order of cCell, so the kind numbers in the tables below mean 0
// land, 1 villa, 2 building, 3 hotel and 4 landmark.
stSTRUCT_CELL Cells(uint8_t land, uint8_t villa, uint8_t building, uint8_t hotel, uint8_t landmark) {
    return stSTRUCT_CELL{{land, villa, building, hotel, landmark}};
}

// Zeroing the whole record first gives the fields that a test does not set a known value, so only
// the cells decide the result of a query.
stSTRUCT_INFO Record(const stSTRUCT_CELL& cells) {
    stSTRUCT_INFO record;
    std::memset(&record, 0, sizeof(record));
    record.stStruct = cells;
    return record;
}

} // namespace

// Many values equal the offset of their field: cBlackHole holds 0x2D and sits at byte 45,
// ucPassMoneyMultiCnt holds 0x50 and sits at byte 80. A field that moves therefore shows where it
// was expected. Inserting, resizing or reordering a field breaks this test.
TEST(stSTRUCT_INFO, GoldenBytesOfTheFullRecord) {
    stSTRUCT_INFO r;
    std::memset(&r, 0, sizeof(r));
    r.bOwnerFlag = 1;
    r.OwnerServPNum = 2;
    r.stStruct = Cells(1, 1, 0, 1, 0);
    // Four different bytes make the byte order visible: the value is expected as "44332211".
    r.iPayTollCnt = 0x11223344;
    r.cGKApplyServerPnum = -1;
    r.cBlackOutCnt = 0x0F;
    r.cDiseaseWideCnt = 0x10;
    r.cYellowSandCnt = 0x11;
    r.cOlympicCnt = 0x12;
    // A negative value shows both width and sign: -2 fills four bytes as FEFFFFFF, while the -1 in
    // cGKApplyServerPnum fills only one as FF.
    r.monopolyMultiple = -2;
    r.bMonopolyFlag = 0x13;
    r.bFestivalFlag = 0x14;
    r.iFestivalMultiple = 0x15161718;
    r.iSpecialFlag = 0x1D;
    r.iSpecialMultiple = 0x21;
    r.tSaveTaxMoney = 0x0102030405060708LL;
    r.cBlackHole = 0x2D;
    r.iGateBlock = 0x2E;
    r.bOpenNight = 0x32;
    r.bBossReward = 0x33;
    r.cBossCounterCnt = 0x34;
    r.topCount = -1;
    r.bTopOwnerFlag = 0x39;
    r.iTopOwnerServPNum = 3;
    r.cSandHell = 0x3E;
    r.cBeDrowned = 0x3F;
    r.bAllTourFlag = 0x40;
    r.cSkillMyLandPassMoneyToX2 = 0x44;
    r.bCharacterPassive = 0x45;
    r.iCharacterPassiveMultiple = 0x46;
    r.cPassStartRandRgnX2Cnt = 0x4A;
    r.cLandMarkPassMoneyx2 = 0x4B;
    r.cTakeOverMoneyDefX2 = 0x4C;
    r.bIsLandUp = 0x4D;
    r.cStillPassMulti = 0x4E;
    r.cSkillDesertIslandToAllPassMoneyX2 = 0x4F;
    r.ucPassMoneyMultiCnt = 0x50;

    // Each literal is one field, and the trailing comments give the byte offsets that the row
    // covers.
    const std::string expected =
        "01" "02000000" "0101000100" "44332211" "FF" "0F" "10" "11" "12" // 0..18
        "FEFFFFFF" "13" "14" "18171615" "1D000000" "21000000"           // 19..36
        "0807060504030201" "2D" "2E000000" "32" "33" "34"               // 37..52
        "FFFFFFFF" "39" "03000000" "3E" "3F" "40000000"                 // 53..67
        "44" "45" "46000000" "4A" "4B" "4C" "4D" "4E" "4F" "50";        // 68..80
    // Checks the expected text itself first: 81 bytes at two digits each are 162 characters. A
    // slip in the literals stops the test here instead of looking like a changed layout.
    ASSERT_EQ(expected.size(), 81u * 2);
    EXPECT_EQ(Hex(&r, sizeof(r)), expected);

    // A copy is the same 81 bytes.
    stSTRUCT_INFO copy = r;
    // Comparing raw memory is sound because the fields fill all 81 bytes, leaving no padding that
    // a copy could leave different.
    EXPECT_EQ(std::memcmp(&copy, &r, sizeof(r)), 0);
}

// The packet form widens each flag and cell to four bytes, eight values in 32 bytes, while the
// cell struct stays at one byte per kind. The two forms cannot be copied onto each other as raw
// memory.
TEST(stSTRUCT_INFO, GoldenBytesOfThePacketFormAndTheCell) {
    stSTRUCT_INFO_PACKET p{};
    p.bOwnerFlag = 1;
    p.OwnerServPNum = 2;
    p.bMonopolyFlag = 1;
    p.stStruct = stSTRUCT_CELL_PACKET{{1, 0, 1, 0, 1}};
    EXPECT_EQ(Hex(&p, sizeof(p)),
              "01000000" "02000000" "01000000" "01000000" "00000000" "01000000" "00000000" "01000000");

    const stSTRUCT_CELL cell = Cells(1, 0, 0, 1, 1);
    EXPECT_EQ(Hex(&cell, sizeof(cell)), "0100000101");
}

// Each row goes through the record overload and the cell overload, which must agree. Kinds 5 and
// -1 lie just outside the valid range 0 to 4 and must leave the cells as they were.
TEST(stSTRUCT_INFO, SettersChangeOnlyValidKinds) {
    struct Row {
        const char* name;
        int kind;
        bool build; // SetStructBuild, else SetStructEmpty
        stSTRUCT_CELL before;
        stSTRUCT_CELL after;
    };
    const Row rows[] = {
        {"build land", 0, true, Cells(0, 0, 0, 0, 0), Cells(1, 0, 0, 0, 0)},
        {"build landmark", 4, true, Cells(1, 1, 1, 1, 0), Cells(1, 1, 1, 1, 1)},
        {"build kind 5 ignored", 5, true, Cells(0, 1, 0, 0, 0), Cells(0, 1, 0, 0, 0)},
        {"build kind -1 ignored", -1, true, Cells(0, 1, 0, 0, 0), Cells(0, 1, 0, 0, 0)},
        {"empty hotel", 3, false, Cells(1, 1, 1, 1, 1), Cells(1, 1, 1, 0, 1)},
        {"empty kind 5 ignored", 5, false, Cells(1, 1, 1, 1, 1), Cells(1, 1, 1, 1, 1)},
    };
    for (const Row& row : rows) {
        stSTRUCT_INFO record = Record(row.before);
        // A marker outside the cells: a setter that wrote past or beside the five bytes could
        // change it.
        record.tSaveTaxMoney = 77; // other fields untouched
        stSTRUCT_CELL cells = row.before;
        if (row.build) {
            SetStructBuild(&record, row.kind);
            SetStructBuild(&cells, row.kind);
        } else {
            SetStructEmpty(&record, row.kind);
            SetStructEmpty(&cells, row.kind);
        }
        EXPECT_EQ(Hex(&record.stStruct, 5), Hex(&row.after, 5)) << row.name;
        EXPECT_EQ(Hex(&cells, 5), Hex(&row.after, 5)) << row.name;
        const int64_t saved = record.tSaveTaxMoney; // packed field: copy, never bind a reference
        EXPECT_EQ(saved, 77) << row.name;
    }
    // The casts choose the overload, since a bare nullptr would fit both the record and the cell
    // pointer.
    SetStructBuild(static_cast<stSTRUCT_INFO*>(nullptr), 0); // no crash
    SetStructEmpty(static_cast<stSTRUCT_CELL*>(nullptr), 0);
}

// A kind outside 0 to 4 answers false to the queries that take one. The emptiness and landmark
// queries take no kind, so in their columns only the cells count.
TEST(stSTRUCT_INFO, CellQueries) {
    struct Row {
        const char* name;
        stSTRUCT_CELL cells;
        int kind;
        bool isBuild;
        bool isEmpty;
        bool isOnly;
        bool canLandmark;
    };
    // A landmark needs the four lower cells at exactly 1 and no landmark yet. The emptiness test
    // also looks for 1, which is why a lone land cell of 2 still counts as empty, though the
    // only-test accepts it as its own kind.
    const Row rows[] = {
        {"empty, land", Cells(0, 0, 0, 0, 0), 0, false, true, false, false},
        {"land only", Cells(1, 0, 0, 0, 0), 0, true, false, true, false},
        {"land and villa, only land?", Cells(1, 1, 0, 0, 0), 0, true, false, false, false},
        {"landmark alone", Cells(0, 0, 0, 0, 1), 4, true, false, true, false},
        {"four lower, landmark allowed", Cells(1, 1, 1, 1, 0), 3, true, false, false, true},
        {"all five, no second landmark", Cells(1, 1, 1, 1, 1), 4, true, false, false, false},
        {"hotel missing", Cells(1, 1, 1, 0, 0), 3, false, false, false, false},
        {"kind 5", Cells(1, 1, 1, 1, 1), 5, false, false, false, false},
        {"kind -1", Cells(1, 0, 0, 0, 0), -1, false, false, false, false},
        // A cell of 2 is not "built" (== 1) but is non-zero for the only-test's own kind.
        {"cell value 2", Cells(2, 0, 0, 0, 0), 0, false, true, true, false},
        {"other cell value 2 does not spoil only", Cells(1, 2, 0, 0, 0), 0, true, false, true, false},
        {"value 2 in hotel blocks landmark", Cells(1, 1, 1, 2, 0), 3, false, false, false, false},
    };
    for (const Row& row : rows) {
        const stSTRUCT_INFO record = Record(row.cells);
        EXPECT_EQ(IsStructBuild(&record, row.kind), row.isBuild) << row.name;
        EXPECT_EQ(IsStructBuild(&row.cells, row.kind), row.isBuild) << row.name;
        EXPECT_EQ(IsEmptyStruct(&record), row.isEmpty) << row.name;
        EXPECT_EQ(IsEmptyStruct(&row.cells), row.isEmpty) << row.name;
        EXPECT_EQ(IsOnlyStructBuild(&record, row.kind), row.isOnly) << row.name;
        EXPECT_EQ(IsOnlyStructBuild(&row.cells, row.kind), row.isOnly) << row.name;
        EXPECT_EQ(CanBuildLandMark(&record), row.canLandmark) << row.name;
        EXPECT_EQ(CanBuildLandMark(&row.cells), row.canLandmark) << row.name;
        EXPECT_EQ(IsPossibleBuildLandMark(&record), row.canLandmark) << row.name;
        EXPECT_EQ(IsPossibleBuildLandMark(&row.cells), row.canLandmark) << row.name;

        stSTRUCT_INFO_PACKET packet{};
        // The packet's cells are four bytes wide, so they are filled one at a time instead of by a
        // block copy.
        for (int k = 0; k < PROPERTY_KIND_MAX; ++k) packet.stStruct.cCell[k] = row.cells.cCell[k];
        EXPECT_EQ(IsStructBuild(&packet, row.kind), row.isBuild) << row.name;
    }
    // Null answers false to both questions: a missing cell block is not reported as an empty one.
    EXPECT_FALSE(IsStructBuild(static_cast<const stSTRUCT_INFO*>(nullptr), 0));
    EXPECT_FALSE(IsEmptyStruct(static_cast<const stSTRUCT_CELL*>(nullptr)));
}

TEST(stSTRUCT_INFO, IsStructSameComparesOnlyTheCells) {
    stSTRUCT_INFO a = Record(Cells(1, 1, 0, 0, 0));
    stSTRUCT_INFO b = Record(Cells(1, 1, 0, 0, 0));
    b.bOwnerFlag = 1;
    b.OwnerServPNum = 3;
    b.cOlympicCnt = 2;
    EXPECT_TRUE(IsStructSame(&a, &b));
    EXPECT_TRUE(IsStructSame(&a.stStruct, &b.stStruct));
    // The landmark is the last cell, so a comparison that stopped early would miss this
    // difference.
    b.stStruct.cCell[4] = 1;
    EXPECT_FALSE(IsStructSame(&a, &b));
    EXPECT_FALSE(IsStructSame(&a.stStruct, &b.stStruct));
    EXPECT_FALSE(IsStructSame(&a, nullptr));
}

// The output gets a 1 for each kind that can still be added, and the result tells whether there
// was at least one. In the rows, position type 0 is a state, 1 a tour and 2 a beach; the last two
// accept land only.
TEST(stSTRUCT_INFO, GetCanBuildStructMarksWhatCanStillBeAdded) {
    struct Row {
        const char* name;
        stSTRUCT_CELL cells;
        int posType;
        bool result;
        stSTRUCT_CELL marked;
    };
    // This call is looser than CanBuildLandMark: with only land built it marks the landmark too,
    // giving 0,1,1,1,1. It also takes a non-zero cell as occupied, so cells of 2 leave nothing to
    // add, although IsStructBuild would deny that they are built.
    const Row rows[] = {
        {"empty tour: land only", Cells(0, 0, 0, 0, 0), 1, true, Cells(1, 0, 0, 0, 0)},
        {"tour with land: nothing", Cells(1, 0, 0, 0, 0), 1, false, Cells(0, 0, 0, 0, 0)},
        {"beach with land: nothing", Cells(1, 0, 0, 0, 0), 2, false, Cells(0, 0, 0, 0, 0)},
        {"empty state: everything", Cells(0, 0, 0, 0, 0), 0, true, Cells(1, 1, 1, 1, 1)},
        {"state with four: landmark", Cells(1, 1, 1, 1, 0), 0, true, Cells(0, 0, 0, 0, 1)},
        {"state with all five: nothing", Cells(1, 1, 1, 1, 1), 0, false, Cells(0, 0, 0, 0, 0)},
        {"landmark marked with gaps", Cells(1, 0, 0, 0, 0), 0, true, Cells(0, 1, 1, 1, 1)},
        {"landmark built, villa missing", Cells(1, 0, 1, 1, 1), 0, true, Cells(0, 1, 0, 0, 0)},
        {"cell 2 counts as built", Cells(2, 2, 2, 2, 2), 0, false, Cells(0, 0, 0, 0, 0)},
    };
    for (const Row& row : rows) {
        const stSTRUCT_INFO record = Record(row.cells);
        // Starting from zeros, a mark can only come from the call.
        stSTRUCT_CELL out = Cells(0, 0, 0, 0, 0);
        EXPECT_EQ(GetCanBuildStruct(&record, row.posType, &out), row.result) << row.name;
        EXPECT_EQ(Hex(&out, 5), Hex(&row.marked, 5)) << row.name;
        stSTRUCT_CELL out2 = Cells(0, 0, 0, 0, 0);
        EXPECT_EQ(GetCanBuildStruct(&row.cells, row.posType, &out2), row.result) << row.name;
        EXPECT_EQ(Hex(&out2, 5), Hex(&row.marked, 5)) << row.name;
    }
    const stSTRUCT_INFO empty = Record(Cells(0, 0, 0, 0, 0));
    // An empty state would allow all kinds, so the false here is due to the null output alone.
    EXPECT_FALSE(GetCanBuildStruct(&empty, 0, nullptr));
}

// The table is indexed by map kind, then by building kind, and holds the laps needed. Building is
// allowed once the laps reach the limit.
TEST(stSTRUCT_INFO, BuildLimits) {
    stBuildLimitInfo table;
    std::memset(&table, 0, sizeof(table));
    const int32_t world[5] = {0, 1, 2, 3, 5};
    for (int k = 0; k < 5; ++k) table.iLap[0][k] = world[k];
    // Map kind 8 is the last valid row; the checks use 9 as the first one outside.
    const int32_t temple[5] = {2, 2, 4, 6, 8};
    for (int k = 0; k < 5; ++k) table.iLap[8][k] = temple[k];
    table.iLap[3][0] = -1; // signed comparison: -1 laps allow land with laps 0

    struct Row {
        const char* name;
        int mapKind;
        int laps;
        int kind;
        bool allowed;
    };
    // The out-of-range rows pass 100 laps, so too few laps cannot be the reason for the refusal.
    // In row 3 the limit is -1, hence 0 laps pass and -2 laps fail.
    const Row checks[] = {
        {"land at 0 laps", 0, 0, 0, true},
        {"villa needs 1 lap", 0, 0, 1, false},
        {"villa at 1 lap", 0, 1, 1, true},
        {"landmark needs 5", 0, 4, 4, false},
        {"landmark at 5", 0, 5, 4, true},
        {"negative limit", 3, 0, 0, true},
        {"negative laps", 3, -2, 0, false},
        {"map kind 9", 9, 100, 0, false},
        {"map kind -1", -1, 100, 0, false},
        {"kind 5", 0, 100, 5, false},
    };
    for (const Row& row : checks) {
        EXPECT_EQ(CheckLimitBuild(table, row.mapKind, row.laps, row.kind), row.allowed) << row.name;
    }

    EXPECT_EQ(GetLimitBuild(table, 0, 4), 5);
    EXPECT_EQ(GetLimitBuild(table, 8, 2), 4);
    EXPECT_EQ(GetLimitBuild(table, 3, 0), -1);
    // An index out of range answers 0, the same number as a real limit of no laps. Only
    // CheckLimitBuild tells the two apart, by refusing.
    EXPECT_EQ(GetLimitBuild(table, 9, 0), 0);
    EXPECT_EQ(GetLimitBuild(table, 0, 5), 0);

    struct AutoRow {
        const char* name;
        int mapKind;
        int laps;
        int count;
    };
    // The count of kinds whose limit is reached is held between 1 and 4. For the temple limits
    // 2,2,4,6,8, five laps reach three kinds, one lap reaches none and is raised to 1, and eight
    // laps reach five and are lowered to 4. An invalid map kind skips the raising and answers 0.
    const AutoRow autos[] = {
        {"temple, land not yet allowed: raised to 1", 8, 1, 1},
        {"temple, land and villa", 8, 3, 2},
        {"temple, three kinds", 8, 5, 3},
        {"temple, all five: lowered to 4", 8, 8, 4},
        {"world, land only at 0 laps", 0, 0, 1},
        {"world, four kinds at 3 laps", 0, 3, 4},
        {"map kind 9", 9, 10, 0},
        {"map kind -1", -1, 10, 0},
    };
    for (const AutoRow& row : autos) {
        EXPECT_EQ(CheckLimitBuild_Auto(table, row.mapKind, row.laps), row.count) << row.name;
    }
}
