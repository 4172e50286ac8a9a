// @file Money-state messages: transfers with the bank's side, account-money changes and the withdraw
// totals, several-player transfers, the chance-card counters, the money counter step, saturating money.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "tests/rules/EconomyHost.h"

using rulestest::EconomyHost;
using rulestest::RecordedPacket;

namespace {

// Drives the money-message functions of an EconomyHost and checks both the balances they leave and
// the packets the host recorded. Each test on a host first starts a game with StartPlaying, since
// players, balances and totals belong to a running game, then sets known balances, calls one
// sender and reads the result back through Of. Packets are compared field by field through As, or
// byte by byte against a body assembled with Put where the exact layout matters. The counter test
// needs no host and calls its function directly.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

/// Little-endian bytes of a value, appended.
template <class T>
void Put(std::vector<uint8_t>& bytes, T value) {
    // Copies the value's bytes in memory order, so the result is little-endian only on a
    // little-endian machine. T sets the width, which is why callers name it:
    // Put<uint8_t>(expected, 1) adds one byte, where a deduced int would add four.
    const uint8_t* at = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), at, at + sizeof(T));
}

ACTIVE_SKILL_INFO MoneySkill(int uid) {
    // Starting from Empty gives every other field a defined value, which matters because whole
    // packets holding this struct are compared byte by byte. The type is the uid's last two
    // digits: 9017 gives 17, 9058 gives 58.
    ACTIVE_SKILL_INFO skill = ACTIVE_SKILL_INFO::Empty();
    skill.iSkillUID = uid;
    skill.iSkillType = uid % 100;
    return skill;
}

}  // namespace

// Sending only reports a transfer: the 777 never moves, so all four rows can expect the same
// balances of 1200 and 3400. A side that is no player, be it -1, 5 or 9, is sent as number -1 with
// money 0.
TEST(MoneyState, PlayMoneyStateShowsBothSidesAndTheBankAsMinusOne) {
    EconomyHost host("playmoney");
    ASSERT_TRUE(host.loaded);
    host.StartPlaying({false, false, false});
    host.SetMoney(0, 1200);
    host.SetMoney(1, 3400);
    struct Row {
        const char* name;
        int src, dst;
        int expectSrc, expectDst;
        int64_t srcMoney, dstMoney;
    } rows[] = {
        {"two players", 0, 1, 0, 1, 1200, 3400},
        {"from the bank (5)", 5, 1, -1, 1, 0, 3400},
        {"from the bank (-1)", -1, 0, -1, 0, 0, 1200},
        {"to the bank", 1, 9, 1, -1, 3400, 0},
    };
    for (const Row& row : rows) {
        // Recorded packets accumulate, so the count of one below holds only if the previous row's
        // packet is dropped first.
        host.Clear();
        ACTIVE_SKILL_INFO skill = MoneySkill(9017);
        host.SendPlayMoneyState(row.src, row.dst, 777, MONEY_STATE_TOLL, 1.5f, skill, 2);
        ASSERT_EQ(1u, host.Of(SC_PLAY_MONEY_STATE).size()) << row.name;
        const SScPlayMoneyState packet = host.Of(SC_PLAY_MONEY_STATE)[0].As<SScPlayMoneyState>();
        // The unary plus turns the field into a temporary value, so the reference parameters of
        // EXPECT_EQ bind to that and not to a packet field that may be unaligned.
        EXPECT_EQ(row.expectSrc, +(packet.iSrcSvrPNum)) << row.name;
        EXPECT_EQ(row.srcMoney, +(packet.tSrcPlayMoney)) << row.name;
        EXPECT_EQ(row.expectDst, +(packet.iDstSvrPNum)) << row.name;
        EXPECT_EQ(row.dstMoney, +(packet.tDstPlayMoney)) << row.name;
    }
    // The exact 72 bytes of one transfer.
    host.Clear();
    ACTIVE_SKILL_INFO skill = MoneySkill(9017);
    host.SendPlayMoneyState(0, -1, 500, MONEY_STATE_BUILD_STRUCT, 2.5f, skill, 3);
    std::vector<uint8_t> expected;
    // The body has no padding: the first 8-byte balance follows the 4-byte player number directly,
    // at offset 4. The fields around the skill take 44 bytes, which leaves 28 for the skill
    // itself.
    Put<int32_t>(expected, 0);
    Put<int64_t>(expected, 1200);
    Put<int32_t>(expected, -1);
    Put<int64_t>(expected, 0);
    Put<int64_t>(expected, 500);
    Put<int32_t>(expected, MONEY_STATE_BUILD_STRUCT);
    Put<float>(expected, 2.5f);
    Put<ACTIVE_SKILL_INFO>(expected, skill);
    Put<int32_t>(expected, 3);
    ASSERT_EQ(72u, expected.size());
    EXPECT_EQ(expected, host.Of(SC_PLAY_MONEY_STATE)[0].body);
}

