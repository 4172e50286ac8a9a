// @file The friend recommendations after a game (so far the call the player result makes).
#pragma once

#include "host/engine/Layer.h"

struct GAMEOVERRESULT;

/// The popup recommending the other players of a finished game as friends (sub-popup 507 of the player result).
///
/// Points of attention:
/// - Main thread only.
class CFriendRecommendPopup : public gfx::Layer {
public:
    // Not wired yet: will build the recommendations of the result's other players; records
    // "CFriendRecommendPopup::createPopup" and answers null (nothing shown) for now.
    static CFriendRecommendPopup* createPopup(GAMEOVERRESULT* result);

protected:
    CFriendRecommendPopup() = default;
};
