// @file Packed records of the client's item, card, dice, cube, shop, gacha and collection tables.
#pragma once

// Every record is the byte image of one row of its data file ("Data/<name>.dat"): little-endian,
// packed, texts NUL-padded (a text filling its field has no NUL). Fields the client does not read are
// kept as reserved bytes. `GetKey()` answers the key the table is ordered by.

#include <cstddef>
#include <cstdint>

#include "rules/TarnelItemRecords_events.h"

/// The cube row of the client (the cube table "Data/CubeData.dat", keyed by its cube id at 4): the file's row
/// as it is, with its key.
struct stCubeData {
    _CUBE_DATA_INFO data;
    int getKey() const { return data.nCubeId; }
};

#pragma pack(push, 1)

/// One row of "Data/RewardValue.dat" (24 bytes), read by scripts only.
struct _AI_REWARD_INFO {
    int32_t nDifficulty;  ///< +0
    int32_t nReward[5];   ///< +4
};

/// One row of "Data/Characterbook.dat" (208 bytes): a card of the normal (kind 1) or special (kind 2) book.
struct _CardDictionary {
    int32_t kind;                   ///< +0 1 normal book, 2 special book
    int32_t number;                 ///< +4 key
    int32_t characterType;          ///< +8
    int32_t gradeType;              ///< +12
    char characterDesc[16];         ///< +16
    char abilityDesc[16];           ///< +32
    char multiScene[64];            ///< +48
    int32_t specialAbility1Type;    ///< +112
    char specialAbility1Desc[16];   ///< +116
    int32_t specialAbility2Type;    ///< +132
    char specialAbility2Desc[16];   ///< +136
    int32_t specialAbility3Type;    ///< +152
    char specialAbility3Desc[16];   ///< +156
    int32_t displayOrder;           ///< +172
    char characterMixGrade[16];     ///< +176
    char characterCategory[16];     ///< +192
    int32_t GetKey() const { return number; }
};

/// One row of "Data/LuckyItemClientInfo.dat" (344 bytes): how a lucky item (accessory) is shown.
struct stLUCKY_ITEM_CLIENT_INFO {
    int32_t itemUID;                    ///< +0 skill UID (key)
    char cKeyBenefit[16];               ///< +4
    int32_t iIconType;                  ///< +20
    char cIconSceneName[30];            ///< +24
    char cIconExplain[16];              ///< +54
    char name[16];                      ///< +70
    char summary[16];                   ///< +86
    char descKey[16];                   ///< +102
    char requireKey[16];                ///< +118
    char inGameEffectKey[16];           ///< +134
    char inGameEffectKey2[16];          ///< +150
    char inGameEffectStringKey[16];     ///< +166
    int32_t display;                    ///< +182 above 0: listed
    char inGameEffectSound[64];         ///< +186
    int32_t displayIndex;               ///< +250
    int32_t shopShotcut;                ///< +254
    int32_t HowtoGetType;               ///< +258
    char text262[16];                   ///< +262
    int32_t value278;                   ///< +278
    char cGrowIconSceneName[30];        ///< +282
    char inGameGrowEffectTitleKey[16];  ///< +312
    char inGameGrowEffectContentKey[16];///< +328
    int32_t GetKey() const { return itemUID; }
};

/// One row of "Data/CardPackSpr.dat" (156 bytes).
struct _CardPackSpr {
    int32_t cardPackIndex;          ///< +0 key
    char cardPackBtn[30];           ///< +4
    char cardPackBtnAni[30];        ///< +34
    char cardPackOpen[30];          ///< +64
    char cardPackOpenEffect[30];    ///< +94
    char Grade[16];                 ///< +124
    char Title[16];                 ///< +140
    int32_t GetKey() const { return cardPackIndex; }
};

/// One row of "Data/CardPackChrAni.dat" (100 bytes).
struct _CardPackCharAni {
    int32_t characterType;  ///< +0 key
    char characterAni[96];  ///< +4
    int32_t GetKey() const { return characterType; }
};

