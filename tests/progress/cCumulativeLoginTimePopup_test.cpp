// @file Tests of the login-time popup's cells at the minute edge and of the level reward balloon's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginTimeLayouts.h"
#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "host/engine/Clock.h"
#include "progress/cCumulativeLoginTimePopup.h"
#include "progress/cLevelupRewardBalloon.h"
#include "script/CScriptMgr.h"
#include "support/SentRecord.h"
#include "text/UtilSceneFixture.h"
#include "support/ProbeRecorder.h"

namespace {

// Checks the login-time popup and the level reward balloon against a clock that the tests set
// themselves. The player starts at 29:59 of login time with rewards at 30 and 60 minutes, so one
// more second makes the first cell reachable and brings up the claim button. The balloon tests
// follow its delay, its removal at the end of its animation, and the registered type that holds
// off lower ones. The reward table, the global data and that registered type are shared, so SetUp
// gives them known values and TearDown clears the table and the type.
class LoginTimeTest : public utiltest::UtilSceneFixture {
protected:
    // The base fixture goes first, and the two layouts are written before any test creates a popup
    // or balloon.
    void SetUp() override {
        UtilSceneFixture::SetUp();
        ASSERT_TRUE(writeSpr("spr/lobby_bg_infor.q7spr", logintimetest::LobbyInfo()));
        ASSERT_TRUE(writeSpr("spr/gnb.q7spr", logintimetest::Gnb()));
        global = cSingleton<cGlobal>::sharedClass();
        tables = cSingleton<cDataFileManager>::sharedClass();
        tables->m_vecCumulativeLoginTime.clear();
        // Pairs of reward index and minutes. The index is what a claimed reward is matched by
        // later, so it differs from the cell's position: index 4 sits in "<layer>001".
        for (const auto& row : {std::make_pair(4, 30), std::make_pair(5, 60)}) {
            _CumulativeLoginTime r{};
            r.index = row.first;
            r.rewardTimeMin = row.second;
            tables->m_vecCumulativeLoginTime.push_back(r);
        }
        // The override outlasts the test unless it is cleared, which TearDown does last.
        gfx::Clock::setWallSeconds(5000);
        global->setServerTime(10000);
        global->GetMyPlayerInfo()->UI.stCumlative_loginTime.nCumlative_LoginTime_ResetTime = 90000;
        // The session starts at the current server time and so adds nothing yet: the total is 29 *
        // 60 + 59 = 1799 s, one short of the 1800 s for the first reward.
        global->setCumulativeNewLoginTime(10000);
        global->GetMyPlayerInfo()->UI.stCumlative_loginTime.nCumlative_LoginTime = 29 * 60 + 59;
        cLevelupRewardBalloon::RegistAnimationType = 0;
    }
    void TearDown() override {
        tables->m_vecCumulativeLoginTime.clear();
        cLevelupRewardBalloon::RegistAnimationType = 0;
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
    }
    // The reward widget hangs under its layer with tag 45. A missing layer and an empty one both
    // give null.
    static cCumulativeEventRewardWidget* cell(cCumulativeLoginTimePopup* popup, const char* slot) {
        gfx::Node* layer = popup->getControl(slot);
        return layer ? dynamic_cast<cCumulativeEventRewardWidget*>(layer->getChildByTag(45)) : nullptr;
    }

    cGlobal* global = nullptr;
    cDataFileManager* tables = nullptr;
};

TEST_F(LoginTimeTest, ACellTurnsReachableAtItsMinuteAndTheClaimButtonFollows) {
    cCumulativeLoginTimePopup* popup = cCumulativeLoginTimePopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, cCumulativeLoginTimePopup::kTag);
    cCumulativeEventRewardWidget* thirty = cell(popup, "<layer>001");
    ASSERT_NE(thirty, nullptr);
    ASSERT_NE(cell(popup, "<layer>002"), nullptr);
    EXPECT_EQ(popup->getControl("<layer>003")->getChildrenCount(), 0u) << "two rows, two cells";
    EXPECT_FALSE(thirty->isReachable()) << "29:59 is not yet 30 minutes";
    EXPECT_TRUE(thirty->getControl("<scene>dark")->isVisible());
    EXPECT_EQ(thirty->getChildByTag(46), nullptr);
    EXPECT_FALSE(popup->getControl("<btn>buy")->isVisible());

    // One second more makes 1799 + 1 = 1800 s, exactly 30 minutes, so the limit itself already
    // counts as reached. The 60-minute cell must stay dark.
    global->setServerTime(10001);
    // The test calls no refresh here: the step gives the popup time to notice the new total by
    // itself.
    step(1.05f);
    EXPECT_TRUE(thirty->isReachable());
    EXPECT_FALSE(thirty->getControl("<scene>dark")->isVisible());
    EXPECT_TRUE(thirty->getControl("<scene>checkbox")->isVisible());
    EXPECT_NE(thirty->getChildByTag(46), nullptr) << "the reachable effect";
    EXPECT_FALSE(cell(popup, "<layer>002")->isReachable());
    EXPECT_TRUE(popup->getControl("<btn>buy")->isVisible());
    EXPECT_FALSE(popup->getControl("<scene>buy_d")->isVisible());

