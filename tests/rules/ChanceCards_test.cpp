// @file Chance cards on the generated data set: lotteries, the draw, the answer, the immediate effects and the
// effect counters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;
using rulestest::RecordedPacket;

namespace {

/// A card record: keep flag, category, effect length, action kind (0 asks for a target).
void Card(RulesDataSet& set, int kind, int keep, int category, int turns, int action) {
    // Changes just these four fields, and the length and keep flag are narrowed to a byte.
    stGkTypeData& card = set.gkTypes[static_cast<size_t>(kind)];
    card.cKeep = static_cast<uint8_t>(keep);
    card.iCategory = category;
    card.cTurns = static_cast<uint8_t>(turns);
    card.iActionKind = action;
}

/// Every card acts at once, nothing is kept and nothing is preferred, unless a test says otherwise; the
/// two-player rows of the players' and computer players' tables are empty.
void PlainCards(RulesDataSet& set) {
    // Overwrites every card record and clears the weights, so a test has to call this before its
    // own Card and Weights calls or they are lost.
    for (int kind = 0; kind < MAX_GK_TYPE; ++kind) Card(set, kind, 0, 1, 3, 1);
    std::memset(set.gkPro, 0, sizeof(*set.gkPro));
    std::memset(set.aiGkPro, 0, sizeof(*set.aiGkPro));
}

/// Two-player weights of rank 0 on the world board's early phase.
void Weights(stGKProInfo* table, std::initializer_list<std::pair<int, int>> weights) {
    // The indices are phase row, player-count column, rank and card. Column 1 is the two-player
    // one, matching the first argument of InitRankGkNum.
    for (const auto& weight : weights) table->iWeight[0][1][0][weight.first] = weight.second;
}

/// Two humans (or a human and a computer player), player 0 current on chance block 2, lotteries built.
void Open(EconomyHost& host, bool secondAi = false) {
    // A fatal assert in a helper leaves only the helper, so the calling test still runs on after a
    // failed load.
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, secondAi});
    // Column 1 and phase row 0 are the cells that Weights fills. A test that wants other cells
    // calls this again after opening.
    host.InitRankGkNum(1, 0);
    host.Stand(0, 2);
    host.Stand(1, 5);
    // Drops the packets recorded during the set-up, so later counts cover just what the test
    // itself causes.
    host.Clear();
}

// Gives the latest open packet, so a test can draw several times without clearing. With no packet
// it gives a zeroed one, whose card number 0 fails a comparison with a real card instead of
// crashing.
SScChanceCardOpen Opened(const EconomyHost& host) {
    const std::vector<RecordedPacket> open = host.Of(SC_CHANCE_CARD_OPEN);
    return open.empty() ? SScChanceCardOpen{} : open.back().As<SScChanceCardOpen>();
}

/// Answers the open card of player 0 (keep, use) and processes it.
void Answer(EconomyHost& host, bool keep, bool use) {
    // The answer takes the same path as a client's packet from player 0. It acts on the card
    // stored in that player's play info, which is why tests can set the card there without drawing
    // it.
    SCsChanceCardCheck check = {500, static_cast<uint8_t>(keep), static_cast<uint8_t>(use)};
    host.room.RecvChanceCardCheck(0, &check);
}

}  // namespace

// Each card takes as many consecutive slots as its weight. Card 5 with 30 fills slots 0 to 29,
// card 11 with 50 fills 30 to 79, and slots 80 to 99 stay 0, meaning no card.
TEST(ChanceCards, LotteriesAreFilledByWeightInCardOrderUpToAHundredSlots) {
    EconomyHost host("gk_lottery", [](RulesDataSet& set) {
        PlainCards(set);
        Weights(set.gkPro, {{5, 30}, {11, 50}});
        set.aiGkPro->iWeight[0][1][0][7] = 120;  // more than the row holds
        set.gkPro->iWeight[1][1][0][9] = 100;    // the late phase
    });
    Open(host);
    const int32_t* row = host.GetGkLottery(false, 0);
    EXPECT_EQ(row[0], 5);
    EXPECT_EQ(row[29], 5);
    EXPECT_EQ(row[30], 11);
    EXPECT_EQ(row[79], 11);
    EXPECT_EQ(row[80], 0);  // the shares sum to 80: the last slots stay empty
    // The weight of 120 is cut at the row's end: the last slot holds card 7 and nothing is written
    // past it.
    EXPECT_EQ(host.GetGkLottery(true, 0)[99], 7);

    // Phase row 1 has its own weights, so card 9 replaces card 5 from the first slot on.
    host.InitRankGkNum(1, 1);
    EXPECT_EQ(host.GetGkLottery(false, 0)[0], 9);
    host.InitRankGkNum(4, 0);  // no such player count: both lotteries empty
    EXPECT_EQ(host.GetGkLottery(false, 0)[0], 0);
    EXPECT_EQ(host.GetGkLottery(true, 0)[99], 0);
}

