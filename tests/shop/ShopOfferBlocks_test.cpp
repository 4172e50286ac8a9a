// The card tab's offer blocks: the mystery shop of the rotating banners and the special-price offers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "data/cEventStoreInfo.h"
#include "items/cMyItemMain.h"
#include "shop/ShopUi.h"
#include "shop/StoreFixture.h"
#include "shop/cShopMysteryLayer.h"
#include "shop/cShopRotationPopup.h"
#include "shop/cShopSpecialPriceLayer.h"
#include "shop/cShopSpecialPricePopup.h"
#include "text/UtilTablesFixture.h"
#include "text/cUtil.h"
#include "ui/cUiPopupLayer.h"

namespace {

using nettest::Fields;

// The first test adds another card banner under id 9 after this one, so this banner comes first
// both by id and by order of insertion.
constexpr int kCardBanner = 4;
constexpr int kItemBanner = 6;
// Ties the two halves of a price together: SetUp files the price rows under this key and banner()
// writes it into the priceGroup of each filled slot.
constexpr int kGroup = 30;
constexpr int kCardItem = 601;
constexpr int kCardOffer = 710;
constexpr int kAccessoryOffer = 720;

// Adds banner records, the price rows they refer to and the four popup layouts to the store
// fixture. A test first puts banners or sales into the global state and then creates the block,
// because the tiles are built from that state. Changes made afterwards show only once the block
// rebuilds its tiles.
class ShopOfferBlockTest : public shoptest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Q7SprWriter w = shoptest::LayoutWriter();
        for (const char* layout : {"popup_cardbanner", "popup_cardbanner_item", "popup_cardbanner_special",
                                   "popup_cardbanner_special_item"})
            shoptest::Controls(w.multiScene(layout, 1000), {"<layer>card", "<layer>item", "<btn>02", "<btn>close"});
        // StoreFixture::SetUp has already written this same path with its own scene. This write
        // has to come second, or the last file put there would lack the popup_cardbanner scenes.
        ASSERT_TRUE(writeSpr("spr/Popup.q7spr", w));
        // Character type 12 is the key under which the gauge test files its card ability row, so
        // the two numbers have to stay equal.
        addItem(kCardItem, 3, CURRENCY_COIN).characterType = 12;
        std::vector<_BANNER_PRICE_INFO>& rows = items.m_mapBannerPrice[kGroup];
        // Gives prices of 1000, 2000 and 3000 for steps 1 to 3. There is no row for step 4, which
        // the pricing test relies on to get a sold-out slot.
        for (int step = 1; step <= 3; ++step) rows.push_back({kGroup, step, CURRENCY_COIN, 1000 * step});
        // Covers the dearest step many times over, so a popup that stays shut is not down to money
        // unless the test lowers this amount itself.
        global->GetMyPlayerInfo()->UI.Coin = 100000;
        showScene(SCENE_GACHA);
    }
    void TearDown() override {
        // The banner records sit in the global state and not in this object, so they are dropped
        // here, ahead of the base teardown, to keep them out of the next test.
        global->ClearBannerStoreInfo();
        StoreFixture::TearDown();
    }

    /// A banner whose listed slots sell the item at the step counter.
    _USER_BANNER_INFO& banner(int id, int kind, std::vector<int> slots, int step = 1) {
        // Zeroed first, so slots that are not listed keep item id 0 and count as empty: {0, 2, 3}
        // leaves slot 1 without a tile.
        _USER_BANNER_INFO record{};
        record.bannerId = id;
        record.bannerKind = kind;
        record.endTime = kNow + 3600;
        for (int slot : slots) {
            record.itemId[slot] = kind == 1 ? kCardItem : 33;
            record.stepCount[slot] = step;
            record.priceGroup[slot] = kGroup;
        }
        // Slot 3 is the discounted one in each banner made here, but discountPercent stays 0 until
        // a test sets it.
        record.discountSlot = 3;
        global->SetBannerStoreInfo(&record);
        // Refers to the entry in the global map and not to the local record, so a test can still
        // adjust steps, discount or end time before it builds the block. The reference is dead
        // after ClearBannerStoreInfo, and at() throws if the id was not stored.
        return const_cast<_USER_BANNER_INFO&>(global->getUserBannerInfoMap().at(id));
    }
    cShopMysteryLayer* mystery() {
        // The member holds the newest block and the shop holds it as a child. A second call only
        // replaces the member, so a test that builds several blocks takes the previous one out of
        // the shop itself.
        block = cShopMysteryLayer::create();
        if (block) shop->addChild(block.get());
        return block.get();
    }
    /// The tile added to the block's layer "<layer>n_k", or null.
    template <class T>
    static T* tileIn(CCQ7UILayer* holder, int n, int k) {
        // For n = 5 and k = 2 this looks up "<layer>5_2". Only the first child is examined, so
        // null can mean a missing layer, an empty one or a first child of another type.
        gfx::Node* host = holder->getControl(("<layer>" + std::to_string(n) + "_" + std::to_string(k)).c_str());
        return host && host->getChildrenCount() > 0 ? dynamic_cast<T*>(host->getChildren().at(0)) : nullptr;
    }
    static void press(CCQ7UILayer* target, const char* control) {
        // Calls the handler directly instead of sending a touch, so a hidden button can be pressed
        // too; the sold-out and locked cases depend on that. A target that is null or of neither
        // tile type is ignored, since both casts then give null.
        if (auto* tile = dynamic_cast<cShopMysteryItem*>(target)) tile->OnCommand(nullptr, const_cast<char*>(control));
        if (auto* tile = dynamic_cast<cShopSpecialPriceItem*>(target)) tile->OnCommand(nullptr, const_cast<char*>(control));
    }
    void subscribeWithDiscount(int ticket, int32_t percent) {
        addTicket(ticket, 14, 10);
        // Writes the percentage into the row that addTicket has just stored under ticket * 10. The
        // order matters: addTicket assigns the whole row, so a percentage written before it would
        // be lost.
        std::memcpy(reinterpret_cast<char*>(&shoptest::TicketRows::of(&items)[static_cast<int64_t>(ticket) * 10]) + 364,
                    &percent, 4);
        subscribe(ticket, 10, 3600);
    }
    /// A gacha row of the pack kind selling the item, on sale for the seconds with the buy limit.
    _stGachaItem offer(int kind, int itemId, int64_t seconds = 3600, int limit = 1) {
        _stGachaItem row{};
        row.id = itemId;
        row.gachaType = kind;
        row.btn1_item = itemId;
        // A negative number of seconds puts the end before kNow, which is how a test gets an offer
        // whose sale is already over.
        addSale(itemId, 0, 0, seconds);
        // The limit and the price are set on the stored sale, not on the returned row. If no sale
        // is found for the item, both are left alone.
        if (cEventStoreInfo* sale = global->getInventory()->GetEventStoreInfo(itemId)) {
            sale->GetStoreInfo()->buyLimit = limit;
            // Differs from the list prices of 500 and 800 used below, so a tile showing 600 must
            // have read the sale.
            sale->GetStoreInfo()->sellPriceValue = 600;
        }
        return row;
    }
    /// Moves the server clock on second by second, stepping the engine with it.
    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the step, so whatever runs in that step sees the new second.
            // The count is kept in m_elapsed across calls: tick(10) followed by tick(1) ends at
            // kNow + 11, not at kNow + 1.
            gfx::Clock::setWallSeconds(kNow + ++m_elapsed);
            step(1.0f);
        }
    }
    gfx::RefPtr<cShopMysteryLayer> block;
    // Starts at 0 in each test, because gtest builds a new fixture object for each one.
    int64_t m_elapsed = 0;
};

