// @file Festivals (the paid festival and the free multipliers of the game start), the tax and its pot on
// the space board, and the piggy bank.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/EngineMoney.h"
#include "rules/GamePacketRecords.h"
#include "rules/SkillRecords.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

// Runs the money events of the board: paid festivals, free multipliers at the game start, the
// estate tax and the piggy bank. The paid festival and the tax work in two steps, where a Doto
// method sets the turn state and announces the choice or the amount, and a Process method later
// settles it. Between the steps CGamePlayInfo holds the free-festival skill and the tax due, so
// both must be cleared once settled. Taxes on the space board gather on the tax block until
// DotoGetRecvTax pays them out.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }
bool IsPropertyKind(int kind) { return kind == PosType_State || kind == PosType_Tour || kind == PosType_Beach; }
bool IsStored(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID > 0; }

/// The chance-card test of a block of the player's team.
constexpr int kCardOlympicOpen = 5;
/// The highest festival level.
constexpr int kMaxFestivalLevel = 4;
/// Script step kind of the festival block.
constexpr int kScriptFestival = TURN_STATE_CREATE_OLYMPIC_CHOOSE;
/// Seconds of the start state after the kept taxes were paid.
constexpr int kRecvTaxSeconds = 2;
/// Delay of the piggy bank's money animation, seconds.
constexpr float kPiggyBankDelay = 4.0f;

}  // namespace

// ---- The paid festival ----

void CBoardProcessBase::DotoCreateOlympicChoose(int pnum) {
    if (!EngineRoom()) return;
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // An invalid player cannot choose: the turn goes on rather than waiting for nobody.
    if (!info || !CanUseChanceCard(pnum, kCardOlympicOpen, false)) {
        DotoNextTurn();
        return;
    }
    // 2. The fee less the function discount.
    int64_t fee = LessPerMille(m_tEventCreatePrice, GetApplyAbility(Ability_Kind_Func_Discount, pnum));
    // 3. The larger free-festival skill may make it free.
    ACTIVE_SKILL_INFO freeFee = ACTIVE_SKILL_INFO::Empty();
    ACTIVE_SKILL_INFO freeOlympic = ACTIVE_SKILL_INFO::Empty();
    // Both skills are looked up, but only the one with the larger value is rolled and charged. On
    // a tie the general free-fee skill is taken.
    const int feeValue = GetApplySkill(SKILL_TYPE_FREE_FEE, pnum, freeFee, -1);
    const int olympicValue = GetApplySkill(SKILL_TYPE_FREE_OLYMPIC_OPEN, pnum, freeOlympic, -1);
    const bool olympicLarger = olympicValue > feeValue;
    const int value = olympicLarger ? olympicValue : feeValue;
    ACTIVE_SKILL_INFO& skill = olympicLarger ? freeOlympic : freeFee;
    if (value > 0 && value >= DrawPercent()) {
        AddSkillLimitCount(pnum, skill);
        // The stored skill is the only sign that the fee is waived: ProcessCreateOlympic works out
        // the price again and charges nothing if it finds one here.
        info->m_stFreeFestivalSkill = skill;
        fee = 0;
    } else {
        // Without this, a skill left from an earlier choice would make this festival free.
        info->m_stFreeFestivalSkill.Clear();
    }
    // 4-5.
    if (EnginePlayState(pnum)->tPlayMoney < fee) {
        SendGameNotify(GetNowTurnPNum(), GAME_NOTIFY_KIND_OLYMPIC_NOT_ENOUGH_MONEY, -1);
        DotoNextTurn();
        return;
    }
    SetTurnState(TURN_STATE_CREATE_OLYMPIC_CHOOSE, pnum, false, false, 0);
    SScCreateOlympicChoose packet;
    packet.iSvrPNum = pnum;
    packet.iNowOlympicCnt = m_iFestivalLevel;
    packet.stSkillFreeOlympicOpen = info->m_stFreeFestivalSkill;
    SendPacketToAll(SC_CREATE_OLYMPIC_CHOOSE, &packet, sizeof(packet));
}

