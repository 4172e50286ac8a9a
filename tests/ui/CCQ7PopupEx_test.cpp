// @file Tests of the extended popup: own open animations, dim opacity, close type 0, Back-key stop flag, radios.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "host/engine/Event.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Touch.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CLownetworkQ7PopupEx.h"

namespace {

struct CloseReceiver : gfx::Ref {
    void onClose(gfx::Node*) { ++closes; }
    int closes = 0;
};

class CCQ7PopupExTest : public PopupFixture {
protected:
    gfx::RefPtr<CCQ7PopupEx> open(int openType, bool dim = true) {
        gfx::RefPtr<CCQ7PopupEx> popup(CCQ7PopupEx::simplePopup(file.c_str(), "pop", dim, openType));
        if (popup) scene->addChild(popup.get());
        return popup;
    }
};

}  // namespace

TEST_F(CCQ7PopupExTest, InitFadesTheDimTo200AndSetsTheStopFlagAndCommandHandlers) {
    gfx::RefPtr<CCQ7PopupEx> popup = open(0);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->getIsKeypad_stopEnabled());
    EXPECT_TRUE(popup->isCommandHandlerEnabled());
    step(0.1f);
    EXPECT_EQ(200, popup->getBackColorLayer()->getOpacity());

    popup->setBgColor(gfx::Color4B(10, 20, 30, 40));
    EXPECT_EQ(gfx::Color3B(10, 20, 30), popup->getBackColorLayer()->getColor());
    EXPECT_EQ(40, popup->getBackColorLayer()->getOpacity());
    popup->setBgFadeOpacity(140);
    step(0.05f);
    EXPECT_NEAR(90, popup->getBackColorLayer()->getOpacity(), 1);
    step(0.05f);
    EXPECT_EQ(140, popup->getBackColorLayer()->getOpacity());

    gfx::RefPtr<CCQ7PopupEx> bare = open(0, false);
    bare->setBgColor(gfx::Color4B(1, 2, 3, 4));  // no dim layer: nothing happens
    bare->setBgFadeOpacity(10);
    EXPECT_EQ(nullptr, bare->getBackColorLayer());
}

TEST_F(CCQ7PopupExTest, OpenAnimationsHideTheRootAtOnceThenRunFromTheirOwnStart) {
    struct Row {
        const char* name;
        int type;
        bool animated;
        float end;
    };
    const Row rows[] = {
        {"vivid", 2, true, 0.4f}, {"vertical", 3, true, 0.15f}, {"horizontal", 4, true, 0.15f},
        {"fade", 5, true, 0.17f}, {"rotate", 6, true, 0.4f},    {"default", 1, true, 0.4f},
        {"move up has none here", 7, false, 0.0f}, {"full screen", 8, false, 0.0f}, {"none", 0, false, 0.0f},
    };
    for (const Row& row : rows) {
        gfx::RefPtr<CCQ7PopupEx> popup = open(row.type);
        ASSERT_TRUE(popup) << row.name;
        gfx::Node* root = popup->getUINode();
        if (row.animated) {
            EXPECT_FLOAT_EQ(0.01f, root->getScaleX()) << row.name << ": no flash before the first step";
            EXPECT_EQ(0, root->getOpacity()) << row.name;
        } else {
            EXPECT_FLOAT_EQ(1.0f, root->getScaleX()) << row.name;
            EXPECT_EQ(255, root->getOpacity()) << row.name;
            EXPECT_EQ(0u, root->getNumberOfRunningActions()) << row.name;
        }
        step(row.end + 0.01f);
        EXPECT_NEAR(1.0f, root->getScaleX(), 0.002f) << row.name;
        EXPECT_NEAR(1.0f, root->getScaleY(), 0.002f) << row.name;
        EXPECT_EQ(255, root->getOpacity()) << row.name;
        popup->removeFromParent();
    }

    // The vivid start state is part of the action: after one frame the root left (0.9, 0.3).
    gfx::RefPtr<CCQ7PopupEx> popup = open(2);
    step(kFrame);
    EXPECT_GT(popup->getUINode()->getScaleX(), 0.9f);
    EXPECT_LT(popup->getUINode()->getScaleY(), 0.9f);
    EXPECT_GT(popup->getUINode()->getScaleY(), 0.3f);
}

