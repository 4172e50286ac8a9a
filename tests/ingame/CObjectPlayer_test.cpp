// Tests of the player token: its walk over stepped time (hop timing and heights, disc and camera in lockstep,
// salary pause, bump, corner rule, arrival mark), the forced move and gate ride, its place on a shared block,
// its depth and its telegram table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "GameFlowFixture.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/PlayerTelegrams.h"
#include "ingame/controller/TelegramIds.h"
#include "rules/CRgnInfo.h"
#include "support/Q7SprWriter.h"

namespace {

using namespace ingame_test;

/// Positions within a hundredth of a point.
::testing::AssertionResult At(const gfx::Vec2& actual, float x, float y) {
    // The two axes are checked apart and the bound is strict, so a point that is off by 0.01 on
    // either axis already fails. The failure text prints both points, since EXPECT_TRUE alone
    // would say no more than false.
    if (std::fabs(actual.x - x) < 0.01f && std::fabs(actual.y - y) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << "), expected (" << x << ", " << y
                                         << ")";
}

/// The loaded 32-block board; blocks 0..31 on one line (x = 100 i, y = 200) with their board depths; the
/// recording board in a running scene; real tokens for seats 0 (the own player) and 1 on block 0, each with a
/// disc on the board.
class TokenTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // A fatal failure here leaves SetUp and skips the test body, yet TearDown still runs. That
        // is why TearDown tests the tokens and discs for null before it detaches them.
        ASSERT_TRUE(tablesLoaded);
        runningScene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(runningScene.get());
        runningScene->addChild(board.get());
        for (int i = 0; i < 32; ++i) {
            CObjectBlock* block = blockObjects[static_cast<size_t>(i)].get();
            block->BLOCK_INIT(0, board.get());
            // Actions are stopped before the block is placed, so nothing still running on it can
            // carry it off the line. The tests read x as 100 times the block number and rely on
            // the blocks standing still.
            block->stopAllActions();
            block->setPosition(gfx::Vec2(100.f * i, 200.f));
            block->setDepths(0, 0, 0, CObjectBoard::blockDepthBase(i, 32));
        }
        for (int seat = 0; seat < 2; ++seat) {
            // Tokens go in at depth 7 and discs at depth 2, the same distances above a block's
            // base that calZorder later gives them. Both start at (0, 200), the place of block 0.
            real[seat] = CObjectPlayer::create(seat);
            board->addChild(real[seat].get(), 7);
            real[seat]->setPosition(gfx::Vec2(0, 200));
            discs[seat] = gfx::Node::create();
            discs[seat]->setPosition(gfx::Vec2(0, 200));
            board->addChild(discs[seat].get(), 2);
            real[seat]->setColorDisc(discs[seat].get());
            // The global table holds a plain pointer; the reference in real[] keeps the token
            // alive for the length of the test.
            g_pObjPlayer[seat] = real[seat].get();
        }
        // Whatever the board recorded during the setup is dropped, so marks() and callsOf() report
        // just the calls that the test itself causes.
        calls().clear();
    }
    void TearDown() override {
        // Children are detached first, then the board leaves the scene and the scene goes. The
        // temporary directory is released last, after the search path that names it has been
        // cleared.
        for (auto& token : real)
            if (token) token->removeFromParent();
        for (auto& disc : discs)
            if (disc) disc->removeFromParent();
        board->removeFromParent();
        runningScene.reset();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
        sprites.reset();
    }
    /// Frames of 5 ms for the given seconds.
    static void frames(float seconds) {
        // Adding 0.5 rounds to the nearest frame, since a product a hair under a whole number
        // would otherwise lose one. For example, 0.31 s gives 62 frames and 0.26 s gives 52.
        const int n = static_cast<int>(seconds * 200.0f + 0.5f);
        for (int i = 0; i < n; ++i) gfx::test::stepFrame(0.005f);
    }
    CObjectPlayer* me() { return real[0].get(); }
    // The calls come back as text in the order they were made, for example
    // BOARD_ARRIVAL_MARK(0,3,false,0), where the second value is the block and the third is true
    // during a bump.
    std::vector<std::string> marks() const { return callsOf({"BOARD_ARRIVAL_MARK"}); }
    /// A sprite directory on the search path with one file of empty multi-scenes.
    void writeSprites(const std::string& name, std::initializer_list<const char*> scenes) {
        // The directory is made on the first call and shared by later ones, so a test can write
        // several files without adding the search path twice.
        if (!sprites) {
            sprites.reset(new testsupport::ScopedTempDir("token"));
            ::mkdir((sprites->path() + "/spr").c_str(), 0755);
            ::mkdir((sprites->path() + "/charspr").c_str(), 0755);
            Q7FileUtils::addSearchPath((sprites->path() + "/").c_str(), 0, 0);
        }
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("cell", 500).cell(0, 0, 8, 8, -1, 0);
        // Each multi-scene gets one track that shows scene 0, which is the "cell" scene written
        // just above. An empty list of names still leaves a valid file with that one scene.
        for (const char* scene : scenes) w.multiScene(scene, 500).track("<layer>body", 1).scene = 0;
        // A failed assertion returns from this helper alone; the calling test carries on and would
        // then fail at its own checks.
        ASSERT_TRUE(w.write(sprites->path() + "/" + name));
    }