TEST(MoneyState, UserMoneyStateAddsToTheWithdrawTotalsBeforeItIsSent) {
    EconomyHost host("usermoney");
    host.StartPlaying({false, false});
    SetUserInfoInt64(host.room.m_stUserInfo[1], USERINFO_OFFSET_USER_MONEY, 987654321);
    host.SetMoney(1, 5000);
    host.room.GetEtcRoomInfo()->tWinTotGainMoney = 100;
    ACTIVE_SKILL_INFO skill = MoneySkill(9001);
    // The 300 is the change reported for the play money and the 400 is the withdrawn amount. Only
    // the 400 is accumulated, and the balance stays at 5000 because this call does not pay
    // anything out.
    host.SendUserMoneyState(1, 300, 400, WithDrawKind_Loan, true, 0.5f, true, skill);

    const PLAYSTATE* play = host.GetPlayState(1);
    // One withdraw raises four totals together: the player's overall total, the player's and the
    // room's total for that kind, and the room's win gain, which goes from 100 to 500.
    EXPECT_EQ(400, +(play->tTotWithDrawMoney));
    EXPECT_EQ(400, host.GetGamePlayInfo(1)->m_tWithDraw[WithDrawKind_Loan]);
    EXPECT_EQ(400, host.room.m_tWithDrawTotal[WithDrawKind_Loan]);
    EXPECT_EQ(500, +(host.room.GetEtcRoomInfo()->tWinTotGainMoney));
    ASSERT_EQ(1u, host.Of(SC_USER_MONEY_STATE).size());
    std::vector<uint8_t> expected;
    Put<int32_t>(expected, 1);
    Put<int64_t>(expected, 987654321);
    Put<int64_t>(expected, 5000);
    Put<int64_t>(expected, 300);
    Put<int64_t>(expected, 400);
    Put<uint8_t>(expected, 1);
    Put<int32_t>(expected, WithDrawKind_Loan);
    Put<uint8_t>(expected, 1);
    Put<float>(expected, 0.5f);
    Put<int64_t>(expected, 500);  // the total after this withdraw
    Put<ACTIVE_SKILL_INFO>(expected, skill);
    ASSERT_EQ(82u, expected.size());
    EXPECT_EQ(expected, host.Of(SC_USER_MONEY_STATE)[0].body);

    // Kind 6 (the count) reaches the player's total and the room's win gain, no per-kind total.
    host.SendUserMoneyState(1, 0, 50, Max_WithDrawKind, false, 0.0f, false, skill);
    EXPECT_EQ(450, +(play->tTotWithDrawMoney));
    EXPECT_EQ(550, +(host.room.GetEtcRoomInfo()->tWinTotGainMoney));
    int64_t perKind = 0;
    // Summing every kind shows that the 50 landed in none of them: the sum is still the 400 of the
    // loan.
    for (int kind = 0; kind < Max_WithDrawKind; ++kind) perKind += host.room.m_tWithDrawTotal[kind];
    EXPECT_EQ(400, perKind);
    // Player numbers outside 0..3 change and send nothing.
    host.Clear();
    host.SendUserMoneyState(4, 1, 1, WithDrawKind_Start, false, 0.0f, false, skill);
    host.WithDrawMoneyAcc(-1, 1, WithDrawKind_Start);
    EXPECT_TRUE(host.Of(SC_USER_MONEY_STATE).empty());
    EXPECT_EQ(550, +(host.room.GetEtcRoomInfo()->tWinTotGainMoney));
}

