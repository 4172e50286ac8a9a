// @file The game-over record from the controller to the result scene: one copy, applied once to the player.
#include <gtest/gtest.h>

#include <cstring>

#include "GameFlowFixture.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/cResult.h"
#include "ui/cNavigationSystem.h"

namespace ingame_test {
namespace {

// Puts an empty result record and known scores on top of the game-flow board, so a test can tell
// the packet being stored by send() from its being applied to the player by applyResultData().
class GameOverResultPathTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        state->m_stGameSceneResultData = SGameSceneResultData();
        state->getRoomInfo()->startUserNum = 4;
        me = state->GetMyPlayerInfo();
        // The starting values differ from those in won(): a score still at 100 means the record
        // was not applied, 5000 means it was.
        me->UI.MaxRankScore2 = 100;
        me->UI.rankRecordCount1 = 0;
        me->UI.rankRecordCount2 = 0;
    }
    void TearDown() override {
        // IngameFixture::purgeAll does not cover these two singletons. They go before the base
        // teardown drops the game scene and the global state.
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        GameFlowFixture::TearDown();
    }

    /// I (uid 9001, server seat 2) won with a single score of 5000 and the game values 7 and 3; seat 0 lost.
    static GAMEOVERRESULT won() {
        GAMEOVERRESULT packet;
        // Zeroes whatever the constructor set, so fields not named below read 0; my bLose is one
        // of them, which makes me a winner.
        std::memset(static_cast<void*>(&packet), 0, sizeof(packet));
        // The loser comes first and my record second, so code that took the first entry instead of
        // looking for my uid would pick up 9999.
        packet.Gui[0].userUID = 9002;
        packet.Gui[0].nServPNum = 0;
        packet.Gui[0].bLose = 1;
        packet.Gui[0].scoreChange = 9999;  // not mine
        packet.Gui[1].userUID = 9001;
        packet.Gui[1].nServPNum = kMe;
        packet.Gui[1].scoreChange = 5000;
        const int32_t first = 7, second = 3;
        // Written by byte offset within my record; the tests expect the values at 236 and 240 back
        // as rankRecordCount1 and rankRecordCount2. memcpy is used because the packed record gives
        // no alignment.
        std::memcpy(reinterpret_cast<uint8_t*>(&packet.Gui[1]) + 236, &first, sizeof(first));
        std::memcpy(reinterpret_cast<uint8_t*>(&packet.Gui[1]) + 240, &second, sizeof(second));
        return packet;
    }

    cGlobal* state = nullptr;
    cPlayer* me = nullptr;
};

TEST_F(GameOverResultPathTest, TheControllersCopyReachesTheResultSceneWhichAppliesItOnce) {
    send(19010, won());
    SGameSceneResultData& data = state->m_stGameSceneResultData;
    EXPECT_TRUE(data.m_bRcvSC_GAMEOVERRESULT);
    // The unary + makes a temporary value: EXPECT_EQ takes its arguments by reference, which
    // cannot bind to a member of a packed record.
    EXPECT_EQ(9001, +data.m_GOR.Gui[1].userUID);
    EXPECT_TRUE(scene->isMyTeamWin());
    scene->compareWinnerAndSetCCMInfo();
    EXPECT_EQ(9001, scene->getCCMWinnerUID());

    gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
    gfx::RefPtr<cGameResultScene> result(cGameResultScene::node());
    gfx::Director::getInstance()->getRunningScene()->addChild(result.get());
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_GAMERESULT, 0);
    result->StartScene();
    EXPECT_EQ(100, +me->UI.MaxRankScore2) << "applied when the scene ends";
    result->EndScene();
    EXPECT_EQ(5000, +me->UI.MaxRankScore2);
    EXPECT_EQ(7, +me->UI.rankRecordCount1);
    EXPECT_EQ(3, +me->UI.rankRecordCount2);
    // The received flag drops with the application, and this is what makes a later
    // applyResultData() do nothing.
    EXPECT_FALSE(data.m_bRcvSC_GAMEOVERRESULT);

    // Applying again changes nothing: the record was applied once.
    me->UI.MaxRankScore2 = 0;
    me->UI.rankRecordCount1 = 0;
    state->applyResultData();
    // A second application would have brought back 5000 and 7.
    EXPECT_EQ(0, +me->UI.MaxRankScore2);
    EXPECT_EQ(0, +me->UI.rankRecordCount1);
    result->removeFromParent();
}

