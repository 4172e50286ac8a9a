// @file Tolls, kept defence cards, the shortfall question, sales (chosen, automatic, forced), loans and
// bankruptcy on the generated data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;
using rulestest::RecordedPacket;

namespace {

/// Two or three humans; player 0 current, standing on player 1's block 9 (land: toll 590), with `money`.
void OnOpponentsBlock(EconomyHost& host, int64_t money, int players = 2) {
    // ASSERT_TRUE in a void helper returns from the helper alone, so a calling test still goes on
    // when the data set did not load.
    ASSERT_TRUE(host.loaded);
    if (players == 2)
        host.StartPlaying({false, false});
    else
        host.StartPlaying({false, false, false});
    host.Own(9, 1, {0});
    host.Stand(0, 9);
    host.SetMoney(0, money);
    // The receiver starts at 0, so host.Money(1) in the tests below is exactly what was paid to
    // him.
    host.SetMoney(1, 0);
    host.SetTurnState(TURN_STATE_MOVE_PLAYER, 0, true, true, 0);
    // Drops what the setup recorded, so the packet counts in the tests cover just the step under
    // test.
    host.Clear();
}

/// Sale prices of the land of blocks 1, 3 and 5 (all of player 0 in these tests).
void SalePrices(RulesDataSet& set) {
    // The prices are picked so that each subset of the three blocks has its own sum (100, 300,
    // 400, 500, 600, 800, 900). The proceeds alone therefore tell which blocks were sold.
    set.board[1].iPrice[PROPERTY_KIND_LAND][RgnPrice_Sell] = 100;
    set.board[3].iPrice[PROPERTY_KIND_LAND][RgnPrice_Sell] = 300;
    set.board[5].iPrice[PROPERTY_KIND_LAND][RgnPrice_Sell] = 500;
}

// Says that the block has some owner, not which one. Where a block could change hands, check
// OwnerServPNum as well, as the chosen sale does for block 13.
bool Owned(EconomyHost& host, int block) { return host.GetStructInfo(block)->bOwnerFlag != 0; }

}  // namespace

// The boundary of the shortfall check: with 590 for a toll of 590 the player ends at 0 and is
// neither asked to sell nor made bankrupt.
TEST(Toll, TollExactlyEqualToTheMoneyIsPaid) {
    EconomyHost host("tollexact");
    OnOpponentsBlock(host, 590);
    host.ProcessBoardBlock(true);
    EXPECT_EQ(0, host.Money(0));
    EXPECT_EQ(590, host.Money(1));
    // The net toll is signed: the payer's total falls by the amount that the receiver's total
    // rises.
    EXPECT_EQ(-590, host.GetGamePlayInfo(0)->m_tNetToll);
    EXPECT_EQ(590, host.GetGamePlayInfo(1)->m_tNetToll);
    ASSERT_EQ(1u, host.Of(SC_PLAY_MONEY_STATE).size());
    const SScPlayMoneyState paid = host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>();
    // The unary plus hands the macro a promoted copy instead of a reference to the packet member,
    // and makes a one-byte field print as a number when the check fails.
    EXPECT_EQ(0, +(paid.iSrcSvrPNum));
    EXPECT_EQ(1, +(paid.iDstSvrPNum));
    EXPECT_EQ(590, +(paid.tChangedPlayMoney));
    EXPECT_EQ(MONEY_STATE_TOLL, +(paid.iMoneyState));
    EXPECT_EQ(TURN_STATE_PASS_MONEY_EFFECT, host.GetTurnState());
    // The hook is expected once, with the payer 0, the block 9, the receiver 1 and the toll 590.
    EXPECT_EQ(std::vector<std::string>({"PassMoneyBegin(0,9,1,590)"}), host.skills.Of("PassMoneyBegin"));
}

