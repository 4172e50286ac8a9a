// @file Tests of the card, dice and skin tables: abilities by level, card skills, level costs, prices, shuffle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentTablesFixture.h"
#include "text/RandomValue.h"

using contenttest::ContentTablesTest;
using contenttest::Items;

namespace {

/// A growth row of growth type 200.
_CARD_GROWTH_TYPE Growth(int openLevel, int ability, int valueOpen, int valueMax) {
    _CARD_GROWTH_TYPE row{};
    row.growthTypeId = 200;
    row.openLevel = openLevel;
    row.abilityIndex = ability;
    row.valueOpen = valueOpen;
    row.valueMax = valueMax;
    return row;
}

// Each test edits `set.content`, calls Rewrite() to bring the files in line with it, and only then
// loads them. An edit without Rewrite() leaves the loaders reading the earlier files. A test that
// needs a manager free of earlier loads makes a second Items of its own.
class CardTablesTest : public ContentTablesTest {
protected:
    /// Character 5 of maximum level `maxLevel` (its own cost table 2 of that many levels) growing by `rows`.
    void LoadCard(int maxLevel, const std::vector<_CARD_GROWTH_TYPE>& rows) {
        // The card load compares the card's maximum level with the number of levels in its cost
        // table, so there is one row for each level from 1 to maxLevel. A different count would
        // fail the load below.
        for (int level = 1; level <= maxLevel; ++level)
            set.content.levelCosts.push_back(_LEVELUP_COST_TABLE{2, level, level, 0});
        set.content.growth.insert(set.content.growth.end(), rows.begin(), rows.end());
        _CARD_ABILITY_TABLE_INFO card{};
        card.characterType = 5;
        card.maxLevel = maxLevel;
        card.growthTypeId = 200;
        card.levelCostTableId = 2;
        set.content.cardAbility.push_back(card);
        Rewrite();
        ASSERT_TRUE(items.LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat", "Data/CardAbility.dat"));
    }
    /// The abilities of character 5.
    std::vector<int> Abilities(int level, int cap) {
        // The -7 marks slots the call did not write. Tests that expect 0 for an ability without an
        // open row thereby show that the call clears the whole array itself.
        std::vector<int> out(kAbilityCount, -7);
        EXPECT_TRUE(items.GetCharacterTypeAbilityInfo(5, level, out.data(), cap));
        return out;
    }
    void LoadFixtureCards() {
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        ASSERT_TRUE(items.LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat", "Data/CardAbility.dat"));
    }

    Items items;
};

/// Fixes the device seed of the starting-card shuffle while it lives.
struct FixedDeviceSeed {
    explicit FixedDeviceSeed(uint32_t seed) { RANDOM_VALUE::SetSeedSourceForTest([seed] { return seed; }); }
    ~FixedDeviceSeed() { RANDOM_VALUE::SetSeedSourceForTest(nullptr); }
};

std::vector<int> SkillUIDs(const std::vector<stBOARD_CARDSKILLINFO>& rows) {
    std::vector<int> uids;
    for (const stBOARD_CARDSKILLINFO& row : rows) uids.push_back(row.skillUID);
    return uids;
}

}  // namespace

// ---- Abilities by level ----

TEST_F(CardTablesTest, AbilitiesInterpolateBetweenTheOpenAndTheMaximumLevel) {
    // Only ability 0 has a valid index and non-zero values at both ends. Ability 1 starts from 0,
    // ability 2 ends at 0, and index 13 lies past the last slot of the output array, so that row
    // must be skipped and not written beyond the end.
    LoadCard(10, {Growth(1, 0, 10, 100), Growth(4, 1, 0, 50), Growth(4, 2, 30, 0), Growth(2, 13, 5, 9)});
    struct Row {
        int level;
        int ability0;
    };
    // The maximum level 10 and the level 12 above it give the top value 100; the open level 1
    // gives the start value 10. Level 5 lies between: 10 + 90 / 9 x 4 = 50. Level 0 is below the
    // open level, so the cleared 0 stays.
    for (const Row& row : {Row{10, 100}, Row{12, 100}, Row{1, 10}, Row{5, 50}, Row{0, 0}}) {
        SCOPED_TRACE(row.level);
        const std::vector<int> out = Abilities(row.level, -1);
        EXPECT_EQ(row.ability0, out[0]);
        for (int i = 1; i < kAbilityCount; ++i) EXPECT_EQ(0, out[i]);  // a 0 at either end never writes
    }
    int out[kAbilityCount];
    EXPECT_FALSE(items.GetCharacterTypeAbilityInfo(5, 5, nullptr, -1));
    EXPECT_FALSE(items.GetCharacterTypeAbilityInfo(0, 5, out, -1));
    EXPECT_FALSE(items.GetCharacterTypeAbilityInfo(6, 5, out, -1));
}

TEST_F(CardTablesTest, InterpolationIsSinglePrecision) {
    // 62 / 14 x 7 is 30.9999981 in float (31 in double): 1 + 30.
    LoadCard(15, {Growth(1, 3, 1, 63)});
    // The span of 62 is spread over 14 levels, and level 8 is 7 of them above the start. The float
    // product is cut to 30; in double it would be 31 and the answer 32, so changing the type
    // changes a card's values.
    EXPECT_EQ(31, Abilities(8, -1)[3]);
}

TEST_F(CardTablesTest, TheCapLowersTheLevelForThatRowAndEveryLaterOne) {
    // Maximum 10; rows open at 1, 3 and 6; a later row of the same ability overwrites.
    LoadCard(10, {Growth(1, 0, 10, 100), Growth(3, 0, 20, 200), Growth(6, 4, 10, 100), Growth(1, 5, 10, 100)});
    // The cap is applied while the rows are walked, and the lowered level stays in force for the
    // rows that follow. Row order therefore decides the result: the row opening at 6 is tested
    // against level 5 because an earlier interpolated row has already lowered it from 8.
    const std::vector<int> capped = Abilities(8, 5);
    // Row 1 first writes 10 + 90 / 9 x 4 = 50 to ability 0. Row 2 then overwrites it with 20 +
    // trunc(180 / 7 x 2) = 20 + 51 = 71.
    EXPECT_EQ(20 + 180 * 2 / 7, capped[0]);  // row 2 at level 5 (row 1 lowered the level)
    EXPECT_EQ(0, capped[4]);                  // opens at 6: skipped once the level is 5
    EXPECT_EQ(50, capped[5]);                 // 10 + trunc(90 / 9 x 4)
    const std::vector<int> uncapped = Abilities(8, -1);
    EXPECT_EQ(55, uncapped[4]);               // 10 + trunc(90 / 4 x 2)
    EXPECT_EQ(80, uncapped[5]);
    // The cap only acts on interpolated rows: at the maximum level every row gives its top value.
    EXPECT_EQ(100, Abilities(10, 5)[4]);
}

TEST_F(CardTablesTest, ARowOpeningAboveTheCappedLevelNeverGoesBelowItsStart) {
    LoadCard(10, {Growth(6, 3, 10, 100)});
    // Level 8 has passed the open level 6 before the cap turns it into 5, one level before the
    // row's own start. The ability then stays 0, as for a row that is not open yet.
    EXPECT_EQ(0, Abilities(8, 5)[3]);  // as written: 10 + trunc(90 / 4 x -1) = -12
    EXPECT_EQ(10, Abilities(6, 5)[3]); // at its open level the cap is not consulted
}

// ---- Growth rows, episodes and card skills ----

TEST_F(CardTablesTest, GrowthRowsAndEpisodesUpToTheLevel) {
    LoadFixtureCards();  // growth type 100: rows open at 1, 3 and 5 (episode 3)
    // Starts with one blank row: the count of 2 at level 4, for the rows opening at 1 and 3, shows
    // that the call replaces the content of the vector instead of appending to it.
    std::vector<_CARD_GROWTH_TYPE> rows(1);
    ASSERT_TRUE(items.GetCardGrowthType(1, 4, rows));
    EXPECT_EQ(2u, rows.size());
    ASSERT_TRUE(items.GetCardGrowthType(1, 99, rows));
    EXPECT_EQ(3u, rows.size());
    EXPECT_FALSE(items.GetCardGrowthType(0, 4, rows));
    EXPECT_FALSE(items.GetCardGrowthType(9, 4, rows));
    EXPECT_EQ(3u, rows.size());  // untouched
    EXPECT_EQ(3, items.GetCardnEpisodeNum(1, 10, -1));
    EXPECT_EQ(0, items.GetCardnEpisodeNum(1, 10, 4));
    EXPECT_EQ(0, items.GetCardnEpisodeNum(1, 4, -1));
    EXPECT_EQ(0, items.GetCardnEpisodeNum(9, 10, -1));
}

TEST_F(CardTablesTest, CardSkillsBehindAnEpisodeNeedTheStageCleared) {
    LoadFixtureCards();
    // The map is keyed by episode number. Skill 501 opens at level 3 without an episode; 502 opens
    // at level 5 and depends on episode 3, so at level 10 the map alone decides whether it
    // appears.
    TarnelItemManager::StoryStageMap stages;
    std::vector<stBOARD_CARDSKILLINFO> rows(1, stBOARD_CARDSKILLINFO{42, 0, 0, 0, 0});
    ASSERT_TRUE(items.GetCardSkillUID(1, 10, rows, stages, false));
    EXPECT_EQ((std::vector<int>{42, 501}), SkillUIDs(rows));  // appended, not emptied
    EXPECT_EQ(3, rows[1].openLevel);
    EXPECT_EQ(10, rows[1].maxLevel);
    EXPECT_EQ(10, rows[1].level);
    EXPECT_EQ(0, rows[1].kind);
    _stSTORY_STAGE_INFO stage{};
    stages[3] = stage;  // present, second field 0: not cleared
    rows.clear();
    ASSERT_TRUE(items.GetCardSkillUID(1, 10, rows, stages, false));
    EXPECT_EQ((std::vector<int>{501}), SkillUIDs(rows));
    // A score of 1 is enough to count as cleared; the mere presence of key 3 was not.
    stage.nScore = 1;
    stages[3] = stage;
    rows.clear();
    ASSERT_TRUE(items.GetCardSkillUID(1, 10, rows, stages, false));
    EXPECT_EQ((std::vector<int>{501, 502}), SkillUIDs(rows));
    rows.clear();
    ASSERT_TRUE(items.GetCardSkillUID(1, 4, rows, {}, true));
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(4, rows[0].level);
    EXPECT_FALSE(items.GetCardSkillUID(0, 4, rows, {}, true));
    // A computer player's card always counts its episode skills; its item must exist.
    rows.clear();
    // The first argument is an item id, not a character type. No stage map is passed, so 502
    // appears at once.
    ASSERT_TRUE(items.GetAiCardSkillUID(1003, 10, rows));
    EXPECT_EQ((std::vector<int>{501, 502}), SkillUIDs(rows));
    EXPECT_FALSE(items.GetAiCardSkillUID(1999, 10, rows));
}

// ---- Level costs ----

TEST_F(CardTablesTest, LevelCostsAndTheResetCount) {
    LoadFixtureCards();  // cost table 1: level l costs 2 x l
    _LEVELUP_COST_TABLE cost{};
    ASSERT_TRUE(items.Get_Level_cost_Table(1, 4, cost));
    EXPECT_EQ(8, cost.nupgradeCount);
    EXPECT_FALSE(items.Get_Level_cost_Table(1, 11, cost));
    EXPECT_FALSE(items.Get_Level_cost_Table(3, 1, cost));
    // Here the first number is a character type, and the cost table is taken from that character's
    // card row. Character 2 at level 10 thus reads table 1 and finds 2 x 10 = 20.
    ASSERT_TRUE(items.Get_Card_Level_cost_Table(2, 10, cost));
    EXPECT_EQ(20, cost.nupgradeCount);
    EXPECT_FALSE(items.Get_Card_Level_cost_Table(7, 1, cost));
    const _CARD_ABILITY_TABLE_INFO* card = items.Get_card_Ability_info(1);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(2, card->cardGrade);
    int sum = -1;
    EXPECT_TRUE(items.Get_Reset_Card_coount(4, card, sum));
    EXPECT_EQ(4 + 6 + 8, sum);
    // The sum grows as the levels are walked, and the walk ends at level 11, which has no row. The
    // output is written although the answer is false, so a caller must test the answer before
    // using the sum: 2 x (2 + ... + 10) = 108.
    EXPECT_FALSE(items.Get_Reset_Card_coount(12, card, sum));
    EXPECT_EQ(108, sum);  // the partial sum of levels 2 to 10
    sum = -1;
    EXPECT_FALSE(items.Get_Reset_Card_coount(1, card, sum));
    EXPECT_FALSE(items.Get_Reset_Card_coount(4, nullptr, sum));
    EXPECT_EQ(-1, sum);
    EXPECT_EQ(10, items.Get_Card_Max_Upgrade_Level(1));
    EXPECT_EQ(-1, items.GetCharacterTypeMaxLevel(0));
    EXPECT_EQ(-1, items.Get_Card_Max_Upgrade_Level(9));
}

TEST_F(CardTablesTest, ACardWhoseTablesDoNotMatchFailsTheLoadAndStays) {
    _CARD_ABILITY_TABLE_INFO bad = set.content.cardAbility[0];
    bad.characterType = 3;
    bad.maxLevel = 9;  // cost table 1 holds 10 levels
    _CARD_ABILITY_TABLE_INFO after = bad;
    after.characterType = 4;
    after.maxLevel = 10;
    set.content.cardAbility = {set.content.cardAbility[0], bad, after};
    Rewrite();
    EXPECT_FALSE(items.LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat", "Data/CardAbility.dat"));
    EXPECT_NE(nullptr, items.Get_card_Ability_info(1));
    // Card 3 is held because its row is stored before its tables are checked. The read ends there,
    // so card 4 is never stored and the failed load leaves a partly filled map.
    EXPECT_NE(nullptr, items.Get_card_Ability_info(3));
    EXPECT_EQ(nullptr, items.Get_card_Ability_info(4));
    // A missing growth type fails as well; a missing cost file stops before the other two files.
    set.content.cardAbility = {after};
    // Only the growth type is wrong now, as card 4 has the matching 10 levels. `items` still holds
    // the cost and growth tables from the load above, so the card file can be read by itself.
    set.content.cardAbility[0].growthTypeId = 999;
    Rewrite();
    EXPECT_FALSE(items.LoadCreateCardAbilityInfoMap("Data/CardAbility.dat"));
    set.RemoveRelative("Data/LevelupCost.dat");
    Items fresh;
    EXPECT_FALSE(fresh.LoadCardAbilityInfo("Data/LevelupCost.dat", "Data/GrowthType.dat", "Data/CardAbility.dat"));
    std::vector<_CARD_GROWTH_TYPE> rows;
    EXPECT_FALSE(fresh.GetCardGrowthType(1, 10, rows));
}

TEST_F(CardTablesTest, AbilityCorrectionAndLevelRates) {
    ASSERT_TRUE(items.LoadAbilityCorrect("Data/AbilityCorrect.dat"));  // factor i = 0.5 + i
    // The result is factor x value x 10: 2.5 x 3 x 10 = 75 and 0.5 x -3 x 10 = -15. Index 13 is
    // past the last factor and gives 0.
    EXPECT_EQ(75, items.GetCorrectAbility(2, 3));
    EXPECT_EQ(-15, items.GetCorrectAbility(0, -3));
    EXPECT_EQ(0, items.GetCorrectAbility(13, 3));
    set.WriteRelative("Data/AbilityCorrect.dat", std::string(103, '\0'));
    EXPECT_FALSE(items.LoadAbilityCorrect("Data/AbilityCorrect.dat"));
    EXPECT_EQ(75, items.GetCorrectAbility(2, 3));

    _CARD_LEVEL_RATE_FILE rates[2];
    for (int i = 0; i < 30; ++i) {
        rates[0].weight[i] = 1;
        rates[1].weight[i] = i;
    }
    const std::string bytes(reinterpret_cast<const char*>(rates), sizeof(rates));
    set.WriteRelative("Data/CardLevelRate.dat", bytes.substr(0, 119));
    EXPECT_FALSE(items.LoadCradLevelRate("Data/CardLevelRate.dat"));
    set.WriteRelative("Data/CardLevelRate.dat", bytes);
    ASSERT_TRUE(items.LoadCradLevelRate("Data/CardLevelRate.dat"));
    ASSERT_EQ(2u, items.m_vecCardLevelRate.size());
    // The loader turns the single weights into running sums: thirty ones end at 30, and 0 + 1 + 2
    // gives 3 at index 2 of the second record. The last running sum equals `total`, there 0 + 1 +
    // ... + 29 = 435.
    EXPECT_EQ(30, items.m_vecCardLevelRate[0].weight[29]);
    EXPECT_EQ(30, items.m_vecCardLevelRate[0].total);
    EXPECT_EQ(3, items.m_vecCardLevelRate[1].weight[2]);
    EXPECT_EQ(435, items.m_vecCardLevelRate[1].total);
}

// ---- Starting cards ----

TEST_F(CardTablesTest, StartingCardsAreShuffledWithMt19937FromThreeRows) {
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    FixedDeviceSeed seed(5489u);
    // Two rows keep the file order.
    set.content.firstCards.resize(2);
    set.content.firstCards[0].itemInfoUID = 1003;
    set.content.firstCards[1].itemInfoUID = 1001;
    Rewrite();
    ASSERT_TRUE(items.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
    ASSERT_EQ(2u, items.m_vecFirstCreateCard.size());
    EXPECT_EQ(1003, items.m_vecFirstCreateCard[0].itemInfoUID);
    // Five rows: the engine seeded 5489 draws 3499211612, 581869302, 3890346734, 3586334585; from the last
    // row down each is scaled onto 0..i: 4, 0, 2, 1.
    items.m_vecFirstCreateCard.clear();
    set.content.firstCards.clear();
    for (int id : {1001, 1002, 1003, 2001, 3001}) set.content.firstCards.push_back(_FIRST_CREATE_CARD_INFO{id, {}});
    Rewrite();
    ASSERT_TRUE(items.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
    std::vector<int> order;
    for (const _FIRST_CREATE_CARD_INFO& row : items.m_vecFirstCreateCard) order.push_back(row.itemInfoUID);
    // The swaps are position 4 with 4, 3 with 0, 2 with 2 and 1 with 1, so only 1001 and 2001
    // change places. The expected order depends on both the engine and the way of scaling.
    EXPECT_EQ((std::vector<int>{2001, 1002, 1003, 1001, 3001}), order);
    // A row naming no item fails at once.
    set.content.firstCards[2].itemInfoUID = 1999;
    Rewrite();
    Items other;
    ASSERT_TRUE(other.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_FALSE(other.LoadFirstCreateCardInfo("Data/FirstCreateCardInfo.dat"));
    EXPECT_EQ(2u, other.m_vecFirstCreateCard.size());
}

// ---- Dice ----

TEST_F(CardTablesTest, DiceEnchantPricesAndAbilities) {
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    // The second argument is the start of a file name; the number of the ability file and the
    // ending are added to it, as in "Data/DiceAbility_1.dat".
    ASSERT_TRUE(items.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_"));
    EXPECT_EQ(100, items.GetDiceEnchantPrice(2001, 0));
    EXPECT_EQ(-1, items.GetDiceEnchantPrice(2001, 9));
    EXPECT_EQ(-1, items.GetDiceEnchantPrice(2001, -1));
    EXPECT_EQ(-1, items.GetDiceEnchantPrice(2002, 0));
    EXPECT_EQ(40, items.GetDiceEnchantResellPrice(2001, 3));
    EXPECT_EQ(50, items.GetDiceResellPriceRate(2001));
    EXPECT_EQ(20, items.GetDiceResellPriceRateUpgrade(2001));
    EXPECT_EQ(-1, items.GetDiceResellPriceRate(2002));
    ASSERT_NE(nullptr, items.GetDiceEnchantInfo(2001));
    EXPECT_EQ(nullptr, items.GetDiceEnchantInfo(2002));
    int out[kAbilityCount] = {};
    ASSERT_TRUE(items.GetDiceAbilityInfo(2001, 3, out));
    // The data set's dice abilities are level x 10 + index: 3 x 10 + 12 = 42, and 9 x 10 + 2 = 92
    // at the highest level, 9.
    EXPECT_EQ(30, out[0]);
    EXPECT_EQ(42, out[12]);
    ASSERT_TRUE(items.GetDiceMaxAbilityInfo(2001, out));
    EXPECT_EQ(92, out[2]);
    EXPECT_FALSE(items.GetDiceAbilityInfo(2001, 10, out));
    EXPECT_FALSE(items.GetDiceAbilityInfo(2001, 3, nullptr));
    EXPECT_FALSE(items.GetDiceAbilityInfo(2002, 3, out));
}

TEST_F(CardTablesTest, ResellPriceOfADiceIsComputedInSinglePrecisionRates) {
    _DICE_ENCHANT_INFO other = set.content.diceEnchant[0];
    // The copy keeps the rates and prices of 2001, so the 0 expected for 2002 comes from its
    // currency and not from a missing row.
    other.diceItemUID = 2002;  // priced in currency 1
    set.content.diceEnchant.push_back(other);
    Rewrite();
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    ASSERT_TRUE(items.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_"));
    const _ITEM_INFO* dice = items.GetItemInfo(2001);  // base 1000, rates 50 % and 20 %
    EXPECT_EQ(500, items.GetResellDicePrice(dice, 0));
    // Level 3 counts the upgrades already made, levels 0 to 2, with resell prices 10, 20 and 30:
    // 1000 x 0.5 + 60 x 0.2 = 512.
    EXPECT_EQ(512, items.GetResellDicePrice(dice, 3));   // + (10 + 20 + 30) x 0.2
    EXPECT_EQ(500, items.GetResellDicePrice(dice, 10));  // level 9 has no price: the sum is 0
    EXPECT_EQ(0, items.GetResellDicePrice(items.GetItemInfo(2002), 3));
    EXPECT_EQ(0, items.GetResellDicePrice(nullptr, 3));
    // 29 / 100 is 0.289999992 in float: 1000 x that is 289.99999 (290 in double).
    set.content.diceEnchant[0].resellPriceRate = 29;
    Rewrite();
    Items rated;
    ASSERT_TRUE(rated.LoadItemInfoList("Data/ItemList.dat"));
    ASSERT_TRUE(rated.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_"));
    EXPECT_EQ(289, rated.GetResellDicePrice(rated.GetItemInfo(2001), 0));
}

TEST_F(CardTablesTest, ADiceRowThatIsNoDiceOrLacksItsAbilityFileFailsTheLoad) {
    _DICE_ENCHANT_INFO notDice = set.content.diceEnchant[0];
    notDice.diceItemUID = 1001;
    _DICE_ENCHANT_INFO later = set.content.diceEnchant[0];
    later.diceItemUID = 2002;
    set.content.diceEnchant = {set.content.diceEnchant[0], notDice, later};
    Rewrite();
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_FALSE(items.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_"));
    EXPECT_NE(nullptr, items.GetDiceEnchantInfo(2001));
    EXPECT_EQ(-1, items.GetDiceEnchantPrice(2002, 0));
    Items missing;
    ASSERT_TRUE(missing.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_FALSE(missing.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/NoAbility_"));
    EXPECT_FALSE(missing.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", nullptr));
    // The row is not held once its ability file cannot be read, unlike a card row, which stays
    // after its check fails.
    EXPECT_EQ(nullptr, missing.GetDiceEnchantInfo(2001));
    _DICE_ABILITY ability{};
    EXPECT_FALSE(missing.LoadDiceAbilityInfo("Data/DiceAbility_1.dat", nullptr));
    set.WriteRelative("Data/DiceAbility_2.dat", std::string(519, '\0'));
    EXPECT_FALSE(missing.LoadDiceAbilityInfo("Data/DiceAbility_2.dat", &ability));
}

// ---- Skins ----

TEST_F(CardTablesTest, SkinsFitTheirCharacterType) {
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    ASSERT_TRUE(items.LoadSkinInfo("Data/SkinInfo.dat", "Data/SkinAbility_"));
    EXPECT_TRUE(items.GetEquipAbleSkin(1, 3001));
    EXPECT_FALSE(items.GetEquipAbleSkin(2, 3001));
    EXPECT_FALSE(items.GetEquipAbleSkin(1, 3002));
    // The overload without a character type answers with a number: 1 for the skin that fits type
    // 1, and 0 when no skin row is held.
    EXPECT_EQ(1, items.GetEquipAbleSkin(3001));
    EXPECT_EQ(0, items.GetEquipAbleSkin(3002));
    int out[kAbilityCount] = {};
    EXPECT_EQ(0, items.GetSkinAbilityInfo(3001, out));
    // A skin row naming an item that is no skin fails the load.
    set.content.skins[0].skinItemUID = 2001;
    Rewrite();
    Items other;
    ASSERT_TRUE(other.LoadItemInfoList("Data/ItemList.dat"));
    EXPECT_FALSE(other.LoadSkinInfo("Data/SkinInfo.dat", "Data/SkinAbility_"));
    EXPECT_EQ(0, other.GetEquipAbleSkin(2001));
    _SKIN_ABILITY_INFO ability{};
    ASSERT_TRUE(other.LoadSkinAbilityInfo("Data/SkinAbility_1.dat", &ability));
    EXPECT_EQ(13, ability.ability[12]);
}
