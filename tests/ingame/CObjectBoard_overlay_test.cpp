// @file The board's overlay node is the game scene's tutorial overlay: the game-over results stop and hide it,
// and the arena result takes it away from the scene.
#include <gtest/gtest.h>

#include <cstring>

#include "GameFlowFixture.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "host/engine/ActionIntervals.h"
#include "ingame/scene/CSceneGame.h"
#include "script/CScriptMgr.h"
#include "tests/data/TutorialRows.h"

namespace ingame_test {
namespace {

/// The game scene whose start keeps the fixture's recording board and alarm board.
class OverlayScene : public CSceneGame {
public:
    // The constructor is protected, so the scene is built through createSceneLayer, which the
    // friend declaration below lets in.
    static OverlayScene* make() { return createSceneLayer<OverlayScene>(); }
    // Returning null keeps the start of the scene from bringing in a board of its own, so the
    // tests go on using the fixture's.
    CObjectBoard* createObjectBoard(int) override { return nullptr; }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    OverlayScene() = default;
};

class BoardOverlayTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        game = OverlayScene::make();
        // The board finds the overlay through the game scene registered here; without a registered
        // scene it reports none.
        cSingleton<CInGameData>::sharedClass()->setGameScene(game.get());
        // Tutorial 4: an in-game tutorial whose script loads.
        TutorialRewardInfo row{};
        row.tutorialUID = 4;
        row.tutorialType = 1;
        const std::string script = loadableTutorialScript();
        // The script text is copied to byte 104 of the record, so this offset has to follow the
        // record's layout. Only the characters are copied; the zeroed record supplies the bytes
        // after them.
        std::memcpy(reinterpret_cast<char*>(&row) + 104, script.c_str(), script.size());
        ASSERT_TRUE(tablerows::LoadTutorialRows(*cSingleton<cDataFileManager>::sharedClass(), {row}));
    }
    void TearDown() override {
        // Unregistered before the reference is dropped, so the singleton does not point at a
        // destroyed scene.
        cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
        game.reset();
        GameFlowFixture::TearDown();
    }
    /// Starts the game scene of tutorial 4 (with the tutorial overlay when `tutorialOn`), keeping the fixture's
    /// stand-ins.
    void startGame(bool tutorialOn) {
        // The kind must match the tutorialUID of the row loaded in SetUp, or no script is found
        // for it.
        game->setTutorialKind(4);
        // The switch matters only while the scene starts, which is when the overlay is made. It
        // goes off again straight afterwards, and the overlay stays.
        tutorial->SetUseInGameScript(tutorialOn);
        game->StartSceneGame();
        tutorial->SetUseInGameScript(false);
        // Starting the scene goes through its own board creation, so both globals are pointed at
        // the fixture's boards again afterwards.
        g_pObjBoard = board.get();
        g_pAlarmBoard = alarmBoard.get();
    }
    // Builds a result that is all zero except for two players: user 9002 in entry 0 and user 9001
    // in entry 2.
    static GAMEOVERRESULT result() {
        GAMEOVERRESULT packet;
        std::memset(static_cast<void*>(&packet), 0, sizeof(packet));
        packet.Gui[0].userUID = 9002;
        packet.Gui[2].userUID = 9001;
        return packet;
    }

    gfx::RefPtr<OverlayScene> game;
};

TEST_F(BoardOverlayTest, TheOverlayIsTheGameScenesTutorialOverlay) {
    startGame(false);
    EXPECT_EQ(nullptr, board->getOverlayNode()) << "no tutorial, no overlay";
    startGame(true);
    gfx::Node* overlay = game->GetScriptLayer();
    ASSERT_NE(nullptr, overlay);
    EXPECT_EQ(overlay, board->getOverlayNode());
    // The board keeps no overlay pointer that could go stale: once the scene has released the
    // overlay, the next query gives null.
    game->ReleaseScriptLayer();
    EXPECT_EQ(nullptr, board->getOverlayNode());
    startGame(true);
    cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
    EXPECT_EQ(nullptr, board->getOverlayNode()) << "no game scene";
}

TEST_F(BoardOverlayTest, TheGameResultStopsAndHidesTheOverlay) {
    startGame(true);
    gfx::Node* overlay = game->GetScriptLayer();
    ASSERT_NE(nullptr, overlay);
    // The move lasts 5 seconds and no time is advanced in this test, so the count can fall to 0
    // only because the result stopped the action.
    overlay->runAction(gfx::MoveBy::create(5.0f, gfx::Vec2(100, 0)));
    ASSERT_EQ(1u, overlay->getNumberOfRunningActions());
    send(19010, result());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(0u, overlay->getNumberOfRunningActions());
    EXPECT_EQ(game.get(), overlay->getParent()) << "the normal result keeps it";
    EXPECT_EQ(overlay, game->GetScriptLayer());
}

TEST_F(BoardOverlayTest, TheArenaResultTakesTheOverlayAwayAndTheSceneForgetsIt) {
    startGame(true);
    // This reference keeps the overlay alive after the scene has let it go, so the checks below
    // still read a valid object. The normal result leaves it with the scene, and a plain pointer
    // is enough there.
    gfx::RefPtr<gfx::Node> overlay(game->GetScriptLayer());
    ASSERT_NE(nullptr, overlay.get());
    overlay->runAction(gfx::MoveBy::create(5.0f, gfx::Vec2(100, 0)));
    PKGAMEOVERRESULT packet;
    std::memset(static_cast<void*>(&packet), 0, sizeof(packet));
    // The arena packet carries an ordinary game-over result inside it; its other fields stay zero.
    packet.stGameOverResult = result();
    send(25012, packet);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(0u, overlay->getNumberOfRunningActions());
    EXPECT_EQ(nullptr, overlay->getParent());
    EXPECT_EQ(nullptr, game->GetScriptLayer()) << "the scene holds no removed overlay";
    EXPECT_EQ(nullptr, board->getOverlayNode());
    game->EndScene();  // releases its overlay: none now
}

}  // namespace
}  // namespace ingame_test
