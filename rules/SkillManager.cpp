// @file The skill tables: loaders in their order, lookups, skill values by level, growth bonuses, hidden cards.
#include "rules/SkillManager.h"

#include <algorithm>

#include "data/DataFileReaders.h"
#include "data/GlobalOptionConstants.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

/// The key of one (map kind, landmark) pair of a passive group.
int64_t PassiveKey(int mapKind, int landmarkIndex) {
    // Both halves go through uint32_t so that a negative landmark index cannot sign-extend over
    // the map kind: map kind 5 with landmark -1 gives 0x00000005FFFFFFFF. Loading and lookup must
    // build keys with this same function.
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(mapKind)) << 32) |
                                static_cast<uint32_t>(landmarkIndex));
}

int Loaded(bool ok) { return ok ? 1 : 0; }

}  // namespace

SkillManager::SkillManager() { Clear(); }

SkillManager::~SkillManager() { Clear(); }

// A table added to the class must be emptied here too: Initialize relies on it, since several
// loaders append to or skip entries already present, and old rows would mix with new ones.
void SkillManager::Clear() {
    m_mapSkillType.clear();
    m_mapSkillUID.clear();
    m_vecSkillSlot.clear();
    m_mapSkillStore.clear();
    m_rewardTutorial = REWARD_TUTORIAL_SKILL{0, 0};
    m_mapCardSkin.clear();
    m_mapCardSkinProbability.clear();
    m_mapItemLucky.clear();
    m_mapLuckyItemReset.clear();
    m_mapCharPassiveGroup.clear();
    m_mapSkillUIDByGrade.clear();
    m_vecHiddenCardGkPro.clear();
}

// The result points to a string literal, so the caller may keep it and must not free it. A failure
// does not roll back: tables loaded before the failing file stay filled until the next Clear.
const char* SkillManager::Initialize() {
    Clear();
    static const char* const kTypes = ".\\SkillData\\SkillTypeList_s.dat";
    static const char* const kUIDs = ".\\SkillData\\SkillUIDList_s.dat";
    static const char* const kStore = ".\\SkillData\\SkillStoreList_s.dat";
    static const char* const kSkinProbability = ".\\SkillData\\GetItemProbability_s.dat";
    static const char* const kSkin = ".\\SkillData\\GetItemSkin_s.dat";
    static const char* const kLucky = ".\\SkillData\\GetItemLucky_s.dat";
    static const char* const kLuckyReset = ".\\SkillData\\LuckyItem_Reset_s.dat";
    static const char* const kSlots = ".\\SkillData\\SkillSlotInfo_s.dat";
    static const char* const kTutorial = ".\\SkillData\\RewardTutorialSkill_s.dat";
    static const char* const kPassive = ".\\SkillData\\SkillCharPassiveGroup_s.dat";
    static const char* const kHidden = ".\\ServerData\\HiddenCardGKPro_s.dat";
    // Types come before UIDs because the second loader checks its rows against the first one's
    // table. The other loaders read no table but their own.
    if (!LoadSkillTypeList(kTypes)) return kTypes;
    if (!LoadSkillUIDList(kUIDs)) return kUIDs;
    if (!LoadSkillStoreList(kStore)) return kStore;
    if (!LoadSkillCardSkinProbability(kSkinProbability, m_mapCardSkinProbability)) return kSkinProbability;
    if (!LoadSkillCardSkin(kSkin, m_mapCardSkin)) return kSkin;
    if (!LoadItemLucky(kLucky)) return kLucky;
    if (!LoadLuckyItemReset(kLuckyReset)) return kLuckyReset;
    if (!LoadSkillSlotLoad(kSlots)) return kSlots;
    if (!LoadRewardTutorialSkill(kTutorial)) return kTutorial;
    if (!LoadSkillCharPassiveGroup(kPassive)) return kPassive;
    if (!LoadHiddenCardGkPro(kHidden)) return kHidden;
    return nullptr;
}

// ---- Loaders ----

int SkillManager::LoadSkillTypeList(const char* path) {
    return Loaded(LoadDataFileRecordsToMap(&m_mapSkillType, path, eDataFileSizeCheck::None,
                                           [](const SKILL_TYPE_INFO& row) { return row.skillType; }));
}

