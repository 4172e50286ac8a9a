// @file The controller's handlers of money: payments, own money changes, grouped payments, forced sales,
// takeovers, tax, ability discounts, the total win gain and bankruptcy.
#include <algorithm>
#include <cstdint>

#include "core/cGlobal.h"
#include "host/render/Q7Log.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "net/GlobalWireRecords.h"
#include "rules/CRgnInfo.h"
#include "rules/TurnState.h"
#include "rules/cCiceroneAi.h"
#include "script/cScriptSystem.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

using namespace mapbase;

namespace {

/// The toll among the money kinds (the client treats every other nonzero kind alike).
constexpr int kMoneyToll = 2;
/// The salary among the own money kinds, and the kind that also refreshes the first-place marks.
constexpr int kUserMoneySalary = 1;
constexpr int kUserMoneyRecapture = 5;
/// The money popups of the game scene removed before a payment plays.
constexpr int kMoneyPopupZOrder = 0x8000;
constexpr int kMoneyPopupTags[] = {22, 21};
/// Skill effect types of a payment that mark the owner's block or add to the total win gain.
constexpr int kSkillMarkBlock = 16;
constexpr int kSkillWinGain = 17;
/// Ability kinds of the takeover and tax discounts.
constexpr int kAbilityTakeover = 6;
constexpr int kAbilityFuncDiscount = 2;
/// The turn state whose time the takeover's ability banner waits for.
constexpr int kTakeOverDecideEffectState = 45;
/// Advisor tip types of tolls and takeovers.
constexpr int kTipsTollPaid = 19;
constexpr int kTipsTollReceived = 20;
constexpr int kTipsTakeOver = 11;
/// The board kind of the boss board.
constexpr int kBossMapKind = 5;

// Turns the -1 of an unseated number into a null pointer, so a handler can pass on a seat lookup
// unchecked and test the pointer alone.
cPlayer* seatedPlayer(int seat) { return seat >= 0 ? player(seat) : nullptr; }

// A packet's delay in seconds as milliseconds: NaN gives 0, and the value stays within about 12 days either way
// so that the few seconds the handlers add to it cannot overflow.
constexpr int64_t kMaxDelayMs = int64_t{1} << 30;
// The clamp runs on the 64-bit value, before the cast to int. For example, 1.5 s gives 1500, while
// 2,000,000 s would be 2,000,000,000 ms and is cut to 1,073,741,824, which leaves room for the
// added waits.
int msOf(float seconds) {
    const int64_t ms = TruncateToInt64(seconds * 1000.0f);
    return static_cast<int>(ms > kMaxDelayMs ? kMaxDelayMs : ms < -kMaxDelayMs ? -kMaxDelayMs : ms);
}

// Both the tag and the z-order must match, so a child that has tag 22 or 21 at another depth stays
// in the scene. Without a game scene there is nothing to do.
void removeMoneyPopups() {
    CSceneGame* scene = gameScene();
    if (!scene) return;
    for (int tag : kMoneyPopupTags) {
        gfx::Node* child = scene->getChildByTag(tag);
        if (child && child->getLocalZOrder() == kMoneyPopupZOrder) scene->removeChild(child, true);
    }
}

// Falls back to seed 0 while there is no room record; the result selects the rows in the rule
// tables.
int seedOf() {
    const ROOMINFO* info = roomInfo();
    return info ? info->seedType : 0;
}

// Can be null, so callers test the pointer before they read a rule.
CRgnInfo* tables() { return global()->getRgnInfoWithMode(); }

// The value is in thousandths: the handlers divide by 1000 for a share and by 10 for a percentage,
// so 50 means 5 %. Without a board it is 0, which means no discount.
int ability(int kind, int seat) { return g_pObjBoard ? g_pObjBoard->GetApplyAbility(kind, seat) : 0; }

// The amount is signed: money paid goes in negative, money received positive.
void addDisplay(int seat, int64_t amount) {
    if (g_pObjBoard) g_pObjBoard->AddDisplayMoney(seat, amount);
}

}  // namespace

// --- 22022: one payment ---