    gfx::RefPtr<gfx::Scene> runningScene;
    gfx::RefPtr<CObjectPlayer> real[2];
    gfx::RefPtr<gfx::Node> discs[2];
    std::unique_ptr<testsupport::ScopedTempDir> sprites;
};

TEST_F(TokenTest, HopsOfAShortWalkAreTrueInTimeWithTheirHeights) {
    // The destination is given twice, as the token's target block and as the third argument of the
    // move. It is a block number, not a count of steps: the corner test walks from 3 to 7 and
    // passes 7.
    me()->setTargetBlock(4);
    // The arguments used by these tests are the delay in milliseconds, then after the pointer the
    // target block, the fast flag, the backward flag and the extra laps.
    me()->PLAYER_MOVE(0, nullptr, 4, false, false, 0, 0);
    EXPECT_TRUE(me()->getTrailOn());
    frames(0.10f);  // the start scale
    EXPECT_NEAR(me()->getPositionX(), 0.f, 0.01f);
    // The clock now stands at 0.18 s: 0.10 s of scaling and half of a 0.16 s hop. The token is
    // midway between x = 0 and 100 and at the top of its arc, 200 + 46 = 246.
    frames(0.08f);  // half of the first hop (0.16 s, height 46)
    EXPECT_NEAR(me()->getPositionX(), 50.f, 0.01f);
    EXPECT_NEAR(me()->getPositionY(), 246.f, 0.01f);
    EXPECT_EQ(me()->getCurrentBlock(), 1) << "the block changes half-way";
    // The 0.08 s finishes the first hop and 0.32 s covers the second and third, so block 3 is
    // reached at 0.58 s. Another 0.15 s puts the token at x = 350, the peak of the last hop.
    frames(0.08f + 0.32f + 0.15f);  // three short hops, then half of the last (0.3 s, height 40)
    EXPECT_NEAR(me()->getPositionX(), 350.f, 0.01f);
    EXPECT_NEAR(me()->getPositionY(), 240.f, 0.01f);
    // The last hop has 0.15 s left; the extra 0.01 s lets the step that ends the walk and turns
    // the trail off run too.
    frames(0.16f);
    EXPECT_TRUE(At(me()->getPosition(), 400, 200));
    EXPECT_FALSE(me()->getTrailOn()) << "the walk has ended";
    EXPECT_EQ(me()->getCurrentBlock(), 4);
}

TEST_F(TokenTest, LongWalksUseTheirHopTable) {
    struct Row {
        int steps;
        float hop, height;
    } rows[] = {{10, 0.10f, 34}, {7, 0.13f, 40}};
    for (const Row& row : rows) {
        me()->stopAllActions();
        me()->setCurrentBlock(0);
        me()->setPosition(gfx::Vec2(0, 200));
        me()->setTargetBlock(row.steps);
        me()->PLAYER_MOVE(0, nullptr, row.steps, false, false, 0, 0);
        // For 10 steps this is 0.10 + 0.05 = 0.15 s, which gives x = 50 and y = 200 + 34 = 234. A
        // hop time taken from the wrong row would show in x and a wrong height in y.
        frames(0.10f + row.hop / 2);
        EXPECT_NEAR(me()->getPositionX(), 50.f, 0.01f) << row.steps;
        EXPECT_NEAR(me()->getPositionY(), 200.f + row.height, 0.01f) << row.steps;
        // The rest of the first hop, the other short hops and half of the last one. With 10 steps
        // that is 0.10 * 9 - 0.05 + 0.15 = 1.00 s, so the clock reads 1.15 s and the last hop ends
        // at 1.30 s.
        frames(row.hop * (row.steps - 1) - row.hop / 2 + 0.15f);
        EXPECT_NEAR(me()->getPositionY(), 240.f, 0.5f) << "the last hop: 0.3 s, height 40";
        frames(0.16f);
        EXPECT_TRUE(At(me()->getPosition(), 100.f * row.steps, 200)) << row.steps;
    }
}

