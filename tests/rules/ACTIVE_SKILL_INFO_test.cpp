// @file Tests of the fired-skill record: its 28-byte layout and the empty record.
#include "rules/ACTIVE_SKILL_INFO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(ACTIVE_SKILL_INFO, GoldenBytesSevenFieldsWithoutGaps) {
    ACTIVE_SKILL_INFO skill;
    // Four different byte values make the storage order visible: 0x01020304 must be stored as 04
    // 03 02 01, so the expected bytes are those of a little-endian host.
    skill.iSkillUID = 0x01020304;
    skill.iSkillType = 17;
    skill.nType = 1;
    skill.iActiveType = 1;
    skill.iLimitSkill_RemainCount = 2;
    skill.iLimitSkill_MaxCount = -1;
    skill.iLandMarkIndex = 0x0A0B;
    const std::vector<uint8_t> expected = {
        0x04, 0x03, 0x02, 0x01,  // iSkillUID
        0x11, 0x00, 0x00, 0x00,  // iSkillType
        0x01, 0x00, 0x00, 0x00,  // nType
        0x01, 0x00, 0x00, 0x00,  // iActiveType
        0x02, 0x00, 0x00, 0x00,  // iLimitSkill_RemainCount
        0xFF, 0xFF, 0xFF, 0xFF,  // iLimitSkill_MaxCount
        0x0B, 0x0A, 0x00, 0x00,  // iLandMarkIndex
    };
    // The size check must come first and must be fatal: padding would raise sizeof above 28, and
    // the copy into `read` below relies on both sizes being equal.
    ASSERT_EQ(expected.size(), sizeof(skill));
    std::vector<uint8_t> bytes(sizeof(skill));
    std::memcpy(bytes.data(), &skill, sizeof(skill));
    EXPECT_EQ(expected, bytes);

    ACTIVE_SKILL_INFO read;
    std::memcpy(&read, expected.data(), expected.size());
    EXPECT_EQ(0x01020304, read.iSkillUID);
    EXPECT_EQ(0x0A0B, read.iLandMarkIndex);
}

TEST(ACTIVE_SKILL_INFO, ClearGivesTheEmptyRecordWithBothLimitsUnlimited) {
    ACTIVE_SKILL_INFO skill;
    // Filling with 0x5A first means a field that Clear() left untouched would show up as 5A bytes
    // instead of passing as a lucky zero.
    std::memset(&skill, 0x5A, sizeof(skill));
    skill.Clear();
    // Bytes 16 to 23 are the two limit counts, each -1 and so four FF bytes; the other five fields
    // are zero.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    std::vector<uint8_t> bytes(sizeof(skill));
    std::memcpy(bytes.data(), &skill, sizeof(skill));
    EXPECT_EQ(expected, bytes);
    EXPECT_EQ(0, skill.iSkillType) << "no skill acted";

    const ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    EXPECT_EQ(0, std::memcmp(&empty, &skill, sizeof(skill)));
}
