// @file The controller's handlers of choices on the board (island payment, space travel, black hole, special
// blocks, shadow, remote takeover, own-city, line and special-region moves) and of travel, holes and bubbles.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>

#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "rules/cCiceroneAi.h"

using namespace mapbase;

namespace {

/// Block states of the selections.
constexpr int kStateBlackHole = 9;
constexpr int kStateSpecialRgn = 12;
constexpr int kStateNotSelectable = 15;
// This and the other candidate states double as the number passed to hint(), so changing one
// changes the hint that is asked for. The black hole (9) and special block (12) handlers write the
// same numbers out by hand.
constexpr int kStateShadowMove = 25;
constexpr int kStateRemoteTakeOver = 26;
constexpr int kStateMyLandMove = 27;
constexpr int kStateLineMove = 28;
constexpr int kStateSpecialRgnMove = 29;
/// The travel-mark flag of an item move: the arrival shows the item's mark on a city without landmark.
constexpr int kTravelMarkItemFlag = 1 << 4;
/// Wait of a bubble release while a mini-game view is open.
constexpr int kBubbleReleaseAfterMiniGameMs = 5500;

void hint(int kind) { cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(kind, 0); }

// The token may be missing for a seat, in which case the alarm is dropped. `ms` is passed on as
// the alarm's last argument; callers here use 0 or 4000.
void alarm(CMessengerObject* sender, int seat, int id, int ms) {
    if (CObjectPlayer* view = token(seat)) view->PLAYER_ALARM(0, sender, id, ms);
}

// The side of the board a block lies on, counted from 0. With 8 blocks to a side, index 7 gives 0,
// index 8 gives 1 and index 17 gives 2. The check for a positive side length also prevents a
// division by zero; -1 means there is no board data.
int lineOf(int index) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    return board && board->iSideBlockNum > 0 ? index / board->iSideBlockNum : -1;
}

// 0 stands for a block without a special region and also for an index the board data does not
// know.
int specialRgnOf(int index) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    const stRgnBlockInfo* info = board ? board->GetBlock(index) : nullptr;
    return info ? info->cSpecialRgn : 0;
}

/// Every block with a view goes to `candidate` when `pick` says so, else to the not-selectable state.
template <class Pick>
void selectBlocks(int candidate, Pick pick) {
    // Each view gets one of the two states, so marks of an earlier selection cannot survive. Empty
    // slots are skipped.
    for (CObjectBlock* view : g_pObjBlock) {
        if (view) view->changeState(pick(*view) ? candidate : kStateNotSelectable);
    }
}

}  // namespace

// --- 22006, 22007: the island ---

void cMapBase::RecvSC_ISLAND_CHARGE_CHOOSE(const SScIslandChargeChoose& packet) {
    // A negative seat covers a sender who is not seated, so the code below can use the seat
    // freely.
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat < 0) return;
    if (!isMine(seat)) {
        alarm(this, seat, 4, 0);
        return;
    }
    // One wait for both calls, so the popup and the alarm with the turns left appear together
    // after the dice helper.
    const int wait = diceHelperWait();
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_ISLAND_CHARGE_CHOOSE(wait, this, seat);
    if (CObjectPlayer* view = token(seat)) view->PLAYER_ISLAND_ALARM(wait, this, packet.iLeftTurnToEscape);
}

void cMapBase::RecvSC_ISLAND_CHARGE_PAY(const SScIslandChargePay& packet) {
    // Only the other players' clients show this alarm; the payer made the choice and needs no
    // notice.
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat >= 0 && !isMine(seat)) alarm(this, seat, 12, 4000);
}

// --- 22008, 22009: space travel ---

void cMapBase::RecvSC_SPACE_TRAVEL_CHOOSE(const SScSpaceTravelChoose& packet, const std::vector<int32_t>& values) {
    const std::list<int> candidates(values.begin(), values.end());
    // Worked out before the seat is checked, so the travel type is up to date on the clients that
    // merely watch too.
    m_nTravelType = INGAME::DATA::GetTravelTypeClient(candidates);
    const int seat = seatOf(packet.iSvrPNum);
    if (isMine(seat)) {
        // A local copy, as the packet is const. For the local player the free-travel skill goes
        // along with the board's choice; for others it is queued on its own after the alarm.
        ACTIVE_SKILL_INFO skill = packet.stSkillFreeSpaceTravel;
        if (g_pObjBoard) g_pObjBoard->BOARD_SPACE_TRAVEL_CHOOSE(diceHelperWait(), this, seat, skill, m_nTravelType);
    } else if (seat >= 0 && seated(seat)) {
        alarm(this, seat, 6, 0);
        queueSkill(0, packet.stSkillFreeSpaceTravel, seat, -1);
    }
}

