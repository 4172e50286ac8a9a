// @file Board geometry queries: sides, ranges, the next block of a kind, nearest opponent, own land, predicted walks.
#include <cstdlib>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"

namespace {

// Answers position questions on a board that is a ring of blocks cut into sides of iSideBlockNum
// blocks, and works out how a walk would be altered before it happens. Distances and ranges wrap
// at GetMaxValidBlockNum, so the last block is the neighbour of block 0. Line checks build on the
// range check, while the other queries read the map, ownership and player records directly.
// UpLandCollision is the exception among these queries: it also advances the raised block's hit
// count.
bool IsStored(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID > 0; }
bool IsPropertyKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }

}  // namespace

// Plain division puts a corner on the side it starts; the two extra tests add the side that ends
// there. With 32 blocks and sides of 8, block 8 divides to side 1 but also matches side 0, because
// block 7 lies there. Block 0 steps back to 31 and so also matches side 3.
bool CBoardProcessBase::IsSameLine(int blockA, int blockB) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!board || board->iSideBlockNum <= 0) return false;
    const int side = board->iSideBlockNum;
    const int blocks = GetMaxValidBlockNum() > 0 ? GetMaxValidBlockNum() : static_cast<int>(board->iBlockNum);
    if (blockA / side == blockB / side) return true;
    // A corner also belongs to the side that ends at it.
    if (blockA % side == 0 && blockB / side == ((blockA + blocks - 1) % blocks) / side) return true;
    if (blockB % side == 0 && blockA / side == ((blockB + blocks - 1) % blocks) / side) return true;
    return false;
}

// Sides count from 1, and 0 means no board or a block outside the four sides; first and last are
// then left untouched. A corner belongs only to the side it starts, unlike in IsSameLine: with
// sides of 8, block 8 gives side 2 with the range 8 to 15.
int CBoardProcessBase::GetLineNum(int block, int* first, int* last) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!board) return 0;
    const int side = board->iSideBlockNum;
    for (int i = 0; i < 4; ++i) {
        if (block >= side * i && block <= side * (i + 1) - 1) {
            if (first) *first = side * i;
            if (last) *last = side * (i + 1) - 1;
            return i + 1;
        }
    }
    return 0;
}

// Equal blocks count only when sameCounts is set, since the final test asks for a distance of at
// least 1.
bool CBoardProcessBase::CheckInRange(int a, int b, int range, bool sameCounts) {
    if (sameCounts && a == b) return true;
    const int blocks = GetMaxValidBlockNum();
    int distance = std::abs(a - b);
    // Near the seam the way across block 0 is the short one: on 32 blocks, 31 and 1 differ by 30,
    // which with range 3 reaches 29 and becomes 2.
    if (distance >= blocks - range) distance = std::abs(distance - blocks);
    return distance >= 1 && distance <= range;
}

// Both ends are inclusive. A last below first means the range runs across block 0: 28 to 3 holds
// 30 and 2 but not 10.
bool CBoardProcessBase::CheckRangeCollision(int block, int first, int last) {
    if (last >= first) return block >= first && block <= last;
    return block >= first || block <= last;
}

bool CBoardProcessBase::CheckLineCollision(int block, int line) {
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!board) return false;
    const int side = board->iSideBlockNum;
    const int blocks = GetMaxValidBlockNum();
    const int first = side * (line - 1);
    int last = side * line;
    if (last >= blocks) last -= blocks;
    return CheckRangeCollision(block, first, last);
}

// Searches forwards from pos itself, so a player already standing on such a block gets that block
// back. The answer is -1 for arguments out of range or a kind the board lacks.
int CBoardProcessBase::GetRgnNumNearPosType(int pos, int posType) {
    const int blocks = GetMaxValidBlockNum();
    if (posType < 0 || posType >= PosType_None || pos < 0 || pos >= blocks) return -1;
    for (int step = 0; step < blocks; ++step) {
        const int block = (pos + step) % blocks;
        if (GetRgnInfo(block)->ePosType == posType) return block;
    }
    return -1;
}

