// @file Tests of the purchase popup: types and remaps, the cash gate, where each purchase goes and the bytes it
// sends, the inventory-full error and the sell limit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shop/ShopFixture.h"
#include "host/engine/Ref.h"
#include "script/CScriptMgr.h"
#include "shop/cFreeGachaEvent.h"
#include "support/ProbeRecorder.h"
#include "support/SentRecord.h"

using nettest::Fields;

namespace {

// A fixture that opens the purchase popup through its static show() and reads back the popup found
// on the layer. Tests press its buttons and compare the recorded messages byte for byte, so the
// width and order of the fields are part of what is checked.
class ShopPopUpTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The ##...## parts are placeholders to be filled in, so the tests look for the fixed
        // words around them, such as "too much" and "mail".
        loadTexts({{"mg2868", "Free"}, {"mg5648", "##ITEM_NAME## bought"}, {"name501", "Gem box"},
                   {"mg4038", "too much ##CURRENCY##"}, {"mg4886", "mail ##CURRENCY##"}});
    }
    /// Shows the item with the type through the static form and answers the popup shown (or null).
    cShopPopUp* open(int type, int itemId) {
        cShopPopUp::show(type, global->GetItemInfo(itemId), cShopPopUp::kTag);
        return shopPopup();
    }
    /// The body of the only sent message with the id ("" when not exactly one).
    std::string onlyBody(int id) const {
        const std::vector<std::string> bodies = sentBodies(id);
        // The empty string makes a missing message and a duplicate one fail the body comparison
        // alike.
        return bodies.size() == 1 ? bodies[0] : std::string();
    }
};

}  // namespace

// Most of the rows keep the type asked for; 7 becomes 4 and 12 becomes 10. Type 9 depends on the
// item: 503 keeps it, while 502, limited to level 50, is shown as type 4.
TEST_F(ShopPopUpTest, TypesAndRemapsPickTheirLayouts) {
    addItem(501, 5, CURRENCY_GOLD);
    addItem(502, 3, CURRENCY_GOLD).directPrice = 10;
    items.m_mapItemInfo[502].limitLevel = 50;  // above the player's level: sold only at its direct price
    addItem(503, 3, CURRENCY_GOLD);
    addItem(504, 10, CURRENCY_CASH);
    global->setFacebookID("fb-1");  // a linked account passes the cash gate
    struct Row {
        int asked;
        int item;
        int shown;
        const char* layout;
    };
    const Row rows[] = {
        {1, 501, 1, "shopErorr"},
        {2, 501, 2, "CommonPopup1_1"},
        {3, 501, 3, "CommonPopup0"},
        {4, 501, 4, "CommonPopup_Store1_1"},
        {6, 501, 6, "CommonPopup_Store1"},
        {7, 501, 4, "CommonPopup_Store1_1"},
        {9, 503, 9, "CommonPopup_Store2_1"},
        {9, 502, 4, "CommonPopup_Store1_1"},
        {10, 504, 10, "VIP_Ticket"},
        {12, 504, 10, "VIP_Ticket"},
        {13, 501, 13, "CommonPopup5"},
        {15, 501, 15, "CommonPopup_Store4_1"},
        {16, 501, 16, "shopErorr"},
        {17, 501, 17, "Box_Add"},
        {21, 501, 21, "shopErorr"},
    };
    for (const Row& row : rows) {
        cShopPopUp* popup = open(row.asked, row.item);
        ASSERT_NE(popup, nullptr) << row.asked;
        EXPECT_EQ(popup->getPopupType(), row.shown) << row.asked << " of " << row.item;
        EXPECT_EQ(popup->getMultiSceneName(), row.layout) << row.asked;
        EXPECT_EQ(popup->getTag(), cShopPopUp::kTag);
    }
    // All 15 rows were opened under one tag without closing anything, so a single child with that
    // tag proves the replacement.
    size_t shown = 0;
    for (gfx::Node* child : manager->getCurScenePopupLayer()->getChildren())
        if (child->getTag() == cShopPopUp::kTag) ++shown;
    EXPECT_EQ(shown, 1u) << "each opening replaced the popup of the same tag";

    // The last popup has to go first, or open(0, ...) would find it and seem to have shown
    // something.
    manager->getCurScenePopupLayer()->removeAllChildren();
    EXPECT_EQ(open(0, 501), nullptr) << "type 0 shows nothing";
    // Type 15 was CommonPopup_Store4_1 in the table above; in this scene the same type and item
    // pick another layout.
    showScene(SCENE_GACHA);
    EXPECT_EQ(open(15, 501)->getMultiSceneName(), "CommonPopup_Store4") << "dice bought in the shop";
}

