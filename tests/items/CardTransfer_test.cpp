// @file Tests of the card transfer popup and the level reset confirmation.
#include "items/cCharacterResetCardLevelPopup.h"
#include "items/cCharacterTransferPopup.h"

#include <gtest/gtest.h>

#include "CardListFixture.h"
#include "items/CardPopupHelpers.h"
#include "rules/TarnelItemRecords_clan.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "tests/net/WireBytes.h"

namespace itemstest {
namespace {

// The transfer popup puts its confirmation into the popup layer under this tag; the last test
// finds and removes it by the number.
constexpr int kResetTag = 6101;

/// Open access to the item tables the tests change in place.
struct ResetTables : TarnelItemManager {
    using TarnelItemManager::m_mapCardAbility;
    using TarnelItemManager::m_mapCharacterCollection;
    using TarnelItemManager::m_mapItemInfo;
};

// Adds the layouts of both popups, a sell price and the reset rules. Price, rate and the function
// switch are changed in the shared tables and the localize manager, so a test sets them before it
// creates a popup or asks for a refund.
class CardTransferTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        Q7SprWriter card = buttonAndPanelWriter();
        layout(card, "Popup_Exchange",
               {"<text>title", "<layer>card", "<text>number", "<text>mileage number", "<_layer>gauge",
                "<_text>txt_guage", "<_scene>arr_up_green", "<btn>plus", "<btn>minor", "<scene>mileage_icon_eft",
                "<scene>mileage number_eft", "<btn>Lv_reset", "<btn>Lv_reset_d", "<btn>Exchange", "<btn>Exchange1",
                "<scene>btn_exchange_eft", "<scene>btn_exchange_eft1", "<_layer>helpballoon", "<btn>Close"});
        ASSERT_TRUE(writeSpr(cCharacterTransferPopup::kFile, card));
        Q7SprWriter common = buttonAndPanelWriter();
        layout(common, "CommonPopup1", {"<text>title", "<text>body", "<btn>yesBtn", "<btn>noBtn", "<btn>closeBtn"});
        ASSERT_TRUE(writeSpr(cCharacterResetCardLevelPopup::kFile, common));
        loadTexts({{"mgi2201", "+##GETMILAGEAMOUNT##"}, {"mg14071", "Reset"}, {"mg14130", "Collection reset"},
                   {"mg14072", "Get ##Mileage##"}, {"mg14102", "Lose the buff, get ##Mileage##"}});
        // A fractional price shows whether a result is rounded down per copy or at the end.
        setSellPrice(2.5);
        // Reset from level 2 with 70 per cent back.
        auto& ability = itemTable(&ResetTables::m_mapCardAbility)[kType];
        ability.reserved24 = 2;
        ability.nCardResetSellPriceRate = 70;
    }
    // Collections, the reselling flag and the function settings are shared state; a collection
    // left behind could add a second question to the reset in a later test.
    void TearDown() override {
        itemTable(&ResetTables::m_mapCharacterCollection).clear();
        cSingleton<cGlobal>::sharedClass()->m_mapCharacterCollection.clear();
        cSingleton<cGlobal>::sharedClass()->setIsResellingCardProcess(false);
        CLocalizeManager::purgeSharedClass();
        CardListFixture::TearDown();
    }
    void setSellPrice(double price) { itemTable(&ResetTables::m_mapItemInfo)[kCard].sellPrice = price; }
    // Passes the switch in as JSON, with the key asked from the manager instead of written out.
    // limitlevel is 0 in both states, so Enable alone differs.
    static void setReset(bool on) {
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        const std::string json = "{\"" + localize->getFuncData(cCharacterTransferPopup::kFuncCardLevelReset).jsonKey +
                                 "\":{\"Enable\":" + (on ? "1" : "0") + ",\"limitlevel\":0}}";
        ASSERT_TRUE(localize->recvFuncEnableInfoJSON(json.c_str())) << json;
    }
    /// Card kCard alone makes a completed collection.
    void completeCollection() {
        // Two sides have to agree: the table row and the player's stored record share id 31 and
        // hold kCard in slot 0. The empty braces leave the other slots zero.
        _CHARACTER_COLLECTION_DATA row{};
        row.nId = 31;
        row.charStockId[0] = kCard;
        itemTable(&ResetTables::m_mapCharacterCollection)[31] = row;
        stCharacterCollection stored{};
        stored.groupIndex = 31;
        stored.charStockId[0] = kCard;
        cSingleton<cGlobal>::sharedClass()->insertCharacterCollectionInfo(stored);
    }
    // Steps past the command delay before each press, so that repeated presses all count. A popup
    // of another type would receive nothing and raise no failure.
    void press(CCQ7PopupEx* popup, const char* name) {
        pastDelay();
        if (auto* transfer = dynamic_cast<cCharacterTransferPopup*>(popup))
            transfer->OnCommand(nullptr, const_cast<char*>(name));
        else if (auto* reset = dynamic_cast<cCharacterResetCardLevelPopup*>(popup))
            reset->OnCommand(nullptr, const_cast<char*>(name));
    }
};