TEST_F(CCQ7PopupExTest, OpenAnimationIsNeverWrappedByTheUIState) {
    CCQ7Popup::setGlobalPopupUIState(CCQ7Popup::PopupUIState_DisableOnOpenAction);
    // The same file and open animation as a plain popup: its UI is off while it opens.
    gfx::RefPtr<CCQ7Popup> plain(CCQ7Popup::simplePopup(file.c_str(), "pop", true, 5));
    ASSERT_TRUE(plain);
    scene->addChild(plain.get());
    gfx::RefPtr<CCQ7PopupEx> popup = open(5);
    ASSERT_TRUE(popup);
    step(0.05f);
    EXPECT_FALSE(plain->isUIEnabled());
    EXPECT_TRUE(popup->isUIEnabled());
    CCQ7Popup::setGlobalPopupUIState(CCQ7Popup::PopupUIState_Default);
}

TEST_F(CCQ7PopupExTest, CloseTypeZeroWaitsOneStepAndTheCallbackFiresOnce) {
    gfx::RefPtr<CCQ7PopupEx> popup = open(0);
    CloseReceiver receiver;
    popup->setOnClosePopupTarget(&receiver, &CloseReceiver::onClose);
    EXPECT_TRUE(popup->compareOnClosePopupTarget(&receiver));
    EXPECT_FALSE(popup->compareOnClosePopupTarget(nullptr));
    EXPECT_FALSE(popup->compareOnClosePopupTarget(popup.get()));
    popup->setPopupCloseActionType(0);
    popup->closePopup(nullptr);
    popup->closePopup(nullptr);
    EXPECT_EQ(scene, popup->getParent()) << "a 0.001 s delay, not an instant destruction";
    step(kFrame);
    EXPECT_EQ(nullptr, popup->getParent());
    EXPECT_EQ(1, receiver.closes);
}

TEST_F(CCQ7PopupExTest, TheStopFlagKeepsTheBackKeyFromLowerListenersEvenWhenHidden) {
    struct Row {
        const char* name;
        bool stopFlag;
        bool hidden;
        bool closes;
        bool reachesBelow;
    };
    const Row rows[] = {
        {"stop flag on", true, false, true, false},
        {"stop flag off", false, false, true, true},
        {"a hidden popup does not close but still stops the key", true, true, false, false},
    };
    for (const Row& row : rows) {
        gfx::RefPtr<CCQ7PopupEx> popup = open(0);
        popup->setIsKeypad_stopEnabled(row.stopFlag);
        popup->setVisible(!row.hidden);
        below->backKeys = 0;
        gfx::test::pressKey(6);
        EXPECT_EQ(row.closes, popup->getIsClosingPopup()) << row.name;
        EXPECT_EQ(row.reachesBelow ? 1 : 0, below->backKeys) << row.name;
        popup->removeFromParent();
    }
    // Any other key does nothing, not even the base handling.
    gfx::RefPtr<CCQ7PopupEx> popup = open(0);
    below->backKeys = 0;
    gfx::test::pressKey(7);
    EXPECT_FALSE(popup->getIsClosingPopup());
}

