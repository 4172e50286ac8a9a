// @file Tests of the ability values: luck and discount sums, dice power, the dice summary, buff ranks, cube
// counts, inventory steps and the card sort.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "text/cUtil.h"

namespace {

// Sets a fixed group for each of the 13 abilities, which the luck, discount, dice and buff tests
// rely on; changing one entry shifts their expected sums. Cards and dice are added to the shared
// inventory by the tests that need them.
class ValuesTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // Luck 0, discount 1, the third group 2; ability 12 has modifier 3.
        setModifiers({0, 0, 1, 0, 1, 0, 1, 2, 2, 2, 2, 1, 3});
    }
    cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    cPlayer* player() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }
};

TEST_F(ValuesTest, LuckDiscountAndDicePowerFollowTheModifiers) {
    // The values are chosen so that a sum reveals which abilities went into it. Luck takes indexes
    // 0, 1, 3 and 5, giving 43; discount takes 2, 4, 6 and 11, giving 584.
    const int32_t v[13] = {1, 2, 4, 8, 16, 32, 64, 100, 200, 300, 400, 500, 7};
    EXPECT_EQ(cUtil::GetCalcLuckyAbillity(v), 1 + 2 + 8 + 32);
    EXPECT_EQ(cUtil::GetCalcDiscountAbillity(v), 4 + 16 + 64 + 500);
    EXPECT_EQ(cUtil::getAbilityToCategory(7), 2);
    // Index 13 is one past the last ability: the category becomes -1 and the name an empty text.
    EXPECT_EQ(cUtil::getAbilityToCategory(13), -1);
    EXPECT_STREQ(cUtil::GetAbilityString(13), "");
    EXPECT_STREQ(cUtil::GetAbilityString(0), "mg2320");
    EXPECT_STREQ(cUtil::GetAbilityString(12), "s6312");

    loadItems({Item(10001, 3)});
    // Only ability 0 depends on the level, and it is a luck value, so the dice power is the same
    // at each level.
    addDice(10001, [](int level) {
        return std::vector<int>{level, 0, 3, 0, 0, 0, 0, 5, 0, 0, 0, 0, 1};
    });
    // Level 4: 4 x 0 + 3 x 1 + 5 x 2 + 1 x 3.
    EXPECT_EQ(cUtil::GetDiceCP(10001, 4), 3 + 10 + 3) << "a modifier of 2 counts twice, a luck value not at all";
    EXPECT_EQ(cUtil::GetDiceCP(10002, 4), 0) << "unknown dice";
}

TEST_F(ValuesTest, TheDiceSummaryGroupsLuckDiscountAndSpecialAbilities) {
    loadColoured({{"s4225", "EXP +##VALUE##%"}, {"s4224", "x##VALUE##"}});
    loadItems({Item(10001, 3)});
    // Level 9 supplies the maxima and any other level the current values, so the two kinds of
    // total cannot be confused.
    addDice(10001, [](int level) {
        if (level == 9) return std::vector<int>{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
        return std::vector<int>{2, 0, 3, 4, 0, 0, 5, 6, 0, 0, 7, 8, 1};
    });
    // The summary is allocated for the caller, who has to delete it.
    std::unique_ptr<stDiceAbilityInfo> info(cUtil::GetDiceAbilityTotalValue(10001, 1));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->totalLuckyAbility, 2 + 4);
    // Abilities that are 0 at the current level are left out of the maximum: luck has only
    // abilities 0 and 3 set, so 2 x 9 = 18 and not 36.
    EXPECT_EQ(info->totalMaxLuckyAbility, 18);
    EXPECT_EQ(info->totalDiscountAbility, 3 + 5 + 8);
    EXPECT_EQ(info->totalMaxDiscountAbility, 27);
    // The five entries are abilities 0, 2, 3, 6 and 11, the non-zero luck and discount ones in
    // index order.
    ASSERT_EQ(info->vecAbility.size(), 5u);
    EXPECT_EQ(info->vecAbility[1].abilityType, 2);
    EXPECT_EQ(info->vecAbility[1].ablityName, "s1853");
    EXPECT_EQ(info->vecSpecialType, (std::vector<int32_t>{7, 10, 12}));
    // The value replaces ##VALUE## in the ability's text, so ability 7 with value 6 reads "EXP
    // +6%". Ability 12 keeps its place with an empty text, which keeps the three lists parallel.
    EXPECT_EQ(info->vecSpecialAbilityString, (std::vector<std::string>{"EXP +6%", "x7", ""}));
    EXPECT_EQ(info->vecSpecialValue, (std::vector<int32_t>{6, 7, 1}));
    EXPECT_EQ(cUtil::GetDiceAbilityTotalValue(999, 1), nullptr) << "not in the item table";
}

