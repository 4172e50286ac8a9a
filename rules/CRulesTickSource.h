// @file The millisecond tick the rules engine reads its deadlines from, and its wrap-safe 64-bit extension.
#pragma once

#include <cstdint>

/// Source of the rules engine's millisecond tick: a free-running 32-bit counter like the platform's
/// GetTickCount (its origin means nothing; it wraps after about 49.7 days).
///
/// The process-wide default reads the engine's monotonic clock (gfx::Clock::tickNanoseconds, which the
/// tests can override). A host or a test may hand an engine its own source (`CBoardProcessBase::
/// SetTickSource`); tests use `CSteppedTickSource` and step it explicitly.
///
/// --- Points of attention ---
/// - Units are milliseconds. Only differences between two reads mean something.
/// - The source is not owned by the engine that reads it; it must outlive it.
class CRulesTickSource {
public:
    virtual ~CRulesTickSource() = default;
    /// The current tick in milliseconds, modulo 2^32.
    virtual uint32_t GetTickCount() = 0;

    /// The process-wide default source (the monotonic engine clock).
    static CRulesTickSource* Default();

    /// A CSteppedTickSource: its tick is read without a call (the engines read it every frame).
    bool IsStepped() const { return m_stepped; }

protected:
    CRulesTickSource() = default;
    explicit CRulesTickSource(bool stepped) : m_stepped(stepped) {}

private:
    bool m_stepped = false; ///< the object is a CSteppedTickSource
};

/// A tick source that moves only when told: for tests and for hosts that step time themselves.
class CSteppedTickSource final : public CRulesTickSource {
public:
    explicit CSteppedTickSource(uint32_t start = 0) : CRulesTickSource(true), m_now(start) {}
    uint32_t GetTickCount() override { return m_now; }
    /// The tick, as GetTickCount answers it.
    uint32_t Now() const { return m_now; }
    /// Moves the tick forward (wrapping modulo 2^32).
    void Advance(uint32_t milliseconds) { m_now += milliseconds; }
    /// Sets the tick to any value (a backward value models a clock change).
    void Set(uint32_t now) { m_now = now; }

private:
    uint32_t m_now; ///< the current tick, ms
};

/// Extends a 32-bit tick source to a 64-bit monotonic millisecond count that never goes back.
///
/// Each read adds the forward distance since the previous read (computed modulo 2^32, so a wrap of the
/// source is a normal step). A distance of 2^31 ms or more is taken as the source jumping backwards
/// (a clock change): it adds nothing, and counting resumes from the new value. So deadlines measured on
/// this count neither fire early after a wrap nor stall after a backward jump.
///
/// --- Points of attention ---
/// - A forward jump of 2^31 ms (about 24.8 days) or more between two reads is taken as a backward jump.
/// - Now() starts at the source's value on the first read (1 when that is 0, which is kept free as
///   "not set"), so the low 32 bits of the count follow the source's own tick values.
class CRulesMonotonicClock {
public:
    /// Reads the source once and answers the 64-bit count in milliseconds.
    uint64_t Now(CRulesTickSource* source) {
        CRulesTickSource* from = source ? source : CRulesTickSource::Default();
        const uint32_t raw =
            from->IsStepped() ? static_cast<const CSteppedTickSource*>(from)->Now() : from->GetTickCount();
        if (!m_started) return Start(raw);
        const uint32_t step = raw - m_lastRaw;  // modulo 2^32: a wrap is a normal step
        m_lastRaw = raw;
        if (step < 0x80000000u) m_now += step;  // else the source jumped back: hold
        return m_now;
    }
    /// Forgets the previous read (the next Now() starts counting from its read).
    void Reset() { m_started = false; }

private:
    /// The first read: counting starts from it.
    uint64_t Start(uint32_t raw);

    bool m_started = false; ///< a first read was made
    uint32_t m_lastRaw = 0; ///< the source value of the previous read
    uint64_t m_now = 0;     ///< the count at the previous read
};
