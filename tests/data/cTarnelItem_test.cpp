// @file Tests of an owned item: its record byte for byte, emptiness, dice levels and the 64-bit sort keys.
#include "data/cTarnelItem.h"

#include <gtest/gtest.h>

#include "rules/TarnelItemRecords.h"
#include "tests/data/ModelFixture.h"

namespace {

using modeltest::BytesOf;
using modeltest::ReadLE;
using modeltest::Zeroed;

// Each field gets its own value and is then looked up at a fixed byte offset, so a field that
// moves, grows or changes place fails here. The offsets also pin the arrays: Ability[12] at 80 is
// followed directly by EnchantAbility[0] at 84.
TEST(cTarnelItemRecord, GoldenBytes) {
    stTARNEL_ITEM item = Zeroed<stTARNEL_ITEM>();
    item.OwnedItemUID = 0x0102030405060708LL;
    item.ItemInfoUID = 60009;
    item.Ability[12] = 0x11;
    item.EnchantAbility[0] = 0x22;
    item.EnchantNum = 4;
    item.MaxEnchantNum = 4;
    item.BuffAbilityUsableTime = 0x33;
    item.equipedOwnedSkinUID = 0x44;
    const std::vector<uint8_t> bytes = BytesOf(item);
    // Stops the test on a wrong size, since the reads below use fixed offsets; the last one, 160
    // plus 8 bytes, ends exactly at 168.
    ASSERT_EQ(168u, bytes.size());
    EXPECT_EQ(0x0102030405060708ULL, ReadLE(bytes, 0, 8));
    EXPECT_EQ(60009u, ReadLE(bytes, 8, 4));
    EXPECT_EQ(0x11u, ReadLE(bytes, 80, 4));
    EXPECT_EQ(0x22u, ReadLE(bytes, 84, 4));
    EXPECT_EQ(4u, ReadLE(bytes, 136, 4));
    EXPECT_EQ(4u, ReadLE(bytes, 144, 4));
    EXPECT_EQ(0x33u, ReadLE(bytes, 152, 8));
    EXPECT_EQ(0x44u, ReadLE(bytes, 160, 8));
}

class ItemTest : public modeltest::ItemTablesTest {
protected:
    // Starts from a zeroed record, so a field that is not a parameter reads as 0 and cannot
    // disturb a sort key or a level.
    static stTARNEL_ITEM Record(int64_t uid, int itemId, int grade, int enchant, int maxEnchant, int exp) {
        stTARNEL_ITEM record = Zeroed<stTARNEL_ITEM>();
        record.OwnedItemUID = uid;
        record.ItemInfoUID = itemId;
        record.gradeType = grade;
        record.EnchantNum = enchant;
        record.MaxEnchantNum = maxEnchant;
        record.EnchantExp = exp;
        return record;
    }
    // The rows differ just where the sort test needs it: the two dice by display order (7 and 2),
    // the two costumes by character type (2 and 3). Item 4242 is left out on purpose, as the
    // empty-item test relies on its absence.
    void SetUp() override {
        ItemTablesTest::SetUp();
        _ITEM_INFO dice = ContentDataSet::Item(60009, ITEM_TYPE_DICE);
        dice.displayOrder = 7;
        dice.category = 3;
        std::snprintf(dice.imageSceneName, sizeof(dice.imageSceneName), "dice_scene");
        _ITEM_INFO otherDice = ContentDataSet::Item(60010, ITEM_TYPE_DICE);
        otherDice.displayOrder = 2;
        _ITEM_INFO costume = ContentDataSet::Item(3001, 22);
        costume.characterType = 2;
        _ITEM_INFO costume2 = ContentDataSet::Item(3002, 22);
        costume2.characterType = 3;
        serveItems({dice, otherDice, costume, costume2});
    }
};

TEST_F(ItemTest, AnItemWithoutARowIsEmpty) {
    // The record itself holds UID 5, yet the item counts as empty because no row is found for
    // 4242. That is why isSameItem(5) is false even though the number matches.
    cTarnelItem item(Record(5, 4242, 1, 0, 0, 0));
    EXPECT_TRUE(item.isEmpty());
    EXPECT_FALSE(item.isSameItem(&item)) << "an empty item is the same as nothing";
    EXPECT_FALSE(item.isSameItem(5));
    EXPECT_EQ("", item.getName());
    EXPECT_EQ("", item.getMultiSceneName());
    EXPECT_EQ(0, item.getItemInfoUid());
    EXPECT_EQ(0, item.getDiceLevel());
    EXPECT_EQ(0, item.getdiceEnchantCost(3));
    EXPECT_FALSE(item.isBaseDice());
    EXPECT_FALSE(item.isSameItem(static_cast<const cTarnelItem*>(nullptr)));
}

TEST_F(ItemTest, DiceLevelsSameItemAndEquipment) {
    // Levels are counted from one: EnchantNum 4 gives level 5 and MaxEnchantNum 4 gives maximum
    // level 5, so the dice is at its maximum.
    cTarnelItem dice(Record(5, 60009, 1, 4, 4, 0));
    EXPECT_EQ(5, dice.getDiceLevel());
    EXPECT_EQ(5, dice.getDiceMaxLevel());
    EXPECT_TRUE(dice.isMaxLevelDice());
    EXPECT_TRUE(dice.isBaseDice());
    EXPECT_TRUE(dice.isSameItem(&dice));
    EXPECT_TRUE(dice.isSameItem(5));
    EXPECT_TRUE(dice.isSameCategory(3));
    EXPECT_TRUE(dice.isSameItemType(ITEM_TYPE_DICE));
    EXPECT_EQ(ITEM_TYPE_DICE, dice.getItemType());
    EXPECT_EQ("dice_scene", dice.getMultiSceneName());
    EXPECT_EQ(0, dice.getdiceEnchantCost(0));
    EXPECT_EQ(0, dice.getDiceAbility(13)) << "outside 0..12";
    cTarnelItem costume(Record(6, 3001, 1, 0, 2, 0));
    EXPECT_FALSE(costume.isSameItemType(&dice));
    EXPECT_FALSE(costume.isMaxLevelDice());
    EXPECT_FALSE(dice.isEquipped());
    // Being equipped is not stored in the item: the same object answers false before this line and
    // true after it, by comparing its UID with the one in the player's info.
    global->GetMyPlayerInfo()->UI.stCharInfo.EquipDiceOwnedItemUID = 5;
    EXPECT_TRUE(dice.isEquipped());
}

TEST_F(ItemTest, SortKeysBy64BitRatingOrDisplayOrder) {
    // Grade 5 and experience 99 are set so that a rating key would be huge; the expected 7 shows
    // that they play no part for dice.
    cTarnelItem dice(Record(10, 60009, 5, 0, 0, 99));
    cTarnelItem otherDice(Record(11, 60010, 0, 0, 0, 0));
    cTarnelItem low(Record(12, 3001, 5, 0, 0, 3));
    cTarnelItem high(Record(13, 3002, 5, 0, 0, 1));
    EXPECT_EQ(7, dice.getSortValue(INVENTORY_SORT_RATING_HIGH)) << "dice sort by display order only";
    EXPECT_EQ(-7, dice.getSortValue(INVENTORY_SORT_RATING_LOW));
    EXPECT_GT(dice.getSortValue(INVENTORY_SORT_RATING_HIGH), otherDice.getSortValue(INVENTORY_SORT_RATING_HIGH));
    // Grade 5 times 10^10, character type 2 times 10^6 and experience 3 add up to 50002000003, far
    // above the 32-bit limit of 2147483647.
    EXPECT_EQ(50000000000LL + 2000000LL + 3, low.getSortValue(INVENTORY_SORT_RATING_HIGH)) << "64-bit grade";
    // Character type 3 gives 50003000001, which beats 50002000003 although the experience is lower
    // (1 against 3).
    EXPECT_GT(high.getSortValue(INVENTORY_SORT_RATING_HIGH), low.getSortValue(INVENTORY_SORT_RATING_HIGH))
        << "equal grade: character type first";
    EXPECT_EQ(-(50000000000LL + 2000000LL + 3), low.getSortValue(INVENTORY_SORT_RATING_LOW));
    // The latest-first and latest-last keys are the owned UID, 12, with and without a minus sign.
    EXPECT_EQ(-12, low.getSortValue(INVENTORY_SORT_LATEST_LOW));
    EXPECT_EQ(12, low.getSortValue(INVENTORY_SORT_LATEST_HIGH));
    EXPECT_EQ(50000000000LL + 99, dice.getSortValue(9)) << "any other kind: the rating, dice too";

    EXPECT_EQ(10, dice.getDiceSortValue(INVENTORY_SORT_DICE_LATEST, false));
    EXPECT_EQ(-10, dice.getDiceSortValue(INVENTORY_SORT_DICE_LATEST, true));
    // The key comes out as 10, the owned UID, just as it does for the latest order.
    EXPECT_EQ(10, dice.getDiceSortValue(INVENTORY_SORT_DICE_CP, false)) << "no strength without ability data";
}

}  // namespace
