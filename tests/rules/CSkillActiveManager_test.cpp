// @file Tests of the skill engine on the generated data set: the state answers, the order of the skills at
// the turn moments, the movement, money, building and trap skills, and the borrowed turns that always end
// with the owner's turn.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rules/UserInfoSkills.h"
#include "tests/rules/ContentTablesFixture.h"
#include "tests/rules/SkillHost.h"

using rulestest::RecordedPacket;
using rulestest::SkillHost;

namespace {

using Effects = std::vector<std::pair<int, int>>;

/// Little-endian bytes of three 32-bit values.
std::vector<uint8_t> Bytes3(int32_t a, int32_t b, int32_t c) {
    std::vector<uint8_t> bytes;
    for (int32_t value : {a, b, c})
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return bytes;
}

/// The bodies of recorded packets.
std::vector<std::vector<uint8_t>> Bodies(const std::vector<RecordedPacket>& packets) {
    std::vector<std::vector<uint8_t>> bodies;
    for (const RecordedPacket& packet : packets) bodies.push_back(packet.body);
    return bodies;
}

/// The players of the turn changes (21004) sent since the last Clear, in order.
std::vector<int> TurnChanges(const SkillHost& host) {
    std::vector<int> players;
    for (const RecordedPacket& packet : host.Of(SC_TURN_CHANGED)) players.push_back(packet.As<SScTurnChanged>().iSvrPNum);
    return players;
}

/// Runs frames until the current player is `pnum` with no borrowed turn running and the turn state is one
/// where that player acts (the dice), or `maxFrames` ran; true when reached.
bool RunUntilTurnOf(SkillHost& host, int pnum, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (host.GetNowTurnPNum() == pnum && host.active.GetBorrowedTurnOwner() == -1 &&
            host.GetTurnState() == TURN_STATE_THROW_DICE)
            return true;
        host.Frame(1000);
    }
    return false;
}

/// A seated game of humans who never answer (every state runs to its deadline), player 0 first.
void Start(SkillHost& host, int players) {
    if (players == 2) host.StartPlaying({false, false});
    if (players == 3) host.StartPlaying({false, false, false});
    if (players == 4) host.StartPlaying({false, false, false, false});
    host.Clear();
}

}  // namespace

// ---- Borrowed turns ----

TEST(SkillEngine, TheEmergencyCallBringsTheTravellersAndHandsTheTurnBack) {
    SkillHost host("emergency");
    Start(host, 3);
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Stand(0, 5);
    host.Stand(1, 24);  // the space-travel block
    host.Stand(2, 9);
    host.Give(0, SKILL_TYPE_EMERGENCY_CALL, 100);
    host.SetNowTurnPNum(0);
    host.active.SkillActiveArriveLand(0, 5, false);
    ASSERT_EQ(0, host.active.GetBorrowedTurnOwner());
    ASSERT_EQ(1, host.active.GetEmergencyCallStep());
    host.DotoNextTurn();
    ASSERT_TRUE(RunUntilTurnOf(host, 1, 200));
    EXPECT_EQ(5, +(host.Info(1)->m_iPos));
    EXPECT_EQ(0, host.active.GetEmergencyCallStep());
    EXPECT_EQ((std::vector<int>{1, 0, 1}), TurnChanges(host));
}

TEST(SkillEngine, TheTravelPartnerTravelsOnThePayersTurnAndTheTurnComesBack) {
    SkillHost host("partner");
    Start(host, 3);
    host.Own(5, 0, {0, 1});
    host.Stand(0, 9);
    host.Stand(1, 5);
    host.Stand(2, 13);
    host.Give(0, SKILL_TYPE_TRAVEL_PARTNER_EX, 100);
    host.SetNowTurnPNum(1);
    host.Info(1)->m_iHealingTravelState = 1;  // the payer travels himself
    host.active.SkillActivePassMoneyEnd(1, 5);
    ASSERT_EQ(1, host.active.GetTravelPartnerStep());
    EXPECT_EQ(0, host.active.GetTravelPartner());
    EXPECT_EQ(1, host.active.GetBorrowedTurnOwner());
    EXPECT_EQ(1, +(host.Info(0)->m_bAntiJackKnifeSkip));  // the extended partner
    EXPECT_EQ(1, +(host.Info(0)->m_bGuideBookSkip));
    host.DotoNextTurn();
    ASSERT_TRUE(RunUntilTurnOf(host, 2, 300));
    EXPECT_EQ(24, +(host.Info(0)->m_iPos));  // the partner on the space-travel block
    EXPECT_EQ(24, +(host.Info(1)->m_iPos));  // the payer's own healing travel
    EXPECT_EQ(0, host.active.GetTravelPartnerStep());
    EXPECT_EQ(-1, host.active.GetTravelPartner());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), TurnChanges(host));
}

TEST(SkillEngine, TheMagnetPullsPlayersInRangeOneByOneAndHandsTheTurnBack) {
    SkillHost host("magnet");
    Start(host, 4);
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Stand(0, 5);
    host.Stand(1, 7);   // 2 blocks away: pulled
    host.Stand(2, 20);  // far: stays
    host.Stand(3, 3);   // 2 blocks behind: pulled
    host.Give(0, SKILL_TYPE_ATTRACTIVE_INVITATION, 100);
    host.SetNowTurnPNum(0);
    host.active.SkillActiveArriveLand(0, 5, false);
    ASSERT_EQ(1, host.active.GetMagnetStep());
    EXPECT_EQ(1, +(host.Info(0)->m_bMagnetMark));
    EXPECT_TRUE(host.Effects().empty());  // the magnet sends no effect message of its own
    host.DotoNextTurn();
    const std::vector<RecordedPacket> pulls = host.Of(SC_SKILL_POWERFUL_MAGNET);
    ASSERT_EQ(1u, pulls.size());
    const SScPowerfulMagnetArrival pull = pulls[0].As<SScPowerfulMagnetArrival>();
    EXPECT_EQ(2, +pull.btArrivalCount);
    EXPECT_EQ(1, +(pull.iApplyPnum[0]));
    EXPECT_EQ(3, +(pull.iApplyPnum[1]));
    EXPECT_EQ(-1, +(pull.iApplyPnum[2]));
    EXPECT_EQ(0, +(pull.iSrvPnum));
    EXPECT_EQ(SKILL_TYPE_ATTRACTIVE_INVITATION, +(pull.stSkill.iSkillType));
    EXPECT_EQ(5, +(pull.iActiveRgnNum));
    EXPECT_EQ(3, +(pull.iMagnetRangeValue));
    EXPECT_EQ(0, +(host.Info(0)->m_bMagnetMark));
    ASSERT_TRUE(RunUntilTurnOf(host, 1, 300));
    EXPECT_EQ(5, +(host.Info(1)->m_iPos));
    EXPECT_EQ(20, +(host.Info(2)->m_iPos));
    EXPECT_EQ(5, +(host.Info(3)->m_iPos));
    EXPECT_EQ(0, host.active.GetMagnetStep());
    EXPECT_EQ(-1, host.active.GetMagnetOwner());
    EXPECT_EQ((std::vector<int>{1, 3, 0, 1}), TurnChanges(host));
}

