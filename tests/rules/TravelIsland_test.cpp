// @file Tests of the travel blocks and the deserted island: the offer and answer, computer destinations,
// the island choices and cycle, and the tour count.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

constexpr int kTravel = 16;
constexpr int64_t kTravelPrice = 200000;
// Both prices divide evenly by the discounts used below: 250 per mille is 50000 of the travel
// price and 250000 of this charge.
constexpr int64_t kEscapeCharge = 1000000;

/// Human 0 and computer 1 seated, player 0's turn, a travel block at 16, the prices above.
void TravelPlaying(RecordingHost& host) {
    // The block's type and the board's travel block number describe the same block. A test that
    // moves the travel block has to change both.
    host.board.stRgn[kTravel].ePosType = PosType_SpaceTravel;
    host.board.iTravelBlockNum = kTravel;
    host.travelPrice = kTravelPrice;
    host.escapeCharge = kEscapeCharge;
    host.StartPlaying({false, true});
}

/// Player 0 answers the travel offer.
void AnswerTravel(RecordingHost& host, int unum, int block, bool wants) {
    // Puts the answer where a received packet would leave it and then runs the step that reads it.
    // The user number is a parameter so that a test can answer in another player's name.
    host.GetGamePlayInfo(0)->m_stSpaceTravel = SCsSpaceTravel{unum, block, static_cast<uint8_t>(wants ? 1 : 0)};
    host.Clear();
    host.ProcessSpaceTravelChoose();
}

/// Player `pnum` answers the island question with `choice`.
void AnswerIsland(RecordingHost& host, int pnum, int choice) {
    host.SetNowTurnPNum(pnum);
    // User numbers on this host are 500 plus the player number, so the answer counts as the
    // player's own.
    host.GetGamePlayInfo(pnum)->m_stIslandChargePay = SCsIslandChargePay{500 + pnum, choice};
    host.Clear();
    host.ProcessIslandChargePay();
}

}  // namespace

// ---- Travel ----

