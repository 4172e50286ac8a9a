// @file Tests of an owned character card: its record byte for byte, the item row it reads and the user's
// equipment.
#include "data/cCardTarnelItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/TarnelItemRecords.h"
#include "tests/data/ModelFixture.h"

namespace {

using modeltest::BytesOf;
using modeltest::Zeroed;

// Checks an owned card at three depths: the bytes of its record, the values it takes from its item
// row and the user's equipment, and the costs and abilities found through its character type. The
// tests serve item rows and level tables to the fixture, then build cards from an owned uid, an
// item id and a level. A card whose item id has no row is the empty case.
TEST(cCardTarnelItemRecord, GoldenBytes) {
    stCARD_ITEM card = Zeroed<stCARD_ITEM>();
    // The count does not fit in 32 bits: its low half puts a 4 in byte 16 and its high half a 1 in
    // byte 20, which shows an 8-byte little-endian field.
    card.OwnedItemUID = 1, card.nCard_ItemID = 2, card.nUpgradeLevel = 3, card.nCount = 0x0100000004LL;
    const std::vector<uint8_t> expected = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(expected, BytesOf(card));
}

using CardTest = modeltest::ItemTablesTest;

TEST_F(CardTest, LevelsAndTypeFromTheItemRowAndTheUsersEquipment) {
    _ITEM_INFO row = ContentDataSet::Item(1001, 2);
    row.characterType = 4;
    serveItems({row});
    cCardTarnelItem card(900, 1001, 2);
    EXPECT_EQ(2, card.getCardLevel());
    EXPECT_TRUE(card.isEnchantedCard()) << "level 2";
    EXPECT_EQ(4, card.getCardCharacterType());
    EXPECT_EQ(1001, card.getItemInfoUid());
    EXPECT_EQ(900, card.getOwnedItemUid());
    EXPECT_EQ(1, card.getHaveCount());
    EXPECT_FALSE(card.isEquipped());
    // Being equipped is no property of the card's record: the same object changes its answer as
    // soon as the player's character info names uid 900.
    global->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID = 900;
    EXPECT_TRUE(card.isEquipped());
    // This is a local copy, so the new level counts only once setHaveItem stores it.
    stCARD_ITEM one = card.getHaveItem();
    one.nUpgradeLevel = 1;
    card.setHaveItem(one);
    EXPECT_FALSE(card.isEnchantedCard()) << "level 1";

    // Item 4242 has no row, so even the uid 901 and the level 5 passed in are not reported: those
    // getters answer 0, and the character type is -1.
    cCardTarnelItem unknown(901, 4242, 5);
    EXPECT_TRUE(unknown.isEmpty());
    EXPECT_EQ(0, unknown.getCardLevel());
    EXPECT_EQ(-1, unknown.getCardCharacterType());
    EXPECT_EQ(0, unknown.getItemInfoUid());
    EXPECT_EQ(0, unknown.getOwnedItemUid());

    global->getInventory()->AddCardItem(new cCardTarnelItem(900, 1001, 2));
    global->getInventory()->AddCardItem(new cCardTarnelItem(900, 1001, 3));
    ASSERT_NE(nullptr, global->getInventory()->GetCardItem(900));
    EXPECT_EQ(3, global->getInventory()->GetCardItemForItemUID(1001)->getCardLevel()) << "replaced by uid";
}

/// Character type 4 of five levels: level L costs 2L copies and 100L gold; ability 0 is 2 from level 1,
/// ability 1 is 3 from level 3.
class CardCostTest : public modeltest::ItemTablesTest {
protected:
    void SetUp() override {
        ItemTablesTest::SetUp();
        std::vector<_LEVELUP_COST_TABLE> costs;
        // The id 40 ties the tables together: the cost rows, the growth rows and the card row all
        // carry it, and the card row itself is found by character type 4.
        for (int level = 1; level <= 5; ++level) costs.push_back(_LEVELUP_COST_TABLE{40, level, level * 2, level * 100});
        std::vector<_CARD_GROWTH_TYPE> growth(2);
        growth[0].growthTypeId = 40, growth[0].openLevel = 1, growth[0].abilityIndex = 0;
        // Equal opening and maximum values make an ability that stays the same at every level
        // after it opens.
        growth[0].valueOpen = 2, growth[0].valueMax = 2;
        growth[1].growthTypeId = 40, growth[1].openLevel = 3, growth[1].abilityIndex = 1;
        growth[1].valueOpen = 3, growth[1].valueMax = 3;
        _CARD_ABILITY_TABLE_INFO card{};
        card.characterType = 4, card.maxLevel = 5, card.growthTypeId = 40, card.levelCostTableId = 40;
        const std::string costPath = serve("LevelupCost.dat", costs);
        const std::string growthPath = serve("GrowthType.dat", growth);
        const std::string cardPath = serve("CardAbility.dat", std::vector<_CARD_ABILITY_TABLE_INFO>{card});
        ASSERT_TRUE(items.LoadCardAbilityInfo(costPath.c_str(), growthPath.c_str(), cardPath.c_str()));
        _ITEM_INFO row = ContentDataSet::Item(1001, 2);
        row.characterType = 4;
        serveItems({row});
    }
};

TEST_F(CardCostTest, CostsAndMaximumFromTheCharacterTypesRows) {
    cCardTarnelItem card(900, 1001, 2);
    stCARD_ITEM record = card.getHaveItem();
    record.nCount = 5;
    card.setHaveItem(record);
    // Level 2 itself costs 2 * 2 = 4 copies. The step to level 3 is priced by the row of level 3:
    // 3 * 2 = 6 copies and 3 * 100 = 300 gold.
    EXPECT_EQ(4, card.getCurrentLevelCount());
    EXPECT_EQ(6, card.getNextLevelCount());
    EXPECT_EQ(300, card.getNeedUpgradeGold());
    EXPECT_FALSE(card.isPossibleEnchant()) << "5 copies of 6";
    record.nCount = 6;
    card.setHaveItem(record);
    EXPECT_TRUE(card.isPossibleEnchant());
    EXPECT_EQ(5, card.getCardMaxLevel());
    EXPECT_FALSE(card.isMaxLevelCard());
    EXPECT_EQ(0, card.getCardMaxLevelExp());

    // At the top level the current row still gives 5 * 2 = 10 copies, but the next step has no
    // row. A cost of 0 therefore means that no further level exists, not that it is free.
    record.nUpgradeLevel = 5;
    card.setHaveItem(record);
    EXPECT_TRUE(card.isMaxLevelCard());
    EXPECT_EQ(10, card.getCurrentLevelCount());
    EXPECT_EQ(0, card.getNextLevelCount()) << "no level 6";
    EXPECT_EQ(0, card.getNeedUpgradeGold());

    cCardTarnelItem unknown(901, 4242, 2);
    EXPECT_EQ(0, unknown.getCardMaxLevel()) << "empty";
    EXPECT_EQ(0, unknown.getCurrentLevelCount());
    EXPECT_EQ(0, unknown.getNeedUpgradeGold());
}

TEST_F(CardCostTest, AbilitiesGainedBetweenTwoLevels) {
    cCardTarnelItem card(900, 1001, 1);
    int gained[13];
    // The filler -7 is no valid result, so the zeros expected below prove that all 13 entries are
    // written, even those of abilities without a growth row.
    std::fill(gained, gained + 13, -7);
    card.getGotAbilityLevel(gained, 1, 3);
    EXPECT_EQ(0, gained[0]) << "2 at both levels";
    EXPECT_EQ(3, gained[1]) << "0 at level 1, 3 at level 3";
    for (int i = 2; i < 13; ++i) EXPECT_EQ(0, gained[i]) << i;
    // The array is reused, so the 3 left in entry 1 has to be overwritten: 3 at level 3 and 3 at
    // level 5 give a gain of 0.
    card.getGotAbilityLevel(gained, 3, 5);
    EXPECT_EQ(0, gained[1]) << "already there at the lower level";
    // A null array is accepted; the check is simply that the call returns.
    card.getGotAbilityLevel(nullptr, 1, 3);
}

}  // namespace
