// @file The packed records and the enumerations of the skill tables.
#pragma once

#include <cstddef>
#include <cstdint>

/// Skill types: the key of the skill type table and the `skillType` of a skill detail. Valid types are
/// 1 to 711; numbers not listed carry no named meaning.
enum : int32_t {
    SKILL_TYPE_Begin = 1,
    SKILL_TYPE_WITHDRAW_DOUBLE = 1,
    SKILL_TYPE_PASS_MONEY_BOOSTER = 2,
    SKILL_TYPE_BONUS_GAME_MONEY_BOOSTER = 3,
    SKILL_TYPE_ATTACK_SHIELD = 4,
    SKILL_TYPE_BROKEN_SHIELD = 5,
    SKILL_TYPE_PASS_ISLAND = 6,
    SKILL_TYPE_DICE_DOUBLE_BOSSTER = 7,
    SKILL_TYPE_LOAN_BOOSTER = 9,
    SKILL_TYPE_DICE_ACCURACY = 10,
    SKILL_TYPE_BROKEN_RIPOFF = 11,
    SKILL_TYPE_FREE_FEE = 12,
    SKILL_TYPE_FREE_OLYMPIC_OPEN = 13,
    SKILL_TYPE_FREE_TEX = 14,
    SKILL_TYPE_FIND_GOLD_BOX = 15,
    SKILL_TYPE_FREE_PASSMONEY = 16,
    SKILL_TYPE_SEED_MONEY_BOOSTER = 17,
    SKILL_TYPE_ODD_BOOSTER = 18,
    SKILL_TYPE_DICE_VALUE_BOOSTER = 19,
    SKILL_TYPE_WIN_TARNELMONEY_BOOSTER = 20,
    SKILL_TYPE_GOLD_CARD_BOOSTER = 21,
    SKILL_TYPE_LOSE_TARNELMONEY_BOOSTER = 22,
    SKILL_TYPE_LOAN_DISCOUNT = 23,
    SKILL_TYPE_DICE_TO_TARNELMONEY = 24,
    SKILL_TYPE_DICE_ABILITY_UP = 25,
    SKILL_TYPE_MY_LAND_PASSMONEY_TO_MONEY = 26,
    SKILL_TYPE_SOCCER_KICK = 27,
    SKILL_TYPE_BACKWARD = 28,
    SKILL_TYPE_TRAVEL_CARD_BOOSTER = 29,
    SKILL_TYPE_JACKKNIFE = 30,
    SKILL_TYPE_ATTRACTIVE_INVITATION = 31,
    SKILL_TYPE_HEALING_TRAVEL = 32,
    SKILL_TYPE_LOSE_TARNELMONEY_BOOSTER2 = 34,
    SKILL_TYPE_WITHDRAW_DOUBLE2 = 35,
    SKILL_TYPE_DICE_TO_TARNELMONEY2 = 36,
    SKILL_TYPE_FIND_GOLD_BOX2 = 37,
    SKILL_TYPE_ADVENTURE_MAX_LEVEL_LIMIT = 38,
    SKILL_TYPE_ADVENTURE_START_LEVEL_SET = 39,
    SKILL_TYPE_ADVENTURE_DMG_INC_LEVEL = 40,
    SKILL_TYPE_ADVENTURE_DMG_INC_CARD = 41,
    SKILL_TYPE_ADVENTURE_DMG_INC_FESTIVAL = 42,
    SKILL_TYPE_ADVENTURE_DMG_INC_WEAKNESS = 43,
    SKILL_TYPE_ADVENTURE_DMG_INC_LUCKY = 44,
    SKILL_TYPE_BE_DROWNED_FOR_FIELD = 45,
    SKILL_TYPE_CROSS_GET_WITHDRAW = 46,
    SKILL_TYPE_BROKEN_ANGEL = 47,
    SKILL_TYPE_CHAMPION_REGEND_TROPHY = 48,
    SKILL_TYPE_CHAMPION_OUTLAW_BOTTLE = 49,
    SKILL_TYPE_DOMI_BASECAMP_ATTACK_INCREASE = 50,
    SKILL_TYPE_DOMI_BASECAMP_HP_MAX_INCREASE = 51,
    SKILL_TYPE_DOMI_BASECAMP_HP_RECOVERY_INCREASE = 52,
    SKILL_TYPE_SALARY_BONUS = 53,
    SKILL_TYPE_MY_LAND_PASSMONEY_TO_X2 = 54,
    SKILL_TYPE_BUILD3_GO_START_POS = 55,
    SKILL_TYPE_ANTI_JACKKNIFE = 56,
    SKILL_TYPE_PERFECT_JACKKNIFE = 57,
    SKILL_TYPE_OTHER_PLAYER_TO_LOOTING_PASS = 58,
    SKILL_TYPE_BONUS_WIN_TO_3TIME = 59,
    SKILL_TYPE_3DOUBLE_GO_TRAVEL = 60,
    SKILL_TYPE_HEALING_TRAVEL_EX = 61,
    SKILL_TYPE_TRAVEL_NOW_MOVE = 62,
    SKILL_TYPE_DESERT_ISLAND_TO_ALLPASSMONEY_X2 = 63,
    SKILL_TYPE_ATTRACTIVE_INVITATION_EX = 64,
    SKILL_TYPE_AIRPORT_TAXI = 65,
    SKILL_TYPE_MY_BLOCK_TOLL_DOUBLE = 66,
    SKILL_TYPE_FREE_FEE_TRAVAL = 67,
    SKILL_TYPE_ADVENTURE_BUILD3_GO_TOWER = 68,
    SKILL_TYPE_ADVENTURE_3DOUBLE_GO_TOWER = 69,
    SKILL_TYPE_ADVENTURE_MY_LAND_GO_TOWER = 70,
    SKILL_TYPE_CREATE_DIMENSION_GATE = 71,
    SKILL_TYPE_TRAVEL_PARTNER = 76,
    SKILL_TYPE_EMERGENCY_CALL = 78,
    SKILL_TYPE_HERMES_SHOES = 80,
    SKILL_TYPE_LANDMARK_PASS_MONEY_X2 = 81,
    SKILL_TYPE_CHANGE_LAND_UP_RANGE = 82,
    SKILL_TYPE_HEPHAESTOS_HAMMER = 83,
    SKILL_TYPE_HEPHAESTOS_HAMMER_EX = 84,
    SKILL_TYPE_TEAM_LOCAL_TRAVEL = 85,
    SKILL_TYPE_PASS_START_RNAD_RGN_X2 = 91,
    SKILL_TYPE_TAKEOVER_MONEY_DEF = 93,
    SKILL_TYPE_MYLANDX2_AND_TRAMPOLINE_EX = 102,
    SKILL_TYPE_STUN_BUBLLE = 103,
    SKILL_TYPE_INCORRECT_GUIDEBOOK = 104,
    SKILL_TYPE_SHADOW_INSULZA = 106,
    SKILL_TYPE_STEAL_PASSMULTY = 107,
    SKILL_TYPE_PRIVATE_AIRPLANE = 108,
    SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE = 109,
    SKILL_TYPE_TAKE_OVER_CONTRACT = 113,
    SKILL_TYPE_3DOUBLE_LINE_WANT_MOVE = 116,
    SKILL_TYPE_REMOTE_ATTRACTIVE_INVITATION_EX = 119,
    SKILL_TYPE_PASS_LAND_ONE_BUILD = 121,
    SKILL_TYPE_MARSTER_BUILD = 122,
    SKILL_TYPE_STUNBUBBLE_TRAP = 130,
    SKILL_TYPE_LINE_BUILD_LANDMARK = 131,
    SKILL_TYPE_TRAVEL_PARTNER_EX = 139,
    SKILL_TYPE_ACROBAT_TRAMPOLINE = 151,
    SKILL_TYPE_SPACIAL_RGN_MOVE = 154,
    SKILL_TYPE_MYTURN_LINE_WANT_MOVE = 157,
    SKILL_TYPE_PASS_START_RNAD_RGN_X4 = 702,
    SKILL_TYPE_CREATE_BLACKHOLE_RGN_X2 = 703,
    SKILL_TYPE_LANDMARK_PASS_MONEY_X2_EX = 704,
    SKILL_TYPE_ONE_MOMENT_STOP_EX = 709,
    SKILL_TYPE_ACROBAT_TRAMPOLINE2 = 710,
    SKILL_TYPE_EXTEND_BUILD_MARK_THREE = 711,
    SKILL_TYPE_MAX = 712,
};

