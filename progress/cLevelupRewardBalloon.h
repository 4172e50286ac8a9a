// @file The level reward balloon: games left to the next level, and the level-up balloon of the top bar.
#pragma once

#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/create_func.h"

/// The level reward balloon (tag 137 on the current popup layer). Its user value holds its type.
///
/// Points of attention:
/// - A level-up balloon (type 2) is not replaced by a games-left balloon (type 1); leaving the screen releases
///   `RegistAnimationType` when that names its type.
/// - Main thread only.
class cLevelupRewardBalloon : public CCQ7AnimationUILayerEx, public create_func<cLevelupRewardBalloon> {
public:
    /// Constants scripts read on the class table.
    enum { none = 0, morePlayGameForLevelup = 1, newLevelup = 2 };
    enum BalloonType { kGamesLeft = 1, kLevelUp = 2 };
    static constexpr int kTag = 137;

    /// The lowest balloon type that may be shown now; 0 at start.
    inline static unsigned RegistAnimationType = 0;

    /// Shows the balloon of the type at the anchor's world position after the delay.
    static void show(gfx::Node* anchor, int type, float delaySeconds);
    /// Level 2 or more, below the regional maximum, a level-table row, fewer than 2 games left.
    static bool shouldShow();
    /// Games still needed to the next level (ceiling of the missing experience by the experience per game).
    static int getRemainPlayCount();

    bool init(int type);
    using CCQ7AnimationUILayerEx::init;
    /// Shows the balloon, plays it and lets it remove itself when its animation ends.
    void showAndPlay();
    void onExit() override;

    template <class U>
    friend struct ::create_func;

protected:
    cLevelupRewardBalloon() = default;
};
