// @file The seed card: one channel of the match-mode scene with its lock, tickets, starting money and buttons.
#pragma once

#include "ui/CCQ7UILayerEx.h"

/// The card of one channel (seed type) built from its multi-scene of "spr/ChannalSelect.q7spr". Tapping
/// "<btn>bg" enters the channel (seed 3: the story world map once the stage list has arrived; others: the ticket
/// check, then `cGlobal::EnterChannelRoom`, or the ticket popup when the tickets are missing).
///
/// Points of attention:
/// - Commands are ignored while the card's touch is off, outside the match-mode scene and while the roll
///   animates (seed 3 excepted).
/// - Seed types above 6 use "Channal_end".
class cSeedUILayer : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/ChannalSelect.q7spr";
    static constexpr int kFuncSeed2 = 23;
    static constexpr int kFuncSeed6 = 52;

    /// The card of the seed; null when its scene cannot be opened.
    static cSeedUILayer* create(int seedType, float startDelay);

    /// The card scene, background effect and map balloon key of a seed type (null when it has none).
    static const char* cardScene(int seedType);
    static const char* backgroundEffect(int seedType);
    static const char* mapBalloonKey(int seedType);
    /// The regional function that can close the seed's channel, 0 for none.
    static int lockFunction(int seedType);

    using CCQ7UILayerEx::init;
    bool init(int seedType, float startDelay);
    void setTouchEnable(bool enable);
    bool getTouchEnable() const { return m_touchEnabled; }
    void SetLockSeedUI(bool visible);
    void setTicketCount();
    void SetNewIcon();
    void ShowMapIconBalloon();
    void showTimeBalloon();
    void setRewardAreaEffect();
    void setBackgroundEffect();
    void onCommand(gfx::Node* node, void* command);
    using CCQ7UILayerEx::onCommand;
    void onCommand(gfx::Node* node, char* command) { onCommand(node, static_cast<void*>(command)); }
    int getSeedType() const { return m_seedType; }

protected:
    cSeedUILayer() = default;

private:
    void setText(const char* control, const std::string& text);

    int m_seedType = 0;          ///< the channel
    bool m_touchEnabled = false; ///< taps are taken
};
