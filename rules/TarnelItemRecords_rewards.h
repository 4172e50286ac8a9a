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
    uint8_t reserved16[220]; ///< +16 read by the client
    int32_t nFirstReward;    ///< +236 reward of rank 1
    int32_t nRangeReward;    ///< +240 reward of the ranks within the row's range
    uint8_t reserved244[4];  ///< +244
};

/// One record of "Data/PlayRewardInfo.dat" (52 bytes); six are held, read by the client.
struct _PLAY_REWARD_INFO {
    int32_t values[13];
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
    uint8_t reserved28[84];   ///< +28 texts and the box type, read by the client's views
    int32_t nActive;          ///< +112 1: active
};

/// The first record of "Data/ReturnRecommenderReward.dat" (82 bytes), read by the client.
struct _RETURN_RECOMMENDER_REWARD_INFO {
    uint8_t raw[82];
};

/// One row of the new-player rewards (76 bytes).
struct _NEWPLAYER_REWARD_INFO {
    int32_t nKey;            ///< +0 key
    uint8_t reserved4[72];   ///< +4 read by the client
};

/// The first record of the first-login rewards (56 bytes), read by the client.
struct _FIRST_LOGIN_REWARD_INFO {
    uint8_t raw[56];
};

/// One row of the old-version rewards (48 bytes).
struct _OLD_VERSION_REWARD {
    int32_t nClientKind;     ///< +0 client kind 0 or 1 (group key)
    uint8_t reserved4[44];   ///< +4 read by the client
};

/// One row of "Data/RewardThreeTimeGame.dat" (36 bytes).
struct _REWARD_THREE_TIME_GAME {
    int32_t nKey;            ///< +0 key
    int32_t nActive;         ///< +4 1: the row is offered
    int32_t reserved8;       ///< +8
    int32_t nHeldValue;      ///< +12 the value the holder keeps from the first row that has one
    int32_t nHours;          ///< +16 the play window (cool-down) in hours
    uint8_t reserved20[16];  ///< +20 read by the client
};

/// One row of the album rewards (116 bytes).
struct _ALBUM_REWARD_INFO {
    int32_t nAlbumId;        ///< +0 album id (key)
    uint8_t reserved4[112];  ///< +4 read by the client
};

/// One row of the album play rewards (44 bytes), read by the client.
struct _stGAME_REWARD_ADD_FOR_ALBUM {
    int32_t values[11];
};

/// One row of "Data/InviteFriendRewardItem.dat" (72 bytes), read by the client.
struct _INVITE_FRIEND_REWARD_INFO {
    int32_t values[18];
};

/// One row of the daily gold rewards (80 bytes).
struct DAILY_GOLD_REWARD {
    int32_t nRewardKind;     ///< +0 reward kind
    int32_t nMinAmount;      ///< +4 lowest amount
    int32_t nMaxAmount;      ///< +8 highest amount
    int32_t nWeight;         ///< +12 weight
    uint8_t reserved16[64];  ///< +16 read by the client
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
static_assert(offsetof(_RANK_REWARD_INFO, nPercent) == 12 && offsetof(_RANK_REWARD_INFO, nFirstReward) == 236 &&
                  offsetof(_RANK_REWARD_INFO, nRangeReward) == 240,
              "_RANK_REWARD_INFO offsets");
static_assert(sizeof(_PLAY_REWARD_INFO) == 52, "_PLAY_REWARD_INFO is 52 bytes");
static_assert(sizeof(_ALLRANK_REWARD_INFO) == 136 && offsetof(_ALLRANK_REWARD_INFO, nMaxRank) == 8 &&
                  offsetof(_ALLRANK_REWARD_INFO, boxType_Basic) == 60 && offsetof(_ALLRANK_REWARD_INFO, szEmblem) == 64 &&
                  offsetof(_ALLRANK_REWARD_INFO, ResetRatio) == 80 && offsetof(_ALLRANK_REWARD_INFO, nMinScore) == 84 &&
                  offsetof(_ALLRANK_REWARD_INFO, default_score) == 96 && offsetof(_ALLRANK_REWARD_INFO, szGradeName) == 100 &&
                  offsetof(_ALLRANK_REWARD_INFO, tierNameIndex) == 116 && offsetof(_ALLRANK_REWARD_INFO, nShieldPrice) == 132,
              "_ALLRANK_REWARD_INFO");
static_assert(sizeof(_RANK_TIER_INFO) == 12, "_RANK_TIER_INFO is 12 bytes");
static_assert(sizeof(_SLEEPUSER_REWARD_INFO) == 116 && offsetof(_SLEEPUSER_REWARD_INFO, nActive) == 112,
              "_SLEEPUSER_REWARD_INFO");
static_assert(sizeof(_RETURN_RECOMMENDER_REWARD_INFO) == 82, "_RETURN_RECOMMENDER_REWARD_INFO is 82 bytes");
static_assert(sizeof(_NEWPLAYER_REWARD_INFO) == 76, "_NEWPLAYER_REWARD_INFO is 76 bytes");
static_assert(sizeof(_FIRST_LOGIN_REWARD_INFO) == 56, "_FIRST_LOGIN_REWARD_INFO is 56 bytes");
static_assert(sizeof(_OLD_VERSION_REWARD) == 48, "_OLD_VERSION_REWARD is 48 bytes");
static_assert(sizeof(_REWARD_THREE_TIME_GAME) == 36 && offsetof(_REWARD_THREE_TIME_GAME, nHeldValue) == 12 &&
                  offsetof(_REWARD_THREE_TIME_GAME, nHours) == 16,
              "_REWARD_THREE_TIME_GAME");
static_assert(sizeof(_ALBUM_REWARD_INFO) == 116, "_ALBUM_REWARD_INFO is 116 bytes");
static_assert(sizeof(_stGAME_REWARD_ADD_FOR_ALBUM) == 44, "_stGAME_REWARD_ADD_FOR_ALBUM is 44 bytes");
static_assert(sizeof(_INVITE_FRIEND_REWARD_INFO) == 72, "_INVITE_FRIEND_REWARD_INFO is 72 bytes");
static_assert(sizeof(DAILY_GOLD_REWARD) == 80 && offsetof(DAILY_GOLD_REWARD, nWeight) == 12, "DAILY_GOLD_REWARD");
static_assert(sizeof(REWAR_GAMERESULT_BONUS_RATE) == 8, "REWAR_GAMERESULT_BONUS_RATE is 8 bytes");
