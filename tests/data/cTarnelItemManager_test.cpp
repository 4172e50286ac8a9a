// @file Tests of the client item tables: the load through the shared sequence, dice, random boxes and cubes with
// their event files, and the item lookups.
#include "data/cTarnelItemManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cDataManager.h"
#include "tests/data/ClientTablesFixture.h"

namespace {

using clienttest::ClientTablesTest;

class ClientItemsTest : public ClientTablesTest {
protected:
    /// Writes the set and loads the item tables; answers the files reported.
    std::vector<std::string> load() {
        write();
        Q7LogCapture::Start();
        items.load();
        return clienttest::ReportedFiles(Q7LogCapture::Stop());
    }
    /// An event file for a registered table, applied through the registry as a timed event would.
    static stFileInfo Event(const std::string& table, const std::string& file, int64_t start) {
        stFileInfo info;
        info.eventNo = 5;
        info.startTime = start;
        info.endTime = start + 100;
        info.fileName = table;
        info.loadFileName = file;
        return info;
    }

    cTarnelItemManager items;
};

TEST_F(ClientItemsTest, LoadFillsTheSharedAndTheClientTables) {
    const std::vector<std::string> reported = load();
    for (const char* file : {"Data/ItemList.dat", "Data/DiceEnchantInfo.dat", "Data/CubeData.dat", "Data/CubeTime.dat",
                             "Data/CubeReward.dat", "Data/RandomBoxProbability_0.dat"})
        EXPECT_EQ(0, std::count(reported.begin(), reported.end(), file)) << file;
    EXPECT_NE(nullptr, items.GetItemInfo(2001));
    EXPECT_EQ(1u, items.GetDiceTable().size());
    EXPECT_EQ(2u, items.GetRandomBoxProbabilityInfoMap().size()) << "box items name boxes 0 and 1";
    EXPECT_EQ(3u, items.GetRandomBoxProbabilityInfoMap().at(0)->getData().size());
    EXPECT_EQ(2u, items.GetCubeMap().size());
    EXPECT_EQ(3u, items.GetCubeTimeVector().size());
    for (const char* table : {"Data/CubeData.dat", "Data/CubeTime.dat", "Data/CubeReward.dat", "Data/DiceAbility_1.dat",
                              "Data/RandomBoxProbability_1.dat"})
        EXPECT_NE(nullptr, cDataManager::sharedClass()->findData(table)) << table << " is registered";
}

TEST_F(ClientItemsTest, MissingClientFilesLeaveTheirTablesEmpty) {
    set.content.diceEnchant.clear();
    write();
    removeFile("Data/CubeTime.dat");
    removeFile("Data/RandomBoxProbability_1.dat");
    items.load();
    EXPECT_TRUE(items.GetCubeTimeVector().empty());
    EXPECT_EQ(2u, items.GetCubeMap().size()) << "the other cube tables load";
    ASSERT_EQ(2u, items.GetRandomBoxProbabilityInfoMap().size());
    EXPECT_TRUE(items.GetRandomBoxProbabilityInfoMap().at(1)->getData().empty());
    EXPECT_EQ(3u, items.GetRandomBoxProbabilityInfoMap().at(0)->getData().size());
    EXPECT_TRUE(items.GetDiceTable().empty());
    EXPECT_EQ(-1, items.GetDiceEnchantPrice(2001, 0));
}

// ---- Dice ----

TEST_F(ClientItemsTest, DicePricesRatesAndAbilities) {
    _DICE_ENCHANT_INFO card = set.content.diceEnchant[0];
    card.diceItemUID = 1001;  // a card item: priced, but not a dice
    set.content.diceEnchant.push_back(card);
    set.content.diceEnchant.push_back(set.content.diceEnchant[0]);
    set.content.diceEnchant.back().enchantPrice[0] = 7;  // dice 2001 again: the first row stays
    load();
    EXPECT_EQ(100, items.GetDiceEnchantPrice(2001, 0));
    EXPECT_EQ(900, items.GetDiceEnchantPrice(2001, 8));
    EXPECT_EQ(50, items.GetDiceEnchantResellPrice(2001, 4));
    for (int level : {9, -1}) {
        EXPECT_EQ(-1, items.GetDiceEnchantPrice(2001, level)) << level;
        EXPECT_EQ(-1, items.GetDiceEnchantResellPrice(2001, level)) << level;
    }
    EXPECT_EQ(-1, items.GetDiceEnchantPrice(2002, 0));
    EXPECT_EQ(50, items.GetDiceResellPriceRate(2001));
    EXPECT_EQ(20, items.GetDiceResellPriceRateUpgrade(2001));
    EXPECT_EQ(-1, items.GetDiceResellPriceRate(2002));
    EXPECT_EQ(-1, items.GetDiceResellPriceRateUpgrade(2002));
    ASSERT_NE(nullptr, items.GetDiceEnchantInfo(2001));
    EXPECT_EQ(nullptr, items.GetDiceEnchantInfo(1001)) << "item 1001 is a card";
    EXPECT_EQ(100, items.GetDiceEnchantPrice(1001, 0)) << "the price lookups do not check the item type";

    int32_t values[13];
    std::fill(values, values + 13, -5);
    EXPECT_FALSE(items.GetDiceAbilityInfo(2001, 10, values));
    EXPECT_FALSE(items.GetDiceAbilityInfo(2001, -1, values));
    EXPECT_FALSE(items.GetDiceAbilityInfo(1001, 1, values));
    EXPECT_FALSE(items.GetDiceAbilityInfo(2001, 1, nullptr));
    EXPECT_EQ(-5, values[0]) << "untouched";
    ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, values));
    EXPECT_EQ(30, values[0]);
    EXPECT_EQ(42, values[12]);
    ASSERT_TRUE(items.GetDiceMaxAbilityInfo(2001, values));
    EXPECT_EQ(90, values[0]);
}