TEST(SkillEngine, AMagnetWithNobodyInRangeEndsAtOnce) {
    SkillHost host("magnetnone");
    Start(host, 2);
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Stand(0, 5);
    host.Stand(1, 20);
    host.Give(0, SKILL_TYPE_ATTRACTIVE_INVITATION_EX, 100);
    host.SetNowTurnPNum(0);
    host.active.SkillActiveArriveLand(0, 5, false);
    host.DotoNextTurn();
    EXPECT_EQ(0, host.active.GetMagnetStep());
    EXPECT_EQ(-1, host.active.GetBorrowedTurnOwner());
    ASSERT_EQ(1u, host.Of(SC_SKILL_POWERFUL_MAGNET).size());
    EXPECT_EQ(4, host.Of(SC_SKILL_POWERFUL_MAGNET)[0].As<SScPowerfulMagnetArrival>().iMagnetRangeValue + 0);
    ASSERT_TRUE(RunUntilTurnOf(host, 1, 100));
    EXPECT_EQ((std::vector<int>{1}), TurnChanges(host));
}

// ---- Money, tolls and takeovers ----

TEST(SkillEngine, TollSkillsRaiseHalveAndWaiveTolls) {
    SkillHost host("tolls");
    Start(host, 3);
    host.Give(1, SKILL_TYPE_PASS_MONEY_BOOSTER, 30);
    int64_t toll = 1000;
    int state = MONEY_STATE_TOLL;
    int skillPlayer = -1;
    bool noToll = false;
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
    // The booster fires whatever the draw (override 100) and holds for the rest of the turn.
    contenttest::NextPercentIs(100);
    host.active.SkillActivePassMoneyBegin(0, 5, 1, toll, state, skillPlayer, noToll, out);
    EXPECT_EQ(1300, toll);
    EXPECT_EQ(30, host.active.GetPassMoneyBoosterPercent());
    toll = 500;
    host.active.SkillActivePassMoneyBegin(2, 5, 1, toll, state, skillPlayer, noToll, out);
    EXPECT_EQ(650, toll);
    EXPECT_EQ((Effects{{1, SKILL_TYPE_PASS_MONEY_BOOSTER}}), host.Effects());  // one draw in the turn
    EXPECT_EQ(MONEY_STATE_TOLL, state);
    EXPECT_FALSE(noToll);
    // The next turn draws again.
    host.active.DotoSkillInitVariable(0);
    EXPECT_EQ(0, host.active.GetPassMoneyBoosterPercent());

    // Healing state 2: this toll is free (the booster adds nothing to 0) and the state becomes 1.
    host.Info(0)->m_iHealingTravelState = 2;
    toll = 1000;
    host.active.SkillActivePassMoneyBegin(0, 5, 1, toll, state, skillPlayer, noToll, out);
    EXPECT_EQ(0, toll);
    EXPECT_EQ(1, host.Info(0)->m_iHealingTravelState);

    // The payer's own magnet fired and has not pulled: half the toll, side-effect money state.
    SkillHost magnet("tollmagnet");
    Start(magnet, 2);
    magnet.Own(5, 0, {0, 1, 2, 3, 4});
    magnet.Stand(0, 5);
    magnet.Give(0, SKILL_TYPE_ATTRACTIVE_INVITATION, 100);
    magnet.active.SkillActiveArriveLand(0, 5, false);
    toll = 1001;
    state = MONEY_STATE_TOLL;
    magnet.active.SkillActivePassMoneyBegin(0, 9, 1, toll, state, skillPlayer, noToll, out);
    EXPECT_EQ(500, toll);
    EXPECT_EQ(MONEY_STATE_TOLL_SIDE_EFFECT, state);
    EXPECT_EQ(0, skillPlayer);

    // The pending free toll waives it once and names the payer.
    SkillHost free("tollfree");
    Start(free, 2);
    free.Info(1)->m_stPendingFreeToll.Clear();
    free.Info(1)->m_stPendingFreeToll.iSkillUID = 55;
    free.Info(1)->m_stPendingFreeToll.iSkillType = SKILL_TYPE_FREE_PASSMONEY;
    toll = 800;
    skillPlayer = -1;
    free.active.SkillActivePassMoneyBegin(1, 5, 0, toll, state, skillPlayer, noToll, out);
    EXPECT_EQ(0, toll);
    EXPECT_TRUE(noToll);
    EXPECT_EQ(55, out.iSkillUID);
    EXPECT_EQ(1, skillPlayer);
    EXPECT_EQ(0, free.Info(1)->m_stPendingFreeToll.iSkillUID);
}

TEST(SkillEngine, TheBrokenAngelBreaksAKeptCardOnlyOnALandmark) {
    SkillHost host("angel");
    Start(host, 2);
    host.Own(5, 1, {0, 1, 2, 3, 4});
    host.Own(6, 1, {0});
    host.Give(1, SKILL_TYPE_BROKEN_ANGEL, 100);
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
    EXPECT_EQ(0, host.active.SkillActvieBrokenAngel(1, 6, out, true, false));
    EXPECT_EQ(0, out.iSkillType);
    EXPECT_EQ(0, host.active.SkillActvieBrokenAngel(1, 5, out, false, false));
    EXPECT_EQ(1, host.active.SkillActvieBrokenAngel(1, 5, out, true, false));
    EXPECT_EQ(SKILL_TYPE_BROKEN_ANGEL, out.iSkillType);
    EXPECT_TRUE(host.Effects().empty());
}

