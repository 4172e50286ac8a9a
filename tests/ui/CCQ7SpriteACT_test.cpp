// @file Tests of the effect sprite: creation, player-colour tracks, chaining and self-removal over stepped frames.
#include "ui/CCQ7SpriteACT.h"

#include <gtest/gtest.h>

#include "UILayerFixture.h"
#include "host/render/Q7XSprAni.h"

namespace {

class CCQ7SpriteACTTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("still", 200).cell(0, 0, 8, 8, -1, 0);
        auto& fx = w.multiScene("fx", 100);
        fx.track("tcv", 1).scene = 0;
        w.multiScene("long", 1000).track("body", 1).scene = 0;
        ASSERT_TRUE(writeSpr("sprite_act.q7spr", w));
    }
    CCQ7SpriteACT* make(const char* multiScene) { return CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), multiScene); }
};

TEST_F(CCQ7SpriteACTTest, FactoriesSelectWithoutPlayingAndFailOnAMissingScene) {
    CCQ7SpriteACT* sprite = make("fx");
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ("fx", sprite->getMultiSceneName());
    EXPECT_FALSE(sprite->aniIsPlaying());
    EXPECT_FALSE(sprite->getVolatilize());
    EXPECT_NE(nullptr, CCQ7SpriteACT::spriteSceneWithFile(file.c_str(), "still"));
    EXPECT_EQ(nullptr, CCQ7SpriteACT::spriteSceneWithFile(file.c_str(), "none"));
    EXPECT_EQ(nullptr, make("none"));
}

TEST_F(CCQ7SpriteACTTest, TrackColoursComeFromThePlayerColourTable) {
    CCQ7SpriteACT* sprite = make("fx");
    const Q7ColorB expected[] = {{230, 66, 49, 255},  {60, 180, 255, 255}, {255, 215, 0, 255},
                                 {118, 219, 49, 255}, {245, 95, 210, 255}, {70, 255, 255, 255}};
    for (int colour = 0; colour < 6; ++colour) {
        ASSERT_TRUE(sprite->setTrackColor("tcv", colour));
        const XOverrideInfo* info = sprite->aniGetOverrideTrackInfo(sprite->aniGetTrackNo("tcv"));
        EXPECT_TRUE(info->flags & XOVERRIDE_COLOR);
        EXPECT_EQ(expected[colour], info->color) << "colour " << colour;
    }
    EXPECT_FALSE(sprite->setTrackColor("missing", 0));
    EXPECT_FALSE(sprite->setTrackColor("tcv", 6));
    EXPECT_FALSE(sprite->setTrackColor("tcv", -1));
}

TEST_F(CCQ7SpriteACTTest, AVolatileSpriteHandsOverToItsNextSpriteAndRemovesItself) {
    gfx::RefPtr<gfx::Node> parent = gfx::Node::create();
    scene->addChild(parent.get());
    CCQ7SpriteACT* first = make("fx");
    CCQ7SpriteACT* next = make("long");
    CCQ7SpriteACT* slot = nullptr;
    first->setPosition(gfx::Vec2(30, 40));
    first->addNextSpr(next, &slot);
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(first, next->getParent());
    first->setVolatilize(true);
    parent->addChild(first, 3, 9);
    first->playAnimation();
    gfx::test::stepFrames(8, 0.02f);
    EXPECT_EQ(next, slot);
    ASSERT_EQ(1u, parent->getChildrenCount());
    EXPECT_EQ(next, parent->getChildren()[0]);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(next->aniIsPlaying());
    EXPECT_EQ(30.0f, next->getPosition().x);
    EXPECT_EQ(3, next->getLocalZOrder());
    EXPECT_EQ(9, next->getTag());
}

TEST_F(CCQ7SpriteACTTest, ASpriteThatIsNotVolatileStaysAtItsEnd) {
    gfx::RefPtr<gfx::Node> parent = gfx::Node::create();
    scene->addChild(parent.get());
    CCQ7SpriteACT* sprite = make("fx");
    parent->addChild(sprite);
    sprite->playAnimation();
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_EQ(1u, parent->getChildrenCount());
    sprite->setVolatilize(true);
    sprite->playAnimation();
    gfx::test::stepFrames(10, 0.02f);
    EXPECT_EQ(0u, parent->getChildrenCount());
}

}  // namespace
