// @file The betting mini-games: the card game (low or high), the dice game (odd or even) and the pinball.
//
// The turn player stakes money and bets up to three times double or nothing; the outcome is decided first
// (option percentages, the luck ability, skills) and the card or the dice shown are then chosen to agree
// with it. Every draw is uniform (GetUniformRandomValue).
#include <algorithm>
#include <cstring>
#include <limits>

#include "data/GlobalDataTypes.h"
#include "rules/CBoardProcessBase.h"
#include "rules/CGamePlayInfo.h"
#include "rules/CRgnInfo.h"
#include "rules/CRoomBase.h"
#include "rules/CSkillActiveManager.h"
#include "rules/GamePacketRecords.h"
#include "rules/SkillRecords.h"
#include "rules/UserInfoMoney.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

constexpr int kMacauDrawnCards = 42; ///< the first cards are drawn, the last six are the shown history
constexpr int kBettingHistory = 6;   ///< cards or dice pairs a game shows
constexpr int kMaxBets = 3;          ///< bets of one game

/// value x factor, saturating at the 64-bit limits.
int64_t Times(int64_t value, int64_t factor) {
    // The builtin reports overflow instead of wrapping. The limit is then picked by the signs of
    // the factors: unlike signs give the minimum, like signs the maximum.
    int64_t product = 0;
    if (__builtin_mul_overflow(value, factor, &product))
        return (value < 0) != (factor < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return product;
}

/// A card's rank is its value modulo 13; ranks 6 to 12 are high (6 is never in the deck), 0 to 5 low.
bool IsHighCard(int card) {
    // Card 33 has rank 7 and is high; card 28 has rank 2 and is low.
    const int rank = card % 13;
    return rank >= 6 && rank <= 12;
}

/// The prize factor of a collect after `bets` won bets (1: x2, 2: x4).
int64_t CollectFactor(int bets) { return bets == 1 ? 2 : 4; }

}  // namespace

// ---- The deck ----

void CBoardProcessBase::BuildMacauDeck() {
    m_dequeMacauDeck.clear();
    // Leaving out 6, 19, 32 and 45 gives 48 cards, 24 low ones of ranks 0 to 5 and 24 high ones of
    // ranks 7 to 12, so neither side is favoured by the deck itself.
    for (int value = 0; value < 52; ++value)
        if (value % 13 != 6) m_dequeMacauDeck.push_back(value);
    m_iMacauDrawIndex = 0;
}

void CBoardProcessBase::ShuffleMacauDeck() {
    // Walks from the back and swaps each place with a random one at or before it, the place itself
    // included, which makes every order equally likely. An empty deck starts at -1 and skips the
    // loop.
    for (int i = static_cast<int>(m_dequeMacauDeck.size()) - 1; i > 0; --i)
        std::swap(m_dequeMacauDeck[static_cast<size_t>(i)],
                  m_dequeMacauDeck[static_cast<size_t>(GetUniformRandomIndex(i + 1))]);
    // The old position means nothing in the new order, so drawing starts at the front again.
    m_iMacauDrawIndex = 0;
}

// ---- Stakes, prizes and the messages ----

int64_t CBoardProcessBase::GetBettingMoney(int pnum, int level) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return 0;
    // The level can be chosen only while no bet has been counted. From the second bet on the level
    // argument is ignored and the fixed one is used, so the stake stays the same for the whole
    // game.
    if (info->m_iBettingCount == 0) {
        info->m_iBettingFixedType = level;
        // A level stored by StartBettingStake outranks the one in the argument, which is why a
        // different level in the first bet's answer has no effect.
        if (info->m_iBettingMacauSelect != 0) info->m_iBettingFixedType = info->m_iBettingMacauSelect;
    }
    const int fixed = info->m_iBettingFixedType;
    if (fixed >= Type_BettingMacau_Low && fixed <= Type_BettingMacau_High) {
        const int64_t stake = GetBettingStakeOfLevel(fixed);
        // A level outside the range, or one whose option is not positive, falls through to the
        // choice below: the middle stake, or the low one when the money does not reach the middle.
        if (stake > 0) return stake;
    }
    info->m_iBettingFixedType = Type_BettingMacau_Mid;
    if (EnginePlayState(GetNowTurnPNum())->tPlayMoney < m_tOption23) {
        info->m_iBettingFixedType = Type_BettingMacau_Low;
        return m_tOption22;
    }
    return m_tOption23;
}

