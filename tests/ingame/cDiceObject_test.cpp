// Tests of the 3D die: faces, landing points, seeded draws, the partner rule, bounce sounds, floor effects,
// the tail and the drawing.
#include "ingame/board/cDiceObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "IngameFixture.h"
#include "data/ClientItemRecords.h"
#include "host/engine/AudioEngine.h"
#include "host/engine/Director.h"
#include "host/engine/GLProgram.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/RandomValue.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

using namespace ingame_test;

constexpr int kItem = 7001;  ///< the dice item of the effect row

/// A running scene with a parent node, the default die model, an effect file ("fx/dice7001.q7spr" with the
/// tail and floor scenes) and the effect row of item 7001; the random source counts up from a start seed.
class DiceObjectTest : public IngameFixture {
protected:
    void SetUp() override {
        IngameFixture::SetUp();
        dir.reset(new testsupport::ScopedTempDir("dice"));
        ::mkdir((dir->path() + "/model").c_str(), 0755);
        ::mkdir((dir->path() + "/fx").c_str(), 0755);
        // A box 20 units wide, high and deep serves as the die; the drawing transform tested below
        // depends on that height.
        q7spr::AseMesh mesh;
        mesh.name = "die";
        mesh.rows[3][1] = 5;  // the mesh's own transform lifts it by 5
        mesh.vertices = {{-10, 0, -10}, {10, 20, 10}};
        ASSERT_TRUE(Q7SprWriter::writeText(dir->path() + "/model/Dice_Default.ASE",
                                           q7spr::aseText(0, 10, 30, 160, {mesh})));
        Q7SprWriter w;
        w.sheet(8, 8);
        w.scene("cell", 300).cell(0, 0, 8, 8, -1, 0);
        // All four effects show the same 8 x 8 cell through scene index 0. The tests tell them
        // apart by name, not by picture.
        for (const char* name : {"air01", "air02", "floorA", "floorB"}) w.multiScene(name, 300).track("<layer>a", 1).scene = 0;
        ASSERT_TRUE(w.write(dir->path() + "/fx/dice7001.q7spr"));
        // Model and effect paths are relative, so they are found only through this search path;
        // the files have to be written before a die is made.
        Q7FileUtils::addSearchPath((dir->path() + "/").c_str(), 0, 0);

        DiceEffectInfo row{};
        row.itemInfoUID = kItem;
        // strncpy pads with zeros up to 63 bytes, so a name shorter than that ends with a zero,
        // and a target field must have room for 63 bytes.
        auto text = [](char* field, const char* value) { std::strncpy(field, value, 63); };
        // Three sets of sounds get three different name patterns, so that the list of played files
        // shows which set a roll chose.
        text(row.DiceThrowNormalSound, "roll.ogg");
        text(row.DiceThrowTaleSound, "roll5.ogg");
        text(row.DiceThrowSound, "rollmax.ogg");
        for (int i = 0; i < 4; ++i) {
            text(row.DiceBoundNormalSound[i], ("bound" + std::to_string(i) + ".ogg").c_str());
            text(row.DiceBoundTaleSound[i], ("bound5_" + std::to_string(i) + ".ogg").c_str());
            text(row.DiceBoundSound[i], ("boundmax" + std::to_string(i) + ".ogg").c_str());
        }
        text(row.DiceEffectSpr, "fx/dice7001.q7spr");
        // 0x1C8 is 456, or 256 + 200. The value is too large for an opacity byte on purpose, so
        // that a test can see that just the low byte, 200, is used.
        row.effectValues[0] = 0x1C8;  // low byte 200
        row.effectValues[1] = 150;
        row.effectValues[3] = 20;     // tail rate below the maximum level
        row.effectValues[4] = 40;     // at the maximum level
        text(row.FloorEffect1, "floorA");
        // The depths are offsets to the die's own z order: with 2009 they give 2006, below the
        // die, and 2011, above it.
        row.FloorEffect1Depth = -3;
        text(row.FloorEffect2, "floorB");
        row.FloorEffect2Depth = 2;
        cSingleton<cDataFileManager>::sharedClass()->m_mapDiceEffInfo[kItem] = row;

        scene = gfx::Scene::create();
        // Dice move by stepped frames, so their parent must belong to a running scene before a die
        // is added.
        gfx::Director::getInstance()->runWithScene(scene.get());
        parent = gfx::Node::create();
        scene->addChild(parent.get());
        seedFrom(1000);
        // Cleared last, so the log holds only what the test itself causes.
        gfx::AudioEngine::clearCallLog();
    }
    void TearDown() override {
        // The seed source captures this fixture, so it must be gone before the fixture is
        // destroyed.
        RANDOM_VALUE::SetSeedSourceForTest(nullptr);
        // The nodes are released before the search path and the base fixture go, and the directory
        // with the files is removed last.
        parent.reset();
        scene.reset();
        Q7FileUtils::ClearSearchPath();
        IngameFixture::TearDown();
        dir.reset();
    }
    /// Every draw seeds its engine with the next number from `start`.
    void seedFrom(uint32_t start) {
        // Each draw takes exactly one number, so draw n of a roll uses start + n. Tests rely on
        // that to recompute every random value.
        next = start;
        RANDOM_VALUE::SetSeedSourceForTest([this] { return next++; });
    }
    /// The draw the die's n-th random value gives (counted from the start seed).
    static int drawAt(uint32_t seed, int low, int high) { return static_cast<int>(RANDOM_VALUE::generate(low, high, seed)); }

