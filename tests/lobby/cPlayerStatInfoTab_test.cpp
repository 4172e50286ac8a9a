// @file Tests of the statistics tab: card, dice and collection parts summed per ability, locks and totals.
#include "lobby/cPlayerStatInfoTab.h"

#include <gtest/gtest.h>

#include <string>

#include "ProfileFixture.h"
#include "core/cGlobal.h"
#include "data/ClientItemRecords.h"
#include "data/cInventory.h"
#include "rules/TarnelItemRecords_clan.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"

namespace {

constexpr int kDiceItem = 6001;

// Sets up one popup scene, one card with two abilities and one dice, so that a test can build the
// tab from a USERINFO and compare its totals and texts with known values. Controls are looked up
// by name, so the names registered here must match the ones the tests read.
class cPlayerStatInfoTabTest : public profiletest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        loadTexts({{"mg14143", "Lv ##LEVEL##"}});
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("stat_pop", 1000);
        m.bound(0, {0, 0}, {400, 300});
        // The tests read ability 1 from the minigame row and ability 2 from the specialcost row.
        for (const char* stem : {"minigame", "specialcost"}) {
            for (const char* column : {"chr", "dice", "buff", "total", "lock"})
                utiltest::TextTrack(m, std::string("<text>stat_") + stem + "_" + column, 0, 20, 100, 0);
            addSceneTrack(m, std::string("<scene>stat_") + stem + "_lock", 0, 0, 0);
        }
        utiltest::TextTrack(m, "<text>luck_total", 0, 20, 100, 0);
        utiltest::TextTrack(m, "<text>discount_total", 0, 20, 100, 0);
        ASSERT_TRUE(writeSpr("spr/info_pop.q7spr", w));
        loadItems({Item(profiletest::kCardItem, 2, profiletest::kCharacterType), Item(kDiceItem, 3)});
        // Ability 1 open from level 1 (10 .. 100), ability 2 only from level 5 (7 .. 70).
        _CARD_GROWTH_TYPE late{};
        late.openLevel = 5;
        late.abilityIndex = 2;
        late.valueOpen = 7;
        late.valueMax = 70;
        addCharacter(profiletest::kCharacterType, 10, {{0, 0}, {10, 100}}, {late});
        // The dice gives 4 to ability 1 and nothing to abilities 0 and 2, so a difference of 4
        // from the card value shows that the dice was counted.
        addDice(kDiceItem, [](int) { return std::vector<int>{0, 4, 0}; });
        // The values run by ability from 0 up: the first test expects ability 1, which has 0 here,
        // in the luck total and ability 2, which has 1, in the discount total.
        setModifiers({-1, 0, 1});
    }
    // An absent control yields a text that no test expects, so the comparison fails readably
    // instead of following a null pointer.
    static std::string text(cPlayerStatInfoTab* tab, const std::string& name) {
        CCQ7Font* font = tab->getControlAsCCQ7Font(name.c_str());
        return font ? std::string(font->getOriginalText().c_str()) : std::string("<missing>");
    }
};

TEST_F(cPlayerStatInfoTabTest, ColumnsAreSummedAndLockedAbilitiesShowTheirLevel) {
    USERINFO record = user(77, "Other");
    record.stCharInfo.EquipDiceItemInfoUID = kDiceItem;
    record.stCharInfo.EquipDiceEnchantNum = 0;
    cPlayerStatInfoTab* tab = cPlayerStatInfoTab::createWithUserInfo(&record);
    ASSERT_NE(tab, nullptr);
    int32_t card[13] = {};
    // Level 3 has to equal the card level that user() puts in the record, or the expected values
    // belong to another level. It is below 5, so ability 2 is locked.
    ASSERT_TRUE(cUtil::GetCardAbillityForOtherUser(card, profiletest::kCardItem, 3));
    // A zero would be shown as a dash, and the text checks below compare with the number.
    ASSERT_GT(card[1], 0);
    EXPECT_EQ(tab->getTotal(1), card[1] + 4) << "card and dice";
    EXPECT_EQ(text(tab, "<text>stat_minigame_chr"), std::to_string(card[1]));
    EXPECT_EQ(text(tab, "<text>stat_minigame_dice"), "4");
    EXPECT_EQ(text(tab, "<text>stat_minigame_buff"), "-") << "0 shows a dash";
    EXPECT_EQ(text(tab, "<text>stat_minigame_total"), std::to_string(card[1] + 4));
    EXPECT_EQ(tab->getTotal(2), card[2]) << "a locked ability still counts";
    EXPECT_FALSE(tab->getControl("<text>stat_specialcost_chr")->isVisible());
    EXPECT_TRUE(tab->getControl("<scene>stat_specialcost_lock")->isVisible());
    // The opening level 5 of ability 2 replaces the mark in "Lv ##LEVEL##", which gives "Lv 5".
    EXPECT_EQ(text(tab, "<text>stat_specialcost_lock"), "Lv 5");
    EXPECT_FALSE(tab->getControl("<scene>stat_minigame_lock")->isVisible());
    EXPECT_EQ(tab->getLuckTotal(), card[1] + 4) << "modifier 0";
    EXPECT_EQ(tab->getDiscountTotal(), card[2]) << "modifier 1";
    EXPECT_EQ(text(tab, "<text>luck_total"), std::to_string(card[1] + 4));
}

