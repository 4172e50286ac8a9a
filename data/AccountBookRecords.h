// @file Account records of the user's books and tours: the card, lucky item and dice dictionary entries and the
// reward dictionary flags, a buy limit, a landmark achievement update and the world-tour records. Packed
// little-endian, sizes checked.
#pragma once

#include <cstdint>
#include <cstring>

#include "data/GlobalClientRecords.h"

#pragma pack(push, 1)

/// A card dictionary entry (128 bytes).
struct stCARD_DICTIONARY_INFO {
    char szInfo[128];  ///< NUL-padded

    void clear() { std::memset(this, 0, sizeof(*this)); }
};
static_assert(sizeof(stCARD_DICTIONARY_INFO) == 128, "stCARD_DICTIONARY_INFO is 128 bytes");

/// A lucky item dictionary entry (128 bytes).
struct stLUCKY_DICTIONARY_INFO {
    char szInfo[128];  ///< NUL-padded

    void clear() { std::memset(this, 0, sizeof(*this)); }
};
static_assert(sizeof(stLUCKY_DICTIONARY_INFO) == 128, "stLUCKY_DICTIONARY_INFO is 128 bytes");

/// Which dictionary rewards are due (2 bytes).
struct stREWARD_DICTIONARY_INFO {
    uint8_t bCardReward;   ///< +0
    uint8_t bLuckyReward;  ///< +1

    void clear() { std::memset(this, 0, sizeof(*this)); }
};
static_assert(sizeof(stREWARD_DICTIONARY_INFO) == 2, "stREWARD_DICTIONARY_INFO is 2 bytes");

/// A dice dictionary entry (128 bytes).
struct stDICE_DICTIONARY_INFO {
    char szInfo[128];  ///< NUL-padded

    void clear() { std::memset(this, 0, sizeof(*this)); }
};
static_assert(sizeof(stDICE_DICTIONARY_INFO) == 128, "stDICE_DICTIONARY_INFO is 128 bytes");

/// How often a shop item may be bought (8 bytes).
struct stLIMIT_ITEM_DATA {
    int32_t stockID;     ///< +0
    int32_t limitCount;  ///< +4
};
static_assert(sizeof(stLIMIT_ITEM_DATA) == 8, "stLIMIT_ITEM_DATA is 8 bytes");

/// A landmark achievement's progress update (24 bytes).
struct USER_ACHIEVEMENT_UPDATE_DATA {
    _USER_ACHIEVEMENT_LANDMARK user_achieve_data;  ///< +0
    int32_t nupdateCount;                          ///< +16
    int32_t nMaxdataCount;                         ///< +20
};
static_assert(sizeof(USER_ACHIEVEMENT_UPDATE_DATA) == 24, "USER_ACHIEVEMENT_UPDATE_DATA is 24 bytes");

/// A world-tour stop (16 bytes).
struct WORLD_TOUR_INFO {
    int32_t WorldTourKey;  ///< +0
    int32_t State;         ///< +4
    int64_t LandingTime;   ///< +8
};
static_assert(sizeof(WORLD_TOUR_INFO) == 16, "WORLD_TOUR_INFO is 16 bytes");

/// A world-tour reward (20 bytes).
struct WORLD_TOUR_REWARD_INFO {
    int32_t ItemInfoUID;    ///< +0
    int32_t SkillUID;       ///< +4
    int32_t CurrencyType;   ///< +8
    int64_t CurrencyValue;  ///< +12
};
static_assert(sizeof(WORLD_TOUR_REWARD_INFO) == 20, "WORLD_TOUR_REWARD_INFO is 20 bytes");

/// A world-tour stop with its reward (36 bytes).
struct WORLD_TOUR_ALL_INFO {
    WORLD_TOUR_INFO Tour;            ///< +0
    WORLD_TOUR_REWARD_INFO Reward;   ///< +16
};
static_assert(sizeof(WORLD_TOUR_ALL_INFO) == 36, "WORLD_TOUR_ALL_INFO is 36 bytes");

#pragma pack(pop)
