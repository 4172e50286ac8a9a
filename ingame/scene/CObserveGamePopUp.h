// @file The observe notice of a watching client and the observer count (so far the calls the controller makes).
#pragma once

#include "ingame/scene/CUIPopUp.h"

/// The bar a watching client sees for the whole observed game and through which it leaves.
///
/// Points of attention:
/// - Main thread only.
class CObserveGameNoticePopUp : public CUIPopUp {
public:
    int GetType() const override { return 43; }
    bool IsUseApprochTimer() const override { return false; }
    // Not wired yet: will build the notice bar ("ObserveNotice" of "spr/GameBtnAuto.q7spr") and its leave
    // button; answers false for now, so the factory makes no popup.
    virtual bool initPopup();

protected:
    CObserveGameNoticePopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};

namespace INGAME {
namespace POPUP {

// Not wired yet: will refresh the observer count of the HUD button layer and the open observer list; does
// nothing for now.
void UpdateObserveCount();

}  // namespace POPUP
}  // namespace INGAME
