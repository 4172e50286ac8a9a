// @file Tests of the lucky-bonus roulette: free, paid and short spins with 10021's bytes, the free spin's event
// rule, the result animation's wait for the prize mail over stepped time, the currency maximum and the result
// popup's second spin.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/GlobalOptionConstants.h"
#include "data/cTermEventInfo.h"
#include "shop/ShopFixture.h"
#include "shop/ShopUi.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "social/cMailBox.h"
#include "support/SentRecord.h"
#include "ui/cNavigationSystem.h"

namespace {

using namespace shoptest;

// Sets up the roulette with three spin items of its own, a coin maximum of 1000, 100 coins and the
// layout files it needs. The tests call spin, feed in the drawn slot with ShowGotchRandomItem and
// supply the prize mail by hand. Item ids, option values, mailbox and reward list are shared by
// the whole program, so TearDown puts them back or empties them.
class LuckyBonusTest : public ShopFixture {
protected:
    static constexpr int kFreeItem = 601, kDiaItem = 602, kAgainItem = 603;

    void SetUp() override {
        ShopFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            m_savedItems[i] = FREE_LUCKYBONUS_ITEMINFO_UID[i];
            FREE_LUCKYBONUS_ITEMINFO_UID[i] = kFreeItem + i;
            // Item 601 is the free one with price 0, while 602 and 603 cost 50 each.
            addItem(kFreeItem + i, 32, CURRENCY_COIN, i == 0 ? 0 : 50);
        }
        m_savedLoaded = OPTION_CONSTANTS_LOADED;
        m_savedMaxCoin = MAX_COIN;
        OPTION_CONSTANTS_LOADED = true;
        MAX_COIN = 1000;
        Q7SprWriter w = LayoutWriter();
        Controls(w.multiScene("wheel_lucky", 1000),
                 {"<btn>close", "<layer>remaintimetext", "<layer>event1", "<layer>event2", "<layer>event3"});
        Controls(w.multiScene("event_box1", 1000), {"<_text>event1"});
        Controls(w.multiScene("event_box2", 1000), {"<_text>event1", "<_text>event2"});
        Controls(w.multiScene("event_box3", 1000), {"<_text>event1", "<_text>event2", "<_text>event3"});
        Controls(w.multiScene("btn", 1000), {"<btn>Free", "<btn>lucky", "<btn>event", "<_text>lucky"});
        // Slots 1 to 3 get an animation scene and slot 4 gets none, which the tests use to skip
        // the animation.
        for (int v = 1; v <= 3; ++v) Controls(w.multiScene("Result_Usertype3_" + std::to_string(v), 1000), {});
        Controls(w.multiScene("Result_Usertype", 1000), {"<layer>eft_roulette", "<layer>eft_arrow"});
        ASSERT_TRUE(writeSpr("spr/LuckyBonus.q7spr", w));
        Q7SprWriter result = LayoutWriter();
        Controls(result.multiScene("LuckyBonus_N", 1000),
                 {"<btn>Btn01", "<btn>Btn02", "<btn>okBtn", "<btn>okBtn1", "<btn>closeBtn", "<text>popInfor_1"});
        ASSERT_TRUE(writeSpr("spr/Popup.q7spr", result));
        showScene(SCENE_LOBBY);
        setDiamonds(100);
        cNavigationSystem::sharedClass()->ClearDirectRewardVector(0);
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) FREE_LUCKYBONUS_ITEMINFO_UID[i] = m_savedItems[i];
        OPTION_CONSTANTS_LOADED = m_savedLoaded;
        MAX_COIN = m_savedMaxCoin;
        global->getInventory()->DelTermEventInfo(81);
        cNavigationSystem::sharedClass()->ClearDirectRewardVector(0);
        cMailBox::sharedClass()->initialize();
        ShopFixture::TearDown();
    }
    void setDiamonds(int64_t coins) { global->GetMyPlayerInfo()->UI.Coin = coins; }
    // resetIn is counted in seconds from kNow and may be negative for a reset already past. The
    // next join date is set 10 s after the reset, so a test can tell which of the two dates was
    // used. Each call uses event number 81, the one TearDown deletes.
    void freeSpinEvent(int joinCount, int64_t resetIn) {
        TERM_EVENT_INFO event{};
        event.eventSeq = 81;
        event.eventKind = cLuckyBonusGamePopup::kFreeEventKind;
        event.joinCount = joinCount;
        event.resetDate = kNow + resetIn;
        event.nextJoinDate = kNow + resetIn + 10;
        global->getInventory()->AddTermEventInfo(&event);
    }
    cLuckyBonusGamePopup* roulette() {
        cLuckyBonusGamePopup* popup = cLuckyBonusGamePopup::create();
        if (popup) manager->getCurScenePopupLayer()->addChild(popup, 0, cLuckyBonusGamePopup::kTag);
        return popup;
    }
    /// The prize mail of 58 in the mailbox and the direct-reward list.
    void prizeMail(int64_t uid, int category, int64_t amount) {
        _MailBoxInfo record{};
        record.mailUID = uid;
        record.currencyType = category;
        record.currencyValue = amount;
        cMailBox::sharedClass()->AddMailboxInfo(record);
        cNavigationSystem::sharedClass()->AddDirectRewardVector(0, cLuckyBonusGamePopup::kMailKind, uid);
    }
    template <class T>
    T* popupAt(int tag) {
        // Gives null when there is no layer, no child with the tag, or a child of another type.
        cUiPopupLayer* layer = manager->getCurScenePopupLayer();
        return layer ? dynamic_cast<T*>(layer->getChildByTag(tag)) : nullptr;
    }
    std::string spinBody(int item, bool tutorial = false) { return nettest::Fields().i32(item).u8(tutorial ? 1 : 0).str(); }

    int32_t m_savedItems[3] = {};
    bool m_savedLoaded = false;
    int64_t m_savedMaxCoin = 0;
};

