// @file Client helpers of the player skills.
#include "rules/SkillClientHelpers.h"

#include "text/cStringTable.h"

void GetAbilityEffectString(Q7String& text, int kind) {
    const char* key = nullptr;
    switch (kind) {
    case 0: key = "s6322"; break;
    case 1: key = "s6320"; break;
    case 2: key = "s6323"; break;
    case 3: key = "s6321"; break;
    case 4: key = "s6324"; break;
    case 5: key = "s6319"; break;
    case 6: key = "s6325"; break;
    case 11: key = "s6326"; break;
    default: return;  // 7 to 10, 12 and others announce nothing
    }
    if (gStrTable) text = gStrTable->getText(key);
}

bool GetUserBuffInfo(UserBuffInfo&) { return false; }