    cDiceObject* die(int64_t item, int level, int maxLevel, gfx::Vec2 at = gfx::Vec2(0, 0), int z = 2009) {
        cDiceObject* d = cDiceObject::newDice(item, level, maxLevel);
        // A failed creation is handed on as null. Otherwise the parent keeps the die alive, and
        // the returned pointer is good until the die is removed.
        if (!d) return nullptr;
        d->setPosition(at);
        parent->addChild(d, z);
        return d;
    }
    static void frames(float seconds) {
        // Time advances in steps of 0.01 s. The small margin keeps rounding in the sum from adding
        // a frame: frames(0.01f) steps once, since the next t is no longer below 0.0099.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) gfx::test::stepFrame(0.01f);
    }
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (const auto& call : gfx::AudioEngine::getCallLog())
            if (call.op == "playEffect") out.push_back(call.path.substr(call.path.rfind('/') + 1));
        return out;
    }
    /// The sprites of a multi-scene under the parent.
    std::vector<CCQ7SpriteACT*> spritesOf(const char* name) const {
        // Effects are siblings of the die under the parent, not its children. They come out in
        // child order, so with equal z the newest is last.
        std::vector<CCQ7SpriteACT*> out;
        for (gfx::Node* child : parent->getChildren())
            if (auto* s = dynamic_cast<CCQ7SpriteACT*>(child))
                if (s->getMultiSceneName() == name) out.push_back(s);
        return out;
    }

    std::unique_ptr<testsupport::ScopedTempDir> dir;
    gfx::RefPtr<gfx::Scene> scene;
    gfx::RefPtr<gfx::Node> parent;
    uint32_t next = 0;
};

TEST_F(DiceObjectTest, LandingPointsFollowThePathAndEveryFaceHasItsRotation) {
    gfx::Vec2 p1, p2, p3;
    // The draw of 80 is the middle of its range 0 to 160 and gives no shift to the side. The
    // second and third landings, 115 and 118, lie beyond the target at 100.
    cDiceObject::jumpPositions(gfx::Vec2(0, 0), gfx::Vec2(100, 0), 1.0f, 80, 30, 5, 5, p1, p2, p3);
    EXPECT_FLOAT_EQ(p1.x, 30);
    EXPECT_FLOAT_EQ(p2.x, 115);
    EXPECT_FLOAT_EQ(p3.x, 118);
    EXPECT_FLOAT_EQ(p1.y + p2.y + p3.y, 0);
    // Now the path runs along y at scale 2. A sideways draw of 0 moves the second landing to x =
    // -160, which is 80 times the scale.
    cDiceObject::jumpPositions(gfx::Vec2(0, 0), gfx::Vec2(0, 100), 2.0f, 0, 60, 10, 0, p1, p2, p3);
    EXPECT_FLOAT_EQ(p2.x, -160);
    EXPECT_FLOAT_EQ(p2.y, 175);

    // Each row is the x and z turn in radians that brings a face up. The values are 90 and 180
    // degrees times 0.017453, the same rounded factor the roll uses. Face 4 needs no turn.
    const float table[6][2] = {{-1.57077f, 0}, {0, -1.57077f}, {3.14154f, 0}, {0, 0}, {0, 1.57077f}, {1.57077f, -3.14154f}};
    for (int face = 1; face <= 6; ++face) {
        // Both start at 9, a value no face has, so an output left unwritten would show, even for
        // face 4 with its zeros.
        float x = 9, z = 9;
        ASSERT_TRUE(cDiceObject::faceRotation(face, x, z));
        EXPECT_FLOAT_EQ(x, table[face - 1][0]) << face;
        EXPECT_FLOAT_EQ(z, table[face - 1][1]) << face;
    }
    float x = 0, z = 0;
    EXPECT_FALSE(cDiceObject::faceRotation(0, x, z));
    EXPECT_FALSE(cDiceObject::faceRotation(7, x, z));
}

