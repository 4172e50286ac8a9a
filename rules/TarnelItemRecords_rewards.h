// @file The packed records of the rank, tier and reward tables of the content holder.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// One row of "Data/RankRewardInfo.dat" (248 bytes): the reward of a bracket of rank counts.
struct _RANK_REWARD_INFO {
    int32_t nLowRank;        ///< +0 lowest rank count of the bracket
    int32_t nHighRank;       ///< +4 highest rank count (-1 none)
    int32_t nRankLimit;      ///< +8 ranks rewarded by a rank-limit row
    int32_t nPercent;        ///< +12 top percent rewarded by a percent row (0 or less: a rank-limit row)
    int64_t firstItemLimitScore;        ///< +16
    char fileName_First_UP[64];         ///< +24
    char fileName_First_DOWN[64];       ///< +88
    int32_t otherItemUID;               ///< +152
    char nickName_Index[16];            ///< +156
    char message_Index_First_Item[16];  ///< +172
    char message_Index_First_Gold[16];  ///< +188
    char message_Index_Other[16];       ///< +204
    char message_Index_Basic[16];       ///< +220
    int32_t nFirstReward;    ///< +236 reward of rank 1
    int32_t nRangeReward;    ///< +240 reward of the ranks within the row's range
    int32_t boxType_Basic;   ///< +244
};

/// One record of "Data/PlayRewardInfo.dat" (52 bytes); six are held, read by the client.
struct _PLAY_REWARD_INFO {
    int32_t minPlay;               ///< +0
    int32_t maxPlay;               ///< +4
    int32_t minMoney;              ///< +8
    int32_t maxMoney;              ///< +12
    char nickName_Index[16];       ///< +16
    char message_Index_Basic[16];  ///< +32
    int32_t boxType_Basic;         ///< +48
};

/// One row of "Data/AllRankRewardInfoPro.dat" (graded list) or "Data/AllRankRewardInfo.dat" (rank list), 136 bytes.
/// Texts are NUL-padded string-table keys.
struct _ALLRANK_REWARD_INFO {
    int32_t nIndex;                      ///< +0 grade
    int32_t nTier;                       ///< +4 tier
    int32_t nMaxRank;                    ///< +8 minRank: the last rank a rank-list row covers (-1: none)
    int32_t nReward[4];                  ///< +12 currencyType (2 ruby, 5 gold), currencyValue, itemInfoUID1,
                                         ///< itemInfoUID2 (-1 when none)
    char nickName_Index[16];             ///< +28
    char message_Index_Basic[16];        ///< +44
    int32_t boxType_Basic;               ///< +60
    char szEmblem[16];                   ///< +64 emblem name of a grade
    int32_t ResetRatio;                  ///< +80
    int32_t nMinScore;                   ///< +84 InitializationLimitPoint: lowest ranking score of a grade
    int32_t gradeShieldPoint;            ///< +88
    int32_t gradeDownSetScore;           ///< +92
    int32_t default_score;               ///< +96 the score a new week starts from (-1: kept)
    char szGradeName[16];                ///< +100 gradeNameIndex: grade name key
    char tierNameIndex[16];              ///< +116 tier name key
    int32_t nShieldPrice;                ///< +132 price of the ranking shield of a grade
};

/// One row of "Data/TierInfoPro.dat" (12 bytes).
struct _RANK_TIER_INFO {
    int32_t nRankKind;  ///< +0 ranking kind 1..6
    int32_t nTier;      ///< +4 tier 1..3 (1 best)
    int32_t nMinScore;  ///< +8 lowest ranking score of the tier
};

/// One row of "Data/SleepPlayerRewardItem.dat" (116 bytes).
struct _SLEEPUSER_REWARD_INFO {
    int32_t nThreshold;       ///< +0 the row applies when the given value reaches it
    int32_t nKind;            ///< +4 kind
    int32_t currencyType;     ///< +8 currency of the reward
    int32_t currencyValue;    ///< +12 its amount
    int32_t itemInfoUID1;     ///< +16 first reward item
    int32_t itemInfoUID2;     ///< +20 second reward item
    int32_t skillUID;         ///< +24 skill-store index of the reward accessory
    char popup_Index[16];         ///< +28
    char nickName_Index[16];      ///< +44
    char message_Index_Play[16];  ///< +60
    char message_Index_Basic[16]; ///< +76
    int32_t boxType_Basic;        ///< +92
    char rewardScene[16];         ///< +96
    int32_t nActive;          ///< +112 1: active
};

