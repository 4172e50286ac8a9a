// @file The controller's story-mode handlers: the delayed story steps and the special stages' sleighs, bombs,
// thrown festivals, magic wand, city exchange and forced takeover.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/cGlobal.h"
#include "core/cPreLoadManager.h"
#include "core/cSoundManager.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "rules/CRgnInfo.h"
#include "rules/cCiceroneAi.h"
#include "story/STORYMODE.h"

using namespace mapbase;

namespace {

/// Ability kind of the takeover discount.
constexpr int kAbilityTakeOverDiscount = 6;
/// Alarms of the other players.
constexpr int kAlarmForceTakeOver = 48;
constexpr int kAlarmExchangeCity = 51;
constexpr int kAlarmThrowFestival = 46;
constexpr int kAlarmThrowBomb = 50;
/// Sound effect and advisor hint of the thrown festival.
constexpr int kSoundSelectCity = 39;
constexpr int kHintThrowFestival = 20;
/// Special values 1024..1279 keep a block out of the thrown festival's candidates.
constexpr int kSpecialFestivalFirst = 1024;
constexpr int kSpecialFestivalLast = 1279;
/// Dice type of the story bomb.
constexpr int kDiceTypeBomb = 2;
/// The idle block state.
constexpr int kStateIdle = 1;

/// Seconds of a story packet as a delay in ms; a negative time acts at once, a huge one waits as long as it can.
int secondsToMs(int32_t seconds) {
    // The product is taken in 64 bits because a large packet time would overflow an int: 3,000,000
    // s gives 3,000,000,000 ms, which is above INT_MAX.
    const int64_t ms = static_cast<int64_t>(seconds) * 1000;
    // The inner min caps the wait at INT_MAX and the outer max lifts negatives to 0, so -5 s
    // becomes 0, 3 s becomes 3000, and the cast back to int can't change the value.
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(INT_MAX, ms)));
}

/// The view of a block on the running board, else null.
CObjectBlock* boardBlock(int index) { return INGAME::DATA::IsValidBlockIndex(index) ? block(index) : nullptr; }

}  // namespace

// --- 30000..30005: story steps after the packet's delay ---

void cMapBase::RecvSSC_STORYMODE_STARTEFFECT(const stSSC_STORYMODE_STARTEFFECT& packet) {
    INGAME_STORYMODE_GAMESTART_EFFECT(secondsToMs(packet.iDelaySec), this);
}

// This packet's handler passes a fixed delay of 0, unlike the neighbouring story steps, which
// convert iDelaySec.
void cMapBase::RecvSSC_STORYMODE_GAMEUIVISIBLE(const stSSC_STORYMODE_GAMEUIVISIBLE& packet) {
    INGAME_STORYMODE_VISIBLE_GAMEGUIDE(0, this, packet.iKind, packet.bVisible != 0);
}

void cMapBase::RecvSSC_STORYMODE_GAMEEND(const stSSC_STORYMODE_GAMEEND& packet) {
    cPreLoadManager* preload = cSingleton<cPreLoadManager>::sharedClass();
    preload->AddPreLoad("spr/pop_result.q7spr", 1);
    preload->AddPreLoad("spr/GameEffectEnd.q7spr", 1);
    // The result is stored when the packet arrives, while the game-over step is posted with the
    // packet's delay, so the global already holds it during the wait.
    global()->m_nSingleGameResult[0] = packet.iResult;
    INGAME_STORYMODE_GAMEOVER(secondsToMs(packet.iDelaySec), this, packet.bWin != 0, packet.iResult, packet.iValue);
}

void cMapBase::RecvSSC_STORYMODE_DIALOGBOX(const stSSC_STORYMODE_DIALOGBOX& packet) {
    INGAME_STORYMODE_DIALOGBOX(secondsToMs(packet.iDelaySec), this, packet.iDialogId);
}

