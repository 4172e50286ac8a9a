// @file Tests of the inventory's table load: it reloads every data table and takes the holder's managers.
#include "data/cInventory.h"

#include <gtest/gtest.h>

#include "data/GlobalDataManager.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "tests/data/ClientTablesFixture.h"

namespace {

using InventoryTablesTest = clienttest::ClientTablesTest;

TEST_F(InventoryTablesTest, LoadItemInfoTakesTheManagersThatStayAcrossReloads) {
    write();
    cInventory inventory;
    EXPECT_EQ(nullptr, inventory.GetTarnelItemManager()) << "no tables before the first load";
    EXPECT_EQ(nullptr, inventory.GetItemInfo(2001));
    EXPECT_EQ(nullptr, inventory.GetCubeInfo(4001));
    Q7LogCapture::Start();
    inventory.LoadItemInfo();
    cDataFileManager* tables = cDataFileManager::sharedClass();
    EXPECT_EQ(tables->getTarnelItem(), inventory.getTarnelItemManager());
    EXPECT_EQ(tables->getSkillItem(), inventory.getSkillManager());
    EXPECT_EQ(tables->getGlobalData(), inventory.getGlobalDataManager());
    cTarnelItemManager* items = inventory.GetTarnelItemManager();
    ASSERT_NE(nullptr, items);
    ASSERT_NE(nullptr, inventory.GetItemInfo(2001));
    ASSERT_NE(nullptr, inventory.GetCubeInfo(4001));
    EXPECT_EQ(4001, inventory.GetCubeInfo(4001)->nCubeId);
    EXPECT_EQ(0, inventory.GetCubeInfo(1)->nCubeId);

    inventory.LoadItemInfo();
    Q7LogCapture::Stop();
    EXPECT_EQ(items, inventory.GetTarnelItemManager()) << "a reload keeps the managers";
    EXPECT_EQ(1005, inventory.getGlobalDataManager()->GetOptionData(0, 5));
    inventory.ClearItemInfo();
    EXPECT_EQ(nullptr, inventory.GetItemInfo(2001)) << "cleared tables";
    EXPECT_EQ(items, inventory.GetTarnelItemManager());
}

}  // namespace
