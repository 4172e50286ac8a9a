// @file Tests of the resizable popups: roles and arrange flags, measuring, growing to texts and timed removal.
#include <gtest/gtest.h>

#include <string>

#include "UILayerFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Event.h"
#include "host/engine/Scene.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

namespace {

// Takes left, top, right, bottom with y pointing up, so t is larger than b. It also writes the
// "<bound>" tracks, which here differ from the texts by name only.
void textTrack(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
    m.track(name, 4).setScript("<text>", l, t, r, b);
}

class CCQ7ResizablePopupExTest : public UILayerFixture {
protected:
    // The font and the string table are installed before a test opens a popup, since the sizes
    // expected below come from measuring text with that font.
    void SetUp() override {
        UILayerFixture::SetUp();
        ASSERT_TRUE(installDefaultFont("resizable"));
        installStringTable();
        ASSERT_TRUE(writeSpr("CCQ7ResizablePopupEx_test.q7spr", writer()));
    }

    /// "msg": UI (0, 0, 300, 200), background "<scene>resize" centred on it, body (50, 50, 200, 100),
    /// title above it, "<scene>ok" below it, "<scene>corner" top left, "<scene>keep+" top right.
    /// "plain": the same without the background. "tailed": body (50, 100, 200, 50) 50 below the
    /// top, tail (50, 40, 200, 40) 40 above the bottom.
    static Q7SprWriter writer() {
        Q7SprWriter w;
        w.sheet(32, 16);
        // The background is exactly as large as the popup, 300 x 200, so its scale after a resize
        // is simply the new size divided by the old one.
        w.scene("bg", 500).cell(-150, -100, 150, 100, -1, 0).bound(0, {-150, -100}, {150, 100});
        w.scene("btn", 500).cell(-20, -10, 20, 10, -1, 0).bound(0, {-20, -10}, {20, 10});
        // The order of the scenes counts: a later test opens index 1 and expects "plain".
        for (const char* name : {"msg", "plain"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {300, 200});
            textTrack(m, "<bound>", 0, 200, 300, 0);
            // The one difference between the two scenes. Without this track a popup has no resize
            // control and keeps its size.
            if (std::string(name) == "msg") addSceneTrack(m, "<scene>resize", 0, 150, 100);
            // The body's centre (150, 100) is also the popup's centre, which is why it stays in
            // place when the popup grows evenly on both sides.
            textTrack(m, "<text>body", 50, 150, 250, 50);
            textTrack(m, "<text>title", 50, 190, 250, 160);
            addSceneTrack(m, "<scene>ok", 1, 150, 25);
            addSceneTrack(m, "<scene>corner", 1, 20, 185);
            addSceneTrack(m, "<scene>keep+", 1, 280, 185);
        }
        auto& t = w.multiScene("tailed", 1000);
        t.bound(0, {0, 0}, {300, 200});
        textTrack(t, "<bound>", 0, 200, 300, 0);
        addSceneTrack(t, "<scene>resize", 0, 150, 100);
        textTrack(t, "<text>body", 50, 150, 250, 100);
        textTrack(t, "<text>tail", 50, 80, 250, 40);
        return w;
    }