void CBoardProcessBase::ProcessCreateOlympic() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    // 1.
    if (GetPNum(info->m_stCreateOlympic.iUserNum) != pnum) {
        DotoNextTurn();
        return;
    }
    // 2. No festival chosen.
    const SCsCreateOlympic choice = info->m_stCreateOlympic;
    if (!choice.bUseFlag) {
        SScCreateOlympic none = {};
        none.iSvrPNum = pnum;
        // Region -1 tells the clients that no festival was opened; ProcessCreateOlympic_Auto
        // reports its empty choice in the same way.
        none.iRgnNum = -1;
        SendPacketToAll(SC_CREATE_OLYMPIC, &none, sizeof(none));
        DotoNextTurn();
        return;
    }
    // 3.
    const int block = choice.iRgnNum;
    // The block number comes from the player's answer, so it counts only if a record exists for
    // it.
    stSTRUCT_INFO* record = GetStructInfo(block);
    if (!record || !CanUseChanceCard(pnum, kCardOlympicOpen, false)) {
        DotoNextTurn();
        return;
    }
    // 4. The fee: free with the stored skill, else less the function discount.
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    int64_t fee = 0;
    int64_t discount = 0;
    const int ability = GetApplyAbility(Ability_Kind_Func_Discount, pnum);
    if (IsStored(info->m_stFreeFestivalSkill)) {
        skill = info->m_stFreeFestivalSkill;
        // The skill is copied and then cleared, so it pays for one festival only; the copy goes
        // out with the money message.
        info->m_stFreeFestivalSkill.Clear();
    } else {
        fee = LessPerMille(m_tEventCreatePrice, ability);
        // What the ability saved, kept apart for its own message: with a price of 1000 and a fee
        // of 900 it is 100. With the free skill it stays 0 and no discount is shown.
        discount = SaturatingSub(m_tEventCreatePrice, fee);
    }
    // 5.
    PLAYSTATE* play = EnginePlayState(pnum);
    if (play->tPlayMoney < fee) {
        SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, -1);
        DotoNextTurn();
        return;
    }
    // The block must belong to the player or the team. This has to be settled before the payment
    // below, since nothing is refunded afterwards.
    if (!record->bOwnerFlag || !IsMyAndTeamStruct(record, pnum)) {
        DotoNextTurn();
        return;
    }
    // 6. Payment.
    play->tPlayMoney = SaturatingSub(play->tPlayMoney, fee);
    SendPlayMoneyState(pnum, -1, fee, MONEY_STATE_NORMAL, 0.0f, skill, pnum);
    if (discount > 0) SendAbilityDiscount(pnum, Ability_Kind_Func_Discount, ability, discount);
    // 7. Only one festival stands at a time.
    for (int other = 0; other < GetMaxValidBlockNum(); ++other) {
        // The chosen block is not skipped: if it already holds the festival, it is first reported
        // as deleted and then opened again at the new level.
        stSTRUCT_INFO* otherRecord = GetStructInfo(other);
        if (otherRecord->cOlympicCnt == 0) continue;
        otherRecord->cOlympicCnt = 0;
        SScDeleteOlympic removed;
        removed.iRgnNum = other;
        removed.iSvrPNum = otherRecord->OwnerServPNum;
        // Copied after the level was set to 0, so the clients receive the block without its
        // festival.
        removed.stSturctInfo = *otherRecord;
        SendPacketToAll(SC_DELETE_OLYMPIC, &removed, sizeof(removed));
    }
    // 8. The new festival, one level higher (at most 4).
    if (record->bOwnerFlag) {
        // The level belongs to the board and not to the block, and deleting a festival does not
        // lower it. Successive festivals therefore get 1, 2, 3, 4 and then stay at 4, wherever
        // they stand.
        if (m_iFestivalLevel < kMaxFestivalLevel) ++m_iFestivalLevel;
        record->cOlympicCnt = static_cast<uint8_t>(m_iFestivalLevel);
        SScCreateOlympic opened;
        // The packet names the owner of the block, who may be a teammate of the player who paid.
        opened.iSvrPNum = record->OwnerServPNum;
        opened.iRgnNum = block;
        opened.stSturctInfo = *record;
        SendPacketToAll(SC_CREATE_OLYMPIC, &opened, sizeof(opened));
        AddMission_Olympic(pnum);
        CSkillActiveManager* skills = EngineSkills();
        // A nonzero return ends the step without passing the turn on from here.
        if (skills && skills->ProcessCreateOlympicEnd(pnum, block)) return;
    }
    // 9.
    DotoNextTurn();
}

