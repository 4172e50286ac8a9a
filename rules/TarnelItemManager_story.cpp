// @file The story-mode tables: stages, rewards re-laid out, hidden boxes, entry terms, match rows and ready actions.
#include "rules/TarnelItemManager.h"

#include <algorithm>
#include <cstring>

#include "data/DataFileReaders.h"

namespace {

/// Stage ids are episode x 1000 + stage number.
constexpr int kEpisodeCategory = 1000;

/// The held form of a file reward row: the three arrays become three (second, third, first) entries and
/// both texts gain a terminating NUL.
STORY_MODE_REWARD HeldReward(const STORY_MODE_REWARD_FILE& file) {
    // Assumes the held text arrays are larger than the file's: the zero fill then supplies the
    // byte after each copied text, which is what terminates it.
    STORY_MODE_REWARD held;
    std::memset(&held, 0, sizeof(held));
    held.nRewardId = file.nRewardId;
    held.nWinCurrencyKind = file.nWinCurrencyKind;
    held.nWinCurrency = file.nWinCurrency;
    std::memcpy(held.carried12, file.carried12, sizeof(held.carried12));
    // With first {1, 2, 3}, second {4, 5, 6} and third {7, 8, 9}, entry[0] becomes {4, 7, 1}. The
    // initializer is positional, so its order must follow the member order of the entry type.
    for (int n = 0; n < 3; ++n) held.entry[n] = STORY_MODE_REWARD_ENTRY{file.second[n], file.third[n], file.first[n]};
    held.nG = file.nG;
    held.nK = file.nK;
    // The length comes from the file field; taking the held size instead would read past the end
    // of the file's text.
    std::memcpy(held.text1, file.text1, sizeof(file.text1));
    std::memcpy(held.text2, file.text2, sizeof(file.text2));
    held.nShort1 = file.nShort1;
    held.nShort2 = file.nShort2;
    return held;
}

/// Reads one ready-action file into a fresh table (a repeated step fails it) and keeps it under the id when new.
bool LoadReadyActionTable(const char* path, int controlId, std::map<int, READYACTION_TABLE>& tables) {
    // Filling a local table keeps a failed load from leaving a half-read table in the shared map.
    READYACTION_TABLE table;
    if (!LoadExcelDataToMap(&table, path, [](const READYACTION_INFO& row) { return row.nStep; })) return false;
    // emplace does not replace: a second file for the same control id is still read and reported
    // as loaded, but the first table stays.
    tables.emplace(controlId, std::move(table));
    return true;
}

}  // namespace

// Run this before loading the tables again. The loaders here add to what is held and do not clear
// first, so a second pass over the box file would list its rows twice and double the totals.
// Pointers obtained from the lookups refer to records in these maps and must not be kept across a
// clear.
void TarnelItemManager::ClearStoryTables() {
    m_mapStoryModeBase.clear();
    m_mapStoryModeReward.clear();
    m_mapStoryModeEpReward.clear();
    m_mapStoryModeBox.clear();
    m_mapStoryModeChargeNumber.clear();
    m_mapSpecialStageEntryTerms.clear();
    m_mapReadyActionMatch.clear();
    m_mapReadyActionMap.clear();
    m_mapAiReadyAction.clear();
    m_mapUserReadyAction.clear();
    std::memset(&m_aiSpPoint, 0, sizeof(m_aiSpPoint));
}

// ---- Stages ----

bool TarnelItemManager::LoadStoryModeBaseInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapStoryModeBase, path, eDataFileSizeCheck::Minimum,
                                    [](const STORY_MODE_BASEINFO& row) { return row.StoryModeIndex; });
}

const STORY_MODE_BASEINFO* TarnelItemManager::get_story_mode_BaseInfo(int stage) const {
    return datafile::FindRecord(m_mapStoryModeBase, stage);
}

// Returns 0 when no stage has the kind, so a caller cannot tell that from a stage numbered 0.
int TarnelItemManager::get_story_mode_BaseInfo_MaxStage(int kind) const {
    int largest = 0;
    bool found = false;
    for (const auto& row : m_mapStoryModeBase) {
        if (row.second.nStoryKind != kind) continue;
        // The flag lets the first matching row set the result whatever its value, so the starting
        // 0 never competes with real ids.
        if (!found || row.second.StoryModeIndex > largest) largest = row.second.StoryModeIndex;
        found = true;
    }
    return largest;
}