    // Returns null, with nothing added to the scene, when the popup cannot be made, so callers
    // check the result first. A popup that was made belongs to the scene from here on.
    CCQ7ResizablePopupEx* open(const char* multiScene) {
        CCQ7ResizablePopupEx* popup = CCQ7ResizablePopupEx::simplePopup(file.c_str(), multiScene, true, 0);
        if (popup) scene->addChild(popup);
        return popup;
    }

};

TEST_F(CCQ7ResizablePopupExTest, PreparationAssignsRolesAndArrangeFlagsByPositionAroundTheBody) {
    CCQ7ResizablePopupEx* popup = open("msg");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getBodyTextControl(), nullptr);
    ASSERT_NE(popup->getResizeSceneControl(), nullptr);
    EXPECT_EQ(popup->getPopupCloseActionType(), kPopupCloseActionType_VerticalScaleOut);
    EXPECT_TRUE(popup->getIsKeypad_stopEnabled());
    // The flags follow from the position relative to the body, which spans x 50 to 250 and y 50 to
    // 150. The title at y 175 is above it and the ok scene at y 25 below it; at x 150 neither is
    // beside it. The corner at x 20 is left of it. The "+" scene at x 280 is right of it, but its
    // mark replaces a fixed side by ARRANGE_NO_HORIZONTAL.
    const struct {
        const char* name;
        int flags;
    } rows[] = {
        {"<text>body", ARRANGE_STRETCH_W | ARRANGE_STRETCH_H},
        {"<text>title", ARRANGE_STRETCH_W | ARRANGE_FIXED_TOP},
        {"<scene>ok", ARRANGE_FIXED_BOTTOM},
        {"<scene>corner", ARRANGE_FIXED_TOP | ARRANGE_FIXED_LEFT},
        {"<scene>keep+", ARRANGE_NO_HORIZONTAL | ARRANGE_FIXED_TOP},
    };
    for (const auto& row : rows) {
        CCQ7UILayer::ControlProperty* record = popup->getControlProperty(row.name);
        ASSERT_NE(record, nullptr) << row.name;
        EXPECT_EQ(record->arrangeFlag, row.flags) << row.name;
    }
    EXPECT_FLOAT_EQ(popup->getMaxPopupSize().width, 800.0f) << "window width / 1.6";
    EXPECT_FLOAT_EQ(popup->getMaxPopupSize().height, 720.0f);
    // The maximum popup size has a default but the body width does not follow it, so tests that
    // let a text grow wide call setMaxPopupSize first.
    EXPECT_FLOAT_EQ(popup->getMaxBodyTextWidth(), 10.0f) << "set only by setMaxPopupSize";

    // "@" gives 0x80 and "+" gives 0x100 wherever they stand in the name, and the two are combined
    // to 0x180. A null name gives 0.
    const struct {
        const char* name;
        int flags;
    } marks[] = {{"<scene>a", 0}, {"<scene>a@", 0x80}, {"<scene>+a", 0x100}, {"@+", 0x180}, {nullptr, 0}};
    for (const auto& mark : marks) {
        EXPECT_EQ(CCQ7ResizablePopupEx::GetArrayTypeBycontrolName(mark.name), mark.flags) << (mark.name ? mark.name : "null");
    }
}

TEST_F(CCQ7ResizablePopupExTest, TheMeasuredSizeOfATextRestoresTheFont) {
    CCQ7ResizablePopupEx* popup = open("msg");
    ASSERT_NE(popup, nullptr);
    CCQ7Font* body = popup->getControlAsCCQ7Font("<text>body");
    ASSERT_NE(body, nullptr);
    body->setText("before");
    const float size = body->getFontSize();
    const gfx::Size one = popup->getRequiredBodyTextSize(body, 200.0f, "abcd");
    // At a font size of 20 this is 4 * 10 + 3 = 43.
    EXPECT_NEAR(one.width, 4 * size * 0.5f + size * 0.15f, 0.01f) << "four half-size advances and the margin";
    const gfx::Size wrapped = popup->getRequiredBodyTextSize(body, 60.0f, "abcdefghijkl");
    EXPECT_GT(wrapped.height, size * 1.5f) << "wraps at the layout width";
    EXPECT_LT(wrapped.width, 60.0f + size * 0.15f + 0.01f);
    // With this switch on, a text that wraps reports the whole layout width instead of the width
    // of its longest line.
    popup->setGuaranteeWidthOnLinebreak(true);
    EXPECT_FLOAT_EQ(popup->getRequiredBodyTextSize(body, 60.0f, "abcdefghijkl").width, 60.0f);
    // Halving the width of four letters also halves the margin, so half a margin is added back. At
    // size 20 that is 43 / 2 + 1.5 = 23, which equals two advances of 10 and the full margin of 3.
    EXPECT_FLOAT_EQ(popup->getRequiredBodyTextSize(body, 60.0f, "ab").width, one.width / 2 + size * 0.075f)
        << "one line keeps its own width";
    // The calls above measured other texts at other widths through this same font, so its own text
    // and its layout width of 200 have to be back in place.
    EXPECT_STREQ(body->getText().c_str(), "before");
    EXPECT_FLOAT_EQ(body->getLayoutWidth(), 200.0f);
}

