// @file Base classes of the action system: Action, FiniteTimeAction, ActionInterval and ActionInstant.
#pragma once

#include "host/engine/Ref.h"

namespace gfx {

class Node;

/// Something a node does over time: moved, faded, called back. Reference counted.
///
/// The action manager owns running actions: it retains an action from `runAction`
/// until it is done or removed, calls `startWithTarget` once when it is added,
/// `step(dt)` every frame, and `stop()` once when `isDone()` turns true.
///
/// Points of attention:
/// - Removing an action (stopAction, stopActionByTag, stopAllActions, clean-up) does
///   not call `stop()`: the action simply ends where it is, with no further effect.
/// - `clone()` and `reverse()` answer null where the action defines none; `clone()`
///   copies the tag; `reverse()` does not.
/// - The target is not retained by the action (the action manager retains it).
/// - An action runs on one target at a time; the same object added twice is refused.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    /// A deep copy, or null when the action defines none.
    virtual Action* clone() const { return nullptr; }
    /// The action that undoes this one, or null when none is defined.
    virtual Action* reverse() const { return nullptr; }

    /// Called once before the first step; sets the target and the original target.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends; clears the target.
    virtual void stop();
    /// Advances by dt seconds (the action manager calls this once per frame).
    virtual void step(float dt);
    /// Applies progress t (0 = start, 1 = end; eases may pass values outside).
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    /// Gives a fresh copy this action's tag; returns the copy (null stays null).
    template <class T>
    T* copyTag(T* copy) const {
        if (copy) copy->setTag(tag_);
        return copy;
    }

    Node* target_ = nullptr;          ///< node being driven; null before start and after stop
    Node* originalTarget_ = nullptr;  ///< node given to the last startWithTarget (kept after stop)
    int tag_ = INVALID_TAG;           ///< user tag, -1 = none
};

/// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

    FiniteTimeAction* clone() const override { return nullptr; }
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;

    float duration_ = 0.0f;  ///< seconds, never negative
};

/// An action that lasts its duration and maps elapsed time to progress.
///
/// What always holds: `step(dt)` adds dt to the elapsed time and calls
/// `update(t)` with t = min(1, elapsed / duration), or t = 1 for a duration of 0;
/// the action is done when elapsed >= duration.
///
/// Points of attention:
/// - Durations are exact: the action is done in the frame where the summed dt
///   reaches the duration. Time is summed in double precision and a sum within a
///   few millionths of the duration counts as having reached it, so 0.1 s stepped
///   by 0.05 f (or 0.3 s by 0.1 f) ends on the expected frame with t exactly 1.
/// - `elapsed_` is a float that subclasses may write (0 to restart, a tiny value to
///   end a zero-duration action at once); the next step continues from that value.
/// - A negative or NaN duration is taken as 0; a negative dt adds nothing.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    float getElapsed() const { return elapsed_; }
    bool isFirstTick() const { return firstTick_; }

    ActionInterval* clone() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    /// True when `time` has reached `mark`, allowing for float rounding of summed
    /// frame deltas (a relative tolerance of 1e-6 plus 1e-7 s).
    static bool reachedTime(double time, double mark);

protected:
    ActionInterval() = default;

    float elapsed_ = 0.0f;  ///< seconds since start; writable by subclasses
    bool firstTick_ = true; ///< no step has run since the last start

private:
    double preciseElapsed_ = 0.0;  ///< elapsed_ summed in double; resynced when elapsed_ is written
};

/// An action with no duration: it does its work in its first step (`update(1)`).
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override { return nullptr; }
    ActionInstant* reverse() const override { return nullptr; }

    void startWithTarget(Node* target) override;
    /// Calls update(1) and marks the action done.
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() = default;

    bool done_ = false;  ///< the first step has run since the last start
};

}  // namespace gfx