TEST(TravelIsland, TurnStartOnATravelBlockOffersTheTravel) {
    RecordingHost host("offer");
    TravelPlaying(host);
    host.GetGamePlayInfo(0)->m_iPos = kTravel;
    host.Clear();
    host.ProcessStartTurn(PosType_SpaceTravel);
    EXPECT_EQ(TURN_STATE_SPACE_TRAVEL_CHOOSE, host.GetTurnState());
    ASSERT_EQ(1u, host.Of(SC_SPACE_TRAVEL_CHOOSE).size());
    // spn, the travel skill (empty), a 16-bit count 1 and the option code 0.
    std::vector<uint8_t> expected = {0, 0, 0, 0};
    // The skill block is compared byte for byte with the empty record, so the expected body
    // follows its size if the structure changes.
    const ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    const uint8_t* skill = reinterpret_cast<const uint8_t*>(&empty);
    expected.insert(expected.end(), skill, skill + sizeof(empty));
    expected.insert(expected.end(), {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(expected, host.Of(SC_SPACE_TRAVEL_CHOOSE)[0].body);
    // The dice must not be offered while the travel question is open.
    EXPECT_TRUE(host.Of(SC_DO_TO_THROW_DICE).empty());

    // With the travel option of the private airplane: the code 2, marked as offered.
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    // The option is good for one offer: making it clears this flag and sets m_bTravelOptionUsed.
    info->m_bTravelOptionFlag = 1;
    host.Clear();
    EXPECT_TRUE(host.ProcessTravel());
    const std::vector<uint8_t> body = host.Of(SC_SPACE_TRAVEL_CHOOSE)[0].body;
    ASSERT_EQ(38u, body.size());
    // The code begins at byte 34: 4 bytes of player number, 28 of skill and 2 of count come before
    // it, and its own 4 bytes make up the 38.
    EXPECT_EQ(2, +body[34]);
    EXPECT_EQ(1, +(info->m_bTravelOptionUsed));
    EXPECT_EQ(0, +(info->m_bTravelOptionFlag));
}

TEST(TravelIsland, NoOfferWithoutTheMoneyOrAfterTravelling) {
    RecordingHost host("nooffer");
    TravelPlaying(host);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_iPos = kTravel;
    // One below the price, the highest amount that must still be refused.
    host.GetPlayState(0)->tPlayMoney = kTravelPrice - 1;
    host.Clear();
    host.ProcessStartTurn(PosType_SpaceTravel);
    ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(GAME_NOTIFY_KIND_NOT_ENOUGH_MONEY_TRAVEL, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
    EXPECT_EQ(1u, host.Of(SC_DO_TO_THROW_DICE).size());  // the dice, the same turn
    EXPECT_TRUE(host.Of(SC_SPACE_TRAVEL_CHOOSE).empty());

    // A discount ability lowers the price below the money.
    host.abilities[2 * 10 + 0] = 100;
    host.Clear();
    EXPECT_TRUE(host.ProcessTravel());

    // Used up for this player: he stands on the block and has the money, yet gets no second offer.
    info->m_bTravelUsed = 1;
    host.Clear();
    EXPECT_FALSE(host.ProcessTravel());
    info->m_bTravelUsed = 0;
    // Now the travel is unused again but the player stands elsewhere, so the position alone has to
    // prevent the offer.
    info->m_iPos = 3;
    EXPECT_FALSE(host.ProcessTravel());
    // Both refusals are silent. Only the missing money earlier in this test produced a notice.
    EXPECT_TRUE(host.room.packets.empty());
}

TEST(TravelIsland, TravelAnswerPaysAndWalks) {
    RecordingHost host("answer");
    TravelPlaying(host);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_iPos = kTravel;
    host.abilities[2 * 10 + 0] = 250;  // 25 % off
    const int64_t money = host.GetPlayState(0)->tPlayMoney;
    AnswerTravel(host, 500, 30, true);
    // 200000 less 25 per cent is 150000. The discount packet below reports the 50000 saved, not
    // the price paid.
    EXPECT_EQ(money - 150000, +(host.GetPlayState(0)->tPlayMoney));
    ASSERT_EQ(1u, host.Of(SC_ABILITY_DISCOUNT_EFFECT).size());
    const SScAbilityDiscountEffect discount = host.Of(SC_ABILITY_DISCOUNT_EFFECT)[0].As<SScAbilityDiscountEffect>();
    EXPECT_EQ(0, +(discount.iSvrPNum));
    EXPECT_EQ(2, +(discount.iAbilityKind));
    EXPECT_EQ(250, +(discount.iAbilityPercent));
    EXPECT_EQ(50000, +(discount.tDiscountMoney));
    ASSERT_EQ(1u, host.Of(SC_SPACE_TRAVEL).size());
    // Two 32-bit numbers with the low byte first: player 0 and destination 30.
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 0, 0, 30, 0, 0, 0}), host.Of(SC_SPACE_TRAVEL)[0].body);
    // The position is already the destination while the move state is only starting; it does not
    // wait for the walk to end.
    EXPECT_EQ(30, +(info->m_iPos));
    EXPECT_EQ(2, +(host.Of(SC_MOVE_PLAYER)[0].As<SScMovePlayer>().iMoveKind));
    // This is the flag that keeps ProcessTravel from offering the travel again.
    EXPECT_EQ(1, +(info->m_bTravelUsed));
    EXPECT_EQ(1, +(info->m_bTravelledThisTurn));
    EXPECT_EQ(TURN_STATE_MOVE_PLAYER, host.GetTurnState());
}

