// @file Tests of the image number: glyph layout, skipped characters, fitting, alignment, the reveal and self-removal.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "UILayerFixture.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cImgNumber.h"

namespace {

/// Multi-scene "digits" with tracks "1".."4" (20 x 30 glyph scenes) and "," (8 x 10), and a scene
/// "glyphs" whose layers "1" (10 x 12) and "2" (14 x 12) are the glyphs.
class cImgNumberTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& digit = w.scene("digit", 300);
        digit.cell(0, 0, 20, 30, -1, 0);
        digit.bound(0, {0, 0}, {20, 30});
        auto& comma = w.scene("comma", 300);
        comma.cell(0, 0, 8, 10, -1, 0);
        comma.bound(0, {0, 0}, {8, 10});
        auto& glyphs = w.scene("glyphs", 300);
        glyphs.cell(0, 0, 30, 12, 0, 0);
        // Index 2 takes the width and index 1 the height, here 10 and 12; the other two entries
        // keep their defaults.
        auto& one = glyphs.layer("1");
        one.bound[2] = 10;
        one.bound[1] = 12;
        auto& two = glyphs.layer("2");
        two.bound[2] = 14;
        two.bound[1] = 12;
        auto& digits = w.multiScene("digits", 300);
        // The four digit tracks share scene 0, so every digit is 20 wide; only the comma uses
        // scene 1.
        for (const char* name : {"1", "2", "3", "4"}) digits.track(name, 1).scene = 0;
        digits.track(",", 1).scene = 1;
        ASSERT_TRUE(writeSpr("cImgNumber.q7spr", w));
    }
    // EXPECT_NE does not stop the test, so a failed load reaches the caller as null. A loaded
    // number belongs to the scene and stays valid while it is a child or is retained elsewhere.
    cImgNumber* number(const char* name) {
        cImgNumber* n = cImgNumber::ImgNumberWithFile(file.c_str(), name);
        EXPECT_NE(n, nullptr);
        if (n) scene->addChild(n);
        return n;
    }
    // Glyphs are tagged with their index from the left, counting only characters that were laid
    // out. The result is null for an index without a glyph sprite.
    static CCQ7Sprite* glyph(cImgNumber* n, int index) { return dynamic_cast<CCQ7Sprite*>(n->getChildByTag(index)); }
};

}  // namespace

TEST_F(cImgNumberTest, GlyphsGoLeftToRightWithTheSpacingAndUnknownCharactersAreSkipped) {
    cImgNumber* n = number("digits");
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->getisMultiScene());
    ASSERT_TRUE(n->SetNumber("1,234", 2.0f, false, cImgNumber::kAlignLeft, cImgNumber::kAlignBottom, nullptr, false));
    ASSERT_EQ(n->getGlyphCount(), 5);
    // Each glyph starts after the previous width plus the spacing of 2: 20 + 2 = 22, the comma
    // adds 8 + 2 to give 32, then 54 and 76.
    const float xs[] = {0, 22, 32, 54, 76};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(glyph(n, i)->getPositionX(), xs[i]) << i;
    // The last glyph also has its spacing: 76 + 20 + 2 = 98.
    EXPECT_EQ(n->getLaidOutSize(), gfx::Size(98, 30));
    // The glyph of "1" hides every other track.
    CCQ7Sprite* first = glyph(n, 0);
    const int two = first->aniGetTrackNo("2");
    EXPECT_TRUE(first->aniGetOverrideTrackInfo(two)->flags & XOVERRIDE_HIDE);
    EXPECT_FALSE(first->aniGetOverrideTrackInfo(first->aniGetTrackNo("1"))->flags & XOVERRIDE_HIDE);

    // SetText takes no spacing, so the 2 given to SetNumber still applies and the second glyph
    // stands at 20 + 2.
    n->SetText("1x2", false);
    ASSERT_EQ(n->getGlyphCount(), 2);
    EXPECT_FLOAT_EQ(glyph(n, 1)->getPositionX(), 22);  // no gap for "x"
}

