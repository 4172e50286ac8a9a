// @file Monopolies and the early win: colour groups set and cleared, the all-tour marks, the win checks,
// the mission and achievement hooks of landmarks and takeovers, and the win hints.
#include <cstdint>
#include <cstring>

#include "rules/CBoardProcessBase.h"
#include "rules/CRoomBase.h"
#include "rules/GamePacketRecords.h"

namespace {

bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
bool IsLineKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }
bool IsTourKind(int kind) { return kind == PosType_Tour || kind == PosType_Beach; }

/// Colour groups that take part in the monopoly counts.
constexpr int kMonopolyGroups = 20;
/// Monopolies that win the game.
constexpr int kWinningMonopolies = 3;
/// The toll factor of a monopoly.
constexpr int kMonopolyMultiple = 2;

}  // namespace

int CBoardProcessBase::CheckMonopoly(int pnum, int block, bool set) {
    stSTRUCT_INFO* record = GetStructInfo(block);
    CRoomBase* room = EngineRoom();
    if (!room || !record) return 0;
    // Where the host keeps GetRgnInfo, the block's record is read in place from the board scanned below.
    const bool inPlace = m_bOwnEconomyReads;
    const stMapRgnInfo* board = inPlace ? RgnScanBoard() : nullptr;
    const stRgnBlockInfo* info = inPlace ? ScanRgnInfo(board, block) : GetRgnInfo(block);
    if (info->ePosType != PosType_State) return 0;
    const int group = (inPlace ? info : GetRgnInfo(block))->cGroupNo;
    const int blocks = GetMaxValidBlockNum();
    if (!inPlace) board = RgnScanBoard();
    // Blocks below `onBoard` read their board record in place, the others the blank record.
    const int64_t boardMax = MAX_BOARD_BLOCK_NUM;
    const int onBoard = board ? static_cast<int>(board->iBlockNum < boardMax ? board->iBlockNum : boardMax) : 0;
    const stRgnBlockInfo* blank = BlankRgnBlock();
    auto inGroup = [&](int b) {
        const stRgnBlockInfo* other = b < onBoard ? &board->stRgn[b] : blank;
        return other->ePosType == PosType_State && other->cGroupNo == group;
    };

    if (set) {
        if (!record->bOwnerFlag) return 0;
        const int owner = record->OwnerServPNum;
        const bool plainOwner = PlainOwnerOnly(room);
        for (int b = 0; b < blocks; ++b) {
            if (!inGroup(b)) continue;
            const stSTRUCT_INFO* other = GetStructInfo(b);
            if (!other->bOwnerFlag || !(plainOwner ? other->OwnerServPNum == owner : IsMyAndTeamStruct(other, owner)) ||
                other->bMonopolyFlag)
                return 0;
        }
        for (int b = 0; b < blocks; ++b) {
            if (!inGroup(b)) continue;
            stSTRUCT_INFO* other = GetStructInfo(b);
            other->bMonopolyFlag = 1;
            other->monopolyMultiple = kMonopolyMultiple;
        }
        MonoPolyMultipleCheck(pnum, nullptr);
        SetMission_MonopolyCnt(pnum);
        return 1;
    }

    bool cleared = false;
    for (int b = 0; b < blocks; ++b) {
        if (!inGroup(b)) continue;
        stSTRUCT_INFO* other = GetStructInfo(b);
        if (!other->bMonopolyFlag) continue;
        other->bMonopolyFlag = 0;
        other->monopolyMultiple = 0;
        cleared = true;
    }
    if (cleared) {
        SScMonopoly element;
        element.iMGNum = group;
        element.bMonopoly = 0;
        element.monopolyMulti = 0;
        MonoPolyMultipleCheck(pnum, &element);
    }
    return 0;
}