TEST(Toll, RipOffDoublesAndTheDiscountLowersTheToll) {
    // Rip-off prices double the toll once: the field holds 2 in one row and 1 in another, and both
    // give a factor of two. The discount is then taken from the doubled toll: 590 * 2 = 1180, less
    // 250 per mille (295) is 885. With 100 per mille alone, 590 - 59 = 531.
    struct Row {
        const char* name;
        int ripOff;
        int discount;  // the current player's toll discount, per mille
        int64_t toll;
    } rows[] = {
        {"plain", 0, 0, 590},
        {"rip-off prices", 2, 0, 1180},
        {"a 10 % discount", 0, 100, 531},
        {"both", 1, 250, 885},
    };
    for (const Row& row : rows) {
        EconomyHost host("tollkinds");
        // Far more than the highest toll in the table (1180), so no row runs into the shortfall
        // handling.
        OnOpponentsBlock(host, 100000);
        host.GetPlayState(0)->stGKState.cRipoffPricesTurn = static_cast<uint8_t>(row.ripOff);
        // The host's ability table is keyed by kind * 10 + player number, so the + 0 gives the
        // discount to the payer, not to the receiver.
        host.abilities[Ability_Kind_PassMoney_Discount * 10 + 0] = row.discount;
        host.ProcessBoardBlock(true);
        EXPECT_EQ(row.toll, host.Money(1)) << row.name;
    }
}

TEST(Toll, KeptCardsAnswerTheToll) {
    // Three courses are covered. At level 0 the payer is asked and the toll is settled by his
    // answer. At level 2 a VIP card or theme-park pass is used without a question, and the payment
    // follows at the deadline. At level 2 the angel is left alone when the money is there, and the
    // toll is paid at once.
    struct Row {
        const char* name;
        int card;
        int level;      // the payer's automatic-play level
        bool answer;    // he answers the question with "use"
        bool broken;    // the receiver's skill breaks the angel
        int64_t toll;   // paid
        bool asked;     // 22025 was sent
    } rows[] = {
        {"angel used", 17, 0, true, false, 0, true},
        {"angel refused", 17, 0, false, false, 590, true},
        {"angel broken by the receiver's skill", 17, 0, true, true, 590, true},
        {"VIP card halves it", 20, 0, true, false, 295, true},
        {"VIP card on automatic play is used at once", 20, 2, false, false, 295, false},
        {"theme-park pass waives it", 26, 2, false, false, 0, false},
        {"angel on automatic play with the money is kept", 17, 2, false, false, 590, false},
        {"healing travel marks the player", 40, 0, true, false, 0, true},
    };
    for (const Row& row : rows) {
        EconomyHost host("keptcard");
        OnOpponentsBlock(host, 100000);
        host.GetPlayState(0)->cChanceCardNo = static_cast<uint8_t>(row.card);
        host.GetPlayState(0)->cAutoPlay = static_cast<uint8_t>(row.level);
        // A broken angel is still spent: this row expects the full 590 to be paid and yet the card
        // to be gone from the player.
        if (row.broken) host.skills.takeOver = {"BrokenAngel"};
        host.ProcessBoardBlock(true);
        EXPECT_EQ(row.asked ? 1u : 0u, host.Of(SC_KEEP_CHANCE_CARD_USE_CHOOSE).size()) << row.name;
        // False just for the angel on automatic play. That row takes neither branch below, so its
        // 590 must already have been paid inside ProcessBoardBlock.
        const bool offered = row.asked || row.card != 17;
        if (row.asked) {
            const SScKeepChanceCardUseChoose ask = host.Of(SC_KEEP_CHANCE_CARD_USE_CHOOSE)[0].As<SScKeepChanceCardUseChoose>();
            EXPECT_EQ(1, +(ask.iAttackPNum));
            EXPECT_EQ(0, +(ask.iDefendPNum));
            EXPECT_EQ(row.card, +(ask.iChanceCardNo));
            EXPECT_EQ(9, +(ask.iRgnNum));
            EXPECT_EQ(0, +(ask.cState));
            EXPECT_EQ(590, +(ask.tPassMoney));
            // The last member carries the answer, 1 for "use" and 0 for "refuse". The card number
            // repeats the one from the question.
            const SCsKeepChanceCardUse use = {host.GetUserInfo(0)->iUserNum, row.card, static_cast<uint8_t>(row.answer)};
            host.room.RecvKeepChanceCardUse(0, &use);
        } else if (offered) {
            EXPECT_EQ(0, host.Money(1)) << row.name;  // the payment waits for the state's deadline
            // Long enough to pass the state's deadline, after which the reduced toll is paid: 295
            // with the VIP card, 0 with the pass.
            host.Frame(100000);
        }
        EXPECT_EQ(row.toll, host.Money(1)) << row.name;
        // A card counts as spent when the player agreed to it or automatic play used it. A refused
        // or kept card must stay in cChanceCardNo and send no use message.
        const bool spent = row.answer || (row.level == 2 && offered);
        EXPECT_EQ(spent ? 0 : row.card, +(host.GetPlayState(0)->cChanceCardNo)) << row.name;
        EXPECT_EQ(spent ? 1u : 0u, host.Of(SC_KEEP_CHANCE_CARD_USE).size()) << row.name;
        if (spent) {
            EXPECT_EQ(3, host.GetKeepChanceCardUseState()) << row.name;
        }
    }
}