    stCUMLATIVE_LOGINTIME_REWARD taken{};
    taken.nRewardIndex = 4;
    taken.nResetTime = 99999;
    // The reward is stored first and the popup told second, so that the update for index 4 finds
    // it already taken.
    global->addCumulativeTimeEventRewards(taken);
    popup->updateRewardBy(4);
    EXPECT_TRUE(thirty->getControl("<scene>check")->isVisible());
    EXPECT_EQ(thirty->getChildByTag(46), nullptr) << "received: the effect goes";
}

TEST_F(LoginTimeTest, AClaimPressedAgainWithinTheCommandDelaySendsNothing) {
    CScriptMgr tutorial;
    cCumulativeLoginTimePopup* popup = cCumulativeLoginTimePopup::node();
    ASSERT_NE(popup, nullptr);
    popups()->addChild(popup, 0, cCumulativeLoginTimePopup::kTag);
    // Drops whatever was sent while the popup opened, so only the presses below are counted.
    net->clearSentMessages();
    const auto claims = [this] {
        int n = 0;
        for (const auto& m : net->getSentMessages()) n += m.id == 15138;
        return n;
    };
    // The command goes straight to OnCommand, so whether the button is visible plays no part. Of
    // three calls, the second comes with no time between and is dropped; the third follows 0.35 s
    // later and is sent.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>buy"));
    popup->OnCommand(nullptr, const_cast<char*>("<btn>buy"));
    EXPECT_EQ(claims(), 1);
    step(0.35f);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>buy"));
    EXPECT_EQ(claims(), 2);
    // Two entries for three presses: a dropped press must not reach the tutorial either.
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>buy", "<btn>buy"}));
}

TEST_F(LoginTimeTest, TheLevelUpBalloonWaitsItsDelayAndHoldsOffTheGamesLeftBalloon) {
    gfx::Node* parent = nullptr;
    gfx::Node* anchor = balloonAnchor(parent);
    cLevelupRewardBalloon::show(anchor, cLevelupRewardBalloon::kGamesLeft, 0);
    EXPECT_EQ(popups()->getChildByTag(cLevelupRewardBalloon::kTag), nullptr) << "level 1: no games-left balloon";

    // The type is registered before the balloon is shown, and while it stands, balloons of a lower
    // type are held off.
    cLevelupRewardBalloon::RegistAnimationType = cLevelupRewardBalloon::kLevelUp;
    cLevelupRewardBalloon::show(anchor, cLevelupRewardBalloon::kLevelUp, 0.5f);
    gfx::Node* balloon = popups()->getChildByTag(cLevelupRewardBalloon::kTag);
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->isVisible());
    // Anchor and balloon have different parents, so the anchor's origin goes through world space
    // into the popup layer's coordinates.
    EXPECT_EQ(balloon->getPosition(), popups()->convertToNodeSpace(anchor->convertToWorldSpace(gfx::Vec2(0, 0))));
    // Just past the 0.5 s delay: the balloon was in the layer from the start, only hidden.
    step(0.55f);
    EXPECT_TRUE(balloon->isVisible());
    cLevelupRewardBalloon::show(anchor, cLevelupRewardBalloon::kGamesLeft, 0);
    EXPECT_EQ(popups()->getChildByTag(cLevelupRewardBalloon::kTag), balloon) << "below the registered type";
    step(1.5f);
    EXPECT_EQ(popups()->getChildByTag(cLevelupRewardBalloon::kTag), nullptr) << "gone when its animation ended";
    // If the type stayed registered, lower balloons would be held off even after this one had
    // gone.
    EXPECT_EQ(cLevelupRewardBalloon::RegistAnimationType, 0u) << "released when it left";
}

TEST_F(LoginTimeTest, ShowAndPlayShowsTheBalloonAndLetsItRemoveItselfAtItsEnd) {
    cLevelupRewardBalloon* balloon = create_func<cLevelupRewardBalloon>::create(cLevelupRewardBalloon::kLevelUp);
    ASSERT_NE(balloon, nullptr);
    popups()->addChild(balloon, 0, cLevelupRewardBalloon::kTag);
    // Stopping the animation also stops the removal at its end. The 1.5 s that follow are the same
    // wait that ends a playing balloon, so staying in the layer proves the stop.
    balloon->stopAnimation();
    balloon->setVisible(false);
    step(1.5f);
    EXPECT_EQ(popups()->getChildByTag(cLevelupRewardBalloon::kTag), balloon) << "a stopped balloon stays";
    // Has to undo both steps above, the hiding and the stop; the balloon then leaves by itself
    // within the next 1.5 s.
    balloon->showAndPlay();
    EXPECT_TRUE(balloon->isVisible());
    step(1.5f);
    EXPECT_EQ(popups()->getChildByTag(cLevelupRewardBalloon::kTag), nullptr);
}

}  // namespace