// Unlike the layout test, this one links no account, so the item sold for real money is stopped at
// the gate. The selection is set before the gate is checked and stays set after the refusal.
TEST_F(ShopPopUpTest, TheCashGateStopsARealMoneyItemWithoutAnAccount) {
    addItem(504, 10, CURRENCY_CASH);
    // The count is taken beforehand so that the check rests on the difference and not on what was
    // counted earlier.
    const int boxes = testprobe::messageBoxCount();
    EXPECT_EQ(open(4, 504), nullptr);
    EXPECT_EQ(testprobe::messageBoxCount(), boxes + 1) << "mg4041 instead";
    EXPECT_EQ(global->getSelectItemInfoUID(), 504) << "the item is still the selected one";
    EXPECT_EQ(sent(10012), 0);
}

TEST_F(ShopPopUpTest, TheSuccessPopupWaitsInTheQueue) {
    addItem(501, 5, CURRENCY_GOLD);
    // The return value is dropped on purpose: open() looks on the popup layer, and type 14 is put
    // in the manager's sequence instead.
    open(14, 501);
    EXPECT_EQ(shopPopup(), nullptr) << "not on the popup layer";
    EXPECT_NE(cPopUpManager::sharedClass()->getChildBySequence(cShopPopUp::kSequenceBuySuccess), nullptr);
}

TEST_F(ShopPopUpTest, BuysSendTheirRequestBytes) {
    addItem(501, 5, CURRENCY_GOLD).sellPrice = 100;
    addItem(529, 29, CURRENCY_GOLD).sellPrice = 100;
    addItem(538, 38, CURRENCY_GOLD).sellPrice = 100;
    addItem(518, 18, CURRENCY_GOLD).sellPrice = 100;
    global->GetMyPlayerInfo()->UI.Gold = 1000;
    struct Row {
        int item;
        int id;
        std::string body;
    };
    // The item's type picks the message. Types 29 and 38 have their own requests with just the
    // 4-byte item number, while type 5 uses the general one of 15 bytes: three 4-byte numbers and
    // three single bytes.
    const std::vector<Row> rows = {
        {501, 9011, Fields().i32(12).i32(501).i32(1).u8(0).u8(0).u8(0).str()},
        {529, 10040, Fields().i32(529).str()},
        {538, 10039, Fields().i32(538).str()},
    };
    for (const Row& row : rows) {
        // onlyBody accepts exactly one message, so those of the previous row must be gone.
        net->clearSentMessages();
        cShopPopUp* popup = open(4, row.item);
        ASSERT_NE(popup, nullptr);
        popup->sendCommand("<btn>buy");
        EXPECT_EQ(onlyBody(row.id), row.body) << row.item;
        step(0.35f);  // the screen's command delay
    }
    net->clearSentMessages();
    open(4, 518)->sendCommand("<btn>buy");
    step(0.35f);
    // The whole list is checked here, not one id, so a request sent under another number would
    // also be noticed.
    EXPECT_TRUE(net->getSentMessages().empty()) << "item type 18 sends nothing";

    global->GetMyPlayerInfo()->UI.Gold = 10;
    net->clearSentMessages();
    open(4, 501)->sendCommand("<btn>buy");
    EXPECT_EQ(sent(9011), 0) << "a price the player cannot pay";
}

TEST_F(ShopPopUpTest, APressWithinTheCommandDelayIsDroppedAndTheTutorialHearsThePressTaken) {
    CScriptMgr tutorial;
    addItem(501, 5, CURRENCY_GOLD).sellPrice = 100;
    global->GetMyPlayerInfo()->UI.Gold = 1000;
    cShopPopUp* popup = open(4, 501);
    ASSERT_NE(popup, nullptr);
    // The first press may close the popup, and this reference keeps the object valid for the
    // second.
    gfx::RefPtr<cShopPopUp> keep(popup);
    net->clearSentMessages();
    // No frame runs between the two calls, so the second falls inside the command delay. The
    // tutorial's record has one entry as well, because a dropped press is not reported to it.
    popup->OnCommandBuyItem(nullptr, const_cast<char*>("<btn>buy"));
    popup->OnCommandBuyItem(nullptr, const_cast<char*>("<btn>buy"));
    EXPECT_EQ(sent(9011), 1) << "the second press within 0.3 s buys nothing";
    EXPECT_EQ(testprobe::tutorialCalls().commands, std::vector<std::string>{"<btn>buy"});
    step(0.35f);
}

