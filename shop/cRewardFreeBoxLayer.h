// @file The lobby's free reward box (so far its creation).
#pragma once

#include "ui/CCQ7Layer.h"

/// The free reward box shown in the lobby's "<layer>freebox" once the player's level reaches client option 57.
class cRewardFreeBoxLayer : public CCQ7Layer {
public:
    // Not wired yet: will build the free box with its timer and its claim button; an empty layer (autoreleased)
    // for now.
    static cRewardFreeBoxLayer* create();

protected:
    cRewardFreeBoxLayer() = default;
};