// An unknown level gives 0, which GetBettingMoney treats as having no stake.
int64_t CBoardProcessBase::GetBettingStakeOfLevel(int level) const {
    if (level == Type_BettingMacau_Low) return m_tOption22;
    if (level == Type_BettingMacau_Mid) return m_tOption23;
    if (level == Type_BettingMacau_High) return m_tOption24;
    return 0;
}

int64_t CBoardProcessBase::StartBettingStake(int pnum, int level) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!info) return 0;
    int64_t stake = GetBettingMoney(pnum, level);
    const int64_t money = EnginePlayState(pnum)->tPlayMoney;
    // A level the player cannot pay gives the middle level, or the low one when even that is too dear.
    if (money < stake && info->m_iBettingFixedType > Type_BettingMacau_Low) {
        // With stakes of 50, 200 and 500, a player with 300 who asks for the high level gets the
        // middle one, and a player with 100 gets the low one. The low stake can still be more than
        // the player has; StartBettingGame tests that.
        info->m_iBettingFixedType =
            (info->m_iBettingFixedType > Type_BettingMacau_Mid && money >= m_tOption23) ? Type_BettingMacau_Mid
                                                                                         : Type_BettingMacau_Low;
        stake = GetBettingStakeOfLevel(info->m_iBettingFixedType);
    }
    // The level stays the game's until its end: the first bet's answer cannot change the stake paid.
    info->m_iBettingMacauSelect = info->m_iBettingFixedType;
    return stake;
}

void CBoardProcessBase::TakeBettingStake(int pnum, int64_t stake) {
    PLAYSTATE* play = EnginePlayState(pnum);
    // The balance stops at 0 instead of going negative, while the message carries the full stake.
    // The callers here compare the money with the stake before they come to this point.
    play->tPlayMoney = std::max<int64_t>(0, SaturatingSub(play->tPlayMoney, stake));
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    SendPlayMoneyState(pnum, -1, stake, 0, 0.0f, empty, -1);
}

void CBoardProcessBase::PayBettingPrize(int pnum, int64_t gain, float delay, ACTIVE_SKILL_INFO& skill) {
    PLAYSTATE* play = EnginePlayState(pnum);
    // The addition saturates, so a huge prize cannot wrap the balance round to a negative amount.
    play->tPlayMoney = SaturatingAdd(play->tPlayMoney, gain);
    SendPlayMoneyState(-1, pnum, gain, 1, delay, skill, pnum);
}

// Tells whether a lost stake is partly given back. The fraction 0.0 is a marker for one half,
// which ProcessMacauTotWinGainMoney resolves. The caller's skill is overwritten only when the
// answer is true.
bool CBoardProcessBase::BettingRefund(int pnum, double& fraction, ACTIVE_SKILL_INFO& skill) {
    fraction = 0.0;
    ACTIVE_SKILL_INFO found = ACTIVE_SKILL_INFO::Empty();
    // This skill is asked first and needs no draw: a value of 70 gives back 0.7 of the base. The
    // chance-based skill comes into play only when it is absent.
    const int full = GetApplySkill(SKILL_TYPE_LOSE_TARNELMONEY_BOOSTER2, pnum, found, -1);
    if (full > 0) {
        fraction = full / 100.0;
        skill = found;
        return true;
    }
    const int chance = GetApplySkill(SKILL_TYPE_LOSE_TARNELMONEY_BOOSTER, pnum, found, -1);
    if (chance > 0 && GetUniformRandomValue(1, 100) <= chance) {
        skill = found;  // fraction 0: one half
        return true;
    }
    return false;
}

void CBoardProcessBase::SendBettingMacau(int pnum, int level) {
    SScBettingMacau packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    const int size = static_cast<int>(m_dequeMacauDeck.size());
    // Reads from the back of the deck, last card first. In a full deck of 48 these are cards 47
    // down to 42, which the drawing in ProcessBettingMacau does not reach, so a shown card cannot
    // come up again as a result.
    for (int i = 0; i < kBettingHistory && i < size; ++i)
        packet.iOpenCard[i] = m_dequeMacauDeck[static_cast<size_t>(size - 1 - i)];
    packet.iBettingMoneyType = level;
    SendPacketToAll(SC_BETTING_MACAU, &packet, sizeof(packet));
}

void CBoardProcessBase::SendBettingMacauResult(int pnum, bool won, bool lucky, int card, int count, int level,
                                               int choice, bool collected, int64_t amount,
                                               const ACTIVE_SKILL_INFO& skill) {
    // The pinball shares this message with other meanings: ProcessBettingPinball passes the
    // landing slot as card, the chosen hole as count and the time-out mark as choice.
    SScBettingMacauResult packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.bSucceedFlag = won ? 1 : 0;
    packet.applyAbilityMacauWin = lucky ? 1 : 0;
    packet.iOpenedCardNum = card;
    packet.cBettingCount = static_cast<uint8_t>(count);
    packet.iBettingMoneyType = level;
    packet.iBettingKind = choice;
    packet.bStopFlag = collected ? 1 : 0;
    packet.tGainMoney = amount;
    packet.stSkill = skill;
    SendPacketToAll(SC_BETTING_MACAU_RESULT, &packet, sizeof(packet));
}

