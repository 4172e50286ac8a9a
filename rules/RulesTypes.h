// @file Board kinds, block kinds, finish types and the board records shared by the rules engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/GlobalDataTypes.h"

/// Board kinds (32-bit on the wire and in the tables).
enum MapKind : int32_t {
    MapKind_World_8 = 0,
    MapKind_Space = 1,
    MapKind_Korea = 2,
    MapKind_Easy = 3,
    MapKind_ThemePark = 4,
    MapKind_Adventure = 5,  ///< boss-raid board
    MapKind_Dominian = 6,
    MapKind_ZombiMode = 7,
    MapKind_TempleMap = 8,  ///< rule-change board
    MapKind_Max = 9,        ///< count of board kinds
};

/// Block kinds of a board.
enum EPosType : int32_t {
    PosType_State = 0,
    PosType_Tour = 1,
    PosType_Beach = 2,
    PosType_GoldenKey = 3,  ///< chance card
    PosType_Start = 4,
    PosType_DesertedIsland = 5,
    PosType_SpaceTravel = 6,
    PosType_Macau = 7,
    PosType_Tax = 8,
    PosType_Event = 9,
    PosType_Prison = 10,
    PosType_Exhibition = 11,
    PosType_TrainTravel = 12,
    PosType_Bokbulbok = 13,
    PosType_Kangwon = 14,
    PosType_Gate = 15,
    PosType_Top = 16,
    PosType_BaseCamp = 17,
    PosType_BombFactory = 18,
    PosType_Laboratory = 19,
    PosType_Temple = 20,
    PosType_ControlCenter = 21,
    PosType_RimevaCenter = 22,
    PosType_CraneCenter = 23,
    PosType_CannonCenter = 24,
    PosType_FlyingCenter = 25,
    PosType_Special = 26,
    PosType_None = 27,  ///< no block (a lookup that fails)
};

/// Chance-card kinds (GKType_None: no card; 1..41 are cards; what each does is decided by its type
/// record, the names tell the effect the rules attach to the kind).
enum GKType : int32_t {
    GKType_None = 0,
    GKType_FreeChangeStruct = 1,
    GKType_SpaceTravel = 2,
    GKType_Donation = 3,
    GKType_GoIsland = 4,
    GKType_OlympicOpen = 5,
    GKType_OlympicTour = 6,
    GKType_EscapeIsland = 7,
    GKType_GoStart = 8,
    GKType_GoMacao = 9,
    GKType_GoTax = 10,
    GKType_Earthquake = 11,
    GKType_ChangeCity = 12,
    GKType_ForceSell = 13,
    GKType_BlackOut = 14,
    GKType_YellowSand = 15,
    GKType_Shield = 16,
    GKType_Angel = 17,
    GKType_DiseaseWide = 18,
    GKType_Tsunami = 19,
    GKType_VIPCard = 20,
    GKType_TransferCity = 21,
    GKType_RipoffPrices = 22,
    GKType_BlackHoleExplore_Space = 23,
    GKType_Accident = 24,
    GKType_GotoBokbulbok = 25,
    GKType_FreePass_Park = 26,
    GKType_SetBomber = 27,
    GKType_Go_MyBaseCamp = 28,
    GKType_Go_NearBaseCamp = 29,
    GKType_GoToLaboratory = 30,
    GKType_RgnChangeSkill = 31,
    GKType_Hermes = 32,
    GKType_ForceLandMarkBuild = 33,
    GKType_Choice_PassMoneyX2 = 34,
    GKType_Goto_RimevaRoad = 35,
    GKType_Broken_RimevaRoad = 36,
    GKType_Go_SpecialRgn = 37,
    GKType_Remote_WateCannon = 38,
    GKType_Near_ActiveWater = 39,
    GKType_HealingTravel = 40,
    GKType_MovePlanet = 41,
    MAX_GKType = 42,
};

/// How a game ended.
enum EFinishType : int32_t {
    FinishType_Normal = 0,
    FinishType_3Monopoly = 1,
    FinishType_LineMonopoly = 2,
    FinishType_AllTour = 3,
    FinishType_3MonopolyLine = 4,
    FinishType_LineAllTour = 5,
    FinishType_Time = 6,
    FinishType_Turn = 7,
    FinishType_Boss_Kill_1 = 8,
    FinishType_Boss_Kill_2 = 9,
    FinishType_Boss_Kill_3 = 10,
    FinishType_Boss_Kill_4 = 11,
    FinishType_Max = 12,  ///< count
};

/// Board limits.
enum : int {
    MAX_BOARD_BLOCK_NUM = 40,   ///< block slots of a board
    MIN_BOARD_BLOCK_NUM = 24,   ///< fewest blocks of a valid board
    MAX_STRUCT_KIND = 5,        ///< structure kinds 0 land .. 4 landmark
    MAX_RGN_PRICE_KIND = 4,     ///< price columns per structure kind
    MAX_RULES_SEED = MAX_SEED_TYPE,  ///< seeds 0 to 6
};

