// @file Tests of the national ranking cache and the rank records.
#include "data/cNationRankCache.h"

#include <gtest/gtest.h>

#include <utility>

#include "data/cAllRankInfo.h"

namespace {

// Every value checked after init() is first set to something else, so the zeros and the empty maps
// read below can only come from init(), not from construction.
TEST(cNationRankCache, InitEmptiesEverythingAndTheSettersTakeTheMaps) {
    cNationRankCache cache;
    ASSERT_NE(nullptr, cache.getHallOfFameCache());
    ASSERT_NE(nullptr, cache.getmapNationList());
    cache.setNationRankCacheTime(10);
    cache.setHallOfFameCacheTime(11);
    cache.setNationLastRankCacheTime(12);
    cache.setReceivePrevCount(3);
    cache.setIsRequestLastWeekPopup(true);
    cache.setNationGettingState(2);
    (*cache.getHallOfFameCache())[1][2].places[0].nation = "KR";
    // The list gets an entry for key 0, because operator[] inserts a missing key. Without that
    // entry the empty() check after init() would prove nothing. The test hands the pointer over
    // and does not delete it.
    auto* list = new cNationRankCache::NationListMap();
    (*list)[0].clear();
    cache.setmapNationList(list);
    EXPECT_EQ(list, cache.getmapNationList());
    std::memset(cache.getCurrentNationBlock(), 0x5A, 33);
    // The previous block is filled over 6 * 33 = 198 bytes, the bound of the loop below. 0x5A is
    // not zero, so a byte that init() skipped would show there.
    std::memset(cache.getPrevNationBlock(), 0x5A, 6 * 33);

    cache.init();
    EXPECT_EQ(0, cache.getNationRankCacheTime());
    EXPECT_EQ(0, cache.getHallOfFameCacheTime());
    EXPECT_EQ(0, cache.getNationLastRankCacheTime());
    EXPECT_EQ(0, cache.getReceivePrevCount());
    EXPECT_FALSE(cache.getIsRequestLastWeekPopup());
    EXPECT_EQ(0, cache.getNationGettingState());
    EXPECT_TRUE(cache.getHallOfFameCache()->empty());
    EXPECT_TRUE(cache.getmapNationList()->empty());
    const auto* current = reinterpret_cast<const uint8_t*>(cache.getCurrentNationBlock());
    const auto* previous = reinterpret_cast<const uint8_t*>(cache.getPrevNationBlock());
    for (int i = 0; i < 198; ++i) {
        ASSERT_EQ(0, current[i]) << i;
        ASSERT_EQ(0, previous[i]) << i;
    }
}

TEST(cNationRankCache, RecordsStartAsTheRankingExpects) {
    _stNationalRankList entry;
    entry.score = 9;
    entry.nationCode[0] = 'K';
    // The score and the first code letter were set just before, so clear() has to overwrite them.
    // The ids and ranks go to -1, while the counters go to 0.
    entry.clear();
    EXPECT_EQ(-1, entry.key);
    EXPECT_EQ(-1, entry.rank);
    EXPECT_EQ(-1, entry.lastWeekRank);
    EXPECT_EQ(0, entry.score);
    EXPECT_EQ(0, entry.winCount);
    EXPECT_EQ('\0', entry.nationCode[0]);

    _stHallOfFame source;
    source.places[0].nation = "KR";
    source.places[1].nation = "JP";
    source.places[2].nation = "US";
    {
        // The copy and the moved record both die at the end of this block. If copying shared
        // storage instead of duplicating it, the source's codes would be gone by the check after
        // the block.
        _stHallOfFame copy = source;
        EXPECT_EQ("JP", copy.places[1].nation);
        _stHallOfFame moved = std::move(copy);
        EXPECT_EQ("US", moved.places[2].nation);
    }
    EXPECT_EQ("KR", source.places[0].nation) << "the source keeps its codes";

    // A new row uses -1 for ids and ranks that are not known yet, but 0 for the score and the
    // emblem mark.
    cAllRankInfo row;
    EXPECT_EQ(-1, row.getUserUID());
    EXPECT_EQ(-1, row.getDBConnectID());
    EXPECT_EQ(-1, row.getRank());
    EXPECT_EQ(-1, row.getLastWeekRank());
    EXPECT_EQ(-1, row.getAverageRank());
    EXPECT_EQ(0, row.getScore());
    EXPECT_EQ(0, row.getEmblemInfo().Mark);
    EXPECT_FALSE(row.getNationPlayer());
    row.setNationCode("JPNX");
    EXPECT_EQ("JPNX", row.getNationCode());
}

}  // namespace