TEST_F(CCQ7ResizablePopupExTest, AGrownPopupMovesEachControlByItsFlags) {
    CCQ7ResizablePopupEx* popup = open("msg");
    ASSERT_NE(popup, nullptr);
    popup->setMaxPopupSize(gfx::Size(800, 720));
    // The body is 200 wide in a popup of 300, which leaves 100 around it: 800 - 100 = 700.
    EXPECT_FLOAT_EQ(popup->getMaxBodyTextWidth(), 700.0f);

    popup->resizeWithText("short", nullptr);
    EXPECT_FLOAT_EQ(popup->getUIRect().size.width, 300.0f) << "one short line keeps the minimum";
    EXPECT_FLOAT_EQ(popup->getUIRect().size.height, 200.0f);
    EXPECT_EQ(popup->getBodyText(), "short");

    popup->resizePopup(gfx::Size(400, 260), false);  // growth (100, 60)
    // The growth is split evenly, so the origin moves by (-50, -30) and the centre stays at (150,
    // 100).
    const gfx::Rect& ui = popup->getUIRect();
    EXPECT_FLOAT_EQ(ui.origin.x, -50.0f);
    EXPECT_FLOAT_EQ(ui.origin.y, -30.0f);
    EXPECT_FLOAT_EQ(ui.size.width, 400.0f);
    EXPECT_FLOAT_EQ(ui.size.height, 260.0f);
    // Each side moves out by half the growth, 50 in x and 30 in y. The title goes from 175 to 205,
    // the ok scene from 25 to -5, and the corner from (20, 185) to (-30, 215). The "+" scene moves
    // only in y.
    const struct {
        const char* name;
        float x;
        float y;
    } rows[] = {
        {"<text>body", 150, 100},      // stays in the middle, takes the growth
        {"<text>title", 150, 205},     // keeps its distance from the top edge
        {"<scene>ok", 150, -5},        // keeps its distance from the bottom edge
        {"<scene>corner", -30, 215},   // top left
        {"<scene>keep+", 280, 215},    // "+": keeps its x while the popup widens
    };
    for (const auto& row : rows) {
        gfx::Node* node = popup->getControl(row.name);
        ASSERT_NE(node, nullptr) << row.name;
        EXPECT_NEAR(node->getPositionX(), row.x, 0.01f) << row.name;
        EXPECT_NEAR(node->getPositionY(), row.y, 0.01f) << row.name;
    }
    CCQ7Font* body = popup->getControlAsCCQ7Font("<text>body");
    // The body stretches both ways and takes the whole growth: 200 + 100 and 100 + 60.
    EXPECT_FLOAT_EQ(body->getContentSize().width, 300.0f);
    EXPECT_FLOAT_EQ(body->getContentSize().height, 160.0f);
    CCQ7Sprite* bg = popup->getControlAsCCQ7Sprite("<scene>resize");
    ASSERT_NE(bg, nullptr);
    EXPECT_NEAR(bg->getNativeScale().x, 400.0f / 300.0f, 1e-4f);
    EXPECT_NEAR(bg->getNativeScale().y, 260.0f / 200.0f, 1e-4f);
    // The stretched background is centred again on its node: its whole grown size, about the middle.
    EXPECT_NEAR(bg->getContentSize().width, 400.0f, 0.01f);
    EXPECT_NEAR(bg->getContentSize().height, 260.0f, 0.01f);
    EXPECT_NEAR(bg->getNativeOffset().x, 200.0f, 0.01f);
    EXPECT_NEAR(bg->getNativeOffset().y, 130.0f, 0.01f);
    EXPECT_FLOAT_EQ(bg->getAnchorPoint().x, 0.5f);

    popup->resizePopup(gfx::Size(100, 100), false);  // never below the minimum; every resize starts over
    EXPECT_FLOAT_EQ(popup->getUIRect().size.width, 300.0f);
    // Back at the authored 20: the shift of -50 from the previous resize is not carried over.
    EXPECT_NEAR(popup->getControl("<scene>corner")->getPositionX(), 20.0f, 0.01f);
}

