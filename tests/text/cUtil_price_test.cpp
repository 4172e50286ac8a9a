// @file Tests of the buy buttons (price form, currency code, button style, free draw), the item pay checks, the
// balance and sale checks, the diamond-ticket discount, the purchase-date rules and the cube open price.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/GlobalDataManager.h"
#include "data/cCubeItem.h"
#include "data/cInventory.h"
#include "data/cItemInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "items/cCubeMessage.h"
#include "net/MsgWireRecords.h"
#include "shop/cFreeGachaEvent.h"
#include "tests/data/PlayerLevelFixture.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

// Checks what the shop shows and allows: price labels, pay checks, sales, discounts, date rules
// and cube costs. The inputs live in process-wide singletons such as the player's balance, the
// inventory, the room and the function switches, so a test fills them first and the fixture
// empties them afterwards. For the button tests the data goes from an item row into a cItemInfo
// and from there through cUtil to named controls, whose visibility, text and colour are read back.
// A cItemInfo holds the sale state from the moment it was built and has to be built again after a
// sale starts or ends. This fixed time is the base for the sale windows, notices and purchase
// dates.
const int64_t kNow = 1800000000;
const int kGoldItem = 20001;
const int kCashItem = 20002;
const int kFreeItem = 20003;

// Brings together the balances, item rows, sales, growth packages, banners and sprite file that
// the price tests need. The helpers write straight to the shared objects, so what they add to the
// singletons has to be undone in TearDown() or by the test itself.
class PriceTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        utiltest::UtilTablesFixture::SetUp();
        // The wall clock and the server time are set to the same moment, so a time check gives the
        // same answer whichever of the two it reads.
        gfx::Clock::setWallSeconds(kNow);
        inventory()->setGlobalDataManager(tables->getGlobalData());
        cSingleton<cGlobal>::sharedClass()->setServerTime(kNow);
    }
    void TearDown() override {
        // The lists and switches emptied here belong to singletons and would otherwise be seen by
        // the next test.
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->m_mapGrowPackageReward.clear();
        global->m_noticeFloatingBanner.clear();
        global->setRgnInfo(nullptr);
        // These are the "seen" marks that the shop test stores. One left behind as true would keep
        // the new mark hidden in a later run.
        for (const char* key : {"StoreEvent_71", "StoreEvent_72", "StoreEvent_73", "StoreEvent_74", "EnableDiaTicketEvent"})
            gfx::UserDefault::getInstance()->deleteValueForKey(key);
        CLocalizeManager::purgeSharedClass();
        inventory()->ClearEventStoreInfo();
        inventory()->ClearCubeItemList();
        // The inventory was given this fixture's table in SetUp(). The pointer is taken back
        // before the base class tears down, so that the inventory does not hold on to it.
        inventory()->setGlobalDataManager(nullptr);
        player()->Clear();
        cSingleton<cFreeGachaEvent>::purgeSharedClass();
        // A static value that the cube test changes from case to case; 100 means the full price.
        cCubeMessage::DirectCostValue = 100;
        gfx::Clock::clearOverride();
        utiltest::UtilTablesFixture::TearDown();
    }
    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    static cPlayer* player() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }
    static void setGold(int64_t amount) {
        // The companion field is set to zero as well, so the balance under test comes from the one
        // amount given here.
        player()->UI.Gold = amount;
        player()->UI.Gold_P = 0;
    }
    static void setDiamonds(int64_t amount) {
        player()->UI.Coin = amount;
        player()->UI.Coin_P = 0;
    }
    /// An item row sold for `price` of `currency`, with a direct diamond price and a product id.
    static _ITEM_INFO Row(int id, int currency, double price, int direct = 0, const std::string& product = "") {
        _ITEM_INFO row = Item(id, 5);
        row.currencyType = currency;
        row.sellPrice = price;
        row.directPrice = direct;
        // string::copy writes no closing NUL and at most one character less than the field holds,
        // so the end of the text has to come from the bytes already in the row.
        product.copy(row.productId, sizeof(row.productId) - 1);
        return row;
    }
    /// A sale of the item at `price`, running now, bought at most `limit` times.
    static void addSale(int itemId, int price, int64_t seq = 501, int limit = 3) {
        // The window reaches 100 seconds to either side of kNow. The sequence number links the
        // sale to the player's count of purchases, which is stored under the same number.
        EVENT_STORE_INFO sale{};
        sale.eventStoreSeq = seq;
        sale.iteminfoUID = itemId;
        sale.sellPriceValue = price;
        sale.start_DateTime = kNow - 100;
        sale.end_DateTime = kNow + 100;
        sale.buyLimit = limit;
        inventory()->AddEventStoreInfo(&sale);
    }
    /// The free-draw term event with its use limit and free items.
    static void addFreeDraw(int used, int limit, int itemId) {
        // A draw is free while joinCount is below params[1], and only for the item in params[2].
        // The sequence number is fixed at 77, so a test that wants other values has to delete the
        // old event first.
        TERM_EVENT_INFO event{};
        event.eventSeq = 77;
        event.eventKind = cFreeGachaEvent::kTermEventKind;
        event.joinCount = used;
        event.params[1] = limit;
        event.params[2] = itemId;
        inventory()->AddTermEventInfo(&event);
    }
    /// "spr/shopbtn.q7spr": the multi-scene "btn" holding every control of the price forms and a "<btn>buy".
    void writeButtonFile() {
        // Scenes are referred to by their position in the file: markScene is 0 and buyScene is 1.
        // The tracks below use these numbers, so a new scene belongs after the two.
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& mark = w.scene("markScene", 500);
        mark.cell(0, 0, 40, 20, -1, 0);
        mark.bound(0, {0, 0}, {40, 20});
        auto& button = w.scene("buyScene", 500);
        button.cell(0, 0, 100, 40, -1, 0);
        button.bound(0, {0, 0}, {100, 40});
        auto& noline = w.multiScene("M_P_noline", 1000);
        noline.bound(0, {0, 0}, {50, 20});
        auto& m = w.multiScene("btn", 1000);
        m.bound(0, {0, 0}, {400, 300});
        // The 15 text boxes are 18 high and placed 19 apart, so they do not overlap. The last one
        // runs from 24 down to 6 and still fits into the scene.
        int y = 290;
        for (const char* name : {"<_text>money", "<_text>money_t", "<_text>money_b", "<_text>money_iap",
                                 "<_text>money_t_iap", "<_text>money_b_iap", "<_text>money1", "<_text>money_t1",
                                 "<_text>money_b1", "<_text>money1_iap", "<_text>money_t1_iap", "<_text>money_b1_iap",
                                 "<_text>KRW1", "<_text>buydone", "<_text>price1"}) {
            utiltest::TextTrack(m, name, 0, y, 200, y - 18);
            y -= 19;
        }
        // The marks lie almost on top of each other, one unit apart. That is enough, as the tests
        // read only whether they are visible.
        float x = 210;
        for (const char* name : {"<_scene>sale", "<_scene>sale_iap", "<_scene>sale1", "<_scene>sale1_iap",
                                 "<_scene>sale_iap1_iap", "<_scene>buydone", "<btn>free1"}) {
            auto& t = m.track(name, 1);
            t.scene = 0;
            t.hasHeader = true;
            t.header.x = x;
            t.header.y = 10;
            x += 1;
        }
        auto& buy = m.track("<btn>buy", 1);
        buy.scene = 1;
        buy.hasHeader = true;
        buy.header.x = 300;
        buy.header.y = 200;
        ASSERT_TRUE(writeSpr("spr/shopbtn.q7spr", w));
        ASSERT_TRUE(writeSpr("spr/btn_01.q7spr", w));
    }
    /// Controls of the layer by name, and whether each is visible.
    static bool shown(CCQ7UILayer* layer, const char* name) {
        // A missing control is recorded as a failure and then counted as hidden, so the test goes
        // on without touching a null pointer.
        gfx::Node* node = layer->getControl(name);
        EXPECT_NE(node, nullptr) << name;
        return node && node->isVisible();
    }
    static std::string text(CCQ7UILayer* layer, const char* name) {
        // Copies the text into a std::string, so a value read earlier does not change when the
        // label is set again. A missing label is a failure and reads as empty.
        CCQ7Font* font = layer->getControlAsCCQ7Font(name);
        EXPECT_NE(font, nullptr) << name;
        return font ? font->getText().c_str() : "";
    }
    /// Growth packages 400 and 401 (paying at purchase, step 0); 400 also at step 5 (level 10) and step 9
    /// (level 20).
    void growPackages() {
        // The purchase reward comes from the package itself, with reward ids 4000 and 4010. The
        // later steps are separate rows of package, step, required level and reward id, held in a
        // multimap because one package has several.
        for (int id : {400, 401}) {
            _stPackageItem package{};
            package.id = id;
            package.rewardId = id * 10;
            tables->m_mapPackageItem[id] = package;
        }
        tables->m_multimapPackageItemReward.insert({400, _stPackageItemReward{400, 5, 10, 4005}});
        tables->m_multimapPackageItemReward.insert({400, _stPackageItemReward{400, 9, 20, 4009}});
    }
    // Records one step as received. Any such record also makes the package count as bought, even
    // when the step is not 0, and two tests use this to get a bought package whose purchase reward
    // is still open.
    static void received(int packageId, int step) {
        _stGROWTH_ITEM_INFO record;
        record.nGrowthItem = packageId;
        record.nGrowIndex = step;
        cSingleton<cGlobal>::sharedClass()->InsertGrowPackageRewardInfo(record);
    }
    /// A floating banner row of the position and link type with its running notice.
    void addBanner(int eventNumber, int position, int linkType) {
        auto* row = new sFloatBanner();
        std::memset(row, 0, sizeof(*row));
        row->eventNumber = eventNumber;
        // The event number joins the banner to its notice and also forms the settings key
        // "StoreEvent_" plus number, under which the event is marked as seen.
        row->eventType = position;
        row->linkType = linkType;
        // These values are held fixed, so that the tests vary only the event number, the position
        // and the link type.
        row->osCheck = 2;
        row->showMaxLevel = 999;
        row->stockID = -1;
        tables->m_vecFloatBanner.push_back(row);
        _NOTICE_INFO notice{};
        notice.NOTICE_SEQ = eventNumber;
        notice.KIND = 10;
        notice.STATE = 1;
        // The notice runs from one second before to one second after kNow, so it is active only
        // while the clock stays where SetUp() put it.
        notice.START_DATETIME = kNow - 1;
        notice.END_DATETIME = kNow + 1;
        notice.SPEECH_BUBBLE_MAIN = eventNumber;
        cSingleton<cGlobal>::sharedClass()->m_noticeFloatingBanner.push_back(notice);
    }
    static void setFunction(int id, bool on) {
        cFunctionOnOff& switches = CLocalizeManager::sharedClass()->getFunctionOnOff();
        // Both the local value and the server's value are set, and the refresh comes last so that
        // it works on the two together.
        switches.setFuncData(id, "", "", on, 0, 0);
        switches.setFuncDataServerOn(id, on);
        switches.refreshFuncDatas();
    }
    // Passing false stores an explicit "not seen", which has to act like a missing value.
    static void seen(const char* key, bool value = true) { gfx::UserDefault::getInstance()->setBoolForKey(key, value); }
    /// Every control shown before the call.
    static void showAll(CCQ7UILayer* layer, const std::vector<const char*>& names) {
        // A control that was hidden from the start would pass a "hidden" check without proving
        // anything, so the tests make the controls visible first. Names the layer lacks are passed
        // over here and reported later by shown().
        for (const char* name : names)
            if (gfx::Node* node = layer->getControl(name)) node->setVisible(true);
    }
};

