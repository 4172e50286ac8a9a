// @file The board view's queries of the running game's board.
#include "ingame/board/INGAME_DATA.h"

#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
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

int GetReceiptTime(int) { return 0; }

int GetTravelTypeClient(const std::list<int>&) { return 0; }

}  // namespace DATA

namespace BLOCK {

bool IsAdditionalConstruction(const stSTRUCT_INFO* record, int seat) {
    if (!record || !record->bOwnerFlag) return false;
    const stSTRUCT_CELL& cells = record->stStruct;
    for (int kind = PROPERTY_KIND_VILLA; kind <= PROPERTY_KIND_HOTEL; ++kind) {
        if (cells.cCell[kind]) continue;
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        const ROOMINFO* room = global->getRoomInfo();
        CRgnInfo* tables = global->getRgnInfoWithMode();
        const CObjectPlayer* token = seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr;
        if (!room || !tables || !token) return false;
        return token->getLapCount() >= tables->GetLimitBuild(room->mapKind, kind);
    }
    return cells.cCell[PROPERTY_KIND_LANDMARK] == 0;
}

bool IsSpecialRgn(int block) {
    const stMapRgnInfo* board = DATA::GetMapRgnInfo();
    const stRgnBlockInfo* info = board ? board->GetBlock(block) : nullptr;
    return info && info->cSpecialRgn != 0;
}

}  // namespace BLOCK
}  // namespace INGAME

