// @file The 3D die of a throw: its roll in three jumps, bounce sounds, floor effects, particle tail and shadow.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/Types.h"
#include "ui/CCQ7Model.h"

struct DiceEffectInfo;

/// One die of a throw: the model of its dice item, turned from a random start rotation to the rotation that
/// shows the thrown face while it jumps three times to its landing points; each bounce plays a sound chosen
/// by the die's level, a die at its maximum level leaves floor effects, a die above level 3 trails particles,
/// and it is drawn lit with a flat shadow under it.
///
/// Made by `newDice` / `PreLoad` (autoreleased, null when the model cannot be loaded); owned by its parent
/// (the board). It owns its tail records and its shadow tracker (a hidden child).
///
/// Always holds: every random value is an integer drawn with both bounds included through
/// `RANDOM_VALUE::generate`; the roll duration is the start delay plus 0.9 s after `rollDice`.
///
/// Points of attention:
/// - Particles and floor effects are separate sprites on the die's parent; they remove themselves.
/// - With the effect-downsize option on no particles or floor effects are made (sounds still play).
/// - Main thread only.
class cDiceObject : public CCQ7Model {
public:
    /// A particle emitter that follows the die.
    struct TailEffect {
        std::string file;          ///< sprite file of the particles
        std::string scene;         ///< their multi-scene
        float rate = 0;            ///< particles per second at the start of the roll
        float lastEmission = 0;    ///< on the die's elapsed clock
    };

    /// The three jump durations of a roll, seconds.
    static constexpr float kJump1 = 0.4f, kJump2 = 0.4f, kJump3 = 0.1f;
    /// Draws of new landing points that keep two dice apart before the last one is taken.
    static constexpr int kMaxPartnerRedraws = 32;

    /// The model "model/Dice_Default.ASE" (dice item -1 or an item without item data) or "model/" + the
    /// item's image file name, with the item, level and maximum level; null when the model cannot be loaded.
    static cDiceObject* newDice(int64_t diceItem, int level, int maxLevel);
    /// A hidden die of the item made in advance, with (unless effects are reduced) a sprite of the item's
    /// effect file as its child, so both are loaded before the first throw.
    static cDiceObject* PreLoad(int64_t diceItem);
    /// The model file a dice item uses.
    static std::string modelFileOf(int64_t diceItem);

    ~cDiceObject() override;

    void onEnter() override;
    /// Rotation by the roll's progress, lifted by half the model's height; then the tail.
    void update(float dt) override;

    /// Rolls to `target` showing `value` (1..6; any other value does nothing), after `delay` seconds; with a
    /// partner the landing point is drawn again while it lies closer than 80 x scale to the partner's final
    /// point (at most kMaxPartnerRedraws times). `first` plays the roll sound.
    void rollDice(const gfx::Vec2& target, float delay, int value, cDiceObject* partner, bool first);
    /// The three landing points from the die's position towards `target`.
    void generateJumpPosition(const gfx::Vec2& target, gfx::Vec2& p1, gfx::Vec2& p2, gfx::Vec2& p3);
    /// The landing points for given draws r, q (0..160, 0..60) and u, v (0..10).
    static void jumpPositions(const gfx::Vec2& from, const gfx::Vec2& target, float scale, int r, int q, int u,
                              int v, gfx::Vec2& p1, gfx::Vec2& p2, gfx::Vec2& p3);
    /// End of a jump: counts the bounce, the floor effects of a die at its maximum level, a bounce sound.
    void diceBoundce(gfx::Node* node);
    /// The highest bounce sound index a level may draw (before the cap of 3).
    static int bounceSoundSpan(int level, int maxLevel);
    void createLandEffect(const char* file, int bounce);
    void drawFloorEffect(const char* file, const char* scene, int bounce, int zOffset);
    /// The two tails of a die above level 3 (at the row's rate for its level).
    void addDiceEffect();
    void addTailEffect(const char* file, const char* scene, float rate);
    /// Emits the particles due since the last emission of each tail, the rate falling over the roll.
    void generateTailEffect();

    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    /// The shadow, then the lit model.
    virtual void onDraw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags);
    using CCQ7Model::onDraw;

    /// The dice effect row of the die's item, or null.
    const DiceEffectInfo* effectRow() const;

    int64_t getDiceItem() const { return m_diceItem; }
    int getLevel() const { return m_level; }
    int getMaxLevel() const { return m_maxLevel; }
    int getFace() const { return m_face; }
    /// The target the last roll was given.
    const gfx::Vec2& getTarget() const { return m_target; }
    /// Where the last roll ends (its third landing point).
    const gfx::Vec2& getLandingPoint() const { return m_finalPoint; }
    const gfx::Vec2& getJumpPoint(int i) const { return m_points[i < 0 ? 0 : i > 2 ? 2 : i]; }
    float getJumpDuration(int i) const { return m_jumpDurations[i < 0 ? 0 : i > 2 ? 2 : i]; }
    float getRollDuration() const { return m_rollDuration; }
    float getElapsed() const { return m_elapsed; }
    float getStartDelay() const { return m_startDelay; }
    int getBounceCount() const { return m_bounceCount; }
    const q7::Vec3& getStartRotation() const { return m_startRotation; }
    const q7::Vec3& getEndRotation() const { return m_endRotation; }
    const q7::Vec3& getCurrentRotation() const { return m_currentRotation; }
    const std::vector<std::unique_ptr<TailEffect>>& getTailEffects() const { return m_tails; }
    gfx::Node* getShadowTracker() const { return m_shadowTracker; }
    /// Draws of the last roll's partner check (1 without a partner).
    int getJumpDraws() const { return m_jumpDraws; }
    /// Old name of the effect switch of the decorative throw: a tail was added.
    bool getEffectOn() const { return !m_tails.empty() || m_effectAsked; }

    /// The end rotation (x, z) of a face, radians; false outside 1..6.
    static bool faceRotation(int value, float& x, float& z);

protected:
    cDiceObject();

private:
    int64_t m_diceItem = -1;
    int m_level = 0;
    int m_maxLevel = 0;
    int m_face = 0;
    q7::Vec3 m_startRotation{0, 0, 0};
    q7::Vec3 m_endRotation{0, 0, 0};
    q7::Vec3 m_currentRotation{0, 0, 0};
    float m_rollDuration = 1.0f;
    float m_elapsed = 0;
    bool m_updateScheduled = false;
    gfx::Node* m_shadowTracker = nullptr;  ///< child
    float m_startDelay = 0;
    gfx::Vec2 m_points[3];
    gfx::Vec2 m_finalPoint;
    gfx::Vec2 m_target;
    float m_jumpDurations[3] = {0, 0, 0};
    int m_bounceCount = 0;
    int m_jumpDraws = 0;
    bool m_effectAsked = false;
    std::vector<std::unique_ptr<TailEffect>> m_tails;
    gfx::CustomCommand m_drawCommand;
};
