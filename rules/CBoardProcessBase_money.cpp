// @file Money-state messages: transfers, account-money changes and withdraw totals, several-player
// transfers, the chance-card counters, and the client's money counter step.
#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRoomBase.h"
#include "rules/EngineSend.h"
#include "rules/GamePacketRecords.h"
#include "rules/UserInfoMoney.h"
#include "text/SaturatingMath.h"

namespace {

// Builds the money messages sent to the room and keeps the totals behind them. Some senders only
// report balances that were changed beforehand, while SendTotalPlayMoneyInfo moves the money
// itself before it reports. SendUserMoneyState first books the change through WithDrawMoneyAcc, so
// its packet carries totals that already include it. The last function stands apart from the room
// state and steps a displayed number towards its target.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

}  // namespace

// Moves no money: the packet carries the balances as they are at the call, so a transfer must be
// booked first. A side that is not a player number goes out as -1 with a balance of 0.
void CBoardProcessBase::SendPlayMoneyState(int src, int dst, int64_t amount, int state, float delay,
                                           ACTIVE_SKILL_INFO& skill, int skillPnum) {
    if (!EngineRoom()) return;
    const int64_t srcMoney = IsPlayerNumber(src) ? EnginePlayState(src)->tPlayMoney : 0;
    const int64_t dstMoney = IsPlayerNumber(dst) ? EnginePlayState(dst)->tPlayMoney : 0;
    SendRecordToAll<SScPlayMoneyState>(SC_PLAY_MONEY_STATE, [&](SScPlayMoneyState& packet) {
        packet.iSrcSvrPNum = IsPlayerNumber(src) ? src : -1;
        packet.tSrcPlayMoney = srcMoney;
        packet.iDstSvrPNum = IsPlayerNumber(dst) ? dst : -1;
        packet.tDstPlayMoney = dstMoney;
        packet.tChangedPlayMoney = amount;
        packet.iMoneyState = state;
        packet.fDelaySec = delay;
        packet.stSkill = skill;
        packet.iSkillSvrPNum = skillPnum;
    });
}

void CBoardProcessBase::SendUserMoneyState(int pnum, int64_t changedPlay, int64_t changedUser, int kind, bool effect,
                                           float delay, bool booster, ACTIVE_SKILL_INFO& skill) {
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum)) return;
    // Must come before the totals are read below, or the packet would show the winner's gain
    // without this change. The play balance is not touched here; the caller has to have updated
    // it.
    WithDrawMoneyAcc(pnum, changedUser, kind);
    const int64_t userMoney = GetUserMoney(*EngineUserInfo(pnum));
    const int64_t playMoney = EnginePlayState(pnum)->tPlayMoney;
    const int64_t winGain = room->GetEtcRoomInfo()->tWinTotGainMoney;
    SendRecordToAll<SScUserMoneyState>(SC_USER_MONEY_STATE, [&](SScUserMoneyState& packet) {
        packet.iSvrPNum = pnum;
        packet.tUserMoney = userMoney;
        packet.tPlayMoney = playMoney;
        packet.tChangedPlayMoney = changedPlay;
        packet.tChangedUserMoney = changedUser;
        packet.bEffectFlag = effect ? 1 : 0;
        packet.iUserMoneyKind = kind;
        packet.useWithDrawBooster = booster ? 1 : 0;
        packet.fDelaySec = delay;
        packet.tWinTotGainMoney = winGain;
        packet.stSkill = skill;
    });
}

// Books one amount in several places: the player's total, the per-kind totals of player and room,
// and the room's running gain. The additions saturate, so a huge sum stays at the limit instead of
// wrapping round.
void CBoardProcessBase::WithDrawMoneyAcc(int pnum, int64_t amount, int kind) {
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum)) return;
    PLAYSTATE* play = EnginePlayState(pnum);
    play->tTotWithDrawMoney = SaturatingAdd(play->tTotWithDrawMoney, amount);
    // The kind is an array index. One out of range skips only the per-kind totals; the overall
    // ones still grow.
    if (kind >= 0 && kind < Max_WithDrawKind) {
        if (CGamePlayInfo* info = EngineGamePlayInfo(pnum)) info->m_tWithDraw[kind] = SaturatingAdd(info->m_tWithDraw[kind], amount);
        room->m_tWithDrawTotal[kind] = SaturatingAdd(room->m_tWithDrawTotal[kind], amount);
    }
    stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
    extra->tWinTotGainMoney = SaturatingAdd(extra->tWinTotGainMoney, amount);
}