TEST(SkillEngine, SalarySkillsOnTheFirstPass) {
    struct Row {
        const char* name;
        int booster;
        int type;
        int value;
        int lap;
        int64_t salary;
        bool doubled;
        int outType;
    };
    const Row rows[] = {
        {"booster_and_double", 1, SKILL_TYPE_WITHDRAW_DOUBLE, 100, 1, 4000, true, SKILL_TYPE_WITHDRAW_DOUBLE},
        {"double_later_lap", 0, SKILL_TYPE_WITHDRAW_DOUBLE, 100, 2, 1000, false, 0},
        {"double2", 0, SKILL_TYPE_WITHDRAW_DOUBLE2, 25, 1, 1250, false, SKILL_TYPE_WITHDRAW_DOUBLE2},
        {"cross", 0, SKILL_TYPE_CROSS_GET_WITHDRAW, 30, 3, 1300, false, SKILL_TYPE_CROSS_GET_WITHDRAW},
        {"none", 0, 0, 0, 1, 1000, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SkillHost host(row.name);
        Start(host, 2);
        SetWithDrawBoosterCount(host.room.m_stUserInfo[0], row.booster);
        if (row.type) host.Give(0, row.type, row.value);
        host.Info(0)->m_iLapCount = row.lap;
        int64_t salary = 1000;
        ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
        bool doubled = false;
        contenttest::NextPercentIs(100);
        host.active.SkillActiveMoveStartPass(0, salary, out, doubled);
        EXPECT_EQ(row.salary, salary);
        EXPECT_EQ(row.doubled, doubled);
        EXPECT_EQ(0, GetWithDrawBoosterCount(host.room.m_stUserInfo[0]));
        EXPECT_EQ(row.outType, out.iSkillType);
        EXPECT_TRUE(host.Effects().empty());  // salary skills are shown with the salary, not announced
    }
}

TEST(SkillEngine, LootingTakesFromPlayersStrictlyInsideTheWalk) {
    SkillHost host("looting");
    Start(host, 4);
    host.Give(0, SKILL_TYPE_OTHER_PLAYER_TO_LOOTING_PASS, 100);
    // From 30 by 5 on the 32-block board: the blocks passed are 31, 0 and 1.
    host.Stand(0, 3);
    host.Stand(1, 30);  // the start block: keeps his money
    host.Stand(2, 31);
    host.Stand(3, 1);
    host.SetMoney(2, 150);
    host.SetMoney(3, 1000);
    const int64_t before = host.Money(0);
    contenttest::NextSkillDrawIs(50);  // the one-in-two draw
    ASSERT_TRUE(host.active.DotoLootingPassMoney(0, 5, false));
    EXPECT_EQ(1000000, host.Money(1));
    EXPECT_EQ(0, host.Money(2));  // never more than he has
    EXPECT_EQ(0, host.Money(3));
    EXPECT_EQ(before + 1150, host.Money(0));
    EXPECT_EQ(1u, host.Of(SC_TOTAL_PLAY_MONEY_INFO).size());
    EXPECT_EQ((Effects{{0, SKILL_TYPE_OTHER_PLAYER_TO_LOOTING_PASS}}), host.Effects());
    contenttest::NextSkillDrawIs(51);
    EXPECT_FALSE(host.active.DotoLootingPassMoney(0, 5, false));
}

TEST(SkillEngine, JackknivesTakeAShareFromPlayersOnTheSameBlock) {
    SkillHost host("jackknife");
    Start(host, 3);
    host.Give(0, SKILL_TYPE_JACKKNIFE, 10);
    host.Give(1, SKILL_TYPE_ANTI_JACKKNIFE, 20);
    for (int seat = 0; seat < 3; ++seat) {
        host.Stand(seat, 9);
        host.SetMoney(seat, 1000);
    }
    EXPECT_EQ(1, host.active.ProcessJackKnifeSkill(0));
    EXPECT_EQ(1200, host.Money(0));
    EXPECT_EQ(900, host.Money(1));
    EXPECT_EQ(900, host.Money(2));
    // The anti-jackknife of a player on the mover's block takes from the mover.
    EXPECT_EQ(1, host.active.ProcessAntiJackknife(0));
    EXPECT_EQ(960, host.Money(0));
    EXPECT_EQ(1140, host.Money(1));
    // A skip mark spends one turn of it.
    host.Info(0)->m_bJackKnifeSkip = 1;
    EXPECT_EQ(0, host.active.ProcessJackKnifeSkill(0));
    EXPECT_EQ(0, +(host.Info(0)->m_bJackKnifeSkip));
    EXPECT_EQ((Effects{{0, SKILL_TYPE_JACKKNIFE}, {0, SKILL_TYPE_JACKKNIFE}, {1, SKILL_TYPE_ANTI_JACKKNIFE}}),
              host.Effects());
}

TEST(SkillEngine, TreasureAndLandMoneyPayFromTheBank) {
    SkillHost host("treasure");
    Start(host, 2);
    host.Give(0, SKILL_TYPE_FIND_GOLD_BOX2, 40);
    const int64_t before = host.Money(0);
    EXPECT_TRUE(host.active.ProcessFindTreasureSkill(0, 8));  // the island block
    EXPECT_EQ(before + 400, host.Money(0));
    EXPECT_EQ(400, +(host.room.GetEtcRoomInfo()->tWinTotGainMoney));
    EXPECT_EQ(1u, host.Of(SC_CHANGE_WIN_TOT_GAIN_MONAY).size());
    EXPECT_FALSE(host.active.ProcessFindTreasureSkill(0, 9));

    // Land money: value per cent of the construction prices of every structure on the block.
    host.Own(5, 1, {0, 1});
    host.Give(1, SKILL_TYPE_MY_LAND_PASSMONEY_TO_MONEY, 50);
    const int64_t owner = host.Money(1);
    EXPECT_TRUE(host.active.DotoMyLandPassMoneyToMoney(1, 5));
    EXPECT_EQ(owner + (SkillHost::Con(5, 0) + SkillHost::Con(5, 1)) / 2, host.Money(1));
}

TEST(SkillEngine, LandmarkAndIslandTollFactors) {
    SkillHost host("factors");
    Start(host, 2);
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Own(6, 0, {0});
    host.Own(4, 0, {0});  // the tour block counts for the island doubling
    host.Give(0, SKILL_TYPE_LANDMARK_PASS_MONEY_X2, 100);
    EXPECT_TRUE(host.active.SendLandMarkPassMoneyX2(0, 5));
    EXPECT_EQ(2, +(host.GetStructInfo(5)->cLandMarkPassMoneyx2));
    // The upgraded factor is 2 to the power of the hidden-card draw; a draw no row covers sets nothing.
    host.Give(1, SKILL_TYPE_LANDMARK_PASS_MONEY_X2_EX, 100);
    host.Own(9, 1, {0, 1, 2, 3, 4});
    host.table.AddHidden(SKILL_TYPE_LANDMARK_PASS_MONEY_X2_EX, PT_MULTI, 3, 60);
    contenttest::NextPercentIs(60);
    EXPECT_TRUE(host.active.SendLandMarkPassMoneyX2(1, 9));
    EXPECT_EQ(8, +(host.GetStructInfo(9)->cLandMarkPassMoneyx2));
    host.GetStructInfo(9)->cLandMarkPassMoneyx2 = 0;
    contenttest::NextPercentIs(61);
    EXPECT_FALSE(host.active.SendLandMarkPassMoneyX2(1, 9));
    EXPECT_EQ(0, +(host.GetStructInfo(9)->cLandMarkPassMoneyx2));

    host.Give(0, SKILL_TYPE_DESERT_ISLAND_TO_ALLPASSMONEY_X2, 100);
    EXPECT_EQ(0, host.active.SkillActiveMoveEnd(0, 8, false, 1, false));
    EXPECT_EQ(1, +(host.GetStructInfo(5)->cSkillDesertIslandToAllPassMoneyX2));
    EXPECT_EQ(1, +(host.GetStructInfo(6)->cSkillDesertIslandToAllPassMoneyX2));
    EXPECT_EQ(1, +(host.GetStructInfo(4)->cSkillDesertIslandToAllPassMoneyX2));
    EXPECT_EQ(0, +(host.GetStructInfo(9)->cSkillDesertIslandToAllPassMoneyX2));
}

TEST(SkillEngine, TheTakeoverDefenceAndTheContract) {
    SkillHost host("takeover");
    Start(host, 2);
    host.Give(0, SKILL_TYPE_TAKEOVER_MONEY_DEF, 100);
    host.Stand(0, 5);
    int64_t price = 5000;
    host.active.SkillActiveTakeOverBegin(0, 5, price);
    EXPECT_EQ(0, price);
    EXPECT_EQ(0, host.active.GetTakeOverMoneyDef(true));
    EXPECT_EQ(-1, host.active.GetTakeOverMoneyDef(false));
    host.Stand(0, 4);  // not a city
    price = 5000;
    host.active.SkillActiveTakeOverBegin(0, 4, price);
    EXPECT_EQ(5000, price);

    // The contract fires on a line with an opponent's city without landmark; the offer goes out
    // before the next move, or the empty-takeover notice (kind 32) when nothing is left.
    host.Give(0, SKILL_TYPE_TAKE_OVER_CONTRACT, 100);
    host.Own(6, 1, {0, 1});
    host.Stand(0, 3);
    ASSERT_TRUE(host.active.DotoTakeOverContract(0));
    EXPECT_EQ(1, host.Info(0)->m_iTakeOverContractState);
    host.Clear();
    EXPECT_EQ(1, host.active.DotoNextTurn_MoveProcess_Before(0));
    EXPECT_EQ(2, host.Info(0)->m_iTakeOverContractState);
    EXPECT_EQ(TURN_STATE_REMOTE_TAKE_OVER, host.GetTurnState());
    EXPECT_EQ(1u, host.Of(SC_REMOTE_TAKE_OVER).size());
    host.Info(0)->m_iTakeOverContractState = 1;
    host.GetStructInfo(6)->bOwnerFlag = 0;
    host.Clear();
    EXPECT_EQ(0, host.active.DotoNextTurn_MoveProcess_Before(0));
    EXPECT_EQ(0, host.Info(0)->m_iTakeOverContractState);
    ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(GAME_NOTIFY_KIND_EMPTY_TAKEOVER, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
}

TEST(SkillEngine, BettingSkills) {
    SkillHost host("betting");
    Start(host, 2);
    host.Give(0, SKILL_TYPE_SOCCER_KICK, 100);
    host.Give(0, SKILL_TYPE_BONUS_WIN_TO_3TIME, 20);
    host.Give(0, SKILL_TYPE_BONUS_GAME_MONEY_BOOSTER, 15);
    int percent = 400;
    bool won = false;
    ACTIVE_SKILL_INFO out = ACTIVE_SKILL_INFO::Empty();
    host.active.SkillActiveMacao(0, 99, percent, won, out);  // the bet counter decides, not the argument
    EXPECT_TRUE(won);
    EXPECT_EQ(400, percent);
    host.Info(0)->m_iMacauBetCount = 2;
    won = false;
    host.active.SkillActiveMacao(0, 0, percent, won, out);
    EXPECT_FALSE(won);
    EXPECT_EQ(600, percent);  // + 20 x 10 per mille
    EXPECT_EQ(0, out.iSkillType);
    int64_t gain = 1000;
    host.active.SkillActiveMacaoWin(0, 0, gain, out, 0, nullptr);
    EXPECT_EQ(1150, gain);
    EXPECT_EQ(SKILL_TYPE_BONUS_GAME_MONEY_BOOSTER, out.iSkillType);
    EXPECT_EQ((Effects{{0, SKILL_TYPE_BONUS_WIN_TO_3TIME}}), host.Effects());
}

// ---- Building, traps and black holes ----

namespace {

/// The entries of a change list (25198): (block, owned flag, owner).
std::vector<std::vector<int32_t>> ChangeEntries(const RecordedPacket& packet) {
    std::vector<std::vector<int32_t>> entries;
    int32_t count = 0;
    if (packet.body.size() < 36) return entries;
    std::memcpy(&count, packet.body.data() + 32, 4);
    for (int32_t i = 0; i < count && packet.body.size() >= 36 + 17 * static_cast<size_t>(i + 1); ++i) {
        int32_t fields[3];
        std::memcpy(fields, packet.body.data() + 36 + 17 * i, sizeof(fields));
        entries.push_back({fields[0], fields[1], fields[2]});
    }
    return entries;
}

int Built(SkillHost& host, int block) {
    int count = 0;
    for (int kind = 0; kind < PROPERTY_KIND_MAX; ++kind) count += IsStructBuild(host.GetStructInfo(block), kind) ? 1 : 0;
    return count;
}

}  // namespace

TEST(SkillEngine, TheStartBlockSkillFiresOnlyWhenTheFourthStructureIsBuilt) {
    struct Row {
        int before;
        std::initializer_list<int> kinds;
        bool fires;
    };
    const Row rows[] = {{3, {0, 1, 2, 3}, true}, {4, {0, 1, 2, 3, 4}, false}, {2, {0, 1, 2}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        SkillHost host("gostart" + std::to_string(row.before));
        Start(host, 2);
        host.Own(5, 0, row.kinds);
        host.Give(0, SKILL_TYPE_BUILD3_GO_START_POS, 100);
        bool landmark = false;
        bool done = false;
        host.active.SkillActiveBuildChance(0, 5, row.before, landmark, done);
        EXPECT_EQ(row.fires, host.Info(0)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START] != 0);
    }
}

TEST(SkillEngine, TheLineLandmarkBuildsEveryOwnCityOfTheLine) {
    SkillHost host("linelandmark");
    Start(host, 2);
    host.Own(1, 0, {0});
    host.Own(3, 0, {0, 1, 2, 3, 4});  // already a landmark: untouched
    host.Own(5, 0, {0, 1});
    host.Own(6, 1, {0});  // an opponent's city of the line
    host.Own(9, 0, {0});  // another line
    host.Give(0, SKILL_TYPE_LINE_BUILD_LANDMARK, 100);
    host.Stand(0, 5);
    host.Clear();
    bool landmark = false;
    bool done = false;
    host.active.SkillActiveBuildChance(0, 5, 1, landmark, done);
    EXPECT_TRUE(landmark);
    EXPECT_TRUE(done);
    EXPECT_EQ(5, Built(host, 1));
    EXPECT_EQ(5, Built(host, 5));
    EXPECT_EQ(1, Built(host, 6));
    EXPECT_EQ(1, Built(host, 9));
    const std::vector<RecordedPacket> lists = host.Of(SC_CHANGE_STRUCT_INFO_LIST);
    ASSERT_EQ(1u, lists.size());
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{1, 1, 0}, {5, 1, 0}}), ChangeEntries(lists[0]));
}