TEST(TravelIsland, DeclinedOrInvalidTravelEndsTheTurn) {
    // Each row breaks one condition and leaves the others intact: 1000000 is plenty for the price,
    // 501 is the number of player 1, and 32 is one past the last block, 31. All of them end the
    // turn without moving the player or charging him.
    struct Row {
        const char* name;
        int unum, block;
        bool wants;
        int64_t money;
        bool declinedMessage;
        bool notice;
    } rows[] = {
        {"declined", 500, 5, false, 1000000, true, false},
        {"another player's answer", 501, 5, true, 1000000, false, false},
        {"off the board", 500, 32, true, 1000000, false, false},
        {"short of money", 500, 5, true, kTravelPrice - 1, false, true},
    };
    for (const Row& row : rows) {
        RecordingHost host("declined");
        TravelPlaying(host);
        host.GetGamePlayInfo(0)->m_iPos = kTravel;
        host.GetPlayState(0)->tPlayMoney = row.money;
        AnswerTravel(host, row.unum, row.block, row.wants);
        EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
        EXPECT_EQ(kTravel, +(host.GetGamePlayInfo(0)->m_iPos)) << row.name;
        EXPECT_EQ(row.money, +(host.GetPlayState(0)->tPlayMoney)) << row.name;
        if (row.declinedMessage) {
            ASSERT_EQ(1u, host.Of(SC_SPACE_TRAVEL).size()) << row.name;
            // A refusal is sent as destination -1, four 0xFF bytes. An invalid answer sends no
            // travel packet at all.
            EXPECT_EQ(std::vector<uint8_t>({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), host.Of(SC_SPACE_TRAVEL)[0].body);
        } else {
            EXPECT_TRUE(host.Of(SC_SPACE_TRAVEL).empty()) << row.name;
        }
        EXPECT_EQ(row.notice ? 1u : 0u, host.Of(SC_GAME_NOTIFY).size()) << row.name;
    }
}

TEST(TravelIsland, ComputerDestinationsBySeed) {
    // The second side starts at block 8 and the third at 16. Block 9 is made a tax block, so 10 is
    // the first free city of the second side. On the third side 16 is the travel block and 17 is
    // taken, which leaves 18. With seed 0 the free city wins although the computer's block 12 is
    // ready.
    struct Row {
        const char* name;
        int seed;
        bool ownReady;  // block 12 is the computer's, ready for a landmark
        int expect;
    } rows[] = {
        {"seed 0: the first free city from the second side", 0, true, 10},
        {"seed 1: its own block ready for a landmark", 1, true, 12},
        {"seed 2: the first free city from the third side", 2, false, 18},
        {"seed 2: its own ready block before a free one", 2, true, 12},
        {"seed 3: the first free city", 3, true, 10},
    };
    for (const Row& row : rows) {
        RecordingHost host("aidest");
        host.room.GetRoomInfo()->seedType = row.seed;
        TravelPlaying(host);
        host.board.stRgn[9].ePosType = PosType_Tax;  // no city
        auto own = [&host](int block, int owner, bool ready) {
            stSTRUCT_INFO* record = host.GetStructInfo(block);
            record->bOwnerFlag = 1;
            record->OwnerServPNum = owner;
            // With ready false the loop body never runs and the block is owned but empty.
            // Otherwise the kinds from land to hotel are built and the landmark is still missing,
            // which is what makes a block ready.
            for (int kind = PROPERTY_KIND_LAND; ready && kind <= PROPERTY_KIND_HOTEL; ++kind) SetStructBuild(record, kind);
        };
        // If the owner were not checked, the search would stop at 11 before reaching the
        // computer's own block 12.
        own(11, 0, true);  // another's, ready too
        own(17, 0, false);
        if (row.ownReady) own(12, 1, true);
        EXPECT_EQ(row.expect, host.GetAISpaceTravel_BuildPos(1)) << row.name;
    }
}

TEST(TravelIsland, AutomaticAndRecordedTravelAnswers) {
    RecordingHost host("autotravel");
    TravelPlaying(host);
    host.GetGamePlayInfo(0)->m_iPos = kTravel;
    host.Clear();
    host.ProcessSpaceTravelChoose_Auto();  // a human declines
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), host.Of(SC_SPACE_TRAVEL)[0].body);

    // A computer player travels by its tour setting to its destination.
    host.SetNowTurnPNum(1);
    host.GetGamePlayInfo(1)->m_iPos = kTravel;
    STORYMODE::_STORYMODE_AI_INFO ai = {};
    ai.iTour = 1;
    // Entry 0 holds the settings of the first computer player, who is player 1 here.
    host.room.m_AIPlayer[0].SetAIPlayer(&ai);
    host.Clear();
    host.ProcessSpaceTravelChoose_Auto();
    // Block 9 is an ordinary free block in this test, unlike in the seed table, so the search ends
    // one block earlier than 10.
    EXPECT_EQ(9, +(host.GetGamePlayInfo(1)->m_iPos));  // the first free block from the second side
    EXPECT_EQ(9, +(host.Of(SC_SPACE_TRAVEL)[0].As<SScSpaceTravel>().iRgnNum));

    // Recorded: a block on the board makes it travel to its destination; off the board the debug hook hears.
    host.room.m_bReadyAction = 1;
    READYACTION_INFO step = {};
    // Recorded steps are stored under their step number, and each call of the recorded version
    // takes the next one. The action type marks the step as a travel answer.
    step.nStep = 1;
    step.nAction_type = 14;
    // The recorded block decides only that the computer travels. It still goes to 9, the
    // destination it works out itself, and not to 20.
    step.nValue[0] = 20;
    host.room.m_mapAIReadyAction[1] = step;
    step.nStep = 2;
    step.nValue[0] = 40;
    host.room.m_mapAIReadyAction[2] = step;
    host.GetGamePlayInfo(1)->m_iPos = kTravel;
    // The automatic travel above set this flag, so it is cleared before the same player travels
    // again.
    host.GetGamePlayInfo(1)->m_bTravelUsed = 0;
    host.Clear();
    EXPECT_EQ(1, host.set_action_play_ProcessSpaceTravelChoose_Auto());
    EXPECT_EQ(9, +(host.GetGamePlayInfo(1)->m_iPos));
    // Step 2 names block 40, which is off the board. The call returns 0 and the debug hook hears
    // action type 14 even with the room's debug switch off.
    EXPECT_EQ(0, host.set_action_play_ProcessSpaceTravelChoose_Auto());
    EXPECT_EQ(std::vector<int>({14}), host.debugMessages);
    host.room.SwitchDebugOn();
    // A missing step is reported as well here, now that the debug switch is on; the second 14
    // comes from this call.
    EXPECT_EQ(0, host.set_action_play_ProcessSpaceTravelChoose_Auto());  // step 3: none
    EXPECT_EQ(std::vector<int>({14, 14}), host.debugMessages);
    host.SetNowTurnPNum(0);
    EXPECT_EQ(0, host.set_action_play_ProcessSpaceTravelChoose_Auto());  // humans have none
}