// The tile count picks the layout: three card slots and two item slots give five tiles in the
// layers 5_1 to 5_5, cards before items. Cards stop at three and items at two, which the second
// and third cases check with one filled slot too many.
TEST_F(ShopOfferBlockTest, TheMysteryShopShowsTheFirstCardAndItemBannersInTheLayoutOfTheirCount) {
    struct Case {
        std::vector<int> cardSlots;
        std::vector<int> itemSlots;
        std::vector<std::pair<int, int>> expected;  ///< kind and slot of the tiles in layers n_1 .. n_n
    } cases[] = {
        {{0, 2, 3}, {1, 2}, {{1, 0}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}},
        {{0, 1, 2, 3}, {}, {{1, 0}, {1, 1}, {1, 2}}},  // four filled slots: the first three
        {{}, {0, 1, 3}, {{2, 0}, {2, 1}}},
    };
    for (const Case& c : cases) {
        // Without this the banners of the previous case would still be there and would add their
        // tiles to this one.
        global->ClearBannerStoreInfo();
        if (!c.cardSlots.empty()) {
            banner(kCardBanner, 1, c.cardSlots);
            banner(9, 1, {0});  // a later card banner is not shown
        }
        if (!c.itemSlots.empty()) banner(kItemBanner, 2, c.itemSlots);
        cShopMysteryLayer* layer = mystery();
        ASSERT_NE(layer, nullptr);
        // The expected list is used twice: its length names the layout and its entries give the
        // kind and slot of each tile.
        const int n = static_cast<int>(c.expected.size());
        SCOPED_TRACE(n);
        for (int k = 0; k < n; ++k) {
            cShopMysteryItem* tile = tileIn<cShopMysteryItem>(layer, n, k + 1);
            ASSERT_NE(tile, nullptr) << k;
            // The tile found in the layout and the one the block hands out by index must be the
            // same object, as the other tests press and read tiles through getTile.
            EXPECT_EQ(tile, layer->getTile(k));
            EXPECT_EQ(tile->getKind(), c.expected[k].first) << k;
            EXPECT_EQ(tile->getSlot(), c.expected[k].second) << k;
            EXPECT_EQ(tile->getBannerId(), c.expected[k].first == 1 ? kCardBanner : kItemBanner);
        }
        // Checks the index just past the last tile, which shows that a filled slot beyond the
        // limit got no tile.
        EXPECT_EQ(layer->getTile(n), nullptr);
        // A new block without a card banner has 0 here. A block that had one before keeps the old
        // id, as the countdown test shows.
        EXPECT_EQ(layer->getCountdownBannerId(), c.cardSlots.empty() ? 0 : kCardBanner);
        layer->removeFromParent();
    }
}

