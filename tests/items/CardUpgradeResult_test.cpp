// @file Tests of the card upgrade result popup: its steps at the scenes' script events, the open-popup count of
// the tutorial hook and its close.
#include "items/cCharacterUpgradeResultPopup.h"

#include <gtest/gtest.h>

#include "CardListFixture.h"
#include "data/cPlayer.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cCharacterUpgradeInfoPopup.h"

namespace itemstest {
namespace {

// Runs the result popup on a sprite file written by the fixture, so the length of every scene and
// the time of every script event are set here. open() puts a popup on the current scene's popup
// layer, and stepFrames() then moves the engine forward until the events fire. The popup's count
// and level flag are static and outlive a test, so TearDown has to bring them back to zero.
// CardUpgradeResultRowsTest keeps this set-up and adds growth rows, so that an ability and a quest
// skill open at level 3.
constexpr unsigned kChangeBoardMs = 400;
// Has to stay later than kChangeBoardMs. The step test samples at 0.3, 0.5 and 0.8 s, so 400 ms
// must fall between the first two samples and 700 ms between the last two.
constexpr unsigned kNumberingMs = 700;

class CardUpgradeResultTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        Q7SprWriter card = buttonAndPanelWriter();
        layout(card, "Upgrade_Complete_effect",
               {"<_layer>token", "<_scene>eft_B_loop", "<_scene>eft_B", "<scene>eft_F", "<_layer>eft_text", "<btn>OK"});
        // Each step gets a back and a front scene, but the front one alone carries changeBoard.
        // The event's time is therefore the same whichever step the card's level picks.
        for (const char* step : {"1", "2", "3"}) {
            layout(card, std::string("Upgrade_Complete_eft_") + step + "_B", {});
            layout(card, std::string("Upgrade_Complete_eft_") + step + "_F", {})
                .track("changeBoard", 4)
                .setScript("", 0, 0, 0, 0, kChangeBoardMs);
        }
        layout(card, "Upgrade_Complete_eft_text",
               {"<text>Level", "<_layer>gauge", "<_text>Level_number", "<_scene>arr_up_blue", "<_scene>arr_up_green",
                "<text>lucky_num1", "<text>lucky_num2", "<text>discount_num1", "<text>discount_num2",
                "<scene>arr01", "<scene>arr02", "<layer>newabillty", "<_layer>skill_icon_02", "<btn>skill_btn_02",
                "<_layer>skill_lock", "<btn>go", "<_text>skill_current_02", "<_text>skill_up_02", "<_scene>arr_skill",
                "<_scene>skill_num_eft"});
        for (const char* scene : {"bg_luck01", "bg_discount01", "bg_skill01"})
            layout(card, scene, {"<layer>skill_icon", "<text>lucky", "<_text>lucky", "<_text>discount"}, 100, 40);
        layout(card, "Popup_Upgrade_skill_Lock4", {"<_text>lock"}, 60, 60);  // 1 s long
        looks(card, {"bg_small_E", "bg_big_E", "Popup_Upgrade_skill_Lock4_E"});
        // The gauge is a scene apart from the number scene whose script starts it, so one more
        // child in the text layer shows that playNumbering has fired.
        layout(card, "Upgrade_Complete_eft_num", {}).track("playNumbering", 4).setScript("", 0, 0, 0, 0, kNumberingMs);
        layout(card, "Upgrade_Complete_eft_gauge", {});
        // The closing test also creates the upgrade popup, which needs a scene of its own; the
        // three buttons are enough for it.
        layout(card, "Popup_Upgrade", {"<btn>Upgrade", "<btn>Upgrade_d", "<btn>Close"});
        ASSERT_TRUE(writeSpr(cCharacterUpgradeResultPopup::kFile, card));
        loadTexts({{"mgi2289", "Level ##LEVELAFTER##"}, {"mgi1102", "opens at ##LEVEL##"}});
    }
    // The popups go before the reset, because the count falls as a popup leaves the layer; in the
    // other order the removals would change it again.
    void TearDown() override {
        manager->getCurScenePopupLayer()->removeAllChildren();
        cCharacterUpgradeResultPopup::s_iTutorialCount = 0;
        cCharacterUpgradeResultPopup::level3Card = false;
        CardListFixture::TearDown();
    }
    // Gives null and adds nothing when create() yields no popup. The pointer is not retained here,
    // so it is good for as long as the popup stays on the layer. A second popup can be given
    // another tag to stand beside the first.
    cCharacterUpgradeResultPopup* open(int64_t uid, int tag = cCharacterUpgradeResultPopup::kTag) {
        cCharacterUpgradeResultPopup* popup = cCharacterUpgradeResultPopup::create(uid);
        if (popup) manager->getCurScenePopupLayer()->addChild(popup, 0, tag);
        return popup;
    }
};

