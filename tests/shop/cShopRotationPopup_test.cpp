// The card banner popup: slot prices, the strip of cards, the buy request and the delivery of the bought cards.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/GlobalClientRecords.h"
#include "items/cCardInfoScene.h"
#include "shop/ShopFixture.h"
#include "shop/cShopBannerPrice.h"
#include "shop/cShopRotationItemPopup.h"
#include "shop/cShopRotationPopup.h"
#include "support/ScopeExit.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

using nettest::Fields;

constexpr int kBanner = 4;
constexpr int kGroup = 30;
constexpr int kCardItem = 601;
constexpr int kCharacter = 12;

// Gives the price test a holder it can create itself and install as the shared instance.
class TicketTables : public cDataFileManager {};

/// The accessories' client rows that the accessory detail popup reads.
class AccessoryTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapLuckyItemClientInfo;
};

// A fixture with one banner whose slot 0 sells copies of a card, each copy priced by its own row
// of a price group. open() sets the prices and the banner, then shows the popup; press() sends a
// purchase, and answer() plays the server's reply, after which the popup delivers the copies over
// several frames. Tests move time in small steps, because the remaining count, the busy state and
// the closing all depend on it.
class ShopRotationPopupTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Q7SprWriter w = shoptest::LayoutWriter();
        // Both layouts get the same controls, so the card popup and its accessory twin can be
        // tested with one set of names.
        for (const char* layout : {"popup_cardbanner", "popup_cardbanner_item"})
            shoptest::Controls(w.multiScene(layout, 1000),
                           {"<layer>card", "<layer>item", "<btn>item", "<text>name", "<_layer>gauge", "<_text>gague_text", "<_text>notfound",
                            "<text>Level", "<text>nonecard", "<_text>money01", "<_text>money02", "<_text>text02",
                            "<text>num", "<btn>01", "<btn>02", "<btn>close", "<btn>card", "<scene>gauge_bg"});
        ASSERT_TRUE(writeSpr("spr/Popup.q7spr", w));
        _ITEM_INFO& card = addItem(kCardItem, 3, CURRENCY_COIN);
        // The level gauge is found through a chain: item 601 names character 12, whose ability row
        // names cost table 9, whose row 2 asks for 5 copies. A break in any link leaves the popup
        // without that number.
        card.characterType = kCharacter;
        items.m_mapCardAbility[kCharacter].characterType = kCharacter;
        items.m_mapCardAbility[kCharacter].levelCostTableId = 9;
        items.m_mapLevelCost[9][2].nupgradeCount = 5;
        // Far more than the banners cost, so a request that is not sent was stopped for some
        // reason other than money.
        global->GetMyPlayerInfo()->UI.Coin = 100000;
        showScene(SCENE_GACHA);
    }

    /// A price group of `steps` rows in diamonds, step n costing 100 + 10 n.
    void priceGroup(int steps, int group = kGroup) {
        std::vector<_BANNER_PRICE_INFO>& rows = items.m_mapBannerPrice[group];
        // Old rows are dropped first, so opening with fewer steps leaves none of the longer list
        // behind. With 12 steps the prices run from 110 to 220.
        rows.clear();
        for (int step = 1; step <= steps; ++step) rows.push_back({group, step, CURRENCY_COIN, 100 + 10 * step});
    }
    /// Holds the banner with slot 0 selling the card at the step counter.
    _USER_BANNER_INFO banner(int bought, int64_t end = kNow + 3600) {
        _USER_BANNER_INFO record{};
        // All eight bytes differ, so a swapped or cut field in the request would be visible.
        record.leadValue = 0x0102030405060708;
        record.bannerId = kBanner;
        record.bannerKind = 1;
        record.endTime = end;
        record.itemId[0] = kCardItem;
        // This is the number of copies already bought: 2 of 12 leaves 10, and 3 of 3 is sold out.
        record.stepCount[0] = bought;
        record.priceGroup[0] = kGroup;
        // The discount applies to the slot named here, so pointing it at slot 3 leaves slot 0 at
        // its full price.
        record.discountSlot = 3;
        global->SetBannerStoreInfo(&record);
        return record;
    }
    // The prices and the banner must be in place before show(), which builds the popup from them.
    // The result is null when no popup appeared.
    cShopRotationPopup* open(int steps, int bought, int64_t end = kNow + 3600) {
        priceGroup(steps);
        banner(bought, end);
        cShopRotationPopup::show(kBanner, 0, end);
        held = cShopRotationPopup::shown();  // kept past its close for the checks
        return held.get();
    }
    gfx::RefPtr<cShopRotationPopup> held;
    void press(cShopRotationPopup* popup, const char* control) {
        popup->OnCommand(nullptr, const_cast<char*>(control));
        step(0.35f);  // past the command delay
    }
    /// The server's answer to a card banner purchase moving slot 0 to the step counter.
    void answer(int stepCounter) {
        // The counter is the total bought so far, not the size of the last purchase: after
        // answer(1), one more copy is answer(2).
        receive(25110, Fields().i64(0).i32(kBanner).i32(0).i32(0).i32(stepCounter).i32(0).i32(0).i32(0));
    }
    /// Frames of 0.01 s covering `seconds`.
    static void fine(float seconds) {
        // Short frames keep the delivery steps of 0.2 s and 1/15 s apart, where one long frame
        // could cover several. Adding 0.01 as a float is inexact, so the checks leave some
        // distance to the next step.
        for (float t = 0; t < seconds; t += 0.01f) gfx::test::stepFrame(0.01f);
    }
    int cardsInStrip(cShopRotationPopup* popup) {
        gfx::Node* strip = popup->getControl("<layer>card");
        // A missing strip gives -1, which cannot be mistaken for an empty strip.
        return strip ? static_cast<int>(strip->getChildrenCount()) : -1;
    }
    bool enabled(cShopRotationPopup* popup, const char* button) {
        CCQ7MenuItemSprite* control = popup->getControlAsCCQ7MenuItemSprite(button);
        // A button that is missing or of another type also counts as not enabled.
        return control && control->getIsEnabled();
    }
};

