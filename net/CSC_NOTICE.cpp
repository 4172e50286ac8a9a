// @file The server's notice list message (18030): a 16-bit count and that many notice records.
#include "net/CSC_NOTICE.h"

int CSC_NOTICE::Add(const _NOTICE_INFO* notice) {
    if (!notice) return 0;
    if (!m_Msg.IsBuilding() || !m_pCount) Set();
    return CCommListMsg<_NOTICE_INFO>::Add(notice);
}

int CSC_NOTICE::Keep(int ok) {
    if (!ok) {
        m_pCount = nullptr;
        m_pList = nullptr;
    }
    return ok;
}