// ---- The island ----

TEST(TravelIsland, PayingTheChargeReleasesAndThrowsWithoutControl) {
    RecordingHost host("pay");
    TravelPlaying(host);
    host.GetGamePlayInfo(0)->m_iPos = RecordingHost::kIsland;
    host.GetGamePlayInfo(0)->m_iIslandTurns = 1;
    // The same ability kind lowers the island charge too: 1000000 less 25 per cent is 750000.
    host.abilities[2 * 10 + 0] = 250;
    const int64_t money = 2000000;
    host.GetPlayState(0)->tPlayMoney = money;
    AnswerIsland(host, 0, 1);
    EXPECT_EQ(money - 750000, +(host.GetPlayState(0)->tPlayMoney));
    ASSERT_EQ(1u, host.Of(SC_ABILITY_DISCOUNT_EFFECT).size());
    EXPECT_EQ(250000, +(host.Of(SC_ABILITY_DISCOUNT_EFFECT)[0].As<SScAbilityDiscountEffect>().tDiscountMoney));
    EXPECT_EQ(1, +(host.GetGamePlayInfo(0)->m_bReleasedFromIsland));
    // Paying also clears the count of turns spent on the island.
    EXPECT_EQ(0, +(host.GetGamePlayInfo(0)->m_iIslandTurns));
    EXPECT_EQ(TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE, host.GetTurnState());
    // Its deadline throws for the player, not controlled even with a gauge.
    host.diceGamePro = 1000;
    // With these values and a gauge of 0.5 the throw could be a controlled one, so the 0 in
    // applyAbilityDiceGage shows that the throw after paying leaves control out.
    host.maxDiceGamePro = 1000;
    host.GetGamePlayInfo(0)->m_stDoneThrowDice.fDiceGageCount = 0.5f;
    host.Clear();
    // Nobody answers, so passing the state's deadline has to produce the throw.
    host.Frame(10000);
    ASSERT_EQ(1u, host.Of(SC_DONE_THROW_DICE).size());
    const SScDoneThrowDice result = host.Of(SC_DONE_THROW_DICE)[0].As<SScDoneThrowDice>();
    EXPECT_EQ(0, +(result.applyAbilityDiceGage));
    EXPECT_EQ(1, +(result.iThrowDiceState));
    // Released: the dice effect walks off the island whatever the dice.
    host.Clear();
    host.ProcessTurnState(false);
    EXPECT_EQ(1u, host.Of(SC_MOVE_PLAYER).size());
}

