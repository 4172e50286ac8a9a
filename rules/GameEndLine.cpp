// @file The log line that tells how a game ended.
#include "rules/GameEndLine.h"

#include <cstdio>

#include "rules/RulesTypes.h"

// Turns a finish type and the ranked seats into one log line. GameEndLine takes the wording from
// FinishTypeName and labels places by list position alone, so the caller must pass the seats
// already sorted.
const char* FinishTypeName(int finishType) {
    // Indexed by finish type, so the order must follow the enumeration; a type added without a
    // text leaves a null pointer, which GameEndLine would append to a string.
    static const char* const kNames[FinishType_Max] = {
        "no named finish",          "three monopolies",        "a line monopoly",     "all tours",
        "three monopolies and a line", "a line of tours",      "the time limit",      "the last turn",
        "the boss killed (1)",      "the boss killed (2)",     "the boss killed (3)", "the boss killed (4)"};
    return finishType >= 0 && finishType < FinishType_Max ? kNames[finishType] : "an unknown finish";
}

std::string GameEndLine(int finishType, const std::vector<GameEndSeat>& places) {
    static const char* const kPlaces[4] = {"1st", "2nd", "3rd", "4th"};
    std::string line = "Game over : FinishType = " + std::to_string(finishType) + " (" + FinishTypeName(finishType) + ")";
    for (size_t i = 0; i < places.size(); ++i) {
        const GameEndSeat& at = places[i];
        char seat[96];
        // Index 4 and beyond read "next", as kPlaces has four labels.
        std::snprintf(seat, sizeof seat, "%s%s seat %d ", i == 0 ? ", " : "; ", i < 4 ? kPlaces[i] : "next", at.seat);
        char figures[96];
        std::snprintf(figures, sizeof figures, " money %lld worth %lld %s", static_cast<long long>(at.money),
                      static_cast<long long>(at.worth), at.won ? "Win" : "Lose");
        // The name is joined outside the fixed buffers, so its length cannot cut the line.
        line += seat + at.name + figures;
    }
    return line;
}
