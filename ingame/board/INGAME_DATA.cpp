// @file The board view's queries of the running game's board.
#include "ingame/board/INGAME_DATA.h"

#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "rules/CRgnInfo.h"

namespace INGAME {
namespace DATA {

const stMapRgnInfo* GetMapRgnInfo() {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    CRgnInfo* tables = global->getRgnInfoWithMode();
    return room && tables ? tables->GetMapRgnInfo(room->seedType, room->mapKind) : nullptr;
}

int GetBlockCount() {
    const stMapRgnInfo* board = GetMapRgnInfo();
    return board ? static_cast<int>(board->iBlockNum) : 0;
}

int GetValidBlockIndex(int block) {
    const int count = GetBlockCount();
    if (count <= 0) return 0;
    return ((block % count) + count) % count;
}

bool IsValidBlockIndex(int block) { return block >= 0 && block < GetBlockCount(); }

bool IsMyPlayerWin() { return false; }

bool IsApplyMonopoly(int, EFinishType type) {
    return type == FinishType_3Monopoly || type == FinishType_LineMonopoly || type == FinishType_AllTour;
}

}  // namespace DATA
}  // namespace INGAME
