// @file Tests of the radio button and the radio menu: checked image, checking rules, grouping.
#include <gtest/gtest.h>

#include "ButtonFixture.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CCQ7Sprite.h"

namespace {

using Radio = CCQ7RadioMenuItemSprite;

// Supplies a way to make radio items for the tests, which then check and uncheck them directly or
// through a menu, and compare what is shown with what the two enabled queries answer.
class CCQ7RadioMenuItemSpriteTest : public ButtonFixture {
protected:
    Radio* make(const char* normal) {
        // Only the normal image is named. The null names leave the item to look for images of its
        // own, such as "play_c" for the checked state; "bare" has none.
        return Radio::itemWithMultiSceneOfFile(file.c_str(), normal, nullptr, nullptr, nullptr, &counter,
                                               GFX_MENU_SELECTOR(ButtonPressCounter::onPress));
    }
};

}  // namespace

TEST_F(CCQ7RadioMenuItemSpriteTest, CheckingShowsTheCheckedImageInPlaceOfTheNormalOne) {
    Radio* radio = make("play");
    ASSERT_NE(nullptr, radio);
    CCQ7Sprite* checkedImage = radio->getCheckedSprite();
    ASSERT_NE(nullptr, checkedImage) << "\"play_c\" by default";
    EXPECT_EQ(Radio::tagCheckedSprite, checkedImage->getTag());
    EXPECT_EQ(0, checkedImage->getLocalZOrder());
    EXPECT_FALSE(checkedImage->isVisible());

    radio->checked();
    EXPECT_TRUE(radio->getIsChecked());
    EXPECT_TRUE(checkedImage->isVisible());
    EXPECT_TRUE(checkedImage->aniIsPlaying());
    EXPECT_FALSE(radio->getNormalSprite()->isVisible());
    // The two queries differ on purpose: `IsEnabled` tells whether the item can be pressed now,
    // `getIsEnabled` whether it was enabled. Code that wants to know if a radio is switched off
    // must ask the second.
    EXPECT_FALSE(radio->IsEnabled()) << "checked: enabled but not pressable as a radio";
    EXPECT_TRUE(radio->getIsEnabled());

    radio->unchecked();
    EXPECT_FALSE(radio->getIsChecked());
    EXPECT_FALSE(checkedImage->isVisible());
    EXPECT_TRUE(radio->getNormalSprite()->isVisible());
    EXPECT_TRUE(radio->IsEnabled());

    radio->checked();
    radio->selected();  // a press clears the check
    EXPECT_FALSE(radio->getIsChecked());
    EXPECT_FALSE(checkedImage->isVisible());

    radio->checked();
    // Disabling takes the check away, and checking again while disabled has no effect, so an item
    // is never both disabled and checked when it has a checked image.
    radio->setIsEnabled(false);
    EXPECT_FALSE(radio->getIsChecked());
    EXPECT_FALSE(checkedImage->isVisible());
    radio->checked();
    EXPECT_FALSE(radio->getIsChecked()) << "a disabled radio is not checked";
}

// With no checked image the item shows its state by being disabled, so here `getIsEnabled` turns
// false as well. Unchecking must enable it again, or the item would stay dead after its first use.
TEST_F(CCQ7RadioMenuItemSpriteTest, WithoutACheckedImageTheCheckDisablesAndTheUncheckEnablesAgain) {
    Radio* radio = make("bare");
    ASSERT_NE(nullptr, radio);
    EXPECT_EQ(nullptr, radio->getCheckedSprite());
    radio->checked();
    EXPECT_TRUE(radio->getIsChecked());
    EXPECT_FALSE(radio->getIsEnabled());
    radio->unchecked();
    EXPECT_FALSE(radio->getIsChecked());
    EXPECT_TRUE(radio->getIsEnabled());
    EXPECT_TRUE(radio->IsEnabled());
}

TEST_F(CCQ7RadioMenuItemSpriteTest, OpacityColourAndNativeScaleReachTheCheckedImage) {
    Radio* radio = make("play");
    radio->setOpacity(100);
    radio->setColor(gfx::Color3B(1, 2, 3));
    // The checked image is still hidden at this point. It has to receive the values anyway, or it
    // would appear with the old look at the next check.
    EXPECT_EQ(100, radio->getCheckedSprite()->getOpacity());
    EXPECT_EQ(gfx::Color3B(1, 2, 3), radio->getCheckedSprite()->getColor());
    radio->setNativeScale(gfx::Vec2(2, 2));
    EXPECT_EQ(gfx::Vec2(2, 2), radio->getCheckedSprite()->getNativeScale());
    // The content size follows the scale: 80 x 40 doubled gives 160 x 80.
    EXPECT_EQ(gfx::Size(160, 80), radio->getContentSize());
}

// The menu call sets every radio to the same state, so both are checked at once; it does not keep
// a single choice among them.
TEST_F(CCQ7RadioMenuItemSpriteTest, TheRadioMenuChecksOrUnchecksEveryRadioChild) {
    CCQ7RadioMenu* menu = CCQ7RadioMenu::node();
    Radio* a = make("play");
    Radio* b = make("play");
    menu->addChild(a);
    menu->addChild(b);
    menu->addChild(gfx::Node::create());  // not a radio: skipped
    scene->addChild(menu);
    menu->checkRadioMenuItemSprite(true);
    EXPECT_TRUE(a->getIsChecked());
    EXPECT_TRUE(b->getIsChecked());
    menu->checkRadioMenuItemSprite(false);
    EXPECT_FALSE(a->getIsChecked());
    EXPECT_FALSE(b->getIsChecked());
}
