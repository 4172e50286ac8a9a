// @file Composite actions: Sequence, Spawn, Repeat and RepeatForever.
#include "host/engine/ActionComposites.h"

#include <cmath>
#include <new>

#include "host/engine/EngineLog.h"
#include "host/engine/Ref.h"

namespace gfx {

namespace {

/// Refuses the parts a composite cannot hold: null and RepeatForever (never ends).
bool acceptablePart(const FiniteTimeAction* part, const char* who) {
    // This test comes first, so the log names the composite that refused the part. The cast below
    // also matches classes derived from RepeatForever.
    if (!part) {
        log("%s: null action refused", who);
        return false;
    }
    if (dynamic_cast<const RepeatForever*>(part)) {
        log("%s: a RepeatForever never ends and cannot be a part", who);
        return false;
    }
    return true;
}

/// The list up to its first null (stopAtNull) or the whole list.
std::vector<FiniteTimeAction*> cutAtNull(const std::vector<FiniteTimeAction*>& actions, bool stopAtNull) {
    // Nulls are kept here, so that init meets them and refuses the whole list instead of quietly
    // shortening it.
    if (!stopAtNull) return actions;
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* action : actions) {
        // {a, b, null, c} gives {a, b}. A null in first place gives an empty list, which init then
        // refuses.
        if (!action) break;
        list.push_back(action);
    }
    return list;
}

template <class T>
T* makeComposite(const std::vector<FiniteTimeAction*>& parts) {
    return gfx::init_autorelease(new (std::nothrow) T(), [&](T* action) { return action->init(parts); });
}

/// Clones every part; false (clones dropped with the pool) when one has no clone.
bool cloneParts(const std::vector<FiniteTimeAction*>& parts, std::vector<FiniteTimeAction*>* out) {
    for (const FiniteTimeAction* part : parts) {
        FiniteTimeAction* copy = part->clone();
        // On failure the output may already hold clones of the earlier parts, so the callers
        // return null without using it.
        if (!copy) return false;
        out->push_back(copy);
    }
    return true;
}

void releaseAll(std::vector<FiniteTimeAction*>* parts) {
    std::vector<FiniteTimeAction*> held;
    // The member is emptied before the first release, so code that runs while a part is destroyed
    // finds an empty list and not pointers to released parts.
    held.swap(*parts);
    for (FiniteTimeAction* part : held) part->release();
}

}  // namespace

// --- Sequence ---

Sequence::~Sequence() { releaseAll(&parts_); }

Sequence* Sequence::createFromList(const std::vector<FiniteTimeAction*>& actions, bool stopAtNull) {
    return makeComposite<Sequence>(cutAtNull(actions, stopAtNull));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return createFromList({one, two}, false);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("Sequence: no action given");
        return false;
    }
    // Every part is checked before anything is changed, so a refused list leaves the sequence with
    // its earlier parts and times.
    for (const FiniteTimeAction* part : actions) {
        if (!acceptablePart(part, "Sequence")) return false;
    }
    releaseAll(&parts_);
    ends_.clear();
    float end = 0.0f;
    for (FiniteTimeAction* part : actions) {
        part->retain();
        parts_.push_back(part);
        // The running sum gives each part's end: durations 1, 2 and 0.5 give ends 1, 3 and 3.5,
        // and the last end is the duration of the sequence.
        end += part->getDuration();
        ends_.push_back(end);
    }
    ActionInterval::initWithDuration(end);
    return true;
}