/// Growth kinds of a skill record (`growSkillType`); -1 = the skill does not grow.
enum : int32_t {
    GROW_SKILL_TYPE_INC = 0,
    GROW_SKILL_TYPE_DEC = 1,
    GROW_SKILL_TYPE_FIX = 2,
    GROW_SKILL_TYPE_ACTIVE_CLEAR = 3,
    GROW_SKILL_TYPE_DICE_FUNC = 4,
    GROW_SKILL_TYPE_OTHER_DOUBLE_UP = 5,
    GROW_SKILL_TYPE_MONOPOLY_UP = 6,
};

/// Ability kinds: the index of every ability vector.
enum : int32_t {
    Ability_Kind_Island_Escape = 0,
    Ability_Kind_Macau_Win = 1,
    Ability_Kind_Func_Discount = 2,
    Ability_Kind_ChanceCard = 3,
    Ability_Kind_Build_Discount = 4,
    Ability_Kind_Dice_Gage = 5,
    Ability_Kind_Takeover_Discount = 6,
    Ability_Kind_Exp_Booster = 7,
    Ability_Kind_Gold_Booster = 8,
    Ability_Kind_RP_Booster = 9,
    Ability_Kind_Dice_Odd = 10,
    Ability_Kind_PassMoney_Discount = 11,
    Ability_Kind_StartMoneyIncrease = 12,
    Max_Ability_Kind = 13,
};

