// @file The packed records of the item, price, box, roulette, card, dice and skin tables and their overlays.
#pragma once

#include <cstddef>
#include <cstdint>

/// Item types the content tables act on (the item type at byte 24 of `_ITEM_INFO`).
enum : int32_t {
    ITEM_TYPE_CHARACTER_CARD = 2,
    ITEM_TYPE_DICE = 3,
    ITEM_TYPE_TICKET_BUSINESS = 13,
    ITEM_TYPE_TICKET_FIRST = 14,
    ITEM_TYPE_SKIN = 22,
    ITEM_TYPE_CUBE = 26,
    ITEM_TYPE_ROULETTE = 32,
};

/// Number of abilities of an ability vector (indexes 0 to 12).
constexpr int kAbilityCount = 13;

#pragma pack(push, 1)

/// One row of "Data/ItemList.dat" (500 bytes): one item of the catalogue. The bytes not named are
/// carried unchanged for the client's views.
struct _ITEM_INFO {
    int32_t itemInfoUID;        ///< +0 item id (key)
    char nameKey[16];           ///< +4 string-table key of the name
    int32_t category;           ///< +20 item category (10 diamond ticket, 20 growth package, ...)
    int32_t itemType;           ///< +24 item type (2 card, 3 dice, 22 skin, 26 cube, 32 roulette, ...)
    int32_t reserved28;         ///< +28
    int32_t currencyType;       ///< +32 currency the item is sold for (1 real money, 5 gold)
    uint8_t reserved36[8];      ///< +36
    int64_t itemValue;          ///< +44 amount of currency the item gives
    double sellPrice;           ///< +52 base sell price (also the base of the dice resell price)
    uint8_t reserved60[16];     ///< +60
    int32_t limitLevel;         ///< +76 lowest player level that may buy it
    int32_t directPrice;        ///< +80 direct price in the second currency (1 or more: has one)
    uint8_t reserved84[8];      ///< +84
    char descKey[16];           ///< +92 string-table key of the description
    int32_t characterType;      ///< +108 character type of a character card
    int32_t probabilityCountId; ///< +112
    int32_t randomBoxIndex;     ///< +116 random-box index of a box item
    char imageFileName[64];     ///< +120 image file name
    char imageSceneName[64];    ///< +184 image multi-scene name
    uint8_t reserved248[68];    ///< +248
    char productId[64];         ///< +316
    char storeProductId[68];    ///< +380 store product id of an in-app purchase item, NUL-terminated
    int32_t displayOrder;       ///< +448 shop order
    int32_t rewardSPointExp;    ///< +452 social-point experience value (the field the modify overlay changes)
    int32_t isSkin;             ///< +456
    int32_t shopViewType;       ///< +460 shop view type (2 shown as new)
    int32_t reserved464;        ///< +464
    int32_t skillStoreIndex;    ///< +468 skill store index
    int32_t rouletteId;         ///< +472 roulette id of a roulette item
    int32_t seedType;           ///< +476
    uint8_t reserved480[16];    ///< +480
    int32_t partFlag;           ///< +496 1: the item is a part item
};

/// One entry of the item modify overlay and of the file values (8 bytes; also the wire record of
/// `CSC_CHAGE_ITEMMODIFYINFO`).
struct _ITEM_MODIFY_INFO {
    int32_t itemInfoUID; ///< item id
    int32_t value;       ///< social-point experience value
};

/// One row of a random-box probability file (16 bytes).
struct _RANDOM_BOX_INFO {
    int32_t itemInfoUID; ///< content item id
    int32_t weight;      ///< weight in the file; the running sum of the box's rows up to this one once loaded
    int32_t value8;      ///< carried for the client's views
    int32_t value12;     ///< carried for the client's views
};

