// @file Tests of an owned cube: its record byte for byte and the new wrapper's empty slot.
#include "data/cCubeItem.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/data/ModelFixture.h"

namespace {

using modeltest::BytesOf;
using modeltest::ReadLE;
using modeltest::Zeroed;

// Pins the 36-byte layout of a cube record, sets such a record on a new cube to read its end time
// and item id back, and checks that the name key comes from the cube's item row.
TEST(cCubeItem, GoldenBytesAndANewCubeInNoSlot) {
    CUBE_INFO cube = Zeroed<CUBE_INFO>();
    cube.cubeUID = 5, cube.createDate = 6, cube.completeTime = 7, cube.cubeStockID = 8, cube.rewardTableIndex = 9;
    cube.slotNum = -1;
    const std::vector<uint8_t> bytes = BytesOf(cube);
    ASSERT_EQ(36u, bytes.size());
    EXPECT_EQ(6u, ReadLE(bytes, 8, 8));
    EXPECT_EQ(7u, ReadLE(bytes, 16, 8));
    EXPECT_EQ(8u, ReadLE(bytes, 24, 4));
    EXPECT_EQ(9u, ReadLE(bytes, 28, 4));
    // The slot is the last field and signed, so -1 fills its four bytes with 0xFF.
    EXPECT_EQ(0xFFFFFFFFu, ReadLE(bytes, 32, 4));

    cCubeItem fresh;
    EXPECT_EQ(-1, fresh.getSlotNum()) << "counts for no slot";
    EXPECT_EQ(0, fresh.getCubeUid());
    EXPECT_TRUE(fresh.isEmpty()) << "no tables";
    // With no tables around, completeTime 7 and cubeStockID 8 still come back, so these two
    // getters depend on the record alone.
    fresh.SetCubeItem(&cube);
    EXPECT_EQ(7, fresh.getOpenEndTime());
    EXPECT_EQ(8, fresh.getItemId());
}

using CubeItemTest = modeltest::ItemTablesTest;

TEST_F(CubeItemTest, TheNameKeyIsTheItemRowsOne) {
    _ITEM_INFO row = ContentDataSet::Item(900, 7);
    std::strncpy(row.nameKey, "i_bean", sizeof(row.nameKey));
    serveItems({row});
    EXPECT_EQ("i_bean", cCubeItem(1, 900, 0).getItemNameKey());
    EXPECT_EQ("", cCubeItem(2, 901, 0).getItemNameKey()) << "no item row";
}

}  // namespace