// The controls that the price forms switch on and off, in the plain, "_iap" and "1" variants. The
// currency label, the free button and its price are not in the list.
const std::vector<const char*> kAllControls = {
    "<_text>money",  "<_text>money_t",     "<_text>money_b",     "<_text>money_iap",  "<_text>money_t_iap",
    "<_text>money_b_iap", "<_text>money1", "<_text>money_t1",    "<_text>money_b1",   "<_text>money1_iap",
    "<_text>money_t1_iap", "<_text>money_b1_iap", "<_scene>sale", "<_scene>sale_iap", "<_scene>sale1",
    "<_scene>sale1_iap", "<_scene>sale_iap1_iap", "<_scene>buydone", "<_text>buydone"};

// Takes one item through three states on the same layer: too expensive, affordable, and on sale.
// The suffix "1" selects the controls whose names end in 1, and the ones without a suffix have to
// be hidden.
TEST_F(PriceTest, ButtonPriceFormFollowsTheSale) {
    writeButtonFile();
    const gfx::Color4B lack(200, 10, 10, 255);
    const gfx::Color4B enough(10, 200, 10, 255);
    // The price takes its colour from these two table entries, so the test gives them colours that
    // cannot be mistaken for a default.
    loadColoured({{"mgi1992", "lack", lack}, {"mgi1990", "enough", enough}, {"mg5591", "FREE"}});
    loadItems({Row(kGoldItem, CURRENCY_GOLD, 1500)});
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI("spr/shopbtn.q7spr", "btn");
    ASSERT_NE(layer, nullptr);
    setGold(1000);

    // Not on sale: the plain price, coloured by the balance.
    showAll(layer, kAllControls);
    cItemInfo item;
    cItemInfo::createWidthLocalValue(item, inventory()->GetItemInfo(kGoldItem), 0, 0);
    cUtil::setButtonPrice(layer, &item, "1", "<btn>buy");
    for (const char* hidden : {"<_text>money", "<_text>money_t", "<_text>money_b", "<_scene>sale", "<_text>money_iap",
                               "<_scene>sale_iap", "<_text>money_t1", "<_text>money_b1", "<_scene>sale1",
                               "<_scene>buydone", "<_text>buydone"})
        EXPECT_FALSE(shown(layer, hidden)) << hidden;
    EXPECT_TRUE(shown(layer, "<_text>money1"));
    EXPECT_EQ(text(layer, "<_text>money1"), "1,500");
    EXPECT_EQ(layer->getControlAsCCQ7Font("<_text>money1")->getTextColor(), lack);
    EXPECT_EQ(layer->getControlAsCCQ7Font("<_text>money1")->getVertAlignment(), 4);
    setGold(1500);
    // Only the balance callback runs here and the price is not set again, so setButtonPrice() must
    // have registered the label for updates. A balance of exactly 1500 counts as enough for a
    // price of 1500.
    manager->runMyInfoCallbackFunc();
    EXPECT_EQ(layer->getControlAsCCQ7Font("<_text>money1")->getTextColor(), enough) << "kept updated";

    // On sale at 900: the before and sale prices and the sale mark.
    addSale(kGoldItem, 900);
    // The sale was added after the item was built, so the item has to be built again before
    // isSale() can be true.
    cItemInfo::createWidthLocalValue(item, inventory()->GetItemInfo(kGoldItem), 0, 0);
    ASSERT_TRUE(item.isSale());
    // The cast selects the overload for a plain layer; the popup test below passes a popup.
    cUtil::setButtonPriceString(static_cast<CCQ7UILayer*>(layer), &item, "1");
    EXPECT_FALSE(shown(layer, "<_text>money1"));
    EXPECT_TRUE(shown(layer, "<_text>money_t1"));
    EXPECT_TRUE(shown(layer, "<_text>money_b1"));
    EXPECT_TRUE(shown(layer, "<_scene>sale1"));
    EXPECT_EQ(text(layer, "<_text>money_t1"), "1,500");
    EXPECT_EQ(text(layer, "<_text>money_b1"), "900");
    // The colour now follows the sale price: 1500 gold covers 900.
    EXPECT_EQ(layer->getControlAsCCQ7Font("<_text>money_b1")->getTextColor(), enough);
}

