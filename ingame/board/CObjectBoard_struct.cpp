// @file Structure changes on the board: destroy then build in timed steps, and the tourist counts.
#include "data/cRoom.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/BoardReceipt.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/scene/popups/CTakeoverPopUp.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/stSTRUCT_INFO.h"

namespace {

// Nothing here waits for a step to finish. The methods add this to a running delay and hand the
// sum to the block calls.
constexpr int kStepMs = 400;           // one structure step
constexpr int kLandBackLateMs = 5500;  // the land returns after a takeover or an earthquake
constexpr int kLandBackMs = 500;

// Turns the int answer into a bool, so that two answers can be compared with == in
// destoryStructMsg.
bool Has(const stSTRUCT_INFO& r, int kind) { return IsStructBuild(&r, kind) != 0; }

/// Land and nothing else.
bool LandOnly(const stSTRUCT_INFO& r) {
    // The kinds are listed by name, so a new kind must be added here too, or a block holding it
    // would still pass as bare land. Empty needs no such care, as it loops up to
    // PROPERTY_KIND_MAX.
    return Has(r, PROPERTY_KIND_LAND) && !Has(r, PROPERTY_KIND_VILLA) && !Has(r, PROPERTY_KIND_BUILDING) &&
           !Has(r, PROPERTY_KIND_HOTEL) && !Has(r, PROPERTY_KIND_LANDMARK);
}

bool Empty(const stSTRUCT_INFO& r) {
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind)
        if (Has(r, kind)) return false;
    return true;
}

// Takes a seat as the server numbers it. It is also asked for the seat stored in an unowned
// record, so callers do not test the owner flag first.
int ColourOf(int serverSeat) { return cSingleton<cRoom>::sharedClass()->GetColorBySvrPNum(serverSeat); }

// Gives null both for an index outside the list and for an empty slot, so one test by the caller
// covers both.
CObjectBlock* BlockAt(int index) {
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                       : nullptr;
}

// With no map information the answer is PosType_None instead of a failure.
int PosTypeOf(int index) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    return map ? map->GetPosType(index) : PosType_None;
}

}  // namespace

// Ordinary blocks go through changeStructMsg, which compares old and new structures. Tourist and
// beach blocks are handled here by count, with fixed delays of 0 and 1000. A count worked out here
// goes into the block's own record; the caller's record is left as it was.
void CObjectBoard::ChangeStruct(int serverSeat, CObjectBlock* block, stSTRUCT_INFO& record, int changeKind,
                                int startDelay) {
    if (!block) return;
    // A copy, because it supplies the old owner and count for the destroy call and is the base of
    // the record stored at the end.
    const stSTRUCT_INFO old = block->getStructInfo();
    const int index = block->getBlockIndex();
    const int kind = PosTypeOf(index);
    // The flags are compared as yes or no, so two different non-zero values count as the same. The
    // seat is compared even if neither record has an owner.
    const bool ownerChanged =
        (old.bOwnerFlag != 0) != (record.bOwnerFlag != 0) || old.OwnerServPNum != record.OwnerServPNum;
    if (kind != PosType_Tour && kind != PosType_Beach) {
        if (ownerChanged) block->BlockBuildActionClear();
        // A recolour still waiting was meant for the former state, so it is taken out before the
        // new steps are queued.
        cSingleton<CMessenger>::sharedClass()->RemoveMessage(TELEGRAM::BLOCK_UPDATE_STRUCT_COLOR, true, nullptr,
                                                             block);
        changeStructMsg(index, serverSeat, record, startDelay, changeKind);
        block->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK(0, this);
        return;
    }
    // A tourist block shows one resort of its tourist count.
    int32_t count = record.iPayTollCnt;
    // Zero on an owned block means the count is still to be worked out. A beach gets 1. For a tour
    // block the call also rebuilds the owner's other resorts, so it must not be made just to read
    // a number. A non-zero count is taken as given.
    if (record.bOwnerFlag && count == 0)
        count = kind == PosType_Beach ? 1 : TourBlockVirtualPayTollCnt(serverSeat, index);
    // With the same owner and count nothing is replayed, but the record below is still stored.
    if (ownerChanged || old.iPayTollCnt != count) {
        block->BlockBuildActionClear();
        if (old.bOwnerFlag) block->BLOCK_DESTROY_LAND(0, this, ColourOf(old.OwnerServPNum), 0, old.iPayTollCnt);
        // The build waits 1000 ms so that the old resort goes first. Going from count 1 to 2
        // destroys with 1 at 0 and builds with 2 at 1000.
        if (record.bOwnerFlag) block->BLOCK_BUILD_LAND(1000, this, ColourOf(record.OwnerServPNum), 0, count);
    }
    // Starts from the old record, so fields other than the owner, the count and the land cell keep
    // their values.
    stSTRUCT_INFO next = old;
    next.bOwnerFlag = record.bOwnerFlag;
    next.OwnerServPNum = record.OwnerServPNum;
    next.iPayTollCnt = count;
    next.stStruct.cCell[PROPERTY_KIND_LAND] = record.bOwnerFlag ? 1 : 0;
    block->setStructInfo(next);
}

