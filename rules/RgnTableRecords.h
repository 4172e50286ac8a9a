// @file Records of the smaller rules tables loaded with the boards (chance cards, story weights, levels, bosses, ...).
#pragma once

#include <cstddef>
#include <cstdint>

enum : int {
    MAX_GK_TYPE = 42,            ///< chance-card type records 0..41 (kinds 1..41 are valid)
    GKPRO_PHASE_ROWS = 18,       ///< map kind x 2 + phase
    GKPRO_PLAYER_COLUMNS = 4,    ///< number of players - 1
    GKPRO_RANKS = 4,             ///< rank 0 is the leader
    GK_LOTTERY_SLOTS = 100,      ///< slots of a chance-card lottery row
    STORY_DICE_PAIRS = 36,       ///< dice pairs (1,1) .. (6,6)
    BOKBULBOK_CARD_NUM = 14,     ///< roulette card records
    BOKBULBOK_CARD_COLUMNS = 3,  ///< weight columns of a card record (progress stages)
    BOKBULBOK_TARGET_NUM = 6,    ///< roulette target records
    BOKBULBOK_TARGET_COLUMNS = 5,///< weight columns of a target record
    MAX_LEVEL_REWARD_LIST = 100, ///< level reward lists 0..99
    DOWN_LAND_CONDITION_NUM = 3, ///< conditions of 2, 3 and 4 players
};

#pragma pack(push, 1)

/// One chance-card type of "Data/GoldenKey.dat", 21 bytes; record i describes card kind i.
struct stGkTypeData {
    int32_t iGkNo;          ///< +0 equal to the record index
    uint8_t cKeep;          ///< +4 non-zero: the card goes to the card slot
    int32_t iCategory;      ///< +5 0: preferred card (lucky draw list); also picks the card art
    uint8_t cTurns;         ///< +9 effect length in turns
    uint8_t reserved10[7];  ///< +10 not read by the rules engine
    int32_t iActionKind;    ///< +17 0: used on a target; non-zero: acts at once
};
static_assert(sizeof(stGkTypeData) == 21, "stGkTypeData is 21 bytes");
static_assert(offsetof(stGkTypeData, iActionKind) == 17, "iActionKind at 17");

/// One chance-card probability table ("Data/StoryMode_GKPro<n>.dat", "Data/AI_GKPro<n>.dat"), 48,384 bytes.
struct stGKProInfo {
    int32_t iWeight[GKPRO_PHASE_ROWS][GKPRO_PLAYER_COLUMNS][GKPRO_RANKS][MAX_GK_TYPE]; ///< percent shares
};
static_assert(sizeof(stGKProInfo) == 48384, "stGKProInfo is 48384 bytes");

/// Story dice weights ("Data/StoryMode_DicePercent.dat"), 148 bytes; after loading the 36 pair
/// weights are running sums and the 37th value is the draw total as read.
struct stStoryDicePercent {
    int32_t iWeight[STORY_DICE_PAIRS]; ///< pair weights, running sums after loading
    int32_t iTotal;                    ///< draw total as read
};
static_assert(sizeof(stStoryDicePercent) == 148, "stStoryDicePercent is 148 bytes");

/// One story roulette card ("Data/StoryMode_BokbulbokCard.dat"), 20 bytes.
struct stBokbulbokCardPro {
    int32_t iCardNo;                             ///< +0 first field (not a weight)
    int32_t iWeight[BOKBULBOK_CARD_COLUMNS];     ///< +4 weights per progress stage, running sums after loading
    int32_t iTargetColumn;                       ///< +16 target wheel column (0..4) of this card
};
static_assert(sizeof(stBokbulbokCardPro) == 20, "stBokbulbokCardPro is 20 bytes");

/// One story roulette target ("Data/StoryMode_BokbulbokTarget.dat"), 24 bytes.
struct stBokbulbokTargetPro {
    int32_t iTargetNo;                           ///< +0 first field (not a weight)
    int32_t iWeight[BOKBULBOK_TARGET_COLUMNS];   ///< +4 weights per target column, running sums after loading
};
static_assert(sizeof(stBokbulbokTargetPro) == 24, "stBokbulbokTargetPro is 24 bytes");

/// The free-charge record ("Data/FreeTicket.dat"), 28 bytes.
struct stFreeChargeInfo {
    int32_t iValue[4];       ///< +0 read by the client's views
    int32_t iChargeTime;     ///< +16 charge interval; minutes in the file, milliseconds after loading
    int32_t iValue2[2];      ///< +20 read by the client's views
};
static_assert(sizeof(stFreeChargeInfo) == 28, "stFreeChargeInfo is 28 bytes");

