// @file Base classes of the action system: start, stop, stepping and the exact-duration rule.
#include "host/engine/Action.h"

#include <cmath>

namespace gfx {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float /*dt*/) {}

void Action::update(float /*t*/) {}

bool Action::isDone() const { return true; }

bool ActionInterval::initWithDuration(float duration) {
    duration_ = (std::isnan(duration) || duration < 0.0f) ? 0.0f : duration;
    elapsed_ = 0.0f;
    preciseElapsed_ = 0.0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
    preciseElapsed_ = 0.0;
    firstTick_ = true;
}

bool ActionInterval::reachedTime(double time, double mark) {
    return time >= mark - (1e-7 + 1e-6 * std::fabs(mark));
}

void ActionInterval::step(float dt) {
    // A subclass may have written elapsed_ since the last step: continue from its value.
    if (firstTick_ || static_cast<float>(preciseElapsed_) != elapsed_) {
        preciseElapsed_ = elapsed_;
    }
    firstTick_ = false;
    if (dt > 0.0f) {
        preciseElapsed_ += dt;
    }
    if (preciseElapsed_ < duration_ && reachedTime(preciseElapsed_, duration_)) {
        preciseElapsed_ = duration_;
    }
    elapsed_ = static_cast<float>(preciseElapsed_);

    float t = 1.0f;
    if (duration_ > 0.0f) {
        t = elapsed_ / duration_;
        if (t > 1.0f) t = 1.0f;
        if (!(t > 0.0f)) t = 0.0f;
    }
    update(t);
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1.0f);
}

}  // namespace gfx