TEST(ChanceCards, SetGKProDataFillsOneLotteryOrLeavesItEmpty) {
    EconomyHost host("gk_set", [](RulesDataSet& set) {
        PlainCards(set);
        Weights(set.gkPro, {{3, 25}});
    });
    Open(host);
    const ROOMINFO* info = host.room.GetRoomInfo();
    // The weight table's index comes from the guide record of the room's channel and map, so the
    // direct call below reads the table that the host itself would use.
    const stChannelGuideInfo* guide = host.tables.GetChannelGuideInfo(info->seedType, info->mapKind);
    ASSERT_NE(guide, nullptr);
    int32_t lottery[GKPRO_RANKS][GK_LOTTERY_SLOTS];
    // Fills the array with a value that is no card, so the zeros checked below must have been
    // written by the call.
    std::memset(lottery, 0x7f, sizeof(lottery));
    EXPECT_TRUE(host.SetGKProData(lottery, false, guide->iGkProIndex, 1, 0));
    EXPECT_EQ(lottery[0][0], 3);
    // A weight of 25 covers slots 0 to 24, which makes slot 25 the first empty one.
    EXPECT_EQ(lottery[0][24], 3);
    EXPECT_EQ(lottery[0][25], 0);
    // Rank row 3 has no weights, yet it must be cleared too and not left with the fill.
    EXPECT_EQ(lottery[3][99], 0);
    // Table -1, a bad column or a bad row: false, and the lottery is emptied.
    const int cases[][3] = {
        {-1, 1, 0}, {guide->iGkProIndex, GKPRO_PLAYER_COLUMNS, 0}, {guide->iGkProIndex, 1, GKPRO_PHASE_ROWS}};
    for (const auto& bad : cases) {
        // Filled again for each case, as the call before has left zeros that would hide a missing
        // clear.
        std::memset(lottery, 0x7f, sizeof(lottery));
        EXPECT_FALSE(host.SetGKProData(lottery, false, bad[0], bad[1], bad[2]));
        EXPECT_EQ(lottery[0][0], 0);
        EXPECT_EQ(lottery[3][99], 0);
    }
}

TEST(ChanceCards, LotteriesAreRebuiltWhenTheirWeightsChangeAndKeptWhenTheyDoNot) {
    EconomyHost host("gk_rebuild", [](RulesDataSet& set) {
        PlainCards(set);
        Weights(set.gkPro, {{5, 30}});
        set.aiGkPro->iWeight[0][1][0][7] = 40;
    });
    Open(host);
    // Compares every slot of both lotteries: the first slots, as many as the count, hold the card
    // and the rest hold 0. Slots left over from a longer earlier build would therefore be seen.
    auto expectRows = [&](int card, int cards, int aiCard, int aiCards, const char* step) {
        const int32_t* row = host.GetGkLottery(false, 0);
        const int32_t* aiRow = host.GetGkLottery(true, 0);
        for (int slot = 0; slot < GK_LOTTERY_SLOTS; ++slot) {
            EXPECT_EQ(slot < cards ? card : 0, row[slot]) << step << ", slot " << slot;
            EXPECT_EQ(slot < aiCards ? aiCard : 0, aiRow[slot]) << step << ", computer slot " << slot;
        }
    };
    expectRows(5, 30, 7, 40, "first build");
    // Asking again with unchanged weights has to give the same rows, whether they are built anew
    // or kept.
    host.InitRankGkNum(1, 0);
    expectRows(5, 30, 7, 40, "the same weights");

    // The tables' weights change in place: the same build takes the new ones.
    const ROOMINFO* info = host.room.GetRoomInfo();
    const stChannelGuideInfo* guide = host.tables.GetChannelGuideInfo(info->seedType, info->mapKind);
    ASSERT_NE(guide, nullptr);
    // The cast allows a change inside the host's own table. The record's address and index stay as
    // they were, so a check for changes based on those alone would miss it; the contents have to
    // be compared.
    auto* weights = const_cast<stGKProInfo*>(host.tables.GetGKProInfobyGKProIndexType(guide->iGkProIndex, false));
    auto* aiWeights = const_cast<stGKProInfo*>(host.tables.GetGKProInfobyGKProIndexType(guide->iAiGkProIndex, true));
    ASSERT_NE(weights, nullptr);
    ASSERT_NE(aiWeights, nullptr);
    weights->iWeight[0][1][0][5] = 60;
    host.InitRankGkNum(1, 0);
    expectRows(5, 60, 7, 40, "players' weights changed");
    // Just the computer players' weight changes here. Their lottery shrinks from 40 slots to 10
    // while the players' lottery keeps its 60.
    aiWeights->iWeight[0][1][0][7] = 10;
    host.InitRankGkNum(1, 0);
    expectRows(5, 60, 7, 10, "computer players' weights changed");

    // A build without weights empties both; the same weights as before it fill them again.
    host.InitRankGkNum(4, 0);
    expectRows(0, 0, 0, 0, "no such player count");
    host.InitRankGkNum(1, 0);
    expectRows(5, 60, 7, 10, "the weights again");
}

