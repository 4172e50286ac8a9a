// @file The debug log object; it writes nowhere.
#pragma once

/// Debug log with one function-local static instance. LogE accepts a printf-style message and drops it
/// (the program's real log goes through Q7Log).
class cLog {
public:
    /// The single instance, built on first use.
    static cLog* GetInstance();
    /// Does nothing.
    void LogE(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