TEST_F(TokenTest, AWalkOffTheBoardOrOfTooManyLapsIsRefused) {
    const struct {
        const char* name;
        int target, laps;
        bool backward;
        bool walks;
    } rows[] = {
        // Refusals first: a walk that was cut short keeps its trail on.
        {"three laps more", 4, 3, false, false},
        {"laps at the top of the range", 4, INT32_MAX, false, false},
        {"negative laps", 4, -1, false, false},
        {"a block past the board", 32, 0, false, false},
        {"a block number at the top of the range", INT32_MAX, 0, true, false},
        {"a negative block", -1, 0, false, false},
        {"a short walk", 4, 0, false, true},
        {"two laps more, as far as the rules go", 4, 2, false, true},
        {"backwards with a lap", 30, 1, true, true},
    };
    for (const auto& row : rows) {
        // Rows share one token, so a walk that an earlier row started has to be stopped and the
        // block set back to 0 before the next row means anything.
        me()->stopAllActions();
        me()->setCurrentBlock(0);
        me()->setTargetBlock(row.target);
        Q7LogCapture::Start();
        me()->PLAYER_MOVE(0, nullptr, row.target, false, row.backward, row.laps, 0);
        const std::vector<std::string> lines = Q7LogCapture::Stop();
        size_t refusals = 0;
        // A refusal is recognised by the word "refused" in a captured log line. Exactly one such
        // line is expected, so a walk refused at two places, or one that fails silently, does not
        // pass.
        for (const std::string& line : lines) refusals += line.find("refused") != std::string::npos ? 1 : 0;
        EXPECT_EQ(refusals, row.walks ? 0u : 1u) << row.name;
        EXPECT_EQ(me()->getTrailOn(), row.walks) << row.name;
        if (!row.walks) {
            EXPECT_EQ(me()->getCurrentBlock(), 0) << row.name;
            continue;
        }
        EXPECT_EQ(me()->getExtraLaps(), row.laps) << row.name;
        // The block number changes at half of a hop. For the four-step walk that is 0.08 s after
        // the start scale, so 0.09 s is just past the first change; going backwards from block 0
        // it wraps to 31.
        frames(0.10f + 0.09f);
        EXPECT_EQ(me()->getCurrentBlock(), row.backward ? 31 : 1) << row.name << ": the first hop";
    }
    me()->stopAllActions();
}

TEST_F(TokenTest, DiscFollowsEachHopWithItsSquash) {
    me()->setTargetBlock(2);
    me()->PLAYER_MOVE(0, nullptr, 2, false, false, 0, 0);
    frames(0.10f + 0.08f);
    // At the middle of the hop the disc shares the token's x but stays on the ground at y = 200
    // while the token is at 246. It shrinks unevenly, to 0.6 by 0.3, and is back at full size on
    // landing.
    EXPECT_NEAR(discs[0]->getPositionX(), 50.f, 0.01f);
    EXPECT_NEAR(discs[0]->getPositionY(), 200.f, 0.01f) << "the disc slides";
    EXPECT_NEAR(discs[0]->getScaleX(), 0.6f, 0.01f);
    EXPECT_NEAR(discs[0]->getScaleY(), 0.3f, 0.01f);
    frames(0.08f);
    EXPECT_NEAR(discs[0]->getPositionX(), 100.f, 0.01f);
    EXPECT_NEAR(discs[0]->getScaleX(), 1.0f, 0.01f);
    frames(0.31f);
    EXPECT_TRUE(At(discs[0]->getPosition(), 200, 200));
}

