// @file Tests of the character token: slots for the token, prop and emblem sprites, fitting, opacity and actions.
#include <gtest/gtest.h>

#include "UILayerFixture.h"
#include "host/engine/ActionIntervals.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

/// Multi-scene "token" with slots "<layer>token" (100 x 80), "<layer>prop" (40 x 40) and
/// "<layer>emblem" (30 x 30); multi-scene "char" of 200 x 100 bounds and scene "badge" of 60 x 60
/// for the sprites.
class CCQ7CharacterTokenTest : public UILayerFixture {
protected:
    void SetUp() override {
        // This override replaces the inherited SetUp, so the base part has to be called by hand
        // before the inherited members are used.
        UILayerFixture::SetUp();
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& badge = w.scene("badge", 500);
        badge.cell(0, 0, 60, 60, -1, 0);
        badge.bound(0, {-30, -30}, {30, 30});
        auto& token = w.multiScene("token", 1000);
        // The four numbers are left, top, right and bottom: 0, 80, 100, 0 makes a slot 100 wide
        // and 80 high. The three slots lie side by side without overlapping.
        token.track("<layer>token", 4).setScript("", 0, 80, 100, 0);
        token.track("<layer>prop", 4).setScript("", 200, 40, 240, 0);
        token.track("<layer>emblem", 4).setScript("", 300, 30, 330, 0);
        auto& character = w.multiScene("char", 1000);
        // The origin sits in the middle of the bottom edge, with x from -100 to 100 and y from 0
        // to 100, which is why a centred body is expected at half the slot's width.
        character.bound(0, {-100, 0}, {100, 100});
        character.track("body", 1).scene = 0;
        // The layer is loaded from this file, so a failed write has to end the setup here.
        ASSERT_TRUE(writeSpr("CCQ7CharacterToken.q7spr", w));
        layer = CCQ7CharacterToken::simpleUI(file.c_str(), "token");
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
    }
    CCQ7CharacterToken* layer = nullptr;
};

}  // namespace

TEST_F(CCQ7CharacterTokenTest, SpritesGoToTheirSlotsUnderTheirTags) {
    CCQ7Layer* slot = layer->getControlAsCCQ7Layer("<layer>token");
    ASSERT_NE(slot, nullptr);
    CCQ7SpriteACT* body = CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), "char");
    ASSERT_NE(body, nullptr);
    // An offset set before adding shows that fitting scales the position too: 10 * 0.5 = 5.
    body->setPositionY(10);
    layer->addTokenSpr(body, true, true);
    EXPECT_EQ(slot->getChildByTag(CCQ7CharacterToken::kTokenTag), body);
    EXPECT_FLOAT_EQ(body->getScale(), 0.5f);  // min(100 / 200, 80 / 100)
    EXPECT_FLOAT_EQ(body->getPositionY(), 5);
    EXPECT_FLOAT_EQ(body->getPositionX(), 50);
    EXPECT_TRUE(body->aniGetPlayLoop());
    EXPECT_TRUE(body->aniIsPlaying());

    CCQ7Sprite* prop = CCQ7Sprite::spriteSceneWithFile(file.c_str(), "badge");
    layer->addPropSpr(prop);
    // The middle of the 40 x 40 prop slot.
    EXPECT_EQ(prop->getPosition(), gfx::Vec2(20, 20));
    CCQ7Sprite* emblem = CCQ7Sprite::spriteSceneWithFile(file.c_str(), "badge");
    layer->addEmblemSpr(emblem);
    // The badge is 60 x 60 and the emblem slot 30 x 30, so fitting gives 30 / 60 = 0.5.
    EXPECT_FLOAT_EQ(emblem->getScale(), 0.5f);
    EXPECT_TRUE(emblem->aniGetPlayLoop());
    EXPECT_EQ(layer->getControlAsCCQ7Layer("<layer>emblem")->getChildByTag(CCQ7CharacterToken::kEmblemTag), emblem);

    // A second token replaces the first one.
    CCQ7SpriteACT* other = CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), "char");
    layer->addTokenSpr(other, false, false);
    EXPECT_EQ(slot->getChildrenCount(), 1u);
    // With both flags false the sprite is not fitted and keeps its own scale, although its 200 x
    // 100 bounds exceed the slot.
    EXPECT_FLOAT_EQ(other->getScale(), 1.0f);

    layer->setOpacityChild(90);
    EXPECT_EQ(prop->getOpacity(), 90);
    // The targets are bits joined with |, so one call reaches the prop and the emblem and leaves
    // the token out.
    layer->runActionChild(gfx::MoveBy::create(1.0f, gfx::Vec2(10, 0)), CCQ7CharacterToken::kActionToProp |
                                                                        CCQ7CharacterToken::kActionToEmblem);
    EXPECT_EQ(prop->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    // Stopping takes the same bits: naming only the prop leaves the emblem's action running.
    layer->allStopActionChild(CCQ7CharacterToken::kActionToProp);
    EXPECT_EQ(prop->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(emblem->getNumberOfRunningActions(), 1u);

    // Clearing must also reset the layer's own record of the token, not just empty the slot, or
    // getTokenSpr would still return the removed sprite.
    layer->ClearChild();
    EXPECT_EQ(layer->getTokenSpr(), nullptr);
    EXPECT_EQ(slot->getChildrenCount(), 0u);
}

TEST_F(CCQ7CharacterTokenTest, WithoutTheSlotNothingIsAdded) {
    layer->setChildSlot(true);  // "<_layer>token" does not exist
    CCQ7SpriteACT* body = CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), "char");
    layer->addTokenSpr(body, true, true);
    // A sprite that finds no slot stays without a parent; it is not added to the layer itself
    // instead.
    EXPECT_EQ(body->getParent(), nullptr);
    // Null sprites are accepted and ignored. These two calls pass simply by returning.
    layer->addTokenSpr(nullptr, true, true);
    layer->addPropSpr(nullptr);
}
