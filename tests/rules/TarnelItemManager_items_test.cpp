// @file Tests of the item, price, box-type, reselling, option and roulette tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentTablesFixture.h"

using contenttest::ContentTablesTest;
using contenttest::Items;

TEST_F(ContentTablesTest, ItemFileKeepsTheFirstRowOfAnIdAndOfACharacterType) {
    _ITEM_INFO again = set.content.items[0];  // 1001 once more, other values
    again.characterType = 9;
    again.rewardSPointExp = 77;
    set.content.items.push_back(again);
    Rewrite();
    Items items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    // The repeated id adds no entry to the item table, so the appended row leaves the count at 11.
    EXPECT_EQ(11u, items.m_mapItemInfo.size());
    EXPECT_EQ(1, items.GetItemInfo(1001)->characterType);
    EXPECT_EQ(77, items.m_mapItemFileValue.at(1001).value);  // the file values take the last row ...
    EXPECT_EQ(10, items.GetItemInfo(1001)->rewardSPointExp);  // ... the table keeps the first
    // Cards by character type: 1001 and 1002 are both character 1, the first stays.
    ASSERT_EQ(3u, items.m_mapCardItemInfo.size());
    EXPECT_EQ(1001, items.m_mapCardItemInfo.at(1).itemInfoUID);
    EXPECT_EQ(1003, items.m_mapCardItemInfo.at(2).itemInfoUID);
    // The card table is filled from the repeated row too, although the item table refuses that
    // row. Character type 9 therefore leads to id 1001, while GetItemInfo(1001) reports type 1.
    EXPECT_EQ(1001, items.m_mapCardItemInfo.at(9).itemInfoUID);
}

TEST_F(ContentTablesTest, ItemLookupsAnswerByTypeAndFlag) {
    Items items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_TRUE(items.FindItemInfo(2001));
    EXPECT_FALSE(items.FindItemInfo(2003));
    EXPECT_EQ(nullptr, items.GetItemInfo(0));
    EXPECT_TRUE(items.IsPartItemInfo(7001));
    EXPECT_FALSE(items.IsPartItemInfo(1001));
    // An unknown id gives false just like a known item of another type, so false does not say that
    // the id exists.
    EXPECT_FALSE(items.IsPartItemInfo(9999));
    EXPECT_NE(nullptr, items.GetCubeInfo(4001));
    // 2001 is in the item table, as FindItemInfo shows above. The null comes from its type, not
    // from a missing row.
    EXPECT_EQ(nullptr, items.GetCubeInfo(2001));
    EXPECT_EQ(nullptr, items.GetGroupItemVector(1));
}

TEST_F(ContentTablesTest, ItemFileSizeMustBeWholeRecords) {
    const std::string one = ContentDataSet::Bytes(set.content.items[0]);
    // Three lengths that are not a positive number of whole records: nothing at all, a record cut
    // at 499 bytes, and a record with one byte too many. Even the last, which starts with a
    // complete record, must leave the table empty.
    for (const std::string& bytes : {std::string(), one.substr(0, 499), one + std::string(1, 'x')}) {
        SCOPED_TRACE(bytes.size());
        set.WriteRelative("Data/ItemList.dat", bytes);
        Items items;
        EXPECT_FALSE(items.LoadItemInfoList("Data/ItemList.dat"));
        EXPECT_TRUE(items.m_mapItemInfo.empty());
    }
    // A missing file is reported by the return value, like a bad length.
    EXPECT_FALSE(Items().LoadItemInfoList("Data/NoSuchFile.dat"));
}

TEST_F(ContentTablesTest, BoxTypesAndPriceTiersAreKeyedMaps) {
    Items items;
    ASSERT_TRUE(items.LoadBoxTypeInfo("Data/BoxTypeInfo.dat"));
    ASSERT_NE(nullptr, items.GetBoxTypeInfo(2));
    EXPECT_STREQ("open_effect_2", items.GetBoxTypeInfo(2)->openEffect);
    EXPECT_EQ(nullptr, items.GetBoxTypeInfo(3));
    ASSERT_TRUE(items.LoadPriceTierInfo("Data/PriceTier.dat"));
    EXPECT_STREQ("$2.99", items.GetPriceTierInfo(2)->priceText);
    set.WriteRelative("Data/BoxTypeInfo.dat", std::string(131, 'x'));
    EXPECT_FALSE(items.LoadBoxTypeInfo("Data/BoxTypeInfo.dat"));
    // The refused file leaves the rows of the earlier load in place, so this table is not emptied
    // before the size test.
    EXPECT_NE(nullptr, items.GetBoxTypeInfo(1));
}