TEST(Toll, LoanGoldIsTheShortfallRoundedUpToAHundred) {
    EconomyHost host("loangold");
    // The pairs are shortfall and expected gold. An exact hundred stays as it is (100 gives 100)
    // and one more goes up a step (101 gives 200). INT64_MAX must come back unchanged, because the
    // next hundred above it does not fit into 64 bits.
    const int64_t rows[][2] = {{1, 100}, {100, 100}, {101, 200}, {250, 300}, {0, 0}, {INT64_MAX, INT64_MAX}};
    for (const auto& row : rows) EXPECT_EQ(row[1], host.GetNeedLoanGold(row[0])) << row[0];
}

TEST(Toll, ShortfallAsksOrBankruptsAtOnce) {
    // The question: a sale could cover it; 22010 with the loan's gold (less the discount skill).
    EconomyHost host("shortfall");
    // With 90 against a toll of 590 the player is 500 short.
    OnOpponentsBlock(host, 90);
    // 90 + 555 = 645 covers the 590, so the debt can be met by a sale and the question is worth
    // asking.
    host.Own(11, 0, {0});  // sale 555
    host.GetPlayState(0)->cLoanCount = 2;
    // Skill values use the same key as abilities, type * 10 + player number. Here 50 is per cent:
    // the 500 gold for the missing 500 becomes 250.
    host.skillValues[SKILL_TYPE_LOAN_DISCOUNT * 10 + 0] = 50;
    host.ProcessBoardBlock(true);
    EXPECT_EQ(TURN_STATE_MUST_SELL_FOR_TOLL, host.GetTurnState());
    ASSERT_EQ(1u, host.Of(SC_MUST_SELL_FOR_TOLL).size());
    const SScMustSellForToll ask = host.Of(SC_MUST_SELL_FOR_TOLL)[0].As<SScMustSellForToll>();
    // The question names the whole toll, not the missing part. The loan's gold, by contrast, is
    // worked out from the missing 500.
    EXPECT_EQ(590, +(ask.tNeedMoney));
    EXPECT_EQ(250, +(ask.loanGold));  // 500 for the missing 500, halved
    // The host's skill UIDs are 9000 plus the skill type, so this shows that the packet names the
    // skill which gave the discount.
    EXPECT_EQ(9000 + SKILL_TYPE_LOAN_DISCOUNT, +(ask.iSkillDiscountLoanUID));
    EXPECT_EQ(2, +(ask.cLoanCount));
    // The debt and its receiver are kept in the play info while the question is open. The answer
    // packets carry neither, so the later sale or loan has to find them here.
    EXPECT_EQ(590, host.GetGamePlayInfo(0)->m_tNeedMoney);
    EXPECT_EQ(1, host.GetGamePlayInfo(0)->m_iNeedReceiver);

    // Neither a sale nor a loan: bankruptcy at once.
    EconomyHost broke("shortfallbroke");
    // The same 500 short, but this time the player is given no block, no loan count and no gold.
    OnOpponentsBlock(broke, 90);
    broke.ProcessBoardBlock(true);
    EXPECT_TRUE(broke.Of(SC_MUST_SELL_FOR_TOLL).empty());
    EXPECT_EQ(TURN_STATE_BANKRUPTCY_EFFECT, broke.GetTurnState());
    EXPECT_EQ(1, +(broke.GetPlayState(0)->bBankruptFlag));
}

