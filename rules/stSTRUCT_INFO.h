// @file The ownership and structure records of a board block, their small operations and the build limits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/RulesTypes.h"

/// Structure kind; also the index of a cell of `stSTRUCT_CELL`.
enum enPROPERTY_KIND {
    PROPERTY_KIND_LAND = 0,
    PROPERTY_KIND_VILLA = 1,
    PROPERTY_KIND_BUILDING = 2,
    PROPERTY_KIND_HOTEL = 3,
    PROPERTY_KIND_LANDMARK = 4,
    PROPERTY_KIND_MAX = 5, ///< number of structure kinds; stays last
};

/// Number of ownership records the engine holds (one per possible block).
constexpr int MAX_STRUCT_INFO_NUM = 40;

#pragma pack(push, 1)

/// The structures standing on a block, 5 bytes.
///
/// | off | type     | field |
/// |-----|----------|-------|
/// | 0   | uint8[5] | cCell: one per `enPROPERTY_KIND`, 1 built, 0 not built |
struct stSTRUCT_CELL {
    uint8_t cCell[PROPERTY_KIND_MAX]; ///< 1 built, 0 not built, indexed by enPROPERTY_KIND
};
static_assert(sizeof(stSTRUCT_CELL) == 5, "stSTRUCT_CELL is 5 bytes");

/// The structures in the 32-bit form of the win checks, 20 bytes: five int32 cells, same order as
/// `stSTRUCT_CELL`.
struct stSTRUCT_CELL_PACKET {
    int32_t cCell[PROPERTY_KIND_MAX]; ///< 1 built, 0 not built, indexed by enPROPERTY_KIND
};
static_assert(sizeof(stSTRUCT_CELL_PACKET) == 20, "stSTRUCT_CELL_PACKET is 20 bytes");