int SkillManager::LoadSkillUIDList(const char* path) {
    // With no types loaded this fails before the file is read, even if its rows name no type.
    if (m_mapSkillType.empty()) return 0;
    return Loaded(LoadDataFileRecords<SKILL_UID_INFO>(path, eDataFileSizeCheck::None, [&](const SKILL_UID_INFO& row) {
        for (const SKILL_DETAIL_INFO& detail : row.skillDetail) {
            // Detail types below 1 or from SKILL_TYPE_MAX on pass unchecked, so code that looks up
            // a detail's type must still expect null.
            const bool namedType = detail.skillType >= 1 && detail.skillType < SKILL_TYPE_MAX;
            if (namedType && m_mapSkillType.count(detail.skillType) == 0) return false;
        }
        m_mapSkillUID.emplace(row.skillUID, row);
        // This runs even when emplace kept an earlier record. If a UID comes first with grade 2
        // and again with grade 3, its record says 2 but it is listed under both, so the groups can
        // hold more entries than GetSkillUIDCount reports.
        m_mapSkillUIDByGrade[row.itemGrade].push_back(row.skillUID);
        return true;
    }));
}

int SkillManager::LoadSkillStoreList(const char* path) {
    return Loaded(LoadDataFileRecordsToMap(&m_mapSkillStore, path, eDataFileSizeCheck::None,
                                           [](const SKILL_STORE_INFO& row) { return row.storeIndex; }));
}

int SkillManager::LoadRewardTutorialSkill(const char* path) {
    std::vector<REWARD_TUTORIAL_SKILL> rows;
    // Rows go to a local vector first, so a failed or empty read leaves the current tutorial
    // reward untouched.
    if (!LoadDataFileRecordsToVector(&rows, path, eDataFileSizeCheck::None) || rows.empty()) return 0;
    m_rewardTutorial = rows.front();
    return 1;
}

int SkillManager::LoadItemLucky(const char* path) { return Loaded(LoadExcelDataToMap(&m_mapItemLucky, path)); }

int SkillManager::LoadLuckyItemReset(const char* path) {
    return Loaded(LoadExcelDataToMap(&m_mapLuckyItemReset, path));
}

int SkillManager::LoadSkillSlotLoad(const char* path) {
    // A row's position in the file is its slot number in the slot lookups. Loading again without
    // Clear appends behind the old rows, which keep answering for the low slots.
    return Loaded(LoadDataFileRecordsToVector(&m_vecSkillSlot, path, eDataFileSizeCheck::None));
}

int SkillManager::LoadHiddenCardGkPro(const char* path) {
    return Loaded(LoadExcelDataToVector(&m_vecHiddenCardGkPro, path, false));
}

int SkillManager::LoadSkillCardSkinProbability(const char* path, CardSkinProbabilityTable& table) {
    return Loaded(LoadDataFileRecords<SKILL_CARD_SKIN_PROBABILITY>(
        path, eDataFileSizeCheck::None, [&](const SKILL_CARD_SKIN_PROBABILITY& row) { table[row.nIndex] = row; }));
}

int SkillManager::LoadSkillCardSkin(const char* path, CardSkinTable& table) {
    const bool read = LoadDataFileRecords<SKILL_CARD_SKIN>(path, eDataFileSizeCheck::None, [&](const SKILL_CARD_SKIN& row) {
        table[row.cardSkinType][row.grade].push_back(row);
    });
    if (!read) return 0;
    // Indexing a missing grade inserts an empty list, and existing lists are left alone. This
    // covers types that were in the table before the call as well, but is not reached when the
    // read fails.
    for (auto& type : table)
        for (int grade = MIN_SKILL_CARD_SKIN_PROBABILITY_GRADE; grade <= MAX_SKILL_CARD_SKIN_PROBABILITY_GRADE; ++grade)
            type.second[grade];
    return 1;
}

int SkillManager::LoadSkillCharPassiveGroup(const char* path) {
    return Loaded(LoadDataFileRecords<SKILL_CHARACTER_PASSIVE_INFO>(
        path, eDataFileSizeCheck::None, [&](const SKILL_CHARACTER_PASSIVE_INFO& row) {
            m_mapCharPassiveGroup[row.nGroupIndex].insert(PassiveKey(row.nMapNum, row.nLandMarkIndex));
        }));
}

