// @file Tests of the shop tables: banners, the rotation of re-offered products, first purchases, tickets, buffs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/Q7Log.h"
#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentTablesFixture.h"

using contenttest::ContentTablesTest;
using contenttest::Items;

namespace {

std::string ShopScript(const char* name) { return ContentFamilyTables::ScriptPath(name); }

constexpr int64_t kDay = 86400;
constexpr int64_t kSince = 1700000000;

class ShopTablesTest : public ContentTablesTest {
protected:
    /// Loads the given products as the re-offered product table.
    void Products(const std::vector<RebuyProductInfo>& rows) {
        set.content.rebuyProducts = rows;
        Rewrite();
        ASSERT_TRUE(items.LoadRebuyProductInfo(ShopScript("RebuyProduct").c_str()));
    }
    /// The product id on offer for the item after `days` (0: none).
    int OfferAfter(int item, int64_t seconds) {
        const RebuyProductInfo* product = items.FindNextRebuyProductInfo(item, kSince, kSince + seconds);
        return product != nullptr ? product->nProductId : 0;
    }
    Items items;
};

}  // namespace

// ---- Banners ----

TEST_F(ShopTablesTest, BannerTablesKeepTheirShapes) {
    ASSERT_TRUE(items.LoadBannerPrice("Data/BannerPriceCard.dat"));
    ASSERT_EQ(2u, items.GetBannerPriceInfo(1)->size());
    EXPECT_EQ(2, (*items.GetBannerPriceInfo(1))[1].nBuyCount);
    EXPECT_EQ(nullptr, items.GetBannerPriceInfo(3));
    ASSERT_TRUE(items.LoadBannerRate(ShopScript("BannerRate").c_str()));
    EXPECT_EQ(2u, items.GetBannerRateInfoList(1)->size());
    ASSERT_TRUE(items.LoadBannerStore(ShopScript("BannerStore").c_str()));
    EXPECT_EQ(2, items.GetBannerStoreInfo(2)->nBannerKind);
    // The store is a keyed map: not emptied, the first row of a key wins.
    set.content.bannerStores = {_BANNER_STORE_INFO{2, 7, {0, 0, 0, 0}}, _BANNER_STORE_INFO{3, 3, {0, 0, 0, 0}}};
    Rewrite();
    ASSERT_TRUE(items.LoadBannerStore(ShopScript("BannerStore").c_str()));
    EXPECT_EQ(2, items.GetBannerStoreInfo(2)->nBannerKind);
    EXPECT_NE(nullptr, items.GetBannerStoreInfo(1));
    EXPECT_NE(nullptr, items.GetBannerStoreInfo(3));
    // Partial records fail and leave the groups.
    set.WriteRelative("Data/BannerPriceCard.dat", std::string(17, '\x01'));
    set.WriteRelative(ShopScript("BannerRate"), std::string(35, '\x01'));
    EXPECT_FALSE(items.LoadBannerPrice("Data/BannerPriceCard.dat"));
    EXPECT_FALSE(items.LoadBannerRate(ShopScript("BannerRate").c_str()));
    EXPECT_EQ(2u, items.GetBannerPriceInfo(1)->size());
    EXPECT_EQ(2u, items.GetBannerRateInfoList(1)->size());
}

// ---- Re-offered products ----

TEST_F(ShopTablesTest, ARotationFollowsThePeriodsOfItsProducts) {
    // A (item 7, 3 days, then B); B (5 days, then the rotation ends).
    Products({{10, 7, 0, 11, 3}, {11, 8, 0, -1, 5}});
    EXPECT_EQ(11, items.GetRebuyProductInfoByItemUID(8)->nProductId);
    EXPECT_TRUE(items.IsReBuyBillingItem(7));
    EXPECT_FALSE(items.IsReBuyBillingItem(9));
    EXPECT_EQ(0, OfferAfter(7, 2 * kDay));   // A has no first-period product
    EXPECT_EQ(11, OfferAfter(7, 4 * kDay));
    EXPECT_EQ(11, OfferAfter(7, 40 * kDay));
    EXPECT_EQ(0, OfferAfter(9, 4 * kDay));   // an item no product offers
    // With a first-period product C: C during A's period (also before the start).
    Products({{10, 7, 12, 11, 3}, {11, 8, 0, -1, 5}, {12, 9, 0, 0, 1}});
    EXPECT_EQ(12, OfferAfter(7, 2 * kDay + kDay - 1));
    EXPECT_EQ(12, OfferAfter(7, -5 * kDay));
    EXPECT_EQ(11, OfferAfter(7, 3 * kDay));
}

