// @file Tests of the shop tiles: the factories, the band texts, the event-end check, presses and the ticket tile.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "core/cCallTrace.h"
#include "data/cTermEventInfo.h"
#include "shop/cFreeGachaEvent.h"
#include "net/GlobalWireRecords.h"
#include "shop/StoreFixture.h"
#include "shop/cFirstBuyPackPopup.h"
#include "shop/cShopItem.h"
#include "ui/cMessageBox.h"

namespace {

using namespace shoptest;

// Tests the shop tiles from the factories that choose a class by category to the texts, bands,
// balloons and timers drawn from an item row. A test adds the item row and any sale, ticket or
// event first, then has the tile created, put into a scene and given its row, which fills in its
// contents. After that, a change of data reaches the tile through refreshAll() or one of its own
// timers. The timers need frames to be stepped, while the times they show come from the pinned
// clock, so tests move the two separately.
class ShopItemTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Short templates whose ## markers are filled in by the tiles, so the expected strings
        // below can be worked out by hand.
        loadTexts({{"mg1413", "+##BONUSPER##%"}, {"mg2591", "-##DISCOUNT##%"}, {"mg3297", "##TICKETDAY## days left"},
                   {"id100000", "##DIADAY## days, ##DAILYDIA## a day"}, {"mg4223", "next ##DISPLAYTIME2##"},
                   {"mg3736", "##MIN##m ##SEC##s"}, {"mg3750", "##SEC##s"}, {"mg3843", "Ticket"},
                   {"s4201", "You already have a ticket"}, {"t14", "Already subscribed (14)"}});
    }
    void TearDown() override {
        cSingleton<cFreeGachaEvent>::purgeSharedClass();
        StoreFixture::TearDown();
    }
    /// A tile of the category showing the row.
    template <class T = cShopItem>
    T* tile(int category, const _ITEM_INFO& row, bool currencyShop = false) {
        cShopItem* made = currencyShop ? cShopItem::createCurrencyShopItem(category) : cShopItem::createShopItem(category);
        // Some categories have no tile, and the caller's null check then reports it.
        if (!made) return nullptr;
        lobby()->addChild(made);
        // Given only after the tile is in the scene, the same order the tests that build a tile by
        // hand keep.
        made->setItemInfo(&row);
        // Null also when the factory made a tile of another class, so a null check in a test
        // covers the class too.
        return dynamic_cast<T*>(made);
    }
};

TEST_F(ShopItemTest, TheFactoriesPickTheTileOfTheCategory) {
    struct Case {
        int category;
        bool currencyShop;
        const std::type_info* kind;  // null: no tile
    };
    // The same category can give different tiles in the two shops: 10 is cShopDiaTicket in one and
    // cShopDiaTicketSmall in the other. Categories outside the known ones, such as -1 and 22, fall
    // back to plain cShopItem, while 20 gives no tile.
    const Case cases[] = {
        {0, false, &typeid(cShopCurrency)},  {2, false, &typeid(cShopCurrency)},
        {3, false, &typeid(cShopCard)},      {4, false, &typeid(cShopDice)},
        {10, false, &typeid(cShopDiaTicket)}, {14, false, &typeid(cShopMagicItem)},
        {21, false, &typeid(cShopFirstBuy)}, {20, false, nullptr},
        {7, false, &typeid(cShopItem)},      {-1, false, &typeid(cShopItem)},
        {22, false, &typeid(cShopItem)},     {10, true, &typeid(cShopDiaTicketSmall)},
        {1, true, &typeid(cShopCurrencySmall)}, {4, true, &typeid(cShopCurrencySmall)},
    };
    for (const Case& c : cases) {
        cShopItem* made = c.currencyShop ? cShopItem::createCurrencyShopItem(c.category) : cShopItem::createShopItem(c.category);
        if (!c.kind) {
            EXPECT_EQ(made, nullptr) << c.category;
            continue;
        }
        ASSERT_NE(made, nullptr) << c.category;
        // typeid on the object compares the exact class, so a tile derived from the expected one
        // would fail here, where a dynamic_cast would let it pass.
        EXPECT_EQ(typeid(*made), *c.kind) << c.category << (c.currencyShop ? " in the currency shop" : "");
    }
    EXPECT_EQ(cShopItem::createShopItem(4)->getBuyButtonName(), "<_btn>item");
    EXPECT_EQ(cShopItem::createShopItem(3)->getBuyButtonName(), "<btn>item1");
}