// A game asks for its two phase rows in turn: the build of the row asked before is taken again while its
// weights stay, and filled again from the new ones once they changed in place while the other row was current.
TEST(ChanceCards, TheBuildOfTheOtherPhaseRowIsTakenAgainOnlyWhileItsWeightsStay) {
    EconomyHost host("gk_phases", [](RulesDataSet& set) {
        PlainCards(set);
        // The two phase rows share no card, 5 and 7 in the early one and 9 and 8 in the late one,
        // so a lottery taken from the wrong row shows at the first slot.
        Weights(set.gkPro, {{5, 30}});
        set.gkPro->iWeight[1][1][0][9] = 100;
        set.aiGkPro->iWeight[0][1][0][7] = 40;
        set.aiGkPro->iWeight[1][1][0][8] = 20;
    });
    Open(host);
    const ROOMINFO* info = host.room.GetRoomInfo();
    const stChannelGuideInfo* guide = host.tables.GetChannelGuideInfo(info->seedType, info->mapKind);
    ASSERT_NE(guide, nullptr);
    auto* weights = const_cast<stGKProInfo*>(host.tables.GetGKProInfobyGKProIndexType(guide->iGkProIndex, false));
    auto* aiWeights = const_cast<stGKProInfo*>(host.tables.GetGKProInfobyGKProIndexType(guide->iAiGkProIndex, true));
    ASSERT_NE(weights, nullptr);
    ASSERT_NE(aiWeights, nullptr);
    // One request for a phase row, with an optional change to the weights just before it and the
    // card and slot count expected in each lottery.
    struct Step {
        int phaseRow;
        void (*change)(stGKProInfo& weights, stGKProInfo& aiWeights);  ///< before the build, or null
        int card, cards, aiCard, aiCards;
    };
    // Opening has already built row 0, so the first three steps switch back and forth with
    // unchanged weights. The next three each change the requested row while the other one is
    // current, so a kept build must be refused. The last two ask again without a change and must
    // still give the changed counts, such as 45 for card 5 and 70 for card 8.
    const Step steps[] = {
        {1, nullptr, 9, 100, 8, 20},
        {0, nullptr, 5, 30, 7, 40},
        {1, nullptr, 9, 100, 8, 20},
        {0, [](stGKProInfo& w, stGKProInfo&) { w.iWeight[0][1][0][5] = 45; }, 5, 45, 7, 40},
        {1, [](stGKProInfo&, stGKProInfo& ai) { ai.iWeight[1][1][0][8] = 70; }, 9, 100, 8, 70},
        {0, [](stGKProInfo&, stGKProInfo& ai) { ai.iWeight[0][1][0][7] = 15; }, 5, 45, 7, 15},
        {0, nullptr, 5, 45, 7, 15},
        {1, nullptr, 9, 100, 8, 70},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        const Step& step = steps[i];
        // The change comes before the request, because the weights are compared at the time of the
        // build.
        if (step.change) step.change(*weights, *aiWeights);
        host.InitRankGkNum(1, step.phaseRow);
        const int32_t* row = host.GetGkLottery(false, 0);
        const int32_t* aiRow = host.GetGkLottery(true, 0);
        for (int slot = 0; slot < GK_LOTTERY_SLOTS; ++slot) {
            // Fatal, so a wrong row ends the test at its first bad slot instead of reporting every
            // slot of every later step.
            ASSERT_EQ(slot < step.cards ? step.card : 0, row[slot]) << "step " << i << ", slot " << slot;
            ASSERT_EQ(slot < step.aiCards ? step.aiCard : 0, aiRow[slot]) << "step " << i << ", computer slot " << slot;
        }
        EXPECT_EQ(host.GetGkLottery(false, 0), host.GetGkLotteryRow(0, 0)) << "step " << i;
    }
}

TEST(ChanceCards, MissingPlayersTableLeavesBothLotteriesEmptyAndTheDrawEndsTheTurn) {
    EconomyHost host("gk_missing", [](RulesDataSet& set) {
        PlainCards(set);
        // The computer players have a full set of weights here, so their empty lottery below comes
        // from the missing players' table: one missing table empties both.
        set.aiGkPro->iWeight[0][1][0][7] = 100;
        for (stChannelGuideInfo& row : set.channelGuide) row.iGkProIndex = -1;
    });
    Open(host);
    EXPECT_EQ(host.GetGkLottery(true, 0)[0], 0);
    // With no card to draw, no open packet is sent and the turn passes on, so the game does not
    // wait for an answer that cannot come.
    host.ProcessChanceCardOpen(0);
    EXPECT_TRUE(host.Of(SC_CHANCE_CARD_OPEN).empty());
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
}

TEST(ChanceCards, EmptySlotEndsTheTurnWithoutACard) {
    // The weight tables exist here but hold zeros, so the draw meets an empty slot instead of a
    // missing table. The outcome has to be the same.
    EconomyHost host("gk_empty", [](RulesDataSet& set) { PlainCards(set); });
    Open(host);
    host.ProcessChanceCardOpen(0);
    EXPECT_TRUE(host.Of(SC_CHANCE_CARD_OPEN).empty());
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
}

