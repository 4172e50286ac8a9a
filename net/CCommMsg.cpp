// @file One network message (so far only the class-wide compression threshold).
#include "net/CCommMsg.h"

int CCommMsg::s_compressSizeLimit = 0;

#include <cstdint>
#include <cstring>

bool CCommMsg::GetHeader(const char* data, int length) {
    m_data = nullptr;
    m_total = 0;
    m_cursor = 0;
    m_msgId = 0;
    if (!data || length < kHeaderSize) return false;
    if (data[0] != 'P' || data[1] != 'T') return false;
    int16_t id = 0;
    int32_t bodyLength = 0;
    std::memcpy(&id, data + 2, sizeof(id));
    std::memcpy(&bodyLength, data + 4, sizeof(bodyLength));
    const uint8_t state = static_cast<uint8_t>(data[8]);
    const uint8_t compression = static_cast<uint8_t>(data[9]);
    if (state != 1 || compression >= 8) return false;  // scrambled or compressed: not readable yet
    if (bodyLength < 0 || bodyLength > length - kHeaderSize) return false;
    m_data = data;
    m_total = kHeaderSize + bodyLength;
    m_cursor = kHeaderSize;
    m_msgId = id;
    return true;
}

bool CCommMsg::TakeData(void* out, int size) {
    if (!m_data || !out || size < 0 || size > m_total - m_cursor) return false;
    std::memcpy(out, m_data + m_cursor, static_cast<size_t>(size));
    m_cursor += size;
    return true;
}