TEST(MoneyState, TheSalaryIsAnnouncedAsAWithdraw) {
    EconomyHost host("salary");
    host.salary = 2000;
    host.StartPlaying({false, false});
    host.SetMoney(0, 100);
    host.Clear();
    // The call pays the salary before it announces it, so the packet's balance is already 2100 and
    // not the 100 from before.
    EXPECT_EQ(2000, host.ProcessGetTakeSalary(0));
    EXPECT_EQ(2100, host.Money(0));
    ASSERT_EQ(1u, host.Of(SC_USER_MONEY_STATE).size());
    const SScUserMoneyState packet = host.Of(SC_USER_MONEY_STATE)[0].As<SScUserMoneyState>();
    EXPECT_EQ(WithDrawKind_Start, +(packet.iUserMoneyKind));
    EXPECT_EQ(1, +(packet.bEffectFlag));
    EXPECT_EQ(2000, +(packet.tChangedPlayMoney));
    EXPECT_EQ(2100, +(packet.tPlayMoney));
    EXPECT_EQ(2000, host.GetGamePlayInfo(0)->m_tWithDraw[WithDrawKind_Start]);
}

TEST(MoneyState, TotalPlayMoneyInfoUsesTheFirstFourAndSkipsInvalidPlayers) {
    EconomyHost host("totalmoney");
    host.StartPlaying({false, false, false, false});
    for (int p = 0; p < 4; ++p) host.SetMoney(p, 1000);
    // Each element is a player number, a balance to be filled in and the amount to move. Player 7
    // does not exist, and the fifth element names player 1 again, so using it would take a further
    // 999 from that player.
    std::vector<MoneyInfo> list = {{1, 0, 100}, {7, 0, 50}, {2, 0, 200}, {3, 0, 300}, {1, 0, 999}};
    ACTIVE_SKILL_INFO skill = MoneySkill(9058);
    host.SendTotalPlayMoneyInfo(list, 0, MONEY_STATE_TOLL_SIDE_EFFECT, skill, true, 1.0f, 0);
    // The others pay the main player (take): 100 + 200 + 300; the fifth element is not used.
    EXPECT_EQ(1600, host.Money(0));
    EXPECT_EQ(900, host.Money(1));
    EXPECT_EQ(800, host.Money(2));
    EXPECT_EQ(700, host.Money(3));
    ASSERT_EQ(1u, host.Of(SC_TOTAL_PLAY_MONEY_INFO).size());
    const SScTotalPlayMoneyInfo packet = host.Of(SC_TOTAL_PLAY_MONEY_INFO)[0].As<SScTotalPlayMoneyInfo>();
    EXPECT_EQ(1, +(packet.bIsDstHaveMoney));
    // The invalid player keeps its slot, sent as -1 with money 0, so the later entries are not
    // shifted forward. The balances are those after the transfer.
    const int players[4] = {1, -1, 2, 3};
    const int64_t money[4] = {900, 0, 800, 700};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(players[i], +(packet.stMoneyInfo[i].iSvrPNum)) << i;
        EXPECT_EQ(money[i], +(packet.stMoneyInfo[i].tPlayMoney)) << i;
    }
    EXPECT_EQ(0, +(packet.iDstSvrPNum));
    EXPECT_EQ(1600, +(packet.tDstTMoney));
    EXPECT_EQ(600, +(packet.tChangedPlayMoney));
    EXPECT_EQ(MONEY_STATE_TOLL_SIDE_EFFECT, +(packet.iMoneyState));
    EXPECT_EQ(900, +(list[0].tPlayMoney));  // the list receives the new money
    // Without take the main player pays them.
    std::vector<MoneyInfo> pay = {{2, 0, 150}};
    // The same call with the take flag off reverses the direction: player 0 drops from 1600 to
    // 1450 and player 2 rises from 800 to 950.
    host.SendTotalPlayMoneyInfo(pay, 0, MONEY_STATE_NORMAL, skill, false, 0.0f, -1);
    EXPECT_EQ(1450, host.Money(0));
    EXPECT_EQ(950, host.Money(2));
    // An invalid main player sends nothing.
    host.Clear();
    host.SendTotalPlayMoneyInfo(pay, 4, MONEY_STATE_NORMAL, skill, false, 0.0f, -1);
    EXPECT_TRUE(host.room.packets.empty());
    EXPECT_EQ(950, host.Money(2));
}

