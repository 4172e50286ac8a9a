// @file The one log of the library and its stand-ins (stderr here), with the capture hooks for tests.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace gfx {

/// Writes one printf-style line (trailing newlines dropped, one added) to the log.
///
/// Points of attention:
/// - `Q7Log` of the renderer stand-in writes to this same log: one sink, one capture.
/// - Safe from any thread; lines are never interleaved. A null format writes nothing.
/// - A line goes to the running capture and to the sink when either is set, else to stderr (unless quiet).
/// - The sink is called with no lock of the log held, so calls from several threads may run at once (a sink
///   guards what it shares): it may log (its own lines skip the sink), capture, set another sink, or wait
///   for threads that log.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// `log` with a va_list.
void logv(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

/// Writes one line of detail (the start-up's steps, the platform's answers): like `log`, except that stderr
/// gets it only while details are on (`setLogDetails`); a capture or a sink gets it always.
void logDetail(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Switches the detail lines on stderr on or off (off at the start; the application's ORVITH_VERBOSE=1).
void setLogDetails(bool on);

/// Writes one finished line (no formatting).
void logLine(const std::string& line);

/// Sends every log line to `sink` instead of stderr; an empty function restores stderr. Waits for the old
/// sink's calls running on other threads, so it is not called once this returns; called from inside a sink,
/// it waits for nothing.
void setLogSink(std::function<void(const std::string& line)> sink);

/// Drops lines that would go to stderr (fuzz runs); captures and sinks still see them.
void setLogQuiet(bool quiet);

/// Starts collecting every line (drops what an earlier capture collected).
void startLogCapture();
/// Stops collecting and answers the lines collected.
std::vector<std::string> stopLogCapture();
/// The lines collected so far by the running capture.
std::vector<std::string> capturedLogLines();
/// True while a capture is on.
bool isCapturingLog();

}  // namespace gfx