TEST(ChanceCards, DrawComesFromTheRowOfThePlayersKind) {
    EconomyHost host("gk_kind", [](RulesDataSet& set) {
        PlainCards(set);
        // Each kind has a single card filling all 100 slots, so the result shows which lottery was
        // used without depending on the random number.
        Weights(set.gkPro, {{8, 100}});
        set.aiGkPro->iWeight[0][1][0][10] = 100;
    });
    Open(host, true);
    host.ProcessChanceCardOpen(0);
    const SScChanceCardOpen open = Opened(host);
    EXPECT_EQ(open.iSvrPNum, 0);
    EXPECT_EQ(open.iChanceCardNo, 8);
    EXPECT_EQ(open.applyAbilityChanceCard, 0);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_CHANCE_CARD_OPEN);
    // The drawn card is stored with the player, since the answer that arrives later does not name
    // it.
    EXPECT_EQ(host.GetGamePlayInfo(0)->m_iChanceCardKind, 8);

    // Player 1 is the computer player. The earlier open packet is still recorded, and Opened reads
    // the later one.
    host.SetNowTurnPNum(1);
    host.ProcessChanceCardOpen(0);
    EXPECT_EQ(Opened(host).iChanceCardNo, 10);
}

TEST(ChanceCards, PreferredDrawByLuckOrForcedBySkill) {
    EconomyHost host("gk_preferred", [](RulesDataSet& set) {
        PlainCards(set);
        // All three records differ from the plain ones in category and length, yet only card 9 may
        // enter the deck on this board.
        Card(set, 9, 0, 0, 0, 1);   // preferred
        Card(set, 24, 0, 0, 0, 1);  // never preferred
        Card(set, 26, 0, 0, 0, 1);  // preferred on the theme-park board only
        Weights(set.gkPro, {{8, 50}, {9, 50}});
    });
    Open(host);
    EXPECT_EQ(host.GetChanceCardDeck(), std::vector<int>({9}));

    host.abilities[3 * 10 + 0] = 1000;  // the luck always wins
    host.ProcessChanceCardOpen(0);
    EXPECT_EQ(Opened(host).iChanceCardNo, 9);
    // The flag tells clients that luck chose the card. A draw forced by a skill leaves it at 0 and
    // names the skill instead.
    EXPECT_EQ(Opened(host).applyAbilityChanceCard, 1);

    // Without the luck ability, the pending skill is the only thing that can force card 9. The
    // lottery alone would give card 8 half of the time.
    host.abilities.clear();
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    skill.iSkillUID = 77;
    host.GetGamePlayInfo(0)->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_PREFERRED] = skill;
    host.ProcessChanceCardOpen(0);
    EXPECT_EQ(Opened(host).iChanceCardNo, 9);
    EXPECT_EQ(Opened(host).applyAbilityChanceCard, 0);
    EXPECT_EQ(static_cast<int>(Opened(host).stSkillChanceCard.iSkillUID), 77);
    // The pending skill is used up by the draw, so it forces one card and not every later one.
    EXPECT_EQ(host.GetGamePlayInfo(0)->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_PREFERRED].iSkillUID, 0);

    // A skill pending in the travel slot names its card directly, where the slot used above picks
    // from the preferred deck.
    host.GetGamePlayInfo(0)->m_stPendingSkill[PENDING_SKILL_CHANCE_CARD_TRAVEL] = skill;
    host.ProcessChanceCardOpen(0);
    EXPECT_EQ(Opened(host).iChanceCardNo, GKType_SpaceTravel);
}

TEST(ChanceCards, PreferredDrawWithoutAPreferredCardInTheRowFallsBackToTheLottery) {
    EconomyHost host("gk_fallback", [](RulesDataSet& set) {
        PlainCards(set);
        Card(set, 9, 0, 0, 0, 1);
        // Card 9 is preferred but has no weight in the row. The luck succeeds, finds nothing to
        // prefer and leaves an ordinary draw, so the packet must not claim that the ability was
        // applied.
        Weights(set.gkPro, {{8, 100}});
    });
    Open(host);
    host.abilities[3 * 10 + 0] = 1000;
    host.ProcessChanceCardOpen(0);
    EXPECT_EQ(Opened(host).iChanceCardNo, 8);
    EXPECT_EQ(Opened(host).applyAbilityChanceCard, 0);
}

TEST(ChanceCards, RouletteCardIsDrawnAgainDuringARouletteSequence) {
    EconomyHost host("gk_redraw", [](RulesDataSet& set) {
        PlainCards(set);
        Weights(set.gkPro, {{8, 50}, {25, 50}});
    });
    Open(host);
    host.SetRouletteSequence(true);
    // A fixed seed makes a failing run repeatable where the draw uses this generator.
    srand48(7);
    // Cards 8 and 25 share the row equally. Without the redraw, twenty draws in a row would miss
    // card 25 by chance only about once in a million runs.
    for (int i = 0; i < 20; ++i) {
        host.ProcessChanceCardOpen(0);
        EXPECT_EQ(Opened(host).iChanceCardNo, 8);
    }
}

