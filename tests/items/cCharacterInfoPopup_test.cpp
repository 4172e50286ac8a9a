// @file Tests of the character information popup and the detailed ability popup: the upgrade buttons, the
// panel thresholds and the ability rows by open level.
#include "items/cCharacterDetailAbilityInfo.h"
#include "items/cCharacterInfoPopup.h"

#include <gtest/gtest.h>

#include "CardWidgetFixture.h"
#include "core/cCallTrace.h"
#include "items/CardPopupHelpers.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace itemstest {
namespace {

// Builds one character and a sprite file holding the scenes that both popups look up by name. The
// tests lean on round numbers set here: luck is 6 of 12 at level 1 and 12 of 12 at level 7, so the
// half and full thresholds are met exactly. Changing an ability value, a modifier or the maximum
// level shifts expected texts and icons in several tests at once.
class CharacterPopupTest : public CardWidgetFixture {
protected:
    void SetUp() override {
        CardWidgetFixture::SetUp();
        // A fatal failure inside SetUp makes gtest skip the test body, so no test runs against
        // popups whose layout could not be written.
        ASSERT_TRUE(writePopupFile());
        loadTexts({{"mgi2400", "##CURRENTLUCK##/##MAXLUCK##"}, {"mgi2402", "##CURRENTDISCOUNT##/##MAXDISCOUNT##"},
                   {"mgi2401", "##CURRENTPARAM##/##MAXPARAM##"}, {"mgi2403", "##CURRENTPARAM##/##MAXPARAM##"},
                   {"mgi2408", "Lv##STATOPENLV##"}, {"mgi2159", "##CARDSTACKNUM##/##UPGRADENUM##"},
                   {"mgi2171", "Lv.##CARDLEVEL##"}, {"mg4547", "MAX"}});
        // Abilities 0 and 2 count as luck, 1 and 3 as discount.
        setModifiers({0, 1, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2});
        // Value-initialisation zeroes the fields not set here. Both of these abilities open at
        // level 3: index 2 adds luck from 1 up to 4, index 3 adds discount from 2 up to 4. Before
        // that level they add nothing to the current value but already count towards the maximum,
        // hence 6/12 and not 6/8.
        _CARD_GROWTH_TYPE late{};
        late.openLevel = 3;
        late.abilityIndex = 2;
        late.valueOpen = 1;
        late.valueMax = 4;
        _CARD_GROWTH_TYPE same{};
        same.openLevel = 3;
        same.abilityIndex = 3;
        same.valueOpen = 2;
        same.valueMax = 4;
        // Luck is 6 at level 1 (ability 2 not open yet) against a maximum of 8 + 4: exactly half.
        addCharacter(kType, 7, {{6, 8}, {2, 4}}, {late, same});
    }
    // A null layer or an absent control counts as not shown, so a false result alone does not
    // prove that the control exists.
    static bool shown(CCQ7UILayer* layer, const std::string& name) {
        gfx::Node* node = layer ? layer->getControl(name.c_str()) : nullptr;
        return node && node->isVisible();
    }
    // The marker returned for a failed lookup differs from an empty text, so a wrong control name
    // stands out in the failure message.
    static std::string textOf(CCQ7UILayer* layer, const std::string& name) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name.c_str()) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    }
    // The stats panels are not controls of the popup itself but tagged children under a holder
    // layer, so the lookup takes two steps. It gives null when the holder is absent or the child
    // under that tag has another type.
    static CCQ7UILayerEx* panel(cCharacterDetailAbilityInfo* popup, const char* holder, int tag) {
        gfx::Node* node = popup->getControl(holder);
        return node ? dynamic_cast<CCQ7UILayerEx*>(node->getChildByTag(tag)) : nullptr;
    }

    // The popups find their controls by track name, so a scene needs the right names and prefixes
    // rather than real art. The result of the write is handed back for SetUp to assert.
    bool writePopupFile() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("plain", 500).cell(0, 0, 20, 20, -1, 0).bound(0, {0, 0}, {20, 20});
        // Stacks the tracks downwards from 290 in steps of 9, each 8 high where a height is given,
        // so neighbours do not overlap. The longest lists here have 26 tracks, which puts the last
        // one at 290 - 25 * 9 = 65, still inside the 300 high bound.
        auto add = [&](const std::string& name, const std::vector<std::string>& tracks) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            m.track("<bound>", 4).setScript("<bound>", 0, 300, 400, 0);
            int y = 290;
            for (const std::string& track : tracks) {
                // The substring matches the text prefix with and without its underscore, and the
                // layer test below does the same for layers. Names that match neither, such as
                // buttons and scenes, become scene tracks.
                if (track.find("text>") != std::string::npos) {
                    utiltest::TextTrack(m, track, 0, y, 400, y - 8);
                } else if (track.find("layer>") != std::string::npos || track.find("<layer>") != std::string::npos) {
                    // A layer track has an area but an empty script: it is a holder to which the
                    // popups add children such as gauge bars, effects and stats panels.
                    m.track(track, 4).setScript("", 0, y, 400, y - 8);
                } else {
                    addSceneTrack(m, track, 0, 10, static_cast<float>(y));
                }
                y -= 9;
            }
        };
        add("Popup_card_info_N", {"<btn>upgrade", "<btn>upgrade_d", "<text>MaxLv", "<_text>gold", "<_text>gold_d",
                                  "<scene>luck", "<scene>discount", "<_text>gauge_num1", "<_text>gauge_num2",
                                  "<text>Level", "<text>title", "<text>Notfound", "<scene>gauge_Lv", "<btn>more1",
                                  "<btn>equip", "<_text>num", "<btn>Close", "<btn>more", "<_layer>gauge",
                                  "<_layer>gauge02", "<_layer>gauge_Lv", "<scene>howtoget", "<_text>howtoget02",
                                  "<text>description_character", "<layer>token_eft", "<layer>token_eft_b"});
        add("Popup_card_info_eft_token", {});
        add("Popup_card_info_eft_token_b", {});
        add("Stats_Pop", {"<layer>Stats_Luck", "<layer>Stats_Discount", "<scene>bg_dark_1", "<scene>bg_dark_2",
                          "<btn>x"});
        // Luck and discount use the same four rows of six tracks, so the names are built once and
        // copied. With two abilities listed per panel, rows 3 and 4 stay unused, which lets a test
        // check that spare rows are hidden.
        std::vector<std::string> rows;
        for (int j = 1; j <= 4; ++j)
            for (const std::string& name :
                 {cardpopup::Numbered("<text>status_%d", j), cardpopup::Numbered("<_text>CP_%d", j),
                  cardpopup::Numbered("<scene>status_dot_%d", j), cardpopup::Numbered("<layer>Lock%d", j),
                  cardpopup::Numbered("<_text>status_%d_lock", j), cardpopup::Numbered("<_text>CP_%d_lock", j)})
                rows.push_back(name);
        std::vector<std::string> luck = rows, discount = rows;
        luck.insert(luck.begin(), {"<scene>icon_luck", "<text>luck_num"});
        discount.insert(discount.begin(), {"<scene>icon_discount", "<text>discount_num"});
        add("Stats_Luck", luck);
        add("Stats_Discount", discount);
        // This scene is placed inside a row's lock layer and names the opening level; with the
        // template from SetUp, level 3 reads Lv3.
        add("Stats_lock", {"<text>Lv"});
        // The tests tell the icons apart by scene number, so each look needs a scene of its own,
        // even one without tracks.
        for (const char* icon : {"icon_luck_1", "icon_luck_2", "icon_discount_1", "icon_discount_2"}) add(icon, {});
        add("help_balloon", {"<text>body"});
        return writeSpr("spr/My_Item_card.q7spr", w);
    }
};

