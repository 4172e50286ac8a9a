// @file Fixed-size byte ring into which the network client puts framed messages.
#include "net/RingBuffer.h"

#include <cstring>

// Queues bytes in one allocation, tracked by a read offset, a write offset and a free-byte count.
// The count is what tells a full ring from an empty one, since the two offsets are equal in both
// cases.
RingBuffer::RingBuffer(int size) {
    if (size < 1) return;
    m_pData = new char[static_cast<size_t>(size)]();
    m_nSize = size;
    m_nFree = size;
}

RingBuffer::~RingBuffer() { delete[] m_pData; }

int RingBuffer::Write(const char* data, int n) {
    // A ring of size 0 also stops here because its free count is 0, so the modulo below never
    // divides by zero.
    if (!data || n < 1 || m_nFree == 0) return 0;
    const int count = n < m_nFree ? n : m_nFree;
    const int first = count < m_nSize - m_nWritePos ? count : m_nSize - m_nWritePos;
    std::memcpy(m_pData + m_nWritePos, data, static_cast<size_t>(first));
    // With size 10, write offset 8 and count 5, two bytes go to the end, three to the start, and
    // the offset becomes 3.
    if (count > first) std::memcpy(m_pData, data + first, static_cast<size_t>(count - first));
    m_nWritePos = (m_nWritePos + count) % m_nSize;
    m_nFree -= count;
    return count;
}

int RingBuffer::Peek(char* out, int n) const {
    const int filled = m_nSize - m_nFree;
    if (!out || n < 1 || filled == 0) return 0;
    const int count = n < filled ? n : filled;
    const int first = count < m_nSize - m_nReadPos ? count : m_nSize - m_nReadPos;
    std::memcpy(out, m_pData + m_nReadPos, static_cast<size_t>(first));
    if (count > first) std::memcpy(out + first, m_pData, static_cast<size_t>(count - first));
    return count;
}

int RingBuffer::Read(char* out, int n) {
    const int count = Peek(out, n);
    if (count == 0) return 0;
    m_nReadPos = (m_nReadPos + count) % m_nSize;
    m_nFree += count;
    return count;
}

void RingBuffer::Empty() {
    if (m_pData) std::memset(m_pData, 0, static_cast<size_t>(m_nSize));
    m_nFree = m_nSize;
    m_nReadPos = 0;
    m_nWritePos = 0;
}
