// @file Actions that turn the 3D rotation part (CCQ7RotateNode) of a renderer-drawn node.
#include "ui/CCQ7RotateActions.h"

#include <new>

#include "host/engine/Node.h"
#include "ui/CCQ7RotateNode.h"

namespace {

/// The rotation part of a node, or null when it has none.
CCQ7RotateNode* rotatePartOf(gfx::Node* node) { return node ? dynamic_cast<CCQ7RotateNode*>(node) : nullptr; }

}  // namespace

// --- CCQ7ActRotateTo ---

CCQ7ActRotateTo* CCQ7ActRotateTo::actionWithDuration(float duration, const gfx::Vec3& angles) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7ActRotateTo(),
                                 [&](CCQ7ActRotateTo* action) { return action->initWithDuration(duration, angles); });
}

bool CCQ7ActRotateTo::initWithDuration(float duration, const gfx::Vec3& angles) {
    // The end angles are stored only once the base has accepted the duration.
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    m_endAngles = angles;
    return true;
}

// The start angles are read at each start, not at creation, so a second run turns from wherever
// the part stands by then. The part is looked up again too, which clears the pointer for a target
// without one.
void CCQ7ActRotateTo::startWithTarget(gfx::Node* target) {
    gfx::ActionInterval::startWithTarget(target);
    m_rotate = rotatePartOf(target);
    if (m_rotate) m_startAngles = m_rotate->getRadian();
}

void CCQ7ActRotateTo::update(float t) {
    if (!target_ || !m_rotate) return;
    // Each axis is interpolated directly: from 1 to 3 radians, t = 0.25 gives 1.5. Angles are not
    // wrapped, so going from 0 to 6 takes the long way round. The result is absolute and
    // overwrites changes others made to the angles since the last step.
    m_lastAngles = m_startAngles + (m_endAngles - m_startAngles) * t;
    m_rotate->setRadian(m_lastAngles);
}

// --- CCQ7ActRotateBy ---

CCQ7ActRotateBy* CCQ7ActRotateBy::create(float duration, const gfx::Vec3& step) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7ActRotateBy(),
                                 [&](CCQ7ActRotateBy* action) { return action->initWithDuration(duration, step); });
}

CCQ7ActRotateBy* CCQ7ActRotateBy::actionWithDuration(float duration, const gfx::Vec3& step) {
    return create(duration, step);
}

bool CCQ7ActRotateBy::initWithDuration(float duration, const gfx::Vec3& step) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    m_step = step;
    return true;
}

void CCQ7ActRotateBy::startWithTarget(gfx::Node* target) {
    gfx::ActionInterval::startWithTarget(target);
    m_rotate = rotatePartOf(target);
    // Without this reset a second run would begin at the old fraction 1, and its first update at t
    // = 0.1 would turn back by 0.9 of the step.
    m_previousT = 0.0f;
}

void CCQ7ActRotateBy::update(float t) {
    if (!target_ || !m_rotate) return;
    // Only the part since the last update is added: for a step of 2 radians, t = 0.25, 0.75 and 1
    // add 0.5, 1 and 0.5. A t that moves backwards gives a negative fraction and turns the part
    // back.
    const float fraction = t - m_previousT;
    m_previousT = t;
    m_rotate->setRadian(m_rotate->getRadian() + m_step * fraction);
}

// --- CCQ7InstRotateSetRadian ---

CCQ7InstRotateSetRadian* CCQ7InstRotateSetRadian::create(const gfx::Vec3& angles) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7InstRotateSetRadian(),
                                 [&](CCQ7InstRotateSetRadian* action) { return action->initWithRadian(angles); });
}

CCQ7InstRotateSetRadian* CCQ7InstRotateSetRadian::actionWithRadian(const gfx::Vec3& angles) {
    return create(angles);
}

bool CCQ7InstRotateSetRadian::initWithRadian(const gfx::Vec3& angles) {
    m_angles = angles;
    return true;
}

// All the work happens at the start, so the part is looked up here and no pointer to it is kept.
// The angles replace the current ones.
void CCQ7InstRotateSetRadian::startWithTarget(gfx::Node* target) {
    gfx::ActionInstant::startWithTarget(target);
    if (CCQ7RotateNode* rotate = rotatePartOf(target)) rotate->setRadian(m_angles);
}

// --- CCQ7InstRotateSetAxis ---

CCQ7InstRotateSetAxis* CCQ7InstRotateSetAxis::actionWithPosition(const gfx::Vec2& pivot, bool eye) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7InstRotateSetAxis(),
                                 [&](CCQ7InstRotateSetAxis* action) { return action->initWithPosition(pivot, eye); });
}

bool CCQ7InstRotateSetAxis::initWithPosition(const gfx::Vec2& pivot, bool eye) {
    m_pivot = pivot;
    m_eye = eye;
    return true;
}

// The angles stay as they are; only the axis setting changes. In a sequence this belongs before
// the turn that should use the pivot.
void CCQ7InstRotateSetAxis::startWithTarget(gfx::Node* target) {
    gfx::ActionInstant::startWithTarget(target);
    if (CCQ7RotateNode* rotate = rotatePartOf(target)) rotate->setAXIS(m_pivot.x, m_pivot.y, m_eye);
}
