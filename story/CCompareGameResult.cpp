// @file The ordering of a story game's players.
#include "story/CCompareGameResult.h"

namespace STORYMODE {

// Ranks the records of a finished story game as a sort predicate. The finish type is static,
// shared by all comparator objects, so it has to stay unchanged while a sort runs.
EFinishType CCompareGameResult::m_eFinishType = FinishType_Normal;

bool CCompareGameResult::operator()(const stRESULT_SORT& a, const stRESULT_SORT& b) const {
    const int finish = static_cast<int>(m_eFinishType);
    const bool named = (finish >= FinishType_3Monopoly && finish <= FinishType_LineAllTour) ||
                       (finish >= FinishType_Boss_Kill_1 && finish <= FinishType_Boss_Kill_4);
    // Two equal set bytes answer false both ways: such records tie, and money or order key is not
    // consulted.
    if (named && (a.cFinish || b.cFinish)) return a.cFinish > b.cFinish;
    if (a.bBankrupt != b.bBankrupt) return a.bBankrupt < b.bBankrupt;
    if (a.tTotMoney != b.tTotMoney) return a.tTotMoney > b.tTotMoney;
    return a.iSubKey < b.iSubKey;
}

}  // namespace STORYMODE
