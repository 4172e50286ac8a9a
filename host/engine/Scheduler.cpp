// @file The scheduler: per-frame updates, interval timers, script entries and functions posted to the main thread.
#include "host/engine/Scheduler.h"

#include <algorithm>

#include "host/engine/ActionManager.h"
#include "host/engine/EngineLog.h"
#include "host/engine/ScriptEngineManager.h"

namespace gfx {
namespace {

// Accumulated times within this of the interval count as reaching it (float deltas
// summed: 0.05 + 0.05 must reach 0.1).
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// Runs timed callbacks from a tick and takes in functions posted by other threads. Updates sit in
// priority order and timers in order of arrival, both as heap entries whose address stays fixed
// while the vectors change. A tick walks snapshots of bare pointers, so during it an unscheduled
// entry is just marked dead; the sweep that frees entries waits until tickDepth_ is back at 0.
// Pausing is kept per target in pausedTargets_, while script entries carry their own flag. Posted
// functions have a separate list behind a mutex and run when runFunctionsFromOtherThreads is
// called.
struct Scheduler::Entry {
    void* key = nullptr;              ///< target identity (null for script entries)
    Ref* ref = nullptr;               ///< target retained while its callback runs, or null
    SEL_SCHEDULE selector = nullptr;  ///< member function, or null
    std::string name;                 ///< key of a function timer
    SchedulerFunc fn;                 ///< function form (updates and keyed timers)
    bool isUpdate = false;            ///< per-frame update entry
    int priority = 0;                 ///< update priority
    bool isScript = false;            ///< script entry
    int handler = 0;                  ///< script handler id
    unsigned int scriptId = 0;        ///< script entry id
    bool scriptPaused = false;        ///< script entry paused flag
    float interval = 0.0f;            ///< seconds between firings
    unsigned int repeat = REPEAT_FOREVER;  ///< firings after the first
    float delay = 0.0f;               ///< before the first firing
    bool useDelay = false;            ///< first firing still waits for the delay
    unsigned int timesFired = 0;      ///< firings so far
    double elapsed = 0.0;             ///< time since the last firing
    bool dead = false;                ///< unscheduled; removed at the next sweep
    std::uint64_t serial = 0;         ///< registration order
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt) { tick(dt, false); }

void Scheduler::tick(float dt, bool ordinaryPaused) {
    if (tickDepth_ > 0) {
        log("Scheduler::tick: called from inside a tick; ignored");
        return;
    }
    // While the depth is above 0, kill marks entries without freeing them, which keeps the
    // snapshot pointers below valid.
    ++tickDepth_;
    // Runs before the snapshots, so entries added by actions still take part in this tick.
    if (!ordinaryPaused && actionManager_) actionManager_->update(dt);

    // Snapshots: entries added during the tick are not in them and wait for the next one.
    std::vector<Entry*> updates;
    updates.reserve(updates_.size());
    for (auto& e : updates_) updates.push_back(e.get());
    std::vector<Entry*> timers;
    if (!ordinaryPaused) {
        timers.reserve(timers_.size());
        for (auto& e : timers_) timers.push_back(e.get());
    }
    for (Entry* e : updates) {
        if (ordinaryPaused && e->priority != PRIORITY_SYSTEM) continue;
        runUpdate(e, dt);
    }
    for (Entry* e : timers) runTimer(e, dt);
    --tickDepth_;
    if (needsSweep_) sweep();
}

void Scheduler::runUpdate(Entry* e, float dt) {
    // Tested here and not when the snapshot is made: an earlier callback of the same tick may have
    // unscheduled or paused this target.
    if (e->dead || pausedTargets_.count(e->key)) return;
    SchedulerFunc fn = e->fn;  // the callback may replace or drop the entry's function
    Ref* ref = e->ref;
    // The entry itself holds no reference, so the callback could otherwise delete the target it is
    // running on.
    if (ref) ref->retain();
    if (fn) fn(dt);
    if (ref) ref->release();
}

void Scheduler::runTimer(Entry* e, float dt) {
    if (e->dead) return;
    if (e->isScript ? e->scriptPaused : pausedTargets_.count(e->key) != 0) return;
    e->elapsed += dt;
    // With delay 2 and interval 0.5 the firings fall due at 2, 2.5 and 3; without a delay the
    // first waits one interval. An interval of 0 is due at every tick.
    double due = e->useDelay ? e->delay : e->interval;
    if (e->elapsed + kTimeEpsilon < due) return;

    float passed = static_cast<float>(e->elapsed);
    // Restarts from 0 with no catching up: interval 0.1 and a tick of 0.25 give one firing that is
    // passed 0.25. The state is reset before the callback, so a re-schedule made inside it is not
    // overwritten.
    e->elapsed = 0.0;
    e->useDelay = false;
    // Compared with repeat after the callback: repeat 0 fires once, repeat 2 fires three times.
    ++e->timesFired;

    Ref* ref = e->ref;
    if (ref) ref->retain();
    if (e->isScript) {
        if (scriptHook_) {
            // Copied so that the hook may replace scriptHook_ while it runs.
            auto hook = scriptHook_;
            hook(e->handler, passed);
        } else if (ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine()) {
            ScriptEvent event;
            event.type = ScriptEvent::kScheduleEvent;
            event.handler = e->handler;
            event.elapsed = passed;
            engine->sendEvent(&event);
        }
    } else if (e->selector) {
        (ref->*(e->selector))(passed);
    } else if (e->fn) {
        SchedulerFunc fn = e->fn;
        fn(passed);
    }
    // The callback may have unscheduled or re-scheduled this entry (which resets the count).
    if (!e->dead && e->repeat != REPEAT_FOREVER && e->timesFired > e->repeat) kill(e);
    // Comes last, as it may delete the target, whose destructor can unschedule this very entry;
    // the entry still stands until the sweep.
    if (ref) ref->release();
}

// Outside a tick the sweep frees e before this returns, so a caller must not touch it afterwards,
// and a loop over the entries must leave at once or raise tickDepth_ first.
void Scheduler::kill(Entry* e) {
    if (e->dead) return;
    e->dead = true;
    // Frees what the function captured now; runUpdate and runTimer call a copy, so a callback can
    // drop itself.
    e->fn = nullptr;
    needsSweep_ = true;
    if (tickDepth_ == 0) sweep();
}

void Scheduler::sweep() {
    auto deadEntry = [](const std::unique_ptr<Entry>& e) { return e->dead; };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), deadEntry), updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), deadEntry), timers_.end());
    needsSweep_ = false;
}

