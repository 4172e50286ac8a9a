// @file A zero-filled scratch buffer of the renderer library.
#include "host/render/Q7InstantBuffer.h"

#include <algorithm>

Q7InstantBuffer::Q7InstantBuffer(size_t size) : m_bytes(size + 1, '\0') {}

char* Q7InstantBuffer::Reserve(size_t size)
{
    if (size > Size()) {
        m_bytes.assign(size + 1, '\0');
    } else {
        Clear();
    }
    return m_bytes.data();
}

void Q7InstantBuffer::Clear()
{
    std::fill(m_bytes.begin(), m_bytes.end(), '\0');
}
