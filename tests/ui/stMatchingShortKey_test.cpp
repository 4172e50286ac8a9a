// @file Tests of the game-pad short-key table.
#include <gtest/gtest.h>

#include "ui/stMatchingShortKey.h"

// Looks up each listed name through GetShortKeyValue and expects its code, -1 for an unknown name;
// the failure message quotes the name, so an empty or space-ended one stays visible.
TEST(stMatchingShortKeyTest, NamesGiveTheirControllerCodes) {
    const struct {
        const char* name;
        int code;
    } rows[] = {
        {"A", 1004}, {"B", 1005}, {"C", 1006}, {"X", 1007}, {"Y", 1008}, {"Z", 1009}, {"L1", 1015}, {"R1", 1016},
        {"L2", 1017}, {"R2", 1018},
        // exact, case-sensitive names only
        {"a", -1}, {"", -1}, {"L", -1}, {"L3", -1}, {"A ", -1}, {"!L1", -1},
    };
    for (const auto& row : rows) EXPECT_EQ(GetShortKeyValue(row.name), row.code) << '"' << row.name << '"';
}