bool CBoardProcessBase::set_action_play_AcadeGame(int state, bool& win, bool& stop) {
    // Both outputs are cleared before the recording is read, so a caller may use them even when
    // the method returns false.
    win = false;
    stop = false;
    int recorded[3] = {0, 0, 0};
    if (!TakeComputerRecording(state, recorded)) return false;
    // The first entry tells whether the bet is won and the third whether to stop; the second one
    // is not used here.
    win = recorded[0] == 1;
    stop = recorded[2] == 1;
    return true;
}

// ---- Settlement ----

void CBoardProcessBase::SettleBettingTotals(int pnum, bool won, int64_t amount, int64_t refund) {
    CRoomBase* room = EngineRoom();
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!room || !info) return;
    stETC_ROOM_INFO* extra = room->GetEtcRoomInfo();
    // The player's, the room's and the shared totals move together. The amount is booked as the
    // caller passes it, without a look at the prize or stake actually moved.
    if (won) {
        info->m_tMiniGameWinMoney = SaturatingAdd(info->m_tMiniGameWinMoney, amount);
        room->m_tMiniGameTotWinMoney = SaturatingAdd(room->m_tMiniGameTotWinMoney, amount);
        extra->tWinTotGainMoney = SaturatingAdd(extra->tWinTotGainMoney, amount);
    } else {
        // The refund goes to the player's money only. The lost amount is still booked in full
        // below, so a refund does not shrink the loss totals.
        if (refund > 0) {
            PLAYSTATE* play = EnginePlayState(pnum);
            play->tPlayMoney = SaturatingAdd(play->tPlayMoney, refund);
            ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
            SendPlayMoneyState(-1, pnum, refund, 1, 5.5f, empty, -1);
        }
        info->m_tMiniGameLoseMoney = SaturatingAdd(info->m_tMiniGameLoseMoney, amount);
        room->m_tMiniGameTotLoseMoney = SaturatingAdd(room->m_tMiniGameTotLoseMoney, amount);
        // The shared total is held at 0 or above, so a large loss cannot push it below zero.
        extra->tWinTotGainMoney = std::max<int64_t>(0, SaturatingSub(extra->tWinTotGainMoney, amount));
    }
    // Built after both branches, so the clients get the new total after a win as well as after a
    // loss.
    SScChangeWinTotGainMoney packet;
    packet.tWinTotGainMoney = extra->tWinTotGainMoney;
    SendPacketToAll(SC_CHANGE_WIN_TOT_GAIN_MONAY, &packet, sizeof(packet));
}

void CBoardProcessBase::ProcessMacauTotWinGainMoney(int pnum, bool won, int64_t amount, bool refund, double fraction) {
    CGamePlayInfo* info = EngineGamePlayInfo(pnum);
    if (!EngineRoom() || !info) return;
    int64_t paid = 0;
    if (!won && refund) {
        const int bets = info->m_iBettingCount;
        // The base is what the player stood to lose: the stake at the first bet, twice that at the
        // second, four times at the third. A stake of 100 lost on the third bet with fraction 0
        // gives 400 x 0.5 = 200. The count must already include the lost bet when this runs.
        const int64_t base = Times(amount, bets == 2 ? 2 : (bets == 3 ? 4 : 1));
        paid = TruncateToInt64(static_cast<double>(base) * (fraction == 0.0 ? 0.5 : fraction));
    }
    SettleBettingTotals(pnum, won, amount, paid);
}

void CBoardProcessBase::ProcessPinballTotWinGainMoney(int pnum, bool won, int64_t amount, bool refund) {
    SettleBettingTotals(pnum, won, amount, (!won && refund) ? amount / 2 : 0);
}

// ---- Steps shared by the card and the dice game ----

int64_t CBoardProcessBase::StartBettingGame(int pnum, int level) {
    // Returns the stake, or -1 after it has itself notified the player and ended the turn, so the
    // caller must simply return. The money is only checked here, not taken.
    const int64_t stake = StartBettingStake(pnum, level);
    if (EnginePlayState(pnum)->tPlayMoney >= stake) return stake;
    SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, -1);
    DotoNextTurn();
    return -1;
}