TEST_F(PriceTest, StoreProductsUseTheIapControlsAndTheCurrencyCode) {
    writeButtonFile();
    loadItems({Row(kCashItem, CURRENCY_CASH, 7, 0, "com.store.pack7")});
    // The global code is set to a value the label must not show. The check on "<_text>KRW1" below
    // expects a different text, which comes from the store product.
    cSingleton<cGlobal>::sharedClass()->setCurrencyCode(Q7String("EUR"));
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI("spr/shopbtn.q7spr", "btn");
    ASSERT_NE(layer, nullptr);
    showAll(layer, kAllControls);
    cItemInfo item;
    cItemInfo::createWidthLocalValue(item, inventory()->GetItemInfo(kCashItem), 0, 0);
    cUtil::setButtonPrice(layer, &item, "1", "<btn>buy");
    EXPECT_TRUE(shown(layer, "<_text>money1_iap")) << "an item with a store product uses the _iap controls";
    EXPECT_FALSE(shown(layer, "<_text>money_iap"));
    EXPECT_EQ(text(layer, "<_text>money1_iap"), "7") << "no price tier: the digits";
    EXPECT_FALSE(shown(layer, "<_scene>sale1_iap"));
    // The suffix is added in more than one place for store products, so both spellings of the sale
    // mark are checked while no sale is running.
    EXPECT_FALSE(shown(layer, "<_scene>sale_iap1_iap"));
    EXPECT_TRUE(shown(layer, "<_text>KRW1"));
    EXPECT_EQ(text(layer, "<_text>KRW1"), " ") << "the store's currency code of the product";
    cSingleton<cGlobal>::sharedClass()->setCurrencyCode(Q7String());

    CCQ7Font* code = layer->getControlAsCCQ7Font("<_text>KRW1");
    // The same product id is passed with gold as the currency, and the label disappears: the
    // currency type decides, not the presence of a product.
    cUtil::setCurrencyIconText(code, CURRENCY_GOLD, "com.store.pack7");
    EXPECT_FALSE(code->isVisible()) << "only real money shows a currency code";
}