TEST(TravelIsland, IslandChoicesOtherThanPaying) {
    // Choice 0 throws for a double, 1 pays and 2 uses the card. Paying without the money falls
    // back to the throw for a double and sends a notice. Using a card one does not hold, like an
    // unknown choice, has no such fallback and costs the turn.
    struct Row {
        const char* name;
        int choice;
        int64_t money;
        int card;
        bool thrown;        // the dice were resolved
        bool islandThrow;   // as a throw for a double (state 4 when no double)
        bool released;
        int notice;         // game notice kind sent, 0 none
        bool cardMessage;
    } rows[] = {
        {"throw for a double", 0, 2000000, 0, true, true, false, 0, false},
        {"pay without the money throws instead", 1, 10, 0, true, true, false, GAME_NOTIFY_KIND_NOT_ENOUGH_SEED_MONEY, false},
        {"the escape card", 2, 2000000, 7, true, false, true, 0, true},
        {"no escape card: the turn ends", 2, 2000000, 3, false, false, false, 0, false},
        {"another choice ends the turn", 5, 2000000, 0, false, false, false, 0, false},
    };
    for (const Row& row : rows) {
        RecordingHost host("choices");
        TravelPlaying(host);
        // Restricts the dice to 3 and 4, so no throw in this table can be a double. Without it the
        // expected state 4 would depend on chance.
        ASSERT_TRUE(host.OnlyPair(3, 4));
        host.GetGamePlayInfo(0)->m_iPos = RecordingHost::kIsland;
        host.GetPlayState(0)->tPlayMoney = row.money;
        host.GetPlayState(0)->cChanceCardNo = static_cast<uint8_t>(row.card);
        AnswerIsland(host, 0, row.choice);
        const std::vector<RecordedPacket> results = host.Of(SC_DONE_THROW_DICE);
        ASSERT_EQ(row.thrown ? 1u : 0u, results.size()) << row.name;
        if (row.thrown) {
            // The escape card releases the player first, so his throw is an ordinary one (1) and
            // not one for a double (4).
            EXPECT_EQ(row.islandThrow ? 4 : 1, +(results[0].As<SScDoneThrowDice>().iThrowDiceState)) << row.name;
            EXPECT_EQ(TURN_STATE_THROW_DICE_EFFECT, host.GetTurnState()) << row.name;
        } else {
            EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
        }
        EXPECT_EQ(row.released ? 1 : 0, +(host.GetGamePlayInfo(0)->m_bReleasedFromIsland)) << row.name;
        EXPECT_EQ(row.notice ? 1u : 0u, host.Of(SC_GAME_NOTIFY).size()) << row.name;
        if (row.cardMessage) {
            ASSERT_EQ(1u, host.Of(SC_KEEP_CHANCE_CARD_USE).size()) << row.name;
            const SScKeepChanceCardUse used = host.Of(SC_KEEP_CHANCE_CARD_USE)[0].As<SScKeepChanceCardUse>();
            EXPECT_EQ(0, +(used.iSvrPNum)) << row.name;
            EXPECT_EQ(7, +(used.iChanceCardNo)) << row.name;
            EXPECT_EQ(RecordingHost::kIsland, +(used.iRgnNum)) << row.name;
            // The card is used up by the escape.
            EXPECT_EQ(0, +(host.GetPlayState(0)->cChanceCardNo)) << row.name;
        }
    }
}

