// Tests of the theme park's gate lines and parade on the board, and of the parade car's drive.
#include <gtest/gtest.h>

#include <string>

#include "GameFlowFixture.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/board/CParadeCar.h"
#include "ingame/board/INGAME_DATA.h"
#include "support/Q7SprWriter.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

using namespace ingame_test;

/// The loaded 32-block board on a plain board object in a running scene; gates on blocks 4, 12, 20 and 28;
/// blocks at distinct positions with their board depths; the gate-line, rail and parade-car files. The test
/// tables hold one map (kind 0): the room shows the theme park only while a car comes out.
class ParadeTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(tablesLoaded);
        // The loaded record is edited in place. A gate needs both entries: its block number in the
        // gate list and the gate type on the region. Gate indexes follow this order, so gate 1 is
        // block 12 and gate 2 is block 20.
        stMapRgnInfo* map = const_cast<stMapRgnInfo*>(INGAME::DATA::GetMapRgnInfo());
        ASSERT_NE(map, nullptr);
        const int gates[4] = {4, 12, 20, 28};
        for (int k = 0; k < 4; ++k) {
            map->iGateBlockNum[k] = gates[k];
            map->stRgn[gates[k]].ePosType = PosType_Gate;
        }

        sprites.reset(new testsupport::ScopedTempDir("parade"));
        ::mkdir((sprites->path() + "/spr").c_str(), 0755);
        // One-way scenes are named "from-to". The "-F" scenes are for two-way lines and exist only
        // with the smaller gate first.
        writeFile("spr/GameForkIcon.q7spr", {"0-1", "1-2", "2-1", "1-2-F", "2-3", "3-2", "2-3-F", "1-3"}, 1000);
        std::vector<std::string> car;
        // Makes 16 scenes, one for each kind on each of the four sides, from "breath_0" to
        // "change_3". Each lasts 500 ms, which sets the waiting times in the drive tests.
        for (const char* kind : {"breath", "go", "stop", "change"})
            for (int side = 0; side < 4; ++side) car.push_back(std::string(kind) + "_" + std::to_string(side));
        writeFile("spr/GameEffectParadecar.q7spr", car, 500);
        Q7FileUtils::addSearchPath((sprites->path() + "/").c_str(), 0, 0);

        // create() makes a bare board without the layout step, so the blocks and tokens stay those
        // of the fixture.
        plain = CObjectBoard::create();
        g_pObjBoard = plain.get();
        runningScene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(runningScene.get());
        runningScene->addChild(plain.get());
        for (int i = 0; i < 32; ++i) {
            CObjectBlock* block = blockObjects[static_cast<size_t>(i)].get();
            block->BLOCK_INIT(0, plain.get());  // its side
            // Stops whatever the initialisation set in motion, so that the block stays at the
            // position given next.
            block->stopAllActions();
            // Each block gets its own spot, so a position identifies its block: block 3 is at
            // (130, 65) and block 10 at (200, 100).
            block->setPosition(gfx::Vec2(100.f + 10.f * i, 50.f + 5.f * i));
            block->setDepths(0, 0, 0, CObjectBoard::blockDepthBase(i, 32));
        }
    }
    void TearDown() override {
        if (plain) plain->removeFromParent();
        // The global goes back to the fixture's board before the plain one is released, so it does
        // not point at a destroyed object.
        g_pObjBoard = board.get();
        plain.reset();
        runningScene.reset();
        Q7FileUtils::ClearSearchPath();
        GameFlowFixture::TearDown();
        sprites.reset();
    }
    // Writes a file in which every named scene shows the same single cell for `ms` milliseconds.
    // The tests look only at names and durations, so the picture does not matter.
    void writeFile(const std::string& name, const std::vector<std::string>& scenes, unsigned ms) {
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("cell", ms).cell(0, 0, 8, 8, -1, 0);
        for (const std::string& scene : scenes) {
            auto& m = w.multiScene(scene, ms);
            m.track("<layer>body", 1).scene = 0;
        }
        ASSERT_TRUE(w.write(sprites->path() + "/" + name));
    }
    /// The gate lines as "from>to" / "from<>to" with the scene name of each sprite found by its tag.
    std::string lines() const {
        // The sprite is looked up by the tag stored in the line, so a line whose sprite is gone
        // shows up as "[-]". Each entry ends in a space, as in "1>2[1-2] ".
        std::string out;
        for (const CObjectBoard::GateLine& line : plain->getGateLines()) {
            auto* sprite = dynamic_cast<CCQ7SpriteACT*>(plain->getChildByTag(line.tag));
            out += std::to_string(line.from) + (line.both ? "<>" : ">") + std::to_string(line.to) + "[" +
                   (sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) : std::string("-")) + "] ";
        }
        return out;
    }
    // The room is the theme park only during the call and then returns to the kind the tables
    // know. The result is null when the block does not exist.
    CParadeCar* comeOut(int block) {
        ROOMINFO* info = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
        info->mapKind = MapKind_ThemePark;
        plain->BOARD_PARADE_CAR_COME_OUT(0, nullptr, block, false);
        info->mapKind = MapKind_World_8;
        return plain->GetParadeCarPtr(0);
    }
    // A trailing "*" marks a looping scene, so "go_0*" and "go_0" are told apart; "none" means
    // there is no car or no sprite.
    std::string carScene(CParadeCar* car) const {
        CCQ7SpriteACT* sprite = car ? car->getCarSprite() : nullptr;
        return sprite ? sprite->getMultiSceneName(sprite->aniGetDrawingNo()) + (sprite->aniGetPlayLoop() ? "*" : "")
                      : std::string("none");
    }
    static void frames(float seconds) {
        // Steps 20 ms at a time. The small margin keeps accumulated rounding from adding one frame
        // too many, so 1 second is 50 frames.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) gfx::test::stepFrame(0.02f);
    }

    std::unique_ptr<testsupport::ScopedTempDir> sprites;
    gfx::RefPtr<CObjectBoard> plain;
    gfx::RefPtr<gfx::Scene> runningScene;
};

