// @file Tests of the one-digit sprite: characters to digits and only the digit's scene drawn.
#include "ui/CCQ7SpriteNumber.h"

#include <gtest/gtest.h>

#include <vector>

#include "UILayerFixture.h"
#include "host/render/Q7Sprite.h"

namespace {

/// Scenes "d0".."d2" and a multi-scene "digits" with one track per scene, all at once.
class CCQ7SpriteNumberTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        Q7SprWriter w;
        w.sheet(8, 8);
        auto& digits = w.multiScene("digits", 500);
        // Scenes are numbered in the order they are written, so track i, scene i and digit i
        // coincide. Changing the order would make the drawn index differ from the digit.
        for (int i = 0; i < 3; ++i) {
            w.scene("d" + std::to_string(i), 500).cell(0, 0, 8, 8, -1, 0);
            digits.track("t" + std::to_string(i), 1).scene = i;
        }
        ASSERT_TRUE(writeSpr("sprite_number.q7spr", w));
    }
    /// The scenes drawn in one frame.
    static std::vector<int> drawnScenes() {
        // Without clearing, records of earlier frames would be counted again.
        Q7Sprite::ClearDrawLogForTest();
        gfx::test::stepFrame(0.016f);
        std::vector<int> scenes;
        for (const Q7DrawRecord& record : Q7Sprite::GetDrawLogForTest()) scenes.push_back(record.scene);
        return scenes;
    }
};

}  // namespace

TEST_F(CCQ7SpriteNumberTest, CharactersSetTheDigitAndOthersKeepIt) {
    CCQ7SpriteNumber* digit = CCQ7SpriteNumber::spriteWithFile(file.c_str());
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->GetNumber(), 0);
    const struct {
        char c;
        int digit;
    } rows[] = {{'7', 7}, {'x', 7}, {'0', 0}, {'9', 9}, {',', 10}, {'K', 11}, {'k', 11}, {'M', 12}, {'B', -1}};
    for (const auto& row : rows) {
        // One sprite serves all rows, so their order counts: 'x' is expected to keep the 7 set
        // just before it, whereas 'B' sets -1.
        digit->SetNumber(row.c);
        EXPECT_EQ(digit->GetNumber(), row.digit) << row.c;
    }
    EXPECT_EQ(CCQ7SpriteNumber::spriteWithFile("missing.q7spr"), nullptr);
    EXPECT_EQ(CCQ7SpriteNumber::spriteWithFile(nullptr), nullptr);
}

TEST_F(CCQ7SpriteNumberTest, OnlyTheSceneOfTheDigitIsDrawn) {
    CCQ7SpriteNumber* digit = CCQ7SpriteNumber::spriteWithFile(file.c_str());
    // All three tracks play at once, so without the filter by digit each frame would draw scenes
    // 0, 1 and 2.
    ASSERT_TRUE(digit->setMultiSceneWithName("digits", true));
    scene->addChild(digit);
    digit->SetNumber('1');
    // The digit takes effect in the next frame without the multi-scene being selected again.
    EXPECT_EQ(drawnScenes(), std::vector<int>{1});
    digit->SetNumber('2');
    EXPECT_EQ(drawnScenes(), std::vector<int>{2});
    digit->SetNumber(',');  // no scene 10: nothing
    EXPECT_TRUE(drawnScenes().empty());

    gfx::Node* child = gfx::Node::create();
    digit->addChild(child);
    digit->RemoveChildObject(child);
    EXPECT_EQ(digit->getChildrenCount(), 0u);
    // Null is accepted and ignored.
    digit->RemoveChildObject(nullptr);
}