/// The two skills of one skill UID.
enum : int32_t {
    DUALSKILL_1 = 0,
    DUALSKILL_2 = 1,
    DUALSKILL_MAXCOUNT = 2,
};

/// Accessory slots, and the grades of the card-skin draw.
enum : int32_t {
    MAX_SKILL_SLOT = 4,
    MIN_SKILL_CARD_SKIN_PROBABILITY_GRADE = 1,
    MAX_SKILL_CARD_SKIN_PROBABILITY_GRADE = 4,
    SIZE_SKILL_CARD_SKIN_PROBABILITY_GRADE_COUNTFIELD = 2,
};

/// How a hidden chance-card row is chosen (`ProbType`).
enum : int32_t {
    PT_NONE = 0,
    PT_CARD = 1,
    PT_MULTI = 2,
    PT_PERCENT = 3,
};

#pragma pack(push, 1)

/// One skill type (20 bytes).
struct SKILL_TYPE_INFO {
    int32_t skillType;          ///< +0 key
    char skillDescription[16];  ///< +4 designer's description, zero-padded
};

/// One skill of a skill UID (12 bytes).
struct SKILL_DETAIL_INFO {
    int32_t skillType;      ///< +0 skill type; 0 or less = no skill in this place
    int32_t skillValue;     ///< +4 value at the lowest level
    int32_t SkillValue_Max; ///< +8 value at the highest level
};

/// One skill record (212 bytes): a card skill, an accessory or a buff.
struct SKILL_UID_INFO {
    int32_t skillUID;                               ///< +0 key
    SKILL_DETAIL_INFO skillDetail[DUALSKILL_MAXCOUNT]; ///< +4 the first and the second skill
    int32_t MaxEnchantNum;                          ///< +28 highest enchant level of an accessory
    int32_t skillCorrect;                           ///< +32 correction value (client)
    int32_t resellCurrencyType;                     ///< +36 currency of the resale price
    int32_t resellPrice;                            ///< +40 resale price
    int32_t itemGrade;                              ///< +44 grade
    char itemSceneName[16];                         ///< +48 picture scene name
    int32_t itemGroup;                              ///< +64 item group
    int32_t skillactivecount_Min;                   ///< +68 per-game use limit at the lowest level
    int32_t skillactivecount_Max;                   ///< +72 per-game use limit at the highest level
    int32_t ability[Max_Ability_Kind];              ///< +76 ability values at the lowest level
    int32_t maxAbility[Max_Ability_Kind];           ///< +128 ability values at the highest level
    int32_t groupIdx;                               ///< +180 character passive group, -1 = none
    int32_t possibleEquip;                          ///< +184 equip permission (client)
    int32_t eventFlag;                              ///< +188 event flag (client)
    int32_t nUpgradeTableIdx;                       ///< +192 upgrade table index (client)
    int32_t isPassiveSkill;                         ///< +196 passive flag (client)
    int32_t growSkillType;                          ///< +200 growth kind, -1 = does not grow
    int32_t growApplyTurn;                          ///< +204 count from which the growth applies (or its cap)
    int32_t growValue;                              ///< +208 growth step
};