TEST_F(ShopItemTest, TheBandShowsTheBonusPercentAndTheSale) {
    struct Case {
        int64_t base;
        int64_t grants;  // the sale event's amount (the bonus is grants - base)
        int rate;
        const char* bonus;
        const char* sale;
    };
    // The percentage is (grants - base) * 100 / base, cut to a whole number: 300 to 400 gives
    // 10000 / 300 = 33. A base of 0 or below shows no bonus, but the sale rate is still shown.
    const Case cases[] = {
        {1000, 1500, 0, "+50%", ""}, {1000, 1000, 20, "", "-20%"}, {300, 400, 10, "+33%", "-10%"},
        {0, 500, 0, "", ""},  // no base amount: no percent (and no division)
        {-5, 500, 15, "", "-15%"}, {1000, 1000, 0, "", ""},
    };
    int id = 500;
    for (const Case& c : cases) {
        // A new id for each case keeps the sales of earlier cases from applying to this row.
        _ITEM_INFO& row = addItem(++id, 10, CURRENCY_COIN);
        row.category = 0;
        row.itemValue = c.base;
        // The sale has to exist before the tile gets its row, since the band is read without a
        // refresh.
        addSale(id, c.grants, c.rate, 60);
        auto* shown = tile<cShopBasic>(0, row);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getBandBonusString(), c.bonus) << c.base << " " << c.grants;
        EXPECT_EQ(shown->getBandSaleString(), c.sale) << c.rate;
        ASSERT_NE(shown->getBonusBand(), nullptr);
        // The first character of an empty string is 0, so the band must be visible when at least
        // one of the two texts is not empty.
        EXPECT_EQ(shown->getBonusBand()->isVisible(), *c.bonus || *c.sale);
        EXPECT_EQ(textOf(shown->getBonusBand(), "<_text>bonus"), c.bonus);
    }
}

TEST_F(ShopItemTest, TheBonusPercentOfSaleAmountsAtTheEndsOfTheRange) {
    // In the second row (INT64_MAX - 1000) * 100 / 1000 ends in 480 after the fraction is cut; the
    // product is beyond 64 bits although the result fits. In the third, INT64_MIN - 1000 stops at
    // INT64_MIN before the percentage is taken. The text's own plus sign stands before the minus.
    const struct {
        int64_t base, grants;
        const char* bonus;
    } cases[] = {
        {1, INT64_MAX, "+9,223,372,036,854,775,807%"},  // past the range: the top
        {1000, INT64_MAX, "+922,337,203,685,477,480%"},   // exact in 128 bits
        {1000, INT64_MIN, "+-922,337,203,685,477,580%"},  // the bonus itself stops at the bottom
    };
    int id = 700;
    for (const auto& c : cases) {
        _ITEM_INFO& row = addItem(++id, 10, CURRENCY_COIN);
        row.category = 0;
        row.itemValue = c.base;
        addSale(id, c.grants, 0, 60);
        auto* shown = tile<cShopBasic>(0, row);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(c.bonus, shown->getBandBonusString()) << c.base << " " << c.grants;
    }
}

TEST_F(ShopItemTest, TicketTimesAtTheEndsOfTheRange) {
    addTicket(kTicket29, 29, 120);
    auto* small = tile(10, items.m_mapItemInfo[kTicket29], true);
    ASSERT_NE(small, nullptr);
    subscribe(kTicket29, 12, 125);
    // Replaces the reward time set by subscribe(), so that with the clock at INT64_MIN the time
    // left is larger than 64 signed bits can hold.
    global->GetMyPlayerInfo()->UI.SubScription_info.SubscriptionNextRewardTime = INT64_MAX;
    global->setServerTime(INT64_MIN);
    small->refreshAll(VantorDataPlayerSubscription, nullptr);
    // Slightly more than a second, so the tile's one-second timer fires at least once.
    step(1.05f);
    EXPECT_EQ(0u, textOf(small, "<_text>buydone").find("next ")) << "a reward never due counts down";
}