/// One row of "Data/LuckyItemGachaSpr.dat" (156 bytes).
struct _LuckyItemGachaSpr {
    int32_t skillStoreID;           ///< +0 key
    int32_t effectType;             ///< +4
    char titleStringIndex[16];      ///< +8
    char effectMultiScene[64];      ///< +24
    char boxScene[64];              ///< +88
    int32_t isSpecialGachaEffect;   ///< +152
    int32_t GetKey() const { return skillStoreID; }
};

/// One row of "Data/IconInfo.dat" (104 bytes): an icon of one of six kinds.
struct _IconInfo {
    int32_t kind;               ///< +0 icon kind 0 to 5 (other kinds are not loaded)
    int32_t index;              ///< +4 key within the kind
    char multiSceneName[64];    ///< +8
    char stringIndex[16];       ///< +72
    char formatIndex[16];       ///< +88
    int32_t GetKey() const { return index; }
};

/// One row of the repurchase tables (8 bytes): an item and the item sold in its place on a second buy.
struct _RepurchaseItemInfo {
    int32_t originalItemId;   ///< +0
    int32_t repurchaseItemId; ///< +4
};

/// One row of "Data/DiceEffectInfo.dat" (1,248 bytes): the sounds and effects of one dice.
struct DiceEffectInfo {
    int32_t itemInfoUID;                ///< +0 dice item id (key)
    char DiceThrowNormalSound[64];      ///< +4
    char DiceBoundNormalSound[4][64];   ///< +68 bounces 1 to 4
    char DiceThrowTaleSound[64];        ///< +324
    char DiceBoundTaleSound[4][64];     ///< +388
    char DiceThrowSound[64];            ///< +644
    char DiceBoundSound[4][64];         ///< +708
    char DiceEffectSpr[64];             ///< +964
    int32_t effectValues[5];            ///< +1028 bounce and tail effect opacities and quantities
    char FloorEffect1[64];              ///< +1048
    int32_t FloorEffect1Depth;          ///< +1112
    char FloorEffect2[64];              ///< +1116
    int32_t FloorEffect2Depth;          ///< +1180
    char AmbientEffect[64];             ///< +1184
    int32_t GetKey() const { return itemInfoUID; }
};

/// The dice book's visibility of a dice.
enum : int32_t { SHOWDICE_TYPE_HIDE = 0, SHOWDICE_TYPE_SHOW = 1, SHOWDICE_TYPE_EVENT = 2 };

/// One row of "Data/Dicebook.dat" (12 bytes).
struct _DiceBook {
    int32_t itemInfoId; ///< +0 key
    int32_t sequence;   ///< +4
    int32_t visible;    ///< +8 SHOWDICE_TYPE_*
    int32_t GetKey() const { return itemInfoId; }
};

/// One row of "Data/CharacterClient.dat" (336 bytes): how a character is shown.
struct _CharacterData {
    int32_t kind;                       ///< +0
    int32_t index;                      ///< +4 key
    int32_t characterType;              ///< +8
    char characterDesc[16];             ///< +12
    char multiSceneAlbumType[64];       ///< +28
    int32_t value92;                    ///< +92
    char characterCategory[16];         ///< +96
    char tokenSprName[64];              ///< +112
    char LobbySprName[64];              ///< +176
    char GettingCardEffect[64];         ///< +240
    int32_t isShowList;                 ///< +304
    int32_t HowToGetType;               ///< +308
    char GainInformation[16];           ///< +312
    int32_t grade;                      ///< +328
    int32_t availableObtainedArenaLv;   ///< +332
    int32_t GetKey() const { return index; }
};

/// One row of "Data/CharacterBoard.dat" (76 bytes).
struct _CharacterBoardResource {
    int32_t index;              ///< +0 key
    int32_t minLv;              ///< +4 lowest level of the pedestal
    int32_t maxLv;              ///< +8 highest level of the pedestal
    char boardSceneName[64];    ///< +12 pedestal scene
    int32_t GetKey() const { return index; }
};