TEST_F(ShopOfferBlockTest, TheMysteryCountdownFollowsTheCardBannerItFound) {
    // Two formats are loaded because the text changes at the hour: 3600 seconds left read as "1h
    // 0m", and 3590 as "59m 50s".
    loadTexts({{"mg5482", "next ##DISPLAYTIME2##"}, {"mg3735", "##HOUR##h ##MIN##m"}, {"mg3736", "##MIN##m ##SEC##s"}});
    banner(kCardBanner, 1, {0});
    cShopMysteryLayer* layer = mystery();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(textOf(layer, "<text>txt"), "next 1h 0m");
    tick(10);
    EXPECT_EQ(textOf(layer, "<text>txt"), "next 59m 50s") << "every second";
    global->ClearBannerStoreInfo();
    banner(kItemBanner, 2, {0});
    // Refills the same block instead of creating a new one, so the id found earlier is still in it
    // when no card banner turns up.
    layer->SetShopMysteryItem();
    EXPECT_EQ(layer->getCountdownBannerId(), kCardBanner) << "no card banner: the previous id stays";
    tick(1);
    // The clock now stands at kNow + 11, so a countdown that was still running would read 59m 49s.
    EXPECT_EQ(textOf(layer, "<text>txt"), "next 59m 50s") << "its record is gone: unchanged";
}

