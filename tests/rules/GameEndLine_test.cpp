// @file Tests of the game-end log line: the finish's name and every seat's place, money, worth and result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/GameEndLine.h"

// The ordinals in the line come from the position in `places`, not from the seat number, the money
// or the result. The second row puts the losing seat 0 first and prints seat 2 twice, as 2nd and
// 3rd, so the list is neither sorted nor stripped of repeats.
TEST(GameEndLineTest, TheLineNamesTheFinishAndEverySeatInPlaceOrder) {
    const GameEndSeat winner{2, "Computer Brin", 1830000, 2120000, true};
    const GameEndSeat second{0, "Tester", 1990000, 1990000, false};
    // A negative money with a worth of 0 shows that the sign is printed and that the two amounts
    // stay separate.
    const GameEndSeat broke{3, "Computer Sela", -40000, 0, false};
    const struct {
        const char* name;
        int finish;
        std::vector<GameEndSeat> places;
        std::string line;
    } rows[] = {
        {"last turn, two seats", 7, {winner, second},
         "Game over : FinishType = 7 (the last turn), 1st seat 2 Computer Brin money 1830000 worth 2120000 Win; "
         "2nd seat 0 Tester money 1990000 worth 1990000 Lose"},
        {"a monopoly, the bankrupt last", 2, {second, winner, winner, broke},
         "Game over : FinishType = 2 (a line monopoly), 1st seat 0 Tester money 1990000 worth 1990000 Lose; "
         "2nd seat 2 Computer Brin money 1830000 worth 2120000 Win; 3rd seat 2 Computer Brin money 1830000 worth "
         "2120000 Win; 4th seat 3 Computer Sela money -40000 worth 0 Lose"},
        {"no seat", 0, {}, "Game over : FinishType = 0 (no named finish)"},
        {"an unknown finish", 12, {}, "Game over : FinishType = 12 (an unknown finish)"},
        {"a negative finish", -1, {}, "Game over : FinishType = -1 (an unknown finish)"},
    };
    // An empty list must end the line after the finish's name, with no comma.
    for (const auto& row : rows) EXPECT_EQ(row.line, GameEndLine(row.finish, row.places)) << row.name;
    EXPECT_STREQ("the boss killed (4)", FinishTypeName(11));
    EXPECT_STREQ("the time limit", FinishTypeName(6));
}
