// @file The client's skill tables: the shared skill tables plus the equip ratings and the ability sums of card
// skills and collection buffs.
#pragma once

#include <cstdint>
#include <map>

#include "data/ClientItemRecords.h"
#include "rules/SkillManager.h"

/// The skill tables of the client (created and reloaded by the table holder cDataFileManager).
///
/// What always holds: lookups never change a table; a pointer handed out stays valid until the next
/// `Clear` or `load`.
///
/// --- Points of attention ---
/// - `Clear` hides the shared tables' `Clear` and also empties the equip ratings.
/// - The ability sums add to the caller's arrays (they are not cleared first); any array may be null.
/// - Main thread only.
class cSkillManager : public SkillManager {
public:
    cSkillManager() = default;
    ~cSkillManager() override = default;

    /// Empties every table, the shared ones and the equip ratings.
    void Clear();
    /// The skill table load; every failed reported step goes to the table holder's load-error report.
    void load();

    /// Copies the equip rating of a skill type into out when present; out untouched otherwise (or null).
    void GetSkillEquipRating(int skillTypeUid, stSKILL_EQUIP_RATING* out) const;
    const std::map<int, stSKILL_EQUIP_RATING>& GetSkillEquipRatingMap() const { return m_mapEquipRating; }
    const CardSkinTable& GetSkillCardSkinSelectMap() const { return m_mapCardSkin; }
    const CardSkinProbabilityTable& GetSkillCardSkinProabilityMap() const { return m_mapCardSkinProbability; }
    const std::map<int, std::set<int64_t>>& GetCharacterPassiveInfoMap() const { return m_mapCharPassiveGroup; }
    /// The card-skin probability row of an index, else null.
    const SKILL_CARD_SKIN_PROBABILITY* GetSkillCardSkinProbability(int id) const;

    /// Adds a card skill's 13 ability values at a level (clamped to maxLevel) and their maximums; the
    /// values of abilities whose costume-point modifier is 0 or 1 also go to that point slot. Nothing for a
    /// maxLevel of 0 or below, an unknown skill or a level below 0.
    void getSkillAbilitybyCard(int skillUid, int level, int maxLevel, int32_t values[13], int32_t maxValues[13],
                               int32_t pointValues[2], int32_t pointMax[2]) const;

    /// Adds the buff abilities of a character collection of the user's inventory: its skill (the collection
    /// row's skill id) at the lowest level - 1 of the user's cards of it, or at level 0 while a card is
    /// missing, up to the skill's MaxEnchantNum - 1. True when the user holds every card of the collection.
    bool getBuffAbilitybyCollection(int collectionId, int32_t values[13], int32_t maxValues[13],
                                    int32_t pointValues[2], int32_t pointMax[2]) const;

private:
    std::map<int, stSKILL_EQUIP_RATING> m_mapEquipRating; ///< equip ratings by skill type, first row wins
};
