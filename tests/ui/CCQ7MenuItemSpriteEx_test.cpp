// @file Tests of the extended button: repeat and long-touch timing, captions by state, lock, tint switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFixture.h"
#include "FakeFontFolder.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"

namespace {

using ButtonEx = CCQ7MenuItemSpriteEx;

class CCQ7MenuItemSpriteExTest : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        ButtonEx::DisableLongTouchMode = false;
        ASSERT_TRUE(fonts.make((::testing::TempDir() + "orvith_buttonex_XXXXXX").c_str()));
    }
    void TearDown() override {
        ButtonEx::DisableLongTouchMode = false;
        ButtonFixture::TearDown();
    }
    /// "play" (with pressed, disabled and lock images) or "bare" (none), in a menu on the scene.
    ButtonEx* make(const char* normal) {
        ButtonEx* item = ButtonEx::itemWithMultiSceneOfFile(file.c_str(), normal, nullptr, nullptr, nullptr, &counter,
                                                            GFX_MENU_SELECTOR(ButtonPressCounter::onPress));
        if (item) inMenu(item);
        return item;
    }
    /// A finger on the button at its centre.
    static gfx::Vec2 centreOf(gfx::Node* item) {
        return item->convertToWorldSpace(gfx::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
    }
    CCQ7Font* caption() { return CCQ7Font::fontWithFile(fonts.fontPath.c_str(), 20.0f, 0); }

    FakeFontFolder fonts;
};

}  // namespace