/// The first record of "Data/ReturnRecommenderReward.dat" (82 bytes), read by the client.
struct _RETURN_RECOMMENDER_REWARD_INFO {
    int32_t currencyType;          ///< +0
    int32_t currencyValue;         ///< +4
    int32_t itemInfoUID;           ///< +8
    int32_t SkillStoreIndex;       ///< +12
    char message_Index_Basic[16];  ///< +16
    int32_t boxType_Basic;         ///< +32
    char multiscenename[30];       ///< +36
    char message_Index_Item[16];   ///< +66
};

/// One row of the new-player rewards (76 bytes).
struct _NEWPLAYER_REWARD_INFO {
    int32_t nKey;                  ///< +0 key (the user type)
    int32_t currencyType;          ///< +4
    int32_t currencyValue;         ///< +8
    int32_t itemInfoUID1;          ///< +12
    int32_t itemInfoUID2;          ///< +16
    int32_t skillStoreIndex;       ///< +20
    char nickName_Index[16];       ///< +24
    char message_Index_Play[16];   ///< +40
    char message_Index_Basic[16];  ///< +56
    int32_t boxType_Basic;         ///< +72
};

/// The first record of the first-login rewards of a social-network account (56 bytes).
struct _FIRST_LOGIN_REWARD_INFO {
    int32_t ncurrencyType;      ///< +0
    int32_t ncurrencyValue;     ///< +4
    char nickName_Index[16];    ///< +8
    char message_Index[16];     ///< +24
    int32_t nMailboxtype;       ///< +40
    int32_t nRewardItem[3];     ///< +44 FACEBOOK_REWARD_ITEM_COUNT reward items
};

/// One row of the old-version rewards (48 bytes).
struct _OLD_VERSION_REWARD {
    int32_t nClientKind;          ///< +0 client kind 0 or 1 (group key)
    int32_t stockID;              ///< +4
    int32_t skillStoreID;         ///< +8
    char rewardMailNickName[16];  ///< +12
    char rewardMailCONTENT[16];   ///< +28
    int32_t boxType;              ///< +44
};

/// One row of "Data/RewardThreeTimeGame.dat" (36 bytes).
struct _REWARD_THREE_TIME_GAME {
    int32_t nKey;            ///< +0 key
    int32_t nActive;         ///< +4 1: the row is offered
    int32_t nSockId;         ///< +8
    int32_t nHeldValue;      ///< +12 the value the holder keeps from the first row that has one
    int32_t nHours;          ///< +16 the play window (cool-down) in hours
    char mailContent[16];    ///< +20
};

/// One row of the album rewards (116 bytes).
struct _ALBUM_REWARD_INFO {
    int32_t nAlbumId;              ///< +0 album id (key)
    int32_t rewardCoin;            ///< +4
    int32_t rewardGold;            ///< +8
    int32_t rewardCardPack;        ///< +12
    int32_t rewardSkill;           ///< +16
    int32_t rewardCube;            ///< +20
    int32_t onoffFlag;             ///< +24
    char albumName[16];            ///< +28
    int32_t eventflag;             ///< +44
    char nickName_Index[16];       ///< +48
    char message_Index_Item[16];   ///< +64
    int32_t rewardType;            ///< +80
    int32_t cardSkin[4];           ///< +84 MAX_ALBUM_CARD_COUNT cards of an album
    int32_t cardGrade[4];          ///< +100 one per card of an album
};

/// One row of the album play rewards (44 bytes), read by the client.
struct _stGAME_REWARD_ADD_FOR_ALBUM {
    int32_t nStockID;                 ///< +0
    int32_t nNomal_rate;              ///< +4
    int32_t nCheck_Equip_Card_ID;     ///< +8
    int32_t nCheck_EQuip_Card_Level;  ///< +12
    int32_t nEquip_Card_rate;         ///< +16
    int32_t nCheck_Equip_Skill_ID;    ///< +20
    int32_t nEquip_Skill_rate;        ///< +24
    char mailContent[16];             ///< +28
};