TEST_F(TokenTest, CameraFollowsOnlyTheOwnTokenAndNotDuringTheFirstHop) {
    // The fitted scale is the baseline. Seat 1 walks first, so a camera that followed any token
    // would already have left this value before the own token moves.
    const float fit = board->getFitScale();
    real[1]->setTargetBlock(3);
    real[1]->PLAYER_MOVE(0, nullptr, 3, false, false, 0, 0);
    // Three steps take 0.10 + 0.16 + 0.16 + 0.30 = 0.72 s, so after one second the other player's
    // whole walk is over.
    frames(1.0f);
    EXPECT_FLOAT_EQ(board->getScale(), fit) << "another player's walk";

    me()->setTargetBlock(3);
    me()->PLAYER_MOVE(0, nullptr, 3, false, false, 0, 0);
    frames(0.10f + 0.16f);
    EXPECT_FLOAT_EQ(board->getScale(), fit) << "the first hop only waits";
    // The zoom runs evenly across the second hop: half of its 0.16 s adds 0.25 to the scale, all
    // of it adds 0.5.
    frames(0.08f);
    EXPECT_NEAR(board->getScale(), fit + 0.25f, 0.01f);
    frames(0.08f);
    EXPECT_NEAR(board->getScale(), fit + 0.5f, 0.01f);
}

TEST_F(TokenTest, ArrivalMarkGoesOneHopEarly) {
    me()->setTargetBlock(3);
    me()->PLAYER_MOVE(0, nullptr, 3, false, false, 0, 0);
    // At 0.26 s the token stands on block 1 with two hops to go, which is still too early for the
    // mark.
    frames(0.10f + 0.16f);
    EXPECT_TRUE(marks().empty());
    frames(0.16f);  // on block 2, the next is the destination
    EXPECT_EQ(marks(), std::vector<std::string>{"BOARD_ARRIVAL_MARK(0,3,false,0)"});
    EXPECT_FALSE(me()->getArrivalMarkPending());
    frames(0.31f);
    EXPECT_EQ(marks().size(), 1u) << "once";
}

TEST_F(TokenTest, ZeroStepWalkHidesTheMarkAtOnceAndStillEnds) {
    me()->setTargetBlock(0);
    me()->PLAYER_MOVE(0, nullptr, 0, false, false, 0, 0);
    // The mark is checked before a single frame has run, so it has to come from the call itself.
    // The end of the walk does need frames, and four of them are enough.
    EXPECT_EQ(marks(), std::vector<std::string>{"BOARD_ARRIVAL_MARK(0,0,false,0)"});
    frames(0.02f);
    EXPECT_FALSE(me()->getTrailOn());
}

TEST_F(TokenTest, SalaryPausesAllThreeSequencesOnceAtTheStartBlock) {
    const int pauseMs = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode()->GetTurnStateEffectTime(
        cSingleton<cGlobal>::sharedClass()->getRoomInfo()->seedType, 1);
    // The pause length comes from the region tables. With a pause of zero the checks that
    // everything waits would prove nothing, so the test stops here instead.
    ASSERT_GT(pauseMs, 0);
    const float pause = pauseMs / 1000.0f;
    me()->setCurrentBlock(30);
    me()->setPosition(gfx::Vec2(3000, 200));
    SScUserMoneyState salary{};
    salary.tChangedPlayMoney = 200000;
    me()->PLAYER_READY_SALARY_MONEY(nullptr, &salary);
    EXPECT_TRUE(me()->getSalaryPending());
    me()->setTargetBlock(2);
    me()->PLAYER_MOVE(0, nullptr, 2, false, false, 0, 0);
    // 31 (0.16), 0 (the start block: 0.3 s, height 55), the pause, 1 (0.16), 2 (0.3).
    frames(0.10f + 0.16f + 0.15f);
    EXPECT_NEAR(me()->getPositionY(), 255.f, 0.01f);
    frames(0.15f);
    EXPECT_FALSE(me()->getSalaryPending()) << "paid on the start block";
    EXPECT_EQ(callsOf({"BOARD_HUD_1ST_RECAPTURE"}), std::vector<std::string>{"BOARD_HUD_1ST_RECAPTURE(500)"});
    // Disc and camera are sampled at the moment of landing and compared again after the pause.
    // Token, disc and camera run as separate sequences, so one that missed the pause would drift
    // ahead of the others.
    const gfx::Vec2 disc = discs[0]->getPosition();
    const float scale = board->getScale();
    frames(pause);
    EXPECT_TRUE(At(me()->getPosition(), 0, 200)) << "the token waits";
    EXPECT_TRUE(At(discs[0]->getPosition(), disc.x, disc.y)) << "the disc waits";
    EXPECT_FLOAT_EQ(board->getScale(), scale) << "the camera waits";
    // Half of a short hop right after the pause brings the token to x = 50, which shows that the
    // wait lasted neither longer nor shorter than the table says.
    frames(0.08f);
    EXPECT_NEAR(me()->getPositionX(), 50.f, 0.01f);
    frames(0.08f + 0.31f);
    EXPECT_TRUE(At(me()->getPosition(), 200, 200));
    EXPECT_EQ(callsOf({"BOARD_HUD_1ST_RECAPTURE"}).size(), 1u);
}

