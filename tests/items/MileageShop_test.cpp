// @file Tests of the mileage shop: its offer list (grade filter, order, rows of six), its daily reset, the shop
// popup's tiles, lazy rows, sort buttons and countdown, and the buy popup's stack, price, purchase request and
// button refresh.
#include "items/cMileageShopPopup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "CardListFixture.h"
#include "MileageFixture.h"
#include "data/GlobalClientRecords.h"
#include "host/engine/Clock.h"
#include "items/CardPopupHelpers.h"
#include "items/cItemPopupButtons.h"
#include "items/cMyItemMainLinks.h"
#include "rules/TarnelItemRecords_shop.h"
#include "tests/net/WireBytes.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace itemstest {
namespace {

// These tests call the shop's static functions (OfferRows, ApplyDailyReset, SecondsToReset) and
// build no popup, so what they check is the rules and not the drawing.
class MileageShopTest : public MileageShopFixture {};
// These tests build real popups, press their controls by name and move time on with seconds() or
// stepFrames(), so frame counts and lengths matter here.
class MileagePopupTest : public MileagePopupFixture {};

// The rows are flattened before the comparison, so the test checks which offers appear and in what
// order, not where a row is cut. The six offers differ in one respect at a time, so a wrong id in
// a result points at the rule that let it in.
TEST_F(MileageShopTest, TheGradeBoundsTheItemAndTheListedFlagChooseTheOffers) {
    // The third argument of Offer is the highest grade and the fourth the lowest, with 0 for no
    // bound. Offer 1 has neither bound and so appears in each case below.
    add(Offer(1, kCard));
    add(Offer(2, kCard, 3, 2));     // grades 2 to 3
    add(Offer(3, kCard, 0, 5));     // grade 5 and up
    add(Offer(4, kCard, 0, 0, 1, 0));  // not listed
    add(Offer(5, 999));             // no such item
    add(Offer(6, kCard, 2, 0));     // grade 2 and below
    struct Case {
        int grade;
        std::vector<int> ids;
    };
    // Grade 2 passes offer 6 (2 and below), offer 2 (2 to 3) and offer 1, but not offer 3, which
    // starts at 5. Grades 0 and 7 are expected to show the unbounded offer alone, although by its
    // bound offer 6 would take 0 and offer 3 would take 7.
    for (const Case& c : {Case{2, {6, 2, 1}}, Case{5, {3, 1}}, Case{0, {1}}, Case{7, {1}}}) {
        const auto rows = cMileageShopPopup::OfferRows(c.grade);
        std::vector<int> ids;
        for (const auto& row : rows) ids.insert(ids.end(), row.begin(), row.end());
        EXPECT_EQ(ids, c.ids) << "grade " << c.grade;
    }
}

TEST_F(MileageShopTest, SoldOutOffersGoLastAndTheSortFieldAndOrderApply) {
    // Maximum luck 30 / 10 / 10, discount 5 / 5 / 20.
    add(Offer(1, kCard));
    // The fifth argument, where given, is the purchase limit. Offers 3 and 4 may both be bought
    // twice, so two purchases exhaust offer 4 and one leaves offer 3 available.
    add(Offer(2, kCardB));
    add(Offer(3, kCardC, 0, 0, 2));
    add(Offer(4, kCard, 0, 0, 2));
    bought(4, 2);  // sold out
    bought(3, 1);  // one left
    struct Case {
        int type, order;
        std::vector<int> ids;
    };
    // With type 1 and order 0 the luck of 30 puts offer 1 first, then 3 and 2 tie at 10 and the
    // larger id leads. Order 1 turns the values round but not the tie, giving 3, 2, 1. Offer 4 has
    // the same card as offer 1 and still stays last in both orders, so being sold out outranks the
    // sort.
    for (const Case& c : {Case{1, 0, {1, 3, 2, 4}}, Case{1, 1, {3, 2, 1, 4}}, Case{2, 0, {3, 2, 1, 4}},
                          Case{0, 0, {3, 2, 1, 4}}}) {
        // The sort is static state of the shop, and OfferRows takes only the grade. Both fields
        // therefore have to be set before the call.
        cMileageShopPopup::m_sortType = c.type;
        cMileageShopPopup::m_sortOrder = c.order;
        const auto rows = cMileageShopPopup::OfferRows(1);
        // Four offers fit in one row. The check has to stop the test on failure because the next
        // line indexes rows[0].
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.ids) << c.type << "/" << c.order;
    }
}