TEST_F(LuckyBonusTest, TheFreeSpinFollowsTheTermEvent) {
    EXPECT_FALSE(cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus()) << "no event";
    EXPECT_EQ(cLuckyBonusGamePopup::getNextFreeTime(), -1);
    struct Case {
        int joinCount;
        int64_t resetIn;
        bool free;
    };
    // An unused draw is free, and a used one is free again once its reset has passed. With the
    // reset exactly at the current time, the last case, it is not free yet. The next free time is
    // the join date in every case: a reset at +100 gives kNow + 110.
    for (const Case& c : {Case{0, 100, true}, Case{1, 100, false}, Case{1, -1, true}, Case{3, 0, false}}) {
        freeSpinEvent(c.joinCount, c.resetIn);
        EXPECT_EQ(cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus(), c.free) << c.joinCount << "," << c.resetIn;
        EXPECT_EQ(cLuckyBonusGamePopup::getNextFreeTime(), kNow + c.resetIn + 10);
    }
}

TEST_F(LuckyBonusTest, TheFreeSpinsCountDownToAResetAtTheTopUnderAClockAtTheBottom) {
    freeSpinEvent(1, 100);
    // The real difference between these two times is 2 to the power of 64 minus 1, which does not
    // fit in a signed 64-bit number. Both the countdown and the free check have to cope with that.
    global->getInventory()->GetTermEventInfoByKind(cLuckyBonusGamePopup::kFreeEventKind)->GetTermEventInfo()->resetDate =
        INT64_MAX;
    global->setServerTime(INT64_MIN);
    cLuckyBonusGamePopup* popup = roulette();
    ASSERT_NE(popup, nullptr);
    step(1.05f);  // the time line counts down to the reset each second
    EXPECT_FALSE(cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus()) << "the draw is used until the reset";
    ASSERT_NE(nullptr, popup->getControl("<layer>remaintimetext"));
}