// The distance from INT64_MIN to INT64_MAX does not fit in a signed 64-bit number, so a plain
// subtraction would overflow. The test asks only that the countdown still produces its text.
TEST_F(ShopOfferBlockTest, TheMysteryCountdownToAnEndAtTheTopUnderAClockAtTheBottom) {
    loadTexts({{"mg5482", "next ##DISPLAYTIME2##"}});
    banner(kCardBanner, 1, {0}).endTime = INT64_MAX;
    // Set before the block is created, so the first text is already worked out under this clock.
    global->setServerTime(INT64_MIN);
    cShopMysteryLayer* layer = mystery();
    ASSERT_NE(layer, nullptr);
    tick(1);
    // Position 0 means that the text starts with the prefix. The time after it is left open,
    // because no particular value is promised for such a span.
    EXPECT_EQ(0u, textOf(layer, "<text>txt").find("next ")) << textOf(layer, "<text>txt");
}

TEST_F(ShopOfferBlockTest, AMysteryTilePricesItsNextCopyAndOpensTheRotationPopupOnlyWhenItCanBeBought) {
    // The tiles are numbered without gaps, so slots 0, 1 and 3 become tiles 0, 1 and 2. Tile 2 is
    // therefore slot 3, the one banner() marks as discounted. Step 2 reads the 2000 row.
    _USER_BANNER_INFO& record = banner(kCardBanner, 1, {0, 1, 3}, 2);
    record.stepCount[1] = 4;  // past the group's last row: sold out
    record.discountPercent = 25;
    cShopMysteryLayer* layer = mystery();
    ASSERT_NE(layer, nullptr);
    struct Case {
        int tile;
        std::string price;
        bool button;
    } cases[] = {{0, cUtil::NumToMoney(2000, 0, nullptr), true},
                 {1, shopui::Text("mg5591").c_str(), false},
                 {2, cUtil::NumToMoney(1500, 0, nullptr), true}};  // the discounted slot: 2000 x 75 %
    for (const Case& c : cases) {
        cShopMysteryItem* tile = layer->getTile(c.tile);
        ASSERT_NE(tile, nullptr) << c.tile;
        EXPECT_EQ(textOf(tile, "<_text>money01"), c.price) << c.tile;
        EXPECT_EQ(tile->getControl("<btn>001")->isVisible(), c.button) << c.tile;
    }
    // The sold-out tile hides its button, yet its blank area can still send a command, so that
    // path has to refuse as well.
    press(layer->getTile(1), "<btn>blank01");
    EXPECT_EQ(cShopRotationPopup::shown(), nullptr) << "sold out";
    step(0.35f);
    // One coin short of the 2000 for tile 0 but enough for the 1500 of tile 2. The same purse thus
    // has to refuse one tile and accept the other, which shows that the check uses the discounted
    // price.
    global->GetMyPlayerInfo()->UI.Coin = 1999;
    press(layer->getTile(0), "<btn>001");
    EXPECT_EQ(cShopRotationPopup::shown(), nullptr) << "the player cannot pay the next copy";
    step(0.35f);
    press(layer->getTile(2), "<btn>001");
    ASSERT_NE(cShopRotationPopup::shown(), nullptr) << "1500 can be paid";
}

