// @file Tests of the button: images from a file, fitting, press look, activation, disabled tint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFixture.h"
#include "host/engine/Actions.h"
#include "host/render/Q7Device.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"

namespace {

using Button = CCQ7MenuItemSprite;

std::string selection(CCQ7Sprite* sprite) {
    if (!sprite) return "-";
    switch (sprite->aniGetDrawingType()) {
        case CCQ7Sprite::kDrawingTypeMultiScene: return sprite->getMultiSceneName();
        case CCQ7Sprite::kDrawingTypeScene: return "scene:" + sprite->getSceneName(sprite->aniGetDrawingNo());
        case CCQ7Sprite::kDrawingTypeSheet: return "sheet:" + std::to_string(sprite->aniGetDrawingNo());
        default: return "none";
    }
}

class CCQ7MenuItemSpriteTest : public ButtonFixture {
protected:
    Button* play() {
        return Button::itemWithMultiSceneOfFile(file.c_str(), "play", nullptr, nullptr, &counter,
                                                GFX_MENU_SELECTOR(ButtonPressCounter::onPress));
    }
    Button* bare() {
        return Button::itemWithMultiSceneOfFile(file.c_str(), "bare", nullptr, nullptr, &counter,
                                                GFX_MENU_SELECTOR(ButtonPressCounter::onPress));
    }
};

}  // namespace

TEST_F(CCQ7MenuItemSpriteTest, ImagesComeFromTheFileByNameAndTheNormalNameDecides) {
    struct Row {
        const char* name;
        Button* item;
        const char* normal;
        const char* pressed;
        const char* disabled;
    };
    const char* f = file.c_str();
    const Row rows[] = {
        {"play alone gives all three", Button::itemWithMultiSceneOfFile(f, "play", "x", "y", nullptr, nullptr),
         "play", "play_s", "play_d"},
        {"found normal ignores the names passed",
         Button::itemWithMultiSceneOfFile(f, "bare", "play_s", "play_d", nullptr, nullptr), "bare", "-", "-"},
        {"scenes", Button::itemWithSceneOfFile(f, "ok", nullptr, nullptr, nullptr, nullptr), "scene:ok",
         "scene:ok_s", "-"},
        {"sheets", Button::itemWithSheetOfFile(f, 0, 1, -1, nullptr, nullptr), "sheet:0", "sheet:1", "-"},
    };
    for (const Row& row : rows) {
        ASSERT_NE(nullptr, row.item) << row.name;
        EXPECT_EQ(row.normal, selection(row.item->getNormalSprite())) << row.name;
        EXPECT_EQ(row.pressed, selection(row.item->getSelectedSprite())) << row.name;
        EXPECT_EQ(row.disabled, selection(row.item->getDisabledSprite())) << row.name;
    }

    // A normal name missing from the file is logged; the image stays without a scene and the
    // names passed in are used.
    Button* missing = Button::itemWithMultiSceneOfFile(f, "nothere", "play_s", "play_d", nullptr, nullptr);
    ASSERT_NE(nullptr, missing);
    EXPECT_TRUE(logged("nothere"));
    EXPECT_EQ("none", selection(missing->getNormalSprite()));
    EXPECT_EQ("play_s", selection(missing->getSelectedSprite()));
    EXPECT_EQ("play_d", selection(missing->getDisabledSprite()));

    struct Failure {
        const char* name;
        Button* item;
    };
    const Failure failures[] = {
        {"null file", Button::itemWithMultiSceneOfFile(nullptr, "play", nullptr, nullptr, nullptr, nullptr)},
        {"empty file", Button::itemWithMultiSceneOfFile("", "play", nullptr, nullptr, nullptr, nullptr)},
        {"null normal", Button::itemWithMultiSceneOfFile(f, nullptr, nullptr, nullptr, nullptr, nullptr)},
        {"empty normal", Button::itemWithMultiSceneOfFile(f, "", nullptr, nullptr, nullptr, nullptr)},
        {"missing file", Button::itemWithSceneOfFile("/nonexistent/b.q7spr", "ok", nullptr, nullptr, nullptr, nullptr)},
        {"negative sheet", Button::itemWithSheetOfFile(f, -1, 0, 1, nullptr, nullptr)},
        {"no normal image", Button::itemWithSprite(nullptr, nullptr, nullptr, nullptr, nullptr)},
    };
    for (const Failure& row : failures) EXPECT_EQ(nullptr, row.item) << row.name;
}

