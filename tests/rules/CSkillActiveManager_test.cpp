// @file Tests of the skill engine on the generated data set: the state answers, the order of the skills at
// the turn moments, the movement, money, building and trap skills, and the borrowed turns that always end
// with the owner's turn.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/rules/ContentTablesFixture.h"
#include "tests/rules/SkillHost.h"

using rulestest::RecordedPacket;
using rulestest::SkillHost;

namespace {

using Effects = std::vector<std::pair<int, int>>;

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
    std::vector<bool> seats(static_cast<size_t>(players), false);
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
    EXPECT_EQ(2, +pull.cCount);
    EXPECT_EQ(1, +(pull.iPulledPNum[0]));
    EXPECT_EQ(3, +(pull.iPulledPNum[1]));
    EXPECT_EQ(-1, +(pull.iPulledPNum[2]));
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