TEST_F(cImgNumberTest, FittingScalesIntoTheBoxAndTheDefaultAlignmentCentres) {
    cImgNumber* n = number("digits");
    n->setPosition(gfx::Vec2(100, 200));
    // The unscaled text is 98 x 30. The width allows 49 / 98 = 0.5 and the height would allow
    // more, so the width decides.
    const gfx::Size box(49, 100);
    ASSERT_TRUE(n->SetNumber("1,234", 2.0f, true, cImgNumber::kAlignCenter, cImgNumber::kAlignMiddle, &box, false));
    EXPECT_FLOAT_EQ(n->getScale(), 0.5f);
    EXPECT_EQ(n->getLaidOutSize(), gfx::Size(49, 15));
    // The scaled width fills the box, so x does not move; vertically the free space is 100 - 15 =
    // 85, and half of it is 42.5.
    EXPECT_EQ(n->getPosition(), gfx::Vec2(100, 200 + 42.5f));
    n->SetNumber("1", 0.0f, false, cImgNumber::kAlignRight, cImgNumber::kAlignTop, nullptr, false);  // the box stays
    EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
    // Without fitting, "1" is 20 x 30, which leaves 49 - 20 = 29 and 100 - 30 = 70. The offsets
    // start from the position set by the caller, not from the one the earlier alignment produced.
    EXPECT_EQ(n->getPosition(), gfx::Vec2(100 + 29, 200 + 70));
}

TEST_F(cImgNumberTest, SceneGlyphsComeFromTheLayers) {
    cImgNumber* n = number("glyphs");
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->getisMultiScene());
    n->SetNumber("212", 1.0f, false, cImgNumber::kAlignLeft, cImgNumber::kAlignBottom, nullptr, false);
    ASSERT_EQ(n->getGlyphCount(), 3);
    // The "2" is 14 wide and the "1" is 10, so with a spacing of 1 the glyphs start at 0, 15 and
    // 26, and 26 + 14 + 1 gives the width of 41.
    EXPECT_FLOAT_EQ(glyph(n, 1)->getPositionX(), 15);
    EXPECT_FLOAT_EQ(glyph(n, 2)->getPositionX(), 26);
    EXPECT_EQ(n->getLaidOutSize(), gfx::Size(41, 12));  // the spacing follows every glyph
    EXPECT_EQ(cImgNumber::ImgNumberWithFile(file.c_str(), "nothing"), nullptr);
}

TEST_F(cImgNumberTest, TheRevealPlaysTheRightmostGlyphFirst) {
    cImgNumber* n = number("digits");
    n->SetAnimateNumber1("1234", 0.1f);
    EXPECT_TRUE(n->IsPlayAnimation());
    // Nothing plays before the first interval has passed; after that one glyph starts per 0.1 s,
    // from index 3 down to 0.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(glyph(n, i)->aniIsPlaying());
    gfx::test::stepFrame(0.1f);
    EXPECT_TRUE(glyph(n, 3)->aniIsPlaying());
    EXPECT_FALSE(glyph(n, 0)->aniIsPlaying());
    EXPECT_EQ(n->getRevealedCount(), 1);
    gfx::test::stepFrames(3, 0.1f);
    EXPECT_TRUE(glyph(n, 0)->aniIsPlaying());
    EXPECT_FALSE(n->IsPlayAnimation());
    // The call gets the scene, not the number, so it has to find the number among the children and
    // start its reveal again.
    ccq7RecursiveImgNumberPlay(scene, true);
    EXPECT_TRUE(n->IsPlayAnimation());
}

TEST_F(cImgNumberTest, SayingGoodbyeRemovesTheNodeAfterTheDelay) {
    cImgNumber* n = number("digits");
    // The node removes itself from the scene, so without this reference the last getParent could
    // read a freed object. The frames end at 0.4 s and 0.6 s, around the delay of 0.5 s.
    gfx::RefPtr<cImgNumber> keep(n);
    n->timeToSayGoodbye(0.5f);
    gfx::test::stepFrame(0.4f);
    EXPECT_EQ(n->getParent(), scene);
    gfx::test::stepFrame(0.2f);
    EXPECT_EQ(n->getParent(), nullptr);
}

