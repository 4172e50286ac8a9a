// @file The special bonus missions of a story stage as the user-info popup shows them.
#include <string>

#include "data/ClientGuideRecords.h"
#include "story/CStoryModeEventManager.h"
#include "story/STORYMODE.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"

namespace STORYMODE {

int GetBitFlag_CurrentSpecialBonus() {
    const CStoryModeEventManager* events = cSingleton<CStoryModeEventManager>::getInstance();
    int bits = 0;
    for (int n = 0; events && n < 3; ++n)
        if (events->IsEventAchieve_SpecialBonus(n)) bits |= 1 << n;
    return bits;
}

bool GetAchieve_SpecialBonusBitFlag(int kind, int bits) { return kind >= 0 && kind < 3 && (bits & (1 << kind)) != 0; }

bool GetSpecialBonusText(std::string& out, int index, const _STORYMODE_SUBINFO* info) {
    out.clear();
    if (!info || index < 0 || index >= 3) return false;
    const std::string key = utiltables::Field(info->SpecialBonus[index].text);
    if (key.empty()) return false;
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    out = table ? std::string(table->getText(key.c_str()).c_str()) : key;
    return true;
}

}  // namespace STORYMODE
