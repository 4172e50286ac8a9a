// @file The game event log (so far only its instance and its release).
#pragma once

/// The game event log handed to the platform SDK; one instance, created on first use by
/// `getInstance` and deleted by `Release`. Only the instance exists yet.
///
/// Points of attention:
/// - `Release` without an instance does nothing; a later `getInstance` makes a new one.
/// - Main thread only.
class TovikLogAPI {
public:
    static TovikLogAPI* getInstance();
    /// Deletes the instance when it exists.
    static void Release();
    /// Whether an instance exists (none is made).
    static bool hasInstance() { return s_instance != nullptr; }

    TovikLogAPI(const TovikLogAPI&) = delete;
    TovikLogAPI& operator=(const TovikLogAPI&) = delete;

private:
    TovikLogAPI() = default;
    // Not wired yet: will flush and free the pending log entries.
    ~TovikLogAPI();

    static TovikLogAPI* s_instance;  ///< the instance, null until first use and after Release
};