void cMapBase::RecvSC_PLAY_MONEY_STATE(const SScPlayMoneyState& packet) {
    removeMoneyPopups();
    const int payer = seatedSeat(packet.iSrcSvrPNum);
    const int receiver = seatedSeat(packet.iDstSvrPNum);
    const int64_t amount = packet.tChangedPlayMoney;
    const int kind = packet.iMoneyState;
    // A packet that moves nothing only refreshes the seats' money: it is no payment to log.
    if (amount != 0)
        Q7Log("[INGAME] Money : seat %d pays %lld to seat %d, state %d", static_cast<int>(packet.iSrcSvrPNum),
              static_cast<long long>(amount), static_cast<int>(packet.iDstSvrPNum), kind);
    // The payer's and the receiver's halves are independent, so a payment with one unseated end
    // still updates the other. The balance is copied from the packet and never worked out from the
    // amount; the amount only feeds the display and the effects.
    if (cPlayer* who = seatedPlayer(payer)) {
        who->Ps.tPlayMoney = packet.tSrcPlayMoney;
        if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_HUD_MONEY(0, this, payer);
        if (amount != 0 && kind != 0) addDisplay(payer, SaturatingSub(0, amount));
        if (amount > 0 && kind == kMoneyToll) {
            const CObjectPlayer* view = token(payer);
            // The toll effect plays on the block where the payer's token stands now, since the
            // packet's block is not consulted here.
            if (CObjectBlock* at = view ? block(view->getCurrentBlock()) : nullptr)
                at->BLOCK_EFFECT_TOLLS(0, this, payer, amount);
            if (isMine(payer)) {
                playSound(37);
                cSingleton<cCiceroneAi>::sharedClass()->computingPlayingTipsWithType(payer, kTipsTollPaid);
            }
        }
    }
    if (cPlayer* who = seatedPlayer(receiver)) {
        who->Ps.tPlayMoney = packet.tDstPlayMoney;
        if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_HUD_MONEY(0, this, receiver);
        if (amount != 0 && kind != 0) addDisplay(receiver, amount);
        if (amount > 0 && kind == kMoneyToll && isMine(receiver)) {
            const CRgnInfo* rules = tables();
            const int64_t start = rules ? rules->GetWithdrawInitMoney(seedOf()) : 0;
            // A toll above half of the start value gets sound 30. With a start of 1000, a toll of
            // 501 plays 30, and 500 plays a random pick from 28 and 29. Without rule tables start
            // is 0, so any toll here plays 30.
            playSound(amount > start / 2 ? 30 : GetRandomValue(28, 29));
            cSingleton<cCiceroneAi>::sharedClass()->computingPlayingTipsWithType(receiver, kTipsTollReceived);
        }
    }
    const int e = msOf(packet.fDelaySec);
    if (amount > 0 && g_pObjBoard) {
        // The receiver reacts only after the money has flown. With e = 1000 and a nonzero kind,
        // the flights start at 1000, the amount shows at 1500, the receiver's state plays at 3000
        // and the first-place marks refresh at 3500. Kind 0 has no flight, so both states play at
        // 1000 and the marks refresh at 1500.
        int receiverWait = e;
        if (kind != 0) {
            g_pObjBoard->BOARD_FLYING_MONEY(e, this, false, payer, amount);
            g_pObjBoard->BOARD_FLYING_MONEY(e, this, true, receiver, amount);
            g_pObjBoard->BOARD_FLYMONEY_AMOUNT(e + 500, this, amount);
            g_pObjBoard->BOARD_HUD_1ST_RECAPTURE(e + 2500, this);
            receiverWait = e + 2000;
        } else {
            g_pObjBoard->BOARD_HUD_1ST_RECAPTURE(e + 500, this);
        }
        g_pObjBoard->BOARD_PLAY_USER_MONEY_STATE(e, this, payer, kind, false);
        g_pObjBoard->BOARD_PLAY_USER_MONEY_STATE(receiverWait, this, receiver, kind, true);
    }
    // The skill's owner has a number of its own in the packet and need not be the payer or the
    // receiver.
    const int owner = seatedSeat(packet.iSkillSvrPNum);
    if (owner >= 0) {
        queueSkill(0, packet.stSkill, owner, payer);
        if (packet.stSkill.iSkillType == kSkillMarkBlock) {
            const CObjectPlayer* view = token(owner);
            if (CObjectBlock* at = view ? block(view->getCurrentBlock()) : nullptr)
                at->BLOCK_EFFECT_CHANCECARD_ICON(0, this, 0);
        } else if (packet.stSkill.iSkillType == kSkillWinGain) {
            if (stETC_ROOM_INFO* etc = global()->getEtcRoomInfo()) {
                // Here the total grows by the amount of this payment, whereas the handlers that
                // carry a total in their packet overwrite it. The board must be given the sum
                // after the addition.
                etc->tWinTotGainMoney = SaturatingAdd(etc->tWinTotGainMoney, amount);
                if (g_pObjBoard) g_pObjBoard->refreshTotalGameMoney(etc->tWinTotGainMoney);
            }
        }
    }
}

