// @file Tests of the invite-friends reward state over the invite-friend reward table.
#include "data/FriendInviteInfo.h"

#include <gtest/gtest.h>

#include "rules/TarnelItemRecords_rewards.h"
#include "tests/data/ModelFixture.h"

namespace {

// Lets each test choose its own thresholds: the table is served as a file and loaded through the
// inherited items before the FriendInviteInfo under test asks for it.
class FriendInviteTest : public modeltest::ItemTablesTest {
protected:
    /// Serves an invite-friend table of the given required counts (reward coins 10 x the step + 10).
    void serveCounts(const std::vector<int>& counts) {
        std::vector<_INVITE_FRIEND_REWARD_INFO> rows(counts.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i] = _INVITE_FRIEND_REWARD_INFO{};
            rows[i].minInviteFriend = counts[i];
            // The step is the zero-based row index, so three rows pay 10, 20 and 30 coins.
            rows[i].rewardCurrencyValue = static_cast<int32_t>(10 * i + 10);
        }
        ASSERT_TRUE(items.LoadInviteFriendRewardItemList(serve("InviteFriendRewardItem.dat", rows).c_str()));
    }
};

TEST_F(FriendInviteTest, StepsReachedByTheInvitedCount) {
    serveCounts({3, 5, 10});
    FriendInviteInfo info;
    // Starts at 7, which is no step of this table, so the 0 expected further down must have been
    // written by the call.
    int step = 7;
    EXPECT_FALSE(info.IsEnableReward(6, step)) << "not loaded yet";
    EXPECT_EQ(nullptr, info.get_inviteFriendRewardInfofromIndex(0));
    // Three zeros mark no step as received, yet the call is still needed: before it the object
    // answers false and null.
    info.setRewardInfo(0, 0, 0);
    EXPECT_EQ(10, info.get_inviteFriendNextRewardInfo(6)->minInviteFriend);
    EXPECT_EQ(3, info.get_inviteFriendNextRewardInfo(2)->minInviteFriend);
    EXPECT_EQ(10, info.LastRewardUserNum());
    // Six invited friends reach the counts 3 and 5 but not 10. IsEnableReward reports the lowest
    // reached step not yet received, here 0, while getAvailableRewardIndex reports the highest,
    // here 1, and takes its arguments in the other order.
    ASSERT_TRUE(info.IsEnableReward(6, step));
    EXPECT_EQ(0, step);
    ASSERT_TRUE(info.getAvailableRewardIndex(step, 6));
    EXPECT_EQ(1, step);
    EXPECT_EQ(20, info.getRewardCoin(1));
    EXPECT_EQ(0, info.getRewardCoin(3));
    EXPECT_EQ(nullptr, info.get_inviteFriendRewardInfofromIndex(3));

    // The first argument marks step 0 as received. The zeros of the following call do not take the
    // mark back, so the next step offered is 1.
    info.setRewardInfo(1, 0, 0);
    info.setRewardInfo(0, 0, 0);
    EXPECT_TRUE(info.getReward(0)) << "a received step stays received";
    ASSERT_TRUE(info.IsEnableReward(6, step));
    EXPECT_EQ(1, step);
    // Now steps 0 and 1 are both received and step 2 still needs 10 friends, so nothing is left to
    // offer and step ends as -1.
    info.setRewardInfo(0, 1, 0);
    EXPECT_FALSE(info.IsEnableReward(6, step));
    EXPECT_FALSE(info.getAvailableRewardIndex(step, 6));
    EXPECT_EQ(-1, step);
    info.clear();
    EXPECT_FALSE(info.getReward(0));
}

// Nine invited friends exceed both counts, so the refusal comes from the number of rows and not
// from too few invites.
TEST_F(FriendInviteTest, FewerThanThreeRowsAnswerNothing) {
    serveCounts({3, 5});
    FriendInviteInfo info;
    info.setRewardInfo(0, 0, 0);
    int step = 0;
    EXPECT_FALSE(info.IsEnableReward(9, step));
    EXPECT_EQ(nullptr, info.get_inviteFriendNextRewardInfo(0));
    EXPECT_EQ(0, info.LastRewardUserNum());
    EXPECT_EQ(0, info.getRewardCoin(0));
}

}  // namespace