TEST_F(CCQ7PopupExTest, ButtonsAreExtendedButtonsAndTheLowNetworkPopupIsAnExtendedPopup) {
    gfx::RefPtr<CCQ7PopupEx> popup = open(0);
    EXPECT_NE(nullptr, popup->getControlAsCCQ7MenuItemSpriteEx("<btn>ok"));
    EXPECT_EQ(nullptr, popup->getControlAsCCQ7RadioMenuItemSprite("<btn>ok"));
    EXPECT_EQ(nullptr, popup->getControlAsCCQ7MenuItemSpriteEx("<btn>missing"));

    CLownetworkQ7PopupEx* low = CLownetworkQ7PopupEx::simplePopup(file.c_str(), "pop", true, 1);
    ASSERT_NE(nullptr, low);
    EXPECT_TRUE(low->getIsKeypad_stopEnabled());
    EXPECT_EQ(nullptr, CLownetworkQ7PopupEx::simplePopup(file.c_str(), "missing", true, 1));
}

TEST_F(CCQ7PopupExTest, RadioTracksBecomeRadioButtonsInTheirOwnRadioMenus) {
    Q7SprWriter w;
    w.sheet(32, 16);
    auto& s = w.scene("tab", 500);
    s.cell(0, 0, 100, 40, -1, 0);
    s.bound(0, {0, 0}, {100, 40});
    auto& m = w.multiScene("tabs", 1000);
    m.bound(0, {0, 0}, {400, 300});
    for (int i = 0; i < 2; ++i) addSceneTrack(m, i == 0 ? "<radio>a" : "<radio>b", 0, 20.0f + 150.0f * i, 20.0f);
    const std::string tabs = tempFile("CCQ7PopupEx_tabs.q7spr");
    ASSERT_TRUE(w.write(tabs));
    gfx::RefPtr<CCQ7PopupEx> popup(CCQ7PopupEx::simplePopup(tabs.c_str(), "tabs", false, 0));
    ASSERT_TRUE(popup);
    scene->addChild(popup.get());
    CCQ7RadioMenuItemSprite* a = popup->getControlAsCCQ7RadioMenuItemSprite("<radio>a");
    CCQ7RadioMenuItemSprite* b = popup->getControlAsCCQ7RadioMenuItemSprite("<radio>b");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_NE(nullptr, dynamic_cast<CCQ7RadioMenu*>(a->getParent()));
    EXPECT_NE(a->getParent(), b->getParent());
    EXPECT_EQ("<radio>b", popup->getCommand(b));

    popup->checkCCQ7RadioMenuItemSprite("<radio>a");
    EXPECT_TRUE(a->getIsChecked());
    EXPECT_FALSE(b->getIsChecked());
    // A tap on b checks b and unchecks a (world: root (0, 0) sits at (440, 210)).
    tap(gfx::Vec2(440 + 170 + 50, 210 + 20 + 20));
    EXPECT_TRUE(b->getIsChecked());
    EXPECT_FALSE(a->getIsChecked());
    EXPECT_TRUE(a->IsEnabled());
}

TEST_F(CCQ7PopupExTest, ASyntheticCancelReleasesAPressInProgressWithoutActivation) {
    gfx::RefPtr<CCQ7PopupEx> popup = open(0);
    CCQ7MenuItemSpriteEx* ok = popup->getControlAsCCQ7MenuItemSpriteEx("<btn>ok");
    ASSERT_NE(nullptr, ok);
    gfx::test::touchBeginAt(1, gfx::Vec2(640, 330));
    EXPECT_TRUE(ok->isSelected());
    gfx::Touch touch;
    touch.setTouchInfo(1, 640, 330);
    gfx::EventTouch event(gfx::EventTouch::EventCode::Moved);
    popup->setTouchCancelled(nullptr, &event);  // nothing without a touch
    EXPECT_TRUE(ok->isSelected());
    popup->setTouchCancelled(&touch, &event);
    EXPECT_FALSE(ok->isSelected());
    EXPECT_FALSE(event.isStopped()) << "the popup's form does not mark the event";
    gfx::test::touchEndAt(1, gfx::Vec2(640, 330));
    EXPECT_FALSE(popup->getIsClosingPopup()) << "the cancelled press does not reach the ok command";
}
