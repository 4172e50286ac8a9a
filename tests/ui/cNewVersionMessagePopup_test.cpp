// @file Tests of the update notice: its two kinds, their buttons and Back, and the reconnect indicator.
#include "ui/cNewVersionMessagePopup.h"

#include <gtest/gtest.h>

#include "SystemPopupFixture.h"
#include "core/cCallTrace.h"
#include "net/cReconnectIndicatorScene.h"

namespace {

using syspopup_test::SystemPopupFixture;

// Opens the update notice on a popup layer and checks what its buttons and the Back key do to the
// popup, the reconnect indicator, the connections and the current scene. open() passes on a null
// from node() without adding anything, so each test asserts the pointer before using it. The tests
// then act through sendCommand or a key press and let time pass with step() or settle() where the
// result needs it.
class cNewVersionMessagePopupTest : public SystemPopupFixture {
protected:
    cNewVersionMessagePopup* open(cNewVersionMessagePopup::TYPE type) {
        cNewVersionMessagePopup* popup = cNewVersionMessagePopup::node(type);
        if (popup) popups()->addChild(popup, 0x40000000, 499);
        return popup;
    }
    bool indicatorShown() { return lobby()->getChildByTag(cSceneManager::kTagReconnectIndicator) != nullptr; }
};

TEST_F(cNewVersionMessagePopupTest, EachKindHasItsSceneAndAnUnknownKindNone) {
    cNewVersionMessagePopup* compulsory = open(cNewVersionMessagePopup::CompulsorySetting);
    ASSERT_NE(nullptr, compulsory);
    EXPECT_EQ("server_notice6", compulsory->getMultiSceneName());
    EXPECT_FALSE(compulsory->getIsKeypad_closePopupEnabled());
    cNewVersionMessagePopup* choice = open(cNewVersionMessagePopup::ChoiceSetting);
    ASSERT_NE(nullptr, choice);
    EXPECT_EQ("server_notice5", choice->getMultiSceneName());
    // Value 3 stands for neither kind used above, and node() answers null for it.
    EXPECT_EQ(nullptr, cNewVersionMessagePopup::node(static_cast<cNewVersionMessagePopup::TYPE>(3)));
}

TEST_F(cNewVersionMessagePopupTest, LaterOnTheOptionalNoticeClosesItAndBringsTheIndicatorBack) {
    // Has to come before the notice opens, because the notice remembers whether the indicator was
    // up and restores it only then.
    manager->SetShowReconnectIndicator();
    ASSERT_TRUE(indicatorShown());
    cNewVersionMessagePopup* popup = open(cNewVersionMessagePopup::ChoiceSetting);
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->getReconnectIndicatorWasShown());
    EXPECT_FALSE(indicatorShown()) << "hidden while the notice is up";
    ASSERT_TRUE(popup->sendCommand("<btn>notice2"));
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_TRUE(indicatorShown());
}

TEST_F(cNewVersionMessagePopupTest, BackOnTheOptionalNoticeIsLaterAndOnTheCompulsoryOneEndsTheApplication) {
    cNewVersionMessagePopup* choice = open(cNewVersionMessagePopup::ChoiceSetting);
    ASSERT_NE(nullptr, choice);
    step(0.5f);
    gfx::test::pressKey(6);
    EXPECT_TRUE(choice->getIsClosingPopup());
    EXPECT_FALSE(indicatorShown()) << "none was up before";
    // Gives the closing notice time to finish before the next one opens.
    step(1.0f);

    cNewVersionMessagePopup* compulsory = open(cNewVersionMessagePopup::CompulsorySetting);
    ASSERT_NE(nullptr, compulsory);
    // The key press takes the popup off its parent, which could free it before the checks below.
    gfx::RefPtr<cNewVersionMessagePopup> keep(compulsory);
    step(0.5f);
    gfx::test::pressKey(6);
    EXPECT_EQ(nullptr, compulsory->getParent()) << "the UI went at once";
    EXPECT_FALSE(compulsory->getIsClosingPopup()) << "no close animation: the application ends";
}

TEST_F(cNewVersionMessagePopupTest, UpdateNowClosesBothConnectionsAndRestarts) {
    // Connected by hand, so that the false below is the effect of the button.
    net->setServerConnected(true);
    cNewVersionMessagePopup* popup = open(cNewVersionMessagePopup::CompulsorySetting);
    ASSERT_NE(nullptr, popup);
    cCallTrace::clear();
    ASSERT_TRUE(popup->sendCommand("<btn>notice1"));
    EXPECT_FALSE(net->checkServerScoket());
    EXPECT_FALSE(net->checkMasterScoket());
    // The restart shows as a change to the intro scene, once the pending work has run.
    settle();
    EXPECT_EQ(SCENE_INTRO, manager->getCurSceneID());
}

}  // namespace
