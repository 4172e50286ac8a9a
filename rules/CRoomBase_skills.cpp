// @file The skills and ability vectors each seat brings into a game: card skills, collection buffs, accessories.
#include <cstring>

#include "rules/CBoardProcessBase.h"
#include "rules/CRoomBase.h"
#include "rules/SkillManager.h"
#include "text/SaturatingMath.h"

namespace {

// Builds two views of what a seat brings into a game: a collection of held skills keyed by skill
// type, and three ability vectors for cards, buffs and accessories. Card and buff data come from
// the rows passed in, accessories from the seat's user record, so that record must be filled
// first. Each view is cleared and then added to, which lets the whole setup be repeated without
// doubling anything. Rows and slots whose skill record is not found are skipped.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// Row kinds of the card-skill rows.
constexpr int kRowCardSkill = 0;
constexpr int kRowCollectionBuff = 1;
/// Sources of the held skills.
constexpr int kSourceAccessory = 0;
constexpr int kSourceCard = 1;
constexpr int kSourceBuff = 3;

/// Adds without passing the 32-bit range.
int32_t Add32(int32_t a, int64_t b) { return ClampToInt32(int64_t(a) + b); }

/// The equipped accessories of a user record: its first activeSlotNum slots (at most four).
int EquippedSlots(const USERINFO& user) {
    // A negative count gives no slots, and one above MAX_SKILL_SLOT is cut down so the loops stay
    // inside skillSlotinfo.
    if (user.activeSlotNum < 0) return 0;
    return user.activeSlotNum > MAX_SKILL_SLOT ? MAX_SKILL_SLOT : user.activeSlotNum;
}

}  // namespace

void CRoomBase::SetAbility_and_HaveSkillInfo(int pnum, const std::vector<stBOARD_CARDSKILLINFO>& rows) {
    if (!IsPlayerNumber(pnum)) return;
    SetHaveSkillInfo(pnum, rows);
    SetAbility(pnum, rows);
}

void CRoomBase::SetHaveSkillInfo(int pnum, const std::vector<stBOARD_CARDSKILLINFO>& rows) {
    if (!IsPlayerNumber(pnum)) return;
    // The two fills below only insert, so skills from an earlier setup would remain without this.
    m_GamePlayInfo[pnum].m_mapHaveSkill.clear();
    Set_HaveSkill_CardSkill_BuffSkill(pnum, rows);
    Set_HaveSkill_EquipSkill(pnum);
}

void CRoomBase::Set_HaveSkill_CardSkill_BuffSkill(int pnum, const std::vector<stBOARD_CARDSKILLINFO>& rows) {
    SkillManager* skills = m_BoardProcess.GetSkillManager();
    if (!IsPlayerNumber(pnum) || !skills) return;
    for (const stBOARD_CARDSKILLINFO& row : rows) {
        const SKILL_UID_INFO* record = skills->GetSkillUIDInfo(row.skillUID);
        if (!record) continue;
        // One record can carry two skills, and each becomes an entry of its own; a skillType of 0
        // or less marks an unused half.
        for (int detail = DUALSKILL_1; detail < DUALSKILL_MAXCOUNT; ++detail) {
            const SKILL_DETAIL_INFO& skill = record->skillDetail[detail];
            if (skill.skillType <= 0) continue;
            const int value = skills->GetCardSkillValue(row.openLevel, row.maxLevel, row.level, &skill, false);
            // Any row kind other than kRowCardSkill is stored with the buff source.
            SetHaveSkillInfoInsert(pnum, value, skill.skillType, row.kind == kRowCardSkill ? kSourceCard : kSourceBuff,
                                   row.level, row.maxLevel, record, detail == DUALSKILL_2);
        }
    }
}

void CRoomBase::Set_HaveSkill_EquipSkill(int pnum) {
    SkillManager* skills = m_BoardProcess.GetSkillManager();
    if (!IsPlayerNumber(pnum) || !skills) return;
    const USERINFO& user = m_stUserInfo[pnum];
    for (int slot = 0; slot < EquippedSlots(user); ++slot) {
        const OWNED_SKILL_INFO& owned = user.skillSlotinfo[slot];
        // A SkillUID of 0 or less is an empty slot and is not looked up.
        const SKILL_UID_INFO* record = owned.SkillUID > 0 ? skills->GetSkillUIDInfo(owned.SkillUID) : nullptr;
        if (!record) continue;
        for (int detail = DUALSKILL_1; detail < DUALSKILL_MAXCOUNT; ++detail) {
            const SKILL_DETAIL_INFO& skill = record->skillDetail[detail];
            if (skill.skillType <= 0) continue;
            // Accessories have no card levels: the enchant number takes the place of the level,
            // MaxEnchantNum that of the maximum, and the open level is 0.
            const int value = skills->GetCardSkillValue(0, record->MaxEnchantNum, owned.enchantNum, &skill, true);
            SetHaveSkillInfoInsert(pnum, value, skill.skillType, kSourceAccessory, owned.enchantNum, record->MaxEnchantNum,
                                   record, detail == DUALSKILL_2);
        }
    }
}