TEST_F(DiceObjectTest, EachFaceLandsUpOnTheThirdPointWithTheSeededDraws) {
    for (int face = 1; face <= 6; ++face) {
        // The starts lie 100 apart, far more than a roll draws, so no two faces share a seed.
        const uint32_t start = 5000 + 100 * face;
        // Seeded before the die is made: since the roll's yaw still matches the very first seed,
        // creating a die takes no draw.
        seedFrom(start);
        cDiceObject* d = die(-1, 0, 0, gfx::Vec2(-400, -300));
        ASSERT_NE(d, nullptr);
        d->rollDice(gfx::Vec2(640, 430), 0.15f, face, nullptr, true);
        // The draws in order: yaw, then magnitude and sign of x, y and z, then the jump points.
        EXPECT_FLOAT_EQ(d->getEndRotation().y, (15 + drawAt(start, 0, 60)) * 0.017453f);
        // The spin about x is 180 to 450 degrees and the one about y 90 to 270, each with a sign
        // from its own draw, where 0 means negative. Draws 5 and 6 belong to z and are not
        // compared, but they have to be counted, which is why the jump points begin at draw 7.
        const float sx = (drawAt(start + 2, 0, 1) == 0 ? -1.f : 1.f) * (180 + drawAt(start + 1, 0, 270));
        const float sy = (drawAt(start + 4, 0, 1) == 0 ? -1.f : 1.f) * (90 + drawAt(start + 3, 0, 180));
        EXPECT_FLOAT_EQ(d->getStartRotation().x, sx * 0.017453f);
        EXPECT_FLOAT_EQ(d->getStartRotation().y, sy * 0.017453f);
        gfx::Vec2 p1, p2, p3;
        cDiceObject::jumpPositions(gfx::Vec2(-400, -300), gfx::Vec2(640, 430), 1.0f, drawAt(start + 7, 0, 160),
                                   drawAt(start + 8, 0, 60), drawAt(start + 9, 0, 10), drawAt(start + 10, 0, 10), p1,
                                   p2, p3);
        EXPECT_FLOAT_EQ(d->getLandingPoint().x, p3.x);
        EXPECT_FLOAT_EQ(d->getLandingPoint().y, p3.y);
        // The roll duration includes the start delay: 0.15 + 0.9 for the three jumps.
        EXPECT_FLOAT_EQ(d->getRollDuration(), 1.05f);
        EXPECT_FLOAT_EQ(d->getJumpDuration(0) + d->getJumpDuration(1) + d->getJumpDuration(2), 0.9f);

        // After the delay of 0.15 s this is 0.35 s into the first jump.
        frames(0.5f);
        EXPECT_EQ(d->getBounceCount(), 0) << "still in the first jump after the delay";
        EXPECT_NE(d->getCurrentRotation().x, d->getEndRotation().x);
        // 1.1 s in all, just past the end at 1.05 s.
        frames(0.6f);
        EXPECT_EQ(d->getBounceCount(), 3);
        EXPECT_NEAR(d->getPositionX(), p3.x, 1e-3);
        EXPECT_NEAR(d->getPositionY(), p3.y, 1e-3);
        // The comparison is to float precision, as the die has to end exactly on the final
        // rotation and not merely close to it.
        EXPECT_FLOAT_EQ(d->getCurrentRotation().x, d->getEndRotation().x) << "face " << face << " up";
        EXPECT_FLOAT_EQ(d->getCurrentRotation().z, d->getEndRotation().z);
        // Turned about its centre: the mesh (20 high through its own transform) is lifted by 10.
        const q7::Mat4 expected =
            q7::Mat4::RotationXYZ(d->getEndRotation().x, d->getEndRotation().y, d->getEndRotation().z) *
            q7::Mat4::Translation(0, 10, 0);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(d->getTransform().m[i], expected.m[i], 1e-5) << i;
        ASSERT_NE(d->getShadowTracker(), nullptr);
        EXPECT_NEAR(d->getShadowTracker()->getPositionX(), p3.x, 1e-3) << "the shadow follows the ground path";
        // Removed so that the next face starts with an empty parent.
        d->removeFromParent();
    }
}

