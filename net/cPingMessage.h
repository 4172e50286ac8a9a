// @file The round-trip meter of the scene manager: keep-alives out, answers in, the average to a callback.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// Round-trip meter held by value by the scene manager.
///
/// A burst sends a keep-alive (100) and, on each answer (101), times it and sends the next, seven exchanges
/// back to back; after the seventh answer the average round trip in whole milliseconds (truncated) is
/// stored and goes to the result callback.
///
/// Points of attention:
/// - `ReqPing` does nothing unless ping checks are enabled in the global state and no burst runs.
/// - An answer that arrives while no burst runs is ignored (it belongs to no measurement).
/// - The counter is −1 while idle (also after Reset) and after the sixth answer of a burst.
/// - Times come from the clock module's tick (fake clocks move it).
/// - Main thread only.
class cPingMessage {
public:
    static constexpr int kBurstRequests = 5;  ///< counter at the start of a burst (seven exchanges)

    cPingMessage() = default;

    /// Binds the callback that receives the average round trip in milliseconds.
    void setResultCallback(std::function<void(int)> callback) { m_resultCallback = std::move(callback); }
    /// Starts a burst: counter 5, times cleared, time stamped, one keep-alive sent.
    void ReqPing();
    /// Handles a keep-alive answer (id 101 only).
    void OnReceive(char* message, int id, int length);
    /// Idle again: counter −1, times dropped (a running burst is abandoned).
    void clear();
    /// clear(), counted.
    void Reset();

    /// Calls the result callback.
    void reportResult(int milliseconds);

    int getCounter() const { return m_counter; }
    bool isRunning() const { return m_running; }
    int getLastResult() const { return m_lastResult; }
    int getReqPingCount() const { return m_reqPingCount; }
    int getReceiveCount() const { return m_receiveCount; }
    int getResetCount() const { return m_resetCount; }

private:
    int m_counter = -1;                         ///< keep-alives still to send, −1 idle
    int m_lastResult = 0;                       ///< last average, milliseconds
    uint64_t m_stamp = 0;                       ///< tick of the last request, nanoseconds
    std::vector<double> m_times;                ///< round trips of the current burst, seconds
    std::function<void(int)> m_resultCallback;  ///< receives the average in milliseconds
    bool m_running = false;                     ///< a burst runs
    int m_reqPingCount = 0;                     ///< ReqPing calls since construction
    int m_receiveCount = 0;                     ///< OnReceive calls since construction
    int m_resetCount = 0;                       ///< Reset calls since construction
};