// The lookup runs from the card's character type 12 to cost table 9 and there to the row of the
// level after the owned one. Level 1 reads row 2 and shows 3/5; level 2 reads row 3 and shows 9/8,
// so copies beyond the cost are not cut down to it.
TEST_F(ShopOfferBlockTest, ATilesGaugeCountsThePlayersCopiesAgainstTheNextLevel) {
    loadTexts({{"mgi2164", "##CARDSTACKNUM##/##UPGRADENUM##"}});
    Q7SprWriter bars = shoptest::LayoutWriter();
    for (const char* bar : {"gauge_green_m_u", "gauge_green_m_u_u"}) bars.multiScene(bar, 1000).bound(0, {0, 0}, {100, 10});
    ASSERT_TRUE(writeSpr("spr/gauge01.q7spr", bars));
    items.m_mapCardAbility[12].characterType = 12;
    items.m_mapCardAbility[12].levelCostTableId = 9;
    items.m_mapLevelCost[9][2].nupgradeCount = 5;
    items.m_mapLevelCost[9][3].nupgradeCount = 8;
    banner(kCardBanner, 1, {0});
    struct Case {
        int level;  ///< 0: not owned
        int copies;
        const char* text;
    } cases[] = {{0, 0, nullptr}, {1, 3, "3/5"}, {2, 9, "9/8"}};
    for (const Case& c : cases) {
        // Each case starts from an empty card inventory, so the card of the case before cannot
        // count as owned.
        global->getInventory()->ClearCardInven();
        if (c.level > 0) {
            stCARD_ITEM owned{};
            owned.OwnedItemUID = 77;
            owned.nCard_ItemID = kCardItem;
            owned.nUpgradeLevel = c.level;
            owned.nCount = c.copies;
            global->getInventory()->AddCardItem(&owned);
        }
        cShopMysteryLayer* layer = mystery();
        ASSERT_NE(layer, nullptr);
        cShopMysteryItem* tile = layer->getTile(0);
        ASSERT_NE(tile, nullptr);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(tile->getControl("<_layer>gauge01")->isVisible(), c.text != nullptr);
        // Exactly one of the two is visible: the gauge for an owned card, the not-found text for a
        // card the player lacks.
        EXPECT_EQ(tile->getControl("<_text>notfound01")->isVisible(), c.text == nullptr);
        if (c.text) {
            EXPECT_EQ(textOf(tile, "<_text>gauge_text01"), c.text) << "the next level's cost";
        }
        layer->removeFromParent();
    }
    // The last case leaves an owned card behind, and the inventory is part of the global state, so
    // it is emptied before the test ends.
    global->getInventory()->ClearCardInven();
}

// Checks are made 0.35, 0.55 and 1.05 seconds into the effect. They place the rebuild between the
// first two and the end between the last two, without pinning either to an exact frame.
TEST_F(ShopOfferBlockTest, TheChangeEffectHoldsTilePressesAndRebuildsTheTilesHalfwayThrough) {
    banner(kCardBanner, 1, {0});
    cShopMysteryLayer* layer = mystery();
    ASSERT_NE(layer, nullptr);
    // Holding the old tile keeps its memory in use after the rebuild. Otherwise the new tile could
    // land at the same address and the pointer comparison below would prove nothing.
    gfx::RefPtr<cShopMysteryItem> before(layer->getTile(0));
    layer->GoodsChangeDirection();
    EXPECT_EQ(layer->getControl("<layer>card_banner_fx")->getChildrenCount(), 1u);
    step(0.35f);
    press(layer->getTile(0), "<btn>001");
    EXPECT_EQ(cShopRotationPopup::shown(), nullptr) << "held by the effect";
    EXPECT_EQ(layer->getTile(0), before.get());
    step(0.2f);
    ASSERT_NE(layer->getTile(0), nullptr);
    EXPECT_NE(layer->getTile(0), before.get()) << "rebuilt at half of the effect";
    press(layer->getTile(0), "<btn>001");
    EXPECT_EQ(cShopRotationPopup::shown(), nullptr) << "still held";
    step(0.5f);
    EXPECT_EQ(layer->getControl("<layer>card_banner_fx")->getChildrenCount(), 0u) << "removed at its end";
    // The tile is fetched again for each press, since the one from before the rebuild no longer
    // belongs to the block.
    press(layer->getTile(0), "<btn>001");
    EXPECT_NE(cShopRotationPopup::shown(), nullptr);
}

