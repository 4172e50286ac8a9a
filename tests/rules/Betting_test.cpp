// @file The betting mini-games on the generated data set: stakes and their fallback, the card game's
// course, payouts and refunds, the shown card and dice agreeing with the outcome, the pinball thresholds
// and payouts, and the bytes of the result record.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;

namespace {

// The stakes double from level to level, yet the balance after a single charge still tells which
// one was taken: from 1000 it leaves 900, 800 or 600.
constexpr int64_t kLow = 100;
constexpr int64_t kMid = 200;
constexpr int64_t kHigh = 400;

/// Two humans, player 0 current on the card game's block with `money`; stakes 100/200/400 and the
/// three win chances in percent.
void Ready(EconomyHost& host, int64_t money, int win0 = 50, int win1 = 50, int win2 = 50) {
    // A fatal gtest assertion needs a void function and returns from that function alone. If the
    // data set does not load, the options below stay unset while the calling test runs on.
    ASSERT_TRUE(host.loaded);
    host.options[Type_BettingMacau_Low] = kLow;
    host.options[Type_BettingMacau_Mid] = kMid;
    host.options[Type_BettingMacau_High] = kHigh;
    host.options[Type_Macau_Win_Percent_0] = win0;
    host.options[Type_Macau_Win_Percent_1] = win1;
    host.options[Type_Macau_Win_Percent_2] = win2;
    host.StartPlaying({false, false});
    host.Stand(0, 14);
    host.SetMoney(0, money);
    // Drops the packets recorded during the set-up, so that counts and index 0 in the tests refer
    // to the game itself.
    host.Clear();
}

/// The player's answer to one bet (choice 1 low, 2 high; `go` continue, else collect).
void Bet(EconomyHost& host, int choice, bool go, int level = 0) {
    // The choice is sent even when collecting; the tests pass 0 then, and the last field alone
    // tells continue (1) from collect (0).
    const SCsBettingMacau answer = {host.GetUserInfo(0)->iUserNum, choice, level, static_cast<uint8_t>(go ? 1 : 0)};
    host.room.RecvBettingMacau(0, &answer);
}

/// Enters the stake choice and answers it with `level`, which starts the game.
void Start(EconomyHost& host, int level) {
    // The selection state has to be entered first, because the answer below is the reply to it.
    // The stake is already gone from the player's money when this helper returns.
    host.SetTurnState(TURN_STATE_BETTING_MACAU_SELECT, 0, false, false, 0);
    const SCsBettingMacauSelect select = {0, level};
    host.room.RecvBettingMacauSelect(0, &select);
}

// Without a recorded result this returns a value-initialised record whose fields read 0. A check
// for 0 therefore says little on its own, while a check for 1 or for a count also shows that a
// result was sent.
SScBettingMacauResult LastResult(const EconomyHost& host) {
    const std::vector<rulestest::RecordedPacket> results = host.Of(SC_BETTING_MACAU_RESULT);
    return results.empty() ? SScBettingMacauResult{} : results.back().As<SScBettingMacauResult>();
}

// Ranks 0 to 5 are low and the rest high. Rank 6 would count as high but is not in the deck, which
// leaves six ranks on each side. Card 18 has rank 5 and is low; card 20 has rank 7 and is high.
bool IsHigh(int card) { return card % 13 >= 6; }

}  // namespace

// Levels 22, 23 and 24 are the low, middle and high stake. A level that is too dear steps down
// until the player can pay, and a number that is no level is treated as the middle one first.
TEST(Betting, StakeLevelFallsBackToWhatThePlayerCanPay) {
    struct Case {
        int64_t money;
        int chosen;
        int played;
        int64_t stake;
    };
    // With 300 the high stake of 400 is out of reach and 200 is played. With 150 and level 7, the
    // middle stake is taken as the default, is too dear as well, and ends at 100.
    const Case cases[] = {
        {1000, 24, 24, kHigh}, {300, 24, 23, kMid}, {150, 24, 22, kLow}, {150, 23, 22, kLow},
        {1000, 22, 22, kLow},  {1000, 0, 23, kMid}, {150, 7, 22, kLow},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps the money, the deck and the packets of one case out of
        // the next.
        EconomyHost host("betting_stake");
        Ready(host, c.money);
        Start(host, c.chosen);
        EXPECT_EQ(TURN_STATE_BETTING_MACAU, host.GetTurnState()) << c.money << " " << c.chosen;
        ASSERT_EQ(1u, host.Of(SC_BETTING_MACAU).size());
        const SScBettingMacau game = host.Of(SC_BETTING_MACAU)[0].As<SScBettingMacau>();
        // The unary plus makes a plain value of the packet field. The gtest macros take their
        // operands by reference, and record fields can lie unaligned, such as the card at byte 6
        // of the result record. It also makes byte fields print as numbers.
        EXPECT_EQ(c.played, +(game.iBettingMoneyType)) << c.money << " " << c.chosen;
        EXPECT_EQ(c.money - c.stake, host.Money(0)) << c.money << " " << c.chosen;
        // The six history cards are the deck's last six, the last one first.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(host.GetMacauDeck()[47 - i], +(game.iOpenCard[i]));
    }
}

