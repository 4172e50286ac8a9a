// @file Tests of the client item tables: the load through the shared sequence, dice, random boxes and cubes with
// their event files, and the item lookups.
#include "data/cTarnelItemManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cDataManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "tests/data/ClientTablesFixture.h"

namespace {

using clienttest::ClientTablesTest;

class ClientItemsTest : public ClientTablesTest {
protected:
    /// Writes the set and loads the item tables; answers the files reported.
    std::vector<std::string> load() {
        // The files are written here, so a test has to finish its changes to the set before it
        // calls this.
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
        // The registered table is found by fileName, while the rows are read from loadFileName.
        // Swapping the two would look for a table under the event file's name.
        info.fileName = table;
        info.loadFileName = file;
        return info;
    }

    // Each test gets a new manager, but the tables it loads are registered in the registry shared
    // by the process.
    cTarnelItemManager items;
};

TEST_F(ClientItemsTest, LoadFillsTheSharedAndTheClientTables) {
    const std::vector<std::string> reported = load();
    // The files are checked by name instead of expecting an empty list, so a report on some other
    // file does not fail this test.
    for (const char* file : {"Data/ItemList.dat", "Data/DiceEnchantInfo.dat", "Data/CubeData.dat", "Data/CubeTime.dat",
                             "Data/CubeReward.dat", "Data/RandomBoxProbability_0.dat"})
        EXPECT_EQ(0, std::count(reported.begin(), reported.end(), file)) << file;
    EXPECT_NE(nullptr, items.GetItemInfo(2001));
    EXPECT_EQ(1u, items.GetDiceTable().size());
    // The boxes to load come from the item rows: a box that no item names would not be in this
    // map.
    EXPECT_EQ(2u, items.GetRandomBoxProbabilityInfoMap().size()) << "box items name boxes 0 and 1";
    EXPECT_EQ(3u, items.GetRandomBoxProbabilityInfoMap().at(0)->getData().size());
    EXPECT_EQ(2u, items.GetCubeMap().size());
    EXPECT_EQ(3u, items.GetCubeTimeVector().size());
    // Registration is what lets an event file replace a table later, so a table missing here could
    // load its base rows and still never take an event.
    for (const char* table : {"Data/CubeData.dat", "Data/CubeTime.dat", "Data/CubeReward.dat", "Data/DiceAbility_1.dat",
                              "Data/RandomBoxProbability_1.dat"})
        EXPECT_NE(nullptr, cDataManager::sharedClass()->findData(table)) << table << " is registered";
}

TEST_F(ClientItemsTest, MissingClientFilesLeaveTheirTablesEmpty) {
    // This covers a dice table without rows, while the two files removed below cover tables whose
    // file is missing.
    set.content.diceEnchant.clear();
    write();
    removeFile("Data/CubeTime.dat");
    removeFile("Data/RandomBoxProbability_1.dat");
    items.load();
    EXPECT_TRUE(items.GetCubeTimeVector().empty());
    EXPECT_EQ(2u, items.GetCubeMap().size()) << "the other cube tables load";
    ASSERT_EQ(2u, items.GetRandomBoxProbabilityInfoMap().size());
    // A box whose file is missing keeps its map entry with no rows, so callers have to expect an
    // empty box as well as an absent one.
    EXPECT_TRUE(items.GetRandomBoxProbabilityInfoMap().at(1)->getData().empty());
    EXPECT_EQ(3u, items.GetRandomBoxProbabilityInfoMap().at(0)->getData().size());
    EXPECT_TRUE(items.GetDiceTable().empty());
    EXPECT_EQ(-1, items.GetDiceEnchantPrice(2001, 0));
}

// ---- Dice ----

TEST_F(ClientItemsTest, DicePricesRatesAndAbilities) {
    // The copy is taken before any change, so both added rows start with the prices of dice 2001.
    // The table then holds 2001, 1001 and 2001 again.
    _DICE_ENCHANT_INFO card = set.content.diceEnchant[0];
    card.diceItemUID = 1001;  // a card item: priced, but not a dice
    set.content.diceEnchant.push_back(card);
    set.content.diceEnchant.push_back(set.content.diceEnchant[0]);
    set.content.diceEnchant.back().enchantPrice[0] = 7;  // dice 2001 again: the first row stays
    load();
    EXPECT_EQ(100, items.GetDiceEnchantPrice(2001, 0));
    // Prices exist for levels 0 to 8, and 8 is the last valid index. Level 9 and -1 just outside
    // the range answer -1 instead of reading beyond the array.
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
    // The row for 1001 was loaded, yet this lookup answers null because it also checks the item's
    // type. A price for an id is therefore no proof that the id is a dice.
    EXPECT_EQ(nullptr, items.GetDiceEnchantInfo(1001)) << "item 1001 is a card";
    EXPECT_EQ(100, items.GetDiceEnchantPrice(1001, 0)) << "the price lookups do not check the item type";

    int32_t values[13];
    // The value -5 occurs in no ability row, so any write by the four refused calls would show in
    // the check after them.
    std::fill(values, values + 13, -5);
    // Abilities exist for levels 0 to 9, one more than there are prices, so 10 is the first level
    // refused here.
    EXPECT_FALSE(items.GetDiceAbilityInfo(2001, 10, values));
    EXPECT_FALSE(items.GetDiceAbilityInfo(2001, -1, values));
    EXPECT_FALSE(items.GetDiceAbilityInfo(1001, 1, values));
    EXPECT_FALSE(items.GetDiceAbilityInfo(2001, 1, nullptr));
    EXPECT_EQ(-5, values[0]) << "untouched";
    ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, values));
    EXPECT_EQ(30, values[0]);
    // The test rows hold level x 10 + index: level 3 gives 30 at index 0 and 30 + 12 = 42 at index
    // 12.
    EXPECT_EQ(42, values[12]);
    // The maximum is the row of the last level, 9, which starts at 9 x 10 = 90.
    ASSERT_TRUE(items.GetDiceMaxAbilityInfo(2001, values));
    EXPECT_EQ(90, values[0]);
}

