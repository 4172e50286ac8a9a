// @file Tolls, the shortfall question, sales to the bank (chosen, automatic and forced), loans and bankruptcy.
#include <algorithm>
#include <cstdint>
#include <cstdio>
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
#include "rules/UserInfoMoney.h"
#include "text/SaturatingMath.h"

namespace {

// Charges tolls and sees a player through a shortfall. ProcessPassMoney prices the toll, lets
// skills and a kept card change it, then moves the money or calls DotoMustSell, which either
// bankrupts the payer or asks him. ProcessMustForSell routes the answer to a sale, a loan or
// bankruptcy. A sale or loan only puts money in the payer's hand and then runs ProcessBoardBlock
// again for the payment. The debt waits in m_tNeedMoney and m_iNeedReceiver meanwhile, and
// m_tNeedMoney returns to 0 when it is paid or the payer goes bankrupt.
bool IsPlayerNumber(int pnum) { return static_cast<unsigned>(pnum) < 4u; }

/// Kept chance cards that answer a toll.
constexpr int kCardAngel = 17;         ///< waives the toll (unless the receiver's skill breaks it)
constexpr int kCardVip = 20;           ///< halves the toll
constexpr int kCardFreePassPark = 26;  ///< waives the toll
constexpr int kCardHealingTravel = 40; ///< waives the toll and marks the player
/// Seconds the payment after a sale waits for the sale's animation.
constexpr float kPayDelayAfterSale = 2.5f;

}  // namespace

// ---- The toll ----

int CBoardProcessBase::GetTollBossId() {
    CRoomBase* room = EngineRoom();
    // The boss level reaches the price tables on adventure maps alone; elsewhere they are given 0.
    return room && room->IsAdventureMap() ? room->m_iBossLevel : 0;
}

int64_t CBoardProcessBase::GetBlockToll(int block) {
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    const stSTRUCT_INFO* record = GetStructInfo(block);
    // Missing data reads as a toll of 0, but a negative table price is passed on unchanged;
    // ProcessPassMoney reports it and replaces it.
    if (!room || !tables || !record) return 0;
    return tables->GetRealTollPrice(GetMapKind(), room->GetRoomInfo()->seedType, block, record, GetTollBossId());
}

// Returns 0 once the toll is settled. A result of 1 means it was not: the turn moved on, a card
// question is open, or the shortfall step has taken over.
int CBoardProcessBase::ProcessPassMoney(int block, int payer, int receiver) {
    CRoomBase* room = EngineRoom();
    if (!room) return 1;
    const stSTRUCT_INFO* record = GetStructInfo(block);
    CGamePlayInfo* payerInfo = EngineGamePlayInfo(payer);
    CGamePlayInfo* receiverInfo = EngineGamePlayInfo(receiver);
    // 1.
    if (!record || !payerInfo || !receiverInfo) {
        DotoNextTurn();
        return 1;
    }
    PLAYSTATE* pay = EnginePlayState(payer);
    // 2. The toll as it stands; a negative one is a data fault.
    int64_t toll = GetBlockToll(block);
    if (toll < 0) {
        char head[160];
        std::snprintf(head, sizeof(head), "tTollMoney:%lld map:%d seed:%d Rgn:%d", static_cast<long long>(toll),
                      GetMapKind(), room->GetRoomInfo()->seedType, block);
        char who[96];
        std::snprintf(who, sizeof(who), "DBConnectID:%d userUID:%lld", EngineUserInfo(payer)->iUserNum,
                      static_cast<long long>(EngineUserInfo(payer)->userUID));
        ReportNegativePrice(head, block, who);
        toll = 0;
    }
    // 3. Rip-off prices double it.
    if (pay->stGKState.cRipoffPricesTurn > 0) toll = SaturatingAdd(toll, toll);
    // 4. The toll skills.
    int moneyState = MONEY_STATE_TOLL;
    int skillPlayer = -1;
    bool noToll = false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    if (CSkillActiveManager* skills = EngineSkills())
        skills->SkillActivePassMoneyBegin(payer, block, receiver, toll, moneyState, skillPlayer, noToll, skill);
    // A toll already at 0 counts as waived, so KeptCardTollStep doesn't offer a card that would be
    // spent for nothing.
    if (toll <= 0) noToll = true;
    // 5. A kept defence card.
    if (KeptCardTollStep(block, payer, receiver, toll, noToll)) return 1;
    // 6. The current player's toll discount.
    if (toll > 0) {
        // Comes after the card, so the two reductions stack: 20,000 halved by the VIP card is
        // 10,000, and an ability of 50 per mille takes 500 of that, leaving 9,500.
        toll = SaturatingSub(toll, PerMilleOf(toll, GetApplyAbility(Ability_Kind_PassMoney_Discount, GetNowTurnPNum())));
        // An ability above 1000 per mille would turn the toll into a gain for the payer; it is
        // logged and stopped at 0.
        if (toll < 0) {
            globallog_error("tTollMoney:%lld, DBConnectID:%d userUID:%lld", static_cast<long long>(toll),
                            EngineUserInfo(payer)->iUserNum, static_cast<long long>(EngineUserInfo(payer)->userUID));
            toll = 0;
        }
    }
    // 7-8. Pay, or raise the money.
    if (pay->tPlayMoney < toll) {
        // The debt passed on is the toll after all reductions. Nothing has been paid yet: a payer
        // who is short pays no part of it now.
        DotoMustSell(toll, receiver, payer);
        return 1;
    }
    PLAYSTATE* receive = EnginePlayState(receiver);
    pay->tPlayMoney = SaturatingSub(pay->tPlayMoney, toll);
    receive->tPlayMoney = SaturatingAdd(receive->tPlayMoney, toll);
    // m_tNetToll is a running balance: tolls paid lower it and tolls received raise it.
    payerInfo->m_tNetToll = SaturatingSub(payerInfo->m_tNetToll, toll);
    receiverInfo->m_tNetToll = SaturatingAdd(receiverInfo->m_tNetToll, toll);
    // Closes the debt. While this value is above 0, DotoSellRgnStruct lets the player sell
    // landmarks.
    payerInfo->m_tNeedMoney = 0;
    SendPlayMoneyState(payer, receiver, toll, moneyState, m_fPendingPayDelay, skill, skillPlayer);
    // The delay serves one payment. SellAndPay sets it so that the money moves after the sale's
    // animation; left standing, it would hold back the next toll too.
    m_fPendingPayDelay = 0.0f;
    return 0;
}