TEST_F(DiceObjectTest, AFaceOutsideOneToSixLeavesTheDieWhereItWasPlaced) {
    cDiceObject* d = die(-1, 0, 0, gfx::Vec2(50, 60));
    ASSERT_NE(d, nullptr);
    d->rollDice(gfx::Vec2(640, 430), 0, 7, nullptr, true);
    // Longer than any roll in these tests, so a die that had started would have moved and bounced.
    frames(1.2f);
    EXPECT_FLOAT_EQ(d->getPositionX(), 50);
    EXPECT_FLOAT_EQ(d->getPositionY(), 60);
    EXPECT_EQ(d->getBounceCount(), 0);
    // The refused face is not stored either; 0 stands for no face.
    EXPECT_EQ(d->getFace(), 0);
    EXPECT_EQ(cDiceObject::newDice(-1, 0, 0) != nullptr, true);
    EXPECT_EQ(cDiceObject::modelFileOf(-1), "model/Dice_Default.ASE");
    EXPECT_EQ(cDiceObject::modelFileOf(424242), "model/Dice_Default.ASE") << "an item without item data";
}

TEST_F(DiceObjectTest, TheSecondDieLandsApartFromThePartnerAndTheRedrawIsCapped) {
    // Both dice start from the same point and aim about 11 units apart, so without a partner rule
    // they would often land on each other.
    cDiceObject* first = die(-1, 0, 0, gfx::Vec2(1300, -30));
    cDiceObject* second = die(-1, 0, 0, gfx::Vec2(1300, -30));
    ASSERT_TRUE(first && second);
    first->rollDice(gfx::Vec2(640, 430), 0, 3, nullptr, true);
    // The seed is not reset between rounds, so every round works with fresh draws.
    for (int round = 0; round < 20; ++round) {
        second->rollDice(gfx::Vec2(650, 425), 0.15f, 4, first, false);
        const gfx::Vec2 a = first->getLandingPoint(), b = second->getLandingPoint();
        // The distance of 80 holds only if a redraw succeeded within the cap. At
        // kMaxPartnerRedraws + 1 draws the last points were taken as they were, near or not.
        if (second->getJumpDraws() <= cDiceObject::kMaxPartnerRedraws) {
            EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 80.0f) << "round " << round;
        }
    }
    // Every draw the same: the redraw can never move the die away, so the last points are taken.
    RANDOM_VALUE::SetSeedSourceForTest([] { return 77u; });
    first->rollDice(gfx::Vec2(640, 430), 0, 3, nullptr, true);
    // Same start, same target and same draws give both dice the same landing point, a distance of
    // 0 that no redraw can change.
    second->setPosition(first->getPosition());
    second->rollDice(gfx::Vec2(640, 430), 0.15f, 4, first, false);
    // The count includes the first draw, hence the cap plus one.
    EXPECT_EQ(second->getJumpDraws(), cDiceObject::kMaxPartnerRedraws + 1);
    frames(1.2f);
    EXPECT_EQ(second->getBounceCount(), 3) << "the roll still ends";
}