TEST(Toll, AutomaticSaleTakesTheCheapestBlocksThatCover) {
    // The result is as if blocks were taken from the cheapest up until the debt is covered, and
    // those that turn out not to be needed were then given back. For 250 short, 100 + 300 = 400
    // covers it, but 300 alone does too, so block 1 stays. For 350 short, 300 alone is too little
    // and both go.
    struct Row {
        const char* name;
        int64_t shortfall;
        std::vector<int> sold;
    } rows[] = {
        {"350 short: 100 and 300 (500 not needed, 100 still needed)", 350, {1, 3}},
        {"250 short: 300 alone (100 dropped)", 250, {3}},
        {"50 short: the cheapest", 50, {1}},
    };
    for (const Row& row : rows) {
        EconomyHost host("autosale", SalePrices);
        // Turns the row's shortfall into starting money: 350 short of 590 means starting with 240.
        OnOpponentsBlock(host, 590 - row.shortfall);
        for (int block : {1, 3, 5}) host.Own(block, 0, {0});
        host.ProcessBoardBlock(true);
        ASSERT_EQ(TURN_STATE_MUST_SELL_FOR_TOLL, host.GetTurnState()) << row.name;
        // Removes the question's packet and whatever else was recorded before the sale, so the
        // exact counts below belong to the sale and the payment.
        host.Clear();
        host.ProcessMustForSell();  // no answer: the automatic sale
        int64_t proceeds = 0;
        for (int block : {1, 3, 5}) {
            const bool sold = std::find(row.sold.begin(), row.sold.end(), block) != row.sold.end();
            EXPECT_EQ(!sold, Owned(host, block)) << row.name << " block " << block;
            if (sold) proceeds += block == 1 ? 100 : block == 3 ? 300 : 500;
        }
        // The sale, its money, then the toll after the sale's animation.
        EXPECT_EQ(590, host.Money(1)) << row.name;
        // The two 590s cancel out, which leaves proceeds less shortfall. All three rows end with
        // 50: 400 - 350, 300 - 250 and 100 - 50.
        EXPECT_EQ(590 - row.shortfall + proceeds - 590, host.Money(0)) << row.name;
        ASSERT_EQ(1u, host.Of(SC_SELL_FOR_TOLL).size()) << row.name;
        const std::vector<RecordedPacket> money = host.Of(SC_PLAY_MONEY_STATE);
        // The order matters: the sale's money has to arrive before the toll is taken, since the
        // player could not pay without it. The toll's packet carries the 2.5 second delay.
        ASSERT_EQ(2u, money.size()) << row.name;
        EXPECT_EQ(MONEY_STATE_STRUCT_SALE, +(money[0].As<SScPlayMoneyState>().iMoneyState));
        EXPECT_EQ(proceeds, +(money[0].As<SScPlayMoneyState>().tChangedPlayMoney));
        EXPECT_EQ(2.5f, +(money[1].As<SScPlayMoneyState>().fDelaySec)) << row.name;
        // A sale is booked as negative building cost, so the proceeds come off this total.
        EXPECT_EQ(-proceeds, host.GetGamePlayInfo(0)->m_tOwnBuildSpend);
        EXPECT_EQ(TURN_STATE_PASS_MONEY_EFFECT, host.GetTurnState());
    }
}