/// One accessory slot (12 bytes); the slot index is the position in the file.
struct SKILL_SLOT_INFO {
    int32_t gradeType;      ///< +0
    int32_t limitCardLevel; ///< +4
    int32_t userLevel;      ///< +8 player level that unlocks the slot
};

/// One skill shop entry (28 bytes).
struct SKILL_STORE_INFO {
    int32_t storeIndex;       ///< +0 key
    int32_t probabilityIndex; ///< +4
    int32_t skillUID;         ///< +8
    int32_t isOnSale;         ///< +12
    int32_t buffTime;         ///< +16
    int32_t itemCount;        ///< +20
    int32_t isPart;           ///< +24 1 = sold as a part
};

/// The tutorial reward: the first two 32-bit values of its file.
struct REWARD_TUTORIAL_SKILL {
    int32_t storeIndex; ///< the skill shop entry given as the tutorial reward
    int32_t value;      ///< the second value
};

/// One accessory card skin (48 bytes).
struct SKILL_CARD_SKIN {
    int32_t cardSkinType;  ///< +0 first key
    int32_t grade;         ///< +4 second key
    int32_t skillUID;      ///< +8
    int32_t rate;          ///< +12
    int32_t tokenListView; ///< +16
    int32_t nNew;          ///< +20
    int32_t nHot;          ///< +24
    int32_t LuckyGrade;    ///< +28
    int32_t LuckySlot[4];  ///< +32
};

/// One grade's draw counts of the card-skin probabilities.
struct SKILL_CARD_SKIN_PROBABILITY_GRADE_COUNT {
    int32_t nCount[SIZE_SKILL_CARD_SKIN_PROBABILITY_GRADE_COUNTFIELD];
};

/// Card-skin draw probabilities (60 bytes).
struct SKILL_CARD_SKIN_PROBABILITY {
    int32_t nIndex;                                       ///< +0 key
    int32_t cardSkinType;                                 ///< +4
    SKILL_CARD_SKIN_PROBABILITY_GRADE_COUNT gradeCount[4]; ///< +8 grades 1 to 4
    int32_t countRandom;                                  ///< +40
    int32_t posibilityRandom[4];                          ///< +44
};

/// One lucky-item pack (56 bytes).
struct LUCKY_ITEM_PACK {
    int32_t Index;             ///< +0 key
    int32_t ItemGradeCount[4]; ///< +4
    int32_t SlotRate[4];       ///< +20
    int32_t ElectSlotCount;    ///< +36
    int32_t ElectCountRate[4]; ///< +40
    int32_t GetKey() const { return Index; }
};

/// One lucky-item pack reset price (16 bytes).
struct LUCKY_ITEM_PACK_RESET {
    int32_t Index;        ///< +0 key: the reset count it prices
    int32_t CurrencyType; ///< +4
    int32_t ResetCost;    ///< +8
    int32_t OnOff;        ///< +12 1 = active
    int32_t GetKey() const { return Index; }
};

/// One character passive group entry (12 bytes).
struct SKILL_CHARACTER_PASSIVE_INFO {
    int32_t nGroupIndex;    ///< +0
    int32_t nMapNum;        ///< +4 map kind
    int32_t nLandMarkIndex; ///< +8
};

/// One hidden chance-card entry (16 bytes).
struct HIDDEN_CARD_GKPRO {
    int32_t SkillType;    ///< +0
    int32_t ProbType;     ///< +4 PT_*
    int32_t ChanceCardNo; ///< +8
    int32_t Percent;      ///< +12 weight out of 100
};