TEST_F(cPlayerStatInfoTabTest, UnknownCardLeavesDashes) {
    USERINFO record = user(77, "Other");
    // This id is not among the items loaded in SetUp, so the card has nothing to add, and a total
    // of 0 is written as a dash.
    record.stCharInfo.itemInfoUID = 424242;
    cPlayerStatInfoTab* tab = cPlayerStatInfoTab::createWithUserInfo(&record);
    ASSERT_NE(tab, nullptr);
    for (int i = 0; i < cPlayerStatInfoTab::kAbilityCount; ++i) EXPECT_EQ(tab->getTotal(i), 0) << i;
    EXPECT_EQ(text(tab, "<text>stat_minigame_total"), "-");
}

TEST_F(cPlayerStatInfoTabTest, BuffColumnSumsTheUnconditionalBuffsOfKnownCollections) {
    // Skill 900 at collection level 3: ability 0 +6, ability 2 +6, ability 8 +4, and conditional luck and discount
    // totals (+6 each) that stay out of the columns.
    auto* skills = new utiltest::TestSkills();
    tables->m_pSkillMgr.reset(skills);
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    inventory->setSkillManager(skills);
    // Clears the inventory's pointer when the test is left, also when an ASSERT returns early. The
    // inventory belongs to the shared cGlobal and would otherwise keep a pointer to this test's
    // skill manager.
    struct Unhook {
        cInventory* inventory;
        ~Unhook() { inventory->setSkillManager(nullptr); }
    } unhook{inventory};
    SKILL_UID_INFO& skill = skills->add(900, {});
    // The expected buffs fit a straight line from level 1 to level 5. At level 3 ability 0 gives 2
    // + 8 * 2 / 4 = 6, ability 2 gives 4 + 4 * 2 / 4 = 6, and ability 8, starting from 0, gives 8
    // * 2 / 4 = 4.
    skill.MaxEnchantNum = 5;
    skill.ability[0] = 2;
    skill.maxAbility[0] = 10;
    skill.ability[2] = 4;
    skill.maxAbility[2] = 8;
    skill.maxAbility[8] = 8;
    // Collections 1 and 2 carry the skill, but only 1 is a known collection of the holder.
    std::vector<_CHARACTER_COLLECTION_DATA> subs(2);
    for (int i = 0; i < 2; ++i) {
        subs[i].nId = i + 1;
        subs[i].nSkillUID = 900;
    }
    ASSERT_TRUE(writeRecords("Data/CollectionSub.dat", subs));
    ASSERT_TRUE(tables->getTarnelItem()->LoadCharacterCollectionSub("Data/CollectionSub.dat"));
    _stCharacterCollectionBase known{};
    known.nGroupIndex = 1;
    known.nOnOff = 1;
    known.nOutput = 1;
    ASSERT_TRUE(writeRecords("Data/CharacterCollectionBase.dat", std::vector<_stCharacterCollectionBase>{known}));
    ASSERT_TRUE(tables->LoadCharaterCollection("Data/CharacterCollectionBase.dat"));

    USERINFO record = user(77, "Other");
    // This tab is built before the collections are put into the record, so its totals hold the
    // card's share and the checks below can measure the buff alone.
    cPlayerStatInfoTab* bare = cPlayerStatInfoTab::createWithUserInfo(&record);
    ASSERT_NE(bare, nullptr);
    int before[cPlayerStatInfoTab::kAbilityCount];
    for (int i = 0; i < cPlayerStatInfoTab::kAbilityCount; ++i) before[i] = bare->getTotal(i);

    // Slots hold a collection id and its level. Ids 0, -1 and the unknown 2 add nothing even at
    // level 3, while collection 1 in two slots counts twice: ability 0 then rises by 12.
    const struct {
        stCOLLECTION_BUFF slots[3];
        int factor;  // how many times collection 1 counts
    } cases[] = {{{{1, 3}, {0, 3}, {0, 0}}, 1}, {{{1, 3}, {2, 3}, {-1, 3}}, 1}, {{{1, 3}, {0, 0}, {1, 3}}, 2}};
    for (const auto& c : cases) {
        std::copy(c.slots, c.slots + 3, record.stEquipcharacterCollection);
        cPlayerStatInfoTab* tab = cPlayerStatInfoTab::createWithUserInfo(&record);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getTotal(0), before[0] + 6 * c.factor) << c.factor;
        EXPECT_EQ(tab->getTotal(2), before[2] + 6 * c.factor) << "a locked card ability plus the buff";
        EXPECT_EQ(tab->getTotal(8), before[8] + 4 * c.factor) << "an ability without controls is summed";
        EXPECT_EQ(tab->getTotal(1), before[1]) << "no buff on ability 1";
        // Together with 0, 1, 2 and 8 this covers abilities 0 to 12, so a buff added at a wrong
        // index is noticed.
        for (int i : {3, 4, 5, 6, 7, 9, 10, 11, 12}) EXPECT_EQ(tab->getTotal(i), before[i]) << i;
        EXPECT_EQ(text(tab, "<text>stat_specialcost_buff"), std::to_string(6 * c.factor));
        EXPECT_EQ(text(tab, "<text>stat_minigame_buff"), "-");
    }
}

}  // namespace
