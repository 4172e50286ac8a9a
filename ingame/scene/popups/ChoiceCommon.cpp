// @file Helpers of the choice popups.
#include "ingame/scene/popups/ChoiceCommon.h"

#include <cstring>

#include "data/cPlayer.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "rules/RulesTypes.h"

namespace choicecommon {

// Small lookups for the choice popups, built on popupcommon and the global block list; missing
// data yields an empty string or seat 0, and resetBlocks() skips empty slots.
std::string fieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

std::string blockName(int block) {
    const stRgnBlockInfo* region = INGAME::DATA::GetStructRgnInfo(block);
    if (!region) return std::string();
    // The region record holds a string-table key, not the name itself, so it is cut out of its
    // 16-byte field and then translated.
    return popupcommon::text(fieldText(reinterpret_cast<const char*>(region->reserved0 + 4), 16).c_str());
}

int myServerSeat() {
    const cPlayer* player = popupcommon::me();
    return player ? player->m_iSvrPNum : 0;
}

void resetBlocks() {
    for (CObjectBlock* block : g_pObjBlock)
        if (block) block->changeState(1);
}

}  // namespace choicecommon