TEST_F(ValuesTest, BuffRanksOrderTotalsAbilitiesAndTheMarker) {
    // Group g ranks 2 x g for its total (status 13, 14 or 15) and 2 x g + 1 for a single ability.
    // Kind 12 of group 3 ranks with the discount abilities, and a value of 0 without a total
    // status gets the large marker rank, behind the rest.
    struct Row {
        int kind;
        int status;
        int value;
        int rank;
    } rows[] = {
        {0, 13, 5, 0},  {0, 0, 5, 1},   {2, 14, 5, 2}, {2, 0, 5, 3},
        {7, 15, 0, 4},  {7, 0, 5, 5},   {12, 0, 5, 3}, {3, 0, 0, 987654321},
    };
    for (const Row& row : rows) {
        sIconBuffInfo info;
        info.nKind = row.kind;
        info.nStatus = row.status;
        info.nValue = row.value;
        EXPECT_EQ(cUtil::getBuffModifier(info), row.rank) << row.kind << "/" << row.status << "/" << row.value;
    }
}

TEST_F(ValuesTest, CubeCountsAndInventorySteps) {
    std::vector<_ITEM_INFO> items = {Item(20001, 5), Item(20002, 5), Item(20003, 5), Item(30001, 29, 0, 60),
                                     Item(30002, 29, 0, 80), Item(30003, 29, 0, 100)};
    items[0].probabilityCountId = 1;
    items[1].probabilityCountId = 2;
    items[2].probabilityCountId = 3;
    loadItems(items);
    auto& counts = tables->m_mapProbabilityCount;
    counts[1] = _stProbabilityCount{1, 3};
    // A count of 0 is still a row, so it replaces a count found earlier; an id without a row, such
    // as 777 below, does not.
    counts[2] = _stProbabilityCount{2, 0};
    counts[3] = _stProbabilityCount{3, 5};
    EXPECT_EQ(cUtil::GetCubeItemCount({20001, 20002, 20003}), 5);
    EXPECT_EQ(cUtil::GetCubeItemCount({20003, 20002}), 0) << "the last id with a row decides";
    EXPECT_EQ(cUtil::GetCubeItemCount({20001, 777}), 3);
    EXPECT_EQ(cUtil::GetCubeItemCount({}), 0);

    EXPECT_EQ(cUtil::getMaxCardInventoryCount(), 100);
    struct Step {
        int size;
        // The next step is the smallest size strictly above the current one: 60 leads to 80. At or
        // beyond the largest, the answer stays 100.
        int next;
    } steps[] = {{0, 60}, {60, 80}, {79, 80}, {80, 100}, {100, 100}, {150, 100}};
    for (const Step& step : steps) {
        player()->UI.MaxCardInventory = step.size;
        EXPECT_EQ(cUtil::getNextCardInventoryExtend(), step.next) << step.size;
    }
    // The loop leaves the size at 150, above every step, so there is no item left to buy.
    EXPECT_EQ(cUtil::getNextCardInventoryItem(), nullptr);
}

TEST_F(ValuesTest, SortCharacterKeepsCardsOfEqualKeysInUidOrder) {
    addCharacter(5, 10, {{1, 10}, {0, 0}, {2, 20}});
    addCharacter(6, 10, {{1, 10}, {0, 0}, {2, 20}});
    loadItems({Item(50001, 2, 5), Item(60001, 2, 6)});
    // Both character types get display order 3; with different orders the cards 4 and 9 would no
    // longer have equal keys.
    tables->setCharacterDataForTest(5, 3);
    tables->setCharacterDataForTest(6, 3);
    // Uids 4 and 9 are the same card at the same level (equal keys); 7 is equipped; 2 has a higher level.
    inventory()->AddCardItem(new cCardTarnelItem(9, 50001, 1));
    inventory()->AddCardItem(new cCardTarnelItem(4, 60001, 1));
    inventory()->AddCardItem(new cCardTarnelItem(7, 50001, 1));
    inventory()->AddCardItem(new cCardTarnelItem(2, 50001, 10));
    player()->UI.stCharInfo.ownedItemUID = 7;

    cCardTarnelItem top(2, 50001, 10);
    // Level, luck, discount and display order are weighted so that the chosen key leads: 10000000
    // + 10000 + 2000 + 30 = 10012030. Descending order negates the value, so one ascending sort
    // serves both directions.
    EXPECT_EQ(cUtil::getCharacterSortValue(&top, INVENTORY_SORT_CARD_LEVEL, INVENTORY_ORDER_ASC),
              10 * 1000000 + 10 * 1000 + 20 * 100 + 3 * 10);
    EXPECT_EQ(cUtil::getCharacterSortValue(&top, INVENTORY_SORT_CARD_LEVEL, INVENTORY_ORDER_DESC),
              -(10 * 1000000 + 10 * 1000 + 20 * 100 + 3 * 10));
    EXPECT_EQ(cUtil::getCharacterSortValue(nullptr, 0, 0), 0);

    std::vector<cCardTarnelItem*> out;
    cUtil::sortCharacter(out, INVENTORY_SORT_CARD_LEVEL, INVENTORY_ORDER_DESC);
    std::vector<int64_t> uids;
    for (cCardTarnelItem* card : out) uids.push_back(card->getOwnedItemUid());
    // Card 7 leads because it is equipped, although its level is only 1.
    EXPECT_EQ(uids, (std::vector<int64_t>{7, 2, 4, 9})) << "equipped first, strongest next, no card dropped";

    // One card above level 1 is enough; here it is uid 2 at level 10.
    EXPECT_TRUE(cUtil::IsCharacterCardnUpgradeLevel());
    EXPECT_TRUE(cUtil::isOwnedCardItem(60001));
    EXPECT_FALSE(cUtil::isOwnedCardItem(60002));
    EXPECT_EQ(cUtil::getLuckyPoint(50001, 10), 10);
    EXPECT_EQ(cUtil::getDiscountPoint(50001, 10), 20);
    EXPECT_EQ(cUtil::getMaxDiscountPointForItemUID(60001), 20);
    // An item missing from the table gives 0 points, but grade -1, as 0 could be a real grade.
    EXPECT_EQ(cUtil::getLuckyPoint(77777, 10), 0);
    EXPECT_EQ(cUtil::GetCardGradeBy(77777), -1);
}