TEST_F(ClientItemsTest, DiceAbilityEventFilesMustBeAWholeRecord) {
    load();
    _DICE_ABILITY event{};
    // One entry of level 3 differs from zero, so the lookup of level 3 tells the event, 777, from
    // the base, 30.
    event.ability[3][0] = 777;
    const std::string bytes(reinterpret_cast<const char*>(&event), sizeof(event));
    cDataManager* registry = cDataManager::sharedClass();
    int32_t values[13];
    // A record is 10 levels x 13 abilities x 4 bytes = 520 bytes. One byte less and one byte more
    // are both tried, so a check for a minimum size alone would fail.
    for (size_t size : {size_t(519), size_t(521)}) {
        writeBytes("Data/DiceAbility_1_ev.dat", size < bytes.size() ? bytes.substr(0, size) : bytes + "x");
        stFileInfo info = Event("Data/DiceAbility_1.dat", "Data/DiceAbility_1_ev.dat", 100);
        EXPECT_FALSE(registry->loadData(info, false)) << size;
        // A refused file must leave the base abilities readable. Had the bytes been copied before
        // the size check, the value here would no longer be 30.
        ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, values));
        EXPECT_EQ(30, values[0]) << size << " bytes are rejected";
        // The info is cleared even after a refused load, so the next size starts without a trace
        // of this one.
        registry->clearData(info);
    }
    writeBytes("Data/DiceAbility_1_ev.dat", bytes);
    stFileInfo info = Event("Data/DiceAbility_1.dat", "Data/DiceAbility_1_ev.dat", 100);
    ASSERT_TRUE(registry->loadData(info, false));
    // The lookup is the same call as before: code that asks for abilities does not need to know
    // that an event is running.
    ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, values));
    EXPECT_EQ(777, values[0]) << "the event's abilities while it is loaded";
    registry->clearData(info);
    ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, values));
    EXPECT_EQ(30, values[0]);
}

// ---- Random boxes and cubes ----