TEST_F(ParadeTest, GateLineNamesAndLookup) {
    EXPECT_EQ(std::string(CObjectBoard::GetGateLineMultiSceneNameWithGateIndex(2, 1, false).c_str()), "2-1");
    // A two-way name puts the smaller gate first whichever way it is asked for, while a one-way
    // name keeps its direction.
    EXPECT_EQ(std::string(CObjectBoard::GetGateLineMultiSceneNameWithGateIndex(2, 1, true).c_str()), "1-2-F");
    // A negative gate counts as gate 0 when a name is formed, but the lookup at the end of this
    // test finds no line for it.
    EXPECT_EQ(std::string(CObjectBoard::GetGateLineMultiSceneNameWithGateIndex(-1, 1, false).c_str()), "0-1");
    EXPECT_EQ(std::string(CObjectBoard::GetGateLineMultiSceneName(12, 20, false).c_str()), "1-2");
    plain->AddGateLineWithGateIndex(1, 2);
    EXPECT_TRUE(plain->GetGateLineWithGateIndex(1, 2));
    EXPECT_FALSE(plain->GetGateLineWithGateIndex(2, 1));
    EXPECT_FALSE(plain->GetGateLineWithGateIndex(-1, 2));
}

TEST_F(ParadeTest, OppositeLinesBecomeOneTwoWayLineAndDeletingPutsTheOneWayLineBack) {
    plain->BOARD_GATE_LINE(0, nullptr, 12, 20, false);
    EXPECT_EQ(blockObjects[12]->getGateTarget(), 20);
    EXPECT_EQ(lines(), "1>2[1-2] ");
    // Kept before the lines merge, because the merged line has a sprite with a different tag.
    const int oneWayTag = plain->getGateLines()[0].tag;
    plain->AddGateLine(20, 12);
    EXPECT_EQ(lines(), "2<>1[1-2-F] ");
    EXPECT_EQ(plain->getChildByTag(oneWayTag), nullptr) << "the one-way sprite is gone";
    EXPECT_TRUE(plain->GetGateLineWithGateIndex(1, 2));
    EXPECT_TRUE(plain->GetGateLineWithGateIndex(2, 1));
    // Gate 2's line goes: the line from 1 to 2 stays.
    plain->DelGateLine(20, -1);
    EXPECT_EQ(lines(), "1>2[1-2] ");
    // A two-way line made from gate 2 goes with gate 2's line, or named from its other end (1, 2).
    plain->AddGateLine(20, 12);
    // The merged line now starts at gate 2, so naming gate 1 alone matches nothing. With both ends
    // named, the direction from 1 to 2 is removed and 2>1 remains.
    plain->DelGateLine(12, -1);
    EXPECT_EQ(lines(), "2<>1[1-2-F] ");
    plain->DelGateLine(12, 20);
    EXPECT_EQ(lines(), "2>1[2-1] ");
}

