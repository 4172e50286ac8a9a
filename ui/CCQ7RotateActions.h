// @file Actions that turn the 3D rotation part (CCQ7RotateNode) of a renderer-drawn node.
#pragma once

#include "host/engine/Action.h"
#include "host/engine/Types.h"

class CCQ7RotateNode;

/// Turns the target's rotation part from its angles at start to end angles (radians).
///
/// Made by `actionWithDuration` (autoreleased; run by the engine's action manager).
///
/// Points of attention:
/// - A target without a rotation part (not a `CCQ7Node`) makes this a plain delay.
/// - No copy or reverse (null): run it directly, not inside actions that copy their parts.
class CCQ7ActRotateTo : public gfx::ActionInterval {
public:
    static CCQ7ActRotateTo* actionWithDuration(float duration, const gfx::Vec3& angles);
    bool initWithDuration(float duration, const gfx::Vec3& angles);

    void startWithTarget(gfx::Node* target) override;
    void update(float t) override;

    const gfx::Vec3& getLastAngles() const { return m_lastAngles; }

    CCQ7ActRotateTo() = default;

protected:
    CCQ7RotateNode* m_rotate = nullptr;  ///< rotation part of the current target, or null
    gfx::Vec3 m_startAngles;             ///< angles at start
    gfx::Vec3 m_endAngles;               ///< angles at the end
    gfx::Vec3 m_lastAngles;              ///< angles set by the last step
};

/// Turns the target's rotation part by a total of `step` radians over the duration.
///
/// Each update adds step x (t - previous t) to the current angles, so the turn depends only on
/// the elapsed fraction, not on the frame rate, and adds up with other changes of the angles.
///
/// Points of attention:
/// - `step` is the whole turn of one run (a restart turns by it again).
/// - A target without a rotation part makes this a plain delay. No copy or reverse (null).
class CCQ7ActRotateBy : public gfx::ActionInterval {
public:
    static CCQ7ActRotateBy* create(float duration, const gfx::Vec3& step);
    static CCQ7ActRotateBy* actionWithDuration(float duration, const gfx::Vec3& step);
    bool initWithDuration(float duration, const gfx::Vec3& step);

    void startWithTarget(gfx::Node* target) override;
    void update(float t) override;

    CCQ7ActRotateBy() = default;

protected:
    CCQ7RotateNode* m_rotate = nullptr;  ///< rotation part of the current target, or null
    gfx::Vec3 m_step;                    ///< whole turn over the duration, radians
    float m_previousT = 0.0f;            ///< fraction reached by the last update (0 at start)
};

/// Sets the angles (radians) of the target's rotation part when it starts.
/// A target without a rotation part is left alone. No copy or reverse (null).
class CCQ7InstRotateSetRadian : public gfx::ActionInstant {
public:
    static CCQ7InstRotateSetRadian* create(const gfx::Vec3& angles);
    static CCQ7InstRotateSetRadian* actionWithRadian(const gfx::Vec3& angles);
    bool initWithRadian(const gfx::Vec3& angles);

    void startWithTarget(gfx::Node* target) override;

    CCQ7InstRotateSetRadian() = default;

protected:
    gfx::Vec3 m_angles;  ///< angles to set
};

/// Sets the rotation pivot (and with `eye` the eye position) of the target's rotation part
/// when it starts. A target without a rotation part is left alone. No copy or reverse (null).
class CCQ7InstRotateSetAxis : public gfx::ActionInstant {
public:
    static CCQ7InstRotateSetAxis* actionWithPosition(const gfx::Vec2& pivot, bool eye);
    bool initWithPosition(const gfx::Vec2& pivot, bool eye);

    void startWithTarget(gfx::Node* target) override;

    CCQ7InstRotateSetAxis() = default;

protected:
    gfx::Vec2 m_pivot;   ///< rotation pivot
    bool m_eye = false;  ///< also move the eye to the pivot
};