TEST_F(ClientItemsTest, RandomBoxEventReplacesTheWholeBoxWhileLoaded) {
    load();
    // The box is fetched once and watched through load and clear, so this also shows that an event
    // changes the rows inside the same object. The map keeps ownership; the pointer must not
    // outlive the box.
    const cFullData_vector<_RANDOM_BOX_INFO>* box = items.GetRandomBoxProbabilityInfoMap().at(1).get();
    ASSERT_EQ(2u, box->getData().size());
    EXPECT_EQ(2, box->getData()[1].weight) << "the client keeps the file's weights";
    // Three event rows against two base rows: a size of 3 means the base was replaced, where a
    // merge would give 5.
    writeBytes("Data/RandomBoxProbability_1_ev.dat",
               ClientDataSet::Bytes(std::vector<_RANDOM_BOX_INFO>{{9001, 1, 0, 0}, {9002, 1, 0, 0}, {9003, 1, 0, 0}}));
    stFileInfo info = Event("Data/RandomBoxProbability_1.dat", "Data/RandomBoxProbability_1_ev.dat", 100);
    ASSERT_TRUE(cDataManager::sharedClass()->loadData(info, false));
    ASSERT_EQ(3u, box->getData().size());
    EXPECT_EQ(9001, box->getData()[0].itemInfoUID);
    // With the file gone, a second read would have to fail, so the true answer below proves that
    // the rows already shown are kept.
    removeFile("Data/RandomBoxProbability_1_ev.dat");
    // This goes to the box directly and not through the registry. The cast is needed because the
    // pointer held here is const and updateData changes the box.
    EXPECT_TRUE(const_cast<cFullData_vector<_RANDOM_BOX_INFO>*>(box)->updateData(info))
        << "the file shown is not read again";
    EXPECT_EQ(3u, box->getData().size());
    // Clearing brings back the two base rows without reading a file, since they are kept while the
    // event is shown.
    cDataManager::sharedClass()->clearData(info);
    EXPECT_EQ(2u, box->getData().size());
}

TEST_F(ClientItemsTest, CubeLookupsNeverChangeTheTable) {
    load();  // cubes (1, 4001) and (2, 4002); times 1 and 2 of cube 4001, 3 of 4002; rewards 11, 12 of key 1
    ASSERT_NE(nullptr, items.GetCubeDataInfo(4001));
    EXPECT_EQ(4001, items.GetCubeDataInfo(4001)->data.nCubeId);
    // This lookup answers a zero row where the time lookups below answer null. Callers have to
    // test nCubeId to know whether the cube exists.
    const stCubeData* none = items.GetCubeDataInfo(9999);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, none->data.nCubeId) << "an unknown cube reads as a zero row";
    // A lookup with the map's index operator would insert the unknown id and make this 3.
    EXPECT_EQ(2u, items.GetCubeMap().size()) << "and is not added";
    ASSERT_NE(nullptr, items.GetCubeTimeInfo(2));
    EXPECT_EQ(4001, items.GetCubeTimeInfo(2)->nCubeId);
    // Times 1 and 2 both belong to cube 4001, and the lookup by cube answers the first of them,
    // key 1.
    ASSERT_NE(nullptr, items.GetCubeTimeInfoByCubeID(4001));
    EXPECT_EQ(1, items.GetCubeTimeInfoByCubeID(4001)->nKey);
    EXPECT_EQ(nullptr, items.GetCubeTimeInfo(4));
    EXPECT_EQ(nullptr, items.GetCubeTimeInfoByCubeID(4003));
    // The vector starts with one zero row to show that the call neither clears nor overwrites it.
    // A caller that reuses a vector has to empty it first.
    std::vector<_CUBE_REWARD_INFO> rewards(1);
    items.GetCubeRewardInfo(1, rewards);
    ASSERT_EQ(3u, rewards.size()) << "appended after what the caller held";
    EXPECT_EQ(11, rewards[1].nReward);
    EXPECT_EQ(12, rewards[2].nReward) << "table order";
}