// --- 22023: a player's own money ---

void cMapBase::RecvSC_USER_MONEY_STATE(const SScUserMoneyState& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    cPlayer* who = seatedPlayer(seat);
    if (!who) return;
    // The withdrawn total is accumulated, while the play money and the room's total gain are
    // overwritten. Handling the same packet twice would therefore count the withdrawal twice but
    // leave the other two right.
    who->Ps.tTotWithDrawMoney = SaturatingAdd(who->Ps.tTotWithDrawMoney, packet.tChangedUserMoney);
    who->Ps.tPlayMoney = packet.tPlayMoney;
    if (stETC_ROOM_INFO* etc = global()->getEtcRoomInfo()) etc->tWinTotGainMoney = packet.tWinTotGainMoney;
    if (packet.iUserMoneyKind == kUserMoneySalary) {
        if (packet.bEffectFlag) {
            if (CObjectPlayer* view = token(seat)) {
                // The packet is const, so the token is handed the address of a local copy, which
                // is valid only inside this block.
                SScUserMoneyState record = packet;
                view->PLAYER_READY_SALARY_MONEY(this, &record);
                // The lap is counted here, together with the salary effect; a salary without the
                // effect flag changes neither the lap count nor the displayed money.
                view->setLapCount(view->getLapCount() + 1);
            }
            addDisplay(seat, packet.tChangedPlayMoney);
        }
        // Does not depend on the effect flag: the booster effect plays for the own seat even when
        // the salary animation is left out.
        if (packet.useWithDrawBooster && isMine(seat)) {
            if (CUIHud* view = hud(seat)) view->playEffectWithDrawBooster();
        }
    } else if (g_pObjBoard) {
        g_pObjBoard->BOARD_CHANGE_PANNEL_GAINMONEY(0, this);
    }
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_CHANGE_HUD_MONEY(0, this, seat);
        if (packet.iUserMoneyKind == kUserMoneyRecapture) g_pObjBoard->BOARD_HUD_1ST_RECAPTURE(500, this);
    }
    queueSkill(0, packet.stSkill, seat, -1);
}

// --- 25108: one player pays or receives from several ---