TEST_F(LuckyBonusTest, SpinsSendTheKindsItemOrUnlockWhenTheyCannot) {
    freeSpinEvent(0, 100);
    cLuckyBonusGamePopup* popup = roulette();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCurrentKind(), cLuckyBonusGamePopup::kFree);
    popup->spin(cLuckyBonusGamePopup::kFree);
    EXPECT_EQ(sentBodies(10021), std::vector<std::string>{spinBody(kFreeItem)});
    EXPECT_EQ(popup->getButtonState(), 1) << "locked while spinning";
    // No answer was fed in, so the used count goes up when the spin is sent. A second free spin is
    // not offered while the answer is on its way.
    EXPECT_FALSE(cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus()) << "the local used count went up";

    net->clearSentMessages();
    // The button state is still 1 from the free spin. That locks the buttons, not a direct call to
    // spin.
    popup->spin(cLuckyBonusGamePopup::kDia);
    EXPECT_EQ(sentBodies(10021), std::vector<std::string>{spinBody(kDiaItem)});
    EXPECT_EQ(popup->getButtonState(), 1);

    net->clearSentMessages();
    // One short of the price of 50. The spin is refused before anything is sent, and the buttons
    // must be freed again or the popup would stay locked.
    setDiamonds(49);
    popup->spin(cLuckyBonusGamePopup::kDiaAgain);
    EXPECT_EQ(sent(10021), 0) << "49 diamonds for a price of 50";
    EXPECT_EQ(popup->getButtonState(), 0);

    popup->spin(7);
    EXPECT_EQ(sent(10021), 0);
    EXPECT_EQ(popup->getButtonState(), 0) << "an unknown kind unlocks the buttons";
}

TEST_F(LuckyBonusTest, TheResultWaitsForThePrizeMailThenReceivesIt) {
    cLuckyBonusGamePopup* popup = roulette();
    ASSERT_NE(popup, nullptr);
    popup->spin(cLuckyBonusGamePopup::kDia);
    // Slot 3 has an animation of 1.0 s, so the receipt starts at 0.8 s. The checks at 0.7 s and
    // 0.9 s lie on either side of it.
    popup->ShowGotchRandomItem(kFreeItem, 3, true, false);
    EXPECT_FLOAT_EQ(popup->getAnimationLength(), 1.0f);
    step(0.7f);
    EXPECT_FALSE(popup->isWaitingForMail()) << "the animation runs";
    step(0.2f);
    EXPECT_TRUE(popup->isWaitingForMail()) << "0.2 s before the end the receipt starts, and the mail is missing";
    EXPECT_EQ(popupAt<cLuckyBonusRewardPopup>(cLuckyBonusGamePopup::kResultTag), nullptr) << "no prize before its mail";

    // The mail has to be there before DirectResultGetting, which looks for it again and ends the
    // wait. 100 + 20 = 120 is below the maximum of 1000, so the prize can be received.
    prizeMail(905, 0, 20);
    popup->DirectResultGetting();  // the lobby's mail answer
    EXPECT_FALSE(popup->isWaitingForMail());
    EXPECT_EQ(global->getDirectRewardType(), cLuckyBonusGamePopup::kMailKind);
    EXPECT_FALSE(cNavigationSystem::sharedClass()->CheckHasDirectRewardVector(905, cLuckyBonusGamePopup::kMailKind))
        << "received";
}

TEST_F(LuckyBonusTest, APrizeAboveTheCurrencyMaximumStaysInTheMailbox) {
    cLuckyBonusGamePopup* popup = roulette();
    ASSERT_NE(popup, nullptr);
    setDiamonds(990);
    // Placed before the result, because slot 4 starts the receipt inside ShowGotchRandomItem;
    // without the mail the popup would go into its wait.
    prizeMail(906, 0, 20);
    popup->spin(cLuckyBonusGamePopup::kDia);
    popup->ShowGotchRandomItem(kFreeItem, 4, true, false);  // slot 4 has no animation: the receipt starts at once
    EXPECT_FALSE(popup->isWaitingForMail());
    // 990 + 20 = 1010 is above the maximum of 1000, so the mail is kept for later. The result
    // popup is shown all the same.
    EXPECT_NE(cMailBox::sharedClass()->getMailBoxInfo(906), nullptr);
    EXPECT_NE(popupAt<cLuckyBonusRewardPopup>(cLuckyBonusGamePopup::kResultTag), nullptr);
    EXPECT_EQ(popup->getButtonState(), 0) << "cleared back to idle";
}