TEST_F(ClientItemsTest, CubeEventRowsOverrideTheBaseWhileLoaded) {
    load();
    // Cube 4002 is in the base with key 2 and gets key 77 here, while 4005 is new. The event thus
    // tests both an override and an addition.
    stCubeData changed = ClientDataSet::Row<stCubeData>(4002, 4);
    changed.data.nKey = 77;
    writeBytes("Data/CubeData_ev.dat",
               ClientDataSet::Bytes(std::vector<stCubeData>{changed, ClientDataSet::Row<stCubeData>(4005, 4)}));
    stFileInfo info = Event("Data/CubeData.dat", "Data/CubeData_ev.dat", 100);
    ASSERT_TRUE(cDataManager::sharedClass()->loadData(info, false));
    // Cubes merge by id, unlike the random boxes: 4001 from the base, 4002 from the event and the
    // new 4005 make three.
    EXPECT_EQ(3u, items.GetCubeMap().size());
    EXPECT_EQ(77, items.GetCubeDataInfo(4002)->data.nKey);
    cDataManager::sharedClass()->clearData(info);
    EXPECT_EQ(2u, items.GetCubeMap().size());
    // The base row comes back with key 2, so the event row only covered it and did not overwrite
    // it.
    EXPECT_EQ(2, items.GetCubeDataInfo(4002)->data.nKey);
}

TEST_F(ClientItemsTest, ClearDropsTheClientObjectsAndReloadRegistersThemAgain) {
    load();
    items.Clear();
    EXPECT_TRUE(items.GetDiceTable().empty());
    EXPECT_TRUE(items.GetRandomBoxProbabilityInfoMap().empty());
    EXPECT_TRUE(items.GetCubeMap().empty());
    EXPECT_EQ(nullptr, items.GetItemInfo(2001));
    // The registry outlives these tables, so Clear has to take them out of it. An entry left
    // behind would let an event reach a table the manager has already dropped.
    for (const char* table : {"Data/CubeData.dat", "Data/DiceAbility_1.dat", "Data/RandomBoxProbability_0.dat"})
        EXPECT_EQ(nullptr, cDataManager::sharedClass()->findData(table)) << table;
    // The manager is called directly because the files from the first load are still on disk. A
    // second load on the same object has to fill and register the tables again.
    items.load();
    EXPECT_EQ(2u, items.GetCubeMap().size());
    EXPECT_NE(nullptr, cDataManager::sharedClass()->findData("Data/CubeData.dat"));
}

// ---- Items and cards ----

TEST_F(ClientItemsTest, ItemByStoreProductIdAndCardPackTables) {
    // Two items share one store id so that the lookup has to choose; the smaller item id, 2001,
    // wins.
    ClientDataSet::SetText(set.content.items[3].storeProductId, "com.orvith.dice1");
    ClientDataSet::SetText(set.content.items[4].storeProductId, "com.orvith.dice1");
    // This goes into the other product id field, which the lookup must not search.
    ClientDataSet::SetText(set.content.items[5].productId, "com.orvith.skin");
    load();
    ASSERT_NE(nullptr, items.GetItemInfoByAppleProductID("com.orvith.dice1"));
    EXPECT_EQ(2001, items.GetItemInfoByAppleProductID("com.orvith.dice1")->itemInfoUID) << "the smallest id";
    EXPECT_EQ(nullptr, items.GetItemInfoByAppleProductID("com.orvith.skin")) << "the first product id is not read";
    // A prefix of a stored id finds nothing; the whole text has to match.
    EXPECT_EQ(nullptr, items.GetItemInfoByAppleProductID("com.orvith"));
    ASSERT_NE(nullptr, items.GetCardpackFixInfo(1));
    EXPECT_EQ(2, items.GetCardpackFixInfo(1)->SelectCount);
    EXPECT_EQ(nullptr, items.GetCardpackFixInfo(2));
    ASSERT_NE(nullptr, items.GetCharacterCardFixListVector(1));
    EXPECT_EQ(2u, items.GetCharacterCardFixListVector(1)->size());
    EXPECT_EQ(nullptr, items.GetCharacterCardFixListVector(2));
    // Items with a shared store id are all kept, as the map is keyed by item id.
    EXPECT_EQ(items.GetItemInfoMap().size(), set.content.items.size());
}

