// @file The order of the floating entries.
#include "data/GlobalClientRecords.h"

#include "data/ClientLobbyRecords.h"

// Ranks two floating entries by the first key on which they differ, so a later key counts only on
// a tie; entries equal in every compared key answer false both ways and are equivalent.
bool stFloatingData::operator<(const stFloatingData& other) const {
    if (isAlways != other.isAlways) return isAlways;
    if (isEnableBuy != other.isEnableBuy) return isEnableBuy;
    if (BannerInfo && other.BannerInfo && BannerInfo->sort != other.BannerInfo->sort)
        return BannerInfo->sort < other.BannerInfo->sort;
    const int64_t end = noticeInfo.END_DATETIME, otherEnd = other.noticeInfo.END_DATETIME;
    if (end != otherEnd) return end < otherEnd;
    const int64_t seq = noticeInfo.NOTICE_SEQ, otherSeq = other.noticeInfo.NOTICE_SEQ;
    return seq < otherSeq;
}
