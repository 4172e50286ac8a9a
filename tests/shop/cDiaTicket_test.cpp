// @file Tests of the diamond tickets: the offer tile with and without a ticket, its countdown to the due reward,
// the choice popup's texts and buy press, and the kinds of message 18026.
#include <gtest/gtest.h>

#include <string>

#include "shop/StoreFixture.h"
#include "shop/cDiaTicketResultPopup.h"
#include "shop/cShopDiaTicketDesc.h"
#include "shop/cShopDiaTicketPopup.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"

namespace {

using namespace shoptest;

// Offers two tickets in the shop scene: 14 days at 100 diamonds a day and 29 days at 120. The
// tests add a subscription where they need one, open the offer tile and go on to the choice popup
// by pressing the tile. The countdown follows the clock, which the tests move separately from the
// frames.
class DiaTicketTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The "left" texts take the remaining diamonds and the "in all" texts the full amount, so
        // a checked string also shows which of the two amounts was chosen.
        loadTexts({{"mg3297", "##TICKETDAY## days left"}, {"mg4223", "next ##DISPLAYTIME2##"}, {"Mg12033", "Collect now"},
                   {"mg3750", "##SEC##s"}, {"mg5602", "##DiaRemaining## left"}, {"mg5603", "##DiaRemaining## left"},
                   {"mg5607", "##DiaTotal## in all"}, {"mg5608", "##DiaTotal## in all"}, {"t29", "Already yours"},
                   {"s4465", "Day ##NUM1## of ##NUM2##"}});
        // Ordering by id puts the 14-day ticket at index 0 and the 29-day one at index 1. The
        // tests rely on this for `getItemInfos()[1]` and for the owned index 1.
        for (_ITEM_INFO* row : {&addTicket(kTicket14, 14, 100), &addTicket(kTicket29, 29, 120, "t29")}) {
            row->shopViewType = 1;
            row->displayOrder = row->itemInfoUID;
        }
        global->setFacebookID("fb-1");  // a linked account passes the cash gate
        showScene(SCENE_GACHA);
    }
    // Hangs the tile under the shop so that it belongs to the running scene and its timer can run.
    // A tile that could not be made comes back as null and is not added.
    cShopDiaTicketDesc* tile() {
        cShopDiaTicketDesc* made = cShopDiaTicketDesc::node();
        if (made) shop->addChild(made);
        return made;
    }
    // A control that does not exist counts as not shown, the same as a hidden one.
    static bool shown(CCQ7UILayer* layer, const char* control) {
        gfx::Node* node = layer->getControl(control);
        return node && node->isVisible();
    }
};

TEST_F(DiaTicketTest, WithoutATicketBothAreOfferedAndThePressOpensTheChoice) {
    cShopDiaTicketDesc* offer = tile();
    ASSERT_NE(offer, nullptr);
    // -1 stands for no owned ticket, since 0 is already the index of the 14-day one.
    EXPECT_EQ(offer->getOwnedIndex(), -1);
    EXPECT_EQ(offer->getUserValue(), -1);
    EXPECT_EQ(offer->getItemInfos()[1].getItemInfoUid(), kTicket29);
    for (const char* hidden : {"<_text>dia", "<_text>time", "<_btn>item_d"}) EXPECT_FALSE(shown(offer, hidden)) << hidden;
    EXPECT_TRUE(shown(offer, "<_scene>item"));
    ASSERT_TRUE(offer->sendCommand("<btn>item"));
    auto* choice = popupAt<cShopDiaTicketPopup>(cShopDiaTicketPopup::kTag);
    ASSERT_NE(choice, nullptr);
    for (const char* hidden : {"<_scene>lock1", "<_scene>lock2", "<_scene>ing1", "<_text>Can_not_buy2"})
        EXPECT_FALSE(shown(choice, hidden)) << hidden;
    // 29 days at 120 diamonds are 3,480. Without a ticket the full amount is shown and not a
    // remainder.
    EXPECT_EQ(textOf(choice, "<_text>total2"), "3,480 in all");
    step(0.4f);
    ASSERT_TRUE(choice->sendCommand("<btn>item2"));
    ASSERT_NE(shopPopup(), nullptr);
    EXPECT_EQ(shopPopup()->getPopupType(), 10);
    EXPECT_EQ(shopPopup()->getShopItem().getItemInfoUid(), kTicket29);
}