// The popup form only switches the controls of the given suffix. It does not hide the others
// first, as setButtonPrice() does, so what showAll() made visible stays visible unless it belongs
// to the suffix.
TEST_F(PriceTest, PopupFormsShowTheSaleMarkExactlyWhileOnSale) {
    writeButtonFile();
    loadItems({Row(kGoldItem, CURRENCY_GOLD, 1500, 0, "com.store.x")});
    CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup("spr/shopbtn.q7spr", "btn", false, 0);
    ASSERT_NE(popup, nullptr);
    showAll(popup, kAllControls);
    addSale(kGoldItem, 900);
    cItemInfo item;
    cItemInfo::createWidthLocalValue(item, inventory()->GetItemInfo(kGoldItem), 0, 0);
    cUtil::setButtonPriceString(popup, &item, "1");
    EXPECT_TRUE(shown(popup, "<_scene>sale1")) << "the suffix is used unchanged";
    EXPECT_TRUE(shown(popup, "<_text>money_b1"));
    EXPECT_FALSE(shown(popup, "<_text>money1"));
    EXPECT_TRUE(shown(popup, "<_text>money")) << "nothing is hidden beforehand";
    // The item has a store product, but this form does not turn to the _iap controls by itself.
    // This one is visible only because showAll() left it so.
    EXPECT_TRUE(shown(popup, "<_text>money1_iap"));
    // With the sale gone and the item built again, the same call has to undo the earlier state:
    // the mark goes and the plain price returns.
    inventory()->ClearEventStoreInfo();
    cItemInfo::createWidthLocalValue(item, inventory()->GetItemInfo(kGoldItem), 0, 0);
    cUtil::setButtonPriceString(popup, &item, "1");
    EXPECT_FALSE(shown(popup, "<_scene>sale1"));
    EXPECT_TRUE(shown(popup, "<_text>money1"));
}

// The mark needs two things together, a row sold in category 20 and a received record for its
// package.
TEST_F(PriceTest, BoughtGrowthPackagesShowTheBuyDoneMark) {
    writeButtonFile();
    growPackages();
    _ITEM_INFO package = Row(400, CURRENCY_COIN, 100);
    package.category = 20;
    _ITEM_INFO plain = Row(401, CURRENCY_COIN, 100);  // a package id, but not sold as a growth package
    loadItems({package, plain});
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI("spr/shopbtn.q7spr", "btn");
    ASSERT_NE(layer, nullptr);
    received(401, 0);
    // The order of the cases matters. received(400, 0) is first called in the third case and stays
    // in force, so the cases without a purchase have to come before it.
    const struct {
        int itemId;
        bool bought;
        bool mark;
    } cases[] = {{400, false, false}, {401, false, false}, {400, true, true}, {401, true, false}};
    for (const auto& c : cases) {
        if (c.bought) received(400, 0);
        showAll(layer, {"<_scene>buydone", "<_text>buydone"});
        cItemInfo item;
        cItemInfo::createWidthLocalValue(item, inventory()->GetItemInfo(c.itemId), 0, 0);
        cUtil::setButtonPrice(layer, &item, "1", "<btn>buy");
        EXPECT_EQ(shown(layer, "<_scene>buydone"), c.mark) << c.itemId << " " << c.bought;
        EXPECT_EQ(shown(layer, "<_text>buydone"), c.mark) << c.itemId << " " << c.bought;
    }
}