void CRoomBase::SetHaveSkillInfoInsert(int pnum, int value, int skillType, int source, int level, int maxLevel,
                                       const SKILL_UID_INFO* record, bool second) {
    if (!IsPlayerNumber(pnum) || !record) return;
    HAVE_SKILL_INFO held;
    held.iSkillUID = record->skillUID;
    held.nType = source;
    held.iSkillType = skillType;
    held.iSkillValue = value;
    held.iGroupIdx = record->groupIdx;
    held.iLowLevel = 0;
    held.iLevel = level;
    held.iMaxLevel = maxLevel;
    // The record has only one set of active counts and growth values, and it belongs to the first
    // skill. The second gets 0 for the counts and -1 for growth, so neither is applied twice.
    held.iActiveCountMin = second ? 0 : record->skillactivecount_Min;
    held.iActiveCountMax = second ? 0 : record->skillactivecount_Max;
    held.iGrowSkillType = second ? -1 : record->growSkillType;
    held.iGrowApplyTurn = second ? -1 : record->growApplyTurn;
    held.iGrowValue = second ? -1 : record->growValue;
    held.bSecondSkill = second ? 1 : 0;
    // An insert never overwrites an entry already stored under the same type, so the order of the
    // fills matters: cards and buffs come before accessories.
    m_GamePlayInfo[pnum].m_mapHaveSkill.insert(std::make_pair(skillType, held));
}

void CRoomBase::SetAbility(int pnum, const std::vector<stBOARD_CARDSKILLINFO>& rows) {
    if (!IsPlayerNumber(pnum)) return;
    CGamePlayInfo& info = m_GamePlayInfo[pnum];
    // The fills add onto what is there, so the vectors must start at zero. The sizeof works only
    // while these members are true arrays, not pointers.
    std::memset(info.m_iCardAbility, 0, sizeof(info.m_iCardAbility));
    std::memset(info.m_iBuffAbility, 0, sizeof(info.m_iBuffAbility));
    std::memset(info.m_iSkillSlotAbility, 0, sizeof(info.m_iSkillSlotAbility));
    Set_CardSkill_Ability(rows, kRowCardSkill, info.m_iCardAbility);
    Set_CardSkill_Ability(rows, kRowCollectionBuff, info.m_iBuffAbility);
    Set_Skill_Equip_Ability(pnum, info.m_iSkillSlotAbility);
}

// Adds the abilities of the rows of one kind onto vector, which needs room for Max_Ability_Kind
// entries and is not cleared here. Each addition is clamped on its own: 2147483600 plus 100 stays
// at 2147483647, and a later negative value is taken off from there.
void CRoomBase::Set_CardSkill_Ability(const std::vector<stBOARD_CARDSKILLINFO>& rows, int kind, int32_t* vector) {
    SkillManager* skills = m_BoardProcess.GetSkillManager();
    if (!skills || !vector) return;
    for (const stBOARD_CARDSKILLINFO& row : rows) {
        if (row.kind != kind) continue;
        const SKILL_UID_INFO* record = skills->GetSkillUIDInfo(row.skillUID);
        if (!record) continue;
        for (int ability = 0; ability < Max_Ability_Kind; ++ability)
            vector[ability] = Add32(vector[ability], skills->GetCardSkillValue_ability(ability, row.openLevel, row.maxLevel,
                                                                                      row.level, record));
    }
}

// Adds each accessory's base ability plus a share of the way to its maximum, in proportion to the
// enchant number. With base 10, maximum 25 and 3 of 4 enchants, extra is 15 / 4 * 3 = 11.25, cut
// to 11, so 21 is added.
void CRoomBase::Set_Skill_Equip_Ability(int pnum, int32_t* vector) {
    SkillManager* skills = m_BoardProcess.GetSkillManager();
    if (!IsPlayerNumber(pnum) || !skills || !vector) return;
    const USERINFO& user = m_stUserInfo[pnum];
    for (int slot = 0; slot < EquippedSlots(user); ++slot) {
        const OWNED_SKILL_INFO& owned = user.skillSlotinfo[slot];
        const SKILL_UID_INFO* record = owned.SkillUID > 0 ? skills->GetSkillUIDInfo(owned.SkillUID) : nullptr;
        if (!record) continue;
        for (int ability = 0; ability < Max_Ability_Kind; ++ability) {
            double extra = 0.0;
            // Requiring MaxEnchantNum of at least 1 also prevents a division by zero; otherwise
            // the base ability counts alone.
            if (owned.enchantNum >= 1 && record->MaxEnchantNum >= 1)
                extra = (double(record->maxAbility[ability]) - record->ability[ability]) / double(record->MaxEnchantNum) *
                        double(owned.enchantNum);
            // The base is widened to 64 bits before the sum, so it cannot overflow ahead of the
            // clamp in Add32.
            vector[ability] = Add32(vector[ability], int64_t(record->ability[ability]) + TruncateToInt64(extra));
        }
    }
}