/// Price columns of one structure kind, in file order.
enum ERgnPriceKind : int {
    RgnPrice_Con = 0,   ///< construction price
    RgnPrice_Sell = 1,  ///< sale price
    RgnPrice_Toll = 2,  ///< toll
    RgnPrice_Take = 3,  ///< takeover price
};

/// The 64-bit key of the per-(seed, map kind) maps: seed x 65536 + map kind.
inline int64_t MakeRgnKey(int seed, int mapKind) {
    return static_cast<int64_t>(seed) * 65536 + static_cast<int64_t>(mapKind);
}

#pragma pack(push, 1)

/// One block of a board file ("Data/RgnInfo<n>.dat"), 193 bytes; also the block of a loaded board.
struct stRgnBlockInfo {
    uint8_t reserved0[20];                               ///< not read by the rules engine
    uint8_t cGroupNo;                                    ///< colour group number (monopoly checks)
    int32_t ePosType;                                    ///< block kind (EPosType)
    uint8_t reserved25;                                  ///< not read by the rules engine
    uint8_t cSpecialRgn;                                 ///< special-region byte (2 and 3: special regions)
    int64_t iPrice[MAX_STRUCT_KIND][MAX_RGN_PRICE_KIND]; ///< per structure kind: con, sell, toll, take
    uint8_t reserved2[2];                                ///< not read by the rules engine
    int32_t iStoryValue;                                 ///< value read by the story special stages

    /// One price column; 0 outside structure kind 0..4 or column 0..3.
    int64_t GetPrice(int structKind, int priceKind) const {
        if (structKind < 0 || structKind >= MAX_STRUCT_KIND || priceKind < 0 || priceKind >= MAX_RGN_PRICE_KIND)
            return 0;
        return iPrice[structKind][priceKind];
    }
};
static_assert(sizeof(stRgnBlockInfo) == 193, "stRgnBlockInfo is 193 bytes");
static_assert(offsetof(stRgnBlockInfo, cGroupNo) == 20, "cGroupNo at 20");
static_assert(offsetof(stRgnBlockInfo, ePosType) == 21, "ePosType at 21");
static_assert(offsetof(stRgnBlockInfo, cSpecialRgn) == 26, "cSpecialRgn at 26");
static_assert(offsetof(stRgnBlockInfo, iPrice) == 27, "iPrice at 27");
static_assert(offsetof(stRgnBlockInfo, iStoryValue) == 189, "iStoryValue at 189");

/// The build-limit table (the board prefix plus ".dat"), 180 bytes: per map kind and structure kind,
/// the lap count a player must have reached before that structure kind may be built.
struct stBuildLimitInfo {
    int32_t iLap[MapKind_Max][MAX_STRUCT_KIND]; ///< laps needed, [map kind][structure kind]
};
static_assert(sizeof(stBuildLimitInfo) == 180, "stBuildLimitInfo is 180 bytes");

#pragma pack(pop)

/// One loaded board of a (seed, map kind) pair: its blocks and the numbers of its special blocks.
///
/// What always holds after a load: iBlockNum is 24, 28, 32, 36 or 40, iSideBlockNum = iBlockNum / 4,
/// slots from iBlockNum on are zero, and every special-block number is -1 or a slot below iBlockNum.
///
/// --- Points of attention ---
/// - The prices in the blocks are already scaled by the seed's rates; never scale them again.
struct stMapRgnInfo {
    int32_t iSideBlockNum = 0;                     ///< blocks per side = block count / 4
    int64_t iBlockNum = 0;                         ///< block count (24 .. 40)
    stRgnBlockInfo stRgn[MAX_BOARD_BLOCK_NUM] = {}; ///< block records, block number = slot
    int32_t iStartBlockNum = -1;                   ///< first PosType_Start
    int32_t iBettingBlockNum = -1;                 ///< first PosType_Macau, else first PosType_Kangwon
    int32_t iIslandBlockNum = -1;                  ///< first PosType_DesertedIsland, else first PosType_Prison
    int32_t iEventBlockNum = -1;                   ///< first PosType_Event, else first PosType_Exhibition
    int32_t iTaxBlockNum = -1;                     ///< first PosType_Tax
    int32_t iTravelBlockNum = -1;                  ///< first PosType_SpaceTravel, else first PosType_TrainTravel
    int32_t iBokbulbokBlockNum[2] = {-1, -1};      ///< first and second PosType_Bokbulbok
    int32_t iGateBlockNum[4] = {-1, -1, -1, -1};   ///< first to fourth PosType_Gate

    /// The block record of a block number, null outside 0 .. iBlockNum - 1.
    const stRgnBlockInfo* GetBlock(int block) const {
        if (block < 0 || block >= iBlockNum || block >= MAX_BOARD_BLOCK_NUM) return nullptr;
        return &stRgn[block];
    }
    /// The block kind of a block number, PosType_None outside the board.
    int GetPosType(int block) const {
        const stRgnBlockInfo* info = GetBlock(block);
        return info ? info->ePosType : PosType_None;
    }
};