// Maps a stage to the lowest stage id of its special group. With 1005, 1009 and 1012 in one group,
// each of them gives 1005. An unknown stage, or one whose group is 0 or less, comes back
// unchanged.
int TarnelItemManager::GetSpcialStoryModeBase(int stage) const {
    const STORY_MODE_BASEINFO* base = get_story_mode_BaseInfo(stage);
    if (base == nullptr || base->nSpecialGroup <= 0) return stage;
    int smallest = stage;
    for (const auto& row : m_mapStoryModeBase)
        if (row.second.nSpecialGroup == base->nSpecialGroup) smallest = std::min(smallest, row.second.StoryModeIndex);
    return smallest;
}

int TarnelItemManager::get_story_mode_EpisodeStageCount(int base) const {
    int count = 0;
    for (const auto& row : m_mapStoryModeBase) {
        const int stage = row.second.StoryModeIndex;
        // Drops the stage number to get the episode base: 2007 - 7 = 2000. The argument therefore
        // has to be a multiple of 1000 such as 2000; passing 2007 or the plain episode number 2
        // counts nothing.
        if (stage - stage % kEpisodeCategory == base) ++count;
    }
    return count;
}

// ---- Rewards, episodes, hidden boxes, charge numbers ----

bool TarnelItemManager::LoadStoryModeReward(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<STORY_MODE_REWARD_FILE>(path, eDataFileSizeCheck::Minimum,
                                                       [&](const STORY_MODE_REWARD_FILE& row) {
                                                           // The row is converted before it is stored, so
                                                           // lookups return the held layout. On a repeated
                                                           // reward id the first row wins.
                                                           m_mapStoryModeReward.emplace(row.nRewardId, HeldReward(row));
                                                       });
}

const STORY_MODE_REWARD* TarnelItemManager::get_story_mode_Reward(int id) const {
    return datafile::FindRecord(m_mapStoryModeReward, id);
}

bool TarnelItemManager::LoadStoryMode_ep_Reward(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapStoryModeEpReward, path, eDataFileSizeCheck::Minimum,
                                    [](const STORY_MODE_EP_REWARD& row) { return row.nEpisodeId; });
}

const STORY_MODE_EP_REWARD* TarnelItemManager::get_story_mode_ep_Reward(int id) const {
    return datafile::FindRecord(m_mapStoryModeEpReward, id);
}

bool TarnelItemManager::LoadStoryMode_HiddenBox_Probability(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<STORY_MODE_BOX_PROBABILITY_RATIO>(
        path, eDataFileSizeCheck::Minimum, [&](const STORY_MODE_BOX_PROBABILITY_RATIO& row) {
            // Rows of one box need not be adjacent in the file: the first row of an index creates
            // the box and later ones find it again.
            STORY_MODE_BOX_PROBABILITY& box = m_mapStoryModeBox[row.nIndex];
            box.nIndex = row.nIndex;
            // Ratios of 30, 50 and 20 give a total of 100. The rows keep their own ratios, not
            // running sums, so a draw against the total has to add them up itself.
            box.nTotalRatio += row.nBoxResultRatio;
            box.rows.push_back(row);
        });
}

// A box that is found has at least one row, because loading creates a box only while adding a row
// to it.
const STORY_MODE_BOX_PROBABILITY* TarnelItemManager::Get_StoryMode_Box_Proability(int id) const {
    return datafile::FindRecord(m_mapStoryModeBox, id);
}

bool TarnelItemManager::LoadStoryModeChargeNumber(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapStoryModeChargeNumber, path, eDataFileSizeCheck::Minimum,
                                    [](const STORYMODE_CHARGENUMBER& row) { return row.nIndex; });
}

const STORYMODE_CHARGENUMBER* TarnelItemManager::GetStoryModeChargeNumber(int id) const {
    return datafile::FindRecord(m_mapStoryModeChargeNumber, id);
}

// ---- Special-stage entry terms ----

