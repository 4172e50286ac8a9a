// @file Tests of the popup: open and close animations by type, dim layer, closing once, Back key and touch rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "host/engine/LayerColor.h"
#include "host/engine/RenderTexture.h"
#include "ui/CCQ7Popup.h"

namespace {

/// Counts `onClosePopup`.
class ProbePopup : public CCQ7Popup {
public:
    // Builds the probe through the same init as a real popup, because `simplePopup` would return a
    // plain `CCQ7Popup` without the counter. A failed init deletes the object here, since it has
    // not been handed to the autorelease pool yet; the caller then gets null.
    static ProbePopup* build(const std::string& file, bool dim, int openType) {
        auto* popup = new ProbePopup();
        if (!popup->initWithMultiSceneOfFile(file.c_str(), "pop", dim, openType)) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    // Replaces the base hook, so the count shows how often closing ran it: the close tests expect
    // 1 without a target and 0 with one.
    void onClosePopup() override { ++closeHooks; }
    int closeHooks = 0;
};

// Stands in for a close target that misbehaves. It records the node first and then asks the same
// popup to close again, so a second firing of the callback would show up as a second entry in
// `closed`.
struct PopupCloseReceiver : gfx::Ref {
    void onClose(gfx::Node* node) {
        closed.push_back(node);
        if (auto* popup = dynamic_cast<CCQ7Popup*>(node)) popup->closePopup(nullptr);  // closing again inside
    }
    std::vector<gfx::Node*> closed;
};

class CCQ7PopupTest : public PopupFixture {
protected:
    /// A popup added to the scene (kept alive by the returned handle after it leaves).
    gfx::RefPtr<ProbePopup> open(int openType, bool dim = true) {
        // The handle takes its own reference before the popup enters the scene. Tests go on
        // reading the root, the dim layer and the flags after closing has removed the popup from
        // its parent, which would touch freed memory without it.
        gfx::RefPtr<ProbePopup> popup(ProbePopup::build(file, dim, openType));
        if (popup) scene->addChild(popup.get());
        return popup;
    }
};

}  // namespace

TEST_F(CCQ7PopupTest, FactoryFailsForAMissingMultiSceneAndInitSwitchesTouchKeysAndDim) {
    // Two different failures must both give null: a scene name that the existing file does not
    // have, and a file that does not exist.
    EXPECT_EQ(nullptr, CCQ7Popup::simplePopup(file.c_str(), "missing", true, 1));
    EXPECT_EQ(nullptr, CCQ7Popup::simplePopup((file + ".none").c_str(), "pop", true, 1));
    CCQ7Popup* plain = CCQ7Popup::simplePopup(file.c_str(), "pop", false, 0);
    ASSERT_NE(nullptr, plain);
    // With `dim` false no layer is created at all, so code that uses the back colour layer has to
    // check for null.
    EXPECT_EQ(nullptr, plain->getBackColorLayer());

    gfx::RefPtr<ProbePopup> popup = open(0);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isTouchEnabled());
    EXPECT_TRUE(popup->isKeypadEnabled());
    EXPECT_TRUE(popup->isPreventTouchInside());
    EXPECT_FALSE(popup->isPreventTouchOutside());
    EXPECT_EQ(gfx::Vec2(640, 360), popup->getUINode()->getPosition()) << "the UI is centred";
    gfx::LayerColor* dim = popup->getBackColorLayer();
    ASSERT_NE(nullptr, dim);
    EXPECT_EQ(popup.get(), dim->getParent());
    // A negative order draws the dim layer behind the popup's other children; at 0 or above it
    // could cover the UI it is meant to set off.
    EXPECT_EQ(-1, dim->getLocalZOrder());
    EXPECT_EQ(0, dim->getOpacity());
    // The fade runs from 0 to 130, so 0.05 s of 0.1 s gives 65. The tolerance of 1 allows for
    // rounding to a whole opacity.
    step(0.05f);
    EXPECT_NEAR(65, dim->getOpacity(), 1) << "half-way through the 0.1 s fade";
    step(0.05f);
    EXPECT_EQ(130, dim->getOpacity());
}

