// @file The skill tables shared by the rules engine and the client, and the skill values by level.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "rules/SkillRecords.h"

/// The static skill tables: skill types, skill records by UID (with the UIDs grouped by grade), the
/// skill shop, accessory slots, accessory card skins and their draw probabilities, lucky-item packs
/// and their resets, character passive groups, the hidden chance-card table and the tutorial reward;
/// and the values a skill has at a level. Holds no per-game state.
///
/// What always holds: a getter answers the stored record or null (value getters 0, -1 or false).
///
/// --- Points of attention ---
/// - Loaders answer 1 or 0; a loader that fails keeps what it had inserted. The record count of a file
///   is its size divided by the record size (a remainder is ignored) unless a loader says otherwise.
/// - `LoadSkillUIDList` needs the skill types first: a detail naming a type 1..711 that is not in the
///   type table fails the load.
/// - Interpolations are computed in single precision, truncated toward zero.
/// - `GetHiddenCardGkPro` draws with `GetBigRandomValue` (the process-wide lrand48 state).
class SkillManager {
public:
    /// Accessory card skins by card-skin type, then grade.
    using CardSkinTable = std::map<int, std::map<int, std::vector<SKILL_CARD_SKIN>>>;
    /// Card-skin draw probabilities by index.
    using CardSkinProbabilityTable = std::map<int, SKILL_CARD_SKIN_PROBABILITY>;

    SkillManager();
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual ~SkillManager();
    /// Clear, then the eleven server tables in order; the name of the first file that fails (nothing
    /// after it is loaded), or null when all load.
    virtual const char* Initialize();
    /// 28-byte shop entries; an index already present is skipped.
    virtual int LoadSkillStoreList(const char* path);
    /// 60-byte records stored under their index, the last one of an index winning.
    virtual int LoadSkillCardSkinProbability(const char* path, CardSkinProbabilityTable& table);
    /// 48-byte records appended under (card-skin type, grade); afterwards every type has grades 1 to 4.
    virtual int LoadSkillCardSkin(const char* path, CardSkinTable& table);

    // ---- Holder ----

    /// Empties every container (the slot vector keeps its storage); the tutorial reward becomes 0, 0.
    void Clear();
    /// 20-byte types; a type already present is skipped.
    int LoadSkillTypeList(const char* path);
    /// 212-byte records (the type table must be loaded); the first record of a UID wins, every record's
    /// UID is listed in its grade group.
    int LoadSkillUIDList(const char* path);
    /// The first two 32-bit values of the file (at least 8 bytes).
    int LoadRewardTutorialSkill(const char* path);
    /// 56-byte lucky-item packs, a replaced map.
    int LoadItemLucky(const char* path);
    /// 16-byte lucky-item pack resets, a replaced map.
    int LoadLuckyItemReset(const char* path);
    /// 12-byte slots appended in file order.
    int LoadSkillSlotLoad(const char* path);
    /// 12-byte passive group entries, each adding (map kind, landmark) to its group's set.
    int LoadSkillCharPassiveGroup(const char* path);
    /// 16-byte hidden chance-card rows, a list read whole.
    int LoadHiddenCardGkPro(const char* path);

    // ---- Lookups ----