/// One row of "Data/LuckyChanceProbability.dat" (68 bytes).
struct LUCKYBUNUS_SELECT_INFO {
    int32_t randomBoxIndex;      ///< +0 random-box index of the box item the row applies to (key)
    int32_t normalWeight;        ///< +4 weight of the normal result
    int32_t luckyWeight;         ///< +8 weight of the lucky result
    int32_t normalRandomBoxIndex;///< +12 random-box index drawn for the normal result
    int32_t luckyRandomBoxIndex; ///< +16 random-box index drawn for the lucky result
    char cEventViewMessage[3][16]; ///< +20 string-table keys of the box's event texts ("-1": none)
    int32_t GetKey() const { return randomBoxIndex; }
};

/// One row of "Data/PriceTier.dat" (52 bytes).
struct _PRICE_TIER_INFO {
    int32_t priceTier;      ///< +0 price tier (key)
    char tierApple[16];     ///< +4
    union {
        char priceText[32]; ///< +20 price text shown for the tier (both texts below)
        struct {
            char tierGoogle[16];  ///< +20
            char tierJPY[16];     ///< +36
        };
    };
};

/// One row of "Data/BoxTypeInfo.dat" (132 bytes).
struct _BOX_TYPE_INFO {
    int32_t boxKind;        ///< +0 box kind (key)
    char iconName[64];      ///< +4 read by the item-icon view
    char openEffect[64];    ///< +68 name of the box's opening effect
};

/// The first record of "Data/Reselling.dat" (48 bytes): dice resell prices by kind 0 to 5.
struct _RESELLING_INFO {
    int32_t basePrice[6];   ///< +0 base price by kind
    int32_t levelPrice[6];  ///< +24 extra price per level above 1, by kind
};

/// One row of a roulette file "Data/RouletteProbability_<id>.dat" (68 bytes).
struct _ROULETTE_REWARD {
    int32_t index;                 ///< +0
    int32_t rewardItem;            ///< +4
    int32_t rewardSkillStoreUID;   ///< +8
    int32_t currencyType;          ///< +12
    int64_t currencyValue;         ///< +16
    char rewardMailNickName[16];   ///< +24
    char rewardMailCONTENT[16];    ///< +40
    int32_t mailboxType;           ///< +56
    int32_t mailBoxKind;           ///< +60
    int32_t weight;     ///< +64 weight in the file; the running sum within the roulette once loaded
};

/// One row of "Data/CardAbility.dat" (32 bytes).
struct _CARD_ABILITY_TABLE_INFO {
    int32_t characterType;           ///< +0 character type (key)
    int32_t maxLevel;                ///< +4 maximum level
    int32_t growthTypeId;            ///< +8 growth type id
    int32_t levelCostTableId;        ///< +12 level-cost table id
    int32_t reserved16;              ///< +16
    int32_t cardGrade;               ///< +20 card grade (attack damage)
    int32_t reserved24;              ///< +24
    int32_t nCardResetSellPriceRate; ///< +28 reset mileage percentage (client)
};

/// One row of "Data/GrowthType.dat" (48 bytes).
struct _CARD_GROWTH_TYPE {
    int32_t growthTypeId;   ///< +0 growth type id (key)
    int32_t openLevel;      ///< +4 level from which the row applies
    int32_t abilityIndex;   ///< +8 ability index 0 to 12
    int32_t reserved12;     ///< +12
    int32_t valueOpen;      ///< +16 ability value at the open level
    int32_t valueMax;       ///< +20 ability value at the maximum level
    int32_t skillUID;       ///< +24 skill uid that opens (0 or less: none)
    uint8_t reserved28[16]; ///< +28
    int32_t episode;        ///< +44 story episode that must be cleared first (0 none)
};

/// One row of "Data/LevelupCost.dat" (16 bytes).
struct _LEVELUP_COST_TABLE {
    int32_t costTableId;    ///< +0 cost table id
    int32_t level;          ///< +4 level
    int32_t nupgradeCount;  ///< +8 cost of reaching this level (card copies consumed)
    int32_t nupgradeGold;   ///< +12 gold of reaching this level
};