// After the card id come the flags show max, catalogue view, upgrade allowed and quest view, in
// that order. With show max, a card that is not owned is displayed at the table's maximum level;
// without it, the next test finds the level 1 values.
TEST_F(CharacterPopupTest, TheInformationPopupKeepsItsOptionsAndTag) {
    cCharacterInfoPopup* popup = cCharacterInfoPopup::create(kCard, true, false, true, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), 601);
    EXPECT_TRUE(popup->getShowMax());
    EXPECT_FALSE(popup->getIsCatalogue());
    EXPECT_TRUE(popup->getIsUpgradeAllowed()) << "the third argument allows the upgrade buttons";
    EXPECT_FALSE(popup->getIsQuestView());
    EXPECT_EQ(popup->getShownLevel(), 7) << "an unowned card at its maximum level";
    EXPECT_TRUE(shown(popup, "<text>Notfound"));
    EXPECT_FALSE(shown(popup, "<scene>gauge_Lv"));
    EXPECT_EQ(popup->getCopiesNeeded(), 0) << "no cost row beyond the last level";
    EXPECT_EQ(textOf(popup, "<_text>num"), "0/0");
    CCQ7Sprite* luck = popup->getControlAsCCQ7Sprite("<scene>luck");
    ASSERT_NE(luck, nullptr);
    // At level 7 luck is 8 + 4 = 12 of 12, which selects the second icon.
    EXPECT_EQ(luck->aniGetDrawingNo(), luck->getMultiSceneNo("icon_luck_2"));
}