TEST_F(CCQ7MenuItemSpriteTest, TheButtonSitsOnItsBoundRectangle) {
    Button* item = play();
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(gfx::Vec2(50, 40), item->getPosition());
    EXPECT_EQ(gfx::Size(80, 40), item->getContentSize());
    CCQ7Sprite* normal = item->getNormalSprite();
    EXPECT_EQ(gfx::Vec2(-10, -20), normal->getNativeOffset());
    EXPECT_EQ(gfx::Vec2(0, 0), normal->getAnchorPoint());
    EXPECT_TRUE(normal->aniGetPlayLoop());
    EXPECT_TRUE(normal->aniIsPlaying());
    EXPECT_FALSE(item->getSelectedSprite()->aniGetPlayLoop()) << "the pressed image plays once";
    EXPECT_TRUE(item->getDisabledSprite()->aniGetPlayLoop());

    Button* boxed = Button::itemWithMultiSceneOfFile(file.c_str(), "boxed", nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, boxed);
    EXPECT_EQ(gfx::Size(100, 50), boxed->getContentSize()) << "the <bound> track wins over the animation bounds";
    EXPECT_EQ(gfx::Vec2(50, 25), boxed->getPosition());
    Button* framed = Button::itemWithSceneOfFile(file.c_str(), "framed", nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, framed);
    EXPECT_EQ(gfx::Size(120, 60), framed->getContentSize()) << "a scene's <bound> layer wins too";
    EXPECT_EQ(gfx::Vec2(70, 30), framed->getPosition());
    boxed->setNativeScale(gfx::Vec2(2, 2));
    EXPECT_EQ(gfx::Size(200, 100), boxed->getContentSize());
    EXPECT_EQ(gfx::Vec2(100, 50), boxed->getPosition());
}

TEST_F(CCQ7MenuItemSpriteTest, PressScalesReleaseRestoresAndActivationPlaysTheSoundAndCalls) {
    Button* item = bare();  // no pressed image: the default press animation
    ASSERT_NE(nullptr, item);
    inMenu(item);
    item->setSoundEffectFile("sfx/click.ogg");
    item->selected();
    EXPECT_NE(nullptr, item->getActionByTag(Button::kPressActionTag));
    step(0.6f);
    EXPECT_NEAR(1.05f, item->getScaleX(), 0.001f);
    item->unselected();
    step(0.05f);
    EXPECT_NEAR(1.025f, item->getScaleX(), 0.002f) << "half-way back in 0.1 s";
    step(0.05f);
    EXPECT_NEAR(1.0f, item->getScaleX(), 0.001f);

    item->selected();
    step(0.3f);
    item->activate();
    EXPECT_FLOAT_EQ(1.0f, item->getScaleX()) << "activation restores at once";
    EXPECT_EQ(0u, item->getNumberOfRunningActions());
    EXPECT_EQ(1u, counter.times.size());
    EXPECT_EQ(1, effectsPlayed("sfx/click.ogg"));

    item->setIsEnabled(false);
    item->selected();
    item->activate();
    EXPECT_EQ(0u, item->getNumberOfRunningActions());
    EXPECT_EQ(1u, counter.times.size());
    EXPECT_EQ(1, effectsPlayed("sfx/click.ogg"));
}

TEST_F(CCQ7MenuItemSpriteTest, APressedImageReplacesTheDefaultAnimationButNotACallersAction) {
    Button* item = play();
    inMenu(item);
    item->selected();
    EXPECT_EQ(nullptr, item->getActionByTag(Button::kPressActionTag));
    EXPECT_TRUE(item->getSelectedSprite()->aniIsPlaying());
    EXPECT_TRUE(item->getSelectedSprite()->isVisible());
    item->unselected();
    EXPECT_FALSE(item->getSelectedSprite()->aniIsPlaying());
    EXPECT_EQ(nullptr, item->getActionByTag(Button::kPressActionTag));

    item->setSelectedAction(gfx::ScaleTo::create(0.2f, 2.0f));
    item->selected();
    step(0.2f);
    EXPECT_NEAR(2.0f, item->getScaleX(), 0.001f);
    item->unselected();
    step(0.1f);
    EXPECT_NEAR(1.0f, item->getScaleX(), 0.001f);
    item->selected();  // the retained action runs again
    step(0.2f);
    EXPECT_NEAR(2.0f, item->getScaleX(), 0.001f);
}