void cMapBase::RecvSSC_STORYMODE_SPEICALBONUS(const stSSC_STORYMODE_SPEICALBONUS& packet) {
    const int wait = secondsToMs(packet.iDelaySec);
    // A gained bonus holds the guide update back by another 2400 ms: 3 s becomes 5400 ms when
    // gained and stays 3000 ms otherwise. If adding 2400 would pass INT_MAX, the wait is left as
    // it is, so the sum can't overflow.
    const int delay = packet.bGained && wait <= INT_MAX - 2400 ? wait + 2400 : wait;
    INGAME_STORYMODE_UPDATE_GAMEGUIDE(delay, this, packet.bGained != 0, packet.iBonusValue, packet.iGuideValue);
}

void cMapBase::RecvSSC_STORYMODE_DICEGAUGEEFFECT(const stSSC_STORYMODE_DICEGAUGEEFFECT& packet) {
    if (g_pObjBoard)
        g_pObjBoard->BOARD_VISIBLE_DICE_CONTROLEFFECT(secondsToMs(packet.iDelaySec), this, packet.iSizeClass,
                                                      packet.fPosition);
}

// --- 30006 / 30020: toll raises ---

void cMapBase::RecvSSC_STORYMODE_VANTORMAGICWAND_TOLLUP(const std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP>& list) {
    for (const stSTORY_SPECIALMODE_SPECIAL_TOLLUP& raise : list) {
        CObjectBlock* view = boardBlock(raise.iRgnNum);
        if (!view) continue;
        // The new record goes into the block before the effect is posted, and an entry whose index
        // is off the board or has no view is skipped without stopping the rest of the list.
        view->setStructInfo(raise.stStructInfo);
        view->BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND(0, this);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(1500, this);
}

void cMapBase::RecvSSC_STORYMODE_THROWBOMB_TOLLUP(const std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP>& list) {
    for (const stSTORY_SPECIALMODE_SPECIAL_TOLLUP& raise : list) {
        CObjectBlock* view = boardBlock(raise.iRgnNum);
        if (!view) continue;
        view->setStructInfo(raise.stStructInfo);
        // Unlike the magic wand's raise, the bomb's effect is also given the special flag and
        // multiple, both taken from the record just stored in the block.
        view->BLOCK_EFFECT_TOLLS_UP_BY_BOMB(0, this, raise.stStructInfo.iSpecialFlag,
                                            raise.stStructInfo.iSpecialMultiple);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(1500, this);
}

// --- 30007..30009, 30013: choices ---

void cMapBase::RecvSSC_STORYMODE_MAGICSTRUCT_SELECT(const stSSC_STORYMODE_MAGICSTRUCT_SELECT& packet) {
    INGAME_STORYMODE_MAGICSTRUCT_SELECT(0, this, packet.iFirst, packet.iSecond);
}

void cMapBase::RecvSSC_STORYMODE_FORCETAKEOVER_SELECT(const _stSTORY_SPECIALMODE_COMMON& packet) {
    INGAME_STORYMODE_FORCETAKEOVER_SELECT(0, this, packet.nValue);
}

// Only the chooser's client gets the takeover popup. The other clients show alarm 48 over the
// chooser's token after 1 second, for 4 seconds. A seat that can't be resolved to a seated player
// ends the handler at once.
void cMapBase::RecvSSC_STORYMODE_FORCETAKEOVER_DECIDE(const _stSTORY_FORCETAKEOVER_SELECT& packet) {
    const int serverSeat = packet.iUserNum;  // the chooser's spn
    const int seat = seatedSeat(serverSeat);
    if (seat < 0) return;
    if (!isMine(seat)) {
        if (CObjectPlayer* view = token(seat)) view->PLAYER_ALARM(1000, this, kAlarmForceTakeOver, 4000);
        return;
    }
    CObjectBlock* target = boardBlock(packet.iRgnNum);
    const ROOMINFO* info = roomInfo();
    CRgnInfo* tables = global()->getRgnInfoWithMode();
    // Pricing needs the block, the room and the region tables, and the popup needs the board, so
    // if one of them is absent nothing is opened.
    if (!target || !info || !tables || !g_pObjBoard) return;
    // The record is copied, so the price is worked out from a snapshot of the block that stays
    // unchanged here.
    const stSTRUCT_INFO record = target->getStructInfo();
    const int64_t price = tables->GetRealTakePrice(info->mapKind, info->seedType, packet.iRgnNum, &record);
    // The ability counts in thousandths and is multiplied before the division, so small rates
    // aren't rounded away. With a price of 200000 and an ability value of 150 the discount is
    // 30000, and the popup's last argument is 170000. On a script layer the discount is 0 and the
    // full price stands.
    const int64_t discount =
        isScriptLayer() ? 0 : price * g_pObjBoard->GetApplyAbility(kAbilityTakeOverDiscount, seat) / 1000;
    g_pObjBoard->BOARD_POP_TAKE_OVER(500, this, player(seat)->Ps.tPlayMoney, price, discount, seat, packet.iRgnNum,
                                     0, price - discount);
}

void cMapBase::RecvSSC_STORYMODE_EXCHANGECITY_SELECT(const _stSTORY_SPECIALMODE_COMMON& packet) {
    const int serverSeat = packet.nValue;  // the chooser's spn
    const int seat = seatOf(serverSeat);
    // The chooser's client marks the blocks and opens the notice, and the others only see an alarm
    // on the chooser's token. Ownership is compared by server seat, while the views are looked up
    // by the local seat, so the two numbers must not be swapped.
    if (isMine(seat)) {
        if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        for (CObjectBlock* view : g_pObjBlock) {
            if (!view) continue;
            const stSTRUCT_INFO& record = view->getStructInfo();
            // A city can be offered only if it has an owner, that owner is the chooser's own
            // server seat, and no landmark stands on it. Every other block that has a view is told
            // not to react to touch.
            const bool own = record.bOwnerFlag && record.OwnerServPNum == serverSeat &&
                             !record.stStruct.cCell[PROPERTY_KIND_LANDMARK];
            if (own) view->BLOCK_SELECT_EXCHANGECITY(0, this, serverSeat);
            else view->BLOCK_DONT_TOUCH_ME(0, this);
        }
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, this, seat, 0);
        return;
    }
    // The sign of the seat is tested first, so seated() and token() are never asked about a
    // negative index.
    CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (view) view->PLAYER_ALARM(0, this, kAlarmExchangeCity, 0);
}

// --- 30010..30012: sleighs, the parade cars of a special stage ---

void cMapBase::RecvSSC_STORYMODE_CREATE_SLEIGH(const stSSC_STORYMODE_CREATE_SLEIGH& packet) {
    // The last argument is true for a newly created sleigh, whereas RecvSC_SEND_GAME_INFO passes
    // false when it puts back a parade car that the room already has out.
    if (g_pObjBoard) g_pObjBoard->BOARD_PARADE_CAR_COME_OUT(0, this, packet.iBlock, true);
}

void cMapBase::RecvSSC_STORYMODE_SLEIGH_MOVE(const stSSC_STORYMODE_SLEIGH_MOVE& packet) {
    if (g_pObjBoard) g_pObjBoard->BOARD_PARADE_CAR_MOVE(0, this, packet.iBlock, packet.iSleigh);
}

void cMapBase::RecvSSC_STORYMODE_SLEIGH_ARRIVAL(const stSSC_STORYMODE_SLEIGH_ARRIVAL& packet) {
    int carried[4] = {packet.iSvrPNum[0], packet.iSvrPNum[1], packet.iSvrPNum[2], packet.iSvrPNum[3]};
    if (g_pObjBoard) g_pObjBoard->BOARD_PARADE_CAR_ARRIVAL(0, this, packet.cCount, carried, packet.iSleigh);
}

// --- 30014 / 30015: thrown festivals ---

void cMapBase::RecvSSC_STORYMODE_THROWFESTIVAL(const stSSC_STORYMODE_THROWFESTIVAL& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat < 0) return;
    // From here on only the thrower's client continues, so the block marking, the sound, the popup
    // and the advisor hint don't happen for the other players, who get alarm 46.
    if (!isMine(seat)) {
        if (CObjectPlayer* view = token(seat)) view->PLAYER_ALARM(0, this, kAlarmThrowFestival, 0);
        return;
    }
    for (CObjectBlock* view : g_pObjBlock) {
        if (!view) continue;
        const stSTRUCT_INFO& record = view->getStructInfo();
        const bool festival = record.cOlympicCnt > 0 || record.bFestivalFlag;
        // True when the special value lies outside the range: 1023 and 1280 pass, 1024 and 1279
        // don't. A block that already holds a festival gets past this test through the other half
        // of the condition below.
        const bool special = record.iSpecialFlag < kSpecialFestivalFirst || record.iSpecialFlag > kSpecialFestivalLast;
        // An unowned block never qualifies, and neither does an enemy's. The test is "not an
        // enemy's" and not "mine", and it takes the server seat from the packet, not the local
        // seat.
        const bool candidate = record.bOwnerFlag && !view->isPNumProperty_Enemy(packet.iSvrPNum) && (festival || special);
        if (candidate) view->BLOCK_THROW_FESTIVAL(0, this);
        else view->BLOCK_DONT_TOUCH_ME(0, this);
    }
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kSoundSelectCity, false);
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_POP_THROW_FESTIVAL_SELECT(0, this, seat, packet.iValue);
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    }
    cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(kHintThrowFestival, 0);
}

