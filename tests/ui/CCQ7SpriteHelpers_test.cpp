// @file Tests of the sprite creation helpers: refused arguments, the selection and where the sprite goes.
#include "ui/CCQ7SpriteHelpers.h"

#include <gtest/gtest.h>

#include "UILayerFixture.h"

namespace {

// Provides a file with one scene "idle" and one multi-scene "burst" under different names, so a
// lookup in the wrong list finds nothing.
class CCQ7SpriteHelpersTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("idle", 500).cell(0, 0, 8, 8, -1, 0);
        auto& m = w.multiScene("burst", 500);
        m.track("t", 1).scene = 0;
        ASSERT_TRUE(writeSpr("sprite_helpers.q7spr", w));
    }
};

}  // namespace

TEST_F(CCQ7SpriteHelpersTest, SpritesAreMadeSelectedPlacedAndAdded) {
    CCQ7Sprite* plain = CreateSpriteWithFile<CCQ7Sprite>(file.c_str());
    ASSERT_NE(plain, nullptr);
    // Loading alone selects nothing. A drawing type appears only once a scene or multi-scene has
    // been chosen.
    EXPECT_EQ(plain->aniGetDrawingType(), CCQ7Sprite::kDrawingTypeNone);
    EXPECT_EQ(CreateSpriteWithFile<CCQ7Sprite>("missing.q7spr"), nullptr);

    CCQ7Sprite* idle = AddEasySceneSprite<CCQ7Sprite>(scene, file.c_str(), "idle", 10, 20, 3, 44);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getParent(), scene);
    EXPECT_EQ(idle->getPosition(), gfx::Vec2(10, 20));
    EXPECT_EQ(idle->getLocalZOrder(), 3);
    EXPECT_EQ(idle->getTag(), 44);
    // The helper also starts the animation, so callers need no play call of their own.
    EXPECT_TRUE(idle->aniIsPlaying());

    idle->aniSetPlayLoop(true);
    CCQ7Sprite* burst = AddEasyMutilSceneSprite<CCQ7Sprite>(scene, file.c_str(), "burst", 1, 2, 0, 5);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->aniGetDrawingType(), CCQ7Sprite::kDrawingTypeMultiScene);
    // The loop flag set on "idle" belongs to that sprite alone, and the new one plays once.
    EXPECT_FALSE(burst->aniGetPlayLoop());
    EXPECT_TRUE(burst->aniIsPlaying());
}

TEST_F(CCQ7SpriteHelpersTest, MissingArgumentsOrScenesGiveNullAndAddNothing) {
    // Taken first so that the final count shows that no refused call left a sprite behind.
    const size_t before = scene->getChildrenCount();
    EXPECT_EQ(AddEasySceneSprite<CCQ7Sprite>(nullptr, file.c_str(), "idle", 0, 0, 0, 0), nullptr);
    EXPECT_EQ(AddEasySceneSprite<CCQ7Sprite>(scene, "", "idle", 0, 0, 0, 0), nullptr);
    EXPECT_EQ(AddEasySceneSprite<CCQ7Sprite>(scene, nullptr, "idle", 0, 0, 0, 0), nullptr);
    EXPECT_EQ(AddEasySceneSprite<CCQ7Sprite>(scene, file.c_str(), "", 0, 0, 0, 0), nullptr);
    // Here the file loads and only the name is unknown. The result is still null, and no sprite
    // without a selection is added.
    EXPECT_EQ(AddEasySceneSprite<CCQ7Sprite>(scene, file.c_str(), "nothing", 0, 0, 0, 0), nullptr);
    EXPECT_EQ(AddEasyMutilSceneSprite<CCQ7Sprite>(scene, file.c_str(), nullptr, 0, 0, 0, 0), nullptr);
    // "idle" exists, but as a scene. The multi-scene helper does not fall back to it.
    EXPECT_EQ(AddEasyMutilSceneSprite<CCQ7Sprite>(scene, file.c_str(), "idle", 0, 0, 0, 0), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), before);
}
