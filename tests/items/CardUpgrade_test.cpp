// @file Tests of the card upgrade popup and its opening from the card information popup.
#include "items/cCharacterUpgradeInfoPopup.h"

#include <gtest/gtest.h>

#include "CardListFixture.h"
#include "data/cPlayer.h"
#include "items/cCharacterInfoPopup.h"
#include "story/CStoryModeManager.h"
#include "support/SentRecord.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "tests/net/WireBytes.h"

namespace itemstest {
namespace {

// Creates the upgrade popup for cards put in the inventory and reads back which controls show and
// what they say. The gold and the inventory are shared state that the popup reads, so the tests
// put both in place before create(). press() sends a command by name, and the recorded network
// messages tell whether an upgrade went out. CardUpgradeRowsTest adds growth rows at level 3 and
// sets the story stage records on which the quest skill depends.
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
                "<_text>upgrade txt2_d", "<scene>btn_upgrade_eft", "<btn>Close", "<_layer>skill_icon_02",
                "<btn>skill_btn_02", "<_layer>skill_lock", "<btn>go", "<_text>skill_current_02", "<_text>skill_up_02",
                "<_scene>arr_skill", "<_scene>skill_num_eft"});
        // The information popup gets its scene in the same sprite file, for the test that opens
        // the upgrade popup from there.
        layout(card, "Popup_card_info_N", {"<btn>upgrade", "<btn>Close"});
        for (const char* scene : {"bg_luck", "bg_discount", "bg_skill"})
            layout(card, scene, {"<layer>skill_icon", "<text>lucky", "<_text>lucky", "<_text>discount"}, 100, 40);
        layout(card, "Popup_Upgrade_skill_Lock2", {"<_text>lock"}, 60, 60);
        // The scenes ending in _E serve as the looping effects that the rows test looks for.
        looks(card, {"bg_small_E", "Popup_Upgrade_skill_Lock2_E"});
        ASSERT_TRUE(writeSpr(cCharacterUpgradeInfoPopup::kFile, card));
        loadTexts({{"mgi2172", "Upgrade ##CARDNAME##"}, {"cardname", "Hero"}, {"mgi1102", "opens at ##LEVEL##"}});
    }
    void TearDown() override {
        // The player outlives the fixture, so the gold goes back to 0 for the tests that follow.
        setGold(0);
        CardListFixture::TearDown();
    }
    // Gold_P is zeroed along with it, so no amount from elsewhere can blur cases that differ by a
    // single coin, such as 299 against 300.
    static void setGold(int64_t gold) {
        cPlayer* player = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
        player->UI.Gold = gold;
        player->UI.Gold_P = 0;
    }
    // Moves past the command delay before each press, so several presses can follow one another in
    // a test. The sender is null, so the commands pressed this way have to work from the name
    // alone.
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
    // 299 and 300 lie on either side of the price, so a test for "more than" in place of "at
    // least" would fail at 300.
    for (const Case& c : {Case{299, false}, Case{300, true}, Case{5000, true}}) {
        setGold(c.gold);
        gfx::RefPtr<cCharacterUpgradeInfoPopup> popup(cCharacterUpgradeInfoPopup::create(60));
        ASSERT_TRUE(popup);
        EXPECT_EQ(shown(popup.get(), "<btn>Upgrade"), c.enough) << c.gold;
        EXPECT_EQ(shown(popup.get(), "<btn>Upgrade_d"), !c.enough) << c.gold;
        EXPECT_EQ(shown(popup.get(), "<scene>btn_upgrade_eft"), c.enough) << c.gold;
        // Checked in all three cases: the price follows the level and not the gold at hand.
        EXPECT_EQ(textOf(popup.get(), "<_text>upgrade txt2"), "300");
        EXPECT_FALSE(popup->getIsClosingPopup());
    }
}

TEST_F(CardUpgradeTest, TheNextLevelsNumbersShowAndAMaxLevelCardCloses) {
    setGold(1000);
    // Level 4 is one below the maximum, so the column for the next level shows the values of level
    // 5.
    ownCard(61, kCard, 4, 5);
    gfx::RefPtr<cCharacterUpgradeInfoPopup> popup(cCharacterUpgradeInfoPopup::create(61));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getTag(), 606);
    EXPECT_EQ(textOf(popup.get(), "<text>title"), "Upgrade Hero");
    EXPECT_EQ(textOf(popup.get(), "<_text>lucky_num2"), "30") << "luck at the maximum level";
    EXPECT_TRUE(shown(popup.get(), "<_text>lucky_num2"));
    EXPECT_FALSE(popup->getIsClosingPopup());

    // The level is raised straight in the owned record. SetUpgradeButtonState() finds it there,
    // which shows that the popup works from the record and not from a level noted at create().
    inventory()->GetCardItem(61)->GetHaveItem()->nUpgradeLevel = 5;
    popup->SetUpgradeButtonState();
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(CardUpgradeTest, TheUpgradeSendsTheNextLevelOnlyWhenTheGoldCoversIt) {
    ownCard(62, kCard, 1, 5);  // level 2 costs 200 gold
    // One coin short at first, then exactly the price: 199 sends nothing and 200 sends the
    // request.
    setGold(199);
    gfx::RefPtr<cCharacterUpgradeInfoPopup> popup(cCharacterUpgradeInfoPopup::create(62));
    ASSERT_TRUE(popup);
    press(popup.get(), "<btn>Upgrade_d");
    EXPECT_TRUE(sent(10001).empty());
    setGold(200);
    press(popup.get(), "<btn>Upgrade");
    // The request holds two 32-bit fields, the card's item id and the level asked for. That level
    // is 2, the one after the current 1, and the owned uid 62 is not part of it.
    EXPECT_EQ(sent(10001), std::vector<std::string>{nettest::Fields().i32(kCard).i32(2).str()});

    // A card that left the inventory sends nothing.
    net->clearSentMessages();
    // The popup outlives its card here, so the press has to cope with a uid that no longer leads
    // to an owned card.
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
    // The information popup is made from an item id, which does not say which owned card is meant.
    // The uid travels as the button's user value.
    button->setUserValue(63);
    pastDelay();
    info->OnCommand(button, const_cast<char*>("<btn>upgrade"));
    auto* popup = dynamic_cast<cCharacterUpgradeInfoPopup*>(popupOf(606));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getOwnedUid(), 63);
}

