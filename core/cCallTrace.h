// @file Record of the calls made into the library's seams (platform bridges, start-up and shut-down steps, placeholders), for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// Process-wide list of call names ("cSoundManager::Init", "~cNet") that members at the library's seams
/// append to (platform bridges, network and scene start-up and shut-down steps, popups and the
/// placeholders of subsystems not built yet), so tests can check the order in which they are reached. Off by default: while off nothing is kept and the listener is
/// not called.
///
/// Points of attention:
/// - Main thread only; no lock.
/// - Names only, except `recordCall`: a caller may add the game values it was given ("cKZUIView::showPromotionView(12)"); nothing secret (keys, tokens, user texts) is recorded.
/// - The listener runs inside the recording call, before it returns; it may read any state but
///   must not record itself.
/// - `reset` switches recording off, forgets the calls and drops the listener.
class cCallTrace {
public:
    cCallTrace() = delete;

    using Listener = std::function<void(const std::string& name)>;

    static void setEnabled(bool enabled);
    static bool isEnabled();
    /// Appends `name` (null ignored) and calls the listener, while enabled.
    static void record(const char* name);
    /// Appends "name(args)" (args already written as texts, comma-separated), while enabled.
    static void recordCall(const char* name, const std::string& args);
    static const std::vector<std::string>& calls();
    /// Whether `name` was recorded since the last clear.
    static bool contains(const std::string& name);
    /// Forgets the calls (recording state and listener unchanged).
    static void clear();
    /// An empty function removes the listener.
    static void setListener(Listener listener);
    static void reset();
};