TEST_F(ClientItemsTest, DiceAbilityEventFilesMustBeAWholeRecord) {
    load();
    _DICE_ABILITY event{};
    event.ability[3][0] = 777;
    const std::string bytes(reinterpret_cast<const char*>(&event), sizeof(event));
    cDataManager* registry = cDataManager::sharedClass();
    int32_t values[13];
    for (size_t size : {size_t(519), size_t(521)}) {
        writeBytes("Data/DiceAbility_1_ev.dat", size < bytes.size() ? bytes.substr(0, size) : bytes + "x");
        stFileInfo info = Event("Data/DiceAbility_1.dat", "Data/DiceAbility_1_ev.dat", 100);
        EXPECT_FALSE(registry->loadData(info, false)) << size;
        ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, values));
        EXPECT_EQ(30, values[0]) << size << " bytes are rejected";
        registry->clearData(info);
    }
    writeBytes("Data/DiceAbility_1_ev.dat", bytes);
    stFileInfo info = Event("Data/DiceAbility_1.dat", "Data/DiceAbility_1_ev.dat", 100);
    ASSERT_TRUE(registry->loadData(info, false));
    ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, values));
    EXPECT_EQ(777, values[0]) << "the event's abilities while it is loaded";
    registry->clearData(info);
    ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, values));
    EXPECT_EQ(30, values[0]);
}

// ---- Random boxes and cubes ----

TEST_F(ClientItemsTest, RandomBoxEventReplacesTheWholeBoxWhileLoaded) {
    load();
    const cFullData_vector<_RANDOM_BOX_INFO>* box = items.GetRandomBoxProbabilityInfoMap().at(1).get();
    ASSERT_EQ(2u, box->getData().size());
    EXPECT_EQ(2, box->getData()[1].weight) << "the client keeps the file's weights";
    writeBytes("Data/RandomBoxProbability_1_ev.dat",
               ClientDataSet::Bytes(std::vector<_RANDOM_BOX_INFO>{{9001, 1, 0, 0}, {9002, 1, 0, 0}, {9003, 1, 0, 0}}));
    stFileInfo info = Event("Data/RandomBoxProbability_1.dat", "Data/RandomBoxProbability_1_ev.dat", 100);
    ASSERT_TRUE(cDataManager::sharedClass()->loadData(info, false));
    ASSERT_EQ(3u, box->getData().size());
    EXPECT_EQ(9001, box->getData()[0].itemInfoUID);
    removeFile("Data/RandomBoxProbability_1_ev.dat");
    EXPECT_TRUE(const_cast<cFullData_vector<_RANDOM_BOX_INFO>*>(box)->updateData(info))
        << "the file shown is not read again";
    EXPECT_EQ(3u, box->getData().size());
    cDataManager::sharedClass()->clearData(info);
    EXPECT_EQ(2u, box->getData().size());
}

