// @file The reward breakdown's skill gold: rows 2 and 3 by the source of the record's first skill.
#include <gtest/gtest.h>

#include <cstring>

#include "data/GAMEOVERUSERINFO.h"
#include "ingame/scene/result/GameResultRecord.h"

namespace {

/// A zeroed record with the first skill's source and gold written as raw little-endian bytes.
GAMEOVERUSERINFO RecordWithSkill(int32_t source, int64_t gold) {
    GAMEOVERUSERINFO mine;
    unsigned char bytes[sizeof(GAMEOVERUSERINFO)] = {};
    // Only the low byte of `source` is kept, so the helper can express 0 to 255; the tests pass 0
    // to 3.
    const unsigned char sourceBytes[4] = {static_cast<unsigned char>(source), 0, 0, 0};
    std::memcpy(bytes + 463 + 8, sourceBytes, 4);  // nType of the skill at 463
    // The lowest byte goes first: 5000000000 is 0x12A05F200, so bytes 491 to 495 become 00 F2 05
    // 2A 01 and the rest stay 0. A value above 32 bits exposes any narrowing on the way to the
    // cell.
    for (int i = 0; i < 8; ++i) bytes[491 + i] = static_cast<unsigned char>(static_cast<uint64_t>(gold) >> (8 * i));
    // The copy overwrites the whole record, so the rate below has to be set after it.
    std::memcpy(static_cast<void*>(&mine), bytes, sizeof(bytes));
    mine.nCollectRate[1] = 10;
    return mine;
}

}  // namespace

TEST(GameRewardBreakdown, TheFirstSkillsGoldFillsRowTwoOrThreeBySource) {
    gameresult::Figures f;
    f.fullGold = 1000;
    const int32_t collect[3] = {0, 0, 0};
    struct Case {
        int32_t source;
        // Source 0 puts the gold in row 3; 1 and 2 add it to row 2, giving 100 + 5000000000; 3
        // adds it to neither. The 100 is rate 10 applied to a full gold of 1000.
        int64_t row2, row3;
    } cases[] = {{0, 100, 5000000000LL}, {1, 100 + 5000000000LL, 0}, {2, 100 + 5000000000LL, 0}, {3, 100, 0}};
    for (const Case& c : cases) {
        const gameresult::Breakdown b = gameresult::ComputeBreakdown(RecordWithSkill(c.source, 5000000000LL), f, collect);
        EXPECT_EQ(c.row2, b.cell[1][1]) << "source " << c.source;
        EXPECT_EQ(c.row3, b.cell[2][1]) << "source " << c.source;
        EXPECT_EQ(0, b.cell[2][0]);
        EXPECT_EQ(0, b.cell[2][2]);
    }
}

TEST(GameRewardBreakdown, AbuseOrCancelledGoldClearsTheSkillGoldToo) {
    for (int which = 0; which < 2; ++which) {
        // Fresh figures for each pass, so exactly one of the two flags is set at a time.
        gameresult::Figures f;
        f.fullGold = 1000;
        (which == 0 ? f.abuseMode : f.goldCancelled) = true;
        const int32_t collect[3] = {0, 0, 0};
        // Sources 0 and 1 would put the 77 in row 3 and row 2 respectively, so both destinations
        // are checked. Row 2 must also lose its usual 100.
        for (int32_t source : {0, 1}) {
            const gameresult::Breakdown b = gameresult::ComputeBreakdown(RecordWithSkill(source, 77), f, collect);
            EXPECT_EQ(0, b.cell[1][1]) << which << "/" << source;
            EXPECT_EQ(0, b.cell[2][1]) << which << "/" << source;
        }
    }
}