void CBoardProcessBase::ProcessCreateOlympic_Auto() {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // Shared exit for having nothing to open: it tells the clients so and moves the turn on.
    auto none = [&]() {
        SScCreateOlympic packet = {};
        packet.iSvrPNum = pnum;
        packet.iRgnNum = -1;
        SendPacketToAll(SC_CREATE_OLYMPIC, &packet, sizeof(packet));
        DotoNextTurn();
    };
    STORYMODE::CStoryMode_AIPlayer* ai = GetComputerPlayer(pnum);
    // A computer player can have automatic selection switched off. Without such a player object
    // the choice below still runs.
    if (!info || (ai && !ai->IsOlympicBlockAutoSelect())) {
        none();
        return;
    }
    int best = -1;
    int64_t bestToll = 0;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        if (!record->bOwnerFlag || !IsMyAndTeamStruct(record, pnum)) continue;
        const int64_t toll = GetBlockToll(block);
        // The comparison is strict and starts at 0, so a block without toll is never chosen, and
        // among equal tolls the lowest block number wins.
        if (toll > bestToll) {
            best = block;
            bestToll = toll;
        }
    }
    if (best == -1) {
        none();
        return;
    }
    // The choice is written as if the player had answered, so the same checks and the same payment
    // apply as for a manual choice.
    info->m_stCreateOlympic.iUserNum = EngineUserInfo(pnum)->iUserNum;
    info->m_stCreateOlympic.iRgnNum = best;
    info->m_stCreateOlympic.bUseFlag = 1;
    ProcessCreateOlympic();
}

int CBoardProcessBase::set_action_play_ProcessCreateOlympic_Auto() {
    if (!EngineRoom()) return 0;
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info || !EnginePlayState(pnum)->bAIPlayer) return 0;
    int recorded[3] = {0, 0, 0};
    // Returns 0 whenever no recorded choice was carried out, and 1 once ProcessCreateOlympic has
    // been run with it.
    if (!TakeComputerRecording(kScriptFestival, recorded)) return 0;
    const int block = recorded[0];
    const stSTRUCT_INFO* record = GetStructInfo(block);
    // The fee is only estimated here to test the recording. The stored skill stays in place,
    // because ProcessCreateOlympic needs it to waive the payment.
    const int64_t fee = IsStored(info->m_stFreeFestivalSkill)
                            ? 0
                            : LessPerMille(m_tEventCreatePrice, GetApplyAbility(Ability_Kind_Func_Discount, pnum));
    // A recording that no longer fits the game, through a missing or foreign block or too little
    // money, is reported and dropped.
    if (!record || !record->bOwnerFlag || !IsMyAndTeamStruct(record, pnum) || EnginePlayState(pnum)->tPlayMoney < fee) {
        Send_debug_message(kScriptFestival);
        return 0;
    }
    info->m_stCreateOlympic.iUserNum = EngineUserInfo(pnum)->iUserNum;
    info->m_stCreateOlympic.iRgnNum = block;
    info->m_stCreateOlympic.bUseFlag = 1;
    ProcessCreateOlympic();
    return 1;
}

// ---- The free festivals of the game start ----

int CBoardProcessBase::set_action_play_CreateFestival(std::vector<int>& blocksOut) {
    CRoomBase* room = EngineRoom();
    if (!room || !room->m_bReadyAction) return 0;
    const int32_t* script = room->m_iFestivalScriptRgn;
    bool given = false;
    // Three entries of -1 mean that no script was given, which is not an error and sends no debug
    // message.
    for (int i = 0; i < 3; ++i) given = given || script[i] != -1;
    if (!given) return 0;
    std::vector<int> blocks;
    for (int i = 0; i < 3; ++i) {
        // One unusable entry rejects the whole script: each block must exist, be unowned and be a
        // city, tour or beach block.
        const stSTRUCT_INFO* record = GetStructInfo(script[i]);
        if (!record || record->bOwnerFlag || !IsPropertyKind(GetRgnInfo(script[i])->ePosType)) {
            Send_debug_message(TURN_STATE_FESTIVAL_EFFECT);
            return 0;
        }
        blocks.push_back(script[i]);
    }
    // Handed over only after all three entries passed, so the caller's list stays untouched on
    // failure.
    blocksOut = blocks;
    return 1;
}