/// One level of "Data/PlayerLv.dat", 82 bytes; entry i is level i + 1.
struct stLevelTableInfo {
    int32_t iExp;            ///< +0 experience at which the level begins
    int32_t iCurrencyId;     ///< +4 currency of the level's reward
    int32_t iCurrencyAmount; ///< +8 amount of that currency (0 or less: none)
    int32_t iRewardIndex;    ///< +12 index (0..99) of the level's reward item list
    uint8_t reserved16[66];  ///< +16 read by the client's level views
};
static_assert(sizeof(stLevelTableInfo) == 82, "stLevelTableInfo is 82 bytes");
static_assert(offsetof(stLevelTableInfo, iCurrencyAmount) == 8 && offsetof(stLevelTableInfo, iRewardIndex) == 12,
              "stLevelTableInfo offsets");

/// One row of "Data/PlayerLvReward.dat", 12 bytes.
struct stLevelRewardTableInfo {
    int32_t iListIndex;      ///< +0 reward list 0..99
    int32_t iRewardKind;     ///< +4 level-up reward kind: 0 none, 1 level, 2 opened contents, 3 both
    int32_t iItemId;         ///< +8 item id (0 or less: no item)
};
static_assert(sizeof(stLevelRewardTableInfo) == 12, "stLevelRewardTableInfo is 12 bytes");

/// One row of the level point table, 20 bytes.
struct GAME_RESULT_REWARD_INFO {
    int32_t iKey1;           ///< +0 first key
    int32_t iKey2;           ///< +4 second key
    int32_t iValue[3];       ///< +8 values
};
static_assert(sizeof(GAME_RESULT_REWARD_INFO) == 20, "GAME_RESULT_REWARD_INFO is 20 bytes");

/// One boss of "Data/BossAtt.dat", 40 bytes, keyed by its tower block.
struct BOSS_ATT {
    int32_t index;           ///< +0 the tower block of this boss
    int32_t iHp2;            ///< +4 hit points with 1 or 2 live players
    int32_t iHp3;            ///< +8 hit points with 3 live players
    int32_t iHp4;            ///< +12 hit points with 4 live players (and any other count)
    int32_t reserved16;      ///< +16 not read by the rules engine
    int32_t iTopCount;       ///< +20 the tower's starting visit counter
    int32_t reserved24;      ///< +24 not read by the rules engine
    int32_t iFinishType;     ///< +28 EFinishType when this boss is killed
    int32_t iHealPer;        ///< +32 heal per turn change, percent of the maximum hit points
    int32_t iRegenRewardPer; ///< +36 appearance reward, percent of the seed's salary
};
static_assert(sizeof(BOSS_ATT) == 40, "BOSS_ATT is 40 bytes");

/// One row of "Data/UserAtt.dat", 16 bytes; key = kind + value x 1000.
struct USER_ATT {
    int32_t iKey;            ///< +0 not read in the file; the key after loading
    int32_t iKind;           ///< +4 1 card grade, 2 card upgrade level, 3 adventure level, 4 festival count
    int32_t iValue;          ///< +8 value of the kind
    int32_t iAttack;         ///< +12 attack
};
static_assert(sizeof(USER_ATT) == 16, "USER_ATT is 16 bytes");

/// One row of "Data/BossDice.dat", 12 bytes.
struct BOSS_DICE {
    int32_t iDiceSum;        ///< +0 dice sum
    int32_t iWeight;         ///< +4 weight
    int32_t iDamagePer;      ///< +8 damage percent
};
static_assert(sizeof(BOSS_DICE) == 12, "BOSS_DICE is 12 bytes");

/// One row of "Data/BossSkill.dat", 28 bytes.
struct BOSS_SKILL {
    int32_t reserved0;       ///< +0 not read
    int32_t iBossIndex;      ///< +4 boss index
    int32_t iSkillId;        ///< +8 skill id
    int32_t iList;           ///< +12 1 weak-point rewards, 0 counter-attacks, other values ignored
    int32_t iValue1;         ///< +16 value 1
    int32_t iValue2;         ///< +20 value 2
    int32_t iWeight;         ///< +24 weight
};
static_assert(sizeof(BOSS_SKILL) == 28, "BOSS_SKILL is 28 bytes");

/// One row of "Data/StoryMode_FestivalBlockSet.dat", 12 bytes.
struct stFestivalBlockSet {
    int32_t iSeed;           ///< seed
    int32_t iMapKind;        ///< map kind
    int32_t iMultiple;       ///< festival multiple
};
static_assert(sizeof(stFestivalBlockSet) == 12, "stFestivalBlockSet is 12 bytes");

/// One row of "Data/TempleDownLandCondition.dat", 8 bytes; record k is for k + 2 players.
struct stDownLandCondition {
    int32_t iTurnLimit;      ///< +0 turn limit
    int32_t iMode;           ///< +4 0: the raised land comes down after the limit; other: no limit
};
static_assert(sizeof(stDownLandCondition) == 8, "stDownLandCondition is 8 bytes");

/// Tour or beach toll rates ("Data/TourPrice.dat", "Data/BeachPrice.dat"): three percentages,
/// selected by the block's toll-payment count (1, 2, 3 and more).
struct stTourPriceInfo {
    int32_t iRate[3];        ///< percent per toll-payment count
};
static_assert(sizeof(stTourPriceInfo) == 12, "stTourPriceInfo is 12 bytes");

#pragma pack(pop)
