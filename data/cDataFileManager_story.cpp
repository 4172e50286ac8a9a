// @file The story-mode lookups of the client's data-table holder: stage and episode walks, special stages and
// the story rows by key.
#include "core/IStoryModeServices.h"
#include "data/cDataFileManager.h"

#include <algorithm>
#include <cstring>

#include "data/DataFileReaders.h"
#include "data/cTarnelItemManager.h"
#include "text/CLocalizeManager.h"

// Indexes start at 1, so 0 and negative values mean no entry and skip the search.
const STORYMODE_AI_LEVELINFO* cDataFileManager::GetStoryModeAIlevelInfo(int nIndex) const {
    if (nIndex <= 0) return nullptr;
    for (const STORYMODE_AI_LEVELINFO& row : m_vecStoryModeAILevelInfo)
        if (row.nIndex == nIndex) return &row;
    return nullptr;
}

const STORYMODE_AI_EQUIPINFO* cDataFileManager::GetStoryModeAIEquipInfo(int id) const {
    if (id < 1) return nullptr;
    return datafile::FindRecord(m_mapStoryModeAIEquipInfo, id);
}

// Replaces the whole table. Clearing it invalidates pointers to its old rows, so none may be kept
// across this call. When two new rows share an index, the first one stays, because emplace does
// not overwrite.
void cDataFileManager::setStoryModeAIEquipRows(const std::vector<STORYMODE_AI_EQUIPINFO>& rows) {
    m_mapStoryModeAIEquipInfo.clear();
    for (const STORYMODE_AI_EQUIPINFO& row : rows) m_mapStoryModeAIEquipInfo.emplace(int32_t{row.nEquipInfoIndex}, row);
}

// ---- Story stages, episodes and special stages ----

namespace {

/// The region allows the map kind (its switch is on, or it has none).
bool mapKindOn(int mapKind) { return CLocalizeManager::sharedClass()->getFuncStateMapKind(mapKind) != 0; }

/// Story stages above this index are special stages.
constexpr int kSpecialStageStart = 100000;
/// The answer of the special-stage opening when no special stage qualifies.
constexpr int kNoSpecialStage = 987654321;

}  // namespace

// This is the shared filter of the stage and episode walks: a row counts only if its game mode is
// the one asked for and the region allows its map. A stage switched off for the region is thus
// passed over as if it were not in the table.
bool cDataFileManager::StoryStageQualifies(const _STORYMODE_SUBINFO& row, int kind) const {
    return row.GameMode == kind && mapKindOn(row.MapKind);
}

// The map is sorted by stage index, so the first qualifying row is also the lowest stage. 0 means
// none, as in the other stage and episode walks.
int cDataFileManager::GetStoryModeFirstStageIndex(int kind) const {
    for (const auto& row : m_mapStoryModeSubInfo)
        if (StoryStageQualifies(row.second, kind)) return row.second.StoryModeIndex;
    return 0;
}

int cDataFileManager::GetStoryModeFirstEpisodeIndex(int kind) const {
    for (const auto& row : m_mapStoryModeSubInfo)
        if (StoryStageQualifies(row.second, kind)) return row.second.EpisodeIndex;
    return 0;
}