void cMapBase::RecvSSC_STORYMODE_THROWFESTIVAL_EFFECT(const SScCreateOlympic& packet) {
    // A region number of -1 means there is no block to change. Other numbers off the board are
    // caught by boardBlock.
    if (packet.iRgnNum == -1) return;
    CObjectBlock* view = boardBlock(packet.iRgnNum);
    if (!view) return;
    // The record is stored before the effect is posted, so the block already carries its new state
    // when the effect runs.
    view->setStructInfo(packet.stSturctInfo);
    view->BLOCK_EFFECT_FESTIVAL(0, this);
}

// --- 30016..30019: bombs ---

void cMapBase::RecvSSC_STORYMODE_CREATEBOMB(const std::vector<int32_t>& blocks, int32_t) {
    for (int32_t index : blocks)
        if (CObjectBlock* view = boardBlock(index)) view->BLOCK_CREATE_BOMB(1000, this);
}

void cMapBase::RecvSSC_STORYMODE_GETBOMB(const std::vector<int32_t>& blocks, int32_t) {
    // The list's count is asked as a player number (the story logic decides what it holds).
    if (seatedSeat(static_cast<int>(blocks.size())) < 0) return;
    for (int32_t index : blocks)
        if (CObjectBlock* view = boardBlock(index)) view->BLOCK_BOMB_IS_GOT(1000, this);
}