void cMapBase::RecvSC_TOTAL_PLAY_MONEY_INFO(const SScTotalPlayMoneyInfo& packet) {
    removeMoneyPopups();
    const int e = msOf(packet.fDelaySec);
    // One flag sets the direction for the whole group: either the main seat receives and the
    // listed seats pay, or the other way round. With three entries of 100 and a total of 300, the
    // main seat shows +300 and the others -100 each, or the reverse signs. The total comes from
    // the packet and is not summed from the entries.
    const bool receives = packet.bIsDstHaveMoney != 0;
    const int kind = packet.iMoneyState;
    const int main = seatedSeat(packet.iDstSvrPNum);
    const int64_t total = packet.tChangedPlayMoney;
    if (cPlayer* who = seatedPlayer(main)) {
        who->Ps.tPlayMoney = packet.tDstTMoney;
        addDisplay(main, receives ? total : SaturatingSub(0, total));
        if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_HUD_MONEY(0, this, main);
        if (total > 0 && g_pObjBoard) {
            int wait = e;
            if (kind != 0) {
                g_pObjBoard->BOARD_FLYING_MONEY(e, this, receives, main, total);
                g_pObjBoard->BOARD_FLYMONEY_AMOUNT(e + 500, this, total);
                g_pObjBoard->BOARD_HUD_1ST_RECAPTURE(e + 2500, this);
                // Only the receiving side waits the 2 s for the flight; a paying main seat reacts
                // at e. The loop below applies the same rule with the direction reversed.
                if (receives) wait = e + 2000;
            } else {
                g_pObjBoard->BOARD_HUD_1ST_RECAPTURE(e + 500, this);
            }
            g_pObjBoard->BOARD_PLAY_USER_MONEY_STATE(wait, this, main, kind, receives);
        }
    }
    for (const MoneyInfo& entry : packet.stMoneyInfo) {
        const int seat = seatedSeat(entry.iSvrPNum);
        cPlayer* who = seatedPlayer(seat);
        // Entries without a seated player are skipped, and the remaining entries are still
        // handled.
        if (!who) continue;
        const int64_t amount = entry.tChangedPlayMoney;
        who->Ps.tPlayMoney = entry.tPlayMoney;
        if (kind != 0 && amount > 0) addDisplay(seat, receives ? -amount : amount);
        if (!g_pObjBoard) continue;
        g_pObjBoard->BOARD_CHANGE_HUD_MONEY(0, this, seat);
        if (amount > 0) {
            int wait = e;
            if (kind != 0) {
                g_pObjBoard->BOARD_FLYING_MONEY(e, this, !receives, seat, amount);
                if (!receives) wait = e + 2000;
            }
            g_pObjBoard->BOARD_PLAY_USER_MONEY_STATE(wait, this, seat, kind, !receives);
        }
    }
    const int owner = seatedSeat(packet.iSkillSvrPNum);
    if (owner >= 0) queueSkill(e, packet.stSkill, owner, -1);
}

// --- 22010 and 22011: the forced sale ---

void cMapBase::RecvSC_MUST_SELL_FOR_TOLL(const SScMustSellForToll& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    cPlayer* who = seatedPlayer(seat);
    if (!who) return;
    CObjectBoard::ForcedSale sale;
    sale.loanCount = packet.cLoanCount;
    // What is still missing after the player's own money: a need of 800 with 300 in hand leaves
    // 500. The board gets this record whichever seat must sell, but only the own seat gets the
    // popup; for other seats the token shows an alarm.
    sale.shortfall = SaturatingSub(packet.tNeedMoney, who->Ps.tPlayMoney);
    sale.loanGold = packet.loanGold;
    sale.skill = packet.stSkillDiscountLoan;
    if (g_pObjBoard) g_pObjBoard->setForcedSale(sale);
    if (isMine(seat)) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_MUST_SELL_FOR_TOLL(0, this, seat, sale.shortfall, sale.loanCount);
    } else if (CObjectPlayer* view = token(seat)) {
        view->PLAYER_ALARM(0, this, 9, 4000);
    }
    queueSkill(0, packet.stSkillDiscountLoan, seat, -1);
}

// Finds the sold blocks by comparing the board with the packet's table: a block counts as sold
// when it still belongs to the seller here and its entry has no owner flag. The local records must
// therefore not be overwritten with the table before this runs.
void cMapBase::RecvSC_SELL_FOR_TOLL(const SScSellForToll& packet) {
    const int seller = packet.iSvrPNum;
    const bool boss = mapKind() == kBossMapKind;
    int stagger = 0;
    bool topChanged = false;
    for (CObjectBlock* view : g_pObjBlock) {
        const int index = view ? view->getBlockIndex() : -1;
        // The block's index also selects the entry in the packet's table, so it is checked against
        // the table's size before the read.
        if (index < 0 || index >= MAX_STRUCT_INFO_NUM) continue;
        stSTRUCT_INFO entry = packet.stStructInfo[index];
        stSTRUCT_INFO current = view->getStructInfo();
        if (boss && posTypeOf(index) == PosType_Top &&
            (current.bTopOwnerFlag != entry.bTopOwnerFlag || current.iTopOwnerServPNum != entry.iTopOwnerServPNum)) {
            // Only the two top-owner fields are taken over; the rest of the block's local record
            // is kept.
            current.bTopOwnerFlag = entry.bTopOwnerFlag;
            current.iTopOwnerServPNum = entry.iTopOwnerServPNum;
            view->setStructInfo(current);
            view->BLOCK_BUILD_TOWER(2500, this, 0, colourOf(seller));
            topChanged = true;
        }
        if (view->isSrvPNumProperty(seller) && !entry.bOwnerFlag && g_pObjBoard) {
            g_pObjBoard->ChangeStruct(seller, view, entry, 1, stagger);
            // Spreads the sales out in time: the first block changes at 0 ms, the second at 100,
            // the third at 200.
            stagger += 100;
        }
    }
    if (boss) {
        const int sellerSeat = seatedSeat(seller);
        if (topChanged) {
            for (int seat = 0; seat < 4; ++seat) {
                const cPlayer* who = seated(seat) ? player(seat) : nullptr;
                if (who && seat != sellerSeat && !who->Ps.bBankruptFlag) checkAttackValue(seat, 0);
            }
        } else if (sellerSeat >= 0) {
            checkAttackValue(sellerSeat, 0);
        }
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, this);
}