TEST_F(DiaTicketTest, TheOwnedTicketCountsDownToItsDueRewardAndBuyingAgainShowsItsMessage) {
    subscribe(kTicket29, 20, 2);
    cShopDiaTicketDesc* offer = tile();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getOwnedIndex(), 1);
    // The day labels sit in a layout of their own, the first child of the list layer, so they are
    // looked up there and not on the tile.
    auto* list = dynamic_cast<CCQ7UILayer*>(offer->getControl("<_layer>List")->getChildren().at(0));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(shown(list, "<scene>image14"));
    EXPECT_FALSE(shown(list, "<text>14days"));
    EXPECT_EQ(textOf(list, "<text>29days"), "20 days left");
    EXPECT_EQ(textOf(offer, "<_text>time"), "next 3s");
    EXPECT_TRUE(shown(offer, "<_btn>item_"));
    EXPECT_FALSE(shown(offer, "<_btn>item_d"));
    // Moving the clock does not run the tile's timer; the 1.05 s of frames after it does. The text
    // goes from 3s to 0s after three seconds, and only one second later does the reward count as
    // due, so 0s still belongs to the countdown.
    gfx::Clock::advanceSeconds(3);
    step(1.05f);
    EXPECT_EQ(textOf(offer, "<_text>time"), "next 0s") << "the last second before due";
    gfx::Clock::advanceSeconds(1);
    step(1.05f);
    EXPECT_EQ(textOf(offer, "<_text>time"), "Collect now");
    EXPECT_TRUE(shown(offer, "<_btn>item_d"));
    EXPECT_FALSE(shown(offer, "<_btn>item_"));
    EXPECT_FALSE(offer->isScheduled("diaTicketDescCountdown")) << "the timer stops once due";

    ASSERT_TRUE(offer->sendCommand("<btn>item"));
    auto* choice = popupAt<cShopDiaTicketPopup>(cShopDiaTicketPopup::kTag);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(shown(choice, "<_scene>ing2"));
    EXPECT_TRUE(shown(choice, "<_scene>lock1"));
    // The owned ticket shows 20 remaining days x 120 = 2,400. The other one, which is locked,
    // keeps its full 14 x 100 = 1,400.
    EXPECT_EQ(textOf(choice, "<_text>total2"), "2,400 left") << "daily diamonds x remaining days";
    EXPECT_EQ(textOf(choice, "<_text>total1"), "1,400 in all");
    EXPECT_EQ(textOf(choice, "<_text>day2"), "20 days left");
    step(0.4f);
    // The same press that opened the purchase popup in the test without a ticket now leads to a
    // message box under tag 499, with no purchase popup.
    ASSERT_TRUE(choice->sendCommand("<btn>item2"));
    EXPECT_EQ(shopPopup(), nullptr) << "no second purchase";
    ASSERT_NE(popupAt<cMessageBox>(499), nullptr) << "the ticket's own message";
}

TEST_F(DiaTicketTest, TicketTimesAtTheEndsOfTheRange) {
    // Adds the 29-day ticket again with a huge daily amount. The view type and the order are set
    // again on the returned row so that it stays on offer in the same place.
    _ITEM_INFO& rich = addTicket(kTicket29, 29, 2000000000);
    rich.shopViewType = 1;
    rich.displayOrder = rich.itemInfoUID;
    subscribe(kTicket29, 20, 2);
    OWNED_SUBSCRIPTION_INFO& info = global->GetMyPlayerInfo()->UI.SubScription_info;
    // With the expiry at the top of the range and the server time at the bottom, their difference
    // does not fit in 64 signed bits, so a plain subtraction would overflow. These values replace
    // what `subscribe` has just written.
    info.SubscriptionExpireTime = INT64_MAX;
    info.SubscriptionNextRewardTime = INT64_MAX;
    global->setServerTime(INT64_MIN);
    cShopDiaTicketDesc* offer = tile();
    ASSERT_NE(offer, nullptr);
    step(1.05f);
    EXPECT_TRUE(offer->isScheduled("diaTicketDescCountdown")) << "a reward never due";
    ASSERT_TRUE(offer->sendCommand("<btn>item"));
    auto* choice = popupAt<cShopDiaTicketPopup>(cShopDiaTicketPopup::kTag);
    ASSERT_NE(choice, nullptr);
    // Even if the time left is capped at INT64_MAX seconds, that is about 1.07e14 days, and times
    // 2,000,000,000 this lies far above the range. The product therefore has to stop at INT64_MAX
    // and not wrap.
    EXPECT_EQ(textOf(choice, "<_text>total2"), "9,223,372,036,854,775,807 left") << "daily diamonds x days stop at the top";
    step(1.05f);
    // Position 0 means that the text begins with "next ". The time itself is left open, because
    // only the running countdown matters here.
    EXPECT_EQ(0u, textOf(choice, "<_text>time2").find("next ")) << "the choice counts down too";
}

TEST_F(DiaTicketTest, Message18026ShowsTheRewardAtOnceOrQueuesItAndQueuesTheExpiry) {
    cUiPopupLayer* layer = manager->getCurScenePopupLayer();
    cPopUpManager* queue = cPopUpManager::sharedClass();
    // The queue is shared by the whole program, so leftovers from another test would spoil the
    // counts. It is emptied again at the end for the same reason.
    queue->removeAllPopup();
    const size_t before = layer->getChildrenCount();
    struct Case {
        int kind, first, second;
        size_t shownNow, queued;
    };
    // The last two numbers are running totals, since nothing is cleared between the cases. Kind 4
    // with second value 1 adds a popup to the layer at once, and with 5 it adds one to the queue
    // instead. Kinds 2 and 3 each add one more to the queue, and kind 1 does nothing.
    const Case cases[] = {{1, 5, 1, 0, 0}, {4, 3, 1, 1, 0}, {4, 3, 5, 1, 1}, {2, kTicket14, 0, 1, 2}, {3, 999, 0, 1, 3}};
    for (const Case& c : cases) {
        CSC_PRESENTATION message;
        message.kind = c.kind;
        message.firstValue = c.first;
        message.secondValue = c.second;
        cDiaTicketResultPopup::show(message);
        EXPECT_EQ(layer->getChildrenCount(), before + c.shownNow) << c.kind << "," << c.second;
        EXPECT_EQ(queue->getQueuedCount(), c.queued) << c.kind << "," << c.second;
    }
    // The queued popup is found under the lobby scene although the shop is the current one, so it
    // waits for the lobby.
    EXPECT_NE(queue->getChildBySequenceAndScene(cDiaTicketResultPopup::kSequence, SCENE_LOBBY), nullptr);
    queue->removeAllPopup();
}

}  // namespace
