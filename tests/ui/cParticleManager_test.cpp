// @file Tests of the confetti emitter: every property of the preset it changes, ownership and failure.
#include "ui/cParticleManager.h"

#include <gtest/gtest.h>

#include <string>

#include "host/HostEngineFixture.h"
#include "host/engine/ParticleSystem.h"

namespace {

using gfx::Color4F;
using gfx::ParticleSystem;
using gfx::Vec2;

// Creation failure is a static switch on the engine's preset, so it outlasts the test that turns
// it on. The fixture turns it off after each test here, also when an assertion ended the test
// early.
class cParticleManagerTest : public HostEngineFixture {
protected:
    void TearDown() override {
        gfx::ParticleFlower::setCreateFails(false);
        HostEngineFixture::TearDown();
    }
};

TEST_F(cParticleManagerTest, ConfettiHasItsLookOverTheFlowerPreset) {
    ParticleSystem* confetti = cParticleManager::GetResultParticle(Vec2(640.0f, 720.0f));
    ASSERT_NE(confetti, nullptr);
    struct Row {
        const char* name;
        float actual, expected;
    };
    // The particle count is cast to float so that one loop can check numbers of both kinds. The
    // emission rate has a row of its own because it does not follow from count and life: 150 / 2
    // would give 75, while 30 is expected.
    const Row rows[] = {
        {"particles", static_cast<float>(confetti->getTotalParticles()), 150.0f},
        {"duration", confetti->getDuration(), -1.0f},
        {"gravity x", confetti->getGravity().x, 0.0f},
        {"gravity y", confetti->getGravity().y, -90.0f},
        {"angle", confetti->getAngle(), 0.0f},
        {"angle var", confetti->getAngleVar(), 160.0f},
        {"speed", confetti->getSpeed(), 30.0f},
        {"speed var", confetti->getSpeedVar(), 15.0f},
        {"radial", confetti->getRadialAccel(), 0.0f},
        {"radial var", confetti->getRadialAccelVar(), 0.0f},
        {"tangential", confetti->getTangentialAccel(), 0.0f},
        {"tangential var", confetti->getTangentialAccelVar(), 0.0f},
        {"x", confetti->getPosition().x, 640.0f},
        {"y", confetti->getPosition().y, 720.0f},
        {"pos var x", confetti->getPosVar().x, 200.0f},
        {"pos var y", confetti->getPosVar().y, 0.0f},
        {"life", confetti->getLife(), 2.0f},
        {"life var", confetti->getLifeVar(), 1.0f},
        {"start size", confetti->getStartSize(), 20.0f},
        {"start size var", confetti->getStartSizeVar(), 6.0f},
        {"end size", confetti->getEndSize(), -1.0f},
        {"end size var", confetti->getEndSizeVar(), 0.0f},
        {"start spin", confetti->getStartSpin(), 180.0f},
        {"start spin var", confetti->getStartSpinVar(), 60.0f},
        {"end spin", confetti->getEndSpin(), 0.0f},
        {"end spin var", confetti->getEndSpinVar(), 0.0f},
        {"emission rate", confetti->getEmissionRate(), 30.0f},
    };
    for (const Row& row : rows) EXPECT_FLOAT_EQ(row.actual, row.expected) << row.name;
    EXPECT_EQ(confetti->getEmitterMode(), ParticleSystem::Mode::Gravity);
    EXPECT_FALSE(confetti->isBlendAdditive());  // the preset's additive blending is switched off
    EXPECT_EQ(confetti->getTextureFile(), "paperpiece.png");
    EXPECT_EQ(confetti->getStartColor(), Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(confetti->getStartColorVar(), Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(confetti->getEndColor(), Color4F(0.6f, 0.6f, 0.6f, 1.0f));
    EXPECT_EQ(confetti->getEndColorVar(), Color4F(0.6f, 0.6f, 0.6f, 1.0f));

    // One reference stays with the caller once the frame's autorelease pool drained.
    gfx::test::stepFrame(1.0f / 30.0f);
    EXPECT_EQ(confetti->getReferenceCount(), 1u);
    // The count was 1, so this call destroys the emitter and the pointer must not be used after
    // it.
    confetti->release();
}

TEST_F(cParticleManagerTest, ReinitialisingResetsThePresetsTextureAndCount) {
    gfx::ParticleFlower* flower = gfx::ParticleFlower::create();
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->getTotalParticles(), gfx::ParticleFlower::kDefaultParticles);
    // Texture and angle are moved off the preset first, so that a refused initialisation (they
    // stay) can be told from an accepted one (they go back).
    flower->setTextureFile("paperpiece.png");
    flower->setAngle(5.0f);
    EXPECT_FALSE(flower->initWithTotalParticles(0));  // refused: nothing changes
    EXPECT_EQ(flower->getTextureFile(), "paperpiece.png");
    // An accepted call on a live emitter sets the preset up again: the angle goes from 5 back to
    // 90 and the texture back to fire.png. Code that wants its own look must therefore set it
    // after this call, never before.
    ASSERT_TRUE(flower->initWithTotalParticles(150));
    EXPECT_EQ(flower->getTotalParticles(), 150);
    EXPECT_EQ(flower->getTextureFile(), "fire.png");
    EXPECT_FLOAT_EQ(flower->getAngle(), 90.0f);
}

TEST_F(cParticleManagerTest, NoConfettiWhenTheEngineCannotCreateThePreset) {
    // With creation failing, the factory must hand back null instead of configuring a null
    // emitter. Callers have to check the result before using it.
    gfx::ParticleFlower::setCreateFails(true);
    EXPECT_EQ(cParticleManager::GetResultParticle(Vec2(0.0f, 0.0f)), nullptr);
}

}  // namespace