/// One row of "Data/CardUpgrade.dat" (28 bytes); read by the client's card views.
struct _CARD_UPGRADE_INFO {
    int32_t cardGrade;         ///< +0
    int32_t cardLevel;         ///< +4
    int32_t probAbilityIndex;  ///< +8
    int32_t currencyType;      ///< +12
    int64_t currencyValue;     ///< +16
    int32_t resultGrade;       ///< +24
};

/// One row of "Data/CardPackFix.dat" (24 bytes).
struct CARDPACK_FIX_INFO {
    int32_t cardPackId;         ///< +0 key
    uint8_t reserved4[12];      ///< +4
    int32_t FixCharacterGroup;  ///< +16 card list id
    int32_t SelectCount;        ///< +20
};

/// One row of "Data/CharacterCardFixList.dat" (24 bytes).
struct CHARACTERCARD_FIX_LIST {
    int32_t groupId;        ///< +0 key
    int32_t reserved4;      ///< +4
    int32_t FixCharacter;   ///< +8 card item id
    uint8_t reserved12[12]; ///< +12
};

/// One row of "Data/FirstCreateCardInfo.dat" (56 bytes).
struct _FIRST_CREATE_CARD_INFO {
    int32_t itemInfoUID;    ///< +0 item id of a starting card
    uint8_t reserved4[52];  ///< +4
};

/// One row of "Data/GetCardProbability.dat" (60 bytes).
struct _CHARACTER_CARD_SKIN_PROBABILITY {
    int32_t nIndex;         ///< +0 key
    uint8_t reserved4[56];  ///< +4 read by the client
};

/// One row of "Data/GetCardSkin.dat" (28 bytes).
struct _CHARACTER_CARD_SKIN {
    int32_t characterType;  ///< +0 first key
    int32_t grade;          ///< +4 second key
    uint8_t reserved8[20];  ///< +8 read by the client
};

/// One row of a card level-rate file (120 bytes in the file).
struct _CARD_LEVEL_RATE_FILE {
    int32_t weight[30];
};

/// A card level-rate row as held (124 bytes): the weights as running sums, then their total.
struct _CARD_LEVEL_RATE {
    int32_t weight[30]; ///< running sums
    int32_t total;      ///< the last running sum
};

/// The first record of "Data/AbilityCorrect.dat" (104 bytes): correction factor by ability index.
struct _ABILITY_CORRECT {
    double factor[kAbilityCount];
};

/// One row of "Data/DiceEnchantInfo.dat" (88 bytes).
struct _DICE_ENCHANT_INFO {
    int32_t diceItemUID;          ///< +0 dice item id (key)
    int32_t enchantPrice[9];      ///< +4 enchant price by level 0 to 8
    int32_t enchantResellPrice[9];///< +40 enchant resell price by level 0 to 8
    int32_t abilityFileId;        ///< +76 dice ability file id
    int32_t resellPriceRate;      ///< +80 resell price rate (percent)
    int32_t resellEnchantRate;    ///< +84 resell rate of enchant prices (percent)
};

/// The first record of "Data/DiceAbility_<id>.dat" (520 bytes): the ability vector of dice level 0 to 9.
struct _DICE_ABILITY {
    union {
        int32_t ability[10][kAbilityCount];
        int32_t enchantAbility[10 * kAbilityCount];  ///< the same values, level by level
    };
};

/// The current ability values of a dice (52 bytes).
struct DICE_ABILITY_INFO {
    int32_t ability[kAbilityCount];  ///< one per dice ability
};

/// A buff's ability values and their maximums (108 bytes).
struct BUFF_ABILITY_INFO {
    int32_t index;                       ///< +0
    int32_t ability[kAbilityCount];      ///< +4 one per ability, as a dice's
    int32_t ability_Max[kAbilityCount];  ///< +56 the maximum of each
};

/// A dice enchant row with its ability block (608 bytes).
struct _DICE_ENCHANT_DATA {
    _DICE_ENCHANT_INFO info;
    _DICE_ABILITY ability;
};