TEST_F(TokenTest, CornerHopsLastLongerAndRiseHigherOnASixBlockSide) {
    stMapRgnInfo* map = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    // The map record is shared, so a copy is kept and written back at the end. The checks in
    // between are all EXPECT, which do not leave the test, so the restore is reached.
    const stMapRgnInfo saved = *map;
    map->iSideBlockNum = 6;  // corners 0, 6, 12, 18
    map->iIslandBlockNum = 6;
    map->iEventBlockNum = 12;
    map->iTravelBlockNum = 18;
    me()->setCurrentBlock(3);
    me()->setPosition(gfx::Vec2(300, 200));
    // The target lies one block past the corner. Were it block 6 itself, the corner hop would also
    // be the last hop and would take the timing of a last hop.
    me()->setTargetBlock(7);
    me()->PLAYER_MOVE(0, nullptr, 7, false, false, 0, 0);
    // Blocks 4 and 5 take 0.16 s each, then comes half of the 0.18 s corner hop: x = 550 and y =
    // 200 + 55 = 255, against 246 for a plain short hop.
    frames(0.10f + 0.32f + 0.09f);  // half of the hop onto the corner block 6 (0.18 s)
    EXPECT_NEAR(me()->getPositionX(), 550.f, 0.01f);
    EXPECT_NEAR(me()->getPositionY(), 255.f, 0.01f);
    frames(0.09f);
    EXPECT_TRUE(At(me()->getPosition(), 600, 200));
    *map = saved;
}

TEST_F(TokenTest, BlockedWalkBumpsShortOfTheNextBlockAndFallsBack) {
    // Setting an original destination of 3 beyond the target of 2 marks the walk as blocked. The
    // token walks to 2, bumps towards 3 and falls back to 2.
    me()->setOriginalMovePos(3);
    me()->setTargetBlock(2);
    me()->PLAYER_MOVE(0, nullptr, 2, false, false, 0, 0);
    frames(0.10f + 0.16f + 0.16f);  // the last hop is a short one (0.16 s, 46)
    EXPECT_TRUE(At(me()->getPosition(), 200, 200));
    // The bump lasts as long as a short hop and ends at 300 + 30 = 330, after which the fall back
    // needs about 0.3 s.
    frames(0.16f);
    EXPECT_TRUE(At(me()->getPosition(), 330, 200)) << "30 past block 3 on the bottom row";
    EXPECT_EQ(marks().back(), "BOARD_ARRIVAL_MARK(0,2,true,0)") << "shown again";
    frames(0.31f);
    EXPECT_TRUE(At(me()->getPosition(), 200, 200));
    EXPECT_EQ(marks().back(), "BOARD_ARRIVAL_MARK(0,2,false,0)");
    EXPECT_EQ(me()->getOriginalMovePos(), -1) << "reset at the end";
}

TEST_F(TokenTest, ForcedFlyOverLandsAfterOneSecond) {
    me()->setTargetBlock(6);
    me()->PLAYER_FORCEMOVE(0, nullptr, 6, 0);
    // The block number changes inside the call, before any frame. During the flight it already
    // names the landing block, while the position still lags behind.
    EXPECT_EQ(me()->getCurrentBlock(), 6);
    frames(0.40f);
    EXPECT_NEAR(me()->getPositionY(), 925.f, 0.01f);
    frames(0.60f);
    EXPECT_TRUE(At(me()->getPosition(), 600, 200));
    EXPECT_TRUE(At(discs[0]->getPosition(), 600, 200));
    EXPECT_TRUE(discs[0]->isVisible());
}