TEST_F(MileageShopTest, OffersAreCutIntoRowsOfSix) {
    // Thirteen offers make rows of 6, 6 and 1. The last row keeps its single entry and is not
    // padded, and since the larger ids come first, that entry is id 1.
    for (int id = 1; id <= 13; ++id) add(Offer(id, kCard));
    const auto rows = cMileageShopPopup::OfferRows(1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<int>{13, 12, 11, 10, 9, 8})) << "equal values: the larger id first";
    EXPECT_EQ(rows[2], (std::vector<int>{1}));
}

// The reset time acts as a grid of whole days. A reset moves it to the first grid point after the
// clock, and the period then starts one day before that point.
TEST_F(MileageShopTest, TheResetMovesByWholeDaysAndClearsOnlyOlderPeriods) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int64_t day = cMileageShopPopup::kResetPeriod;
    global->setCardMileageShopNextResetTime(10 * day);
    // The purchase is stamped with the start of the current period, day 9, so it has to survive
    // until the reset at day 10.
    bought(1, 3, 9 * day);
    // The clock takes the values 9, 9.25, 9.5 and 9.75 days. Each lies before the reset at day 10,
    // so nothing may change, and the count is still 3 afterwards.
    for (int64_t now = 9 * day; now < 10 * day; now += day / 4) EXPECT_FALSE(cMileageShopPopup::ApplyDailyReset(now));
    EXPECT_EQ(global->GetUserMileageShopInof(1)->buyCount, 3);

    // Two and a half days late: the next reset is the one after now.
    EXPECT_TRUE(cMileageShopPopup::ApplyDailyReset(12 * day + day / 2));
    // From day 10 with the clock at 12.5, the reset moves three whole days to 13. Adding a single
    // day would give 11, which is already past, and adding a day to the clock would lose the fixed
    // hour of the reset.
    EXPECT_EQ(global->getCardMileageShopNextResetTime(), 13 * day);
    EXPECT_EQ(global->GetUserMileageShopInof(1)->buyCount, 0);
    // The cleared record is stamped with the start of the new period, 13 - 1 = day 12.
    EXPECT_EQ(static_cast<int64_t>(global->GetUserMileageShopInof(1)->periodTime), 12 * day);
    // This purchase belongs to the period that began on day 12. It turns old only when the next
    // reset starts a period at day 13, which is why its count is 0 below.
    bought(2, 1, 12 * day);
    EXPECT_TRUE(cMileageShopPopup::ApplyDailyReset(13 * day)) << "exactly at the reset time";
    EXPECT_EQ(global->getCardMileageShopNextResetTime(), 14 * day);
    EXPECT_EQ(global->GetUserMileageShopInof(2)->buyCount, 0);
}

