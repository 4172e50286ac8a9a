// @file The observe notice of a watching client, the observer list and the observer count.
#pragma once

#include "ingame/scene/CUIPopUp.h"

namespace gfx {
class Event;
}

/// The bar a watching client sees for the whole observed game and through which it leaves.
///
/// Points of attention:
/// - Main thread only.
class CObserveGameNoticePopUp : public CUIPopUp {
public:
    int GetType() const override { return 43; }
    bool IsUseApprochTimer() const override { return false; }
    /// "<btn>exit" asks whether to leave the observed game (the game scene's leave command answers).
    void OnCommand(gfx::Node* sender, void* command) override;
    /// The bar ("ObserveNotice" of "spr/GameBtnAuto.q7spr") at the bottom centre; false when it does not build.
    virtual bool initPopup();

protected:
    CObserveGameNoticePopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};

/// The list of up to four observers next to the HUD's observer button: clan emblem, friend mark or a plain icon,
/// and the nickname.
///
/// Points of attention:
/// - Made only while somebody observes; closes itself when the last observer leaves.
/// - The Back key closes it and goes no further.
/// - Main thread only.
class CObserverCountPopUp : public CUIPopUp {
public:
    int GetType() const override { return 44; }
    bool IsUseApprochTimer() const override { return false; }
    void OnCommand(gfx::Node*, void*) override {}
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// False (no popup) without observers or when "ObserverCount" does not build.
    virtual bool initPopup();
    /// Rewrites the four rows from the room's observers; closes the popup when none are left.
    void UpdateObserverInfo();
    /// Puts the list to the left of and below the top of the HUD's observer button.
    void SetPopupPosition();

protected:
    CObserverCountPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};

namespace INGAME {
namespace POPUP {

/// Refreshes the observer count of the HUD button layer and the open observer list of the game scene.
void UpdateObserveCount();

}  // namespace POPUP
}  // namespace INGAME
