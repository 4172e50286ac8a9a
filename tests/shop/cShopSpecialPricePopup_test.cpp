// The special-price popups: the pack bought with one press, its delivery and the close at the sale's end.
#include <gtest/gtest.h>

#include "shop/ShopFixture.h"
#include "shop/cShopSpecialPricePopup.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kOffer = 710;

class ShopSpecialPricePopupTest : public shoptest::ShopFixture {
protected:
    // The layout must be written before a test opens the popup, and the coin balance of 100000
    // covers the price of 500 set in open, so a press is not refused for lack of coins.
    void SetUp() override {
        ShopFixture::SetUp();
        Q7SprWriter w = shoptest::LayoutWriter();
        shoptest::Controls(w.multiScene("popup_cardbanner_special", 1000),
                           {"<layer>card", "<_layer>gauge", "<_text>notfound", "<text>num", "<btn>02", "<btn>close"});
        ASSERT_TRUE(writeSpr("spr/Popup.q7spr", w));
        global->GetMyPlayerInfo()->UI.Coin = 100000;
        showScene(SCENE_GACHA);
    }
    // itemValue is the number of copies in the pack. The returned pointer is borrowed from held,
    // so it stays valid only until the next open puts another popup there.
    cShopSpecialPricePopup* open(int copies, int64_t end) {
        _ITEM_INFO& row = addItem(kOffer, 46, CURRENCY_COIN, 500);
        row.itemValue = copies;
        row.characterType = 12;
        cShopSpecialPricePopup::show(kOffer, end);
        held = dynamic_cast<cShopSpecialPricePopup*>(cShopRotationPopup::shown(cShopRotationPopup::kTagSpecialCard));
        return held.get();
    }
    void press(const char* control) {
        held->OnCommand(nullptr, const_cast<char*>(control));
        step(0.35f);  // past the command delay
    }
    // Frames of 0.01 s let the delivery steps of 1/15 s be counted between two checks; one long
    // frame could hide several of them.
    static void fine(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) gfx::test::stepFrame(0.01f);
    }
    // This reference keeps the popup alive after it leaves its layer, so its closing flag can
    // still be read.
    gfx::RefPtr<cShopSpecialPricePopup> held;
};

TEST_F(ShopSpecialPricePopupTest, ClosesByItselfWhenTheSaleEndsWithinADay) {
    struct Case {
        int64_t left;
        bool closes;
    } cases[] = {{3, true}, {-5, true}, {cShopSpecialPricePopup::kDay, false}};
    for (const Case& c : cases) {
        cShopSpecialPricePopup* popup = open(3, kNow + c.left);
        ASSERT_NE(popup, nullptr) << c.left;
        if (c.left == 3) {
            step(2.8f);
            EXPECT_FALSE(popup->getIsClosingPopup()) << c.left;
        }
        step(0.4f);  // a sale ending a day on has no timer: nothing closes it meanwhile
        EXPECT_EQ(popup->getIsClosingPopup(), c.closes) << c.left;
        popup->closePopup(nullptr);
    }
}

// The time left does not fit in 64 bits here. INT64_MAX - INT64_MIN would wrap to -1 and look like
// a sale already over, and the reverse would wrap to 1 and look like one second left.
TEST_F(ShopSpecialPricePopupTest, SaleEndsAtTheEndsOfTheRangeUnderClocksAtTheOther) {
    struct Case {
        const char* name;
        int64_t clock, end;
        bool closes;
    } cases[] = {
        {"an end at the top, a clock at the bottom", INT64_MIN, INT64_MAX, false},
        {"an end at the bottom, a clock at the top", INT64_MAX, INT64_MIN, true},
    };
    for (const Case& c : cases) {
        global->setServerTime(c.clock);
        cShopSpecialPricePopup* popup = open(3, c.end);
        ASSERT_NE(popup, nullptr) << c.name;
        step(0.4f);
        EXPECT_EQ(popup->getIsClosingPopup(), c.closes) << c.name;
        popup->closePopup(nullptr);
    }
}

TEST_F(ShopSpecialPricePopupTest, ThePackIsBoughtOnceAndDeliveredFasterFromItsFourthCopy) {
    cShopSpecialPricePopup* popup = open(12, kNow + 2 * cShopSpecialPricePopup::kDay);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getControl("<layer>card")->getChildrenCount(), 10u);
    press("<btn>02");
    press("<btn>02");
    EXPECT_EQ(sent(9011), 1) << "busy after the first press";
    step(cShopRotationPopup::kAnswerTimeout);
    EXPECT_FALSE(popup->isBusy()) << "no answer within 20 s";
    press("<btn>02");
    ASSERT_EQ(sent(9011), 2);
    manager->_BuildHideReconnectIndicator(0.0f, true);
    EXPECT_FALSE(popup->isBusy()) << "the connection came back";
    press("<btn>02");
    ASSERT_EQ(sent(9011), 3);

    // The first copy goes at once, 12 to 11. The next follow at about 0.2, 0.4 and 0.6 s, leaving
    // 8, and later ones come 1/15 s apart: 7 at 0.67 s, 6 at 0.73 s, 0 at about 1.13 s. That is
    // why the count is 9 after 0.5 s and 6 after 0.78 s.
    popup->receiveBuy();
    EXPECT_EQ(popup->getRemaining(), 11);
    fine(0.5f);
    EXPECT_EQ(popup->getRemaining(), 9) << "three steps of 0.2 s";
    fine(0.28f);
    EXPECT_EQ(popup->getRemaining(), 6) << "then steps of 1/15 s";
    EXPECT_NE(popup->getControl("<layer>card")->getChildByTag(12), nullptr) << "the last copies slid in";
    fine(0.5f);
    EXPECT_EQ(popup->getRemaining(), 0);
    EXPECT_FALSE(popup->isBusy());
    step(0.8f);
    EXPECT_FALSE(popup->getIsClosingPopup());
    step(0.2f);
    EXPECT_TRUE(popup->getIsClosingPopup()) << "1 s after the last copy";
}

TEST_F(ShopSpecialPricePopupTest, ATouchDuringTheDeliveryShowsThePackDelivered) {
    cShopSpecialPricePopup* popup = open(5, kNow + 2 * cShopSpecialPricePopup::kDay);
    ASSERT_NE(popup, nullptr);
    press("<btn>02");
    popup->receiveBuy();
    // Without the touch, five copies would still leave three after 0.25 s. The touch empties the
    // card layer at once, yet the popup stays open for its usual second after the delivery.
    popup->onTouchEnded(nullptr, nullptr);
    step(0.25f);
    EXPECT_EQ(popup->getRemaining(), 0);
    EXPECT_EQ(popup->getControl("<layer>card")->getChildrenCount(), 0u);
    EXPECT_FALSE(popup->getIsClosingPopup());
    step(1.0f);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

}  // namespace