// Times at the ends of int64_t would overflow in plain additions and differences, which is
// undefined for signed integers. The results are expected to stop at the limits instead.
TEST_F(MileageShopTest, ResetTimesAndClocksAtTheEndsOfTheRange) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int64_t day = cMileageShopPopup::kResetPeriod;
    const struct {
        const char* name;
        // In the first row the days are counted from -2^63, so the first grid point after 0 is
        // 86400 - 55808 = 30592. In the other two no later day fits, and the reset time stops at
        // INT64_MAX.
        int64_t next, now, moved;
    } rows[] = {
        {"a reset at the bottom", INT64_MIN, 0, 30592},  // 2^63 = 55808 mod 86400
        {"a clock at the top", 0, INT64_MAX, INT64_MAX},
        {"both at the ends", INT64_MIN, INT64_MAX, INT64_MAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        global->setCardMileageShopNextResetTime(row.next);
        // The oldest possible stamp makes the purchase older than the new period in each row, so
        // its count has to be cleared.
        bought(1, 3, INT64_MIN);
        EXPECT_TRUE(cMileageShopPopup::ApplyDailyReset(row.now));
        EXPECT_EQ(row.moved, global->getCardMileageShopNextResetTime());
        EXPECT_EQ(0, global->GetUserMileageShopInof(1)->buyCount);
        // The period start is one day before the moved reset, also when that reset was cut at the
        // limit. In the first row it is 30592 - 86400 = -55808, a valid negative time.
        EXPECT_EQ(row.moved - day, static_cast<int64_t>(global->GetUserMileageShopInof(1)->periodTime));
    }
    global->setCardMileageShopNextResetTime(INT64_MAX);
    // Elsewhere a clock equal to the reset time triggers a reset. At the top the reset time can't
    // move past the clock, so without this exception each further check would clear the counts
    // again.
    EXPECT_FALSE(cMileageShopPopup::ApplyDailyReset(INT64_MAX)) << "a reset made at the top is not made again";
    // The count-down to a reset at one end under a clock at the other.
    global->setCardMileageShopNextResetTime(INT64_MAX);
    global->setServerTime(INT64_MIN);
    // The true distance is about 2^64 seconds, which int64_t can't hold, so the count-down stops
    // at the largest value.
    EXPECT_EQ(INT64_MAX, cMileageShopPopup::SecondsToReset());
    global->setCardMileageShopNextResetTime(INT64_MIN);
    global->setServerTime(INT64_MAX);
    // A reset that is already past counts as 0 seconds away, not as a negative time.
    EXPECT_EQ(0, cMileageShopPopup::SecondsToReset());
}

TEST_F(MileagePopupTest, TilesShowTheirStateAndRowsAreFilledOnlyOnceVisible) {
    // Each offer may be bought twice. Its price rises by 100 with each purchase, so 18 costs 100,
    // 19 costs 200 after one purchase, and the sold out 20 shows 300.
    for (int id = 1; id <= 20; ++id) offer(id, 2);
    bought(20, 2);  // sold out
    bought(19, 1);  // the next one costs 200
    // 150 points lie between the first and the second price, so 18 can be paid and 19 can't.
    points(150);
    ownCard(1, kCard, 2);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setCardMileageShopNextResetTime(kNow + 3600);
    cMileageShopPopup* shop = cMileageShopPopup::create();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(popupOf(cMileageShopPopup::kTag), shop);
    const std::vector<std::vector<int>> rows = {
        {19, 18, 17, 16, 15, 14}, {13, 12, 11, 10, 9, 8}, {7, 6, 5, 4, 3, 2}, {1, 20}};
    EXPECT_EQ(shop->getRows(), rows) << "available first, the dearer first, equal prices by the larger id";
    EXPECT_EQ(textOf(shop, "<text>potion_txt"), "150");

    CCQ7ScrollLayer* scroll = shop->getControlAsCCQ7ScrollLayer("<scroll>scroll");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->getItemCount(), 4);
    EXPECT_EQ(shop->getFilledRows(), 3) << "three rows of 100 in a list of 300";
    EXPECT_EQ(scroll->getItemByIndex(0)->getChildrenCount(), 6u);
    EXPECT_TRUE(scroll->getItemByIndex(3)->getChildren().empty());
    EXPECT_EQ(shop->GetItemUIToScrollLayer(20), nullptr) << "not built yet";
    // Scrolling to the end makes the fourth row visible and so builds it. The loop below needs
    // this, because the tile of offer 20 is in that row.
    scroll->setScrollPos(1.0f);
    EXPECT_EQ(shop->getFilledRows(), 4);

    struct Case {
        int id;
        bool buy, dear, soldOut;
        const char* price;
    };
    // The three tiles stand for the three states, of which each tile may show exactly one:
    // buyable, too dear and sold out. A tile that is too dear writes its price into a label of its
    // own, num_d.
    for (const Case& c : {Case{18, true, false, false, "100"}, Case{19, false, true, false, "200"},
                          Case{20, false, false, true, "300"}}) {
        CCQ7UILayerEx* tile = shop->GetItemUIToScrollLayer(c.id);
        ASSERT_NE(tile, nullptr) << c.id;
        EXPECT_EQ(shown(tile, "<btn>buy"), c.buy) << c.id;
        EXPECT_EQ(shown(tile, "<scene>buy_dim2"), c.dear) << c.id;
        EXPECT_EQ(shown(tile, "<btn>buy_dim"), c.soldOut) << c.id;
        EXPECT_EQ(textOf(tile, c.dear ? "<_text>num_d" : "<_text>num"), c.price) << c.id;
        EXPECT_FALSE(shown(tile, "<text>tag")) << "no tag label";
        EXPECT_EQ(textOf(tile, "<_text>txt_guage"), "1/3") << "owned at level 2 with one copy";
        EXPECT_FALSE(shown(tile, "<_text>not_found"));
    }
    // The buy button carries the offer id and the sold out button the seconds to the reset, here
    // the 3600 set above. The press below hands over the button itself, so the shop can read the
    // offer from it.
    EXPECT_EQ(shop->GetItemUIToScrollLayer(18)->getControl("<btn>buy")->getUserValue(), 18);
    EXPECT_EQ(shop->GetItemUIToScrollLayer(20)->getControl("<btn>buy_dim")->getUserValue(), 3600);

    press(shop, "<btn>buy", shop->GetItemUIToScrollLayer(18)->getControl("<btn>buy"));
    ASSERT_NE(buyPopup(), nullptr);
    EXPECT_EQ(buyPopup()->getOfferId(), 18);
}

