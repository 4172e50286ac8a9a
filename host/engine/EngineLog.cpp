// @file The one log of the library and its stand-ins.
#include "host/engine/EngineLog.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace gfx {
namespace {

using Sink = std::function<void(const std::string&)>;

struct LogState {
    std::mutex lock;                  ///< guards the fields below but `sink`, and the writes to stderr
    std::recursive_mutex sinkLock;    ///< guards `sink`: one sink call at a time, re-entered by a sink that logs
    std::shared_ptr<const Sink> sink; ///< test sink, replaces stderr
    bool capturing = false;           ///< lines are collected into `lines`
    bool quiet = false;               ///< stderr output dropped
    std::vector<std::string> lines;   ///< lines of the running capture
};

/// Set while this thread runs the sink: its own lines skip the sink (no endless recursion).
thread_local bool t_inSink = false;

LogState& state() {
    static LogState* s = new LogState();  // never destroyed: logging may run during exit
    return *s;
}

}  // namespace

void logv(const char* format, va_list args) {
    if (!format) return;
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
    logLine(line);
}

void log(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

void logLine(const std::string& text) {
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    LogState& s = state();
    // The sink runs outside the state lock: it may log, capture or change the sink itself.
    std::lock_guard<std::recursive_mutex> sinkGuard(s.sinkLock);
    const std::shared_ptr<const Sink> sink = t_inSink ? nullptr : s.sink;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (s.capturing) s.lines.push_back(line);
        if (!s.capturing && !sink && !s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (!sink) return;
    struct InSink {
        InSink() { t_inSink = true; }
        ~InSink() { t_inSink = false; }
    } inSink;
    (*sink)(line);
}

void setLogSink(std::function<void(const std::string&)> sink) {
    LogState& s = state();
    // Waits for a sink call of another thread: once this returns, the old sink is not called again.
    std::lock_guard<std::recursive_mutex> sinkGuard(s.sinkLock);
    s.sink = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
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