bool TarnelItemManager::LoadSpecialStage_EntryTerms(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<SPECIALSTAGE_ENTRYTEMS>(path, eDataFileSizeCheck::Minimum,
                                                       [&](const SPECIALSTAGE_ENTRYTEMS& row) {
                                                           // An index may have several rows, kept in file
                                                           // order; they are alternatives, and the character
                                                           // check accepts any one of them.
                                                           m_mapSpecialStageEntryTerms[row.nEntryTermsindex].push_back(row);
                                                       });
}

// A stage of 0 or less has no terms and admits everyone, while a positive one without rows admits
// nobody. Otherwise one row must name the character type and have its level limit met. A limit of
// 10 admits level 10 but not 9, and a limit of 0 or less admits any level.
bool TarnelItemManager::CheckSpecialStage_EntryTerms_Character(int stage, int type, int level) const {
    if (stage <= 0) return true;
    const std::vector<SPECIALSTAGE_ENTRYTEMS>* rows = datafile::FindRecord(m_mapSpecialStageEntryTerms, stage);
    if (rows == nullptr) return false;
    for (const SPECIALSTAGE_ENTRYTEMS& row : *rows)
        if (row.nEnterCharIndex == type && (row.nLimitCharLevel <= 0 || row.nLimitCharLevel <= level)) return true;
    return false;
}

// ---- Computer-player matches and ready actions ----

bool TarnelItemManager::Load_Ready_Action_MatchInfo(const char* path, std::set<int>& aiControlIds,
                                                    std::set<int>& playerControlIds) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<READYACTION_MATCHINFO>(path, eDataFileSizeCheck::Minimum,
                                                      [&](const READYACTION_MATCHINFO& row) {
                                                          // The three keys nest as map levels, in the same
                                                          // order the finder walks them. A repeated key triple
                                                          // keeps its first row.
                                                          m_mapReadyActionMatch[row.nKey1][row.nKey2].emplace(row.nKey3, row);
                                                          // Both sets receive the same control id, even from a
                                                          // row whose key triple was already taken. The sets
                                                          // are added to, not cleared, so the caller decides
                                                          // what they start with.
                                                          aiControlIds.insert(row.nControlId);
                                                          playerControlIds.insert(row.nControlId);
                                                      });
}

// Gives null as soon as one of the three keys is missing. Looking up level by level also avoids
// creating empty inner maps, which indexing would do.
const READYACTION_MATCHINFO* TarnelItemManager::find_Ready_Action_MatchInfo(int a, int b, int c) const {
    const auto* second = datafile::FindRecord(m_mapReadyActionMatch, a);
    if (second == nullptr) return nullptr;
    const auto* third = datafile::FindRecord(*second, b);
    return third != nullptr ? datafile::FindRecord(*third, c) : nullptr;
}

bool TarnelItemManager::Load_Ready_Action_MapInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapReadyActionMap, path);
}

const READACTION_MAPINFO* TarnelItemManager::find_Ready_Action_Mapinfo(int id) const {
    return datafile::FindRecord(m_mapReadyActionMap, id);
}

// The caller names the control id; it is not taken from the file. Computer and user tables sit in
// separate maps, so one id can have a different table in each.
bool TarnelItemManager::Load_Ai_ReadyAction(const char* path, int controlId) {
    if (!AcceptPath(path)) return false;
    return LoadReadyActionTable(path, controlId, m_mapAiReadyAction);
}

bool TarnelItemManager::Load_User_ReadyAction(const char* path, int controlId) {
    if (!AcceptPath(path)) return false;
    return LoadReadyActionTable(path, controlId, m_mapUserReadyAction);
}

const READYACTION_TABLE* TarnelItemManager::Get_Ai_ReadyAction(int controlId) const {
    return datafile::FindRecord(m_mapAiReadyAction, controlId);
}

const READYACTION_TABLE* TarnelItemManager::Get_User_AiAction(int controlId) const {
    return datafile::FindRecord(m_mapUserReadyAction, controlId);
}

// Only the first record of the file is used. It is read straight into the member before its check
// value is compared, so a false result can still leave new values there.
bool TarnelItemManager::LoadAi_sp_point(const char* path) {
    if (!AcceptPath(path)) return false;
    if (!LoadDataFileFirstRecord(path, &m_aiSpPoint)) return false;
    return m_aiSpPoint.nCheck == AI_SP_POINT_CHECK_VALUE;
}