TEST(TravelIsland, DiceEffectOnTheIsland) {
    // A player leaves when he was released or threw a double. The extra throw of a double survives
    // only if he was already released; when the double itself frees him, it is used up by the
    // escape.
    struct Row {
        const char* name;
        bool released;
        bool isDouble;
        bool walks;
        bool throwAgainAfter;
    } rows[] = {
        {"released leaves on any dice", true, false, true, false},
        {"released with a double throws again later", true, true, true, true},
        {"a double escapes without another throw", false, true, true, false},
        {"no double: the turn ends", false, false, false, false},
    };
    for (const Row& row : rows) {
        RecordingHost host("islandeffect");
        TravelPlaying(host);
        CGamePlayInfo* info = host.GetGamePlayInfo(0);
        info->m_iPos = RecordingHost::kIsland;
        info->m_bReleasedFromIsland = row.released ? 1 : 0;
        info->m_iIslandTurns = 2;
        // These fields are set by hand to what a throw would have left behind, because the test
        // enters the effect state directly without rolling.
        info->m_bThrowAgain = row.isDouble ? 1 : 0;
        info->m_iDoubleCount = row.isDouble ? 1 : 0;
        info->m_iMovePNum = 0;
        info->m_iMoveDistance = 4;
        host.SetTurnState(TURN_STATE_THROW_DICE_EFFECT, 0, false, true, 0);
        host.Clear();
        host.ProcessTurnState(false);
        EXPECT_EQ(row.walks ? 1u : 0u, host.Of(SC_MOVE_PLAYER).size()) << row.name;
        // From the island at 8 a distance of 4 leads to block 12.
        EXPECT_EQ(row.walks ? 12 : RecordingHost::kIsland, +(info->m_iPos)) << row.name;
        EXPECT_EQ(row.throwAgainAfter ? 1 : 0, +(info->m_bThrowAgain)) << row.name;
        if (row.released) {
            EXPECT_EQ(0, +(info->m_iIslandTurns)) << row.name;
        }
        if (!row.walks) {
            // Without a release or a double the player stays where he is and the turn goes to
            // player 1.
            EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
        }
    }
}

