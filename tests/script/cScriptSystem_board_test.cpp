// @file Tests of the scripted board server: a step script plays an in-game tutorial turn through the real Lua
// state, the player's requests travel as telegrams, and the records reach the game scene synchronously.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "script/ScriptedBoardFixture.h"
#include "support/ProbeRecorder.h"

using namespace ingame_test;

using scripttest::at;
using scripttest::ScriptedBoardTest;

namespace {

// Follows a whole turn with two waits: the step parks after the dice until the board reports back,
// and again inside the festival call. Records are checked for their order first, then byte by byte
// at fixed offsets.
TEST_F(ScriptedBoardTest, AStepScriptPlaysATurnAndTheRecordsReachTheSceneAtOnce) {
    // Ownership set up in advance, so the festival record at the end can show that it copies the
    // block's existing state.
    own(7, 1);
    // DiceCheck is defined before the first wait, because the runtime calls it while the step is
    // parked there. The last line runs after the second wait, the one inside FESTIVAL.
    writeStep("turn.lua",
              "function DiceCheck(g) gauge = g end\n"
              "PT.SET_DICE(0, 3, 4, 0, 1)\n"
              "coroutine.yield(0)\n"
              "PT.STRUCT_BUILD(0, 5, 9)\n"
              "PT.DOTAX(0)\n"
              "PT.MONEY_STATE(0, 5, 2, 1, 500)\n"
              "PT.FESTIVAL(3, 7, 12)\n"
              "done = 1\n");
    ASSERT_TRUE(runtime->RegisterCore("turn.lua"));
    // No tick has passed since the step was registered, so the dice record can only have arrived
    // during the script's own call.
    ASSERT_EQ((std::vector<int>{21013}), ids()) << "handed over inside the call";
    EXPECT_EQ(cScriptSystem::kStateProcess, runtime->getState());

    // The player's dice release travels as a telegram and comes back as the script's callback.
    map->NET_DONE_THROW(0, nullptr, 50, 0);
    // Sending just queues the telegram. The runtime sees it once advance has let the messenger
    // deliver it, which is why the list is empty here and holds one id two lines later.
    EXPECT_TRUE(testprobe::tutorialRuntimeCalls().receivedMessages.empty());
    advance(60);
    EXPECT_EQ((std::vector<int>{TELEGRAM::NET_DONE_THROW}), testprobe::tutorialRuntimeCalls().receivedMessages);
    // Progress 0 does not give a gauge of 0: dicePercent has a floor of 1, as the gauge test below
    // shows.
    EXPECT_EQ(1, global("gauge")) << "no dice button: progress 0";
    EXPECT_EQ(0, runtime->getButtonClick());

    // Ends the first wait. The following tick then runs the script through four more calls up to
    // the festival, where it parks again with its last line still to come.
    runtime->StopProcess();
    tick();
    EXPECT_EQ(0, global("done")) << "the festival waits for the board";
    EXPECT_EQ((std::vector<int>{21013, 22004, 22016, 22022, 23009}), ids());

    const std::string& dice = body(21013);
    // The size is asserted before any offset is read, so a shorter record fails here instead of
    // being read past its end.
    ASSERT_EQ(201u, dice.size());
    EXPECT_EQ(0, at<int32_t>(dice, 0));
    EXPECT_EQ(2, at<int32_t>(dice, 4));
    EXPECT_EQ(3, at<int32_t>(dice, 8));
    EXPECT_EQ(4, at<int32_t>(dice, 12));
    EXPECT_EQ(1, at<int32_t>(dice, 20));
    EXPECT_EQ(1, dice[26]) << "the gauge ability";
    // Visits six entries of 28 bytes, at offsets 28 to 168, and reads a field 16 bytes into each;
    // all of them must be -1, not 0.
    for (size_t skill = 28; skill < 196; skill += 28) EXPECT_EQ(-1, at<int32_t>(dice, skill + 16)) << skill;

    const std::string& build = body(22004);
    ASSERT_EQ(117u, build.size());
    EXPECT_EQ(5, at<int32_t>(build, 4));
    EXPECT_EQ(1, build[8]) << "owned";
    // Five bytes of 1 starting at offset 13, compared as one string, so a missing cell shows up as
    // readily as a wrong one.
    EXPECT_EQ(std::string(5, '\1'), build.substr(8 + 5, 5)) << "cells 0 to 4 only";
    EXPECT_EQ(1, at<int32_t>(build, 8 + 10)) << "toll count";
    EXPECT_EQ(-1, at<int32_t>(build, 89 + 16));

    const std::string& tax = body(22016);
    ASSERT_EQ(48u, tax.size());
    // The expected tax is worked out from the board instead of being written as a number, so the
    // test holds when the block prices change. The cast drops the fraction, and the record must
    // round the same way.
    const int64_t estate = board->GetTotEstate(0);
    EXPECT_EQ(estate, at<int64_t>(tax, 12));
    EXPECT_EQ(static_cast<int64_t>(estate * cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode()->GetTaxRate(0)),
              at<int64_t>(tax, 4));

    const std::string& money = body(22022);
    ASSERT_EQ(72u, money.size());
    EXPECT_EQ(0, at<int32_t>(money, 0));
    // Offset 4 holds what the payer has left and offset 24 what was really paid. With 300 in hand
    // and 500 asked, the record says 0 left and 300 paid.
    EXPECT_EQ(0, at<int64_t>(money, 4)) << "300 cannot pay 500";
    EXPECT_EQ(-1, at<int32_t>(money, 12)) << "a payment to nobody";
    EXPECT_EQ(300, at<int64_t>(money, 24));
    EXPECT_EQ(2, at<int32_t>(money, 32));

    const std::string& festival = body(23009);
    // A 4-byte count is followed by one 85-byte entry for each block, so three blocks take 4 + 255
    // = 259 bytes and entry i starts at 4 + 85 * i.
    ASSERT_EQ(4u + 3 * 85, festival.size());
    EXPECT_EQ(3, at<int32_t>(festival, 0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((std::vector<int>{3, 7, 12})[static_cast<size_t>(i)], at<int32_t>(festival, 4 + 85 * i));
        EXPECT_EQ(2, at<int32_t>(festival, 4 + 85 * i + 4 + 25)) << "festival multiple";
    }
    // This is the second entry, block 7, which was given to player 1 at the start of the test.
    EXPECT_EQ(1, festival[4 + 85 + 4]) << "block 7 keeps its owner";
    // The festival needs its own StopProcess; the earlier one was used up by the first wait.
    runtime->StopProcess();
    tick();
    EXPECT_EQ(1, global("done"));
}

// The gauge rises to 100 at half the animation and falls again, with a lowest value of 1. The rows
// fit a progress cut to whole percent before it is folded: 0.999 becomes 99, and 200 - 2 * 99
// gives 2.
TEST_F(ScriptedBoardTest, TheDiceGaugeFollowsTheButtonAnimation) {
    const std::pair<float, int> rows[] = {{0.37f, 74}, {0.5f, 100}, {0.75f, 50}, {0.0f, 1}, {0.999f, 2}, {1.0f, 1}};
    for (const auto& row : rows) EXPECT_EQ(row.second, cScriptSystem::dicePercent(row.first)) << row.first;
}

// A release that arrives during a delay may be neither lost nor answered twice: it is posted again
// until the delay is over, then calls the script once.
TEST_F(ScriptedBoardTest, ADiceReleaseDuringADelayIsAnsweredOnceAfterIt) {
    // The callback counts its calls, so a second answer to the same release would show as 2.
    writeStep("wait.lua", "calls = 0 function DiceCheck(g) calls = calls + 1 end PT.DELAY(3) after = 1");
    ASSERT_TRUE(runtime->RegisterCore("wait.lua"));
    CMessenger* messenger = cSingleton<CMessenger>::sharedClass();
    stNET_DONE_THROW release;
    runtime->OnMessage(&release, TELEGRAM::NET_DONE_THROW, nullptr, map.get());
    EXPECT_EQ(0, global("calls"));
    EXPECT_EQ(1, messenger->getPendingCount()) << "posted again for after the delay";
    // In each round the queued release is delivered, found too early and queued again, so one
    // stays pending. The tick comes after that check and uses up one of the three counts of the
    // delay.
    for (int i = 0; i < 3; ++i) {
        advance(40);
        EXPECT_EQ(0, global("calls"));
        EXPECT_EQ(1, messenger->getPendingCount());
        tick();
    }
    EXPECT_EQ(1, global("after"));
    // The delay has ended, so this delivery reaches the script and nothing is queued again.
    advance(40);
    EXPECT_EQ(1, global("calls"));
    EXPECT_EQ(0, messenger->getPendingCount());
}

// One table for the runtime's answers to the player's requests: the button value it sets, the
// expected action it marks as done and the records it sends back.
TEST_F(ScriptedBoardTest, EachRequestAnswersWithItsButtonItsActionAndItsRecords) {
    stNET_CHANGE_STRUCT build;
    build.iBlock = 5;
    build.stCell.cCell[0] = 1;
    stNET_ISLAND_CHARGE_PAY stay;
    stNET_TAKE_OVER accept;
    accept.bAccept = 1;
    // Left at its defaults, which count as a refusal. Accepting and refusing set different
    // buttons, 9 and 8, but complete the same action 7.
    stNET_TAKE_OVER refuse;
    stNET_DECIDED_PLAY_TURN turn;
    // A telegram of the base type carries no values. It serves the requests that need none, and
    // also tests a build request that lacks its data.
    defaulTel plain;
    struct Row {
        const char* name;
        int id;
        defaulTel* telegram;
        int button;  // -1: left as it was
        int action;  // the expected action it completes, -1 none
        std::vector<int> records;
    };
    const Row rows[] = {
        {"a move ended", TELEGRAM::NET_DONE_MOVE_PLAYER, &plain, 6, -1, {}},
        {"a build", TELEGRAM::NET_CHANGE_STRUCT, &build, 4, 2, {22004, 22022}},
        {"a build without its record", TELEGRAM::NET_CHANGE_STRUCT, &plain, -1, -1, {}},
        {"the island stay", TELEGRAM::NET_ISLAND_CHARGE_PAY, &stay, 1, -1, {}},
        {"a tax", TELEGRAM::NET_TAX_CHECK, &plain, -1, 9, {}},
        {"a take-over accepted", TELEGRAM::NET_TAKE_OVER, &accept, 9, 7, {}},
        {"a take-over refused", TELEGRAM::NET_TAKE_OVER, &refuse, 8, 7, {}},
        {"the turn order", TELEGRAM::NET_DECIDED_PLAY_TURN, &turn, -1, 0, {21010, 21010}},
        {"the card game's start", TELEGRAM::NET_BOKBULBOK_CARD_OK, &plain, -1, -1, {23020}},
        {"a request the tutorial does not answer", TELEGRAM::NET_AUTOPLAY, &plain, -1, -1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game->received.clear();
        // With -1 set beforehand, a row expecting -1 proves that the request did not touch the
        // button.
        runtime->setButtonClick(-1);
        runtime->ClearActionFlag();
        // The constant has its ten lowest bits set, so all ten actions start as open and a wrongly
        // completed one is seen.
        runtime->SetActionFlag(0x3ffu);  // actions 0 to 9 expected
        // The answer is 1 even for a request that does nothing, so the return value alone does not
        // tell whether it was handled.
        EXPECT_EQ(1, runtime->OnMessage(row.telegram, row.id, nullptr, map.get()));
        EXPECT_EQ(row.button, runtime->getButtonClick());
        // A completed action reads as 1. With an expected action of -1 no index matches, so all
        // ten must still be open.
        for (int k = 0; k < 10; ++k) EXPECT_EQ(k == row.action ? 1 : 0, runtime->CheckActionType(k)) << k;
        EXPECT_EQ(row.records, ids());
    }
}

// A script's payment at the ends of the 64-bit range: the payer's money stops at the end (the difference
// overflowed), a payment above the money pays what there is.
TEST_F(ScriptedBoardTest, AScriptsPaymentAtTheEndsOfTheRangeKeepsTheMoneyInside) {
    // The first amount is negative, so paying it would raise the money: 300 + 2^63 does not fit
    // into 64 bits and has to stop at the largest value. The second amount is one more than the
    // largest 64-bit integer.
    writeStep("pay.lua", "PT.MONEY_STATE(0, 0, 0, 1, -2^63)\nPT.MONEY_STATE(0, 0, 0, 1, 2^63)\n");
    game->received.clear();
    ASSERT_TRUE(runtime->RegisterCore("pay.lua"));
    ASSERT_EQ((std::vector<int>{22022, 22022}), ids());
    EXPECT_EQ(std::numeric_limits<int64_t>::max(), at<int64_t>(game->received[0].second, 4));
    EXPECT_EQ(std::numeric_limits<int64_t>::min(), at<int64_t>(game->received[0].second, 24));
    EXPECT_EQ(0, at<int64_t>(game->received[1].second, 4));
    // The second payment again starts from 300, so the first record did not change the money
    // stored for the player.
    EXPECT_EQ(300, at<int64_t>(game->received[1].second, 24));
}

// Checks payment records by their amounts, then the opponent's tax, then a take-over that the
// player can pay for.
TEST_F(ScriptedBoardTest, MoneyTaxAndTakeOverBuilders) {
    own(5, 1);
    own(9, 0);
    struct Row {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the runtime is
        // passed in as the argument.
        void (*build)(cScriptSystem*);
        int id;
        std::vector<std::pair<size_t, int64_t>> fields;  ///< (offset, value) of 64-bit fields
    } rows[] = {
        {"a payment above the money stops at 0",
         [](cScriptSystem* r) { r->MONEY_STATE(0, 2, 500, 0, 1); }, 22022, {{4, 0}, {16, 1300}, {24, 300}}},
        {"a payment within the money", [](cScriptSystem* r) { r->MONEY_STATE(0, 0, 100, 0, -1); }, 22022,
         {{4, 200}, {16, 0}, {24, 100}}},
        {"a take-over the player cannot afford", [](cScriptSystem* r) { r->TAKE_OVER_OK(0, 0); }, 0, {}},
    };
    // The take-over concerns the block under the player's token, so the token stands on block 5,
    // which belongs to player 1. It must be placed before the third row runs.
    tokens[0]->setCurrentBlock(5);
    for (const Row& row : rows) {
        // Sets the money for each row anew. The row with id 0 gets none, which is what makes its
        // take-over unaffordable. In the first row 300 of the 500 asked are paid, and the receiver
        // goes from 1000 to 1300.
        room()->GetPlayerInfo(0)->Ps.tPlayMoney = row.id ? 300 : 0;
        SCOPED_TRACE(row.name);
        game->received.clear();
        row.build(runtime);
        // Id 0 stands for no record at all. The row ends here, because the checks below read the
        // last record of a list that is empty.
        if (row.id == 0) {
            EXPECT_TRUE(game->received.empty());
            continue;
        }
        ASSERT_FALSE(game->received.empty());
        EXPECT_EQ(row.id, game->received.back().first);
        for (const auto& field : row.fields) EXPECT_EQ(field.second, at<int64_t>(game->received.back().second, field.first));
    }

    // The opponent's tax is paid without the popup, and a tax payment of the opponent is always the tax.
    game->received.clear();
    runtime->DOTOTAX(1);
    // Asks for an amount of 1 with reason 3. The record must nevertheless carry the tax that
    // DOTOTAX worked out, which is compared through the chance card's amount.
    runtime->MONEY_STATE(1, 3, 1, 0, -1);
    const int64_t tax = runtime->GetChanceCardInfo().amount;
    ASSERT_EQ((std::vector<int>{22022, 22022}), ids());
    EXPECT_EQ(1000 - tax, at<int64_t>(game->received[0].second, 4));
    EXPECT_EQ(3, at<int32_t>(game->received[0].second, 32));
    EXPECT_EQ(tax, at<int64_t>(game->received[1].second, 24));

    // Affordable: 22013 and the payment to the previous owner.
    room()->GetPlayerInfo(0)->Ps.tPlayMoney = 1000000000;
    game->received.clear();
    runtime->TAKE_OVER_OK(0, 0);
    ASSERT_EQ((std::vector<int>{22013, 22022}), ids());
    EXPECT_EQ(0, at<int32_t>(body(22013), 0));
    EXPECT_EQ(1, at<int32_t>(body(22013), 4));
    EXPECT_EQ(5, at<int32_t>(body(22013), 8));
    EXPECT_EQ(1, at<int32_t>(body(22022), 32)) << "reason 1";
    EXPECT_EQ(1, at<int32_t>(body(22022), 12)) << "paid to player 1";
    // The amount that carried the tax above now holds the number of the block taken over, so a
    // later take-over or tax call replaces what the earlier one left there.
    EXPECT_EQ(5, runtime->GetChanceCardInfo().amount);
}

// Calls with a player, card or block that does not fit must send nothing. The same kinds of
// request with fitting values follow, to show that the refusal comes from the arguments.
TEST_F(ScriptedBoardTest, BuildersRefuseWhatTheBoardDoesNotHold) {
    // The global starts at -1, so an answer of 0 can be told from a callback that did not run. The
    // yield keeps the step alive while the requests come in.
    writeStep("choice.lua", "olympic = -1 function Olympic(v) olympic = v end coroutine.yield(0)");
    ASSERT_TRUE(runtime->RegisterCore("choice.lua"));
    runtime->ISLAND_CHARGE_CHOOSE(1, 1, 0);
    runtime->BOKBULBOK_CARD_OPEN(0, 14, 1, 0);
    // 32 and -1 lie just outside the block numbers at either end.
    runtime->CHANGE_STRUCT_BUILD(0, 32, 2);
    runtime->CHANGE_STRUCT_BUILD(0, -1, 2);
    runtime->START_STRUCT(0, -1);  // the chance card holds no block
    EXPECT_TRUE(game->received.empty());
    // Differs from the refused call above in its player alone, 0 instead of 1.
    runtime->ISLAND_CHARGE_CHOOSE(0, 1, 0);
    ASSERT_EQ((std::vector<int>{22006}), ids());
    EXPECT_EQ(2, at<int32_t>(body(22006), 4)) << "turns to escape";

    game->received.clear();
    // Arriving on block 6 makes the choice of block 4 invalid: no record is sent, yet the script
    // is told 0. From block 0 the same telegram yields a record and a 1.
    runtime->setArriveRgn(6);
    stNET_CREATE_OLYMPIC choice;
    choice.iValue = 4;
    runtime->OnMessage(&choice, TELEGRAM::NET_CREATE_OLYMPIC, nullptr, map.get());
    EXPECT_TRUE(game->received.empty());
    EXPECT_EQ(0, global("olympic"));
    runtime->setArriveRgn(0);
    runtime->OnMessage(&choice, TELEGRAM::NET_CREATE_OLYMPIC, nullptr, map.get());
    ASSERT_EQ((std::vector<int>{22020}), ids());
    EXPECT_EQ(4, at<int32_t>(body(22020), 4));
    EXPECT_EQ(1, body(22020)[8 + 18]) << "festival level 1";
    EXPECT_EQ(1, global("olympic"));

    game->received.clear();
    stNET_ARRIVAL_GATE gate;
    gate.iGate = 9;
    runtime->setArriveRgn(9);
    runtime->OnMessage(&gate, TELEGRAM::NET_THEMEPARK_GATE_SELECT, nullptr, map.get());
    ASSERT_EQ((std::vector<int>{24008}), ids());
    EXPECT_EQ(9, at<int32_t>(body(24008), 4)) << "the chosen gate";
    // Still one record, the gate's, since a null telegram is dropped before its values would be
    // read.
    runtime->OnMessage(nullptr, TELEGRAM::NET_CREATE_OLYMPIC, nullptr, map.get());
    EXPECT_EQ(1u, game->received.size()) << "a request without its values answers nothing";

    // The delay of 1000 keeps this telegram waiting, so GAME_OVER has something to remove from the
    // queue. The control value set next shows that the runtime's own state is reset as well.
    cSingleton<CMessenger>::sharedClass()->sendMessage2(new stNET_DONE_THROW(), 1000, nullptr, map.get(),
                                                        TELEGRAM::NET_DONE_THROW);
    runtime->SetCtrl(3, 9);
    runtime->GAME_OVER();
    EXPECT_EQ(0, cSingleton<CMessenger>::sharedClass()->getPendingCount()) << "the queue is emptied";
    EXPECT_EQ(0, runtime->GetCtrl(3));
}

}  // namespace
