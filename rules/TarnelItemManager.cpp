// @file The content-table holder: clearing, accepted paths, the item modify overlay, random boxes, the lucky chance.
#include "rules/TarnelItemManager.h"

#include <cstring>

#include "data/DataFileReaders.h"
#include "host/render/Q7Log.h"
#include "text/DataFileName.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

/// Random-box indexes at or above this are no box (a table value must not size the totals vector).
constexpr int kRandomBoxIndexLimit = 10000;

/// The weights of a box as running sums in order; answers the last sum (0 for none).
int32_t MakeRunningSums(std::vector<_RANDOM_BOX_INFO>& rows) {
    // The sum is kept in 64 bits so that adding a weight cannot overflow before the clamp. Weights
    // 10, 20, 30 become 10, 30, 60 and the answer is 60; once the sum reaches the int32 maximum,
    // further positive weights leave it there.
    int64_t sum = 0;
    for (_RANDOM_BOX_INFO& row : rows) {
        sum = ClampToInt32(sum + row.weight);
        row.weight = static_cast<int32_t>(sum);
    }
    return static_cast<int32_t>(sum);
}

// Shared range check for box indexes from tables and callers: 0 to 9999 pass, while negative
// numbers and 10000 upwards do not.
bool IsRandomBoxIndex(int index) { return index >= 0 && index < kRandomBoxIndexLimit; }

/// Stores a box total, growing the totals vector to index + 1 entries when shorter.
void StoreTotal(std::vector<int32_t>& totals, int index, int32_t total) {
    // The index must already have passed IsRandomBoxIndex, since a negative one would turn into a
    // huge size here. Storing index 5 in an empty vector makes six entries, with 0 to 4 reading as
    // a total of 0.
    if (totals.size() < static_cast<size_t>(index) + 1) totals.resize(static_cast<size_t>(index) + 1, 0);
    totals[static_cast<size_t>(index)] = total;
}

}  // namespace

TarnelItemManager::TarnelItemManager() { Clear(); }

TarnelItemManager::~TarnelItemManager() { Clear(); }

// Run by both the constructor and the destructor. Besides emptying the containers it zeroes the
// plain records, so a new table member has to be added here or to one of the group clears called
// at the end.
void TarnelItemManager::Clear() {
    m_mapItemInfo.clear();
    m_mapCardItemInfo.clear();
    m_mapItemFileValue.clear();
    m_mapItemModify.clear();
    m_mapItemGroup.clear();
    m_mapRandomBox.clear();
    m_vecRandomBoxTotal.clear();
    m_mapRandomBoxBackup.clear();
    m_vecRandomBoxTotalBackup.clear();
    m_mapLuckyChance.clear();
    m_mapPriceTier.clear();
    m_mapBoxType.clear();
    std::memset(&m_reselling, 0, sizeof(m_reselling));
    std::memset(m_vessaryOption, 0, sizeof(m_vessaryOption));
    m_mapRoulette.clear();
    m_mapRouletteTotal.clear();
    m_mapCardAbility.clear();
    m_mapCardGrowth.clear();
    m_mapLevelCost.clear();
    m_vecCardUpgrade.clear();
    m_mapCardPackFix.clear();
    m_mapCharacterCardFix.clear();
    m_vecFirstCreateCard.clear();
    m_mapCardSkinProbability.clear();
    m_mapCardSkin.clear();
    m_vecCardLevelRate.clear();
    std::memset(&m_abilityCorrect, 0, sizeof(m_abilityCorrect));
    m_mapDiceEnchant.clear();
    m_mapSkin.clear();
    ClearRewardTables();
    ClearEventTables();
    ClearShopTables();
    ClearStoryTables();
    ClearClanTables();
}

bool TarnelItemManager::IsContentDataPath(const char* path) {
    // The rule of names from data, and the tables' own folder: every table of the rules lies under "Data/".
    return !datafile::IsEmptyPath(path) && std::strncmp(path, "Data/", 5) == 0 && IsSafeRelativeName(path);
}

bool TarnelItemManager::AcceptPath(const char* path) {
    if (IsContentDataPath(path)) return true;
    // An empty path is refused without a log entry; only a path that names something is reported.
    if (!datafile::IsEmptyPath(path)) Q7Log("TarnelItemManager: refused data path \"%s\"", path);
    return false;
}

// ---- Item modify overlay ----

void TarnelItemManager::SetItemModifyInfo(const std::vector<_ITEM_MODIFY_INFO>& list) {
    m_mapItemModify.clear();
    // emplace keeps the first entry when the list repeats an itemInfoUID; later duplicates are
    // ignored.
    for (const _ITEM_MODIFY_INFO& entry : list) m_mapItemModify.emplace(entry.itemInfoUID, entry);
    ApplyForceItemModifyInfo();
}

void TarnelItemManager::ApplyForceItemModifyInfo() {
    // The order decides who wins: file values go in first, then the overlay overwrites them for
    // items present in both maps.
    ApplyModifyMap(m_mapItemFileValue);
    ApplyModifyMap(m_mapItemModify);
}

void TarnelItemManager::RestoreItemModifyInfo() {
    m_mapItemModify.clear();
    ApplyModifyMap(m_mapItemFileValue);
}