// The two skill ids differ so that the go button can be shown to carry the quest skill and not the
// plain one.
constexpr int kQuestSkillId = 901;
constexpr int kLevelSkillId = 902;
constexpr int kQuestStage = 3001;

/// Character type 7 also gains, at level 3, ability 3 (of the third group), a quest skill of stage 3001 and a
/// plain skill.
class CardUpgradeRowsTest : public CardUpgradeTest {
protected:
    // Stage records sit in a singleton, so a stage cleared here would still count as cleared in
    // the next test.
    void TearDown() override {
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->ClearStageInfo();
        CardUpgradeTest::TearDown();
    }
    std::vector<_CARD_GROWTH_TYPE> extraGrowth() const override {
        return levelThreeGrowth(kQuestSkillId, kQuestStage, kLevelSkillId);
    }
    // The record starts zeroed; the stage number and a first win type other than 0 are enough for
    // the popup to take the quest as done.
    static void clearStage() {
        _stSTORY_STAGE_INFO stage{};
        stage.nStage = kQuestStage;
        stage.nFirstWinType = 1;
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->AddStageInfo(&stage);
    }
};

TEST_F(CardUpgradeRowsTest, TheQuestSkillRowAndTheGainsFollowTheLevelAndTheQuest) {
    struct Case {
        const char* name;
        int level;
        bool cleared;
        bool lock, lockEffect, go, values, opensNext;
    };
    // The columns after "cleared" are the expected results. The lock shows below level 3 whatever
    // the quest's state; from level 3 on the quest decides between the go button and the values,
    // which exclude each other.
    const Case cases[] = {
        {"two levels below the skill", 1, false, true, false, false, false, false},
        {"one level below: it opens next", 2, false, true, true, false, false, true},
        {"level reached, quest not cleared", 3, false, false, false, true, false, false},
        {"level reached, quest cleared", 3, true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cards and stage records are both emptied, so uid 64 can be added at another level and no
        // round leans on the one before.
        inventory()->ClearCardInven();
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->ClearStageInfo();
        if (c.cleared) clearStage();
        ownCard(64, kCard, c.level, 1);
        gfx::RefPtr<cCharacterUpgradeInfoPopup> popup(cCharacterUpgradeInfoPopup::create(64));
        ASSERT_TRUE(popup);
        gfx::Node* lock = popup->getControl("<_layer>skill_lock");
        ASSERT_NE(lock, nullptr);
        // Has to stop the test on a wrong count, since front() below needs the child to be there.
        ASSERT_EQ(lock->getChildrenCount(), c.lock ? 1u : 0u);
        if (c.lock) {
            auto* scene = dynamic_cast<CCQ7UILayer*>(lock->getChildren().front());
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(textOf(scene, "<_text>lock"), "opens at 3");
            EXPECT_EQ(scene->getChildrenCount() > 1, c.lockEffect) << "the looping effect of a skill opening next";
        }
        EXPECT_EQ(shown(popup.get(), "<btn>go"), c.go);
        if (c.go) {
            // The user value tells which skill the button stands for.
            EXPECT_EQ(popup->getControl("<btn>go")->getUserValue(), kQuestSkillId);
        }
        EXPECT_EQ(shown(popup.get(), "<_text>skill_current_02"), c.values);
        // What opens at the next level: the ability first (one only), then the plain skill.
        const auto& gains = popup->getControl("<layer>newabillty")->getChildren();
        // Two gains open at level 3, and each brings its scene and an effect sprite: 2 x 2 = 4
        // children. The other rounds stay below that number.
        ASSERT_EQ(gains.size() >= 4, c.opensNext);
        if (c.opensNext) {
            EXPECT_EQ(textOf(dynamic_cast<CCQ7UILayer*>(gains.front()), "<text>lucky"), cUtil::GetAbilityString(3));
            EXPECT_NE(dynamic_cast<CCQ7Sprite*>(gains.at(1)), nullptr) << "each scene with its looping effect";
        }
    }
}

}  // namespace
}  // namespace itemstest
