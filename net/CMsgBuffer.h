// @file Fixed pools of reusable message buffers: the building pool and the received-copy pool.
#pragma once

/// One pooled buffer. Its memory only grows and is freed by the destructor.
///
/// Points of attention:
/// - `Prepare` may move the memory (growth keeps the contents): re-read `m_pData` after it.
/// - `Clear` forgets the memory without freeing it (the caller has taken it over).
class CBufferUnit {
public:
    /// Memory a unit gets the first time it is prepared.
    static constexpr int kInitialSize = 51200;

    CBufferUnit() = default;
    ~CBufferUnit();
    CBufferUnit(const CBufferUnit&) = delete;
    CBufferUnit& operator=(const CBufferUnit&) = delete;

    /// Gives a unit without memory max(n, 51,200) zero-filled bytes; grows a smaller unit to 2 × n,
    /// keeping the contents. Returns the memory, or null for n < 0 or n too large to double.
    char* Prepare(int n) {
        if (n >= 0 && m_pData && n <= m_nSize) return m_pData;  // already large enough: the usual case
        return PrepareMore(n);
    }
    /// Allocates max(n, 51,200) zero-filled bytes (frees the old memory).
    char* Init(int n);
    /// Grows to n bytes keeping the contents (the new part is zero); does nothing when n ≤ size.
    char* Resize(int n);
    /// Forgets the memory without freeing it.
    void Clear();

    bool m_bUse = false;      ///< handed out and not released yet
    int m_nSize = 0;          ///< bytes of memory
    char* m_pData = nullptr;  ///< the memory, owned
    /// Leading bytes that may be non-zero: the next hand-out zero-fills only these. A unit handed out
    /// counts as dirty over its whole size; a holder that knows it wrote less may lower it before release.
    int m_nDirty = 0;

private:
    /// Prepare for a unit without memory, one too small or a negative n.
    char* PrepareMore(int n);
};

/// A pool of 20 units handed out in rotation. Two process-wide pools exist (`GetMsgBuildPool`,
/// `GetMsgRecvPool`); tests may make their own.
///
/// Points of attention:
/// - A unit handed out is zero-filled over its whole size; give it back with `Release` (or clear `m_bUse`).
/// - Main thread only: there is no lock.
class CMsgBuffer {
public:
    static constexpr int kUnitCount = 20;

    /// Gives every unit 51,200 zero-filled bytes.
    CMsgBuffer();
    virtual ~CMsgBuffer();
    CMsgBuffer(const CMsgBuffer&) = delete;
    CMsgBuffer& operator=(const CMsgBuffer&) = delete;

    /// Starting after the unit handed out last, the first free unit (zero-filled, marked in use); null
    /// when all 20 are in use.
    CBufferUnit* GetFreeBuf() { return GetFreeBuf(true); }
    /// The same; `zeroFill` false skips the zero-fill for a scratch unit: its holder must then raise
    /// `m_nDirty` to cover what it wrote before releasing it.
    CBufferUnit* GetFreeBuf(bool zeroFill) {
        // The unit after the last one handed out is free in the usual rotation: a scratch hand-out takes it
        // as it is.
        const int next = m_nLast + 1 < kUnitCount ? m_nLast + 1 : 0;
        CBufferUnit& unit = m_Units[next];
        if (!zeroFill && !unit.m_bUse && unit.m_pData) {
            unit.m_bUse = true;
            m_nLast = next;
            return &unit;
        }
        return FindFreeBuf(zeroFill);
    }
    /// The unit after the one handed out last when it is free and holds at least n bytes (n ≥ 1): taken
    /// as it is, as GetFreeBuf(false) takes it; null otherwise (nothing changes).
    CBufferUnit* TakeNextAsIs(int n) {
        const int next = m_nLast + 1 < kUnitCount ? m_nLast + 1 : 0;
        CBufferUnit& unit = m_Units[next];
        if (unit.m_bUse || n > unit.m_nSize) return nullptr;  // a unit without memory has size 0
        unit.m_bUse = true;
        m_nLast = next;
        return &unit;
    }
    /// Marks a unit free again; null does nothing.
    static void Release(CBufferUnit* unit) {
        if (unit) unit->m_bUse = false;
    }
    /// Units in use now.
    int GetUsedCount() const;
    /// The unit at `index` (0..19), for tests and diagnostics; null outside.
    CBufferUnit* GetUnit(int index);

private:
    /// GetFreeBuf's search of the rotation, zero-filling when asked.
    CBufferUnit* FindFreeBuf(bool zeroFill);

    int m_nLast = kUnitCount - 1;        ///< index of the unit handed out last
    CBufferUnit m_Units[kUnitCount];     ///< the units
};

/// The pool of messages under construction (and of the temporary inflate buffer).
__attribute__((always_inline)) inline CMsgBuffer& GetMsgBuildPool() {
    static CMsgBuffer pool;
    return pool;
}
/// The pool of received copies (one per framed message).
inline CMsgBuffer& GetMsgRecvPool() {
    static CMsgBuffer pool;
    return pool;
}