/// One row of "Data/CharacterCardBg.dat" (260 bytes).
struct _CharacterCardBg {
    int32_t index;              ///< +0 key: the character grade
    char background[64];        ///< +4 background scene of "spr/SmallCardBg.q7spr" (need not end in NUL)
    char cardFrame[64];         ///< +68 cover scene
    char cardEffectBack[64];    ///< +132 effect behind the card
    char cardEffectFront[64];   ///< +196 effect in front of the card
    int32_t GetKey() const { return index; }
};

/// One row of "Data/CharacterRankBoard.dat" (42 bytes).
struct _CharacterRankBoardResource {
    int32_t index;          ///< +0 key (-1: a scene that later rows may override)
    int32_t startRank;      ///< +4 rank limit (above 0: applies)
    int32_t startRankPro;   ///< +8 percentage limit (above 0: applies)
    char sceneName[30];     ///< +12 pedestal scene
    int32_t GetKey() const { return index; }
};

/// One row of "Data/Episode_info.dat" (160 bytes).
struct _stCharacterEpisodeInfo {
    int32_t nIndex;          ///< +0 key
    char charFileName[32];       ///< +4 the character's file name (its "charspr/%s_episode.q7spr")
    char episodeTitle[16];       ///< +36 title key
    char episodeDescription[16]; ///< +52 description key
    char gameModeString[16];     ///< +68 special-mode text key
    char mapIcon[30];            ///< +84 map icon scene of "spr/image.q7spr"
    char mapName[16];            ///< +114 map name key
    char winIcon[30];            ///< +130 reward icon scene of "spr/image.q7spr"
    int32_t GetKey() const { return nIndex; }
};

/// One row of "Data/GetCard_eft.dat" (162 bytes): the effects of opening a card, by effect key.
struct _stGetCardEffectData {
    int32_t effectKey;          ///< +0 key: 1000 + card grade, 2000 / 3000 + skill grade
    int32_t value4;             ///< +4
    char spriteFileName[64];    ///< +8
    char openCardEffect[30];    ///< +72
    char frontCardEffect[30];   ///< +102
    char backCardEffect[30];    ///< +132
    int32_t GetKey() const { return effectKey; }
};

/// One row of "Data/CharacterCollectionBase.dat" (276 bytes): one character collection.
struct _stCharacterCollectionBase {
    int32_t nGroupIndex;                    ///< +0
    char TitileString[16];                  ///< +4
    char FrameSprName[64];                  ///< +20
    char FrameMultiSceneName[30];           ///< +84
    char EffectSprName[64];                 ///< +114
    char EffectMultiSceneGetCharacter[30];  ///< +178
    char EffectMultiSceneDisplay[30];       ///< +208
    char EffectMultiSceneLevel[30];         ///< +238
    int32_t nOnOff;                         ///< +268 0 or less: not loaded
    int32_t nOutput;                        ///< +272 display order
    /// The table's key: display order in the high 32 bits, group in the low 32 bits.
    int64_t GetKey() const {
        return static_cast<int64_t>((static_cast<uint64_t>(static_cast<int64_t>(nOutput)) << 32) |
                                    static_cast<uint64_t>(static_cast<int64_t>(nGroupIndex)));
    }
};

/// One row of "Data/GetCardCount.dat" (8 bytes).
struct _stProbabilityCount {
    int32_t nIndex;      ///< +0 key
    int32_t nTotalCount; ///< +4
    int32_t GetKey() const { return nIndex; }
};

/// One row of "Data/GetItemCount.dat" (24 bytes).
struct _stGetItemCount {
    int32_t index;                ///< +0 key
    int32_t nTotalCount;          ///< +4 items a pack gives
    int32_t aLuckyGradeCount[4];  ///< +8 of them, the count of each lucky grade 1 to 4
    int32_t GetKey() const { return index; }
};