// True means the payment must wait for the card question; false means go on with toll, which may
// have been lowered through the reference. The kept-card state moves from idle to chosen or
// waiting, then to used or refused, and a card is offered in the idle state alone.
bool CBoardProcessBase::KeptCardTollStep(int block, int payer, int receiver, int64_t& toll, bool noToll) {
    PLAYSTATE* play = EnginePlayState(payer);
    CGamePlayInfo* info = EngineGamePlayInfo(payer);
    if (!info) return false;
    const bool autoPlay = play->cAutoPlay == 2;
    const int state = GetKeepChanceCardUseState();
    // The effect of the card in use on the toll.
    auto apply = [&](int card, bool send) {
        ACTIVE_SKILL_INFO broken = ACTIVE_SKILL_INFO::Empty();
        switch (card) {
        case kCardAngel: {
            CSkillActiveManager* skills = EngineSkills();
            // The break test runs once, on the call that spends the card. Its result stays in
            // m_bKeptCardBroken, so a later pass over the same toll gives the same answer.
            if (send) m_bKeptCardBroken = skills && skills->SkillActvieBrokenAngel(receiver, block, broken, true, true) ? 1 : 0;
            if (!m_bKeptCardBroken) toll = 0;
            break;
        }
        case kCardVip:
            // Whole-number halving drops the odd unit: 15,001 becomes 7,500.
            toll /= 2;
            break;
        case kCardFreePassPark:
            toll = 0;
            break;
        case kCardHealingTravel:
            toll = 0;
            info->m_bHealingTravelToll = 1;
            break;
        default:
            break;
        }
        // A repeated application changes the toll but tells the clients nothing, as the card was
        // already announced.
        if (!send) return;
        SScKeepChanceCardUse used = {};
        used.iSvrPNum = payer;
        used.iChanceCardNo = card;
        used.iRgnNum = block;
        used.iAttackSvrPNum = receiver;
        used.iAttackChanceCardNo = 0;
        used.stSkill = broken;
        SendPacketToAll(SC_KEEP_CHANCE_CARD_USE, &used, sizeof(used));
    };

    if (state == kKeptIdle) {
        if (noToll) return false;
        const int card = play->cChanceCardNo;
        bool offer = false;
        // A player who answers himself is always offered these two. On automatic play they are
        // saved until the toll can't be paid: with 50,000 in hand a toll of 30,000 is paid, with
        // 20,000 the card is used.
        if (card == kCardAngel || card == kCardHealingTravel) offer = !autoPlay || play->tPlayMoney < toll;
        // These two are offered whatever the payer's money is, on automatic play as well.
        if (card == kCardVip || card == kCardFreePassPark) offer = true;
        if (!offer) return false;
        SetKeepChanceCardUseNo(card);
        m_bKeptCardBroken = 0;
        if (autoPlay) {
            // The automatic yes is only recorded here. The card is spent when the step is entered
            // again and finds kKeptChosen, the same path as a player's own yes.
            SetKeepChanceCardUseState(kKeptChosen);
        } else {
            SetKeepChanceCardUseState(kKeptWaiting);
            SScKeepChanceCardUseChoose choose = {};
            choose.iAttackPNum = receiver;
            choose.iDefendPNum = payer;
            choose.iChanceCardNo = card;
            choose.attackerChanceCardNo = 0;
            choose.iRgnNum = block;
            choose.cState = 0;
            // The amount shown is the toll before the card's effect and before the toll discount,
            // so it can be more than what is paid in the end.
            choose.tPassMoney = toll;
            SendPacketToAll(SC_KEEP_CHANCE_CARD_USE_CHOOSE, &choose, sizeof(choose));
        }
        // The payment waits: the state is entered again and processed with the answer or its deadline.
        SetTurnState(GetTurnState(), payer, false, false, 0);
        return true;
    }
    // A waiting player who has gone over to automatic play counts as having said yes.
    if (state == kKeptChosen || (state == kKeptWaiting && autoPlay)) {
        SetKeepChanceCardUseState(kKeptUsed);
        // The card number comes from the stored choice because the hand slot is emptied before the
        // effect is applied.
        const int card = m_iKeepChanceCardUseNo;
        play->cChanceCardNo = 0;
        CheckChanceCardCnt(payer);
        apply(card, true);
    } else if (state == kKeptWaiting) {
        // Entered again with no yes, the question counts as refused. The state is no longer idle,
        // so the card isn't offered a second time for this toll.
        SetKeepChanceCardUseState(kKeptRefused);
    } else if (state == kKeptUsed) {
        // The toll is priced afresh on each pass, for example after a sale, so the effect of a
        // card already spent has to be applied again or the full toll would return.
        apply(m_iKeepChanceCardUseNo, false);
    }
    return false;
}

