// @file The cumulative login-time popup and its reward cells.
#pragma once

#include "core/SceneFactory.h"
#include "data/ClientLobbyRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// One reward cell (tag 45 in its slot "<layer>%03d"): received, reachable or not yet reached.
class cCumulativeEventRewardWidget : public CCQ7UILayerEx {
public:
    static constexpr int kTag = 45;
    static constexpr int kEffectTag = 46;

    static cCumulativeEventRewardWidget* create(const _CumulativeLoginTime& row);
    bool initWithData(const _CumulativeLoginTime& row);
    /// Check, dark and check-box looks and the reachable effect by the global login seconds.
    void updateStatus();
    void OnCommand(gfx::Node* node, void* command);
    /// The index of the row shown (what `updateRewardBy` matches).
    int getRewardIndex() const { return m_row.index; }
    bool isReachable() const { return m_reachable; }

    template <class U>
    friend struct ::create_func;

protected:
    cCumulativeEventRewardWidget() = default;

private:
    _CumulativeLoginTime m_row{};  ///< the table row shown
    bool m_reachable = false;      ///< reached and not received at the last update
};

/// The popup of the cumulative login time and its time rewards (child 44 of the popup layer).
///
/// Points of attention:
/// - Made by `node()` / `create_func<cCumulativeLoginTimePopup>::create()`: null when its layout does not load.
/// - Refreshes itself every 1.0 s while shown.
/// - Main thread only.
class cCumulativeLoginTimePopup : public CCQ7PopupEx, public create_func<cCumulativeLoginTimePopup> {
public:
    static constexpr int kTag = 44;

    static cCumulativeLoginTimePopup* node() { return create_func<cCumulativeLoginTimePopup>::create(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// "<text>time" = the global time text.
    void updateCumulativeTime();
    /// Rebuilds the cells (all of them) or refreshes them.
    void updateRewards(bool rebuild);
    /// "<btn>buy" while rewards wait, "<scene>buy_d" otherwise.
    void updateStatus();
    /// Refreshes the cell of the reward index.
    void updateRewardBy(int rewardIndex);
    /// Shows the waiting indicator and asks for every reachable reward (15138).
    void receive();
    void onUpdate(float dt);
    void OnCommand(gfx::Node* node, void* command);

    template <class U>
    friend struct ::create_func;

protected:
    cCumulativeLoginTimePopup() = default;

private:
    bool m_built = false;  ///< the layout was loaded
};
