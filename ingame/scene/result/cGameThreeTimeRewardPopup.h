// @file The play-count reward popup of the result (sub-popup tag 500).
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// "Reward_Normal" of the result file: the reward item of a completed play-count cycle. "<btn>next" and the
/// Back key take the stored direct rewards of kind 90 one by one; with none left the popup closes.
///
/// Made by `create()`; added to the player result with tag 500.
///
/// Points of attention:
/// - The Back key never closes it by itself. Main thread only.
class cGameThreeTimeRewardPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 500;
    static constexpr int kDirectRewardKind = 90;

    /// A new popup showing the record's reward item (autoreleased); null when the file lacks its scene.
    static cGameThreeTimeRewardPopup* create();
    bool initPopup();
    void OnCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Takes the next stored reward of kind 90 into the global state's direct-reward record; closes the popup
    /// (and clears the direct-receive flag) when there is none.
    void DirectGetProcGameThreeTimeRewardPopup();
    /// Shows the received goods on this popup's parent; closing them takes the next reward.
    void DirectGetEffectForGoodsGameThreeTimeRewardPopup();

protected:
    cGameThreeTimeRewardPopup() = default;
};
