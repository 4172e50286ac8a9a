// @file The renderer library's log function and its test capture.
#include "host/render/Q7Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

struct LogState {
    std::mutex lock;                  ///< guards every field and the writes to stderr
    bool capturing = false;           ///< lines go to `lines` instead of stderr
    std::vector<std::string> lines;   ///< lines of the running capture
};

LogState& State()
{
    static LogState* state = new LogState();  // never destroyed: logging may run during exit
    return *state;
}

}  // namespace

void Q7Log(const char* fmt, ...)
{
    if (fmt == nullptr) {
        return;
    }
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int needed = vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        line.resize(static_cast<size_t>(needed) + 1);
        vsnprintf(&line[0], line.size(), fmt, args);
        line.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    while (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }

    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.capturing) {
        state.lines.push_back(line);
        return;
    }
    fprintf(stderr, "%s\n", line.c_str());
}

namespace Q7LogCapture {

void Start()
{
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.lines.clear();
    state.capturing = true;
}

std::vector<std::string> Stop()
{
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.capturing = false;
    std::vector<std::string> lines;
    lines.swap(state.lines);
    return lines;
}

std::vector<std::string> Lines()
{
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.lines;
}

bool IsCapturing()
{
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.capturing;
}

}  // namespace Q7LogCapture
