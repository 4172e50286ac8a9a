// @file Tests of the currency icons, the price texts that follow the balance, the pay and cap checks and the
// shop's pack sort keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "data/cTarnelItemManager.h"
#include "lobby/cGNB_TopUI.h"
#include "shop/GuidanceOffer.h"
#include "shop/smartPurchasingGuidance.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Checks cUtil's currency helpers against a balance and a cap that each test sets directly on the
// player and on the global options. setGold and setSocialCap write the values, and the tests then
// read back texts, colours, sort keys or the recorded calls. The option globals are shared by the
// whole process, so they are saved when the fixture is constructed and put back in TearDown.
class CurrencyTest : public utiltest::UtilTablesFixture {
protected:
    void TearDown() override {
        OPTION_CONSTANTS_LOADED = m_savedLoaded;
        MAX_S_POINT = m_savedMaxSPoint;
        utiltest::UtilTablesFixture::TearDown();
    }
    cPlayer* player() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }
    // The balance is held in two parts, Gold and Gold_P. Zeroing the second makes the total equal
    // to the amount given.
    void setGold(int64_t amount) {
        player()->UI.Gold = amount;
        player()->UI.Gold_P = 0;
    }
    /// The social-point cap of the balance options; -1 stands for options not loaded (no cap).
    void setSocialCap(int64_t cap) {
        // With -1 only the loaded flag is cleared and MAX_S_POINT keeps its value, so the missing
        // cap is expressed by the flag, not by the number.
        OPTION_CONSTANTS_LOADED = cap != -1;
        if (cap != -1) MAX_S_POINT = cap;
    }

private:
    // These initialisers run when the fixture object is constructed, before SetUp and the test
    // body, so they catch the values before a test can change them.
    bool m_savedLoaded = OPTION_CONSTANTS_LOADED;
    int64_t m_savedMaxSPoint = MAX_S_POINT;
};

