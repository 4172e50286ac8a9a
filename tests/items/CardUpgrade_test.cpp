// @file Tests of the card upgrade popup and its opening from the card information popup.
#include "items/cCharacterUpgradeInfoPopup.h"

#include <gtest/gtest.h>

#include "CardListFixture.h"
#include "data/cPlayer.h"
#include "items/cCharacterInfoPopup.h"
#include "tests/net/WireBytes.h"

namespace itemstest {
namespace {

class CardUpgradeTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        Q7SprWriter card = buttonAndPanelWriter();
        layout(card, "Popup_Upgrade",
               {"<text>title", "<layer>card", "<_layer>gauge", "<_text>txt_guage", "<_scene>arr_up_blue",
                "<_scene>arr_up_green", "<_text>lucky_num1",
                "<_text>discount_num1", "<_text>lucky_num2", "<_text>discount_num2", "<scene>arr1", "<scene>arr2",
                "<_scene>lucky_num_eft", "<_scene>discount_num_eft", "<scene>arr01", "<layer>newabillty",
                "<text>YouHave txt", "<btn>Upgrade", "<btn>Upgrade_d", "<_text>upgrade txt2",
                "<_text>upgrade txt2_d", "<scene>btn_upgrade_eft", "<btn>Close"});
        layout(card, "Popup_card_info_N", {"<btn>upgrade", "<btn>Close"});
        ASSERT_TRUE(writeSpr(cCharacterUpgradeInfoPopup::kFile, card));
        loadTexts({{"mgi2172", "Upgrade ##CARDNAME##"}, {"cardname", "Hero"}});
    }
    void TearDown() override {
        setGold(0);
        CardListFixture::TearDown();
    }
    static void setGold(int64_t gold) {
        cPlayer* player = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
        player->UI.Gold = gold;
        player->UI.Gold_P = 0;
    }
    void press(cCharacterUpgradeInfoPopup* popup, const char* name) {
        pastDelay();
        popup->OnCommand(nullptr, const_cast<char*>(name));
    }
};

TEST_F(CardUpgradeTest, TheButtonFollowsTheGoldForTheNextLevel) {
    ownCard(60, kCard, 2, 5);  // level 3 costs 300 gold
    struct Case {
        int64_t gold;
        bool enough;
    };
    for (const Case& c : {Case{299, false}, Case{300, true}, Case{5000, true}}) {
        setGold(c.gold);
        gfx::RefPtr<cCharacterUpgradeInfoPopup> popup(cCharacterUpgradeInfoPopup::create(60));
        ASSERT_TRUE(popup);
        EXPECT_EQ(shown(popup.get(), "<btn>Upgrade"), c.enough) << c.gold;
        EXPECT_EQ(shown(popup.get(), "<btn>Upgrade_d"), !c.enough) << c.gold;
        EXPECT_EQ(shown(popup.get(), "<scene>btn_upgrade_eft"), c.enough) << c.gold;
        EXPECT_EQ(textOf(popup.get(), "<_text>upgrade txt2"), "300");
        EXPECT_FALSE(popup->getIsClosingPopup());
    }
}

TEST_F(CardUpgradeTest, TheNextLevelsNumbersShowAndAMaxLevelCardCloses) {
    setGold(1000);
    ownCard(61, kCard, 4, 5);
    gfx::RefPtr<cCharacterUpgradeInfoPopup> popup(cCharacterUpgradeInfoPopup::create(61));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getTag(), 606);
    EXPECT_EQ(textOf(popup.get(), "<text>title"), "Upgrade Hero");
    EXPECT_EQ(textOf(popup.get(), "<_text>lucky_num2"), "30") << "luck at the maximum level";
    EXPECT_TRUE(shown(popup.get(), "<_text>lucky_num2"));
    EXPECT_FALSE(popup->getIsClosingPopup());

    inventory()->GetCardItem(61)->GetHaveItem()->nUpgradeLevel = 5;
    popup->SetUpgradeButtonState();
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(CardUpgradeTest, TheUpgradeSendsTheNextLevelOnlyWhenTheGoldCoversIt) {
    ownCard(62, kCard, 1, 5);  // level 2 costs 200 gold
    setGold(199);
    gfx::RefPtr<cCharacterUpgradeInfoPopup> popup(cCharacterUpgradeInfoPopup::create(62));
    ASSERT_TRUE(popup);
    press(popup.get(), "<btn>Upgrade_d");
    EXPECT_TRUE(sent(10001).empty());
    setGold(200);
    press(popup.get(), "<btn>Upgrade");
    EXPECT_EQ(sent(10001), std::vector<std::string>{nettest::Fields().i32(kCard).i32(2).str()});

    // A card that left the inventory sends nothing.
    net->clearSentMessages();
    inventory()->DelCardItem(62);
    press(popup.get(), "<btn>Upgrade");
    EXPECT_TRUE(sent(10001).empty());
}

TEST_F(CardUpgradeTest, TheInformationPopupsUpgradeButtonOpensThePopupOfTheOwnedCard) {
    ownCard(63, kCard, 1, 5);
    gfx::RefPtr<cCharacterInfoPopup> info(cCharacterInfoPopup::create(kCard, false, true, true, false));
    ASSERT_TRUE(info);
    gfx::Node* button = info->getControl("<btn>upgrade");
    ASSERT_NE(button, nullptr);
    button->setUserValue(63);
    pastDelay();
    info->OnCommand(button, const_cast<char*>("<btn>upgrade"));
    auto* popup = dynamic_cast<cCharacterUpgradeInfoPopup*>(popupOf(606));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getOwnedUid(), 63);
}

}  // namespace
}  // namespace itemstest
