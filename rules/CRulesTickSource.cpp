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

uint64_t CRulesMonotonicClock::Now(CRulesTickSource* source) {
    if (!source) source = CRulesTickSource::Default();
    const uint32_t raw = source->GetTickCount();
    if (!m_started) {
        m_started = true;
        m_lastRaw = raw;
        if (m_now == 0) m_now = raw != 0 ? raw : 1;
        return m_now;
    }
    const uint32_t step = raw - m_lastRaw;  // modulo 2^32: a wrap is a normal step
    m_lastRaw = raw;
    if (step < 0x80000000u) m_now += step;  // else the source jumped back: hold
    return m_now;
}