TEST_F(ShopItemTest, ATileIsRedrawnWithoutItsSaleOnceTheEventEnds) {
    _ITEM_INFO& row = addItem(601, 10, CURRENCY_COIN);
    row.itemValue = 100;
    // The sale ends 7 s from now and grants 150 for a base of 100, enough for a bonus band.
    addSale(601, 150, 0, 7, 3);
    showScene(SCENE_GACHA);
    auto* shown = dynamic_cast<cShopBasic*>(cShopItem::createShopItem(1));
    ASSERT_NE(shown, nullptr);
    shop->addChild(shown);
    shown->setItemInfo(&row);
    EXPECT_TRUE(shown->getBonusBand()->isVisible());
    EXPECT_TRUE(shown->getControl("<_scene>mark_best")->isVisible());
    // The clock is now 1 s past the end of the sale, but no frame has run, so the tile still shows
    // it.
    gfx::Clock::advanceSeconds(8);
    step(4.0f);
    EXPECT_TRUE(shown->getBonusBand()->isVisible()) << "the check runs every 5 s";
    // Brings the stepped time to 5.2 s, just past the 5 s check that finds the sale over.
    step(1.2f);
    EXPECT_FALSE(shown->getBonusBand()->isVisible()) << "redrawn without the event";
    EXPECT_FALSE(shown->getControl("<_scene>mark_best")->isVisible());
}

TEST_F(ShopItemTest, ATicketTilePressedBySubscriberShowsTheTicketsMessageUnlessInReview) {
    addTicket(kTicket14, 14, 100, "t14");
    global->setFacebookID("fb-1");  // a linked account passes the cash gate
    // The player holds the other ticket, 29, yet the tile of ticket 14 must refuse as well, so any
    // running subscription counts here.
    subscribe(kTicket29, 3, 100);
    auto* ticket = tile(10, items.m_mapItemInfo[kTicket14]);
    ASSERT_NE(ticket, nullptr);
    ASSERT_TRUE(ticket->sendCommand("<btn>item"));
    auto* box = popupAt<cMessageBox>(499);
    ASSERT_NE(box, nullptr) << "the subscriber's message instead of the purchase popup";
    EXPECT_EQ(shopPopup(), nullptr);
    // Cleared away so the second press starts without the old message on screen.
    box->removeFromParent();

    auto* review = new Ms_DestServerInfo{};
    review->bTest = 1;
    global->setGameServerInfo(review);  // owned by the global state
    step(0.4f);  // past the command delay
    ASSERT_TRUE(ticket->sendCommand("<btn>item"));
    // The subscription is unchanged; the server info's bTest flag alone makes the same press open
    // the purchase popup.
    ASSERT_NE(shopPopup(), nullptr) << "the store review mode sells anyway";
    EXPECT_EQ(shopPopup()->getPopupType(), 10);
}

TEST_F(ShopItemTest, TheTicketTextsFollowTheSubscription) {
    addTicket(kTicket14, 14, 100);
    addTicket(kTicket29, 29, 120);
    auto* small = tile(10, items.m_mapItemInfo[kTicket29], true);
    ASSERT_NE(small, nullptr);
    // With true the text describes the offer, 29 days at 120 a day; with false, below, it gives
    // the 12 days left of the player's subscription.
    EXPECT_EQ(small->getDiaTicketString(true), "29 days, 120 a day");
    subscribe(kTicket29, 12, 125);
    // The tile was filled before the subscription existed, so it has to be told to read the
    // player's data again.
    small->refreshAll(VantorDataPlayerSubscription, nullptr);
    EXPECT_EQ(small->getDiaTicketString(false), "12 days left");
    step(1.05f);
    // The step does not move the pinned clock, so 125 s are still left; 125 + 1 = 126 s is 2m 6s.
    EXPECT_EQ(textOf(small, "<_text>buydone"), "next 2m 6s") << "seconds to the next reward + 1";
    // 75 s past the reward time. The time left is held at 0 and uses the text with seconds alone.
    gfx::Clock::advanceSeconds(200);
    step(1.05f);
    EXPECT_EQ(textOf(small, "<_text>buydone"), "next 0s") << "a due reward shows 0";
}

