// @file The cumulative login-time popup (so far the refresh calls the lobby and its left menu make on it).
#pragma once

#include <string>

#include "core/SceneFactory.h"
#include "core/cCallTrace.h"
#include "ui/CCQ7PopupEx.h"

/// The popup of the cumulative login time and its time rewards (child 44 of the popup layer).
///
/// Points of attention:
/// - Main thread only.
class cCumulativeLoginTimePopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 44;

    // Not wired yet: will build the popup with its time and reward rows; an empty popup for now.
    static cCumulativeLoginTimePopup* node() { return createSceneLayer<cCumulativeLoginTimePopup>(); }
    // Not wired yet: will redraw the logged-in time; records the call for now.
    void updateCumulativeTime() { cCallTrace::record("cCumulativeLoginTimePopup::updateCumulativeTime"); }
    // Not wired yet: will rebuild the reward rows (all of them when told to); records and counts the call for now.
    void updateRewards(bool all) {
        ++m_updateRewardsCount;
        cCallTrace::recordCall("cCumulativeLoginTimePopup::updateRewards", all ? "1" : "0");
    }
    // Not wired yet: will redraw the claim buttons and the remaining time; records and counts the call for now.
    void updateStatus() {
        ++m_updateStatusCount;
        cCallTrace::record("cCumulativeLoginTimePopup::updateStatus");
    }
    // Not wired yet: will mark the reward row of the index as taken; records the call for now.
    void updateRewardBy(int rewardIndex) {
        cCallTrace::recordCall("cCumulativeLoginTimePopup::updateRewardBy", std::to_string(rewardIndex));
    }
    int getUpdateRewardsCount() const { return m_updateRewardsCount; }
    int getUpdateStatusCount() const { return m_updateStatusCount; }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    cCumulativeLoginTimePopup() = default;

private:
    int m_updateRewardsCount = 0;  ///< updateRewards calls
    int m_updateStatusCount = 0;   ///< updateStatus calls
};
