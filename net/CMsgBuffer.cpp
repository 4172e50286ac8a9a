// @file Fixed pools of reusable message buffers: the building pool and the received-copy pool.
#include "net/CMsgBuffer.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// Lends out zeroed heap buffers from a fixed ring, so that handling a message seldom needs an
// allocation. A unit leaves through FindFreeBuf or the inline paths of the header, may grow
// through PrepareMore while it is held, and is free again once its in-use flag is cleared. The
// dirty count ties one loan to the next: it tells a zero-filling hand-out how many leading bytes
// to wipe.
CBufferUnit::~CBufferUnit() { std::free(m_pData); }

char* CBufferUnit::Init(int n) {
    if (n < 0) return nullptr;
    const int size = n > kInitialSize ? n : kInitialSize;
    char* memory = static_cast<char*>(std::calloc(static_cast<size_t>(size), 1));
    if (!memory) return nullptr;
    // The old block goes only after calloc has succeeded, so a failed Init leaves the unit as it
    // was.
    std::free(m_pData);
    m_pData = memory;
    m_nSize = size;
    m_nDirty = m_bUse ? size : 0;
    return m_pData;
}

char* CBufferUnit::Resize(int n) {
    if (n <= m_nSize) return m_pData;
    char* memory = static_cast<char*>(std::realloc(m_pData, static_cast<size_t>(n)));
    if (!memory) return nullptr;
    std::memset(memory + m_nSize, 0, static_cast<size_t>(n - m_nSize));
    m_pData = memory;
    m_nSize = n;
    if (m_bUse) m_nDirty = n;
    return m_pData;
}

char* CBufferUnit::PrepareMore(int n) {
    if (n < 0) return nullptr;
    if (!m_pData) return Init(n);
    if (m_nSize >= n) return m_pData;
    // Keeps 2 * n within int. Asking for 60,000 bytes of a 51,200-byte unit gives 120,000.
    if (n > INT_MAX / 2) return nullptr;
    return Resize(2 * n);
}

void CBufferUnit::Clear() {
    m_pData = nullptr;
    m_nSize = 0;
    m_nDirty = 0;
}

// Out of line: the pools' first use (a guarded static) stays out of every hand-out's path.
__attribute__((noinline)) CMsgBuffer::CMsgBuffer() {
    for (CBufferUnit& unit : m_Units) unit.Init(CBufferUnit::kInitialSize);
}

CMsgBuffer::~CMsgBuffer() {}

CBufferUnit* CMsgBuffer::FindFreeBuf(bool zeroFill) {
    int index = m_nLast;
    // Visits each unit once, ending with the one handed out last. With m_nLast at 19 the search
    // starts at index 0.
    for (int step = 1; step <= kUnitCount; ++step) {
        index = index + 1 < kUnitCount ? index + 1 : 0;
        CBufferUnit& unit = m_Units[index];
        if (unit.m_bUse) continue;
        if (unit.m_pData) {
            const int dirty = unit.m_nDirty < unit.m_nSize ? unit.m_nDirty : unit.m_nSize;
            if (zeroFill && dirty > 0) {
                std::memset(unit.m_pData, 0, static_cast<size_t>(dirty));
                unit.m_nDirty = 0;
            }
        } else if (!unit.Init(CBufferUnit::kInitialSize)) {
            continue;
        }
        if (zeroFill) unit.m_nDirty = unit.m_nSize;  // the holder may write anywhere
        unit.m_bUse = true;
        m_nLast = index;
        return &unit;
    }
    return nullptr;
}

int CMsgBuffer::GetUsedCount() const {
    int used = 0;
    for (const CBufferUnit& unit : m_Units) used += unit.m_bUse ? 1 : 0;
    return used;
}

CBufferUnit* CMsgBuffer::GetUnit(int index) {
    if (index < 0 || index >= kUnitCount) return nullptr;
    return &m_Units[index];
}
