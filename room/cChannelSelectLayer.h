// @file The main UI of the match-mode scene: the swipe over the channel roll and the hot-time banner.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/CCQ7UILayerEx.h"

/// "ChannalSelect" of "spr/ChannalSelect.q7spr" (tag 255 of the match-mode scene). A touch that begins inside
/// "<layer>rolling" arms a swipe: more than 32 units to the right runs `goLeft` 0.05 s later, more than 32 to
/// the left `goRight`. The hot-time banner shows the earliest end of the running events of kinds 21, 3, 22.
///
/// Points of attention:
/// - `goLeft` / `goRight` call the handlers the scene gives (none: nothing happens).
/// - The banner's timer runs every 1.0 s and stops at the end time or when the layer leaves the stage.
class cChannelSelectLayer : public CCQ7UILayerEx {
public:
    static constexpr float kSwipe = 32.0f;
    static constexpr int kHotTimeTag = 100;
    static constexpr int kBalloonTag = 606;

    /// Built from its multi-scene; null when the file cannot be opened.
    static cChannelSelectLayer* create();

    void setMoveHandlers(std::function<void()> left, std::function<void()> right);
    void goLeft();
    void goRight();

    /// Bits 0 to 2 of the running events of kinds 21, 3, 22; the earliest end goes to `earliestEnd`.
    static int hotTimeBits(int64_t* earliestEnd);
    void hotTimeLayer();
    void processHotTime(float dt);
    void viewHotTimeBalloon();
    /// The balloon text of a bit set ("mg14044" .. "mg14040" for 1 .. 7), empty for none.
    static std::string hotTimeBalloonText(int bits);
    void OnCommand(gfx::Node* node, void* command);

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onExit() override;

    bool isHotTimeRunning() const { return m_hotTimeRunning; }
    bool isArmed() const { return m_armed; }

protected:
    cChannelSelectLayer() = default;
    bool build();

private:
    bool insideRolling(gfx::Touch* touch);

    float m_touchX = 0;            ///< touch start x
    float m_touchY = 0;            ///< touch start y
    bool m_armed = false;          ///< the touch began inside "<layer>rolling"
    bool m_hotTimeRunning = false; ///< the banner's timer runs
    int64_t m_hotTimeEnd = 0;      ///< earliest end of the running hot-time events
    CCQ7UILayerEx* m_banner = nullptr;  ///< the banner in "<layer>hot_time" (owned by it)
    std::function<void()> m_left;  ///< the scene's left move
    std::function<void()> m_right; ///< the scene's right move
};