TEST(MoneyState, GkStateCarriesTheSixCounters) {
    EconomyHost host("gkstate");
    host.StartPlaying({false, false});
    host.GetPlayState(1)->stGKState = stGK_STATE{3, 2, 1, 0, 1, 1};
    host.Clear();
    host.SendGkState(1);
    host.SendGkState(4);
    ASSERT_EQ(1u, host.Of(SC_SEND_GK_STATE).size());
    // The body is the 4-byte player number followed by one byte for each counter, ten bytes in
    // all. The send for player 4 adds no packet, which is why the count above is one.
    EXPECT_EQ(std::vector<uint8_t>({1, 0, 0, 0, 3, 2, 1, 0, 1, 1}), host.Of(SC_SEND_GK_STATE)[0].body);
}

// A step that would overshoot lands on the target: 90 plus 25 would be 115, so the counter stops
// at 100. A negative step still moves towards the target. The rows near the int limits would
// overflow if current and step were simply added or subtracted in int.
TEST(MoneyState, MoneyCounterStepsTowardsItsTargetWithoutPassingIt) {
    struct Row {
        int target, current, step, expect;
    } rows[] = {
        {100, 90, 25, 100}, {100, 10, 25, 35}, {0, 90, 25, 65}, {0, 10, 25, 0},
        {50, 50, 7, 50},    {100, 90, -25, 100}, {2147483647, 2147483600, 2147483647, 2147483647},
        {-2147483647 - 1, -2147483600, 2147483647, -2147483647 - 1},
    };
    for (const Row& row : rows) {
        int target = row.target;
        int current = row.current;
        // The function returns the new counter and also writes it through the second pointer,
        // while the target must stay untouched.
        EXPECT_EQ(row.expect, calAniMoneyInt(&target, &current, row.step)) << row.current << "->" << row.target;
        EXPECT_EQ(row.expect, current);
        EXPECT_EQ(row.target, target);
    }
}

// Money amounts computed in double precision saturate instead of overflowing (the start-money effect
// of a huge balance), and money sums saturate at the limits.
TEST(MoneyState, MoneyFromRatesSaturatesAtTheLimits) {
    EconomyHost host("saturate");
    host.StartPlaying({false, false});
    host.SetMoney(0, kMax / 2);
    // The uid 9017 yields type 17, which selects the skill value set on the next line. The pending
    // skill and its rate have to be in place before the festival-effect state is entered and a
    // frame is run.
    host.GetGamePlayInfo(0)->m_stPendingSkill[PENDING_SKILL_START_MONEY] = MoneySkill(9017);
    host.skillValues[17 * 10 + 0] = 400;  // four times the money as a gain
    // With just 5 left below the limit, nearly any gain would overflow this total, so it tests a
    // second sum apart from the player's balance.
    host.room.GetEtcRoomInfo()->tWinTotGainMoney = kMax - 5;
    host.SetTurnState(TURN_STATE_FESTIVAL_EFFECT, 0, true, true, -1);
    host.Frame(1);
    EXPECT_EQ(kMax, host.Money(0));
    EXPECT_EQ(kMax, +(host.room.GetEtcRoomInfo()->tWinTotGainMoney));
    // A transfer onto a full balance stays at the limit.
    host.SetMoney(1, kMax - 10);
    std::vector<MoneyInfo> list = {{0, 0, 100}};
    ACTIVE_SKILL_INFO skill = MoneySkill(9001);
    // Player 0 pays 100 to player 1, who has room for only 10 more, so the balance stops at kMax
    // instead of wrapping to a negative number.
    host.SendTotalPlayMoneyInfo(list, 1, MONEY_STATE_NORMAL, skill, true, 0.0f, -1);
    EXPECT_EQ(kMax, host.Money(1));
}