TEST_F(TokenTest, GateRideFollowsTheRailScriptThenWalksOn) {
    stMapRgnInfo* map = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
    const int gates[4] = {4, 12, 20, 28};
    for (int k = 0; k < 4; ++k) map->iGateBlockNum[k] = gates[k];
    writeSprites("spr/GameForkIcon.q7spr", {"0-1"});
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("cell", 500).cell(0, 0, 8, 8, -1, 0);
    // The last script value is the event's time in milliseconds: the token starts to follow at 200
    // and lets go at 1200. The target track runs the full 2000 ms, so the token leaves it before
    // its end.
    auto& m = w.multiScene("0-1", 2000);
    m.track("start_player_move", 4).setScript("", 0, 0, 0, 0, 200);
    m.track("stop_player_move", 4).setScript("", 0, 0, 0, 0, 1200);
    auto& target = m.track("target", 1);
    q7spr::Key a;
    a.t = 0, a.x = 400, a.y = 200;
    q7spr::Key b;
    b.t = 2000, b.x = 1200, b.y = 600;
    target.key(a).key(b);
    ASSERT_TRUE(w.write(sprites->path() + "/spr/GameEffectFork.q7spr"));

    me()->setCurrentBlock(4);
    me()->setPosition(gfx::Vec2(400, 200));
    // Block 14 is where the whole move ends and 12 is the gate where the ride ends, so two blocks
    // remain to be walked afterwards.
    me()->setTargetBlock(14);
    me()->PLAYER_GATE_MOVE(0, nullptr, 0, 12, 0);
    EXPECT_EQ(me()->getCurrentBlock(), 12);
    EXPECT_EQ(std::string(me()->getGateSceneName().c_str()), "0-1");
    ASSERT_NE(board->getChildByTag(CObjectBoard::kGateRailEffectTag), nullptr);
    frames(0.10f);
    EXPECT_TRUE(At(me()->getPosition(), 400, 200)) << "waits for the start event";
    frames(0.90f);
    // One second is half of the 2000 ms track, so the target is midway between (400, 200) and
    // (1200, 600). One 5 ms frame moves it 2 points across and 1 up, which is the slack allowed
    // here.
    EXPECT_NEAR(me()->getPositionX(), 800.f, 2.f);
    EXPECT_NEAR(me()->getPositionY(), 400.f, 1.f);
    EXPECT_EQ(discs[0]->getPosition(), me()->getPosition());
    // The clock is now at 1.25 s, just past the stop event at 1200 ms. The two remaining hops take
    // well under the second that follows.
    frames(0.25f);
    EXPECT_EQ(me()->getMoveKind(), 3) << "walks on after the stop event";
    EXPECT_TRUE(me()->getTrailOn());
    frames(1.0f);
    EXPECT_TRUE(At(me()->getPosition(), 1400, 200));
}

TEST_F(TokenTest, TokensSharingABlockSpreadAroundTheOneThatPlacedItself) {
    gfx::RefPtr<CObjectPlayer> more[2] = {CObjectPlayer::create(2), CObjectPlayer::create(3)};
    for (int k = 0; k < 2; ++k) {
        board->addChild(more[k].get());
        g_pObjPlayer[2 + k] = more[k].get();
    }
    for (int seat = 0; seat < 4; ++seat) g_pObjPlayer[seat]->setCurrentBlock(5);
    // With true the calling token takes the centre and the others follow in seat order at +15, -15
    // and +25. Seat 1 calls, so seats 0, 2 and 3 land on 515, 485 and 525.
    real[1]->UpdateBlockPosition(true);
    EXPECT_TRUE(At(real[1]->getPosition(), 500, 200));
    EXPECT_TRUE(At(real[0]->getPosition(), 515, 200));
    EXPECT_TRUE(At(more[0]->getPosition(), 485, 200));
    EXPECT_TRUE(At(more[1]->getPosition(), 525, 200));
    // One leaves: the others are spread again from +0.
    real[1]->setCurrentBlock(6);
    real[1]->UpdateBlockPosition(false);
    EXPECT_TRUE(At(real[0]->getPosition(), 515, 200)) << "the other block's tokens only";
    // Seat 0 passes false and no longer claims the centre ahead of the others, so seat 2 gets +0
    // and seat 3 gets +15.
    real[0]->UpdateBlockPosition(false);
    EXPECT_TRUE(At(more[0]->getPosition(), 500, 200));
    EXPECT_TRUE(At(more[1]->getPosition(), 515, 200));
    for (auto& token : more) token->removeFromParent();
}

TEST_F(TokenTest, DepthFollowsTheBlockAndTheTurn) {
    me()->setCurrentBlock(20);
    me()->calZorder();
    const int base = blockObjects[20]->getDepthBase();
    EXPECT_EQ(me()->getLocalZOrder(), base + 7);
    EXPECT_EQ(discs[0]->getLocalZOrder(), base + 2);
    // The token whose turn it is rises by one, to base + 8, and so is drawn above other tokens on
    // the same block.
    me()->PLAYER_ACTIVE(0, nullptr, 255);
    EXPECT_TRUE(me()->getActive());
    EXPECT_EQ(me()->getLocalZOrder(), base + 8);
}