TEST_F(CardUpgradeResultTest, TheSceneFollowsTheLevelAndTheStepsRunAtTheScriptEvents) {
    struct Case {
        int level;
        const char* front;
    };
    // Level 2 opens no ability row of its own; the maximum level is 5.
    for (const Case& c : {Case{2, "Upgrade_Complete_eft_1_F"}, Case{5, "Upgrade_Complete_eft_3_F"}}) {
        // Emptying the inventory lets uid 70 be added again at the other level.
        inventory()->ClearCardInven();
        ownCard(70, kCard, c.level, 0);
        cCharacterUpgradeResultPopup* popup = open(70);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getFrontScene(), c.front);
        // Neither card can go on: both are owned with 0 copies, and level 5 is the maximum
        // besides.
        EXPECT_FALSE(popup->getCanUpgradeAgain());
        manager->getCurScenePopupLayer()->removeChild(popup, true);
    }

    ownCard(71, kCard, 3, 0);
    cCharacterUpgradeResultPopup* popup = open(71);
    ASSERT_NE(popup, nullptr);
    gfx::Node* token = popup->getControl("<_layer>token");
    gfx::Node* text = popup->getControl("<_layer>eft_text");
    ASSERT_NE(token, nullptr);
    ASSERT_NE(text, nullptr);
    // An empty node takes the place of the old token. It is the layer's one child, as the count at
    // 0.3 s confirms, so a later count of 0 means that the layer was cleared.
    token->addChild(gfx::Node::create());
    const size_t layers = text->getChildrenCount();
    EXPECT_EQ(layers, 2u) << "the text layer and the number scene";

    gfx::test::stepFrames(15, 0.02f);  // 0.3 s
    EXPECT_EQ(token->getChildrenCount(), 1u) << "before changeBoard the old token stays";
    gfx::test::stepFrames(10, 0.02f);  // 0.5 s
    EXPECT_EQ(token->getChildrenCount(), 0u) << "at changeBoard the token is replaced";
    EXPECT_EQ(text->getChildrenCount(), layers) << "the gauge waits for playNumbering";
    gfx::test::stepFrames(15, 0.02f);  // 0.8 s
    EXPECT_EQ(text->getChildrenCount(), layers + 1) << "at playNumbering the gauge scene plays";
}

// The flag needs two things at once, a level 3 card and a count of exactly one. Card 72 is at
// level 3 and card 73 at level 2.
TEST_F(CardUpgradeResultTest, OnlyTheOnlyOpenPopupOfALevelThreeCardRaisesTheTutorialFlag) {
    ownCard(72, kCard, 3, 0);
    ownCard(73, kCardB, 2, 0);
    ASSERT_NE(open(72), nullptr);
    EXPECT_EQ(cCharacterUpgradeResultPopup::s_iTutorialCount, 1);
    EXPECT_TRUE(cCharacterUpgradeResultPopup::level3Card);
    // The same card is opened again, so the count is all that differs from the first popup.
    cCharacterUpgradeResultPopup* second = open(72, 6070);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(cCharacterUpgradeResultPopup::s_iTutorialCount, 2);
    EXPECT_FALSE(cCharacterUpgradeResultPopup::level3Card) << "a second open popup clears it";
    manager->getCurScenePopupLayer()->removeChild(second, true);
    EXPECT_EQ(cCharacterUpgradeResultPopup::s_iTutorialCount, 1);
    // Leaving through removeAllChildren() lowers the count just as removeChild() does. At 0 the
    // next popup is once more the only open one.
    manager->getCurScenePopupLayer()->removeAllChildren();
    EXPECT_EQ(cCharacterUpgradeResultPopup::s_iTutorialCount, 0);
    ASSERT_NE(open(73), nullptr);
    EXPECT_FALSE(cCharacterUpgradeResultPopup::level3Card) << "level 2";
}

