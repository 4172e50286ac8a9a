// @file The round-trip meter of the scene manager: heartbeats out, ping answers in, the average to a callback.
#pragma once

#include <functional>

/// Round-trip meter held by value by the scene manager.
///
/// A measurement sends heartbeats one after another and times each answer (message 101);
/// after the last answer the average round trip in milliseconds goes to the result callback.
///
/// Points of attention:
/// - Main thread only.
/// - The counter is -1 while no measurement runs (also after Reset).
class cPingMessage {
public:
    cPingMessage() = default;

    /// Binds the callback that receives the average round trip in milliseconds.
    void setResultCallback(std::function<void(int)> callback) { m_resultCallback = std::move(callback); }
    // Not wired yet: will send the first heartbeat of a measurement when ping checks are enabled
    // and none runs; for now it only counts the requests.
    void ReqPing();
    // Not wired yet: will record one answer and report the average after the last; for now it counts.
    void OnReceive(char* message, int id, int length);
    /// Counter back to -1, samples dropped.
    void Reset();

    /// Calls the result callback (what the last answer of a measurement does).
    void reportResult(int milliseconds);

    int getCounter() const { return m_counter; }
    int getReqPingCount() const { return m_reqPingCount; }
    int getReceiveCount() const { return m_receiveCount; }
    int getResetCount() const { return m_resetCount; }

private:
    std::function<void(int)> m_resultCallback;  ///< receives the average in milliseconds
    int m_counter = -1;       ///< answers of the running measurement, -1 = none running
    int m_reqPingCount = 0;   ///< ReqPing calls since construction
    int m_receiveCount = 0;   ///< OnReceive calls since construction
    int m_resetCount = 0;     ///< Reset calls since construction
};
