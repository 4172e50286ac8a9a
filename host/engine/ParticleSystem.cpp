// @file The engine's particle emitter and its flower preset, headless: every property stored and readable.
#include "host/engine/ParticleSystem.h"

#include <new>

namespace gfx {

namespace {
// One flag for the whole process: once set it stays on for later calls until
// setCreateFails(false).
bool g_createFails = false;  // test hook of ParticleFlower::create
}  // namespace

bool ParticleSystem::initWithTotalParticles(int numberOfParticles)
{
    if (numberOfParticles <= 0) return false;
    // Stored before applyDefaults(), because the flower override derives its emission rate from
    // getTotalParticles() and would otherwise use the previous count.
    totalParticles_ = numberOfParticles;
    applyDefaults();
    return true;
}

// Resets emitter fields only; the particle count and inherited Node state such as position, scale
// or children keep their values.
void ParticleSystem::applyDefaults()
{
    textureFile_.clear();
    duration_ = kDurationInfinity;
    mode_ = Mode::Gravity;
    gravity_ = Vec2();
    angle_ = angleVar_ = 0.0f;
    speed_ = speedVar_ = 0.0f;
    radialAccel_ = radialAccelVar_ = 0.0f;
    tangentialAccel_ = tangentialAccelVar_ = 0.0f;
    posVar_ = Vec2();
    life_ = lifeVar_ = 0.0f;
    startSize_ = startSizeVar_ = 0.0f;
    endSize_ = endSizeVar_ = 0.0f;
    startColor_ = Color4F::WHITE;
    startColorVar_ = Color4F();
    endColor_ = Color4F::WHITE;
    endColorVar_ = Color4F();
    startSpin_ = startSpinVar_ = 0.0f;
    endSpin_ = endSpinVar_ = 0.0f;
    emissionRate_ = 0.0f;
    blendAdditive_ = false;
}

ParticleFlower* ParticleFlower::create()
{
    if (g_createFails) return nullptr;
    return gfx::init_autorelease(new (std::nothrow) ParticleFlower(), [&](ParticleFlower* flower) {
        // init() runs first, and if it fails the short-circuit skips the emitter set-up.
        return flower->init() && flower->initWithTotalParticles(kDefaultParticles);
    });
}

void ParticleFlower::setCreateFails(bool fails) { g_createFails = fails; }

void ParticleFlower::applyDefaults()
{
    // The base reset must come first: it clears what the preset leaves unset, such as spin,
    // position variance and duration, and would wipe the preset if called last.
    ParticleSystem::applyDefaults();
    setGravity(Vec2(0.0f, 0.0f));
    setAngle(90.0f);
    setAngleVar(360.0f);
    setSpeed(80.0f);
    setSpeedVar(10.0f);
    setRadialAccel(-60.0f);
    setTangentialAccel(15.0f);
    setLife(4.0f);
    setLifeVar(1.0f);
    setStartSize(30.0f);
    setStartSizeVar(10.0f);
    setEndSize(kStartSizeEqualToEndSize);
    setStartColor(Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    setStartColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.5f));
    setEndColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    // The cast keeps the fraction: 250 particles give 62.5, where integer division would give 62.
    setEmissionRate(static_cast<float>(getTotalParticles()) / 4.0f);
    setBlendAdditive(true);
    setTextureFile("fire.png");
}

}  // namespace gfx