void cMapBase::RecvSSC_STORYMODE_THROWBOMB(const _stSTORY_SPECIALMODE_COMMON& packet) {
    if (g_pObjBoard) g_pObjBoard->setGameStart(true);
    const int seat = seatOf(packet.nValue);
    CObjectPlayer* view = seat >= 0 && seated(seat) ? token(seat) : nullptr;
    if (isMine(seat) && view) {
        const ROOMINFO* info = roomInfo();
        // Turns left equal to the maximum means that no turn has been used up yet.
        // RecvSC_TURN_CHANGED keeps the left count current, so this test depends on that handler
        // having run for the present turn.
        const bool firstTurn = info && info->shLeftGameTurnCount == info->shMAXGameTurnCount;
        CInGameData* data = cSingleton<CInGameData>::getInstance();
        const CObjectPlayer* first = data ? token(data->getFirstTurnPNum()) : nullptr;
        if (!g_pObjBoard) return;
        const int own = view->getCurrentBlock();
        // The bomb dice type is reserved before the dice control is set up, and the dice button
        // comes last, after the arrival marks and the control are in place for the token's block.
        g_pObjBoard->setReserveDiceType(kDiceTypeBomb);
        g_pObjBoard->BOARD_ARRIVAL_POSISTION(true, own, false);
        g_pObjBoard->BOARD_DICE_CONTROL_ENVIRONMENT(0, this, seat, own, false);
        // The usual case shows the button after 1000 ms and moves the focus. In the opening turn,
        // while the first player's token is still on block 0 or can't be found, the button waits
        // 1500 ms and the focus is left alone.
        if (!firstTurn || (first && first->getCurrentBlock() != 0)) {
            g_pObjBoard->BOARD_VISIBLE_DICE_BTN(1000, this);
            g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        } else {
            g_pObjBoard->BOARD_VISIBLE_DICE_BTN(1500, this);
        }
        return;
    }
    // Clients that don't throw hide the dice button and gauge, then show alarm 50 on the thrower's
    // token for 4 seconds. The chooser's own client also ends up here if its token is absent.
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
        g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, this);
    }
    if (view) view->PLAYER_ALARM(0, this, kAlarmThrowBomb, 4000);
}