// ---- The shortfall ----

void CBoardProcessBase::DotoMustSell(int64_t need, int receiver, int payer) {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    // Only the current player pays (its record is the step's).
    if (payer != GetNowTurnPNum()) {
        DotoNextTurn();
        return;
    }
    PLAYSTATE* play = EnginePlayState(payer);
    // 1. What a sale of every block would bring.
    const double conRate = GetAbilityRate(Ability_Kind_Build_Discount, payer);
    const double sellRate = GetAbilityRate(Ability_Kind_Func_Discount, payer);
    int64_t sales = 0;
    // Without the tables the sum stays 0, and the decision below rests on cash and loan alone.
    for (int block = 0; block < GetMaxValidBlockNum() && tables; ++block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        if (!record->bOwnerFlag || record->OwnerServPNum != payer) continue;
        // Landmarks count in this sum as well: DotoSellRgnStruct releases them once m_tNeedMoney
        // is above 0, which is set below before the question goes out.
        sales = SaturatingAdd(sales, tables->GetRealSellPrice(GetMapKind(), room->GetRoomInfo()->seedType, block,
                                                               record, nullptr, conRate, sellRate));
    }
    // 2. The gold a loan would cost, less the loan-discount skill.
    int64_t loanGold = GetNeedLoanGold(SaturatingSub(need, play->tPlayMoney));
    ACTIVE_SKILL_INFO discountSkill = ACTIVE_SKILL_INFO::Empty();
    // The discount skill is looked up only while a loan is left. If it gives nothing its record is
    // cleared, so the packet names no skill.
    if (play->cLoanCount > 0) {
        const int value = GetApplySkill(SKILL_TYPE_LOAN_DISCOUNT, payer, discountSkill, -1);
        if (value > 0)
            loanGold = SaturatingSub(loanGold, PercentOf(loanGold, value));
        else
            discountSkill.Clear();
    }
    // 3. Neither a sale nor a loan can cover it.
    if (SaturatingAdd(play->tPlayMoney, sales) < need &&
        (play->cLoanCount == 0 || GetUserGold(*EngineUserInfo(payer)) < loanGold)) {
        // Needs both ways to be closed. With 10,000 in hand, 30,000 in sales and a debt of 50,000,
        // selling isn't enough; the player is still asked if he has a loan left and the gold for
        // it, and is bankrupt at once if not.
        ProcessBankruptcy(payer, receiver, need);
        return;
    }
    // 4. The question; the answers of an earlier question do not count.
    std::memset(&info->m_stSellForToll, 0, sizeof(info->m_stSellForToll));
    std::memset(&info->m_stAddLoan, 0, sizeof(info->m_stAddLoan));
    std::memset(&info->m_stBankruptcy, 0, sizeof(info->m_stBankruptcy));
    SetTurnState(TURN_STATE_MUST_SELL_FOR_TOLL, payer, false, false, 0);
    // The answer arrives in a later step, so the debt and the player owed are stored for the sale,
    // loan and bankruptcy paths to read.
    info->m_tNeedMoney = need;
    info->m_iNeedReceiver = receiver;
    SScMustSellForToll packet;
    packet.iSvrPNum = payer;
    packet.tNeedMoney = need;
    packet.loanGold = loanGold;
    packet.iSkillDiscountLoanUID = discountSkill.iSkillUID;
    packet.stSkillDiscountLoan = discountSkill;
    packet.cLoanCount = play->cLoanCount;
    SendPacketToAll(SC_MUST_SELL_FOR_TOLL, &packet, sizeof(packet));
}

int64_t CBoardProcessBase::GetNeedLoanGold(int64_t shortfall) {
    int64_t hundreds = shortfall / 100;
    // Rounds up to the next hundred: 12,345 gives 123 and a remainder, so 124 and 12,400, while
    // 12,300 stays as it is.
    if (shortfall % 100 > 0) ++hundreds;
    // Multiplying back could overflow for amounts near the top of the range, so the largest value
    // is returned instead.
    if (hundreds > INT64_MAX / 100) return INT64_MAX;
    if (hundreds < INT64_MIN / 100) return INT64_MIN;
    return hundreds * 100;
}