// A reward is waiting when the package was bought, the step has not been received and the player
// has reached its level. The call without an id asks the same question for the packages as a
// whole.
TEST_F(PriceTest, GrowthPackageRewardsWaitForTheirLevelAndTheReceivedSteps) {
    growPackages();
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    playerlevel::UseLevelTable(global);
    playerlevel::SetMyLevel(global, 10);
    EXPECT_FALSE(cUtil::isExistGrowthPackageReward(400)) << "not bought";
    EXPECT_FALSE(cUtil::isExistGrowthPackageReward());
    received(400, 0);
    EXPECT_TRUE(cUtil::isExistGrowthPackageReward(400)) << "step 5 needs level 10";
    EXPECT_TRUE(cUtil::isExistGrowthPackageReward());
    EXPECT_FALSE(cUtil::isExistGrowthPackageReward(401));
    received(400, 5);
    // Steps 0 and 5 are received by now, which leaves step 9 with its level of 20. So 19 is the
    // last level without a reward and 20 the first with one.
    const struct {
        int level;
        bool due;
    } levels[] = {{10, false}, {19, false}, {20, true}, {30, true}};
    for (const auto& c : levels) {
        playerlevel::SetMyLevel(global, c.level);
        EXPECT_EQ(cUtil::isExistGrowthPackageReward(400), c.due) << c.level;
        EXPECT_EQ(cUtil::isExistGrowthPackageReward(), c.due) << c.level;
    }
    received(400, 9);
    EXPECT_FALSE(cUtil::isExistGrowthPackageReward(400)) << "every step received";
    received(401, 5);  // bought, but its purchase reward (step 0) is still open
    EXPECT_TRUE(cUtil::isExistGrowthPackageReward(401));
    EXPECT_TRUE(cUtil::isExistGrowthPackageReward());
}

// The mark has three independent sources: banners not yet seen, the diamond ticket offer and open
// growth rewards. They are switched on one after the other, and a source has to fall silent again
// before the next one is tried.
TEST_F(PriceTest, ShopNewMarkForUnseenEventsTheTicketOfferAndWaitingRewards) {
    // The three functions are turned off first, so that a mark can come only from the source a
    // step has just switched on.
    for (int id : {37, 38, 39}) setFunction(id, false);
    addBanner(74, 2, 0);  // not a shop position
    EXPECT_FALSE(cUtil::isNewShopEvent());

    // Unseen events count while their function allows them, until seen.
    struct Step {
        int banner;
        int linkType;
        int function;  ///< the function the link needs, 0 for none
    } steps[] = {{72, 18, 37}, {73, 10, 38}, {71, 0, 0}};
    // Earlier banners stay in the list but are marked as seen, so the answer in a round depends on
    // the banner just added. Link type 18 waits for function 37 and link type 10 for function 38,
    // while link type 0 needs none.
    for (const Step& step : steps) {
        addBanner(step.banner, 3, step.linkType);
        const std::string key = "StoreEvent_" + std::to_string(step.banner);
        if (step.function) {
            EXPECT_FALSE(cUtil::isNewShopEvent()) << step.banner << " needs function " << step.function;
            setFunction(step.function, true);
        }
        seen(key.c_str(), false);
        EXPECT_TRUE(cUtil::isNewShopEvent()) << step.banner << " unseen";
        seen(key.c_str());
        EXPECT_FALSE(cUtil::isNewShopEvent()) << step.banner << " seen";
        if (step.function) setFunction(step.function, false);
    }

    // The diamond ticket offer while function 39 is on and it was not seen.
    setFunction(39, true);
    EXPECT_TRUE(cUtil::isNewShopEvent());
    seen("EnableDiaTicketEvent");
    EXPECT_FALSE(cUtil::isNewShopEvent());

    // A bought growth package whose purchase reward is still open, with function 38.
    growPackages();
    // Step 5 is received and step 0 is not, so the package counts as bought with its purchase
    // reward open. Function 38 then decides whether this shows in the shop.
    received(400, 5);
    EXPECT_FALSE(cUtil::isNewShopEvent()) << "function 38 off";
    setFunction(38, true);
    EXPECT_TRUE(cUtil::isNewShopEvent());
    received(400, 0);
    EXPECT_FALSE(cUtil::isNewShopEvent()) << "step 9 needs level 20";
}

TEST_F(PriceTest, DiamondButtonsTakeTheNoLineLook) {
    writeButtonFile();
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI("spr/shopbtn.q7spr", "btn");
    ASSERT_NE(layer, nullptr);
    CCQ7MenuItemSpriteEx* button = layer->getControlAsCCQ7MenuItemSpriteEx("<btn>buy");
    ASSERT_NE(button, nullptr);
    CCQ7Sprite* before = button->getNormalSprite();
    ASSERT_NE(before, nullptr);
    // The sprite is compared by address: a button for gold must keep the very same object, not
    // just one that looks alike.
    cUtil::setAutoDiamonButtonStyle(button, CURRENCY_GOLD);
    EXPECT_EQ(button->getNormalSprite(), before) << "gold keeps its look";
    cUtil::setAutoDiamonButtonStyle(button, CURRENCY_COIN);
    CCQ7Sprite* after = button->getNormalSprite();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->getMultiSceneName(), "M_P_noline");
    // The new look is stretched over the area of the old one. The button is 100 by 40 and the new
    // scene 50 by 20, so both factors are 2 and the button keeps its size.
    EXPECT_FLOAT_EQ(after->getScaleX(), 2.0f) << "100 / 50";
    EXPECT_FLOAT_EQ(after->getScaleY(), 2.0f) << "40 / 20";
}