void CBoardProcessBase::DotoCreateFestival(stETC_ROOM_INFO* roomExtra) {
    CRoomBase* room = EngineRoom();
    if (!room || !roomExtra) return;
    // 2. The multiples of the board's setting (read first: without any there is nothing to place, and
    // no random draw is spent on the candidates).
    m_vecFestivalMultiples.clear();
    if (CRgnInfo* tables = GetMainRgnInfo())
        tables->GetFestivalBlockSetting(room->GetRoomInfo()->seedType, room->GetRoomInfo()->mapKind, m_vecFestivalMultiples);
    if (m_vecFestivalMultiples.empty()) return;
    // 1. The candidate blocks: the script's, or every free city, tour or beach block in random order.
    std::vector<int> candidates;
    // Scripted blocks keep their order, so the first gets the first multiple. Only the collected
    // blocks are shuffled.
    if (!set_action_play_CreateFestival(candidates)) {
        for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
            const stSTRUCT_INFO* record = GetStructInfo(block);
            if (!record->bOwnerFlag && IsPropertyKind(GetRgnInfo(block)->ePosType)) candidates.push_back(block);
        }
        // Fisher-Yates shuffle: each position from the end swaps with a random one at or before
        // it, itself included, which makes all orders equally likely given even draws.
        for (int i = static_cast<int>(candidates.size()) - 1; i > 0; --i)
            std::swap(candidates[i], candidates[GetRandomValue(0, i)]);
    }
    // 3. One multiple per candidate.
    std::vector<SScCreateFestival> festivals;
    // Candidate i receives multiple i, and the shorter list ends the loop: with 3 multiples and 20
    // free blocks, the first 3 shuffled blocks are used.
    for (size_t i = 0; i < candidates.size() && i < m_vecFestivalMultiples.size(); ++i) {
        stSTRUCT_INFO* record = GetStructInfo(candidates[i]);
        if (!record || candidates[i] > MAX_STRUCT_INFO_NUM - 1) continue;
        record->bFestivalFlag = 1;
        record->iFestivalMultiple = m_vecFestivalMultiples[i];
        SScCreateFestival entry;
        entry.iRgnNum = candidates[i];
        // Copied after the flag and the multiple were set, so the packet shows the block with its
        // festival.
        entry.stStructInfo = *record;
        festivals.push_back(entry);
    }
    // 4. Announced when every multiple found its block: an int32 count, then the records.
    if (festivals.empty() || festivals.size() != m_vecFestivalMultiples.size()) return;
    // The count takes the first four bytes and the records follow without padding. They are copied
    // bytewise because offset 4 need not suit the alignment of a record.
    std::vector<uint8_t> body(sizeof(int32_t) + festivals.size() * sizeof(SScCreateFestival));
    const int32_t count = static_cast<int32_t>(festivals.size());
    std::memcpy(body.data(), &count, sizeof(count));
    std::memcpy(body.data() + sizeof(count), festivals.data(), festivals.size() * sizeof(SScCreateFestival));
    SendPacketToAll(SC_CREATE_FESTIVAL, body.data(), static_cast<int>(body.size()));
}

int CBoardProcessBase::GetFestivalCount(int pnum) {
    if (!EngineRoom() || !IsPlayerNumber(pnum)) return 0;
    int count = 0;
    for (int block = 0; block < GetMaxValidBlockNum(); ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        // Counts the free festivals of the game start on the player's own blocks. Paid festivals
        // (cOlympicCnt) and blocks of teammates are left out.
        if (record->bOwnerFlag && record->OwnerServPNum == pnum && record->bFestivalFlag) ++count;
    }
    return count;
}

// ---- Tax ----

void CBoardProcessBase::DotoTax(int pnum) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom()) return;
    if (!info) {
        DotoNextTurn();
        return;
    }
    // 1.
    SetTurnState(TURN_STATE_TAX, pnum, false, false, 0);
    // 2. The tax on the estate, once (a player back from selling owes the same tax).
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // A due amount other than 0 means that the tax was already assessed. Selling blocks in between
    // lowers the estate, so a new calculation would change the debt, and the free-fee roll would
    // get a second chance.
    if (info->m_tTaxDue == 0) {
        const int64_t estate = GetTotEstate(pnum);
        // The rate is a fraction, and the result is cut to whole money: an estate of 1000001 at a
        // rate of 0.25 gives 250000.
        const int64_t tax = TruncateToInt64(static_cast<double>(estate) * m_dTaxRate);
        const int64_t discounted = LessPerMille(tax, GetApplyAbility(Ability_Kind_Func_Discount, pnum));
        info->m_tTaxEstate = estate;
        info->m_tTaxDiscount = SaturatingSub(tax, discounted);
        info->m_tTaxDue = discounted;
        const int value = GetApplySkill(SKILL_TYPE_FREE_FEE, pnum, skill, -1);
        if (value > 0 && value >= DrawPercent()) {
            AddSkillLimitCount(pnum, skill);
            SendSkillEffect(pnum, skill, 0.0f, -1, -1, -1);
            info->m_tTaxDiscount = discounted;
            info->m_tTaxDue = 0;
        } else {
            // The lookup may have filled the skill although the roll failed; it must be empty,
            // because the packet below would otherwise show it as the reason for a free tax.
            skill.Clear();
        }
    }
    // 3.
    SScTax packet;
    packet.iSvrPNum = pnum;
    packet.tTotalTax = info->m_tTaxDue;
    packet.tTotFortune = info->m_tTaxEstate;
    packet.stSkillFreeTax = skill;
    SendPacketToAll(SC_TAX, &packet, sizeof(packet));
}