TEST_F(DiceObjectTest, BounceSoundsFollowTheLevelAndOnlyTheFirstDiePlaysTheRollSound) {
    // With maxLevel 9: levels 0-1 play sound 0, 2-4 one of 0..1, 5-7 one of 0..2, 8-9 one of 0..3.
    const int spans[10] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
    for (int level = 0; level <= 9; ++level) EXPECT_EQ(cDiceObject::bounceSoundSpan(level, 9), spans[level]) << level;
    // Level 2 has a span of 1 with a maximum of 9 but 0 with a maximum of 10: the span depends on
    // the share of the maximum, not on the level alone.
    EXPECT_EQ(cDiceObject::bounceSoundSpan(2, 0), 0) << "maxLevel 0 counts as 10";
    EXPECT_EQ(cDiceObject::bounceSoundSpan(3, 0), 1);

    // The third case is both level 5 and at its maximum, and the sounds of level 5 win over those
    // of the maximum level.
    struct Case {
        int level, maxLevel;
        const char* roll;
        const char* prefix;
    } cases[] = {{2, 9, "roll.ogg", "bound"}, {9, 9, "rollmax.ogg", "boundmax"}, {5, 5, "roll5.ogg", "bound5_"},
                 {5, 9, "roll5.ogg", "bound5_"}};
    for (const Case& c : cases) {
        gfx::AudioEngine::clearCallLog();
        cDiceObject* first = die(kItem, c.level, c.maxLevel);
        cDiceObject* second = die(kItem, c.level, c.maxLevel);
        // The last argument marks the first die, the one that plays the roll sound; the second
        // passes false and adds only its bounces.
        first->rollDice(gfx::Vec2(300, 0), 0, 2, nullptr, true);
        second->rollDice(gfx::Vec2(300, 0), 0.15f, 5, first, false);
        frames(1.2f);
        const std::vector<std::string> sounds = played();
        ASSERT_EQ(sounds.size(), 7u) << "one roll sound and three bounces of each die";
        EXPECT_EQ(sounds[0], c.roll);
        for (size_t i = 1; i < sounds.size(); ++i) {
            EXPECT_EQ(sounds[i].compare(0, std::strlen(c.prefix), c.prefix), 0) << sounds[i];
            // The character after the prefix must be the index digit. This also separates the
            // sets, since "bound" begins the other two prefixes: "boundmax0.ogg" would give 'm' -
            // '0' = 61 and "bound5_0.ogg" would give 5, both above the limit.
            const int index = sounds[i][std::strlen(c.prefix)] - '0';
            // There are four bounce sounds in each set, so the index can never pass 3.
            EXPECT_LE(index, std::min(3, cDiceObject::bounceSoundSpan(c.level, c.maxLevel)));
        }
        first->removeFromParent();
        second->removeFromParent();
    }
    gfx::AudioEngine::clearCallLog();
    cDiceObject* plain = die(-1, 9, 9);
    plain->rollDice(gfx::Vec2(300, 0), 0, 2, nullptr, true);
    frames(1.2f);
    EXPECT_TRUE(played().empty()) << "a die without an effect row rolls silently";
}

TEST_F(DiceObjectTest, ADieAtItsMaximumLevelLeavesFloorEffectsAtItsFirstTwoLandings) {
    cDiceObject* d = die(kItem, 9, 9, gfx::Vec2(0, 0), 2009);
    d->setScale(2.0f);
    d->rollDice(gfx::Vec2(300, 0), 0, 6, nullptr, true);
    // With no delay this is just after the first landing and well before the second.
    frames(0.41f);
    std::vector<CCQ7SpriteACT*> a = spritesOf("floorA"), b = spritesOf("floorB");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    // The effect scales with the die: 2.0 x 1.1 at the first landing, 2.0 x 1.4 = 2.8 at the
    // second.
    EXPECT_FLOAT_EQ(a[0]->getScale(), 2.2f);
    EXPECT_EQ(a[0]->getOpacity(), 200) << "the low byte of the first-bounce opacity";
    EXPECT_EQ(a[0]->getLocalZOrder(), 2006);
    EXPECT_EQ(b[0]->getLocalZOrder(), 2011);
    EXPECT_NEAR(a[0]->getPositionX(), d->getJumpPoint(0).x, 1e-3);
    frames(0.4f);
    a = spritesOf("floorA");
    ASSERT_FALSE(a.empty());
    // The first effect may or may not have ended by now, so the newest sprite is taken from the
    // end.
    CCQ7SpriteACT* second = a.back();
    EXPECT_FLOAT_EQ(second->getScale(), 2.8f);
    EXPECT_EQ(second->getOpacity(), 150);
    EXPECT_NEAR(second->getPositionX(), d->getJumpPoint(1).x, 1e-3);
    const size_t before = spritesOf("floorA").size() + spritesOf("floorB").size();
    frames(0.2f);
    EXPECT_EQ(d->getBounceCount(), 3);
    // The third landing is at 0.9 s and this is about 1.01 s. Older effects may end in between, so
    // the count may fall but must not rise.
    EXPECT_LE(spritesOf("floorA").size() + spritesOf("floorB").size(), before) << "none at the third landing";
    frames(1.0f);
    EXPECT_TRUE(spritesOf("floorA").empty()) << "the floor effects remove themselves";

    // Level 8 of 9 is one short of the maximum; being a high level is not enough.
    cDiceObject* lower = die(kItem, 8, 9);
    lower->rollDice(gfx::Vec2(300, 0), 0, 6, nullptr, true);
    frames(1.0f);
    EXPECT_TRUE(spritesOf("floorA").empty()) << "only dice at their maximum level";
}

