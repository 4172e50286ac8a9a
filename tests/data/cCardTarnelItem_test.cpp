// @file Tests of an owned character card: its record byte for byte, the item row it reads and the user's
// equipment.
#include "data/cCardTarnelItem.h"

#include <gtest/gtest.h>

#include "rules/TarnelItemRecords.h"
#include "tests/data/ModelFixture.h"

namespace {

using modeltest::BytesOf;
using modeltest::Zeroed;

TEST(cCardTarnelItemRecord, GoldenBytes) {
    stCARD_ITEM card = Zeroed<stCARD_ITEM>();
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
    global->GetMyPlayerInfo()->UI.stCharInfo.ownedItemUID = 900;
    EXPECT_TRUE(card.isEquipped());
    stCARD_ITEM one = card.getHaveItem();
    one.nUpgradeLevel = 1;
    card.setHaveItem(one);
    EXPECT_FALSE(card.isEnchantedCard()) << "level 1";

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

}  // namespace