void CBoardProcessBase::ProcessMustForSell() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    // The answers are tried in a fixed order: if more than one flag is set, a sale wins over a
    // loan and a loan over bankruptcy.
    if (info->m_stSellForToll.bSellFlag) {
        ProcessSellForToll();
    } else if (info->m_stAddLoan.bAddLoanFlag) {
        ProcessAddLoan();
    } else if (info->m_stBankruptcy.bBankruptcyFlag) {
        ProcessBankruptcy(pnum, info->m_iNeedReceiver, info->m_tNeedMoney);
    } else {
        // With no answer at all, a clear bSellFlag makes ProcessSellForToll choose the blocks by
        // itself.
        info->m_stSellForToll.bSellFlag = 0;
        ProcessSellForToll();
    }
}

bool CBoardProcessBase::CheckAutoSellFlag(int pnum) {
    CRoomBase* room = EngineRoom();
    if (!room || !IsPlayerNumber(pnum)) return false;
    const PLAYSTATE* play = EnginePlayState(pnum);
    STORYMODE::CStoryMode_AIPlayer* ai = room->GetAIPlayer(play->nAi_number);
    if (!ai) return false;
    const int limit = ai->GetAIInfo().iAutoSellFlag;
    if (limit == 0 || limit < play->nAutoSellCount) return false;
    const int first = GetFirstRankPNum();
    if (!IsPlayerNumber(first)) return false;
    // The leader passes without the comparison of assets below.
    if (first == pnum) return true;
    const int percent = ai->GetUserAutoSellPer();
    if (percent < 1) return true;
    const int64_t mine = GetTotAssets(pnum);
    const int64_t best = GetTotAssets(first);
    // Zero assets on either side answer no, which also keeps the division below from having a zero
    // divisor.
    if (mine == 0 || best == 0) return false;
    // Passes when the player's assets are strictly above the given percentage of the leader's: at
    // 60 percent, 700,000 against 1,000,000 gives 70 and passes, while 600,000 gives 60 and fails.
    return static_cast<float>(mine) * 100.0f / static_cast<float>(best) > static_cast<float>(percent);
}

// ---- Sales ----

/// A sale to pay: who sells, what is still missing and how the sale prices are taken.
struct CBoardProcessBase::TollSale {
    int pnum = 0;
    int64_t need = 0;        ///< the payment owed
    int receiver = -1;       ///< who is owed it
    int64_t remaining = 0;   ///< money less the payment (negative while short)
    STORYMODE::CStoryMode_AIPlayer* ai = nullptr;  ///< the computer player's personality, or null
    bool coins = true;       ///< a computer player would pay with coins (always for others)
    bool loanLeft = false;   ///< a loan can still be taken
    CRgnInfo* tables = nullptr;
    double conRate = 0;      ///< the construction discount rate
    double sellRate = 0;     ///< the sale bonus rate
    int mapKind = 0;
    int seed = 0;
    int blocks = 0;          ///< the blocks that can be sold
    // Points into the player's stored answer, not at a copy: flags set or cleared through it are
    // what DotoSellStruct sells.
    uint8_t* chosen = nullptr;  ///< the sell choice, one flag per block
};

void CBoardProcessBase::ProcessSellForToll() {
    CRgnInfo* tables = nullptr;
    CGamePlayInfo* info = BeginTurnStep(tables);
    if (!info) return;
    CRoomBase* room = EngineRoom();
    TollSale sale;
    sale.pnum = GetNowTurnPNum();
    PLAYSTATE* play = EnginePlayState(sale.pnum);
    sale.need = info->m_tNeedMoney;
    sale.receiver = info->m_iNeedReceiver;
    // 1. What is missing, and whether a computer player would pay with coins.
    sale.remaining = SaturatingSub(play->tPlayMoney, sale.need);
    sale.ai = GetComputerPlayer(sale.pnum);
    // Asked once and kept, so the logging test and the loan test in ChooseBlocksToSell work from
    // one decision.
    sale.coins = sale.ai ? sale.ai->GetUseCoinChance() : true;
    sale.loanLeft = play->cLoanCount > 0;
    sale.conRate = GetAbilityRate(Ability_Kind_Build_Discount, sale.pnum);
    sale.sellRate = GetAbilityRate(Ability_Kind_Func_Discount, sale.pnum);
    sale.mapKind = GetMapKind();
    sale.seed = room->GetRoomInfo()->seedType;
    sale.tables = tables;
    sale.chosen = info->m_stSellForToll.bStructSellFlag;
    // Capped at the size of the choice array, so that no block index from the board runs past it.
    sale.blocks = std::min(GetMaxValidBlockNum(), MAX_STRUCT_INFO_NUM);

    // 2-3. The player's own choice, or the automatic one.
    const bool covered = info->m_stSellForToll.bSellFlag ? SellChoiceCovers(sale) : ChooseBlocksToSell(sale);
    // When false, the failing step has already started the loan or bankruptcy, so nothing more may
    // be done with this sale.
    if (!covered) return;
    // 4-5.
    SellAndPay(*info, sale);
}

int64_t CBoardProcessBase::TollSalePrice(const TollSale& sale, int block) {
    // Uses the rates stored in the sale. They belong to the current player, who is also the seller
    // here, so the price matches what DotoSellRgnStruct takes afterwards.
    return sale.tables->GetRealSellPrice(sale.mapKind, sale.seed, block, GetStructInfo(block), nullptr, sale.conRate,
                                         sale.sellRate);
}

