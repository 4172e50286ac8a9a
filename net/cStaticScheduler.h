// @file The network watchdog that runs after login: the global state's periodic jobs and the connection check.
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// The network watchdog (cSingleton<cStaticScheduler>). Idle until `Play()` after login; then every 0.2 s it
/// runs the localisation manager's update and the global state's `GlobalScheduler`, and every second the
/// global state's `GlobalSchedulerOneSecond` and `CheckNetworkState` (network type change, keep-alive,
/// silence).
///
/// Points of attention:
/// - `Stop()` runs at every `cNet::CloseAllSocket`, reconnect, restart and at the intro.
/// - A change of the device's network status, or more than 25 ticks of silence, force-closes both
///   connections (the type-2 disconnect box); the check then ends for that second.
/// - Main thread only.
class cStaticScheduler : public gfx::Ref, public cSingleton<cStaticScheduler> {
public:
    static constexpr float kJobInterval = 0.2f;    ///< seconds between the short jobs
    static constexpr float kCheckInterval = 1.0f;  ///< seconds between connection checks

    cStaticScheduler();
    ~cStaticScheduler() override;

    virtual bool getIsPlay() const { return m_isPlay; }
    virtual void setIsPlay(bool play) { m_isPlay = play; }
    virtual int getNetworkState() const { return m_networkState; }
    virtual void setNetworkState(int state) { m_networkState = state; }

    /// Starts: flag on, network status sampled, both jobs scheduled, the network client's receive and send
    /// ticks set to its tick counter.
    void Play();
    /// Stops: flag off, network status sampled, both jobs unscheduled, the ticks set to the tick counter.
    void Stop();
    /// The 0.2-second job.
    void Update(float dt);
    /// The one-second job: the global state's one-second job, then `CheckNetworkState`.
    void NetworkStateCheckSchedule(float dt);
    /// Network type change, keep-alive and silence check.
    void CheckNetworkState();

private:
    /// The network client's receive and send ticks become its tick counter (when it exists).
    static void resetNetTicks();

    bool m_isPlay = false;   ///< the watchdog runs
    int m_networkState = 0;  ///< last sampled network status
};