TEST(SkillEngine, TheMasterBuildAddsTheLandmarkAndDefersTheBlackHole) {
    SkillHost host("master");
    Start(host, 2);
    host.Own(6, 0, {0, 1, 2, 3});
    host.Give(0, SKILL_TYPE_MARSTER_BUILD, 100);
    host.Give(0, SKILL_TYPE_LANDMARK_PASS_MONEY_X2, 100);
    host.SetNowTurnPNum(0);
    bool landmark = false;
    bool done = false;
    host.active.SkillActiveBuildChance(0, 6, 3, landmark, done);
    EXPECT_TRUE(landmark);
    EXPECT_TRUE(done);
    EXPECT_EQ(5, Built(host, 6));
    EXPECT_EQ(1, +(host.GetStructInfo(6)->ucPassMoneyMultiCnt));
    EXPECT_EQ(2, +(host.GetStructInfo(6)->cLandMarkPassMoneyx2));
    stSKILL_FLAG_INFO flag;
    ASSERT_TRUE(host.Info(0)->GetSkillFlag(SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, flag));
    EXPECT_EQ(1, +flag.cState);
    EXPECT_EQ(6, +(flag.iTargetRgnNum));

    // The deferred black hole at the builder's turn reset: the landmark becomes the white hole.
    host.Give(0, SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, 100);
    host.Clear();
    EXPECT_EQ(1, host.active.DotoSkillInitVariable(0));
    EXPECT_EQ(6, host.GetSkillWhiteHoleRgn());
    EXPECT_EQ(1u, host.Of(SC_BLACKHOLE_CHOOSE).size());
    EXPECT_TRUE(host.Info(0)->GetSkillFlag(SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, flag));
    EXPECT_EQ(2, +flag.cState);
    // The reset that follows the choice erases the flag.
    EXPECT_EQ(0, host.active.DotoSkillInitVariable(0));
    EXPECT_FALSE(host.Info(0)->GetSkillFlag(SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, flag));

    // A landmark set while its builder is not the current player raises the toll but defers nothing.
    host.Own(9, 1, {0, 1, 2, 3, 4});
    host.Give(1, SKILL_TYPE_LANDMARK_PASS_MONEY_X2, 100);
    host.active.DotoBuildEndSkillActive(1, 9, 1);
    EXPECT_EQ(2, +(host.GetStructInfo(9)->cLandMarkPassMoneyx2));
    EXPECT_FALSE(host.Info(1)->GetSkillFlag(SKILL_TYPE_BUILDLANDMARK_CREATE_BLACKHOLE, flag));
}

