// @file cUtil: the all-rank reward and tier look-ups (the rank table by rank limit, the ranked table by score).
#include <cstdint>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"

namespace {

using namespace utiltables;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

}  // namespace

// --- all-rank rewards and tiers ---

const _ALLRANK_REWARD_INFO* cUtil::GetAllRankRewardInfo(int rank, int64_t score, int ignored, bool fallback) {
    (void)ignored;
    // Tries three sources in turn: the row for the rank, the row for the grade that the score
    // earns, and, if fallback is set, the row of grade 5. Null means none of them gave a row.
    cTarnelItemManager* items = Items();
    if (!items) return nullptr;
    if (const _ALLRANK_REWARD_INFO* row = items->GetAllRankRewardInfo(rank)) return row;
    int grade = -1;
    // The grade is an output argument and is used only after the call has reported success.
    if (items->GetGrade_AllRankRewardInfoPro(score, grade)) return items->GetAllRankRewardInfoPro(grade, 0);
    return fallback ? items->GetAllRankRewardInfoProToGrade(5) : nullptr;
}

// Callers should initialise both outputs. ranked is only ever set to true, and index keeps its old
// value when the rank has a row but none of the grades 0 to 2 covers it.
bool cUtil::GetAllRankRewardInfoIndex(int rank, int64_t score, int& index, bool& ranked) {
    cTarnelItemManager* items = Items();
    if (!items) return false;
    if (items->GetAllRankRewardInfo(rank)) {
        for (int i = 0; i < 3; ++i) {
            const _ALLRANK_REWARD_INFO* row = items->GetAllRankRewardInfoToGrade(i);
            // Takes the first grade whose upper rank reaches the given one. With upper ranks of
            // 10, 50 and 100, rank 30 fails grade 0 and gets index 1.
            if (row && row->nMaxRank >= rank) {
                index = i;
                break;
            }
        }
        return true;
    }
    int grade = -1;
    const bool graded = items->GetGrade_AllRankRewardInfoPro(score, grade);
    // index is written before the result is tested, so it can change even when the function
    // returns false.
    index = grade;
    if (!graded) return false;
    ranked = true;
    return items->GetAllRankRewardInfoPro(grade, 0) != nullptr;
}

const _ALLRANK_REWARD_INFO* cUtil::GetMy_AllRankRewardInfo() {
    cGlobal* global = Global();
    cTarnelItemManager* items = Items();
    if (!global || !items) return nullptr;
    const USERINFO& me = global->GetMyPlayerInfo()->UI;
    const int32_t score = static_cast<int32_t>(me.weekRankScore);
    // A single win or loss this week is enough to allow the grade 5 fallback in the look-up below.
    const bool played = me.currentWeekTotalWin + me.currentWeekTotalLose > 0;
    if (const _ALLRANK_REWARD_INFO* row = GetAllRankRewardInfo(0, score, 0, played)) return row;
    return items->GetAllRankRewardInfoPro(5, 0);
}

// A missing row is reported as 6, so callers get a usable number instead of having to test for
// null.
int cUtil::GetMyGrade_AllRankRewardInfo() {
    const _ALLRANK_REWARD_INFO* row = GetMy_AllRankRewardInfo();
    return row ? row->nIndex : 6;
}

bool cUtil::GetAllRankReward(bool thisWeek, int& a, int& b, int& c, int& d) {
    cGlobal* global = Global();
    cTarnelItemManager* items = Items();
    if (!global || !items) return false;
    const int rank = thisWeek ? global->getMyCurrentAllRank() : global->getMyLastWeekAllRank();
    const int32_t score = static_cast<int32_t>(global->GetMyPlayerInfo()->UI.weekRankScore);
    int row = 0;
    // Walks two tables in one loop: attempts 1 to 3 read the score table, and attempt 4 restarts
    // at row 0 of the rank table. If every row exists and fails, rows 0 to 2 and then 0 to 5 are
    // tried.
    for (int attempt = 1; attempt <= 9; ++attempt) {
        if (attempt == 4) row = 0;
        const _ALLRANK_REWARD_INFO* info =
            attempt <= 3 ? items->GetAllRankRewardInfoProToGrade(row) : items->GetAllRankRewardInfoToGrade(row);
        if (!info) continue;
        // An nMaxRank of -1 switches the rank test off. The score must exceed the minimum: with
        // nMinScore 100, a score of 100 fails and 101 passes.
        const bool qualifies = (info->nMaxRank == -1 || info->nMaxRank <= rank) && score > info->nMinScore;
        if (!qualifies) {
            ++row;
            continue;
        }
        // The four outputs are written only for a qualifying row, so they keep the caller's values
        // when the result is false.
        a = info->nReward[0];
        b = info->nReward[1];
        c = info->nReward[2];
        d = info->nReward[3];
        return true;
    }
    return false;
}