/// One row of "Data/Levelup_package_imme.dat" (40 bytes): a level-up package and its immediate reward.
struct _stPackageItem {
    int32_t id;             ///< +0 key
    int32_t rewardId;       ///< +4 reward item paid at once
    char name[16];          ///< +8
    char description[16];   ///< +24
    int32_t GetKey() const { return id; }
};

/// One row of "Data/Levelup_package_lv.dat" (16 bytes): the reward of a package at a level.
struct _stPackageItemReward {
    int32_t packageId;  ///< +0 key
    int32_t step;       ///< +4 step of the package (0: the purchase reward)
    int32_t level;      ///< +8 player level the step needs
    int32_t rewardId;   ///< +12 reward item id
    int32_t GetKey() const { return packageId; }
};

/// One row of "Data/Levelup_package_show.dat" (8 bytes).
struct _stPackageItemShow {
    int32_t packageId;  ///< +0 key
    int32_t level;      ///< +4
    int32_t GetKey() const { return packageId; }
};

/// One row of "Data/Levelup_package_client.dat" (164 bytes): how a growth package is shown.
struct _stGrowPackageUIInfo {
    int32_t nStockID;               ///< +0 key
    char strTitleString1[16];       ///< +4
    char strDescString[16];         ///< +20
    char strStoreUISprName[64];     ///< +36
    char strStoreUIMultiScene[30];  ///< +100
    char strPercentSceneName[30];   ///< +130
    int32_t nOpenLv;                ///< +160
    int32_t GetKey() const { return nStockID; }
};

/// One row of "Data/GachaBanner.dat" (110 bytes).
struct _stGachaBanner {
    int32_t id;             ///< +0 key
    char sprFile[64];       ///< +4
    char bg[30];            ///< +68
    int32_t sequence;       ///< +98
    int32_t visible;        ///< +102
    int32_t autoskipSec;    ///< +106
};

/// Gacha kinds of `_stGachaItem::gachaType` used by the lookups.
enum eGachaType : int32_t { GACHA_TYPE_GRADE = 8, GACHA_TYPE_LUCKY = 9 };

/// One row of "Data/GachaItem.dat" (302 bytes): one item of a gacha page.
struct _stGachaItem {
    int32_t id;                 ///< +0 key
    int32_t gachaType;          ///< +4 eGachaType
    int32_t grade;              ///< +8
    char text12[64];            ///< +12
    char text76[30];            ///< +76
    char bannerScene[30];       ///< +106
    char imageMultiScene[30];   ///< +136
    char btn1_name[16];         ///< +166
    char popup_string[16];      ///< +182
    int32_t btn1_item;          ///< +198 the item id the row sells
    int32_t sortValue;          ///< +202 higher first
    int32_t enabled;            ///< +206 0: not offered
    char animationLayer[30];    ///< +210
    char animationName[30];     ///< +240
    char animationText[16];     ///< +270
    int64_t startTime;          ///< +286
    int64_t endTime;            ///< +294
};

/// Number of items of a first-buy package.
constexpr int MAX_FIRST_BUY_ITEM = 3;

/// One item of a first-buy package (8 bytes).
struct stFirstBuyItem {
    int32_t itemID;
    int32_t buyCount;
};

/// One row of "Data/FirstBuy.dat" (92 bytes): the first-buy package of an attendance kind.
struct _stFirstBuy {
    int32_t attendKind;                       ///< +0 eMULTI_ATTEND_KIND
    stFirstBuyItem items[MAX_FIRST_BUY_ITEM]; ///< +4
    char text28[64];                          ///< +28
};

/// One row of "Data/BannerStore_Grade.dat" (98 bytes).
struct _TOKENEFFECT_DATA {
    int32_t grade;          ///< +0
    char effectFile[64];    ///< +4
    char effectScene[30];   ///< +68
};