// Here startDelay comes before changeKind, the reverse of ChangeStruct. Both are int, so a swap
// would compile unnoticed.
void CObjectBoard::changeStructMsg(int block, int serverSeat, const stSTRUCT_INFO& record, int startDelay,
                                   int changeKind) {
    CObjectBlock* view = BlockAt(block);
    if (!view) return;
    // The destroy pass returns the time at which the build pass may start. From bare land to land
    // with a villa at delay 0, the land goes at 0, the villa is built at 400 and the build pass
    // returns 800.
    const int next = destoryStructMsg(startDelay, block, serverSeat, record, changeKind);
    buildStructMsg(next, block, serverSeat, record, changeKind);
    // Must follow both passes: each reads the old structures from the block, and storing the
    // record earlier would leave them no difference to act on.
    view->setStructInfo(record);
    if (!record.bOwnerFlag) view->BLOCK_DELETE_ALL_FESTIVAL(0, this);
}

int CObjectBoard::destoryStructMsg(int startDelay, int block, int serverSeat, const stSTRUCT_INFO& record,
                                   int changeKind) {
    (void)serverSeat;
    CObjectBlock* view = BlockAt(block);
    if (!view) return startDelay;
    const stSTRUCT_INFO& old = view->getStructInfo();
    // The old owner's colour, since it is the old structures that go; buildStructMsg uses the new
    // owner's.
    const int colour = ColourOf(old.OwnerServPNum);
    int t = startDelay;
    // True when the landmark stays or was never there, so the other kinds are compared one by one.
    if (Has(old, PROPERTY_KIND_LANDMARK) == Has(record, PROPERTY_KIND_LANDMARK)) {
        // Also true when the new record is empty, so giving up bare land removes it here.
        if (LandOnly(old) && !LandOnly(record)) {
            view->BLOCK_DESTROY_LAND(t, this, colour, changeKind, old.iPayTollCnt);
            t += kStepMs;
        }
        // Lost structures all go at the same t and add no time, so a villa and a hotel lost
        // together vanish together.
        if (Has(old, PROPERTY_KIND_VILLA) && !Has(record, PROPERTY_KIND_VILLA))
            view->BLOCK_DESTROY_VILLA(t, this, colour, changeKind);
        if (Has(old, PROPERTY_KIND_BUILDING) && !Has(record, PROPERTY_KIND_BUILDING))
            view->BLOCK_DESTROY_BUILDING(t, this, colour, changeKind);
        if (Has(old, PROPERTY_KIND_HOTEL) && !Has(record, PROPERTY_KIND_HOTEL))
            view->BLOCK_DESTROY_HOTEL(t, this, colour, changeKind);
        return t;
    }
    if (Has(record, PROPERTY_KIND_LANDMARK)) {
        // A landmark replaces the four others at once.
        view->BLOCK_DESTROY_LAND(t, this, colour, changeKind, old.iPayTollCnt);
        view->BLOCK_DESTROY_VILLA(t, this, colour, changeKind);
        view->BLOCK_DESTROY_BUILDING(t, this, colour, changeKind);
        view->BLOCK_DESTROY_HOTEL(t, this, colour, changeKind);
    } else {
        view->BLOCK_DESTROY_LANDMARK(t, this, colour, changeKind);
    }
    // If land remains in the record the next step may start at once; if not, it waits one step of
    // 400 ms.
    return Has(record, PROPERTY_KIND_LAND) ? t : t + kStepMs;
}

int CObjectBoard::buildStructMsg(int startDelay, int block, int serverSeat, const stSTRUCT_INFO& record,
                                 int changeKind) {
    (void)serverSeat;
    CObjectBlock* view = BlockAt(block);
    if (!view) return startDelay;
    const stSTRUCT_INFO& old = view->getStructInfo();
    const int colour = ColourOf(record.OwnerServPNum);
    int t = startDelay;
    // A new landmark ends the pass, so no villa, building or hotel is built beside it.
    if (Has(record, PROPERTY_KIND_LANDMARK) && !Has(old, PROPERTY_KIND_LANDMARK)) {
        view->BLOCK_BUILD_LANDMARK(t, this, colour, changeKind);
        return t + kStepMs;
    }
    if (LandOnly(record) && !LandOnly(old)) {
        if (Empty(old)) {
            view->BLOCK_BUILD_LAND(t, this, colour, changeKind, record.iPayTollCnt);
            return t + kStepMs;
        }
        // The land comes back once the other structures have gone.
        const int back = changeKind == 2 || changeKind == 3 ? kLandBackLateMs : kLandBackMs;
        // This delay is counted from the call and not from t. For changeKind 2 the land returns at
        // 5500 and the result is 5900; for a kind other than 2 or 3 the figures are 500 and 900.
        view->BLOCK_BUILD_LAND(back, this, colour, changeKind, record.iPayTollCnt);
        return back + kStepMs;
    }
    // Reached with a landmark only if the old record had one too, so there is nothing to build.
    if (Has(record, PROPERTY_KIND_LANDMARK)) return t;
    // Each new structure takes its own step, and one already standing takes none. From an empty
    // block at delay 0, villa, building and hotel come at 0, 400 and 800, and the result is 1200.
    if (Has(record, PROPERTY_KIND_VILLA) && !Has(old, PROPERTY_KIND_VILLA)) {
        view->BLOCK_BUILD_VILLA(t, this, colour, changeKind);
        t += kStepMs;
    }
    if (Has(record, PROPERTY_KIND_BUILDING) && !Has(old, PROPERTY_KIND_BUILDING)) {
        view->BLOCK_BUILD_BUILDING(t, this, colour, changeKind);
        t += kStepMs;
    }
    if (Has(record, PROPERTY_KIND_HOTEL) && !Has(old, PROPERTY_KIND_HOTEL)) {
        view->BLOCK_BUILD_HOTEL(t, this, colour, changeKind);
        t += kStepMs;
    }
    return t;
}

