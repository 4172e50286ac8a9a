// @file Tests of the per-player game-over record: its 778-byte layout and what its constructor clears.
#include "data/GAMEOVERUSERINFO.h"

#include <gtest/gtest.h>

#include <cstring>

// Compares raw bytes with ACTIVE_SKILL_INFO::Empty() instead of naming the fields, so a member
// added or resized in front of a skill record shows up here even while the constructor still
// clears it.
TEST(GAMEOVERUSERINFO, TheConstructorClearsTheThreeSkillRecordsAtTheirOffsets) {
    GAMEOVERUSERINFO record;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    const ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    for (size_t offset : {463u, 499u, 527u}) {
        EXPECT_EQ(0, std::memcmp(bytes + offset, &empty, sizeof(empty))) << "skill record at " << offset;
    }
}

// Copies a zeroed 778-byte image with a few set bytes over a constructed record; a flag that reads
// back as 1 confirms its offset, 74 for bLose and 652 for bLosingStreak.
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

TEST(GAMEOVERUSERINFO, TheGameArenaAndSingleResultsKeepTheirLayouts) {
    GAMEOVERRESULT result;
    std::memset(static_cast<void*>(&result), 0, sizeof(result));
    // Seat 2 alone has not lost, so the bLose bytes read 1, 1, 0, 1 and a wrong record stride is
    // caught.
    for (int i = 0; i < 4; ++i) {
        result.Gui[i].userUID = 1000 + i;
        result.Gui[i].bLose = static_cast<uint8_t>(i != 2);
    }
    result.etc[0] = 0x11;
    result.etc[83] = 0x22;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&result);
    for (int i = 0; i < 4; ++i) {
        int64_t uid = 0;
        std::memcpy(&uid, bytes + 778 * i, sizeof(uid));
        EXPECT_EQ(1000 + i, uid) << "player record " << i << " at " << 778 * i;
        EXPECT_EQ(i != 2 ? 1 : 0, bytes[778 * i + 74]) << i;
    }
    // Four records of 778 bytes end at 3112, where etc starts, and its index 83 lies at 3112 + 83
    // = 3195.
    EXPECT_EQ(0x11, bytes[3112]);
    EXPECT_EQ(0x22, bytes[3195]);

    PKGAMEOVERRESULT arena;
    std::memset(static_cast<void*>(&arena), 0, sizeof(arena));
    arena.stGameOverResult = result;
    arena.stPkResult[39] = 0x33;
    const auto* pk = reinterpret_cast<const unsigned char*>(&arena);
    EXPECT_EQ(0, std::memcmp(pk, bytes, sizeof(result))) << "the arena result starts with the game result";
    // The arena's own bytes start at 3196, right after the 84 bytes of etc, so index 39 lies at
    // 3196 + 39 = 3235.
    EXPECT_EQ(0x33, pk[3235]);

    SINGLEGAMEOVERRESULT single;
    single.userUID = 0x0102030405060708LL;
    single.nServPNum = 2;
    single.FinishType = 3;
    single.iLeftTurn = 4;
    single.iLeftTime = 5;
    single.tBasicReward = 6;
    single.tClearReward = 7;
    single.nClearType = 8;
    single.tUserMoney = 9;
    single.tUserGoldVessaryVIP = 10;
    single.vessaryVIPBonusRate = 11;
    // Little-endian image in the order assigned above, without padding: 8 + 1 + 4 + 4 + 4 + 8 + 8
    // + 4 + 8 + 8 + 4 = 61 bytes.
    const unsigned char expected[61] = {8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0,
                                        6, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0,
                                        9, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(expected, &single, sizeof(expected)));
}