TEST_F(ContentTablesTest, ResellingPriceByKindAndLevel) {
    Items items;
    ASSERT_TRUE(items.LoadReSelling("Data/Reselling.dat"));
    // Kinds on both sides of the range 0 to 5 give price 0 instead of reading outside the record.
    // Level 0 does the same, since levels count from 1.
    EXPECT_EQ(0, items.GetReSellingPrice(6, 3));
    EXPECT_EQ(0, items.GetReSellingPrice(-1, 3));
    EXPECT_EQ(0, items.GetReSellingPrice(2, 0));
    EXPECT_EQ(300, items.GetReSellingPrice(2, 1));
    // The price is base + (level - 1) x step. For kind 2, level 1 gives the base of 300, and level
    // 4 adds 3 x 20.
    EXPECT_EQ(360, items.GetReSellingPrice(2, 4));
    // Base 100 and step 20 (kind 0), no 32-bit overflow at the top level.
    EXPECT_EQ(160, items.GetReSellingPrice(0, 4));
    // The product is 42,949,672,920, far above the 32-bit limit, so the factor has to be widened
    // before the multiplication, here and in the loader's class alike.
    EXPECT_EQ(100 + int64_t(2147483646) * 20, items.GetReSellingPrice(0, 2147483647));
    // At least one whole 48-byte record: the first is taken.
    set.WriteRelative("Data/Reselling.dat", ContentDataSet::Bytes(set.content.reselling) + std::string(47, 'x'));
    EXPECT_FALSE(items.LoadReSelling("Data/Reselling.dat"));
    EXPECT_EQ(300, items.GetReSellingPrice(2, 1));
}

TEST_F(ContentTablesTest, OptionValuesAreThreeValuesOfAMultipleOfEight) {
    const int64_t values[4] = {-5, 7, INT64_MAX, 99};
    const std::string bytes(reinterpret_cast<const char*>(values), sizeof(values));
    Items items;
    // 16 bytes are a multiple of 8 but hold only two values, and three are needed.
    set.WriteRelative("Data/Options.dat", bytes.substr(0, 16));
    EXPECT_FALSE(items.LoadVessaryOptionData("Data/Options.dat"));
    // 28 bytes cover the three values of 24 bytes but are not a multiple of 8, so this length
    // fails for the other reason.
    set.WriteRelative("Data/Options.dat", bytes.substr(0, 28));
    EXPECT_FALSE(items.LoadVessaryOptionData("Data/Options.dat"));
    set.WriteRelative("Data/Options.dat", bytes);
    ASSERT_TRUE(items.LoadVessaryOptionData("Data/Options.dat"));
    EXPECT_EQ(-5, items.GetVessaryOptionData(0));
    EXPECT_EQ(INT64_MAX, items.GetVessaryOptionData(2));
    // The file does hold a fourth value, 99, but only three are kept. Index 3 therefore counts as
    // out of range and gives 0, which a caller can't tell from a stored 0.
    EXPECT_EQ(0, items.GetVessaryOptionData(3));
    EXPECT_EQ(0, items.GetVessaryOptionData(-1));
}

TEST_F(ContentTablesTest, RouletteRowsHoldRunningSumsAndDrawByThem) {
    Items items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));  // reads roulette 7: weights 10, 0, 30
    ASSERT_NE(nullptr, items.GetRouletterReward(7, 1));
    EXPECT_EQ(10, items.GetRouletterReward(7, 0)->weight);
    // A row of weight 0 repeats the sum before it. The draw stops at the first row whose sum
    // reaches it, so this row can't be picked: 10 stops at row 0, and 11 goes on to row 2.
    EXPECT_EQ(10, items.GetRouletterReward(7, 1)->weight);
    EXPECT_EQ(40, items.GetRouletterReward(7, 2)->weight);
    EXPECT_EQ(nullptr, items.GetRouletterReward(7, 3));
    EXPECT_EQ(nullptr, items.GetRouletterReward(7, -1));
    EXPECT_EQ(nullptr, items.GetRouletterReward(8, 0));
    struct Row {
        int draw;
        int row;
    };
    for (const Row& row : {Row{1, 0}, Row{10, 0}, Row{11, 2}, Row{39, 2}}) {
        SCOPED_TRACE(row.draw);
        contenttest::NextDrawIs(1, 40, row.draw);
        // Compares addresses, so the draw must return the very row held in the table and not an
        // equal copy.
        EXPECT_EQ(items.GetRouletterReward(7, row.row), items.GetRouletter(7));
    }
    EXPECT_EQ(nullptr, items.GetRouletter(8));
    // A second file for the same roulette continues the running sum.
    ASSERT_TRUE(items.LoadRouletteProbability("Data/RouletteProbability_7.dat", 7));
    // The first row of the second read adds its weight of 10 to the 40 reached before. The next
    // rows bring 50 and then 80, so the old rows keep their share and the new ones come after
    // them.
    EXPECT_EQ(50, items.GetRouletterReward(7, 3)->weight);
    EXPECT_EQ(80, items.GetRouletterReward(7, 5)->weight);
    // A roulette whose weights are all 0 draws nothing.
    set.content.roulettes[7] = {_ROULETTE_REWARD{}};
    Rewrite();
    // The roulette number comes from the argument, not from the file name: the rewritten file of 7
    // is loaded as 9 here.
    ASSERT_TRUE(items.LoadRouletteProbability("Data/RouletteProbability_7.dat", 9));
    EXPECT_EQ(nullptr, items.GetRouletter(9));
    // The load succeeds, yet no row can be read back by index either.
    EXPECT_EQ(nullptr, items.GetRouletterReward(9, 0));
}