/// Ownership, structures and toll modifiers of one block, 81 bytes, packed little-endian. It travels
/// unchanged inside game packets, so the layout is also a wire format.
///
/// | off | type  | field |
/// |-----|-------|-------|
/// | 0   | u8    | bOwnerFlag |
/// | 1   | i32   | OwnerServPNum |
/// | 5   | cell  | stStruct (5 bytes) |
/// | 10  | i32   | iPayTollCnt |
/// | 14  | i8    | cGKApplyServerPnum |
/// | 15  | u8    | cBlackOutCnt |
/// | 16  | u8    | cDiseaseWideCnt |
/// | 17  | u8    | cYellowSandCnt |
/// | 18  | u8    | cOlympicCnt |
/// | 19  | i32   | monopolyMultiple |
/// | 23  | u8    | bMonopolyFlag |
/// | 24  | u8    | bFestivalFlag |
/// | 25  | i32   | iFestivalMultiple |
/// | 29  | i32   | iSpecialFlag |
/// | 33  | i32   | iSpecialMultiple |
/// | 37  | i64   | tSaveTaxMoney |
/// | 45  | u8    | cBlackHole |
/// | 46  | i32   | iGateBlock |
/// | 50  | u8    | bOpenNight |
/// | 51  | u8    | bBossReward |
/// | 52  | u8    | cBossCounterCnt |
/// | 53  | i32   | topCount |
/// | 57  | u8    | bTopOwnerFlag |
/// | 58  | i32   | iTopOwnerServPNum |
/// | 62  | u8    | cSandHell |
/// | 63  | u8    | cBeDrowned |
/// | 64  | i32   | bAllTourFlag |
/// | 68  | u8    | cSkillMyLandPassMoneyToX2 |
/// | 69  | u8    | bCharacterPassive |
/// | 70  | i32   | iCharacterPassiveMultiple |
/// | 74  | u8    | cPassStartRandRgnX2Cnt |
/// | 75  | u8    | cLandMarkPassMoneyx2 |
/// | 76  | u8    | cTakeOverMoneyDefX2 |
/// | 77  | u8    | bIsLandUp |
/// | 78  | u8    | cStillPassMulti |
/// | 79  | u8    | cSkillDesertIslandToAllPassMoneyX2 |
/// | 80  | u8    | ucPassMoneyMultiCnt |
///
/// --- Points of attention ---
/// - The one-byte flags are `uint8_t`, not `bool`: the bytes come from the wire and may hold any value;
///   a flag is "set" when non-zero.
/// - `OwnerServPNum` means something only while `bOwnerFlag` is set.
/// - Copying a record copies all 81 bytes; records are plain values.
/// - The multi-byte fields are unaligned: copy them into a local before binding a reference
///   (`std::min`, `EXPECT_EQ`), or the access is misaligned.
struct stSTRUCT_INFO {
    uint8_t bOwnerFlag;                         ///< 1 while the block has an owner
    int32_t OwnerServPNum;                      ///< owner's server player number 0..3
    stSTRUCT_CELL stStruct;                     ///< the structures standing on the block
    int32_t iPayTollCnt;                        ///< selects the toll rate of tour and beach blocks
    int8_t cGKApplyServerPnum;                  ///< player of a chance-card effect applied to the block
    uint8_t cBlackOutCnt;                       ///< blackout turns left; toll 0 while non-zero
    uint8_t cDiseaseWideCnt;                    ///< disease turns left; toll halved while non-zero
    uint8_t cYellowSandCnt;                     ///< yellow-sand turns left; toll halved while non-zero
    uint8_t cOlympicCnt;                        ///< festival level; toll factor level + 1, at most 5
    int32_t monopolyMultiple;                   ///< toll factor while bMonopolyFlag is set
    uint8_t bMonopolyFlag;                      ///< monopoly multiplier active
    uint8_t bFestivalFlag;                      ///< one-time festival multiplier active
    int32_t iFestivalMultiple;                  ///< toll factor while bFestivalFlag is set
    int32_t iSpecialFlag;                       ///< special-mode flag (story special stages)
    int32_t iSpecialMultiple;                   ///< special-mode factor
    int64_t tSaveTaxMoney;                      ///< money saved on the block by the tax rules
    uint8_t cBlackHole;                         ///< black-hole marker
    int32_t iGateBlock;                         ///< theme-park gate marker
    uint8_t bOpenNight;                         ///< landmark open at night; toll doubled
    uint8_t bBossReward;                        ///< one-time boss reward; toll doubled
    uint8_t cBossCounterCnt;                    ///< the boss's toll counter applies to the block
    int32_t topCount;                           ///< count of the boss board's top on the block
    uint8_t bTopOwnerFlag;                      ///< the block holds an owned top
    int32_t iTopOwnerServPNum;                  ///< owner of that top
    uint8_t cSandHell;                          ///< sand-hell marker
    uint8_t cBeDrowned;                         ///< one-time toll doubling
    int32_t bAllTourFlag;                       ///< block belongs to a completed tour set
    uint8_t cSkillMyLandPassMoneyToX2;          ///< one-time toll doublings from a skill
    uint8_t bCharacterPassive;                  ///< character passive toll factor active
    int32_t iCharacterPassiveMultiple;          ///< passive factor (reset to 1 after a toll is paid)
    uint8_t cPassStartRandRgnX2Cnt;             ///< one-time doublings granted when a player passed the start
    uint8_t cLandMarkPassMoneyx2;               ///< one-time toll factor (the byte's value)
    uint8_t cTakeOverMoneyDefX2;                ///< one-time toll doubling
    uint8_t bIsLandUp;                          ///< block was raised by the land-up rules
    uint8_t cStillPassMulti;                    ///< one-time toll factor (the byte's value)
    uint8_t cSkillDesertIslandToAllPassMoneyX2; ///< one-time doublings from the deserted-island skill
    uint8_t ucPassMoneyMultiCnt;                ///< one-time toll doublings
};
static_assert(sizeof(stSTRUCT_INFO) == 81, "stSTRUCT_INFO is 81 bytes");
static_assert(offsetof(stSTRUCT_INFO, stStruct) == 5, "stStruct at 5");
static_assert(offsetof(stSTRUCT_INFO, iPayTollCnt) == 10, "iPayTollCnt at 10");
static_assert(offsetof(stSTRUCT_INFO, monopolyMultiple) == 19, "monopolyMultiple at 19");
static_assert(offsetof(stSTRUCT_INFO, tSaveTaxMoney) == 37, "tSaveTaxMoney at 37");
static_assert(offsetof(stSTRUCT_INFO, iGateBlock) == 46, "iGateBlock at 46");
static_assert(offsetof(stSTRUCT_INFO, topCount) == 53, "topCount at 53");
static_assert(offsetof(stSTRUCT_INFO, iTopOwnerServPNum) == 58, "iTopOwnerServPNum at 58");
static_assert(offsetof(stSTRUCT_INFO, bAllTourFlag) == 64, "bAllTourFlag at 64");
static_assert(offsetof(stSTRUCT_INFO, iCharacterPassiveMultiple) == 70, "iCharacterPassiveMultiple at 70");
static_assert(offsetof(stSTRUCT_INFO, ucPassMoneyMultiCnt) == 80, "ucPassMoneyMultiCnt at 80");

