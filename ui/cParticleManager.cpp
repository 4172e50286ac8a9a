// @file Builds the particle effects of the game screens (the result confetti).
#include "ui/cParticleManager.h"

#include "host/engine/ParticleSystem.h"

// Builds an endless confetti emitter by taking the engine's flower preset, re-initialising it for
// the confetti's particle count and overwriting the motion, size, colour and spin settings. The
// order matters: reference first, then initialisation, then texture and settings. The caller
// places the result in a scene and gives back the reference.
gfx::ParticleSystem* cParticleManager::GetResultParticle(gfx::Vec2 position)
{
    gfx::ParticleFlower* emitter = gfx::ParticleFlower::create();
    if (emitter == nullptr) return nullptr;
    // Taken before the initialisation, so the failure path has exactly this reference to release;
    // on success it passes to the caller.
    emitter->retain();
    if (!emitter->initWithTotalParticles(kConfettiParticles)) {
        emitter->release();
        return nullptr;
    }
    // The texture goes after the re-initialisation, which resets it.
    emitter->setTextureFile(kConfettiTexture);

    emitter->setDuration(gfx::ParticleSystem::kDurationInfinity);
    emitter->setEmitterMode(gfx::ParticleSystem::Mode::Gravity);
    emitter->setGravity(gfx::Vec2(0.0f, -90.0f));
    emitter->setAngle(0.0f);
    emitter->setAngleVar(160.0f);
    emitter->setSpeed(30.0f);
    emitter->setSpeedVar(15.0f);
    emitter->setRadialAccel(0.0f);
    emitter->setRadialAccelVar(0.0f);
    emitter->setTangentialAccel(0.0f);
    emitter->setTangentialAccelVar(0.0f);
    emitter->setPosition(position);
    // Pieces start up to 200 units left or right of the position, all at the same height.
    emitter->setPosVar(gfx::Vec2(200.0f, 0.0f));
    // Lives of 2 ± 1 seconds at 30 pieces per second keep about 60 alive, 90 at the very most,
    // which stays below the limit of 150. Raising rate or life needs that limit checked.
    emitter->setLife(2.0f);
    emitter->setLifeVar(1.0f);

    emitter->setStartSize(20.0f);
    emitter->setStartSizeVar(6.0f);
    emitter->setEndSize(gfx::ParticleSystem::kStartSizeEqualToEndSize);
    emitter->setEndSizeVar(0.0f);

    emitter->setStartColor(gfx::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    // 0.5 ± 0.5 spans the whole range 0 to 1 in each channel, hence the mixed colours.
    emitter->setStartColorVar(gfx::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    emitter->setEndColor(gfx::Color4F(0.6f, 0.6f, 0.6f, 1.0f));
    emitter->setEndColorVar(gfx::Color4F(0.6f, 0.6f, 0.6f, 1.0f));

    emitter->setStartSpin(180.0f);
    emitter->setStartSpinVar(60.0f);
    emitter->setEndSpin(0.0f);
    emitter->setEndSpinVar(0.0f);
    emitter->setEmissionRate(30.0f);
    emitter->setBlendAdditive(false);
    return emitter;
}