// The value of one copy is rounded down before it is multiplied: 2.5 becomes 2, so three copies
// show +6, where rounding the total of 7.5 would give 7.
TEST_F(CardTransferTest, TheCountStaysBetweenOneAndTheCopiesOwnedAndTheTransferSendsItsBytes) {
    ownCard(40, kCard, 1, 3);
    gfx::RefPtr<cCharacterTransferPopup> popup(cCharacterTransferPopup::create(kCard));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getTag(), 610);
    EXPECT_EQ(popup->getCount(), 1);
    EXPECT_EQ(textOf(popup.get(), "<text>mileage number"), "+2") << "the value truncated, times one";
    EXPECT_FALSE(shown(popup.get(), "<btn>minor"));
    EXPECT_TRUE(shown(popup.get(), "<btn>plus"));
    // Two presses take the count from 1 to 3; the other two must change nothing, even though the
    // command is called by name and the button is hidden.
    for (int n = 0; n < 4; ++n) press(popup.get(), "<btn>plus");
    EXPECT_EQ(popup->getCount(), 3);
    EXPECT_EQ(textOf(popup.get(), "<text>number"), "3");
    EXPECT_EQ(textOf(popup.get(), "<text>mileage number"), "+6");
    EXPECT_FALSE(shown(popup.get(), "<btn>plus")) << "no copy left";
    EXPECT_TRUE(shown(popup.get(), "<btn>minor"));
    for (int n = 0; n < 4; ++n) press(popup.get(), "<btn>minor");
    EXPECT_EQ(popup->getCount(), 1);
    // Leaves the count at 2, so the message proves the chosen number and not the lowest or highest
    // one.
    press(popup.get(), "<btn>plus");

    press(popup.get(), "<btn>Exchange1");
    EXPECT_EQ(sent(14001), std::vector<std::string>{nettest::Fields().i64(40).i32(kCard).i64(2).str()});
    EXPECT_TRUE(cSingleton<cGlobal>::sharedClass()->getIsResellingCardProcess());
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// Without copies the count starts at 0, below the usual lowest of 1. Plus cannot raise it, and an
// exchange at 0 sends nothing.
TEST_F(CardTransferTest, WithoutDuplicatesNothingIsSentAndThePopupStays) {
    ownCard(41, kCard, 1, 0);
    gfx::RefPtr<cCharacterTransferPopup> popup(cCharacterTransferPopup::create(kCard));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getCount(), 0);
    EXPECT_FALSE(shown(popup.get(), "<btn>plus"));
    press(popup.get(), "<btn>plus");
    EXPECT_EQ(popup->getCount(), 0);
    press(popup.get(), "<btn>Exchange");
    EXPECT_TRUE(sent(14001).empty());
    EXPECT_FALSE(popup->getIsClosingPopup());
}

