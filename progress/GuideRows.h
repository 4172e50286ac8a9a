// @file Field readers of the guide tables' rows.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "data/ClientGuideRecords.h"

namespace guiderows {

/// The NUL-padded text of a fixed field (never reads past the field).
template <size_t N>
std::string Text(const char (&field)[N]) {
    // The scan stops at N, so a field filled to its last byte needs no terminator: a char[4]
    // holding "abcd" gives four characters, one holding "ab" and two NULs gives two. N is deduced
    // from the array, so passing a plain pointer does not compile instead of giving a wrong bound.
    return std::string(field, strnlen(field, N));
}

// "Data/TotalGuideMainInfo.dat"
inline int32_t mainGroupID(const _TOTALGUIDEMAININFO& r) { return r.mainGroupID; }
// The readers are overloaded on the row type, so the same name serves several tables and the
// argument picks the field.
inline int32_t contentType(const _TOTALGUIDEMAININFO& r) { return r.contentType; }
inline std::string pageFileOrAddress(const _TOTALGUIDEMAININFO& r) { return Text(r.subTabFileOrURLName); }
inline std::string pageMultiScene(const _TOTALGUIDEMAININFO& r) { return Text(r.subTabMultiSceneName); }

// "Data/GuideMainInfo.dat"
inline int32_t mainGroupID(const _GUIDEMAININFO& r) { return r.mainGroupID; }
// Names come back exactly as the table stores them, without a folder; guidecontent::SprFile is
// what adds the "spr/" prefix.
inline std::string popupFile(const _GUIDEMAININFO& r) { return Text(r.subTabFileName); }
inline std::string popupMultiScene(const _GUIDEMAININFO& r) { return Text(r.subTabMultiSceneName); }

// "Data/GuideSubInfo.dat"
inline int32_t mainGroupID(const _GUIDESUBINFO& r) { return r.mainGroupID; }
inline int32_t contentType(const _GUIDESUBINFO& r) { return r.contentType; }
inline int32_t scrollType(const _GUIDESUBINFO& r) { return r.scrollType; }
inline std::string subName(const _GUIDESUBINFO& r) { return Text(r.subName); }
// An all-NUL field gives an empty string, so callers test empty() and never a null pointer.
inline std::string contentFile(const _GUIDESUBINFO& r) { return Text(r.contentFileName); }
inline std::string contentMultiScene(const _GUIDESUBINFO& r) { return Text(r.contentMultiSceneName); }

// "Data/GuideQuestionInfo.dat"
inline int32_t mainGroupID(const _GUIDEQUESTIONINFO& r) { return r.mainGroupID; }
// Together with mainGroupID and questionIndex this forms the key of a question row. The key need
// not be unique: the tooltip lookup takes the last match.
inline int32_t subGroupID(const _GUIDEQUESTIONINFO& r) { return r.subGroupID; }
inline int32_t questionIndex(const _GUIDEQUESTIONINFO& r) { return r.questionIndex; }
inline std::string toolTipString(const _GUIDEQUESTIONINFO& r) { return Text(r.toolTipString); }
inline std::string toolTipFile(const _GUIDEQUESTIONINFO& r) { return Text(r.toolTipFileName); }
inline std::string toolTipMultiScene(const _GUIDEQUESTIONINFO& r) { return Text(r.toolTipMultiSceneName); }

// "Data/GuideEnhanceInfo.dat"
inline std::string listFile(const _GUIDEENHANCEINFO& r) { return Text(r.listFileName); }
inline std::string listMultiScene(const _GUIDEENHANCEINFO& r) { return Text(r.listMultiSceneName); }
/// The item id of slot 0, 1 or 2 (0 for another slot).
inline int32_t itemInfoUID(const _GUIDEENHANCEINFO& r, int slot) { return slot >= 0 && slot < 3 ? r.itemInfoUID[slot] : 0; }
/// The level shown in slot 0, 1 or 2 (0 for another slot).
inline int32_t level(const _GUIDEENHANCEINFO& r, int slot) { return slot >= 0 && slot < 3 ? r.level[slot] : 0; }
// The text is returned by value, so it stays valid after the row is gone.
inline std::string title(const _GUIDEENHANCEINFO& r) { return Text(r.title); }
inline std::string content(const _GUIDEENHANCEINFO& r) { return Text(r.content); }

}  // namespace guiderows
