// @file The level reward balloon: games left to the next level, and the level-up balloon of the top bar.
#pragma once

class CCQ7Layer;

/// The level reward balloon shown at an anchor layer (tag 137 on the popup layer).
class cLevelupRewardBalloon {
public:
    enum BalloonType { kGamesLeft = 1, kLevelUp = 2 };

    /// The lowest balloon type that may be shown now; 0 at start.
    inline static unsigned RegistAnimationType = 0;

    // Not wired yet: will show the balloon of the type at the anchor after the delay (tag 137, volatile); records
    // "cLevelupRewardBalloon::show(type,delay in ms)" for now.
    static void show(CCQ7Layer* anchor, int type, float delaySeconds);
};
