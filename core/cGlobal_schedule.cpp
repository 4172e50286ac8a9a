// @file The global state's periodic jobs: link actions, shop checks, free-box refill, friend timers, cumulative login time.
#include <climits>
#include <cstdio>
#include <string>

#include "core/ILobbyServices.h"
#include "core/IPlatformServices.h"
#include "core/IScriptServices.h"
#include "core/IShopServices.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "host/engine/Actions.h"
#include "net/cNet.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"

namespace {


}  // namespace

void cGlobal::GlobalScheduler(float) {
    // Nothing of this tick runs while the game socket is down: a pending action waits for it.
    if (!cNet::sharedClass()->checkServerScoket()) return;
    // An action number of 0 or more means a link is pending. If it did not run, whether dropped or
    // kept, the shop check and the refill are left for a later tick.
    if (m_RunActionLink.iAction >= 0 && !RunPendingActionLink()) return;

    ShopServices().checkGachaRotationAndLuckyReset();
    CheckAndSendRewardFreeBoxRefill();
}

// True means the action ran. False covers two cases: the link was cleared for good, or it was kept
// and the next tick tries again.
bool cGlobal::RunPendingActionLink() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* current = scenes->getCurScene();
    if (!current) {
        m_RunActionLink.Clear();
        return false;
    }
    // The link is kept while the reconnect indicator is on the scene, so it runs once the
    // indicator is gone.
    if (current->getChildByTag(cSceneManager::kTagReconnectIndicator)) return false;
    // A running tutorial drops the link, so it does not fire when the tutorial ends.
    if (ScriptServices().isTutorialRunning()) {
        m_RunActionLink.Clear();
        return false;
    }
    switch (scenes->getCurSceneID()) {
        // In these scenes the link is dropped, so it cannot pull the player away later.
        case SCENE_INTRO:
        case SCENE_CHARCREATE:
        case SCENE_INGAMELOADING:
        case SCENE_INGAME:
        case SCENE_RECONNECT:
        case SCENE_RESTART:
            m_RunActionLink.Clear();
            return false;
        // Patch and login keep the link, so one set before login runs in the first later scene
        // that allows it.
        case SCENE_PATCH:
        case SCENE_LOGIN:
            return false;
        default:
            break;
    }
    // Cleared before it runs: the action may change the scene or set a new link.
    const stRunActionLink action = m_RunActionLink;
    m_RunActionLink.Clear();
    cUtil::runActionLink(action.iAction, action.strValue, action.iOption);
    return true;
}

void cGlobal::CheckAndSendRewardFreeBoxRefill() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Relies on the order of the scene ids: the login scene and those numbered below it send
    // nothing.
    if (scenes->getCurSceneID() <= SCENE_LOGIN) return;
    if (m_RewardFreeBoxLeftCount > 1) return;
    const int64_t coolTime = GetOptionData(0, kRewardFreeBoxCoolTimeOption);
    // With one box left the wait doubles. For a cool time of 600 seconds, no boxes left asks after
    // more than 600 seconds and one left after more than 1200; with two or more the method has
    // already returned.
    const int64_t wait = m_RewardFreeBoxLeftCount == 1 ? SaturatingAdd(coolTime, coolTime) : coolTime;
    const int64_t now = getServerTime();
    if (SecondsSince(m_RewardFreeBoxLastOpenTime, now) <= wait) return;
    // The lobby scene carries a tagged delay action as a marker. While it is present, a request
    // was sent within about the last second and another is held back.
    cSceneBase* lobby = scenes->GetSceneBase(SCENE_LOBBY);
    if (lobby && lobby->getActionByTag(kRewardFreeBoxRefillActionTag)) return;
    cNet::sharedClass()->SendCS_REWARD_FREE_CUBE_REFILL();
    if (lobby) {
        // The delay does nothing itself; when it finishes after one second the action goes away
        // and requests are possible again. The tag must match the one tested above.
        gfx::Action* guard = gfx::DelayTime::create(1.0f);
        guard->setTag(kRewardFreeBoxRefillActionTag);
        lobby->runAction(guard);
    }
}

// Friend timers count down on every call, even when the login-time part below returns early.
void cGlobal::GlobalSchedulerOneSecond(float dt) {
    UpdateFriendTime(dt);
    if (m_IsCumulativeTimeRefresh) return;
    // Once the reset time has passed, the new state is requested once and expired rewards are
    // dropped. The flag then blocks this whole part until it is set back to false, which prevents
    // a request every second.
    if (getIsCumlativeLoginTimeReset()) {
        cNet::sharedClass()->SendCS_REQUEST_CUMLATIVE_LOGINTIME();
        clearCumulativeTimeEventRewards();
        m_IsCumulativeTimeRefresh = true;
        return;
    }
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_LOBBY) return;
    const bool hasRewards = hasCumulativeTimeEventRewards();
    // The lobby menu is told only when the answer changes, not every second.
    if (hasRewards == m_bhasCumulativeTimeEventRewards) return;
    m_bhasCumulativeTimeEventRewards = hasRewards;
    LobbyServices().leftMenuCheckNewLoginTime(hasRewards);
}