/// One row of a VIP guide popup table (644 bytes), loaded by scripts only.
struct VipPopupInfo {
    int32_t id;             ///< +0 key
    uint8_t reserved4[640]; ///< +4
    int32_t GetKey() const { return id; }
};

/// One row of "Data/CharacterLevelSpr.dat" (72 bytes).
struct TokenLevelSpriteInfo {
    int32_t tokenIndex;         ///< +0 character type
    int32_t minLevel;           ///< +4 lowest level of the sprites
    char tokenCardSprName[32];  ///< +8 card file name
    char tokenSprName[32];      ///< +40 token file name
};

/// One row of "Data/CubeIndexReward.dat" (56 bytes).
constexpr int MAX_CUBE_INDEX_REWARD = 5;
struct _CubeIndexRewardInfo {
    int32_t rewardIndex;                    ///< +0 key
    char description1[16];                  ///< +4
    char description2[16];                  ///< +20
    int32_t rewards[MAX_CUBE_INDEX_REWARD]; ///< +36
    int32_t GetKey() const { return rewardIndex; }
};

/// One row of "Data/SkillEquipRating.dat" (12 bytes).
struct stSKILL_EQUIP_RATING {
    int32_t iSkillTypeUID;  ///< +0 key
    int32_t iTypeIndex;     ///< +4
    int32_t iRating;        ///< +8
};

/// One row of "Data/StoreSort.dat" (16 bytes).
struct STORE_SORT {
    int32_t iCardType;  ///< +0
    int32_t iCardSort;  ///< +4
    int32_t iItemType;  ///< +8
    int32_t iItemSort;  ///< +12
};

#pragma pack(pop)

static_assert(sizeof(_AI_REWARD_INFO) == 24, "_AI_REWARD_INFO is 24 bytes");
static_assert(sizeof(_CardDictionary) == 208 && offsetof(_CardDictionary, displayOrder) == 172 &&
                  offsetof(_CardDictionary, characterCategory) == 192,
              "_CardDictionary");
static_assert(sizeof(stLUCKY_ITEM_CLIENT_INFO) == 344 && offsetof(stLUCKY_ITEM_CLIENT_INFO, display) == 182 &&
                  offsetof(stLUCKY_ITEM_CLIENT_INFO, displayIndex) == 250 &&
                  offsetof(stLUCKY_ITEM_CLIENT_INFO, cGrowIconSceneName) == 282 &&
                  offsetof(stLUCKY_ITEM_CLIENT_INFO, inGameGrowEffectContentKey) == 328,
              "stLUCKY_ITEM_CLIENT_INFO");
static_assert(sizeof(_CardPackSpr) == 156 && offsetof(_CardPackSpr, Title) == 140, "_CardPackSpr");
static_assert(sizeof(_CardPackCharAni) == 100, "_CardPackCharAni is 100 bytes");
static_assert(sizeof(_LuckyItemGachaSpr) == 156 && offsetof(_LuckyItemGachaSpr, isSpecialGachaEffect) == 152,
              "_LuckyItemGachaSpr");
static_assert(sizeof(_IconInfo) == 104 && offsetof(_IconInfo, formatIndex) == 88, "_IconInfo");
static_assert(sizeof(_RepurchaseItemInfo) == 8, "_RepurchaseItemInfo is 8 bytes");
static_assert(sizeof(DiceEffectInfo) == 1248 && offsetof(DiceEffectInfo, DiceThrowTaleSound) == 324 &&
                  offsetof(DiceEffectInfo, DiceThrowSound) == 644 && offsetof(DiceEffectInfo, DiceEffectSpr) == 964 &&
                  offsetof(DiceEffectInfo, FloorEffect1) == 1048 && offsetof(DiceEffectInfo, AmbientEffect) == 1184,
              "DiceEffectInfo");
