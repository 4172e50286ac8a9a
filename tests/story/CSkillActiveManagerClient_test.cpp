// @file The story skill engine as a story host's skill engine: a borrowed turn it runs comes back to its owner.
#include "story/CSkillActiveManagerClient.h"

#include <gtest/gtest.h>

#include "tests/rules/SkillHost.h"

namespace {

/// The skill host whose engine hands out the story skill engine, bound to it as the story turn engine does.
class StoryHost : public rulestest::SkillHost {
public:
    StoryHost() : SkillHost("story_client") { client.SetBoardProcess(this); }
    CSkillActiveManager* GetSkillActiveManager() override { return &client; }

    STORYMODE::CSkillActiveManagerClient client;
};

}  // namespace

TEST(StorySkillEngine, TheEmergencyCallRunsOnTheStoryEngineAndHandsTheTurnBack) {
    StoryHost host;
    host.StartPlaying({false, false, false});
    host.Clear();
    host.Own(5, 0, {0, 1, 2, 3, 4});
    host.Stand(0, 5);
    host.Stand(1, 24);
    host.Stand(2, 9);
    host.Give(0, SKILL_TYPE_EMERGENCY_CALL, 100);
    host.SetNowTurnPNum(0);
    host.client.SkillActiveArriveLand(0, 5, false);
    ASSERT_EQ(0, host.client.GetBorrowedTurnOwner());
    EXPECT_EQ(-1, host.active.GetBorrowedTurnOwner()) << "the host's own engine is not the one in use";
    host.DotoNextTurn();
    bool back = false;
    for (int frame = 0; frame < 200 && !back; ++frame) {
        back = host.GetNowTurnPNum() == 1 && host.client.GetBorrowedTurnOwner() == -1 &&
               host.GetTurnState() == TURN_STATE_THROW_DICE;
        if (!back) host.Frame(1000);
    }
    ASSERT_TRUE(back);
    EXPECT_EQ(5, +(host.Info(1)->m_iPos)) << "the called player came to the caller's block";
    EXPECT_EQ(0, host.client.GetEmergencyCallStep());
}