// --- per-frame updates ---

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& callback) {
    if (!target || !callback) {
        log("Scheduler::scheduleUpdate: null target or callback refused");
        return;
    }
    addUpdate(target, nullptr, priority, paused, callback);
}

// Keeps one live update per target: the same priority swaps the function and holds its place,
// another priority ends the old entry and adds a new one.
void Scheduler::addUpdate(void* key, Ref* ref, int priority, bool paused, SchedulerFunc fn) {
    if (!key) {
        log("Scheduler::scheduleUpdate: null target refused");
        return;
    }
    for (auto& e : updates_) {
        if (e->dead || e->key != key) continue;
        if (e->priority == priority) {
            e->fn = std::move(fn);
            // Passing false does not lift a pause already set; the mark covers the target's timers
            // as well as its update.
            if (paused) pausedTargets_.insert(key);
            return;
        }
        kill(e.get());  // a new priority moves it
        break;
    }
    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->ref = ref;
    entry->isUpdate = true;
    entry->priority = priority;
    entry->fn = std::move(fn);
    entry->serial = nextSerial_++;
    if (paused) pausedTargets_.insert(key);
    // Goes in before the first larger priority, so after its equals: adding 0 to 0, 0, 5 gives
    // index 2.
    auto pos = std::find_if(updates_.begin(), updates_.end(),
                            [priority](const std::unique_ptr<Entry>& e) { return e->priority > priority; });
    updates_.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    ++tickDepth_;  // one sweep at the end: a sweep inside the loop would move the entries under it
    for (auto& e : updates_) {
        if (!e->dead && e->key == target) kill(e.get());
    }
    --tickDepth_;
    if (tickDepth_ == 0 && needsSweep_) sweep();
}

// --- interval timers ---

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) {
        log("Scheduler::schedule: null selector or target refused");
        return;
    }
    // The key is the address of the Ref base. With several bases this can differ from the address
    // of the whole object, so pauseTarget and the like must be given the same Ref pointer.
    addTimer(static_cast<void*>(target), target, selector, std::string(), nullptr, interval, repeat, delay, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target || key.empty()) {
        log("Scheduler::schedule: null callback, null target or empty key refused (key \"%s\")", key.c_str());
        return;
    }
    addTimer(target, nullptr, nullptr, key, callback, interval, repeat, delay, paused);
}

void Scheduler::schedule(const SchedulerFunc& callback, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target || key.empty()) {
        log("Scheduler::schedule: null callback, null target or empty key refused (key \"%s\")", key.c_str());
        return;
    }
    addTimer(static_cast<void*>(target), target, nullptr, key, callback, interval, repeat, delay, paused);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

Scheduler::Entry* Scheduler::findTimer(const void* key, SEL_SCHEDULE selector, const std::string& name) const {
    for (auto& e : timers_) {
        if (e->dead || e->isScript || e->key != key) continue;
        // Selector timers match by member function, the others by name; testing for no selector
        // keeps a selector entry, whose name is empty, out of name lookups.
        if (selector ? e->selector == selector : (!e->selector && e->name == name)) return e.get();
    }
    return nullptr;
}

