// @file Tests of the shop item view: shown rows under sale events, prices, reward bundles and the purchase routing.
#include "data/cItemInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "host/render/Q7Log.h"
#include "net/cNet.h"
#include "support/SentRecord.h"
#include "tests/data/ModelFixture.h"
#include "tests/net/WireBytes.h"

namespace {

_ITEM_INFO Row(int id, int category, int itemType, int currency, int64_t price, const char* product = "") {
    _ITEM_INFO row = modeltest::Zeroed<_ITEM_INFO>();
    row.itemInfoUID = id;
    row.category = category;
    row.itemType = itemType;
    row.currencyType = currency;
    row.sellPrice = static_cast<double>(price);
    std::strncpy(row.productId, product, sizeof(row.productId) - 1);
    std::snprintf(row.nameKey, sizeof(row.nameKey), "n%d", id);
    return row;
}

EVENT_STORE_INFO Sale(int64_t seq, int itemId, int64_t start, int64_t end, int price, int replacement = 0) {
    EVENT_STORE_INFO sale = modeltest::Zeroed<EVENT_STORE_INFO>();
    sale.eventStoreSeq = seq;
    sale.iteminfoUID = itemId;
    sale.start_DateTime = start;
    sale.end_DateTime = end;
    sale.sellPriceValue = price;
    sale.changeItemInfoUID = replacement;
    return sale;
}

class ItemInfoTest : public modeltest::ItemTablesTest {
protected:
    void SetUp() override {
        ItemTablesTest::SetUp();
        USERINFO me = modeltest::Zeroed<USERINFO>();
        me.userUID = 42;
        me.DBConnectID = 3;
        me.UNum = 7;
        me.Coin = 100;
        me.Gold = 1000;
        global->SetMyPlayerInfo(&me, nullptr);
        net = cSingleton<cNet>::sharedClass();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        cCallTrace::setEnabled(true);
        cCallTrace::clear();
    }
    void TearDown() override {
        cSingleton<cNet>::purgeSharedClass();
        cCallTrace::reset();
        ItemTablesTest::TearDown();
    }
    cInventory* inventory() { return global->getInventory(); }
    std::vector<int> sentIds() const {
        std::vector<int> ids;
        for (const cNet::SentMessage& message : net->getSentMessages()) ids.push_back(message.id);
        return ids;
    }
    cNet* net = nullptr;
};

TEST_F(ItemInfoTest, ASaleWithAReplacementShowsTheReplacementButKeepsTheBaseProduct) {
    serveItems({Row(100, 0, 1, 1, 0, "gem_small"), Row(200, 0, 1, 1, 0, "gem_big")});
    const EVENT_STORE_INFO sale = Sale(9, 100, kNow - 10, kNow + 50, 0, 200);
    inventory()->AddEventStoreInfo(&sale);
    cItemInfo info;
    info.setItemInfo(global->GetItemInfo(100), 4, 5);
    EXPECT_TRUE(info.isChangedItem());
    EXPECT_EQ(info.getItemInfoUid(), 200);
    EXPECT_EQ(info.getProductId(), "gem_big");
    EXPECT_EQ(info.getOriginalProductId(), "gem_small");
    EXPECT_EQ(info.getEventSeq(), 9);
    EXPECT_EQ(info.getEventRemainTime(), 50);
    info.updateShopEvent();
    EXPECT_EQ(info.getItemInfoUid(), 200) << "a refresh during the sale keeps the replacement";

    setNow(kNow + 60);
    info.updateShopEvent();
    EXPECT_FALSE(info.isChangedItem()) << "after the sale the base row is shown again";
    EXPECT_EQ(info.getItemInfoUid(), 100);

    info.setItemInfo(nullptr, 1, 1);
    EXPECT_EQ(info.getItemInfoUid(), 0);
    EXPECT_EQ(info.getPackageIndex(), 0) << "a null row leaves the view cleared";
}

TEST_F(ItemInfoTest, DirectPriceAndSalePrices) {
    _ITEM_INFO direct = Row(300, 3, 2, 5, 900);
    direct.directPrice = 50;
    direct.limitLevel = 10;
    _ITEM_INFO plain = Row(301, 3, 2, 5, 900);
    serveItems({direct, plain});
    const EVENT_STORE_INFO directSale = Sale(1, 300, kNow - 1, kNow + 100, 30);
    const EVENT_STORE_INFO plainSale = Sale(2, 301, kNow - 1, kNow + 100, 600);
    inventory()->AddEventStoreInfo(&directSale);
    inventory()->AddEventStoreInfo(&plainSale);

    cItemInfo low;
    low.setItemInfo(global->GetItemInfo(300), 0, 0);
    EXPECT_TRUE(low.shouldBuyDirectPrice()) << "the level-1 user is below the level limit 10";
    EXPECT_EQ(low.getSellPriceBasicEvent().amount, 900) << "a direct-price item keeps its basic price in a sale";
    EXPECT_EQ(low.getSellPriceDirectEvent().type, CURRENCY_COIN);
    EXPECT_EQ(low.getSellPriceDirectEvent().amount, 30) << "its direct price is lowered by the sale";
    EXPECT_EQ(low.getSellPrice().amount, 30);
    EXPECT_EQ(low.getSellPriceNoEvent().amount, 50);
    EXPECT_TRUE(low.isSale());

    cItemInfo normal;
    normal.setItemInfo(global->GetItemInfo(301), 0, 0);
    EXPECT_FALSE(normal.shouldBuyDirectPrice());
    EXPECT_EQ(normal.getSellPrice().type, CURRENCY_GOLD);
    EXPECT_EQ(normal.getSellPrice().amount, 600);
    EXPECT_TRUE(normal.hasEventPrice());

    _ITEM_INFO reached = direct;
    reached.limitLevel = 1;
    cItemInfo levelled;
    levelled.setItemInfo(&reached, 0, 0);
    EXPECT_FALSE(levelled.shouldBuyDirectPrice()) << "a user at the level limit pays the normal price";
}

TEST_F(ItemInfoTest, CurrencyByCategoryRewardBundleAndOneTimeRewards) {
    const std::vector<std::pair<int, int>> categories = {{0, CURRENCY_COIN},          {1, CURRENCY_GOLD},
                                                         {2, CURRENCY_SOCIAL},        {9, CURRENCY_MYSTICPOWDER},
                                                         {12, CURRENCY_LUCKYMILEAGE}, {13, -1},
                                                         {3, -1},                     {-1, -1}};
    for (const auto& row : categories) EXPECT_EQ(cItemInfo::getCurrencyTypeByCategory(row.first), row.second);

    serveItems({Row(400, 1, 1, 2, 10)});
    EVENT_STORE_INFO sale = Sale(77, 400, kNow - 1, kNow + 100, 8);
    sale.rewardItemInfoUID[0] = 7;
    sale.rewardItemCount[0] = 1;
    sale.rewardItemInfoUID[1] = 3;
    sale.rewardItemCount[1] = 2;
    sale.rewardItemInfoUID[2] = 7;
    sale.rewardItemCount[2] = 4;
    sale.onetime = 1;
    sale.durationValue = 5000;
    inventory()->AddEventStoreInfo(&sale);
    cItemInfo info;
    info.setItemInfo(global->GetItemInfo(400), 0, 0);
    const std::vector<RewardItem> bundle = info.getEventRewardItemBundle();
    ASSERT_EQ(bundle.size(), 2u);
    EXPECT_EQ(bundle[0].itemInfoUID, 3);
    EXPECT_EQ(bundle[0].count, 2);
    EXPECT_EQ(bundle[1].itemInfoUID, 7);
    EXPECT_EQ(bundle[1].count, 5);
    EXPECT_EQ(info.getGiveCurrency().type, CURRENCY_GOLD);
    EXPECT_EQ(info.getGiveCurrency().amount, 5000) << "a sale grants its own amount";
    EXPECT_TRUE(info.canGiveRewardItem());
}

TEST_F(ItemInfoTest, EveryItemKindGoesToItsRequest) {
    serveItems({Row(500, 3, 2, 5, 100), Row(501, 5, 29, 5, 100), Row(502, 5, 38, 5, 100), Row(503, 5, 18, 5, 100),
                Row(504, 0, 1, 1, 0, "gem_10")});
    struct Case {
        int item;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {{500, {9011}}, {501, {10040}}, {502, {10039}}, {504, {10012}}};
    for (const Case& c : cases) {
        net->clearSentMessages();
        cItemInfo info;
        info.setItemInfo(global->GetItemInfo(c.item), 6, 8);
        EXPECT_TRUE(info.buy(true)) << c.item;
        EXPECT_EQ(sentIds(), c.ids) << c.item;
    }
    const std::vector<std::string> general = nettest::BodiesOf(net->getSentMessages(), 10012);
    ASSERT_EQ(general.size(), 1u);
    EXPECT_EQ(general[0], nettest::Fields().u16(0).text("gem_10", 65).u8(0).i64(42).i32(3).i32(6).i32(8).str())
        << "the store purchase carries the user, the connection and the package values";
    EXPECT_EQ(global->getIAPItemInfoUID(), 504);
    EXPECT_EQ(global->getCurProductID(), "gem_10");

    net->clearSentMessages();
    cItemInfo card;
    card.setItemInfo(global->GetItemInfo(500), 0, 0);
    EXPECT_TRUE(card.buy(true));
    EXPECT_EQ(nettest::BodiesOf(net->getSentMessages(), 9011)[0],
              nettest::Fields().i32(7).i32(500).i32(1).u8(0).u8(0).u8(1).str());

    net->clearSentMessages();
    net->clearLastRefusal();
    cItemInfo skill;
    skill.setItemInfo(global->GetItemInfo(503), 0, 0);
    Q7LogCapture::Start();
    EXPECT_FALSE(skill.buy(false));
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    EXPECT_TRUE(net->getSentMessages().empty()) << "a skill inventory expansion sends nothing";
    EXPECT_NE(net->getLastRefusal().find("skill inventory"), std::string::npos) << "and says so";
    bool logged = false;
    for (const std::string& line : lines) logged = logged || line.find("not sent") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ItemInfoTest, APurchaseThatFailsACheckSendsNothing) {
    _ITEM_INFO costly = Row(600, 3, 2, 5, 5000);
    _ITEM_INFO direct = Row(601, 3, 2, 5, 1);
    direct.directPrice = 500;
    direct.limitLevel = 10;
    serveItems({costly, direct, Row(602, 0, 1, 1, 0, "")});
    cItemInfo info;
    info.setItemInfo(global->GetItemInfo(600), 0, 0);
    EXPECT_FALSE(info.buy(false)) << "1000 gold does not pay 5000";
    EXPECT_TRUE(cCallTrace::contains("cShopPopUp::show(5,13,343)")) << "the shop opens on the missing currency";
    info.setItemInfo(global->GetItemInfo(601), 0, 0);
    EXPECT_FALSE(info.buy(false)) << "100 diamonds do not pay the direct price 500";
    info.setItemInfo(global->GetItemInfo(602), 0, 0);
    EXPECT_FALSE(info.buy(false)) << "a store item without a product id";
    EXPECT_EQ(global->getIAPItemInfoUID(), 602);
    EXPECT_TRUE(net->getSentMessages().empty());
}

}  // namespace