TEST_F(ParadeTest, AGateKeepsOneOutgoingLineAndClearRemovesEverySprite) {
    plain->AddGateLineWithGateIndex(1, 2);
    // A second line from gate 1 replaces the first instead of standing next to it.
    plain->AddGateLineWithGateIndex(1, 3);
    EXPECT_EQ(lines(), "1>3[1-3] ");
    plain->AddGateLineWithGateIndex(1, 3);
    EXPECT_EQ(plain->getGateLines().size(), 1u) << "the same line twice is one line";
    plain->AddGateLineWithGateIndex(2, 3);
    const int tag = plain->getGateLines()[1].tag;
    ASSERT_NE(plain->getChildByTag(tag), nullptr);
    // With -1 for both ends, every line and its sprite are removed.
    plain->DelGateLine(-1, -1);
    EXPECT_TRUE(plain->getGateLines().empty());
    EXPECT_EQ(plain->getChildByTag(tag), nullptr);
}

TEST_F(ParadeTest, DelayedGateLineRunsWhenDue) {
    plain->BOARD_GATE_LINE(300, nullptr, 20, 28, true);
    EXPECT_TRUE(plain->getGateLines().empty());
    // 320 ms is just past the 300 ms delay; until then the call must leave the list empty.
    advance(320);
    EXPECT_EQ(lines(), "2>3[2-3] ");
}

TEST_F(ParadeTest, UpdateParadeTextKeepsTheTextInsideTheView) {
    const float saved = BOARD_DEFAULT_VIEW_HEIGHT;
    BOARD_DEFAULT_VIEW_HEIGHT = 800;
    const gfx::Rect box(0, 10, 50, 40);
    // The highest allowed position is 800 - (10 + 40) - 20 = 730, from the view height, the top of
    // the box and the margin. 730 is kept as it is, and 760 is pulled down to it.
    EXPECT_FLOAT_EQ(CObjectBoard::UpdateParadeText(730, box, 20), 730);
    EXPECT_FLOAT_EQ(CObjectBoard::UpdateParadeText(760, box, 20), 730);
    // The view height is a global, so it is restored for the tests that follow.
    BOARD_DEFAULT_VIEW_HEIGHT = saved;
}

TEST_F(ParadeTest, CarComesOutOnlyOnTheThemeParkAndStandsOnItsBlock) {
    plain->BOARD_PARADE_CAR_COME_OUT(0, nullptr, 10, false);
    EXPECT_EQ(plain->GetParadeCarPtr(0), nullptr) << "not the theme park";
    EXPECT_EQ(comeOut(99), nullptr) << "no block 99";
    CParadeCar* car = comeOut(10);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getRgnNum(), 10);
    EXPECT_EQ(car->getPosition(), blockObjects[10]->getPosition());
    // The offset of 4 above the block's base puts the car between the disc (+2) and the token (+7)
    // of a player on the same block.
    EXPECT_EQ(car->getLocalZOrder(), blockObjects[10]->getDepthBase() + 4);
    EXPECT_EQ(carScene(car), "breath_1*");
}

