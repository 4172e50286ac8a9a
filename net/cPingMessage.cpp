// @file The round-trip meter of the scene manager: keep-alives out, answers in, the average to a callback.
#include "net/cPingMessage.h"

#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "net/cNet.h"

// Measures the round trip with a chain of heartbeats: ReqPing sends the first, and OnReceive times
// each answer and sends the next until the counter runs out, then reports the average. m_running
// admits one burst at a time.
void cPingMessage::ReqPing() {
    ++m_reqPingCount;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global || !global->getenablePingCheck() || m_running) return;
    m_running = true;
    m_counter = kBurstRequests;
    m_times.clear();
    m_stamp = gfx::Clock::tickNanoseconds();
    cSingleton<cNet>::sharedClass()->SendCS_HEARTBEAT();
}

void cPingMessage::OnReceive(char* message, int id, int length) {
    (void)message;
    (void)length;
    ++m_receiveCount;
    if (id != cNet::kHeartbeatAnswerId || !m_running) return;
    const uint64_t now = gfx::Clock::tickNanoseconds();
    m_times.push_back(static_cast<double>(now - m_stamp) / 1e9);
    m_stamp = now;
    // Tested before the decrement, so counters 5 down to 0 allow six further sends; the seventh
    // answer finds -1 and ends the burst.
    if (m_counter >= 0) {
        cSingleton<cNet>::sharedClass()->SendCS_HEARTBEAT();
        --m_counter;
        return;
    }
    m_running = false;
    double sum = 0.0;
    for (double seconds : m_times) sum += seconds;
    // The sample pushed above guarantees a divisor of at least 1.
    m_lastResult = static_cast<int>(sum / static_cast<double>(m_times.size()) * 1000.0);
    m_times.clear();
    reportResult(m_lastResult);
}

void cPingMessage::clear() {
    m_counter = -1;
    m_running = false;
    m_times.clear();
}

void cPingMessage::Reset() {
    clear();
    ++m_resetCount;
}

void cPingMessage::reportResult(int milliseconds) {
    if (m_resultCallback) m_resultCallback(milliseconds);
}