// A ticket alone is not enough: the second case has one with 0 percent and keeps the ordinary
// block. With a discount the block uses the VIP layout, and the ticket decides which of the two
// info scenes is visible.
TEST_F(ShopOfferBlockTest, ADiamondTicketWithAMysteryDiscountShowsTheVipBlock) {
    struct Case {
        int ticket;
        int32_t percent;
        bool vip;
        bool show14;
    } cases[] = {{0, 0, false, false}, {kTicket14, 0, false, false}, {kTicket14, 20, true, true}, {kTicket29, 15, true, false}};
    banner(kCardBanner, 1, {0});
    for (const Case& c : cases) {
        // The subscription is not reset between cases, so the case without a ticket has to stay
        // first. Later cases overwrite both the ticket row and the subscription.
        if (c.ticket) subscribeWithDiscount(c.ticket, c.percent);
        cShopMysteryLayer* layer = mystery();
        ASSERT_NE(layer, nullptr) << c.ticket;
        SCOPED_TRACE(std::to_string(c.ticket) + " " + std::to_string(c.percent));
        EXPECT_EQ(layer->isVip(), c.vip);
        EXPECT_EQ(layer->getMultiSceneName(), c.vip ? "bg_mystery_vip" : "card_banner");
        if (c.vip) {
            EXPECT_EQ(layer->getControl("<scene>bg_vip_info_14")->isVisible(), c.show14);
            EXPECT_EQ(layer->getControl("<scene>bg_vip_info_29")->isVisible(), !c.show14);
            // The VIP block also needs its own change effect, so the effect is started here and
            // identified by its scene name.
            layer->GoodsChangeDirection();
            const auto& effects = layer->getControl("<layer>card_banner_fx")->getChildren();
            ASSERT_EQ(effects.size(), 1u);
            EXPECT_EQ(dynamic_cast<CCQ7UILayer*>(effects.at(0))->getMultiSceneName(), "card_banner_vip_fx");
        }
        layer->removeFromParent();
    }
}