bool CBoardProcessBase::ReadBettingAnswer(int pnum, int state, SCsBetting& answer, int& choice) {
    // Any kind other than 1 or 2 becomes 2, which stands for high in the card game and even in the
    // dice game.
    choice = (answer.iBettingKind == 1 || answer.iBettingKind == 2) ? answer.iBettingKind : 2;
    bool scriptedWin = false;
    if (EnginePlayState(pnum)->bAIPlayer) {
        // A computer player collects after a win unless its script says otherwise.
        answer.bUseFlag = 0;
        bool stop = false;
        if (set_action_play_AcadeGame(state, scriptedWin, stop) && stop) answer.bUseFlag = 1;
    }
    return scriptedWin;
}

int64_t CBoardProcessBase::PayBettingWin(int pnum, int bets, int64_t stake, int64_t factor, float delay,
                                         ACTIVE_SKILL_INFO& skill) {
    // The gain is read again after the skill call, so the payment, the totals and the returned
    // amount agree.
    int64_t gain = Times(stake, factor);
    if (CSkillActiveManager* skills = EngineSkills())
        skills->SkillActiveMacaoWin(pnum, bets, gain, skill, 0, nullptr);
    PayBettingPrize(pnum, gain, delay, skill);
    // The stake left the balance at the start of the game, so only the profit is booked: a stake
    // of 100 at factor 4 pays 400 and books 300.
    ProcessMacauTotWinGainMoney(pnum, true, SaturatingSub(gain, stake), false, 0.0);
    return gain;
}

bool CBoardProcessBase::DecideBettingWin(int pnum, int bets, bool diceGame, bool& lucky, ACTIVE_SKILL_INFO& skill) {
    // The options are percentages and the draws run to 1000, hence the factor: an option of 45
    // becomes 450.
    int percent = static_cast<int>(bets == 0 ? m_tOption30 : (bets == 1 ? m_tOption31 : m_tOption32)) * 10;
    bool won = false;
    lucky = false;
    if (CSkillActiveManager* skills = EngineSkills()) skills->SkillActiveMacao(pnum, bets, percent, won, skill);
    // A win forced by the skills needs no draw, and lucky stays false for it.
    if (won) return true;
    // Percent is read after SkillActiveMacao has run, so a change made there counts. The ability
    // is added in thousandths: 450 and an ability of 50 give 500.
    const int chance = GetApplyAbility(Ability_Kind_Macau_Win, pnum) + percent;
    const int draw = GetUniformRandomValue(1, 1000);
    if (diceGame) {
        won = draw < chance;
        // Lucky is only a mark for the result message and does not touch the win. With percent 450
        // the limit is 360, so a winning throw is marked when this second draw is 360 or more.
        lucky = won && GetUniformRandomValue(1, 1000) >= TruncateToInt32(static_cast<float>(percent) * 0.8f);
    } else {
        // The card game includes the limit and the dice game does not: at a chance of 500 the
        // cards win on 500 of the 1000 draws, the dice on 499.
        won = draw <= chance;
        lucky = won && GetApplyAbilityNotCorrect(Ability_Kind_Macau_Win, pnum) >= GetUniformRandomValue(1, 1000);
    }
    return won;
}

void CBoardProcessBase::SettleBettingLoss(int pnum, int64_t stake, ACTIVE_SKILL_INFO& skill) {
    double fraction = 0.0;
    // The bet must be counted before this is called, because the refund is scaled by
    // m_iBettingCount. Both games store the new count first.
    const bool refund = BettingRefund(pnum, fraction, skill);
    ProcessMacauTotWinGainMoney(pnum, false, stake, refund, fraction);
}

// ---- The card game ----

void CBoardProcessBase::DotoBettingMacau() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    const int64_t stake = StartBettingGame(pnum, info->m_stBettingMacau.iBettingMoneyType);
    if (stake < 0) return;
    // The stake is paid once for the whole game. ProcessBettingMacau asks for the amount again to
    // work out prizes but does not take it a second time.
    TakeBettingStake(pnum, stake);
    SetTurnState(TURN_STATE_BETTING_MACAU, pnum, false, false, 0);
    // Has to come before the message, because SendBettingMacau shows the last six cards of the new
    // order.
    ShuffleMacauDeck();
    // Sends the fixed level and not the requested one, since StartBettingStake may have lowered
    // it.
    SendBettingMacau(pnum, info->m_iBettingFixedType);
}