TEST(Toll, ChosenSaleSellsOnlyTheOwnChosenBlocks) {
    EconomyHost host("chosensale", SalePrices);
    OnOpponentsBlock(host, 290);  // 300 short
    // Block 3 alone (300) would be enough for the 300 missing. Choosing block 5 shows that the
    // player's own choice is carried out and not replaced by the cheapest one.
    for (int block : {1, 3, 5}) host.Own(block, 0, {0});
    host.Own(13, 1, {0});
    host.ProcessBoardBlock(true);
    SCsSellForToll answer = {};
    answer.iUserNum = host.GetUserInfo(0)->iUserNum;
    answer.bSellFlag = 1;
    // The flags are indexed by block number, not by the order of the player's blocks.
    answer.bStructSellFlag[5] = 1;
    answer.bStructSellFlag[13] = 1;  // not his: not sold
    host.room.RecvSellForToll(0, &answer);
    EXPECT_FALSE(Owned(host, 5));
    EXPECT_TRUE(Owned(host, 1));
    EXPECT_TRUE(Owned(host, 3));
    // The owner is compared because Owned would also be true if the block had gone to somebody
    // else.
    EXPECT_EQ(1, +(host.GetStructInfo(13)->OwnerServPNum));
    EXPECT_EQ(590, host.Money(1));
    // 290 + 500 - 590 leaves 200. Had block 13 been sold too, the sum would be higher.
    EXPECT_EQ(290 + 500 - 590, host.Money(0));

    // A choice that does not cover the debt: bankruptcy, logged with the 64-bit amounts.
    EconomyHost poor("chosenpoor", SalePrices);
    OnOpponentsBlock(poor, 0);
    // Blocks 1 and 3 bring 400 at most, far below the debt of 5000000000. The question therefore
    // depends on the loan count and the gold set below.
    poor.Own(1, 0, {0});
    poor.Own(3, 0, {0});
    poor.GetPlayState(0)->cLoanCount = 1;
    poor.SetGold(0, 6000000000LL, 0);  // a loan could cover it: the question is asked
    // Starts the debt directly, without a toll: amount, then receiver. The amount does not fit
    // into 32 bits, so a narrowed value anywhere on the way would change the logged text.
    poor.DotoMustSell(5000000000LL, 1, 0);
    ASSERT_EQ(TURN_STATE_MUST_SELL_FOR_TOLL, poor.GetTurnState());
    SCsSellForToll small = {};
    small.iUserNum = poor.GetUserInfo(0)->iUserNum;
    small.bSellFlag = 1;
    small.bStructSellFlag[1] = 1;
    poor.room.RecvSellForToll(0, &small);
    EXPECT_EQ(1, +(poor.GetPlayState(0)->bBankruptFlag));
    ASSERT_EQ(1u, poor.errorLogs.size());
    // The second number is what is left after the chosen sale: 0 + 100 - 5000000000 = -4999999900.
    EXPECT_EQ("ProcessBankruptcy in ProcessSellForToll Case 3 : NeedMoney =5000000000, tTempNeedMoney =-4999999900",
              poor.errorLogs[0]);
}

// A human on automatic play who sent no sell answer gets the cheapest-first sale before bankruptcy.
TEST(Toll, HumanOnAutomaticPlayWithoutAnAnswerSellsAutomatically) {
    EconomyHost host("autohuman", SalePrices);
    OnOpponentsBlock(host, 340);  // 250 short
    for (int block : {1, 3, 5}) host.Own(block, 0, {0});
    // Set before the toll falls due. The question state is still entered, and the sale happens
    // when its deadline passes.
    host.GetPlayState(0)->cAutoPlay = 2;
    host.ProcessBoardBlock(true);
    ASSERT_EQ(TURN_STATE_MUST_SELL_FOR_TOLL, host.GetTurnState());
    host.Frame(100000);  // no answer before the deadline
    EXPECT_EQ(0, +(host.GetPlayState(0)->bBankruptFlag));
    // The same choice as in the 250 row of the automatic sale: block 3 for 300 is enough alone, so
    // block 1 is kept.
    EXPECT_FALSE(Owned(host, 3));
    EXPECT_TRUE(Owned(host, 1));
    EXPECT_EQ(590, host.Money(1));
}

