// @file The reward panel of a landmark achievement: the reward, its state and the claim (15076).
#pragma once

#include "progress/cCollectionObserver.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// The reward panel on the book view ("spr/achievements.q7spr" "reward"): the reward's icons and amount, the claim
/// button while the reward is ready, hints otherwise.
///
/// Made by `create_func<cCollectionLandMarkRewardinterface>::create(achievement)`; owned by "<layer>reward" (tag
/// 9999); registered with the collection scene.
class cCollectionLandMarkRewardinterface : public CCQ7UILayerEx, public cObserverInterface,
                                           public create_func<cCollectionLandMarkRewardinterface> {
public:
    static constexpr int kTagHint = 606;
    static constexpr int kTagTip = 607;
    static constexpr int kRewardSound = 52;

    bool init(int achievement);
    using CCQ7UILayerEx::init;

    /// An argument above 0 replaces the achievement; nothing without its definition or reward item.
    void setInfo(int achievement);
    void updateBtnRewardPosition();
    void OnCommand(gfx::Node* node, void* command);
    void onNotify(int event, gfx::Node* sender) override;
    void onExit() override;

protected:
    template <class T>
    friend struct create_func;
    cCollectionLandMarkRewardinterface() = default;

private:
    int m_nAchievementID = 0;
};
