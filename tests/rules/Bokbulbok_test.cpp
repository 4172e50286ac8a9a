// @file The roulette card game on the generated data set (roulette block 22): the wheels by progress stage,
// the card effects, and the out-of-turn sequence of extra moves that hands the turn back to the spinner.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <vector>

#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;

namespace {

/// The host with access to the queue of extra moves.
struct RouletteHost : EconomyHost {
    using EconomyHost::EconomyHost;
    // Appends a player without a spin, to set up moves left over from an earlier one.
    void Queue(int pnum) { m_dequeBokbulbokPlayers.push_back(pnum); }
};

// Has to agree with the data set's board; distances expected below, such as 5 to chance block 27,
// are counted from here.
constexpr int kRoulette = 22;

/// Wheels that always give `card` (at every stage) and `target`.
std::function<void(RulesDataSet&)> Wheels(int card, int target) {
    // Captured by value, because the returned function runs after this call has ended.
    return [card, target](RulesDataSet& set) {
        for (size_t i = 0; i < set.bokbulbokCards.size(); ++i) {
            stBokbulbokCardPro& row = set.bokbulbokCards[i];
            // With a single nonzero weight the random draw has only one possible result, so the
            // tests need no seed.
            for (int32_t& weight : row.iWeight) weight = static_cast<int>(i) == card ? 5 : 0;
            // Sends every card to target column 0, the only column filled below.
            row.iTargetColumn = 0;
        }
        for (size_t i = 0; i < set.bokbulbokTargets.size(); ++i)
            set.bokbulbokTargets[i].iWeight[0] = static_cast<int>(i) == target ? 3 : 0;
    };
}

/// Three humans; player 0 current on the roulette block, the others on blocks 5 and 30.
void Ready(EconomyHost& host) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false, false});
    host.Stand(0, kRoulette);
    host.Stand(1, 5);
    host.Stand(2, 30);
    host.Clear();
}

/// Spins and answers both roulette states as the spinner's client does.
void SpinAndApply(EconomyHost& host) {
    // The three steps depend on their order: the spin opens the card, the card answer starts the
    // target wheel, and the target answer applies the effect. Both answers carry the user number
    // of seat 0, the spinner.
    host.ProcessBokbulbok();
    const SCsBokbulbokCardOk ok = {host.GetUserInfo(0)->iUserNum};
    host.room.RecvBokbulbokCardOk(0, &ok);
    const SCsBokbulbokTargetMakeOk target = {host.GetUserInfo(0)->iUserNum};
    host.room.RecvBokbulbokTargetMakeOk(0, &target);
}

// Lists the players in the order in which the turn reached them, read from the recorded packets,
// so passing turns that a final state would hide can be checked.
std::vector<int> TurnChanges(const EconomyHost& host) {
    std::vector<int> players;
    for (const rulestest::RecordedPacket& packet : host.Of(SC_TURN_CHANGED))
        players.push_back(packet.As<SScTurnChanged>().iSvrPNum);
    return players;
}

}  // namespace

TEST(Bokbulbok, WheelsPickByProgressStageAndRejectBadTotals) {
    EconomyHost host("bok_wheels", [](RulesDataSet& set) {
        for (size_t i = 0; i < set.bokbulbokCards.size(); ++i) {
            stBokbulbokCardPro& row = set.bokbulbokCards[i];
            row.iWeight[0] = i == 3 ? 7 : 0;  // stage 0: card 3
            row.iWeight[1] = i == 9 ? 7 : 0;  // stage 1: card 9
            row.iWeight[2] = 0;               // stage 2: no total
            // Card 3 draws its target from column 2, which is filled below; card 9 names column 7,
            // which does not exist, and the other cards use column 0.
            row.iTargetColumn = i == 3 ? 2 : (i == 9 ? 7 : 0);
        }
        for (size_t i = 0; i < set.bokbulbokTargets.size(); ++i) set.bokbulbokTargets[i].iWeight[2] = i == 4 ? 1 : 0;
    });
    ASSERT_TRUE(host.loaded);
    const CRgnInfo& tables = host.tables;
    // The pairs are the edges of the stages: turns 0 to 8 use the first weights, 9 to 16 the
    // second, and 17 already the third, whose weights add up to 0 and so give card 0.
    for (int turns : {0, 8}) EXPECT_EQ(3, tables.GetBokbulbokCard(turns)) << turns;
    for (int turns : {9, 16}) EXPECT_EQ(9, tables.GetBokbulbokCard(turns)) << turns;
    EXPECT_EQ(0, tables.GetBokbulbokCard(17));
    EXPECT_EQ(4, tables.GetBokbulbokTarget(3));
    EXPECT_EQ(0, tables.GetBokbulbokTarget(9));   // column 7 is no column
    EXPECT_EQ(0, tables.GetBokbulbokTarget(14));  // no card
    EXPECT_EQ(0, tables.GetBokbulbokTarget(0));
    // A table object that never loaded anything answers 0 as well instead of drawing.
    EXPECT_EQ(0, CRgnInfo().GetBokbulbokCard(0)); // no tables
}