void CBoardProcessBase::MonoPolyMultipleCheck(int pnum, const SScMonopoly* extra) {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    const int blocks = GetMaxValidBlockNum();
    // Where the host keeps GetRgnInfo and a block is the player's only when he owns it, the records are read
    // in place.
    const stMapRgnInfo* board = m_bOwnEconomyReads ? RgnScanBoard() : nullptr;
    const bool plainOwner = PlainOwnerOnly(room);
    // The groups of the player's monopolies in block order, one element each (a group number is a byte).
    bool held[256] = {};
    SScMonopoly elements[256 + 1];
    int count = 0;
    for (int b = 0; b < blocks; ++b) {
        const stSTRUCT_INFO* record = GetStructInfo(b);
        if (!record->bOwnerFlag || !record->bMonopolyFlag) continue;
        if (!(plainOwner ? record->OwnerServPNum == pnum : IsMyAndTeamStruct(record, pnum))) continue;
        const uint8_t group = EconomyRgnInfo(board, b)->cGroupNo;
        if (held[group]) continue;
        held[group] = true;
        SScMonopoly& element = elements[count++];
        element.iMGNum = group;
        element.bMonopoly = 1;
        element.monopolyMulti = kMonopolyMultiple;
    }
    for (int b = 0; b < blocks; ++b) {
        if (held[EconomyRgnInfo(board, b)->cGroupNo] && EconomyRgnInfo(board, b)->ePosType == PosType_State)
            GetStructInfo(b)->monopolyMultiple = kMonopolyMultiple;
    }
    if (extra) elements[count++] = *extra;
    // uint16 count, then the 9-byte elements.
    uint8_t body[sizeof(uint16_t) + sizeof(elements)];
    const uint16_t size = static_cast<uint16_t>(count);
    std::memcpy(body, &size, sizeof(size));
    std::memcpy(body + sizeof(size), elements, count * sizeof(SScMonopoly));
    SendPacketToAll(SC_MONOPOLY, body, static_cast<int>(sizeof(size) + count * sizeof(SScMonopoly)));
}

int CBoardProcessBase::CheckAllTour(int pnum, int block, bool set) {
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!EngineRoom() || !record || !IsTourKind(GetRgnInfo(block)->ePosType)) return 0;
    if (!set) {
        record->bAllTourFlag = 0;
        return 0;
    }
    if (record->bAllTourFlag == 1) return 0;
    record->bAllTourFlag = 1;
    SetMission_AllTour(pnum);
    return 1;
}

int CBoardProcessBase::CheckWinGame(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum)) return 0;
    const int blocks = GetMaxValidBlockNum();
    const bool plainOwner = PlainOwnerOnly(room);
    const stMapRgnInfo* scan = RgnScanBoard();
    const stMapRgnInfo* board = GetMapRgnInfo();
    const int side = board ? board->iSideBlockNum : 0;
    // Blocks below `onBoard` read their board record in place, the others the blank record.
    const int64_t boardMax = MAX_BOARD_BLOCK_NUM;
    const int onBoard = scan ? static_cast<int>(scan->iBlockNum < boardMax ? scan->iBlockNum : boardMax) : 0;
    const stRgnBlockInfo* blank = BlankRgnBlock();
    // Every block on the board and a block the player's only when he owns it: the checks on bit masks.
    if (plainOwner && blocks <= onBoard) return WinByOwnBlocks(room, pnum, scan, blocks, side);

    // One scan counts what the three checks below need; a refused game over changes no block.
    int tours = 0;
    int toursOwned = 0;
    // Line blocks of each side. A side past the ownership records (numbered 40 or more, only with sides of
    // one block) holds no owned block, so it is never whole and is not counted.
    int sideTotal[MAX_STRUCT_INFO_NUM] = {};
    int sideOwned[MAX_STRUCT_INFO_NUM] = {};
    bool held[kMonopolyGroups] = {};
    int monopolies = 0;
    // The side of block b (b / side) and the blocks left in it; without sides no block is counted.
    int at = side > 0 ? 0 : MAX_STRUCT_INFO_NUM;
    int sideLeft = side > 0 ? side : -1;
    for (int b = 0; b < blocks; ++b) {
        const stRgnBlockInfo* info = b < onBoard ? &scan->stRgn[b] : blank;
        const stSTRUCT_INFO* record = b < MAX_STRUCT_INFO_NUM ? &m_stStructInfo[b] : nullptr;
        // The room is there: an own block is the team's without asking IsMyAndTeamStruct.
        const bool owned = record && OwnedByTeamOf(record, pnum, plainOwner);
        const int kind = info->ePosType;
        if (IsTourKind(kind)) {
            ++tours;
            if (owned) ++toursOwned;
        }
        if (at < MAX_STRUCT_INFO_NUM && IsLineKind(kind)) {
            ++sideTotal[at];
            if (owned) ++sideOwned[at];
        }
        if (--sideLeft == 0) {
            ++at;
            sideLeft = side;
        }
        if (!owned) continue;
        const int group = info->cGroupNo;
        if (group >= kMonopolyGroups || held[group] || !record->bMonopolyFlag) continue;
        held[group] = true;
        ++monopolies;
    }

    // 1. Every tour and beach block.
    if (tours > 0 && toursOwned == tours && room->DoToGameOver(FinishType_AllTour, pnum)) return 1;

    // 2. Every city, tour and beach block of one side.
    if (side > 0) {
        for (int first = 0; first < blocks && first / side < MAX_STRUCT_INFO_NUM; first += side) {
            const int line = first / side;
            if (sideTotal[line] > 0 && sideOwned[line] == sideTotal[line]) {
                if (room->DoToGameOver(FinishType_LineMonopoly, pnum)) return 1;
                break;
            }
        }
    }

    // 3. Three colour groups held as monopolies.
    if (monopolies >= kWinningMonopolies) return room->DoToGameOver(FinishType_3Monopoly, pnum) ? 1 : 0;
    return 0;
}