TEST(ChanceCards, ScriptedCardMustBeInTheRowAndTheHermesCardReplacesItOnTheRuleChangeBoard) {
    EconomyHost host("gk_script", [](RulesDataSet& set) {
        PlainCards(set);
        Weights(set.gkPro, {{8, 50}, {10, 50}});
    });
    Open(host);
    // The flag turns scripted play on. The map is keyed by step number, and each call below
    // consumes the next step, so the two steps need the consecutive keys 1 and 2.
    host.room.m_bReadyAction = 1;
    host.room.m_mapUserReadyAction.clear();
    READYACTION_INFO step = {};
    step.nStep = 1;
    step.nAction_type = TURN_STATE_CHANCE_CARD_OPEN;
    step.nValue[0] = 10;
    host.room.m_mapUserReadyAction[1] = step;
    step.nStep = 2;
    step.nValue[0] = 12;  // not in the row
    host.room.m_mapUserReadyAction[2] = step;
    // Step 1 names card 10, which has weight in the row, so it is opened as scripted and the call
    // answers 1.
    EXPECT_EQ(host.set_action_play_ProcessChanceCardOpen(), 1);
    EXPECT_EQ(Opened(host).iChanceCardNo, 10);
    host.Clear();
    // Step 2 names card 12, which has no slot. The call answers 0, opens nothing and leaves a
    // debug message with the action type.
    EXPECT_EQ(host.set_action_play_ProcessChanceCardOpen(), 0);
    EXPECT_TRUE(host.Of(SC_CHANCE_CARD_OPEN).empty());
    EXPECT_EQ(host.debugMessages, std::vector<int>({TURN_STATE_CHANCE_CARD_OPEN}));

    host.room.GetRoomInfo()->mapKind = MapKind_TempleMap;
    // At 100 percent the replacement is certain, so the check does not depend on a random number.
    host.SetHermesPercent(100);
    host.RaiseBlock(9, 0, 0);
    // A non-zero argument is the scripted card, while 0 means a draw from the lottery. Even the
    // scripted card gives way to the Hermes card here.
    host.ProcessChanceCardOpen(10);
    EXPECT_EQ(Opened(host).iChanceCardNo, GKType_Hermes);
}

TEST(ChanceCards, KeptCardReplacesTheOldOneAndADroppedCardIsLost) {
    EconomyHost host("gk_keep", [](RulesDataSet& set) {
        PlainCards(set);
        Card(set, GKType_Shield, 1, 1, 0, 0);
        Weights(set.gkPro, {{GKType_Shield, 100}});
    });
    Open(host);
    // The player already holds a card. There is room for one, so keeping the shield has to
    // overwrite the angel.
    host.GetPlayState(0)->cChanceCardNo = GKType_Angel;
    host.ProcessChanceCardOpen(0);
    Answer(host, true, false);
    EXPECT_EQ(host.GetPlayState(0)->cChanceCardNo, GKType_Shield);
    ASSERT_EQ(host.Of(SC_CHANCE_CARD_GET).size(), 1u);
    EXPECT_EQ(host.Of(SC_CHANCE_CARD_GET)[0].As<SScChanceCardGet>().iChanceCardNo, GKType_Shield);
    // Keeping the card completes the answer, so the turn passes without any further effect.
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
    EXPECT_TRUE(host.missions.empty());  // a kept card is not counted

    host.SetNowTurnPNum(0);
    // Emptied first, so that a card found after the refusal could only have come from the refused
    // one.
    host.GetPlayState(0)->cChanceCardNo = 0;
    host.Clear();
    host.ProcessChanceCardOpen(0);
    Answer(host, false, false);
    EXPECT_EQ(host.GetPlayState(0)->cChanceCardNo, 0);
    EXPECT_TRUE(host.Of(SC_CHANCE_CARD_GET).empty());
}