void cMapBase::RecvSC_SPACE_TRAVEL(const SScSpaceTravel& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    // The block travel starts from, which may be null; its start effect is then skipped while the
    // arrival mark still works.
    CObjectBlock* travel = board ? block(board->iTravelBlockNum) : nullptr;
    // A region of -1 means there is no destination: the start effect is taken away after 400 ms
    // and the pending mark flags are dropped.
    if (packet.iRgnNum == -1) {
        if (travel) travel->BLOCK_DELETE_EFFECT_START_TOUR(400, this, seat);
        m_nTravelMarkFlags = 0;
        return;
    }
    CObjectBlock* destination = block(packet.iRgnNum);
    if (!destination) return;
    if (g_pObjBoard) {
        // The item's mark needs all three: bit 4 (value 16) in the flags, a city as destination
        // and no landmark on it. Otherwise the ordinary arrival mark is shown.
        const bool itemMark = (m_nTravelMarkFlags & kTravelMarkItemFlag) != 0 &&
                              posTypeOf(packet.iRgnNum) == PosType_State &&
                              !destination->getStructInfo().stStruct.cCell[PROPERTY_KIND_LANDMARK];
        if (itemMark)
            g_pObjBoard->BOARD_MAGICITEM_ARRIVAL_MARK(0, this, packet.iRgnNum, true, seat);
        else
            g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, packet.iRgnNum, true, seat);
    }
    if (travel) travel->BLOCK_EFFECT_START_TOUR(0, this, seat);
    // The flags count for one move; left set, they would give the next ordinary travel the item's
    // mark.
    m_nTravelMarkFlags = 0;
}

// --- 23022, 23023: black holes ---

void cMapBase::RecvSC_BLACKHOLE_CHOOSE(const SScBlackHoleChoose& packet) {
    // The server number is checked against 0 to 3 before it is turned into a seat.
    if (packet.iSvrPNum < 0 || packet.iSvrPNum > 3) return;
    const int seat = seatOf(packet.iSvrPNum);
    if (seat < 0) return;
    // Queued ahead of the local-player check, so both the chooser and the watchers see the skill.
    if (hasSkill(packet.stSkill)) queueSkill(0, packet.stSkill, seat, -1);
    if (!isMine(seat)) {
        alarm(this, seat, 58, 0);
        return;
    }
    for (CObjectBlock* view : g_pObjBlock) {
        // Any block can be picked except the one that holds the white hole. With the white hole at
        // 12, block 12 goes to state 15 and the others to 9.
        if (view) view->changeState(view->getBlockIndex() == packet.iWhiteHollPos ? kStateNotSelectable : kStateBlackHole);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_SELECT_BLACKHOLE_NOTICE(0, this, seat);
    playSound(25);
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    hint(9);
}

void cMapBase::RecvSC_BLACKHOLE_CREATE(const SScBlackHoleCreate& packet) {
    CObjectBlock* black = block(packet.iBlackHolePos);
    CObjectBlock* white = block(packet.iWhiteHolePos);
    // Both positions are checked before anything is cleared, so a packet with an unknown block
    // leaves the present holes in place.
    if (!black || !white) return;
    for (CObjectBlock* view : g_pObjBlock) {
        if (!view) continue;
        // 1 marks the black hole, 2 the white one and 0 neither. Old holes are switched off by
        // kind and their value reset, so at most one pair exists afterwards.
        const char hole = view->GetBlackHoleValue();
        if (hole == 1) view->BLOCK_DEACTIVE_BLACK_HOLE(0, this);
        if (hole == 2) view->BLOCK_DEACTIVE_WHITE_HOLE(0, this);
        if (hole != 0) view->SetBlackHoleValue(0);
    }
    // Equal positions mean no new pair: the old holes are gone by now and nothing is put in their
    // place.
    if (black == white) return;
    black->SetBlackHoleValue(1);
    black->BLOCK_ACTIVE_BLACK_HOLE(0, this);
    white->SetBlackHoleValue(2);
    white->BLOCK_ACTIVE_WHITE_HOLE(0, this);
}

// --- 25197: a special block ---

void cMapBase::RecvSC_MOVE_SPECIAL_RGN_CHOICE(const SScMoveSpecialRgnChoice& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    const bool own = isMine(seat);
    if (own) {
        // The blocks are marked before the map kind is looked at, so the selection works on other
        // maps too; just the notices and alarms below depend on the kind.
        selectBlocks(kStateSpecialRgn,
                     [](const CObjectBlock& view) { return INGAME::BLOCK::IsSpecialRgn(view.getBlockIndex()); });
        if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        hint(12);
    }
    // The boss board chooses a tower, the rule-change board a special block.
    const int kind = mapKind();
    if (kind != MapKind_Adventure && kind != MapKind_TempleMap) return;
    if (own) {
        if (!g_pObjBoard) return;
        if (kind == MapKind_Adventure)
            g_pObjBoard->BOARD_POP_SELECT_TOWER_NOTICE(0, this, seat);
        else
            g_pObjBoard->BOARD_POP_KITBROOKMAP_SELECT_SPECIAL_BLOCK_NOTICE(0, this, seat);
    } else if (seat >= 0 && seated(seat)) {
        // The watchers' alarm follows the same split as the notices: 27 for the tower, 56 for the
        // special block.
        alarm(this, seat, kind == MapKind_Adventure ? 27 : 56, 0);
    }
}

// --- 25200, 25201: stun bubbles ---

void cMapBase::RecvSC_STUN_BUBBLE_STATE(const SScStunBubbleState& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    CObjectPlayer* view = seat >= 0 ? token(seat) : nullptr;
    if (!view) return;
    // Takes away the arrival mark at the token's block first, whichever state follows.
    if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, view->getCurrentBlock(), false, seat);
    if (packet.bIsStunState == 1) {
        // If the token already stands on the bubble's block, it is caught now and the trap effect
        // plays. Otherwise the block is only noted on the token. For a token on 5 and a bubble on
        // 9, setBubbleBlock(9) is all that happens.
        if (view->getCurrentBlock() == packet.iRgnNum) {
            view->PLAYER_SET_BUBBLE_BONDAGE(0, this, packet.iRgnNum);
            if (CObjectBlock* at = block(packet.iRgnNum)) at->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, this, 0);
        } else {
            view->setBubbleBlock(packet.iRgnNum);
        }
    } else if (packet.bIsStunState == 2) {
        CSceneGame* scene = gameScene();
        // State 2 frees the player, but with a mini-game on the scene the release waits 5500 ms so
        // that it does not play behind that view.
        const bool miniGame = scene && scene->getChildByFrontBitTag(kMiniGameZOrder);
        view->PLAYER_RELEASE_BUBBLE_BONDAGE(miniGame ? kBubbleReleaseAfterMiniGameMs : 0, this);
    }
}