TEST_F(CCQ7ResizablePopupExTest, ALongTextWrapsAtTheMaximumWidthAndALockedWidthGrowsOnlyTheHeight) {
    CCQ7ResizablePopupEx* popup = open("msg");
    ASSERT_NE(popup, nullptr);
    popup->setMaxPopupSize(gfx::Size(800, 720));
    const std::string wide(100, 'a');  // 100 half-size advances: more than the 700 of the widest body
    popup->resizeWithText(wide.c_str(), "title");
    EXPECT_GT(popup->getUIRect().size.width, 300.0f);
    // The widest body, 700, and the 100 around it make 800; the small tolerance allows for
    // rounding.
    EXPECT_LE(popup->getUIRect().size.width, 800.0f + 0.01f);
    EXPECT_EQ(popup->getBodyText(), wide);

    const std::string tall = "a\nb\nc\nd\ne\nf\ng";
    CCQ7ResizablePopupEx* locked = open("msg");
    ASSERT_NE(locked, nullptr);
    locked->enableLockWidth();
    // The width must hold although the first line alone asks for more than the body has, so the
    // wrapped line and the seven short ones can only add height.
    locked->resizeWithText((wide + "\n" + tall).c_str(), nullptr);
    EXPECT_FLOAT_EQ(locked->getUIRect().size.width, 300.0f);
    EXPECT_GT(locked->getUIRect().size.height, 200.0f);
}

TEST_F(CCQ7ResizablePopupExTest, WithoutABackgroundSceneTheTextsAreSetButNothingResizes) {
    CCQ7ResizablePopupEx* popup = open("plain");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getResizeSceneControl(), nullptr);
    const std::string tall = "a\nb\nc\nd\ne\nf\ng\nh";
    popup->resizeWithText(tall.c_str(), "Title");
    // Eight lines would call for a taller popup, yet the height stays at 200 while both texts are
    // stored.
    EXPECT_FLOAT_EQ(popup->getUIRect().size.height, 200.0f);
    EXPECT_EQ(popup->getBodyText(), tall);
    EXPECT_STREQ(popup->getControlAsCCQ7Font("<text>title")->getText().c_str(), "Title");
    // An unknown name and an index past the three scenes both give null rather than an empty
    // popup.
    EXPECT_EQ(CCQ7ResizablePopupEx::simplePopup(file.c_str(), "missing", true, 0), nullptr);
    EXPECT_EQ(CCQ7ResizablePopupEx::simplePopup(file.c_str(), 7, true, 0), nullptr);
    ASSERT_NE(CCQ7ResizablePopupEx::simplePopup(file.c_str(), 1, true, 0), nullptr);
    EXPECT_EQ(CCQ7ResizablePopupEx::simplePopup(file.c_str(), 1, true, 0)->getMultiSceneName(), "plain");
}

TEST_F(CCQ7ResizablePopupExTest, BodyAndTailGrowApartTheBodyKeepingTheTopAndTheTailTheBottom) {
    CCQ7ResizablePopupEx* popup = open("tailed");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTailTextControl(), nullptr);
    // With a tail present the body loses ARRANGE_STRETCH_H, which it has in "msg": the two texts
    // grow by different amounts, so neither can take the whole height growth.
    EXPECT_EQ(popup->getBodyTextControl()->arrangeFlag, ARRANGE_STRETCH_W);
    EXPECT_EQ(popup->getTailTextControl()->arrangeFlag, ARRANGE_STRETCH_W);
    popup->setMaxPopupSize(gfx::Size(800, 720));
    const std::string body = "a\nb\nc\nd\ne";
    const std::string tail = "f\ng\nh\ni";
    CCQ7Font* bodyFont = popup->getControlAsCCQ7Font("<text>body");
    CCQ7Font* tailFont = popup->getControlAsCCQ7Font("<text>tail");
    // The expected heights are measured before the resize, at the same 700 width for both texts.
    // The assertions below make sure that each one really outgrows its authored height.
    const float bodyHeight = popup->getRequiredBodyTextSize(bodyFont, popup->getMaxBodyTextWidth(), body.c_str()).height;
    const float tailHeight = popup->getRequiredBodyTextSize(tailFont, 700.0f, tail.c_str()).height;
    ASSERT_GT(bodyHeight, 50.0f);
    ASSERT_GT(tailHeight, 40.0f);

    popup->resizeWithBodyTailText(body.c_str(), tail.c_str(), nullptr);
    const gfx::Rect& ui = popup->getUIRect();
    // Each text adds only what it needs beyond its authored height. A body of 90 and a tail of 70
    // would give 200 + 40 + 30 = 270.
    EXPECT_NEAR(ui.size.height, 200.0f + (bodyHeight - 50.0f) + (tailHeight - 40.0f), 0.01f);
    const float top = ui.origin.y + ui.size.height;
    // Node positions are centres, so half the height leads to the edge. The authored distances are
    // 200 - 150 = 50 from the top for the body and 40 from the bottom for the tail.
    EXPECT_NEAR(top - (bodyFont->getPositionY() + bodyHeight / 2), 50.0f, 0.01f) << "the body keeps its distance from the top";
    EXPECT_NEAR(tailFont->getPositionY() - tailHeight / 2 - ui.origin.y, 40.0f, 0.01f) << "the tail keeps its bottom";
    EXPECT_NEAR(bodyFont->getContentSize().height, bodyHeight, 0.01f);
    EXPECT_NEAR(tailFont->getContentSize().height, tailHeight, 0.01f);
    EXPECT_EQ(popup->getBodyText(), body);
    EXPECT_STREQ(tailFont->getText().c_str(), tail.c_str());
}

