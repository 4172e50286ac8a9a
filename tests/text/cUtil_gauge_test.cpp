// @file Tests of the progress bars, the ability rows of a card (the 49/50 bar threshold) and the dice slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "data/cCardTarnelItem.h"
#include "host/engine/EngineTestHooks.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

namespace {

// Runs the gauge functions of cUtil on small sprite files written for the test and reads back
// progress ratios, visibility, texts and colours. bar() supplies one sprite whose ratio a test
// sets by hand, while abilityLayer() supplies three rows whose controls are found by name. Both
// hang their nodes under lobby(), where step() advances time. Bars that move over time therefore
// need a step() between the call and the check of their end value.
class GaugeTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // these sprites.
        ASSERT_TRUE(writeCardGaugeLooks());
    }
    /// A bar of the card look in a 100 x 20 layer on the shown scene.
    CCQ7Sprite* bar(gfx::Node** layerOut = nullptr) {
        gfx::Node* layer = gfx::Node::create();
        layer->setContentSize(gfx::Size(100, 20));
        lobby()->addChild(layer);
        CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile("spr/image.q7spr", "gauge_card1");
        // Tag 7 is the slot number that DiceSlotBarsAndColours passes to reach this sprite through
        // its layer.
        layer->addChild(sprite, 0, 7);
        // The sprite has to start at rest, because tests set its ratio themselves and count its
        // running actions.
        sprite->stopAnimation();
        if (layerOut) *layerOut = layer;
        return sprite;
    }
    /// The UI layer "abilities" of rows 1..3 (each a 100 x 20 "<layer>gage_%d" with its two texts).
    CCQ7UILayer* abilityLayer() {
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& m = w.multiScene("abilities", 1000);
        m.bound(0, {0, 0}, {400, 300});
        for (int row = 1; row <= 3; ++row) {
            const int y = row * 60;
            // Row 1 has y = 60, so its layer spans (0, 80) to (100, 60), with the number text and
            // the dice text to its right.
            m.track("<layer>gage_" + std::to_string(row), 4).setScript("", 0, y + 20, 100, y);
            utiltest::TextTrack(m, "<text>gageNum_" + std::to_string(row), 110, y + 20, 160, y);
            utiltest::TextTrack(m, "<text>diceNum_" + std::to_string(row), 170, y + 20, 220, y);
        }
        // EXPECT is used because ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer. Callers check the result for null instead.
        EXPECT_TRUE(writeSpr("spr/abilities.q7spr", w));
        CCQ7UILayer* layer = CCQ7UILayer::simpleUI("spr/abilities.q7spr", "abilities");
        if (layer) lobby()->addChild(layer);
        return layer;
    }
    static std::string text(CCQ7UILayer* layer, const std::string& name) {
        CCQ7Font* font = layer->getControlAsCCQ7Font(name.c_str());
        // A missing control gives "(none)", so it cannot pass for a text that was cleared to "".
        return font ? font->getText().c_str() : "(none)";
    }
};

TEST_F(GaugeTest, BarsAreClampedAndASameRatioStartsNothing) {
    struct Row {
        float ratio;
        float end;
    } rows[] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}};
    for (const Row& row : rows) {
        CCQ7Sprite* sprite = bar();
        // 0.5 differs from each end value in the table, so every call has a distance to cover and
        // must start exactly one action.
        sprite->aniSetProgressRatio(0.5f);
        cUtil::UpdateGauge(sprite, row.ratio);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
        step(0.3f);
        EXPECT_NEAR(sprite->aniGetProgressRatio(), row.end, 0.01f) << row.ratio;
    }
    CCQ7Sprite* sprite = bar();
    sprite->aniSetProgressRatio(0.0f);
    // -3 is clamped to 0 before it is compared with the current ratio. Compared unclamped, it
    // would differ from 0 and start an action.
    cUtil::UpdateGauge(sprite, -3.0f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "already there";
}

