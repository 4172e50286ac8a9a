// @file The server's notice list message (18030): a 16-bit count and that many notice records.
#include "net/CSC_NOTICE.h"

#include <cstdint>

#include "net/CCommMsg.h"

int CSC_NOTICE::Get(const char* data, int length) {
    m_notices.clear();
    CCommMsg message;
    if (!message.GetHeader(data, length)) return 0;
    uint16_t count = 0;
    if (!message.TakeData(&count, sizeof(count))) return 0;
    if (static_cast<long long>(count) * static_cast<long long>(sizeof(_NOTICE_INFO)) > message.GetRemaining()) {
        return 0;
    }
    m_notices.resize(count);
    for (uint16_t i = 0; i < count; ++i) message.TakeData(&m_notices[i], sizeof(_NOTICE_INFO));
    return 1;
}

void CSC_NOTICE::Add(const _NOTICE_INFO* notice) {
    if (notice) m_notices.push_back(*notice);
}

const _NOTICE_INFO* CSC_NOTICE::GetNotice(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_notices[static_cast<size_t>(index)];
}
