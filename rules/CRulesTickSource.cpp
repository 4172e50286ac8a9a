// @file The default rules tick over the engine's monotonic clock, and the wrap-safe 64-bit extension.
#include "rules/CRulesTickSource.h"

#include "host/engine/Clock.h"

namespace {

class CEngineTickSource : public CRulesTickSource {
public:
    uint32_t GetTickCount() override {
        return static_cast<uint32_t>(gfx::Clock::tickNanoseconds() / 1000000u);
    }
};

}  // namespace

CRulesTickSource* CRulesTickSource::Default() {
    static CEngineTickSource source;
    return &source;
}

uint64_t CRulesMonotonicClock::CountSlow(uint32_t raw) {
    m_rawBound = 0;  // the offset moves
    uint64_t count = 0;
    if (m_lastRaw == kNotStarted) {
        count = m_offset != 0 ? m_offset : (raw != 0 ? raw : 1);
    } else {
        const uint32_t step = raw - static_cast<uint32_t>(m_lastRaw);  // modulo 2^32: a wrap is a normal step
        count = m_offset + m_lastRaw;
        if (step < 0x80000000u) count += step;  // else the source jumped back: hold
    }
    m_offset = count - raw;
    m_lastRaw = raw;
    return count;
}

void CRulesMonotonicClock::SetCountBound(uint64_t count) {
    const uint64_t previous = Previous();
    if (m_lastRaw == kNotStarted || count <= previous) {
        m_rawBound = 0;
        return;
    }
    // Within 2^31 of the previous read, where Count takes the fast step (the offset does not move).
    const uint64_t ahead = count - previous;
    m_rawBound = m_lastRaw + (ahead < 0x80000000u ? ahead : 0x80000000u);
}

void CRulesMonotonicClock::Reset() {
    m_rawBound = 0;
    if (m_lastRaw == kNotStarted) return;
    m_offset += m_lastRaw;  // the count to resume from
    m_lastRaw = kNotStarted;
}
