// @file Requests to the clan ranking server (stSR_*) and its answers (stRS_*): each starts with the request's
// uid (the `stSR_RS_Header` head, laid out as the first field). Packed little-endian, sizes checked.
#pragma once

#include <cstdint>

#include "net/MsgWireRecords.h"
#include "net/RequestRecords.h"

#pragma pack(push, 1)

/// The head of every ranking-server record (8 bytes).
struct stSR_RS_Header {
    int64_t requestUID;
};
static_assert(sizeof(stSR_RS_Header) == 8, "stSR_RS_Header is 8 bytes");

/// A clan's ranking figures asked for (16 bytes).
struct stSR_ASK_FAMILY_INFO {
    int64_t requestUID;  ///< +0
    int64_t FamID;       ///< +8
};
static_assert(sizeof(stSR_ASK_FAMILY_INFO) == 16, "stSR_ASK_FAMILY_INFO is 16 bytes");

/// A range of the clan ranking asked for (24 bytes).
struct stSR_ASK_FAMILY_RANK_INFO {
    int64_t requestUID;  ///< +0
    int64_t famID;       ///< +8
    int32_t beginIndex;  ///< +16
    int32_t endIndex;    ///< +20
};
static_assert(sizeof(stSR_ASK_FAMILY_RANK_INFO) == 24, "stSR_ASK_FAMILY_RANK_INFO is 24 bytes");

/// Points added to a clan's ranking score (20 bytes).
struct stSR_FAMILY_RANKSCORE_ADD {
    int64_t requestUID;  ///< +0
    int64_t FamID;       ///< +8
    int32_t addScore;    ///< +16
};
static_assert(sizeof(stSR_FAMILY_RANKSCORE_ADD) == 20, "stSR_FAMILY_RANKSCORE_ADD is 20 bytes");

/// A clan's last ranking asked for (16 bytes).
struct stSR_ASK_LAST_FAMILY_RANK {
    int64_t requestUID;  ///< +0
    int64_t FamID;       ///< +8
};
static_assert(sizeof(stSR_ASK_LAST_FAMILY_RANK) == 16, "stSR_ASK_LAST_FAMILY_RANK is 16 bytes");

/// A clan search converted to a ranking score (61 bytes).
struct stSR_ASK_FAMILY_PERCENT_TO_SCORE {
    int64_t requestUID;   ///< +0
    stCS_FAM_SEARCH Req;  ///< +8
};
static_assert(sizeof(stSR_ASK_FAMILY_PERCENT_TO_SCORE) == 8 + sizeof(stCS_FAM_SEARCH),
              "stSR_ASK_FAMILY_PERCENT_TO_SCORE is the head and the search");

/// A clan's ranking figures (52 bytes).
struct stRS_RESULT_FAMILY_INFO {
    int64_t requestUID;     ///< +0
    FAMILY_RANK_INFO info;  ///< +8
};
static_assert(sizeof(stRS_RESULT_FAMILY_INFO) == 52, "stRS_RESULT_FAMILY_INFO is 52 bytes");

/// A clan's last ranking (52 bytes).
struct stRS_RESULT_LAST_FAMILY_RANK {
    int64_t requestUID;     ///< +0
    FAMILY_RANK_INFO info;  ///< +8
};
static_assert(sizeof(stRS_RESULT_LAST_FAMILY_RANK) == 52, "stRS_RESULT_LAST_FAMILY_RANK is 52 bytes");

/// A clan search with its ranking score (69 bytes).
struct stRS_RESULT_FAMILY_PERCENT_TO_SCORE {
    int64_t requestUID;          ///< +0
    stCS_FAM_SEARCH Req;         ///< +8
    int64_t ConvertedRankScore;  ///< +61
};
static_assert(sizeof(stRS_RESULT_FAMILY_PERCENT_TO_SCORE) == 16 + sizeof(stCS_FAM_SEARCH),
              "stRS_RESULT_FAMILY_PERCENT_TO_SCORE is the head, the search and the score");

#pragma pack(pop)