TEST(ChanceCards, ImmediateMovesGoToTheBoardsBlocks) {
    EconomyHost host("gk_moves", [](RulesDataSet& set) { PlainCards(set); });
    Open(host);
    // A card and the block it should send the token to from block 2.
    struct Case {
        int card;
        int block;  ///< where the token goes, -1: nowhere and the turn ends
    };
    // The festival card is listed while no block has a festival yet, so it sends a notice and ends
    // the turn instead of moving.
    const std::vector<Case> cases = {{GKType_GoStart, 0}, {GKType_GoMacao, 14}, {GKType_GoTax, 29},
                                     {GKType_SpaceTravel, 24}, {GKType_GotoBokbulbok, 22}, {GKType_OlympicTour, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Each case puts back the turn, the position and the waiting state, because the previous
        // answer has changed them. The card is set directly, so no lottery weights are needed.
        host.SetNowTurnPNum(0);
        host.Stand(0, 2);
        host.GetGamePlayInfo(0)->m_iChanceCardKind = c.card;
        host.SetTurnState(TURN_STATE_CHANCE_CARD_OPEN, 0, false, true, 0);
        host.Clear();
        Answer(host, false, false);
        if (c.block < 0) {
            EXPECT_EQ(host.GetNowTurnPNum(), 1);
            ASSERT_EQ(host.Of(SC_GAME_NOTIFY).size(), 1u);
            EXPECT_EQ(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind, GAME_NOTIFY_KIND_NOT_MOVE_TO_OLYMPIC);
            continue;
        }
        ASSERT_EQ(host.Of(SC_MOVE_PLAYER).size(), 1u);
        EXPECT_EQ(host.Of(SC_MOVE_PLAYER)[0].As<SScMovePlayer>().iNewPos, c.block);
        EXPECT_EQ(host.GetTurnState(), TURN_STATE_MOVE_PLAYER);
    }
    // The mission records are not dropped by Clear, so they add up over the loop. The festival
    // card that moved nobody counts as well.
    EXPECT_EQ(host.missions.size(), cases.size());  // every resolved card is counted

    // The festival tour finds the first festival block; the island is a jump.
    host.SetNowTurnPNum(0);
    host.Stand(0, 2);
    // Blocks 17 and 11 both hold a festival now, and from block 2 the token has to go to 11.
    host.GetStructInfo(17)->cOlympicCnt = 1;
    host.GetStructInfo(11)->cOlympicCnt = 2;
    host.GetGamePlayInfo(0)->m_iChanceCardKind = GKType_OlympicTour;
    host.SetTurnState(TURN_STATE_CHANCE_CARD_OPEN, 0, false, true, 0);
    host.Clear();
    Answer(host, false, false);
    EXPECT_EQ(host.Of(SC_MOVE_PLAYER).at(0).As<SScMovePlayer>().iNewPos, 11);
    host.SetNowTurnPNum(0);
    host.GetGamePlayInfo(0)->m_iChanceCardKind = GKType_GoIsland;
    host.SetTurnState(TURN_STATE_CHANCE_CARD_OPEN, 0, false, true, 0);
    host.Clear();
    Answer(host, false, false);
    // The island uses the forced-move packet and not the ordinary move packet, so clients can tell
    // a jump from a walk.
    EXPECT_EQ(host.Of(SC_FORCE_MOVE_PLAYER).at(0).As<SScForceMovePlayer>().iNewPos, 8);
}

TEST(ChanceCards, DonationRipOffAndAccident) {
    EconomyHost host("gk_effects", [](RulesDataSet& set) {
        PlainCards(set);
        Card(set, GKType_RipoffPrices, 0, 1, 4, 1);
        Card(set, GKType_Accident, 0, 1, 2, 1);
    });
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false, false});
    // Each of the other players pays up to 5000 and never more than it has: player 0 goes from
    // 100000 to 95000 and player 1 from 3000 to 0. Player 2 pays nothing and ends with 1000 + 5000
    // + 3000 = 9000.
    host.SetDonation(5000);
    host.SetMoney(0, 100000);
    host.SetMoney(1, 3000);  // gives all it has
    host.SetMoney(2, 1000);  // the last-ranked receives
    auto answer = [&](int card) {
        // Every answer ends player 0's turn, so the helper gives the turn back before it sets the
        // next card.
        host.SetNowTurnPNum(0);
        host.GetGamePlayInfo(0)->m_iChanceCardKind = card;
        host.SetTurnState(TURN_STATE_CHANCE_CARD_OPEN, 0, false, true, 0);
        host.Clear();
        Answer(host, false, false);
    };
    answer(GKType_Donation);
    EXPECT_EQ(host.Money(0), 95000);
    EXPECT_EQ(host.Money(1), 0);
    EXPECT_EQ(host.Money(2), 1000 + 5000 + 3000);
    ASSERT_EQ(host.Of(SC_TOTAL_PLAY_MONEY_INFO).size(), 1u);
    EXPECT_EQ(static_cast<int>(host.Of(SC_TOTAL_PLAY_MONEY_INFO)[0].As<SScTotalPlayMoneyInfo>().iDstSvrPNum), 2);

    answer(GKType_RipoffPrices);
    EXPECT_EQ(host.GetPlayState(0)->stGKState.cRipoffPricesTurn, 3);  // 4, one counted at the turn's end
    answer(GKType_Accident);
    // The accident starts at 2 and loses one as this same turn ends. That turn end also takes the
    // earlier rip-off counter from 3 to 2, so the two effects run side by side.
    EXPECT_EQ(host.GetPlayState(0)->stGKState.cAccidentTurn, 1);
    EXPECT_EQ(host.GetPlayState(0)->stGKState.cRipoffPricesTurn, 2);

    // The rip-off guard skill cancels the card.
    host.GetPlayState(0)->stGKState.cRipoffPricesTurn = 0;
    host.skillValues[11 * 10 + 0] = 100;
    answer(GKType_RipoffPrices);
    EXPECT_EQ(host.GetPlayState(0)->stGKState.cRipoffPricesTurn, 0);
    ASSERT_EQ(host.Of(SC_SKILL_EFFECT).size(), 1u);
}

TEST(ChanceCards, GameEffectCountersCountDownOnlyAtTheEndOfTheirPlayersTurns) {
    EconomyHost host("gk_counters", [](RulesDataSet& set) { PlainCards(set); });
    Open(host);
    // Both players carry a counter, but only player 0's turn ends. Its accident counter drops from
    // 1 to 0, player 1's stays at 2, and a single state packet goes out.
    host.GetPlayState(1)->stGKState.cRipoffPricesTurn = 2;
    host.GetPlayState(0)->stGKState.cAccidentTurn = 1;
    host.DotoNextTurn();  // player 0's turn ends
    EXPECT_EQ(host.GetPlayState(0)->stGKState.cAccidentTurn, 0);
    EXPECT_EQ(host.GetPlayState(1)->stGKState.cRipoffPricesTurn, 2);
    EXPECT_EQ(host.Of(SC_SEND_GK_STATE).size(), 1u);
}