int CBoardProcessBase::WinByOwnBlocks(CRoomBase* room, int pnum, const stMapRgnInfo* board, int blocks, int side) {
    static_assert(PosType_State == 0 && PosType_Tour == 1 && PosType_Beach == 2, "line kinds are 0..2, tour kinds 1..2");
    static_assert(MAX_BOARD_BLOCK_NUM <= 64 && kMonopolyGroups <= 32, "a block and a group are a bit of a mask");
    // One scan: the tour and line blocks, the player's blocks and the groups of his monopolies.
    uint64_t tours = 0;
    uint64_t lines = 0;
    uint64_t owned = 0;
    uint32_t groups = 0;
    for (int b = 0; b < blocks; ++b) {
        const stRgnBlockInfo& info = board->stRgn[b];
        const unsigned kind = static_cast<unsigned>(info.ePosType);
        tours |= uint64_t{kind - PosType_Tour < 2u} << b;
        lines |= uint64_t{kind <= unsigned(PosType_Beach)} << b;
        const stSTRUCT_INFO& record = m_stStructInfo[b];
        // Without a branch a block: the player's bit, and his monopoly's group bit.
        const unsigned mine = static_cast<unsigned>(record.bOwnerFlag != 0) & static_cast<unsigned>(record.OwnerServPNum == pnum);
        owned |= uint64_t{mine} << b;
        const unsigned group = info.cGroupNo;
        groups |= (mine & static_cast<unsigned>(record.bMonopolyFlag != 0) & static_cast<unsigned>(group < kMonopolyGroups))
                  << (group & 31u);
    }
    // 1. Every tour and beach block.
    if (tours != 0 && (tours & ~owned) == 0 && room->DoToGameOver(FinishType_AllTour, pnum)) return 1;
    // 2. Every city, tour and beach block of one side.
    if (side > 0) {
        const uint64_t sideBits = side >= 64 ? ~uint64_t{0} : (uint64_t{1} << side) - 1;
        for (int64_t first = 0; first < blocks; first += side) {
            const uint64_t line = lines & (sideBits << first);
            if (line != 0 && (line & ~owned) == 0) {
                if (room->DoToGameOver(FinishType_LineMonopoly, pnum)) return 1;
                break;
            }
        }
    }
    // 3. Three colour groups held as monopolies.
    if (__builtin_popcount(groups) >= kWinningMonopolies) return room->DoToGameOver(FinishType_3Monopoly, pnum) ? 1 : 0;
    return 0;
}