// Works in two passes, because the total must be known before any block can be given it. Besides
// returning the count, it replays and stores the new count on the other resorts, but leaves the
// given block to the caller.
int CObjectBoard::TourBlockVirtualPayTollCnt(int serverSeat, int block) {
    std::vector<CObjectBlock*> others;
    for (CObjectBlock* view : g_pObjBlock) {
        if (!view || view->getBlockIndex() == block || PosTypeOf(view->getBlockIndex()) != PosType_Tour) continue;
        if (view->isPumProperty_IncludeTeam(serverSeat)) others.push_back(view);
    }
    // The 1 stands for the given block, which the loop skipped. With two other resorts n is 3.
    const int n = 1 + static_cast<int>(others.size());
    for (CObjectBlock* view : others) {
        stSTRUCT_INFO info = view->getStructInfo();
        // A resort already at n is not torn down and rebuilt for nothing.
        if (info.iPayTollCnt == n) continue;
        // Taken from the block's own record, as the owner may be a team member and not serverSeat.
        const int colour = ColourOf(info.OwnerServPNum);
        view->BlockBuildActionClear();
        view->BLOCK_DESTROY_LAND(0, this, colour, 0, info.iPayTollCnt);
        view->BLOCK_BUILD_LAND(1000, this, colour, 0, n);
        info.iPayTollCnt = n;
        view->setStructInfo(info);
    }
    return n;
}

void CObjectBoard::cityDeedPaperEffect(int kind, int blockA, int blockB, int seatA, int seatB, long long amount) {
    enum : int { kTakeoverExpansionZ = 65536, kTakeoverExpansionTag = 5214 };
    cRoom* room = cSingleton<cRoom>::sharedClass();
    // Both seats must differ, lie in 0 to 3 and hold a player. Otherwise the call ends before
    // anything changes, and an earlier notice stays up.
    if (seatA == seatB || seatA < 0 || seatA > 3 || seatB < 0 || seatB > 3) return;
    if (!room->GetPlayerInfo(seatA) || !room->GetPlayerInfo(seatB)) return;
    // The tag is shared by all these notices, so removing it first keeps them from piling up.
    removeChildByTag(kTakeoverExpansionTag, true);
    CTakeoverExpansionPopUp* notice = CTakeoverExpansionPopUp::createPopup(kind, blockA, blockB, seatA, seatB, amount);
    // Without a notice only the receipts are skipped, as they need its positions; the dimming and
    // the timed clear still follow.
    if (notice) {
        addChild(notice, kTakeoverExpansionZ, kTakeoverExpansionTag);
        if (blockA >= 0) SetReceiptBlockEffect(blockA, seatA, seatB, notice->GetBlockPosition(1));
        // The seats are swapped against the line above, since the second block goes the other way.
        // A negative block number means that side has no receipt.
        if (blockB >= 0) SetReceiptBlockEffect(blockB, seatB, seatA, notice->GetBlockPosition(2));
    }
    for (CObjectBlock* view : g_pObjBlock) {
        if (!view) continue;
        const int index = view->getBlockIndex();
        if (index == blockA || index == blockB) {
            view->BLOCK_ACTIVE_EFFECT(0, this, true);
            view->BLOCK_IDLE(0, this);
        } else {
            view->BLOCK_CHANGE_STATE_DIMMED(0, this);
            view->BLOCK_ACTIVE_EFFECT(0, this, false);
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        if (!room->GetPlayerInfo(seat)) continue;
        if (CUIHud* hud = getHud(seat)) hud->SetTurnColor(seat == seatA || seat == seatB);
        if (g_pObjPlayer[seat]) g_pObjPlayer[seat]->PLAYER_DEACTIVE(0, this, 128);
    }
    // Clears the display once both receipt times have passed, with the board itself as sender.
    BOARD_EFFECT_CLEAR(INGAME::DATA::GetReceiptTime(0) + INGAME::DATA::GetReceiptTime(1), this);
}