TEST_F(ShopTablesTest, AFirstPeriodProductWithItsOwnFirstProductLeadsTheRotation) {
    // A's first-period product C has a first-period product of its own: after A comes C's next, D.
    Products({{10, 7, 12, 11, 3}, {11, 8, 0, -1, 5}, {12, 9, 13, 14, 1}, {14, 15, 0, -1, 9}});
    EXPECT_EQ(14, OfferAfter(7, 4 * kDay));
    // A first-period product that is not in the table ends it.
    Products({{10, 7, 12, 11, 3}, {11, 8, 0, -1, 5}});
    EXPECT_EQ(0, OfferAfter(7, 4 * kDay));
    // A rotation that reaches a product without item offers nothing.
    Products({{10, 7, 0, 11, 3}, {11, 0, 0, -1, 5}});
    EXPECT_EQ(0, OfferAfter(7, 4 * kDay));
    Products({{10, 7, 0, 16, 3}});
    EXPECT_EQ(0, OfferAfter(7, 4 * kDay));  // the next product is missing
}

TEST_F(ShopTablesTest, ACyclicRotationIsWalkedByItsLength) {
    // A (3 days) and B (5 days) follow each other for ever: day 1000 is day 0 of an 8-day cycle, so A.
    Products({{10, 7, 0, 11, 3}, {11, 8, 0, 10, 5}});
    EXPECT_EQ(10, OfferAfter(7, 1000 * kDay));
    EXPECT_EQ(11, OfferAfter(7, 1003 * kDay));
    EXPECT_EQ(10, OfferAfter(7, 8000000000LL * kDay));  // no walk of a day at a time
    // A cycle without days can never be left: no offer, logged.
    Products({{10, 7, 0, 11, 0}, {11, 8, 0, 10, 0}});
    Q7LogCapture::Start();
    EXPECT_EQ(0, OfferAfter(7, 4 * kDay));
    const std::vector<std::string> log = Q7LogCapture::Stop();
    EXPECT_TRUE(contenttest::LogContains(log, "without days"));
}

TEST_F(ShopTablesTest, ProductsAreEmptiedBeforeTheRead) {
    Products({{10, 7, 0, 11, 3}});
    set.RemoveRelative(ShopScript("RebuyProduct"));
    EXPECT_FALSE(items.LoadRebuyProductInfo(ShopScript("RebuyProduct").c_str()));
    EXPECT_EQ(nullptr, items.GetRebuyProductInfo(10));
}

// ---- First purchases, packages, growth items, mileage, ranking packages ----

TEST_F(ShopTablesTest, FirstPurchasesAnswerTheBonusOfTheMatchingSlot) {
    ASSERT_TRUE(items.LoadFirstBuyInfo(ShopScript("FirstBuy").c_str()));
    struct Row {
        int id, product;
        bool found;
        int bonus;
    };
    for (const Row& row : {Row{1, 100, true, 10}, Row{1, 200, true, 20}, Row{1, 300, true, 30}, Row{1, 400, false, -1},
                           Row{2, 100, false, -1}}) {
        SCOPED_TRACE(std::to_string(row.id) + "/" + std::to_string(row.product));
        int bonus = -1;
        EXPECT_EQ(row.found, items.CheckFirstBuy(row.id, row.product, bonus));
        EXPECT_EQ(row.bonus, bonus);
    }
}