void CBoardProcessBase::CheckLandMarkCnt(int pnum, int block) {
    if (EngineRoom() && GetStructInfo(block) && GetRgnInfo(block)->ePosType == PosType_State) SetMission_LandMarkCnt(pnum);
}

void CBoardProcessBase::CheckTakeOverDecideCnt(int pnum, int block) {
    if (EngineRoom() && GetStructInfo(block) && GetRgnInfo(block)->ePosType == PosType_State)
        SetMission_TakeOverDecideCnt(pnum);
}

void CBoardProcessBase::SetAchievementLandMark(int pnum, int block) {
    if (!EngineRoom() || !GetStructInfo(block) || GetRgnInfo(block)->ePosType != PosType_State) return;
    SetAchievement_LandMarkCnt(pnum, GetMapKind(), GetRgnInfo(block)->iStoryValue);
}

void CBoardProcessBase::GetMonopolyBlock(int pnum, int& tourOut, int& lineOut, int& tripleOut) {
    tourOut = -1;
    lineOut = -1;
    tripleOut = -1;
    CRoomBase* room = EngineRoom();
    const stMapRgnInfo* board = GetMapRgnInfo();
    if (!room || !board || !IsPlayerNumber(pnum)) return;
    const int blocks = GetMaxValidBlockNum();
    // The room is there: an own block is the team's without asking IsMyAndTeamStruct.
    auto teamOwned = [&](int b) {
        const stSTRUCT_INFO* record = GetStructInfo(b);
        return record && record->bOwnerFlag && (record->OwnerServPNum == pnum || IsMyAndTeamStruct(record, pnum));
    };
    const stMapRgnInfo* scan = RgnScanBoard();
    auto rgn = [scan](int b) { return ScanRgnInfo(scan, b); };
    auto unowned = [&](int b) { return !GetStructInfo(b)->bOwnerFlag; };

    if (room->CheckChannelGuidInfoWinType(FinishType_AllTour)) {
        int total = 0;
        int mine = 0;
        int firstFree = -1;
        for (int b = 0; b < blocks; ++b) {
            if (!IsTourKind(rgn(b)->ePosType)) continue;
            ++total;
            if (teamOwned(b)) ++mine;
            else if (unowned(b) && firstFree == -1) firstFree = b;
        }
        if (mine >= 1 && total == mine + 1) tourOut = firstFree;
    }

    const int side = board->iSideBlockNum;
    if (room->CheckChannelGuidInfoWinType(FinishType_LineMonopoly) && side > 0) {
        for (int line = 0; line < 4; ++line) {
            int total = 0;
            int mine = 0;
            int firstFree = -1;
            for (int b = 0; b < blocks; ++b) {
                int bside = b / side;
                if (bside > 3) bside = 3;
                if (bside != line || !IsLineKind(rgn(b)->ePosType)) continue;
                ++total;
                if (teamOwned(b)) ++mine;
                else if (unowned(b) && firstFree == -1) firstFree = b;
            }
            if (mine >= 1 && total == mine + 1) {
                lineOut = firstFree;
                break;
            }
        }
    }

    if (room->CheckChannelGuidInfoWinType(FinishType_3Monopoly)) {
        int cities[kMonopolyGroups] = {};
        int mine[kMonopolyGroups] = {};
        for (int b = 0; b < blocks; ++b) {
            const int group = rgn(b)->cGroupNo;
            if (group >= kMonopolyGroups || rgn(b)->ePosType != PosType_State) continue;
            ++cities[group];
            if (teamOwned(b)) ++mine[group];
        }
        int complete = 0;
        int missingOne = -1;
        for (int group = 0; group < kMonopolyGroups; ++group) {
            if (cities[group] == 0) continue;
            if (mine[group] == cities[group]) ++complete;
            else if (cities[group] - mine[group] == 1 && missingOne == -1) missingOne = group;
        }
        if (complete == 2 && missingOne != -1) {
            // The lowest-numbered city of the incomplete group that the team does not hold.
            for (int b = 0; b < blocks && tripleOut == -1; ++b)
                if (rgn(b)->ePosType == PosType_State && rgn(b)->cGroupNo == missingOne && !teamOwned(b))
                    tripleOut = b;
        }
    }
}