TEST_F(CCQ7ResizablePopupExTest, TheBackKeyIsStoppedOnlyWhileShownWithBackKeyClosingOn) {
    // This switch is shared by the whole class and not held per popup, so the test sets it at the
    // start and again after the loop.
    CCQ7Popup::setIsKeypad_allPopupEnabled(false, 0);
    // The first row meets the three conditions and each other row drops exactly one, which shows
    // that each is needed.
    const struct {
        const char* name;
        bool allPopups;
        bool visible;
        bool stopFlag;
        bool stopped;
    } rows[] = {
        {"all on", true, true, true, true},
        {"Back-key closing off", false, true, true, false},
        {"hidden", true, false, true, false},
        {"stop flag off", true, true, false, false},
    };
    for (const auto& row : rows) {
        CCQ7ResizablePopupEx* popup = open("msg");
        ASSERT_NE(popup, nullptr) << row.name;
        CCQ7Popup::setIsKeypad_allPopupEnabled(row.allPopups, 2);
        popup->setVisible(row.visible);
        popup->setIsKeypad_stopEnabled(row.stopFlag);
        // Closing by key is turned off so that the call shows only whether the event is stopped.
        popup->setIsKeypad_closePopupEnabled(false);
        gfx::EventKeyboard event(6, false);
        // Called directly instead of through the dispatcher, so the hidden popup gets the event
        // too and the popups left from earlier rows cannot stop it first.
        popup->onKeyReleased(6, &event);
        EXPECT_EQ(event.isStopped(), row.stopped) << row.name;
    }
    CCQ7Popup::setIsKeypad_allPopupEnabled(false, 0);
    CCQ7ResizablePopupEx* popup = open("msg");
    popup->setPopupCloseActionType(kPopupCloseActionType_None);
    // Even the type None yields an action, a very short one, and not null.
    gfx::FiniteTimeAction* close = popup->createPopupCloseAction();
    ASSERT_NE(close, nullptr);
    EXPECT_FLOAT_EQ(close->getDuration(), 0.001f);
}

TEST_F(CCQ7ResizablePopupExTest, ATimedGoodbyeRemovesThePopupUnlessItIsCancelled) {
    CCQ7ResizablePopupEx* kept = open("msg");
    CCQ7ResizablePopupEx* gone = open("msg");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(gone, nullptr);
    // The scene lets go of a popup it removes, and the test reads it afterwards, so it holds
    // references of its own.
    gfx::RefPtr<CCQ7ResizablePopupEx> holdKept(kept);
    gfx::RefPtr<CCQ7ResizablePopupEx> holdGone(gone);
    kept->timeToSayGoodbye(3.0f);
    kept->RemoveTimeToSayGoodbye();
    gone->timeToSayGoodbye(1.0f);
    EXPECT_TRUE(gone->getTimeSayGoodByeEnabled());
    // 4 * 0.2 = 0.8 seconds is still short of the 1 second; two more frames make 1.2 and pass it.
    gfx::test::stepFrames(4, 0.2f);
    EXPECT_EQ(gone->getParent(), scene);
    gfx::test::stepFrames(2, 0.2f);
    EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_FALSE(gone->getIsClosingPopup()) << "no close animation";
    // Another 4 seconds bring the total to 5.2, well past the 3 seconds of the cancelled timer.
    gfx::test::stepFrames(20, 0.2f);
    EXPECT_EQ(kept->getParent(), scene);
    // Cancelling does not reset this mark, so it cannot be used to tell whether a removal is still
    // pending.
    EXPECT_TRUE(kept->getTimeSayGoodByeEnabled()) << "the armed mark stays";
}

}  // namespace