namespace {

/// The stage after `stage` among the qualifying rows of the episode (any episode below 1), walking `first`
/// to `last` (forwards or backwards); 0 when none.
template <class It, class Qualifies>
int stageAfter(It first, It last, int stage, int episode, Qualifies qualifies) {
    // The flag is tested before it is set, so the stage itself is never its own answer. With
    // stages 1001 and 1002 in episode 1 and 2001 in episode 2, the stage after 1002 is 0 when the
    // search is limited to episode 1, and 2001 when episode is 0. A start stage that does not
    // qualify is never passed, and the result is 0.
    bool passed = false;
    for (It at = first; at != last; ++at) {
        const _STORYMODE_SUBINFO& row = at->second;
        if (!qualifies(row) || (episode >= 1 && row.EpisodeIndex != episode)) continue;
        if (passed) return row.StoryModeIndex;
        if (row.StoryModeIndex == stage) passed = true;
    }
    return 0;
}

/// The first episode other than `episode` after the episode's first qualifying row; 0 when none.
template <class It, class Qualifies>
int episodeAfter(It first, It last, int episode, Qualifies qualifies) {
    // Rows before the given episode are ignored until it has been seen; then the first row of
    // another episode ends the walk. With episodes 1, 1, 2, 3 in walking order, episode 1 leads to
    // 2, and an episode without a qualifying row leads to 0.
    bool seen = false;
    for (It at = first; at != last; ++at) {
        const _STORYMODE_SUBINFO& row = at->second;
        if (!qualifies(row)) continue;
        if (row.EpisodeIndex == episode) seen = true;
        else if (seen) return row.EpisodeIndex;
    }
    return 0;
}

}  // namespace

int cDataFileManager::GetStoryModeNextStageIndex(int kind, int stage, int episode) const {
    return stageAfter(m_mapStoryModeSubInfo.begin(), m_mapStoryModeSubInfo.end(), stage, episode,
                      [&](const _STORYMODE_SUBINFO& row) { return StoryStageQualifies(row, kind); });
}

// Reverse iterators make the same helper walk from the highest stage down, so the stage "after"
// this one is the next lower one.
int cDataFileManager::GetStoryModePrevStageIndex(int kind, int stage, int episode) const {
    return stageAfter(m_mapStoryModeSubInfo.rbegin(), m_mapStoryModeSubInfo.rend(), stage, episode,
                      [&](const _STORYMODE_SUBINFO& row) { return StoryStageQualifies(row, kind); });
}

int cDataFileManager::GetStoryModeNextEpisodeIndex(int kind, int episode) const {
    return episodeAfter(m_mapStoryModeSubInfo.begin(), m_mapStoryModeSubInfo.end(), episode,
                        [&](const _STORYMODE_SUBINFO& row) { return StoryStageQualifies(row, kind); });
}

int cDataFileManager::GetStoryModePrevEpisodeIndex(int kind, int episode) const {
    return episodeAfter(m_mapStoryModeSubInfo.rbegin(), m_mapStoryModeSubInfo.rend(), episode,
                        [&](const _STORYMODE_SUBINFO& row) { return StoryStageQualifies(row, kind); });
}

int cDataFileManager::GetStoryModeEpisodeStageCount(int kind, int episode) const {
    int count = 0;
    for (const auto& row : m_mapStoryModeSubInfo)
        if (StoryStageQualifies(row.second, kind) && row.second.EpisodeIndex == episode) ++count;
    return count;
}

int cDataFileManager::GetStoryModeEpisodeFirstStageIndex(int kind, int episode) const {
    for (const auto& row : m_mapStoryModeSubInfo)
        if (StoryStageQualifies(row.second, kind) && row.second.EpisodeIndex == episode) return row.second.StoryModeIndex;
    return 0;
}

int cDataFileManager::GetStoryModeEpisodeLastStageIndex(int kind, int episode) const {
    int last = 0;
    for (const auto& row : m_mapStoryModeSubInfo) {
        if (!StoryStageQualifies(row.second, kind)) continue;
        // This early stop relies on rows sorted by stage index and on indexes that hold the
        // episode in their thousands: stage 3001 gives 3, so a search for episode 2 ends there.
        // Stages numbered differently from their episode could be cut off by it.
        if (row.second.StoryModeIndex / 1000 > episode) break;
        if (row.second.EpisodeIndex == episode) last = std::max(last, row.second.StoryModeIndex);
    }
    return last;
}

int cDataFileManager::GetStoryModeBootCampNextStageIndex(int kind, int stage) const {
    // The search starts just above the given number, so the stage need not exist or qualify,
    // unlike in GetStoryModeNextStageIndex. It may also cross into another episode.
    for (auto at = m_mapStoryModeSubInfo.upper_bound(stage); at != m_mapStoryModeSubInfo.end(); ++at)
        if (StoryStageQualifies(at->second, kind)) return at->second.StoryModeIndex;
    return 0;
}

