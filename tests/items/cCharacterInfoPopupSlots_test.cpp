// @file Tests of the character information popup's special-ability slots, its help balloons and info buttons,
// and the special abilities of the detailed ability popup.
#include "items/cCharacterDetailAbilityInfo.h"
#include "items/cCharacterInfoPopup.h"

#include <gtest/gtest.h>

#include "CardListFixture.h"
#include "items/CardPopupHelpers.h"
#include "progress/cCollectionBalloon.h"
#include "story/CStoryModeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/CCQ7Sprite.h"

namespace itemstest {
namespace {

using cardpopup::Numbered;

// Only this skill gets a client info row with an icon name in SetUp, and only it is tied to a
// story stage; kPlainSkill has neither.
constexpr int kQuestSkill = 901;
constexpr int kPlainSkill = 902;
constexpr int kStage = 3001;

/// The growth table, reached for a fresh load.
struct GrowthItems : TarnelItemManager {
    using TarnelItemManager::m_mapCardGrowth;
};

/// Character type 7 gains at level 3 a quest skill (story stage 3001) and a plain skill, and at level 2 gold
/// (ability 8, 10 at level 2 up to 50 at level 5).
class InfoPopupSlotsTest : public CardListFixture {
protected:
    // Order matters: the base fixture comes first, then the growth table is reloaded, and the
    // layouts are written before any test opens a popup that reads them.
    void SetUp() override {
        CardListFixture::SetUp();
        // The fixture loads the growth file once per character; keep one copy of its rows.
        itemTable(&GrowthItems::m_mapCardGrowth).clear();
        // Reads the growth file into the map just emptied, so each row is there once and the three
        // expected slots hold three different entries.
        ASSERT_TRUE(tables->getTarnelItem()->LoadCardGrowhType("Data/GrowthType.dat"));
        Q7SprWriter card = buttonAndPanelWriter();
        std::vector<std::string> info = {"<btn>equip", "<btn>more1", "<btn>Close", "<scene>luck", "<scene>discount",
                                         "<_btn>info1", "<_btn>info2", "<_text>lucky", "<_text>discount",
                                         "<layer>token_eft", "<_layer>gauge_Lv", "<_text>num"};
        // The three holders of the information popup; slot() looks them up under the same
        // numbering.
        for (int n = 1; n <= 3; ++n) info.push_back(Numbered("<layer>skill_%d", n));
        layout(card, "Popup_card_info_N", info);
        layout(card, "ability_layer",
               {"<btn>ability_showBalloon", "<layer>skill", "<btn>more1", "<btn>go_q", "<_text>ability_lv",
                "<text>ability_lock", "<layer>lockparent", "<text>ability", "<layer>eft_bg"});
        std::vector<std::string> stats = {"<btn>x"};
        // Five button groups for the detail popup. The numbers are padded to two digits except in
        // ability_lv, so group 1 has "<btn>bg01" but "<_layer>ability_lv1".
        for (int g = 1; g <= 5; ++g)
            for (const std::string& name : {Numbered("<btn>bg%02d", g), Numbered("<_layer>skill%02d", g),
                                            Numbered("<_layer>eft_bg%02d", g), Numbered("<_layer>ability_lv%d", g)})
                stats.push_back(name);
        layout(card, "Stats_Pop", stats);
        layout(card, "skill_lock2", {"<_text>ability_lv"});
        layout(card, "help_balloon", {"<_text>body"});
        looks(card, {"skill_lock1", "ability_layer_eft_bg", "Stats_Pop_eft_bg", "Popup_card_info_eft_token",
                     "homeskill_bg1", "homeskill_bg2"});
        ASSERT_TRUE(writeSpr("spr/My_Item_card.q7spr", card));
        // The quest skill's icon comes as a pair: quest_icon is expected once the skill is usable
        // or shown in the catalogue, quest_icon_d while its stage is still to be cleared.
        ASSERT_TRUE(writeScenes("spr/My_Item_acc_SkillIcon.q7spr", {{"quest_icon", {20, 20}}, {"quest_icon_d", {20, 20}}}));
        ASSERT_TRUE(writeScenes("spr/image.q7spr", {{"icon_gold", {10, 10}}}));
        stLUCKY_ITEM_CLIENT_INFO quest{};
        quest.itemUID = kQuestSkill;
        // string::copy writes no terminator. The row was zeroed above and the copy stops one short
        // of the buffer, so the name always ends in a null.
        std::string("quest_icon").copy(quest.cIconSceneName, sizeof(quest.cIconSceneName) - 1);
        tables->m_mapLuckyItemClientInfo[kQuestSkill] = quest;
        // Despite its name, the MAXLEVEL placeholder receives the level a skill opens at: the
        // quest skill reads "from Lv3".
        loadTexts({{"mgi2261", "from Lv##MAXLEVEL##"}, {"mgi2408", "Lv##STATOPENLV##"}, {"mg5496", "quest first"},
                   {"s4223", "gold +##VALUE##"}, {"mg5357", "take the quest"}, {"mg5355", "luck help"},
                   {"mg1977", "at ##Level##"}, {"_lucky", "Luck"}});
    }
    // The story manager is a singleton that outlives the test, so a stage cleared here would still
    // count as cleared in the next one.
    void TearDown() override {
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->ClearStageInfo();
        CardListFixture::TearDown();
    }
    // Adds gold to the two level 3 skills. Its value grows evenly from 10 at level 2 to 50 at
    // level 5, so level 3 gives 10 + 40/3, shown as 23.
    std::vector<_CARD_GROWTH_TYPE> extraGrowth() const override {
        std::vector<_CARD_GROWTH_TYPE> rows = levelThreeGrowth(kQuestSkill, kStage, kPlainSkill);
        _CARD_GROWTH_TYPE gold{};
        gold.openLevel = 2;
        gold.abilityIndex = 8;
        gold.valueOpen = 10;
        gold.valueMax = 50;
        rows.push_back(gold);
        return rows;
    }
    // Enters the quest skill's stage as won. Together with level 3 on the card, this is what opens
    // the skill.
    static void clearStage() {
        _stSTORY_STAGE_INFO stage{};
        stage.nStage = kStage;
        stage.nFirstWinType = 1;
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->AddStageInfo(&stage);
    }
    /// The popup on the scene's popup layer, so that its actions run.
    cCharacterInfoPopup* open(bool catalogue = false) {
        cCharacterInfoPopup* popup = cCharacterInfoPopup::create(kCard, false, catalogue, true, false);
        // A popup that was not created and one that could not be added both come back as null, so
        // callers need a single check.
        if (popup && !cardpopup::AddToPopupLayer(popup, cCharacterInfoPopup::kTag)) return nullptr;
        return popup;
    }
    static CCQ7UILayer* slot(CCQ7UILayer* popup, int n) {
        // Demands exactly one child: an empty holder and one with a leftover second layer both
        // give null, which makes a stacked refill fail as well.
        gfx::Node* holder = popup->getControl(Numbered("<layer>skill_%d", n).c_str());
        return holder && holder->getChildrenCount() == 1 ? dynamic_cast<CCQ7UILayer*>(holder->getChildren().at(0))
                                                           : nullptr;
    }
    // The control must exist, as there is no null check; a misspelt name crashes the test.
    static int64_t valueOf(CCQ7UILayer* layer, const char* track) { return layer->getControl(track)->getUserValue(); }
    /// The only sprite under the layer's control draws the multi-scene.
    static bool drawsScene(CCQ7UILayer* layer, const char* track, const char* scene) {
        gfx::Node* holder = layer->getControl(track);
        if (!holder || holder->getChildrenCount() != 1) return false;
        auto* sprite = dynamic_cast<CCQ7Sprite*>(holder->getChildren().at(0));
        // A negative number means the sprite does not know the scene, so an unknown name cannot
        // pass as a match.
        return sprite && sprite->getMultiSceneNo(scene) >= 0 && sprite->aniGetDrawingNo() == sprite->getMultiSceneNo(scene);
    }
    // Looks only at the direct children of the popup, so a balloon placed deeper would not be
    // counted.
    static std::vector<cCollectionBalloon*> balloons(gfx::Node* popup) {
        std::vector<cCollectionBalloon*> found;
        for (gfx::Node* child : popup->getChildren())
            if (auto* balloon = dynamic_cast<cCollectionBalloon*>(child)) found.push_back(balloon);
        return found;
    }
};

// Walks one slot through its states. The value on its balloon button tells them apart: 1 below the
// level, 2 when only the stage is open, and the skill's own id once nothing holds it back.
TEST_F(InfoPopupSlotsTest, TheQuestSkillSlotFollowsTheLevelAndTheStage) {
    struct Case {
        const char* name;
        int level;  ///< 0: not owned, catalogue view
        bool cleared;
        std::string text;       ///< in "<text>ability_lock" below the level, else "<text>ability"
        int64_t balloonValue;
        // In order: the lock overlay, whether an icon exists, whether it is the bright one, the
        // go-to-quest button, the more button and the glow behind the icon. The quest and more
        // buttons are never expected together.
        bool locked, icon, lit, quest, more, effect;
    };
    const Case cases[] = {
        {"below the level", 1, false, "from Lv3", 1, true, false, false, false, true, false},
        {"level reached, stage not cleared", 3, false, "quest first", 2, false, true, false, true, false, false},
        {"level reached, stage cleared", 3, true, "", kQuestSkill, false, true, true, false, true, true},
        {"catalogue entry: level 1, entries at the maximum", 0, false, "", kQuestSkill, true, true, true, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the previous card and any cleared stage have to go
        // before the next state is set up.
        inventory()->ClearCardInven();
        cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->ClearStageInfo();
        if (c.cleared) clearStage();
        if (c.level > 0) ownCard(71, kCard, c.level);
        cCharacterInfoPopup* popup = open(c.level == 0);
        ASSERT_NE(popup, nullptr);
        CCQ7UILayer* quest = slot(popup, 1);
        ASSERT_NE(quest, nullptr) << "story skills come first";
        EXPECT_EQ(valueOf(quest, "<btn>ability_showBalloon"), c.balloonValue);
        // The text moves between two controls: the lock control while the overlay is shown, the
        // normal one otherwise.
        EXPECT_EQ(textOf(quest, c.locked ? "<text>ability_lock" : "<text>ability"), c.text);
        if (c.locked) {
            EXPECT_EQ(textOf(quest, "<_text>ability_lv"), "Lv3");
        }
        EXPECT_EQ(shown(quest, "<layer>lockparent"), c.locked);
        EXPECT_EQ(quest->getControl("<layer>skill")->getChildrenCount(), c.icon ? 1u : 0u);
        if (c.icon) {
            EXPECT_TRUE(drawsScene(quest, "<layer>skill", c.lit ? "quest_icon" : "quest_icon_d"));
        }
        EXPECT_EQ(shown(quest, "<btn>go_q"), c.quest);
        EXPECT_EQ(shown(quest, "<btn>more1"), c.more);
        EXPECT_EQ(quest->getControl("<layer>eft_bg")->getChildrenCount(), c.effect ? 1u : 0u);
        // The quest button carries the skill id in every state, even while it is hidden.
        EXPECT_EQ(valueOf(quest, "<btn>go_q"), kQuestSkill);
        // The quest balloon comes one second later, only when the quest can be taken.
        gfx::test::stepFrames(45, 0.02f);
        EXPECT_TRUE(balloons(popup).empty());
        // The 45 frames of 0.02 s above end at 0.9 s, just before the balloon is due; these ten
        // reach 1.1 s, just after it.
        gfx::test::stepFrames(10, 0.02f);
        const std::vector<cCollectionBalloon*> shownBalloons = balloons(popup);
        ASSERT_EQ(shownBalloons.size(), c.quest ? 1u : 0u);
        if (c.quest) {
            EXPECT_EQ(shownBalloons[0]->getBodyText(), "take the quest");
        }
        // Removed by tag, so the next case does not open its popup beside this one.
        cardpopup::RemoveFromPopupLayer(cCharacterInfoPopup::kTag);
    }
}

// The quest skill holds slot 1, so the plain skill is expected in slot 2 and gold in slot 3,
// whatever the card's level.
TEST_F(InfoPopupSlotsTest, PlainSkillsAndAbilitiesTakeTheNextSlots) {
    struct Case {
        int level;
        const char* goldText;
        bool goldIcon;
    };
    // At level 1 gold is still closed, so the lock text promises the 50 of the maximum and no icon
    // is drawn. At level 3 it is open and shows the current 23, the fraction being dropped.
    for (const Case& c : {Case{1, "gold +50", false}, Case{3, "gold +23", true}}) {
        inventory()->ClearCardInven();
        ownCard(72, kCard, c.level);
        cCharacterInfoPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        CCQ7UILayer* plain = slot(popup, 2);
        CCQ7UILayer* gold = slot(popup, 3);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(valueOf(plain, "<btn>ability_showBalloon"), kPlainSkill);
        // A skill without a story stage never offers the quest button, and neither level here
        // gives it the more button.
        EXPECT_FALSE(shown(plain, "<btn>more1"));
        EXPECT_FALSE(shown(plain, "<btn>go_q"));
        EXPECT_EQ(valueOf(gold, "<btn>ability_showBalloon"), 8) << "an ability carries its kind";
        EXPECT_EQ(textOf(gold, c.goldIcon ? "<text>ability" : "<text>ability_lock"), c.goldText)
            << "below the level: the value at the maximum";
        EXPECT_EQ(gold->getControl("<layer>skill")->getChildrenCount(), c.goldIcon ? 1u : 0u);
        // A refill rebuilds the slots in place.
        popup->SetCharacterInfo();
        EXPECT_EQ(popup->getControl("<layer>skill_3")->getChildrenCount(), 1u);
        cardpopup::RemoveFromPopupLayer(cCharacterInfoPopup::kTag);
    }
}

// Each info button is moved right by the drawn width of the text before it, and a balloon takes
// its text from the command or from the value on its sender.
TEST_F(InfoPopupSlotsTest, BalloonsByTheButtonAndInfoButtonsAfterTheirTexts) {
    ownCard(73, kCard, 1);
    cCharacterInfoPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    CCQ7Font* lucky = popup->getControlAsCCQ7Font("<_text>lucky");
    ASSERT_NE(lucky, nullptr);
    const float width = lucky->getTextBounding().size.width;
    // With a width of zero the position check below would pass even if the button had not been
    // moved.
    ASSERT_GT(width, 0.0f);
    // The popup has already shifted its own button, so an untouched copy of the same layout
    // supplies the starting x.
    CCQ7UILayer* fresh = dynamic_cast<CCQ7UILayer*>(CCQ7UILayerEx::simpleUI(cCharacterInfoPopup::kFile, "Popup_card_info_N"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(popup->getControl("<_btn>info1")->getPositionX(),
                    fresh->getControl("<_btn>info1")->getPositionX() + width);

    struct Case {
        const char* command;
        gfx::Node* sender;
        const char* text;
    };
    CCQ7UILayer* quest = slot(popup, 1);
    ASSERT_NE(quest, nullptr);
    gfx::Node* balloonButton = quest->getControl("<btn>ability_showBalloon");
    const Case cases[] = {
        {"<btn>lucky_desc", nullptr, "luck help"},
        {"<btn>ability_showBalloon", balloonButton, "from Lv3"},  // value 1: the level it opens at
    };
    for (const Case& c : cases) {
        pastDelay();
        // OnCommand takes a writable char pointer, but these are string literals, so the handler
        // may only read them.
        popup->OnCommand(c.sender, const_cast<char*>(c.command));
        const std::vector<cCollectionBalloon*> shownBalloons = balloons(popup);
        ASSERT_EQ(shownBalloons.size(), 1u) << c.command;
        EXPECT_EQ(shownBalloons[0]->getBodyText(), c.text);
        // Taken away at once, so the next command is again measured against exactly one balloon.
        shownBalloons[0]->removeFromParentAndCleanup(true);
    }
}

// At level 2 the card sits exactly on gold's opening level, which counts as open, while both level
// 3 skills are still closed.
TEST_F(InfoPopupSlotsTest, TheDetailPopupListsTheSpecialAbilitiesInItsButtons) {
    ownCard(74, kCard, 2);
    const long long mine = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.userUID;
    // The popup is never added to a parent, so this reference is what keeps it alive to the end of
    // the test.
    gfx::RefPtr<cCharacterDetailAbilityInfo> popup(cCharacterDetailAbilityInfo::create(mine, kCard, false, -1, false));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getLevel(), 2);
    struct Case {
        // Slots count from 1 like the control names, while the button's tag counts from 0 as an
        // index into the ability list.
        int slot;
        int64_t value;
        const char* lock;  ///< the lock scene in "<_layer>ability_lv%d", null for none
        bool effect;
    };
    // Quest skill and plain skill (level 3, closed), then gold (open at level 2).
    for (const Case& c : {Case{1, kQuestSkill, "skill_lock2", false}, Case{2, kPlainSkill, "skill_lock2", false},
                          Case{3, 8, nullptr, true}}) {
        auto* button = dynamic_cast<gfx::MenuItem*>(popup->getControl(Numbered("<btn>bg%02d", c.slot).c_str()));
        ASSERT_NE(button, nullptr);
        // Closed abilities keep their button enabled, so it can still be pressed for a balloon.
        EXPECT_TRUE(button->isEnabled()) << c.slot;
        EXPECT_EQ(button->getUserValue(), c.value) << c.slot;
        EXPECT_EQ(button->getTag(), c.slot - 1) << "the balloon's place in the list";
        EXPECT_TRUE(shown(popup.get(), Numbered("<_layer>skill%02d", c.slot)));
        gfx::Node* lock = popup->getControl(Numbered("<_layer>ability_lv%d", c.slot).c_str());
        // The lock layer is added only for a closed ability, where it names the opening level as
        // "at 3"; an open one leaves the holder empty and gets the glow instead.
        ASSERT_EQ(lock->getChildrenCount(), c.lock ? 1u : 0u) << c.slot;
        if (c.lock) {
            EXPECT_EQ(textOf(dynamic_cast<CCQ7UILayer*>(lock->getChildren().at(0)), "<_text>ability_lv"), "at 3");
        }
        EXPECT_EQ(popup->getControl(Numbered("<_layer>eft_bg%02d", c.slot).c_str())->getChildrenCount(),
                  c.effect ? 1u : 0u);
    }
    // Three abilities fill three of the five buttons; the remaining two stay in the layout but
    // must not react.
    for (int unused : {4, 5}) {
        auto* button = dynamic_cast<gfx::MenuItem*>(popup->getControl(Numbered("<btn>bg%02d", unused).c_str()));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled()) << unused;
    }
}

}  // namespace
}  // namespace itemstest
