// @file The one log of the library and its stand-ins.
#include "host/engine/EngineLog.h"

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

namespace gfx {
namespace {

using Sink = std::function<void(const std::string&)>;

/// A sink and the number of its calls running now.
struct SinkSlot {
    explicit SinkSlot(Sink function) : call(std::move(function)) {}
    const Sink call;  ///< the test sink
    int running = 0;  ///< calls in progress on any thread, guarded by the state lock
};

struct LogState {
    std::mutex lock;                   ///< guards the fields below and the writes to stderr; never held in a sink
    std::condition_variable returned;  ///< a sink call ended
    std::shared_ptr<SinkSlot> sink;    ///< test sink, replaces stderr
    bool capturing = false;            ///< lines are collected into `lines`
    bool quiet = false;                ///< stderr output dropped
    bool details = false;              ///< detail lines go to stderr too
    std::vector<std::string> lines;    ///< lines of the running capture
};

/// Set while this thread runs the sink: its own lines skip the sink (no endless recursion).
thread_local bool t_inSink = false;

LogState& state() {
    static LogState* s = new LogState();  // never destroyed: logging may run during exit
    return *s;
}

/// One sink call of this thread: counted while it runs, so that a replacement can wait for it.
class SinkCall {
public:
    SinkCall(LogState& s, SinkSlot& slot) : m_state(s), m_slot(slot) { t_inSink = true; }
    ~SinkCall() {
        t_inSink = false;
        std::lock_guard<std::mutex> guard(m_state.lock);
        --m_slot.running;
        m_state.returned.notify_all();
    }
    SinkCall(const SinkCall&) = delete;
    SinkCall& operator=(const SinkCall&) = delete;

private:
    LogState& m_state;  ///< the log
    SinkSlot& m_slot;   ///< the sink called, kept alive by the caller
};

std::string formatted(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

std::string formatted(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&line[0], line.size(), format, args);
        line.resize(static_cast<size_t>(needed));
    }
    return line;
}

/// A finished line to the capture, the sink or stderr (a detail line to stderr only while details are on).
void write(const std::string& text, bool detail) {
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    LogState& s = state();
    std::shared_ptr<SinkSlot> sink;  // declared first: released after the call's count, outside the lock
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (!t_inSink) sink = s.sink;
        if (s.capturing) s.lines.push_back(line);
        if (!s.capturing && !sink && !s.quiet && (!detail || s.details)) std::fprintf(stderr, "%s\n", line.c_str());
        if (!sink) return;
        ++sink->running;
    }
    // No lock is held here: the sink may log, capture, change the sink or wait for threads that log.
    SinkCall call(s, *sink);
    sink->call(line);
}

}  // namespace

void logv(const char* format, va_list args) {
    if (!format) return;
    write(formatted(format, args), false);
}

void logDetail(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    write(line, true);
}

void setLogDetails(bool on) {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.details = on;
}

void log(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

void logLine(const std::string& text) { write(text, false); }

void setLogSink(std::function<void(const std::string&)> sink) {
    LogState& s = state();
    std::shared_ptr<SinkSlot> old;  // destroyed after the lock is released: its captures may log
    std::unique_lock<std::mutex> guard(s.lock);
    old = std::move(s.sink);
    s.sink = sink ? std::make_shared<SinkSlot>(std::move(sink)) : nullptr;
    // Calls of the old sink on other threads end first. From inside a sink nothing is waited for: two sinks
    // replacing the sink at once would wait for each other.
    if (old && !t_inSink) s.returned.wait(guard, [&old]() { return old->running == 0; });
}

void setLogQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.quiet = quiet;
}

void startLogCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.lines.clear();
    s.capturing = true;
}

std::vector<std::string> stopLogCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.capturing = false;
    std::vector<std::string> lines;
    lines.swap(s.lines);
    return lines;
}

std::vector<std::string> capturedLogLines() {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.lines;
}

bool isCapturingLog() {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.capturing;
}

}  // namespace gfx
