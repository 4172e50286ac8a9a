// @file Relative moves and jumps of any node, and the local-position move of a scrolling text.
#include "ui/CCLocalActions.h"

#include <climits>
#include <cmath>
#include <new>
#include <utility>

#include "host/engine/Node.h"
#include "ui/CCScrollText.h"

namespace {

/// Allocates, initialises and autoreleases; null (object deleted) when init fails.
template <class T, class... Args>
T* makeAction(Args&&... args) {
    // The arguments are captured by reference and forwarded, so the callback must run once at
    // most, and before this helper returns. T picks the overload, which lets one helper serve
    // moves and jumps alike.
    return gfx::init_autorelease(new (std::nothrow) T(),
                                 [&](T* action) { return action->initWithDuration(std::forward<Args>(args)...); });
}

}  // namespace

// --- CCLocalMoveBy ---

CCLocalMoveBy* CCLocalMoveBy::create(float duration, const gfx::Vec2& offset) {
    return makeAction<CCLocalMoveBy>(duration, offset);
}

bool CCLocalMoveBy::initWithDuration(float duration, const gfx::Vec2& offset) {
    if (!gfx::MoveBy::initWithDuration(duration, offset)) return false;
    m_offset = offset;
    m_previousT = 0.0f;
    return true;
}

CCLocalMoveBy* CCLocalMoveBy::clone() const { return copyTag(CCLocalMoveBy::create(duration_, m_offset)); }

// A fresh action whose previous fraction is 0; run after this one has finished, it takes the node
// back by the same offset. Unlike `clone`, it does not pass through `copyTag`.
CCLocalMoveBy* CCLocalMoveBy::reverse() const { return CCLocalMoveBy::create(duration_, -m_offset); }

void CCLocalMoveBy::update(float t) {
    if (!target_) return;
    // Only the share since the last update is added: with offset.x 100, previous fraction 0.25 and
    // t 0.5, dx is 50 - 25 = 25. The shares add up to the whole offset at t = 1, and a t that goes
    // back gives a negative share.
    const float dx = m_offset.x * t - m_offset.x * m_previousT;
    const float dy = m_offset.y * t - m_offset.y * m_previousT;
    const gfx::Vec2& position = target_->getPosition();
    target_->setPosition(position.x + dx, position.y + dy);
    m_previousT = t;
}

// --- CCLocalJumpBy ---

CCLocalJumpBy* CCLocalJumpBy::create(float duration, const gfx::Vec2& offset, float height, unsigned int jumps) {
    return makeAction<CCLocalJumpBy>(duration, offset, height, jumps);
}

bool CCLocalJumpBy::initWithDuration(float duration, const gfx::Vec2& offset, float height, unsigned int jumps) {
    // The base takes a signed count, so a larger one is capped for it: 3000000000 is passed on as
    // INT_MAX. `m_jumps` keeps the uncapped value, which `offsetAt`, `clone` and `reverse` use.
    const int engineJumps = jumps > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(jumps);
    if (!gfx::JumpBy::initWithDuration(duration, offset, height, engineJumps)) return false;
    m_offset = offset;
    m_height = height;
    m_jumps = jumps;
    m_previousT = 0.0f;
    return true;
}

CCLocalJumpBy* CCLocalJumpBy::clone() const {
    return copyTag(CCLocalJumpBy::create(duration_, m_offset, m_height, m_jumps));
}

CCLocalJumpBy* CCLocalJumpBy::reverse() const {
    return CCLocalJumpBy::create(duration_, -m_offset, m_height, m_jumps);
}

gfx::Vec2 CCLocalJumpBy::offsetAt(float t) const {
    // f is the progress inside the current arc. With 2 jumps and height 40, t = 0.25 gives f = 0.5
    // and a lift of 4 x 40 x 0.5 x 0.5 = 40, the peak; t = 0.5 and t = 1 give f = 0, so no lift is
    // left over.
    const float f = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    return gfx::Vec2(m_offset.x * t, 4.0f * m_height * f * (1.0f - f) + m_offset.y * t);
}

void CCLocalJumpBy::update(float t) {
    if (!target_) return;
    const gfx::Vec2 now = offsetAt(t);
    const gfx::Vec2 before = offsetAt(m_previousT);
    const gfx::Vec2& position = target_->getPosition();
    target_->setPosition(position.x + (now.x - before.x), position.y + (now.y - before.y));
    m_previousT = t;
}

// --- CCLocalMoveTo ---

CCLocalMoveTo* CCLocalMoveTo::create(float duration, const gfx::Vec2& position) {
    return makeAction<CCLocalMoveTo>(duration, position);
}

bool CCLocalMoveTo::initWithDuration(float duration, const gfx::Vec2& position) {
    if (!gfx::ActionInterval::initWithDuration(duration)) return false;
    m_endPosition = position;
    return true;
}

void CCLocalMoveTo::startWithTarget(gfx::Node* target) {
    gfx::ActionInterval::startWithTarget(target);
    // The start is measured here and not at creation, so scrolling done in between is taken into
    // account.
    if (auto* text = dynamic_cast<CCScrollText*>(target)) {
        m_startPosition = text->getLocalPosition();
        m_offset = m_endPosition - m_startPosition;
    }
}

void CCLocalMoveTo::update(float t) {
    // A null target also fails the cast and ends the update here.
    auto* text = dynamic_cast<CCScrollText*>(target_);
    if (!text) return;
    // This sets an absolute position, so unlike the relative moves it overwrites other scrolling
    // done during the run. From y 10 to y 110, t = 0.5 gives 10 + 100 x 0.5 = 60.
    text->setLocalPosition(m_startPosition + m_offset * t);
}