TEST(TravelIsland, AutomaticAndRecordedIslandChoices) {
    // The expected values are the choices of the island question: 2 card, 1 pay, 0 throw. The card
    // comes before everything else, even for a human, while paying depends on the computer's
    // bEscapeIsland setting.
    struct Row {
        const char* name;
        int pnum;
        int card;
        bool escapeRule;
        int expect;
    } rows[] = {
        {"the escape card first", 0, 7, false, 2},
        {"a human throws", 0, 0, false, 0},
        {"a computer pays by its rule", 1, 0, true, 1},
        {"a computer without the rule throws", 1, 0, false, 0},
    };
    for (const Row& row : rows) {
        RecordingHost host("autoisland");
        TravelPlaying(host);
        host.SetNowTurnPNum(row.pnum);
        host.GetGamePlayInfo(row.pnum)->m_iPos = RecordingHost::kIsland;
        host.GetPlayState(row.pnum)->cChanceCardNo = static_cast<uint8_t>(row.card);
        STORYMODE::_STORYMODE_AI_INFO ai = {};
        ai.bEscapeIsland = row.escapeRule ? 1 : 0;
        host.room.m_AIPlayer[0].SetAIPlayer(&ai);
        host.Clear();
        host.ProcessIslandChargePay_Auto();
        // The automatic version stores its choice in the same record a player's answer would use,
        // so the decision can be read back from there.
        EXPECT_EQ(row.expect, +(host.GetGamePlayInfo(row.pnum)->m_stIslandChargePay.iUseState)) << row.name;
    }
    // Recorded: 1 pays, 2 only with the card, anything else throws. A throw takes the next step for its
    // own recorded dice, so the island choices sit on steps 1, 3 and 4.
    RecordingHost host("recordedisland");
    TravelPlaying(host);
    host.SetNowTurnPNum(1);
    host.GetGamePlayInfo(1)->m_iPos = RecordingHost::kIsland;
    host.room.m_bReadyAction = 1;
    // The 2 is recorded for a computer without the escape card and therefore becomes a throw. The
    // 1 pays, and the unknown 9 throws, which gives the expected 0, 1, 0.
    const int recorded[3] = {2, 1, 9};
    // The first choice throws and uses step 2 for its dice, so the next choice is step 3. Paying
    // takes no further step at that point, which puts the third choice on step 4.
    const int steps[3] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        READYACTION_INFO step = {};
        step.nStep = steps[i];
        step.nAction_type = 16;
        step.nValue[0] = recorded[i];
        host.room.m_mapAIReadyAction[steps[i]] = step;
    }
    const int expect[3] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        // The choice before may have moved the computer or passed the turn, so both are put back
        // for each round.
        host.SetNowTurnPNum(1);
        host.GetGamePlayInfo(1)->m_iPos = RecordingHost::kIsland;
        EXPECT_EQ(1, host.set_action_play_ProcessIslandChargePay_Auto()) << i;
        EXPECT_EQ(expect[i], +(host.GetGamePlayInfo(1)->m_stIslandChargePay.iUseState)) << i;
    }
    host.SetNowTurnPNum(1);
    // The recorded choices are used up, so the call returns 0 and leaves the decision to its
    // caller.
    EXPECT_EQ(0, host.set_action_play_ProcessIslandChargePay_Auto());
    EXPECT_TRUE(host.debugMessages.empty());  // only with the room's debug switch
}

// ---- Tour count ----

TEST(TravelIsland, TourCountOfThePlayersTourBlocks) {
    RecordingHost host("tour");
    TravelPlaying(host);
    for (int block : {3, 5, 7, 9}) host.board.stRgn[block].ePosType = PosType_Tour;
    for (int block : {3, 5, 7}) {
        host.GetStructInfo(block)->bOwnerFlag = 1;
        // Blocks 3 and 5 belong to player 0 and block 7 to player 1.
        host.GetStructInfo(block)->OwnerServPNum = block == 7 ? 1 : 0;
    }
    host.GetStructInfo(9)->OwnerServPNum = 0;  // no owner flag: not counted
    host.ProcessTour(0);
    // Each of the player's tour blocks gets the total number of his tour blocks, not its own place
    // in the row. Blocks that do not count for him stay at 0.
    EXPECT_EQ(2, +(host.GetStructInfo(3)->iPayTollCnt));
    EXPECT_EQ(2, +(host.GetStructInfo(5)->iPayTollCnt));
    EXPECT_EQ(0, +(host.GetStructInfo(7)->iPayTollCnt));
    EXPECT_EQ(0, +(host.GetStructInfo(9)->iPayTollCnt));
    // In a team game the team mate's blocks count too.
    host.room.GetRoomInfo()->cTeamFlag = 1;
    // Both players join team 1, so block 7 of player 1 now counts for player 0 as well.
    host.GetPlayState(0)->Team = 1;
    host.GetPlayState(1)->Team = 1;
    host.GetStructInfo(9)->bOwnerFlag = 1;  // the third block
    host.ProcessTour(0);
    // 3, 5 and 9 of his own plus the mate's 7 make 4. The number is written anew on each call;
    // added to the earlier 2 it would be 6.
    for (int block : {3, 5, 7, 9}) EXPECT_EQ(4, +(host.GetStructInfo(block)->iPayTollCnt)) << block;
    // No check follows this call: it just has to return for a player number beyond the two seated.
    host.ProcessTour(4);  // ignored
}
