// @file The auto-play badge and the auto-play warning in the lower right corner.
#pragma once

#include <cstdint>

#include "ingame/scene/CUIPopUp.h"

/// The auto-play badge (type 28): "<btn>autoPlay" asks to stop auto-play (`NET_AUTOPLAY` level 0), at most once
/// per 2 s of server time; the badge stays open.
///
/// Points of attention:
/// - Main thread only.
class CAutoPlayPopUp : public CUIPopUp {
public:
    int GetType() const override { return 28; }
    bool IsUseApprochTimer() const override { return false; }
    virtual bool initPopup();
    void OnCommand(gfx::Node* sender, void* command) override;
    /// Server time (s) of the last accepted press, 0 before.
    int64_t getLastPressTime() const { return m_llLastPress; }

protected:
    CAutoPlayPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int64_t m_llLastPress = 0;
};

/// The warning after the first missed limit (type 29): slides in from 150 points below the corner; its button
/// closes it.
class CPreliminaryAutoPlayPopUp : public CUIPopUp {
public:
    int GetType() const override { return 29; }
    bool IsUseApprochTimer() const override { return false; }
    virtual bool initPopup();
    /// The slide into the corner (0.3 s).
    bool UpdatePopup() override;
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    CPreliminaryAutoPlayPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};