TEST(SkillEngine, TheExtendedBuildPrefersTheOwnCities) {
    for (long seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        SkillHost host("extend" + std::to_string(seed));
        Start(host, 2);
        host.Own(5, 0, {0});
        host.Own(13, 0, {0});
        host.Own(3, 0, {0, 1, 2, 3, 4});
        host.Give(0, SKILL_TYPE_EXTEND_BUILD_MARK_THREE, 100);
        host.Stand(0, 5);
        host.GetStructInfo(5)->bOwnerFlag = 1;
        srand48(seed);
        bool landmark = false;
        bool done = false;
        host.active.SkillActiveBuildChance(0, 5, 0, landmark, done);
        EXPECT_EQ(5, Built(host, 13));  // the only other own city without a landmark, unowned ones exist
        EXPECT_EQ(1, Built(host, 5));
    }
}

// With one city in the list the extended build takes, that city is its target: the own cities without a
// landmark, else the team mate's, else the free ones; never the block just built, another player's city or a
// block that is no city.
TEST(SkillEngine, TheExtendedBuildTakesItsTargetFromTheFirstListThatHasOne) {
    const int cities[] = {1, 3, 6, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 28, 30, 31};
    struct Row {
        const char* name;
        bool teams;
        int owner13;  ///< the owner of block 13 (-1 free); every other city but 5 is player 1's
        int mateOf3;  ///< block 3 is the team mate's (player 2) with a landmark when true, else player 1's
    };
    const Row rows[] = {
        {"own city", false, 0, false},
        {"the team mate's city", true, 2, true},
        {"the free city", false, -1, false},
        {"the free city while the mate's has a landmark", true, -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SkillHost host(std::string("extendlist") + (row.teams ? "t" : "") + std::to_string(row.owner13));
        Start(host, 4);
        if (row.teams) {
            host.room.GetRoomInfo()->cTeamFlag = 1;
            for (int seat = 0; seat < 4; ++seat) host.GetPlayState(seat)->Team = static_cast<uint8_t>(1 + seat % 2);
        }
        for (int city : cities) host.Own(city, 1, {0});
        host.Own(5, 0, {0});
        host.Own(3, row.mateOf3 ? 2 : 1, {0, 1, 2, 3, 4});
        if (row.owner13 >= 0)
            host.Own(13, row.owner13, {0});
        else
            *host.GetStructInfo(13) = stSTRUCT_INFO{};
        host.Give(0, SKILL_TYPE_EXTEND_BUILD_MARK_THREE, 100);
        host.Stand(0, 5);
        bool landmark = false;
        bool done = false;
        host.active.SkillActiveBuildChance(0, 5, 0, landmark, done);
        EXPECT_EQ(5, Built(host, 13));
        EXPECT_EQ(1, Built(host, 5));
        for (int city : cities) {
            if (city != 13 && city != 3) {
                EXPECT_EQ(1, Built(host, city)) << city;
            }
        }
    }
}

TEST(SkillEngine, PassingOwnCitiesAddsTheLowestMissingStructure) {
    SkillHost host("passbuild");
    Start(host, 2);
    host.Own(5, 0, {0});
    host.Own(6, 0, {0, 1});
    host.Own(7, 0, {0, 1, 2, 3, 4});
    host.Own(9, 0, {0});  // the destination: not passed
    host.Give(0, SKILL_TYPE_PASS_LAND_ONE_BUILD, 100);
    host.Stand(0, 9);
    host.Clear();
    host.active.DotoPassMyLandOneBuild(0, false, 3, 6);
    EXPECT_EQ(2, Built(host, 5));
    EXPECT_EQ(3, Built(host, 6));
    EXPECT_EQ(5, Built(host, 7));
    EXPECT_EQ(1, Built(host, 9));
    ASSERT_EQ(1u, host.Of(SC_CHANGE_STRUCT_INFO_LIST).size());
    EXPECT_EQ(2u, ChangeEntries(host.Of(SC_CHANGE_STRUCT_INFO_LIST)[0]).size());
    EXPECT_TRUE(host.Effects().empty());
}

TEST(SkillEngine, AStunBubbleHoldsTheCaughtPlayerForOneMove) {
    SkillHost host("stun");
    Start(host, 2);
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Give(0, SKILL_TYPE_STUN_BUBLLE, 100);
    host.Stand(1, 5);
    host.Clear();
    host.active.SkillActiveArriveLand(1, 5, false);
    EXPECT_EQ(1, host.Info(1)->m_iStunBubbleState);
    ASSERT_EQ(1u, host.Of(SC_STUN_BUBBLE_STATE).size());
    EXPECT_EQ(Bytes3(1, 1, 5), host.Of(SC_STUN_BUBBLE_STATE)[0].body);
    // A late joiner sees him in the bubble.
    host.Clear();
    host.room.SendEnterRoomGameInfo(0);
    ASSERT_EQ(1u, host.Of(SC_STUN_BUBBLE_STATE).size());
    EXPECT_EQ(Bytes3(1, 1, 5), host.Of(SC_STUN_BUBBLE_STATE)[0].body);
    // The next move: held in place and released (2).
    host.active.SkillActiveMoveStart(1, 0, false);
    EXPECT_EQ(4, host.Info(1)->m_iStunBubbleState);
    int steps = 7;
    int kind = 10;
    host.Clear();
    host.active.SkillActiveMoveChanged(1, steps, false, kind);
    EXPECT_EQ(0, steps);
    EXPECT_EQ(1, kind);
    EXPECT_EQ(2, host.Info(1)->m_iStunBubbleState);
    EXPECT_EQ(Bytes3(1, 2, 5), host.Of(SC_STUN_BUBBLE_STATE)[0].body);
    // The arrival after it clears the state without catching him again at once.
    host.active.SkillActiveArriveLand(1, 5, false);
    EXPECT_EQ(0, host.Info(1)->m_iStunBubbleState);
    host.Clear();
    host.room.SendEnterRoomGameInfo(0);
    EXPECT_TRUE(host.Of(SC_STUN_BUBBLE_STATE).empty());
}

TEST(SkillEngine, TheBubbleTrapCatchesAtOnceOrWaitsOnTheFestivalBlock) {
    // An opponent on the chosen block: caught at once, no trap left; the block becomes a landmark.
    SkillHost host("trap");
    Start(host, 3);
    host.Own(5, 0, {0});
    host.Own(9, 0, {0});
    host.Give(0, SKILL_TYPE_STUNBUBBLE_TRAP, 100);
    host.Stand(0, SkillHost::kEvent);
    host.Stand(1, 5);
    host.Clear();
    host.active.ProcessCreateOlympicEnd(0, 5);
    EXPECT_EQ(1, host.Info(1)->m_iStunBubbleState);
    EXPECT_EQ(-1, host.active.GetStunTrapRgn());
    EXPECT_TRUE(host.Of(SC_STUN_BUBBLE_TRAP_INFO).empty());
    EXPECT_EQ(5, Built(host, 5));
    // Nobody there: the trap is set; a second trap elsewhere removes the first.
    host.active.ProcessCreateOlympicEnd(0, 9);
    EXPECT_EQ(9, host.active.GetStunTrapRgn());
    EXPECT_EQ(0, host.active.GetStunTrapOwner());
    host.Own(13, 0, {0});
    host.Clear();
    host.active.ProcessCreateOlympicEnd(0, 13);
    const std::vector<RecordedPacket> traps = host.Of(SC_STUN_BUBBLE_TRAP_INFO);
    ASSERT_EQ(2u, traps.size());
    EXPECT_EQ(Bytes3(9, 0, 2), traps[0].body);
    EXPECT_EQ(Bytes3(13, 0, 1), traps[1].body);
    // Not standing on an event block: nothing.
    host.Stand(0, 3);
    EXPECT_EQ(0, host.active.ProcessCreateOlympicEnd(0, 9));

    // Springing: the owner passes; anyone else is caught and the trap goes without a 25201.
    host.Clear();
    host.active.SkillActiveArriveLand(0, 13, false);
    EXPECT_EQ(13, host.active.GetStunTrapRgn());
    host.active.SkillActiveArriveLand(2, 13, false);
    EXPECT_EQ(1, host.Info(2)->m_iStunBubbleState);
    EXPECT_EQ(-1, host.active.GetStunTrapRgn());
    EXPECT_TRUE(host.Of(SC_STUN_BUBBLE_TRAP_INFO).empty());
    EXPECT_EQ((std::vector<std::vector<uint8_t>>{Bytes3(2, 1, 13)}), Bodies(host.Of(SC_STUN_BUBBLE_STATE)));
}

TEST(SkillEngine, ATeamMatePassesTheTrapAndASaleRemovesIt) {
    SkillHost host("trapteam");
    Start(host, 4);
    host.room.GetRoomInfo()->cTeamFlag = 1;
    host.GetPlayState(0)->Team = 1;
    host.GetPlayState(2)->Team = 1;
    host.GetPlayState(1)->Team = 2;
    host.GetPlayState(3)->Team = 2;
    host.Own(9, 0, {0});
    host.Give(0, SKILL_TYPE_STUNBUBBLE_TRAP, 100);
    host.Stand(0, SkillHost::kEvent);
    host.active.ProcessCreateOlympicEnd(0, 9);
    ASSERT_EQ(9, host.active.GetStunTrapRgn());
    host.active.SkillActiveArriveLand(2, 9, false);
    EXPECT_EQ(0, host.Info(2)->m_iStunBubbleState);
    EXPECT_TRUE(host.active.IsSetStunBubbleTrap(9));
    host.Clear();
    host.active.SkillActiveSellStruct(0, 9);
    ASSERT_EQ(1u, host.Of(SC_STUN_BUBBLE_TRAP_INFO).size());
    EXPECT_EQ(Bytes3(9, 0, 2), host.Of(SC_STUN_BUBBLE_TRAP_INFO)[0].body);
    EXPECT_FALSE(host.active.IsSetStunBubbleTrap(9));
}

TEST(SkillEngine, TheDimensionGateAndTheBlackHoleDoubling) {
    SkillHost host("gate");
    Start(host, 2);
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Give(0, SKILL_TYPE_CREATE_DIMENSION_GATE, 100);
    host.Clear();
    EXPECT_EQ(1, host.active.SkillActiveArriveLandBlaockHoleEnd(0, 5, false));
    EXPECT_EQ(1u, host.Of(SC_BLACKHOLE_CHOOSE).size());
    EXPECT_EQ(0, host.active.SkillActiveArriveLandBlaockHoleEnd(0, 5, true));
    host.Give(0, SKILL_TYPE_CREATE_BLACKHOLE_RGN_X2, 100);
    host.table.AddHidden(SKILL_TYPE_CREATE_BLACKHOLE_RGN_X2, PT_MULTI, 2, 100);
    host.active.SkillActiveCreateBlackHole(0, 5);
    EXPECT_EQ(2, +(host.GetStructInfo(5)->cPassStartRandRgnX2Cnt));
}

// ---- Movement and travel ----

TEST(SkillEngine, TheLineMoveOffersItsLineAndRefusesOtherBlocks) {
    struct Row {
        const char* name;
        int block;
        int cancel;
        bool moves;
    };
    // Player 0 stands on block 5 (line 1: blocks 0..7; the island 8 starts line 2).
    const Row rows[] = {
        {"same_line", 7, 0, true},       {"own_position", 5, 0, false}, {"other_line", 9, 0, false},
        {"island", 8, 0, false},         {"chance", 2, 0, false},       {"declined", 7, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SkillHost host(std::string("line_") + row.name);
        Start(host, 2);
        host.Give(0, SKILL_TYPE_3DOUBLE_LINE_WANT_MOVE, 100);
        host.Stand(0, 5);
        host.SetNowTurnPNum(0);
        ASSERT_EQ(1, host.active.SkillActive3DoubleDice(0));
        EXPECT_EQ(1, host.Info(0)->m_iLineMoveState);
        host.Clear();
        ASSERT_EQ(1, host.active.DotoNextTurn_MoveProcess_After(0));  // the offer
        EXPECT_EQ(TURN_STATE_LINE_WANT_MOVE, host.GetTurnState());
        ASSERT_EQ(1u, host.Of(SC_LINE_WANT_MOVE).size());
        host.Info(0)->m_stLineWantMove = SCsRgnPosChoice{0, row.block, row.cancel};
        host.Clear();
        EXPECT_TRUE(host.active.SkillActiveProcessTurnState(0, false, TURN_STATE_LINE_WANT_MOVE));
        const std::vector<RecordedPacket> moves = host.Of(SC_FORCE_MOVE_PLAYER);
        EXPECT_EQ(row.moves ? 1u : 0u, moves.size());
        if (row.moves && !moves.empty()) {
            EXPECT_EQ(7, +(moves[0].As<SScForceMovePlayer>().iNewPos));
        }
        EXPECT_EQ(0, host.Info(0)->m_iLineMoveState);
    }
}

TEST(SkillEngine, TheTurnStartLineMoveReplacesTheDiceUntilDeclined) {
    SkillHost host("line157");
    Start(host, 2);
    host.Give(0, SKILL_TYPE_MYTURN_LINE_WANT_MOVE, 100);
    host.Stand(0, 5);
    host.SetNowTurnPNum(0);
    EXPECT_EQ(1, host.active.SkillActiveTurnStart(0));
    EXPECT_EQ(TURN_STATE_LINE_WANT_MOVE, host.GetTurnState());
    EXPECT_EQ(1, +(host.Info(0)->m_bNoDiceLineMove));
    // Timed out: the notice, and the turn starts again on the block (the dice).
    host.Clear();
    EXPECT_TRUE(host.active.SkillActiveProcessTurnState(0, true, TURN_STATE_LINE_WANT_MOVE));
    ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(GAME_NOTIFY_KIND_TIME_OVER, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
    EXPECT_EQ(0, +(host.Info(0)->m_bNoDiceLineMove));
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());
}

TEST(SkillEngine, StateAnswersOfTheSkillStates) {
    SkillHost host("states");
    Start(host, 2);
    host.SetNowTurnPNum(0);
    for (int state : {TURN_STATE_MAP_EVENT_EFFECT, TURN_STATE_MAP_EVENT_GETGOLD_EFFECT, TURN_STATE_THROW_DICE})
        EXPECT_FALSE(host.active.SkillActiveProcessTurnState(0, true, state)) << state;
    // Remote takeover and special-region move time out with the notice and end the turn.
    for (int state : {TURN_STATE_REMOTE_TAKE_OVER, TURN_STATE_SPACIAL_RGN_MOVE}) {
        host.SetNowTurnPNum(0);
        host.SetTurnState(state, 0, false, false, 0);
        host.Clear();
        EXPECT_TRUE(host.active.SkillActiveProcessTurnState(0, true, state)) << state;
        ASSERT_FALSE(host.Of(SC_GAME_NOTIFY).empty());
        EXPECT_EQ(GAME_NOTIFY_KIND_TIME_OVER, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
        EXPECT_NE(state, host.GetTurnState());
    }
    // The land-move choice without an answer on the island: the double chain ends with the turn.
    host.SetNowTurnPNum(0);
    host.Stand(0, 8);
    host.Info(0)->m_iDoubleCount = 2;
    host.Info(0)->m_bThrowAgain = 1;
    host.Info(0)->m_stTravelMyLandMoveChoice = SCsRgnPosChoice{0, -1, 1};
    EXPECT_TRUE(host.active.SkillActiveProcessTurnState(0, false, TURN_STATE_TRAVLE_MYLAND_MOVE));
    EXPECT_EQ(0, host.Info(0)->m_iDoubleCount);
    EXPECT_EQ(0, +(host.Info(0)->m_bThrowAgain));
    // The shadow state without a fired shadow ends the turn.
    host.SetNowTurnPNum(1);
    host.SetTurnState(TURN_STATE_SHADOW_WANT_MOVE, 1, false, false, 0);
    EXPECT_TRUE(host.active.SkillActiveProcessTurnState(1, false, TURN_STATE_SHADOW_WANT_MOVE));
    EXPECT_NE(TURN_STATE_SHADOW_WANT_MOVE, host.GetTurnState());
    // Without an engine nothing is handled.
    CSkillActiveManager bare;
    EXPECT_EQ(0, bare.SkillActiveProcessTurnState(0, false, TURN_STATE_LINE_WANT_MOVE));
    EXPECT_EQ(0, bare.SkillActiveTurnStart(0));
    EXPECT_EQ(-1, bare.GetTakeOverMoneyDef(false));
}

TEST(SkillEngine, TheOneMomentStopShortensAWalkAtAnOpponentsLandmark) {
    SkillHost host("stop");
    Start(host, 3);
    host.Own(5, 1, {0, 1, 2, 3, 4});
    host.Give(1, SKILL_TYPE_ONE_MOMENT_STOP_EX, 100);
    host.Stand(0, 1);
    host.Stand(1, 5);
    host.Stand(2, 20);
    int steps = 7;
    int kind = 0;
    host.Clear();
    host.active.SkillActiveMoveChanged(0, steps, false, kind);
    EXPECT_EQ(4, steps);
    EXPECT_EQ(1, +(host.Info(0)->m_bJackKnifeSkip));
    EXPECT_EQ(1u, host.Of(SC_ORIGINAL_MOVE_POS).size());
    ASSERT_EQ(1u, host.Of(SC_SKILL_EFFECT).size());
    const SScSkillEffect effect = host.Of(SC_SKILL_EFFECT)[0].As<SScSkillEffect>();
    EXPECT_EQ(1, +(effect.iSvrPNum));
    EXPECT_EQ(0, +(effect.iTargetPNum));
    EXPECT_EQ(5, +(effect.iTargetRgnNum));
    // The holder exactly at the end of the walk does nothing; a jump is never stopped.
    for (int kindOfMove : {0, 1}) {
        steps = kindOfMove == 0 ? 4 : 7;
        kind = kindOfMove;
        host.active.SkillActiveMoveChanged(0, steps, false, kind);
        EXPECT_EQ(kindOfMove == 0 ? 4 : 7, steps);
    }
}

TEST(SkillEngine, TheGuidebookSendsAPassingPlayerToTheOwnersLandmark) {
    SkillHost host("guidebook");
    Start(host, 4);
    host.Own(13, 2, {0, 1, 2, 3, 4});
    host.Own(21, 3, {0, 1, 2, 3, 4});
    host.Give(2, SKILL_TYPE_INCORRECT_GUIDEBOOK, 100);
    host.Give(3, SKILL_TYPE_INCORRECT_GUIDEBOOK, 100);
    host.Stand(2, 6);
    host.Stand(3, 6);
    host.Stand(0, 6);
    host.active.DotoIncorrectGuidBook(0, 6);
    // The first in turn order after the mover decides; no effect until the move ends.
    EXPECT_EQ(2, host.Info(0)->m_iGuideBookOwner);
    EXPECT_EQ(13, host.Info(0)->m_iGuideBookRgn);
    EXPECT_TRUE(host.Effects().empty());
    host.Clear();
    EXPECT_EQ(1, host.active.SkillActiveMoveEnd(0, 6, false, 0, true));
    EXPECT_EQ((Effects{{2, SKILL_TYPE_INCORRECT_GUIDEBOOK}}), host.Effects());
    ASSERT_EQ(1u, host.Of(SC_FORCE_MOVE_PLAYER).size());
    EXPECT_EQ(13, +(host.Of(SC_FORCE_MOVE_PLAYER)[0].As<SScForceMovePlayer>().iNewPos));
    EXPECT_EQ(-1, host.Info(0)->m_iGuideBookOwner);
    EXPECT_TRUE(host.Of(SC_GAME_NOTIFY).empty());
    // A redirection that carries a notice value tells the mover (a kind the client acts on) and he stays.
    host.Info(0)->m_iGuideBookOwner = 2;
    host.Info(0)->m_iGuideBookRgn = 13;
    host.Info(0)->m_iGuideBookNotice = 3;
    host.Clear();
    EXPECT_EQ(0, host.active.SkillActiveMoveEnd(0, 6, false, 0, true));
    ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    const SScGameNotify notice = host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>();
    EXPECT_EQ(GAME_NOTIFY_KIND_TARGET_RGN_DISABLE, +(notice.iGameNotifyKind));
    EXPECT_EQ(3, +(notice.iGameNotifyExtra));
    EXPECT_TRUE(host.Of(SC_FORCE_MOVE_PLAYER).empty());
    // A skip mark spends one guidebook.
    host.Info(1)->m_bGuideBookSkip = 1;
    host.active.DotoIncorrectGuidBook(1, 6);
    EXPECT_EQ(-1, host.Info(1)->m_iGuideBookOwner);
    EXPECT_EQ(0, +(host.Info(1)->m_bGuideBookSkip));
}

TEST(SkillEngine, HealingTravelAfterTheMoveAndAFreeNextToll) {
    SkillHost host("healing");
    Start(host, 2);
    host.Own(5, 1, {0});
    host.Give(0, SKILL_TYPE_HEALING_TRAVEL_EX, 100);
    host.Stand(0, 5);
    host.SetNowTurnPNum(0);
    host.active.SkillActiveArriveLand(0, 5, false);
    EXPECT_EQ(2, host.Info(0)->m_iHealingTravelState);
    host.active.SkillActiveArriveLand(0, 5, false);  // one draw per arrival
    EXPECT_EQ(1u, host.Effects().size());
    host.Clear();
    EXPECT_EQ(1, host.active.DotoNextTurn_MoveProcess_After(0));
    EXPECT_EQ(0, host.Info(0)->m_iHealingTravelState);
    EXPECT_FALSE(host.Of(SC_MOVE_PLAYER).empty());
}

TEST(SkillEngine, LandingOnTheTravelBlock) {
    SkillHost host("travelnow");
    Start(host, 2);
    host.Give(0, SKILL_TYPE_PRIVATE_AIRPLANE, 100);
    host.Stand(0, 24);
    host.SetNowTurnPNum(0);
    host.Info(0)->m_bNoDiceLineMove = 1;
    EXPECT_EQ(0, host.active.SkillActiveArriveTravelRgn(0));
    EXPECT_EQ(0, +(host.Info(0)->m_bNoDiceLineMove));
    EXPECT_EQ(1, +(host.Info(0)->m_bFreeTravelMark));
    // The travel-now move at once: the travel offer of the block.
    host.Give(0, SKILL_TYPE_TRAVEL_NOW_MOVE, 100);
    host.Clear();
    EXPECT_EQ(1, host.active.SkillActiveArriveTravelRgn(0));
    EXPECT_EQ(0, +(host.Info(0)->m_bFreeTravelMark));
    EXPECT_EQ(TURN_STATE_SPACE_TRAVEL_CHOOSE, host.GetTurnState());
    // Without the airplane's mark the fare (2000) must be covered.
    host.Info(0)->m_bTravelUsed = 0;
    host.SetMoney(0, 100);
    EXPECT_FALSE(host.active.DotoTravelNowMove(0));
    host.SetMoney(0, 2000);
    EXPECT_TRUE(host.active.DotoTravelNowMove(0));
}

// ---- The order of the skills at a moment ----

TEST(SkillEngine, SkillsRunInTheirOrderAtEachMoment) {
    // Arriving on an opponent's landmark: his stun bubble, then one's own healing travel.
    {
        SkillHost host("orderarrive");
        Start(host, 2);
        host.Own(5, 0, {0, 1, 2, 3, 4});
        host.Give(0, SKILL_TYPE_STUN_BUBLLE, 100);
        host.Give(1, SKILL_TYPE_HEALING_TRAVEL, 100);
        host.Stand(1, 5);
        host.active.SkillActiveArriveLand(1, 5, false);
        EXPECT_EQ((Effects{{0, SKILL_TYPE_STUN_BUBLLE}, {1, SKILL_TYPE_HEALING_TRAVEL}}), host.Effects());
    }
    // Arriving on one's own landmark: team travel, the emergency call, then the magnet (no effect message).
    {
        SkillHost host("orderown");
        Start(host, 2);
        host.Own(5, 0, {0, 1, 2, 3, 4});
        host.Give(0, SKILL_TYPE_TEAM_LOCAL_TRAVEL, 100);
        host.Give(0, SKILL_TYPE_EMERGENCY_CALL, 100);
        host.Give(0, SKILL_TYPE_ATTRACTIVE_INVITATION, 100);
        host.Stand(0, 5);
        host.Stand(1, 24);
        host.active.SkillActiveArriveLand(0, 5, false);
        EXPECT_EQ((Effects{{0, SKILL_TYPE_TEAM_LOCAL_TRAVEL}, {0, SKILL_TYPE_EMERGENCY_CALL}}), host.Effects());
        // The emergency call borrows the turn: the magnet waits for a turn of its own.
        EXPECT_EQ(0, host.active.GetMagnetStep());
        host.SetNowTurnPNum(0);
        EXPECT_EQ(1, host.active.DotoNextTurn_MoveProcess_After(0));
        EXPECT_EQ(2, host.active.GetEmergencyCallStep());
    }
    // The third double: 116, else 69, else 60.
    {
        SkillHost host("order3double");
        Start(host, 2);
        host.Give(0, SKILL_TYPE_ADVENTURE_3DOUBLE_GO_TOWER, 100);
        host.Give(0, SKILL_TYPE_3DOUBLE_GO_TRAVEL, 100);
        EXPECT_EQ(1, host.active.SkillActive3DoubleDice(0));
        EXPECT_EQ((Effects{{0, SKILL_TYPE_ADVENTURE_3DOUBLE_GO_TOWER}}), host.Effects());
        EXPECT_EQ(1, +(host.Info(0)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TOWER]));
        EXPECT_EQ(0, +(host.Info(0)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_3DOUBLE_TRAVEL]));
    }
    // Before the next move: the contract offer first, then the start block, then the tower.
    {
        SkillHost host("orderbefore");
        Start(host, 2);
        host.Info(0)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START] = 1;
        host.Info(0)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_TOWER] = 1;
        host.Stand(0, 5);
        host.SetNowTurnPNum(0);
        host.Clear();
        EXPECT_EQ(1, host.active.DotoNextTurn_MoveProcess_Before(0));
        EXPECT_EQ(0, +(host.Info(0)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_START]));
        EXPECT_EQ(1, +(host.Info(0)->m_bReserveSkillMove[RESERVE_SKILL_MOVE_BUILD_TOWER]));
    }
    // Move end: the island doubling, then the special-region check; a redirection ends the hook first.
    {
        SkillHost host("orderend");
        Start(host, 2);
        host.Own(9, 0, {0});
        host.Give(0, SKILL_TYPE_DESERT_ISLAND_TO_ALLPASSMONEY_X2, 100);
        host.Info(0)->m_iGuideBookOwner = 1;
        host.Info(0)->m_iGuideBookRgn = 13;
        host.Info(0)->m_iGuideBookNotice = -1;
        EXPECT_EQ(1, host.active.SkillActiveMoveEnd(0, 8, false, 0, true));
        EXPECT_EQ(0, +(host.GetStructInfo(9)->cSkillDesertIslandToAllPassMoneyX2));
        EXPECT_EQ(0, host.active.SkillActiveMoveEnd(0, 8, false, 0, true));
        EXPECT_EQ(1, +(host.GetStructInfo(9)->cSkillDesertIslandToAllPassMoneyX2));
    }
}