TEST_F(ShopOfferBlockTest, TheSpecialPriceBlockPlacesTheOffersOnSaleInTheLayoutOfTheirCount) {
    _ITEM_INFO& pack = addItem(kCardOffer, 46, CURRENCY_COIN, 500);
    pack.itemValue = 3;
    pack.characterType = 12;
    for (int id : {kCardOffer + 1, kCardOffer + 2}) addItem(id, 46, CURRENCY_COIN, 500).itemValue = 2;
    // The multimap is ordered by key, and the block goes through the offers in that order.
    std::multimap<int, _stGachaItem> one{{-3, offer(4, kCardOffer)}};
    gfx::RefPtr<cShopSpecialPriceLayer> single(cShopSpecialPriceLayer::create(one));
    ASSERT_NE(single.get(), nullptr);
    EXPECT_NE(tileIn<cShopSpecialPriceItem>(single.get(), 1, 1), nullptr);
    // The pack's itemValue of 3 is the count in the text. The other two packs have 2, so the later
    // check on txt2_2 can tell which offer fills the second place.
    EXPECT_EQ(textOf(single.get(), "<text>txt1_1"), shopui::Replaced("mgi2464", "##Count##", "3"));
    EXPECT_EQ(single->getCountdownItemId(), kCardOffer);

    // Together with the ended offer added under -6, the order is -6, -5, -4, -2. The first is
    // skipped, -5 and -4 take the two places and -2 finds no room. The countdown follows -5, the
    // first offer that is still on sale.
    std::multimap<int, _stGachaItem> three{{-5, offer(4, kCardOffer + 1)}, {-4, offer(4, kCardOffer)},
                                           {-2, offer(4, kCardOffer + 2)}};
    _stGachaItem ended = offer(4, kCardOffer + 3, -5);
    three.emplace(-6, ended);  // its sale is over: skipped
    gfx::RefPtr<cShopSpecialPriceLayer> pair(cShopSpecialPriceLayer::create(three));
    ASSERT_NE(pair.get(), nullptr);
    auto* first = tileIn<cShopSpecialPriceItem>(pair.get(), 2, 1);
    auto* second = tileIn<cShopSpecialPriceItem>(pair.get(), 2, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const int firstItem = first->getRow().btn1_item;
    const int secondItem = second->getRow().btn1_item;
    EXPECT_EQ(firstItem, kCardOffer + 1);
    EXPECT_EQ(secondItem, kCardOffer);
    EXPECT_EQ(pair->getCountdownItemId(), kCardOffer + 1);
    EXPECT_EQ(textOf(pair.get(), "<text>txt2_2"), shopui::Replaced("mgi2464", "##Count##", "3"));
}

TEST_F(ShopOfferBlockTest, TheSpecialPriceCountdownEndsWithTheFirstOffersSale) {
    loadTexts({{"mg5659", "left ##DISPLAYTIME2##"}, {"mg5160", "##SEC##s"}});
    addItem(kCardOffer, 46, CURRENCY_COIN, 500).itemValue = 3;
    std::multimap<int, _stGachaItem> offers{{-1, offer(4, kCardOffer, 3)}};
    gfx::RefPtr<cShopSpecialPriceLayer> layer(cShopSpecialPriceLayer::create(offers));
    ASSERT_NE(layer.get(), nullptr);
    // Added to the shop because this test lets time pass through tick. The blocks of the test
    // before stay unattached, as nothing there depends on time.
    shop->addChild(layer.get());
    auto left = [](int seconds) { return "left " + std::to_string(seconds) + "s"; };
    EXPECT_EQ(textOf(layer.get(), "<_text>time"), left(3));
    tick(2);
    EXPECT_EQ(textOf(layer.get(), "<_text>time"), left(1));
    EXPECT_EQ(layer->getControl("<layer>Event_list_10_fx")->getChildrenCount(), 0u);
    // Sets the clock and calls the update by hand, to look at the exact second of the end.
    // m_elapsed still stands at 2, so the tick(3) below runs through kNow + 3, + 4 and + 5.
    gfx::Clock::setWallSeconds(kNow + 3);
    layer->updateRemainTime(0.0f);
    EXPECT_EQ(textOf(layer.get(), "<_text>time"), left(0));
    EXPECT_EQ(layer->getControl("<layer>Event_list_10_fx")->getChildrenCount(), 1u) << "the end effect";
    tick(3);
    // Those three further seconds are all at or past the end; a countdown still running would have
    // added more effects.
    EXPECT_EQ(layer->getControl("<layer>Event_list_10_fx")->getChildrenCount(), 1u) << "the countdown stopped";
    layer->removeFromParent();
}

// The function switch matters only for kind 5: the card pack of the first case opens with the
// switch off, while the accessory is locked by it. A reached buy limit disables the button without
// locking the tile.
TEST_F(ShopOfferBlockTest, SpecialPriceTilesLockAccessoriesBelowTheUnlockLevelAndOpenTheirPopup) {
    addItem(kCardOffer, 46, CURRENCY_COIN, 500).itemValue = 3;
    addItem(kAccessoryOffer, 14, CURRENCY_COIN, 800).skillStoreIndex = 33;
    struct Case {
        int kind;
        int item;
        int limit;
        bool functionOn;
        bool locked;
        int popupTag;  ///< 0: none opens
    } cases[] = {
        {4, kCardOffer, 1, false, false, cShopRotationPopup::kTagSpecialCard},
        {4, kCardOffer, 0, true, false, 0},  // the buy limit is reached
        {5, kAccessoryOffer, 1, true, false, cShopRotationPopup::kTagSpecialItem},
        {5, kAccessoryOffer, 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.limit) + (c.functionOn ? " on" : " off"));
        // The key is read from the function table, so the JSON built next addresses the same
        // entry. Switched off it reads Enable 0 with limitlevel 10, and that 10 is the level
        // expected in the lock text.
        const std::string key = CLocalizeManager::sharedClass()->getFuncData(25).jsonKey;
        ASSERT_TRUE(CLocalizeManager::sharedClass()->recvFuncEnableInfoJSON(
            ("{\"" + key + "\":{\"Enable\":" + (c.functionOn ? "1,\"limitlevel\":0}}" : "0,\"limitlevel\":10}}")).c_str()));
        // The same item returns in the next case with another limit, so the old sale must be gone
        // before offer() adds and looks up the new one.
        global->getInventory()->ClearEventStoreInfo();
        gfx::RefPtr<cShopSpecialPriceItem> tile(cShopSpecialPriceItem::create(offer(c.kind, c.item, 3600, c.limit)));
        ASSERT_NE(tile.get(), nullptr);
        EXPECT_EQ(tile->isLocked(), c.locked);
        EXPECT_EQ(tile->isButtonEnabled(), c.limit > 0 && !c.locked);
        if (c.kind == 5) {
            EXPECT_EQ(tile->getControl("<scene>001_d")->isVisible(), c.locked);
            EXPECT_EQ(tile->getControl("<btn>item1")->isVisible(), !c.locked);
            EXPECT_EQ(tile->getControl("<btn>blank01")->isVisible(), !c.locked);
            gfx::Node* icon = tile->getControl("<layer>item01");
            CCQ7UILayer* lock = nullptr;
            // The lock is an unnamed child of the icon layer, so it is recognised by type. An
            // unlocked tile may leave this null, which is why only the locked case asserts it.
            for (gfx::Node* child : icon->getChildren())
                if (auto* layer = dynamic_cast<CCQ7UILayer*>(child)) lock = layer;
            if (c.locked) {
                ASSERT_NE(lock, nullptr);
                EXPECT_EQ(textOf(lock, "<_text>OVER"), shopui::Replaced("mgi2027", "##RANDOMOPENLV##", "10"));
                EXPECT_EQ(textOf(tile.get(), "<_text>money01_d"), cUtil::NumToMoney(600, 0, nullptr)) << "the sale price";
            }
        }
        press(tile.get(), "<btn>blank01");
        step(0.35f);
        // Both tags are checked in each case, so a popup of the wrong kind fails as well as a
        // missing one. Removing it keeps it from being found in the next case.
        for (int tag : {cShopRotationPopup::kTagSpecialCard, cShopRotationPopup::kTagSpecialItem}) {
            cShopRotationPopup* popup = cShopRotationPopup::shown(tag);
            EXPECT_EQ(popup != nullptr, tag == c.popupTag) << tag;
            if (popup) popup->removeFromParent();
        }
    }
}