void Scheduler::addTimer(void* key, Ref* ref, SEL_SCHEDULE selector, const std::string& name, SchedulerFunc fn,
                         float interval, unsigned int repeat, float delay, bool paused) {
    if (interval < 0.0f) interval = 0.0f;
    if (delay < 0.0f) delay = 0.0f;
    // Scheduling a live timer again reuses its entry and restarts its timing and count, so no
    // second copy is added. Dead entries are not found, so a timer unscheduled in its own callback
    // can be added anew.
    Entry* e = findTimer(key, selector, name);
    if (!e) {
        auto entry = std::make_unique<Entry>();
        entry->key = key;
        entry->ref = ref;
        entry->selector = selector;
        entry->name = name;
        entry->serial = nextSerial_++;
        e = entry.get();
        timers_.push_back(std::move(entry));
    }
    if (fn) e->fn = std::move(fn);
    e->interval = interval;
    e->repeat = repeat;
    e->delay = delay;
    e->useDelay = delay > 0.0f;
    e->timesFired = 0;
    e->elapsed = 0.0;
    if (paused) pausedTargets_.insert(key);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (!selector || !target) return;
    if (Entry* e = findTimer(static_cast<void*>(target), selector, std::string())) kill(e);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (!target || key.empty()) return;
    if (Entry* e = findTimer(target, nullptr, key)) kill(e);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    if (!selector || !target) return false;
    return findTimer(static_cast<const void*>(target), selector, std::string()) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    if (!target || key.empty()) return false;
    return findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (!target) return;
    ++tickDepth_;  // one sweep at the end
    for (auto& e : updates_) {
        if (!e->dead && e->key == target) kill(e.get());
    }
    for (auto& e : timers_) {
        if (!e->dead && !e->isScript && e->key == target) kill(e.get());
    }
    --tickDepth_;
    if (tickDepth_ == 0 && needsSweep_) sweep();
    // Dropping the mark matters: a later target at the same address would otherwise start paused.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    ++tickDepth_;  // one sweep at the end
    for (auto& e : updates_) kill(e.get());
    for (auto& e : timers_) kill(e.get());
    --tickDepth_;
    if (tickDepth_ == 0) sweep();
    pausedTargets_.clear();
}

void Scheduler::pauseTarget(void* target) {
    if (target) pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(void* target) { pausedTargets_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) != 0; }

// --- script entries ---

unsigned int Scheduler::scheduleScriptFunc(int handler, float interval, bool paused) {
    // The repeat field keeps its default, so the entry fires until it is unscheduled by the id
    // returned here.
    auto entry = std::make_unique<Entry>();
    entry->isScript = true;
    entry->handler = handler;
    entry->scriptId = nextScriptEntryId_++;
    if (nextScriptEntryId_ == 0) nextScriptEntryId_ = 1;  // ids stay > 0
    entry->scriptPaused = paused;
    entry->interval = interval < 0.0f ? 0.0f : interval;
    entry->serial = nextSerial_++;
    unsigned int id = entry->scriptId;
    timers_.push_back(std::move(entry));
    return id;
}

void Scheduler::unscheduleScriptEntry(unsigned int entryId) {
    for (auto& e : timers_) {
        if (!e->dead && e->isScript && e->scriptId == entryId) {
            kill(e.get());
            return;
        }
    }
}

// --- functions from other threads ---

void Scheduler::performOnMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Scheduler::runFunctionsFromOtherThreads() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // Taken out under the lock but run without it, so a function may post another without
        // deadlock; that one waits for the next call.
        batch.swap(posted_);
    }
    for (auto& fn : batch) fn();
}

std::size_t Scheduler::getPendingFunctionCount() const {
    std::lock_guard<std::mutex> lock(postedMutex_);
    return posted_.size();
}

void Scheduler::clearFunctionsFromOtherThreads() {
    // Declared outside the locked block: the functions are destroyed after the mutex is free, so a
    // captured object's destructor may post again.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        dropped.swap(posted_);
    }
}

// Gives the shortest wait among unpaused timers, or -1 when none is waiting. Updates and timers
// due at every tick are not counted.
double Scheduler::secondsToNextTimer() const {
    double first = -1.0;
    for (const auto& e : timers_) {
        if (e->dead || (e->isScript ? e->scriptPaused : pausedTargets_.count(e->key) != 0)) continue;
        const double due = e->useDelay ? e->delay : e->interval;
        if (due <= 0.0) continue;  // every tick
        // Interval 1 with 0.25 elapsed leaves 0.75; an overdue timer gives 0, not a negative wait.
        const double left = std::max(0.0, due - e->elapsed);
        if (first < 0.0 || left < first) first = left;
    }
    return first;
}

// Dead entries awaiting the sweep are left out, so an unschedule shows at once even inside a tick.
std::size_t Scheduler::getEntryCount() const {
    std::size_t n = 0;
    for (auto& e : updates_) n += e->dead ? 0 : 1;
    for (auto& e : timers_) n += e->dead ? 0 : 1;
    return n;
}

}  // namespace gfx