TEST_F(TokenTest, TelegramTableRunsKnownIdsAndRefusesTheRest) {
    for (int id : {1, 9, 31, 53, 295, 299}) EXPECT_EQ(me()->OnMessage(nullptr, id, nullptr), 0) << id;
    // The id is known here, but the record is of another type, so the telegram has to be turned
    // down by checking the record and not just the id. A return of 0 means not handled, 1 handled.
    stPNumTel wrong;
    EXPECT_EQ(me()->OnMessage(&wrong, TELEGRAM::PLAYER_MOVE, nullptr), 0) << "a record of the wrong type";
    EXPECT_EQ(me()->OnMessage(nullptr, TELEGRAM::PLAYER_DELETE_ALARM, nullptr), 1);
    stPLAYER_ISLAND_ALARM island;
    island.iTurns = 2;
    EXPECT_EQ(me()->OnMessage(&island, TELEGRAM::PLAYER_ISLAND_ALARM, nullptr), 1);
    EXPECT_EQ(me()->getIslandTurns(), 2);
}

TEST_F(TokenTest, DelayedCallsRunWhenDue) {
    me()->setTargetBlock(2);
    // The first argument is a delay of 300 ms. Nothing may change on the token until it has
    // passed, hence the check of the trail right after the call.
    me()->PLAYER_MOVE(300, nullptr, 2, true, false, 0, 0);
    EXPECT_FALSE(me()->getTrailOn());
    advance(320);
    EXPECT_TRUE(me()->getTrailOn());
    EXPECT_TRUE(me()->getFastMove());
    // A delayed deactivation always dims to 128.
    me()->PLAYER_ACTIVE(0, nullptr, 255);
    frames(0.5f);
    // An opacity of 200 is asked for, but the delayed path ends at 128. The half seconds before
    // and after let the fades finish, so the last check reads a settled value.
    me()->PLAYER_DEACTIVE(100, nullptr, 200);
    advance(120);
    EXPECT_FALSE(me()->getActive());
    frames(0.5f);
    EXPECT_EQ(discs[0]->getOpacity(), 128);
}

TEST_F(TokenTest, SuccessFailAndDiceComeBackToIdleAfterThreeSeconds) {
    me()->PLAYER_ACTIVITY_SUCCESS(0, nullptr);
    // The way back to idle is a telegram the token sends to itself, so it is found in the queue
    // under the same sender and receiver. The 20 ms of slack covers time that passes between the
    // call and the check.
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::PLAYER_ACTIVITY_IDLE, me(), me()));
    EXPECT_NEAR(static_cast<double>(queue->GetMessageRemainTime(TELEGRAM::PLAYER_ACTIVITY_IDLE, me(), me())), 3000, 20);
    advance(3020);
    EXPECT_FALSE(queue->IsValidMessage(TELEGRAM::PLAYER_ACTIVITY_IDLE, me(), me()));
    me()->PLAYER_ACTIVITY_DICE(0, nullptr);
    me()->PLAYER_ACTIVITY_FAIL(0, nullptr);
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::PLAYER_ACTIVITY_IDLE, me(), me()));
}

TEST_F(TokenTest, BankruptTokenIgnoresTurnMarksAndRefreshHidesIt) {
    me()->PLAYER_BANKRUPT(0, nullptr);
    EXPECT_TRUE(me()->getBankrupt());
    me()->PLAYER_ACTIVE(0, nullptr, 255);
    EXPECT_FALSE(me()->getActive());
    me()->PLAYER_DEACTIVE(0, nullptr, 128);
    EXPECT_FALSE(me()->getActive());

    // For the refresh the flag is set in the room's player record, not on the token. RefreshPlayer
    // has to read it there, and it also moves the token to its target block, x = 700.
    room()->GetPlayerInfo(1)->Ps.bBankruptFlag = 1;
    real[1]->setTargetBlock(7);
    real[1]->RefreshPlayer();
    EXPECT_EQ(real[1]->getCurrentBlock(), 7);
    EXPECT_TRUE(At(real[1]->getPosition(), 700, 200));
    EXPECT_FALSE(real[1]->isVisible()) << "hidden at once";
    EXPECT_FALSE(discs[1]->isVisible());
}