/// One row of "Data/InviteFriendRewardItem.dat" (72 bytes), read by the client.
struct _INVITE_FRIEND_REWARD_INFO {
    int32_t minInviteFriend;       ///< +0 invited friends the step needs
    int32_t rewardItemInfoUID;     ///< +4
    int32_t rewardCurrencyType;    ///< +8
    int32_t rewardCurrencyValue;   ///< +12
    char nickName_Index[16];       ///< +16
    char message_Index_Item[16];   ///< +32
    char message_Index_Gold[16];   ///< +48
    int32_t boxType_Item;          ///< +64
    int32_t boxType_Gold;          ///< +68
};

/// One row of the daily gold rewards (80 bytes).
struct DAILY_GOLD_REWARD {
    int32_t nRewardKind;     ///< +0 reward kind
    int32_t nMinAmount;      ///< +4 lowest amount
    int32_t nMaxAmount;      ///< +8 highest amount
    int32_t nWeight;         ///< +12 weight
    char Resource[64];       ///< +16
};

/// One row of the game-result bonus rates (8 bytes).
struct REWAR_GAMERESULT_BONUS_RATE {
    int32_t nKey;        ///< +0 key
    int32_t nBonusRate;  ///< +4 bonus rate
    int32_t GetKey() const { return nKey; }
};

/// One row of the winner rewards of the arena (no loader fills the table).
struct _PK_WINNER_REWARD_INFO {
    int32_t nKey;  ///< key
};

#pragma pack(pop)

static_assert(sizeof(_RANK_REWARD_INFO) == 248, "_RANK_REWARD_INFO is 248 bytes");
static_assert(offsetof(_RANK_REWARD_INFO, nPercent) == 12 && offsetof(_RANK_REWARD_INFO, firstItemLimitScore) == 16 &&
                  offsetof(_RANK_REWARD_INFO, fileName_First_UP) == 24 &&
                  offsetof(_RANK_REWARD_INFO, fileName_First_DOWN) == 88 &&
                  offsetof(_RANK_REWARD_INFO, otherItemUID) == 152 && offsetof(_RANK_REWARD_INFO, nickName_Index) == 156 &&
                  offsetof(_RANK_REWARD_INFO, message_Index_First_Item) == 172 &&
                  offsetof(_RANK_REWARD_INFO, message_Index_First_Gold) == 188 &&
                  offsetof(_RANK_REWARD_INFO, message_Index_Other) == 204 &&
                  offsetof(_RANK_REWARD_INFO, message_Index_Basic) == 220 &&
                  offsetof(_RANK_REWARD_INFO, nFirstReward) == 236 && offsetof(_RANK_REWARD_INFO, nRangeReward) == 240 &&
                  offsetof(_RANK_REWARD_INFO, boxType_Basic) == 244,
              "_RANK_REWARD_INFO offsets");
static_assert(sizeof(_PLAY_REWARD_INFO) == 52 && offsetof(_PLAY_REWARD_INFO, maxMoney) == 12 &&
                  offsetof(_PLAY_REWARD_INFO, nickName_Index) == 16 &&
                  offsetof(_PLAY_REWARD_INFO, message_Index_Basic) == 32 && offsetof(_PLAY_REWARD_INFO, boxType_Basic) == 48,
              "_PLAY_REWARD_INFO");
static_assert(sizeof(_ALLRANK_REWARD_INFO) == 136 && offsetof(_ALLRANK_REWARD_INFO, nMaxRank) == 8 &&
                  offsetof(_ALLRANK_REWARD_INFO, boxType_Basic) == 60 && offsetof(_ALLRANK_REWARD_INFO, szEmblem) == 64 &&
                  offsetof(_ALLRANK_REWARD_INFO, ResetRatio) == 80 && offsetof(_ALLRANK_REWARD_INFO, nMinScore) == 84 &&
                  offsetof(_ALLRANK_REWARD_INFO, default_score) == 96 && offsetof(_ALLRANK_REWARD_INFO, szGradeName) == 100 &&
                  offsetof(_ALLRANK_REWARD_INFO, tierNameIndex) == 116 && offsetof(_ALLRANK_REWARD_INFO, nShieldPrice) == 132,
              "_ALLRANK_REWARD_INFO");