// With take set, the listed players pay dst; otherwise dst pays them. Entries of 100 and 50 change
// dst by 150, up or down. The new balances are also written back into the caller's list.
void CBoardProcessBase::SendTotalPlayMoneyInfo(std::vector<MoneyInfo>& list, int dst, int state,
                                               ACTIVE_SKILL_INFO& skill, bool take, float delay, int skillPnum) {
    if (!EngineRoom() || !IsPlayerNumber(dst)) return;
    SScTotalPlayMoneyInfo packet;
    std::memset(&packet, 0, sizeof(packet));
    // Player 0 is a valid number, so zeroed slots would look like entries for that player; -1
    // marks them as unused.
    for (MoneyInfo& entry : packet.stMoneyInfo) entry.iSvrPNum = -1;
    int64_t sum = 0;
    // The packet holds four slots, so later entries are neither booked nor sent. A skipped entry
    // leaves its slot at -1, as the others keep their list index.
    for (size_t i = 0; i < list.size() && i < 4; ++i) {
        MoneyInfo& element = list[i];
        if (!IsPlayerNumber(element.iSvrPNum)) continue;
        PLAYSTATE* play = EnginePlayState(element.iSvrPNum);
        play->tPlayMoney = take ? SaturatingSub(play->tPlayMoney, element.tChangedPlayMoney)
                                : SaturatingAdd(play->tPlayMoney, element.tChangedPlayMoney);
        element.tPlayMoney = play->tPlayMoney;
        packet.stMoneyInfo[i] = element;
        sum = SaturatingAdd(sum, element.tChangedPlayMoney);
    }
    // Booked after the loop, because dst changes by the sum of the accepted entries only.
    PLAYSTATE* main = EnginePlayState(dst);
    main->tPlayMoney = take ? SaturatingAdd(main->tPlayMoney, sum) : SaturatingSub(main->tPlayMoney, sum);
    packet.bIsDstHaveMoney = take ? 1 : 0;
    packet.iDstSvrPNum = dst;
    packet.tDstTMoney = main->tPlayMoney;
    packet.tChangedPlayMoney = sum;
    packet.iMoneyState = state;
    packet.fDelaySec = delay;
    packet.stSkill = skill;
    packet.iSkillSvrPNum = skillPnum;
    SendPacketToAll(SC_TOTAL_PLAY_MONEY_INFO, &packet, sizeof(packet));
}

// Sends the flags as they stand, so a caller that uses one up clears it before calling, as
// ApplyWalkModifiers does.
void CBoardProcessBase::SendGkState(int pnum) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return;
    SScSendGKState packet;
    packet.iSvrPNum = pnum;
    packet.stGKState = EnginePlayState(pnum)->stGKState;
    SendPacketToAll(SC_SEND_GK_STATE, &packet, sizeof(packet));
}

// Only announces the discount with the values given; no balance changes here.
void CBoardProcessBase::SendAbilityDiscount(int pnum, int kind, int ability, int64_t discount) {
    SScAbilityDiscountEffect packet;
    packet.iSvrPNum = pnum;
    packet.iAbilityKind = kind;
    packet.iAbilityPercent = ability;
    packet.tDiscountMoney = discount;
    SendPacketToAll(SC_ABILITY_DISCOUNT_EFFECT, &packet, sizeof(packet));
}

// The sign of step is ignored, as the direction follows from the two values. From 100 to 250 with
// step 60 the calls give 160, 220 and 250. A step of 0 never arrives, and a null pointer gives 0.
int calAniMoneyInt(int* target, int* current, int step) {
    if (!target || !current) return 0;
    if (*current == *target) return *current;
    // 64-bit so that a large step cannot overflow on the way to the target.
    const int64_t magnitude = step < 0 ? -static_cast<int64_t>(step) : static_cast<int64_t>(step);
    int64_t next = *current;
    if (*current < *target) {
        next += magnitude;
        // Stops exactly on the target, so the equality test above ends the next call.
        if (next > *target) next = *target;
    } else {
        next -= magnitude;
        if (next < *target) next = *target;
    }
    *current = static_cast<int>(next);
    return *current;
}
