// @file The one log of the library and its stand-ins.
#include "host/engine/EngineLog.h"

#include <cstdio>
#include <mutex>

namespace gfx {
namespace {

struct LogState {
    std::mutex lock;                                  ///< guards every field and the writes to stderr
    std::function<void(const std::string&)> sink;     ///< test sink, replaces stderr
    bool capturing = false;                           ///< lines are collected into `lines`
    bool quiet = false;                               ///< stderr output dropped
    std::vector<std::string> lines;                   ///< lines of the running capture
};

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
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.capturing) s.lines.push_back(line);
    if (s.sink) s.sink(line);
    if (!s.capturing && !s.sink && !s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(std::function<void(const std::string&)> sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.sink = std::move(sink);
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