// Writes each value into rewardSPointExp of the matching records. Values for unknown items are
// skipped.
void TarnelItemManager::ApplyModifyMap(const std::map<int, _ITEM_MODIFY_INFO>& values) {
    for (const auto& entry : values) {
        auto item = m_mapItemInfo.find(entry.first);
        if (item != m_mapItemInfo.end()) item->second.rewardSPointExp = entry.second.value;
    }
    // Cards are matched by their itemInfoUID field and not by their map key, so the whole map is
    // walked and several cards sharing one UID all receive the value.
    for (auto& card : m_mapCardItemInfo) {
        auto entry = values.find(card.second.itemInfoUID);
        if (entry != values.end()) card.second.rewardSPointExp = entry->second.value;
    }
}

// Spans the values of both maps together: 30 in one and 10 in the other give min 10 and max 30.
// With both maps empty it answers false and leaves both outputs at 0.
bool TarnelItemManager::GetSPointExpMinMax(int& min, int& max) const {
    min = 0;
    max = 0;
    if (m_mapItemModify.empty() && m_mapItemFileValue.empty()) return false;
    // A minimum of 0 counts as none yet: the next value replaces it. The maximum starts at 0.
    for (const std::map<int, _ITEM_MODIFY_INFO>* values : {&m_mapItemModify, &m_mapItemFileValue}) {
        for (const auto& entry : *values) {
            const int v = entry.second.value;
            if (min == 0 || v < min) min = v;
            if (v > max) max = v;
        }
    }
    return true;
}

// ---- Random boxes ----

bool TarnelItemManager::LoadRandomBoxProbability(int index, const char* path) {
    if (!IsRandomBoxIndex(index) || !AcceptPath(path)) return false;
    std::vector<_RANDOM_BOX_INFO> rows;
    if (!LoadDataFileRecordsToVector(&rows, path, eDataFileSizeCheck::Minimum)) return false;
    const int32_t total = MakeRunningSums(rows);
    m_mapRandomBox.emplace(index, std::move(rows));
    StoreTotal(m_vecRandomBoxTotal, index, total);
    // The backup is a snapshot of all boxes, taken after every file load. Load the files before
    // applying database lists, otherwise a later load copies the database rows into the backup and
    // RestoreRandomboxProbability brings those back.
    m_mapRandomBoxBackup = m_mapRandomBox;
    m_vecRandomBoxTotalBackup = m_vecRandomBoxTotal;
    return true;
}

void TarnelItemManager::SetRandomBoxProbabilityFromDB(int index, const std::vector<_RANDOM_BOX_INFO>& list) {
    // An empty list leaves the box as it was instead of clearing it.
    if (list.empty() || !IsRandomBoxIndex(index)) return;
    std::vector<_RANDOM_BOX_INFO> rows = list;
    const int32_t total = MakeRunningSums(rows);
    // Replaces a box already held under this index. The backup stays untouched, which is what lets
    // the file rows be restored afterwards.
    m_mapRandomBox[index] = std::move(rows);
    StoreTotal(m_vecRandomBoxTotal, index, total);
}

void TarnelItemManager::RestoreRandomboxProbability() {
    // Rows and totals are restored as a pair, because each total is the last running sum of its
    // box.
    m_mapRandomBox = m_mapRandomBoxBackup;
    m_vecRandomBoxTotal = m_vecRandomBoxTotalBackup;
}

// Answers a count, one more than the largest valid index used by an item: indexes 0, 3 and 12000
// give 4, as 12000 is out of range. Without a valid index the answer is 0.
int TarnelItemManager::GetMaxRandomBoxProbabilityIndex() const {
    int largest = -1;
    for (const auto& item : m_mapItemInfo) {
        const int index = item.second.randomBoxIndex;
        if (IsRandomBoxIndex(index) && index > largest) largest = index;
    }
    return largest + 1;
}

// Counts in the same way, but from the normal and lucky box indexes of the lucky-chance rows.
int TarnelItemManager::GetRandomBoxProbabilityMaxValue() {
    int largest = -1;
    for (const auto& row : m_mapLuckyChance) {
        for (int index : {row.second.normalRandomBoxIndex, row.second.luckyRandomBoxIndex})
            if (IsRandomBoxIndex(index) && index > largest) largest = index;
    }
    const int count = largest + 1;
    m_vecRandomBoxTotal.resize(static_cast<size_t>(count), 0);
    return count;
}

// ---- Lucky chance ----

bool TarnelItemManager::LoadLuckyChanceProbability(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapLuckyChance, path);
}

// Picks the normal or the lucky box of the item's row by weight and answers its index, or -1 when
// there is no item, row or valid box.
int TarnelItemManager::GetLuckyChanceProbability(const _ITEM_INFO* item, int& lucky) {
    lucky = 0;
    if (item == nullptr) return -1;
    const int key = item->randomBoxIndex;
    if (key >= GetLuckyChanceProbabilitySize()) return -1;
    auto row = m_mapLuckyChance.find(key);
    if (row == m_mapLuckyChance.end()) return -1;
    const int32_t normal = row->second.normalWeight;
    // The weights are added in 64 bits and clamped, so two large ones cannot overflow. With
    // weights 70 and 30 the upper bound is 100: a roll of 70 stays normal, 71 is lucky.
    const int r = GetBigRandomValue(1, ClampToInt32(static_cast<int64_t>(normal) + row->second.luckyWeight));
    int result = row->second.normalRandomBoxIndex;
    if (r > normal) {
        lucky = 1;
        result = row->second.luckyRandomBoxIndex;
    }
    // The count covers this row's own boxes, so only an index outside the valid range fails. The
    // lucky flag may already be 1 at this point, so callers should check the result before the
    // flag.
    if (result < 0 || result >= GetRandomBoxProbabilityMaxValue()) return -1;
    return result;
}