TEST(ChanceCards, TargetCardsAskForATargetWhenUsedOrWhenTheyAreTheTransfer) {
    EconomyHost host("gk_target", [](RulesDataSet& set) {
        PlainCards(set);
        // Action kind 0 makes these two ask for a target, where the plain records act at once.
        Card(set, GKType_Earthquake, 0, 1, 0, 0);
        Card(set, GKType_TransferCity, 0, 1, 0, 0);
    });
    Open(host);
    // Each player owns one block: block 9 of player 1 is what the earthquake can hit, and block 5
    // belongs to the player who answers.
    host.Own(9, 1, {0, 1});
    host.Own(5, 0, {0});
    auto answer = [&](int card, bool use) {
        host.SetNowTurnPNum(0);
        host.GetGamePlayInfo(0)->m_iChanceCardKind = card;
        host.SetTurnState(TURN_STATE_CHANCE_CARD_OPEN, 0, false, true, 0);
        host.Clear();
        Answer(host, false, use);
    };
    answer(GKType_Earthquake, true);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_ATTACK_CHOOSE);
    ASSERT_EQ(host.Of(SC_ATTACK_CHOOSE).size(), 1u);
    EXPECT_EQ(host.Of(SC_ATTACK_CHOOSE)[0].As<SScAttackChoose>().iGKNum, GKType_Earthquake);
    // Declining the earthquake simply ends the turn.
    answer(GKType_Earthquake, false);
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
    // The transfer card asks for its target even though the answer declines it, unlike the
    // earthquake just above.
    answer(GKType_TransferCity, false);
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_ATTACK_CHOOSE);
    // Without a target the notice goes out and the turn ends.
    host.GetStructInfo(9)->bOwnerFlag = 0;
    answer(GKType_Earthquake, true);
    EXPECT_EQ(host.Of(SC_GAME_NOTIFY).at(0).As<SScGameNotify>().iGameNotifyKind, GAME_NOTIFY_KIND_NOT_ATTACK_CITY);
    EXPECT_EQ(host.GetNowTurnPNum(), 1);
}

TEST(ChanceCards, AutomaticAnswerKeepsUnlessAnAngelIsHeldAndComputersUseTargetCards) {
    EconomyHost host("gk_auto", [](RulesDataSet& set) {
        PlainCards(set);
        Card(set, GKType_Shield, 1, 1, 0, 0);
        Card(set, GKType_Earthquake, 0, 1, 0, 0);
    });
    Open(host, true);
    host.Own(9, 0, {0, 1});
    auto automatic = [&](int pnum, int card) {
        host.SetNowTurnPNum(pnum);
        host.GetGamePlayInfo(pnum)->m_iChanceCardKind = card;
        // Puts the player on automatic play, so the frame run below has to produce the answer
        // without a client packet.
        host.GetPlayState(pnum)->cAutoPlay = 2;
        host.SetTurnState(TURN_STATE_CHANCE_CARD_OPEN, pnum, false, true, -1);
        host.Clear();
        host.Frame(10);
    };
    automatic(0, GKType_Shield);
    EXPECT_EQ(host.GetPlayState(0)->cChanceCardNo, GKType_Shield);
    // Holding the angel, the automatic answer must refuse the shield, since keeping it would
    // replace the angel.
    host.GetPlayState(0)->cChanceCardNo = GKType_Angel;
    automatic(0, GKType_Shield);
    EXPECT_EQ(host.GetPlayState(0)->cChanceCardNo, GKType_Angel);

    automatic(1, GKType_Earthquake);  // the computer player uses it on player 0's block
    EXPECT_EQ(host.GetTurnState(), TURN_STATE_ATTACK_CHOOSE);
    // Hands block 9 to player 1, so player 0 does have a target. The missing target request then
    // comes from the automatic answer and not from an empty board.
    host.GetStructInfo(9)->OwnerServPNum = 1;
    automatic(0, GKType_Earthquake);  // a human on automatic play does not
    EXPECT_TRUE(host.Of(SC_ATTACK_CHOOSE).empty());
}

TEST(ChanceCards, BlockEffectsCountDownOnTheAppliersTurnsAndFollowTheNextPlayer) {
    EconomyHost host("gk_blocks", [](RulesDataSet& set) { PlainCards(set); });
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false, false});
    host.Own(9, 0, {0});
    stSTRUCT_INFO* record = host.GetStructInfo(9);
    // The counter belongs to the player who applied the effect, seat 1, and not to the block's
    // owner, seat 0. Player 0's turn leaves it at 2; player 1's takes it to 1 and announces the
    // block.
    record->cBlackOutCnt = 2;
    record->cGKApplyServerPnum = 1;
    host.ProcessRgnGkTurnDec(0);
    EXPECT_EQ(record->cBlackOutCnt, 2);
    host.ProcessRgnGkTurnDec(1);
    EXPECT_EQ(record->cBlackOutCnt, 1);
    EXPECT_EQ(host.Of(SC_RGN_CHANGED).size(), 1u);

    host.GetPlayState(1)->PlayState = 0;  // the applier went bankrupt
    // One call does two things: the effect passes from seat 1, which is out, to the next player,
    // seat 2, and as this is that player's turn the counter also drops from 1 to 0.
    host.ProcessRgnGkTurnDec(2);
    EXPECT_EQ(record->cGKApplyServerPnum, 2);
    EXPECT_EQ(record->cBlackOutCnt, 0);

    record->cYellowSandCnt = 3;
    // With three seats, 5 can never come up for a turn, so the effect would never run out. The
    // scan clears the counter and the applier instead.
    record->cGKApplyServerPnum = 5;  // not a seat: cleared
    host.ProcessRgnGkTurnDec(0);
    EXPECT_EQ(record->cYellowSandCnt, 0);
    EXPECT_EQ(record->cGKApplyServerPnum, 0);

    // This counter does not follow the applier: it stays on the owner's turn and drops on another
    // player's, here from 2 to 1 to 0 on player 2's turns.
    record->cBeDrowned = 2;
    host.ProcessRgnGkTurnDec(0);  // the owner's turn
    EXPECT_EQ(record->cBeDrowned, 2);
    host.ProcessRgnGkTurnDec(2);
    EXPECT_EQ(record->cBeDrowned, 1);
    host.ProcessRgnGkTurnDec(2);
    EXPECT_EQ(record->cBeDrowned, 0);
}