TEST_F(PriceTest, FreeBuyButtonOnlyWhileTheDrawIsFree) {
    writeButtonFile();
    loadItems({Row(kFreeItem, CURRENCY_COIN, 300), Row(kGoldItem, CURRENCY_GOLD, 100)});
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI("spr/shopbtn.q7spr", "btn");
    ASSERT_NE(layer, nullptr);
    cItemInfo free;
    cItemInfo::createWidthLocalValue(free, inventory()->GetItemInfo(kFreeItem), 0, 0);
    cItemInfo other;
    cItemInfo::createWidthLocalValue(other, inventory()->GetItemInfo(kGoldItem), 0, 0);
    // The limit is one draw. With none used the button shows, with one used it does not, and for
    // an item other than the event's it stays hidden even though a draw is left.
    struct Case {
        int used;
        const cItemInfo* item;
        bool shownFree;
    } cases[] = {{0, &free, true}, {1, &free, false}, {0, &other, false}};
    for (const Case& c : cases) {
        // addFreeDraw() uses the same sequence number each time, so the event of the previous case
        // is removed before its count is replaced.
        inventory()->DelTermEventInfo(77);
        addFreeDraw(c.used, 1, kFreeItem);
        cUtil::setButtonFreeBuy(layer, c.item, "1");
        EXPECT_EQ(shown(layer, "<btn>free1"), c.shownFree) << c.used;
        EXPECT_EQ(shown(layer, "<_text>price1"), c.shownFree) << c.used;
    }

    // The pay check lets a free draw pass at once and opens nothing.
    setDiamonds(0);
    EXPECT_TRUE(cUtil::checkCurrency(&free, false));
    EXPECT_TRUE(cCallTrace::calls().empty());
    inventory()->DelTermEventInfo(77);
    EXPECT_FALSE(cUtil::checkCurrency(&free, false));
    EXPECT_EQ(cCallTrace::calls().back(), "cShopPopUp::show(2,13,343)");
}

// The flag chooses the price: false compares the sell price with the gold, true compares the
// direct price with the diamonds.
TEST_F(PriceTest, ItemPayChecksUseTheSellOrTheDirectPrice) {
    loadItems({Row(kGoldItem, CURRENCY_GOLD, 500, 40)});
    // The gold matches the price of 500 exactly and must pass, while 39 diamonds are one short of
    // the direct price of 40 and must fail.
    setGold(500);
    setDiamonds(39);
    EXPECT_TRUE(cUtil::checkCurrency(kGoldItem));
    EXPECT_TRUE(cUtil::checkCurrency(inventory()->GetItemInfo(kGoldItem), false));
    EXPECT_TRUE(cCallTrace::calls().empty());
    EXPECT_FALSE(cUtil::checkCurrency(inventory()->GetItemInfo(kGoldItem), true)) << "40 diamonds direct";
    EXPECT_EQ(cCallTrace::calls().back(), "cShopPopUp::show(2,13,343)");
    // An unknown id and a null item are refused.
    EXPECT_FALSE(cUtil::checkCurrency(99999)) << "no row";
    EXPECT_FALSE(cUtil::checkCurrency(static_cast<const cItemInfo*>(nullptr), false));
}

// The two functions answer in opposite senses: checkMoney() is true when the balance is too low,
// checkDiaBalaceForBuyItem() is true when it is enough. For a null row both answer false.
TEST_F(PriceTest, BalanceChecksOfARowAndItsSale) {
    loadItems({Row(kGoldItem, CURRENCY_GOLD, 500, 40)});
    const _ITEM_INFO* row = inventory()->GetItemInfo(kGoldItem);
    // In the last two cases the sale price of 30 takes the place of the direct price of 40: 30
    // diamonds are enough and 29 are not. The gold is 0 there and too low in both.
    struct Case {
        int64_t gold;
        int64_t diamonds;
        int salePrice;  // 0: no sale
        bool lacksGold;
        bool lacksDiamonds;
    } cases[] = {
        {500, 40, 0, false, false}, {499, 39, 0, true, true}, {0, 30, 30, true, false}, {0, 29, 30, true, true},
    };
    for (const Case& c : cases) {
        inventory()->ClearEventStoreInfo();
        if (c.salePrice) addSale(kGoldItem, c.salePrice);
        setGold(c.gold);
        setDiamonds(c.diamonds);
        EXPECT_EQ(cUtil::checkMoney(row, false), c.lacksGold) << c.gold;
        EXPECT_EQ(cUtil::checkMoney(row, true), c.lacksDiamonds) << c.diamonds;
        EXPECT_EQ(cUtil::checkDiaBalaceForBuyItem(row), !c.lacksDiamonds) << c.diamonds;
    }
    EXPECT_FALSE(cUtil::checkMoney(nullptr, true));
    EXPECT_FALSE(cUtil::checkDiaBalaceForBuyItem(nullptr));
}

// The flag tells whether the purchase limit counts. With false the question is only whether a sale
// is running, so the answer stays true however often the item was bought.
TEST_F(PriceTest, SaleItemsAreBuyableBelowTheirLimit) {
    loadItems({Row(kGoldItem, CURRENCY_GOLD, 500)});
    EXPECT_FALSE(cUtil::IsBuyPossibleEventItem(kGoldItem, false)) << "no sale";
    addSale(kGoldItem, 400, 501, 2);
    EXPECT_TRUE(cUtil::IsBuyPossibleEventItem(kGoldItem, false));
    // The sale allows two purchases. After one the item can still be bought, and a count equal to
    // the limit already blocks it.
    struct Case {
        int bought;
        bool buyable;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        EVENT_STORE_BUY_COUNT count{};
        // Must be the sequence number given to addSale(), as the count belongs to the sale and not
        // to the item.
        count.eventStoreSeq = 501;
        count.BuyCount = c.bought;
        player()->onReceiveEventStoreBuyCountUpdate(count);
        EXPECT_EQ(cUtil::IsBuyPossibleEventItem(kGoldItem, true), c.buyable) << c.bought;
        EXPECT_TRUE(cUtil::IsBuyPossibleEventItem(kGoldItem, false));
    }
    // Only the wall clock is moved, to exactly the sale's end time.
    gfx::Clock::setWallSeconds(kNow + 100);
    EXPECT_FALSE(cUtil::IsBuyPossibleEventItem(kGoldItem, false)) << "the end second no longer runs";
}