TEST_F(ShopOfferBlockTest, AnAccessoryPackAnswerReachesTheSpecialPricePopupInTheShop) {
    manager->_RemoveScene(SCENE_MYITEMMAIN);
    // The old scene is removed first, so the lookup on the following line can only find the one
    // inserted here.
    manager->_InsertScene(SCENE_MYITEMMAIN, cMyItemMain::scene());
    ASSERT_NE(manager->GetSceneBase(SCENE_MYITEMMAIN), nullptr);
    auto* skills = new utiltest::TestSkills();
    // The unique_ptr owns the skill manager and the inventory only gets a raw pointer to it.
    std::unique_ptr<cSkillManager> owner(skills);
    // Filed under 33, the same number the offer below carries as its skillStoreIndex.
    skills->m_mapSkillStore[33] = SKILL_STORE_INFO{33, 0, 801, 1, 0, 3, 0};
    global->getInventory()->setSkillManager(skills);
    addItem(kAccessoryOffer, 14, CURRENCY_COIN, 800).skillStoreIndex = 33;
    cShopSpecialPriceItemPopup::show(kAccessoryOffer, kNow + 3600);
    // The test holds its own reference, so the popup stays valid while the answer is handled and
    // when it is closed.
    gfx::RefPtr<cShopRotationPopup> popup(cShopRotationPopup::shown(cShopRotationPopup::kTagSpecialItem));
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_EQ(popup->getRemaining(), 3);
    // Handling the answer takes the count from 3 to 2 at once. The rest follows with engine time,
    // as the count is 0 after one more second, so the two steps are checked apart.
    receive(18023, Fields().i32(0).i32(9).u8(1).i32(0).i32(0));
    EXPECT_EQ(popup->getRemaining(), 2) << "the delivery started";
    step(1.0f);
    EXPECT_EQ(popup->getRemaining(), 0);
    popup->closePopup(nullptr);
    // Must happen before the test returns, because the owner above then destroys the manager and
    // the inventory would keep a dangling pointer.
    global->getInventory()->setSkillManager(nullptr);
}

}  // namespace