void CBoardProcessBase::ProcessBettingMacau() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    SCsBettingMacau& answer = info->m_stBettingMacau;
    const int bets = info->m_iBettingCount;
    // A game ends with its third bet, so an answer that arrives after that is ignored and pays
    // nothing.
    if (bets >= kMaxBets) return;

    // 1. The answer.
    int choice = 2;
    const bool scriptedWin = ReadBettingAnswer(pnum, TURN_STATE_BETTING_MACAU, answer, choice);

    // 2-3. The stake, and the collect after a won bet.
    const int64_t stake = GetBettingMoney(pnum, answer.iBettingMoneyType);
    const int level = info->m_iBettingFixedType;
    const bool ruleChangeBoard = GetMapKind() == MapKind_TempleMap;
    // Collecting needs at least one won bet; without one the flag is not looked at and the bet is
    // played. After two wins a stake of 100 pays 400, and the count is sent unchanged because no
    // new bet took place.
    if (!answer.bUseFlag && bets >= 1) {
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        const int64_t gain = PayBettingWin(pnum, bets, stake, CollectFactor(bets), 1.0f, skill);
        SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, pnum, true, false, 1);
        SendBettingMacauResult(pnum, false, false, 0, bets, level, choice, true, gain, skill);
        return;
    }

    // 4. Without a deck there is nothing to draw.
    const int drawn = std::min(kMacauDrawnCards, static_cast<int>(m_dequeMacauDeck.size()));
    if (drawn <= 0) {
        DotoNextTurn();
        return;
    }

    // 5. The outcome: the bet skills, else the win chance (per mille) with the luck ability. A scripted
    // win of a computer player is decided here too, so the card shown below agrees with it.
    bool lucky = false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    bool won = DecideBettingWin(pnum, bets, false, lucky, skill) || scriptedWin;

    // 6. The guaranteed win of the first bet of the turn.
    if (info->m_iMacauResolvedCount == 0 && bets == 0 && room->m_iArcadeMostWinValue > 0) {
        USERINFO* user = EngineUserInfo(pnum);
        CRgnInfo* tables = GetMainRgnInfo();
        const int userLevel = tables ? tables->GetExpToLevel(GetUserInfoInt32(*user, USERINFO_OFFSET_EXP)) : 0;
        int left = GetUserInfoInt32(*user, USERINFO_OFFSET_ARCADE_MOST_WIN_LEFT);
        if (room->m_iArcadeMostWinValue >= userLevel && left > 0) {
            won = true;
            // One of the guaranteed wins is used up even if the draw had already won the bet.
            --left;
            SetUserInfoInt32(*user, USERINFO_OFFSET_ARCADE_MOST_WIN_LEFT, left);
            globallog_notice("ArcadeMostWin!! LeftCount: %d", left);
        }
    }

    // 7. The card shown: drawn cyclically over the first 42 cards until one agrees with the outcome.
    const bool wantHigh = won ? (choice == 2) : (choice != 2);
    // The outcome and the choice together fix the side: a win on high or a loss on low needs a
    // high card, a win on low or a loss on high needs a low one.
    int card = 0;
    // One round at most. With the full deck at least 18 of the first 42 cards belong to each side,
    // because only 24 of either exist, so a fitting card turns up before the round is over.
    for (int tries = 0; tries < drawn; ++tries) {
        if (m_iMacauDrawIndex < 0 || m_iMacauDrawIndex >= drawn) m_iMacauDrawIndex = 0;
        card = m_dequeMacauDeck[static_cast<size_t>(m_iMacauDrawIndex)];
        // The position is kept between bets, so the next bet goes on from the following card
        // instead of showing the same one again. After the last drawable card it wraps to the
        // front.
        m_iMacauDrawIndex = (m_iMacauDrawIndex + 1) % drawn;
        if (IsHighCard(card) == wantHigh) break;
    }

    // 8-11. Count the bet; the third win pays eight times, a win goes on, a loss may refund.
    const int count = bets + 1;
    // Stored before the settlement, because the refund of a loss reads this field to find its
    // base.
    info->m_iBettingCount = count;
    int64_t amount = 0;
    if (won && count >= kMaxBets) {
        // The third win is three doublings: a stake of 100 pays 800, of which 700 is booked as
        // profit.
        amount = PayBettingWin(pnum, count, stake, 8, ruleChangeBoard ? 6.0f : 3.0f, skill);
        AddMission_BettingMacau(pnum);
        SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, pnum, true, false, ruleChangeBoard ? 5 : 2);
    } else if (won) {
        // The same state is set again so that the player can collect or bet once more; nothing is
        // paid yet and the message carries amount 0.
        SetTurnState(TURN_STATE_BETTING_MACAU, pnum, false, false, 0);
    } else {
        SettleBettingLoss(pnum, stake, skill);
        AddMission_BettingMacau(pnum);
        SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, pnum, true, false, ruleChangeBoard ? 5 : 3);
    }
    SendBettingMacauResult(pnum, won, lucky, card, count, level, choice, false, amount, skill);

    // 12. The answer is used up.
    std::memset(&answer, 0, sizeof(answer));
    // Unlike the bet count this grows with every resolved bet and is not advanced by a collect. It
    // keeps the guaranteed win from being given again.
    ++info->m_iMacauResolvedCount;
}