TEST_F(DiceObjectTest, DiceAboveLevelThreeTrailParticlesThatThinOutOverTheRoll) {
    cDiceObject* low = die(kItem, 3, 9);
    // Level 3 is the highest without a tail; the item and its effect row are the same as for level
    // 4 below.
    low->addDiceEffect();
    EXPECT_TRUE(low->getTailEffects().empty());
    cDiceObject* d = die(kItem, 4, 9);
    d->addDiceEffect();
    ASSERT_EQ(d->getTailEffects().size(), 2u);
    EXPECT_EQ(d->getTailEffects()[0]->scene, "air01");
    EXPECT_EQ(d->getTailEffects()[1]->scene, "air02");
    // 20 is the rate from the effect row for dice below their maximum level.
    EXPECT_FLOAT_EQ(d->getTailEffects()[0]->rate, 20.0f);
    cDiceObject* top = die(kItem, 9, 9);
    top->addDiceEffect();
    EXPECT_FLOAT_EQ(top->getTailEffects()[0]->rate, 40.0f) << "the rate at the maximum level";

    // Rate 20 over a roll of 1 s (delay 0.1): at half-way one particle is due every 0.1 s.
    d->rollDice(gfx::Vec2(600, 0), 0.1f, 1, nullptr, false);
    std::vector<float> emissions;
    for (int i = 0; i < 100; ++i) {
        frames(0.01f);
        const float last = d->getTailEffects()[0]->lastEmission;
        // lastEmission changes only when a particle is sent out, so storing each new value gives
        // the list of emission times.
        if (emissions.empty() || last != emissions.back()) emissions.push_back(last);
        if (i == 60) {
            EXPECT_FALSE(spritesOf("air01").empty());
        }
    }
    // The rate falls with the elapsed time: the gaps between emissions grow (0.05 s at the start,
    // about 0.1 s half-way).
    float early = 0, half = 0, late = 0;
    for (size_t i = 1; i < emissions.size(); ++i) {
        // The first gap is 1 / 20 = 0.05 s, the full rate. The tolerance of 0.01 s is one frame,
        // since emissions can only fall on frames.
        const float gap = emissions[i] - emissions[i - 1];
        if (early == 0) early = gap;
        // This picks the one gap that spans the middle of the roll, at 0.5 s.
        if (emissions[i - 1] < 0.5f && emissions[i] >= 0.5f) half = gap;
        late = gap;
    }
    EXPECT_NEAR(early, 0.05f, 0.01f);
    EXPECT_GT(half, 0.09f);
    EXPECT_LT(half, 0.14f);
    EXPECT_GE(late, half);
    // A rate falling evenly from 20 to 0 over the second would be 4 at 0.8 s, a gap of 0.25 s,
    // which is longer than the 0.2 s left.
    EXPECT_LT(emissions.back(), 0.8f) << "too thin for a particle late in the roll";
    EXPECT_GE(emissions.size(), 8u);
    // The 100 frames above cover the delay of 0.1 s and the jumps of 0.9 s, so the roll is over
    // here.
    const float settled = d->getTailEffects()[0]->lastEmission;
    frames(0.5f);
    EXPECT_FLOAT_EQ(d->getTailEffects()[0]->lastEmission, settled) << "none once the die stands on its point";
}

TEST_F(DiceObjectTest, TheDieDrawsItsShadowAndThenTheLitModel) {
    // The recording has to exist before the frame is drawn, as the uniform writes happen during
    // stepFrame.
    gfx::GLProgram::UniformLogRecording recording;
    cDiceObject* d = die(-1, 0, 0, gfx::Vec2(100, 100));
    d->rollDice(gfx::Vec2(400, 300), 0, 5, nullptr, false);
    gfx::test::stepFrame(0.02f);
    bool light = false, black = false;
    for (const auto& write : gfx::GLProgram::getUniformLog()) {
        if (write.uniform == "u_light_direction" && write.values == std::vector<float>{450, 450, 450}) light = true;
        // 80 / 255 is about 0.314, so the bounds 0.3 and 0.32 pin the shadow's alpha without an
        // exact float comparison.
        if (write.uniform == "u_color" && write.values.size() == 4 && write.values[0] == 0 && write.values[3] > 0.3f &&
            write.values[3] < 0.32f)
            black = true;
    }
    EXPECT_TRUE(light) << "the lit program gets the light";
    EXPECT_TRUE(black) << "the shadow is black at 80/255";
    EXPECT_FALSE(d->getDepthWrite()) << "depth writing is off again after the draw";
}

}  // namespace
