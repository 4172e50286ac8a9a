// @file Ranking records of the wire that only the ranking screens read: the hall of fame and the weekly reward.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// One nation of one week of the hall of fame (40 bytes); the code has no terminator.
struct stFameInfo_Nation {
    int32_t nWeek;         ///< +0 week, 0 for an empty slot
    int32_t nRank;         ///< +4 place 1..3
    char szNation[4];      ///< +8 nation code
    int64_t nScore;        ///< +12
    int32_t nWinCount;     ///< +20
    int64_t WeekStartTime; ///< +24 server seconds
    int64_t WeekEndTime;   ///< +32 server seconds
};
static_assert(sizeof(stFameInfo_Nation) == 40 && offsetof(stFameInfo_Nation, nScore) == 12 &&
                  offsetof(stFameInfo_Nation, WeekStartTime) == 24,
              "stFameInfo_Nation is 40 bytes");

/// One week of the hall of fame (120 bytes): places 1, 2 and 3.
struct stFameInfo_Week {
    stFameInfo_Nation stNationInfo[3];
};
static_assert(sizeof(stFameInfo_Week) == 120, "stFameInfo_Week is 120 bytes");

/// The weekly reward result the lobby hands to the last-week popup (45 bytes).
struct RESULT_TOTAL_REWARD_INFO {
    uint8_t bSuccess;        ///< +0
    int32_t nItemUID;        ///< +1
    int32_t nBoxType;        ///< +5
    int32_t nTotalPlay;      ///< +9 games played last week
    int64_t nPlayRewardGold; ///< +13 gold for the games played
    int32_t nRank;           ///< +21
    int32_t nCurrencyType;   ///< +25
    int64_t nCurrencyValue;  ///< +29
    int32_t nRankRewardItem; ///< +37 item of the rank reward, above 0 when there is one
    int32_t nReserved;       ///< +41 not read
};
static_assert(sizeof(RESULT_TOTAL_REWARD_INFO) == 45 && offsetof(RESULT_TOTAL_REWARD_INFO, nRank) == 21 &&
                  offsetof(RESULT_TOTAL_REWARD_INFO, nCurrencyValue) == 29 &&
                  offsetof(RESULT_TOTAL_REWARD_INFO, nRankRewardItem) == 37,
              "RESULT_TOTAL_REWARD_INFO is 45 bytes");

#pragma pack(pop)