TEST_F(ValuesTest, OnlyLevelOneCardsAreNotUpgraded) {
    inventory()->AddCardItem(new cCardTarnelItem(1, 50001, 1));
    inventory()->AddCardItem(new cCardTarnelItem(2, 50001, 1));
    EXPECT_FALSE(cUtil::IsCharacterCardnUpgradeLevel());
}

}  // namespace

namespace {

TEST_F(ValuesTest, TheCharacterRecordOfAnOwnedCardTakesTheFirstOwnedDice) {
    addCharacter(5, 10, {{1, 10}, {0, 0}, {2, 20}});
    loadItems({Item(50001, 2, 5), Item(10001, 3)});
    inventory()->AddCardItem(new cCardTarnelItem(3, 50001, 10));
    stTARNEL_ITEM dice{};
    dice.ItemInfoUID = 10001;
    dice.MaxEnchantNum = 9;
    dice.EnchantNum = 4;
    dice.OwnedItemUID = 21;
    inventory()->AddItem(&dice);
    // The second dice has the lower uid and enchant number 2, so the result tells which one was
    // taken: the lowest uid wins, not the first added.
    dice.OwnedItemUID = 12;
    dice.EnchantNum = 2;
    inventory()->AddItem(&dice);

    stCHARINFO info = cUtil::getItemUIDToCharInfo(3, 50001, 10001);
    EXPECT_EQ(info.ownedItemUID, 3);
    EXPECT_EQ(info.itemInfoUID, 50001);
    EXPECT_EQ(info.Ability[2], 20);
    EXPECT_EQ(info.EquipDiceOwnedItemUID, 12) << "the lowest owned uid";
    EXPECT_EQ(info.EquipDiceItemInfoUID, 10001);
    EXPECT_EQ(info.EquipDiceMaxEnchantNum, 9);
    EXPECT_EQ(info.EquipDiceEnchantNum, 2);
    EXPECT_EQ(info.nUpgradeLevel, 0);
    EXPECT_EQ(info.nEquipCardQuestCheck, 0);

    info = cUtil::getItemUIDToCharInfo(3, 50001, 10002);
    EXPECT_EQ(info.EquipDiceOwnedItemUID, 0) << "no dice of that item";
    EXPECT_EQ(info.Ability[2], 20);
    // Card 4 is not in the inventory; the passed item id 50001 alone does not fill the card part.
    info = cUtil::getItemUIDToCharInfo(4, 50001, 10001);
    EXPECT_EQ(info.ownedItemUID, 0) << "a card not owned leaves the card part empty";
    EXPECT_EQ(info.Ability[2], 0);
    EXPECT_EQ(info.EquipDiceOwnedItemUID, 12) << "the owned dice is filled in all the same";
}

TEST_F(ValuesTest, ShopPacksWeighTheirTypeAtItsTopLevelLikeCards) {
    addCharacter(5, 10, {{1, 10}, {0, 0}, {2, 20}});
    tables->setCharacterDataForTest(5, 3);
    // At the top level 10: luck 10, discount 20, display order 3.
    EXPECT_EQ(cUtil::getShopCharacterPackSortValue(5, INVENTORY_SORT_CARD_LEVEL, INVENTORY_ORDER_ASC),
              10 * 1000000 + 10 * 1000 + 20 * 100 + 3 * 10);
    // With display order as the chosen key, level, luck and discount follow it: 3000000 + 10000 +
    // 1000 + 200 = 3011200, negated for descending order.
    EXPECT_EQ(cUtil::getShopCharacterPackSortValue(5, INVENTORY_SORT_CARD_DISPLAYORDER, INVENTORY_ORDER_DESC),
              -(3 * 1000000 + 10 * 1000 + 10 * 100 + 20 * 10));
    cCardTarnelItem top(1, 50001, 10);
    // The card comparison needs the item row to get from item 50001 to character 5; the pack
    // function is given the character type directly and worked above without it.
    loadItems({Item(50001, 2, 5)});
    EXPECT_EQ(cUtil::getShopCharacterPackSortValue(5, INVENTORY_SORT_CARD_LUCKY, INVENTORY_ORDER_ASC),
              cUtil::getCharacterSortValue(&top, INVENTORY_SORT_CARD_LUCKY, INVENTORY_ORDER_ASC));
}

}  // namespace