TEST_F(CCQ7MenuItemSpriteExTest, FactoriesRememberHowTheImagesWereMadeAndFindTheLockImage) {
    ButtonEx* play = make("play");
    ASSERT_NE(nullptr, play);
    EXPECT_EQ(ButtonEx::TYPE_MULTISCENE, play->getInitType());
    EXPECT_EQ("play", play->getNormalSpriteMultiSceneName());
    ASSERT_NE(nullptr, play->getLockedSprite()) << "\"play_l\" by default";
    EXPECT_EQ("play_l", play->getLockedSprite()->getMultiSceneName());
    EXPECT_EQ(ButtonEx::tagLockSprite, play->getLockedSprite()->getTag());
    EXPECT_FALSE(play->getLockedSprite()->isVisible());
    EXPECT_EQ(nullptr, make("bare")->getLockedSprite());

    ButtonEx* scene = ButtonEx::itemWithSceneOfFile(file.c_str(), "ok", nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(ButtonEx::TYPE_SCENE, scene->getInitType());
    ButtonEx* sheet = ButtonEx::itemWithSheetOfFile(file.c_str(), 0, -1, -1, 1, nullptr, nullptr);
    ASSERT_NE(nullptr, sheet);
    EXPECT_EQ(ButtonEx::TYPE_SHEET, sheet->getInitType());
    EXPECT_NE(nullptr, sheet->getLockedSprite());
    EXPECT_FLOAT_EQ(1.02f, sheet->getSelectScaleX());
}

TEST_F(CCQ7MenuItemSpriteExTest, RepeatModeFiresWhileHeldWithShrinkingIntervalsDownToTheFloor) {
    struct Row {
        const char* name;
        float hold;                  // seconds held before lifting inside
        std::vector<double> fires;   // times of the callbacks while held
    };
    const Row rows[] = {
        {"short tap", 0.05f, {}},
        {"first fire at 0.1 s", 0.12f, {0.1}},
        {"then 0.065 s later, then the floor", 0.33f, {0.1, 0.165, 0.215, 0.265, 0.315}},
    };
    for (const Row& row : rows) {
        counter.times.clear();
        counter.now = 0.0;
        ButtonEx* item = make("bare");
        item->setTouchMode(_BCM_REPEAT);
        const gfx::Vec2 at = centreOf(item);
        gfx::test::touchBeginAt(1, at);
        EXPECT_TRUE(item->getIsRepeating()) << row.name;
        step(row.hold);
        ASSERT_EQ(row.fires.size(), counter.times.size()) << row.name;
        for (size_t i = 0; i < row.fires.size(); ++i) {
            EXPECT_NEAR(row.fires[i], counter.times[i], kFrame * 1.5) << row.name << " fire " << i;
        }
        gfx::test::touchEndAt(1, at);
        EXPECT_EQ(row.fires.size() + 1, counter.times.size()) << row.name << ": the release inside fires too";
        EXPECT_FALSE(item->getIsRepeating()) << row.name;
        EXPECT_FLOAT_EQ(0.1f, item->getReleaseCheckTime()) << row.name << ": the interval starts over";
        EXPECT_EQ(nullptr, item->getActionByTag(ButtonEx::releaseActionTag)) << row.name;
        step(0.3f);
        EXPECT_EQ(row.fires.size() + 1, counter.times.size()) << row.name << ": nothing after the release";
        item->getParent()->removeFromParent();
    }
}

TEST_F(CCQ7MenuItemSpriteExTest, LongTouchFiresOnceAtPointEightSecondsOrOnAShorterRelease) {
    struct Row {
        const char* name;
        float hold;
        bool disabledSwitch;
        bool liftInside;
        std::vector<double> fires;  // all callbacks, release included
    };
    const Row rows[] = {
        {"held long: once at 0.8 s, not again at release", 1.0f, false, true, {0.8}},
        {"short press fires at release", 0.5f, false, true, {0.5}},
        {"short press lifted outside never fires", 0.5f, false, false, {}},
        {"switched off: only the release fires", 1.0f, true, true, {1.0}},
    };
    for (const Row& row : rows) {
        counter.times.clear();
        counter.now = 0.0;
        ButtonEx::DisableLongTouchMode = row.disabledSwitch;
        ButtonEx* item = make("bare");
        item->setTouchMode(_BCM_LONGTOUCH);
        const gfx::Vec2 at = centreOf(item);
        gfx::test::touchBeginAt(1, at);
        EXPECT_FLOAT_EQ(0.8f, item->getReleaseCheckTime()) << row.name;
        step(row.hold);
        const gfx::Vec2 lift = row.liftInside ? at : gfx::Vec2(1200, 700);
        if (!row.liftInside) gfx::test::touchMoveAt(1, lift);
        gfx::test::touchEndAt(1, lift);
        ASSERT_EQ(row.fires.size(), counter.times.size()) << row.name;
        for (size_t i = 0; i < row.fires.size(); ++i) {
            EXPECT_NEAR(row.fires[i], counter.times[i], kFrame * 1.5) << row.name << " fire " << i;
        }
        EXPECT_FALSE(item->getIsLongTouch()) << row.name;
        step(1.0f);
        EXPECT_EQ(row.fires.size(), counter.times.size()) << row.name;
        item->getParent()->removeFromParent();
    }
}

TEST_F(CCQ7MenuItemSpriteExTest, DisablingWhileHeldStopsTheRepeatTimer) {
    ButtonEx* item = make("bare");
    item->setTouchMode(_BCM_REPEAT);
    gfx::test::touchBeginAt(1, centreOf(item));
    step(0.12f);
    ASSERT_EQ(1u, counter.times.size());
    item->setIsEnabled(false);
    step(0.3f);
    EXPECT_EQ(1u, counter.times.size());
    EXPECT_FALSE(item->getIsRepeating());
    EXPECT_EQ(nullptr, item->getActionByTag(ButtonEx::releaseActionTag));
    gfx::test::touchEndAt(1, centreOf(item));
    EXPECT_EQ(1u, counter.times.size());
}

TEST_F(CCQ7MenuItemSpriteExTest, CaptionsFollowTheButtonState) {
    ButtonEx* item = make("bare");
    CCQ7Font* normal = caption();
    CCQ7Font* select = caption();
    CCQ7Font* lock = caption();
    item->setNormalText(normal);
    item->setSelectText(select);
    item->setLockText(lock);
    item->setNormalText(nullptr);  // ignored
    EXPECT_EQ(normal, item->getNormalText());
    EXPECT_EQ(item, normal->getParent()) << "a caption without a parent is added to the button";
    EXPECT_FALSE(select->isVisible()) << "select and lock captions start hidden";
    EXPECT_FALSE(lock->isVisible());

    struct Row {
        const char* name;
        void (*act)(ButtonEx*);
        bool n, s, l;
    };
    const Row rows[] = {
        {"pressed", [](ButtonEx* b) { b->selected(); }, false, true, false},
        {"released", [](ButtonEx* b) { b->unselected(); }, true, false, false},
        {"state 2", [](ButtonEx* b) { b->SetButtonTextState(2); }, false, false, true},
        {"unknown state", [](ButtonEx* b) { b->SetButtonTextState(7); }, false, false, false},
        {"state 0", [](ButtonEx* b) { b->SetButtonTextState(0); }, true, false, false},
        {"disabled shows state 1", [](ButtonEx* b) { b->setIsEnabled(false); }, false, true, false},
        {"enabled shows state 0", [](ButtonEx* b) { b->setIsEnabled(true); }, true, false, false},
    };
    for (const Row& row : rows) {
        row.act(item);
        EXPECT_EQ(row.n, normal->isVisible()) << row.name;
        EXPECT_EQ(row.s, select->isVisible()) << row.name;
        EXPECT_EQ(row.l, lock->isVisible()) << row.name;
    }

    // Without a select caption the normal caption stays while pressed.
    ButtonEx* single = make("bare");
    CCQ7Font* only = caption();
    single->setNormalText(only);
    single->selected();
    EXPECT_TRUE(only->isVisible());
}

TEST_F(CCQ7MenuItemSpriteExTest, LockingShowsTheLockImageOrHidesAButtonWithoutOne) {
    ButtonEx* bare = make("bare");
    bare->locked();
    EXPECT_FALSE(bare->isVisible());
    bare->unlocked();
    EXPECT_TRUE(bare->isVisible());

    ButtonEx* play = make("play");
    play->locked();
    EXPECT_TRUE(play->isVisible());
    EXPECT_TRUE(play->getLockedSprite()->isVisible());
    EXPECT_TRUE(play->getLockedSprite()->aniIsPlaying());
    EXPECT_FALSE(play->getNormalSprite()->isVisible());
    EXPECT_FALSE(play->getDisabledSprite()->isVisible());
    play->unlocked();
    EXPECT_FALSE(play->getLockedSprite()->isVisible());
    EXPECT_TRUE(play->getNormalSprite()->isVisible());
    EXPECT_FALSE(play->getDisabledSprite()->isVisible()) << "an enabled button shows its normal image only";
}

TEST_F(CCQ7MenuItemSpriteExTest, SetIsLockedKeepsTheButtonPressableAndSwapsTheDisabledImage) {
    ButtonEx* play = make("play");
    CCQ7Sprite* disabled = play->getDisabledSprite();
    play->setIsEnabled(false);
    play->setIsLocked(true, true);
    EXPECT_TRUE(play->getIsLocked());
    EXPECT_TRUE(play->getIsEnabled()) << "a locked button still takes presses";
    EXPECT_FLOAT_EQ(1.0f, play->getSelectScaleX());
    EXPECT_TRUE(play->getLockedSprite()->isVisible());
    ASSERT_NE(nullptr, play->getDisabledSprite());
    EXPECT_NE(disabled, play->getDisabledSprite());
    EXPECT_EQ("play", play->getDisabledSprite()->getMultiSceneName()) << "a copy of the normal image";

    gfx::test::touchBeginAt(1, centreOf(play));
    gfx::test::touchEndAt(1, centreOf(play));
    EXPECT_EQ(1u, counter.times.size());

    play->setIsLocked(false, true);
    EXPECT_FALSE(play->getIsLocked());
    EXPECT_TRUE(play->getIsEnabled());
    EXPECT_EQ(disabled, play->getDisabledSprite()) << "the kept disabled image comes back";
    EXPECT_FALSE(play->getLockedSprite()->isVisible());
}

TEST_F(CCQ7MenuItemSpriteExTest, TheDisableColourSwitchDecidesTheTint) {
    for (bool on : {true, false}) {
        ButtonEx* item = make("bare");
        item->setIsSetDisableColor(on);
        item->setIsEnabled(false);
        EXPECT_EQ(on ? gfx::Color3B(190, 190, 190) : gfx::Color3B::WHITE, item->getColor()) << on;
        item->setIsEnabled(true);
        EXPECT_EQ(gfx::Color3B::WHITE, item->getColor()) << on;
    }
}

TEST_F(CCQ7MenuItemSpriteExTest, PressScalesByTheSelectScaleOfTheSavedScale) {
    ButtonEx* item = make("bare");
    item->setScale(2.0f);
    item->setSelectScale(1.5f, 1.25f);
    item->selected();
    step(0.6f);
    EXPECT_NEAR(3.0f, item->getScaleX(), 0.001f);
    EXPECT_NEAR(2.5f, item->getScaleY(), 0.001f);
    item->unselected();
    step(0.1f);
    EXPECT_NEAR(2.0f, item->getScaleX(), 0.001f);
    item->setReleaseCheckTime(0.0f);
    EXPECT_FLOAT_EQ(0.1f, item->getReleaseCheckTime()) << "a zero interval is refused";
}
