// @file One player of the lobby's ranking list as scripts read it.
#pragma once

#include <cstdint>
#include <string>

/// A ranked player: uid, nickname, overall rank, score, nation, this week's play and the equipped card.
struct stLobbyRankPlayerInfo {
    int64_t uid = 0;
    std::string nickName;
    int32_t nAllRank = 0;
    int32_t score = 0;
    std::string nationCode;
    bool isNationPlayer = false;
    bool bWeekPlay = false;
    int32_t equipCardID = 0;
    int32_t equipCardLevel = 0;
};