// Returns the last stage of the first unbroken run with this map kind. If stages 1001 to 1004 have
// the kinds 2, 2, 3, 2, asking for 2 gives 1002, because the walk stops at the 3. Rows that do not
// qualify are skipped and do not break a run.
int cDataFileManager::GetStoryModeStageindexByMapKind(int kind, int mapKind) const {
    int stage = 0;
    for (const auto& row : m_mapStoryModeSubInfo) {
        if (!StoryStageQualifies(row.second, kind)) continue;
        if (row.second.MapKind == mapKind) stage = row.second.StoryModeIndex;
        else if (stage != 0) break;
    }
    return stage;
}

// A row for the exact map kind is preferred, and a row with map kind 0 serves all maps of the type
// as a fallback. If several rows fit, the last one in the table is used.
const _STORYMODE_RECOMMENDINFO* cDataFileManager::GetStoryModeRecommendInfo(int gkType, int mapKind) const {
    const _STORYMODE_RECOMMENDINFO* exact = nullptr;
    const _STORYMODE_RECOMMENDINFO* fallback = nullptr;
    for (const _STORYMODE_RECOMMENDINFO& row : m_vecStoryModeRecommendInfo) {
        if (row.nGKTypeIndex != gkType) continue;
        if (row.nMapKind == mapKind) exact = &row;
        if (row.nMapKind == 0) fallback = &row;
    }
    auto usable = [](const _STORYMODE_RECOMMENDINFO* row) {
        // An advice text of "0" marks a row without advice, so an exact row with that text gives
        // way to the fallback row. If neither has a text, the result is null.
        return row != nullptr && datafile::FieldText(row->strAdvice) != "0";
    };
    if (usable(exact)) return exact;
    if (usable(fallback)) return fallback;
    return nullptr;
}

const STORY_MODE_BASEINFO* cDataFileManager::StoryBaseInfo(int stage) const {
    if (stage <= 0 || !m_pTarnelItemMgr) return nullptr;
    return m_pTarnelItemMgr->get_story_mode_BaseInfo(stage);
}

// Finds the lowest stage that must be cleared for a special stage to open; the argument has no
// effect. Only rows of game mode 1 whose base data has a special group, a week group and
// difficulty 1 take part. The start value is larger than real stage numbers, so it serves both as
// the seed for the minimum and as the answer for none.
int cDataFileManager::GetOpenStorySpecialMode(int) const {
    int open = kNoSpecialStage;
    for (auto at = m_mapStoryModeSubInfo.upper_bound(kSpecialStageStart); at != m_mapStoryModeSubInfo.end(); ++at) {
        if (at->second.GameMode != 1) continue;
        const STORY_MODE_BASEINFO* base = StoryBaseInfo(at->second.StoryModeIndex);
        if (base == nullptr || base->nSpecialGroup <= 0 || base->NeedWeekGroup <= 0 || base->Difficulty != 1) continue;
        open = std::min(open, base->NeedClearStoryMode);
    }
    return open;
}

bool cDataFileManager::IsOpenStorySpecialMode(int value) const {
    const int open = GetOpenStorySpecialMode(value);
    // The episode is the thousands part of the stage: an opening stage of 12005 asks for the last
    // cleared stage of episode 12 and needs it to be 12005 or higher. When no special stage
    // qualifies, the same division asks for episode 987654.
    const _stSTORY_STAGE_INFO* last = StoryModeServices().GetLastClearStageInfo(open / 1000);
    if (last == nullptr) return false;
    return last->nStage >= open;
}