TEST_F(ClientItemsTest, CubeLookupsNeverChangeTheTable) {
    load();  // cubes (1, 4001) and (2, 4002); times 1 and 2 of cube 4001, 3 of 4002; rewards 11, 12 of key 1
    ASSERT_NE(nullptr, items.GetCubeDataInfo(4001));
    EXPECT_EQ(4001, items.GetCubeDataInfo(4001)->nCubeId);
    const stCubeData* none = items.GetCubeDataInfo(9999);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, none->nCubeId) << "an unknown cube reads as a zero row";
    EXPECT_EQ(2u, items.GetCubeMap().size()) << "and is not added";
    ASSERT_NE(nullptr, items.GetCubeTimeInfo(2));
    EXPECT_EQ(4001, items.GetCubeTimeInfo(2)->nCubeId);
    ASSERT_NE(nullptr, items.GetCubeTimeInfoByCubeID(4001));
    EXPECT_EQ(1, items.GetCubeTimeInfoByCubeID(4001)->nKey);
    EXPECT_EQ(nullptr, items.GetCubeTimeInfo(4));
    EXPECT_EQ(nullptr, items.GetCubeTimeInfoByCubeID(4003));
    std::vector<_CUBE_REWARD_INFO> rewards(1);
    items.GetCubeRewardInfo(1, rewards);
    ASSERT_EQ(3u, rewards.size()) << "appended after what the caller held";
    EXPECT_EQ(11, rewards[1].nReward);
    EXPECT_EQ(12, rewards[2].nReward) << "table order";
}

TEST_F(ClientItemsTest, CubeEventRowsOverrideTheBaseWhileLoaded) {
    load();
    stCubeData changed = ClientDataSet::Row<stCubeData>(4002, 4);
    changed.nKey = 77;
    writeBytes("Data/CubeData_ev.dat",
               ClientDataSet::Bytes(std::vector<stCubeData>{changed, ClientDataSet::Row<stCubeData>(4005, 4)}));
    stFileInfo info = Event("Data/CubeData.dat", "Data/CubeData_ev.dat", 100);
    ASSERT_TRUE(cDataManager::sharedClass()->loadData(info, false));
    EXPECT_EQ(3u, items.GetCubeMap().size());
    EXPECT_EQ(77, items.GetCubeDataInfo(4002)->nKey);
    cDataManager::sharedClass()->clearData(info);
    EXPECT_EQ(2u, items.GetCubeMap().size());
    EXPECT_EQ(2, items.GetCubeDataInfo(4002)->nKey);
}

TEST_F(ClientItemsTest, ClearDropsTheClientObjectsAndReloadRegistersThemAgain) {
    load();
    items.Clear();
    EXPECT_TRUE(items.GetDiceTable().empty());
    EXPECT_TRUE(items.GetRandomBoxProbabilityInfoMap().empty());
    EXPECT_TRUE(items.GetCubeMap().empty());
    EXPECT_EQ(nullptr, items.GetItemInfo(2001));
    for (const char* table : {"Data/CubeData.dat", "Data/DiceAbility_1.dat", "Data/RandomBoxProbability_0.dat"})
        EXPECT_EQ(nullptr, cDataManager::sharedClass()->findData(table)) << table;
    items.load();
    EXPECT_EQ(2u, items.GetCubeMap().size());
    EXPECT_NE(nullptr, cDataManager::sharedClass()->findData("Data/CubeData.dat"));
}

// ---- Items and cards ----

TEST_F(ClientItemsTest, ItemByStoreProductIdAndCardPackTables) {
    ClientDataSet::SetText(set.content.items[3].storeProductId, "com.orvith.dice1");
    ClientDataSet::SetText(set.content.items[4].storeProductId, "com.orvith.dice1");
    ClientDataSet::SetText(set.content.items[5].productId, "com.orvith.skin");
    load();
    ASSERT_NE(nullptr, items.GetItemInfoByAppleProductID("com.orvith.dice1"));
    EXPECT_EQ(2001, items.GetItemInfoByAppleProductID("com.orvith.dice1")->itemInfoUID) << "the smallest id";
    EXPECT_EQ(nullptr, items.GetItemInfoByAppleProductID("com.orvith.skin")) << "the first product id is not read";
    EXPECT_EQ(nullptr, items.GetItemInfoByAppleProductID("com.orvith"));
    ASSERT_NE(nullptr, items.GetCardpackFixInfo(1));
    EXPECT_EQ(2, items.GetCardpackFixInfo(1)->SelectCount);
    EXPECT_EQ(nullptr, items.GetCardpackFixInfo(2));
    ASSERT_NE(nullptr, items.GetCharacterCardFixListVector(1));
    EXPECT_EQ(2u, items.GetCharacterCardFixListVector(1)->size());
    EXPECT_EQ(nullptr, items.GetCharacterCardFixListVector(2));
    EXPECT_EQ(items.GetItemInfoMap().size(), set.content.items.size());
}

}  // namespace
