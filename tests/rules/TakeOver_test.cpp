// @file Takeovers on the generated data set: the offer and its price, the defence kinds, the takeover and
// what follows it, the computer players' decision and the remote target.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;

namespace {

/// Two players (player 1 a computer when `computer`); player 0 current on player 1's block 9 (land and
/// villa: takeover price 2 x (1090 + 2090) = 6360) after paying its toll.
void AfterToll(EconomyHost& host, int64_t money, bool computer = false) {
    // ASSERT_TRUE returns from the function it stands in, which is why this helper has to return
    // void.
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({computer, false});
    host.Own(9, 1, {0, 1});
    host.Stand(0, 9);
    host.SetMoney(0, money);
    // The owner starts with nothing, so his balance after a takeover is exactly the price he was
    // paid.
    host.SetMoney(1, 0);
    // Comes last so that the packets and calls recorded during the set-up do not count in the
    // tests' checks.
    host.Clear();
}

// Valid just for block 9 with the two structures given above; a test that uses another block or
// adds a structure has to work out its own price.
constexpr int64_t kTakePrice = 6360;

}  // namespace

TEST(TakeOver, OfferNamesThePriceAndTheDefenceKind) {
    struct Row {
        const char* name;
        int64_t defence;  // the skill engine's defence price, -1 none
        int discount;     // the current player's takeover discount, per mille
        int64_t money;
        int kind;         // offer kind, -1 no offer
        int64_t price;
    } rows[] = {
        {"plain", -1, 0, kTakePrice, 1, kTakePrice},
        {"one short", -1, 0, kTakePrice - 1, -1, 0},
        {"a 10 % discount", -1, 100, 6000, 1, 5724},
        {"a defence price", 500, 0, kTakePrice, 2, kTakePrice},
        {"a free defence", 0, 0, kTakePrice, 0, kTakePrice},
    };
    // The discount is taken in thousandths: 6360 x 900 / 1000 = 5724. A defence price changes the
    // offer kind, 2 for a positive price and 0 for a free one, but the offer still names the full
    // 6360.
    for (const Row& row : rows) {
        EconomyHost host("offer");
        AfterToll(host, row.money);
        host.skills.takeOverDefence = row.defence;
        // The key is the ability kind times 10 plus the player number, so this entry belongs to
        // player 0.
        host.abilities[Ability_Kind_Takeover_Discount * 10 + 0] = row.discount;
        const int answer = host.DotoAskTakeOver(9, 0);
        // With 6359 against a price of 6360 there is no offer: the answer is 0 and the player is
        // told why by a notification.
        if (row.kind < 0) {
            EXPECT_EQ(0, answer) << row.name;
            ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size()) << row.name;
            EXPECT_EQ(GAME_NOTIFY_KIND_TAKEOVER_NOT_ENOUGH_MONEY,
                      +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
            continue;
        }
        EXPECT_EQ(1, answer) << row.name;
        EXPECT_EQ(TURN_STATE_TAKE_OVER_DECIDE, host.GetTurnState()) << row.name;
        ASSERT_EQ(1u, host.Of(SC_TAKE_OVER_DECIDE).size()) << row.name;
        const SScTakeOverDecide offer = host.Of(SC_TAKE_OVER_DECIDE)[0].As<SScTakeOverDecide>();
        // The unary plus turns the packet field into a temporary value. The check then binds no
        // reference to the field itself, and one-byte fields print as numbers.
        EXPECT_EQ(0, +(offer.iSvrPNum));
        EXPECT_EQ(9, +(offer.iRgnNum));
        EXPECT_EQ(row.kind, +(offer.iTakeOverType)) << row.name;
        EXPECT_EQ(row.price, +(offer.tTakeOverMoney)) << row.name;
        // The skill engine is told the price after the discount, the same one that the offer
        // packet carries.
        EXPECT_EQ(std::vector<std::string>({"TakeOverBegin(0,9," + std::to_string(row.price) + ")"}),
                  host.skills.Of("TakeOverBegin"));
    }
    // A landmark is never offered; a human on automatic play never takes over.
    EconomyHost host("offernone");
    AfterToll(host, 1000000);
    host.Own(11, 1, {0, 1, 2, 3, 4});
    EXPECT_EQ(0, host.DotoAskTakeOver(11, 0));
    // Block 9 could be offered to this player, who has 1000000, so the refusal comes from the
    // automatic play alone.
    host.GetPlayState(0)->cAutoPlay = 2;
    EXPECT_EQ(0, host.DotoAskTakeOver(9, 0));
    EXPECT_TRUE(host.Of(SC_TAKE_OVER_DECIDE).empty());
    // After the toll's effect a refused offer ends the turn.
    host.GetPlayState(0)->cAutoPlay = 0;
    host.SetTurnState(TURN_STATE_PASS_MONEY_EFFECT, 0, true, true, -1);
    host.Stand(0, 11);
    host.Frame(1);
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

TEST(TakeOver, TakeoverPaysTheOwnerAndHandsOverTheBlockWithItsStructures) {
    EconomyHost host("take");
    AfterToll(host, kTakePrice);
    stSTRUCT_INFO* record = host.GetStructInfo(9);
    // These two toll factors are given values other than 0 beforehand; otherwise the checks below
    // could not tell a reset from a field that was never touched.
    record->cLandMarkPassMoneyx2 = 2;
    record->ucPassMoneyMultiCnt = 1;
    ASSERT_EQ(1, host.DotoAskTakeOver(9, 0));
    // Drops the offer's own packets, so that the first money and takeover packets found below come
    // from the answer.
    host.Clear();
    const SCsTakeOver yes = {host.GetUserInfo(0)->iUserNum, 9, 1};
    host.room.RecvTakeOver(0, &yes);
    // Money exactly equal to the price suffices.
    EXPECT_EQ(0, host.Money(0));
    EXPECT_EQ(kTakePrice, host.Money(1));
    EXPECT_EQ(0, +(record->OwnerServPNum));
    // Cell 1 is the villa: the structures pass to the new owner unchanged, and only the toll
    // factors start afresh.
    EXPECT_EQ(1, +(record->stStruct.cCell[1]));
    EXPECT_EQ(0, +(record->cLandMarkPassMoneyx2));
    EXPECT_EQ(0, +(record->ucPassMoneyMultiCnt));
    EXPECT_EQ(0, +(record->cTakeOverMoneyDefX2));
    EXPECT_EQ(1, +(record->iCharacterPassiveMultiple));
    const SScPlayMoneyState paid = host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>();
    EXPECT_EQ(MONEY_STATE_STRUCT_SALE, +(paid.iMoneyState));
    EXPECT_EQ(9.0f, +(paid.fDelaySec));  // the decide effect's 10 s, one second early
    ASSERT_EQ(1u, host.Of(SC_TAKE_OVER).size());
    const SScTakeOver taken = host.Of(SC_TAKE_OVER)[0].As<SScTakeOver>();
    EXPECT_EQ(0, +(taken.iTakerSvrPNum));
    EXPECT_EQ(1, +(taken.iTakenSvrPNum));
    EXPECT_EQ(9, +(taken.iRgnNum));
    EXPECT_EQ(kTakePrice, +(taken.tTakeMoney));
    EXPECT_EQ(std::vector<std::string>({"TakeOver(0)"}), host.missions);
    // The new owner's follow-up: the decide effect, then the build question on the block.
    EXPECT_EQ(TURN_STATE_TAKE_OVER_DECIDE_EFFECT, host.GetTurnState());
    // Paying the exact price left player 0 with nothing, so he gets money here for the build
    // question that follows.
    host.SetMoney(0, 100000);
    // One step long enough to end the decide effect at once.
    host.Frame(100000);
    EXPECT_EQ(TURN_STATE_CHANGE_STRUCT_ASK, host.GetTurnState());
    EXPECT_EQ(9, +(host.Of(SC_CHANGE_STRUCT_ASK)[0].As<SScChangeStructAsk>().iRgnNum));
}

TEST(TakeOver, FreeDefenceTakeoverDoublesTheNextToll) {
    EconomyHost host("takefree");
    AfterToll(host, 0);
    host.skills.takeOverDefence = 0;
    // The state is set directly instead of asking for an offer, so the answer below is received as
    // if the question had just been put to player 0.
    host.SetTurnState(TURN_STATE_TAKE_OVER_DECIDE, 0, true, true, 0);
    const SCsTakeOver yes = {host.GetUserInfo(0)->iUserNum, 9, 1};
    host.room.RecvTakeOver(0, &yes);
    EXPECT_EQ(0, +(host.GetStructInfo(9)->OwnerServPNum));
    EXPECT_EQ(0, host.Money(1));
    // A paid takeover leaves this field at 0. With a free defence the old owner gets nothing, and
    // the block carries the factor 2 for its next toll instead.
    EXPECT_EQ(2, +(host.GetStructInfo(9)->cTakeOverMoneyDefX2));
}

TEST(TakeOver, TheLastCityOfAGroupOrAThirdMonopolyFollowTheTakeover) {
    // Block 11 completes group 2 (blocks 9 and 11) for the taker.
    EconomyHost host("takegroup");
    AfterToll(host, 100000);
    // Overrides the helper's set-up, which gave block 9 to player 1. The taker now lacks just
    // block 11 in this group.
    host.Own(9, 0, {0});
    host.Own(11, 1, {0});
    host.Stand(0, 11);
    host.SetTurnState(TURN_STATE_TAKE_OVER_DECIDE, 0, true, true, 0);
    host.Clear();
    const SCsTakeOver yes = {host.GetUserInfo(0)->iUserNum, 11, 1};
    host.room.RecvTakeOver(0, &yes);
    EXPECT_EQ(1, +(host.GetStructInfo(9)->bMonopolyFlag));
    EXPECT_EQ(1, +(host.GetStructInfo(11)->bMonopolyFlag));
    EXPECT_FALSE(host.Of(SC_MONOPOLY).empty());
    EXPECT_TRUE(host.room.gameOvers.empty());
    // The monopoly effect replaces the takeover's own follow-up; when it ends, so does the turn.
    EXPECT_EQ((std::vector<int>{TURN_STATE_TAKE_OVER_DECIDE_EFFECT, TURN_STATE_MONOPOLY_EFFECT}), host.States());
    EXPECT_EQ(TURN_STATE_MONOPOLY_EFFECT, host.GetTurnState());
    host.Frame(100000);
    EXPECT_EQ(1, host.GetNowTurnPNum());

    // Two monopolies already held: the third one, taken over, ends the game.
    EconomyHost win("takewin");
    AfterToll(win, 100000);
    for (int block : {1, 3, 5, 6, 7, 9}) win.Own(block, 0, {0});
    // Block 9 is left out because its group is not complete yet. Flagging it too would hide that
    // the takeover of block 11 is what makes the third monopoly.
    for (int block : {1, 3, 5, 6, 7}) {
        win.GetStructInfo(block)->bMonopolyFlag = 1;
        win.GetStructInfo(block)->monopolyMultiple = 2;
    }
    win.Own(11, 1, {0});
    win.Stand(0, 11);
    win.SetTurnState(TURN_STATE_TAKE_OVER_DECIDE, 0, true, true, 0);
    const SCsTakeOver take = {win.GetUserInfo(0)->iUserNum, 11, 1};
    win.room.RecvTakeOver(0, &take);
    ASSERT_EQ(1u, win.room.gameOvers.size());
    EXPECT_EQ(FinishType_3Monopoly, win.room.gameOvers[0].first);
    // The second value is the winner, player 0, who made the takeover.
    EXPECT_EQ(0, win.room.gameOvers[0].second);
}

namespace {

/// A board whose arrival rules after a takeover report `followUp` instead of the decide effect.
class FollowUpHost : public EconomyHost {
public:
    FollowUpHost(const std::string& name, int followUp) : EconomyHost(name), m_followUp(followUp) {}
    int ProcessPosTypeState(int pnum, int block, bool reprocessing, bool takeOverFollowUp, int& state,
                            bool& nextTurn, bool& askBuild, bool arrival) override {
        // The real arrival rules run first and their answer is passed on unchanged; only the
        // follow-up state is overwritten afterwards.
        const int answer = EconomyHost::ProcessPosTypeState(pnum, block, reprocessing, takeOverFollowUp, state,
                                                            nextTurn, askBuild, arrival);
        if (m_followUp != TURN_STATE_TAKE_OVER_DECIDE_EFFECT) {
            state = m_followUp;
            // A reported state other than 0 is also entered, so that the report and the host's
            // turn state agree. With 0 the state left by the real rules stays in place.
            if (m_followUp != 0) SetTurnState(m_followUp, pnum, false, false, 0);
        }
        return answer;
    }

private:
    int m_followUp;
};

}  // namespace

TEST(TakeOver, OnlyAnotherFollowUpStateHoldsBackTheMonopolyEffect) {
    const struct {
        const char* name;
        int followUp;  // the state the arrival rules ask for
        int expected;  // the state the takeover leaves the game in
    } rows[] = {
        {"none", 0, TURN_STATE_MONOPOLY_EFFECT},
        {"the takeover's own effect", TURN_STATE_TAKE_OVER_DECIDE_EFFECT, TURN_STATE_MONOPOLY_EFFECT},
        {"a black hole choice", TURN_STATE_BLACKHOLE_CHOOSE, TURN_STATE_BLACKHOLE_CHOOSE},
    };
    // No follow-up and the takeover's own effect both give way to the monopoly effect. A choice
    // the player still has to make, such as the black hole, must stay or it would be lost.
    for (const auto& row : rows) {
        FollowUpHost host("takefollowup", row.followUp);
        AfterToll(host, 100000);
        host.Own(9, 0, {0});
        host.Own(11, 1, {0});
        host.Stand(0, 11);
        host.SetTurnState(TURN_STATE_TAKE_OVER_DECIDE, 0, true, true, 0);
        const SCsTakeOver yes = {host.GetUserInfo(0)->iUserNum, 11, 1};
        host.room.RecvTakeOver(0, &yes);
        // The monopoly itself is recorded in every row; what the black hole choice holds back is
        // the effect.
        EXPECT_EQ(1, +(host.GetStructInfo(11)->bMonopolyFlag)) << row.name;
        EXPECT_EQ(row.expected, host.GetTurnState()) << row.name;
    }
}

TEST(TakeOver, RefusedTakeoversEndTheTurn) {
    struct Row {
        const char* name;
        uint8_t flag;
        int64_t money;
        int owner;
    } rows[] = {
        {"no", 0, 100000, 1},
        {"not enough money", 1, 100, 1},
        {"his own block", 1, 100000, 0},
    };
    for (const Row& row : rows) {
        EconomyHost host("takerefused");
        AfterToll(host, row.money);
        // Set after the helper, which gives the block to player 1. In the third row player 0 thus
        // answers yes for a block he already owns.
        host.GetStructInfo(9)->OwnerServPNum = row.owner;
        host.SetTurnState(TURN_STATE_TAKE_OVER_DECIDE, 0, true, true, 0);
        const SCsTakeOver answer = {host.GetUserInfo(0)->iUserNum, 9, row.flag};
        host.room.RecvTakeOver(0, &answer);
        EXPECT_EQ(row.owner, +(host.GetStructInfo(9)->OwnerServPNum)) << row.name;
        // A refusal moves no money. The second row has 100 against a price of 6360, and the other
        // two could pay, so each row fails for its own reason.
        EXPECT_EQ(row.money, host.Money(0)) << row.name;
        EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
    }
}

TEST(TakeOver, RemoteTakeoverActsOnTheTargetBlock) {
    EconomyHost host("takeremote");
    AfterToll(host, 100000);
    host.Own(30, 1, {0});
    host.Stand(0, 2);
    host.SetTakeOverTarget(30);
    host.SetTurnState(TURN_STATE_TAKE_OVER_DECIDE, 0, true, true, 0);
    const SCsTakeOver yes = {host.GetUserInfo(0)->iUserNum, 30, 1};
    host.room.RecvTakeOver(0, &yes);
    EXPECT_EQ(0, +(host.GetStructInfo(30)->OwnerServPNum));
    // Player 1 also owns block 9, which must stay his: the takeover follows the target, not the
    // other blocks of the same owner.
    EXPECT_EQ(1, +(host.GetStructInfo(9)->OwnerServPNum));
    // Block 30 holds the land alone, so the price is twice that one cost.
    EXPECT_EQ(100000 - 2 * EconomyHost::Con(30, 0), host.Money(0));
}

TEST(TakeOver, ComputerDecidesByScriptOrPersonality) {
    struct Row {
        const char* name;
        int percent;     // yes-percentage of decision 2
        int script;      // scripted answer, -1 none
        int block;
        bool taken;
        bool turnEnded;
    } rows[] = {
        {"personality says yes", 100, -1, 9, true, false},
        {"personality says no", 0, -1, 9, false, false},
        {"the script says yes", 0, 1, 9, true, false},
        {"the script says no", 100, 0, 9, false, true},
        {"a landmark ends the turn", 100, -1, 11, false, true},
        {"a tour block is never taken", 100, -1, 18, false, false},
    };
    for (const Row& row : rows) {
        EconomyHost host("takecomputer");
        ASSERT_TRUE(host.loaded);
        host.StartPlaying({false, true});  // seat 1 plays computer slot 0
        // Percentages of 0 and 100 leave nothing to chance, so no draw has to be seeded for these
        // rows.
        host.SetPersonality(0, EconomyHost::Personality(0, 0, row.percent, 0, 0));
        // The two scripted rows carry the opposite percentage, which proves that a script is asked
        // before the personality.
        if (row.script >= 0) host.Script(1, TURN_STATE_TAKE_OVER_DECIDE, row.script);
        host.Own(9, 0, {0});
        host.Own(11, 0, {0, 1, 2, 3, 4});
        host.Own(18, 0, {0});
        host.SetNowTurnPNum(1);
        host.GetPlayState(1)->cAutoPlay = 2;
        host.Stand(1, row.block);
        // Enough for any block in the table, so a refusal can't come from the price.
        host.SetMoney(1, 1000000);
        const int answer = host.DotoAskTakeOver(row.block, 1);
        EXPECT_EQ(row.taken, host.GetStructInfo(row.block)->OwnerServPNum == 1) << row.name;
        // A block that was not taken has two outcomes: answer 1 with the turn already passed to
        // seat 0, or answer 0, which leaves it to the caller to go on. A caller must not end the
        // turn again after a 1.
        if (row.turnEnded) {
            EXPECT_EQ(1, answer) << row.name;
            EXPECT_EQ(0, host.GetNowTurnPNum()) << row.name;
        } else if (!row.taken) {
            EXPECT_EQ(0, answer) << row.name;
        }
    }
}
