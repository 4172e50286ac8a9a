// @file The process-wide fired-skill record.
#include "rules/ACTIVE_SKILL_INFO.h"

ACTIVE_SKILL_INFO s_ActiveSkilInfo{};

ACTIVE_SKILL_INFO* ACTIVE_SKILL_INFO::GetActiveSkillInfo() { return &s_ActiveSkilInfo; }