// Each row opens a popup of one type and checks the root at three moments: right after it is
// added, at a chosen middle and just past the end. All types must finish in the same state: scale
// 1, height 360 and full opacity, whatever they started from.
TEST_F(CCQ7PopupTest, OpenAnimationsStartEndAndPassTheirMiddleByType) {
    struct Row {
        const char* name;
        int type;
        float sx0, sy0, dy0;   // start scale and vertical offset of the root
        float mid;             // seconds to the checked middle
        float midSx, midSy;    // scale there (negative: not checked)
        int midOpacity;        // opacity there (-1: not checked)
        float end;             // seconds to the end
    };
    // This is sin(pi / 4), about 0.707. The vertical row therefore expects a scale of 0.01 + 0.99
    // x 0.707 = 0.71 at half time, where a linear stretch would only have reached 0.505.
    const float sine = std::sin(0.5f * 3.14159265f / 2.0f);  // sine-out at half time
    const Row rows[] = {
        {"vivid", 2, 0.9f, 0.3f, 0, 0.075f, -1, -1, 127, 0.4f},
        {"vertical", 3, 1.0f, 0.01f, 0, 0.075f, 1.0f, 0.01f + 0.99f * sine, 127, 0.15f},
        {"horizontal", 4, 0.01f, 1.0f, 0, 0.075f, 0.01f + 0.99f * sine, 1.0f, 127, 0.15f},
        {"fade", 5, 1.0f, 1.0f, 0, 0.085f, 1.0f, 1.0f, 127, 0.17f},
        {"rotate", 6, 0.15f, 0.15f, 0, 0.2f, 1.0f, 1.0f, 127, 0.4f},
        {"move up", 7, 1.0f, 1.0f, -720, 0.1f, 1.0f, 1.0f, 127, 0.3f},
        {"default is vivid", 1, 0.9f, 0.3f, 0, 0.075f, -1, -1, 127, 0.4f},
    };
    for (const Row& row : rows) {
        gfx::RefPtr<ProbePopup> popup = open(row.type);
        ASSERT_TRUE(popup) << row.name;
        gfx::Node* root = popup->getUINode();
        // These checks run before any step, so the start state has to be applied when the popup
        // enters the scene. Otherwise the first frame would show the popup at full size and
        // opacity before the animation began.
        EXPECT_FLOAT_EQ(row.sx0, root->getScaleX()) << row.name;
        EXPECT_FLOAT_EQ(row.sy0, root->getScaleY()) << row.name;
        // Only "move up" has an offset: it starts at 360 - 720 = -360 and rises to 360.
        EXPECT_FLOAT_EQ(360.0f + row.dy0, root->getPositionY()) << row.name;
        EXPECT_EQ(0, root->getOpacity()) << row.name;
        step(row.mid);
        // The vivid rows carry -1 here, so their scale is checked at the start and the end but not
        // on the way.
        if (row.midSx >= 0) { EXPECT_NEAR(row.midSx, root->getScaleX(), 0.01f) << row.name; }
        if (row.midSy >= 0) { EXPECT_NEAR(row.midSy, root->getScaleY(), 0.01f) << row.name; }
        // Only the fade and vivid rows have their middle opacity compared; the 127 in the other
        // rows is not used. 127 is half of 255, cut to a whole number.
        if (row.type == 5 || row.type == 2 || row.type == 1) {
            EXPECT_NEAR(row.midOpacity, root->getOpacity(), 1) << row.name;
        }
        // Goes 0.01 s beyond the end, so that adding up float times cannot leave the animation
        // just short of its last value. For "vivid" this is 0.4 - 0.075 + 0.01 = 0.335 s.
        step(row.end - row.mid + 0.01f);
        EXPECT_NEAR(1.0f, root->getScaleX(), 0.002f) << row.name;
        EXPECT_NEAR(1.0f, root->getScaleY(), 0.002f) << row.name;
        EXPECT_NEAR(360.0f, root->getPositionY(), 0.01f) << row.name;
        EXPECT_EQ(255, root->getOpacity()) << row.name;
        // The rotation ends at 360 and is not set back to 0, so code that reads the angle after
        // opening sees a full turn.
        if (row.type == 6) { EXPECT_NEAR(360.0f, root->getRotation(), 0.01f) << row.name; }
        popup->removeFromParent();
    }
}