TEST_F(ShopRotationPopupTest, SlotPricePerStepWithTheDiscountedSlotTheTicketAndBuyAll) {
    priceGroup(3);  // 110, 120, 130
    items.m_mapBannerPrice[31] = {{31, 1, CURRENCY_GOLD, 150}, {31, 2, CURRENCY_GOLD, 850}};
    // The ticket discount reads the table holder's rows: 10 % for ticket 100003.
    auto* ticketRows = new shoptest::MemoryItems();
    _TICKET_GROW_DATA ticket{};
    ticket.nTicketKind = 100003;
    const int32_t percent = 10;
    // The percentage is written at byte 364 of the record, so a change to the layout of
    // _TICKET_GROW_DATA has to be followed here.
    std::memcpy(reinterpret_cast<char*>(&ticket) + 364, &percent, 4);
    ticketRows->m_mapTicketGrow[100003LL * 10] = ticket;
    // The shared instance is removed before the test's own is installed, and again at the end so
    // that the ticket rows do not reach the next test.
    cDataFileManager::purgeSharedClass();
    cDataFileManager::setInstance(new TicketTables());
    cSingleton<cDataFileManager>::getInstance()->setTarnelItem(ticketRows);
    struct Case {
        int group, slot, step, discount, ticket, missing;
        bool hasRow;
        int currency, unit, total;
    } cases[] = {
        {kGroup, 0, 1, 0, 0, 0, true, CURRENCY_COIN, 110, 360},
        {kGroup, 0, 3, 0, 0, 0, true, CURRENCY_COIN, 130, 130},
        {31, 0, 1, 20, 0, 0, true, CURRENCY_GOLD, 120, 800},     // the discounted slot
        {31, 1, 1, 20, 0, 0, true, CURRENCY_GOLD, 150, 1000},    // another slot keeps its price
        {kGroup, 0, 2, 15, 0, 0, true, CURRENCY_COIN, 102, 212}, // 120 x 85 / 100 = 102, 250 x 85 / 100 = 212
        {kGroup, 0, 2, 15, 100003, 0, true, CURRENCY_COIN, 91, 190}, // then 10 % off, truncated each time
        {kGroup, 0, 4, 0, 0, 0, false, CURRENCY_COIN, 0, 0},     // sold out: the step-1 currency
        {kGroup, 0, 4, 0, 0, -1, false, CURRENCY_COIN, -1, 0},
        {99, 0, 1, 0, 0, 0, false, -1, 0, 0},                    // a group without rows
    };
    for (const Case& c : cases) {
        _USER_BANNER_INFO record{};
        record.priceGroup[c.slot] = c.group;
        // The discount is tied to slot 0 in each case, so the rows with slot 1 show that another
        // slot is left alone.
        record.discountSlot = 0;
        record.discountPercent = c.discount;
        global->GetMyPlayerInfo()->UI.SubScription_info.SubscriptionID = c.ticket;
        const BannerSlotPrice price = GetBannerSlotPrice(&items, record, c.slot, c.step, c.missing);
        EXPECT_EQ(price.hasRow, c.hasRow) << c.group << " " << c.step;
        EXPECT_EQ(price.currency, c.currency) << c.group << " " << c.step;
        EXPECT_EQ(price.unit, c.unit) << c.group << " " << c.step << " " << c.discount;
        EXPECT_EQ(price.total, c.total) << c.group << " " << c.step << " " << c.discount;
    }
    // The player record is put back without a ticket before the tables that describe it are
    // removed.
    global->GetMyPlayerInfo()->UI.SubScription_info.SubscriptionID = 0;
    cDataFileManager::purgeSharedClass();
}

