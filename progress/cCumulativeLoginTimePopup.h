// @file The cumulative login-time reward popup (so far what the lobby's left menu calls).
#pragma once

#include "host/engine/Node.h"
#include "ui/create_func.h"

/// The cumulative login-time reward popup: popup-layer child 44, made by `create_func<...>::create()`.
///
/// Points of attention:
/// - Main thread only.
class cCumulativeLoginTimePopup : public gfx::Node {
public:
    // Not wired yet: will build the popup and its reward widgets; an empty node for now.
    bool init() override { return gfx::Node::init(); }
    // Not wired yet: will build or refresh the reward widgets; counts the calls for now.
    void updateRewards(bool refresh) {
        (void)refresh;
        ++m_updateRewardsCount;
    }
    // Not wired yet: will enable the claim button while rewards wait; counts the calls for now.
    void updateStatus() { ++m_updateStatusCount; }
    int getUpdateRewardsCount() const { return m_updateRewardsCount; }
    int getUpdateStatusCount() const { return m_updateStatusCount; }

    template <class T>
    friend struct create_func;

protected:
    cCumulativeLoginTimePopup() = default;

private:
    int m_updateRewardsCount = 0;  ///< updateRewards calls
    int m_updateStatusCount = 0;   ///< updateStatus calls
};