TEST_F(CharacterPopupTest, TheInformationPopupFillsItsGaugesTextsAndHint) {
    // The bars come from a separate sprite file, where a bound is enough: the test reads a bar's
    // progress ratio, not its picture.
    Q7SprWriter gauges;
    gauges.sheet(32, 16);
    for (const char* scene : {"gauge_mint", "gauge_purple", "Card_gauge_1"}) {
        auto& m = gauges.multiScene(scene, 1000);
        m.bound(0, {0, 0}, {100, 10});
        m.track("<bound>", 4).setScript("<bound>", 0, 10, 100, 0);
    }
    ASSERT_TRUE(writeSpr("spr/gauge01.q7spr", gauges));
    _CharacterData& character = tables->m_mapCharacterData[kType];
    // The table fields hold text keys, not the texts. The popup has to resolve desc7 and gain7
    // through the texts loaded below before it can show them.
    std::snprintf(character.characterDesc, sizeof(character.characterDesc), "%s", "desc7");
    std::snprintf(character.GainInformation, sizeof(character.GainInformation), "%s", "gain7");
    character.HowToGetType = 2;
    loadTexts({{"desc7", "a brave hero"}, {"gain7", "from the shop"}, {"mg5687", "none"},
               {"mgi2165", "##CURRENTLUCK##/##MAXLUCK##"}, {"mgi2159", "##CARDSTACKNUM##/##UPGRADENUM##"},
               {"mg4547", "MAX"}});
    struct Case {
        const char* name;
        int level;  ///< 0: not owned
        int64_t copies;
        bool catalogue;
        const char* stack;
        float stackRatio;
        bool hint;
    };
    // Luck 6 against a maximum of 12 at level 1; level n + 1 costs n + 1 copies.
    const Case cases[] = {
        {"not owned", 0, 0, false, "0/2", 0.0f, true},
        {"owned", 1, 1, false, "1/2", 0.5f, false},
        {"owned, catalogue view", 1, 1, true, "1/2", 0.5f, true},
    };
    // Luck stays 6/12 in the three rounds, because a card that is not owned reads as level 1 when
    // show max is off. The stack differs: level 2 costs 2 copies, so 1 copy gives 1/2 and a ratio
    // of 0.5, while 0 copies give 0/2 and 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uid 700 is reused between rounds, so the inventory is emptied first.
        inventory()->ClearCardInven();
        if (c.level > 0) {
            ASSERT_NE(ownCard(700, kCard, c.level, c.copies), nullptr);
        }
        cCharacterInfoPopup* popup = cCharacterInfoPopup::create(kCard, false, c.catalogue, false, false);
        ASSERT_TRUE(cardpopup::AddToPopupLayer(popup, cCharacterInfoPopup::kTag));
        gfx::test::stepFrames(15, 0.02f);
        EXPECT_EQ(textOf(popup, "<text>description_character"), "a brave hero");
        EXPECT_EQ(textOf(popup, "<_text>gauge_num2"), "6/12");
        CCQ7Sprite* luck = popup->getControlAsCCQ7Sprite("<scene>luck");
        EXPECT_EQ(luck->aniGetDrawingNo(), luck->getMultiSceneNo("icon_luck_1")) << "exactly half";
        auto* mint = dynamic_cast<CCQ7Sprite*>(popup->getControl("<_layer>gauge")->getChildByTag(1));
        ASSERT_NE(mint, nullptr);
        EXPECT_FLOAT_EQ(mint->aniGetProgressRatio(), 0.5f);
        EXPECT_EQ(textOf(popup, "<_text>num"), c.stack);
        gfx::Node* stackGauge = popup->getControl("<_layer>gauge_Lv");
        // ASSERT also guards the next line: it leaves the test before at(0) could run on an empty
        // list.
        ASSERT_EQ(stackGauge->getChildrenCount(), 1u) << "one bar, however often filled";
        auto* bar = dynamic_cast<CCQ7Sprite*>(stackGauge->getChildren().at(0));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->aniGetProgressRatio(), c.stackRatio);
        EXPECT_EQ(shown(popup, "<scene>howtoget"), c.hint);
        if (c.hint) {
            EXPECT_EQ(textOf(popup, "<_text>howtoget02"), "from the shop");
        }
        EXPECT_EQ(popup->getControl("<layer>token_eft")->getChildrenCount(), 1u);
        // Filling an existing popup again must drop the old effect and bar before adding new ones,
        // or children would pile up under the holders. The holders themselves stay, so stackGauge
        // can still be read after the call.
        popup->SetCharacterInfo();
        EXPECT_EQ(popup->getControl("<layer>token_eft")->getChildrenCount(), 1u) << "a refill replaces the effect";
        EXPECT_EQ(stackGauge->getChildrenCount(), 1u);
        // The next round adds its popup under the same tag, so this one has to leave the layer
        // first.
        cardpopup::RemoveFromPopupLayer(cCharacterInfoPopup::kTag);
    }
    // An owned card at its maximum level has no cost row for the next: "mg4547" over an empty bar.
    inventory()->ClearCardInven();
    ASSERT_NE(ownCard(700, kCard, 7, 4), nullptr);
    // This popup is not added to a parent, so the RefPtr holds the reference that keeps it alive.
    gfx::RefPtr<cCharacterInfoPopup> top(cCharacterInfoPopup::create(kCard, false, false, false, false));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getCopiesNeeded(), 0);
    EXPECT_EQ(textOf(top.get(), "<_text>num"), "MAX");
    gfx::Node* topGauge = top->getControl("<_layer>gauge_Lv");
    ASSERT_EQ(topGauge->getChildrenCount(), 1u);
    auto* topBar = dynamic_cast<CCQ7Sprite*>(topGauge->getChildren().at(0));
    ASSERT_NE(topBar, nullptr);
    EXPECT_FLOAT_EQ(topBar->aniGetProgressRatio(), 0.0f) << "4 copies against none needed";
    inventory()->ClearCardInven();
    // No luck ability: the maximum is 0 and the numbers give way to "mg5687".
    setModifiers({2, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    // The popup fills its texts while it is created, so the modifiers have to be changed before
    // this call.
    gfx::RefPtr<cCharacterInfoPopup> noLuck(cCharacterInfoPopup::create(kCard, false, false, false, false));
    ASSERT_TRUE(noLuck);
    EXPECT_EQ(textOf(noLuck.get(), "<_text>gauge_num2"), "none");
}

TEST_F(CharacterPopupTest, UpgradeButtonsFollowTheOwnedCard) {
    struct Case {
        bool allowed;
        int level;       ///< 0: no owned card
        int64_t copies;
        bool upgrade, disabled, maxText;
    };
    // Going from level 2 to 3 costs 3 copies: 3 enable the button and 2 show the disabled one.
    // Without an owned card or at level 7 there is nothing to upgrade, so the max text takes the
    // place of both buttons. The first row has 9 copies, more than enough, and shows that the flag
    // alone can hide everything.
    for (const Case& c : {Case{false, 2, 9, false, false, false}, Case{true, 0, 0, false, false, true},
                          Case{true, 7, 1, false, false, true}, Case{true, 2, 3, true, false, false},
                          Case{true, 2, 2, false, true, false}}) {
        inventory()->ClearCardInven();
        if (c.level > 0) {
            ASSERT_NE(ownCard(700, kCard, c.level, c.copies), nullptr);
        }
        cCharacterInfoPopup* popup = cCharacterInfoPopup::create(kCard, false, false, c.allowed, false);
        ASSERT_NE(popup, nullptr);
        // Before the check the max text shows, so "left as it is" is visible.
        popup->getControl("<text>MaxLv")->setVisible(true);
        popup->SetBtn();
        EXPECT_EQ(shown(popup, "<btn>upgrade"), c.upgrade) << c.level << "/" << c.copies;
        EXPECT_EQ(shown(popup, "<btn>upgrade_d"), c.disabled) << c.level << "/" << c.copies;
        // The text was switched on just before SetBtn, so a row that expects false proves that
        // SetBtn hides it.
        EXPECT_EQ(shown(popup, "<text>MaxLv"), c.maxText && c.allowed) << c.level << "/" << c.copies;
        if (c.allowed && c.level > 0) {
            EXPECT_EQ(popup->getControl("<btn>upgrade")->getUserValue(), 700);
            EXPECT_EQ(popup->getControl("<btn>upgrade_d")->getUserValue(), 700);
            EXPECT_EQ(popup->getControl("<btn>equip")->getUserValue(), 700) << "equip carries the first owned uid";
        }
        if (c.disabled) {
            EXPECT_NE(textOf(popup, "<_text>gold_d"), "") << "the price is still filled in";
        }
    }
}

TEST_F(CharacterPopupTest, PanelIconsMeetHalfAndFullExactly) {
    struct Case {
        int level;
        int drawing;  ///< 0 none, 1 "_1", 2 "_2"
    };
    // The modifiers changed in the last round stay changed, so that round must remain last. The
    // drawings follow from 6/12 at level 1, 12/12 at level 7 and 0/4 once ability 0 no longer
    // counts as luck.
    for (const Case& c : {Case{1, 1}, Case{7, 2}, Case{1, 0}}) {
        // Last: only ability 2 counts as luck, not open at level 1 (0 of 4).
        if (c.drawing == 0) setModifiers({2, 1, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2});
        cCharacterDetailAbilityInfo* popup = cCharacterDetailAbilityInfo::create(1, kCard, false, c.level, false);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getTag(), 602);
        CCQ7UILayerEx* luck = panel(popup, "<layer>Stats_Luck", 603);
        ASSERT_NE(luck, nullptr);
        CCQ7Sprite* icon = luck->getControlAsCCQ7Sprite("<scene>icon_luck");
        ASSERT_NE(icon, nullptr);
        if (c.drawing == 0) {
            EXPECT_NE(icon->aniGetDrawingNo(), icon->getMultiSceneNo("icon_luck_1"));
            EXPECT_NE(icon->aniGetDrawingNo(), icon->getMultiSceneNo("icon_luck_2"));
        } else {
            EXPECT_EQ(icon->aniGetDrawingNo(), icon->getMultiSceneNo(c.drawing == 1 ? "icon_luck_1" : "icon_luck_2"))
                << "level " << c.level;
        }
    }
}