// ---- Reward, event, shop, story and clan lookups ----

TEST_F(ClientItemsTest, PlayBonusRewardsWrapAroundTheActiveRows) {
    set.content.threeGames.clear();
    for (int32_t step : {1, 2, 3, 4}) {
        _REWARD_THREE_TIME_GAME row{};
        row.nKey = step;
        // Step 4 is written to the file but dropped on load, so the wrap below counts three rows
        // and not four.
        row.nActive = step == 4 ? 0 : 1;  // an inactive row is not held
        set.content.threeGames.push_back(row);
    }
    load();
    ASSERT_NE(nullptr, items.GetRewardThreeTimeGame(2));
    EXPECT_EQ(2, items.GetRewardThreeTimeGame(2)->nKey);
    EXPECT_EQ(nullptr, items.GetRewardThreeTimeGame(4));
    // The remainder is an index into the rows held, not a step: 7 % 3 = 1 is the second row, whose
    // key is 2.
    EXPECT_EQ(2, items.GetPlayBonusReward(7)->nKey) << "7 modulo 3 rows: the row at index 1";
    EXPECT_EQ(1, items.GetPlayBonusReward(0)->nKey);
    // In C++ -5 % 3 is -2, which would index before the first row. A count below 0 therefore has
    // to answer the first row.
    EXPECT_EQ(1, items.GetPlayBonusReward(-5)->nKey);
    EXPECT_EQ(1, items.GetPlayBonusReward(3)->nKey);
    items.Clear();
    // With no rows held the remainder would divide by zero, so the answer has to be null before
    // that.
    EXPECT_EQ(nullptr, items.GetPlayBonusReward(1));
}

TEST_F(ClientItemsTest, MapEventKindsCountChangesAndSetFlagsByTeam) {
    set.content.mapEvents.clear();
    // (index at 4, team flag at 8, map kind at 12, rate at 16)
    const int32_t rows[][4] = {{6, 0, 2, 10}, {6, 1, 2, 10}, {6, 2, 5, 10}, {6, 0, 2, 10},
                               {6, 0, 7, 0},  {6, 0, 9, 10}, {7, 0, 3, 10}};
    // The columns follow the offsets given above, not the field names: nPhase carries the team
    // flag, nSlot the kind and nWeight the rate.
    for (const auto& entry : rows) {
        MAP_EVENT_INFO row{};
        // The ids run from 1 in row order, because the size is read before the row is added. Row
        // order matters, as the count below depends on which kinds follow each other.
        row.nEventId = static_cast<int32_t>(set.content.mapEvents.size() + 1);
        row.nMapKind = entry[0];
        row.nPhase = entry[1];
        row.nSlot = entry[2];
        row.nWeight = entry[3];
        set.content.mapEvents.push_back(row);
    }
    load();
    // The array covers kinds 0 to 8. The row of kind 9 would write behind its end, so it has to be
    // skipped, and the count shows that it is.
    bool flags[9] = {};
    // The count is of runs, not of different kinds: 2, 2 is one run, 5 the second and 2 again the
    // third, although just two flags are set. Kind 7 with rate 0 and kind 9 start no run.
    EXPECT_EQ(3, items.GetMapEventinfobyMapKind(6, -1, flags)) << "kinds 2, 2, 5, 2 change twice after the first";
    EXPECT_EQ((std::vector<bool>{false, false, true, false, false, true, false, false, false}),
              std::vector<bool>(flags, flags + 9));
    // A new array is needed, since the first call has already set flag 5 and the check for team 1
    // would read that old value.
    bool team1[9] = {};
    // Flag 0 marks a row for both teams and 1 or 2 a row for one of them, so team 1 gets kind 2
    // and not kind 5. The run of kind 5 still counts.
    EXPECT_EQ(3, items.GetMapEventinfobyMapKind(6, 1, team1)) << "the count does not depend on the team";
    EXPECT_TRUE(team1[2]);
    EXPECT_FALSE(team1[5]) << "the row of kind 5 is for team 2";
    EXPECT_FALSE(team1[7]) << "a rate of 0 counts for nothing";
    // The flags may be null when just the count is wanted.
    EXPECT_EQ(1, items.GetMapEventinfobyMapKind(7, 3, nullptr));
    EXPECT_EQ(0, items.GetMapEventinfobyMapKind(8, -1, flags));
}