TEST_F(ParadeTest, DriveIsTrueInTimeAndShiftsOnCorners) {
    CParadeCar* car = comeOut(6);
    ASSERT_NE(car, nullptr);
    const gfx::Vec2 start = car->getPosition();
    plain->BOARD_PARADE_CAR_MOVE(0, nullptr, 8, 0);
    EXPECT_EQ(carScene(car), "go_0*");
    // A corner block parks the car off its centre. Block 8 stands at (180, 90), so the drive ends
    // at (150, 95). It starts from block 6 at (160, 80), which makes the half-way point (155,
    // 87.5).
    const gfx::Vec2 end = blockObjects[8]->getPosition() + gfx::Vec2(-30, 5);
    frames(1.0f);
    // Exponential in-out is exactly half-way at half time.
    EXPECT_NEAR(car->getPosition().x, (start.x + end.x) / 2, 0.5f);
    EXPECT_NEAR(car->getPosition().y, (start.y + end.y) / 2, 0.5f);
    // With the first second this makes 2.02 seconds, one frame more than the 2 second drive.
    frames(1.02f);
    EXPECT_NEAR(car->getPosition().x, end.x, 0.01f);
    EXPECT_NEAR(car->getPosition().y, end.y, 0.01f);
    // A corner: turn with the previous side, stop, then breathe on the new side.
    EXPECT_EQ(car->getAniState(), CParadeCar::kCornerTurn);
    EXPECT_EQ(carScene(car), "change_0");
    // Each scene lasts 0.5 seconds, so 0.54 seconds is enough to reach the next one. The state
    // already reads kBreath while "stop_1" is still playing: it names what comes after.
    frames(0.54f);
    EXPECT_EQ(carScene(car), "stop_1");
    EXPECT_EQ(car->getAniState(), CParadeCar::kBreath);
    frames(0.54f);
    EXPECT_EQ(carScene(car), "breath_1*");
}

TEST_F(ParadeTest, DriveOntoAnOrdinaryBlockStopsThenBreathes) {
    CParadeCar* car = comeOut(1);
    ASSERT_NE(car, nullptr);
    plain->BOARD_PARADE_CAR_MOVE(0, nullptr, 5, 0);
    frames(2.02f);
    // Block 5 is no corner, so the car stands exactly on it, without the shift.
    EXPECT_EQ(car->getPosition(), blockObjects[5]->getPosition());
    EXPECT_EQ(carScene(car), "stop_0");
    frames(0.54f);
    EXPECT_EQ(carScene(car), "breath_0*");
    // A requested turn plays the change of the previous side first.
    car->setAniState(CParadeCar::kRequestTurn);
    car->changeAni();
    // The car is on side 0, and the side before it wraps round to 3.
    EXPECT_EQ(carScene(car), "change_3");
}

TEST_F(ParadeTest, DepthIsReorderedAtTheStartOnlyForwardIntoTheSecondHalf) {
    CParadeCar* car = comeOut(10);
    ASSERT_NE(car, nullptr);
    plain->BOARD_PARADE_CAR_MOVE(0, nullptr, 20, 0);
    // Driving forward into the second half of the ring changes the depth when the car starts.
    EXPECT_EQ(car->getLocalZOrder(), blockObjects[20]->getDepthBase() + 4) << "at once";
    frames(2.02f);
    plain->BOARD_PARADE_CAR_MOVE(0, nullptr, 10, 0);
    EXPECT_EQ(car->getLocalZOrder(), blockObjects[20]->getDepthBase() + 4) << "backwards: later";
    // On the way back the old depth holds for the whole drive and changes only on arrival.
    frames(2.02f);
    EXPECT_EQ(car->getLocalZOrder(), blockObjects[10]->getDepthBase() + 4);
}

