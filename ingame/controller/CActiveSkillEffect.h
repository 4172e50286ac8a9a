// @file The HUD's record of a skill effect shown for a player: the fired skill and, when it grew, the grown skill.
#pragma once

#include <cstdint>

#include "rules/ACTIVE_SKILL_INFO.h"

/// One effect the HUD shows for a player: the fired skill (cleared at construction) and the grown skill that
/// replaced it, if any. Copied whole.
class CActiveSkillEffect {
public:
    CActiveSkillEffect() { m_stSkill.Clear(); }

    /// The grown skill's uid when above 0, else the fired skill's uid, raised to 0 when negative.
    int GetSkillUID() const {
        if (m_nGrowSkillUID > 0) return m_nGrowSkillUID;
        return m_stSkill.iSkillUID < 0 ? 0 : m_stSkill.iSkillUID;
    }
    /// The grown skill's active type when a grown skill is set; else -1 when no skill fired (uid below 1); else
    /// the fired record's third field.
    int GetSkillActiveType() const {
        if (m_nGrowSkillUID > 0) return m_nGrowSkillActiveType;
        if (m_stSkill.iSkillUID < 1) return -1;
        return m_stSkill.nType;
    }

    ACTIVE_SKILL_INFO m_stSkill;          ///< the fired skill
    int32_t m_nGrowSkillUID = 0;          ///< the grown skill's uid, 0 = none
    int32_t m_nGrowSkillActiveType = 0;   ///< the grown skill's active type
    int32_t m_nValue1 = 0;                ///< zero
    int32_t m_nValue2 = 0;                ///< zero
    int32_t m_nValue3 = -1;               ///< -1
};
