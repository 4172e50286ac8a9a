// @file The engine's particle emitter and its flower preset, headless: every property stored and readable.
#pragma once

#include <string>

#include "host/engine/Node.h"
#include "host/engine/Types.h"

namespace gfx {

/// A particle emitter node: the properties a real engine would simulate, stored as set.
///
/// Headless [own]: no particle is simulated and nothing is drawn; the node takes part in
/// the scene graph like any other node (position, parent, actions).
///
/// Always holds: the emitter's position is the node's position; `getTotalParticles` is the
/// count of the last successful `initWithTotalParticles`.
///
/// Points of attention:
/// - The texture is kept as the name it was asked for (`setTextureFile`); there is no
///   texture object yet. An empty name means no texture.
/// - `initWithTotalParticles` puts every property back to the emitter's own defaults
///   (those of the subclass preset included): set the properties after it.
/// - An end size of kStartSizeEqualToEndSize (-1) means "the start size".
/// - Duration kDurationInfinity (-1) emits until stopped.
/// - Main thread only.
class ParticleSystem : public Node {
public:
    /// How particles move.
    enum class Mode { Gravity, Radius };

    static constexpr float kDurationInfinity = -1.0f;         ///< emits for ever
    static constexpr float kStartSizeEqualToEndSize = -1.0f;  ///< end size = start size

    /// Resets every property to the defaults of the emitter (virtual `applyDefaults`)
    /// for n particles; false (nothing changed) for n <= 0.
    virtual bool initWithTotalParticles(int numberOfParticles);
    int getTotalParticles() const { return totalParticles_; }

    void setTextureFile(const std::string& file) { textureFile_ = file; }
    const std::string& getTextureFile() const { return textureFile_; }

    void setDuration(float duration) { duration_ = duration; }
    float getDuration() const { return duration_; }
    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setAngle(float angle) { angle_ = angle; }
    float getAngle() const { return angle_; }
    void setAngleVar(float var) { angleVar_ = var; }
    float getAngleVar() const { return angleVar_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float var) { speedVar_ = var; }
    float getSpeedVar() const { return speedVar_; }
    void setRadialAccel(float accel) { radialAccel_ = accel; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccelVar(float var) { radialAccelVar_ = var; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    void setTangentialAccel(float accel) { tangentialAccel_ = accel; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccelVar(float var) { tangentialAccelVar_ = var; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }
    void setPosVar(const Vec2& var) { posVar_ = var; }
    const Vec2& getPosVar() const { return posVar_; }
    void setLife(float life) { life_ = life; }
    float getLife() const { return life_; }
    void setLifeVar(float var) { lifeVar_ = var; }
    float getLifeVar() const { return lifeVar_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float var) { startSizeVar_ = var; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float var) { endSizeVar_ = var; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& var) { startColorVar_ = var; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& var) { endColorVar_ = var; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    void setStartSpin(float spin) { startSpin_ = spin; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpinVar(float var) { startSpinVar_ = var; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setEndSpin(float spin) { endSpin_ = spin; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpinVar(float var) { endSpinVar_ = var; }
    float getEndSpinVar() const { return endSpinVar_; }
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getEmissionRate() const { return emissionRate_; }
    void setBlendAdditive(bool additive) { blendAdditive_ = additive; }
    bool isBlendAdditive() const { return blendAdditive_; }

protected:
    ParticleSystem() = default;
    /// Puts every property to the emitter's defaults (the base: all zero, white colours,
    /// gravity mode, endless, no texture).
    virtual void applyDefaults();

private:
    int totalParticles_ = 0;              ///< particle count of the last init
    std::string textureFile_;             ///< texture name, "" none
    float duration_ = kDurationInfinity;  ///< seconds, -1 endless
    Mode mode_ = Mode::Gravity;           ///< emitter mode
    Vec2 gravity_;                        ///< gravity (gravity mode)
    float angle_ = 0.0f;                  ///< emission angle, degrees
    float angleVar_ = 0.0f;               ///< its variance
    float speed_ = 0.0f;                  ///< start speed, points per second
    float speedVar_ = 0.0f;               ///< its variance
    float radialAccel_ = 0.0f;            ///< radial acceleration
    float radialAccelVar_ = 0.0f;         ///< its variance
    float tangentialAccel_ = 0.0f;        ///< tangential acceleration
    float tangentialAccelVar_ = 0.0f;     ///< its variance
    Vec2 posVar_;                         ///< position variance
    float life_ = 0.0f;                   ///< particle life, seconds
    float lifeVar_ = 0.0f;                ///< its variance
    float startSize_ = 0.0f;              ///< start size, points
    float startSizeVar_ = 0.0f;           ///< its variance
    float endSize_ = 0.0f;                ///< end size, -1 = start size
    float endSizeVar_ = 0.0f;             ///< its variance
    Color4F startColor_ = Color4F::WHITE;  ///< start colour
    Color4F startColorVar_;               ///< its variance
    Color4F endColor_ = Color4F::WHITE;   ///< end colour
    Color4F endColorVar_;                 ///< its variance
    float startSpin_ = 0.0f;              ///< start spin, degrees
    float startSpinVar_ = 0.0f;           ///< its variance
    float endSpin_ = 0.0f;                ///< end spin, degrees
    float endSpinVar_ = 0.0f;             ///< its variance
    float emissionRate_ = 0.0f;           ///< particles per second
    bool blendAdditive_ = false;          ///< additive blending
};

/// The flower preset: an emitter initialised for 250 particles with its own look [own]:
/// endless, gravity mode with gravity (0, 0), angle 90 variance 360, speed 80 variance 10,
/// radial acceleration -60, tangential 15, life 4 variance 1, start size 30 variance 10,
/// end size = start size, start colour (0.5, 0.5, 0.5, 1) variance (0.5, 0.5, 0.5, 0.5),
/// end colour (0, 0, 0, 1), emission rate = particle count / 4, additive blending, texture "fire.png".
///
/// Points of attention:
/// - `create` answers null while the test hook `setCreateFails(true)` is on.
class ParticleFlower : public ParticleSystem {
public:
    static constexpr int kDefaultParticles = 250;  ///< particles of `create`

    /// Autoreleased preset initialised for kDefaultParticles; null on failure.
    static ParticleFlower* create();

    /// Test hook: makes `create` fail (answer null) while on.
    static void setCreateFails(bool fails);

protected:
    ParticleFlower() = default;
    void applyDefaults() override;
};

}  // namespace gfx