TEST_F(ParadeTest, CarAcceptsAndIgnoresTelegrams31To33) {
    gfx::RefPtr<CParadeCar> car = CParadeCar::createParadeCar(3);
    ASSERT_TRUE(car);
    for (int id : {31, 32, 33}) EXPECT_EQ(car->OnMessage(nullptr, id, nullptr), 1) << id;
    for (int id : {2, 30, 34, 159}) EXPECT_EQ(car->OnMessage(nullptr, id, nullptr), 0) << id;
    EXPECT_FALSE(CParadeCar::createParadeCar(40)) << "no block object";
}

TEST_F(ParadeTest, ParadeTakesTheRailOfCarriedTokensOnGates) {
    plain->setNowTurnPNum(0);
    // Seats 0 to 2 stand on gates 0 to 2, and each of these gates gets one outgoing line below.
    const int at[4] = {4, 12, 20, 10};
    for (int seat = 0; seat < 4; ++seat) tokens[seat]->setCurrentBlock(at[seat]);
    ASSERT_NE(comeOut(10), nullptr);
    plain->AddGateLine(4, 12);
    plain->AddGateLine(12, 20);
    plain->AddGateLine(20, 28);
    // Seats 0 and 1 are carried (server seats 2 and 0); seat 2 on gate 20 is not; seat 3 is on the car's block.
    int seats[4] = {2, 0, -1, -1};
    plain->BOARD_PARADE_CAR_ARRIVAL(0, nullptr, 2, seats, 0);
    EXPECT_EQ(lines(), "2>3[2-3] ");
}

TEST_F(ParadeTest, ParadeOnACornerGivesTextsOnBothSidesButNotOnTheCarsBlock) {
    std::vector<std::string> parade = {"ParadeBlock_5"};
    for (int n = 1; n <= 5; ++n) parade.push_back("TextUser_" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) {
        parade.push_back("Parade_0" + std::to_string(n) + "_B");
        parade.push_back("Parade_0" + std::to_string(n) + "_T");
    }
    writeFile("spr/GameEffectParade.q7spr", parade, 1000);
    plain->setNowTurnPNum(0);
    ASSERT_NE(comeOut(6), nullptr);
    // The car comes out on block 6 and drives to 8, so that it is really standing on the corner
    // when the parade begins.
    plain->BOARD_PARADE_CAR_MOVE(0, nullptr, 8, 0);
    frames(2.02f);
    // Block 8 is the first of side 1: sides 1 and 0 are paraded. Seat 0 on 3 (side 0), seat 1 on 10 (side 1),
    // seat 2 on the car's block, seat 3 on 20 (side 2).
    const int at[4] = {3, 10, 8, 20};
    for (int seat = 0; seat < 4; ++seat) tokens[seat]->setCurrentBlock(at[seat]);
    const size_t before = plain->getChildrenCount();
    // All four players are carried this time, so a missing text can only be due to the block a
    // token stands on.
    int seats[4] = {2, 0, 1, 3};
    plain->BOARD_PARADE_CAR_ARRIVAL(0, nullptr, 4, seats, 0);
    std::vector<std::string> texts;
    // The texts are picked out by their z order, 5268, and their x position tells the block: 100 +
    // 10 * 3 = 130 and 100 + 10 * 10 = 200. A text over block 8 would add 180, and one over block
    // 20 would add 300.
    for (gfx::Node* child : plain->getChildren())
        if (child->getLocalZOrder() == 5268) texts.push_back(std::to_string(static_cast<int>(child->getPositionX())));
    EXPECT_EQ(texts, (std::vector<std::string>{"130", "200"})) << "over blocks 3 and 10 only";
    // Two of the new children are the texts, so a larger rise means that the effects along the
    // sides were added too.
    EXPECT_GT(plain->getChildrenCount(), before + 2) << "and the side effects";
}

}  // namespace