TEST_F(GaugeTest, ABarMovingDownGetsAPositiveDuration) {
    gfx::Node* layer = nullptr;
    CCQ7Sprite* sprite = bar(&layer);
    // The bound track is half the bar (50 wide) in a 100 wide layer: the target is r x 2.
    sprite->aniSetProgressRatio(0.9f);
    // The target is 0.2 x 2 = 0.4, which is 0.5 below the start. At 2 s for a full bar this takes
    // 1 s, and the duration has to use the absolute distance because 0.4 - 0.9 is negative.
    cUtil::UpdateGaugeWithLayerTimeGap(layer, sprite, 0.2f);
    step(0.3f);
    const float midway = sprite->aniGetProgressRatio();
    EXPECT_GT(midway, 0.4f) << "1 s to cover 0.5: not there after 0.3 s";
    EXPECT_LT(midway, 0.9f) << "but moving down";
    step(1.0f);
    EXPECT_NEAR(sprite->aniGetProgressRatio(), 0.4f, 0.01f);

    // 0.6 x 2 = 1.2 becomes 1, so 0.6 remains from 0.4 and takes 1.2 s. The two steps below add up
    // to 1.3 s, just past the end.
    cUtil::UpdateGaugeWithLayerTimeGap(layer, sprite, 0.6f);
    step(0.5f);
    EXPECT_LT(sprite->aniGetProgressRatio(), 0.9f) << "1.2 is clamped to 1, reached in 1.2 s";
    step(0.8f);
    EXPECT_NEAR(sprite->aniGetProgressRatio(), 1.0f, 0.01f);
}

TEST_F(GaugeTest, AbilityRowsPickTheBarByThe50Threshold) {
    // 49 and 50 sit on either side of the threshold and 0 is the empty case. Card item 50001
    // carries the 5 under which this character is added.
    addCharacter(5, 10, {{49, 90}, {50, 90}, {0, 0}});
    loadItems({Item(50001, 2, 5), Item(10001, 3)});
    addDice(10001, [](int) { return std::vector<int>{3, 0, 4}; });
    CCQ7UILayer* layer = abilityLayer();
    ASSERT_NE(layer, nullptr);
    cCardTarnelItem card(1, 50001, 1);
    ASSERT_TRUE(cUtil::UpdateAbilityGauge(layer, &card, 10001, 0, 0));
    // Gives the bars time to reach their end before the ratios are read.
    step(0.5f);

    gfx::Node* row1 = layer->getControl("<layer>gage_1");
    gfx::Node* row2 = layer->getControl("<layer>gage_2");
    gfx::Node* row3 = layer->getControl("<layer>gage_3");
    ASSERT_TRUE(row1 && row2 && row3);
    // Row 1: 49 uses the tag-0 bar.
    ASSERT_NE(row1->getChildByTag(0), nullptr);
    EXPECT_TRUE(row1->getChildByTag(0)->isVisible());
    EXPECT_EQ(row1->getChildByTag(1), nullptr);
    EXPECT_NEAR(static_cast<CCQ7Sprite*>(row1->getChildByTag(0))->aniGetProgressRatio(), 0.49f, 0.01f);
    EXPECT_EQ(text(layer, "<text>gageNum_1"), "49");
    EXPECT_EQ(text(layer, "<text>diceNum_1"), "+3");
    // The tag-2 bar shows card plus dice: 49 + 3 = 52 of 100.
    EXPECT_NEAR(static_cast<CCQ7Sprite*>(row1->getChildByTag(2))->aniGetProgressRatio(), 0.52f, 0.01f);
    // Row 2: 50 uses the tag-1 bar; a dice value of 0 clears its text but the total bar follows the card.
    ASSERT_NE(row2->getChildByTag(1), nullptr);
    EXPECT_TRUE(row2->getChildByTag(1)->isVisible());
    EXPECT_EQ(row2->getChildByTag(0), nullptr);
    EXPECT_EQ(text(layer, "<text>gageNum_2"), "50");
    EXPECT_EQ(text(layer, "<text>diceNum_2"), "");
    EXPECT_NEAR(static_cast<CCQ7Sprite*>(row2->getChildByTag(2))->aniGetProgressRatio(), 0.50f, 0.01f);
    // Row 3: 0 shows an empty number and no bar; the dice alone fills the total bar.
    EXPECT_EQ(text(layer, "<text>gageNum_3"), "");
    EXPECT_EQ(row3->getChildByTag(0), nullptr);
    EXPECT_EQ(text(layer, "<text>diceNum_3"), "+4");

    // With the layer alone the call resets the rows. The tag-0 bar stays a child and is only
    // hidden, so it can still be fetched by its tag.
    cUtil::UpdateAbilityGauge(layer);
    EXPECT_FALSE(row1->getChildByTag(0)->isVisible());
    EXPECT_EQ(text(layer, "<text>gageNum_1"), "");

    cCardTarnelItem unknown(2, 99999, 1);
    EXPECT_FALSE(cUtil::UpdateAbilityGauge(layer, &unknown, -1, 0, 0)) << "a failed lookup changes nothing";
}