TEST(Bokbulbok, SpinShowsTheCardWithItsTargetsThenStartsTheTargetWheel) {
    EconomyHost host("bok_spin", Wheels(7, 1));
    Ready(host);
    host.ProcessBokbulbok();
    EXPECT_EQ(TURN_STATE_BOKBULBOK_CARD_OPEN, host.GetTurnState());
    ASSERT_EQ(1u, host.Of(SC_BOKBULBOK_CARD_OPEN).size());
    const std::vector<uint8_t> body = host.Of(SC_BOKBULBOK_CARD_OPEN)[0].body;
    // After card 7 and target 1 come four flags, one per seat: target 1 takes everyone but the
    // spinner, so seats 1 and 2 are set while seat 0 and the empty seat 3 are not.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(expected, body);
    host.Clear();
    const SCsBokbulbokCardOk ok = {host.GetUserInfo(0)->iUserNum};
    host.room.RecvBokbulbokCardOk(0, &ok);
    EXPECT_EQ(TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK, host.GetTurnState());
    EXPECT_EQ(8, +(host.Of(SC_TURN_STATE)[0].As<SScTurnState>().iTurnLimitSec));
    ASSERT_EQ(1u, host.Of(SC_BOKBULBOK_TARGET_MAKE_START).size());
}

TEST(Bokbulbok, SalaryCardPaysEveryTargetAndTheTurnEnds) {
    EconomyHost host("bok_salary", Wheels(9, 4));
    Ready(host);
    host.salary = 1000;
    host.StartGame();
    // Read after the game start, so money handed out there does not count as the card's payment.
    const int64_t before[3] = {host.Money(0), host.Money(1), host.Money(2)};
    SpinAndApply(host);
    // Target 4 includes the spinner, and the card pays three salaries: 3 x 1000 for each of the
    // three players.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(before[p] + 3000, host.Money(p)) << p;
    ASSERT_EQ(3u, host.Of(SC_USER_MONEY_STATE).size());
    EXPECT_EQ(WithDrawKind_Salary_Bokbulbok, +(host.Of(SC_USER_MONEY_STATE)[0].As<SScUserMoneyState>().iUserMoneyKind));
    EXPECT_FLOAT_EQ(1.0f, +(host.Of(SC_PLAY_MONEY_STATE)[2].As<SScPlayMoneyState>().fDelaySec));
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

TEST(Bokbulbok, TaxCardWithoutTaxBlockEndsTheTurnWithoutEffect) {
    EconomyHost host("bok_notax", Wheels(10, 4));
    Ready(host);
    // Takes the tax block away after loading, so the drawn card has nowhere to refer to.
    host.board.iTaxBlockNum = -1;
    host.ProcessBokbulbok();
    // The card is dropped before it is shown: no packet goes out, the stored card is 0 and the
    // turn passes on.
    EXPECT_TRUE(host.Of(SC_BOKBULBOK_CARD_OPEN).empty());
    EXPECT_EQ(0, host.GetBokbulbokCard());
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

TEST(Bokbulbok, TaxCardTakesTheSalaryLessTheDiscountAtMostTheMoney) {
    EconomyHost host("bok_tax", Wheels(10, 1));
    Ready(host);
    host.salary = 1000;
    host.StartGame();
    // The key is the ability kind times 10 plus the player, so only player 1 gets the discount of
    // 200.
    host.abilities[Ability_Kind_Func_Discount * 10 + 1] = 200;
    host.SetMoney(1, 5000);
    host.SetMoney(2, 300);
    SpinAndApply(host);
    // Player 1 pays 1000 - 200 = 800 out of 5000. Player 2 would owe 1000 but has 300, so he pays
    // those and ends at 0, not below.
    EXPECT_EQ(4200, host.Money(1));
    EXPECT_EQ(0, host.Money(2));
    ASSERT_EQ(1u, host.Of(SC_ABILITY_DISCOUNT_EFFECT).size());
    EXPECT_EQ(200, +(host.Of(SC_ABILITY_DISCOUNT_EFFECT)[0].As<SScAbilityDiscountEffect>().tDiscountMoney));
}

TEST(Bokbulbok, SpinnerAmongThePrisonTargetsGoesOnWithAMoveState) {
    EconomyHost host("bok_prison", Wheels(1, 4));
    Ready(host);
    SpinAndApply(host);
    ASSERT_EQ(1u, host.Of(SC_FORCE_MOVE_SELECT_PLAYER).size());
    const SScForceMoveSelectPlayer moved = host.Of(SC_FORCE_MOVE_SELECT_PLAYER)[0].As<SScForceMoveSelectPlayer>();
    for (int p = 0; p < 3; ++p) EXPECT_EQ(8, +(moved.iNewPos[p])) << p;
    // The packet has a place for every seat; the empty fourth one holds -1, which cannot be
    // mistaken for block 0.
    EXPECT_EQ(-1, +(moved.iNewPos[3]));
    for (int p = 0; p < 3; ++p) EXPECT_EQ(8, +(host.GetGamePlayInfo(p)->m_iPos));
    // The spinner was moved himself, so his turn is not over: it goes on in the move state from
    // his new block 8.
    EXPECT_EQ(TURN_STATE_MOVE_PLAYER, host.GetTurnState());
    EXPECT_EQ(0, host.GetNowTurnPNum());

    // The counterpart with target 1: the spinner stays on the roulette block, nothing is left for
    // him to do, and the turn ends.
    EconomyHost others("bok_prison_others", Wheels(1, 1));
    Ready(others);
    SpinAndApply(others);
    EXPECT_EQ(kRoulette, +(others.GetGamePlayInfo(0)->m_iPos));
    EXPECT_EQ(1, others.GetNowTurnPNum());  // the turn ended
}

TEST(Bokbulbok, ReverseCardSkipsTargetsOnTheIsland) {
    EconomyHost host("bok_reverse", Wheels(4, 1));
    Ready(host);
    // Moved after the common setup, which puts him on block 30; player 1 stays off the island and
    // is the one target left.
    host.Stand(2, 8);  // on the island
    SpinAndApply(host);
    EXPECT_EQ(1, +(host.GetPlayState(1)->stGKState.cMoveReverse));
    EXPECT_EQ(0, +(host.GetPlayState(2)->stGKState.cMoveReverse));
    // Player 1 takes his extra throw at once.
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());
    // The spinner's number is kept while others move out of turn, so that the turn can be given
    // back to him.
    EXPECT_EQ(0, host.GetBokbulbokSavedPNum());
    // Player 1 left the queue when his throw began and player 2 was never put in, so nobody is
    // waiting.
    EXPECT_TRUE(host.IsBokbulbokDequeEmpty());
}

TEST(Bokbulbok, MoveToStartSequenceMovesEachTargetAndHandsTheTurnBackToTheSpinner) {
    EconomyHost host("bok_sequence", Wheels(13, 1));
    Ready(host);
    SpinAndApply(host);
    // Player 1 acts at once; the queue holds player 2.
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(std::vector<int>({2}), std::vector<int>(host.GetBokbulbokPlayers().begin(), host.GetBokbulbokPlayers().end()));
    // The limit of 200 frames keeps a sequence that never ends from hanging the test; the check
    // after the loop then reports it.
    for (int frame = 0; frame < 200 && host.GetBokbulbokSequence() != 0; ++frame) host.Frame(1000);
    EXPECT_EQ(0, host.GetBokbulbokSequence());
    // -1 means that no spinner is waiting to get his turn back.
    EXPECT_EQ(-1, host.GetBokbulbokSavedPNum());
    EXPECT_EQ(0, +(host.GetGamePlayInfo(1)->m_iPos));
    EXPECT_EQ(0, +(host.GetGamePlayInfo(2)->m_iPos));
    // Each move uses up its mark; one left set would send the player to the start block again on a
    // later turn.
    for (int p = 1; p < 3; ++p) EXPECT_EQ(0, +(host.GetPlayState(p)->stGKState.cMoveStart));
    // Turns: 1 and 2 out of turn, back to the spinner, then the normal order goes on with player 1.
    const std::vector<int> turns = TurnChanges(host);
    // Must be an ASSERT, since the next check reads four entries and would run past the end of a
    // shorter list.
    ASSERT_GE(turns.size(), 4u);
    EXPECT_EQ(std::vector<int>({1, 2, 0, 1}), std::vector<int>(turns.begin(), turns.begin() + 4));
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

TEST(Bokbulbok, ChanceBlockCardMovesToTheNearestChanceBlockAhead) {
    EconomyHost host("bok_chance", Wheels(6, 5));
    Ready(host);
    SpinAndApply(host);
    // Only the spinner: he moves on from block 22 towards chance block 27.
    EXPECT_EQ(0, host.GetNowTurnPNum());
    ASSERT_FALSE(host.Of(SC_MOVE_PLAYER).empty());
    // The mark is already used up when the move is sent, so the card moves him only once.
    EXPECT_EQ(0, +(host.GetPlayState(0)->stGKState.cMoveChanceCard));
    // From block 22 to chance block 27 is 5 steps; target 5 picks the spinner alone.
    EXPECT_EQ(5, +(host.GetGamePlayInfo(0)->m_iMoveDistance));
}

TEST(Bokbulbok, NewSpinDropsTheMovesQueuedByAnEarlierOne) {
    RouletteHost host("bok_requeue", Wheels(5, 1));
    Ready(host);
    // An earlier spin left player 2 queued for the start block.
    host.GetPlayState(2)->stGKState.cMoveStart = 1;
    host.Queue(2);
    host.ProcessBokbulbok();
    host.ProcessBokbulbokCardOpen();
    host.Clear();
    host.ProcessBokbulbokTarget();
    // Player 2 is a target of the new card too, so being picked again must not keep his old move:
    // the start mark goes and only the new card's double move stays.
    EXPECT_EQ(0, +(host.GetPlayState(2)->stGKState.cMoveStart));
    EXPECT_EQ(1, +(host.GetPlayState(2)->stGKState.cMoveX2));
    EXPECT_EQ(1, +(host.GetPlayState(1)->stGKState.cMoveX2));
}

TEST(Bokbulbok, SeededComputerGamesWithRouletteMovesAllFinish) {
    // A seed need not reach the roulette block; over the games spins and their sequences must happen.
    int spins = 0;
    int outOfTurn = 0;
    for (long seed = 1; seed <= 6; ++seed) {
        // Seeded before the host is built, so draws from the drand48 family during loading and
        // seating repeat as well.
        srand48(seed);
        EconomyHost host("bok_games", [seed](RulesDataSet& set) {
            // Only movement cards, so the sequences run often.
            const int cards[4] = {4, 5, 6, 13};
            for (size_t i = 0; i < set.bokbulbokCards.size(); ++i) {
                stBokbulbokCardPro& row = set.bokbulbokCards[i];
                for (int32_t& weight : row.iWeight) weight = 0;
                // The four cards share one weight at all stages, so they stay equally likely; the
                // seed only changes the total, for example 4 x 2 = 8 for seed 1.
                for (int card : cards)
                    if (static_cast<int>(i) == card) row.iWeight[0] = row.iWeight[1] = row.iWeight[2] = 1 + int(seed % 3);
            }
        });
        ASSERT_TRUE(host.loaded);
        for (int seat = 0; seat < 4; ++seat) host.Seat(seat, true);
        host.room.RealStartGame();
        // State 1 means that the game is running; the frame limit turns a game that never finishes
        // into a failed check instead of an endless loop.
        for (int frame = 0; frame < 20000 && host.room.GetRoomInfo()->State == 1; ++frame) {
            host.Frame(1000);
            // Counts frames, not sequences: a sequence that lasts several frames adds one for
            // each.
            if (host.GetBokbulbokSequence() != 0) ++outOfTurn;
            // Spins are counted before the log is cleared, and the clearing keeps a packet from
            // being counted again in the next frame.
            spins += static_cast<int>(host.Of(SC_BOKBULBOK_CARD_OPEN).size());
            host.Clear();
        }
        EXPECT_EQ(0, +(host.room.GetRoomInfo()->State)) << seed;
        EXPECT_EQ(0, host.GetBokbulbokSequence()) << seed;
    }
    // Without these two checks the test could pass although no game ever reached the roulette.
    EXPECT_GT(spins, 0);
    EXPECT_GT(outOfTurn, 0);
}