void CBoardProcessBase::ProcessTax() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    PLAYSTATE* play = EnginePlayState(pnum);
    const int64_t tax = info->m_tTaxDue;
    if (play->tPlayMoney < tax) {
        // The tax fields stay as they are, so the player returns from the sale to the same debt.
        // Nothing has been paid yet.
        DotoMustSell(tax, -1, pnum);
        return;
    }
    play->tPlayMoney = SaturatingSub(play->tPlayMoney, tax);
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendPlayMoneyState(pnum, -1, tax, MONEY_STATE_TAX, 0.0f, empty, -1);
    if (info->m_tTaxDiscount > 0)
        SendAbilityDiscount(pnum, Ability_Kind_Func_Discount, GetApplyAbility(Ability_Kind_Func_Discount, pnum),
                            info->m_tTaxDiscount);
    // The space board keeps the taxes on its tax block for the next player on the start block.
    const stMapRgnInfo* board = GetMapRgnInfo();
    stSTRUCT_INFO* pot = board ? GetStructInfo(board->iTaxBlockNum) : nullptr;
    // On other boards the tax simply leaves the game. Here it is added to what earlier payers
    // left, and the block change is sent out.
    if (GetMapKind() == MapKind_Space && pot) {
        pot->tSaveTaxMoney = SaturatingAdd(pot->tSaveTaxMoney, tax);
        SendRgnChanged(pnum, board->iTaxBlockNum, 0);
    }
    // Must return to 0 after the payment: DotoTax takes any other value as an open debt and would
    // demand this old amount on the next visit.
    info->m_tTaxDue = 0;
    info->m_tTaxEstate = 0;
    info->m_tTaxDiscount = 0;
    info->m_tNeedMoney = 0;
    DotoNextTurn();
}

// Pays the whole pot to the player whose turn it is. Returns 1 when money was paid and the turn
// state was set, and 0 when nothing happened, in which case no state has changed.
int CBoardProcessBase::DotoGetRecvTax() {
    if (!EngineRoom() || GetMapKind() != MapKind_Space) return 0;
    const stMapRgnInfo* board = GetMapRgnInfo();
    stSTRUCT_INFO* pot = board ? GetStructInfo(board->iTaxBlockNum) : nullptr;
    const int pnum = GetNowTurnPNum();
    if (!pot || pot->tSaveTaxMoney == 0 || !IsPlayerNumber(pnum)) return 0;
    // Kept in a local because the pot is emptied below; without that reset the next player would
    // receive the same taxes again.
    const int64_t amount = pot->tSaveTaxMoney;
    PLAYSTATE* play = EnginePlayState(pnum);
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, amount);
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendPlayMoneyState(-1, pnum, amount, MONEY_STATE_RECV_TAX, 0.0f, empty, -1);
    pot->tSaveTaxMoney = 0;
    SendRgnChanged(pnum, board->iTaxBlockNum, 0);
    SetTurnState(TURN_STATE_START_POS, pnum, true, false, kRecvTaxSeconds);
    return 1;
}

// ---- The piggy bank ----

int CBoardProcessBase::DotoPiggyBank() {
    if (!EngineRoom()) return 0;
    const int pnum = GetNowTurnPNum();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return 0;
    bool happened = false;
    if (IsStored(info->m_stPiggyBankSkill)) {
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        // The stored skill only triggers the payment; the rate comes from a fresh lookup. At a
        // rate of 10, a player with 5000 receives 500.
        const int rate = GetApplySkill(SKILL_TYPE_SEED_MONEY_BOOSTER, pnum, skill, -1);
        PLAYSTATE* play = EnginePlayState(pnum);
        const int64_t interest = PercentOf(play->tPlayMoney, rate);
        play->tPlayMoney = SaturatingAdd(play->tPlayMoney, interest);
        SendPlayMoneyState(-1, pnum, interest, MONEY_STATE_NORMAL, kPiggyBankDelay, skill, pnum);
        // Clearing both stored skills makes each effect happen once: another call finds neither of
        // them and returns 0.
        info->m_stPiggyBankSkill.Clear();
        happened = true;
    }
    if (IsStored(info->m_stTurnStartSkill)) {
        SendSkillEffect(pnum, info->m_stTurnStartSkill, 0.0f, -1, -1, -1);
        info->m_stTurnStartSkill.Clear();
        happened = true;
    }
    // Returning 0 leaves the turn state alone. With 1, the effect state is set once, even when
    // both effects took place.
    if (!happened) return 0;
    SetTurnState(TURN_STATE_BEGINE_GAME_EFFECT, pnum, false, false, 0);
    return 1;
}
