// @file The engine's one log function.
#include "host/engine/EngineLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace gfx {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}

}  // namespace

void log(const char* format, ...) {
    if (!format) return;
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(buffer);
        return;
    }
    std::fprintf(stderr, "%s\n", buffer);
}

void setLogSink(std::function<void(const std::string&)> s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

}  // namespace gfx