bool CBoardProcessBase::TollSellerOwns(const TollSale& sale, int block) {
    const stSTRUCT_INFO* record = GetStructInfo(block);
    return record && record->bOwnerFlag && record->OwnerServPNum == sale.pnum;
}

bool CBoardProcessBase::SellChoiceCovers(TollSale& sale) {
    // Blocks that are not the player's are not part of his choice.
    int64_t sales = 0;
    // Runs over the whole array, not just the board, so that flags beyond the last block are
    // cleared too.
    for (int block = 0; block < MAX_STRUCT_INFO_NUM; ++block) {
        if (!sale.chosen[block]) continue;
        if (block >= sale.blocks || !TollSellerOwns(sale, block)) {
            // The flag must go, not just be skipped: DotoSellStruct sells nothing and passes the
            // turn on when a chosen block isn't the seller's.
            sale.chosen[block] = 0;
            continue;
        }
        sales = SaturatingAdd(sales, TollSalePrice(sale, block));
    }
    // With 10,000 in hand and 50,000 owed, remaining is -40,000. Sales of 35,000 leave -5,000 and
    // end in bankruptcy, not in a second question; sales of exactly 40,000 cover it.
    if (SaturatingAdd(sale.remaining, sales) < 0) {
        globallog_error("ProcessBankruptcy in ProcessSellForToll Case 3 : NeedMoney =%lld, tTempNeedMoney =%lld",
                        static_cast<long long>(sale.need),
                        static_cast<long long>(SaturatingAdd(sale.remaining, sales)));
        ProcessBankruptcy(sale.pnum, sale.receiver, sale.need);
        return false;
    }
    return true;
}

bool CBoardProcessBase::ChooseBlocksToSell(TollSale& sale) {
    // The cheapest blocks that cover the shortfall.
    struct SELL_BLOCK_TYP {
        int32_t iRgnNum;    ///< the block
        int64_t tSellMoney; ///< its sale price
    };
    std::vector<SELL_BLOCK_TYP> list;
    for (int block = 0; block < sale.blocks; ++block)
        if (TollSellerOwns(sale, block)) list.push_back(SELL_BLOCK_TYP{block, TollSalePrice(sale, block)});
    // Old flags are wiped before any exit, so DotoSellStruct can't act on a choice left from an
    // earlier question.
    std::memset(sale.chosen, 0, sizeof(SCsSellForToll::bStructSellFlag));
    auto loanOrBankruptcy = [&]() {
        // A loan needs both one left and, for a computer player, the decision to use coins;
        // failing either, the player goes bankrupt.
        if (sale.loanLeft && sale.coins)
            ProcessAddLoan();
        else
            ProcessBankruptcy(sale.pnum, sale.receiver, sale.need);
    };
    if (list.empty()) {
        if (!(sale.loanLeft && sale.coins))
            globallog_error("ProcessBankruptcy in ProcessSellForToll Case 1 : NeedMoney =%lld",
                            static_cast<long long>(sale.need));
        loanOrBankruptcy();
        return false;
    }
    // compare_SellBlock: the lower sale price first (equal prices keep the block order).
    std::stable_sort(list.begin(), list.end(),
                     [](const SELL_BLOCK_TYP& a, const SELL_BLOCK_TYP& b) { return a.tSellMoney < b.tSellMoney; });
    // A reference, so the running balance is written back into the sale.
    int64_t& remaining = sale.remaining;
    // Takes blocks from the cheapest up until the shortfall is met. Short by 40 with prices 10,
    // 20, 30 and 50, it takes 10, 20 and 30 and ends 20 over. If nothing is missing, no block is
    // taken and the result is still true.
    size_t taken = 0;
    while (taken < list.size() && remaining < 0) remaining = SaturatingAdd(remaining, list[taken++].tSellMoney);
    list.resize(taken);
    size_t start = 0;
    // Gives back the cheapest blocks the surplus can spare: of the 20 over, returning the 10
    // leaves 10, and returning the 20 would leave -10, so it stops. The blocks priced 20 and 30
    // are sold.
    while (start < list.size() && SaturatingSub(remaining, list[start].tSellMoney) >= 0)
        remaining = SaturatingSub(remaining, list[start++].tSellMoney);
    for (size_t i = start; i < list.size(); ++i) sale.chosen[list[i].iRgnNum] = 1;
    if (remaining < 0) {
        if (!(sale.loanLeft && sale.coins))
            globallog_error("ProcessBankruptcy in ProcessSellForToll Case 2 : NeedMoney =%lld, tTempNeedMoney =%lld",
                            static_cast<long long>(sale.need), static_cast<long long>(remaining));
        // Flags set just above have no effect on this path: ProcessAddLoan sells nothing, and
        // bankruptcy sells every block whatever the flags say.
        loanOrBankruptcy();
        return false;
    }
    return true;
}

