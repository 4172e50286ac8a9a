// @file Tests of the message buffer pools: zero-filled hand-out in rotation, growth, exhaustion.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "net/CCommMsg.h"
#include "net/CMsgBuffer.h"
#include "tests/net/PoolHandOuts.h"

namespace {

// Checks how CMsgBuffer hands out its fixed set of units and what they contain. GetFreeBuf walks
// the units in rotation, skips those in use and returns null when none is free; Release makes a
// unit available again. A normal hand-out is zero-filled, while GetFreeBuf(false) gives a scratch
// unit whose holder reports what it wrote through m_nDirty.
TEST(CMsgBuffer, UnitsAreZeroFilledAndGrowToTwiceTheNeed) {
    CMsgBuffer pool;
    CBufferUnit* unit = pool.GetFreeBuf();
    ASSERT_NE(nullptr, unit);
    EXPECT_EQ(CBufferUnit::kInitialSize, unit->m_nSize);
    std::memset(unit->m_pData, 0xAB, 100);
    char* grown = unit->Prepare(60000);
    ASSERT_NE(nullptr, grown);
    EXPECT_EQ(120000, unit->m_nSize);
    // Index 99 is the last byte written and 100 the first untouched one, so the pair shows that
    // the old contents were carried over and the added space is zero.
    EXPECT_EQ(static_cast<char>(0xAB), grown[99]) << "growth keeps the contents";
    EXPECT_EQ(0, grown[100]);
    EXPECT_EQ(unit->m_pData, unit->Prepare(1000)) << "a large unit does not shrink";
    CMsgBuffer::Release(unit);
    // The released unit is free all this time, yet the other units come first. Only when the
    // rotation has come full circle is it handed out again.
    for (int i = 0; i < CMsgBuffer::kUnitCount - 1; ++i) ASSERT_NE(unit, pool.GetFreeBuf());
    CBufferUnit* again = pool.GetFreeBuf();
    ASSERT_EQ(unit, again) << "units are handed out in rotation";
    EXPECT_EQ(0, again->m_pData[0]) << "handed out zero-filled";
    EXPECT_EQ(nullptr, pool.GetFreeBuf());
}

TEST(CMsgBuffer, ScratchHandOutsTakeTheNextFreeUnitInRotation) {
    CMsgBuffer pool;
    std::vector<CBufferUnit*> units;
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) units.push_back(pool.GetFreeBuf(false));
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) EXPECT_EQ(pool.GetUnit(i), units[static_cast<size_t>(i)]);
    EXPECT_EQ(nullptr, pool.GetFreeBuf(false)) << "all in use";
    // After the last unit the rotation goes on from the first; a unit in use is skipped.
    struct Step {
        const char* name;
        std::vector<int> release;  // units given back before the hand-out
        int expect;                // unit handed out (-1: none)
    };
    // The steps build on each other. After unit 7 the search starts at 8, so with 0 and 19 both
    // free it meets 19 first and reaches 0 only after wrapping round.
    const Step steps[] = {
        {"the only free unit, found by the search", {5}, 5},
        {"the unit after the last one", {6, 7}, 6},
        {"and the next", {}, 7},
        {"none left", {}, -1},
        {"past the end of the pool the first", {0, 19}, 19},
        {"then round to the first", {}, 0},
    };
    for (const Step& step : steps) {
        for (int index : step.release) CMsgBuffer::Release(units[static_cast<size_t>(index)]);
        EXPECT_EQ(step.expect < 0 ? nullptr : pool.GetUnit(step.expect), pool.GetFreeBuf(false)) << step.name;
    }
    // Each unit released in the steps was handed out again, so the pool ends up full.
    EXPECT_EQ(CMsgBuffer::kUnitCount, pool.GetUsedCount());
}

TEST(CMsgBuffer, EveryHandOutIsZeroAfterLargeAndScratchUse) {
    {
        CCommMsg big;  // grows a unit and fills it
        ASSERT_EQ(1, big.SetHeader(1));
        const std::vector<char> ones(70000, '\xFF');
        void* where = nullptr;
        ASSERT_EQ(1, big.PushData(&where, ones.data(), static_cast<int>(ones.size())));
    }
    CMsgBuffer& pool = GetMsgBuildPool();
    CBufferUnit* scratch = pool.GetFreeBuf(false);  // a scratch holder that writes and reports it
    ASSERT_NE(nullptr, scratch);
    std::memset(scratch->m_pData, 0x7E, 3000);
    // The mark has to cover the 3,000 bytes written, since a later zero-filled hand-out relies on
    // it to know how much to clear.
    scratch->m_nDirty = 3000;
    CMsgBuffer::Release(scratch);
    nettest::ExpectFreeUnitsHandedOutZeroFilled();
}

}  // namespace
