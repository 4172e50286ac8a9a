// @file The new best score ceremony of the player result: the score counts up, then it can be shared.
#pragma once

#include <cstdint>

#include "ingame/scene/hud/CSarnTimeLineLayer.h"

namespace gfx {
class Node;
}

/// Sub-popup 502 of the player result: "popMyScore_N" of "spr/pop_result.q7spr" counting the new best score up
/// over 1 s with the coin sound, under the old score; closing scales it away and removes the layer.
///
/// Made by `create` (autoreleased, null without the popup scene); owned by the player result.
///
/// Points of attention:
/// - The buttons stay disabled while the score counts. Main thread only.
class cRecordBreaking : public CSarnTimeLineLayer {
public:
    static constexpr float kCountSeconds = 1.0f;

    static cRecordBreaking* create();

    /// Starts the count to `newScore` and shows `oldScore`.
    void SetRecordBreakingInfo(int64_t newScore, int64_t oldScore);
    void update(float dt) override;
    /// "<btn>submit", "<btn>popClose": close; "<btn>Twitter": post the score, log a boast, close.
    void OnCommand(gfx::Node* sender, void* command);
    /// Scales to 1.2 over 0.2 s, to 0 over 0.1 s, hides, then removes the popup and the layer.
    void SetHideAction();
    void onExit() override;

    float getElapsed() const { return m_elapsed; }
    int64_t getTarget() const { return m_target; }

protected:
    cRecordBreaking() = default;
    bool init() override;

private:
    void setButtonsEnabled(bool enabled);
    void showCount();

    float m_elapsed = 0.0f;
    float m_duration = kCountSeconds;
    int64_t m_target = 0;
};
