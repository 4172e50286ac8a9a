// @file Tests of the HUD's skill-effect record: which uid and active type it reports.
#include "ingame/controller/CActiveSkillEffect.h"

#include <gtest/gtest.h>

// Both -1 defaults stand for "none": an active type of 0 is a value a fired skill can carry.
TEST(CActiveSkillEffect, StartsEmptyAndReportsNoSkill) {
    CActiveSkillEffect effect;
    EXPECT_EQ(0, effect.m_stSkill.iSkillType);
    EXPECT_EQ(-1, effect.m_stSkill.iLimitSkill_RemainCount);
    EXPECT_EQ(0, effect.GetSkillUID());
    EXPECT_EQ(-1, effect.GetSkillActiveType()) << "no skill fired";
    EXPECT_EQ(-1, effect.m_nValue3);
}

TEST(CActiveSkillEffect, TheGrownSkillWinsOverTheFiredOne) {
    CActiveSkillEffect effect;
    effect.m_stSkill.iSkillUID = 31;
    effect.m_stSkill.nType = 1;
    // nType is 1 and iActiveType 0, so the 1 expected below can only come from nType.
    effect.m_stSkill.iActiveType = 0;
    EXPECT_EQ(31, effect.GetSkillUID());
    EXPECT_EQ(1, effect.GetSkillActiveType()) << "the record's third field";
    effect.m_nGrowSkillUID = 44;
    effect.m_nGrowSkillActiveType = 7;
    const CActiveSkillEffect copy = effect;
    EXPECT_EQ(44, copy.GetSkillUID());
    EXPECT_EQ(7, copy.GetSkillActiveType());
    // With the grown uid back at 0 the getter falls back to the fired record, whose -5 it turns
    // into 0.
    effect.m_nGrowSkillUID = 0;
    effect.m_stSkill.iSkillUID = -5;
    EXPECT_EQ(0, effect.GetSkillUID()) << "a negative uid reads 0";
}
