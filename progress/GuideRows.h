// @file Field readers of the guide tables' byte rows.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "data/ClientGuideRecords.h"

namespace guiderows {

/// The little-endian int32 at the offset of a row.
template <typename Row>
int32_t Int(const Row& row, size_t offset) {
    static_assert(sizeof(row.bytes) >= 4, "row too short");
    if (offset + 4 > sizeof(row.bytes)) return 0;
    const uint8_t* p = row.bytes + offset;
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

/// The NUL-padded text field at the offset of a row (never reads past the field).
template <typename Row>
std::string Text(const Row& row, size_t offset, size_t size) {
    if (offset >= sizeof(row.bytes)) return std::string();
    if (offset + size > sizeof(row.bytes)) size = sizeof(row.bytes) - offset;
    const char* p = reinterpret_cast<const char*>(row.bytes + offset);
    return std::string(p, strnlen(p, size));
}

// "Data/TotalGuideMainInfo.dat"
inline int32_t mainGroupID(const _TOTALGUIDEMAININFO& r) { return Int(r, 0); }
inline int32_t contentType(const _TOTALGUIDEMAININFO& r) { return Int(r, 4); }
inline std::string pageFileOrAddress(const _TOTALGUIDEMAININFO& r) { return Text(r, 24, 128); }
inline std::string pageMultiScene(const _TOTALGUIDEMAININFO& r) { return Text(r, 152, 30); }

// "Data/GuideMainInfo.dat"
inline int32_t mainGroupID(const _GUIDEMAININFO& r) { return Int(r, 0); }
inline std::string popupFile(const _GUIDEMAININFO& r) { return Text(r, 20, 64); }
inline std::string popupMultiScene(const _GUIDEMAININFO& r) { return Text(r, 84, 30); }

// "Data/GuideSubInfo.dat"
inline int32_t mainGroupID(const _GUIDESUBINFO& r) { return Int(r, 0); }
inline int32_t contentType(const _GUIDESUBINFO& r) { return Int(r, 8); }
inline int32_t scrollType(const _GUIDESUBINFO& r) { return Int(r, 12); }
inline std::string subName(const _GUIDESUBINFO& r) { return Text(r, 16, 16); }
inline std::string contentFile(const _GUIDESUBINFO& r) { return Text(r, 32, 64); }
inline std::string contentMultiScene(const _GUIDESUBINFO& r) { return Text(r, 96, 30); }

// "Data/GuideQuestionInfo.dat"
inline int32_t mainGroupID(const _GUIDEQUESTIONINFO& r) { return Int(r, 0); }
inline int32_t subGroupID(const _GUIDEQUESTIONINFO& r) { return Int(r, 4); }
inline int32_t questionIndex(const _GUIDEQUESTIONINFO& r) { return Int(r, 8); }
inline std::string toolTipString(const _GUIDEQUESTIONINFO& r) { return Text(r, 12, 16); }
inline std::string toolTipFile(const _GUIDEQUESTIONINFO& r) { return Text(r, 28, 64); }
inline std::string toolTipMultiScene(const _GUIDEQUESTIONINFO& r) { return Text(r, 92, 30); }

// "Data/GuideEnhanceInfo.dat"
inline std::string listFile(const _GUIDEENHANCEINFO& r) { return Text(r, 0, 64); }
inline std::string listMultiScene(const _GUIDEENHANCEINFO& r) { return Text(r, 64, 30); }
/// The item id of slot 0, 1 or 2.
inline int32_t itemInfoUID(const _GUIDEENHANCEINFO& r, int slot) { return Int(r, 94 + 4 * static_cast<size_t>(slot)); }
/// The level shown in slot 0, 1 or 2.
inline int32_t level(const _GUIDEENHANCEINFO& r, int slot) { return Int(r, 118 + 4 * static_cast<size_t>(slot)); }
inline std::string title(const _GUIDEENHANCEINFO& r) { return Text(r, 130, 16); }
inline std::string content(const _GUIDEENHANCEINFO& r) { return Text(r, 146, 16); }

}  // namespace guiderows