TEST_F(ShopPopUpTest, DiceBuysUseTheBasicOrTheDirectPrice) {
    addItem(503, 3, CURRENCY_GOLD, 100).directPrice = 5;
    // Both purses are filled, so neither purchase can fail for lack of money and the flag in the
    // request is what differs.
    global->GetMyPlayerInfo()->UI.Gold = 1000;
    global->GetMyPlayerInfo()->UI.Coin = 1000;
    open(9, 503)->sendCommand("<btn>buy1");
    step(0.35f);  // the screen's command delay
    open(9, 503)->sendCommand("<btn>buy2");
    // Nothing is cleared between the two purchases, so the bodies come in the order of sending.
    // They differ in the second of the three single bytes: 0 for buy1 and 1 for buy2.
    const std::vector<std::string> bodies = sentBodies(9011);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], Fields().i32(12).i32(503).i32(1).u8(0).u8(0).u8(0).str());
    EXPECT_EQ(bodies[1], Fields().i32(12).i32(503).i32(1).u8(0).u8(1).u8(0).str());
}

TEST_F(ShopPopUpTest, ARealMoneyBuyStartsTheExchangeWithBoundedFields) {
    global->setFacebookID("fb-1");
    addCashItem(504, "gem.pack.1");
    open(4, 504)->sendCommand("<btn>buy");
    const std::string body = onlyBody(10012);
    // The length is 2 + 65 + 1 + 8 + 4 + 4 + 4 = 88 bytes; the product id takes its full 65 bytes
    // however short it is.
    ASSERT_EQ(body.size(), 88u);
    EXPECT_EQ(body, Fields().u16(0).text("gem.pack.1", 65).u8(0).i64(77).i32(5).i32(0).i32(0).str());
    EXPECT_EQ(noticeBox() ? noticeBox()->getKind() : 0, 1) << "the in-progress notice before sending";

    net->clearSentMessages();
    // With 65 characters the id fills its field and leaves no room for the closing zero.
    const std::string longer(65, 'p');
    EXPECT_FALSE(net->SendCS_IAP_START(longer.c_str(), false, 77, 5, 0, 0));
    EXPECT_EQ(sent(10012), 0) << "a product id too long for its field is refused, never cut";
}

TEST_F(ShopPopUpTest, TheInventoryFullErrorIsShown) {
    cShopPopUp::showMaxInventoryError(SCENE_MYITEMMAIN);  // the lobby's answer to the result code 105
    cShopPopUp* popup = shopPopup();
    ASSERT_NE(popup, nullptr) << "the error is not silent";
    EXPECT_EQ(popup->getPopupType(), 2);
}

TEST_F(ShopPopUpTest, CurrencyMaximumTextsAndTheSellLimit) {
    // The two flags choose the text: the first gives the "too much" message and the second the one
    // about mail.
    cShopPopUp::showMaxCurrencyError(5, true, false);
    EXPECT_NE(textOf(shopPopup(), "<text>body").find("too much"), std::string::npos);
    cShopPopUp::showMaxCurrencyError(5, false, true);
    EXPECT_NE(textOf(shopPopup(), "<text>body").find("mail"), std::string::npos);

    addItem(501, 5, CURRENCY_GOLD);
    // Reaching the limit closes the popup, and the reference lets the limit be read afterwards.
    gfx::RefPtr<cShopPopUp> popup(open(4, 501));
    popup->setSellLimitTime(global->getServerTime() + 2);
    step(1.2f);
    EXPECT_FALSE(popup->getIsClosingPopup());
    // The limit lies two seconds ahead, so the first frames find it still open. The clock is then
    // moved by hand, and the next frames find the limit passed and set it to 0.
    gfx::Clock::advanceSeconds(2);
    step(1.2f);
    EXPECT_EQ(popup->getSellLimitTime(), 0) << "the limit was reached";
}

TEST_F(ShopPopUpTest, TheTutorialFreeButtonOnlyForItsTwoItems) {
    addItem(50001, 1, CURRENCY_COIN);
    addItem(501, 1, CURRENCY_COIN);
    showScene(SCENE_GACHA);
    // The script message switches the free button on in the shop. Popups opened afterwards show it
    // for item 50001 but not for 501, although both items have the same type and currency.
    shop->onscriptCommandMessage("SetGachaBtnFree", 0, 0);
    EXPECT_EQ(textOf(open(4, 50001), "<_text>number_1"), "Free");
    EXPECT_NE(textOf(open(4, 501), "<_text>number_1"), "Free");
    cShopPopUp* popup = open(4, 50001);
    shop->onscriptCommandMessage("SetGachaBtnNormal", 0, 0);
    // The same pointer proves that the open popup was updated in place when the switch was turned
    // off.
    EXPECT_EQ(shopPopup(), popup) << "redrawn, not closed";
    EXPECT_NE(textOf(popup, "<_text>number"), "Free");
}