TEST_F(TokenTest, StateIconsKeepOneOfEachKind) {
    writeSprites("spr/GameEffectGkState.q7spr", {"dropBowl", "MoveReverse", "cMoveX2"});
    me()->PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, nullptr);
    gfx::Node* first = me()->getStateIcon(0);
    ASSERT_NE(first, nullptr);
    me()->PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, nullptr);
    // Adding the same kind again swaps the icon in its slot; the child count of 1 shows that the
    // old one left at once and did not fade out beside the new one.
    EXPECT_NE(me()->getStateIcon(0), first);
    EXPECT_EQ(me()->getChildrenCount(), 1u);
    // Deleting empties the slot immediately, while the node itself stays a child until its fade is
    // over, within 1.4 s.
    me()->PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, nullptr);
    EXPECT_EQ(me()->getStateIcon(0), nullptr);
    frames(1.4f);
    EXPECT_EQ(me()->getChildrenCount(), 0u) << "faded and removed";
}

/// The table holder with the level sprites of a character open.
class TokenTables : public cDataFileManager {
public:
    using cDataFileManager::m_vecTokenLevelSprite;
};

/// Item rows filled in memory.
class TokenItems : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapItemInfo;
};

TEST_F(TokenTest, AChangedActivityKeepsTheCharactersOwnSprites) {
    // Character 7 has its own token file; any other character falls back to the placeholder file.
    writeSprites("charspr/Base.q7spr", {});
    {
        Q7SprWriter base;
        base.sheet(8, 8);
        base.multiScene("Prop", 500).track("<layer>token", 4).setScript("", 0, 40, 40, 0);
        ASSERT_TRUE(base.write(sprites->path() + "/charspr/Base.q7spr"));
    }
    // Both files hold the same scenes, so the walk activity would be found in either. The file
    // name of the sprite is therefore what tells the two apart.
    for (const char* file : {"charspr/char7.q7spr", "charspr/unknown_char.q7spr"}) {
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("cell", 500).cell(0, 0, 8, 8, -1, 0);
        w.multiScene("playerObj", 500)
            .track("<activity>list", 4)
            .setScript("activity_Idle(*,ms,idle)\nactivity_Walk(*,ms,walk)\n", 0, 0, 0, 0);
        w.multiScene("idle", 500).track("<layer>body", 1).scene = 0;
        w.multiScene("walk", 500).track("<layer>body", 1).scene = 0;
        ASSERT_TRUE(w.write(sprites->path() + "/" + file));
    }
    cSingleton<cDataFileManager>::purgeSharedClass();
    auto* tables = new TokenTables();
    cSingleton<cDataFileManager>::setInstance(tables);
    TokenLevelSpriteInfo level{};
    // The lookup runs in steps: the room's player in seat 1 holds card 501, the item row 501 gives
    // character type 7, and the level row with token index 7 names char7.q7spr. A break in this
    // chain would lead to the placeholder.
    level.tokenIndex = 7;
    std::snprintf(level.tokenSprName, sizeof(level.tokenSprName), "%s", "char7.q7spr");
    tables->m_vecTokenLevelSprite.push_back(level);
    TokenItems items;
    _ITEM_INFO card{};
    card.itemInfoUID = 501;
    card.characterType = 7;
    items.m_mapItemInfo[501] = card;
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    inventory->setTarnelItemManager(&items);
    cSingleton<cRoom>::sharedClass()->GetPlayerInfo(1)->UI.stCharInfo.itemInfoUID = 501;

    gfx::RefPtr<CObjectPlayer> token = CObjectPlayer::createPlayer(&card, 1, 1);
    ASSERT_TRUE(token);
    ASSERT_NE(token->getTokenNode(), nullptr);
    token->changeActivitySprite("activity_Walk", true);
    ASSERT_NE(token->getCurrentSprite(), nullptr);
    EXPECT_EQ(token->getCurrentSprite()->getFileName(), "charspr/char7.q7spr")
        << "the character code of the player's card, not the placeholder";
    // The item table is a local of this test, so the inventory must not go on pointing at it once
    // the test returns.
    inventory->setTarnelItemManager(nullptr);
}

TEST_F(TokenTest, ATokenWithoutItsCharacterFileUsesThePlaceholderFile) {
    // This check has to come before the sprite file is written: with neither a character file nor
    // the placeholder, creation gives null instead of an empty token.
    EXPECT_FALSE(CObjectPlayer::createPlayer(nullptr, 0, 1)) << "no token file at all";
    writeSprites("charspr/unknown_char.q7spr", {"playerObj"});
    gfx::RefPtr<CObjectPlayer> token = CObjectPlayer::createPlayer(nullptr, 0, 1);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->getCurrentBlock(), 0) << "on the start block";
    EXPECT_EQ(token->getLapCount(), 0);
}

}  // namespace
