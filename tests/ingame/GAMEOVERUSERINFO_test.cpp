// @file Tests of the per-player game-over record: its 778-byte layout and what its constructor clears.
#include "ingame/controller/GAMEOVERUSERINFO.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(GAMEOVERUSERINFO, TheConstructorClearsTheThreeSkillRecordsAtTheirOffsets) {
    GAMEOVERUSERINFO record;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    const ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    for (size_t offset : {463u, 499u, 527u}) {
        EXPECT_EQ(0, std::memcmp(bytes + offset, &empty, sizeof(empty))) << "skill record at " << offset;
    }
}

TEST(GAMEOVERUSERINFO, ReadsTheUserIdAndTheFlagsAtTheirOffsets) {
    unsigned char bytes[778] = {};
    const int64_t uid = 0x0102030405060708LL;
    std::memcpy(bytes, &uid, 8);
    bytes[74] = 1;
    bytes[652] = 1;
    GAMEOVERUSERINFO record;
    std::memcpy(&record, bytes, sizeof(bytes));
    EXPECT_EQ(uid, static_cast<int64_t>(record.userUID));
    EXPECT_EQ(1, record.bLose);
    EXPECT_EQ(1, record.bLosingStreak);
}