namespace {

/// The texts a count shows, one a frame of its interval, until it stops (at most 40 frames).
std::vector<std::string> countTexts(gfx::Scene* scene, bool ex, long long from, long long to, int steps) {
    cImgNumber* n = cImgNumber::create();
    scene->addChild(n);
    if (ex) {
        n->SetAnimateNumberEx(from, to, 0.05f, steps, true);
    } else {
        n->SetAnimateNumber(from, to, 0.05f, steps, false);
    }
    // The first entry is the text shown by the start call itself, before any frame.
    std::vector<std::string> shown{n->getText()};
    // The limit keeps a count that never ends from hanging the test; the check after the loop then
    // fails.
    for (int i = 0; i < 40 && n->isAnimating(); ++i) {
        gfx::test::stepFrame(0.05f);
        shown.push_back(n->getText());
    }
    EXPECT_FALSE(n->isAnimating());
    gfx::test::stepFrames(3, 0.05f);  // no tick after the end
    EXPECT_EQ(n->getText(), shown.back());
    n->removeFromParent();
    return shown;
}

}  // namespace

TEST_F(cImgNumberTest, CountsStepEveryIntervalAndStopOnTheTarget) {
    using Texts = std::vector<std::string>;
    // The step is -100 / 3 cut to -33. After 1 the next value would be -32, past the target, so
    // the count lands on 0.
    EXPECT_EQ(countTexts(scene, false, 100, 0, 3), (Texts{"100", "67", "34", "1", "0"}));  // step -33
    EXPECT_EQ(countTexts(scene, false, 5, 5, 4), (Texts{"5", "5"}));  // a step of 0 counts as 1: done at once
    // Reaching 2,000 exactly does not end the count; one more tick does, so the last text appears
    // twice.
    EXPECT_EQ(countTexts(scene, false, 0, 2000, 2), (Texts{"0", "1,000", "2,000", "2,000"}));
    EXPECT_EQ(countTexts(scene, false, 5, 3, 10), (Texts{"5", "3"}));  // upward by 1: jumps to a lower target
    EXPECT_EQ(countTexts(scene, false, 0, 3, 0), (Texts{"0", "3", "3"}));  // no steps: one step
}

TEST_F(cImgNumberTest, TheExCountMovesAtLeastOneTowardATargetCloserThanItsSteps) {
    using Texts = std::vector<std::string>;
    // 3 / 10 is 0 in whole numbers, so the step becomes 1 in the direction of the target. Downward
    // it is -1, where the plain count would jump.
    EXPECT_EQ(countTexts(scene, true, 0, 3, 10), (Texts{"0", "1", "2", "3", "3"}));
    EXPECT_EQ(countTexts(scene, true, 3, 0, 10), (Texts{"3", "2", "1", "0", "0"}));
    EXPECT_EQ(countTexts(scene, true, 100, 0, 3), (Texts{"100", "67", "34", "1", "0"}));
    EXPECT_EQ(countTexts(scene, true, 7, 7, 3), (Texts{"7", "7"}));
    // Extreme ends neither overflow the step nor the sum.
    cImgNumber* n = cImgNumber::create();
    scene->addChild(n);
    // The distance between these ends does not fit in a long long, so the step is held at
    // LLONG_MAX. The first tick gives LLONG_MIN + LLONG_MAX = -1, the second LLONG_MAX - 1.
    n->SetAnimateNumberEx(LLONG_MIN, LLONG_MAX, 0.05f, 1, true);
    EXPECT_EQ(n->getNumberStep(), LLONG_MAX);
    EXPECT_TRUE(n->getAnimateFlag());
    gfx::test::stepFrames(2, 0.05f);
    EXPECT_EQ(n->getCurrentNumber(), LLONG_MAX - 1);  // -1, then just below the target
    gfx::test::stepFrame(0.05f);                       // the sum would overflow: the target
    EXPECT_EQ(n->getCurrentNumber(), LLONG_MAX);
    EXPECT_FALSE(n->isAnimating());
}

TEST_F(cImgNumberTest, CountedDigitsTakeTheNodesOpacity) {
    cImgNumber* n = number("digits");
    // The opacity is set before the count starts, so the glyph of "2", shown by the first tick,
    // has to take it from the node.
    n->setOpacity(100);
    n->SetAnimateNumber(1, 3, 0.05f, 2, false);
    gfx::test::stepFrame(0.05f);
    ASSERT_EQ(n->getText(), "2");
    // With no glyph the lookup below would return null, so the test stops here instead.
    ASSERT_GT(n->getGlyphCount(), 0);
    EXPECT_EQ(glyph(n, 0)->getOpacity(), 100);
}