void cMapBase::RecvSC_STUN_BUBBLE_TRAP_INFO(const SScStunBubbleTrapInfo& packet) {
    // Passes the trap's state through to the block's effect; a player being caught uses state 0
    // for the same call.
    if (CObjectBlock* view = block(packet.iRgnNum)) view->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, this, packet.iTrapState);
}

// --- 25202, 25203, 25217 to 25219: move choices ---

void cMapBase::finishMoveChoice(int seat, int hintKind) {
    // Common end of the move choices, called after the blocks are marked and the notice is up: it
    // clears the arrival mark (block -1, shown false), sets the focus and asks for the hint.
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_ARRIVAL_MARK(0, token(seat), -1, false, seat);
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    }
    hint(hintKind);
}

void cMapBase::RecvSC_SHADOW_WANT_MOVE(const SScShadowWantMove& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    if (!isMine(seat)) {
        if (seat >= 0 && seated(seat)) alarm(this, seat, 59, 0);
        return;
    }
    int32_t targets[4];
    // Copies 16 bytes into an aligned local array that the search below can walk. The packet field
    // must hold at least four 32-bit values.
    std::memcpy(targets, packet.iTargeRgnNum, sizeof(targets));
    // Only the blocks the server listed become candidates; an entry that matches no block index
    // selects nothing.
    selectBlocks(kStateShadowMove, [&targets](const CObjectBlock& view) {
        return std::find(std::begin(targets), std::end(targets), view.getBlockIndex()) != std::end(targets);
    });
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_SHADOW_WANT_MOVE(0, this, seat);
    finishMoveChoice(seat, kStateShadowMove);
}

