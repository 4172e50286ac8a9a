// @file The game event log (so far only its instance and its release).
#pragma once

#include <atomic>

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
    // Not wired yet: the three counters of the log (kept with its entries); the intro scene resets them.
    void ResetCounters() { m_counters[0] = m_counters[1] = m_counters[2] = 0; }
    /// One of the three counters (0..2); 0 for any other index.
    int getCounter(int index) const { return index >= 0 && index < 3 ? m_counters[index] : 0; }
    void setCounterForTest(int index, int value) {
        if (index >= 0 && index < 3) m_counters[index] = value;
    }

    // Not wired yet: will log an invitation to a game (the network, or 7 for a room invitation) and a friend
    // invitation; record the calls for now.
    void InvitePlayGame(int network);
    void InviteFriend(int network);
    // Not wired yet: will log a finished tutorial (its number and part 1 or 2); records the call for now.
    void CompleteTutorial(int tutorial, int part);

    /// The patch versions of the start-up events, written by the patch list reader (any thread): the
    /// version installed before the patch and the newest listed one.
    static void setCurrentPatchVersion(int version) { s_currentPatchVersion.store(version); }
    static int getCurrentPatchVersion() { return s_currentPatchVersion.load(); }
    static void setUpdatePatchVersion(int version) { s_updatePatchVersion.store(version); }
    static int getUpdatePatchVersion() { return s_updatePatchVersion.load(); }
    TovikLogAPI(const TovikLogAPI&) = delete;
    TovikLogAPI& operator=(const TovikLogAPI&) = delete;

private:
    TovikLogAPI() = default;
    // Not wired yet: will flush and free the pending log entries.
    ~TovikLogAPI();

    static TovikLogAPI* s_instance;  ///< the instance, null until first use and after Release
    static std::atomic<int> s_currentPatchVersion;  ///< installed patch version before the patch
    static std::atomic<int> s_updatePatchVersion;   ///< newest listed patch version
    int m_counters[3] = {0, 0, 0};   ///< the three counters the intro scene resets
};
