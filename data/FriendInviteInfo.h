// @file The invite-friends reward state: which of the three reward steps were received.
#pragma once

struct _INVITE_FRIEND_REWARD_INFO;

/// The three reward steps are the first three rows of the invite-friend reward table: the required number of
/// invited friends is the row's first 32-bit value, the reward coins its fourth.
///
/// --- Points of attention ---
/// - Every rule answers none, 0 or false until the state is loaded and while the table has fewer than three rows.
class FriendInviteInfo {
public:
    FriendInviteInfo() { clear(); }

    void clear();
    /// A non-zero argument marks its step received (a received step stays so); the state counts as loaded.
    void setRewardInfo(int first, int second, int third);
    /// Whether the step's reward was received (false while not loaded).
    bool getReward(int step) const;
    bool isLoaded() const { return m_bValid; }
    /// The row of step 0, 1 or 2; null for another step.
    const _INVITE_FRIEND_REWARD_INFO* get_inviteFriendRewardInfofromIndex(int step) const;
    /// The first of rows 0 and 1 that needs more than the invited count, else row 2.
    const _INVITE_FRIEND_REWARD_INFO* get_inviteFriendNextRewardInfo(int invitedCount) const;
    /// The largest required count of the three rows (not below 0).
    int LastRewardUserNum() const;
    /// The first step reached by the invited count and not received.
    bool IsEnableReward(int invitedCount, int& step) const;
    /// The last step reached by the invited count and not received; step starts at -1.
    bool getAvailableRewardIndex(int& step, int invitedCount) const;
    /// The coins of the step's row; 0 outside the table.
    int getRewardCoin(int step) const;

    bool m_bValid;         ///< the server sent the state
    bool rewardInfo[3];    ///< reward received, per step

private:
    /// The row of a step when the rules can answer; null otherwise.
    const _INVITE_FRIEND_REWARD_INFO* row(int step) const;
    static int required(const _INVITE_FRIEND_REWARD_INFO* row);
};
