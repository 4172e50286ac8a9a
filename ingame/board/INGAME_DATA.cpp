// @file The board view's queries of the running game's board.
#include "ingame/board/INGAME_DATA.h"

#include <cstring>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/scene/cResult.h"
#include "script/cScriptSystem.h"
#include "story/STORYMODE.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "rules/CRgnInfo.h"

namespace INGAME {
namespace DATA {

// Answers questions about the running board from the global room, the rules tables and the board
// globals, keeping no state of its own. The block queries go through GetMapRgnInfo, which looks
// the board up anew at each call, so they follow a change of room or mode at once. Without a room
// or tables that lookup gives null, and its callers turn this into a neutral answer: 0, false,
// null, 27 or -1. The BOARD and BLOCK queries add the live objects, such as tokens and raised
// blocks, to what the tables say.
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

bool IsValidSceneName(const char* name) {
    return name && std::strcmp(name, "0") != 0 && std::strcmp(name, "-") != 0;
}

int GetNextBlockIndex(int block) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!board) return 0;
    // On a 32-block board 30 gives 31 and 31 gives 0; an index beyond the end gives 0 too.
    return block < board->iBlockNum - 1 ? block + 1 : 0;
}

int GetPrevBlockIndex(int block) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!board) return 0;
    // On a 32-block board 0 gives 31. An index beyond the end is only lowered by one, so 40 gives
    // 39; GetValidBlockIndex does the full wrap.
    return block >= 1 ? block - 1 : static_cast<int>(board->iBlockNum - 1);
}

int GetValidBlockIndex(int64_t block) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    // A count of 0 has to leave here, as the remainder below would divide by it.
    if (!board || board->iBlockNum <= 0) return 0;
    const int64_t count = board->iBlockNum;
    if (block >= 0 && block < count) return static_cast<int>(block);
    int64_t rest = block % count;
    // The remainder keeps the sign of the dividend: on 32 blocks -1 gives -1 and becomes 31, while
    // 70 gives 6 and needs no correction.
    if (rest < 0) rest += count;
    return static_cast<int>(rest);
}

bool IsValidBlockIndex(int block) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    return board && block >= 0 && block < board->iBlockNum;
}

const stRgnBlockInfo* GetStructRgnInfo(int block) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    return board ? board->GetBlock(block) : nullptr;
}

int64_t GetStructPrice(int block, int kind, int column) {
    const stRgnBlockInfo* info = GetStructRgnInfo(block);
    return info ? info->GetPrice(kind, column) : 0;
}

int GetStructRgnInfoPosType(int block) {
    const stRgnBlockInfo* info = GetStructRgnInfo(block);
    // 27 lies just outside the 15..26 range of IsSpecialRgn, so a missing block does not count as
    // special.
    return info ? info->ePosType : 27;
}

bool IsMyPlayerWin() {
    if (STORYMODE::IsStoryMode()) return STORYMODE::IsWinCondition();
    gfx::Node* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene();
    // The result object is found only as a direct child of the current scene; until it is there, a
    // game outside story mode answers false.
    auto* result = scene ? dynamic_cast<cResult*>(scene->getChildByTag(0x200007)) : nullptr;
    return result && result->getMyWinFlag();
}

bool IsApplyMonopoly(int seed, EFinishType type) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    CRgnInfo* tables = global->getRgnInfoWithMode();
    const stChannelGuideInfo* guide = room && tables ? tables->GetChannelGuideInfo(seed, room->mapKind) : nullptr;
    if (!guide) return false;
    // Each switch blocks only its own finish type; a type without a switch here goes straight on
    // to the story rule.
    if (type == FinishType_3Monopoly && !guide->iFinishKind1) return false;
    if (type == FinishType_LineMonopoly && !guide->iFinishKind2) return false;
    if (type == FinishType_AllTour && !guide->iFinishKind3) return false;
    return STORYMODE::IsApplyMonopoly(type);
}

int GetReceiptTime(int step) {
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // Step 1 is the one length that depends on the room, and step 3 is the sum of steps 0 to 2:
    // 550 + 2100 + 400 = 3050 ms for seed type 0, else 2300 ms, which also holds without a room.
    const int second = room && room->seedType == 0 ? 2100 : 1350;
    switch (step) {
        case 0: return 550;
        case 1: return second;
        case 2: return 400;
        case 3: return 550 + second + 400;
        case 4: return 1255;
        case 5: return 200;
        default: return 0;
    }
}

int GetTravelTypeClient(const std::list<int>& values) {
    int mask = 0;
    for (int type : values) {
        switch (type) {
            case 0: mask |= 0x1; break;
            case 1: mask |= 0x2; break;
            case 2:
                // Type 5 beats type 2 in either order: {2, 5} sets 0x4 and then clears it, {5, 2}
                // never sets it, and both end as 0x20.
                if (!(mask & 0x20)) mask |= 0x4;
                break;
            case 3: mask |= 0x8; break;
            case 4: mask |= 0x10; break;
            case 5: mask = (mask & ~0x4) | 0x20; break;
            default: break;
        }
    }
    return mask;
}

}  // namespace DATA

namespace BOARD {

bool IsGameTouchEnable() { return !g_pObjBoard || g_pObjBoard->getGameStart(); }

bool IsGameDragEnable() {
    if (!IsGameTouchEnable()) return false;
    return !(g_pScriptSystem && g_pScriptSystem->getIngameDragLock());
}

int GetGateBlockIndex(int block) {
    const stMapRgnInfo* board = DATA::GetMapRgnInfo();
    if (!board) return -1;
    for (int gate = 0; gate < 4; ++gate)
        if (board->iGateBlockNum[gate] == block) return gate;
    return -1;
}

}  // namespace BOARD

namespace BLOCK {

bool IsAdditionalConstruction(const stSTRUCT_INFO* record, int seat) {
    if (!record || !record->bOwnerFlag) return false;
    const stSTRUCT_CELL& cells = record->stStruct;
    for (int kind = PROPERTY_KIND_VILLA; kind <= PROPERTY_KIND_HOTEL; ++kind) {
        // Only the first empty cell decides: with the villa standing and the next kind missing,
        // the lap count is compared with that kind's limit and later cells are not looked at.
        if (cells.cCell[kind]) continue;
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        const ROOMINFO* room = global->getRoomInfo();
        CRgnInfo* tables = global->getRgnInfoWithMode();
        // The seat is range-checked before it indexes the token array; a bad seat or an absent
        // token answers false.
        const CObjectPlayer* token = seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr;
        if (!room || !tables || !token) return false;
        return token->getLapCount() >= tables->GetLimitBuild(room->mapKind, kind);
    }
    // Reached only when each kind of the loop stands; the landmark is not tied to a lap limit
    // here.
    return cells.cCell[PROPERTY_KIND_LANDMARK] == 0;
}

bool IsSpecialRgn(int block) {
    const int type = DATA::GetStructRgnInfoPosType(block);
    return type >= 15 && type <= 26 && type != 18;
}

CObjectBlock* GetRaiseObjectBlock() {
    for (CObjectBlock* block : g_pObjBlock)
        if (block && block->isRaiseBlock()) return block;
    return nullptr;
}

}  // namespace BLOCK
}  // namespace INGAME