// Type 0 and the types past the last animated one must leave the root alone. No step is made
// before the checks, so the popup has to be at full scale and opacity as soon as it is added.
TEST_F(CCQ7PopupTest, OpenTypesWithoutAnimationShowThePopupAtOnce) {
    for (int type : {0, 8, 9}) {
        gfx::RefPtr<ProbePopup> popup = open(type);
        ASSERT_TRUE(popup);
        EXPECT_EQ(0u, popup->getUINode()->getNumberOfRunningActions()) << type;
        EXPECT_FLOAT_EQ(1.0f, popup->getUINode()->getScaleY()) << type;
        EXPECT_EQ(255, popup->getUINode()->getOpacity()) << type;
        popup->removeFromParent();
    }
}

// The popup's own state wins unless it is Inherit; then the global state decides, and a global
// Inherit acts like Default, which leaves commands on. Opening type 5 gives a 0.17 s fade to look
// into.
TEST_F(CCQ7PopupTest, DisableOnOpenActionKeepsCommandsOffUntilTheOpenAnimationEnds) {
    struct Row {
        const char* name;
        int global, own;
        bool offWhileOpening;
    };
    using P = CCQ7Popup;
    const Row rows[] = {
        {"global disable, inherit", P::PopupUIState_DisableOnOpenAction, P::PopupUIState_Inherit, true},
        {"global default", P::PopupUIState_Default, P::PopupUIState_Inherit, false},
        {"own disable", P::PopupUIState_Default, P::PopupUIState_DisableOnOpenAction, true},
        {"own enable beats global", P::PopupUIState_DisableOnOpenAction, P::PopupUIState_EnableAlways, false},
        {"global inherit counts as default", P::PopupUIState_Inherit, P::PopupUIState_Inherit, false},
    };
    for (const Row& row : rows) {
        // The global state is static and outlives a popup, so every row sets it again and does not
        // depend on the row before.
        CCQ7Popup::setGlobalPopupUIState(row.global);
        // Built by hand because `open` would add the popup to the scene, and so start the
        // animation, before its own state could be set.
        gfx::RefPtr<ProbePopup> popup(ProbePopup::build(file, false, 5));
        ASSERT_TRUE(popup);
        popup->setPopupUIState(row.own);
        scene->addChild(popup.get());
        // 0.05 s lies inside the 0.17 s fade. The later step brings the total to 0.25 s, when
        // commands must be on again in every row, including those that turned them off.
        step(0.05f);
        EXPECT_EQ(!row.offWhileOpening, popup->isUIEnabled()) << row.name;
        step(0.2f);
        EXPECT_TRUE(popup->isUIEnabled()) << row.name;
        popup->removeFromParent();
    }
}