TEST(SkillEngine, TheStolenMultiplierMovesToTheThiefsDearestBlock) {
    SkillHost host("steal");
    Start(host, 2);
    host.Own(9, 1, {0, 1});
    host.GetStructInfo(9)->cStillPassMulti = 3;
    host.Own(5, 0, {0, 1});
    host.Own(13, 0, {0, 1, 2});  // the higher toll: the target
    host.GetStructInfo(13)->cStillPassMulti = 2;
    host.Give(0, SKILL_TYPE_STEAL_PASSMULTY, 100);
    host.Stand(0, 9);
    host.Clear();
    host.active.SkillActiveArriveLand(0, 9, false);
    EXPECT_EQ(6, +(host.GetStructInfo(13)->cStillPassMulti));
    EXPECT_EQ(0, +(host.GetStructInfo(5)->cStillPassMulti));
    EXPECT_EQ((Effects{{0, SKILL_TYPE_STEAL_PASSMULTY}}), host.Effects());
    EXPECT_EQ(2u, host.Of(SC_RGN_CHANGED).size());

    // A multiplier of the monopoly alone cannot be stolen.
    SkillHost monopoly("stealmonopoly");
    Start(monopoly, 2);
    monopoly.Own(9, 1, {0});
    monopoly.GetStructInfo(9)->bMonopolyFlag = 1;
    monopoly.GetStructInfo(9)->monopolyMultiple = 2;
    monopoly.Own(5, 0, {0});
    monopoly.Give(0, SKILL_TYPE_STEAL_PASSMULTY, 100);
    monopoly.Stand(0, 9);
    EXPECT_FALSE(monopoly.active.DotoStealPassMulti(0));
    EXPECT_TRUE(monopoly.Effects().empty());
}
