// @file The renderer library's log function and its test capture (both are the engine's one log).
#pragma once

#include <string>
#include <vector>

/// Writes one printf-style line to the engine's one log (gfx::log): stderr, or the capture or sink of a test.
///
/// Points of attention:
/// - Safe from any thread; lines are never interleaved.
/// - While a capture is on, lines go into the capture list instead of stderr; it also sees gfx::log lines.
/// - A null format writes nothing.
void Q7Log(const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/// Test capture of the lines written by `Q7Log` and `gfx::log`.
namespace Q7LogCapture {
/// Starts capturing (drops what an earlier capture collected).
void Start();
/// Stops capturing and answers the lines collected (without trailing newlines).
std::vector<std::string> Stop();
/// The lines collected so far by the running capture.
std::vector<std::string> Lines();
/// True while a capture is on.
bool IsCapturing();
}  // namespace Q7LogCapture
