// @file The reward breakdown popup of the player result: where the score, gold and experience came from.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class cResult;

/// "Reward_Popup" of the result file: a table of 7 rows x 3 columns (score, gold, experience) and the totals,
/// filled from the player result on the current scene. One at a time on the popup layer (tag 0x200008).
///
/// Points of attention:
/// - Amounts are 64-bit integers; a cell of 0 shows "-". Main thread only.
class cGameRewardBonusPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 0x200008;
    /// Opens the popup on the current scene's popup layer unless one is already there; the shown popup.
    static cGameRewardBonusPopup* OpenBonusRewardPopup();

    /// A new popup filled from the player result (autoreleased); null when the file lacks it.
    static cGameRewardBonusPopup* create();
    bool initPopup();
    /// Fills the table from the player result (nothing without it).
    void setInfo(cResult* result);
    void OnCommand(gfx::Node* sender, void* command);
    /// The balloon of a row ("mg14052" row 1, "mg140530" rows 2 to 6, "mg14038" row 7); false without its layer.
    bool viewBalloonInfo(int row);

protected:
    cGameRewardBonusPopup() = default;
};
