// @file Builds the particle effects of the game screens (the result confetti).
#pragma once

#include "host/engine/Types.h"

namespace gfx {
class ParticleSystem;
}

/// Factory of the game's particle effects (static operations only, no state).
///
/// Points of attention:
/// - `GetResultParticle` answers an emitter retained ONCE for the caller and not
///   autoreleased: the caller releases it (usually after adding it to a parent).
/// - Null when the engine cannot create its flower preset.
/// - Main thread only.
class cParticleManager {
public:
    /// Particles of the confetti emitter.
    static constexpr int kConfettiParticles = 150;
    /// Texture of one confetti piece.
    static constexpr const char* kConfettiTexture = "paperpiece.png";

    /// The endless confetti emitter at `position` (flower preset re-initialised for 150
    /// particles, falling paper pieces), retained once for the caller; null on failure.
    static gfx::ParticleSystem* GetResultParticle(gfx::Vec2 position);
};