void cGlobal::UpdateFriendTime(float dt) {
    if (m_FriendData) {
        for (auto& entry : *m_FriendData) {
            cFriendInfo* friendInfo = entry.second;
            if (!friendInfo) break;
            // A timer is lowered only while above 0, so it can end slightly below: 0.5 minus a
            // step of 1 gives -0.5 and then stays. Test for expiry with <= 0, not == 0.
            if (friendInfo->getUpdateInvitingTime() > 0.0f)
                friendInfo->setUpdateInvitingTime(friendInfo->getUpdateInvitingTime() - dt);
            if (friendInfo->getUpdateAppInvitingTime() > 0.0f)
                friendInfo->setUpdateAppInvitingTime(friendInfo->getUpdateAppInvitingTime() - dt);
        }
    }
    if (m_BookMarkFriend) {
        for (auto& entry : *m_BookMarkFriend) {
            cBookMarkFriendInfo* bookmark = entry.second;
            if (!bookmark) break;
            if (bookmark->getUpdateInvitingTime() > 0.0f) bookmark->setUpdateInvitingTime(bookmark->getUpdateInvitingTime() - dt);
        }
    }
    PlatformServices().nearbyUpdateInvitingTime(dt);
}

// ---- Cumulative login time ----

int64_t cGlobal::getCumulativeLoginResetTime() {
    return m_MyPlayer.UI.stCumlative_loginTime.nCumlative_LoginTime_ResetTime;
}

// The comparison is strict: in the very second of the reset time the period still counts. The
// reward filters below use the same border.
bool cGlobal::getIsCumlativeLoginTimeReset() { return getCumulativeLoginResetTime() < getServerTime(); }

// Adds the time since m_CumulativeNewLoginTime to the stored total, so it grows between server
// answers. A stored 3000 with 120 seconds passed gives 3120; once the reset time has passed it is
// 0.
int64_t cGlobal::getCumulativeLoginTimeSecond() {
    if (getIsCumlativeLoginTimeReset()) return 0;
    const int64_t stored = m_MyPlayer.UI.stCumlative_loginTime.nCumlative_LoginTime;
    return SaturatingAdd(stored, SecondsSince(m_CumulativeNewLoginTime, getServerTime()));
}

std::string cGlobal::getCumulativeLoginTimeStr() {
    const long long seconds = static_cast<long long>(getCumulativeLoginTimeSecond());
    char text[64];
    // Hours are not wrapped into days: 90061 seconds reads 25:01:01.
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

void cGlobal::addCumulativeTimeEventRewards(const stCUMLATIVE_LOGINTIME_REWARD& reward) {
    // A reward whose reset time has passed is ignored; one that resets in this very second is
    // still taken.
    if (reward.nResetTime < getServerTime()) return;
    m_cumulativeTimeEventRewards.push_back(reward);
}

void cGlobal::clearCumulativeTimeEventRewards() {
    // Read once, so every reward is measured against the same moment.
    const int64_t now = getServerTime();
    std::vector<stCUMLATIVE_LOGINTIME_REWARD> kept;
    for (const stCUMLATIVE_LOGINTIME_REWARD& reward : m_cumulativeTimeEventRewards)
        if (reward.nResetTime >= now) kept.push_back(reward);
    m_cumulativeTimeEventRewards.swap(kept);
}

bool cGlobal::isCumulativeTimeEventRewarded(int rewardIndex) {
    for (const stCUMLATIVE_LOGINTIME_REWARD& reward : m_cumulativeTimeEventRewards)
        if (reward.nRewardIndex == rewardIndex) return true;
    return false;
}

// Compares counts, not indexes: three rewards due and two recorded means one is open. It therefore
// relies on m_cumulativeTimeEventRewards holding each reward of the current period once.
bool cGlobal::hasCumulativeTimeEventRewards() {
    int64_t seconds = getCumulativeLoginTimeSecond();
    // The table lookup takes an int, so the 64-bit time is clamped first; a plain cast could turn
    // a huge value into a wrong or negative one.
    if (seconds > INT_MAX) seconds = INT_MAX;
    if (seconds < INT_MIN) seconds = INT_MIN;
    const size_t due = cDataFileManager::sharedClass()->GetCumulativeLoginTimeRewardBy(static_cast<int>(seconds)).size();
    return m_cumulativeTimeEventRewards.size() < due;
}