static_assert(sizeof(_RANK_TIER_INFO) == 12, "_RANK_TIER_INFO is 12 bytes");
static_assert(sizeof(_SLEEPUSER_REWARD_INFO) == 116 && offsetof(_SLEEPUSER_REWARD_INFO, skillUID) == 24 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, popup_Index) == 28 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, nickName_Index) == 44 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, message_Index_Play) == 60 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, message_Index_Basic) == 76 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, boxType_Basic) == 92 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, rewardScene) == 96 && offsetof(_SLEEPUSER_REWARD_INFO, nActive) == 112,
              "_SLEEPUSER_REWARD_INFO");
static_assert(sizeof(_RETURN_RECOMMENDER_REWARD_INFO) == 82 &&
                  offsetof(_RETURN_RECOMMENDER_REWARD_INFO, message_Index_Basic) == 16 &&
                  offsetof(_RETURN_RECOMMENDER_REWARD_INFO, boxType_Basic) == 32 &&
                  offsetof(_RETURN_RECOMMENDER_REWARD_INFO, multiscenename) == 36 &&
                  offsetof(_RETURN_RECOMMENDER_REWARD_INFO, message_Index_Item) == 66,
              "_RETURN_RECOMMENDER_REWARD_INFO is 82 bytes");
static_assert(sizeof(_NEWPLAYER_REWARD_INFO) == 76 && offsetof(_NEWPLAYER_REWARD_INFO, skillStoreIndex) == 20 &&
                  offsetof(_NEWPLAYER_REWARD_INFO, nickName_Index) == 24 &&
                  offsetof(_NEWPLAYER_REWARD_INFO, message_Index_Play) == 40 &&
                  offsetof(_NEWPLAYER_REWARD_INFO, message_Index_Basic) == 56 &&
                  offsetof(_NEWPLAYER_REWARD_INFO, boxType_Basic) == 72,
              "_NEWPLAYER_REWARD_INFO");
static_assert(sizeof(_FIRST_LOGIN_REWARD_INFO) == 56 && offsetof(_FIRST_LOGIN_REWARD_INFO, nMailboxtype) == 40 &&
                  offsetof(_FIRST_LOGIN_REWARD_INFO, nRewardItem) == 44,
              "_FIRST_LOGIN_REWARD_INFO is 56 bytes");
static_assert(sizeof(_OLD_VERSION_REWARD) == 48 && offsetof(_OLD_VERSION_REWARD, skillStoreID) == 8 &&
                  offsetof(_OLD_VERSION_REWARD, rewardMailNickName) == 12 &&
                  offsetof(_OLD_VERSION_REWARD, rewardMailCONTENT) == 28 && offsetof(_OLD_VERSION_REWARD, boxType) == 44,
              "_OLD_VERSION_REWARD");
static_assert(sizeof(_REWARD_THREE_TIME_GAME) == 36 && offsetof(_REWARD_THREE_TIME_GAME, nSockId) == 8 &&
                  offsetof(_REWARD_THREE_TIME_GAME, nHeldValue) == 12 && offsetof(_REWARD_THREE_TIME_GAME, nHours) == 16 &&
                  offsetof(_REWARD_THREE_TIME_GAME, mailContent) == 20,
              "_REWARD_THREE_TIME_GAME");
static_assert(sizeof(_ALBUM_REWARD_INFO) == 116 && offsetof(_ALBUM_REWARD_INFO, albumName) == 28 &&
                  offsetof(_ALBUM_REWARD_INFO, rewardType) == 80 && offsetof(_ALBUM_REWARD_INFO, cardGrade) == 100,
              "_ALBUM_REWARD_INFO is 116 bytes");

static_assert(sizeof(_stGAME_REWARD_ADD_FOR_ALBUM) == 44 &&
                  offsetof(_stGAME_REWARD_ADD_FOR_ALBUM, nEquip_Skill_rate) == 24 &&
                  offsetof(_stGAME_REWARD_ADD_FOR_ALBUM, mailContent) == 28,
              "_stGAME_REWARD_ADD_FOR_ALBUM");