TEST_F(CardTransferTest, TheResetButtonsFollowTheFunctionTheResetLevelAndTheEquippedCard) {
    struct Case {
        bool function;
        int level;
        bool equipped;
        bool reset, resetDisabled, exchange, exchange1;
    };
    // With the function off, Exchange1 stands alone. With it on, Exchange comes with one of two
    // reset buttons: the active one at level 3, the disabled one at level 1, which is under the
    // reset level of 2, or when the card is equipped.
    const Case cases[] = {
        {false, 3, false, false, false, false, true},
        {true, 3, false, true, false, true, false},
        {true, 1, false, false, true, true, false},
        {true, 3, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        setReset(c.function);
        // The cases share uid 42, so the card of the case before is removed first.
        inventory()->ClearCardInven();
        ownCard(42, kCard, c.level, 2);
        equip(c.equipped ? 42 : 0);
        gfx::RefPtr<cCharacterTransferPopup> popup(cCharacterTransferPopup::create(kCard));
        ASSERT_TRUE(popup);
        SCOPED_TRACE(testing::Message() << c.function << " level " << c.level << " equipped " << c.equipped);
        EXPECT_EQ(shown(popup.get(), "<btn>Lv_reset"), c.reset);
        EXPECT_EQ(shown(popup.get(), "<btn>Lv_reset_d"), c.resetDisabled);
        EXPECT_EQ(shown(popup.get(), "<btn>Exchange"), c.exchange);
        EXPECT_EQ(shown(popup.get(), "<btn>Exchange1"), c.exchange1);
    }
}

TEST_F(CardTransferTest, TheRefundSumsTheCopiesOfEveryLevelAboveOneInDoublePrecision) {
    struct Case {
        int level;
        double sellPrice;
        int rate;
        int64_t mileage;
    };
    // Levels 2..n cost 2 + ... + n copies.
    const Case cases[] = {
        {1, 2.5, 70, 0},
        {2, 2.5, 70, 3},    // 2 x 2.5 x 0.7 = 3.5
        {4, 2.5, 70, 15},   // 9 x 2.5 x 0.7 = 15.75
        {3, 0.3, 10, 0},    // 5 x 0.3 x 0.1 = 0.15
        {5, 1.0, 100, 14},
    };
    for (const Case& c : cases) {
        setSellPrice(c.sellPrice);
        itemTable(&ResetTables::m_mapCardAbility)[kType].nCardResetSellPriceRate = c.rate;
        // The card need not be in the inventory: its level comes from this object, price and rate
        // from the tables.
        cCardTarnelItem card(50, kCard, c.level);
        EXPECT_EQ(cCharacterResetCardLevelPopup::RefundMileage(card), c.mileage) << "level " << c.level;
    }
}

TEST_F(CardTransferTest, ACardOfACompletedCollectionAsksTwiceBeforeTheResetIsSent) {
    completeCollection();
    ownCard(43, kCard, 4, 2);
    gfx::RefPtr<cCharacterResetCardLevelPopup> popup(cCharacterResetCardLevelPopup::create(43));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isPreventTouchOutside());
    EXPECT_EQ(textOf(popup.get(), "<text>title"), "Collection reset");
    EXPECT_EQ(textOf(popup.get(), "<text>body"), "Lose the buff, get 15");
    // The first yes merely replaces the collection warning with the plain question; the reset may
    // go out after the second.
    press(popup.get(), "<btn>yesBtn");
    EXPECT_TRUE(sent(15089).empty());
    EXPECT_FALSE(popup->getIsClosingPopup());
    EXPECT_EQ(textOf(popup.get(), "<text>title"), "Reset");
    EXPECT_EQ(textOf(popup.get(), "<text>body"), "Get 15");
    press(popup.get(), "<btn>yesBtn");
    // The message names the card by its item id, although the popup was created from uid 43.
    EXPECT_EQ(sent(15089), std::vector<std::string>{nettest::Fields().i32(kCard).str()});
    EXPECT_TRUE(popup->getIsClosingPopup());

    // Without the collection one answer sends; "no" sends nothing.
    itemTable(&ResetTables::m_mapCharacterCollection).clear();
    // The stored record of the collection remains; removing the table row is enough to drop the
    // warning. The reset sent above has to go, or the checks below would count it.
    net->clearSentMessages();
    gfx::RefPtr<cCharacterResetCardLevelPopup> plain(cCharacterResetCardLevelPopup::create(43));
    ASSERT_TRUE(plain);
    press(plain.get(), "<btn>noBtn");
    EXPECT_TRUE(sent(15089).empty());
    EXPECT_TRUE(plain->getIsClosingPopup());
    gfx::RefPtr<cCharacterResetCardLevelPopup> once(cCharacterResetCardLevelPopup::create(43));
    press(once.get(), "<btn>yesBtn");
    EXPECT_EQ(sent(15089).size(), 1u);
}

TEST_F(CardTransferTest, TheResetConfirmationHidesTheTransferUntilItLeaves) {
    setReset(true);
    ownCard(44, kCard, 3, 2);
    cCharacterTransferPopup* popup = cCharacterTransferPopup::create(kCard);
    // The layer keeps the transfer popup alive here, so the test holds no reference of its own.
    ASSERT_TRUE(cardpopup::AddToPopupLayer(popup, cCharacterTransferPopup::kTag));
    press(popup, "<btn>Lv_reset");
    auto* reset = dynamic_cast<cCharacterResetCardLevelPopup*>(popupOf(kResetTag));
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(popup->isVisible());
    // Takes the confirmation away without an answer, so the transfer's return depends on its
    // leaving and not on a yes or no.
    cardpopup::RemoveFromPopupLayer(kResetTag);
    EXPECT_TRUE(popup->isVisible()) << "the close callback refills and shows the transfer";
}

}  // namespace
}  // namespace itemstest