TEST(Toll, ForcedSaleKeepsALandmarkUnlessThePlayerOwesAndFestivalsStay) {
    EconomyHost host("forcesale");
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false});
    host.SetMoney(1, 0);
    // All five kinds are built, the landmark among them. That is what protects the block in the
    // first forced sale.
    host.Own(9, 1, {0, 1, 2, 3, 4});
    host.GetStructInfo(9)->bFestivalFlag = 1;
    host.GetStructInfo(9)->iFestivalMultiple = 3;
    // Makes the host report a stun trap on block 9, so the test can tell whether the sale removes
    // it.
    host.skills.stunTrapBlock = 9;
    host.Clear();
    host.DotoForceSell(1, 9, 1.5f, 0);
    EXPECT_TRUE(Owned(host, 9));
    ASSERT_EQ(1u, host.Of(SC_FORCE_SELL).size());
    ASSERT_EQ(1u, host.Of(SC_PLAY_MONEY_STATE).size());
    // A refused sale is still announced. Both packets go out, the money packet with amount 0 and
    // with the delay that was passed in.
    EXPECT_EQ(0, +(host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>().tChangedPlayMoney));
    EXPECT_EQ(1.5f, +(host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>().fDelaySec));
    // The block was not sold, so its trap must stay.
    EXPECT_TRUE(host.skills.Of("StunBubbleTrap").empty());
    // Owing a payment, the landmark block is sold; the festival multiplier stays with the block.
    host.GetGamePlayInfo(1)->m_tNeedMoney = 1;
    host.Clear();
    // A debt of 1 is enough to lift the landmark's protection; the size of the debt does not have
    // to match the block's value.
    host.DotoForceSell(1, 9, 0.0f, 0);
    EXPECT_FALSE(Owned(host, 9));
    int64_t sale = 0;
    // The proceeds are the sum over all five kinds, not just the land.
    for (int kind = 0; kind < 5; ++kind) sale += EconomyHost::Sell(9, kind);
    EXPECT_EQ(sale, host.Money(1));
    EXPECT_EQ(1, +(host.GetStructInfo(9)->bFestivalFlag));
    EXPECT_EQ(3, +(host.GetStructInfo(9)->iFestivalMultiple));
    EXPECT_EQ(1, +(host.GetStructInfo(9)->iCharacterPassiveMultiple));
    // A sale of the trap block removes the trap (state 2).
    EXPECT_EQ(std::vector<std::string>({"StunBubbleTrap(1,9,2,0)"}), host.skills.Of("StunBubbleTrap"));
    // The next owner's toll carries the festival multiplier.
    host.Own(9, 0, {0});
    // The festival survived the change of owner: land toll 590 * 3 = 1770.
    EXPECT_EQ(EconomyHost::Toll(9, 0) * 3, host.tables.GetRealTollPrice(MapKind_World_8, 0, 9, host.GetStructInfo(9)));
}

TEST(Toll, BankruptcyPaysTheReceiverInFullAndReportsTheRest) {
    EconomyHost host("bankrupt");
    // Three players, so that two remain after the bankruptcy and the game can go on.
    OnOpponentsBlock(host, 200, 3);
    host.Own(3, 0, {0});  // sale 515
    host.Clear();
    // The bankrupt player can raise 200 + 515 = 715 of the 1000. The receiver still gets all of
    // it, and the missing 285 is reported as a change of the bankrupt player's user money.
    EXPECT_EQ(1, host.ProcessBankruptcy(0, 1, 1000));
    EXPECT_EQ(0, host.Money(0));
    EXPECT_EQ(1000, host.Money(1));
    EXPECT_FALSE(Owned(host, 3));
    EXPECT_EQ(1u, host.Of(SC_SELL_FOR_TOLL).size());
    ASSERT_EQ(1u, host.Of(SC_USER_MONEY_STATE).size());
    const SScUserMoneyState rest = host.Of(SC_USER_MONEY_STATE)[0].As<SScUserMoneyState>();
    EXPECT_EQ(WithDrawKind_Bankrupt, +(rest.iUserMoneyKind));
    EXPECT_EQ(1000 - 200 - EconomyHost::Sell(3, 0), +(rest.tChangedUserMoney));
    EXPECT_EQ(TURN_STATE_BANKRUPTCY_EFFECT, host.GetTurnState());

    // Three players: after the effect the bankrupt one leaves and the turn passes.
    host.SetFirstPlayerPNum(0);
    host.Clear();
    host.Frame(100000);
    EXPECT_EQ(0, +(host.GetPlayState(0)->PlayState));
    ASSERT_EQ(1u, host.Of(SC_BANKRUPTCY).size());
    EXPECT_EQ(0, host.Of(SC_BANKRUPTCY)[0].As<SScBankruptcy>().iSvrPNum);
    // 500 is the connection number of player 0 on this host.
    EXPECT_EQ(std::vector<int>({500}), host.disconnected);
    EXPECT_EQ(1, host.GetFirstPlayerPNum());
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_TRUE(host.room.gameOvers.empty());
}