TEST_F(PriceTest, DiamondTicketDiscount) {
    _TICKET_GROW_DATA rows[2] = {};
    rows[0].nTicketKind = 100003;
    rows[1].nTicketKind = 100004;
    const int32_t discounts[2] = {10, 0};
    // The percentage is written at its byte position and not through a member name. If the
    // record's layout changes before byte 364, this offset has to change with it.
    for (int i = 0; i < 2; ++i) std::memcpy(reinterpret_cast<char*>(&rows[i]) + 364, &discounts[i], 4);
    ASSERT_TRUE(writeRecords("Data/TicketGrow.dat", std::vector<_TICKET_GROW_DATA>(rows, rows + 2)));
    ASSERT_TRUE(tables->getTarnelItem()->Load_Ticket_Grow_Data("Data/TicketGrow.dat"));
    // Ten percent off 999 leaves 899.1, which is cut to 899, and 10 becomes 9. No ticket, a ticket
    // with 0 percent and a ticket without a row leave the price as it is.
    struct Case {
        int ticket;
        int price;
        int expected;
    } cases[] = {{0, 999, 999}, {100003, 999, 899}, {100003, 0, 0}, {100003, 10, 9}, {100004, 999, 999},
                 {100005, 999, 999}};
    for (const Case& c : cases) {
        player()->UI.SubScription_info.SubscriptionID = c.ticket;
        EXPECT_EQ(cUtil::convertVIPDisCount(c.price), c.expected) << c.ticket << " " << c.price;
    }
}

TEST_F(PriceTest, RebuyDatesCountWholeDaysOfOption64) {
    GlobalDataManager* options = tables->getGlobalData();
    // The first argument is the seed type, so the waiting time is three days for type 0, one for
    // type 2 and five for type 4.
    options->SetOptionData(0, 64, 3);
    options->SetOptionData(2, 64, 1);
    options->SetOptionData(4, 64, 5);
    cRoom* room = cRoom::sharedClass();
    // The room is a singleton that the fixture does not reset, so the test saves the selected seed
    // type and a copy of the whole room record and puts both back at the end.
    const int savedSeed = room->getSelectSeedType();
    const ROOMINFO savedRoom = *room->getRoomInfo();
    // The wait has to be exceeded, not just reached: exactly 86400 seconds after the purchase is
    // still too early for one day, and 86401 is late enough.
    struct Case {
        int selectedSeed;  // outside a room
        int64_t ago;
        bool passed;
    } cases[] = {{2, 86400, false}, {2, 86401, true}, {0, 3 * 86400, false}, {0, 3 * 86400 + 1, true}};
    for (const Case& c : cases) {
        room->setSelectSeedType(c.selectedSeed);
        player()->UI.IAPRecordLastDate = kNow - c.ago;
        EXPECT_EQ(cUtil::checkRebuyDate(), c.passed) << c.selectedSeed << " " << c.ago;
    }
    // Outside a room the global state's lookup answers 0 days: any past purchase counts.
    player()->UI.IAPRecordLastDate = kNow - 1;
    EXPECT_TRUE(cUtil::CheckDiaLastDate());
    player()->UI.IAPRecordLastDate = kNow;
    EXPECT_FALSE(cUtil::CheckDiaLastDate());
    // Inside a room both read the room's seed type (4: five days).
    room->getRoomInfo()->RoomNum = 1;
    room->getRoomInfo()->nUniqueKey = 1;
    room->getRoomInfo()->seedType = 4;
    for (int64_t ago : {5 * 86400, 5 * 86400 + 1}) {
        player()->UI.IAPRecordLastDate = kNow - ago;
        EXPECT_EQ(cUtil::CheckDiaLastDate(), ago > 5 * 86400) << ago;
        EXPECT_EQ(cUtil::checkRebuyDate(), ago > 5 * 86400) << ago;
    }
    room->getRoomInfo()->seedType = 9;
    player()->UI.IAPRecordLastDate = kNow - 3 * 86400 - 1;
    EXPECT_TRUE(cUtil::CheckDiaLastDate()) << "a seed type outside 0..6 reads seed type 0";
    *room->getRoomInfo() = savedRoom;
    room->setSelectSeedType(savedSeed);
}

// The first item applies while the number of changes is below the limit in option 151, and the
// second from that limit on.
TEST_F(PriceTest, CountryChangeItemByTheChangeCount) {
    loadItems({Row(31, CURRENCY_COIN, 100), Row(32, CURRENCY_COIN, 300)});
    GlobalDataManager* options = tables->getGlobalData();
    // The limit is stored under seed type 0 and the two items under type 1, the type given to the
    // room below. The cases therefore also show that the limit is not read with the room's type.
    options->SetOptionData(0, 151, 2);
    options->SetOptionData(1, 149, 31);
    options->SetOptionData(1, 150, 32);
    EXPECT_EQ(cUtil::GetChangeNationItemStock(), nullptr) << "outside a room the item options read 0";
    cRoom* room = cRoom::sharedClass();
    const ROOMINFO savedRoom = *room->getRoomInfo();
    room->getRoomInfo()->RoomNum = 1;
    room->getRoomInfo()->nUniqueKey = 1;
    room->getRoomInfo()->seedType = 1;
    // With a limit of 2, the counts 0 and 1 give item 31. The count of 2 already gives item 32,
    // and so does 5.
    struct Case {
        int changes;
        int itemId;
    } cases[] = {{0, 31}, {1, 31}, {2, 32}, {5, 32}};
    for (const Case& c : cases) {
        player()->UI.nNationChangeCount = c.changes;
        const _ITEM_INFO* row = cUtil::GetChangeNationItemStock();
        ASSERT_NE(row, nullptr) << c.changes;
        EXPECT_EQ(row->itemInfoUID, c.itemId) << c.changes;
    }
    *room->getRoomInfo() = savedRoom;
}