// 99 is one below the low stake, the boundary at which no level is left to fall back to. No game
// opens, nothing is charged and the turn goes to player 1.
TEST(Betting, PlayerWhoCannotPayTheLowStakeIsToldAndTheTurnEnds) {
    EconomyHost host("betting_poor");
    Ready(host, 99);
    Start(host, 22);
    EXPECT_TRUE(host.Of(SC_BETTING_MACAU).empty());
    ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
    EXPECT_EQ(99, host.Money(0));
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

TEST(Betting, DeckHoldsFortyEightCardsWithoutRankSix) {
    EconomyHost host("betting_deck");
    const std::deque<int>& deck = host.GetMacauDeck();
    ASSERT_EQ(48u, deck.size());
    std::vector<int> seen(52, 0);
    for (int card : deck) {
        // These bounds must hold before the card is used as an index into the 52 counters, so they
        // are fatal assertions.
        ASSERT_GE(card, 0);
        ASSERT_LT(card, 52);
        EXPECT_NE(6, card % 13);
        ++seen[static_cast<size_t>(card)];
    }
    // The values 6, 19, 32 and 45 have rank 6 and must be absent; each other value must occur
    // exactly once, which the size of 48 alone would not show.
    for (int value = 0; value < 52; ++value) EXPECT_EQ(value % 13 == 6 ? 0 : 1, seen[static_cast<size_t>(value)]);
}

// Each win doubles what is at stake: 2, 4, then 8 times the stake. Chances of 100 make the three
// wins certain, so no random seed is needed.
TEST(Betting, ThreeWinsPayEightTimesTheStakeAndEndTheTurn) {
    EconomyHost host("betting_three");
    Ready(host, 1000, 100, 100, 100);
    Start(host, 23);
    for (int bet = 1; bet <= 3; ++bet) {
        // The choices run high, low, high. As each bet is won, the shown card must be low in the
        // second bet and high in the other two.
        Bet(host, bet == 2 ? 1 : 2, true);
        const SScBettingMacauResult result = LastResult(host);
        EXPECT_EQ(1, +(result.bSucceedFlag));
        EXPECT_EQ(bet, +(result.cBettingCount));
        EXPECT_EQ(23, +(result.iBettingMoneyType));
        EXPECT_EQ(0, +(result.bStopFlag));
        EXPECT_EQ(bet == 2 ? 1 : 2, +(result.iBettingKind));
        EXPECT_EQ(bet == 2, !IsHigh(result.iOpenedCardNum));
        // The gain stays 0 while the game can go on, and the third win pays without a collect
        // answer: 8 * 200 = 1600.
        EXPECT_EQ(bet < 3 ? 0 : 8 * kMid, +(result.tGainMoney));
        EXPECT_EQ(bet < 3 ? TURN_STATE_BETTING_MACAU : TURN_STATE_RESERVE_NEXT_TURN, host.GetTurnState());
    }
    // 1000 - 200 + 1600 = 2400. The totals below count the net win, 1600 - 200 = 1400, which is
    // seven stakes.
    EXPECT_EQ(1000 - kMid + 8 * kMid, host.Money(0));
    const SScPlayMoneyState prize = host.Of(SC_PLAY_MONEY_STATE).back().As<SScPlayMoneyState>();
    EXPECT_EQ(8 * kMid, +(prize.tChangedPlayMoney));
    EXPECT_FLOAT_EQ(3.0f, +(prize.fDelaySec));
    EXPECT_EQ(2, +(host.Of(SC_TURN_STATE).back().As<SScTurnState>().iTurnLimitSec));
    // The net win raises the totals and the balance (23016).
    EXPECT_EQ(7 * kMid, +(host.room.GetEtcRoomInfo()->tWinTotGainMoney));
    EXPECT_EQ(7 * kMid, host.room.m_tMiniGameTotWinMoney);
    EXPECT_EQ(7 * kMid, host.GetGamePlayInfo(0)->m_tMiniGameWinMoney);
    EXPECT_EQ(7 * kMid, +(host.Of(SC_CHANGE_WIN_TOT_GAIN_MONAY).back().As<SScChangeWinTotGainMoney>().tWinTotGainMoney));
    // A fourth answer does nothing.
    host.Clear();
    // The betting state is put back by hand so that the turn state cannot be what stops the fourth
    // answer; the three bets already played must do it.
    host.SetTurnState(TURN_STATE_BETTING_MACAU, 0, false, false, 0);
    host.Clear();
    Bet(host, 2, true);
    EXPECT_TRUE(host.Of(SC_BETTING_MACAU_RESULT).empty());
}

TEST(Betting, CollectAfterTheSecondWinPaysFourTimesTheStake) {
    EconomyHost host("betting_collect");
    Ready(host, 1000, 100, 100, 100);
    host.room.GetRoomInfo()->mapKind = MapKind_TempleMap;
    Start(host, 22);
    Bet(host, 2, true);
    Bet(host, 2, true);
    // Clearing here makes the first money packet below the payout of the collect.
    host.Clear();
    Bet(host, 0, false);
    const SScBettingMacauResult result = LastResult(host);
    // A collect is reported as no win, with the stop flag set and the count still at the two bets
    // played. The success flag alone therefore does not tell a collect from a loss.
    EXPECT_EQ(0, +(result.bSucceedFlag));
    EXPECT_EQ(1, +(result.bStopFlag));
    EXPECT_EQ(2, +(result.cBettingCount));
    EXPECT_EQ(4 * kLow, +(result.tGainMoney));
    // Two wins turn the stake of 100 into 400, so the balance is 1000 - 100 + 400 = 1300.
    EXPECT_EQ(1000 - kLow + 4 * kLow, host.Money(0));
    EXPECT_FLOAT_EQ(1.0f, +(host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>().fDelaySec));
    const SScTurnState state = host.Of(SC_TURN_STATE).back().As<SScTurnState>();
    EXPECT_EQ(TURN_STATE_RESERVE_NEXT_TURN, +(state.iTurnState));
    EXPECT_EQ(1, +(state.iTurnLimitSec));
    EXPECT_EQ(1, +(state.bStopTimeCheckFlag));
}

TEST(Betting, LossOnTheThirdBetRefundsHalfOfFourStakesWithTheChanceSkill) {
    EconomyHost host("betting_refund");
    // The third chance of 0 forces the loss after two certain wins, when four stakes are at risk.
    Ready(host, 1000, 100, 100, 0);
    // A value of 100 makes the skill's chance certain, so the refund does not depend on a draw.
    host.skillValues[SKILL_TYPE_LOSE_TARNELMONEY_BOOSTER * 10 + 0] = 100;
    Start(host, 23);
    Bet(host, 1, true);
    Bet(host, 1, true);
    host.Clear();
    Bet(host, 1, true);
    const SScBettingMacauResult result = LastResult(host);
    EXPECT_EQ(0, +(result.bSucceedFlag));
    EXPECT_EQ(3, +(result.cBettingCount));
    EXPECT_TRUE(IsHigh(result.iOpenedCardNum));  // lost on "low"
    EXPECT_EQ(0, +(result.tGainMoney));
    // The result names the skill that paid the refund, as 9000 plus its type; without a refund
    // skill the field is 0. The refund itself is not in the gain field, which stays 0 on a loss.
    EXPECT_EQ(9000 + SKILL_TYPE_LOSE_TARNELMONEY_BOOSTER, +(result.stSkill.iSkillUID));
    // Half of four stakes back.
    EXPECT_EQ(1000 - kMid + 2 * kMid, host.Money(0));
    const SScPlayMoneyState refund = host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>();
    EXPECT_EQ(2 * kMid, +(refund.tChangedPlayMoney));
    EXPECT_FLOAT_EQ(5.5f, +(refund.fDelaySec));
    EXPECT_EQ(3, +(host.Of(SC_TURN_STATE).back().As<SScTurnState>().iTurnLimitSec));
    EXPECT_EQ(kMid, host.room.m_tMiniGameTotLoseMoney);
    EXPECT_EQ(0, +(host.room.GetEtcRoomInfo()->tWinTotGainMoney));  // never below 0
}

TEST(Betting, RefundSkillOfAFixedShareAndNoRefundWithoutSkills) {
    {
        EconomyHost host("betting_refund34");
        Ready(host, 1000, 0);
        // For this skill the value is the share paid back, not a chance. The loss comes on the
        // first bet, so the share is taken of a single stake: 30 % of 400 is 120, leaving 720.
        host.skillValues[SKILL_TYPE_LOSE_TARNELMONEY_BOOSTER2 * 10 + 0] = 30;
        Start(host, 24);
        Bet(host, 2, true);
        EXPECT_EQ(0, +(LastResult(host).bSucceedFlag));
        EXPECT_EQ(1000 - kHigh + 120, host.Money(0));  // 30 % of one stake
    }
    {
        EconomyHost host("betting_norefund");
        Ready(host, 1000, 0);
        Start(host, 24);
        Bet(host, 2, true);
        EXPECT_EQ(1000 - kHigh, host.Money(0));
        EXPECT_EQ(0, +(LastResult(host).stSkill.iSkillUID));
    }
}

TEST(Betting, ShownCardAlwaysAgreesWithTheOutcomeOverSeededGames) {
    int wins = 0;
    int losses = 0;
    for (long seed = 1; seed <= 40; ++seed) {
        // Seeding comes before the host is built, so that random draws during its set-up are
        // repeatable too.
        srand48(seed);
        EconomyHost host("betting_seeded");
        Ready(host, 100000);
        Start(host, 22);
        // A loss moves the turn state on and ends the loop early, so a game has one to three bets.
        for (int bet = 0; bet < 3 && host.GetTurnState() == TURN_STATE_BETTING_MACAU; ++bet) {
            // Alternates the choice within a game and between seeds: seed 1 bets high, low, high
            // and seed 2 low, high, low.
            const int choice = 1 + static_cast<int>(seed + bet) % 2;
            Bet(host, choice, true);
            const SScBettingMacauResult result = LastResult(host);
            ASSERT_NE(6, +(result.iOpenedCardNum) % 13);
            const bool high = IsHigh(result.iOpenedCardNum);
            // Won must mean that choice and card are on the same side. A low choice with a low
            // card compares false with false, which is a win.
            EXPECT_EQ(result.bSucceedFlag != 0, (choice == 2) == high) << seed << " " << bet;
            (result.bSucceedFlag ? wins : losses)++;
        }
    }
    // Both outcomes must turn up often enough; otherwise the agreement above would be tested for
    // one of them only.
    EXPECT_GT(wins, 10);
    EXPECT_GT(losses, 10);
}

TEST(Betting, GuaranteedWinOfTheFirstBetUsesTheUsersCounter) {
    EconomyHost host("betting_guaranteed");
    // With all chances at 0, a win can come from the guarantee alone.
    Ready(host, 1000, 0, 0, 0);
    host.room.m_iArcadeMostWinValue = 50;
    SetUserInfoInt32(host.room.m_stUserInfo[0], USERINFO_OFFSET_ARCADE_MOST_WIN_LEFT, 2);
    Start(host, 22);
    Bet(host, 1, true);
    EXPECT_EQ(1, +(LastResult(host).bSucceedFlag));
    EXPECT_FALSE(IsHigh(LastResult(host).iOpenedCardNum));
    // The guaranteed win uses up one of the two left. The second bet, which is lost, must leave
    // the counter at 1.
    EXPECT_EQ(1, GetUserInfoInt32(host.room.m_stUserInfo[0], USERINFO_OFFSET_ARCADE_MOST_WIN_LEFT));
    // The second bet is not guaranteed (win chance 0 here).
    Bet(host, 1, true);
    EXPECT_EQ(0, +(LastResult(host).bSucceedFlag));
    EXPECT_EQ(1, GetUserInfoInt32(host.room.m_stUserInfo[0], USERINFO_OFFSET_ARCADE_MOST_WIN_LEFT));
}

TEST(Betting, ResultRecordLayoutCollectedAtNineteenAmountAtTwenty) {
    EconomyHost host("betting_bytes");
    Ready(host, 1000, 100, 100, 100);
    Start(host, 24);
    Bet(host, 2, true);
    host.Clear();
    Bet(host, 0, false);
    ASSERT_EQ(1u, host.Of(SC_BETTING_MACAU_RESULT).size());
    const std::vector<uint8_t> body = host.Of(SC_BETTING_MACAU_RESULT)[0].body;
    // The size covers the whole record, while the comparison below covers its first 28 bytes; the
    // rest is held by its length alone.
    ASSERT_EQ(56u, body.size());
    // Bytes are in little-endian order, so 0x20, 0x03 is 0x0320 = 800, twice the high stake after
    // one win. The choice stays that of the last bet, 2, although the collect sent 0. The
    // collected flag falls on byte 19 and the amount starts at byte 20.
    const uint8_t head[28] = {0, 0, 0, 0,  // player 0
                              0,           // won (a collect is no win)
                              0,           // lucky
                              0, 0, 0, 0,  // card
                              1,           // bets played
                              24, 0, 0, 0, // stake level
                              2, 0, 0, 0,  // choice
                              1,           // collected
                              0x20, 0x03, 0, 0, 0, 0, 0, 0};  // 800
    EXPECT_EQ(0, std::memcmp(head, body.data(), sizeof(head)));
}

TEST(Betting, ComputerPlayerCollectsAfterAWinUnlessScripted) {
    EconomyHost host("betting_ai");
    ASSERT_TRUE(host.loaded);
    host.options[Type_BettingMacau_Low] = kLow;
    host.options[Type_BettingMacau_Mid] = kMid;
    host.options[Type_Macau_Win_Percent_0] = 100;
    host.options[Type_Macau_Win_Percent_1] = 100;
    // Seats a computer as player 0, which is why the set-up is written out here: the shared helper
    // seats two humans.
    host.StartPlaying({true, false});
    host.Stand(0, 14);
    host.SetMoney(0, 1000);
    host.Clear();
    host.DotoBettingMacau();
    // The first call plays a bet and the next one collects. The money shows the middle stake was
    // played: 1000 - 200 + 400 = 1200.
    host.ProcessBettingMacau();
    EXPECT_EQ(1, +(LastResult(host).bSucceedFlag));
    host.ProcessBettingMacau();  // the continue flag is cleared: collect
    EXPECT_EQ(1, +(LastResult(host).bStopFlag));
    EXPECT_EQ(1000 - kMid + 2 * kMid, host.Money(0));
}

// ---- The dice game ----

TEST(Betting, DiceGameShowsDiceOfTheDecidedParityAndKeepsSixPairs) {
    for (long seed = 1; seed <= 12; ++seed) {
        srand48(seed);
        EconomyHost host("betting_dice");
        Ready(host, 100000);
        host.DotoBettingKangwon();
        EXPECT_EQ(TURN_STATE_BETTING_KANGWON, host.GetTurnState());
        ASSERT_EQ(1u, host.Of(SC_BETTING_KANGWON).size());
        EXPECT_EQ(100000, host.Money(0));  // the stake is taken at the first bet
        int bets = 0;
        while (host.GetTurnState() == TURN_STATE_BETTING_KANGWON) {
            // Choice 1 bets on an odd sum and 2 on an even one; the two alternate as in the card
            // game.
            const int choice = 1 + static_cast<int>(seed + bets) % 2;
            const SCsBettingKangwon answer = {host.GetUserInfo(0)->iUserNum, choice, 0, 1};
            host.room.RecvBettingKangwon(0, &answer);
            ++bets;
            const SScBettingKangwonResult result = host.Of(SC_BETTING_KANGWON_RESULT).back().As<SScBettingKangwonResult>();
            const int sum = result.stDiceNum[0] + result.stDiceNum[1];
            ASSERT_GE(+(result.stDiceNum[0]), 1);
            ASSERT_LE(+(result.stDiceNum[0]), 6);
            EXPECT_EQ(result.bSucceedFlag != 0, (choice == 2) == (sum % 2 == 0)) << seed;
        }
        // Three bets alone do not prove a payout, since the third may be lost, so its success flag
        // is checked too. The balance is 100000 - 200 + 1600 = 101400 after three wins and 99800
        // otherwise.
        EXPECT_EQ(100000 - kMid + (bets == 3 && host.Of(SC_BETTING_KANGWON_RESULT).back().As<SScBettingKangwonResult>()
                                                   .bSucceedFlag
                                       ? 8 * kMid
                                       : 0),
                  host.Money(0));
        // Each bet adds one pair to a history that starts empty; three bets stay below its limit
        // of six.
        EXPECT_EQ(static_cast<size_t>(bets), host.GetKangwonHistory().size());
    }
    // The history keeps the last six pairs.
    EconomyHost host("betting_history");
    // Chances of 100 carry each game through its three bets, so three games throw nine pairs and
    // the oldest three must drop out.
    Ready(host, 100000, 100, 100, 100);
    for (int game = 0; game < 3; ++game) {
        // Resets the player's turn data, so that the same player can start another game from its
        // first bet.
        host.GetGamePlayInfo(0)->ResetChangeTurn(0, false);
        host.DotoBettingKangwon();
        for (int bet = 0; bet < 3; ++bet) {
            const SCsBettingKangwon answer = {host.GetUserInfo(0)->iUserNum, 2, 0, 1};
            host.room.RecvBettingKangwon(0, &answer);
        }
    }
    EXPECT_EQ(6u, host.GetKangwonHistory().size());
    host.Clear();
    host.GetGamePlayInfo(0)->ResetChangeTurn(0, false);
    host.DotoBettingKangwon();
    const SScBettingKangwon shown = host.Of(SC_BETTING_KANGWON)[0].As<SScBettingKangwon>();
    // The opening packet must show the history in its stored order; the first die of each pair is
    // compared.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(host.GetKangwonHistory()[static_cast<size_t>(i)].first, +(shown.stDiceHistory[i][0]));
}

// ---- The pinball ----

namespace {

void ReadyPinball(EconomyHost& host, int64_t money, int hole1Percent) {
    ASSERT_TRUE(host.loaded);
    host.options[Type_BettingPinball_Money_Low] = 100;
    host.options[Type_BettingPinball_Money_Mid] = 200;
    host.options[Type_BettingPinball_Money_High] = 300;
    // One percentage goes to all three holes, despite the parameter's name. The tests start the
    // pinball directly, so no block is set here.
    host.options[Type_BettingPinball_Percent_Hole0] = hole1Percent;
    host.options[Type_BettingPinball_Percent_Hole1] = hole1Percent;
    host.options[Type_BettingPinball_Percent_Hole2] = hole1Percent;
    host.StartPlaying({false, false});
    host.SetMoney(0, money);
    host.Clear();
}

}  // namespace

// With the same percentage p for all holes, the odds are p for hole 1, p squared for hole 0 and p
// cubed for hole 2. At 50 % that is 0.5, 0.25 and 0.125; at 100 % all three are certain but for
// the top draw.
TEST(Betting, PinballThresholdsWithoutLuckAreTheOptionPercentages) {
    EconomyHost host("pinball_odds");
    ReadyPinball(host, 0, 50);
    srand48(7);
    const int draws = 20000;
    int wins[3] = {0, 0, 0};
    for (int hole = 0; hole < 3; ++hole)
        for (int i = 0; i < draws; ++i) {
            // Starts as true so that the check below proves the call writes the flag, not merely
            // leaves it alone.
            bool lucky = true;
            const int ball = host.GetRandomPinballHole(hole, lucky);
            ASSERT_GE(ball, 0);
            ASSERT_LE(ball, 2);
            if (ball == hole) ++wins[hole];
            EXPECT_FALSE(lucky);  // no luck ability
        }
    // 25 %, 50 % and 12.5 %, each within a generous margin.
    EXPECT_NEAR(0.25, wins[0] / double(draws), 0.015);
    // For a chance of 0.5 over 20000 draws the standard deviation is about 0.0035, so the margin
    // of 0.015 is more than four of them.
    EXPECT_NEAR(0.50, wins[1] / double(draws), 0.015);
    EXPECT_NEAR(0.125, wins[2] / double(draws), 0.015);
}

TEST(Betting, PinballPaysByTheHoleAndReportsTheLandingSlot) {
    // The factors mirror the odds: the squared chance pays 4, the single one 2 and the cubed one
    // 8.
    const int64_t factors[3] = {4, 2, 8};
    // The twenty landing slots split into 1 to 5 for hole 0, 6 to 15 for hole 1 and 16 to 20 for
    // hole 2.
    const int slotLow[3] = {1, 6, 16};
    const int slotHigh[3] = {5, 15, 20};
    for (int hole = 0; hole < 3; ++hole) {
        srand48(3 + hole);
        EconomyHost host("pinball_pay");
        ReadyPinball(host, 1000, 100);  // thresholds 1000: every draw but 1000 wins
        host.DotoBettingPinball();
        EXPECT_EQ(TURN_STATE_BETTING_PINBALL, host.GetTurnState());
        const SCsBettingPinball answer = {0, hole, Type_BettingPinball_Money_Mid, 0};
        host.room.RecvBettingPinBallPlayer(0, &answer);
        const SScBettingMacauResult result = LastResult(host);
        ASSERT_EQ(1, +(result.bSucceedFlag));
        // The pinball reuses the card game's result record: the bet count holds the chosen hole
        // and the card number the landing slot.
        EXPECT_EQ(hole, +(result.cBettingCount));
        EXPECT_EQ(Type_BettingPinball_Money_Mid, +(result.iBettingMoneyType));
        EXPECT_GE(+(result.iOpenedCardNum), slotLow[hole]);
        EXPECT_LE(+(result.iOpenedCardNum), slotHigh[hole]);
        EXPECT_EQ(200 * factors[hole], +(result.tGainMoney));
        // From 1000 with a stake of 200, holes 0, 1 and 2 end at 1600, 1200 and 2400.
        EXPECT_EQ(1000 - 200 + 200 * factors[hole], host.Money(0));
        EXPECT_EQ(TURN_STATE_BETTING_PINBALL_EFFECT, host.GetTurnState());
    }
}

TEST(Betting, PinballStakeOutsideThePinballLevelsOrTooDearIsTheLowStake) {
    EconomyHost host("pinball_level");
    // With 150 the low stake of 100 is the one level the player can pay, and the chance of 0 makes
    // the bet a loss.
    ReadyPinball(host, 150, 0);  // no win
    host.DotoBettingPinball();
    const SCsBettingPinball answer = {0, 1, 0, 0};  // level 0 is no pinball level
    host.room.RecvBettingPinBallPlayer(0, &answer);
    const SScBettingMacauResult result = LastResult(host);
    EXPECT_EQ(0, +(result.bSucceedFlag));
    EXPECT_EQ(Type_BettingPinball_Money_Low, +(result.iBettingMoneyType));
    EXPECT_EQ(100, +(result.tGainMoney));  // a loss reports the stake
    EXPECT_EQ(50, host.Money(0));
    // Slots 6 to 15 belong to hole 1, the one bet on, so a lost ball must not be shown there.
    EXPECT_FALSE(result.iOpenedCardNum >= 6 && result.iOpenedCardNum <= 15);  // the ball ended elsewhere

    EconomyHost poor("pinball_poor");
    ReadyPinball(poor, 99, 50);
    poor.DotoBettingPinball();
    EXPECT_TRUE(poor.Of(SC_BETTING_MACAU).empty());
    EXPECT_EQ(1u, poor.Of(SC_GAME_NOTIFY).size());
}

TEST(Betting, PinballTimesOutWithARandomHoleAtTheMiddleStake) {
    EconomyHost host("pinball_timeout");
    ReadyPinball(host, 1000, 0);
    host.DotoBettingPinball();
    host.Clear();
    // Lets the time run past the turn's limit without an answer, so the room must play for the
    // player.
    host.Frame(60000);
    const SScBettingMacauResult result = LastResult(host);
    // Also guards the checks around it: had no result been sent, they would read an empty record.
    ASSERT_EQ(1u, host.Of(SC_BETTING_MACAU_RESULT).size());
    EXPECT_EQ(Type_BettingPinball_Money_Mid, +(result.iBettingMoneyType));
    EXPECT_EQ(1, +(result.iBettingKind));  // the time-out flag
    // The hole is drawn at random, so only its upper bound can be checked.
    EXPECT_LE(+(result.cBettingCount), 2);
}
