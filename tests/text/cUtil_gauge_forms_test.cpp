// @file Tests of the other ability row forms, the labels, the card-power list, the dice slots of the book and the
// shop, and the upgrade arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cItemInfo.h"
#include "data/cPlayer.h"
#include "data/cTarnelItem.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/UILayerFixture.h"

namespace {

class GaugeFormsTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_TRUE(writeCardGaugeLooks());
        ASSERT_TRUE(writeScenes("spr/arrows.q7spr", {{"arr_up_green", {10, 10}}, {"arr_up_green_ani", {10, 10}}}));
        ASSERT_TRUE(writeScenes("spr/gauge01.q7spr", {{"card_eft", {10, 10}}}));
        setModifiers({0, 0, 1, 0, 1, 0, 1, 2, 2, 2, 2, 1, 2});
    }
    /// A UI layer of one multi-scene made by `fill` (a 32 x 16 sheet whose scene 0 is a 100 x 40 button look).
    template <class Fill>
    CCQ7UILayer* layerOf(const std::string& file, const std::string& name, Fill fill) {
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& look = w.scene("okScene", 500);
        look.cell(0, 0, 100, 40, -1, 0);
        look.bound(0, {0, 0}, {100, 40});
        auto& m = w.multiScene(name, 1000);
        m.bound(0, {0, 0}, {600, 600});
        fill(m);
        EXPECT_TRUE(writeSpr(file, w));
        CCQ7UILayer* layer = CCQ7UILayer::simpleUI(file.c_str(), name.c_str());
        if (layer) lobby()->addChild(layer);
        return layer;
    }
    static void row(q7spr::MultiScene& m, const std::string& layer, const std::string& number, const std::string& dice,
                    int y) {
        m.track(layer, 4).setScript("", 0, y + 20, 100, y);
        utiltest::TextTrack(m, number, 110, y + 20, 160, y);
        utiltest::TextTrack(m, dice, 170, y + 20, 220, y);
    }
    static std::string text(CCQ7UILayer* layer, const std::string& name) {
        CCQ7Font* font = layer->getControlAsCCQ7Font(name.c_str());
        return font ? font->getText().c_str() : "(none)";
    }
    static float ratio(gfx::Node* control, int tag) {
        CCQ7Sprite* bar = control ? dynamic_cast<CCQ7Sprite*>(control->getChildByTag(tag)) : nullptr;
        return bar ? bar->aniGetProgressRatio() : -1.0f;
    }
    cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    cPlayer* player() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }
};

TEST_F(GaugeFormsTest, ACharacterRecordUsesTheAlternativeNamesAndNoLabel) {
    addCharacter(5, 10, {{20, 20}, {60, 60}});
    loadItems({Item(50001, 2, 5), Item(10001, 3)});
    addDice(10001, [](int level) { return std::vector<int>{level, 2}; });
    loadColoured({{"s1531", "Class"}});
    CCQ7UILayer* layer = layerOf("spr/rows.q7spr", "rows", [](q7spr::MultiScene& m) {
        row(m, "<layer>gauge1", "<text>gaugenum1", "<text>gaugenum2_1", 60);
        row(m, "<layer>gage_2", "<text>gageNum_2", "<text>diceNum_2", 120);
        utiltest::TextTrack(m, "<text>gageInfoText_1", 300, 40, 400, 20);
    });
    ASSERT_NE(layer, nullptr);
    stCHARINFO info{};
    info.itemInfoUID = 50001;
    info.nUpgradeLevel = 1;
    ASSERT_TRUE(cUtil::UpdateAbilityGauge(layer, &info, 10001, 3));
    step(0.5f);
    EXPECT_EQ(text(layer, "<text>gaugenum1"), "20");
    EXPECT_EQ(text(layer, "<text>gaugenum2_1"), "+3");
    EXPECT_NEAR(ratio(layer->getControl("<layer>gauge1"), 0), 0.20f, 0.01f);
    EXPECT_NEAR(ratio(layer->getControl("<layer>gauge1"), 2), 0.23f, 0.01f);
    EXPECT_EQ(text(layer, "<text>gageNum_2"), "60");
    EXPECT_NEAR(ratio(layer->getControl("<layer>gage_2"), 1), 0.60f, 0.01f);
    EXPECT_EQ(text(layer, "<text>gageInfoText_1"), "") << "this form sets no label";

    info.itemInfoUID = 777;
    EXPECT_FALSE(cUtil::UpdateAbilityGauge(layer, &info, -1, 0));
    EXPECT_EQ(text(layer, "<text>gaugenum1"), "20") << "a failed lookup changes nothing";
}