TEST(Toll, LastBankruptcyEndsTheGame) {
    EconomyHost host("bankruptlast");
    OnOpponentsBlock(host, 0);
    // No money, no block and no loan: the question is skipped and the bankruptcy effect starts at
    // once.
    host.DotoMustSell(590, 1, 0);
    host.Frame(100000);  // the effect: he stays listed and the effect comes again
    EXPECT_EQ(1, +(host.GetPlayState(0)->PlayState));
    EXPECT_EQ(TURN_STATE_BANKRUPTCY_EFFECT, host.GetTurnState());
    EXPECT_TRUE(host.room.gameOvers.empty());
    // The game ends on the second run of the effect. The first one must neither remove the player
    // nor report a result.
    host.Frame(100000);
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Normal, host.room.gameOvers[0].first);
    EXPECT_EQ(0, +(host.GetPlayState(0)->PlayState));
}

TEST(Toll, LoanPaysTheShortfallWithTheAccountsGold) {
    // The gold is the shortfall rounded up, 550 to 600, or the channel's limit if that is lower.
    // The money granted is still the full 550, plus the bonus. goldAsked 0 means that the host
    // must not be asked at all, while a refusing host has been asked for the 600.
    struct Row {
        const char* name;
        int64_t gold, goldP;
        bool grant;
        int maxLoan;   // the channel's loan limit, -1 none
        int bonus;     // loan-bonus skill, per cent
        bool paid;
        int64_t goldAsked;
    } rows[] = {
        {"gold of both pools covers it", 300, 300, true, -1, 0, true, 600},
        {"a loan bonus", 1000, 0, true, -1, 10, true, 600},
        {"the channel caps the gold", 100, 0, true, 100, 0, true, 100},
        {"not enough gold", 100, 0, true, -1, 0, false, 0},
        {"the host refuses", 1000, 0, false, -1, 0, false, 600},
    };
    for (const Row& row : rows) {
        EconomyHost host("loan", [&row](RulesDataSet& set) {
            // The limit is written into each channel's entry, so it applies whichever channel the
            // host plays in.
            for (stChannelGuideInfo& guide : set.channelGuide) guide.iMaxLoan = row.maxLoan;
        });
        OnOpponentsBlock(host, 40);  // 550 short
        host.grantLoans = row.grant;
        host.SetGold(0, 1000000, 0);  // enough for the question to be asked
        host.GetPlayState(0)->cLoanCount = 1;
        host.skillValues[SKILL_TYPE_LOAN_BOOSTER * 10 + 0] = row.bonus;
        host.ProcessBoardBlock(true);
        ASSERT_EQ(TURN_STATE_MUST_SELL_FOR_TOLL, host.GetTurnState()) << row.name;
        // The gold is lowered after the question went out. Set earlier, a poor account could lead
        // to bankruptcy at once, and the loan answer would never be tested.
        host.SetGold(0, row.gold, row.goldP);
        SCsAddLoan loan = {host.GetUserInfo(0)->iUserNum, 1};
        host.room.RecvAddLoan(0, &loan);
        if (row.goldAsked) {
            ASSERT_EQ(1u, host.loans.size()) << row.name;
            EXPECT_EQ(500, host.loans[0].first);
            // The host receives the gold as a change of the account, hence the minus sign.
            EXPECT_EQ(-row.goldAsked, host.loans[0].second) << row.name;
        } else {
            EXPECT_TRUE(host.loans.empty()) << row.name;
        }
        if (row.paid) {
            // With the 10 per cent bonus this is 550 + 55 = 605, which leaves 40 + 605 - 590 = 55.
            // Without a bonus the player ends at 0.
            const int64_t amount = 550 + 550 * row.bonus / 100;
            EXPECT_EQ(590, host.Money(1)) << row.name;
            EXPECT_EQ(40 + amount - 590, host.Money(0)) << row.name;
            // Two different counters: cLoanCount is what the player has left and falls from 1 to
            // 0, m_iLoanCount is what he has taken and rises to 1.
            EXPECT_EQ(0, +(host.GetPlayState(0)->cLoanCount));
            EXPECT_EQ(1, host.GetGamePlayInfo(0)->m_iLoanCount);
            EXPECT_EQ(amount, host.GetGamePlayInfo(0)->m_tLoanTotal);
            EXPECT_EQ(amount, host.GetGamePlayInfo(0)->m_tWithDraw[WithDrawKind_Loan]);
            ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
            EXPECT_EQ(GAME_NOTIFY_KIND_TOLL_BY_LOAN, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
        } else {
            // A failed loan is not followed by a second question; the player goes bankrupt.
            EXPECT_EQ(1, +(host.GetPlayState(0)->bBankruptFlag)) << row.name;
        }
    }
}

TEST(Toll, ComputersSellAutomaticallyByTheirLimitAndTheRichestPlayer) {
    // The share must be exceeded, not just reached: 1000 is above 40 per cent of 2000 (800) but
    // equal to 50 per cent (1000). A percentage of 0 sells without a comparison that could stop
    // it. In the row where the computer itself is the richest, "richest" holds the other player's
    // money.
    struct Row {
        const char* name;
        int limit;        // auto-sell limit, 0 off
        int percent;      // share of the richest player's assets above which it sells
        int64_t mine, richest;
        bool sells;
    } rows[] = {
        {"auto-sell off", 0, 0, 1000, 2000, false},
        {"no percentage", 3, 0, 1000, 2000, true},
        {"above the share", 3, 40, 1000, 2000, true},
        {"at the share", 3, 50, 1000, 2000, false},
        {"the richest himself", 3, 99, 3000, 2000, true},
        {"nothing left", 3, 40, 0, 2000, false},
    };
    for (const Row& row : rows) {
        EconomyHost host("autosellflag");
        host.StartPlaying({false, true});
        STORYMODE::_STORYMODE_AI_INFO info = EconomyHost::Personality(0, 0, 0, 0, 0);
        info.iAutoSellFlag = row.limit;
        info.iAutoSellPer = row.percent;
        // Personality 0 belongs to the first computer player, who sits at player number 1 here.
        host.SetPersonality(0, info);
        host.SetMoney(1, row.mine);
        host.SetMoney(0, row.richest);
        EXPECT_EQ(row.sells, host.CheckAutoSellFlag(1)) << row.name;
    }
}

// A negative toll (a data fault) is logged with its 64-bit value and charged as 0.
TEST(Toll, NegativeTollIsLoggedWithItsFullValue) {
    EconomyHost host("negativetoll", [](RulesDataSet& set) {
        // The value lies outside the 32-bit range, so a log format that narrows it would print a
        // different number.
        set.board[9].iPrice[PROPERTY_KIND_LAND][RgnPrice_Toll] = -5000000000LL;
    });
    OnOpponentsBlock(host, 100);
    host.ProcessBoardBlock(true);
    EXPECT_EQ(100, host.Money(0));
    ASSERT_GE(host.fatalLogs.size(), 2u);
    EXPECT_EQ("tTollMoney:-5000000000 map:0 seed:0 Rgn:9", host.fatalLogs[0]);
    EXPECT_EQ("DBConnectID:500 userUID:1000", host.fatalLogs[1]);
    EXPECT_EQ("9,0:\t1090\t545\t-5000000000\t2180\n", host.fatalLogs[2]);
}
