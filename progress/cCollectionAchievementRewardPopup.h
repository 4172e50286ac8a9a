// @file The popup that shows a landmark achievement's reward once it was received.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// The reward popup ("spr/achievements.q7spr" "pop_reward"): the reward's name, icon and amount and the
/// achievement's title; "<btn>close" and "<btn>ok" close it.
///
/// Made by `create_func<cCollectionAchievementRewardPopup>::create(achievement)`; owned by the current popup layer.
class cCollectionAchievementRewardPopup : public CCQ7PopupEx, public create_func<cCollectionAchievementRewardPopup> {
public:
    bool init(int achievement);
    using CCQ7PopupEx::init;

    void buildCollectionAchievementRewardPopup();
    /// When the track "<layer>eft_item_1" exists: after its start time the layer plays the item effect.
    void setItemEffect();
    void OnCommand(gfx::Node* node, void* command);

    int getAchievementID() const { return m_nAchievementID; }

protected:
    template <class T>
    friend struct create_func;
    cCollectionAchievementRewardPopup() = default;

private:
    int m_nAchievementID = 0;
};