// Each effect counter alone counts down on its applier's turn (and only then); a block without an owner keeps
// its counters.
TEST(ChanceCards, EachBlockCounterAloneCountsDownOnItsAppliersTurn) {
    EconomyHost host("gk_counters", [](RulesDataSet& set) { PlainCards(set); });
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false, false});
    host.Own(9, 0, {0});
    stSTRUCT_INFO* record = host.GetStructInfo(9);
    stSTRUCT_INFO* unowned = host.GetStructInfo(10);
    // Pointers to members let the same checks run over each counter field, with the other three at
    // zero. A scan that looks at only some of the counters before deciding to skip a block would
    // fail here.
    const struct {
        const char* name;
        uint8_t stSTRUCT_INFO::*counter;
    } counters[] = {{"blackout", &stSTRUCT_INFO::cBlackOutCnt},
                    {"disease", &stSTRUCT_INFO::cDiseaseWideCnt},
                    {"yellow sand", &stSTRUCT_INFO::cYellowSandCnt},
                    {"boss counter", &stSTRUCT_INFO::cBossCounterCnt}};
    for (const auto& c : counters) {
        // Both blocks get the same counter and applier, so ownership is the only difference that
        // can explain their results.
        for (stSTRUCT_INFO* block : {record, unowned}) {
            block->*c.counter = 2;
            block->cGKApplyServerPnum = 1;
        }
        host.Clear();
        host.ProcessRgnGkTurnDec(0);
        EXPECT_EQ(2, record->*c.counter) << c.name;
        EXPECT_TRUE(host.Of(SC_RGN_CHANGED).empty()) << c.name;
        host.ProcessRgnGkTurnDec(1);
        EXPECT_EQ(1, record->*c.counter) << c.name;
        // Exactly one announcement: the owned block is sent once and the block without an owner
        // not at all.
        EXPECT_EQ(1u, host.Of(SC_RGN_CHANGED).size()) << c.name;
        EXPECT_EQ(2, unowned->*c.counter) << c.name;
        // Cleared so that the next round again tests a single counter.
        record->*c.counter = 0;
        unowned->*c.counter = 0;
    }
}

namespace {

/// Sets the valid block count to `resize` when it announces the first changed block.
class ResizingHost final : public EconomyHost {
public:
    using EconomyHost::EconomyHost;
    void SendRgnChanged(int pnum, int block, int kind) override {
        // The base announcement comes first, so the packet is recorded before the count changes in
        // the middle of the scan.
        EconomyHost::SendRgnChanged(pnum, block, kind);
        if (resize >= 0) SetMaxValidBlockNum(resize);
        // Works once: later announcements of the same scan leave the count alone.
        resize = -1;
    }
    // -1 means no change is waiting.
    int resize = -1;
};

}  // namespace

// The block count that bounds the counters' scan is the one in force after each changed block: a count
// lowered or raised by the announcement of an earlier block stops the scan before a later block or takes it in.
TEST(ChanceCards, ACountChangedByAnAnnouncedBlockBoundsTheRestOfTheCountersScan) {
    // Block 9 is inside every starting count, so it is always counted and announced. Going from 32
    // to 12 shuts block 20 out and its counter stays at 2; going from 12 to 32 takes it in and it
    // drops to 1. The case of 32 to 32 is the comparison without a change.
    const struct {
        int before;
        int after;
        int laterCounter;  ///< block 20's blackout counter after the scan
    } cases[] = {{32, 12, 2}, {12, 32, 1}, {32, 32, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before * 100 + c.after);
        ResizingHost host("gk_resize", [](RulesDataSet& set) { PlainCards(set); });
        ASSERT_TRUE(host.loaded);
        host.StartPlaying({false, false, false});
        for (int block : {9, 20}) {
            host.Own(block, 0, {0});
            host.GetStructInfo(block)->cBlackOutCnt = 2;
            host.GetStructInfo(block)->cGKApplyServerPnum = 1;
        }
        host.SetMaxValidBlockNum(c.before);
        // Set just before the scan, so the announcement that uses it up is the one for block 9.
        host.resize = c.after;
        host.ProcessRgnGkTurnDec(1);
        // Puts the count back to 32, so that block 20 is within it when its record is read below.
        host.SetMaxValidBlockNum(32);
        EXPECT_EQ(1, host.GetStructInfo(9)->cBlackOutCnt);
        EXPECT_EQ(c.laterCounter, host.GetStructInfo(20)->cBlackOutCnt);
    }
}