void CBoardProcessBase::SellAndPay(CGamePlayInfo& info, const TollSale& sale) {
    const int pnum = sale.pnum;
    PLAYSTATE* play = EnginePlayState(pnum);
    // 4. The sale.
    int64_t bonus = 0;
    const int64_t proceeds = DotoSellStruct(pnum, false, &bonus);
    // Checked again with the real proceeds, since DotoSellStruct can bring less than the estimate,
    // down to 0 when it rejects the choice.
    if (SaturatingAdd(play->tPlayMoney, proceeds) < sale.need) {
        globallog_error("ProcessBankruptcy in ProcessSellForToll Case 4 : NeedMoney =%lld, TotSellMoney =%lld, "
                        "PlayMoney =%lld",
                        static_cast<long long>(sale.need), static_cast<long long>(proceeds),
                        static_cast<long long>(play->tPlayMoney));
        ProcessBankruptcy(pnum, sale.receiver, sale.need);
        return;
    }
    // 5. The proceeds, then the payment on the block.
    if (sale.ai && play->nAutoSellCount < sale.ai->GetAIInfo().iAutoSellFlag) ++play->nAutoSellCount;
    // The clients get the block table after the sale and before the money, so the blocks are gone
    // when the proceeds appear.
    SendSellForToll(pnum);
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, proceeds);
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendPlayMoneyState(-1, pnum, proceeds, MONEY_STATE_STRUCT_SALE, 0.0f, empty, -1);
    // Picked up and reset by the next payment in ProcessPassMoney.
    m_fPendingPayDelay = kPayDelayAfterSale;
    info.m_tOwnBuildSpend = SaturatingSub(info.m_tOwnBuildSpend, proceeds);
    if (bonus > 0) SendAbilityDiscount(pnum, Ability_Kind_Func_Discount, GetApplyAbility(Ability_Kind_Func_Discount, pnum), bonus);
    // The payment isn't made here: the block is processed again, now with the proceeds in hand.
    ProcessBoardBlock(false);
}

void CBoardProcessBase::SendSellForToll(int pnum) {
    SScSellForToll packet;
    packet.iSvrPNum = pnum;
    // The packet's array sets the copied length, so m_stStructInfo must be at least that large.
    std::memcpy(packet.stStructInfo, m_stStructInfo, sizeof(packet.stStructInfo));
    SendPacketToAll(SC_SELL_FOR_TOLL, &packet, sizeof(packet));
}

// Sells the flagged blocks, or every block the player owns when all is true, and returns the sum.
// It doesn't credit the money; the caller has to.
int64_t CBoardProcessBase::DotoSellStruct(int pnum, bool all, int64_t* bonus) {
    if (bonus) *bonus = 0;
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return 0;
    const int blocks = std::min(GetMaxValidBlockNum(), MAX_STRUCT_INFO_NUM);
    const uint8_t* chosen = info->m_stSellForToll.bStructSellFlag;
    auto owns = [&](int block) {
        const stSTRUCT_INFO* record = GetStructInfo(block);
        return record && record->bOwnerFlag && record->OwnerServPNum == pnum;
    };
    // The whole choice is checked before the first sale, so one wrong flag can't leave it half
    // sold.
    if (!all) {
        for (int block = 0; block < MAX_STRUCT_INFO_NUM; ++block) {
            if (chosen[block] && !owns(block)) {
                DotoNextTurn();
                return 0;
            }
        }
    }
    CSkillActiveManager* skills = EngineSkills();
    int64_t total = 0;
    int64_t bonuses = 0;
    bool tourSold = false;
    for (int block = 0; block < blocks; ++block) {
        if (!owns(block) || (!all && !chosen[block])) continue;
        const bool tour = GetRgnInfo(block)->ePosType == PosType_Tour;
        int64_t blockBonus = 0;
        const int64_t proceeds = DotoSellRgnStruct(pnum, block, &blockBonus);
        if (owns(block)) continue;  // a landmark the player keeps
        // Reached only if the block really changed hands, so a landmark that stayed adds neither
        // money nor bonus and triggers no sale skill.
        total = SaturatingAdd(total, proceeds);
        bonuses = SaturatingAdd(bonuses, blockBonus);
        tourSold = tourSold || tour;
        if (skills) skills->SkillActiveSellStruct(pnum, block);
    }
    // Tour blocks are worked out again once, after the loop, when the set the player still owns is
    // final.
    if (tourSold) ProcessTour(pnum);
    if (bonus) *bonus = bonuses;
    return total;
}