TEST_F(ShopRotationPopupTest, CardPositionsForOddAndEvenCounts) {
    cShopRotationPopup* popup = open(5, 0);
    ASSERT_NE(popup, nullptr);
    const int base = static_cast<int>(popup->getControl("<layer>card")->getContentSize().width * 0.5f);
    struct Case {
        // Cards lie 18 apart around the middle, position 0 at the right. Five run from +36 to -36
        // and four from +27 to -27, the extra -9 centring an even count. With 15 copies the strip
        // is laid out for ten, so position 9 is at -81; no cards at all gives the middle itself.
        int shown, position, x;
    } cases[] = {{5, 0, base + 36}, {5, 4, base - 36}, {4, 0, base - 9 + 36}, {4, 3, base - 9 - 18},
                 {0, 0, base},      {15, 9, base - 9 - 72}};
    for (const Case& c : cases) EXPECT_EQ(popup->GetNextCardPos(c.shown, c.position, nullptr), c.x) << c.shown;
    EXPECT_EQ(cardsInStrip(popup), 5);
}

TEST_F(ShopRotationPopupTest, OneAndAllCopiesAreRequestedOnceUntilAnswerTimeOutOrReconnect) {
    cShopRotationPopup* popup = open(12, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRemaining(), 10);
    press(popup, "<btn>01");
    ASSERT_EQ(sent(15068), 1);
    const std::string body = sentBodies(15068)[0];
    // The body is 8 + 4 + 4 + 4 + 8 = 28 bytes: the lead value, banner, slot, buy kind and end
    // time.
    ASSERT_EQ(body.size(), 28u);
    Fields expected;
    expected.i64(0x0102030405060708).i32(kBanner).i32(0).i32(1).i64(kNow + 3600);
    EXPECT_EQ(body, std::string(expected.bytes().begin(), expected.bytes().end()));
    press(popup, "<btn>02");
    EXPECT_EQ(sent(15068), 1) << "busy: the second press sends nothing";

    // Waiting out the full timeout frees the popup without an answer, so the player can try again.
    step(cShopRotationPopup::kAnswerTimeout);
    EXPECT_FALSE(popup->isBusy()) << "no answer within 20 s";
    press(popup, "<btn>02");
    ASSERT_EQ(sent(15068), 2);
    // Byte 16 follows the 8-byte lead value and two 4-byte numbers, and is the low byte of the buy
    // kind.
    EXPECT_EQ(sentBodies(15068)[1][16], 2) << "buy kind 2";

    EXPECT_TRUE(popup->isBusy());
    // A restored connection ends the wait as well, since the answer to the earlier request may be
    // lost. The remaining count must stay as it was, because it moves only with a delivery.
    manager->_BuildHideReconnectIndicator(0.0f, true);
    EXPECT_FALSE(popup->isBusy()) << "the connection came back";
    EXPECT_EQ(popup->getRemaining(), 10) << "nothing was delivered";
}