TEST_F(ShopTablesTest, PackageGrowthMileageAndRankingTables) {
    ASSERT_TRUE(items.LoadPackageItemList("Data/PurchasingGuidance.dat"));
    ASSERT_TRUE(items.Load_Growth_item_base(ShopScript("GrowthItemBase").c_str()));
    ASSERT_TRUE(items.Load_Growth_item_level_info(ShopScript("GrowthItemLevel").c_str()));
    ASSERT_TRUE(items.LoadMileageItem("Data/MilageItemList.dat"));
    ASSERT_TRUE(items.LoadRankingPackage("Data/RankingPackage.dat"));
    ASSERT_TRUE(items.LoadBuffTable(ShopScript("BuffSystem").c_str()));
    EXPECT_NE(nullptr, items.GetPackageItem(1));
    EXPECT_NE(nullptr, items.Get_growth_item_base(2));
    EXPECT_NE(nullptr, items.Get_MileageItem(2));
    EXPECT_NE(nullptr, items.GetBuffSystemData(1));
    EXPECT_EQ(nullptr, items.GetPackageItem(3));
    // Growth levels by item, then level; the first row of a level wins.
    const std::map<int, GROWTH_ITEM_LEVEL_INFO>* levels = items.Getgrowth_item_level_info(1);
    ASSERT_NE(nullptr, levels);
    EXPECT_EQ(2u, levels->size());
    EXPECT_EQ(10, +levels->at(1).nIndex);
    EXPECT_EQ(nullptr, items.Getgrowth_item_level_info(3));
    // Ranking packages are keyed by +12.
    EXPECT_NE(nullptr, items.GetRankingPackage(6));
    EXPECT_EQ(nullptr, items.GetRankingPackage(0));
    // A replaced map: a repeated key fails the read, the rows before it kept.
    set.content.packages.push_back(set.content.packages[0]);
    Rewrite();
    EXPECT_FALSE(items.LoadPackageItemList("Data/PurchasingGuidance.dat"));
    EXPECT_NE(nullptr, items.GetPackageItem(2));
    set.WriteRelative(ShopScript("GrowthItemLevel"), std::string(15, '\x01'));
    EXPECT_FALSE(items.Load_Growth_item_level_info(ShopScript("GrowthItemLevel").c_str()));
}

// ---- Tickets and buffs ----

TEST_F(ShopTablesTest, TicketGrowthIsKeyedByKindTimesTenPlusGrade) {
    set.content.ticketGrow.push_back(set.content.ticketGrow[0]);
    set.content.ticketGrow.back().ndailyGiveCoin = 9;  // a repeat of (3, 2): the first row wins
    Rewrite();
    ASSERT_TRUE(items.Load_Ticket_Grow_Data("Data/TicketGrow.dat"));
    const _TICKET_GROW_DATA* row = items.get_ticket_grow(3, 2);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(3, row->nTicketKind);
    EXPECT_EQ(2, row->nGrade);
    EXPECT_EQ(0, row->ndailyGiveCoin);
    EXPECT_NE(nullptr, items.get_ticket_grow(3, 0));
    EXPECT_NE(nullptr, items.get_ticket_grow(1, 2));
    EXPECT_EQ(nullptr, items.get_ticket_grow(2, 3));
}

TEST_F(ShopTablesTest, BuffAbilityIndexesAreEmptiedAndARepeatFails) {
    ASSERT_TRUE(items.LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
    EXPECT_EQ(2u, items.m_mapBuffAbilityIndex.size());
    const _BUFF_ABILITY_INDEX two = set.content.buffAbilityIndex[1];
    set.content.buffAbilityIndex = {two, two, two};  // 5, 2, 2, 6 below
    set.content.buffAbilityIndex[0].nIndex = 5;
    set.content.buffAbilityIndex.push_back(set.content.buffAbilityIndex[0]);
    set.content.buffAbilityIndex.back().nIndex = 6;
    Rewrite();
    EXPECT_FALSE(items.LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
    ASSERT_EQ(2u, items.m_mapBuffAbilityIndex.size());  // 5 and 2, read before the repeat
    EXPECT_EQ(1u, items.m_mapBuffAbilityIndex.count(5));
    EXPECT_EQ(0u, items.m_mapBuffAbilityIndex.count(6));
}