void cMapBase::RecvSC_TRAVEL_MYLAND_MOVE_CHOICE(const SScTravelMyLandMoveChoice& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    if (!isMine(seat)) {
        if (seat >= 0 && seated(seat)) alarm(this, seat, 61, 0);
        return;
    }
    const CObjectPlayer* view = token(seat);
    // Without a token the block is -1 and the handler returns before any block changes its state.
    const int own = view ? view->getCurrentBlock() : -1;
    if (!INGAME::DATA::IsValidBlockIndex(own)) return;
    const int spn = packet.iSvrPNum;
    // Candidates are the blocks owned under the player's server number, minus the one the player
    // stands on, as moving there would be no move.
    selectBlocks(kStateMyLandMove, [own, spn](const CObjectBlock& candidate) {
        return candidate.getBlockIndex() != own && candidate.isSrvPNumProperty(spn);
    });
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_TRAVEL_MYLAND_MOVE_CHOICE(0, this, seat);
    finishMoveChoice(seat, kStateMyLandMove);
}

void cMapBase::RecvSC_LINE_WANT_MOVE(const SScLineWantMove& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    if (!isMine(seat)) {
        if (seat >= 0 && seated(seat)) alarm(this, seat, 62, 0);
        return;
    }
    const CObjectPlayer* view = token(seat);
    const int own = view ? view->getCurrentBlock() : -1;
    if (!INGAME::DATA::IsValidBlockIndex(own) || !block(own)) return;
    // Taken once from the player's block, so that the test below compares each candidate with the
    // same side.
    const int line = lineOf(own);
    // Leaves the blocks on the player's side, without the own one, edge blocks, tax and golden
    // key. With 8 blocks to a side and the player on 10, the side is 1 and indices 8 to 15 come
    // into question.
    selectBlocks(kStateLineMove, [own, line](const CObjectBlock& candidate) {
        const int index = candidate.getBlockIndex();
        const int kind = posTypeOf(index);
        return index != own && lineOf(index) == line && !candidate.isEdgeBlock() && kind != PosType_Tax &&
               kind != PosType_GoldenKey;
    });
    const int ownKind = posTypeOf(own);
    // Set when the move starts from a space or train travel block or when the packet reports an
    // active travel skill; the notice receives it.
    const bool flag = ownKind == PosType_SpaceTravel || ownKind == PosType_TrainTravel || packet.bIsTravelSkillActive == 1;
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_LINE_WANT_MOVE(0, this, seat, flag);
    finishMoveChoice(seat, kStateLineMove);
}

void cMapBase::RecvSC_SPACIAL_RGN_MOVE_CHOICE(const SScSpacialRgnMoveChoice& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    if (!isMine(seat)) {
        if (seat >= 0 && seated(seat)) alarm(this, seat, 63, 0);
        return;
    }
    const CObjectPlayer* view = token(seat);
    const int own = view ? view->getCurrentBlock() : -1;
    if (!INGAME::DATA::IsValidBlockIndex(own)) return;
    selectBlocks(kStateSpecialRgnMove, [own](const CObjectBlock& candidate) {
        const int index = candidate.getBlockIndex();
        const int special = specialRgnOf(index);
        // Special regions 2 and 3 are valid targets; 0, which also stands for unknown blocks, is
        // not.
        return index != own && (special == 2 || special == 3);
    });
    const int ownKind = posTypeOf(own);
    // Here the flag depends on the starting block alone, unlike the line move, which also counts a
    // skill.
    const bool flag = ownKind == PosType_SpaceTravel || ownKind == PosType_TrainTravel;
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_SPACIAL_RGN_MOVE_CHOICE(0, this, seat, flag);
    finishMoveChoice(seat, kStateSpecialRgnMove);
}

void cMapBase::RecvSC_REMOTE_TAKE_OVER(const SScRemoteTakeOver& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    if (!isMine(seat)) {
        if (seat >= 0 && seated(seat)) alarm(this, seat, 60, 0);
        return;
    }
    const CObjectPlayer* view = token(seat);
    const int own = view ? view->getCurrentBlock() : -1;
    if (!INGAME::DATA::IsValidBlockIndex(own) || !block(own)) return;
    const int line = lineOf(own);
    const int spn = packet.iSvrPNum;
    // Targets are enemy cities without a landmark on the player's side of the board. Unlike the
    // line move, the player's own position is not ruled out, so an enemy city underfoot can be
    // picked.
    selectBlocks(kStateRemoteTakeOver, [line, spn](const CObjectBlock& candidate) {
        const int index = candidate.getBlockIndex();
        return lineOf(index) == line && candidate.isPNumProperty_Enemy(spn) && posTypeOf(index) == PosType_State &&
               !candidate.getStructInfo().stStruct.cCell[PROPERTY_KIND_LANDMARK];
    });
    // finishMoveChoice is not used here, because this choice does not move the token: the arrival
    // mark stays, and just the focus and the hint are set.
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_POP_REMOTE_TAKE_OVER(0, this, seat);
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    }
    hint(kStateRemoteTakeOver);
}