TEST_F(CardUpgradeResultTest, ClosingRefreshesTheUpgradePopupOnlyWhenAnotherUpgradeIsPossible) {
    // Gold is plentiful in both cases, so the copies decide: 3 of the 3 needed allow another
    // upgrade, 2 do not.
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.Gold = 100000;
    struct Case {
        int copies;
        bool again;
    };
    // From level 2 the next level needs 3 copies.
    for (const Case& c : {Case{3, true}, Case{2, false}}) {
        inventory()->ClearCardInven();
        ownCard(74, kCard, 2, c.copies);
        // Kept alive by this reference and not by a layer; closing the result popup reaches it all
        // the same.
        gfx::RefPtr<cCharacterUpgradeInfoPopup> info(cCharacterUpgradeInfoPopup::create(74));
        ASSERT_TRUE(info);
        cCharacterUpgradeResultPopup* popup = open(74);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getCanUpgradeAgain(), c.again);
        pastDelay();
        popup->OnCommand(nullptr, const_cast<char*>("<btn>OK"));
        EXPECT_TRUE(popup->getIsClosingPopup());
        // 50 frames of 0.02 s give the close a full second before the upgrade popup is looked at.
        gfx::test::stepFrames(50, 0.02f);
        EXPECT_EQ(info->getIsClosingPopup(), !c.again) << c.copies;
        manager->getCurScenePopupLayer()->removeAllChildren();
    }
    // The player belongs to a process-wide singleton, so the gold would otherwise carry over into
    // the next test.
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.Gold = 0;
}

/// Character type 7 also gains, at level 3, ability 3 and a quest skill of a stage not cleared.
class CardUpgradeResultRowsTest : public CardUpgradeResultTest {
protected:
    std::vector<_CARD_GROWTH_TYPE> extraGrowth() const override { return levelThreeGrowth(901, 3001); }
};

TEST_F(CardUpgradeResultRowsTest, ASkillOpeningAtTheLevelReachedPlaysItsUnlockThenShowsItsQuestButton) {
    struct Case {
        int level;
        bool opensHere;
    };
    // Level 3 is reached from level 2, so the ability and the skill open with this very upgrade.
    // Level 4 is reached from level 3, where both were open already.
    for (const Case& c : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.level);
        inventory()->ClearCardInven();
        ownCard(75, kCard, c.level, 0);
        cCharacterUpgradeResultPopup* popup = open(75);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getNewAbilityOpened(), c.opensHere) << "ability 3 opens at level 3";
        // The row's controls belong to the text scene, a child of the text layer under tag 608,
        // and not to the popup itself.
        auto* text = dynamic_cast<CCQ7UILayer*>(popup->getControl("<_layer>eft_text")->getChildByTag(608));
        ASSERT_NE(text, nullptr);
        gfx::Node* lock = text->getControl("<_layer>skill_lock");
        gfx::Node* go = text->getControl("<btn>go");
        ASSERT_NE(lock, nullptr);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(lock->getChildrenCount(), c.opensHere ? 1u : 0u) << "locked at the level before";
        EXPECT_EQ(go->isVisible(), !c.opensHere) << "the level before had reached it";
        // At level 4 the lock layer has no child to look at, so its scene is fetched just for the
        // level that opens the skill.
        if (c.opensHere) {
            auto* scene = dynamic_cast<CCQ7UILayer*>(lock->getChildren().front());
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(textOf(scene, "<_text>lock"), "opens at 3");
            // The lock scene lasts 1 s. 45 frames end at 0.9 s and the next 10 at 1.1 s, so its
            // end falls between the two checks.
            gfx::test::stepFrames(45, 0.02f);  // 0.9 s
            EXPECT_FALSE(go->isVisible()) << "until the unlock has played";
            const size_t before = scene->getChildrenCount();
            gfx::test::stepFrames(10, 0.02f);
            EXPECT_TRUE(go->isVisible());
            EXPECT_EQ(scene->getChildrenCount(), before + 1) << "the unlock's looping effect";
        }
        manager->getCurScenePopupLayer()->removeAllChildren();
    }
}

}  // namespace
}  // namespace itemstest
