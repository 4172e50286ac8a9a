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
    /// The tick's storage: a reader that keeps it reads the tick without asking (it must not outlive this).
    const uint32_t* NowAddress() const { return &m_now; }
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
/// The count is kept as an offset to the source value, so a read that neither wraps nor jumps back (every
/// read but a few) adds nothing up: it answers offset + value and notes the value.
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
        return Count(from->IsStepped() ? static_cast<const CSteppedTickSource*>(from)->Now() : from->GetTickCount());
    }
    /// Counts `raw`, a value the caller read from the source, as Now() counts its read.
    uint64_t Count(uint32_t raw) {
        // Below 2^31 only for a started clock whose source moved forward without wrapping.
        if (static_cast<uint64_t>(raw) - m_lastRaw < 0x80000000u) {
            m_lastRaw = raw;
            return m_offset + raw;
        }
        return CountSlow(raw);
    }
    /// The count Count(`raw`) would answer, into `count`, without noting the read: true when the clock has
    /// started and `raw` is at most 2^31 - 1 ms after the previous read without a wrap (Count's fast step);
    /// false otherwise (nothing written).
    bool Peek(uint32_t raw, uint64_t& count) const {
        if (static_cast<uint64_t>(raw) - m_lastRaw >= 0x80000000u) return false;
        count = m_offset + raw;
        return true;
    }
    /// Counts `raw` as Count does and answers true when it is at or after the previous read and below the
    /// bound of SetCountBound (the count then stays below that bound); else false, and nothing is noted.
    bool CountBelowBound(uint32_t raw) {
        if (raw < m_lastRaw || raw >= m_rawBound) return false;
        m_lastRaw = raw;
        return true;
    }
    /// Sets the bound of CountBelowBound to the source values that, read after the previous read, count
    /// below `count` (none when the previous read is not below it, or there was none). A source value that
    /// wraps, a jump back and Reset end the bound (they move the count's offset).
    void SetCountBound(uint64_t count);
    /// Ends the bound of CountBelowBound.
    void ClearCountBound() { m_rawBound = 0; }
    /// The count answered by the previous read (0 before the first).
    uint64_t Previous() const { return m_lastRaw == kNotStarted ? 0 : m_offset + m_lastRaw; }
    /// Forgets the previous read (the next Now() starts counting from its read).
    void Reset();

private:
    static constexpr uint64_t kNotStarted = 1ull << 63; ///< m_lastRaw before the first read

    /// The first read, a wrap of the source or a backward jump.
    uint64_t CountSlow(uint32_t raw);

    uint64_t m_lastRaw = kNotStarted; ///< the source value of the previous read; kNotStarted before the first
    /// The count minus the source value of the previous read (modulo 2^64); before the first read, the count
    /// to resume from (0: start at the source's value).
    uint64_t m_offset = 0;
    /// CountBelowBound's source values are below this one (0: no bound); set only with m_offset unchanged.
    uint64_t m_rawBound = 0;
};