TEST_F(PriceTest, CubeCurrencyMaximumAndOpenPrice) {
    _CUBE_DATA_INFO cube{};
    cube.nKey = 7;
    cube.nCubeId = 4001;
    const int32_t unit = 600;
    const int32_t perUnit = 3;
    // The two values go to fixed byte positions in the record: the size of one unit at 8 and the
    // diamonds per unit at 12. The maximum further down is placed at byte 32 of its own record in
    // the same way.
    std::memcpy(reinterpret_cast<char*>(&cube) + 8, &unit, 4);
    std::memcpy(reinterpret_cast<char*>(&cube) + 12, &perUnit, 4);
    _CUBE_TIME_INFO time{};
    time.nKey = 1;
    // This refers to the cube row's key, 7, and not to its cube id, 4001. The maximum is found in
    // two steps, from 4001 to the row with key 7 and from there to this record.
    time.nCubeId = 7;
    const int32_t maximum = 250;
    std::memcpy(reinterpret_cast<char*>(&time) + 32, &maximum, 4);
    ASSERT_TRUE(writeRecords("Data/CubeData.dat", std::vector<_CUBE_DATA_INFO>{cube}));
    ASSERT_TRUE(writeRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{time}));
    // The tables are read from the files just written, so the load has to come after both writes.
    tables->getTarnelItem()->load();
    EXPECT_EQ(cUtil::GetCubeCurrencyValueMax(4001), 250);
    EXPECT_EQ(cUtil::GetCubeCurrencyValueMax(4002), 0) << "no cube row";

    CUBE_INFO owned{};
    // The price function takes this id of the owned cube. The stock id below then leads to the
    // cube row with the unit size and the price.
    owned.cubeUID = 9001;
    owned.cubeStockID = 4001;
    owned.slotNum = -1;
    inventory()->AddCubeItem(&owned);
    // Units are rounded up and the percentage is applied afterwards: 601 needs two units of 600
    // and costs 6, and 1200 at 50 percent costs 3. The result does not fall below 1, so 1 at 10
    // percent, 0 and even -5 cost one diamond.
    struct Case {
        int64_t remaining;
        int64_t percent;
        int64_t diamonds;
    } cases[] = {{1, 100, 3}, {600, 100, 3}, {601, 100, 6}, {0, 100, 1}, {1200, 50, 3}, {1, 10, 1}, {-5, 100, 1}};
    for (const Case& c : cases) {
        cCubeMessage::DirectCostValue = c.percent;
        EXPECT_EQ(cUtil::getMagicBeanOpenDiamondSize(c.remaining, 9001), c.diamonds) << c.remaining << " " << c.percent;
    }
    EXPECT_EQ(cUtil::getMagicBeanOpenDiamondSize(60, 9002), 0) << "a cube not owned";
    // The cube is owned this time, but its stock id has no row. The answer is 0, which the minimum
    // of one diamond does not raise.
    owned.cubeUID = 9003;
    owned.cubeStockID = 4999;
    inventory()->AddCubeItem(&owned);
    EXPECT_EQ(cUtil::getMagicBeanOpenDiamondSize(60, 9003), 0) << "a cube without its row";
}

// Item types 6, 7 and 0 take the names of the social currency, gold and diamonds, entered here
// under kind 5. Type 12 is no currency and takes its name from the entry of its own item type.
TEST_F(PriceTest, CurrencyNamesOfRowsAndCurrencyItemTypes) {
    addIcon(5, CURRENCY_SOCIAL, "icon_heart", "name_heart");
    addIcon(5, CURRENCY_GOLD, "icon_gold", "name_gold");
    addIcon(5, CURRENCY_COIN, "icon_dia", "name_dia");
    addIcon(0, 12, "", "name_type12");
    loadTexts({{"name_heart", "Hearts"}, {"name_gold", "Gold"}, {"name_dia", "Diamonds"}, {"name_type12", "Box"}});
    loadItems({Item(41, 6), Item(42, 7), Item(43, 0), Item(44, 12)});
    const struct {
        int id;
        const char* name;
    } rows[] = {{41, "Hearts"}, {42, "Gold"}, {43, "Diamonds"}, {44, "Box"}};
    for (const auto& r : rows) EXPECT_EQ(cUtil::getCurrencyNameString(inventory()->GetItemInfo(r.id)), r.name);
    EXPECT_EQ(cUtil::getCurrencyNameString(static_cast<const _ITEM_INFO*>(nullptr)), "");
    // The loop starts below the first type and runs past 45, so the neighbours of the six currency
    // types are checked as well. A new currency type has to be added to the condition here.
    for (int type = -1; type <= 50; ++type) {
        const bool currency = type == 0 || type == 6 || type == 7 || type == 27 || type == 44 || type == 45;
        EXPECT_EQ(cUtil::CheckItemTypeToCurrency(type), currency) << type;
    }
}

}  // namespace