// --- 22012 and 22013: takeovers ---

void cMapBase::RecvSC_TAKE_OVER_DECIDE(const SScTakeOverDecide& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    cPlayer* who = seatedPlayer(seat);
    if (!who) return;
    // Other players' decisions show only as a delayed alarm over their token; the popup, its
    // discount and the advisor's tip are for the own seat.
    if (!isMine(seat)) {
        if (CObjectPlayer* view = token(seat)) view->PLAYER_ALARM(2000, this, 8, 4000);
        return;
    }
    // The popup shows the price the server offers; only the ability's share is worked out here.
    const int64_t price = packet.tTakeOverMoney;
    const bool scripted = g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
    // A price of 2,000,000 with an ability of 50 gives a discount of 100,000. The product is
    // formed in double, so a large price cannot overflow 64 bits, and the fraction is cut off.
    // While a script layer is up the discount is 0.
    const int64_t discount =
        scripted ? 0 : TruncateToInt64(static_cast<double>(price) * ability(kAbilityTakeover, seat) / 1000.0);
    if (g_pObjBoard)
        g_pObjBoard->BOARD_POP_TAKE_OVER(1200, this, who->Ps.tPlayMoney, price, discount, seat, packet.iRgnNum,
                                         packet.iTakeOverType, packet.tTakeOverMoney);
    cSingleton<cCiceroneAi>::sharedClass()->computingPlayingTipsWithType(seat, kTipsTakeOver);
}

void cMapBase::RecvSC_TAKE_OVER(const SScTakeOver& packet) {
    const int taker = seatOf(packet.iTakerSvrPNum);
    const int previous = seatOf(packet.iTakenSvrPNum);
    if (g_pObjBoard)
        g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(0, this, 1, -1, packet.iRgnNum, taker, previous, packet.tTakeMoney);
    CObjectBlock* view = block(packet.iRgnNum);
    if (view) {
        // This is a copy, so the new owner takes effect only through setStructInfo. The price
        // lookup further down reads the record again and already sees the taker as owner.
        stSTRUCT_INFO record = view->getStructInfo();
        record.OwnerServPNum = packet.iTakerSvrPNum;
        view->setStructInfo(record);
        view->BLOCK_UPDATE_STRUCT_COLOR(INGAME::DATA::GetReceiptTime(4), nullptr, colourOf(packet.iTakerSvrPNum));
    }
    playSound(6);
    // 34 when the own seat takes the city, 36 when it loses it, 35 when it only watches.
    playSound(isMine(taker) ? 34 : isMine(previous) ? 36 : 35);
    const int takerAbility = ability(kAbilityTakeover, taker);
    const CRgnInfo* rules = tables();
    if (packet.tTakeMoney > 0 && takerAbility > 0 && view && rules && g_pObjBoard) {
        const stSTRUCT_INFO record = view->getStructInfo();
        // The discount on the banner is worked out from the rules' price of the block, not from
        // the money in the packet.
        const int64_t price = rules->GetRealTakePrice(mapKind(), seedOf(), packet.iRgnNum, &record);
        const int64_t discount = TruncateToInt64(static_cast<double>(price) * takerAbility / 1000.0);
        const int seconds = rules->GetTurnStateData(kTakeOverDecideEffectState, seedOf()).iTime;
        // The banner comes one second before the state's time is up: 3 seconds give 2000 ms. A
        // time of 0 or 1 gives 0, because the result is kept from going negative.
        const int wait = std::max(0, (seconds - 1) * 1000);
        g_pObjBoard->BOARD_HUD_ABILITYEFFECT(wait, this, taker, kAbilityTakeover, takerAbility / 10, discount);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, this);
    // The boss board: both players' attack values follow the city.
    for (int seat : {taker, previous})
        if (seat >= 0 && seated(seat)) checkAttackValue(seat, 400);
}