// ---- Lookups ----

const SKILL_TYPE_INFO* SkillManager::GetSkillTypeInfo(int type) const { return datafile::FindRecord(m_mapSkillType, type); }

// The pointer refers to the table's own record, so it must not be used after Clear or Initialize.
const SKILL_UID_INFO* SkillManager::GetSkillUIDInfo(int uid) const { return datafile::FindRecord(m_mapSkillUID, uid); }

const SKILL_STORE_INFO* SkillManager::GetSkillStoreInfo(int storeIndex) const { return datafile::FindRecord(m_mapSkillStore, storeIndex); }

const LUCKY_ITEM_PACK* SkillManager::GetItemLuckyInfo(int index) const { return datafile::FindRecord(m_mapItemLucky, index); }

bool SkillManager::IsPartSkillStoreInfo(int storeIndex) const {
    const SKILL_STORE_INFO* row = GetSkillStoreInfo(storeIndex);
    return row != nullptr && row->isPart == 1;
}

const LUCKY_ITEM_PACK_RESET* SkillManager::GetLuckyItemResetInfo(int index) const {
    const LUCKY_ITEM_PACK_RESET* row = datafile::FindRecord(m_mapLuckyItemReset, index);
    return row == nullptr || row->OnOff != 1 ? nullptr : row;
}

int SkillManager::GetMaxLuckyItemResetTimes() const {
    int largest = -1;
    // Inactive rows and indexes of 0 or less are passed over: with 1 and 3 active and 5 inactive
    // the answer is 3.
    for (const auto& row : m_mapLuckyItemReset)
        if (row.second.OnOff == 1 && row.first > 0 && row.first > largest) largest = row.first;
    return largest;
}

int64_t SkillManager::GetLuckyItemEndDT(int64_t now, int64_t start) const {
    const int64_t period = static_cast<int64_t>(LUCKY_ITEM_PACK_RESET_TIME) * 3600;
    // Before the first period, the answer is the second before it starts. The subtraction cannot
    // overflow because start is greater than now.
    if (start > now) return start - 1;
    // Without a positive period no later period starts: the current one ends now.
    if (period <= 0) return now;
    // A time exactly on a boundary belongs to the next period. With a period of 86400, start 1000
    // and now 91000, 90000 / 86400 + 1 = 2 periods, so the end is 1000 + 172800 - 1 = 173799.
    const int64_t periods = SecondsSince(start, now) / period + 1;
    int64_t offset = 0;
    int64_t end = 0;
    // The builtins return true when the result does not fit; the end then saturates instead of
    // wrapping into the past.
    if (__builtin_mul_overflow(periods, period, &offset) || __builtin_add_overflow(start, offset, &end))
        return INT64_MAX;
    return end - 1;
}

bool SkillManager::CheckSkillSlotEnable(int slot, int playerLevel) const {
    return slot >= 0 && static_cast<size_t>(slot) < m_vecSkillSlot.size() &&
           playerLevel >= m_vecSkillSlot[static_cast<size_t>(slot)].userLevel;
}

int SkillManager::GetSkillSlotLevel(int slot) const {
    // -1 means there is no such slot. Any player level from 0 up would pass a plain comparison
    // with it, so test for it first.
    if (slot < 0 || static_cast<size_t>(slot) >= m_vecSkillSlot.size()) return -1;
    return m_vecSkillSlot[static_cast<size_t>(slot)].userLevel;
}

bool SkillManager::CheckSkillCharPassiveInfo(int group, int mapKind, int landmarkIndex) const {
    auto keys = m_mapCharPassiveGroup.find(group);
    return keys != m_mapCharPassiveGroup.end() && keys->second.count(PassiveKey(mapKind, landmarkIndex)) != 0;
}