TEST_F(CCQ7MenuItemSpriteTest, DisablingTintsTheSubtreeAndEnablingRestoresTheSavedColour) {
    struct Row {
        const char* name;
        Button* item;
        gfx::Color3B tint;
    };
    const Row rows[] = {
        {"no disabled image", bare(), gfx::Color3B(190, 190, 190)},
        {"with a disabled image", play(), gfx::Color3B::WHITE},
    };
    for (const Row& row : rows) {
        ASSERT_NE(nullptr, row.item) << row.name;
        row.item->setColor(gfx::Color3B(200, 100, 50));
        row.item->setIsEnabled(false);
        EXPECT_EQ(row.tint, row.item->getColor()) << row.name;
        EXPECT_EQ(row.tint, row.item->getNormalSprite()->getColor()) << row.name;
        row.item->setIsEnabled(false);  // no change: the saved colour stays
        row.item->setIsEnabled(true);
        EXPECT_EQ(gfx::Color3B(200, 100, 50), row.item->getColor()) << row.name;
        EXPECT_EQ(gfx::Color3B(200, 100, 50), row.item->getNormalSprite()->getColor()) << row.name;
        EXPECT_TRUE(row.item->getIsEnabled()) << row.name;
    }
}

TEST_F(CCQ7MenuItemSpriteTest, ANewImageKeepsTheSizeAndTagOfTheOneItReplaces) {
    Button* item = play();
    CCQ7Sprite* old = item->getNormalSprite();
    old->setTag(77);
    const gfx::Size size = old->getContentSize();
    CCQ7Sprite* other = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), "bare");
    item->setNormalSprite(other);
    EXPECT_EQ(other, item->getNormalSprite());
    EXPECT_EQ(77, other->getTag());
    EXPECT_EQ(size, other->getContentSize());
    item->setNormalSprite(nullptr);
    EXPECT_EQ(other, item->getNormalSprite()) << "a null image is ignored";
}

namespace {

std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string printed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = CCQ7MenuItemSpriteUtil::_stringToPrintV(format, args);
    va_end(args);
    return out;
}

}  // namespace

TEST(CCQ7MenuItemSpriteUtil, FormatsTextAndKeepsEmptyResultsEmpty) {
    EXPECT_EQ("btn 7 of 9", printed("%s %d of %d", "btn", 7, 9));
    EXPECT_EQ("", printed(nullptr));
    EXPECT_EQ("", printed("%s", ""));
    const std::string longText(5000, 'x');
    EXPECT_EQ(longText, printed("%s", longText.c_str())) << "no fixed buffer cuts it";
}

TEST(CCQ7MenuItemSpriteUtil, AFailedAssertShowsTheFormattedTextInTheMessageBox) {
    Q7MessageBoxRecord::clear();
    CCQ7MenuItemSpriteUtil::_AssertMsgBox(true, "Button", "never %d", 1);
    CCQ7MenuItemSpriteUtil::_AssertMsgBox(false, "Button", "%s", "");
    EXPECT_TRUE(Q7MessageBoxRecord::shown().empty()) << "a true condition or an empty text shows nothing";
    CCQ7MenuItemSpriteUtil::_AssertMsgBox(false, "Button", "no image %s", "play_d");
    const auto shown = Q7MessageBoxRecord::shown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("no image play_d", shown[0].text);
    EXPECT_EQ("Button", shown[0].title);
    Q7MessageBoxRecord::clear();
}

TEST_F(CCQ7MenuItemSpriteTest, ReplacingTheImagesFromAFileRefitsTheButton) {
    Button* item = bare();
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(gfx::Size(60, 30), item->getContentSize());
    EXPECT_TRUE(item->setMultiSceneOfFile(file.c_str(), "play", nullptr, nullptr));
    EXPECT_EQ("play_s", selection(item->getSelectedSprite()));
    EXPECT_EQ(gfx::Size(80, 40), item->getContentSize());
    EXPECT_TRUE(item->setSceneOfFile(file.c_str(), "ok", nullptr, nullptr));
    EXPECT_EQ("scene:ok", selection(item->getNormalSprite()));
    EXPECT_EQ(gfx::Size(100, 40), item->getContentSize());
    EXPECT_TRUE(item->setSheetOfFile(file.c_str(), 1, -1, 0));
    EXPECT_EQ("sheet:1", selection(item->getNormalSprite()));
    EXPECT_EQ("sheet:0", selection(item->getDisabledSprite()));

    CCQ7Sprite* kept = item->getNormalSprite();
    EXPECT_FALSE(item->setMultiSceneOfFile("/nonexistent/x.q7spr", "play", nullptr, nullptr));
    EXPECT_FALSE(item->setSheetOfFile(file.c_str(), -1, 0, 0));
    EXPECT_EQ(kept, item->getNormalSprite()) << "a failed replacement keeps the images";
}