TEST_F(ShopRotationPopupTest, NoRequestAfterTheEndTimeOrForASoldOutSlot) {
    // The popup still opens for a banner that ended a second ago; it is the press that is refused,
    // and it must not leave the popup waiting.
    cShopRotationPopup* popup = open(12, 0, kNow - 1);
    ASSERT_NE(popup, nullptr);
    press(popup, "<btn>01");
    press(popup, "<btn>02");
    EXPECT_EQ(sent(15068), 0);
    EXPECT_FALSE(popup->isBusy());

    popup = open(3, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(enabled(popup, "<btn>01"));
    EXPECT_FALSE(enabled(popup, "<btn>02"));
    EXPECT_EQ(cardsInStrip(popup), 0);
    // The two steps stand on either side of one second: 0.9 s is too early and 1.1 s is past it.
    step(0.9f);
    EXPECT_FALSE(popup->getIsClosingPopup());
    step(0.2f);
    EXPECT_TRUE(popup->getIsClosingPopup()) << "a sold-out slot closes after 1 s";
}

TEST_F(ShopRotationPopupTest, BuyAllIsDeliveredCardByCardFasterFromTheFourthAndSkippedByATouch) {
    cShopRotationPopup* popup = open(15, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(cardsInStrip(popup), 10);
    press(popup, "<btn>02");
    ASSERT_EQ(sent(15068), 1);
    answer(15);
    // The target is the remaining count that the server's answer leads to; the shown count runs
    // down to it one card at a time.
    EXPECT_EQ(popup->getTarget(), 0);
    EXPECT_EQ(popup->getRemaining(), 14) << "the first card flies at once";
    fine(0.5f);
    EXPECT_EQ(popup->getRemaining(), 12) << "three steps of 0.2 s";
    // Cards leave at 0, 0.2 and 0.4 s, which brings 15 down to 12. The fourth leaves at 0.6 s,
    // then others at about 0.667 and 0.733 s, which gives 9. The next is due at 0.8 s, so the
    // check at 0.78 s falls just before it.
    fine(0.28f);
    EXPECT_EQ(popup->getRemaining(), 9) << "then steps of 1/15 s";
    EXPECT_TRUE(popup->isBusy());
    gfx::Node* strip = popup->getControl("<layer>card");
    // Cards are tagged with their copy number. Ten are shown at first, so number 15 can be here
    // only after earlier ones have left.
    EXPECT_NE(strip->getChildByTag(15), nullptr) << "the hidden copies slid in";

    popup->onTouchEnded(nullptr, nullptr);
    step(0.1f);
    EXPECT_EQ(popup->getRemaining(), 0) << "the touch jumps to the server's state";
    EXPECT_FALSE(popup->isBusy());
    EXPECT_EQ(cardsInStrip(popup), 0);
    // Arriving at zero by a touch starts the same one-second wait before closing as a slot that
    // was sold out from the start.
    step(1.1f);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(ShopRotationPopupTest, ANewBannerListDuringTheDeliveryClosesAfterTheStep) {
    cShopRotationPopup* popup = open(12, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getControl("<_layer>gauge")->isVisible()) << "the character is not owned yet";
    EXPECT_TRUE(popup->getControl("<_text>notfound")->isVisible());
    press(popup, "<btn>01");
    answer(1);
    EXPECT_EQ(popup->getRemaining(), 11);
    EXPECT_EQ(popup->getLastCard(), 11);
    // A quarter of a second covers one delivery step of 0.2 s. The first copy makes the character
    // owned and is not counted as a spare card, so the gauge appears with a count of 0.
    step(0.25f);
    EXPECT_TRUE(popup->getControl("<_layer>gauge")->isVisible()) << "the first copy arrived";
    EXPECT_EQ(popup->getCardsOwned(), 0);
    EXPECT_NE(popup->getControl("<layer>card")->getChildByTag(11), nullptr) << "the eleventh copy slid in";
    EXPECT_FALSE(popup->isBusy());

    press(popup, "<btn>01");
    answer(2);
    // Closing at once would cut off the card in flight, so the request is remembered until the
    // step has ended.
    popup->closeForParent();
    EXPECT_FALSE(popup->getIsClosingPopup()) << "busy: closes after the step";
    step(0.25f);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(ShopRotationPopupTest, TheAccessoryTwinDeliversOn25111AndItsDetailOpensWhileBusy) {
    constexpr int kStore = 700, kSkill = 801;
    auto* skills = new utiltest::TestSkills();
    std::unique_ptr<cSkillManager> owner(skills);
    // The chain for an accessory is store row 700, skill 801, cost table 9. Row 1 of that table is
    // filled in below; SetUp gave it only row 2.
    skills->m_mapSkillStore[kStore] = SKILL_STORE_INFO{kStore, 0, kSkill, 1, 0, 1, 0};
    SKILL_UID_INFO skill{};
    skill.skillUID = kSkill;
    skill.nUpgradeTableIdx = 9;
    skill.skillDetail[0].skillType = 1;
    skills->m_mapSkillUID[kSkill] = skill;
    // The accessory detail popup needs the client row and its screen.
    cDataFileManager::purgeSharedClass();
    auto* clientRows = new AccessoryTables();
    clientRows->m_mapLuckyItemClientInfo[kSkill].itemUID = kSkill;
    cDataFileManager::setInstance(clientRows);
    // Locals are destroyed in reverse order, so this clean-up runs before owner frees the skill
    // tables, and the inventory is not left pointing at them. It also runs when an ASSERT leaves
    // the test early.
    const testsupport::ScopeExit cleanUp([this] {
        global->getInventory()->setSkillManager(nullptr);
        cDataFileManager::purgeSharedClass();
    });
    Q7SprWriter screens = shoptest::LayoutWriter();
    shoptest::Controls(screens.multiScene("Popup_acc_info_1", 1000), {"<text>title"});
    ASSERT_TRUE(writeSpr("spr/My_Item_acc.q7spr", screens));
    items.m_mapLevelCost[9][1].nupgradeCount = 3;
    global->getInventory()->setSkillManager(skills);
    priceGroup(4);
    _USER_BANNER_INFO record = banner(0);
    // banner() has already stored a card record, so the changed copy has to be set again before
    // the popup is shown.
    record.bannerKind = 2;
    record.itemId[0] = kStore;
    global->SetBannerStoreInfo(&record);
    cShopRotationItemPopup::show(kBanner, 0, kNow + 3600);
    gfx::RefPtr<cShopRotationPopup> popup = cShopRotationPopup::shown(cShopRotationPopup::kTagItem);
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_EQ(cShopRotationPopup::shown(), nullptr) << "not the card popup's tag";
    EXPECT_EQ(popup->getControl("<layer>item")->getChildrenCount(), 4u);
    EXPECT_FALSE(popup->getControl("<_layer>gauge")->isVisible()) << "not owned";

    press(popup.get(), "<btn>01");
    ASSERT_EQ(sent(15068), 1);
    // The fields are those of answer(); the message number alone tells the accessory delivery from
    // the card delivery.
    receive(25111, Fields().i64(0).i32(kBanner).i32(0).i32(0).i32(1).i32(0).i32(0).i32(0));
    EXPECT_EQ(popup->getRemaining(), 3);
    EXPECT_TRUE(popup->isBusy());
    // The command is sent without press(), whose 0.35 s would finish the 0.2 s delivery step
    // before the popup could be seen busy.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>item"));
    EXPECT_NE(manager->getCurScenePopupLayer()->getChildByTag(cShopRotationPopup::kTagAccessoryDetail), nullptr);
    step(0.25f);
    EXPECT_FALSE(popup->isBusy()) << "the delivery went on beneath the detail";
    EXPECT_TRUE(popup->getControl("<_layer>gauge")->isVisible());
    EXPECT_EQ(popup->getCardsOwned(), 0);
    // The popup is told to close while the tables installed above are still in place.
    popup->closePopup(nullptr);
}

}  // namespace