// Opens without animation so that the root starts from its full values, then closes with the type
// of the row. Closing has two phases: the popup stays in the scene while root and dim layer fade,
// and it leaves only when the animation ends.
TEST_F(CCQ7PopupTest, CloseAnimationsByTypeFadeTheDimLayerAndDestroyAtTheEnd) {
    struct Row {
        const char* name;
        int type;
        float duration;
        float midScaleX, midScaleY;  // at half the duration (negative: not checked)
    };
    const Row rows[] = {
        {"fade scale", 2, 0.15f, 0.9f, 0.9f},
        {"vertical", 3, 0.15f, 1.0f, -1},
        {"horizontal", 4, 0.15f, -1, 1.0f},
        {"fade", 5, 0.35f, 1.0f, 1.0f},
        {"rotate", 6, 0.7f, -1, -1},
        {"move down", 7, 0.2f, 1.0f, 1.0f},
        {"default", 1, 0.15f, 0.9f, 0.9f},
    };
    for (const Row& row : rows) {
        gfx::RefPtr<ProbePopup> popup = open(0);
        ASSERT_TRUE(popup) << row.name;
        step(0.1f);  // dim at 130
        popup->setPopupCloseActionType(row.type);
        popup->closePopup(nullptr);
        // All three change inside `closePopup`, before any frame passes, so no command or touch
        // can reach a popup that is already on its way out.
        EXPECT_TRUE(popup->getIsClosingPopup()) << row.name;
        EXPECT_FALSE(popup->isUIEnabled()) << row.name;
        EXPECT_FALSE(popup->isTouchEnabled()) << row.name;
        step(row.duration / 2);
        gfx::Node* root = popup->getUINode();
        if (row.midScaleX >= 0) { EXPECT_NEAR(row.midScaleX, root->getScaleX(), 0.01f) << row.name; }
        if (row.midScaleY >= 0) { EXPECT_NEAR(row.midScaleY, root->getScaleY(), 0.01f) << row.name; }
        // The dim layer fades over the same time as the root's own animation: from 130 it is at 65
        // half-way, whether closing takes 0.15 s or 0.7 s. The earlier step of 0.1 s is needed to
        // reach that 130.
        EXPECT_NEAR(65, popup->getBackColorLayer()->getOpacity(), 2) << row.name;
        // The move eases in: 1 - cos(pi / 4) is about 0.293, so the root has dropped 211 of its
        // 720 units and stands near 149.
        if (row.type == 7) { EXPECT_NEAR(360.0f - 720.0f * (1 - std::cos(0.5f * 3.14159265f / 2)), root->getPositionY(), 1.0f); }
        EXPECT_EQ(scene, popup->getParent()) << row.name;
        step(row.duration / 2 + 0.01f);
        // Removal from the parent is what "destroyed" means here. The root can still be read
        // afterwards because the handle keeps the popup alive.
        EXPECT_EQ(nullptr, popup->getParent()) << row.name;
        EXPECT_EQ(0, root->getOpacity()) << row.name;
        EXPECT_EQ(1, popup->closeHooks) << row.name;
    }
}

// With type 0 the popup leaves its parent within the `closePopup` call itself, so a caller must
// not count on it still being in the scene on return. The dim layer keeps its 130, as no fade is
// started.
TEST_F(CCQ7PopupTest, CloseTypeZeroDestroysAtOnceWithoutFadingTheDim) {
    gfx::RefPtr<ProbePopup> popup = open(0);
    step(0.1f);
    popup->setPopupCloseActionType(0);
    popup->closePopup(nullptr);
    EXPECT_EQ(nullptr, popup->getParent());
    EXPECT_EQ(130, popup->getBackColorLayer()->getOpacity());
}

TEST_F(CCQ7PopupTest, TheCloseCallbackFiresExactlyOnceAndLaterClosingRequestsDoNothing) {
    gfx::RefPtr<ProbePopup> popup = open(0);
    PopupCloseReceiver receiver;
    popup->setOnClosePopupTarget(&receiver, &PopupCloseReceiver::onClose);
    // The first call fires the callback, which calls `closePopup` again from inside. The requests
    // that follow try every other way in: a direct call, a command, the Back key and a tap
    // outside.
    popup->closePopup(nullptr);
    popup->closePopup(nullptr);
    popup->sendCommand("<btn>ok");
    gfx::test::pressKey(6);
    tap(kOutside);
    ASSERT_EQ(1u, receiver.closed.size());
    EXPECT_EQ(popup.get(), receiver.closed[0]);
    EXPECT_EQ(0, popup->closeHooks) << "a target replaces the hook";
    EXPECT_EQ(nullptr, popup->getOnClosePopupReceiver()) << "the target is cleared when taken";
    // By now the closing animation has run out and the popup is gone. The list still has one
    // entry, so the callback belongs to the start of closing and is not repeated at its end.
    step(0.2f);
    EXPECT_EQ(nullptr, popup->getParent());
    EXPECT_EQ(1u, receiver.closed.size());
}