TEST_F(ClientItemsTest, BannerPricesEntryTermsAndCollections) {
    // The second column is the number within the group. Prices of 100, 200 and 400 give a
    // different sum for each choice of rows, so a wrong range cannot match by chance.
    set.content.bannerPrices = {{4, 1, 1, 100}, {4, 2, 1, 200}, {4, 3, 1, 400}, {5, 1, 1, 9}};
    set.content.entryTerms = {{3, 1, 10}, {3, 2, 20}, {8, 4, 0}};
    set.content.collections.clear();
    // Collection 12 is stored before 11, so the answer 11 below has to come from the smaller id
    // and not from the file order.
    for (int32_t id : {12, 11}) {
        _CHARACTER_COLLECTION_DATA collection{};
        collection.nId = id;
        collection.charStockId[0] = 1001;
        // The cards of collection 11 sit in slots 0, 2 and 5 with gaps between them, so a count
        // that stopped at the first empty slot would give 1 and not 3.
        collection.charStockId[2] = id == 11 ? 1003 : 0;
        collection.charStockId[5] = id == 11 ? 1002 : -4;
        collection.nSkillUID = 501;  // the skill id, not a card
        set.content.collections.push_back(collection);
    }
    load();
    ASSERT_NE(nullptr, items.GetBannerPriceInfo(4, 2));
    EXPECT_EQ(200, items.GetBannerPriceInfo(4, 2)->nPrice);
    EXPECT_EQ(nullptr, items.GetBannerPriceInfo(4, 9));
    EXPECT_EQ(nullptr, items.GetBannerPriceInfo(6, 1));
    // The sum starts at the number given and runs to the end of the group: 200 + 400 = 600. From
    // -1 it takes the whole group, 700.
    EXPECT_EQ(600, items.GetBannerPriceSumPrice(4, 2));
    EXPECT_EQ(700, items.GetBannerPriceSumPrice(4, -1));
    EXPECT_EQ(0, items.GetBannerPriceSumPrice(6, 0));
    EXPECT_EQ(3, items.GetBannerPriceCountInGroup(4));
    EXPECT_EQ(0, items.GetBannerPriceCountInGroup(6));

    ASSERT_NE(nullptr, items.GetEntryTermsInfo(3, 1));
    // The second argument is a position from 0, not the number stored in the row: position 1 is
    // the second row, numbered 2, with level 20. Position 2 is already past the end.
    EXPECT_EQ(20, items.GetEntryTermsInfo(3, 1)->nLimitCharLevel);
    EXPECT_EQ(nullptr, items.GetEntryTermsInfo(3, 2));
    EXPECT_EQ(nullptr, items.GetEntryTermsInfo(3, -1));
    EXPECT_EQ(nullptr, items.GetEntryTermsInfo(0, 0));
    EXPECT_EQ(nullptr, items.GetEntryTermsInfo(9, 0));
    EXPECT_EQ(2, items.GetEntryTermsCount(3));
    EXPECT_EQ(0, items.GetEntryTermsCount(9));

    EXPECT_EQ(3, items.getMaxCharacterCollectionCount(11));
    EXPECT_EQ(1, items.getMaxCharacterCollectionCount(12)) << "ids of 0 or below are empty slots";
    EXPECT_EQ(0, items.getMaxCharacterCollectionCount(13));
    // Item 1001 is in both collections, so this is where the smaller id decides.
    EXPECT_EQ(11, items.getIncludeIndexInCollectionList(1001)) << "the smallest collection id";
    EXPECT_EQ(11, items.getIncludeIndexInCollectionList(1002));
    EXPECT_EQ(-1, items.getIncludeIndexInCollectionList(501)) << "the skill id is no card slot";
    // The values 0 and -4 do stand in slots of collection 12, yet they mark empty slots and must
    // not be found as cards.
    EXPECT_EQ(-1, items.getIncludeIndexInCollectionList(0));
    EXPECT_EQ(-1, items.getIncludeIndexInCollectionList(-4));
}