// The first row of the requested group that also has a special-stage entry decides the answer;
// later rows are not tried. It is playable when a charge row exists for the entry's ticket count.
// Without any last-clear record the answer is false at once.
bool cDataFileManager::IsEnabletoPlaySpecialStage(int needWeek) const {
    if (StoryModeServices().GetLastClearStageInfo(0) == nullptr) return false;
    for (auto at = m_mapStoryModeSubInfo.upper_bound(kSpecialStageStart); at != m_mapStoryModeSubInfo.end(); ++at) {
        const STORY_MODE_BASEINFO* base = StoryBaseInfo(at->second.StoryModeIndex);
        if (base == nullptr || base->nSpecialGroup != needWeek) continue;
        const auto* entry = StoryModeServices().GetSpecialStageInfo(base->NeedWeekGroup);
        if (entry == nullptr) continue;
        return GetStorySpecialModeChargeNumber(entry->nAddDayTicket) != nullptr;
    }
    return false;
}

// ---- Story rows by key ----

const _STORYMODE_SUBINFO* cDataFileManager::GetStoryModeSubInfo(int stage) const {
    return stage < 1 ? nullptr : datafile::FindRecord(m_mapStoryModeSubInfo, stage);
}

const _STORYMODE_AI_OWNLANDINFO* cDataFileManager::GetStoryModeAIOwnLandInfo(int id) const {
    return id <= 0 ? nullptr : datafile::FindRecord(m_mapStoryModeAIOwnLandInfo, id);
}

const _STORYMODE_AI_OWNLANDINFO* cDataFileManager::GetStoryModePCOwnLandInfo(int id) const {
    return id <= 0 ? nullptr : datafile::FindRecord(m_mapStoryModePCOwnLandInfo, id);
}

// Returns a pair of iterators over all events of the id; the two are equal when there are none.
// They point into the table, so they hold only as long as its rows are not erased.
cDataFileManager::StoryEventRange cDataFileManager::GetStoryModeEventInfo(int id) const {
    return m_multimapStoryModeEventInfo.equal_range(id);
}

const _STORYMODE_DIALOGINFO* cDataFileManager::GetStoryModeDialogInfo(int id) const {
    return id < 1 ? nullptr : datafile::FindRecord(m_mapStoryModeDialogInfo, id);
}

const _STORYMODE_MASKINFO* cDataFileManager::GetStoryModeMaskInfo(int id) const {
    return id < 1 ? nullptr : datafile::FindRecord(m_mapStoryModeMaskInfo, id);
}

const _STORYMODE_ARROWRECOM* cDataFileManager::GetStoryModeArrowRecom(int id) const {
    return id < 1 ? nullptr : datafile::FindRecord(m_mapStoryModeArrowRecom, id);
}

// Index 0 is a valid key here, while the dialog, mask and arrow lookups start at 1.
const _STORYMODE_LOSETIPTEXT* cDataFileManager::GetStoryModeLoseTipText(int id) const {
    return id < 0 ? nullptr : datafile::FindRecord(m_mapStoryModeLoseTipText, id);
}

const _STORYMODE_MODEINFO* cDataFileManager::GetStorySpecialModeTypeInfo(int index) const {
    return datafile::FindRecord(m_mapStoryModeInfo, index);
}

const _STORYMODE_CHARGENUMBER* cDataFileManager::GetStorySpecialModeChargeNumber(int count) const {
    for (const _STORYMODE_CHARGENUMBER& row : m_vecStoryModeChargeNumber)
        if (row.nIndex == static_cast<int64_t>(count) + 1) return &row;
    return nullptr;
}

const _STORYMODE_VISIBLEREWARD* cDataFileManager::GetStorySpecialModeVisibleReward(int stage) const {
    return datafile::FindRecord(m_mapStoryModeVisibleReward, stage);
}

// Appends pointers to the live table rows, which is why the method is not const: changes made
// through them alter the table. Neither game mode nor region is checked, so callers have to filter
// the rows themselves.
void cDataFileManager::GetStorySpecialModeSubInfo(std::vector<_STORYMODE_SUBINFO*>& out) {
    for (auto at = m_mapStoryModeSubInfo.upper_bound(kSpecialStageStart); at != m_mapStoryModeSubInfo.end(); ++at)
        out.push_back(&at->second);
}