static_assert(sizeof(_DiceBook) == 12, "_DiceBook is 12 bytes");
static_assert(sizeof(_CharacterData) == 336 && offsetof(_CharacterData, isShowList) == 304 &&
                  offsetof(_CharacterData, grade) == 328,
              "_CharacterData");
static_assert(sizeof(_CharacterBoardResource) == 76, "_CharacterBoardResource is 76 bytes");
static_assert(sizeof(_CharacterCardBg) == 260 && offsetof(_CharacterCardBg, cardFrame) == 68 &&
                  offsetof(_CharacterCardBg, cardEffectFront) == 196,
              "_CharacterCardBg is 260 bytes");
static_assert(sizeof(_CharacterRankBoardResource) == 42, "_CharacterRankBoardResource is 42 bytes");
static_assert(sizeof(_stCharacterEpisodeInfo) == 160 && offsetof(_stCharacterEpisodeInfo, charFileName) == 4 &&
                  offsetof(_stCharacterEpisodeInfo, mapIcon) == 84 && offsetof(_stCharacterEpisodeInfo, mapName) == 114 &&
                  offsetof(_stCharacterEpisodeInfo, winIcon) == 130,
              "_stCharacterEpisodeInfo is 160 bytes");
static_assert(sizeof(_stGetCardEffectData) == 162 && offsetof(_stGetCardEffectData, backCardEffect) == 132,
              "_stGetCardEffectData");
static_assert(sizeof(_stCharacterCollectionBase) == 276 && offsetof(_stCharacterCollectionBase, nOnOff) == 268 &&
                  offsetof(_stCharacterCollectionBase, nOutput) == 272,
              "_stCharacterCollectionBase");
static_assert(sizeof(_stProbabilityCount) == 8 && sizeof(_stGetItemCount) == 24, "probability counts");
static_assert(offsetof(_stGetItemCount, nTotalCount) == 4 && offsetof(_stGetItemCount, aLuckyGradeCount) == 8,
              "_stGetItemCount");
static_assert(sizeof(_stPackageItem) == 40 && sizeof(_stPackageItemReward) == 16 && sizeof(_stPackageItemShow) == 8,
              "package records");
static_assert(sizeof(_stGrowPackageUIInfo) == 164 && offsetof(_stGrowPackageUIInfo, nOpenLv) == 160,
              "_stGrowPackageUIInfo");
static_assert(sizeof(_stGachaBanner) == 110 && offsetof(_stGachaBanner, sequence) == 98 &&
                  offsetof(_stGachaBanner, autoskipSec) == 106,
              "_stGachaBanner");
static_assert(sizeof(_stGachaItem) == 302 && offsetof(_stGachaItem, btn1_item) == 198 &&
                  offsetof(_stGachaItem, enabled) == 206 && offsetof(_stGachaItem, startTime) == 286,
              "_stGachaItem");
static_assert(sizeof(_stFirstBuy) == 92 && offsetof(_stFirstBuy, text28) == 28, "_stFirstBuy");
static_assert(sizeof(_TOKENEFFECT_DATA) == 98, "_TOKENEFFECT_DATA is 98 bytes");
static_assert(sizeof(VipPopupInfo) == 644, "VipPopupInfo is 644 bytes");
static_assert(sizeof(TokenLevelSpriteInfo) == 72, "TokenLevelSpriteInfo is 72 bytes");
static_assert(sizeof(stCubeData) == sizeof(_CUBE_DATA_INFO) && offsetof(stCubeData, data) == 0 &&
                  offsetof(_CUBE_DATA_INFO, nCubeId) == 4,
              "a cube row is the file's row, its cube id at 4");
static_assert(sizeof(_CubeIndexRewardInfo) == 56, "_CubeIndexRewardInfo is 56 bytes");
static_assert(sizeof(stSKILL_EQUIP_RATING) == 12, "stSKILL_EQUIP_RATING is 12 bytes");
static_assert(sizeof(STORE_SORT) == 16, "STORE_SORT is 16 bytes");
