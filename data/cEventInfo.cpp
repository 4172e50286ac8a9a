// @file The holders of one server event record and of the user's progress record in an event.
#include "data/cEventInfo.h"

#include <algorithm>
#include <cstring>

cEventInfo::cEventInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

namespace {
constexpr size_t kTitleAt = 8;
constexpr size_t kTitleEnd = 395;  ///< the kind follows the title
constexpr size_t kStartAt = 491;
constexpr size_t kEndAt = 499;
}  // namespace

cEventInfo::cEventInfo(int64_t eventSeq, const std::string& title, int64_t start, int64_t end) {
    std::memset(&m_info, 0, sizeof(m_info));
    std::memcpy(m_info.raw, &eventSeq, sizeof(eventSeq));
    std::memcpy(m_info.raw + kTitleAt, title.data(), std::min(title.size(), kTitleEnd - kTitleAt - 1));
    std::memcpy(m_info.raw + kStartAt, &start, sizeof(start));
    std::memcpy(m_info.raw + kEndAt, &end, sizeof(end));
}

std::string cEventInfo::getTitle() const {
    const char* title = reinterpret_cast<const char*>(m_info.raw + kTitleAt);
    return std::string(title, strnlen(title, kTitleEnd - kTitleAt));
}

cEventInfo::~cEventInfo() = default;

int64_t cEventInfo::getEventSeq() const {
    int64_t sequence = 0;
    std::memcpy(&sequence, m_info.raw, sizeof(sequence));
    return sequence;
}

cEventUserInfo::cEventUserInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

cEventUserInfo::~cEventUserInfo() = default;