TEST_F(MileagePopupTest, OpeningResetsTheSortAndTheSortButtonsFlipOrSwitch) {
    // Values other than the defaults are set first, since otherwise the checks after create()
    // would pass even if opening left the sort alone.
    cMileageShopPopup::m_sortType = 2;
    cMileageShopPopup::m_sortOrder = 1;
    cMileageShopPopup* shop = cMileageShopPopup::create();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(cMileageShopPopup::m_sortType, 0);
    EXPECT_EQ(cMileageShopPopup::m_sortOrder, 0);
    // The entries get known texts because the sort header is expected to take over the text of the
    // chosen entry.
    cardpopup::SetText(shop, "<_text>list01", "by price");
    cardpopup::SetText(shop, "<_text>list02", "by luck");
    struct Step {
        const char* command;
        int type, order;
        const char* sortText;
        const char* arrow;
    };
    // Choosing the current type flips the order from 0 to 1. Choosing another type switches and
    // keeps order 1, and choosing that one again flips it back to 0. Order 1 goes with the up
    // arrow and order 0 with the down arrow.
    for (const Step& step : {Step{"<_btn>list01", 0, 1, "by price", "arrow_up"},
                             Step{"<_btn>list02", 1, 1, "by luck", "arrow_up"},
                             Step{"<_btn>list02", 1, 0, "by luck", "arrow_down"}}) {
        press(shop, step.command);
        EXPECT_EQ(cMileageShopPopup::m_sortType, step.type) << step.command;
        EXPECT_EQ(cMileageShopPopup::m_sortOrder, step.order) << step.command;
        EXPECT_EQ(textOf(shop, "<_text>sort"), step.sortText) << step.command;
        // The types count from 0 but the controls from 01, so type 1 is list02 and select02.
        const std::string chosen = cardpopup::Numbered("<_scene>list%02d", step.type + 1);
        EXPECT_TRUE(shown(shop, cardpopup::Numbered("<_scene>select%02d", step.type + 1)));
        EXPECT_FALSE(shown(shop, cardpopup::Numbered("<_scene>select%02d", 3)));
        EXPECT_EQ(shop->getControlAsCCQ7Sprite(chosen.c_str())->getMultiSceneName(), step.arrow) << step.command;
        EXPECT_EQ(shop->getControlAsCCQ7Sprite("<_scene>Sortlist")->getMultiSceneName(), step.arrow);
    }
    press(shop, "<btn>sort");
    EXPECT_TRUE(shop->GetEnableSortUI());
    press(shop, "<btn>close");
    EXPECT_FALSE(shop->GetEnableSortUI()) << "every other command hides the sort menu first";
}