TEST_F(CurrencyTest, IconNamesTakeTheSizeStepOfTheAmount) {
    // The %d in a name is the place where the size step goes, and it may stand in the middle of
    // the name, as in icon 2. A name of "-1" means no icon and yields an empty string.
    addIcon(2, 1, "Ruby_%d");
    addIcon(2, 2, "Coin_%d_pack");
    addIcon(2, 3, "Clover_%d");
    addIcon(2, 4, "-1");
    addIcon(2, 5, "Heart_%d");
    // The amounts sit on both sides of the thresholds, which belong to the higher step: 49 rubies
    // give step 1, 50 give step 2. Icon 5 has a row but no steps, so its %d stays in the name;
    // icon 6 has no row and gives an empty string.
    struct Row {
        int icon;
        int64_t amount;
        const char* name;
    } rows[] = {
        {1, 49, "Ruby_1"},       {1, 50, "Ruby_2"},       {1, 99, "Ruby_2"},          {1, 100, "Ruby_3"},
        {1, 300, "Ruby_4"},      {1, 500, "Ruby_5"},      {1, 999, "Ruby_5"},         {1, 1000, "Ruby_6"},
        {2, 29999, "Coin_1_pack"}, {2, 30000, "Coin_2_pack"}, {2, 70000, "Coin_3_pack"}, {2, 200000, "Coin_4_pack"},
        {2, 500000, "Coin_5_pack"}, {2, 999999, "Coin_5_pack"}, {2, 1000000, "Coin_6_pack"},
        {3, 5, "Clover_1"},      {3, 6, "Clover_2"},      {3, 10, "Clover_3"},        {3, 20, "Clover_4"},
        {3, 40, "Clover_5"},     {3, 75, "Clover_6"},     {4, 5000, ""},              {5, 5000, "Heart_%d"},
        {6, 5000, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cUtil::GetIconImageNameWithCurrency(row.icon, row.amount), row.name) << row.icon << " " << row.amount;
}

TEST_F(CurrencyTest, CurrencyIconSceneNamesAndTheFittedIcon) {
    addIcon(5, CURRENCY_GOLD, "icon_gold");
    EXPECT_EQ(cUtil::getCurrencyIconSceneName(CURRENCY_GOLD, CURRENCY_ICON_NORMAL, false), "icon_gold");
    // The size suffix comes before the "_off" suffix; scene names in the sprite file have to
    // follow that order.
    EXPECT_EQ(cUtil::getCurrencyIconSceneName(CURRENCY_GOLD, CURRENCY_ICON_SMALL, true), "icon_gold_small_off");
    EXPECT_EQ(cUtil::getCurrencyIconSceneName(CURRENCY_GOLD, CURRENCY_ICON_BIG, false), "icon_gold_big");
    EXPECT_EQ(cUtil::getCurrencyIconSceneName(CURRENCY_COIN, CURRENCY_ICON_NORMAL, false), "");

    ASSERT_TRUE(writeScenes("spr/image_currency.q7spr", {{"icon_gold", {40, 20}}, {"icon_gold_small", {10, 10}}}));
    gfx::Node* layer = gfx::Node::create();
    layer->setContentSize(gfx::Size(80, 60));
    gfx::Node* old = gfx::Node::create();
    // A plain node under tag 103 takes the place of an earlier icon, to show that the icon is
    // swapped by tag whatever the old child is.
    layer->addChild(old, 0, 103);
    CCQ7Sprite* icon = cUtil::addCurrencyIcon(layer, CURRENCY_GOLD, CURRENCY_ICON_NORMAL, false);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(layer->getChildByTag(103), icon) << "the icon replaces the tagged child";
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(icon->getPosition(), gfx::Vec2(40, 30));
    // The smaller ratio, min(2, 3) = 2, keeps the proportions: the 40 x 20 icon becomes 80 x 40
    // inside the 80 x 60 layer.
    EXPECT_FLOAT_EQ(icon->getScaleX(), 2.0f) << "min(80 / 40, 60 / 20)";

    cUtil::setCurrencyIcon(icon, CURRENCY_GOLD, false);
    EXPECT_EQ(icon->getMultiSceneName(), "icon_gold");
    EXPECT_EQ(cUtil::addCurrencyIcon(layer, "icon_missing"), nullptr);
    EXPECT_EQ(layer->getChildByTag(103), nullptr) << "a scene that does not open leaves no icon";

    // Cash hides the whole layer instead of just leaving it empty, so the later gold call has to
    // make it visible again as well as add the icon.
    cUtil::setCurrencyIconImage(layer, CURRENCY_CASH);
    EXPECT_FALSE(layer->isVisible()) << "real money has no icon";
    cUtil::setCurrencyIconImage(layer, CURRENCY_GOLD);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_NE(layer->getChildByTag(103), nullptr);
}

TEST_F(CurrencyTest, PriceColourFollowsTheBalance) {
    const gfx::Color4B lack(200, 10, 10, 255);
    const gfx::Color4B enough(10, 200, 10, 255);
    loadColoured({{"mgi1992", "lack", lack}, {"mgi1990", "enough", enough}, {"mg5591", "FREE"}});
    CCQ7Font* font = CCQ7Font::fontWithFile(CCQ7UILayer::s_defaultFontName.c_str(), 20, 0);
    ASSERT_NE(font, nullptr);

    // The price is 1000. A balance equal to the price is enough; the lack colour starts at 999.
    struct Row {
        int64_t balance;
        bool lacks;
    } rows[] = {{999, true}, {1000, false}, {1001, false}, {0, true}};
    for (const Row& row : rows) {
        setGold(row.balance);
        cUtil::setCurrencyPriceStringWithInventory(font, CURRENCY_GOLD, 1000, false, "mgi1992", "mgi1990", true, false);
        EXPECT_EQ(std::string(font->getText().c_str()), "1,000");
        EXPECT_EQ(font->getTextColor(), row.lacks ? lack : enough) << "balance " << row.balance;
    }

    // With both closing flags set, a price of 0 reads as the free text; with both clear, it stays
    // the digit 0.
    cUtil::setCurrencyPriceStringWithInventory(font, CURRENCY_GOLD, 0, false, "mgi1992", "mgi1990", true, true);
    EXPECT_EQ(std::string(font->getText().c_str()), "FREE");
    EXPECT_EQ(font->getVertAlignment(), 4);
    cUtil::setCurrencyPriceStringWithInventory(font, CURRENCY_GOLD, 0, false, "mgi1992", "mgi1990", false, false);
    EXPECT_EQ(std::string(font->getText().c_str()), "0");

    // Kept updated: the colour follows the balance through the my-info callbacks.
    setGold(10);
    // The fourth argument asks for the text to be kept up to date, which registers one my-info
    // callback for this font.
    cUtil::setCurrencyPriceStringWithInventory(font, CURRENCY_GOLD, 500, true, "mgi1992", "mgi1990", true, false);
    EXPECT_EQ(font->getTextColor(), lack);
    EXPECT_EQ(manager->getMyInfoCallbackCount(), 1u);
    setGold(500);
    // setGold writes the fields directly and notifies nobody, so the callbacks are run by hand
    // before the colour is read again.
    manager->runMyInfoCallbackFunc();
    EXPECT_EQ(font->getTextColor(), enough);
    // Setting the same font a second time must leave the count at 1; otherwise every refresh of a
    // price would add another callback.
    cUtil::setCurrencyPriceStringWithInventory(font, CURRENCY_GOLD, 500, true, "mgi1992", "mgi1990", true, false);
    EXPECT_EQ(manager->getMyInfoCallbackCount(), 1u) << "the font's callback is replaced, not added";
}

TEST_F(CurrencyTest, PriceColoursCountTheInstantItemsWhileTheBarShowsCoinsNetOfThem) {
    const gfx::Color4B lack(200, 10, 10, 255);
    const gfx::Color4B enough(10, 200, 10, 255);
    loadColoured({{"mgi1992", "lack", lack}, {"mgi1990", "enough", enough}});
    CCQ7Font* font = CCQ7Font::fontWithFile(CCQ7UILayer::s_defaultFontName.c_str(), 20, 0);
    ASSERT_NE(font, nullptr);
    _ITEM_INFO odd = Item(60001, 5);
    odd.sellPrice = 300;
    // The item's seed type is matched to the room's selected one, and the cost lookup below is
    // made with that same type.
    odd.seedType = cRoom::sharedClass()->getSelectSeedType();
    loadItems({odd});
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setUseODDItem(60001);
    ASSERT_EQ(global->getUseInstantItemCost(odd.seedType), 300);
    // While the bar shows coins net of the chosen item, its 300 are taken off the balance before
    // the comparison: 1299 - 300 = 999 is short of 1000, and 1300 - 300 = 1000 is enough. With the
    // flag off, a balance of 1000 passes although the item is still chosen.
    struct Row {
        bool net;
        int64_t balance;
        bool lacks;
    } rows[] = {{false, 1000, false}, {true, 1000, true}, {true, 1299, true}, {true, 1300, false}};
    for (const Row& row : rows) {
        cGNB_TopUI::coinDisplayWithIsntanceItem = row.net;
        setGold(row.balance);
        cUtil::setCurrencyPriceStringWithInventory(font, CURRENCY_GOLD, 1000, false, "mgi1992", "mgi1990", true, false);
        EXPECT_EQ(font->getTextColor(), row.lacks ? lack : enough) << row.net << " " << row.balance;
    }
    // The display flag is static and the chosen item lives in a singleton, so both are put back
    // for the tests that follow.
    cGNB_TopUI::coinDisplayWithIsntanceItem = false;
    global->setUseODDItem(-1);
}

TEST_F(CurrencyTest, CheckCurrencyOpensTheOfferOrTheShop) {
    setGold(300);
    EXPECT_TRUE(cUtil::checkCurrency(CURRENCY_GOLD, 300));
    EXPECT_TRUE(cUtil::checkCurrency(Currency(CURRENCY_CASH, 99999))) << "real money is paid by the store";
    EXPECT_TRUE(cCallTrace::calls().empty()) << "nothing opens when the player can pay";

    // One gold short. The 300 in the recorded action is the player's balance, not the price of
    // 301, and the shop opens last because no offer is available.
    EXPECT_FALSE(cUtil::checkCurrency(CURRENCY_GOLD, 301));
    const std::vector<std::string> shop = {"smartPurchasingGuidance::updatePlayerAction(16,300)",
                                           "smartPurchasingGuidance::getSuccessPackage(50)", "cShopPopUp::show(5,13,343)"};
    EXPECT_EQ(cCallTrace::calls(), shop) << "the gold is recorded before the offer is asked";

    shoptest::OfferPackage(77);
    // The trace is compared as a whole list, so the entries of the gold check must be cleared
    // before the next call.
    cCallTrace::clear();
    EXPECT_FALSE(cUtil::checkCurrency(Currency(CURRENCY_COIN, 1)));
    const std::vector<std::string> offer = {"smartPurchasingGuidance::getSuccessPackage(50)",
                                            "smartPurchasingGuidance::showPurchasingGuidance(77,4)"};
    EXPECT_EQ(cCallTrace::calls(), offer) << "only gold is recorded; the offer wins over the shop";
    // The registered offer is taken back here so that it does not turn up in a later test.
    shoptest::ForgetOffer(77);
}

TEST_F(CurrencyTest, CheckMaxCurrencyShowsTheCapError) {
    player()->UI.sPoint = 150;
    player()->UI.sPoint_P = 50;
    setSocialCap(-1);
    EXPECT_TRUE(cUtil::checkMaxCurrency(CURRENCY_SOCIAL, 1, true, false)) << "no cap";
    // Both point fields count: 150 + 50 = 200 already meets the cap. Adding 0 still passes, while
    // adding 1 makes 201 and is refused.
    setSocialCap(200);
    EXPECT_TRUE(cUtil::checkMaxCurrency(CURRENCY_SOCIAL, 0, true, false));
    EXPECT_TRUE(cCallTrace::calls().empty());
    EXPECT_FALSE(cUtil::checkMaxCurrency(Currency(CURRENCY_SOCIAL, 1), true));
    EXPECT_EQ(cCallTrace::calls(), std::vector<std::string>{"cShopPopUp::showMaxCurrencyError(4,1,0)"});
    setSocialCap(-1);
    // 200 + INT64_MAX does not fit into 64 bits, so the expected answer has to come from the
    // missing cap, not from that sum.
    EXPECT_TRUE(cUtil::checkMaxCurrency(CURRENCY_SOCIAL, INT64_MAX, false, false)) << "-1 is no cap";
}

TEST_F(CurrencyTest, PriceTextsOfRealMoneyAndOfCurrencies) {
    _PRICE_TIER_INFO tier{};
    tier.priceTier = 3;
    std::string("$2.99").copy(tier.priceText, sizeof(tier.priceText) - 1);
    // The file is the raw bytes of one record, so its layout is that of the struct itself. It has
    // to be written before LoadPriceTierInfo reads it.
    ASSERT_TRUE(writeFile("Data/PriceTier.dat", std::string(reinterpret_cast<const char*>(&tier), sizeof(tier))));
    ASSERT_TRUE(tables->getTarnelItem()->LoadPriceTierInfo("Data/PriceTier.dat"));
    // For cash the amount is a tier number, not a sum of money: 3 looks up "$2.99", and tier 4,
    // which has no record, falls back to its digits.
    EXPECT_EQ(cUtil::GetItemPriceToString(Currency(CURRENCY_CASH, 3), true), "$2.99");
    EXPECT_EQ(cUtil::GetItemPriceToString(Currency(CURRENCY_CASH, 4), true), "4") << "no tier: the digits";
    EXPECT_EQ(cUtil::GetItemPriceToString(Currency(CURRENCY_GOLD, 1234567), true), "1,234,567");
    EXPECT_EQ(cUtil::GetItemPriceToString(Currency(CURRENCY_GOLD, 1234567), false), "1234567");
}

TEST_F(CurrencyTest, CardSortKeysWeighTheirTerms) {
    // (sort type, order) over display order 3, level 7, luck 12, discount 5.
    struct Row {
        // The chosen term weighs 1,000,000; the others follow with 1000, 100 and 10 in the order
        // level, luck, discount, display order. By level that is 7,000,000 + 12,000 + 500 + 30 =
        // 7,012,530. CARD_MAX is treated like display order, and descending order negates the key.
        // The lower terms are not clamped: a luck of 12 at weight 100 adds 1200, more than one
        // level step of 1000.
        int sortType;
        int order;
        int64_t key;
    } rows[] = {
        {INVENTORY_SORT_CARD_LEVEL, INVENTORY_ORDER_ASC, 7000000 + 12000 + 500 + 30},
        {INVENTORY_SORT_CARD_LUCKY, INVENTORY_ORDER_ASC, 12000000 + 7000 + 500 + 30},
        {INVENTORY_SORT_CARD_DISCOUNT, INVENTORY_ORDER_ASC, 5000000 + 7000 + 1200 + 30},
        {INVENTORY_SORT_CARD_DISPLAYORDER, INVENTORY_ORDER_ASC, 3000000 + 7000 + 1200 + 50},
        {INVENTORY_SORT_CARD_MAX, INVENTORY_ORDER_DESC, -(3000000 + 7000 + 1200 + 50)},
        {INVENTORY_SORT_CARD_LUCKY, INVENTORY_ORDER_DESC, -(12000000 + 7000 + 500 + 30)},
    };
    for (const Row& row : rows) EXPECT_EQ(cUtil::getCardSortKey(row.sortType, row.order, 3, 7, 12, 5), row.key);
    EXPECT_EQ(cUtil::getShopCharacterPackSortValue(1, INVENTORY_SORT_CARD_LEVEL, INVENTORY_ORDER_ASC), 0)
        << "a character without rows weighs nothing";
}

/// A shop pack record whose third 32-bit field is the item id.
struct PackRecord {
    // Marks a record so that the test can follow it through the sort; it is not a sort key.
    int32_t tag;
    int32_t reserved;
    // The id has to stay the third 32-bit field, because the sort is tested on records laid out
    // that way.
    int32_t itemId;
};

TEST_F(CurrencyTest, MagicItemPacksSortByOrderNumberAndKeepTiesInOrder) {
    // Pairs of item id and order number. Items 12 and 14 share the number 10 on purpose, to create
    // a tie.
    const int orders[][2] = {{11, 30}, {12, 10}, {13, 20}, {14, 10}};
    for (const auto& entry : orders) {
        stLUCKY_ITEM_CLIENT_INFO row{};
        row.itemUID = entry[0];
        row.displayIndex = entry[1];
        tables->m_mapLuckyItemClientInfo[entry[0]] = row;
    }
    // By latest, the order number 30 is multiplied by 1,000,000, with the sign giving the
    // direction. By grade it enters unscaled, and by level it does not count at all.
    EXPECT_EQ(cUtil::getShopMagicItemPackSortValue(11, LUCKYITEM_SORT_LATEST_ASCENDING), 30000000);
    EXPECT_EQ(cUtil::getShopMagicItemPackSortValue(11, LUCKYITEM_SORT_LATEST_DESENDING), -30000000);
    EXPECT_EQ(cUtil::getShopMagicItemPackSortValue(11, LUCKYITEM_SORT_GRADE_ASCENDING), 30);
    EXPECT_EQ(cUtil::getShopMagicItemPackSortValue(11, LUCKYITEM_SORT_LEVEL_ASCENDING), 0);

    // Item 14 stands before item 12, against their id order, so a tie broken by id would show up
    // in the result.
    const std::vector<PackRecord> in = {{1, 0, 11}, {2, 0, 14}, {3, 0, 13}, {4, 0, 12}};
    // The output starts with one record of its own, to show that sorted records are added behind
    // existing ones.
    std::vector<PackRecord> out = {{9, 0, 99}};
    cUtil::sortShopMagicItemPackList(LUCKYITEM_SORT_LATEST_ASCENDING, in, out);
    std::vector<int> tags;
    for (const PackRecord& r : out) tags.push_back(r.tag);
    // The order numbers of the input are 30, 10, 20, 10 for tags 1 to 4. Sorted upwards they give
    // tags 2, 4, 3, 1, after the 9 that was there before.
    EXPECT_EQ(tags, (std::vector<int>{9, 2, 4, 3, 1})) << "appended; equal keys (14 and 12) keep their order";
}

}  // namespace