TEST_F(LuckyBonusTest, AFreeSpinsResultOffersThePaidSecondSpin) {
    cLuckyBonusGamePopup* popup = roulette();
    ASSERT_NE(popup, nullptr);
    setDiamonds(990);
    prizeMail(907, 0, 20);
    popup->spin(cLuckyBonusGamePopup::kFree);
    popup->ShowGotchRandomItem(kFreeItem, 4, true, false);
    auto* result = popupAt<cLuckyBonusRewardPopup>(cLuckyBonusGamePopup::kResultTag);
    ASSERT_NE(result, nullptr);
    // The second spin after a free one is a paid one, so the result popup carries kind 2 and its
    // button sends item 603, not the free item again.
    EXPECT_EQ(result->getFreeLuckyBonus(), cLuckyBonusGamePopup::kDiaAgain) << "kind 0 is shown as kind 2";
    EXPECT_TRUE(shopui::Shown(result, "<btn>Btn02"));
    EXPECT_FALSE(shopui::Shown(result, "<btn>okBtn1"));
    setDiamonds(100);
    // Drops the free spin's own 10021, so the one found below comes from the button.
    net->clearSentMessages();
    step(0.4f);
    ASSERT_TRUE(result->sendCommand("<btn>Btn02"));
    EXPECT_EQ(sentBodies(10021), std::vector<std::string>{spinBody(kAgainItem)});
}

TEST_F(LuckyBonusTest, ThePaidBoxsEventTextsFillTheBoxOfTheirCount) {
    // The item's box index 4 leads to row 4 of the lucky chance table, where the three event texts
    // are.
    items.m_mapItemInfo[kDiaItem].randomBoxIndex = 4;
    loadTexts({{"ev.a", "Double prize"}, {"ev.b", "Until Sunday"}});
    struct Case {
        std::vector<const char*> keys;  ///< the row's three fields
        int layer;                      ///< the event layer that gets the box, 0 for none
        std::vector<std::string> texts;
    };
    // Fields with -1 or nothing in them are skipped and the remaining texts move up. Their count
    // picks the layer: ev.a, -1, ev.b makes two texts, so the box with two lines goes into event2
    // and the other layers stay empty.
    const std::vector<Case> cases = {
        {{"ev.a", "-1", "ev.b"}, 2, {"Double prize", "Until Sunday"}},
        {{"-1", "ev.b", ""}, 1, {"Until Sunday"}},
        {{"-1", "-1", "-1"}, 0, {}},
    };
    for (const Case& c : cases) {
        LUCKYBUNUS_SELECT_INFO row{};
        row.randomBoxIndex = 4;
        for (int i = 0; i < 3; ++i)
            std::snprintf(row.cEventViewMessage[i], sizeof(row.cEventViewMessage[i]), "%s", c.keys[i]);
        items.m_mapLuckyChance[4] = row;
        cLuckyBonusGamePopup* popup = roulette();
        ASSERT_NE(popup, nullptr);
        for (int n = 1; n <= 3; ++n) {
            gfx::Node* host = popup->getControl("<layer>event" + std::to_string(n));
            ASSERT_NE(host, nullptr);
            auto* box = dynamic_cast<CCQ7UILayer*>(host->getChildByTag(cLuckyBonusGamePopup::LUCKY_BONUS_EVENT_LIST));
            EXPECT_EQ(box != nullptr, n == c.layer) << c.keys[0] << " " << n;
            if (!box) continue;
            for (size_t i = 0; i < c.texts.size(); ++i)
                EXPECT_EQ(shopui::TextOf(box, ("<_text>event" + std::to_string(i + 1)).c_str()), c.texts[i]);
        }
        popup->updateShowEventUI();
        // With no texts there is no layer of its own to check, so event1 is taken and must be
        // empty.
        EXPECT_EQ(popup->getControl("<layer>event" + std::to_string(c.layer == 0 ? 1 : c.layer))->getChildrenCount(),
                  c.layer == 0 ? 0u : 1u)
            << "a second call adds no second box";
        // Each round opens a new popup under the same tag, so this one has to go first.
        manager->getCurScenePopupLayer()->removeChildByTag(cLuckyBonusGamePopup::kTag, true);
    }
    items.m_mapLuckyChance.erase(4);
}

}  // namespace