TEST_F(MileagePopupTest, TheCountdownResetsTheCountsRebuildsTheShopAndRefreshesTheBuyPopup) {
    offer(4, 2);
    offer(5, 2);
    // Both stamps lie before the period that starts at kNow + 90, so the coming reset clears them.
    // Until then offer 4 has one purchase left and offer 5 none.
    bought(4, 1, kNow - 100);
    bought(5, 2, kNow - 100);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setCardMileageShopNextResetTime(kNow + 90);
    cMileageShopPopup* shop = cMileageShopPopup::create();
    ASSERT_NE(shop, nullptr);
    // The buy popup is opened before the reset on purpose, because the shop has to update it as
    // well as itself.
    cMileageItemBuyPopup* buy = cMileageItemBuyPopup::create(4);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getCardsLeft(), 1);
    EXPECT_EQ(textOf(shop, "<_text>left_time"), "left 1m30s");
    seconds(89);
    EXPECT_EQ(textOf(shop, "<_text>left_time"), "left 1s");
    EXPECT_TRUE(shown(shop->GetItemUIToScrollLayer(5), "<btn>buy_dim"));

    seconds(1);  // the reset time
    // The new time is the old reset plus one day, and not the clock plus one day at whatever
    // moment the tick came.
    EXPECT_EQ(global->getCardMileageShopNextResetTime(), kNow + 90 + 86400);
    EXPECT_EQ(global->GetUserMileageShopInof(5)->buyCount, 0);
    EXPECT_TRUE(shown(shop->GetItemUIToScrollLayer(5), "<btn>buy")) << "rebuilt: buyable again";
    EXPECT_EQ(buy->getCardsLeft(), 2) << "the open buy popup follows";
    EXPECT_EQ(stack(buy).size(), 2u);
    seconds(1);
    // One second after the reset 86399 seconds remain, which is 23h59m59s. The label shows the two
    // largest units.
    EXPECT_EQ(textOf(shop, "<_text>left_time"), "left 23h59m");
}

// The shop's own timer meets the limits here, so the overflow rules of the static functions also
// have to hold through the popup's tick and the rebuild.
TEST_F(MileagePopupTest, TheCountdownOfAResetAtTheBottomUnderAClockAtTheTop) {
    offer(4, 2);
    bought(4, 2, kNow - 100);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setCardMileageShopNextResetTime(INT64_MIN);
    global->setServerTime(INT64_MAX);
    cMileageShopPopup* shop = cMileageShopPopup::create();
    ASSERT_NE(shop, nullptr);
    seconds(1);
    EXPECT_EQ(INT64_MAX, global->getCardMileageShopNextResetTime()) << "no later reset fits in the range";
    EXPECT_EQ(0, global->GetUserMileageShopInof(4)->buyCount);
    EXPECT_TRUE(shown(shop->GetItemUIToScrollLayer(4), "<btn>buy"));
}

