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

uint64_t CRulesMonotonicClock::Start(uint32_t raw) {
    m_started = true;
    m_lastRaw = raw;
    if (m_now == 0) m_now = raw != 0 ? raw : 1;
    return m_now;
}
