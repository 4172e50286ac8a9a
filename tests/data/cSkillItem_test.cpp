// @file Tests of an owned skill item: its record byte for byte, counts, the user's slots and the lock.
#include "data/cSkillItem.h"

#include <gtest/gtest.h>

#include "core/cLockManager.h"
#include "tests/data/ModelFixture.h"

namespace {

using modeltest::BytesOf;
using modeltest::Zeroed;

// The record is 24 bytes, lowest byte first: the owned id takes 8 bytes, the skill id and the
// enchant number 4 each, and the count 8.
TEST(cSkillItemRecord, GoldenBytesAndCountsOfTheLow32Bits) {
    OWNED_SKILL_INFO info = Zeroed<OWNED_SKILL_INFO>();
    // The count has bit 32 set as well as the value 4, so the bytes show a full 64-bit field while
    // getHaveCount answers 4.
    info.ownedSkillUID = 1, info.SkillUID = 2, info.enchantNum = 3, info.nCount = 0x0100000004LL;
    const std::vector<uint8_t> expected = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(expected, BytesOf(info));

    cSkillItem skill;
    skill.SetSkillItem(&info);
    // A null record is ignored: the getters below still answer the values of the record set
    // before.
    skill.SetSkillItem(nullptr);
    EXPECT_EQ(1, skill.getOwnedSkillUID());
    EXPECT_EQ(2, skill.getSkillUID());
    EXPECT_EQ(3, skill.getEnchantCount());
    EXPECT_EQ(4, skill.getHaveCount());
    EXPECT_FALSE(skill.isMaxEnchant()) << "no skill row";
    EXPECT_EQ(0, skill.getUpgradeTableIdx());
    EXPECT_EQ(0, skill.getNextLevelCount()) << "no managers";
    EXPECT_EQ(0, skill.getNeedUpgradeGold());
    skill.setisCollectionMaterial(true);
    EXPECT_TRUE(skill.isExchangeMaterial());
}

using SkillItemTest = modeltest::ModelTest;

TEST_F(SkillItemTest, EquippedInAnyOfTheFourSlotsAndLockedByTheLockManager) {
    cSkillItem skill;
    OWNED_SKILL_INFO info = Zeroed<OWNED_SKILL_INFO>();
    info.ownedSkillUID = 31;
    skill.SetSkillItem(&info);
    EXPECT_FALSE(skill.isEquipped());
    // Index 3 is the last slot, so a search that stopped early would miss owned id 31.
    global->GetMyPlayerInfo()->UI.skillSlotinfo[3].ownedSkillUID = 31;
    EXPECT_TRUE(skill.isEquipped()) << "the fourth slot";
    EXPECT_FALSE(skill.isLock());
    // The lock manager is shared by the process, so it is dropped here and a later test starts
    // with a new one.
    cLockManager::purgeSharedClass();
}

}  // namespace