// The copy gets its own clones because a part holds running state, which two sequences must not
// share.
Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!cloneParts(parts_, &copies)) return nullptr;
    return copyTag(Sequence::create(copies));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    // Both the order and the parts are turned round: {a, b, c} becomes {reverse of c, reverse of
    // b, reverse of a}. Unlike clone(), this does not call copyTag.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return Sequence::create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No part is started here. update() starts each one when its turn comes, so that it begins
    // from the state in which the part before it left the target.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current part can be running: update() has stopped the earlier ones and has not
    // started the later ones. A last part with a positive duration is left running by update() and
    // gets its stop() here. The flag is cleared first, so a nested stop() does not stop the part
    // twice.
    if (current_ < parts_.size() && currentStarted_) {
        currentStarted_ = false;
        parts_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const RefPtr<Sequence> keep(this);  // a part's call may stop and release the sequence
    const std::size_t count = parts_.size();
    // Progress becomes seconds. With ends 1, 3 and 3.5, t = 0.5 is time 1.75: the first part is
    // finished and the second gets (1.75 - 1) / 2 = 0.375.
    const double time = t == 1.0f ? static_cast<double>(duration_) : static_cast<double>(t) * duration_;
    while (current_ < count) {
        FiniteTimeAction* part = parts_[current_];
        const double begin = current_ == 0 ? 0.0 : ends_[current_ - 1];
        const bool last = current_ + 1 == count;
        if (!currentStarted_) {
            // The first part starts whatever the time is. A later one stays unstarted until its
            // begin is reached, for example when an instant first part has run while an outer ease
            // gives negative progress.
            if (current_ > 0 && !reachedTime(time, begin)) return;  // progress went backwards
            // Set before the call, so that a stop() made from inside startWithTarget reaches this
            // part too.
            currentStarted_ = true;
            part->startWithTarget(target_);
        }
        const float partDuration = part->getDuration();
        // The negated test makes a part of zero duration end in the step that starts it, even in
        // last place. A last part with a positive duration is not ended here, so it can still
        // follow progress that overshoots 1 and comes back.
        if (!(partDuration > 0.0f) || (!last && reachedTime(time, ends_[current_]))) {
            part->update(1.0f);
            part->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        // The end is passed as exactly 1, since the division works on rounded sums and could land
        // just beside it.
        const float local = (last && t == 1.0f) ? 1.0f : static_cast<float>((time - begin) / partDuration);
        part->update(local);
        return;
    }
}

// --- Spawn ---

Spawn::~Spawn() { releaseAll(&parts_); }

Spawn* Spawn::createFromList(const std::vector<FiniteTimeAction*>& actions, bool stopAtNull) {
    return makeComposite<Spawn>(cutAtNull(actions, stopAtNull));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return createFromList({one, two}, false);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("Spawn: no action given");
        return false;
    }
    for (const FiniteTimeAction* part : actions) {
        if (!acceptablePart(part, "Spawn")) return false;
    }
    releaseAll(&parts_);
    float longest = 0.0f;
    for (FiniteTimeAction* part : actions) {
        part->retain();
        parts_.push_back(part);
        // Durations 1, 3 and 2 give 3. Instant parts alone leave the spawn at 0.
        if (part->getDuration() > longest) longest = part->getDuration();
    }
    // Kept the same size as the parts, because update() and stop() index both lists with one
    // counter.
    finished_.assign(parts_.size(), false);
    ActionInterval::initWithDuration(longest);
    return true;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    if (!cloneParts(parts_, &copies)) return nullptr;
    return copyTag(Spawn::create(copies));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const FiniteTimeAction* part : parts_) {
        FiniteTimeAction* r = part->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return Spawn::create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on every start, so that a second run, such as a round of a Repeat, drives all the
    // parts again.
    finished_.assign(parts_.size(), false);
    for (FiniteTimeAction* part : parts_) part->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // Parts that update() has ended are skipped, which gives them one stop() per run. The mark
        // is set before the call to keep a nested stop() from repeating it.
        if (finished_[i]) continue;
        finished_[i] = true;
        parts_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const RefPtr<Spawn> keep(this);  // a part's call may stop and release the spawn
    const double time = t == 1.0f ? static_cast<double>(duration_) : static_cast<double>(t) * duration_;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* part = parts_[i];
        const float partDuration = part->getDuration();
        // A part as long as the spawn fails the second test and stays active until stop(), so it
        // still follows an ease that overshoots. Shorter parts end for good once their time is
        // reached.
        if (!(partDuration > 0.0f) || (partDuration < duration_ && reachedTime(time, partDuration))) {
            finished_[i] = true;
            part->update(1.0f);
            part->stop();
            continue;
        }
        // In a spawn of 3 seconds, t = 0.5 is time 1.5, so a part of 2 seconds gets 0.75. The
        // longest parts get t itself, free of rounding.
        part->update(partDuration == duration_ ? t : static_cast<float>(time / partDuration));
    }
}