// Tag and name are compared without case, so "<BTN>Cancel" closes like "<btn>ok", while an unknown
// name leaves the popup open. The sender is null in these calls; the command text alone decides.
TEST_F(CCQ7PopupTest, OkAndCancelCommandsCloseWithoutRegardToCase) {
    struct Row {
        const char* command;
        bool closes;
    };
    const Row rows[] = {{"<btn>ok", true}, {"<BTN>Cancel", true}, {"<btn>other", false}};
    for (const Row& row : rows) {
        gfx::RefPtr<ProbePopup> popup = open(0);
        popup->onCommand(nullptr, row.command);
        EXPECT_EQ(row.closes, popup->getIsClosingPopup()) << row.command;
        popup->removeFromParent();
    }
    // The second half goes through a real touch, which checks that the button sends a command the
    // popup understands.
    gfx::RefPtr<ProbePopup> popup = open(0);
    tap(gfx::Vec2(640, 330));  // the ok button itself
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// Two questions are answered per row: does the popup close, and does the key go on to the node
// below. Type 2 passes the key on in either case, type 1 stops it in either case, and type 0 stops
// it only when closing is switched on for the popup.
TEST_F(CCQ7PopupTest, BackKeyFollowsTheProcessTypeAndTheSwitches) {
    struct Row {
        const char* name;
        bool all;
        int type;
        int own;          // -1: as created, 0 off, 1 on
        bool hidden;
        bool closes;
        bool reachesBelow;
    };
    const Row rows[] = {
        {"type 2 closes and passes on", true, 2, -1, false, true, true},
        {"type 2 with closing off", true, 2, 0, false, false, true},
        {"type 1 stops and closes", true, 1, -1, false, true, false},
        {"type 1 stops even without closing", true, 1, 0, false, false, false},
        {"type 0 is off at creation", true, 0, -1, false, false, true},
        {"type 0 closing on stops", true, 0, 1, false, true, false},
        {"all popups off", false, 2, -1, false, false, true},
        {"hidden popup", true, 1, 1, true, false, true},
    };
    for (const Row& row : rows) {
        // Must come before `open`: a popup takes its closing switch from the process type when it
        // is created, as the type 0 row with -1 shows.
        CCQ7Popup::setIsKeypad_allPopupEnabled(row.all, row.type);
        gfx::RefPtr<ProbePopup> popup = open(0);
        if (row.own >= 0) popup->setIsKeypad_closePopupEnabled(row.own == 1);
        // A hidden popup neither closes nor stops the key, even with type 1 and closing switched
        // on, so it cannot swallow Back unseen.
        popup->setVisible(!row.hidden);
        below->backKeys = 0;
        gfx::test::pressKey(6);
        EXPECT_EQ(row.closes, popup->getIsClosingPopup()) << row.name;
        EXPECT_EQ(row.reachesBelow ? 1 : 0, below->backKeys) << row.name;
        gfx::test::pressKey(82);  // other keys are ignored
        EXPECT_EQ(row.closes, popup->getIsClosingPopup()) << row.name;
        popup->removeFromParent();
    }
}

// The moment of closing depends on whether the popup takes the touch. If it does, it waits for the
// end and closes only if the touch began and ended on the same side of the rectangle. If it does
// not, the touch belongs to the node below, so the popup closes at the beginning.
TEST_F(CCQ7PopupTest, TouchRulesInsideAndOutsideTheRectangle) {
    struct Row {
        const char* name;
        bool closeInside, closeOutside, preventInside, preventOutside;
        gfx::Vec2 begin, end;
        bool closedAtBegin, closedAtEnd;
        bool reachesBelow;
    };
    const gfx::Vec2 in = kInside;
    const gfx::Vec2 out = kOutside;
    const Row rows[] = {
        {"inside is swallowed", false, false, true, false, in, in, false, false, false},
        {"outside passes", false, false, true, false, out, out, false, false, true},
        {"prevent outside takes it", false, false, true, true, out, out, false, false, false},
        {"inside off passes", false, false, false, false, in, in, false, false, true},
        {"outside tap closes at once", false, true, true, false, out, out, true, true, true},
        {"outside tap taken closes at end", false, true, true, true, out, out, false, true, false},
        {"outside began, ended inside", false, true, true, true, out, in, false, false, false},
        {"inside tap closes at end", true, false, true, false, in, in, false, true, false},
        {"inside began, ended outside", true, false, true, false, in, out, false, false, false},
        {"inside tap not taken closes at once", true, false, false, false, in, in, true, true, true},
    };
    for (const Row& row : rows) {
        gfx::RefPtr<ProbePopup> popup = open(0);
        popup->enableAutoCloseByTouch(row.closeInside, row.closeOutside);
        popup->preventTouchInside(row.preventInside);
        popup->preventTouchOutside(row.preventOutside);
        // `below` is shared by all rows, so its count starts from zero for each one.
        below->touches = 0;
        gfx::test::touchBeginAt(1, row.begin);
        EXPECT_EQ(row.closedAtBegin, popup->getIsClosingPopup()) << row.name;
        // A move is sent only for rows that end elsewhere; the others are plain taps with no drag
        // in between.
        if (row.begin != row.end) gfx::test::touchMoveAt(1, row.end);
        gfx::test::touchEndAt(1, row.end);
        EXPECT_EQ(row.closedAtEnd, popup->getIsClosingPopup()) << row.name;
        EXPECT_EQ(row.reachesBelow ? 1 : 0, below->touches) << row.name;
        popup->removeFromParent();
    }
}

TEST_F(CCQ7PopupTest, ADraggedPopupMovesItsRootButKeepsItsAuthoredTouchRectangle) {
    gfx::RefPtr<ProbePopup> popup = open(0);
    popup->enableMovingPopup(true);
    gfx::test::touchBeginAt(1, kInside);
    EXPECT_TRUE(popup->isMovingPosition());
    // Two moves show that the drag adds up steps rather than totals. The root goes 100, 50 and
    // then another 200, 200, so it ends at 640 + 300 = 940 and 360 + 250 = 610. Adding both
    // offsets in full would give 1040, 660.
    gfx::test::touchMoveAt(1, kInside + gfx::Vec2(100, 50));
    gfx::test::touchMoveAt(1, kInside + gfx::Vec2(300, 250));
    gfx::test::touchEndAt(1, kInside + gfx::Vec2(300, 250));
    EXPECT_FALSE(popup->isMovingPosition());
    EXPECT_EQ(gfx::Vec2(940, 610), popup->getUINode()->getPosition());

    // (1000, 650) is on the moved root but outside the authored rectangle: not taken.
    popup->enableMovingPopup(false);
    below->touches = 0;
    tap(gfx::Vec2(1000, 650));
    EXPECT_EQ(1, below->touches);
    tap(kInside);  // still inside the authored rectangle: taken
    EXPECT_EQ(1, below->touches);
}

// Without arguments the image takes the size of the root, 400 x 300; explicit numbers replace it.
// Any shift of the root made for drawing must be undone, as the popup may be on screen at the
// time.
TEST_F(CCQ7PopupTest, CaptureImageHasTheRootSizeAndLeavesThePlacementAlone) {
    gfx::RefPtr<ProbePopup> popup = open(0);
    const gfx::Vec2 before = popup->getUINode()->getPosition();
    gfx::RenderTexture* image = popup->createPopupCaptureImage();
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(400, image->getPixelsWide());
    EXPECT_EQ(300, image->getPixelsHigh());
    // A texture of the right size could still be empty, so this checks that something was drawn
    // into it.
    EXPECT_GT(image->getDrawnCommands(), 0u);
    EXPECT_EQ(before, popup->getUINode()->getPosition());
    gfx::RenderTexture* small = popup->createPopupCaptureImage(64, 32);
    ASSERT_NE(nullptr, small);
    EXPECT_EQ(64, small->getPixelsWide());
}