static_assert(sizeof(_INVITE_FRIEND_REWARD_INFO) == 72 && offsetof(_INVITE_FRIEND_REWARD_INFO, rewardCurrencyValue) == 12 &&
                  offsetof(_INVITE_FRIEND_REWARD_INFO, nickName_Index) == 16 &&
                  offsetof(_INVITE_FRIEND_REWARD_INFO, message_Index_Item) == 32 &&
                  offsetof(_INVITE_FRIEND_REWARD_INFO, message_Index_Gold) == 48 &&
                  offsetof(_INVITE_FRIEND_REWARD_INFO, boxType_Item) == 64 &&
                  offsetof(_INVITE_FRIEND_REWARD_INFO, boxType_Gold) == 68,
              "_INVITE_FRIEND_REWARD_INFO");
static_assert(sizeof(DAILY_GOLD_REWARD) == 80 && offsetof(DAILY_GOLD_REWARD, nWeight) == 12 &&
                  offsetof(DAILY_GOLD_REWARD, Resource) == 16,
              "DAILY_GOLD_REWARD");
static_assert(sizeof(REWAR_GAMERESULT_BONUS_RATE) == 8, "REWAR_GAMERESULT_BONUS_RATE is 8 bytes");
static_assert(offsetof(_RANK_REWARD_INFO, nHighRank) == 4 && offsetof(_RANK_REWARD_INFO, nRankLimit) == 8,
              "_RANK_REWARD_INFO field offsets");
static_assert(offsetof(_PLAY_REWARD_INFO, maxPlay) == 4 && offsetof(_PLAY_REWARD_INFO, minMoney) == 8,
              "_PLAY_REWARD_INFO field offsets");
static_assert(offsetof(_SLEEPUSER_REWARD_INFO, nKind) == 4 && offsetof(_SLEEPUSER_REWARD_INFO, currencyType) == 8 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, currencyValue) == 12 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, itemInfoUID1) == 16 &&
                  offsetof(_SLEEPUSER_REWARD_INFO, itemInfoUID2) == 20,
              "_SLEEPUSER_REWARD_INFO field offsets");
static_assert(offsetof(_NEWPLAYER_REWARD_INFO, currencyType) == 4 &&
                  offsetof(_NEWPLAYER_REWARD_INFO, currencyValue) == 8 &&
                  offsetof(_NEWPLAYER_REWARD_INFO, itemInfoUID1) == 12 &&
                  offsetof(_NEWPLAYER_REWARD_INFO, itemInfoUID2) == 16,
              "_NEWPLAYER_REWARD_INFO field offsets");
static_assert(offsetof(_OLD_VERSION_REWARD, stockID) == 4,
              "_OLD_VERSION_REWARD field offsets");
static_assert(offsetof(_REWARD_THREE_TIME_GAME, nActive) == 4,
              "_REWARD_THREE_TIME_GAME field offsets");
static_assert(offsetof(_stGAME_REWARD_ADD_FOR_ALBUM, nNomal_rate) == 4 &&
                  offsetof(_stGAME_REWARD_ADD_FOR_ALBUM, nCheck_Equip_Card_ID) == 8 &&
                  offsetof(_stGAME_REWARD_ADD_FOR_ALBUM, nCheck_EQuip_Card_Level) == 12 &&
                  offsetof(_stGAME_REWARD_ADD_FOR_ALBUM, nEquip_Card_rate) == 16 &&
                  offsetof(_stGAME_REWARD_ADD_FOR_ALBUM, nCheck_Equip_Skill_ID) == 20,
              "_stGAME_REWARD_ADD_FOR_ALBUM field offsets");
static_assert(offsetof(_INVITE_FRIEND_REWARD_INFO, rewardItemInfoUID) == 4 &&
                  offsetof(_INVITE_FRIEND_REWARD_INFO, rewardCurrencyType) == 8,
              "_INVITE_FRIEND_REWARD_INFO field offsets");
static_assert(offsetof(DAILY_GOLD_REWARD, nMinAmount) == 4 && offsetof(DAILY_GOLD_REWARD, nMaxAmount) == 8,
              "DAILY_GOLD_REWARD field offsets");