// ---- The dice game ----

void CBoardProcessBase::DotoBettingKangwon() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    // Only checks that the stake can be paid. The dice game takes it in ProcessBettingKangwon at
    // the first bet, so the returned amount is not kept.
    if (StartBettingGame(pnum, info->m_stBettingKangwon.iBettingMoneyType) < 0) return;
    SetTurnState(TURN_STATE_BETTING_KANGWON, pnum, false, false, 0);
    SScBettingKangwon packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    int i = 0;
    // The history runs from the oldest pair to the newest. Places without a pair yet stay zero
    // from the memset, and no real die shows 0.
    for (const std::pair<int, int>& pair : m_dequeKangwonHistory) {
        if (i >= kBettingHistory) break;
        packet.stDiceHistory[i][0] = pair.first;
        packet.stDiceHistory[i][1] = pair.second;
        ++i;
    }
    SendPacketToAll(SC_BETTING_KANGWON, &packet, sizeof(packet));
}

void CBoardProcessBase::ProcessBettingKangwon() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    const int pnum = GetNowTurnPNum();
    SCsBettingKangwon& answer = info->m_stBettingKangwon;
    const int bets = info->m_iBettingCount;
    if (bets >= kMaxBets) return;

    int choice = 2;
    const bool scriptedWin = ReadBettingAnswer(pnum, TURN_STATE_BETTING_KANGWON, answer, choice);

    // The stake is taken at the first bet.
    const int64_t stake = GetBettingMoney(pnum, answer.iBettingMoneyType);
    const int level = info->m_iBettingFixedType;
    if (bets == 0) {
        // The money is compared again because the stake was not taken when the game opened and the
        // balance may have changed since.
        if (EnginePlayState(pnum)->tPlayMoney < stake) {
            SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, -1);
            DotoNextTurn();
            return;
        }
        TakeBettingStake(pnum, stake);
    }

    const bool ruleChangeBoard = GetMapKind() == MapKind_TempleMap;
    // Filled in here with what the collect and the bet have in common; each path then adds its own
    // fields. A collect leaves the dice at zero.
    SScBettingKangwonResult packet;
    std::memset(&packet, 0, sizeof(packet));
    packet.iSvrPNum = pnum;
    packet.iBettingMoneyType = level;
    packet.iBettingKind = choice;
    if (!answer.bUseFlag && bets >= 1) {
        ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
        const int64_t gain = PayBettingWin(pnum, bets, stake, CollectFactor(bets), 4.0f, skill);
        SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, pnum, true, false, ruleChangeBoard ? 5 : 3);
        packet.cBettingCount = static_cast<uint8_t>(bets);
        packet.bStopFlag = 1;
        packet.tGainMoney = gain;
        packet.stSkill = skill;
        SendPacketToAll(SC_BETTING_KANGWON_RESULT, &packet, sizeof(packet));
        return;
    }

    // The outcome (strictly below the chance), then two dice whose sum has the parity it needs.
    bool lucky = false;
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    // The draw is made in any case and the script can only turn a loss into a win. Both are
    // settled before the dice, so the dice shown agree with the result.
    const bool won = DecideBettingWin(pnum, bets, true, lucky, skill) || scriptedWin;
    const bool wantEven = won ? (choice == 2) : (choice != 2);
    int first = GetUniformRandomValue(1, 6);
    const int second = GetUniformRandomValue(1, 6);
    // Moving one die by one flips the parity and keeps it between 1 and 6. With 3 and 4 thrown and
    // an even sum needed, the first die becomes 2 and the sum 6; a 1 goes up to 2 instead of down
    // to 0.
    if ((((first + second) % 2) == 0) != wantEven) first = first == 1 ? 2 : first - 1;
    // The pair is stored after the correction, so the history shows the dice the players saw.
    // Older pairs are dropped from the front to keep six.
    m_dequeKangwonHistory.push_back(std::make_pair(first, second));
    while (m_dequeKangwonHistory.size() > static_cast<size_t>(kBettingHistory)) m_dequeKangwonHistory.pop_front();

    const int count = bets + 1;
    info->m_iBettingCount = count;
    if (won && count >= kMaxBets) {
        packet.tGainMoney = PayBettingWin(pnum, count, stake, 8, 5.5f, skill);
        AddMission_BettingMacau(pnum);
        SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, pnum, true, false, 5);
    } else if (won) {
        SetTurnState(TURN_STATE_BETTING_KANGWON, pnum, false, false, 0);
    } else {
        SettleBettingLoss(pnum, stake, skill);
        AddMission_BettingMacau(pnum);
        SetTurnState(TURN_STATE_RESERVE_NEXT_TURN, pnum, true, false, 4);
    }
    packet.bSucceedFlag = won ? 1 : 0;
    packet.applyAbilityWin = lucky ? 1 : 0;
    packet.stDiceNum[0] = first;
    packet.stDiceNum[1] = second;
    packet.cBettingCount = static_cast<uint8_t>(count);
    packet.stSkill = skill;
    SendPacketToAll(SC_BETTING_KANGWON_RESULT, &packet, sizeof(packet));
    std::memset(&answer, 0, sizeof(answer));
}

