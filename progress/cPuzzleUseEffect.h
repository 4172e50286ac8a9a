// @file The flight of a spent puzzle piece from its grade button to its slot.
#pragma once

#include "host/engine/Node.h"

class CCQ7Sprite;
class cPuzzleGame;

/// A flying sprite ("spr/gift.q7spr", "eft_fly") on a random Bezier path with a trail, on the current scene's
/// popup layer (z-order 0x10000000, tag 100); when it lands the board's `didFinishUseAnimation` runs and the
/// effect removes itself.
///
/// Made by `show()` (autoreleased); owned by the popup layer. It keeps the board alive until it lands.
///
/// Points of attention:
/// - Main thread only.
class cPuzzleUseEffect : public gfx::Node {
public:
    static constexpr int kTag = 100;
    static constexpr int kZOrder = 0x10000000;
    static constexpr int kFlySound = 12;
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kEaseRate = 2.1f;
    static constexpr float kEndDelay = 0.1f;

    /// The effect between two world points; null without a popup layer in the current scene.
    static cPuzzleUseEffect* show(const gfx::Vec2& from, const gfx::Vec2& to, cPuzzleGame* game);
    static bool isShowed();

    void initSpr(const gfx::Vec2& from, const gfx::Vec2& to, cPuzzleGame* game);
    void StartEffect();
    void UpdateTime(float dt);
    void showFinishEffect();
    void didFinishAnimation();

protected:
    cPuzzleUseEffect() = default;
    ~cPuzzleUseEffect() override;

private:
    gfx::Vec2 m_from;
    gfx::Vec2 m_to;
    cPuzzleGame* m_game = nullptr;  ///< retained while the flight runs
    CCQ7Sprite* m_fly = nullptr;    ///< child of the effect
};
