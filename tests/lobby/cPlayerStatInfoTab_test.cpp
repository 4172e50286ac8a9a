// @file Tests of the statistics tab: card, dice and collection parts summed per ability, locks and totals.
#include "lobby/cPlayerStatInfoTab.h"

#include <gtest/gtest.h>

#include <string>

#include "ProfileFixture.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"

namespace {

constexpr int kDiceItem = 6001;

class cPlayerStatInfoTabTest : public profiletest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        loadTexts({{"mg14143", "Lv ##LEVEL##"}});
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("stat_pop", 1000);
        m.bound(0, {0, 0}, {400, 300});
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
        addDice(kDiceItem, [](int) { return std::vector<int>{0, 4, 0}; });
        setModifiers({-1, 0, 1});
    }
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
    ASSERT_TRUE(cUtil::GetCardAbillityForOtherUser(card, profiletest::kCardItem, 3));
    ASSERT_GT(card[1], 0);
    EXPECT_EQ(tab->getTotal(1), card[1] + 4) << "card and dice";
    EXPECT_EQ(text(tab, "<text>stat_minigame_chr"), std::to_string(card[1]));
    EXPECT_EQ(text(tab, "<text>stat_minigame_dice"), "4");
    EXPECT_EQ(text(tab, "<text>stat_minigame_buff"), "-") << "0 shows a dash";
    EXPECT_EQ(text(tab, "<text>stat_minigame_total"), std::to_string(card[1] + 4));
    EXPECT_EQ(tab->getTotal(2), card[2]) << "a locked ability still counts";
    EXPECT_FALSE(tab->getControl("<text>stat_specialcost_chr")->isVisible());
    EXPECT_TRUE(tab->getControl("<scene>stat_specialcost_lock")->isVisible());
    EXPECT_EQ(text(tab, "<text>stat_specialcost_lock"), "Lv 5");
    EXPECT_FALSE(tab->getControl("<scene>stat_minigame_lock")->isVisible());
    EXPECT_EQ(tab->getLuckTotal(), card[1] + 4) << "modifier 0";
    EXPECT_EQ(tab->getDiscountTotal(), card[2]) << "modifier 1";
    EXPECT_EQ(text(tab, "<text>luck_total"), std::to_string(card[1] + 4));
}

TEST_F(cPlayerStatInfoTabTest, UnknownCardLeavesDashes) {
    USERINFO record = user(77, "Other");
    record.stCharInfo.itemInfoUID = 424242;
    cPlayerStatInfoTab* tab = cPlayerStatInfoTab::createWithUserInfo(&record);
    ASSERT_NE(tab, nullptr);
    for (int i = 0; i < cPlayerStatInfoTab::kAbilityCount; ++i) EXPECT_EQ(tab->getTotal(i), 0) << i;
    EXPECT_EQ(text(tab, "<text>stat_minigame_total"), "-");
}

}  // namespace
