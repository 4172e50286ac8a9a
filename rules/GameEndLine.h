// @file The log line that tells how a game ended: its finish and every seat's place, money and result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One seat at the end of a game, as the game-end line tells it.
struct GameEndSeat {
    int seat = -1;        ///< the seat (server seat number)
    std::string name;     ///< the player's name
    int64_t money = 0;    ///< money in hand
    int64_t worth = 0;    ///< money and buildings (what the places of a game without a named finish go by)
    bool won = false;     ///< the seat won (its side, in a team game)
};

/// What the finish type means ("the last turn", "three monopolies", ...); "an unknown finish" outside 0..11.
const char* FinishTypeName(int finishType);

/// "Game over : FinishType = 7 (the last turn), 1st seat 2 NAME money 1830000 worth 2120000 Win; 2nd seat 0
/// NAME money ... Lose; ..." with the seats in the order given (first place first).
std::string GameEndLine(int finishType, const std::vector<GameEndSeat>& places);