#pragma pack(pop)

static_assert(sizeof(SKILL_TYPE_INFO) == 20, "SKILL_TYPE_INFO is 20 bytes");
static_assert(sizeof(SKILL_DETAIL_INFO) == 12, "SKILL_DETAIL_INFO is 12 bytes");
static_assert(sizeof(SKILL_UID_INFO) == 212 && offsetof(SKILL_UID_INFO, MaxEnchantNum) == 28 &&
                  offsetof(SKILL_UID_INFO, itemGrade) == 44 && offsetof(SKILL_UID_INFO, ability) == 76 &&
                  offsetof(SKILL_UID_INFO, maxAbility) == 128 && offsetof(SKILL_UID_INFO, groupIdx) == 180 &&
                  offsetof(SKILL_UID_INFO, growSkillType) == 200,
              "SKILL_UID_INFO layout");
static_assert(sizeof(SKILL_SLOT_INFO) == 12, "SKILL_SLOT_INFO is 12 bytes");
static_assert(sizeof(SKILL_STORE_INFO) == 28, "SKILL_STORE_INFO is 28 bytes");
static_assert(sizeof(REWARD_TUTORIAL_SKILL) == 8, "REWARD_TUTORIAL_SKILL is 8 bytes");
static_assert(sizeof(SKILL_CARD_SKIN) == 48, "SKILL_CARD_SKIN is 48 bytes");
static_assert(sizeof(SKILL_CARD_SKIN_PROBABILITY) == 60 && offsetof(SKILL_CARD_SKIN_PROBABILITY, countRandom) == 40,
              "SKILL_CARD_SKIN_PROBABILITY layout");
static_assert(sizeof(LUCKY_ITEM_PACK) == 56 && offsetof(LUCKY_ITEM_PACK, ElectSlotCount) == 36, "LUCKY_ITEM_PACK");
static_assert(sizeof(LUCKY_ITEM_PACK_RESET) == 16, "LUCKY_ITEM_PACK_RESET is 16 bytes");
static_assert(sizeof(SKILL_CHARACTER_PASSIVE_INFO) == 12, "SKILL_CHARACTER_PASSIVE_INFO is 12 bytes");
static_assert(sizeof(HIDDEN_CARD_GKPRO) == 16, "HIDDEN_CARD_GKPRO is 16 bytes");

/// One skill a player brings into a game (in memory only), built from a card skill, a collection buff or
/// an accessory at the holder's level. A second skill of a UID carries no use limit and no growth.
struct HAVE_SKILL_INFO {
    int32_t iSkillUID;        ///< skill UID
    int32_t nType;            ///< source: 0 accessory, 1 character card skill, 3 collection buff
    int32_t iSkillType;       ///< SKILL_TYPE_*
    int32_t iSkillValue;      ///< chance in per cent or amount at the holder's level
    int32_t iGroupIdx;        ///< character passive group, -1 = none
    int32_t iLowLevel;        ///< lowest level of the use-limit formula (always 0)
    int32_t iLevel;           ///< card, collection or enchant level
    int32_t iMaxLevel;        ///< card maximum, or the accessory's MaxEnchantNum
    int32_t iActiveCountMin;  ///< use limit at the lowest level (0 for a second skill)
    int32_t iActiveCountMax;  ///< use limit at the highest level (0 for a second skill)
    int32_t iGrowSkillType;   ///< growth kind, -1 for a second skill
    int32_t iGrowApplyTurn;   ///< growth apply turn (or cap), -1 for a second skill
    int32_t iGrowValue;       ///< growth step, -1 for a second skill
    int32_t bSecondSkill;     ///< 1 when made from the second detail of the UID
};

/// The use limit of one skill UID in one game and its uses so far.
struct SKILL_LIMIT_INFO {
    int32_t iMaxCount; ///< uses allowed in this game
    int32_t iCount;    ///< uses so far
};

/// One entry of the engine's debug skill table: overrides every held skill of its type.
struct ACTIVE_SKILL_CHEAT_INFO {
    int32_t iSkillUID;   ///< skill UID shown for the override
    int32_t iSkillValue; ///< value answered for the type
};
