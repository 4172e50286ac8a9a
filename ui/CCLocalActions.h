// @file Relative moves and jumps of any node, and the local-position move of a scrolling text.
#pragma once

#include "host/engine/ActionIntervals.h"

/// Moves the target by an offset over the duration, relative to wherever it stands.
///
/// Each update adds offset x (t - previous fraction) to the node's current position, so
/// several such moves and any other position changes add up on one node.
///
/// Points of attention:
/// - The previous fraction is reset to 0 by initialisation only, not by a restart: a
///   restarted move (a repeat) first jumps back by the offset it made, then moves again.
/// - `clone` keeps the values (with a fresh previous fraction); `reverse` negates the offset.
class CCLocalMoveBy : public gfx::MoveBy {
public:
    static CCLocalMoveBy* create(float duration, const gfx::Vec2& offset);
    bool initWithDuration(float duration, const gfx::Vec2& offset);

    CCLocalMoveBy* clone() const override;
    CCLocalMoveBy* reverse() const override;
    void update(float t) override;

    const gfx::Vec2& getOffset() const { return m_offset; }

    CCLocalMoveBy() = default;

protected:
    gfx::Vec2 m_offset;         ///< whole movement over the duration
    float m_previousT = 0.0f;   ///< fraction reached by the last update (0 at initialisation)
};

/// Jumps the target by an offset along `jumps` arcs of a height, relative to where it stands.
///
/// The offset at fraction t is (offset.x t, 4 h f (1 - f) + offset.y t), f = fmod(t n, 1);
/// each update adds the change since the previous fraction to the current position.
///
/// Points of attention:
/// - The previous fraction is reset by initialisation only (as CCLocalMoveBy).
/// - `clone` keeps the values; `reverse` negates the offset with the same height and jumps.
class CCLocalJumpBy : public gfx::JumpBy {
public:
    static CCLocalJumpBy* create(float duration, const gfx::Vec2& offset, float height, unsigned int jumps);
    bool initWithDuration(float duration, const gfx::Vec2& offset, float height, unsigned int jumps);

    CCLocalJumpBy* clone() const override;
    CCLocalJumpBy* reverse() const override;
    void update(float t) override;

    CCLocalJumpBy() = default;

protected:
    /// The arc offset at fraction `t`.
    gfx::Vec2 offsetAt(float t) const;

    gfx::Vec2 m_offset;         ///< whole displacement over the duration
    float m_height = 0.0f;      ///< height of each arc
    unsigned int m_jumps = 0;   ///< number of arcs
    float m_previousT = 0.0f;   ///< fraction reached by the last update (0 at initialisation)
};

/// Moves the local (scroll) position of a `CCScrollText` to an end position over the duration.
///
/// Points of attention:
/// - Any other target makes this a plain delay.
/// - No copy or reverse (null).
class CCLocalMoveTo : public gfx::ActionInterval {
public:
    static CCLocalMoveTo* create(float duration, const gfx::Vec2& position);
    bool initWithDuration(float duration, const gfx::Vec2& position);

    void startWithTarget(gfx::Node* target) override;
    void update(float t) override;

    CCLocalMoveTo() = default;

protected:
    gfx::Vec2 m_endPosition;    ///< local position at the end
    gfx::Vec2 m_startPosition;  ///< local position at start
    gfx::Vec2 m_offset;         ///< end - start
};
