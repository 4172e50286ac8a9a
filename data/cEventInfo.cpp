// @file The holders of one server event record and of the user's progress record in an event.
#include "data/cEventInfo.h"

#include <algorithm>
#include <cstring>

cEventInfo::cEventInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

cEventInfo::cEventInfo(int64_t eventSeq, const std::string& title, int64_t start, int64_t end) {
    std::memset(&m_info, 0, sizeof(m_info));
    m_info.EVENT_SEQ = eventSeq;
    std::memcpy(m_info.TITLE, title.data(), std::min(title.size(), sizeof(m_info.TITLE) - 1));
    m_info.START_DATETIME = start;
    m_info.END_DATETIME = end;
}

std::string cEventInfo::getTitle() const {
    return std::string(m_info.TITLE, strnlen(m_info.TITLE, sizeof(m_info.TITLE)));
}

cEventInfo::~cEventInfo() = default;

int64_t cEventInfo::getEventSeq() const { return m_info.EVENT_SEQ; }

cEventUserInfo::cEventUserInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

cEventUserInfo::~cEventUserInfo() = default;
