// @file A timed file-load event: loads one event data file into its table while its window is open.
#pragma once

#include <cstdint>
#include <string>

#include "data/stFileInfo.h"
#include "host/engine/Ref.h"

/// One announced event data file. While its window [startTime, endTime) is open on the server clock
/// (cGlobal::getServerTime) the file is loaded into the table registered under its table name
/// (cDataManager); when the window closes the file is cleared again and the table falls back to the files
/// it had before. Created and released by cEventManager; reference-counted.
///
/// States: idle (nothing scheduled), waiting (start watched), loaded (end watched). The start and end are
/// watched on every scheduler tick against the server clock, so the switch happens on the first tick at
/// or after the time, even after the engine was paused or the server time was re-synchronised.
///
/// Points of attention:
/// - A "*" in the table name stands for the files numbered 0 to 99: each is loaded (absent ones fail
///   silently) and cleared.
/// - `setEventInfo` always ends an earlier load first, so a changed window never leaves the old file in.
/// - A window that has ended before its start was reached is never loaded.
/// - Releasing the event clears it first. Main thread only.
class cFileLoadEvent : public gfx::Ref {
public:
    /// A new event (count 1, owned by the caller), idle.
    static cFileLoadEvent* create();
    ~cFileLoadEvent() override;

    /// Copies the descriptor and runs the event.
    void setEventInfo(stFileInfo& descriptor);
    const stFileInfo& getEventInfo() const { return m_info; }

    /// Ends a running load at once (the file is cleared) or cancels a pending start; then watches the start
    /// unless the window is over.
    void run();
    /// Ends a running load at once, or cancels a pending start.
    void clear();

    /// startTime minus the server time, in seconds.
    int64_t getStartRemainTime();
    /// endTime minus the server time, in seconds.
    int64_t getEndRemainTime();
    /// The end remain time is 0 or less.
    bool isExpired();

    bool isLoaded() const { return m_loaded; }
    /// A start is pending (the event waits for its window).
    bool isWaiting() const { return m_waiting; }

private:
    cFileLoadEvent() = default;

    void watchStart(float dt);
    void watchEnd(float dt);
    void startStep();
    void endStep();
    /// Loads (or clears) the descriptor, or its 100 numbered copies when the table name holds a "*".
    void forEachFile(bool load);

    stFileInfo m_info;      ///< the event's descriptor
    bool m_loaded = false;  ///< the file is currently loaded
    bool m_waiting = false; ///< the start is being watched
};