// ---- The pinball ----

void CBoardProcessBase::DotoBettingPinball() {
    if (!BeginTurnStep()) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    const int seed = room->GetRoomInfo()->seedType;
    // Only the lowest stake is asked for, since the player has not picked a level yet. The money
    // is taken in ProcessBettingPinball.
    if (EnginePlayState(pnum)->tPlayMoney < GetOptionData(seed, Type_BettingPinball_Money_Low)) {
        SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, -1);
        DotoNextTurn();
        return;
    }
    SetTurnState(TURN_STATE_BETTING_PINBALL, pnum, false, false, 0);
    ShuffleMacauDeck();
    SendBettingMacau(pnum, 0);
}

int CBoardProcessBase::GetRandomPinballHole(int hole, bool& lucky) {
    lucky = false;
    CRoomBase* room = EngineRoom();
    // A hole outside 0 to 2 is handed back unchanged, so the option lookups below are not indexed
    // with it.
    if (!room || hole < 0 || hole > 2) return hole;
    const int pnum = GetNowTurnPNum();
    const int seed = room->GetRoomInfo()->seedType;
    const double ability = GetApplyAbility(Ability_Kind_Macau_Win, pnum);
    // The base chance in thousandths plus a share of the ability: an option of 50, an ability of
    // 40 and a hole share of 25 give 500 + 10 = 510.
    const double s = 10.0 * static_cast<double>(GetOptionData(seed, Type_BettingPinball_Percent_Hole0 + hole)) +
                     ability * static_cast<double>(GetOptionData(seed, Type_BettingPinball_Hole_Card_Percent0 + hole)) /
                         100.0;
    // The dearer holes use a higher power of the same chance, scaled back to thousandths. A value
    // of 500 gives 500 for hole 1, 250 for hole 0 and 125 for hole 2, in line with their prizes of
    // two, four and eight times the stake.
    const double threshold = hole == 1 ? s : (hole == 0 ? s * s / 1000.0 : s * s * s / 1000000.0);
    if (GetUniformRandomValue(1, 1000) < TruncateToInt64(threshold)) {
        lucky = GetApplyAbilityNotCorrect(Ability_Kind_Macau_Win, pnum) >= GetUniformRandomValue(1, 1000);
        return hole;
    }
    // A miss must not return the chosen hole, because the caller takes ball == hole as a win. From
    // hole 0 the ball goes to hole 1 in ten of fifteen cases and to hole 2 in five; from hole 2 it
    // goes to hole 1 in ten and to hole 0 in five; from hole 1 both others are equally likely.
    if (hole == 0) return GetUniformRandomValue(1, 15) > 10 ? 2 : 1;
    if (hole == 1) return GetUniformRandomValue(1, 10) <= 5 ? 0 : 2;
    return GetUniformRandomValue(1, 15) > 5 ? 1 : 0;
}

bool CBoardProcessBase::GetRandomPinballAbilityMacauWin(int hole) {
    CRoomBase* room = EngineRoom();
    if (!room) return false;
    const int seed = room->GetRoomInfo()->seedType;
    const double ability = GetApplyAbility(Ability_Kind_Macau_Win, GetNowTurnPNum());
    int64_t weights[3] = {0, 0, 0};
    int64_t sum = 0;
    for (int i = 0; i < 3; ++i) {
        weights[i] = TruncateToInt64(
            static_cast<double>(GetOptionData(seed, Type_BettingPinball_Hole_Card_Percent0 + i)) * 0.01 * ability);
        sum = SaturatingAdd(sum, weights[i]);
    }
    // Weights of 20, 10 and 5 give a draw from 0 to 35: up to 20 is hole 0, 21 to 30 hole 1 and 31
    // to 35 hole 2. The return value only tells whether that draw matches the hole asked for.
    const int r = GetUniformRandomValue(0, ClampToInt32(sum));
    int drawn = -1;
    if (r <= weights[0])
        drawn = 0;
    else if (r <= weights[0] + weights[1])
        drawn = 1;
    else if (r <= sum)
        drawn = 2;
    return drawn == hole;
}

