// @file The after-login network watch (so far only the members the application object calls).
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// The network watch that runs after login (cSingleton<cStaticScheduler>). Only the members the
/// application object calls exist yet.
///
/// Points of attention:
/// - Main thread only.
class cStaticScheduler : public gfx::Ref, public cSingleton<cStaticScheduler> {
public:
    cStaticScheduler();
    // Not wired yet: will unschedule the watch's jobs.
    ~cStaticScheduler() override;

    // Not wired yet: will answer whether the watch runs; answers the flag set by setIsPlay.
    bool getIsPlay() const { return m_isPlay; }
    // Not wired yet: will be set when the watch starts and stops.
    void setIsPlay(bool play) { m_isPlay = play; }
    // Not wired yet: will re-check the network state at once.
    void CheckNetworkState();
    // Not wired yet: will stop the watch's schedules.
    void Stop();

private:
    bool m_isPlay = false;  ///< the watch runs
};
