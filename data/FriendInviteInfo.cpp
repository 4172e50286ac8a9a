// @file The invite-friends reward state.
#include "data/FriendInviteInfo.h"

#include <vector>

#include "core/cGlobal.h"
#include "rules/TarnelItemManager.h"

namespace {

// Looks the table up on every call and returns a pointer to the manager's own vector, or null
// while the global object or its item manager is absent.
const std::vector<_INVITE_FRIEND_REWARD_INFO>* RewardRows() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    return items ? &items->get_inviteFriendRewardInfo() : nullptr;
}

}  // namespace

void FriendInviteInfo::clear() {
    rewardInfo[0] = rewardInfo[1] = rewardInfo[2] = false;
    m_bValid = false;
}

void FriendInviteInfo::setRewardInfo(int first, int second, int third) {
    const int values[3] = {first, second, third};
    // Zero leaves a flag alone, so (1,0,0) followed by (0,1,0) marks steps 0 and 1; only clear()
    // resets them.
    for (int step = 0; step < 3; ++step)
        if (values[step] != 0) rewardInfo[step] = true;
    m_bValid = true;
}

bool FriendInviteInfo::getReward(int step) const {
    return m_bValid && step >= 0 && step < 3 && rewardInfo[step];
}

const _INVITE_FRIEND_REWARD_INFO* FriendInviteInfo::row(int step) const {
    if (!m_bValid || step < 0 || step > 2) return nullptr;
    const std::vector<_INVITE_FRIEND_REWARD_INFO>* rows = RewardRows();
    // Requires all three rows whatever the step, so the callers below can test row(0) once and
    // then dereference rows 1 and 2.
    if (!rows || rows->size() < 3) return nullptr;
    return &(*rows)[step];
}

int FriendInviteInfo::required(const _INVITE_FRIEND_REWARD_INFO* row) { return row->minInviteFriend; }

const _INVITE_FRIEND_REWARD_INFO* FriendInviteInfo::get_inviteFriendRewardInfofromIndex(int step) const {
    return row(step);
}

const _INVITE_FRIEND_REWARD_INFO* FriendInviteInfo::get_inviteFriendNextRewardInfo(int invitedCount) const {
    if (!row(0)) return nullptr;
    for (int step = 0; step < 2; ++step)
        if (required(row(step)) > invitedCount) return row(step);
    // Also reached when row 2 is already met: with required counts 5, 10 and 20, both 12 and 25
    // invited give row 2.
    return row(2);
}

int FriendInviteInfo::LastRewardUserNum() const {
    if (!row(0)) return 0;
    int most = 0;
    for (int step = 0; step < 3; ++step)
        if (required(row(step)) > most) most = required(row(step));
    return most;
}

// On false, step keeps the caller's value, unlike getAvailableRewardIndex.
bool FriendInviteInfo::IsEnableReward(int invitedCount, int& step) const {
    if (!row(0)) return false;
    for (int i = 0; i < 3; ++i) {
        if (required(row(i)) <= invitedCount && !rewardInfo[i]) {
            step = i;
            return true;
        }
    }
    return false;
}

bool FriendInviteInfo::getAvailableRewardIndex(int& step, int invitedCount) const {
    step = -1;
    if (!row(0)) return false;
    // No early exit, so a later match replaces an earlier one: with counts 5, 10, 20, nothing
    // received and 12 invited, step ends at 1, where IsEnableReward gives 0.
    for (int i = 0; i < 3; ++i)
        if (required(row(i)) <= invitedCount && !rewardInfo[i]) step = i;
    return step >= 0;
}

int FriendInviteInfo::getRewardCoin(int step) const {
    const _INVITE_FRIEND_REWARD_INFO* reward = row(step);
    return reward ? reward->rewardCurrencyValue : 0;
}
