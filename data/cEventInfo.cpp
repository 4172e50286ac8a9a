// @file The holders of one server event record and of the user's progress record in an event.
#include "data/cEventInfo.h"

#include <cstring>

cEventInfo::cEventInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

cEventInfo::cEventInfo(int64_t eventSeq, const std::string& title, int64_t start, int64_t end)
    : m_title(title), m_start(start), m_end(end) {
    std::memset(&m_info, 0, sizeof(m_info));
    std::memcpy(m_info.raw, &eventSeq, sizeof(eventSeq));
}

cEventInfo::~cEventInfo() = default;

int64_t cEventInfo::getEventSeq() const {
    int64_t sequence = 0;
    std::memcpy(&sequence, m_info.raw, sizeof(sequence));
    return sequence;
}

cEventUserInfo::cEventUserInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

cEventUserInfo::~cEventUserInfo() = default;