// --- Repeat ---

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return gfx::init_autorelease(new (std::nothrow) Repeat(),
                                 [&](Repeat* repeat) { return repeat->initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!acceptablePart(action, "Repeat")) return false;
    // Retained before the old one is released, so passing the action already held cannot destroy
    // it.
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    times_ = times;
    // Three rounds of 0.5 give 1.5. With 0 times the duration is 0 and the loop in update() does
    // not run, so the inner action is not started at all.
    ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
    return true;
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_ ? inner_->clone() : nullptr;
    return copy ? copyTag(Repeat::create(copy, times_)) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_ ? inner_->reverse() : nullptr;
    return r ? Repeat::create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action is left for update() to start, since each round needs a fresh start of its
    // own.
    done_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    // This ends a round cut short, and also the final round, which update() leaves running when it
    // has a positive duration.
    if (inner_ && innerStarted_) {
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!inner_) return;  // default-constructed, never initialised
    const RefPtr<Repeat> keep(this);  // the inner action's call may stop and release the repeat
    const float round = inner_->getDuration();
    const double time = t == 1.0f ? static_cast<double>(duration_) : static_cast<double>(t) * duration_;
    while (done_ < times_) {
        // Multiplied out for each round rather than summed, so rounding does not build up. With
        // rounds of 0.5 and 3 times, time 1.2 completes two rounds and gives the third (1.2 - 1.0)
        // / 0.5 = 0.4.
        const double begin = static_cast<double>(round) * done_;
        const bool last = done_ + 1 == times_;
        if (!innerStarted_) {
            if (done_ > 0 && !reachedTime(time, begin)) return;  // progress went backwards
            innerStarted_ = true;
            inner_->startWithTarget(target_);
        }
        // With an inner action of zero duration, each pass is a complete start, update(1) and
        // stop(), so the remaining rounds all run in this one call.
        if (!(round > 0.0f) || (!last && reachedTime(time, begin + round))) {
            inner_->update(1.0f);
            inner_->stop();
            innerStarted_ = false;
            ++done_;
            continue;
        }
        inner_->update((last && t == 1.0f) ? 1.0f : static_cast<float>((time - begin) / round));
        return;
    }
}

// --- RepeatForever ---

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return gfx::init_autorelease(new (std::nothrow) RepeatForever(),
                                 [&](RepeatForever* repeat) { return repeat->initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!acceptablePart(action, "RepeatForever")) return false;
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
    // The 0 does not end the action, because isDone() answers false. step() is overridden to drive
    // the inner action by elapsed time and not by progress.
    ActionInterval::initWithDuration(0.0f);
    return true;
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = inner_ ? inner_->clone() : nullptr;
    return copy ? copyTag(RepeatForever::create(copy)) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_ ? inner_->reverse() : nullptr;
    return r ? RepeatForever::create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Started here, unlike in Repeat, because step() begins by stepping an inner action that is
    // already running.
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    constexpr int kWholeRoundsPerStep = 64;
    if (!inner_) return;  // default-constructed, never initialised
    const RefPtr<RepeatForever> keep(this);  // the inner action's call may stop and release it
    inner_->step(dt);
    int rounds = 0;
    // The target is tested again before each restart, so the loop ends once it is null.
    while (target_ && inner_->isDone()) {
        const float round = inner_->getDuration();
        // Read before the restart, which begins a new round. With rounds of 0.5 and 1.2 elapsed,
        // 0.7 is carried over, then 0.2, and the third round stays open.
        float over = inner_->getElapsed() - round;
        inner_->stop();
        inner_->startWithTarget(target_);
        // An inner action of zero duration would otherwise restart without end. When a round ends
        // exactly on time, the new round is started but has nothing to run yet.
        if (!(round > 0.0f) || !(over > 0.0f)) break;
        // From the 64th restart on, the remainder is cut to less than one round, which bounds the
        // work of a huge dt. The rounds cut away get no calls at all.
        if (++rounds >= kWholeRoundsPerStep && over >= round) over = std::fmod(over, round);
        inner_->step(over);
    }
}

}  // namespace gfx
