// @file The 3D die of the board (the members the decorative throw of the utilities uses so far).
#pragma once

#include <cstdint>

#include "host/engine/Node.h"
#include "host/engine/Types.h"

/// One die of a throw: the dice item it shows with its level, the face it lands on, its landing point and the total
/// time of its roll. Only the members called so far exist.
///
/// Points of attention:
/// - Main thread only.
class cDiceObject : public gfx::Node {
public:
    /// Seconds a roll takes after its start delay.
    static constexpr float kRollSeconds = 1.0f;

    // Not wired yet: will create the die's 3D model (the dice item's own model, else "model/Dice_Default.ASE") with
    // the level and maximum level; for now a plain node that keeps the three values (autoreleased).
    static cDiceObject* newDice(int64_t diceItem, int level, int maxLevel);
    // Not wired yet: will preload the 3D model of the seat's dice item; for now a plain die of no item (-1).
    static cDiceObject* PreLoad(int seat) { return newDice(-1, seat >= 0 ? 1 : 0, 1); }
    // Not wired yet: will add the dice item's effect sprite to the die; for now it only marks the effect on.
    void addDiceEffect();
    // Not wired yet: will roll the die in jumps and bounces to the target, landing with the face up (apart from the
    // partner when given, with the sound when asked); for now it moves there in a straight line over kRollSeconds
    // after the delay and keeps the face.
    void rollDice(const gfx::Vec2& target, float delay, int face, cDiceObject* partner, bool sound);

    const gfx::Vec2& getLandingPoint() const { return m_landingPoint; }
    /// Start delay plus the roll time of the last roll; 0 before the first.
    float getRollDuration() const { return m_rollDuration; }
    int64_t getDiceItem() const { return m_diceItem; }
    int getLevel() const { return m_level; }
    int getMaxLevel() const { return m_maxLevel; }
    int getFace() const { return m_face; }
    bool getEffectOn() const { return m_effectOn; }

protected:
    cDiceObject() = default;

private:
    int64_t m_diceItem = -1;   ///< the dice item shown
    int m_level = 0;           ///< the die's level
    int m_maxLevel = 0;        ///< its maximum level
    int m_face = 0;            ///< face of the last roll
    bool m_effectOn = false;   ///< the effect was added
    gfx::Vec2 m_landingPoint;  ///< target of the last roll
    float m_rollDuration = 0;  ///< delay + roll time of the last roll
};
