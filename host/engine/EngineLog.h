// @file The engine's one log function (stderr here) with a capture hook for tests.
#pragma once

#include <functional>
#include <string>

namespace gfx {

/// Writes one printf-style line (a newline is added) to stderr, or to the capture sink when set.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Sends every log line to `sink` instead of stderr; an empty function restores stderr.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace gfx
