// @file Tests of the text input layer: opening and closing by touch, keyboard moves, two fields, limits and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScrollFixture.h"
#include "core/cGlobal.h"
#include "host/engine/Event.h"
#include "host/engine/GLView.h"
#include "host/engine/IMEDispatcher.h"
#include "host/engine/Layer.h"
#include "ui/CTextField.h"
#include "ui/CTextFieldTTFExt.h"

namespace {

/// A 1280 x 720 scene with a parent layer at (0, 0) holding text fields whose 200 x 40 input is
/// centred at (640, 100); the global keyboard height is 300.
class CTextFieldTest : public ScrollFixture {
protected:
    // The active tag is static and outlives a test, so it goes back to -1 to keep an earlier
    // test's field from counting as the active one. The keyboard height is set before a field
    // exists.
    void SetUp() override {
        ScrollFixture::SetUp();
        KeyboardNotificationLayer::s_CurActiveTag = -1;
        cSingleton<cGlobal>::sharedClass()->setKeyboardHeight(300.0f);
        parent = gfx::Layer::create();
        scene->addChild(parent);
    }
    // Purging the global drops the height a test may have changed, before the scene is torn down.
    void TearDown() override {
        cSingleton<cGlobal>::purgeSharedClass();
        ScrollFixture::TearDown();
    }
    // Builds a field whose input is both its child and its tracked node, and adds it to the shared
    // parent layer. Resize reports go into one common list as tag, direction and height, for
    // example "1 show 300", so tests with two fields can also check which one reported and in what
    // order.
    CTextField* field(int tag) {
        CTextField* f = CTextField::create();
        CTextFieldTTFExt* input = CTextFieldTTFExt::textFieldWithPlaceHolder("name", gfx::Size(200, 40), 0, "", 20);
        input->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
        input->setPosition(640, 100);
        f->addChild(input);
        f->setTrackNode(input);
        f->setTag(tag);
        f->setResizeChatAreaCallback([this, tag](RESIZE_INFO info) {
            resizes.push_back(std::to_string(tag) + (info.show ? " show " : " hide ") +
                              std::to_string(static_cast<int>(info.height)));
        });
        parent->addChild(f);
        return f;
    }
    static CTextFieldTTFExt* input(CTextField* f) { return dynamic_cast<CTextFieldTTFExt*>(f->getTrackNode()); }
    // Asks the view itself, independently of the field's own flag, so a test can check that both
    // agree.
    static bool keyboardOpen() { return gfx::Director::getInstance()->getOpenGLView()->getIMEKeyboardState(); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

    gfx::Layer* parent = nullptr;
    std::vector<std::string> resizes;
};

}  // namespace

TEST_F(CTextFieldTest, AReleaseOnOrBesideTheInputOpensTheKeyboardAndLiftsTheParent) {
    CTextField* f = field(1);
    down(640, 100);
    EXPECT_FALSE(f->getShowKeyboard());  // not on the press
    // The input is 200 wide around x = 640, so its right edge is at 740 and this release lands at
    // 935. The next test releases at 945, 205 past the edge, and is refused, which puts the limit
    // between the two.
    up(640 + 100 + 195, 100);            // 195 beside its right edge: within the 400-point extension
    EXPECT_TRUE(f->getShowKeyboard());
    EXPECT_TRUE(keyboardOpen());
    EXPECT_TRUE(input(f)->getIsActive());
    EXPECT_FLOAT_EQ(f->getKeyboardHeight(), 300);
    EXPECT_EQ(resizes, std::vector<std::string>{"1 show 300"});
    ASSERT_NE(parent->getActionByTag(KeyboardNotificationLayer::kKeyboardMoveTag), nullptr);
    // Half of the 0.2 s move, so the parent must be strictly between its two ends; the next 0.1 s
    // completes it.
    frames(0.1f);
    EXPECT_GT(parent->getPositionY(), 0);
    EXPECT_LT(parent->getPositionY(), 300);
    frames(0.1f);
    EXPECT_FLOAT_EQ(parent->getPositionY(), 300);

    // A touch elsewhere closes it, and the parent goes back in 0.2 s.
    down(100, 600);
    up(100, 600);
    EXPECT_FALSE(f->getShowKeyboard());
    EXPECT_FALSE(keyboardOpen());
    EXPECT_FALSE(input(f)->getIsActive());
    frames(0.2f);
    EXPECT_FLOAT_EQ(parent->getPositionY(), 0);
    EXPECT_EQ(resizes.back(), "1 hide 0");
}

TEST_F(CTextFieldTest, AReleaseFarBesideTheInputDoesNotOpen) {
    CTextField* f = field(1);
    down(640, 100);
    up(640 + 100 + 205, 100);  // 205 beside its edge
    EXPECT_FALSE(f->getShowKeyboard());
    // The press lands at 790, 50 past the right edge. The extension counts for the release only,
    // so a press there is not taken up even though the release hits the centre.
    down(640 + 150, 100);  // outside the input itself: not claimed
    up(640, 100);
    EXPECT_FALSE(f->getShowKeyboard());
}

TEST_F(CTextFieldTest, AnOlderFieldsHideDoesNotMoveTheParentOfANewerOne) {
    CTextField* first = field(1);
    CTextField* second = field(2);
    first->onClickTrackMode(true);
    frames(0.2f);
    second->onClickTrackMode(true);  // the second field takes the IME: the first one detaches
    frames(0.3f);
    EXPECT_FLOAT_EQ(parent->getPositionY(), 300);
    EXPECT_TRUE(second->getShowKeyboard());
    // The first field lost the keyboard to the second, yet no "1 hide" entry appears: its hide is
    // dropped and not merely overridden by the later show.
    EXPECT_EQ(resizes, (std::vector<std::string>{"1 show 300", "2 show 300"}));
    gfx::IMEKeyboardNotificationInfo none;
    // Sends the late hide by hand, so the outcome does not rest on the order of notifications
    // during the switch.
    first->keyboardWillHide(none);
    frames(0.3f);
    EXPECT_FLOAT_EQ(parent->getPositionY(), 300);
    EXPECT_EQ(resizes.size(), 2u);
    second->keyboardWillHide(none);  // the one that showed it last always moves the parent back
    frames(0.3f);
    EXPECT_FLOAT_EQ(parent->getPositionY(), 0);
    EXPECT_EQ(resizes.back(), "2 hide 0");
}

TEST_F(CTextFieldTest, OnlyTheFieldThatOpenedReactsToAShow) {
    CTextField* first = field(1);
    CTextField* second = field(2);
    first->onClickTrackMode(true);
    second->keyboardWillShowAndroid(300);  // a notification for every delegate
    EXPECT_FALSE(second->getShowKeyboard());
    first->keyboardWillHideAndroid(300);
    EXPECT_FALSE(first->getShowKeyboard());
    // Being hidden does not end the first field's claim: it still answers a further show, unlike
    // the second field, which was never opened.
    first->keyboardWillShowAndroid(300);
    EXPECT_TRUE(first->getShowKeyboard());
}

TEST_F(CTextFieldTest, WithoutAKnownHeightTheParentStaysOrAMeasurementIsAsked) {
    // Overrides the 300 from SetUp, so neither the stored height nor the notification offers a
    // usable value.
    cSingleton<cGlobal>::sharedClass()->setKeyboardHeight(0.0f);
    CTextField* f = field(1);
    parent->setPosition(0, 0);
    f->onClickTrackMode(true);  // the opening notification is 0 wide: height 0
    frames(0.3f);
    EXPECT_TRUE(f->getShowKeyboard());
    EXPECT_FLOAT_EQ(parent->getPositionY(), 0);

    CTextField* measured = field(2);
    measured->setMeasureMode(true);
    measured->onClickTrackMode(true);
    EXPECT_FALSE(measured->getShowKeyboard());  // asked the device, moved nothing
    // The measuring flag is already down when the call returns, so no later notification is needed
    // to clear it.
    EXPECT_FALSE(measured->getIsClaculatingKeyboardHeight());
}

TEST_F(CTextFieldTest, TextsBeyondTheInputLimitAreRefusedBeforeTheRefresh) {
    CTextField* f = field(1);
    f->UpdateInputLimit(10);
    // The getter does not echo the argument: after passing 10 it reports 20. The refusals below
    // come from the character limit of 3 set on the input itself.
    EXPECT_EQ(f->getInputLimit(), 20);
    int refreshes = 0;
    f->setRefreshButton([&refreshes]() { ++refreshes; });
    input(f)->setCharacterLimit(3);
    // The dispatcher hands text to the attached input, so the field has to be opened before the
    // texts are sent.
    f->onClickTrackMode(true);
    // The limit counts characters and not bytes: these 8 bytes are four characters against a limit
    // of 3. The text is refused whole and not cut to fit, so the content stays empty and the
    // refresh callback is not run.
    gfx::IMEDispatcher::getInstance()->dispatchSetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 8);  // four characters
    EXPECT_EQ(f->getContext(), "");
    EXPECT_EQ(refreshes, 0);
    gfx::IMEDispatcher::getInstance()->dispatchSetText("abc", 3);
    EXPECT_EQ(f->getContext(), "abc");
    EXPECT_EQ(refreshes, 1);
    // The check answers true to refuse. "xy" starts with x, so the earlier "abc" stays and the
    // refresh count does not move.
    f->setInputCheck([](const char* text, int) { return text[0] == 'x'; });
    gfx::IMEDispatcher::getInstance()->dispatchSetText("xy", 2);
    EXPECT_EQ(f->getContext(), "abc");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(CTextFieldTest, TheBackKeyEmptiesTheInputAndHidesTheKeyboard) {
    CTextField* f = field(1);
    // Gives the input some text first; otherwise the empty content after the back key would prove
    // nothing.
    f->setTitle("typed");
    f->onClickTrackMode(true);
    ASSERT_TRUE(f->getShowKeyboard());
    EXPECT_TRUE(gfx::test::pressKey(gfx::KeyCode::Back));
    EXPECT_FALSE(f->getShowKeyboard());
    EXPECT_EQ(f->getContext(), "");
    // Disabling hides the input and also blocks opening: the same call that opened the keyboard
    // above now has no effect.
    f->setIsEnabled(false);
    EXPECT_FALSE(input(f)->isVisible());
    f->onClickTrackMode(true);
    EXPECT_FALSE(f->getShowKeyboard());
}

TEST_F(CTextFieldTest, TheIMEDelegateHearsTheDetachAndTheAboveKeyboardTextsComeFromTheTable) {
    CTextField* f = field(1);
    int detached = 0;
    // The delegate is a local, while the field belongs to the parent layer and outlives the test
    // body. It therefore has to be unset below before it goes out of scope.
    CreateCustomIMEDelegate delegate([&detached]() { ++detached; });
    f->setCustomIMEDelegate(&delegate);
    f->onClickTrackMode(true);
    input(f)->attachWithIME();
    input(f)->detachWithIME();
    EXPECT_EQ(detached, 1);
    // With no callback the delegate stays installed but does nothing on a detach, so the count
    // remains 1.
    delegate.setDetachCallback(nullptr);
    input(f)->attachWithIME();
    input(f)->detachWithIME();
    EXPECT_EQ(detached, 1);
    f->setCustomIMEDelegate(nullptr);

    // Without a string table the keys stand for their texts.
    f->setTextFieldAboveKeyBoard(true, false, 7, "hint key", "send key");
    EXPECT_TRUE(f->getAboveKeyboard());
    EXPECT_FALSE(f->getSecondAboveKeyboard());
    EXPECT_EQ(std::string(f->getTitleText()), "hint key");
    EXPECT_EQ(f->getAboveText(), "hint key");
    EXPECT_EQ(f->getSecondAboveText(), "send key");
}