TEST_F(GaugeTest, ByIndexRecordsTheEffectValues) {
    addCharacter(5, 10, {{60, 90}});
    loadItems({Item(50001, 2, 5)});
    CCQ7UILayer* layer = abilityLayer();
    ASSERT_NE(layer, nullptr);
    cCardTarnelItem card(1, 50001, 1);
    // The recorded end is 60 / 100 = 0.6; the 90 stored beside the 60 does not enter it. The
    // values are static members of cUtil, so they describe the latest call and not a particular
    // layer.
    ASSERT_TRUE(cUtil::UpdateAbilityGaugeByIndex(layer, &card, 0, -1, 0, 0));
    EXPECT_FLOAT_EQ(cUtil::s_fAbilityGageEffectStartPercent, 0.0f);
    EXPECT_FLOAT_EQ(cUtil::s_fAbilityGageEffectEndPercent, 0.6f);
    EXPECT_EQ(cUtil::s_fAbilityGageEffectGageSize, gfx::Size(100, 20));
}

TEST_F(GaugeTest, DiceSlotBarsAndColours) {
    gfx::Node* layer = nullptr;
    CCQ7Sprite* sprite = bar(&layer);
    struct Front {
        int value;
        float ratio;
    } fronts[] = {{130, 1.0f}, {60, 0.5f}, {0, 0.0f}};
    for (const Front& front : fronts) {
        // A full front bar stands for 120: 60 / 120 = 0.5, and 130 is clamped to 1. The front bar
        // moves over time, hence the step before the check.
        cUtil::UpdateAbilityDiceGaugeAbilityGaugeFront(layer, 7, front.value, true, false);
        step(0.3f);
        EXPECT_NEAR(sprite->aniGetProgressRatio(), front.ratio, 0.01f) << front.value;
    }
    struct Back {
        int max;
        float ratio;
    } backs[] = {{45, 1.0f}, {30, 1.0f}, {15, 0.5f}};
    for (const Back& back : backs) {
        // A full back bar stands for 30: 15 / 30 = 0.5, and 45 is clamped to 1. The ratio is in
        // place as soon as the call returns, so no step is needed.
        cUtil::UpdateAbilityDiceGaugeAbilityGaugeBack(layer, 7, back.max, true);
        EXPECT_NEAR(sprite->aniGetProgressRatio(), back.ratio, 0.01f) << back.max;
    }
    cUtil::UpdateAbilityDiceGaugeAbilityGaugeBack(layer, 7, 10, false);
    EXPECT_FALSE(sprite->isVisible());

    const gfx::Color4B c1(1, 0, 0, 255), c2(2, 0, 0, 255), c3(3, 0, 0, 255), c4(4, 0, 0, 255);
    loadColoured({{"in1516", "", c1}, {"in1517", "", c2}, {"in1518", "", c3}, {"in1519", "", c4}});
    // The upper limit of each band is inclusive: 30, 60 and 90 keep the lower colour and the next
    // value switches. The red parts 1 to 4 tell which text's colour was used.
    const std::pair<int, gfx::Color4B> colours[] = {{30, c1}, {31, c2}, {60, c2}, {61, c3}, {90, c3}, {91, c4}};
    for (const auto& colour : colours)
        EXPECT_EQ(cUtil::getAbilityDiceGaugeAbilityFontColor(colour.first), colour.second) << colour.first;
}

TEST_F(GaugeTest, DiceTextsOfPercentAndPointAbilities) {
    loadColoured({{"mgi1854", "##PERCENT##%"}, {"mgi1858", "##currenct##/##maxskill##%"},
                  {"mgi1859", "##currenct##/##maxskill##p"}});
    CCQ7Font* font = CCQ7Font::fontWithFile(CCQ7UILayer::s_defaultFontName.c_str(), 20, 0);
    ASSERT_NE(font, nullptr);
    const auto shown = [font] { return std::string(font->getText().c_str()); };
    // Kinds 8 and 9 are shown with the percent text, 3 and 10 with the point text. With only a
    // maximum given, nothing stands before the slash.
    cUtil::UpdateAbilityDiceGaugeAbilityMaxNum(font, 8, 45, true);
    EXPECT_EQ(shown(), "/45%");
    cUtil::UpdateAbilityDiceGaugeAbilityMaxNum(font, 3, 45, true);
    EXPECT_EQ(shown(), "/45p");
    cUtil::UpdateAbilityDiceGaugeAbilityAndMaxNum(font, 9, 12, 30, true);
    EXPECT_EQ(shown(), "12/30%");
    cUtil::UpdateAbilityDiceGaugeAbilityAndMaxNum(font, 10, 12, 30, true);
    EXPECT_EQ(shown(), "12/30p");
    // A false last argument empties the text, even though the kind and both numbers are valid.
    cUtil::UpdateAbilityDiceGaugeAbilityAndMaxNum(font, 10, 12, 30, false);
    EXPECT_EQ(shown(), "");
}

}  // namespace