TEST_F(GaugeFormsTest, StartingCardShopItemAndOwnedDiceForms) {
    addCharacter(5, 10, {{20, 80}, {0, 0}, {0, 0}});
    loadItems({Item(50001, 2, 5), Item(10001, 3)});
    addDice(10001, [](int level) { return std::vector<int>{level * 10}; });
    loadColoured({{"s1531", "Class"}});
    CCQ7UILayer* layer = layerOf("spr/rows.q7spr", "rows", [](q7spr::MultiScene& m) {
        for (int i = 1; i <= 3; ++i)
            row(m, "<layer>gage_" + std::to_string(i), "<text>gageNum_" + std::to_string(i),
                "<text>diceNum_" + std::to_string(i), 60 * i);
        utiltest::TextTrack(m, "<text>gageInfoText_1", 300, 40, 400, 20);
    });
    ASSERT_NE(layer, nullptr);
    _FIRST_CREATE_CARD_INFO first{};
    first.itemInfoUID = 50001;
    ASSERT_TRUE(cUtil::UpdateAbilityGauge(layer, &first));
    EXPECT_EQ(text(layer, "<text>gageNum_1"), "20");
    EXPECT_EQ(text(layer, "<text>gageInfoText_1"), "") << "no label for a starting card";

    cItemInfo item;
    item.setItemInfo(tables->getTarnelItem()->GetItemInfo(50001), 0, 0);
    ASSERT_TRUE(cUtil::UpdateAbilityGauge(layer, &item, true));
    EXPECT_EQ(text(layer, "<text>gageNum_1"), "80") << "at the type's maximum level";
    EXPECT_EQ(text(layer, "<text>gageInfoText_1"), "Class");
    ASSERT_TRUE(cUtil::UpdateAbilityGauge(layer, &item, false));
    EXPECT_EQ(text(layer, "<text>gageNum_1"), "20");

    stTARNEL_ITEM record{};
    record.OwnedItemUID = 3;
    record.ItemInfoUID = 10001;
    record.EnchantNum = 2;
    cTarnelItem* dice = inventory()->AddItem(&record);
    cCardTarnelItem card(1, 50001, 1);
    ASSERT_TRUE(cUtil::UpdateAbilityGauge(layer, &card, dice, 0));
    EXPECT_EQ(text(layer, "<text>diceNum_1"), "+20") << "the owned dice at its level";
    ASSERT_TRUE(cUtil::UpdateAbilityGauge(layer, &card, static_cast<cTarnelItem*>(nullptr), 0));
}

TEST_F(GaugeFormsTest, LabelsAreShortenedAndTheirButtonsOpenTheBalloon) {
    CCQ7UILayer* layer = layerOf("spr/labels.q7spr", "labels", [](q7spr::MultiScene& m) {
        utiltest::TextTrack(m, "<text>gageInfoText_2", 10, 40, 60, 20);
        addSceneTrack(m, "<_btn>gageInfoText_2", 0, 10, 20);
        utiltest::TextTrack(m, "<text>status_3", 10, 140, 60, 120);
        addSceneTrack(m, "<_btn>status_3", 0, 10, 120);
        utiltest::TextTrack(m, "<text>gageInfoText_4", 10, 240, 60, 220);  // no button
    });
    ASSERT_NE(layer, nullptr);
    const std::string whole(80, 'W');
    for (const char* name : {"<text>gageInfoText_2", "<text>status_3", "<text>gageInfoText_4"})
        layer->getControlAsCCQ7Font(name)->setText(whole.c_str());
    cUtil::UpdateAbilityLabels(layer);
    for (const char* name : {"<text>gageInfoText_2", "<text>status_3"}) {
        const std::string shown = text(layer, name);
        ASSERT_GT(shown.size(), 3u) << name;
        EXPECT_LT(shown.size(), whole.size()) << name;
        EXPECT_EQ(shown.substr(shown.size() - 3), "...") << name;
        EXPECT_EQ(std::string(layer->getControlAsCCQ7Font(name)->getOriginalText().c_str()), whole) << name;
    }
    EXPECT_EQ(text(layer, "<text>gageInfoText_4"), whole) << "a label without its button stays";

    // A press of the label's button opens the global state's text balloon on it.
    Q7SprWriter gift;
    gift.sheet(32, 16);
    auto& balloonScene = gift.multiScene("gift_balloon", 1000);
    balloonScene.bound(0, {0, 0}, {200, 80});
    utiltest::TextTrack(balloonScene, "<text>body", 10, 70, 190, 10);
    ASSERT_TRUE(writeSpr("spr/lobby.q7spr", gift));
    CCQ7MenuItemSprite* balloonButton = layer->getControlAsCCQ7MenuItemSprite("<_btn>gageInfoText_2");
    ASSERT_NE(balloonButton, nullptr);
    EXPECT_EQ(balloonButton->getUserData(), layer);
    balloonButton->activate();
    EXPECT_NE(balloonButton->getChildByTag(606), nullptr);
}

