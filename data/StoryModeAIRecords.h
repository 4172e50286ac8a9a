// @file The story computer players' level and equipment records of the client data tables.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// One row of "Data/StoryMode_AI_Level.dat" (84 bytes): a computer player's level and tendencies.
struct _STORYMODE_AI_LEVELINFO {
    int32_t nIndex;                 ///< +0 level (the lookup key)
    int32_t nEquipInfoIndex;        ///< +4 equipment record
    int64_t nStartMoney;            ///< +8 start money
    int32_t nOwnLandIndex;          ///< +16 own-land record
    int32_t nBuyResort;             ///< +20 yes-percentage of decision kind 0
    int32_t nBuyArea;               ///< +24 of kind 1
    int32_t nTakeoverArea;          ///< +28 of kind 2
    int32_t nBuildArea;             ///< +32 of kind 3
    int32_t nBuildLandMark;         ///< +36 of kind 4
    int32_t nWorldTourDest;         ///< +40 tour setting, -1 none
    int32_t nOlympicAuto;           ///< +44 chooses the festival block automatically
    int32_t bStoreChanceCard;       ///< +48 keeps chance cards
    int32_t bEscapeIsland;          ///< +52 pays to leave the island
    int32_t nLoanCount;             ///< +56 loan count
    int32_t dumbass_kind;           ///< +60 blunder kind
    int32_t dumbass_startturn;      ///< +64 first turn of a blunder
    int32_t dumbass_duration_turn;  ///< +68 blunder period in turns
    int32_t dumbass_turn;           ///< +72 turns per chance step
    int32_t dumbass_beginpersent;   ///< +76 base chance, per 10,000
    int32_t dumbass_persent;        ///< +80 chance added per step, per 10,000
};
typedef _STORYMODE_AI_LEVELINFO STORYMODE_AI_LEVELINFO;

/// One row of "Data/StoryMode_AI_EquipInfo.dat" (72 bytes): what a computer player has equipped.
struct _STORYMODE_AI_EQUIPINFO {
    int32_t nEquipInfoIndex;         ///< +0 key
    int32_t nCardNum;                ///< +4 item id of the character card
    char strName[16];                ///< +8 string-table key of the name
    int32_t nCardGrade;              ///< +24
    int32_t nCardLevelInfo;          ///< +28 level of the card
    int32_t nDiceInfo;               ///< +32 item id of the dice
    int32_t nDiceInhancement;        ///< +36 enchant level of the dice
    int32_t nMagicItem1_Info;        ///< +40 skill id of accessory 1 (0 or less: none)
    int32_t nMagicItem1_Inhancement; ///< +44 its level
    int32_t nMagicItem2_Info;        ///< +48
    int32_t nMagicItem2_Inhancement; ///< +52
    int32_t nMagicItem3_Info;        ///< +56
    int32_t nMagicItem3_Inhancement; ///< +60
    int32_t nMagicItem4_Info;        ///< +64
    int32_t nMagicItem4_Inhancement; ///< +68
};
typedef _STORYMODE_AI_EQUIPINFO STORYMODE_AI_EQUIPINFO;

#pragma pack(pop)

static_assert(sizeof(_STORYMODE_AI_LEVELINFO) == 84 && offsetof(_STORYMODE_AI_LEVELINFO, nOwnLandIndex) == 16 &&
                  offsetof(_STORYMODE_AI_LEVELINFO, dumbass_persent) == 80,
              "_STORYMODE_AI_LEVELINFO");
static_assert(sizeof(_STORYMODE_AI_EQUIPINFO) == 72 && offsetof(_STORYMODE_AI_EQUIPINFO, nCardGrade) == 24 &&
                  offsetof(_STORYMODE_AI_EQUIPINFO, nMagicItem1_Info) == 40,
              "_STORYMODE_AI_EQUIPINFO");