int CBoardProcessBase::GetNear_by_EnemyUserPos(bool forwards) {
    CRoomBase* room = EngineRoom();
    const int me = GetNowTurnPNum();
    CGamePlayInfo* mine = EngineGamePlayInfo(me);
    if (!room || !mine) return -1;
    const int position = mine->m_iPos;
    const bool teams = room->GetRoomInfo()->cTeamFlag == 1;
    const uint8_t myTeam = EnginePlayState(me)->Team;
    // Only positions are answered, so equal positions need no tie rule.
    int best = -1;
    int fallback = -1;
    for (int seat = 0; seat < 4; ++seat) {
        // Empty seats, seats out of play and the current player are no candidates.
        if (seat == me || EngineUserInfo(seat)->userUID == -1 || EnginePlayState(seat)->PlayState != 1 || !IsPlay(seat))
            continue;
        if (teams && EnginePlayState(seat)->Team == myTeam) continue;
        const CGamePlayInfo* other = EngineGamePlayInfo(seat);
        if (!other) continue;
        const int at = other->m_iPos;
        if (forwards) {
            if (at >= position) {
                if (best == -1 || at < best) best = at;
            } else if (fallback == -1 || at > fallback) {
                fallback = at;
            }
        } else {
            if (at <= position) {
                if (best == -1 || at > best) best = at;
            } else if (fallback == -1 || at < fallback) {
                fallback = at;
            }
        }
    }
    return best != -1 ? best : fallback;
}

// Returns the lowest-numbered property block owned by pnum, or -1. The block skipped is the one
// under the player whose turn it is, who need not be pnum.
int CBoardProcessBase::FindMyLand(int pnum, std::vector<int>* list) {
    CGamePlayInfo* current = EngineGamePlayInfo(GetNowTurnPNum());
    if (!current) return -1;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        if (!record || !IsPropertyKind(GetRgnInfo(block)->ePosType) || block == current->m_iPos) continue;
        if (!record->bOwnerFlag || record->OwnerServPNum != pnum) continue;
        if (list) list->clear();
        return block;
    }
    return -1;
}

// Works out the walk without using anything up: flags and stored skills stay set for
// ApplyWalkModifiers to consume later. backwards is only ever set to true here, so the caller must
// start it at false.
int CBoardProcessBase::CheckMoveChange(int pnum, int moveKind, bool gateAllowed, int& start, int& distance,
                                       bool& backwards) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return 0;
    distance = info->m_iMoveDistance;
    start = info->m_iPos;
    int gateLink = 0;
    bool throughGate = false;
    if (GetMapKind() == MapKind_ThemePark && gateAllowed && GetRgnInfo(start)->ePosType == PosType_Gate) {
        if (!GetStructInfo(start)) return 0;
        throughGate = IsLinkedGate(start, &gateLink);
    }
    if (moveKind == 0 || moveKind == 1) {
        const PLAYSTATE* play = EnginePlayState(pnum);
        if (play->stGKState.cMoveReverse) {
            backwards = true;
        } else if (play->stGKState.cMoveX2) {
            distance *= 2;
        } else if (moveKind != 1) {
            if (IsStored(info->m_stDoubleDistanceSkill)) distance *= 2;
            if (IsStored(info->m_stReverseSkill)) backwards = true;
        }
    }
    if (throughGate) {
        // The hop to the linked gate costs one step, taken after doubling: 5 doubled is 10,
        // leaving 9 from the link.
        --distance;
        start = gateLink;
    }
    return distance;
}

// Shortens a walk so that it ends on the block before the raised one. The result does not tell
// whether the walk was stopped, which is what hit is for; true means that this stop brought the
// hit count to its limit, which needs count mode 1.
bool CBoardProcessBase::UpLandCollision(int moveKind, bool backwards, int& distance, bool* hit) {
    if (moveKind != 0 && moveKind != 2) return false;
    CGamePlayInfo* info = EngineGamePlayInfo(GetNowTurnPNum());
    if (!m_stRaisedBlock.bActive || !info) return false;
    const int blocks = GetMaxValidBlockNum();
    const int raised = m_stRaisedBlock.iBlock;
    // Steps are counted in the walking direction and wrapped: on 32 blocks, from 30 forwards to 2
    // gives -28, then 4. A distance of 6 is cut to 3 and the walk ends on 1.
    int steps = backwards ? info->m_iPos - raised : raised - info->m_iPos;
    if (steps < 0) steps += blocks;
    // Starting on the raised block itself is no collision, and neither is a walk that ends short
    // of it.
    if (steps == 0 || distance < steps) return false;
    distance = steps - 1;
    if (hit) *hit = true;
    if (m_stRaisedBlock.iCountMode != 1) return false;
    ++m_stRaisedBlock.iHitCount;
    return m_stRaisedBlock.iHitCount >= m_stRaisedBlock.iHitLimit;
}