TEST_F(GaugeFormsTest, TheCardPowerListShowsValuedAbilitiesAndPadsToSeven) {
    std::vector<std::pair<int, int>> abilities(13, {0, 0});
    abilities[0] = {5, 5};
    abilities[7] = {9, 9};
    abilities[11] = {4, 4};
    addCharacter(5, 10, abilities);
    loadItems({Item(50001, 2, 5), Item(10001, 3)});
    addDice(10001, [](int) { return std::vector<int>{0, 0, 3, 0, 0, 0, 0, 6}; });
    loadColoured({{"mg2320", "Luck A"}, {"mg2322", "Discount A"}, {"mg2327", "Discount D"}, {"mg4731", "CP"},
                  {"mg4732", ""}, {"mg4742", "Dice ##CPDICE##"}});
    Q7SprWriter info;
    info.sheet(32, 16);
    auto& title = info.multiScene("title_list", 1000);
    title.bound(0, {0, 0}, {300, 40});
    utiltest::TextTrack(title, "<text>CP", 0, 40, 100, 0);
    utiltest::TextTrack(title, "<text>CP_point", 100, 40, 200, 0);
    utiltest::TextTrack(title, "<text>DP_point", 200, 40, 300, 0);
    auto& row = info.multiScene("cp_list", 1000);
    row.bound(0, {0, 0}, {300, 40});
    utiltest::TextTrack(row, "<text>gageInfoText", 0, 40, 100, 0);
    utiltest::TextTrack(row, "<text>gaugenum1", 100, 40, 200, 0);
    utiltest::TextTrack(row, "<text>gaugenum2", 200, 40, 300, 0);
    ASSERT_TRUE(writeSpr("spr/info_pop.q7spr", info));
    CCQ7UILayer* layer = layerOf("spr/cp.q7spr", "cp", [](q7spr::MultiScene& m) {
        m.track("<scroll>CPlist", 4).setScript("v", 10, 590, 310, 10);
    });
    ASSERT_NE(layer, nullptr);
    CCQ7ScrollLayer* list = layer->getControlAsCCQ7ScrollLayer("<scroll>CPlist");
    ASSERT_NE(list, nullptr);
    stCHARINFO charInfo{};
    charInfo.itemInfoUID = 50001;
    charInfo.nUpgradeLevel = 1;
    charInfo.EquipDiceItemInfoUID = 10001;
    for (int pass = 0; pass < 2; ++pass) cUtil::UpdateAbilityItem(layer, &charInfo);

    ASSERT_EQ(list->getItemCount(), 8) << "the list is emptied first: a header and seven rows";
    CCQ7UILayer* header = dynamic_cast<CCQ7UILayer*>(list->getItemByIndex(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(text(header, "<text>CP"), "CP");
    EXPECT_EQ(text(header, "<text>CP_point"), "") << "an empty entry is not shown";
    EXPECT_EQ(text(header, "<text>DP_point"), "Dice 3");
    const auto rowText = [&list](int index, const char* name) {
        return text(dynamic_cast<CCQ7UILayer*>(list->getItemByIndex(index)), name);
    };
    EXPECT_EQ(rowText(1, "<text>gageInfoText"), "Luck A");
    EXPECT_EQ(rowText(1, "<text>gaugenum1"), "5");
    EXPECT_EQ(rowText(1, "<text>gaugenum2"), "+0");
    EXPECT_EQ(rowText(2, "<text>gageInfoText"), "Discount A");
    EXPECT_EQ(rowText(2, "<text>gaugenum1"), "") << "no card value";
    EXPECT_EQ(rowText(2, "<text>gaugenum2"), "+3");
    EXPECT_EQ(rowText(3, "<text>gageInfoText"), "Discount D") << "ability 7 is never listed";
    CCQ7UILayer* padding = dynamic_cast<CCQ7UILayer*>(list->getItemByIndex(7));
    ASSERT_NE(padding, nullptr);
    EXPECT_FALSE(padding->getControl("<text>gaugenum1")->isVisible());
}

TEST_F(GaugeFormsTest, BookAndShopDiceSlots) {
    const gfx::Color4B book(9, 0, 0, 255), shop(0, 9, 0, 255);
    loadColoured({{"mgi1604", "", book}, {"in1281", "", shop}, {"s1852", "Luck B"}, {"s1858", "Rent"},
                  {"s1731", "None"}, {"mgi1858", "##currenct##/##maxskill##%"}, {"mgi1859", "##currenct##/##maxskill##p"}});
    const auto make = [this](const std::string& name) {
        CCQ7UILayer* layer = layerOf("spr/" + name + ".q7spr", name, [](q7spr::MultiScene& m) {
            for (int s = 1; s <= 3; ++s) {
                const std::string n = std::to_string(s);
                utiltest::TextTrack(m, "<text>DiceStatus_" + n, 0, s * 60 + 20, 100, s * 60);
                utiltest::TextTrack(m, "<text>DiceGageNum_" + n, 110, s * 60 + 20, 200, s * 60);
                m.track("<layer>DiceGauge_" + n, 4).setScript("", 210, s * 60 + 20, 310, s * 60);
            }
        });
        for (int s = 1; layer && s <= 3; ++s) {
            CCQ7Sprite* bar = CCQ7Sprite::spriteMultiSceneWithFile("spr/image.q7spr", "gauge_card1");
            layer->getControl("<layer>DiceGauge_" + std::to_string(s))->addChild(bar, 0, s);
        }
        return layer;
    };
    const int32_t cur[13] = {0, 5, 0, 0, 0, 0, 0, 0, 12};
    const int32_t max[13] = {0, 15, 0, 0, 0, 0, 0, 0, 40};
    CCQ7UILayer* bookLayer = make("book");
    CCQ7UILayer* shopLayer = make("shop");
    ASSERT_TRUE(bookLayer && shopLayer);
    cUtil::UpdateAbilityDiceGaugeForBook(bookLayer, cur, max);
    cUtil::UpdateAbilityDiceGaugeForShop(shopLayer, cur, max);
    step(0.5f);
    EXPECT_EQ(text(bookLayer, "<text>DiceStatus_1"), "Luck B");
    EXPECT_EQ(bookLayer->getControlAsCCQ7Font("<text>DiceStatus_1")->getTextColor(), book);
    EXPECT_EQ(shopLayer->getControlAsCCQ7Font("<text>DiceStatus_1")->getTextColor(), shop);
    EXPECT_EQ(text(bookLayer, "<text>DiceGageNum_1"), "5/15p");
    EXPECT_EQ(text(bookLayer, "<text>DiceStatus_2"), "Rent");
    EXPECT_EQ(text(bookLayer, "<text>DiceGageNum_2"), "12/40%");
    EXPECT_NEAR(ratio(bookLayer->getControl("<layer>DiceGauge_2"), 2), 0.1f, 0.01f) << "moved to 12 of 120";
    EXPECT_EQ(text(bookLayer, "<text>DiceStatus_3"), "None");
    EXPECT_EQ(text(bookLayer, "<text>DiceGageNum_3"), "");
    EXPECT_FALSE(bookLayer->getControl("<layer>DiceGauge_3")->isVisible()) << "the book hides an empty slot";
    EXPECT_TRUE(shopLayer->getControl("<layer>DiceGauge_3")->isVisible()) << "the shop does not";
    EXPECT_TRUE(bookLayer->getControl("<layer>DiceGauge_2")->isVisible());
}

TEST_F(GaugeFormsTest, UpgradeArrowsOfCards) {
    addCharacter(5, 10, {{1, 1}});
    loadItems({Item(50001, 2, 5), Item(60001, 2, 5)});
    cCardTarnelItem* card = new cCardTarnelItem(1, 50001, 3);
    inventory()->AddCardItem(card);
    inventory()->AddCardItem(new cCardTarnelItem(2, 60001, 10));
    gfx::Node* bar = gfx::Node::create();
    CCQ7Sprite* arrow = CCQ7Sprite::spriteMultiSceneWithFile("spr/arrows.q7spr", "arr_up_green");
    gfx::Node* layer = gfx::Node::create();
    lobby()->addChild(bar);
    lobby()->addChild(arrow);
    lobby()->addChild(layer);
    ASSERT_NE(arrow, nullptr);
    const auto shown = [&] { return std::make_pair(bar->isVisible(), arrow->isVisible()); };

    // Level 4 needs 4 copies and 400 gold.
    EXPECT_FALSE(cUtil::setCharacterGaugeEft(bar, arrow, 50001, layer, "card_eft", -1)) << "one copy owned";
    EXPECT_EQ(shown(), std::make_pair(true, false));
    EXPECT_FALSE(cUtil::setCharacterGaugeEft(bar, arrow, 50001, layer, "card_eft", 4)) << "ready, but no gold";
    EXPECT_EQ(shown(), std::make_pair(false, true));
    EXPECT_EQ(arrow->getMultiSceneName(), "arr_up_green");
    EXPECT_EQ(layer->getChildByTag(613), nullptr);
    player()->UI.Gold = 400;
    EXPECT_TRUE(cUtil::setCharacterGaugeEft(bar, arrow, 50001, layer, "card_eft", 4));
    EXPECT_EQ(arrow->getMultiSceneName(), "arr_up_green_ani");
    ASSERT_NE(layer->getChildByTag(613), nullptr);
    EXPECT_TRUE(cUtil::setCharacterGaugeEft(bar, arrow, 50001, layer, "card_eft", 4));
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "the effect is replaced";

    EXPECT_FALSE(cUtil::setCharacterGaugeEft(bar, arrow, 60001, layer, "card_eft", 999)) << "at the maximum level";
    EXPECT_EQ(shown(), std::make_pair(false, false));
    bar->setVisible(true);
    EXPECT_FALSE(cUtil::setCharacterGaugeEft(bar, arrow, 0, layer, "card_eft", 4));
    EXPECT_EQ(shown(), std::make_pair(true, false)) << "an item id of 0 changes nothing";
    EXPECT_FALSE(cUtil::setCharacterGaugeEft(bar, arrow, 70001, layer, "card_eft", 4));
    EXPECT_EQ(shown(), std::make_pair(false, false)) << "not owned";

    EXPECT_FALSE(cUtil::setMyItemAccGaugeEft(bar, arrow, 0, layer, "card_eft", 4));
    EXPECT_EQ(shown(), std::make_pair(false, false));
    EXPECT_FALSE(cUtil::setMyItemAccGaugeEft(bar, arrow, 55, layer, "card_eft", 4));
    EXPECT_EQ(shown(), std::make_pair(true, false)) << "an accessory not owned shows the bar";
}

}  // namespace

namespace {

TEST_F(GaugeFormsTest, ComparisonArrowsOfTwoCardsWithAnOwnedDice) {
    addCharacter(5, 10, {{10, 10}, {10, 10}, {30, 30}});
    addCharacter(6, 10, {{20, 20}, {10, 10}, {0, 0}});
    loadItems({Item(50001, 2, 5), Item(60001, 2, 6), Item(10001, 3)});
    addDice(10001, [](int) { return std::vector<int>{5, 5, 5}; });
    Q7SprWriter w;
    w.sheet(32, 16);
    auto& look = w.scene("look", 500);
    look.cell(0, 0, 10, 10, -1, 0);
    for (const char* name : {"arrowup1", "arrowdown1"}) w.multiScene(name, 1000).bound(0, {0, 0}, {10, 10});
    auto& m = w.multiScene("compare", 1000);
    m.bound(0, {0, 0}, {600, 600});
    for (int i = 1; i <= 3; ++i) {
        addSceneTrack(m, "<scene>statarrow" + std::to_string(i), 0, 10, 60.0f * i);
        utiltest::TextTrack(m, "<text>gageNum_" + std::to_string(i), 110, 60 * i + 20, 160, 60 * i);
    }
    ASSERT_TRUE(writeSpr("spr/compare.q7spr", w));
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI("spr/compare.q7spr", "compare");
    ASSERT_NE(layer, nullptr);
    lobby()->addChild(layer);
    for (int i = 1; i <= 3; ++i)
        ASSERT_NE(layer->getControlAsCCQ7Sprite(("<scene>statarrow" + std::to_string(i)).c_str()), nullptr);
    stTARNEL_ITEM record{};
    record.OwnedItemUID = 4;
    record.ItemInfoUID = 10001;
    cTarnelItem* dice = inventory()->AddItem(&record);
    cCardTarnelItem a(1, 50001, 1), b(2, 60001, 1);
    cUtil::UpdateCompareAbility(layer, &a, &b, dice);
    const auto arrow = [layer](int i) {
        CCQ7Sprite* sprite = layer->getControlAsCCQ7Sprite(("<scene>statarrow" + std::to_string(i)).c_str());
        return sprite->isVisible() ? sprite->getMultiSceneName() : std::string("hidden");
    };
    EXPECT_EQ(arrow(1), "arrowup1") << "10 + 5 below 20 + 5";
    EXPECT_EQ(arrow(2), "hidden") << "equal";
    EXPECT_EQ(arrow(3), "hidden") << "B has 0 in the row";
}

}  // namespace
