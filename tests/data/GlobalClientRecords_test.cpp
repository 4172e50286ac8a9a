// @file Tests of the client records the global state keeps byte for byte: banners, collections, rewards.
#include "data/GlobalClientRecords.h"

#include <gtest/gtest.h>

#include "tests/data/ModelFixture.h"

namespace {

using modeltest::BytesOf;
using modeltest::ReadLE;

// Works the opposite way to a parsing test: fields are set by name, then the struct's bytes are
// read back at fixed offsets. The distinct values show which field landed where.
TEST(GlobalClientRecords, BannerCollectionAndRewardFieldsAtTheirOffsets) {
    _USER_BANNER_INFO banner;
    banner.leadValue = 0x0102030405060708LL;
    banner.bannerId = 0x11;
    banner.bannerKind = 2;
    banner.endTime = 0x22;
    // Setting the last array element checks the array's start and length at once: four-byte items
    // from 36 put itemId[3] at 48, and stepCount follows directly at 52.
    banner.itemId[3] = 0x33;
    banner.stepCount[0] = 0x44;
    banner.priceGroup[3] = 0x55;
    banner.discountSlot = 1;
    banner.discountPercent = 0x66;
    const std::vector<uint8_t> bytes = BytesOf(banner);
    // Stops the test on a wrong size, since the reads below rely on these offsets existing. The
    // percent at 88 ends at 92, leaving one more byte in the record.
    ASSERT_EQ(93u, bytes.size());
    EXPECT_EQ(0x0102030405060708ULL, ReadLE(bytes, 0, 8));
    EXPECT_EQ(0x11u, ReadLE(bytes, 16, 4));
    EXPECT_EQ(2u, ReadLE(bytes, 20, 4));
    EXPECT_EQ(0x22u, ReadLE(bytes, 28, 8));
    EXPECT_EQ(0x33u, ReadLE(bytes, 48, 4));
    EXPECT_EQ(0x44u, ReadLE(bytes, 52, 4));
    EXPECT_EQ(0x55u, ReadLE(bytes, 80, 4));
    EXPECT_EQ(1u, ReadLE(bytes, 84, 4));
    EXPECT_EQ(0x66u, ReadLE(bytes, 88, 4));

    stCharacterCollection collection;
    collection.groupIndex = 7;
    // With the four-byte group index first, element 5 lies at 4 + 5 * 4 = 24, and buffOnOff
    // follows at 28.
    collection.charStockId[5] = 8;
    collection.buffOnOff = 1;
    collection.nLevel = 3;
    const std::vector<uint8_t> collectionBytes = BytesOf(collection);
    EXPECT_EQ(8u, ReadLE(collectionBytes, 24, 4));
    EXPECT_EQ(1u, ReadLE(collectionBytes, 28, 4));
    EXPECT_EQ(3u, ReadLE(collectionBytes, 32, 4));

    _USER_MILEAGE_SHOP_INFO mileage;
    mileage.itemId = 9;
    mileage.buyCount = 2;
    // Five significant bytes prove that the period time is wider than 32 bits.
    mileage.periodTime = 0x0A0B0C0D0E;
    const std::vector<uint8_t> mileageBytes = BytesOf(mileage);
    EXPECT_EQ(2u, ReadLE(mileageBytes, 4, 4));
    EXPECT_EQ(0x0A0B0C0D0EULL, ReadLE(mileageBytes, 8, 8));

    _USER_ACHIEVEMENT_LANDMARK landmark;
    landmark.nAchievementID = 7;
    landmark.nLandmarkID = 12;
    landmark.nCount = 4;
    landmark.nState = 3;
    const std::vector<uint8_t> landmarkBytes = BytesOf(landmark);
    EXPECT_EQ(7u, ReadLE(landmarkBytes, 0, 4));
    EXPECT_EQ(12u, ReadLE(landmarkBytes, 4, 4));
    EXPECT_EQ(4u, ReadLE(landmarkBytes, 8, 4));
    EXPECT_EQ(3u, ReadLE(landmarkBytes, 12, 4));
    stRewardThreeTimeGame three;
    three.nLastRewardTime = 5;
    // The nested time is found at 36 counted from the start of the outer record, so a change in
    // the size of either struct's leading fields shows here.
    three.rewardInfo.nThreeTimePlayRewardTime = 6;
    const std::vector<uint8_t> threeBytes = BytesOf(three);
    EXPECT_EQ(5u, ReadLE(threeBytes, 20, 8));
    EXPECT_EQ(6u, ReadLE(threeBytes, 36, 8));
}

}  // namespace