int64_t CBoardProcessBase::DotoSellRgnStruct(int pnum, int block, int64_t* bonus) {
    if (bonus) *bonus = 0;
    CRoomBase* room = EngineRoom();
    CRgnInfo* tables = GetMainRgnInfo();
    stSTRUCT_INFO* record = GetStructInfo(block);
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    // A block that isn't the player's gives 0 and stays untouched, so callers may pass one without
    // checking.
    if (!room || !tables || !record || !info || !record->bOwnerFlag || record->OwnerServPNum != pnum) return 0;
    // A landmark is sold only by a player who is bankrupt or owes a payment.
    if (IsStructBuild(record, PROPERTY_KIND_LANDMARK) && !EnginePlayState(pnum)->bBankruptFlag && info->m_tNeedMoney <= 0)
        return 0;
    // The price has to be read before the record is wiped below, as it depends on what stands on
    // the block.
    const int64_t proceeds =
        tables->GetRealSellPrice(GetMapKind(), room->GetRoomInfo()->seedType, block, record, bonus,
                                 GetAbilityRate(Ability_Kind_Build_Discount, GetNowTurnPNum()),
                                 GetAbilityRate(Ability_Kind_Func_Discount, pnum));
    // The block goes back to the bank; its festival multiplier and black-hole mark stay with it.
    const uint8_t festival = record->bFestivalFlag;
    const int32_t multiple = record->iFestivalMultiple;
    const uint8_t blackHole = record->cBlackHole;
    // Zeroing clears bOwnerFlag and so frees the block, but it also leaves OwnerServPNum at 0, a
    // real player number. Ownership tests must therefore look at bOwnerFlag first.
    std::memset(record, 0, sizeof(*record));
    record->bFestivalFlag = festival;
    record->iFestivalMultiple = multiple;
    record->cBlackHole = blackHole;
    // The neutral multiplier is 1; the 0 left by the wipe would be a factor of nothing.
    record->iCharacterPassiveMultiple = 1;
    // Runs on the wiped record, so the monopoly and tour checks already see the block as lost.
    CheckSetMission(pnum, block, false);
    return proceeds;
}

void CBoardProcessBase::DotoForceSell(int pnum, int block, float delay, int) {
    const int posType = GetRgnInfo(block)->ePosType;
    const stSTRUCT_INFO* record = GetStructInfo(block);
    if (!EngineRoom() || !record || !IsPlayerNumber(pnum) ||
        !(posType == PosType_State || posType == PosType_Tour || posType == PosType_Beach))
        return;
    int64_t bonus = 0;
    const int64_t proceeds = DotoSellRgnStruct(pnum, block, &bonus);
    if (posType == PosType_Tour) ProcessTour(pnum);
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendChangeStruct(SC_FORCE_SELL, pnum, block, empty);
    PLAYSTATE* play = EnginePlayState(pnum);
    // Unlike DotoSellStruct, this credits the proceeds itself; a caller must not add them again.
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, proceeds);
    SendPlayMoneyState(-1, pnum, proceeds, MONEY_STATE_STRUCT_SALE, delay, empty, -1);
    if (bonus > 0) SendAbilityDiscount(pnum, Ability_Kind_Func_Discount, GetApplyAbility(Ability_Kind_Func_Discount, pnum), bonus);
    CSkillActiveManager* skills = EngineSkills();
    // The owner flag is read again because the sale can be refused for a landmark; the trap is
    // dealt with only when the block really went back to the bank.
    if (!record->bOwnerFlag && skills && skills->IsSetStunBubbleTrap(block)) skills->SendStunBubbleTrap(pnum, block, 2, false);
}

// ---- Loans ----

void CBoardProcessBase::ProcessAddLoan() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    PLAYSTATE* play = EnginePlayState(pnum);
    USERINFO* user = EngineUserInfo(pnum);
    const int64_t need = info->m_tNeedMoney;
    const int receiver = info->m_iNeedReceiver;
    // 1-2.
    if (play->cLoanCount == 0) {
        ProcessBankruptcy(pnum, receiver, need);
        return;
    }
    const int64_t shortfall = SaturatingSub(need, play->tPlayMoney);
    if (shortfall <= 0) {
        // The money already covers the debt, so no loan is taken and neither gold nor loan count
        // changes.
        DotoNextTurn();
        return;
    }
    // 3. The gold, less the loan-discount skill, within the channel's loan limit.
    int64_t gold = GetNeedLoanGold(shortfall);
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    const int discount = GetApplySkill(SKILL_TYPE_LOAN_DISCOUNT, pnum, skill, -1);
    // The discount comes after the rounding: a shortfall of 12,345 costs 12,400 gold, and 10
    // percent off makes it 11,160.
    if (discount > 0) gold = SaturatingSub(gold, PercentOf(gold, discount));
    if (CRgnInfo* tables = GetMainRgnInfo()) {
        const ROOMINFO* roomInfo = room->GetRoomInfo();
        const stChannelGuideInfo* guide = tables->GetChannelGuideInfo(roomInfo->seedType, roomInfo->mapKind);
        // A negative iMaxLoan sets no limit. The cap lowers the gold charged, not the game money
        // lent below.
        if (guide && guide->iMaxLoan >= 0 && gold > guide->iMaxLoan) gold = guide->iMaxLoan;
    }
    // 4-5. The host grants it against the account's gold, or the player goes bankrupt.
    if (GetUserGold(*user) < gold || !LoanGold(user->iUserNum, -gold)) {
        // LoanGold is tried only when the balance is large enough, and a refusal by it also ends
        // here. Nothing has been lent or counted yet.
        ProcessBankruptcy(pnum, receiver, need);
        return;
    }
    // The money lent is the exact shortfall, not the rounded figure: 12,345, or 14,814 with a 20
    // percent booster.
    int64_t amount = shortfall;
    // The record is used again for the booster; without clearing it, the discount skill could be
    // reported as the one that raised the loan.
    skill.Clear();
    const int bonus = GetApplySkill(SKILL_TYPE_LOAN_BOOSTER, pnum, skill, -1);
    if (bonus > 0)
        amount = SaturatingAdd(amount, PercentOf(shortfall, bonus));
    else
        skill.Clear();
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, amount);
    ++info->m_iLoanCount;
    info->m_tLoanTotal = SaturatingAdd(info->m_tLoanTotal, amount);
    SendUserMoneyState(pnum, amount, amount, WithDrawKind_Loan, false, 0.0f, false, skill);
    // A loan is used up only after the host has granted it, so a failed attempt doesn't cost one.
    --play->cLoanCount;
    SendGameNotify(pnum, GAME_NOTIFY_KIND_TOLL_BY_LOAN, -1);
    // As after a sale, the toll itself is left to the block being processed again.
    ProcessBoardBlock(false);
}

