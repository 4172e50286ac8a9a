// @file Tests of the cached game-history record.
#include "data/cGameResultHistoryInfo.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(cGameResultHistoryInfo, KeepsTheServerBytesAndStartsUnset) {
    cGameResultHistoryInfo info;
    // The reference points at the held record, so the checks see the object's own bytes. The first
    // loop uses ASSERT to stop at the first wrong byte instead of reporting each one.
    const auto* held = reinterpret_cast<const uint8_t*>(&info.getInfo());
    for (size_t i = 0; i < sizeof(GameResultsHistory); ++i) ASSERT_EQ(0, held[i]) << "zero after construction";
    EXPECT_EQ(-1, info.getTargetUserUID());
    EXPECT_EQ(-1, info.getRequestTime());

    GameResultsHistory record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    // The pattern starts 5, 18, 31 and does not repeat within 256 bytes, so bytes that were
    // shifted, swapped or left out show up.
    for (size_t i = 0; i < sizeof(record); ++i) bytes[i] = static_cast<uint8_t>(i * 13 + 5);
    info.setInfo(record);
    EXPECT_EQ(0, std::memcmp(&record, &info.getInfo(), sizeof(record))) << "all 345 bytes kept";
    info.setTargetUserUID(700);
    info.setRequestTime(5000);
    EXPECT_EQ(700, info.getTargetUserUID());
    EXPECT_EQ(5000, info.getRequestTime());
}

}  // namespace