    const SKILL_TYPE_INFO* GetSkillTypeInfo(int type) const;
    const SKILL_UID_INFO* GetSkillUIDInfo(int uid) const;
    const SKILL_STORE_INFO* GetSkillStoreInfo(int storeIndex) const;
    const LUCKY_ITEM_PACK* GetItemLuckyInfo(int index) const;
    int GetSkillUIDCount() const { return static_cast<int>(m_mapSkillUID.size()); }
    bool IsPartSkillStoreInfo(int storeIndex) const;
    /// The reset record of an index when it is active (OnOff 1), else null.
    const LUCKY_ITEM_PACK_RESET* GetLuckyItemResetInfo(int index) const;
    /// The largest positive index of an active reset record; -1 when none.
    int GetMaxLuckyItemResetTimes() const;
    /// The last second (seconds) of the lucky-item pack period holding now, periods of
    /// LUCKY_ITEM_PACK_RESET_TIME hours counted from start.
    int64_t GetLuckyItemEndDT(int64_t now, int64_t start) const;
    bool CheckSkillSlotEnable(int slot, int playerLevel) const;
    int GetSkillSlotLevel(int slot) const;
    bool CheckSkillCharPassiveInfo(int group, int mapKind, int landmarkIndex) const;
    /// The chance card drawn for a skill type and draw kind (a draw in 1..100 walked over the rows'
    /// percents); 0 when none.
    int GetHiddenCardGkPro(int skillType, int probType) const;
    /// The value of a skill detail at a level.
    int GetCardSkillValue(int minLevel, int maxLevel, int level, const SKILL_DETAIL_INFO* detail,
                          bool isAccessory) const;
    /// The ability value of kind 0..12 that a skill record gives at a level.
    int GetCardSkillValue_ability(int kind, int minLevel, int maxLevel, int level, const SKILL_UID_INFO* record) const;
    /// The growth bonus of a skill after count steps; applied becomes true when the growth applies.
    int GetSkillGrowValue(int uid, int count, bool& applied) const;
    int GetRewardTutorialBuySkillStoreIndex() const { return m_rewardTutorial.storeIndex; }
    /// The tutorial reward file's second value: the skill shop entry of the enchant tutorial.
    int GetRewardTutorialEnchantSkillStoreIndex() const { return m_rewardTutorial.value; }
    const std::map<int, SKILL_UID_INFO>& GetSkillUIDInfoMap() const { return m_mapSkillUID; }
    /// The skill UIDs by grade.
    const std::map<int, std::vector<int>>& GetSkillUIDgradeGroupMap() const { return m_mapSkillUIDByGrade; }
    const std::map<int, LUCKY_ITEM_PACK>& GetItemLuckyMap() const { return m_mapItemLucky; }
    const std::map<int, LUCKY_ITEM_PACK_RESET>& GetLuckyItemResetMap() const { return m_mapLuckyItemReset; }
    /// Sort order of reward records that begin with a skill UID: a higher grade first, then the larger
    /// 32-bit value at byte 250; false when either UID has no record.
    template <class Reward>
    bool CompareRewardSkillGrade(const Reward& a, const Reward& b) const;

protected:
    std::map<int, SKILL_TYPE_INFO> m_mapSkillType;                  ///< 1. skill types
    std::map<int, SKILL_UID_INFO> m_mapSkillUID;                    ///< 2. skill records
    std::vector<SKILL_SLOT_INFO> m_vecSkillSlot;                    ///< 3. accessory slots in file order
    std::map<int, SKILL_STORE_INFO> m_mapSkillStore;                ///< 4. skill shop
    REWARD_TUTORIAL_SKILL m_rewardTutorial{};                       ///< 5. tutorial reward
    CardSkinTable m_mapCardSkin;                                    ///< 6. accessory card skins
    CardSkinProbabilityTable m_mapCardSkinProbability;              ///< 7. card-skin probabilities
    std::map<int, LUCKY_ITEM_PACK> m_mapItemLucky;                  ///< 8. lucky-item packs
    std::map<int, LUCKY_ITEM_PACK_RESET> m_mapLuckyItemReset;       ///< 9. lucky-item pack resets
    std::map<int, std::set<int64_t>> m_mapCharPassiveGroup;         ///< 10. (map kind << 32 | landmark) by group
    std::map<int, std::vector<int>> m_mapSkillUIDByGrade;           ///< 11. skill UIDs by grade
    std::vector<HIDDEN_CARD_GKPRO> m_vecHiddenCardGkPro;            ///< 12. hidden chance cards in file order
};

template <class Reward>
bool SkillManager::CompareRewardSkillGrade(const Reward& a, const Reward& b) const {
    static_assert(std::is_trivially_copyable<Reward>::value && sizeof(Reward) >= 254,
                  "a reward record holds a skill UID at 0 and a 32-bit value at 250");
    int32_t uidA, uidB, orderA, orderB;
    std::memcpy(&uidA, &a, sizeof(uidA));
    std::memcpy(&uidB, &b, sizeof(uidB));
    const SKILL_UID_INFO* skillA = GetSkillUIDInfo(uidA);
    const SKILL_UID_INFO* skillB = GetSkillUIDInfo(uidB);
    if (skillA == nullptr || skillB == nullptr) return false;
    if (skillA->itemGrade != skillB->itemGrade) return skillA->itemGrade > skillB->itemGrade;
    std::memcpy(&orderA, reinterpret_cast<const unsigned char*>(&a) + 250, sizeof(orderA));
    std::memcpy(&orderB, reinterpret_cast<const unsigned char*>(&b) + 250, sizeof(orderB));
    return orderA > orderB;
}