TEST_F(ClientItemsTest, ClanRequestsListTheAllowedRowsOfOwnedCards) {
    // (group, request type, grade, tier, item, day kind, always shown)
    const int32_t rows[][7] = {
        {1, 2, 3, 1, 1001, 0, 0},  {1, 2, 3, -1, 1001, 0, 0}, {1, 2, 4, 0, 1003, 0, 0}, {1, 2, 2, 5, 1001, 0, 0},
        {2, 2, 5, 5, 1001, 0, 0},  {1, 1, 5, 5, 501, 0, 0},   {1, 2, 5, 5, 1002, 0, 0}, {1, 2, 5, 5, 1001, 2, 0},
        {1, 2, 5, 5, 1001, 2, 1},  {1, 2, 5, 5, 9999, 0, 0},
    };
    set.content.requestItems.clear();
    // The columns are named by the comment above, not by the fields they go to: nItemId holds the
    // request type, nMajor the grade, nMinor the tier, nSecondKey the item, nAudience the day kind
    // and reserved24 the always-shown mark.
    for (const auto& entry : rows) {
        stFAMILY_REQUEST_ITEM_LIST row{};
        row.nIndex = entry[0];
        row.nItemId = entry[1];
        row.nMajor = entry[2];
        row.nMinor = entry[3];
        row.nSecondKey = entry[4];
        row.nAudience = entry[5];
        row.reserved24 = entry[6];
        set.content.requestItems.push_back(row);
    }
    load();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    inventory->AddCardItem(new cCardTarnelItem(1, 1001, 3));
    inventory->AddCardItem(new cCardTarnelItem(2, 1003, 3));  // 1002 and 9999 are not owned (9999 is no item)
    // The arguments are request type 2, group 1, grade 3, tier 2 and no weekend. A higher grade
    // passes whatever its tier, so 4 with tier 0 is listed; at grade 3 the tier must be reached or
    // be -1. Grade 2 fails even with tier 5.
    const std::vector<const stFAMILY_REQUEST_ITEM_LIST*> weekday = items.GetClanRequestObjectList(2, 1, 3, 2, false);
    std::vector<int> weekdayItems;
    // Grade and tier are packed into one number to compare the rows in order: grade 3 with tier -1
    // gives 300 - 1 = 299, and grade 4 with tier 0 gives 400.
    for (const auto* row : weekday) weekdayItems.push_back(row->nMajor * 100 + row->nMinor);
    EXPECT_EQ((std::vector<int>{299, 400, 505}), weekdayItems)
        << "grade 3 tier 1 is below the tier; grade 3 tier -1 and grade 4 are listed; the weekend row only when shown";
    // The added row has the same grade and tier as the one always shown, so the number of rows
    // tells them apart where the packed values could not.
    EXPECT_EQ(4u, items.GetClanRequestObjectList(2, 1, 3, 2, true).size()) << "the weekend row too";
    // Grade 0 and tier 0 let the row of type 1 pass, so missing ownership alone keeps the list
    // empty.
    EXPECT_TRUE(items.GetClanRequestObjectList(1, 1, 0, 0, true).empty()) << "no accessory of skill 501 owned";
    const OWNED_SKILL_INFO accessory{21, 501, 0, 1};
    // The same request is repeated after skill 501 is added. For type 1 the id in the row is
    // looked up among the owned skills, not among the cards.
    inventory->AddSkillItem(&accessory);
    const std::vector<const stFAMILY_REQUEST_ITEM_LIST*> accessories = items.GetClanRequestObjectList(1, 1, 0, 0, true);
    ASSERT_EQ(1u, accessories.size());
    EXPECT_EQ(501, accessories[0]->nSecondKey) << "a skill id names no item row";
    // No row has request type 3, so the list is empty even though cards and an accessory are
    // owned.
    EXPECT_TRUE(items.GetClanRequestObjectList(3, 1, 0, 0, true).empty());
}

}  // namespace
