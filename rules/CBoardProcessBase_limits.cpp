// @file Turn-order helpers beside the turn end: the block reset for a new owner and the player opening a game turn.
#include "rules/CBoardProcessBase.h"
#include "rules/CRoomBase.h"

namespace {

// Resets a block's money multipliers and finds the player who opens a game turn, falling back
// along the turn list when the first player is no longer in the game.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

}  // namespace

void CBoardProcessBase::DotoRgnChangeInitVariable(int pnum, int block, bool send, int a, int b) {
    if (!EngineRoom()) return;
    if (block < 0 || block >= GetMaxValidBlockNum()) return;
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record) return;
    // The toll multipliers of the block go back to zero, while the takeover one becomes 2 only
    // when a and b are both 0.
    record->cLandMarkPassMoneyx2 = 0;
    record->cSkillMyLandPassMoneyToX2 = 0;
    record->cPassStartRandRgnX2Cnt = 0;
    record->ucPassMoneyMultiCnt = 0;
    record->cStillPassMulti = 0;
    record->cTakeOverMoneyDefX2 = (a == 0 && b == 0) ? 2 : 0;
    if (send) SendRgnChanged(pnum, block, 0);
}

int CBoardProcessBase::GetTurnCycleFirstPnum() {
    const int first = GetFirstPlayerPNum();
    if (!EngineRoom() || !IsPlayerNumber(first) || IsInGame(first)) return first;
    int32_t list[4];
    GetTurnList(list);
    int at = -1;
    for (int i = 0; i < 4; ++i)
        if (list[i] == first) at = i;
    if (at == -1) return first;
    // Walks the list from the first player's place and wraps: with 2, 0, 3, 1 and first player 0,
    // it tries 3, 1, then 2. If nobody qualifies, the first player is returned anyway.
    for (int step = 1; step < 4; ++step) {
        const int entry = list[(at + step) % 4];
        if (IsPlayerNumber(entry) && IsInGame(entry)) return entry;
    }
    return first;
}
