// @file The lobby's free reward box button.
#pragma once

#include <cstdint>

#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// The free reward box shown in the lobby's "<layer>freebox": two box pictures for the boxes left, a glow while
/// one is left, and the count-down to the next box while none is. Its button sends the free-box open request
/// while a box is left, else shows the cool-down balloon.
///
/// Points of attention:
/// - The count-down never shows a negative time.
/// - Commands within the shared 0.3 s command delay are dropped.
class cRewardFreeBoxLayer : public CCQ7UILayerEx, public create_func<cRewardFreeBoxLayer> {
public:
    /// Constants scripts read on the class table.
    enum { RewardFreeBoxLayer_EffectTag_BoxEffect = 11 };
    static constexpr const char* kFile = "spr/lobby.q7spr";
    static constexpr int kTagGlow = 11;
    static constexpr int kTagBalloon = 606;

    /// Null when "freeBoxBtn" cannot be loaded.
    static cRewardFreeBoxLayer* create();

    /// Loads the button and draws it (the engine's init runs inside the load).
    bool initFreeBox();
    void buildRewardFreeBoxLayer();
    /// Draws the button for the boxes left.
    void setRewardFreeBoxLayer();
    /// The count-down tick: redraws when the count changed; shows the time left while no box is.
    void updateRewardFreeBoxLayer(float dt);
    void onEnter() override;
    void onExit() override;
    void onPopupCommand(gfx::Node* sender, void* command);

    int getBoxesLeft() const { return m_left; }
    /// Seconds until the next box (0 once the cool-down passed).
    static int64_t remainingCoolTime();

protected:
    cRewardFreeBoxLayer() = default;

private:
    int m_left = 0;  ///< free boxes left as last drawn
};
