// @file The island escape choice and the black-hole information popup.
#pragma once

#include <cstdint>

#include "ingame/scene/CUIPopUp.h"

/// The three ways off the deserted island (type 10): row 1 the dice, row 2 the escape charge, row 3 the kept
/// escape card (card 7). Each row shows one of its versions: 0 normal, 1 preferred, 2 disabled. The answer is
/// `NET_ISLAND_CHARGE_PAY` with choice 0, 1 or 2.
///
/// Points of attention:
/// - Main thread only. Whether the charge can be paid is judged on the undiscounted charge (the shown cost is
///   the discounted one).
class CEscapeIslandPopUp : public CUIPopUp {
public:
    int GetType() const override { return 10; }
    virtual bool initPopup();
    /// The texts of the map kind's escape row and its card scenes.
    void SetChangeMapData() override;
    void OnCommand(gfx::Node* sender, void* command) override;

    /// The state (0 normal, 1 preferred, 2 disabled) of row 1..3; -1 for another row.
    int getRowState(int row) const { return row >= 1 && row <= 3 ? m_nRowState[row - 1] : -1; }
    /// The discounted escape cost shown.
    int64_t getCost() const { return m_llCost; }

protected:
    CEscapeIslandPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int m_nRowState[3] = {0, 0, 0};
    int64_t m_llCost = 0;
};

/// What the black hole does (type 27); "<btn>close" closes it.
class CBlackHoleInfoPopUp : public CUIPopUp {
public:
    int GetType() const override { return 27; }
    bool IsUseApprochTimer() const override { return false; }
    virtual bool initPopup();
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    CBlackHoleInfoPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};