TEST_F(GameOverResultPathTest, AnObserverOrAnArenaResultLeavesThePlayersRecordAlone) {
    // Set before the packet is sent, since the received flag is decided while the packet is
    // handled; taken back below so that the arena half runs as a normal player.
    room()->setGameObserver(true);
    send(19010, won());
    EXPECT_EQ(9001, +state->m_stGameSceneResultData.m_GOR.Gui[1].userUID) << "kept for the spectator view";
    EXPECT_FALSE(state->m_stGameSceneResultData.m_bRcvSC_GAMEOVERRESULT);
    room()->setGameObserver(false);

    PKGAMEOVERRESULT arena;
    std::memset(static_cast<void*>(&arena), 0, sizeof(arena));
    arena.stGameOverResult = won();
    send(25012, arena);
    EXPECT_FALSE(state->m_stGameSceneResultData.m_bRcvSC_GAMEOVERRESULT);
    // With the received flag down this must leave the starting score of 100, although both packets
    // carried 5000 for my uid.
    state->applyResultData();
    EXPECT_EQ(100, +me->UI.MaxRankScore2);
}

TEST_F(GameOverResultPathTest, ASingleGameResultClearsTheRecordsOfTheLastGame) {
    send(19010, won());
    SINGLEGAMEOVERRESULT single{};
    single.userUID = 9001;
    // The single result carries no player records, so the stored ones must be emptied or the win
    // sent just before would still be found and applied.
    send(19011, single);
    EXPECT_EQ(0, +state->m_stGameSceneResultData.m_GOR.Gui[1].userUID);
    EXPECT_FALSE(state->m_stGameSceneResultData.m_bRcvSC_GAMEOVERRESULT) << "nothing left to apply";
    EXPECT_FALSE(scene->isMyTeamWin());
}

// Covers both conditions: a win at level 2 shows the review, a win at level 1 and a loss at level
// 2 do not.
TEST_F(GameOverResultPathTest, AfterTheLastSubPopupAWinnerAboveLevelOneIsOfferedTheStoreReview) {
    ASSERT_TRUE(tablesLoaded);
    struct Case {
        bool won;
        int exp;  // levels start at 0, 100 and 300
        bool review;
    };
    cCallTrace::setEnabled(true);
    for (const Case& c : {Case{true, 150, true}, Case{true, 50, false}, Case{false, 150, false}}) {
        SCOPED_TRACE(std::to_string(c.won) + " " + std::to_string(c.exp));
        // The comma expression stores the experience before asking for the level: 50 gives level
        // 1, 150 gives level 2.
        ASSERT_EQ(c.exp < 100 ? 1 : 2, (me->UI.exp = c.exp, me->GetLevel()));
        gfx::RefPtr<cResult> view(cResult::create());
        ASSERT_TRUE(view);
        view->setMyWinFlag(c.won);
        view->queuePopup(504);  // shows nothing
        view->setPopupPhase(2);
        cCallTrace::clear();
        // The first step uses up the queued popup 504; the second finds the queue empty, sets the
        // phase to 0 and decides about the review.
        view->procPopupDisplay(0.1f);
        EXPECT_FALSE(cCallTrace::contains("cKZUIView::showGameReviewView")) << "not while a popup is due";
        view->procPopupDisplay(0.1f);
        EXPECT_EQ(0, view->getPopupPhase());
        EXPECT_EQ(c.review, cCallTrace::contains("cKZUIView::showGameReviewView"));
    }
    cCallTrace::setEnabled(false);
}

}  // namespace
}  // namespace ingame_test