/// The 32-byte form of a record used by the pure win checks.
///
/// | off | type | field |
/// |-----|------|-------|
/// | 0   | i32  | bOwnerFlag |
/// | 4   | i32  | OwnerServPNum |
/// | 8   | i32  | bMonopolyFlag |
/// | 12  | 5 x i32 | stStruct |
struct stSTRUCT_INFO_PACKET {
    int32_t bOwnerFlag;            ///< 1 while the block has an owner
    int32_t OwnerServPNum;         ///< owner's server player number 0..3
    int32_t bMonopolyFlag;         ///< monopoly multiplier active
    stSTRUCT_CELL_PACKET stStruct; ///< the structures standing on the block
};
static_assert(sizeof(stSTRUCT_INFO_PACKET) == 32, "stSTRUCT_INFO_PACKET is 32 bytes");
static_assert(offsetof(stSTRUCT_INFO_PACKET, stStruct) == 12, "stStruct at 12");

#pragma pack(pop)

// Cell operations. Each takes the full record or just its cells and behaves the same. A kind outside
// 0..4 is ignored by the setters and answers false in the queries.

/// Sets cell `kind` to 1.
inline void SetStructBuild(stSTRUCT_CELL* cells, int kind) {
    if (cells && static_cast<unsigned>(kind) < unsigned(PROPERTY_KIND_MAX)) cells->cCell[kind] = 1;
}
inline void SetStructBuild(stSTRUCT_INFO* record, int kind) { SetStructBuild(record ? &record->stStruct : nullptr, kind); }
/// Sets cell `kind` to 0.
void SetStructEmpty(stSTRUCT_INFO* record, int kind);
void SetStructEmpty(stSTRUCT_CELL* cells, int kind);
/// True when cell `kind` equals 1.
inline bool IsStructBuild(const stSTRUCT_CELL* cells, int kind) {
    return cells && static_cast<unsigned>(kind) < unsigned(PROPERTY_KIND_MAX) && cells->cCell[kind] == 1;
}
inline bool IsStructBuild(const stSTRUCT_INFO* record, int kind) {
    return IsStructBuild(record ? &record->stStruct : nullptr, kind);
}
inline bool IsStructBuild(const stSTRUCT_INFO_PACKET* record, int kind) {
    return record && static_cast<unsigned>(kind) < unsigned(PROPERTY_KIND_MAX) && record->stStruct.cCell[kind] == 1;
}
/// True when no cell equals 1.
bool IsEmptyStruct(const stSTRUCT_INFO* record);
bool IsEmptyStruct(const stSTRUCT_CELL* cells);
/// True when cell `kind` is non-zero and no other cell equals 1.
bool IsOnlyStructBuild(const stSTRUCT_INFO* record, int kind);
bool IsOnlyStructBuild(const stSTRUCT_CELL* cells, int kind);
/// True when the five cells of both are equal (other fields are not compared).
bool IsStructSame(const stSTRUCT_INFO* a, const stSTRUCT_INFO* b);
bool IsStructSame(const stSTRUCT_CELL* a, const stSTRUCT_CELL* b);
/// True when land, villa, building and hotel equal 1 and the landmark cell is 0.
bool CanBuildLandMark(const stSTRUCT_INFO* record);
bool CanBuildLandMark(const stSTRUCT_CELL* cells);
/// The same test as `CanBuildLandMark`, under the name the client side uses.
bool IsPossibleBuildLandMark(const stSTRUCT_INFO* record);
bool IsPossibleBuildLandMark(const stSTRUCT_CELL* cells);
/// Marks (sets to 1) in `out` every kind that could still be added to a block of `posType`; `out`
/// is not cleared first. Tour (1) and beach (2) blocks only ever get land. The landmark is marked
/// whenever its cell is empty, even with lower structures missing. Answers whether any kind was
/// marked; false at once when `out` is null.
bool GetCanBuildStruct(const stSTRUCT_INFO* record, int posType, stSTRUCT_CELL* out);
bool GetCanBuildStruct(const stSTRUCT_CELL* cells, int posType, stSTRUCT_CELL* out);

// Build-limit queries over the 180-byte table (rows by map kind 0..8, columns by structure kind).

/// False when `mapKind` is outside 0..8 or `kind` outside 0..4; otherwise `laps` >= the table value.
bool CheckLimitBuild(const stBuildLimitInfo& table, int mapKind, int laps, int kind);
/// The table value; 0 when `mapKind` is outside 0..8 or `kind` outside 0..4.
int GetLimitBuild(const stBuildLimitInfo& table, int mapKind, int kind);
/// For computer players: the number of structure kinds, counted from land, that `laps` allows,
/// raised to 1 and lowered to 4; 0 when `mapKind` is outside 0..8.
int CheckLimitBuild_Auto(const stBuildLimitInfo& table, int mapKind, int laps);