TEST_F(ShopItemTest, TheEventBalloonShowsTheMergedRewardsWhileTheyCanBeGiven) {
    loadTexts({{"mgi1827", "x##NUM##"}});
    _ITEM_INFO& row = addItem(620, 10, CURRENCY_COIN);
    row.itemValue = 100;
    EVENT_STORE_INFO sale{};
    sale.eventStoreSeq = 620;
    sale.iteminfoUID = 620;
    sale.durationValue = 100;
    // The period began 10 s ago and ends in 60 s, so the sale is running when the tile is filled.
    sale.start_DateTime = kNow - 10;
    sale.end_DateTime = kNow + 60;
    // Item 900 comes twice and is merged to 2 + 3 = 5, leaving two entries. The 1500 of item 901
    // checks the thousands separator.
    const int32_t rewards[][2] = {{900, 2}, {901, 1500}, {900, 3}};
    for (int i = 0; i < 3; ++i) {
        sale.rewardItemInfoUID[i] = rewards[i][0];
        sale.rewardItemCount[i] = rewards[i][1];
    }
    global->getInventory()->AddEventStoreInfo(&sale);
    auto* shown = tile<cShopBasic>(0, row);
    ASSERT_NE(shown, nullptr);
    auto* balloon = dynamic_cast<CCQ7UILayer*>(shown->getEventBalloon());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getMultiSceneName(), "item_balloon_02") << "two distinct items";
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(textOf(balloon, "<_text>01"), "x5");
    EXPECT_EQ(textOf(balloon, "<_text>02"), "x1,500");
    EXPECT_TRUE(balloon->getControl("<scene>event")->isVisible());
    EXPECT_FALSE(balloon->getControl("<scene>limited")->isVisible());

    // The balloon layer is hidden and not destroyed, which is why the pointer taken earlier can
    // still be checked after the refresh.
    global->getInventory()->ClearEventStoreInfo();
    shown->refreshAll(VantorDataPlayerEventStoreBuyCountUpdate, nullptr);
    EXPECT_FALSE(balloon->isVisible()) << "no event, no balloon";
}

TEST_F(ShopItemTest, AFreeDrawItemCountsDownUntilADrawIsFreeAgain) {
    TERM_EVENT_INFO record{};
    record.eventSeq = 1;
    record.eventKind = cFreeGachaEvent::kTermEventKind;
    record.joinCount = 2;  // both draws of the period used
    record.resetDate = kNow + 100;
    record.params[1] = 2;
    // Ties the event to item 40, the id of the row added below; params[1] is the number of draws
    // in a period.
    record.params[2] = 40;
    global->getInventory()->AddTermEventInfo(&record);
    _ITEM_INFO& row = addItem(40, 10, CURRENCY_COIN);
    showScene(SCENE_GACHA);
    auto* shown = dynamic_cast<cShopBasic*>(cShopItem::createShopItem(3));
    ASSERT_NE(shown, nullptr);
    shop->addChild(shown);
    shown->setItemInfo(&row);
    EXPECT_TRUE(shown->getControl("<_text>remaintime")->isVisible());
    EXPECT_FALSE(shown->getControl("<_scene>img")->isVisible()) << "the countdown takes the picture's place";
    EXPECT_FALSE(shown->getControl("<_scene>free")->isVisible());
    EXPECT_TRUE(shown->isScheduled("shopTileFreeDraw"));
    // One of two draws is free again, but no refresh is sent: the running tick has to find this
    // out and stop itself.
    cFreeGachaEvent::getEvent()->joinCount = 1;
    step(1.1f);
    EXPECT_FALSE(shown->isScheduled("shopTileFreeDraw")) << "the tick stops once a draw is free";
    EXPECT_FALSE(shown->getControl("<_text>remaintime")->isVisible());
    // The tick takes the countdown away; the free mark is checked after this refresh, which
    // redraws the tile from the event.
    shown->refreshAll(VantorDataEventFreeGacha, nullptr);
    EXPECT_TRUE(shown->getControl("<_scene>free")->isVisible());
}

}  // namespace