TEST_F(MileagePopupTest, ABuyPopupStacksTenCardsAndSlidesTheOthersInAfterPurchases) {
    offer(7, 14);
    points(100);  // exactly the price
    cMileageItemBuyPopup* buy = cMileageItemBuyPopup::create(7);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getCardsLeft(), 14);
    EXPECT_EQ(buy->getHidden(), 4);
    std::vector<int> tags;
    // Card i of the whole stack has the tag 597 + i. With 14 cards and 4 hidden at the bottom, the
    // ten drawn ones run from 601 to 610.
    for (int i = 0; i < 10; ++i) tags.push_back(597 + 4 + i);
    EXPECT_EQ(stack(buy), tags);
    EXPECT_EQ(buy->getTopTag(), 610);
    EXPECT_EQ(textOf(buy, "<text>num"), "14 left");
    EXPECT_TRUE(shown(buy, "<btn>01")) << "points equal to the price";
    EXPECT_FALSE(shown(buy, "<btn>01_dim"));
    EXPECT_EQ(textOf(buy, "<_text>money01"), "100");
    EXPECT_FALSE(shown(buy, "<text>Level")) << "no card of the character";
    EXPECT_TRUE(shown(buy, "<_text>notfound"));
    EXPECT_FALSE(shown(buy, "<_text>gague_text"));

    press(buy, "<btn>01");
    ASSERT_EQ(sent(15071).size(), 1u);
    // The request holds the offer id and then the item id, each as a 32 bit integer.
    EXPECT_EQ(sent(15071)[0], nettest::Fields().i32(7).i32(kCard).str());
    EXPECT_FALSE(buy->getEnabled());
    press(buy, "<btn>01");
    EXPECT_EQ(sent(15071).size(), 1u) << "one request at a time";

    points(0);
    // The answer is played by hand: the records change first and UpdateMileageItem follows, so the
    // popup finds the new count and points when it redraws.
    bought(7, 1);
    ownCard(1, kCard, 1, 1);
    buy->UpdateMileageItem(1);
    EXPECT_EQ(buy->getCardsLeft(), 13);
    EXPECT_EQ(buy->getTopTag(), 609);
    EXPECT_EQ(textOf(buy, "<_text>money01_dim"), "200") << "the price of the second purchase";
    EXPECT_TRUE(shown(buy, "<btn>01_dim"));
    EXPECT_TRUE(shown(buy, "<text>Level"));
    // Eleven frames of 0.02 s make 0.22 s. The card that slides in lowers the hidden count to 3,
    // and its tag is 597 + 3 = 600.
    gfx::test::stepFrames(11, 0.02f);  // past 0.2 s: a hidden card slides in at the bottom
    EXPECT_EQ(buy->getHidden(), 3);
    EXPECT_EQ(stack(buy).front(), 600);
    EXPECT_FALSE(buy->getEnabled()) << "until the flight ends";
    gfx::test::stepFrames(11, 0.02f);
    // The popup is enabled again although the points are 0. This flag is the lock of a running
    // purchase, while the price only decides which button shows.
    EXPECT_TRUE(buy->getEnabled());
    EXPECT_TRUE(buy->getDone());
    EXPECT_EQ(buy->getControl("<layer>card")->getChildrenCount(), 10u) << "the flown card is gone";
    EXPECT_EQ(stack(buy).back(), 609);
}

TEST_F(MileagePopupTest, TheLastAllowedPurchaseClosesThePopupWhenItsCardHasFlown) {
    offer(8, 2);
    bought(8, 1);
    cMileageItemBuyPopup* buy = cMileageItemBuyPopup::create(8);
    ASSERT_NE(buy, nullptr);
    // The popup closes itself during the steps, and the extra reference keeps the object valid for
    // the checks after that.
    gfx::RefPtr<cMileageItemBuyPopup> keep(buy);
    press(buy, "<btn>01");
    bought(8, 2);
    buy->UpdateMileageItem(1);
    // 0.1 s lies within the flight. The next 20 frames bring it to 0.5 s, when the card has landed
    // and the closing may begin.
    gfx::test::stepFrames(5, 0.02f);
    EXPECT_FALSE(buy->getIsClosingPopup()) << "still flying";
    gfx::test::stepFrames(20, 0.02f);
    EXPECT_TRUE(buy->getIsClosingPopup());
    gfx::test::stepFrames(50, 0.02f);
    EXPECT_EQ(buyPopup(), nullptr);
    EXPECT_EQ(cMileageItemBuyPopup::create(8), nullptr) << "nothing left to buy: the popup does not stay";
}

TEST_F(MileagePopupTest, AnUnansweredPurchaseIsReleasedAfterTwentySecondsOrByAReconnect) {
    offer(9, 5);
    cMileageItemBuyPopup* buy = cMileageItemBuyPopup::create(9);
    ASSERT_NE(buy, nullptr);
    press(buy, "<btn>01");
    EXPECT_FALSE(buy->getEnabled());
    // Nineteen seconds stay under the limit of 20, and two more pass it. The lock therefore ends
    // by time alone, with no answer played.
    gfx::test::stepFrames(19, 1.0f);
    EXPECT_FALSE(buy->getEnabled());
    gfx::test::stepFrames(2, 1.0f);
    EXPECT_TRUE(buy->getEnabled()) << "20 s without an answer";
    press(buy, "<btn>01");
    EXPECT_EQ(sent(15071).size(), 2u);
    EXPECT_FALSE(buy->getEnabled());
    // A static call without a popup argument, so it has to find the open buy popup itself.
    cMileageItemBuyPopup::releaseAfterReconnect();
    EXPECT_TRUE(buy->getEnabled());
    points(50);
    // 50 points are below the price of 100. The press goes to the dimmed button, and the number of
    // requests has to stay at 2.
    press(buy, "<btn>01_dim");
    EXPECT_EQ(sent(15071).size(), 2u) << "not enough mileage: nothing is sent";
}