// --- 22016: tax ---

void cMapBase::RecvSC_TAX(const SScTax& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    cPlayer* who = seatedPlayer(seat);
    if (!who) return;
    const bool present = packet.stSkillFreeTax.iSkillUID != 0;
    if (isMine(seat)) {
        // With the free-tax skill the own seat answers at once and no popup opens.
        if (present) {
            NET_TAX_CHECK(0, nullptr);
        } else if (g_pObjBoard) {
            // The popup shows the tax the server charges; only the ability's saving is worked out here.
            const int64_t tax = packet.tTotalTax;
            // The reduced tax is truncated, so the lost fraction goes to the saving: a tax of 999
            // with an ability of 50 gives 949.05, cut to 949, and a saving of 50. The takeover
            // discount is truncated itself and would give 49 for the same numbers.
            const int64_t reduced = TruncateToInt64(static_cast<double>(tax) *
                                                    (1000 - ability(kAbilityFuncDiscount, seat)) / 1000.0);
            g_pObjBoard->BOARD_POP_TAX(0, this, seat, who->Ps.tPlayMoney, tax, SaturatingSub(tax, reduced));
        }
    }
    if (present) {
        queueSkill(0, packet.stSkillFreeTax, seat, -1);
        const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
        // The icon plays on the board's tax block for whichever seat used the skill, not on the
        // block under the player's token.
        if (CObjectBlock* taxBlock = board ? block(board->iTaxBlockNum) : nullptr)
            taxBlock->BLOCK_EFFECT_CHANCECARD_ICON(0, this, 0);
    }
}

// --- 23018, 23016 and 22017 ---

void cMapBase::RecvSC_ABILITY_DISCOUNT_EFFECT(const SScAbilityDiscountEffect& packet) {
    // The packet's value is in thousandths too, so 50 is shown as 5.
    if (g_pObjBoard)
        g_pObjBoard->BOARD_HUD_ABILITYEFFECT(0, nullptr, seatOf(packet.iSvrPNum), packet.iAbilityKind,
                                             packet.iAbilityPercent / 10, packet.tDiscountMoney);
}

void cMapBase::RecvSC_CHANGE_WIN_TOT_GAIN_MONAY(const SScChangeWinTotGainMoney& packet) {
    // The total is replaced, not added to. The panel is refreshed even when there is no room
    // record to store it in.
    if (stETC_ROOM_INFO* etc = global()->getEtcRoomInfo()) etc->tWinTotGainMoney = packet.tWinTotGainMoney;
    if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_PANNEL_GAINMONEY(0, this);
}

void cMapBase::RecvSC_BANKRUPTCY(const SScBankruptcy& packet) {
    if (packet.iSvrPNum < 0 || packet.iSvrPNum > 3) return;
    const int seat = seatedSeat(packet.iSvrPNum);
    cPlayer* who = seatedPlayer(seat);
    if (!who) return;
    who->Ps = packet.PlayState;
    // Must follow the copy of the whole play state, which would otherwise bring back the money
    // held in the packet.
    who->Ps.tPlayMoney = 0;
    if (CObjectPlayer* view = token(seat)) view->PLAYER_BANKRUPT(0, this);
    if (isMine(seat)) {
        playSound(GetRandomValue(18, 20));
    } else if (CUIHud* view = hud(seat)) {
        // A bankrupt opponent's HUD panel stops taking touches; the own seat gets a sound instead.
        view->setHudTouchEnabled(false);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
}