int CBoardProcessBase::GetRandomDetailHole(int hole) {
    // The 20 slots are split 5, 10 and 5 between holes 0, 1 and 2. Any other hole gives slot 6,
    // the first one of hole 1.
    if (hole == 0) return GetUniformRandomValue(1, 5);
    if (hole == 1) return GetUniformRandomValue(6, 15);
    if (hole == 2) return GetUniformRandomValue(16, 20);
    return 6;
}

void CBoardProcessBase::ProcessBettingPinball() {
    CGamePlayInfo* info = BeginTurnStep();
    if (!info) return;
    CRoomBase* room = EngineRoom();
    const int pnum = GetNowTurnPNum();
    SCsBettingPinball& answer = info->m_stBettingPinball;
    // The hole and the stake level come from the player: anything else than a hole 0..2 or a pinball
    // level 106..108 is taken as the time-out answer would take it.
    int hole = answer.iHoleNum;
    // An invalid hole is replaced by a random one before anything is paid, so the rest of the
    // method can rely on 0 to 2.
    if (hole < 0 || hole > 2) hole = GetUniformRandomIndex(3);
    int level = answer.iBettingType;
    if (level < Type_BettingPinball_Money_Low || level > Type_BettingPinball_Money_High)
        level = Type_BettingPinball_Money_Low;

    // 1-2. The stake, the low one when the chosen one is too dear.
    const int seed = room->GetRoomInfo()->seedType;
    PLAYSTATE* play = EnginePlayState(pnum);
    int64_t stake = GetOptionData(seed, level);
    if (play->tPlayMoney < stake) {
        // Falls straight to the low level without trying the middle one. The level is changed
        // along with the stake, so the result message names what was really paid.
        level = Type_BettingPinball_Money_Low;
        stake = GetOptionData(seed, level);
        if (play->tPlayMoney < stake) {
            SendGameNotify(pnum, GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, -1);
            DotoNextTurn();
            return;
        }
    }
    // Taken before the ball is drawn. A loss thus needs no further deduction, and a win pays back
    // the stake as part of the prize.
    TakeBettingStake(pnum, stake);

    // 3. The ball; a computer player's scripted win puts it into the chosen hole.
    bool lucky = false;
    int ball = GetRandomPinballHole(hole, lucky);
    bool scriptedWin = false;
    bool stop = false;
    // The script can only force a win; the stop value is fetched because the call requires it and
    // is not used. The random draw above is made either way.
    if (play->bAIPlayer && set_action_play_AcadeGame(TURN_STATE_BETTING_PINBALL, scriptedWin, stop) && scriptedWin)
        ball = hole;
    const bool won = ball == hole;

    // 4-5. The prize by the hole, or the loss with its refund.
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    int64_t amount = stake;
    if (won) {
        // Hole 0 pays four times the stake, hole 1 twice and hole 2 eight times, so a stake of 100
        // in hole 2 gives 800.
        int64_t gain = Times(stake, ball == 0 ? 4 : (ball == 1 ? 2 : 8));
        if (CSkillActiveManager* skills = EngineSkills())
            skills->SkillActiveMacaoWin(pnum, ball == 2 ? 3 : 0, gain, skill, 0, nullptr);
        PayBettingPrize(pnum, gain, 5.5f, skill);
        ProcessPinballTotWinGainMoney(pnum, true, gain, false);
        amount = gain;
    } else {
        SettleBettingLoss(pnum, stake, skill);
    }

    // 6-7. The landing slot, the result and the effect state.
    const int slot = GetRandomDetailHole(ball);
    SendBettingMacauResult(pnum, won, won && lucky, slot, hole, level, answer.bTimeOut, false, amount, skill);
    std::memset(&answer, 0, sizeof(answer));
    // The card game's answer is cleared too, so nothing left in it can be read as the answer of a
    // later game.
    std::memset(&info->m_stBettingMacau, 0, sizeof(info->m_stBettingMacau));
    SetTurnState(TURN_STATE_BETTING_PINBALL_EFFECT, pnum, false, false, 0);
}
