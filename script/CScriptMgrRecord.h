// @file Helpers of the tutorial manager's two source files: record text fields and UID lists.
#pragma once

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "data/TutorialRewardInfo.h"
#include "host/render/Q7Log.h"
#include "text/cUtil.h"

namespace tutorial_record {

/// A zero-padded text field of the record's unnamed middle block.
inline std::string text(const TutorialRewardInfo& record, size_t offset, size_t width) {
    const char* base = reinterpret_cast<const char*>(&record) + offset;
    return std::string(base, strnlen(base, width));
}
inline std::string scriptFile(const TutorialRewardInfo& r) { return text(r, 104, 64); }
inline std::string sceneName(const TutorialRewardInfo& r) { return text(r, 168, 30); }
inline std::string npcNickName(const TutorialRewardInfo& r) { return text(r, 198, 16); }

/// Appends a tutorial number and its flag as the reports send them (number * 2 + flag); a number too large or too
/// small for that (from a script or a table) is left out with a log line.
inline void appendReported(std::vector<int>& values, int uid, int flag) {
    if (uid > (INT_MAX - 1) / 2 || uid < INT_MIN / 2) {
        Q7Log("CScriptMgr: tutorial %d left out of the report: the number is out of range", uid);
        return;
    }
    values.push_back(uid * 2 + flag);
}

/// Appends the ";"-separated integers of the text.
inline void appendSplit(const std::string& list, std::vector<int>& out) {
    std::vector<int> values;
    cUtil::stringSplitInt_EXNUM(list, ";", values, -1);
    out.insert(out.end(), values.begin(), values.end());
}

}  // namespace tutorial_record
