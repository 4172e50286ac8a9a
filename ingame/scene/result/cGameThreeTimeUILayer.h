// @file The play-count layer of the result popup: games played towards the periodic reward, its gauge and claim.
#pragma once

#include <cstdint>

#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class CCQ7Sprite;
struct stRewardThreeTimeGame;

/// "Reward_play" of the result file inside "<layer>playreward": the gauge of games played towards the reward,
/// the time left of the cycle window, the reward item and "<btn>reward", which claims the reward (15082).
///
/// Made by `create()`; owned by its parent.
///
/// Points of attention:
/// - The state is the local player's play-count record and the global play-bonus counters, read at each
///   `UpdateInfo` (which also copies the record's counters into the global state).
/// - "Expired" is the record's naming: the window has ended or the day's games reached the item tables' limit;
///   only then the purple gauge is shown and animated.
/// - Main thread only.
class cGameThreeTimeUILayer : public CCQ7UILayerEx {
public:
    static constexpr int kTagGauge = 1;  ///< the gauge sprite in "<_layer>purpleGauge"

    /// A new layer, filled (autoreleased); null when the file lacks its scene.
    static cGameThreeTimeUILayer* create();
    bool initLayer();
    /// Reads the record, copies its counters into the global state and redraws gauge, count and reward item.
    void UpdateInfo();
    /// The time text or the purple gauge at count / needed.
    void setGageImages(bool expired, int count, int needed, int64_t endTime);
    /// "<_text>gauge_txt": "mgi2497" with the count and the games needed.
    void setTextPlayCount(bool visible, int count, int needed);
    /// "<btn>reward" is shown when games are needed and the games played equal them.
    void updateBtn();
    /// The gauge runs to games played / needed (only when expired), then the check effect and the button.
    void setEffect();
    /// The count text after the gauge has stopped.
    void setAfterGauge();
    /// The check effect in "<layer>eft_play"; "<scene>check" shows `extra` seconds after its end (cycle complete).
    void updateCheckEffect(float extra);
    /// Finishes the gauge and the check at once.
    void skipEff();
    using CCQ7UILayerEx::onCommand;
    void onCommand(gfx::Node* sender, void* command);

    float getEffectTime() const { return m_effectTime; }
    bool isExpired() const { return m_expired; }
    int getShownCount() const { return m_count; }
    int64_t getEndTime() const { return m_endTime; }
    /// The gauge sprite; null when the gauge is not shown.
    CCQ7Sprite* gaugeSprite() const;
    /// The name of the check effect now due: "Eft_Reward_play", with "_check" while the play-bonus window is open.
    static const char* checkEffectName();

protected:
    cGameThreeTimeUILayer() = default;

private:
    const stRewardThreeTimeGame& record() const;
    void watchGauge(float dt);

    float m_effectTime = 1.0f;
    bool m_expired = false;
    int m_count = 0;
    int64_t m_endTime = 0;
    float m_gaugeStop = 0.0f;  ///< ratio at which the running gauge stops
};
