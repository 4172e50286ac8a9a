// @file Composite actions: Sequence, Spawn, Repeat and RepeatForever.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "host/engine/Action.h"

namespace gfx {

namespace detail {
/// Argument filters of the variadic factories: actions pass, a null terminator gives null.
inline FiniteTimeAction* asPart(FiniteTimeAction* action) { return action; }
inline FiniteTimeAction* asPart(std::nullptr_t) { return nullptr; }
template <class T, class = std::enable_if_t<std::is_integral<T>::value>>
FiniteTimeAction* asPart(T) { return nullptr; }  // NULL / 0 used as the terminator
}  // namespace detail

/// Runs its parts one after another; its duration is the sum of theirs.
///
/// What always holds: a part starts (startWithTarget) when the one before it ends;
/// a part that ends gets update(1) and stop(), and the time past its end goes to
/// the next part in the same step. Instant parts in a row all run in one step, each
/// exactly once and in order. The last part is stopped when the sequence stops.
///
/// Points of attention:
/// - Built as a flat list: `create(a, b, c, nullptr)` (the list ends at the first
///   null), `create(vector)` and `createWithTwoActions(a, b)`.
/// - Null when no part is given, when a vector holds a null, or when a part is a
///   RepeatForever (it would never end).
/// - A part that is already running elsewhere is shared: build each sequence from
///   fresh actions (or clones).
/// - When progress goes backwards (an ease that undershoots), finished parts are not
///   run again.
/// - A part's call may stop the sequence and drop its last reference, also when the
///   sequence is stepped by hand outside the action manager: it stays alive until its
///   update returns (Spawn, Repeat and RepeatForever do the same).
class Sequence : public ActionInterval {
public:
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return createFromList({first, detail::asPart(rest)...}, true);
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) {
        return createFromList(actions, false);
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    /// The reversed parts in reverse order; null when a part has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<FiniteTimeAction*>& getActions() const { return parts_; }

    Sequence() = default;
    ~Sequence() override;

protected:
    /// From a list; with `stopAtNull` the list ends at its first null, else a null fails.
    static Sequence* createFromList(const std::vector<FiniteTimeAction*>& actions, bool stopAtNull);

    std::vector<FiniteTimeAction*> parts_;  ///< retained, in order
    std::vector<float> ends_;               ///< end time of each part from the start
    std::size_t current_ = 0;               ///< first part that has not ended
    bool currentStarted_ = false;           ///< parts_[current_] has been started
};

/// Runs its parts together; its duration is the longest of theirs.
///
/// What always holds: every part starts with the spawn; a part shorter than the
/// spawn gets update(1) and stop() when its own time is up; the longest parts are
/// stopped when the spawn stops.
///
/// Points of attention: built and refused as Sequence is.
class Spawn : public ActionInterval {
public:
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return createFromList({first, detail::asPart(rest)...}, true);
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return createFromList(actions, false); }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    /// The reversed parts together; null when a part has no reverse.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<FiniteTimeAction*>& getActions() const { return parts_; }

    Spawn() = default;
    ~Spawn() override;

protected:
    static Spawn* createFromList(const std::vector<FiniteTimeAction*>& actions, bool stopAtNull);

    std::vector<FiniteTimeAction*> parts_;  ///< retained
    std::vector<bool> finished_;            ///< the part has ended and been stopped
};

/// Runs an action `times` times in a row; its duration is times × the action's.
///
/// What always holds: each round starts the inner action afresh (so relative
/// actions such as MoveBy add up over rounds) and ends it with update(1) and stop();
/// time past a round's end goes to the next round in the same step.
///
/// Points of attention: null for a null or RepeatForever inner action; 0 times is
/// an action that does nothing and ends at once.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_; }
    unsigned int getTimes() const { return times_; }

    Repeat() = default;
    ~Repeat() override;

protected:
    FiniteTimeAction* inner_ = nullptr;  ///< retained
    unsigned int times_ = 0;             ///< rounds to run
    unsigned int done_ = 0;              ///< rounds finished since start
    bool innerStarted_ = false;          ///< the current round has been started
};

/// Runs an interval action again and again; never done.
///
/// What always holds: when a round ends, the inner action is stopped and started
/// again and the time past its end is carried into the new round, so a long step
/// runs every round it covers (at most 64 whole rounds per step; the rest of a
/// huge dt is taken modulo the round's length). An inner action of zero duration
/// runs once per step. Stopping this action stops the inner action.
///
/// Points of attention: only removal ends it (stopAction, stopActionByTag, ...);
/// it cannot be part of a Sequence, Spawn, Repeat or ease.
class RepeatForever : public ActionInterval {
public:
    /// Null for a null inner action or another RepeatForever.
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ActionInterval* getInnerAction() const { return inner_; }

    RepeatForever() = default;
    ~RepeatForever() override;

protected:
    ActionInterval* inner_ = nullptr;  ///< retained
};

}  // namespace gfx