// ---- Bankruptcy ----

int CBoardProcessBase::ProcessBankruptcy(int pnum, int receiver, int64_t need) {
    if (!EngineRoom()) return 0;
    if (!IsPlayerNumber(pnum)) {
        // A number outside 0 to 3 can't go bankrupt, but if the turn stands on it, the turn must
        // still move on.
        if (pnum == GetNowTurnPNum()) DotoNextTurn();
        return 0;
    }
    PLAYSTATE* play = EnginePlayState(pnum);
    // 1-2. Every block back to the bank.
    play->bBankruptFlag = 1;
    int64_t bonus = 0;
    // The bankrupt flag set above has to come first, or DotoSellRgnStruct could keep back a
    // landmark when no debt is recorded.
    const int64_t proceeds = DotoSellStruct(pnum, true, &bonus);
    if (proceeds > 0) SendSellForToll(pnum);
    // 3. The receiver gets the whole debt; the bank covers what the player could not.
    if (need > 0) {
        const int64_t had = SaturatingAdd(play->tPlayMoney, proceeds);
        // With 50,000 owed, 10,000 in hand and 25,000 from the blocks, 15,000 is unpaid; the
        // receiver still gets 50,000.
        const int64_t unpaid = need > had ? SaturatingSub(need, had) : 0;
        // All cash goes, even when it was more than the debt, as can happen when the player chose
        // bankruptcy himself.
        play->tPlayMoney = 0;
        // A receiver outside 0 to 3 is nobody, so no one is credited.
        if (IsPlayerNumber(receiver)) {
            PLAYSTATE* receive = EnginePlayState(receiver);
            receive->tPlayMoney = SaturatingAdd(receive->tPlayMoney, need);
        }
        ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
        SendPlayMoneyState(pnum, receiver, need, MONEY_STATE_TOLL, 0.0f, empty, -1);
        SendUserMoneyState(pnum, 0, unpaid, WithDrawKind_Bankrupt, false, 0.0f, false, empty);
    }
    if (CGamePlayInfo* info = EngineGamePlayInfo(pnum)) info->m_tNeedMoney = 0;
    // 4.
    SetTurnState(TURN_STATE_BANKRUPTCY_EFFECT, pnum, false, false, 0);
    // The player stays in the game while the effect runs; ProcessBankruptcyGameOver reads this
    // number afterwards to take him out.
    m_iBankruptPNum = pnum;
    m_bBankruptcyPending = 1;
    return 1;
}

void CBoardProcessBase::ProcessBankruptcyGameOver() {
    CRoomBase* room = EngineRoom();
    if (!room) return;
    // Copied before the member is reset, because the rest of the step needs it and a second call
    // must not find the same player again.
    const int pnum = m_iBankruptPNum;
    m_bBankruptcyPending = 0;
    m_iBankruptPNum = -1;
    if (!IsPlayerNumber(pnum)) {
        DotoNextTurn();
        return;
    }
    // 1-2. Out of the game; the next player in the turn order opens the game turns.
    PLAYSTATE* play = EnginePlayState(pnum);
    play->PlayState = 0;
    play->bBankruptFlag = 1;
    if (pnum == GetFirstPlayerPNum()) SetFirstPlayerPNum(GetNextTurnPnum(pnum));
    SScBankruptcy packet;
    packet.iSvrPNum = pnum;
    // The packet carries a copy, so it is filled after PlayState and the bankrupt flag have their
    // final values.
    packet.PlayState = *play;
    SendPacketToAll(SC_BANKRUPTCY, &packet, sizeof(packet));
    // 3. The last bankruptcy: he stays listed for the result, and the effect ends the game.
    if (room->CheckGameOver()) {
        play->PlayState = 1;
        SetTurnState(TURN_STATE_BANKRUPTCY_EFFECT, pnum, false, false, 0);
        return;
    }
    // 4. The host lets him go; his turn passes on.
    UserDisconnectProccess(EngineUserInfo(pnum)->iUserNum);
    if (pnum == GetNowTurnPNum() && GetTurnState() < TURN_STATE_THROW_DICE) {
        const int next = GetNextTurnPnum(pnum);
        // With no valid next player the turn falls to player 0, so the turn number stays a usable
        // index.
        SetNowTurnPNum(IsPlayerNumber(next) ? next : 0);
        return;
    }
    // The effect state is over either way: the turn goes on (for a player bankrupted in another's turn too).
    DotoNextTurn();
}
