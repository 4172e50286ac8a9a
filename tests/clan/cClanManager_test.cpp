// @file Tests of the clan state's ranking rows.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "clan/cClanManager.h"

namespace {

stSC_FAMILY_RANK_INFO Row(int64_t clan, int rank, const char* name) {
    stSC_FAMILY_RANK_INFO row;
    std::memset(&row, 0, sizeof row);
    row.info.FamID = clan;
    row.info.FamilyRank = rank;
    std::strncpy(row.FamName, name, sizeof(row.FamName) - 1);
    return row;
}

std::vector<int64_t> Clans(const cClanManager& clans) {
    std::vector<int64_t> out;
    for (const stSC_FAMILY_RANK_INFO& row : clans.getRankList()) out.push_back(int64_t{row.info.FamID});
    return out;
}

class ClanRankListTest : public ::testing::Test {
protected:
    void TearDown() override { cSingleton<cClanManager>::purgeSharedClass(); }
    cClanManager& clans = *cSingleton<cClanManager>::sharedClass();
};

}  // namespace

TEST_F(ClanRankListTest, ARowOfAListedClanReplacesItsRowBeforeAndAfterSorting) {
    clans.addRankList(Row(30, 3, "c"));
    clans.addRankList(Row(10, 1, "a"));
    clans.addRankList(Row(20, 2, "b"));
    clans.addRankList(Row(10, 1, "a2"));  // replaces in place
    EXPECT_EQ(Clans(clans), (std::vector<int64_t>{30, 10, 20}));
    EXPECT_STREQ("a2", clans.getRankList()[1].FamName);

    clans.sortRankList();
    EXPECT_EQ(Clans(clans), (std::vector<int64_t>{10, 20, 30}));
    clans.addRankList(Row(30, 3, "c2"));  // the row moved with the sort
    clans.addRankList(Row(40, 4, "d"));
    EXPECT_EQ(Clans(clans), (std::vector<int64_t>{10, 20, 30, 40}));
    EXPECT_STREQ("c2", clans.getRankList()[2].FamName);

    clans.clearRankList();
    clans.addRankList(Row(20, 1, "b3"));  // a cleared list knows no clan
    EXPECT_EQ(Clans(clans), (std::vector<int64_t>{20}));
}