/// One row of "Data/SkinInfo.dat" (472 bytes).
struct _SKIN_INFO {
    int32_t skinItemUID;         ///< +0 skin item id (key)
    int32_t characterType;       ///< +4 character type the skin fits (its base item)
    int32_t abilityFileId;       ///< +8 skin ability file id
    int32_t displayorder;        ///< +12
    int32_t displayNew;          ///< +16
    char cardBGSpr[64];          ///< +20
    char ilustBGSpr[64];         ///< +84
    char hologramFrontSpr[64];   ///< +148
    char hologramBackSpr[64];    ///< +212
    char skinNum[64];            ///< +276
    char skinNum2[64];           ///< +340
    char skinOutLine[64];        ///< +404
    int32_t skinType;            ///< +468
};

/// The first record of "Data/SkinAbility_<id>.dat" (52 bytes).
struct _SKIN_ABILITY_INFO {
    int32_t ability[kAbilityCount];
};

/// A skin row with its ability block (524 bytes).
struct _SKIN_DATA {
    _SKIN_INFO info;
    _SKIN_ABILITY_INFO ability;
};

/// One opened card skill (20 bytes): the result row of the card skill lookups.
struct stBOARD_CARDSKILLINFO {
    int32_t skillUID;   ///< skill uid
    int32_t openLevel;  ///< level at which it opens
    int32_t maxLevel;   ///< card maximum level
    int32_t level;      ///< effective level
    int32_t kind;       ///< 0 a skill of the character card, 1 a character-collection buff
};

#pragma pack(pop)

static_assert(sizeof(_ITEM_INFO) == 500, "_ITEM_INFO is 500 bytes");
static_assert(offsetof(_ITEM_INFO, itemType) == 24 && offsetof(_ITEM_INFO, itemValue) == 44 &&
                  offsetof(_ITEM_INFO, sellPrice) == 52 && offsetof(_ITEM_INFO, characterType) == 108 &&
                  offsetof(_ITEM_INFO, randomBoxIndex) == 116 && offsetof(_ITEM_INFO, storeProductId) == 380 &&
                  offsetof(_ITEM_INFO, rewardSPointExp) == 452 && offsetof(_ITEM_INFO, rouletteId) == 472 &&
                  offsetof(_ITEM_INFO, partFlag) == 496,
              "_ITEM_INFO field offsets");
static_assert(sizeof(_ITEM_MODIFY_INFO) == 8, "_ITEM_MODIFY_INFO is 8 bytes");
static_assert(sizeof(_RANDOM_BOX_INFO) == 16, "_RANDOM_BOX_INFO is 16 bytes");
static_assert(sizeof(LUCKYBUNUS_SELECT_INFO) == 68, "LUCKYBUNUS_SELECT_INFO is 68 bytes");
static_assert(offsetof(LUCKYBUNUS_SELECT_INFO, cEventViewMessage) == 20, "LUCKYBUNUS_SELECT_INFO event texts at 20");
static_assert(sizeof(_PRICE_TIER_INFO) == 52 && offsetof(_PRICE_TIER_INFO, priceText) == 20 &&
                  offsetof(_PRICE_TIER_INFO, tierApple) == 4 && offsetof(_PRICE_TIER_INFO, tierGoogle) == 20 &&
                  offsetof(_PRICE_TIER_INFO, tierJPY) == 36,
              "_PRICE_TIER_INFO");
static_assert(sizeof(_BOX_TYPE_INFO) == 132 && offsetof(_BOX_TYPE_INFO, openEffect) == 68, "_BOX_TYPE_INFO");
static_assert(sizeof(_RESELLING_INFO) == 48, "_RESELLING_INFO is 48 bytes");
static_assert(sizeof(_ROULETTE_REWARD) == 68 && offsetof(_ROULETTE_REWARD, currencyValue) == 16 &&
                  offsetof(_ROULETTE_REWARD, rewardMailNickName) == 24 &&
                  offsetof(_ROULETTE_REWARD, rewardMailCONTENT) == 40 && offsetof(_ROULETTE_REWARD, mailboxType) == 56 &&
                  offsetof(_ROULETTE_REWARD, mailBoxKind) == 60 && offsetof(_ROULETTE_REWARD, weight) == 64,
              "_ROULETTE_REWARD");