TEST_F(CharacterPopupTest, AbilityRowsOpenByLevelInOrder) {
    cCharacterDetailAbilityInfo* popup = cCharacterDetailAbilityInfo::create(1, kCard, false, 2, false);
    ASSERT_NE(popup, nullptr);
    // The key is the opening level and the value the ability index. Level 3 abilities are listed
    // although the popup was created for level 2, because locked rows are shown too. A multimap
    // keeps the rows in level order and allows several abilities to open at one level.
    const std::multimap<int, int> luck = {{1, 0}, {3, 2}};
    EXPECT_EQ(popup->getLuckRows(), luck);
    const std::multimap<int, int> discount = {{1, 1}, {3, 3}};
    EXPECT_EQ(popup->getDiscountRows(), discount);
    CCQ7UILayerEx* panelLayer = panel(popup, "<layer>Stats_Luck", 603);
    ASSERT_NE(panelLayer, nullptr);
    EXPECT_TRUE(shown(panelLayer, "<_text>CP_1")) << "open at level 1";
    // A row shows its own ability against that ability's maximum, so this is 6/8 and not the panel
    // total of 12; the value is still 6 at level 2.
    EXPECT_EQ(textOf(panelLayer, "<_text>CP_1"), "6/8");
    EXPECT_FALSE(shown(panelLayer, "<_text>CP_2")) << "opens at level 3";
    EXPECT_TRUE(shown(panelLayer, "<_text>CP_2_lock"));
    EXPECT_TRUE(shown(panelLayer, "<layer>Lock2"));
    gfx::Node* lock = panelLayer->getControl("<layer>Lock2");
    ASSERT_EQ(lock->getChildrenCount(), 1u);
    EXPECT_EQ(textOf(dynamic_cast<CCQ7UILayer*>(lock->getChildren().at(0)), "<text>Lv"), "Lv3");
    EXPECT_FALSE(shown(panelLayer, "<_text>CP_3")) << "unused rows stay hidden";
    EXPECT_FALSE(shown(popup, "<scene>bg_dark_1")) << "rows were listed";
    // Another run keeps one panel.
    popup->SetLuckyAbility();
    EXPECT_EQ(popup->getControl("<layer>Stats_Luck")->getChildrenCount(), 1u);
}

TEST_F(CharacterPopupTest, WithoutRowsTheDarkBackgroundStays) {
    // Modifier 2 puts an ability in neither group, so both lists end up empty although the
    // character still has its abilities.
    setModifiers({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    cCharacterDetailAbilityInfo* popup = cCharacterDetailAbilityInfo::create(1, kCard, false, 2, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getLuckRows().empty());
    EXPECT_TRUE(shown(popup, "<scene>bg_dark_1"));
    EXPECT_TRUE(shown(popup, "<scene>bg_dark_2"));
}

}  // namespace
}  // namespace itemstest