int SkillManager::GetHiddenCardGkPro(int skillType, int probType) const {
    // The draw is made before any row is matched, so each call advances the random state, even one
    // that finds no card.
    int64_t r = 1 + GetUniformRandomIndex(100);  // every draw 1..100 equally likely
    for (const HIDDEN_CARD_GKPRO& row : m_vecHiddenCardGkPro) {
        if (row.SkillType != skillType || row.ProbType != probType) continue;
        // Only matching rows use up the draw. With percents 30 and 50, a draw of 30 takes the
        // first row, 60 leaves 30 and takes the second, and 90 runs past both and gives 0. File
        // order therefore decides which draws belong to which card.
        if (row.Percent >= r) return row.ChanceCardNo;
        r -= row.Percent;
    }
    return 0;
}

// ---- Values by level ----

int SkillManager::GetCardSkillValue(int minLevel, int maxLevel, int level, const SKILL_DETAIL_INFO* detail,
                                    bool isAccessory) const {
    if (detail == nullptr || level < minLevel) return 0;
    const int base = detail->skillValue;
    const int top = detail->SkillValue_Max;
    if (top < 1 || top < base) return 0;
    // This precedes the equal-levels test, so a skill with a single level yields its base value
    // there and its top value above it. Together the two tests keep a zero level span out of the
    // interpolation.
    if (level == minLevel) return base;
    if (maxLevel == minLevel) return top;
    // A minimum level of 0 is interpolated for accessories only; other skills jump to the top
    // value as soon as they pass it.
    if (!isAccessory && minLevel < 1) return top;
    if (isAccessory && minLevel < 0) return 0;
    if (top == base) return top;
    // For values 10 to 25 over levels 1 to 5, level 3 is 2 of 4 steps: 17.5, truncated to 17.
    // Widening before subtracting keeps the level differences from overflowing.
    return InterpolateSingle(base, top, static_cast<int64_t>(maxLevel) - minLevel,
                             static_cast<int64_t>(level) - minLevel);
}

int SkillManager::GetCardSkillValue_ability(int kind, int minLevel, int maxLevel, int level,
                                            const SKILL_UID_INFO* record) const {
    // The kind is checked before it indexes the two ability arrays.
    if (record == nullptr || kind < 0 || kind >= Max_Ability_Kind || level < minLevel) return 0;
    const int base = record->ability[kind];
    const int top = record->maxAbility[kind];
    if (top < 1 || top < base) return 0;
    if (level == minLevel) return base;
    // Unlike GetCardSkillValue, there is no accessory case: any minimum level below 1 gives the
    // top value once the level is above it.
    if (minLevel == maxLevel || minLevel < 1) return top;
    if (top == base) return base;
    return InterpolateSingle(base, top, static_cast<int64_t>(maxLevel) - minLevel,
                             static_cast<int64_t>(level) - minLevel);
}

int SkillManager::GetSkillGrowValue(int uid, int count, bool& applied) const {
    const SKILL_UID_INFO* record = GetSkillUIDInfo(uid);
    // applied is left as it was on this and every other path without growth, so the caller must
    // set it to false beforehand.
    if (record == nullptr || record->growSkillType == -1) return 0;
    const int64_t t = record->growApplyTurn;
    const int64_t v = record->growValue;
    switch (record->growSkillType) {
        case GROW_SKILL_TYPE_INC:
        case GROW_SKILL_TYPE_DEC:
        case GROW_SKILL_TYPE_FIX:
            if (count < t) return 0;
            applied = true;
            // The step at which count reaches t already counts as one. With t = 3 and v = 5,
            // counts 3 and 5 give 5 and 15 here, and -5 and -15 in the decreasing case below.
            if (record->growSkillType == GROW_SKILL_TYPE_INC) return ClampToInt32((count - t + 1) * v);
            if (record->growSkillType == GROW_SKILL_TYPE_DEC) return ClampToInt32((t - count - 1) * v);
            return static_cast<int>(v);
        case GROW_SKILL_TYPE_ACTIVE_CLEAR:
        case GROW_SKILL_TYPE_OTHER_DOUBLE_UP:
        case GROW_SKILL_TYPE_MONOPOLY_UP:
            applied = true;
            // Growth stops after t steps: with t = 4 and v = 3, count 2 gives 6 and count 9 gives
            // 12. At count 0 the bonus is 0 although applied is true, so the two results must be
            // read separately.
            return ClampToInt32(std::min<int64_t>(count, t) * v);
        default:  // the dice-function kind is added by the skill engine; other kinds give nothing
            return 0;
    }
}
