// @file The scheduler: per-frame updates, interval timers, script entries and functions posted to the main thread.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "host/engine/Ref.h"

namespace gfx {

class ActionManager;

/// A member function of a Ref target taking the elapsed time in seconds.
using SEL_SCHEDULE = void (Ref::*)(float);
/// A keyed callback taking the elapsed time in seconds.
using SchedulerFunc = std::function<void(float)>;

/// Turns `&Class::method` (void (Class::*)(float), Class derived from Ref) into a SEL_SCHEDULE.
#define GFX_SCHEDULE_SELECTOR(method) static_cast<::gfx::SEL_SCHEDULE>(&method)
#define schedule_selector(method) GFX_SCHEDULE_SELECTOR(method)

/// Repeat count meaning "until unscheduled".
constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

/// Runs timed callbacks once per frame; owned by the director.
///
/// One tick (`update(dt)`) runs, in this order: the action manager; the per-frame
/// updates by priority (lower first, equal priorities in registration order);
/// then the interval timers and script entries in registration order.
///
/// Timer rules:
/// - A timer fires at most once per tick: when the time accumulated since its last
///   firing (or since it was scheduled) reaches its interval. The dt it receives is
///   that accumulated time; what is left over is dropped. Interval 0 fires every tick.
/// - With a delay the first firing comes once the accumulated time reaches the delay,
///   then the interval rule applies from that firing on.
/// - `repeat` counts firings after the first: 0 fires once, REPEAT_FOREVER never stops.
/// - Scheduling a selector (or key) already scheduled for the target updates its
///   interval, repeat and delay in place; it keeps its position in the order.
///
/// Points of attention:
/// - Targets are identified by address. Pass the same pointer type every time:
///   the Ref* overloads convert to the Ref base, so a class whose Ref base is not
///   its first base must not mix Ref* and raw void* calls for one object.
/// - Targets are not retained between ticks; a Ref target is retained while its own
///   callback runs, so it may remove itself (or be released) inside the callback.
/// - A target must be unscheduled before it is destroyed (Node does this itself).
/// - Unscheduling inside a callback, also the running one, is safe. Anything
///   scheduled during a tick first runs in the next tick.
/// - `pauseTarget` stops every callback of the target until `resumeTarget`; scheduling
///   with paused = true pauses the whole target. `unscheduleAllForTarget` forgets the
///   paused state too.
/// - Everything except `performOnMainThread` is main thread only.
class Scheduler : public Ref {
public:
    /// Priority of system updates: the only ones that still run while the director is paused.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    /// The action manager stepped first in every tick (not owned; may be null).
    void setActionManager(ActionManager* manager) { actionManager_ = manager; }
    ActionManager* getActionManager() const { return actionManager_; }

    /// One tick of dt seconds.
    void update(float dt);
    /// One tick; with ordinaryPaused only PRIORITY_SYSTEM updates run (the director is paused).
    void tick(float dt, bool ordinaryPaused);

    // --- per-frame updates ---
    /// Calls target->update(dt) every tick. T needs `void update(float)`.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        T* t = target;
        addUpdate(keyOf(target), refOf(target), priority, paused, [t](float dt) { t->update(dt); });
    }
    void scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& callback);
    void unscheduleUpdate(Ref* target) { unscheduleUpdate(static_cast<void*>(target)); }
    void unscheduleUpdate(void* target);

    // --- interval timers ---
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key);
    /// The keyed form for a Ref target: the target is retained while its callback runs.
    void schedule(const SchedulerFunc& callback, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target) { unschedule(key, static_cast<void*>(target)); }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const {
        return isScheduled(key, static_cast<const void*>(target));
    }
    bool isScheduled(const std::string& key, const void* target) const;

    /// Removes every update and timer of the target and forgets its paused state.
    void unscheduleAllForTarget(Ref* target) { unscheduleAllForTarget(static_cast<void*>(target)); }
    void unscheduleAllForTarget(void* target);
    /// Removes everything, script entries included.
    void unscheduleAll();

    void pauseTarget(Ref* target) { pauseTarget(static_cast<void*>(target)); }
    void pauseTarget(void* target);
    void resumeTarget(Ref* target) { resumeTarget(static_cast<void*>(target)); }
    void resumeTarget(void* target);
    bool isTargetPaused(const Ref* target) const { return isTargetPaused(static_cast<const void*>(target)); }
    bool isTargetPaused(const void* target) const;

    // --- script entries ---
    /// Schedules a script handler; returns the entry id (> 0).
    unsigned int scheduleScriptFunc(int handler, float interval, bool paused);
    void unscheduleScriptEntry(unsigned int entryId);
    /// Called when a script entry fires (handler id, accumulated dt); unset = the firing goes to the installed
    /// script engine as a schedule event (nothing when none is installed).
    void setScriptHook(std::function<void(int handler, float dt)> hook) { scriptHook_ = std::move(hook); }

    // --- functions from other threads ---
    /// Queues fn to run on the main thread at the start of the next frame. Any thread.
    void performOnMainThread(std::function<void()> fn);
    /// Runs the queued functions in arrival order (frame step 1). Functions queued
    /// while they run wait for the next call.
    void runFunctionsFromOtherThreads();
    std::size_t getPendingFunctionCount() const;

    /// Seconds until the first of the interval timers and script entries that do not run every tick is due (0
    /// for one due now), or -1 when there is none; paused ones are left out.
    double secondsToNextTimer() const;
    /// Drops the queued functions unrun (reset).
    void clearFunctionsFromOtherThreads();

    /// Number of live updates, timers and script entries (test hook).
    std::size_t getEntryCount() const;

private:
    struct Entry;

    template <class T>
    static void* keyOf(T* target) {
        if constexpr (std::is_base_of_v<Ref, T>) {
            return static_cast<void*>(static_cast<Ref*>(target));
        } else {
            return static_cast<void*>(target);
        }
    }
    template <class T>
    static Ref* refOf(T* target) {
        if constexpr (std::is_base_of_v<Ref, T>) {
            return static_cast<Ref*>(target);
        } else {
            return nullptr;
        }
    }

    void addUpdate(void* key, Ref* ref, int priority, bool paused, SchedulerFunc fn);
    void addTimer(void* key, Ref* ref, SEL_SCHEDULE selector, const std::string& name, SchedulerFunc fn,
                  float interval, unsigned int repeat, float delay, bool paused);
    Entry* findTimer(const void* key, SEL_SCHEDULE selector, const std::string& name) const;
    void kill(Entry* entry);
    void sweep();
    void runUpdate(Entry* entry, float dt);
    void runTimer(Entry* entry, float dt);

    ActionManager* actionManager_ = nullptr;               ///< stepped first in a tick
    std::vector<std::unique_ptr<Entry>> updates_;          ///< per-frame updates, sorted by priority
    std::vector<std::unique_ptr<Entry>> timers_;           ///< timers and script entries, registration order
    std::unordered_set<const void*> pausedTargets_;        ///< targets whose callbacks are held
    std::function<void(int, float)> scriptHook_;           ///< receives script entry firings
    unsigned int nextScriptEntryId_ = 1;                   ///< next script entry id
    std::uint64_t nextSerial_ = 1;                         ///< registration counter
    int tickDepth_ = 0;                                    ///< > 0 while a tick runs
    bool needsSweep_ = false;                              ///< dead entries wait for removal
    mutable std::mutex postedMutex_;                       ///< guards posted_
    std::vector<std::function<void()>> posted_;            ///< functions from other threads
};

}  // namespace gfx