void cMapBase::RecvSSC_STORYMODE_THROWBOMB_EFFECT(const SScDoneThrowDice& packet) {
    // The gauge section counts only if the stage shows the dice gauge and the packet says the
    // ability applied.
    const bool section = STORYMODE::IsVisibleDiceGuage() && packet.applyAbilityDiceGage != 0;
    const int seat = seatedSeat(packet.iSvrPNum);
    CObjectPlayer* view = seat >= 0 ? token(seat) : nullptr;
    if (view) {
        view->PLAYER_DELETE_ALARM(0, this);
        view->PLAYER_ACTIVITY_DICE(0, this);
        if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_POSISTION(false, 0, false);
        // Blocks left in another state by the aiming step go back to idle before the cannon marks
        // its target, and those already idle aren't told again.
        for (CObjectBlock* other : g_pObjBlock)
            if (other && other->getState() != kStateIdle) other->BLOCK_IDLE(0, this);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, this);

    // The dice are read as sent; their sum is kept inside int (it only aims the cannon).
    const int count = std::max(0, std::min(packet.iDiceCount, 3));
    int64_t total = 0;
    for (int i = 0; i < count; ++i) total += packet.iDice[i];
    // Three large dice can't overflow the 64-bit sum, and the clamp to -1000..1000 also keeps the
    // negation and the addition to the token's block within int.
    int distance = static_cast<int>(std::max<int64_t>(-1000, std::min<int64_t>(1000, total)));
    if (seat >= 0 && player(seat)->Ps.stGKState.cMoveReverse) distance = -distance;
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
        g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, this);
        // The board is given the first two dice only, while the distance above adds up to three.
        g_pObjBoard->BOARD_DICE_THROW(0, this, packet.iDice[0], packet.iDice[1], seat, section, false);
    }
    if (!view || INGAME::DATA::GetBlockCount() <= 0) return;
    if (g_pObjBoard) g_pObjBoard->BOARD_CREATE_CANNON(3000, this);
    // The aim starts from the token's present block. From block 10 with dice 3 and 4 it is block
    // 17, or block 3 when the player moves in reverse. GetValidBlockIndex turns a sum past either
    // end into a usable index.
    const int target = INGAME::DATA::GetValidBlockIndex(view->getCurrentBlock() + distance);
    if (CObjectBlock* aimed = block(target)) aimed->BLOCK_TAKE_AIM(4000, this);
    // The bomb hits the target and both neighbours in board order: target - 1 at 7000 ms, the
    // target at 7500 ms and target + 1 at 8000 ms. That follows the cannon at 3000 ms and the aim
    // at 4000 ms, so changing one of these delays shifts the whole sequence. Each neighbour goes
    // through GetValidBlockIndex too, since target 0 would give -1.
    for (int j = target - 1; j <= target + 1; ++j)
        if (CObjectBlock* hit = block(INGAME::DATA::GetValidBlockIndex(j)))
            hit->BLOCK_THROW_BOMB((j - target) * 500 + 7500, this, packet.iSvrPNum);
}

// --- 30021 / 30022 ---

void cMapBase::RecvSSC_STORYMODE_NOTICE_MODE(const _stSTORY_SPECIALMODE_NOTICE& packet) {
    INGAME_STORYMODE_SPECIALMODENOTICE(1000, this, packet.nZero, packet.bApply != 0);  // the mode, its byte
}

void cMapBase::RecvSSC_STORYMODE_CHANGE_PLAYER_POS(const stSSC_STORYMODE_CHANGE_PLAYER_POS& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    CObjectPlayer* view = seat >= 0 ? token(seat) : nullptr;
    // This writes the token's current block directly and posts no movement, and an index off the
    // board leaves the token where it was.
    if (view && INGAME::DATA::IsValidBlockIndex(packet.iBlock)) view->setCurrentBlock(packet.iBlock);
}