TEST_F(MileagePopupTest, TheButtonRefreshRedrawsThePriceButtonsAndLeavesAPurchaseInFlightAlone) {
    offer(6, 3);
    points(50);
    cMileageItemBuyPopup* buy = cMileageItemBuyPopup::create(6);
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(shown(buy, "<btn>01_dim"));
    points(100);
    // The refresh is addressed by tag, and with the shop's tag the buy popup has to ignore it even
    // though its points have changed.
    cItemPopupButtons::refresh(buy, cMileageShopPopup::kTag);
    EXPECT_TRUE(shown(buy, "<btn>01_dim")) << "another tag's refresh";
    cItemPopupButtons::refresh(buy, cMileageItemBuyPopup::kTag);
    EXPECT_TRUE(shown(buy, "<btn>01")) << "the points now pay the price";
    EXPECT_FALSE(shown(buy, "<btn>01_dim"));

    // The currency change of a purchase comes while its card flies: the stack and the flight go on.
    press(buy, "<btn>01");
    bought(6, 1);
    buy->UpdateMileageItem(1);
    gfx::Node* cards = buy->getControl("<layer>card");
    const std::vector<int> before = stack(buy);
    // This count includes the card in flight, which is why the last check expects one view fewer
    // once the flight is over.
    const size_t views = cards->getChildrenCount();
    cItemPopupButtons::refresh(buy, cMileageItemBuyPopup::kTag);
    EXPECT_EQ(stack(buy), before);
    EXPECT_EQ(cards->getChildrenCount(), views) << "the flying card is still there";
    EXPECT_EQ(textOf(buy, "<_text>money01_dim"), "200") << "the price of the second purchase";
    EXPECT_TRUE(shown(buy, "<btn>01_dim"));
    gfx::test::stepFrames(25, 0.02f);
    EXPECT_TRUE(buy->getEnabled()) << "the flight ended and buying is possible again";
    EXPECT_EQ(cards->getChildrenCount(), views - 1);
}

TEST_F(MileagePopupTest, TheMyItemsLinksOpenTheShopShowItsButtonAndPassThePurchaseToTheBuyPopup) {
    offer(3, 4);
    myitemlinks::ShowMileageShop();
    EXPECT_NE(dynamic_cast<cMileageShopPopup*>(popupOf(cMileageShopPopup::kTag)), nullptr);
    cMileageItemBuyPopup* buy = cMileageItemBuyPopup::create(3);
    ASSERT_NE(buy, nullptr);
    bought(3, 1);
    // The link gets the popup and the purchase count and has to start the same update as a direct
    // call, so one of the four cards leaves the stack.
    myitemlinks::UpdateMileageItem(buy, 1);
    EXPECT_EQ(buy->getCardsLeft(), 3) << "the purchase animation started";

    Q7SprWriter file = buttonAndPanelWriter();
    layout(file, "inventory", {"<btn>milegeShop"});
    ASSERT_TRUE(writeSpr("spr/inventory_probe.q7spr", file));
    CCQ7UILayerEx* cards = CCQ7UILayerEx::simpleUI("spr/inventory_probe.q7spr", "inventory");
    ASSERT_NE(cards, nullptr);
    // Hiding comes first and showing second, so both directions are checked on the same layer
    // whatever its initial state.
    for (bool visible : {false, true}) {
        myitemlinks::SetMileageButtonVisible(cards, visible);
        EXPECT_EQ(shown(cards, "<btn>milegeShop"), visible);
    }
}

}  // namespace
}  // namespace itemstest
