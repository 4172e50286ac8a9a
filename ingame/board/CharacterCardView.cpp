// @file The character card view of the board (placeholder).
#include "ingame/board/CharacterCardView.h"

#include <string>

#include "core/cCallTrace.h"
#include "net/GlobalWireRecords.h"

void addCharacterCard(gfx::Node* layer, const stCHARINFO& charInfo) {
    if (!layer) return;
    cCallTrace::recordCall("addCharacterCard", std::to_string(charInfo.itemInfoUID));
}