static_assert(sizeof(_CARD_ABILITY_TABLE_INFO) == 32 && offsetof(_CARD_ABILITY_TABLE_INFO, cardGrade) == 20,
              "_CARD_ABILITY_TABLE_INFO");
static_assert(sizeof(_CARD_GROWTH_TYPE) == 48 && offsetof(_CARD_GROWTH_TYPE, skillUID) == 24 &&
                  offsetof(_CARD_GROWTH_TYPE, episode) == 44,
              "_CARD_GROWTH_TYPE");
static_assert(sizeof(_LEVELUP_COST_TABLE) == 16, "_LEVELUP_COST_TABLE is 16 bytes");
static_assert(sizeof(_CARD_UPGRADE_INFO) == 28, "_CARD_UPGRADE_INFO is 28 bytes");
static_assert(sizeof(CARDPACK_FIX_INFO) == 24 && offsetof(CARDPACK_FIX_INFO, FixCharacterGroup) == 16,
              "CARDPACK_FIX_INFO");
static_assert(sizeof(CHARACTERCARD_FIX_LIST) == 24 && offsetof(CHARACTERCARD_FIX_LIST, FixCharacter) == 8,
              "CHARACTERCARD_FIX_LIST");
static_assert(sizeof(_FIRST_CREATE_CARD_INFO) == 56, "_FIRST_CREATE_CARD_INFO is 56 bytes");
static_assert(sizeof(_CHARACTER_CARD_SKIN_PROBABILITY) == 60, "_CHARACTER_CARD_SKIN_PROBABILITY is 60 bytes");
static_assert(sizeof(_CHARACTER_CARD_SKIN) == 28, "_CHARACTER_CARD_SKIN is 28 bytes");
static_assert(sizeof(_CARD_LEVEL_RATE_FILE) == 120 && sizeof(_CARD_LEVEL_RATE) == 124, "_CARD_LEVEL_RATE");
static_assert(sizeof(_ABILITY_CORRECT) == 104, "_ABILITY_CORRECT is 104 bytes");
static_assert(sizeof(_DICE_ENCHANT_INFO) == 88 && offsetof(_DICE_ENCHANT_INFO, enchantResellPrice) == 40 &&
                  offsetof(_DICE_ENCHANT_INFO, abilityFileId) == 76,
              "_DICE_ENCHANT_INFO");
static_assert(sizeof(_DICE_ABILITY) == 520 && sizeof(_DICE_ENCHANT_DATA) == 608, "dice ability");
static_assert(sizeof(DICE_ABILITY_INFO) == 52, "DICE_ABILITY_INFO is 52 bytes");
static_assert(sizeof(BUFF_ABILITY_INFO) == 108 && offsetof(BUFF_ABILITY_INFO, ability_Max) == 56,
              "BUFF_ABILITY_INFO is 108 bytes");
static_assert(offsetof(_SKIN_INFO, displayorder) == 12 && offsetof(_SKIN_INFO, cardBGSpr) == 20 &&
                  offsetof(_SKIN_INFO, ilustBGSpr) == 84 && offsetof(_SKIN_INFO, hologramFrontSpr) == 148 &&
                  offsetof(_SKIN_INFO, hologramBackSpr) == 212 && offsetof(_SKIN_INFO, skinNum) == 276 &&
                  offsetof(_SKIN_INFO, skinNum2) == 340 && offsetof(_SKIN_INFO, skinOutLine) == 404 &&
                  offsetof(_SKIN_INFO, skinType) == 468,
              "_SKIN_INFO");
static_assert(sizeof(_SKIN_INFO) == 472 && sizeof(_SKIN_ABILITY_INFO) == 52 && sizeof(_SKIN_DATA) == 524, "skin");
static_assert(sizeof(stBOARD_CARDSKILLINFO) == 20, "stBOARD_CARDSKILLINFO is 20 bytes");
